// "部材の検討" of one side: the formula pages, the ultimate bending and
// shear tables for the wave case and, when checked, the earthquake, then
// the serviceability tables: the crack width, the shear crack and, with the
// chloride check, the chloride ions at the rebar.
//
// Every judgement is OK at equality, as each page prints its criterion with
// "≦" (γi・Md/Mud≦1.0, w≦wlim, Vd≦0.7・Vcd). When the engine found no bar that
// passes every check, the record holds the last bar it checked, and the
// tables show it with its OUT verdicts.
#include <cmath>
#include <cstdio>
#include <string>

#include "cwd_ls.h"

namespace {

// `print`: the unit and decimals of value and limit as the table prints
// them (a ratio against the 1.0 of its criterion row).
void judge(const Report& rp, FILE* fp, int slot, const char* check, double value, double limit, bool ok,
           const CheckPrint& print) {
    if (ok) {
        pdt_value(fp, slot, "    OK   ");
    } else {
        pdt_value(fp, slot, "   OUT   ");
    }
    record_check(rp, fp, check, value, limit, CheckSense::at_most, ok, print);
}

const CheckPrint RATIO{"", 3, 1};

// The design situation of a column of the ultimate tables, after the side.
void set_where(const Report& rp, const CwdSide& side, int t) {
    const std::string s = side.where();
    set_check_where(rp, s + (s.empty() ? "" : " ") + (t == 0 ? "波圧時" : "地震時"));
}

void formula_pages(const Report& rp, FILE* fp) {
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_page_fig(fp, false, "CW_DKG03.PFM", "CW_DKG03.PZK");
    pdt_page(fp, false, "CW_DKG04.PFM");
    if (rp.gaibu.hibi_sw == 1) {
        pdt_page_fig(fp, false, "CW_DKG05.PFM", "CW_DKG05.PZK");
    } else {
        pdt_page_fig(fp, false, "CW_DKG06.PFM", "CW_DKG06.PZK");
    }
    pdt_page(fp, false, "CW_DKG07.PFM");
    pdt_page(fp, false, "CW_DKG08.PFM");
    if (rp.gaibu.enka_sw == 2) {
        pdt_page_fig(fp, false, "CW_DKG25.PFM", "CW_DKG25.PZK");
        pdt_page(fp, false, "CW_DKG26.PFM");
        pdt_page_fig(fp, false, "CW_DKG27.PFM", "CW_DKG27.PZK");
    }
}

void bending_table(const Report& rp, FILE* fp, const CwKg& c, const CwdSide& side) {
    pdt_page(fp, true, c.jisin != 0 ? "CW_DKG17.PFM" : "CW_DKG18.PFM");
    char bar[16];
    rep_snprintf(bar, sizeof bar, "D%d", c.dia);
    for (int t = 0; t <= (c.jisin != 0 ? 1 : 0); ++t) {
        const int b = 20 * t;
        pdt_value(fp, b + 0, "%9.3f", c.md[t]);
        pdt_value(fp, b + 1, "%9.1f", c.b_cm);
        pdt_value(fp, b + 2, "%9.1f", c.h_cm);
        pdt_value(fp, b + 3, "%9.1f", c.d1_cm);
        pdt_value(fp, b + 4, "%9.1f", c.d_cm);
        pdt_value(fp, b + 5, "%9s", bar);
        pdt_value(fp, b + 6, "%9.0f", c.pitch);
        // As is the whole bars in the metre's width (1000 / 150 takes 6 bars
        // of D13: 7.60 cm2), so the cell names the count it is made of; the
        // record gives the count after the bar's diameter.
        pdt_value(fp, b + 7, "(%d本)%5.2f", c.dia2, c.as);
        pdt_value(fp, b + 8, "%9.6f", c.pw);
        // Mud is worked from the ultimate strengths in both situations; the
        // engine rounds them to 0.1 N/mm2, so they print as used.
        pdt_value(fp, b + 14, "%9.1f", c.fyd[0]);
        pdt_value(fp, b + 15, "%9.1f", c.fcd[0]);
        pdt_value(fp, b + 9, "%9.2f", c.gb_m[t]);
        pdt_value(fp, b + 10, "%9.3f", c.mud[t]);
        pdt_value(fp, b + 11, "%9.2f", c.gi[t]);
        set_where(rp, side, t);
        judge(rp, fp, b + 12, "ｶｰﾃﾝｳｫｰﾙ 曲げ耐力", c.rat_m[t], 1.0, c.rat_m[t] <= 1.0, RATIO);  // written before the ratio, though its row is below
        pdt_value(fp, b + 13, "%9.3f", c.rat_m[t]);
    }
    put_cw_as_min(rp, fp, c.as_min, 100.0 * c.as, cw_lever_arm_ls(c.as_min, c.pw, c.fyd[0], c.fcd[0]));
}

void shear_table(const Report& rp, FILE* fp, const CwKg& c, const CwdSide& side) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, c.jisin != 0 ? "CW_DKG19.PFM" : "CW_DKG20.PFM");
    for (int t = 0; t <= (c.jisin != 0 ? 1 : 0); ++t) {
        const int b = 20 * t;
        pdt_value(fp, b + 0, "%9.3f", c.vd[t]);
        pdt_value(fp, b + 1, "%9.3f", c.beta_d);
        pdt_value(fp, b + 2, "%9.3f", c.beta_p);
        pdt_value(fp, b + 3, "%9.3f", c.beta_n);
        pdt_value(fp, b + 4, "%9.3f", c.fvcd_u);
        pdt_value(fp, b + 5, "%9.2f", c.gb_v[t]);
        pdt_value(fp, b + 6, "%9.3f", c.vcd[t]);
        pdt_value(fp, b + 7, "%9.2f", c.gi[t]);
        set_where(rp, side, t);
        judge(rp, fp, b + 8, "ｶｰﾃﾝｳｫｰﾙ せん断耐力", c.rat_v[t], 1.0, c.rat_v[t] <= 1.0, RATIO);
        pdt_value(fp, b + 9, "%9.3f", c.rat_v[t]);
    }
}

