// Writers of the pile result file "kuihan.sik", of the section stress file
// "kuihan2.sik" and of the pile-head joint and curtain-wall file
// "cwall2.sik", and the sections of "kuihan.sik" that the writers of every
// calculation method share.
//
// The report generator reads these files by line order and field position
// and skips every line that begins with "$", so each data line goes through
// sik_put (p_cwall.h) and each name through sik_tok. The writers read the
// run state as the analysis and the checks left it; they change nothing.
//
// Where the records live: the settings, the pile arrangement, `ka_case`
// (resultants; ana[0..3] the superstructure displacement dx, dy, alpha and
// the allowable pile-head displacement of the case), `kui_kiso` per case,
// the pile results (`vhm`, `kui_jyosu`, `touka_*` in st.hni) and the check
// records of the check driver (cwall_state.h).
#pragma once

#include <cstdio>

#include "cwall_state.h"

struct p_kui_strs;
struct p_ru_uckm;
struct p_ru_nkbr;
struct p_neg_f;
struct ru_sou;
struct ru_jiju;
struct ru_cw;

// ---------------------------------------------------------------------------
// Values the sections print the same way

// A depth below the reference elevation as an elevation.
double kh_el(const gaibu& g, double depth);
// 1 for a wave-crest or seaward case (case_kind 1 or 3), else 2.
int kh_side(const gaibu& g, int c);
// UPLIFT_TROUGH when case c lies at a tide with uplift and is a trough or
// harbour-side case (case_kind 2 or 4), UPLIFT_CREST for the crest case that
// carries the uplift, else UPLIFT_NONE.
int kh_uplift(const gaibu& g, int c);
// 1 for an earthquake case (c at or after nami_cnt), else 0.
int kh_jisin(const gaibu& g, int c);
// V e of case c: the moment about the pile-group centre that the analysis
// was given. Without a vertical resultant (downward or upward) the case has
// no eccentricity (e holds the group centre), and the moment is that of the
// case record.
double kh_ve(const ka_case& ka, int c);
// The case line of the check sections: tide name, tide elevation, the
// earthquake flag, the side and the given last integer.
void p_chk_head(std::FILE* fp, const gaibu& g, int c, int last);

// ---------------------------------------------------------------------------
// Head of "kuihan.sik" (after the settings block)

// "$ケース数と杭本数" and the case and pile-row counts.
void p_case_kui(std::FILE* fp, const cwall_state& st);

// Design conditions of every pile row under the label line (with its line
// end), e.g. "$変形法による杭反力　　　設計条件\n". pipe_only: always the
// steel-pipe line with the catalogue switch of steel pipes.
// (The catalogue lookups keep their last match in the catalogue records.)
void p_sekkei_jk(std::FILE* fp, cwall_state& st, const char* label, bool pipe_only);

// Section constants of every element of every pile row (element model of
// the first case, corrosion deducted) under the label line. row_labels: a
// "$ 前杭" / "$ 後杭" line before each row; pipe_only as above.
void p_kakuso(std::FILE* fp, const cwall_state& st, const char* label, bool row_labels,
              bool pipe_only);

// Per-case blocks of the pile methods: the resultant and its eccentricity,
// the element model (L, Kh, beta) and the springs K1 K2 K3 K4 Kv.
void p_kui_ecc(std::FILE* fp, const cwall_state& st, int c);
void p_kui_elm_l(std::FILE* fp, const cwall_state& st, int c);
void p_k1234(std::FILE* fp, const cwall_state& st, int c);

// Per-case blocks of the sheet-pile methods (Chang's, the C-type and S-type
// ground methods): the element models of every pile row before and after
// corrosion under "$kui_elm.h  L,Kh,β", and one line per load entry of the
// case's sheet-pile load table (the line before them, with the entry count,
// is the method's own).
void p_yaita_elm(std::FILE* fp, const cwall_state& st, int c);
void p_yaita_loads(std::FILE* fp, const trai_t2& t);

// The whole "kuihan.sik" of the pile methods (displacement and frame): they
// differ only in the head-force block and the profile block of each case.
using p_case_blk = void (*)(std::FILE* fp, const cwall_state& st, int c);
void p_kuihan_kui(std::FILE* fp, cwall_state& st, p_case_blk head_forces, p_case_blk profiles);

// ---------------------------------------------------------------------------
// Check sections of "kuihan.sik"

// The five lines of pile entry p of a stress-check record, in the file's
// units and layout (Kui_strs_record.h); kb_only ends with the line of `kb`
// alone (the section below the joint of the sheet-pile methods).
void p_strs_lines(std::FILE* fp, const p_kui_strs& rec, int p, bool kb_only);

// Stress checks of every case (both check sections) under the label line,
// e.g. "$ 杭の応力を求める \n".
void p_kui_strs_sec(std::FILE* fp, const cwall_state& st, const char* label);

// The last section of the sheet-pile methods, "$ 応力を求める(継手以降) ":
// per case the check head line, the pile count and the p_kui_strsr entries
// with kb alone on their fifth line.
void p_kui_strs_t(std::FILE* fp, const cwall_state& st);

// "$  支持力に対する検討" and the bearing blocks of every case and pile row.
void p_shiji(std::FILE* fp, const cwall_state& st);

// "$ 負の周辺摩擦の検討": the flag line, and per pile row the block of the
// governing case when any row is marked for negative skin friction.
void p_neg_f_sec(std::FILE* fp, const cwall_state& st);

// The governing case of the negative-friction check of pile row r: the
// wave case with the largest ratio of Ra to a reserve; a case whose reserve
// is zero or negative governs outright (the first such case).
int neg_f_case(const cwall_state& st, int r);

// Bearing blocks of one pile row and case; label 1 writes the block's label
// line first.
void p_uckm_ru(int label, std::FILE* fp, const gaibu& g, const p_ru_uckm& rec, int row, int c);
void p_nkbr_ru(int label, std::FILE* fp, const gaibu& g, const p_ru_nkbr& rec, int row, int c);

// Parts the two bearing blocks share: the layer lines, the three self-weight
// lines and the curtain-plate line. n_cap prints each layer's N as the
// static formulas of driven piles take it (at most RU_N_MAX).
void p_ru_layers(std::FILE* fp, const ru_sou& s, bool n_cap);
void p_ru_weight(std::FILE* fp, const ru_jiju& j);
void p_ru_cw(std::FILE* fp, const ru_cw& w);

// Negative-friction blocks (layer and tip data) of one pile row and case,
// always with their label line.
void p_uckm_negf(std::FILE* fp, const gaibu& g, const p_ru_uckm& rec, int row, int c);
void p_nkbr_negf(std::FILE* fp, const gaibu& g, const p_ru_nkbr& rec, int row, int c);

// ---------------------------------------------------------------------------
// "cwall2.sik"

// The whole file after its open: settings block, pile-head design
// conditions, the pile-head joint block of the design method and, for the
// methods 0 and 1, the curtain-wall block. The run step opens the file right
// after "kuihan.sik" is closed (for every method, so the method writers do
// not) and closes it after "kuihan2.sik".
void p_cwall2(std::FILE* fp, const cwall_state& st);
