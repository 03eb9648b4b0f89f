// Writers of the result files that the report generator reads: the settings
// block at the head of "cwall.sik", "kuihan.sik" and "cwall2.sik", the body
// of "cwall.sik" and the other-force file "p_gairyk.sik".
//
// The report generator reads these files line by line and value by value
// and skips every line that begins with "$". So every data line is written
// with sik_put, which stops the run rather than write a line the reader
// would cut, and names go through sik_tok or sik_line_name, so that no data
// line begins with "$" and a name stays one token.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "gaibu.h"
#include "inp_rec.h"
#include "jijyu.h"
#include "ka_case.h"
#include "kajyu.h"
#include "tskj.h"

// Longest line (without its line end) that the reader takes whole.
constexpr int SIK_LINE_MAX = 254;
// Division lines of one record that the reader has room for.
constexpr int SIK_BNKT_MAX = 100;

// An entry of a profile array; 0 where the profile was never made.
inline double profile_at(const std::vector<double>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

// printf into the file; a line longer than SIK_LINE_MAX stops the run.
void sik_put(std::FILE* fp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// A name as one blank-separated token: blanks become the full-width blank,
// an empty name the full-width blank alone, and a name beginning with "$" gets
// a blank in front (the reader skips blanks before a token).
std::string sik_tok(const char* name);

// A name that fills a line of its own: a name beginning with "$" gets a
// blank in front, which the reader drops again.
std::string sik_line_name(const char* name);

// The loads and self-weight records of one run that "cwall.sik" prints, as
// the load summary leaves them. Per-case entries are indexed by the load case,
// per-tide entries by the tide; the records stay owned by the driver. A null
// formula record prints as zeros; a null buoyancy record means the tide has
// none.
struct cw_loads {
    const kajyu* kaj[CASE_MAX]{};        // load list of each case
    const tskj* ckuikjz[CASE_MAX]{};     // curtain-plate load list (methods 0, 1)
    const aid* aid_r[CASE_MAX]{};        // Goda record of a wave case
    const gyo_nami* gyo[CASE_MAX]{};     // standing-wave record
    const sih* sih_r[CASE_MAX]{};        // breaking-wave record
    const soi* soi_r[CASE_MAX]{};        // wave-along-the-wall record
    const dsiat* dsiat_r[2]{};           // earthquake: seaward, harbour side
    const yat* yat_r[TIDE_CNT]{};        // uplift of a tide, or none
    const jijyu* c_jijyu = nullptr;      // self weight of the superstructure
    const bnkt* j_bnkt = nullptr;        // its division lines
    const jijyu* f_jijyu[TIDE_CNT]{};    // buoyancy of a tide, or none
    const bnkt* f_bnkt[TIDE_CNT]{};      // division lines of the buoyant part
    // Force summary: the superstructure cases left after the pile-head load
    // combination, each with its equilibrium table and pile-foundation loads.
    int n_sum = 0;                       // cases of ka_case
    const trai_t* trai[CASE_MAX]{};
    const kui_f* kf[CASE_MAX]{};
    const p_ki_case* pki = nullptr;      // kind and side of each case
};

// Settings block (`gaibu`) at the current position of an open text file.
void p_gaibu(std::FILE* fp, const gaibu& g);

// The curtain plate's minimum reinforcement at the end of a face's last
// line of "cwall2.sik" (both design methods), closing the line: As,min, its
// two terms and what they were worked from.
struct cw_as_min;
void p_cw_as_min(std::FILE* fp, const cw_as_min& m);

// Body of "cwall.sik" after the settings block; also writes "err_gp.sik".
void p_cwall(std::FILE* fp, const gaibu& g, const inp_rec& r, const cw_loads& ld);

// External forces of every case (the wave, uplift and earthquake sections).
void p_cw_gairyk(std::FILE* fp, const gaibu& g, const inp_rec& r, const cw_loads& ld);

// One self-weight record under the title; rec may be null (no record).
void p_jijyu(std::FILE* fp, const jijyu* rec, const char* title);

// One load record under the title; sw must be 0 or 1.
void pkajyu(std::FILE* fp, const kajyu* rec, int sw, const char* title);

// Force summary of every superstructure case: its equilibrium rows and the
// totals on the pile foundation, per metre and per pile spacing.
void p_syrkn_gki(std::FILE* fp, const gaibu& g, const cw_loads& ld);

// "p_gairyk.sik": the other external forces and their reference point.
void p_gairyk(const gaibu& g, const zhy& xy, const gairyk& gr);
// "kui_nami.sik": the wave force on the piles.
struct kui_nami;
void p_kui_nami(const gaibu& g, const std::vector<kui_nami>& nami);
