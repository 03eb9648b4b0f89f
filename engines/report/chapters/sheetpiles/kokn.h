// The sheet-pile chapter of the C-type and S-type ground methods
// (kei_sw 3 and 4): the prototype sheet pile compared with the reference
// pile, the logarithmic ratios, the standard-curve interpolation and the
// conversion back, the embedment, the stresses, and the charts the ground
// coefficient is read from. What its writers share.
#pragma once

#include <cstdio>
#include <string>

#include "report.h"
#include "sheetpiles.h"

// Ground coefficient of the reference pile (action height 1.0 m, EI 1.0e4
// kN m2), printed on the comparison pages.
constexpr double KOKN_K_REF = 1000.0;

// C-type ground (kc against N); any other method value is S-type ground.
inline bool kokn_c_type(const Report& rp) { return rp.kei_sw == 3; }

// ---- templates -----------------------------------------------------------

// Every template of the chapter (the comparison, ratio, interpolation,
// conversion, embedment, displacement and coefficient pages).
void make_pfm_kokn(Report& rp);
// The stress table of one pile row, "CW_YORK<row><b>.PFM": b + 16 rows, b
// columns.
void make_pfm_york(int row, int b);

// ---- coefficient charts --------------------------------------------------

// The section of the ground coefficient in the open chapter document: per
// pile row the chart and the one-row table.
void put_khkskc(const Report& rp, FILE* fp);
// The kc chart (against N) and the ks chart (against the rate of increase
// of N) of record kkn_kui[kcase][row]; the name of the figure file written.
std::string make_ws_kc(const Report& rp, int kcase, int row);
std::string make_ws_ks(const Report& rp, int kcase, int row);
// The point transform with separate scales for x and y:
// X = ((a - a0) c + (b - b0) s) gx + ox, Y = ((b - b0) c - (a - a0) s) gy + oy.
void trans_pt2(double a, double b, double a0, double b0, double c, double s, double gx, double gy, double ox,
               double oy, double& X, double& Y);

// ---- documents -----------------------------------------------------------

// One "CW_nnHAN.PDT" per load case, nn = case + 8.
void make_pdt_han_kkn(Report& rp);
// The sections of one case in the open per-case document.
void put_kokn_hikaku(const Report& rp, FILE* fp, int kcase);
void put_kokn_hi(const Report& rp, FILE* fp, int kcase);
void put_kokn_hirei(const Report& rp, FILE* fp, int kcase);
void put_kokn_kansan(const Report& rp, FILE* fp, int kcase);
void put_koknln(const Report& rp, FILE* fp, int kcase);
void put_york(const Report& rp, FILE* fp, int kcase);
// The embedment summary "CW_nnNIR.PDT", nn = n_case + 8.
void make_pdt_nir_kkn(Report& rp);
