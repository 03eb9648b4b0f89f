// The limit-state checks of one situation and pile row of a pile
// structure: punching and pull-out shear, the embedment length against the
// axial force and against the bending moment, and the horizontal punching
// shear at the footing end, each page numbered in turn. Only the checks the
// calculation engine switched on are printed.
#include <cmath>
#include <cstdio>

#include "gkt.h"

namespace {

// The H-section page by the formula that governs the embedment length.
const char* embed_page(const Report& rp, const GktRow& g) {
    if (rp.hkui_sw == 0) return "CW_GKT05.PFM";
    return g.i[GKI_FORMULA] == 0 ? "CW_GKT09.PFM" : "CW_GKT10.PFM";
}

void put_embed(const Report& rp, FILE* fp, const GktRow& g, int n) {
    pdt_page(fp, false, embed_page(rp, g));
    put_gkt_number(fp, n);
    put_gkt_embed_slots(rp, fp, g, true);
}

// The pile width D of the embedment and horizontal punching formulas with
// the decimals their printed results were worked from: two as a rule, the
// three (0.407 m) or four (0.8128 m) of a width in whole millimetres where
// two would not give the printed result; two again where no decimals would.
constexpr int D_LEAST = 2, D_MOST = 4;

template <class F>
int d_decimals(F result, double value, int decimals) {
    const int d = rep_operand_decimals(result, value, decimals, D_LEAST, D_MOST + 1);
    return d > D_MOST ? D_LEAST : d;
}

int bend_d_decimals(const double* s) {
    const double m = half_away::printed(s[GKS_M], 3), fad = half_away::printed(s[GKS_FAD], 1);
    const double gb = half_away::printed(s[GKS_GB + GKC_EMB_BEND], 2), gi = half_away::printed(s[GKS_GI + GKC_EMB_BEND], 2);
    return d_decimals([&](int d) { return std::sqrt(6.0 * m / (half_away::printed(s[GKS_D], d) * fad * 1000.0)) * gb * gi; },
                      s[GKS_L_BEND], 3);
}

int horizontal_d_decimals(const double* s) {
    const double h = half_away::printed(std::fabs(s[GKS_H]), 3), b = half_away::printed(s[GKS_EDGE_B], 2), l = half_away::printed(s[GKS_L], 2);
    return d_decimals([&](int d) { return h / b / (2.0 * l + half_away::printed(s[GKS_D], d) + 2.0 * b); }, s[GKS_TAU_H], 2);
}

void put_bend(const Report& rp, FILE* fp, const GktRow& g, int n) {
    const double* s = g.s;
    pdt_page(fp, false, "CW_GKT06.PFM");
    put_gkt_number(fp, n);
    pdt_value(fp, 0, "%5.1f", s[GKS_FCK]);
    pdt_value(fp, 1, "%5.2f", s[GKS_GM]);
    pdt_value(fp, 2, "%6.1f", s[GKS_FAD]);
    pdt_value(fp, 3, "%10.3f", s[GKS_M]);
    pdt_value(fp, 4, "%5.*f", bend_d_decimals(s), s[GKS_D]);
    pdt_value(fp, 5, "%5.2f", s[GKS_GB + GKC_EMB_BEND]);
    pdt_value(fp, 6, "%5.2f", s[GKS_GI + GKC_EMB_BEND]);
    pdt_value(fp, 7, "%6.3f", s[GKS_L_BEND]);
    pdt_value(fp, 8, "%6.3f", s[GKS_L]);
    put_gkt_judge(rp, fp, "杭頭 埋込長 (曲げ)", s[GKS_L_BEND], s[GKS_L], {"m", 3, 3});
    put_gkt_origin(rp, fp, g, "M", KJV_M);
}

// The footing edge checked: the front row's front edge, the rear row's rear
// edge, the nearer edge of the one row of a one-row structure.
const char* gkt_checked_edge(const GktRow& g) {
    return g.i[GKI_EDGE] == GKT_FRONT_EDGE ? "前面側の端部" : "背面側の端部";
}

void put_horizontal(const Report& rp, FILE* fp, const GktRow& g, int n) {
    const double* s = g.s;
    pdt_page(fp, false, "CW_GKT07.PFM");
    put_gkt_number(fp, n);
    pdt_value(fp, 22, "%s", gkt_checked_edge(g));
    pdt_value(fp, 0, "%5.1f", s[GKS_FCK]);
    pdt_value(fp, 1, "%5.2f", s[GKS_GM]);
    pdt_value(fp, 2, "%6.1f", s[GKS_FCD]);
    pdt_value(fp, 3, "%6.1f", s[GKS_FPCD]);
    pdt_value(fp, 4, "%8.3f", s[GKS_H]);
    pdt_value(fp, 5, "%5.2f", s[GKS_EDGE_B]);
    pdt_value(fp, 6, "%6.2f", s[GKS_L]);
    pdt_value(fp, 7, "%5.*f", horizontal_d_decimals(s), s[GKS_D]);
    pdt_value(fp, 8, "%6.2f", s[GKS_TAU_H]);
    pdt_value(fp, 9, "%5.2f", s[GKS_GB + GKC_HORIZ]);
    pdt_value(fp, 10, "%6.1f", s[GKS_FPCD_GB]);
    put_gkt_judge(rp, fp, "杭頭 水平押抜せん断", s[GKS_TAU_H], s[GKS_FPCD_GB], {"kN/m$U2$Z", 2, 1});
    put_gkt_origin(rp, fp, g, "H", KJV_H);
}

}  // namespace

void put_gkt_case(const Report& rp, FILE* fp, int situation, int row) {
    GktRow g{};
    if (!gkt_row(rp, situation, row, g)) return;
    put_gkt_heading(rp, fp, situation, row);
    int n = 1;
    if (g.on(GKC_PUNCH)) put_gkt_shear(rp, fp, g, false, n++);
    if (g.on(GKC_PULL)) put_gkt_shear(rp, fp, g, true, n++);
    if (g.on(GKC_EMB_AXIAL)) put_embed(rp, fp, g, n++);
    if (g.on(GKC_EMB_BEND)) put_bend(rp, fp, g, n++);
    // Only a row with a horizontal design force has this check.
    if (g.on(GKC_HORIZ) && g.i[GKI_EDGE] != GKT_NO_EDGE) put_horizontal(rp, fp, g, n++);
}