void crack_table(const Report& rp, FILE* fp, const CwKg& c) {
    pdt_page(fp, false, "BLANK00.PFM");
    const bool first = rp.gaibu.hibi_sw == 1;
    pdt_page(fp, false, first ? "CW_DKG09.PFM" : "CW_DKG10.PFM");
    int k = 0;
    pdt_value(fp, k++, "%9.3f", c.md[2]);
    pdt_value(fp, k++, "%9.3f", c.k1);
    if (!first) {
        pdt_value(fp, k++, "%9.3f", c.k2);
        pdt_value(fp, k++, "%9.3f", c.k3);
    }
    pdt_value(fp, k++, "%9.1f", c.c_cm);
    pdt_value(fp, k++, "%9.0f", c.pitch);
    pdt_value(fp, k++, "%9.1f", c.phi);
    // n = Es/Ec with the digits the neutral axis ratio k was worked from
    // (200/28 = 7.142857, not 7).
    pdt_value(fp, k++, "%9.6f", c.n);
    pdt_value(fp, k++, "%9.6f", c.k);
    pdt_value(fp, k++, "%9.6f", c.j);
    pdt_value(fp, k++, "%9.3f", c.sse);
    pdt_value(fp, k++, "%9.2f", c.es);
    pdt_value(fp, k++, "%9.6f", c.eps);  // the strain 150 x 10^-6 shows as 0.000150
    pdt_value(fp, k++, "%9.6f", c.w);
    pdt_value(fp, k++, "%9.6f", c.wk);
    pdt_value(fp, k++, "%9.6f", c.wlim);
    judge(rp, fp, k, "ｶｰﾃﾝｳｫｰﾙ ひび割れ幅", c.w, c.wlim, c.w <= c.wlim, {"cm", 6, 6});
}

void shear_crack_table(const Report& rp, FILE* fp, const CwKg& c) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, "CW_DKG11.PFM");
    pdt_value(fp, 0, "%9.3f", c.vd[2]);
    pdt_value(fp, 1, "%9.3f", c.beta_d);
    pdt_value(fp, 2, "%9.3f", c.beta_p);
    pdt_value(fp, 3, "%9.3f", c.beta_n);
    pdt_value(fp, 4, "%9.3f", c.fvcd_s);
    pdt_value(fp, 5, "%9.2f", c.gb_v[2]);
    pdt_value(fp, 6, "%9.3f", c.vcd[2]);
    pdt_value(fp, 7, "%9.3f", c.vcd7);
    // Listed as the page judges it, γi・Vd against 0.7・Vcd (γi is 1.0 in the
    // serviceability state, so the value is the Vd the page prints), not as
    // their ratio against 1, which the page does not show.
    judge(rp, fp, 9, "ｶｰﾃﾝｳｫｰﾙ斜めひび割れ", c.gi[2] * c.vd[2], c.vcd7, c.rat_v7 <= 1.0,
          {"kN", 3, 3});  // slot 08 is not used
}

