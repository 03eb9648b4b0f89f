// The negative skin friction chapter "CW_nnSYM.PDT" (nn = n_case + 10): per
// pile row the maximum negative skin friction Rnf,max of the settling
// layers, the ultimate tip capacity Rp and the stability check of Ra
// against Rp/1.2 - Rnf,max and σf・Ae - Rnf,max, on the templates of
// make_pfm_sym. The values are the engine's for the governing case of the
// row; the chapter judges the two inequalities.
#include <cstdio>
#include <numbers>
#include <string>

#include "report.h"
#include "sij_text.h"

namespace {

// Below this a layer value counts as absent.
constexpr double SYM_EPS = 0.0001;
// Totals of the bearing layer at or below this are shown as a dash.
constexpr double SYM_SUM_EPS = 0.001;

using sij::warn;

struct Sym {
    FILE* fp;
    const Report& rp;
    int das;  // 1 driven, 2 road-bridge formula, otherwise fishing-port formula
};

// Perimeter symbol: "ψ" under the port standard, "U" otherwise; on the
// driven piles' row pages three characters wide.
const char* symbol(const Report& rp) { return rp.gaibu.kijun_sw == 1 ? "ψ" : "U"; }
const char* symbol3(const Report& rp) { return rp.gaibu.kijun_sw == 1 ? "ψ " : "U  "; }

const char* row_label(const Sym& s, const Fsm& f) {
    const int i = f.row - 1;
    if (s.das != 1) return i == 1 ? "後 杭" : "前 杭";
    if (s.rp.kozo_sw != 0) return i == 0 ? "鋼管矢板" : "";
    if (s.rp.kui_hon < 2) return " 杭  ";
    return i == 1 ? "後 杭" : "前 杭";
}

void row_heading(const Sym& s, const Fsm& f) {
    pdt_head(s.fp, 1, "〔%s〕 %s  %s(%+7.3fm)  %s", row_label(s, f), sij::situation(f.jisin), f.nm.c_str(), f.lv,
             sij::side(f.jisin, f.kind));
}

// One layer row: zone rows (i < nsou1) and bearing-layer rows differ in the
// format of the N value.
void layer_row(const Sym& s, const Fsm& f, int i, const char* page) {
    FILE* fp = s.fp;
    const FsmSou& l = f.sou[i];
    pdt_page(fp, false, page);
    pdt_value(fp, 0, "%3d", i + 1);
    pdt_value(fp, 1, "%7.3f", l.v[0]);
    if (l.v[1] < SYM_EPS) {
        pdt_value(fp, 2, "───");
        pdt_value(fp, 3, "────");
    } else {
        if (i < f.nsou1) {
            if (l.sw == 0) pdt_value(fp, 2, "%6.0f", l.v[1]);
            else pdt_value(fp, 2, "%6.3f", l.v[1]);
        } else if (s.das == 1) {
            pdt_value(fp, 2, "%4.0f", l.v[1]);
        } else {
            pdt_value(fp, 2, "%6.0f", l.v[1]);
        }
        pdt_value(fp, 3, "%8.1f", l.v[2]);
    }
    if (l.v[3] < SYM_EPS) {
        pdt_value(fp, 4, " ───");
        pdt_value(fp, 5, "────");
    } else {
        if (s.das == 1 || s.das == 2) pdt_value(fp, 4, "%7.3f", l.v[3]);
        else pdt_value(fp, 4, "%7.1f", l.v[3]);
        pdt_value(fp, 5, "%8.1f", l.v[4]);
    }
}

int layers(const Fsm& f) { return f.nsou < KUI_SOU_MAX ? f.nsou : KUI_SOU_MAX; }

void zone_rows(const Sym& s, const Fsm& f, const char* page) {
    for (int i = 0; i < f.nsou1 && i < layers(f); ++i) layer_row(s, f, i, page);
}

// The bearing-layer rows, and their totals when there is more than one.
void bearing_rows(const Sym& s, const Fsm& f, const char* row_page, const char* sum_page) {
    for (int i = f.nsou1; i < layers(f); ++i) layer_row(s, f, i, row_page);
    if (layers(f) - f.nsou1 <= 1) return;
    pdt_page(s.fp, false, sum_page);
    for (int k = 0; k < 2; ++k) {
        if (f.sum2[k] > SYM_SUM_EPS) pdt_value(s.fp, k, "%8.1f", f.sum2[k]);
        else pdt_value(s.fp, k, "────");
    }
}

// The tip term's factor of Ap in Rp as the page prints it: 300 N α (driven,
// sandy tip), 8 Cp α (driven, cohesive tip), qd (road bridges), 200 η N
// (fishing ports).
double tip_factor(const Sym& s, const Fsm& f, bool cohesive) {
    const double alpha = half_away::printed(f.alpha, sij::alpha_decimals(f.alpha));
    if (s.das == 1) return cohesive ? 8.0 * half_away::printed(f.cp, 1) * alpha : 300.0 * half_away::printed(f.nav, 2) * alpha;
    if (s.das == 2) return half_away::printed(f.nt1, 1);
    return 200.0 * half_away::printed(f.nt1, 3) * half_away::printed(f.nt2, 1);
}

// The decimals of the tip's widths, U and Ap, as on the bearing pages: an
// H-section's with the digits the calculation worked them from, so that
// Rnf,max and Rp recompute from the page.
sij::TipDigits sym_digits(const Sym& s, const Fsm& f, bool cohesive) {
    const double factor = tip_factor(s, f, cohesive);
    const double skin = half_away::printed(f.sum2[0], 1) + half_away::printed(f.sum2[1], 1);
    return sij::tip_digits(
        s.rp.hkui_sw != 0, f.d, f.h, f.u, f.ap, 3, [&](double ap, double u) { return factor * ap + skin * u; }, f.rp, 1);
}

// The skin term of the bearing layer after the tip term, ending in the whole
// Rp; `both` and `one` are the formats of two terms and of one term, U's
// decimals given as u_dec.
void skin_term(const Sym& s, const Fsm& f, int key, const char* both, const char* one, int u_dec) {
    const bool sandy = f.sum2[0] > SYM_SUM_EPS, cohesive = f.sum2[1] > SYM_SUM_EPS;
    char buf[128];
    if (sandy && cohesive) {
        rep_snprintf(buf, sizeof buf, both, f.sum2[0], f.sum2[1], u_dec, f.u, f.rp);
    } else if (sandy || cohesive) {
        rep_snprintf(buf, sizeof buf, one, sandy ? f.sum2[0] : f.sum2[1], u_dec, f.u, f.rp);
    } else {
        return;
    }
    pdt_value(s.fp, key, "%s", buf);
}

void h_height(const Sym& s, const Fsm& f, const sij::TipDigits& d) {
    if (s.rp.hkui_sw != 0) pdt_value(s.fp, 10, "%6.*f", d.b, f.h);
}

void put_sym24(const Sym& s, const Fsm& f) {
    FILE* fp = s.fp;
    // Rnf,max at or above σf・Ae leaves the pile body no strength for Ra:
    // the allowable σf・Ae - Rnf,max would be negative, which no Ra can be
    // held to. The page and the summary say the body cannot carry the
    // negative friction, with the two numbers that show it.
    const double strength = half_away::printed(half_away::printed(f.sigf_kn, 0) * f.ae, 1);
    const bool cannot = f.lim2 <= 0.0 || half_away::printed(f.rnf, 1) >= strength;
    pdt_page(fp, false, cannot ? "CW_SYM25.PFM" : "CW_SYM24.PFM");
    pdt_value(fp, 0, "%6.1f", f.ra);
    pdt_value(fp, 1, "%7.1f", f.rp);
    pdt_value(fp, 2, "%6.1f", f.rnf);
    pdt_value(fp, 3, "%8.1f", f.lim1);
    // σ with the digits σf = 1.5 σ is worked from (86.2 x 1.5 = 129.3, not 86).
    const int sig_dec = rep_operand_decimals([&](int d) { return half_away::printed(f.sig, d) * 1.5; }, f.sigf, 1, 0, 3);
    pdt_value(fp, 4, "%4.*f", sig_dec, f.sig);
    pdt_value(fp, 5, "%6.1f", f.sigf);
    pdt_value(fp, 6, "%6.0f", f.sigf_kn);
    // Ae as computed (to the square millimetre), printed with the digits
    // that its line is worked from: σf x Ae - Rnf,max, or σf x Ae alone
    // where the friction reaches the body's strength (a wall corroded to a
    // few millimetres, 0.0008 m2, where 0.001 would give a strength above
    // the friction).
    const double sigf_printed = half_away::printed(f.sigf_kn, 0), rnf_printed = half_away::printed(f.rnf, 1);
    const int ae_dec = cannot ? rep_operand_decimals([&](int d) { return sigf_printed * half_away::printed(f.ae, d); },
                                                     strength, 1, 3, 6)
                              : rep_operand_decimals(
                                    [&](int d) { return sigf_printed * half_away::printed(f.ae, d) - rnf_printed; }, f.lim2,
                                    1, 3, 6);
    if (s.rp.hkui_sw == 0) {
        // D and d with the digits that give Ae as printed: a corroded wall of
        // a few tenths of a millimetre needs them to 0.1 mm or finer (1.563
        // and 1.562 give 0.002454 where the wall of 0.45 mm gives 0.002209).
        const double ae_printed = half_away::printed(f.ae, ae_dec);
        const int dd = rep_operand_decimals(
            [&](int d) {
                const double D = half_away::printed(f.d, d), di = half_away::printed(f.di, d);
                return std::numbers::pi / 4.0 * (D * D - di * di);
            },
            ae_printed, ae_dec, 3, 5);
        pdt_value(fp, 7, "%7.*f", dd, f.d);
        pdt_value(fp, 8, "%7.*f", dd, f.di);
    }
    pdt_value(fp, 9, "%8.*f", ae_dec, f.ae);
    if (!cannot) pdt_value(fp, 10, "%7.1f", f.lim2);
    // Each inequality on its own; a tie satisfies it.
    const bool ok1 = f.ra <= f.lim1, ok2 = !cannot && f.ra <= f.lim2;
    pdt_value(fp, 11, "%s", ok1 ? "≦ " : "＞ ");
    pdt_value(fp, 12, "%s", ok1 ? "OK " : "OUT");
    if (cannot) {
        pdt_value(fp, 14, "OUT");
        pdt_value(fp, 15, "%7.1f", strength);
        record_check(s.rp, fp, "負の周面摩擦(支持力)", f.ra, f.lim1, CheckSense::at_most, ok1, {"kN", 1, 1});
        // The summary's row names it in the 21 columns of its check cell.
        record_check(s.rp, fp, "負の周面摩擦 杭体不足", strength, f.rnf, CheckSense::at_least, false, {"kN", 1, 1});
        return;
    }
    pdt_value(fp, 13, "%s", ok2 ? "≦ " : "＞ ");
    pdt_value(fp, 14, "%s", ok2 ? "OK " : "OUT");
    record_check(s.rp, fp, "負の周面摩擦(支持力)", f.ra, f.lim1, CheckSense::at_most, ok1, {"kN", 1, 1});
    record_check(s.rp, fp, "負の周面摩擦(杭体)", f.ra, f.lim2, CheckSense::at_most, ok2, {"kN", 1, 1});
}

bool cohesive_tip(const Fsm& f) {
    if (f.k0 != 0 && f.k0 != 1) warn("支持層の区分 " + std::to_string(f.k0) + " が範囲外です。粘性土として出力します。");
    return f.k0 != 0;
}

void put_sym_uchi(const Sym& s, const Fsm& f) {
    FILE* fp = s.fp;
    const char* sym = symbol3(s.rp);
    row_heading(s, f);
    pdt_page_fig(fp, true, "CW_SYM01.PFM", "CW_SYM01.PZK");
    pdt_value(fp, 0, "%s", sym);
    pdt_page(fp, false, "CW_SYM02.PFM");
    zone_rows(s, f, "CW_SYM03.PFM");
    pdt_page(fp, false, "CW_SYM04.PFM");
    pdt_value(fp, 0, "%8.1f", f.sum1[0]);
    pdt_value(fp, 1, "%8.1f", f.sum1[1]);
    pdt_page(fp, false, "CW_SYM05.PFM");
    bearing_rows(s, f, "CW_SYM03.PFM", "CW_SYM04.PFM");
    const bool cohesive = cohesive_tip(f);
    const sij::TipDigits d = sym_digits(s, f, cohesive);
    pdt_page(fp, false, "CW_SYM06.PFM");
    pdt_value(fp, 0, "%6.*f", d.width, f.d);
    pdt_value(fp, 1, "%6.*f", d.u, f.u);
    pdt_value(fp, 2, "%6.1f", f.sum1[0]);
    pdt_value(fp, 3, "%6.1f", f.sum1[1]);
    pdt_value(fp, 4, "%6.1f", f.rnf);
    h_height(s, f, d);
    pdt_value(fp, 5, "%s", sym);
    if (!cohesive) {
        pdt_page(fp, false, "CW_SYM07.PFM");
        pdt_value(fp, 0, "%s", sym);
        pdt_value(fp, 1, "%4.1f", f.nt1);
        pdt_value(fp, 2, "%4.1f", f.nt2);
        pdt_value(fp, 3, "%5.2f", f.nav);
        pdt_value(fp, 4, "%6.*f", d.width, f.d);
        pdt_value(fp, 5, "%6.*f", d.ap, f.ap);
        pdt_value(fp, 20, "%.*f", sij::alpha_decimals(f.alpha), f.alpha);
        h_height(s, f, d);
        skin_term(s, f, 6, "(%6.1f +%6.1f) x%6.*f = %7.1f (kN)", "%6.1f x%7.*f           = %7.1f (kN)", d.u);
    } else {
        pdt_page(fp, false, "CW_SYM08.PFM");
        pdt_value(fp, 0, "%s", sym);
        pdt_value(fp, 1, "%6.*f", d.width, f.d);
        pdt_value(fp, 2, "%6.*f", d.ap, f.ap);
        pdt_value(fp, 3, "%6.1f", f.cp);
        pdt_value(fp, 20, "%.*f", sij::alpha_decimals(f.alpha), f.alpha);
        h_height(s, f, d);
        skin_term(s, f, 4, "(%6.1f + %6.1f ) x%7.*f    = %7.1f (kN)", "%6.1f x%7.*f           = %7.1f (kN)", d.u);
    }
    put_sym24(s, f);
}

// The qd pages of the road-bridge formula by tip treatment; nt1 is qd, nt2
// the mean N (qu for treatment 5), nav the converted embedment / diameter.
void qd_pages(const Sym& s, const Fsm& f) {
    FILE* fp = s.fp;
    static const char* const names[6] = {"最終打撃", "セメントミルク噴出攪拌(先端砂層)", "セメントミルク噴出攪拌(先端砂礫層)",
                                         "コンクリート打設(砂礫層及び砂層)", "コンクリート打設方式(硬質粘性土層)",
                                         "コンクリート打設方式(良質な砂礫層)"};
    int m = f.tip;
    if (m < 1 || m > 6) {
        warn("先端処理方法 " + std::to_string(m) + " が範囲外です。コンクリート打設(良質な砂礫層)として出力します。");
        m = 6;
    }
    pdt_page(fp, false, "CW_SYM12.PFM");
    pdt_value(fp, 0, "%s", names[m - 1]);
    switch (m) {
    case 1:
        pdt_page(fp, false, "CW_SYM13.PFM");
        pdt_value(fp, 0, "%4.1f", f.nt2);
        pdt_value(fp, 1, "%6.3f", f.nav);
        pdt_value(fp, 2, "%6.1f", f.nt1);
        break;
    case 2:
    case 3:
        pdt_page(fp, false, "CW_SYM14.PFM");
        pdt_value(fp, 1, "%s", m == 2 ? "150" : "200");
        pdt_value(fp, 0, "%4.1f", f.nt2);
        pdt_value(fp, 2, "%6.1f", f.nt1);
        break;
    case 5:
        pdt_page(fp, false, "CW_SYM16.PFM");
        pdt_value(fp, 0, "%6.1f", f.nt2);
        pdt_value(fp, 1, "%6.1f", f.nt1);
        break;
    default:
        pdt_page(fp, false, "CW_SYM15.PFM");
        pdt_value(fp, 0, "%6.1f", f.nt1);
        break;
    }
}

void put_sym_naka(const Sym& s, const Fsm& f) {
    FILE* fp = s.fp;
    const bool road = s.das == 2;
    const bool doubled = s.rp.gaibu.syumen_sw != 0;
    row_heading(s, f);
    if (road) {
        pdt_page(fp, true, doubled ? "CW_SYM02.PFM" : "CW_SYM01.PFM");
        pdt_page(fp, false, "CW_SYM03.PFM");
        pdt_value(fp, 1, "%s", doubled ? "2・Nsi・Li" : "Nsi・Li");
        pdt_value(fp, 2, "%s", doubled ? "0.8・Cai・Li" : "0.5・Cai・Li");
    } else {
        pdt_page(fp, true, "CW_SYM01.PFM");
        pdt_page(fp, false, "CW_SYM02.PFM");
    }
    zone_rows(s, f, "CW_SYM04.PFM");
    pdt_page(fp, false, "CW_SYM05.PFM");
    pdt_value(fp, 0, "%8.1f", f.sum1[0]);
    pdt_value(fp, 1, "%8.1f", f.sum1[1]);
    pdt_page(fp, false, "CW_SYM06.PFM");
    if (road) {
        pdt_value(fp, 1, "%s", doubled ? "2・Ns・L" : "Ns・L");
        pdt_value(fp, 2, "%s", doubled ? "0.8・Ca・L" : "0.5・Ca・L");
    }
    bearing_rows(s, f, "CW_SYM04.PFM", "CW_SYM05.PFM");
    const bool cohesive = cohesive_tip(f);
    const sij::TipDigits d = sym_digits(s, f, cohesive);
    pdt_page(fp, false, "CW_SYM07.PFM");
    pdt_value(fp, 5, "%s", road ? "U  " : "ψ ");
    pdt_value(fp, 0, "%6.*f", d.width, f.d);
    pdt_value(fp, 1, "%6.*f", d.u, f.u);
    pdt_value(fp, 2, "%6.1f", f.sum1[0]);
    pdt_value(fp, 3, "%6.1f", f.sum1[1]);
    pdt_value(fp, 4, "%6.1f", f.rnf);
    h_height(s, f, d);
    if (road) {
        if (cohesive) pdt_page(fp, false, doubled ? "CW_SYM09.PFM" : "CW_SYM08.PFM");
        else pdt_page(fp, false, doubled ? "CW_SYM11.PFM" : "CW_SYM10.PFM");
        qd_pages(s, f);
        pdt_page(fp, false, "CW_SYM17.PFM");
        pdt_value(fp, 0, "%6.*f", d.width, f.d);
        pdt_value(fp, 1, "%6.*f", d.ap, f.ap);
        pdt_value(fp, 2, "%6.1f", f.nt1);
        h_height(s, f, d);
        skin_term(s, f, 3, "(%6.1f + %6.1f ) x%6.*f  = %7.1f (kN)", "%6.1f x%6.*f               = %7.1f (kN)", d.u);
    } else {
        if (cohesive) pdt_page(fp, false, "CW_SYM09.PFM");
        else pdt_page_fig(fp, false, "CW_SYM08.PFM", "CW_SYM08.PZK");
        pdt_value(fp, 0, "%6.*f", d.width, f.d);
        pdt_value(fp, 1, "%6.*f", d.ap, f.ap);
        pdt_value(fp, 2, "%5.3f", f.nt1);
        pdt_value(fp, 3, "%5.1f", f.nt2);
        h_height(s, f, d);
        skin_term(s, f, 4, "(%6.1f + %6.1f ) x%7.*f  = %7.1f (kN)", "%6.1f x%6.*f      = %7.1f (kN)", d.u);
    }
    put_sym24(s, f);
}

}  // namespace

