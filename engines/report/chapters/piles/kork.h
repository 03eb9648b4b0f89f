// Inside the pile chapter: one stress check (a pile row of a case, or one
// section of it) and the lines its pages print.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "report.h"

// Page lines of one line of the note template CW_KORK01: its text and its
// blank line (what a keep of a note's lines counts).
constexpr int KORK01_LINES = 2;

// The stress checks of a row, named by its member as the sheet-pile
// chapters name theirs ("矢板の応力度"): a free-standing wall's tubes are
// no piles, whichever analysis (Chang's method too) prints their pages.
// A pulled member's checks are named by the side whose verdict they give:
// the tension side against the allowable tensile stress, and the
// compression side sbc - |sc| against the allowable bending stress where
// that side uses more of its allowable (a flange that buckles laterally, a
// thin wall that buckles locally).
std::string kork_member(const Report& rp);          // "杭" or "矢板"
std::string combined_check(const Report& rp);       // "杭の応力度 (合成)"
std::string pull_check(const Report& rp);           // "杭の応力度 (引張)"
std::string pull_comp_check(const Report& rp);      // "引張杭の圧縮側応力度"

struct KorkCheck {
    double n = 0, m = 0, lk = 0, rg = 0, lr = 0, sba = 0, sca = 0, a = 0, z = 0, sc = 0, sbc = 0, hi = 0, st = 0;
    // Under a pull: the allowable tensile stress of the tension side, and
    // the compression side sbc - |sc|, checked against sba.
    double sta_t = 0, ss = 0;
    // Constants of the allowable axial compressive stress formula.
    int lim1 = 0, sca0 = 0, lim2 = 0, sca1 = 0, c2 = 0;
    double k = 0, c1 = 0;
    // Compression flange width (m) of an H pile whose allowable bending
    // stress is that of lateral-torsional buckling; 0 for none.
    double ltb_b = 0;
    double ltb_awac = 0;  // its web area over the flange's
    // The corroded section checked (mm) as the record names it: a pipe's
    // diameter and wall, an H pile's depth, flange width, web and flange
    // thickness; 0 where the record names none.
    double dim[4] = {};
    bool h_section = false;
    BuckleAxes ax;  // the axes of buckling as recorded
};

// Local buckling of the plates of the check's corroded section, as the
// check took it: the ratios, the allowable stresses for local buckling
// (N/mm2, to 0.1) that reduce sigma_ca (cal_c) and bound sigma_ba (cal_b),
// the axial compressive stress of the column formula before the reduction
// (sca_col), and whether a plate lies beyond the rule's upper limit.
struct KorkLocal {
    bool known = false;  // the record names the section
    double rt = 0, bt = 0, dt = 0;
    double cal_c = 0, cal_b = 0, sca_col = 0;
    bool reduced_c = false, reduced_b = false, beyond = false;
};
// quake: the allowables carry the earthquake increase; f the joint
// reduction factor (< 0 for none).
KorkLocal kork_local(const KorkCheck& c, bool quake, double f);
// The allowable axial compressive stress of the column formula with the
// factors of the case (N/mm2, to 0.1), before any local-buckling reduction.
double kork_sca_column(const KorkCheck& c, bool quake, double f);
// The notes of the local buckling of the check of pile row `pile`, under
// its allowable-stress formulas: the ratios with their limits, the reduced
// allowable stresses and a section beyond the upper limits.
void kork_local_notes(const Report& rp, FILE* fp, const KorkCheck& c, int pile, bool quake, double f);

