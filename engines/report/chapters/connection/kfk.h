// The pile-head connection chapter: the values of one pile row of a
// joint-check record under their names, and the writers the chapter's
// document calls.
#pragma once

#include <cstdio>

#include "report.h"

// Slots of Kfk::r[row] as the second result file's reader stores them.
enum KfkVal {
    KFK_SIG_CV = 0, KFK_SIG_CH = 1, KFK_SIG_CA = 2,
    KFK_TAU_V = 3, KFK_TAU_VT = 4, KFK_TAU_H = 5, KFK_TAU_A = 6, KFK_TAU_AT = 7,
    KFK_P = 8, KFK_PT = 9, KFK_H = 10, KFK_M = 11,
    KFK_L = 12, KFK_D = 13, KFK_A = 14, KFK_B = 15, KFK_EH = 16, KFK_EH2 = 17, KFK_EHT = 18,
    KFK_DV = 19, KFK_DH = 20, KFK_DM = 21,
};
// Kfk::i1 is the axial kind, Kfk::i2 the edge flag, Kfk::kbn the uplift flag.
constexpr int KFK_PUSH_IN = 1;

// Values of kfk_jk.v[i][row].
enum KfkJkVal { KJK_H = 0, KJK_HT = 1, KJK_P = 2, KJK_PT = 3, KJK_D = 4, KJK_L = 5, KJK_H2 = 6 };

// ---- allowable stress ------------------------------------------------------

// The page templates of both writers; ws: the sheet-pile structures'
// family (push-in only, no horizontal checks).
void put_kfk_pfm(const Report& rp, bool ws);
void put_kfk_cond(const Report& rp, FILE* fp);
void put_kfk_case(const Report& rp, FILE* fp, int c);
void put_kfk_case_ws(const Report& rp, FILE* fp, int c);
// Parts of the per-case pages both check writers share.
void put_kfk_heading(const Report& rp, FILE* fp, int c);
const char* kfk_pile_label(const Report& rp, int row);
// The vertical check page of row `row` (push-in or pull-out); slot 20 (B)
// is written only when with_b is set.
void put_kfk_vertical(const Report& rp, FILE* fp, int c, int row, bool with_b);
// "≦ "/"OK " when value <= limit, else ">  "/"OUT", into slots k and k+1;
// the verdict is recorded as the check `name`.
void put_kfk_judge(const Report& rp, FILE* fp, int k, const char* name, double value, double limit);