// The result readers keep the negative-friction records when any pile row
// has a marked layer; the chapter is written then and covers every row, so
// a structure marked on its rear row only gets its check too.
void make_pdt_sym(Report& rp) {
    const int rows = rp.kui_hon < KUI_ROWS ? rp.kui_hon : KUI_ROWS;
    if (rp.fsm.size() < static_cast<size_t>(rows) || rows <= 0) return;
    char name[32];
    rep_snprintf(name, sizeof name, "CW_%02dSYM.PDT", rp.n_case + 10);
    const int das = rp.gaibu.dasetu_sw;
    if (das < 1 || das > 3) warn("打設方法 " + std::to_string(das) + " が範囲外です。中掘り(漁港の算定式)として出力します。");
    FILE* fp = rep_create(name);
    pdt_title(fp, "負の周面摩擦の検討");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 0, "%s", chapter_heading(rp, "負の周面摩擦力の検討", false).c_str());
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_head(fp, 1, "負の周面摩擦力の検討方法");
    const Sym s{fp, rp, das};
    if (das == 1) {
        pdt_page_fig(fp, false, "CW_SYM00.PFM", "CW_SYM00.PZK");
        pdt_value(fp, 0, "%s", symbol(rp));
    } else if (das == 2) {
        pdt_page(fp, false, "CW_SYM00.PFM");
    } else {
        pdt_page_fig(fp, false, "CW_SYM00.PFM", "CW_SYM00.PZK");
    }
    for (int p = 0; p < rows; ++p) {
        set_check_where(rp, check_pile_text(rp.kui_hon, p));
        if (das == 1) put_sym_uchi(s, rp.fsm[p]);
        else put_sym_naka(s, rp.fsm[p]);
    }
    pdt_end(fp);
    rep_close(fp, name);
}