// The compression flange's lateral-torsional length (cm): as recorded, or the
// buckling length in a file of an earlier run.
double kork_ltb_l(const KorkCheck& c);
// l/b of the check's compression flange (l that length); 0 without.
double kork_ltb_lb(const KorkCheck& c);
// The allowable bending stress of lateral-torsional buckling from the
// printed l/b (N/mm2, to 0.1), before the factors of the case; and with
// them (the earthquake increase, the joint's share f, f < 0 for none).
double kork_sba_ltb(const KorkCheck& c);
double kork_sba_ltb_case(const KorkCheck& c, bool quake, double f);
// " x 1.5", " x 0.80", " x 1.5 x 0.80" or "" for those factors.
std::string kork_factor_text(bool quake, double f);
// l/b beyond the range of the lateral-torsional buckling rule: the check fails.
bool kork_ltb_out(const KorkCheck& c);
// l/r beyond the slenderness limit of compression members (a warning).
bool kork_lr_over(const KorkCheck& c);
// The notes of the check of pile row `pile` under its allowable-stress
// formulas: the allowable bending stress from lateral-torsional buckling
// (l, b, l/b, sigma_ba) and a slenderness l/r above 120. quake: the
// allowables carry the earthquake increase. part: the part of the pile
// the check is of, as the result summary names it after the row
// ("(継手より下)", empty for a pile without a joint); the slenderness note
// is recorded for the summary under the row and part.
// f: the joint reduction factor of the check (< 0 for none); uplift: the
// case is a wave trough with uplift, which takes the earthquake allowables;
// the note says so where it prints them.
void kork_notes(const Report& rp, FILE* fp, const KorkCheck& c, int pile, bool quake, const std::string& part,
                double f = -1.0, bool uplift = false);
// The part of row r that check k of the row is of: above or below its
// joint, nothing for a row without one. below: the check of the pages
// below the joint.
std::string kork_part(const Report& rp, const Kou& k, int r, bool below);

// Every topic the notes of the pile stress pages are listed under in the
// result summary, of every structure.
std::vector<std::string> kork_note_topics();

// Under the stress table: the compression side of a pulled H pile whose
// flange buckles laterally, against the allowable bending stress.
void kork_pull_note(const Report& rp, FILE* fp, const KorkCheck& c, int pile);

// A check of kou or kour; with the report, an H pile's section is named as
// one (without, the section is read as a pipe's, as the sheet piles are).
KorkCheck kork_of(const Kou& k, int r);
KorkCheck kork_of(const Report& rp, const Kou& k, int r);
KorkCheck kork_of(const Kh2Kui& t, const Kh2Sec& s, int j);

// The stress table lines of row r (keys 16 r + 1 .. 16 r + 16; with the
// column header 50 + r when header is set). wide_stress prints sigma and
// sigma_bc without decimals, as the extra sections' table does.
// The verdict is recorded for pile row `pile` of the case set last with
// kork_case.
void kork_table(const Report& rp, FILE* fp, const KorkCheck& c, int r, int pile, const std::string* header,
                bool wide_stress = false);
// The case the stress verdicts recorded next stand for.
void kork_case(const Report& rp, const Kou& k);
// The allowable axial compressive stress page of a check. f < 0: no joint
// reduction shown; otherwise the reduction factor.
// The value the page ends in is that of the column formula, before a
// reduction for local buckling (which the notes print).
void kork_sca_page(FILE* fp, const KorkCheck& c, const std::string& label, bool ordinary, double f);
// The empty line between the last formula of the allowable axial stress
// and the notes under it, which would otherwise stand against it.
void kork_notes_gap(FILE* fp);
// An ordinary case: a wave case without uplift.
bool kork_ordinary(const Kou& k);
// A wave case with uplift: it takes the earthquake allowables.
bool kork_uplift(const Kou& k);
// "前 杭(grade)" ...: the label of the allowable-stress page of row r.
std::string kork_label(const Report& rp, int r, const std::string& grade, bool section_page);
// Grade name below the joint of row r.
const std::string& kork_grade_below(const Report& rp, int r);
// Grade name of the check k of row r: the row's grade, or the grade below
// the joint when the governing section lies there.
const std::string& kork_grade_checked(const Report& rp, const Kou& k, int r);
// The line that names where the checks of a case lie, by length from the pile
// head: the sections above the joint (or of the whole pile) in kou, those
// below it in kour; only rows with a joint below it.
std::string kork_where(const Report& rp, const Kou& k, bool below);
// The lines that name the corroded section and grade of each of those checks
// (one per row; none for a method whose records give no section).
std::vector<std::string> kork_sections(const Report& rp, const Kou& k, bool below);
// The where line and the section lines of a check page, then a blank line;
// new_page starts a page with them.
void kork_where_lines(const Report& rp, FILE* fp, const Kou& k, bool below, bool new_page);
// The pages below the joint, from kour (shared by both stress writers).
void put_kork_joint(const Report& rp, FILE* fp, int kcase);