const char* const CHLORIDE = "ｶｰﾃﾝｳｫｰﾙ 塩化物ｲｵﾝ";

// Millimetres in a centimetre: w, wa and c are printed in the millimetres
// their formulas take.
constexpr double MM_PER_CM = 10.0;

// Cd = γcl C0 (1 - erf(0.1 c / (2 √(Dd t)))) of the printed operands, c in mm.
double chloride_cd(double gcl, double c0, double c_mm, double dd, double t) {
    if (!(dd > 0.0) || !(t > 0.0)) return gcl * c0;
    return gcl * c0 * (1.0 - std::erf(0.1 * c_mm / (2.0 * std::sqrt(dd * t))));
}

void chloride_table(const Report& rp, FILE* fp, const CwKg& c) {
    const SikGaibu& g = rp.gaibu;
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, "CW_DKG12.PFM");
    pdt_value(fp, 0, "%9.0f", rp.taiyo_nensu);
    pdt_value(fp, 1, "%9.3f", g.enka_w);
    pdt_value(fp, 2, "%9.3f", g.enka_c0);
    pdt_value(fp, 3, "%9.2f", g.gcl);
    pdt_value(fp, 4, "%9.3f", g.enka_dk);
    pdt_value(fp, 18, "%9.2f", c.gc[1]);  // the row under Dk
    pdt_value(fp, 5, "%9.3f", c.sse);
    pdt_value(fp, 6, "%9.2f", c.es);
    pdt_value(fp, 7, "%9.6f", c.eps);
    pdt_value(fp, 8, "%9.5f", c.w * MM_PER_CM);
    pdt_value(fp, 9, "%9.5f", c.wlim * MM_PER_CM);
    pdt_value(fp, 10, "%9.6f", c.wl);
    pdt_value(fp, 11, "%9.1f", c.c_cm * MM_PER_CM);
    // Dd with the digits Cd is worked from: the 0.324 of a Dd of 0.323807
    // gives a Cd of 0.924 where the calculation's is 0.923.
    const double c_mm = half_away::printed(c.c_cm * MM_PER_CM, 1);
    const auto cd_of = [&](int d) {
        return chloride_cd(half_away::printed(g.gcl, 2), half_away::printed(g.enka_c0, 3), c_mm, half_away::printed(c.dd, d),
                           half_away::printed(rp.taiyo_nensu, 0));
    };
    pdt_value(fp, 12, "%9.*f", rep_operand_decimals(cd_of, c.cd, 3, 3, 6), c.dd);
    // The ratio from Cd as printed, with Cd's digits; more of both where
    // three would put the ratio on the other side of 1 than the value's.
    const double exact = g.enka_lim > 0.0 ? g.enka_gi * c.cd / g.enka_lim : 0.0;
    int dec = 3;
    auto shown_ratio = [&](int d) { return half_away::printed(g.enka_gi, 2) * half_away::printed(c.cd, d) / half_away::printed(g.enka_lim, 3); };
    if (g.enka_lim > 0.0 && (half_away::printed(shown_ratio(3), 3) <= 1.0) != (exact <= 1.0)) dec = 6;
    pdt_value(fp, 13, "%9.*f", dec, c.cd);
    pdt_value(fp, 14, "%9.3f", g.enka_lim);
    pdt_value(fp, 15, "%9.2f", g.enka_gi);
    // Without a corrosion limit the ratio has no value and the check fails.
    if (g.enka_lim > 0.0) {
        const double r = half_away::printed(shown_ratio(dec), dec);
        pdt_value(fp, 16, "%9.*f", dec, r);
        judge(rp, fp, 17, CHLORIDE, r, 1.0, r <= 1.0, {"", dec, 1});
    } else {
        pdt_value(fp, 16, "%9s", "―");
        judge(rp, fp, 17, CHLORIDE, g.enka_gi * c.cd, g.enka_lim, false, {"kg/m$U3$Z", 3, 3});
    }
}

}  // namespace

void put_cwd_member(const Report& rp, FILE* fp, const CwdSide& side) {
    const CwKg& c = rp.cw_kg[side.s];
    pdt_head(fp, side.level(), "部材の検討");
    formula_pages(rp, fp);
    bending_table(rp, fp, c, side);
    shear_table(rp, fp, c, side);
    set_check_where(rp, side.where());
    crack_table(rp, fp, c);
    shear_crack_table(rp, fp, c);
    if (rp.gaibu.enka_sw == 2) chloride_table(rp, fp, c);
    pdt_page(fp, false, "BLANK00.PFM");
}
