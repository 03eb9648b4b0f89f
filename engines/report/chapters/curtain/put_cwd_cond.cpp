// "設計条件" of one side: the design pressures of the ultimate wave case,
// the earthquake and the serviceability state, then the serviceability
// waves of every checked tide from the engine's record of the side.
#include <cstdio>

#include "cw_siyou.h"
#include "cwd_ls.h"

namespace {

// The engine records the case kind minus one: 0 and 2 are crest cases,
// 1 and 3 trough cases.
const char* const PHASE_TEXT[4] = {"波の山", "波の谷", "波の山", "波の谷"};

const char* phase_text(int phase) {
    if (phase < 0 || phase > 3) {
        char msg[128];
        rep_snprintf(msg, sizeof msg, "報告書作成用ファイル(CWALL2.SIK)の波の位相 %d が不正です。", phase);
        err_stop(msg);
    }
    return PHASE_TEXT[phase];
}

void put_pressures(FILE* fp, const CwdSide& side, const CwKg& c) {
    pdt_page(fp, false, "WS_DKG00.PFM");
    pdt_value(fp, 2, "%s(%+7.3fm) %sが作用する場合に発生する", c.nm.c_str(), c.lv, phase_text(c.phase));
    pdt_value(fp, 3, "%4.2f", c.gf_u);
    pdt_value(fp, 4, "%7.3f", c.pw_u);
    pdt_value(fp, 5, "%7.3f", c.p_u);
    if (c.jisin == 1) {
        pdt_page(fp, false, "CW_DKG01.PFM");
        pdt_value(fp, 6, "%4.2f", c.h_cm / 100.0);  // the record holds the thickness in cm
        pdt_value(fp, 7, "%4.1f", c.gam);
        pdt_value(fp, 8, "%4.2f", c.kh);
        pdt_value(fp, 9, "%6.3f", c.p1_e);
        if (side.two) {
            pdt_value(fp, 10, "%7.3f", c.p2_e);
        } else {
            // One decimal, or the digits that P = γf・(P1 + P2) was worked from.
            const double p1 = half_away::printed(c.p1_e, 3), gf = half_away::printed(c.gf_e, 2);
            const int d = rep_operand_decimals([&](int n) { return gf * (p1 + half_away::printed(c.p2_e, n)); }, c.p_e, 3, 1, 3);
            pdt_value(fp, 10, "%7.*f", d, c.p2_e);
        }
        pdt_value(fp, 11, "%4.2f", c.gf_e);
        pdt_value(fp, 12, "%7.3f", c.p_e);
    }
    pdt_page(fp, false, "CW_DKG02.PFM");
    pdt_value(fp, 13, "%4.2f", c.gf_s);
    pdt_value(fp, 14, "%7.3f", c.p_s);
    pdt_value(fp, 23, "%7.3f", c.pw_s);
}

void goda_column(FILE* fp, const CwSiyou& w, int i, int base) {
    const double v[] = {w.lv[i],  w.hd[i], w.t[i],  w.l[i],  w.hb[i],    w.alf1[i], w.alf2[i], w.alf3[i],
                        w.eta[i], w.p1[i], w.p2[i], w.p3[i], w.pa[i][0], w.pn[i],   w.pa[i][1]};
    pdt_value(fp, base, "%8s", w.nm[i].c_str());
    for (int k = 1; k <= 15; ++k) pdt_value(fp, base + k, "%8.3f", v[k - 1]);
}

void hiroi_column(FILE* fp, const CwSiyou& w, int i, int base) {
    pdt_value(fp, base, "%8s", w.nm[i].c_str());
    const double head[] = {w.lv[i], w.hd[i], w.t[i], w.l[i]};
    for (int k = 1; k <= 4; ++k) pdt_value(fp, base + k, "%8.3f", head[k - 1]);
    put_hiroi_pressures(fp, w, i, base + 5);
}

// One column per checked tide, without gaps for the tides not checked.
void put_service_waves(FILE* fp, const CwSiyou& w) {
    const bool goda = w.hats_sw == 1;
    pdt_page(fp, false, goda ? "CW_DKG15.PFM" : "CW_DKG16.PFM");
    int c = 0;
    for (int i = 0; i < CW_SIYOU_TIDES; ++i) {
        if (w.chk[i] != 1) continue;
        if (goda) {
            goda_column(fp, w, i, 20 * c);
        } else {
            hiroi_column(fp, w, i, 20 * c);
        }
        ++c;
    }
}

}  // namespace

void put_cwd_cond(const Report& rp, FILE* fp, const CwdSide& side) {
    const CwKg& c = rp.cw_kg[side.s];
    pdt_head(fp, side.level(), "設計条件");
    pdt_page(fp, false, "BLANK00.PFM");
    put_pressures(fp, side, c);
    CwSiyou w;
    read_cw_siyou(side.file("CW_SIYOU").c_str(), w);
    put_service_waves(fp, w);
}
