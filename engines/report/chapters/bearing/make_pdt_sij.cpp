// The axial bearing capacity chapter "CW_nnSIJ.PDT" (nn = n_case + 9): the
// method pages of the installation method, then per load case and pile row
// the skin-friction table, the push-in or pull-out check, the pile weight,
// the curtain plate and the judgement, on the templates of make_pfm_sij.
// The values are printed as the calculation stored them; the chapter only
// sums the axial force and the weights for the judgement.
#include <cmath>
#include <cstdio>
#include <string>

#include "Design_standards.h"
#include "report.h"
#include "sij_text.h"
#include "uplift_note.h"

namespace {

using sij::alpha_decimals;
using sij::carried_decimals;
using sij::tip_digits;
using sij::TipDigits;
using sij::side;
using sij::situation;
using sij::warn;

// Below this a layer value counts as absent and the inclination as none.
constexpr double SIJ_EPS = 0.0001;

struct Sij {
    FILE* fp;
    const Report& rp;
    int das;  // 1 driven, 2 road-bridge formula, otherwise fishing-port formula
};

std::string fmt_int(int v) { return std::to_string(v); }

int rows_of(const Report& rp) { return rp.kui_hon < KUI_ROWS ? rp.kui_hon : KUI_ROWS; }
int cases_of(const Report& rp) {
    const int n = static_cast<int>(rp.ksj.size());
    return rp.n_case < n ? rp.n_case : n;
}

// The curtain-plate weight is carried by the first row of a curtain type.
bool carries_plate(const Report& rp, int r) { return rp.kozo_sw == 0 && r == 0 && rp.gaibu.cw_jyu_sw == 1; }

bool pull_out(const Sij& s, int c, int r) {
    const int k = s.rp.ksj[c].sj_kind[r];
    if (k != 0 && k != 1) warn("支持力の押込み・引抜きの区分 " + fmt_int(k) + " が範囲外です。引抜きとして出力します。");
    return k != 0;
}

// ---- labels ----------------------------------------------------------------

const char* uplift(int kbn) { return kbn != UPLIFT_NONE ? " (揚圧力が作用) " : "                "; }

const char* row_label(const Sij& s, int r) {
    const Report& rp = s.rp;
    if (rp.kui_hon >= 2) {
        if (s.das == 1) return r == 0 ? "前　杭" : "後　杭";
        return r == 0 ? "前  杭" : "後  杭";
    }
    if (rp.kozo_sw != 0) return "鋼管矢板";
    return rp.hkui_sw != 0 ? "H形鋼杭" : "鋼管杭";
}

// ---- method pages ----------------------------------------------------------

bool any_slip(const Report& rp) {
    for (int c = 0; c < cases_of(rp); ++c)
        for (int r = 0; r < rows_of(rp); ++r)
            if (rp.ksj[c].sj_tau[r] == 1) return true;
    return false;
}

void method_pages(const Sij& s) {
    const bool slip = any_slip(s.rp);
    pdt_head(s.fp, 1, "軸方向押し込み支持力");
    if (slip) {
        pdt_page(s.fp, false, "CW_SIJ50.PFM");
    } else if (s.das == 2) {
        pdt_page(s.fp, false, "CW_SIJ00.PFM");
    } else {
        pdt_page_fig(s.fp, false, "CW_SIJ00.PFM", "CW_SIJ00.PZK");
    }
    pdt_head(s.fp, 1, "軸方向引き抜き支持力");
    // The driven piles' pull-out page starts a page of its own.
    pdt_page(s.fp, s.das == 1, slip ? "CW_SIJ51.PFM" : "CW_SIJ01.PFM");
}

// ---- case and row heading, skin-friction table -------------------------------

void row_heading(const Sij& s, int c, int r) {
    const Ksj& k = s.rp.ksj[c];
    FILE* fp = s.fp;
    if (r == 0) {
        if (c == 0) {
            pdt_head(fp, 1, "検討ケース毎の支持力の検討");
            pdt_page(fp, true, "BLANK00.PFM");
        }
        pdt_head(fp, 2, "%s  %s(%+7.3fm)  %s%s", situation(k.jisin), k.nm.c_str(), k.lv, side(k.jisin, k.kind),
                 uplift(k.kbn));
        pdt_page(fp, c != 0, "BLANK00.PFM");
        uplift_note(fp, k.jisin, k.kbn, UpliftCheck::bearing);
    }
    // The second row starts a new page.
    pdt_page(fp, r != 0, k.sj_tau[r] == 1 ? "CW_SIJ52.PFM" : "CW_SIJ02.PFM");
    if (s.das == 2) {
        const bool doubled = s.rp.gaibu.syumen_sw != 0;
        pdt_value(fp, 1, "%s", doubled ? "2・Ni・Li" : "Ni・Li");
        pdt_value(fp, 2, "%s", doubled ? "0.8・Cai・Li" : "0.5・Cai・Li");
    }
    const char* label = row_label(s, r);
    if (s.das == 1 && k.sj_kind[r] == 0) {
        pdt_value(fp, 0, "〔%s〕軸方向押し込み支持力 (支持層 : %s)", label, k.sj_soil[r] == 0 ? "砂質土" : "粘性土");
    } else if (k.sj_kind[r] == 0) {
        pdt_value(fp, 0, "〔%s〕軸方向押し込み支持力", label);
    } else {
        pdt_value(fp, 0, "〔%s〕軸方向引き抜き支持力", label);
    }
}

// The static formulas take a sandy layer's N at most 50: the calculation
// stores the N it took, and a layer at the cap is marked with the note
// under the table, so that a typed 150 is not read from the 50 printed.
constexpr double N_CAP = standards::N_MAX_DRIVEN;
constexpr const char* N_CAP_MARK = "*";

bool at_n_cap(double n) { return half_away::printed(n, 0) >= N_CAP; }

void layer_table(const Sij& s, int c, int r) {
    const Ksj& k = s.rp.ksj[c];
    FILE* fp = s.fp;
    const int n = k.nsou[r] < KUI_SOU_MAX ? k.nsou[r] : KUI_SOU_MAX;
    bool capped = false;
    for (int i = 0; i < n; ++i) {
        const KsjSou& l = k.sou[r][i];
        const bool tau = l.sw == 1;
        pdt_page(fp, false, "CW_SIJ03.PFM");
        pdt_value(fp, 0, "%3d", i + 1);
        pdt_value(fp, 1, "%7.3f", l.v[0]);
        if (l.v[1] < SIJ_EPS) {
            pdt_value(fp, 2, "───");
            pdt_value(fp, 3, "────");
        } else {
            const bool cap = !tau && at_n_cap(l.v[1]);
            capped = capped || cap;
            if (tau) pdt_value(fp, 2, "%6.3f", l.v[1]);
            else if (cap) pdt_value(fp, 2, "%5.0f%s", l.v[1], N_CAP_MARK);
            else pdt_value(fp, 2, "%6.0f", l.v[1]);
            pdt_value(fp, 3, "%8.1f", l.v[2]);
        }
        if (l.v[3] < SIJ_EPS) {
            pdt_value(fp, 4, " ───");
            pdt_value(fp, 5, "────");
        } else {
            // The fishing-port formula's Nc is an N value, printed with one decimal.
            if (s.das != 1 && s.das != 2 && !tau) pdt_value(fp, 4, "%7.1f", l.v[3]);
            else pdt_value(fp, 4, "%7.3f", l.v[3]);
            pdt_value(fp, 5, "%8.1f", l.v[4]);
        }
    }
    pdt_page(fp, false, "CW_SIJ04.PFM");
    pdt_value(fp, 0, "%8.1f", k.sums[r].sand);
    pdt_value(fp, 1, "%8.1f", k.sums[r].clay);
    if (capped) {
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_value(fp, 0, "    %s Ni : 静力学的支持力式の N 値の上限 %.0f を用いる (N ≦ %.0f)", N_CAP_MARK, N_CAP, N_CAP);
    }
}

// ---- pile weight and curtain plate -----------------------------------------

// The decimals of the area A in W = A・γ・L - A・γw・Lw (γ, γw, L, Lw as
// printed, three decimals): from three up to six.
int area_decimals(double a, double gam, double len, double gamw, double lw, double w) {
    const double g = half_away::printed(gam, 3), l = half_away::printed(len, 3), gw = half_away::printed(gamw, 3), lwp = half_away::printed(lw, 3);
    return rep_operand_decimals(
        [&](int d) {
            const double ap = half_away::printed(a, d);
            return ap * g * l - ap * gw * lwp;
        },
        w, 3, 3, 6);
}

void weight_pages(const Sij& s, int c, int r) {
    const Ksj& k = s.rp.ksj[c];
    FILE* fp = s.fp;
    if (k.sj_fsk[r] == 0) {
        pdt_page(fp, false, k.upper[r].joint == 1 ? "CW_SIJ41.PFM" : "CW_SIJ40.PFM");
        // Both pages receive all eleven lines. Each area is printed with
        // the digits its weight was worked from (an H-section's area has
        // more than three), so that A・γ・L - A・γw・Lw recomputes.
        const Ksj_weight_upper& w1 = k.upper[r];
        const Ksj_weight_lower& w2 = k.lower[r];
        pdt_value(fp, 11, "%8.*f", area_decimals(w1.a, w1.gamma, w1.len, w1.gamma_w, w1.len_w, w1.w), w1.a);
        pdt_value(fp, 12, "%6.3f", w1.gamma);
        pdt_value(fp, 13, "%7.3f", w1.len);
        pdt_value(fp, 14, "%6.3f", w1.gamma_w);
        pdt_value(fp, 15, "%7.3f", w1.len_w);
        pdt_value(fp, 16, "%7.3f", w1.w);
        pdt_value(fp, 17, "%8.*f", area_decimals(w2.a, w1.gamma, w2.len, w1.gamma_w, w2.len_w, w2.w), w2.a);
        pdt_value(fp, 18, "%7.3f", w2.len);
        pdt_value(fp, 19, "%7.3f", w2.len_w);
        pdt_value(fp, 20, "%7.3f", w2.w);
        pdt_value(fp, 21, "%7.3f", w2.w_nom);
    } else {
        pdt_page(fp, false, "CW_SIJ44.PFM");
        pdt_value(fp, 0, "%7.3f", k.weight[r].corroded);
    }
    if (!carries_plate(s.rp, r)) return;
    const double theta = std::fabs(s.rp.kozo.kui_kaku[0]);
    pdt_page(fp, false, theta < SIJ_EPS ? "CW_SIJ25.PFM" : "CW_SIJ31.PFM");
    pdt_value(fp, 0, "%6.3f", k.cw[r].area);
    pdt_value(fp, 1, "%6.3f", k.cw[r].w_air);
    pdt_value(fp, 2, "%7.3f", k.cw[r].h);
    pdt_value(fp, 3, "%6.3f", k.cw[r].w0);
    pdt_value(fp, 4, "%7.3f", k.cw[r].hw);
    pdt_value(fp, 5, "%7.3f", k.cw[r].wc);
    pdt_value(fp, 6, "%6.3f", theta);
}

// The decimals of Ru in Ra = W + Wc + Ru / F (W, Wc and F as printed):
// one, as its own line prints it, or the two or three that Ra was worked
// from (CSTYPE: 197.794 + 5945.1 / 2.5 = 2575.834, where Ra is 2575.9 of
// the unrounded Ru), so that the line recomputes from the page.
int pull_ru_decimals(double w, double wc, double ru, double fa, double ra) {
    const double wp = half_away::printed(w, 3), wcp = half_away::printed(wc, 3), fp = half_away::printed(fa, 1);
    const int d = rep_operand_decimals([&](int n) { return wp + wcp + half_away::printed(ru, n) / fp; }, ra, 1, 1, 4);
    return d < 4 ? d : 1;  // no digits give it: Ru as its own line prints it
}

// Ra = W (+ Wc) + Ru / F of a pull-out row, driven or road-bridge formula.
void pull_ra_page(const Sij& s, int c, int r) {
    const Ksj& k = s.rp.ksj[c];
    FILE* fp = s.fp;
    const bool plate = carries_plate(s.rp, r);
    pdt_page(fp, false, plate ? "CW_SIJ43.PFM" : "CW_SIJ42.PFM");
    pdt_value(fp, 5, "%7.3f", k.weight[r].used);
    pdt_value(fp, 6, "%6.*f", pull_ru_decimals(k.weight[r].used, plate ? k.cw[r].wc : 0.0, k.ru[r], k.fa[r], k.ra[r]),
              k.ru[r]);
    pdt_value(fp, 7, "%3.1f", k.fa[r]);
    if (s.das == 1) pdt_value(fp, 8, "%6.1f", k.ra[r]);
    else pdt_value(fp, 8, "%7.1f", k.ra[r]);
    pdt_value(fp, 13, "%7.3f", k.cw[r].wc);
}

// ---- judgement ---------------------------------------------------------------

void put_sij_hantei(const Sij& s, int c, int r, int kind) {
    const Ksj& k = s.rp.ksj[c];
    FILE* fp = s.fp;
    const double ra = k.ra[r], p = k.n[r], w = k.weight[r].used, wc = k.cw[r].wc;
    const std::string where = check_case_text(k.nm, k.jisin, k.kind, k.kbn) + check_row_text(s.rp.kui_hon, r);
    if (kind == 1) {
        // The fishing-port rules judge every row so, Ra holding the weights:
        // a pushed row is still the push-in check.
        const char* name = pull_out(s, c, r) ? "杭の支持力 (引抜き)" : "杭の支持力 (押込み)";
        const double act = std::fabs(p);
        pdt_page(fp, false, "CW_SIJ32.PFM");
        pdt_value(fp, 0, "%7.1f", ra);
        pdt_value(fp, 1, "%8.3f", act);
        const bool ok = act <= ra;
        pdt_value(fp, 2, "%s", ok ? "≧ " : "<  ");
        pdt_value(fp, 3, "%s", ok ? "OK    " : "OUT   ");
        record_check_at(s.rp, fp, where, name, act, ra, CheckSense::at_most, ok, {"kN", 3, 1});
        return;
    }
    // Row 0 with the plate weight carried is judged on the page whose slots
    // show every term of the sum, whatever the structure type, so that the
    // printed sum equals its printed terms.
    const bool plate = r == 0 && s.rp.gaibu.cw_jyu_sw == 1;
    const double sum = plate ? p + w + wc : p + w;
    const bool ok = sum <= ra;
    pdt_page(fp, false, plate ? "CW_SIJ30.PFM" : "CW_SIJ24.PFM");
    pdt_value(fp, 0, "%7.1f", ra);
    pdt_value(fp, 1, "%8.3f", p);
    pdt_value(fp, 2, "%7.3f", w);
    pdt_value(fp, 3, "%8.3f", sum);
    pdt_value(fp, 4, "%s", ok ? "≧ " : (plate ? "<  " : "< "));
    pdt_value(fp, 5, "%s", ok ? "OK    " : "OUT   ");
    if (plate) pdt_value(fp, 6, "%7.3f", wc);
    record_check_at(s.rp, fp, where, "杭の支持力 (押込み)", sum, ra, CheckSense::at_most, ok, {"kN", 3, 1});
}

// ---- per-case writers --------------------------------------------------------


// The width B in slot 00 and an H-section's flange width in slot `b_key`.
void tip_width(const Sij& s, const TipDigits& d, double width) { pdt_value(s.fp, 0, "%6.*f", d.width, width); }
void tip_b(const Sij& s, const TipDigits& d, int b_key, double b) {
    if (s.rp.hkui_sw != 0) pdt_value(s.fp, b_key, "%6.*f", d.b, b);
}
void tip_u(const Sij& s, const TipDigits& d, int key, double u) { pdt_value(s.fp, key, "%7.*f", d.u, u); }
void tip_area(const Sij& s, const TipDigits& d, int key, double ap) { pdt_value(s.fp, key, "%7.*f", d.ap, ap); }

// ---- closure ratio of an open pipe -------------------------------------------

// The heading the summary lists the notes of a typed closure ratio under.
const char* const ALPHA_TOPIC =
    "※ 入力の閉塞率 α が支持層への根入れ L/D で定まる値を超える (道路橋示方書 IV 打込み開端鋼管杭の"
    "先端支持力 α = L/5D ≦ 1、計算は小さい方)";

// The ratio taken (slot 30) and, of an open steel pipe, the embedment L
// into the bearing layer over the diameter D beside it (slot 31); a typed
// ratio above the L / 5D it supports is noted under it (slot 33) and in
// the summary.
void alpha_slots(const Sij& s, int r, const Ksj_tip_driven& tip) {
    FILE* fp = s.fp;
    pdt_value(fp, 30, "%.*f", alpha_decimals(tip.alpha), tip.alpha);
    if (s.rp.hkui_sw != 0 || !(tip.b_tip > 0.0)) return;
    const double d = s.rp.kozo.kui_d[r] > 0.0 ? s.rp.kozo.kui_d[r] : tip.b_tip;
    const double supported = standards::open_pipe_plug_alpha(tip.embed, d);
    pdt_value(fp, 31, "(L/D = %.3f / %.3f = %.3f、L/5D = %.*f)", tip.embed, d, tip.embed / d, alpha_decimals(supported),
              supported);
    pdt_value(fp, 32, "%s", "L : 支持層への根入れ長、α ≦ L/5D ≦ 1 (道路橋示方書 IV 開端杭)");
    if (!standards::open_pipe_alpha_above_supported(tip.alpha_in, tip.embed, d)) return;
    pdt_value(fp, 33, "※ 入力の閉塞率 %.2f > L/5D : 計算は α = %.*f", tip.alpha_in, alpha_decimals(tip.alpha), tip.alpha);
    const std::string row = s.rp.kui_hon >= 2 ? (r == 0 ? "前杭" : "後杭") : (s.rp.kozo_sw == 0 ? "鋼管杭" : "鋼管矢板");
    record_note(s.rp, fp, ALPHA_TOPIC, row + " 閉塞率 α", tip.alpha_in, supported, {2, alpha_decimals(supported)});
}

// Driven steel piles.
void put_sij_case1(const Sij& s, int c) {
    const Ksj& k = s.rp.ksj[c];
    FILE* fp = s.fp;
    for (int r = 0; r < rows_of(s.rp); ++r) {
        row_heading(s, c, r);
        layer_table(s, c, r);
        const Ksj_tip_driven& tip = k.tip[r];
        const char* close = k.sj_tau[r] == 1 ? "+ Στi・Li )・U" : ")・U";
        const bool pull = pull_out(s, c, r);
        const Ksj_perimeter& per = k.per[r];
        const double sum = half_away::printed(k.sums[r].sand, 1) + half_away::printed(k.sums[r].clay, 1);
        const double alpha = half_away::printed(tip.alpha, alpha_decimals(tip.alpha));
        if (pull) {
            const TipDigits d = tip_digits(s.rp.hkui_sw != 0, per.width, tip.b_tip, per.u, 0.0, 4, [](double, double) { return 0.0; }, 0.0, 1);
            pdt_page(fp, false, "CW_SIJ07.PFM");
            pdt_value(fp, 99, "%s", close);
            tip_width(s, d, per.width);
            tip_u(s, d, 1, per.u);
            pdt_value(fp, 2, "%6.1f", k.sums[r].sand);
            pdt_value(fp, 3, "%6.1f", k.sums[r].clay);
            pdt_value(fp, 4, "%6.1f", k.ru[r]);
            tip_b(s, d, 10, tip.b_tip);
            pdt_page(fp, false, carries_plate(s.rp, r) ? "CW_SIJ27.PFM" : "CW_SIJ26.PFM");
        } else if (k.sj_soil[r] == 0) {
            // Ru = 300 N α Ap + (Σ2NiLi + ΣCaiLi) U.
            const int nd = carried_decimals(tip.n_mean, 2, 3);
            const double n = half_away::printed(tip.n_mean, nd);
            const TipDigits d = tip_digits(
                s.rp.hkui_sw != 0, per.width, tip.b_tip, per.u, tip.ap, 4,
                [&](double ap, double u) { return 300.0 * n * alpha * ap + sum * u; }, k.ru[r], 1);
            pdt_page(fp, false, "CW_SIJ05.PFM");
            pdt_value(fp, 99, "%s", close);
            tip_width(s, d, per.width);
            tip_area(s, d, 1, tip.ap);
            pdt_value(fp, 2, "%4.*f", carried_decimals(tip.n1, 1, 3), tip.n1);
            pdt_value(fp, 3, "%4.*f", carried_decimals(tip.n2, 1, 3), tip.n2);
            pdt_value(fp, 4, "%5.*f", nd, tip.n_mean);
            tip_u(s, d, 5, per.u);
            pdt_value(fp, 6, "%6.1f", k.sums[r].sand);
            pdt_value(fp, 7, "%6.1f", k.sums[r].clay);
            pdt_value(fp, 8, "%7.1f", k.ru[r]);
            pdt_value(fp, 9, "%3.1f", k.fa[r]);
            pdt_value(fp, 10, "%7.1f", k.ra[r]);
            alpha_slots(s, r, tip);
            tip_b(s, d, 20, tip.b_tip);
        } else {
            // Ru = 8 Cp α Ap + (Σ2NiLi + ΣCaiLi) U, Cp as the calculation took it (three decimals).
            const int cd = carried_decimals(tip.cp, 1, 3);
            const double cp = half_away::printed(tip.cp, cd);
            const TipDigits d = tip_digits(
                s.rp.hkui_sw != 0, per.width, tip.b_tip, per.u, tip.ap, 4,
                [&](double ap, double u) { return 8.0 * cp * alpha * ap + sum * u; }, k.ru[r], 1);
            pdt_page(fp, false, "CW_SIJ06.PFM");
            pdt_value(fp, 99, "%s", close);
            tip_width(s, d, per.width);
            tip_area(s, d, 1, tip.ap);
            tip_u(s, d, 2, per.u);
            pdt_value(fp, 3, "%6.*f", cd, tip.cp);
            pdt_value(fp, 4, "%6.1f", k.sums[r].sand);
            pdt_value(fp, 5, "%6.1f", k.sums[r].clay);
            pdt_value(fp, 6, "%7.1f", k.ru[r]);
            pdt_value(fp, 7, "%3.1f", k.fa[r]);
            pdt_value(fp, 8, "%7.1f", k.ra[r]);
            alpha_slots(s, r, tip);
            tip_b(s, d, 20, tip.b_tip);
        }
        weight_pages(s, c, r);
        if (pull) pull_ra_page(s, c, r);
        put_sij_hantei(s, c, r, pull ? 1 : 0);
    }
}

// The qd page of the road-bridge formula's tip treatment.
void qd_page(const Sij& s, int code, const Ksj_tip_bored& tip) {
    FILE* fp = s.fp;
    switch (code) {
    case 1:
        pdt_page(fp, false, "CW_SIJ11.PFM");
        pdt_value(fp, 0, "%4.1f", tip.soil);
        pdt_value(fp, 1, "%6.3f", tip.ratio);
        pdt_value(fp, 2, "%6.1f", tip.qd);
        break;
    case 2:
    case 3:
        pdt_page(fp, false, "CW_SIJ12.PFM");
        pdt_value(fp, 0, "%s", code == 2 ? " (先端砂層) " : " (先端砂礫層) ");
        pdt_value(fp, 1, "%s", code == 2 ? "150" : "200");
        pdt_value(fp, 2, "%4.1f", tip.soil);
        pdt_value(fp, 3, "%6.1f", tip.qd);
        break;
    case 4:
        pdt_page(fp, false, "CW_SIJ13.PFM");
        pdt_value(fp, 0, "%6.1f", tip.qd);
        break;
    case 5:
        pdt_page(fp, false, "CW_SIJ14.PFM");
        pdt_value(fp, 0, "%6.1f", tip.soil);
        pdt_value(fp, 1, "%6.1f", tip.qd);
        break;
    default:
        if (code != 6) warn("先端処理方法 " + fmt_int(code) + " が範囲外です。コンクリート打設(良質な砂礫層)として出力します。");
        pdt_page(fp, false, "CW_SIJ15.PFM");
        pdt_value(fp, 0, "%6.1f", tip.qd);
        break;
    }
}

// Inner excavation by the road-bridge formula.
void put_sij_case2(const Sij& s, int c) {
    const Ksj& k = s.rp.ksj[c];
    FILE* fp = s.fp;
    const bool doubled = s.rp.gaibu.syumen_sw != 0;
    for (int r = 0; r < rows_of(s.rp); ++r) {
        row_heading(s, c, r);
        layer_table(s, c, r);
        const Ksj_tip_bored& tip = k.tip_bored[r];
        const char* close = k.sj_tau[r] == 1 ? "+ Στi・Li )" : ")";
        const bool pull = pull_out(s, c, r);
        const Ksj_perimeter& per = k.per[r];
        const double sum = half_away::printed(k.sums[r].sand, 1) + half_away::printed(k.sums[r].clay, 1);
        if (!pull) {
            pdt_page(fp, false, doubled ? "CW_SIJ06.PFM" : "CW_SIJ05.PFM");
            pdt_value(fp, 99, "%s", close);
            qd_page(s, k.sj_soil[r], tip);
            // Ru = qd Ap + U (ΣNiLi + ΣCaiLi), qd as the calculation took it.
            const int qd_dec = carried_decimals(tip.qd, 1, 3);
            const double qd = half_away::printed(tip.qd, qd_dec);
            const TipDigits d = tip_digits(s.rp.hkui_sw != 0, per.width, tip.b_tip, per.u, tip.ap, 3,
                                           [&](double ap, double u) { return qd * ap + u * sum; }, k.ru[r], 1);
            pdt_page(fp, false, "CW_SIJ07.PFM");
            tip_width(s, d, per.width);
            tip_area(s, d, 1, tip.ap);
            tip_u(s, d, 2, per.u);
            pdt_value(fp, 3, "%6.*f", qd_dec, tip.qd);
            pdt_value(fp, 4, "%6.1f", k.sums[r].sand);
            pdt_value(fp, 5, "%6.1f", k.sums[r].clay);
            pdt_value(fp, 6, "%7.1f", k.ru[r]);
            pdt_value(fp, 7, "%3.1f", k.fa[r]);
            pdt_value(fp, 8, "%7.1f", k.ra[r]);
            tip_b(s, d, 20, tip.b_tip);
        } else {
            const TipDigits d = tip_digits(s.rp.hkui_sw != 0, per.width, tip.b_tip, per.u, 0.0, 3, [](double, double) { return 0.0; }, 0.0, 1);
            pdt_page(fp, false, doubled ? "CW_SIJ09.PFM" : "CW_SIJ08.PFM");
            tip_width(s, d, per.width);
            tip_u(s, d, 1, per.u);
            pdt_value(fp, 2, "%6.1f", k.sums[r].sand);
            pdt_value(fp, 3, "%6.1f", k.sums[r].clay);
            pdt_value(fp, 4, "%7.1f", k.ru[r]);
            tip_b(s, d, 20, tip.b_tip);
            pdt_value(fp, 99, "%s", close);
            pdt_page(fp, false, carries_plate(s.rp, r) ? "CW_SIJ27.PFM" : "CW_SIJ26.PFM");
        }
        weight_pages(s, c, r);
        if (pull) pull_ra_page(s, c, r);
        put_sij_hantei(s, c, r, pull ? 1 : 0);
    }
}

// The curtain-plate term of the fishing-port formula: "-Wc" or "+Wc", or
// blanks when the row carries no plate.
void plate_term(const Sij& s, int key, int r, char sign, double wc) {
    if (carries_plate(s.rp, r)) pdt_value(s.fp, key, "%c%7.3f", sign, wc);
    else rep_printf(s.fp, "%02d%10s\n", key, "");
}

// Inner excavation by the fishing-port formula: Ra already holds the pile
// weight, so every row is judged as Ra against the absolute axial force.
void put_sij_case3(const Sij& s, int c) {
    const Ksj& k = s.rp.ksj[c];
    FILE* fp = s.fp;
    for (int r = 0; r < rows_of(s.rp); ++r) {
        row_heading(s, c, r);
        layer_table(s, c, r);
        const Ksj_tip_bored& tip = k.tip_bored[r];
        const bool slip = k.sj_tau[r] == 1;
        const bool pull = pull_out(s, c, r);
        const Ksj_perimeter& per = k.per[r];
        const double sum = half_away::printed(k.sums[r].sand, 1) + half_away::printed(k.sums[r].clay, 1);
        const double fa = half_away::printed(k.fa[r], 1);
        const double wc = k.cw[r].wc;
        const double weights = half_away::printed(k.weight[r].used, 3) + (carries_plate(s.rp, r) ? half_away::printed(wc, 3) : 0.0);
        // Ra = 1/F {200 η N Ap + (Σ2NsLs + Σ10NcLc) ψ} - W - Wc, η and N as the calculation took them.
        const int eta_dec = carried_decimals(tip.eta, 3, 3), n_dec = carried_decimals(tip.n, 1, 3);
        const double eta = half_away::printed(tip.eta, eta_dec), n = half_away::printed(tip.n, n_dec);
        const TipDigits d =
            pull ? tip_digits(s.rp.hkui_sw != 0, per.width, tip.b_tip, per.u, 0.0, 3, [](double, double) { return 0.0; }, 0.0, 1)
                 : tip_digits(s.rp.hkui_sw != 0, per.width, tip.b_tip, per.u, tip.ap, 3,
                              [&](double ap, double u) { return (200.0 * eta * n * ap + sum * u) / fa - weights; },
                              k.ra[r], 1);
        if (!pull) {
            pdt_page_fig(fp, false, "CW_SIJ05.PFM", "CW_SIJ05.PZK");
            tip_width(s, d, per.width);
            tip_area(s, d, 1, tip.ap);
            tip_u(s, d, 2, per.u);
            tip_b(s, d, 20, tip.b_tip);
            pdt_value(fp, 99, "%s", slip ? "+Στi・Li )・ψ} - W" : ")・ψ} - W");
        } else {
            pdt_page(fp, false, "CW_SIJ06.PFM");
            tip_width(s, d, per.width);
            tip_u(s, d, 1, per.u);
            tip_b(s, d, 20, tip.b_tip);
            pdt_value(fp, 99, "%s", slip ? "+ Στi・Li )・ψ + W" : ")・ψ + W");
        }
        weight_pages(s, c, r);
        if (!pull) {
            pdt_page(fp, false, "CW_SIJ07.PFM");
            pdt_value(fp, 0, "%5.*f", eta_dec, tip.eta);
            pdt_value(fp, 1, "%5.*f", n_dec, tip.n);
            tip_area(s, d, 2, tip.ap);
            pdt_value(fp, 3, "%6.1f", k.sums[r].sand);
            pdt_value(fp, 4, "%6.1f", k.sums[r].clay);
            pdt_value(fp, 5, "%7.*f", d.u, per.u);
            pdt_value(fp, 6, "%7.3f", k.weight[r].used);
            plate_term(s, 7, r, '-', wc);
            pdt_value(fp, 8, "%7.1f", k.ra[r]);
            pdt_value(fp, 9, "%3.1f", k.fa[r]);
        } else {
            pdt_page(fp, false, "CW_SIJ08.PFM");
            pdt_value(fp, 0, "%6.1f", k.sums[r].sand);
            pdt_value(fp, 1, "%6.1f", k.sums[r].clay);
            pdt_value(fp, 2, "%7.*f", d.u, per.u);
            pdt_value(fp, 3, "%7.3f", k.weight[r].used);
            plate_term(s, 4, r, '+', wc);
            pdt_value(fp, 5, "%7.1f", k.ra[r]);
            pdt_value(fp, 6, "%3.1f", k.fa[r]);
        }
        put_sij_hantei(s, c, r, 1);
    }
}

void put_sij_uchi(const Sij& s) {
    method_pages(s);
    for (int c = 0; c < cases_of(s.rp); ++c) put_sij_case1(s, c);
}

void put_sij_naka(const Sij& s) {
    method_pages(s);
    for (int c = 0; c < cases_of(s.rp); ++c) {
        if (s.das == 2) put_sij_case2(s, c);
        else put_sij_case3(s, c);
    }
}

}  // namespace

void make_pdt_sij(Report& rp) {
    char name[32];
    rep_snprintf(name, sizeof name, "CW_%02dSIJ.PDT", rp.n_case + 9);
    const int das = rp.gaibu.dasetu_sw;
    if (das < 1 || das > 3) warn("打設方法 " + fmt_int(das) + " が範囲外です。中掘り(漁港の算定式)として出力します。");
    FILE* fp = rep_create(name);
    pdt_title(fp, "支持力の検討");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 0, "%s", chapter_heading(rp, "支持力の検討", false).c_str());
    pdt_page(fp, true, "BLANK00.PFM");
    const Sij s{fp, rp, das};
    if (das == 1) put_sij_uchi(s);
    else put_sij_naka(s);
    pdt_end(fp);
    rep_close(fp, name);
}
