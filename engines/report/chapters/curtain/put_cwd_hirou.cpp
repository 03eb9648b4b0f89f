// "疲労限界状態の検討" of one side: the fatigue waves and their pressures,
// the bending moments and stresses of every wave, the bending fatigue
// summary and the damage sums of each governing check that fails, then the
// same for shear. The side's fatigue record is read here.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Kekka_record.h"
#include "cw_hirou.h"
#include "cwd_ls.h"

namespace {

constexpr int WAVES_PER_PAGE = 5;
const char* const PHASE_NAME[2] = {"波の山", "波の谷"};
const char* const PHASE_CHAR[2] = {"山", "谷"};

// The fatigue checks as the result summary names them, and the life above
// which a member needs no detail check.
const char* const FATIGUE_CONCRETE = "ｶｰﾃﾝｳｫｰﾙ 疲労(ｺﾝｸﾘｰﾄ)";
const char* const FATIGUE_REBAR = "ｶｰﾃﾝｳｫｰﾙ 疲労(鉄筋)";
const char* const FATIGUE_SHEAR = "ｶｰﾃﾝｳｫｰﾙ せん断疲労";
constexpr double FATIGUE_LIFE = 2.0e6;

// A count as mantissa and power of ten: the exponent is the common
// logarithm truncated toward zero. A count of zero or less has no
// logarithm and is printed as it is, with exponent 0.
void pow10_form(double x, double& m, int& e) {
    if (!(x > 0.0)) {
        m = x, e = 0;
        return;
    }
    e = static_cast<int>(std::trunc(std::log10(x)));
    m = x / std::pow(10.0, e);
}

void put_pow10(FILE* fp, int slot, double x, const char* tail = "") {
    if (x >= CW_NF_UNLIMITED) {
        // An unlimited life, in the width of "m.mmm x 10^ee".
        pdt_value(fp, slot, "%s%s", "   ∞      $U  $Z", tail);
        return;
    }
    double m = 0;
    int e = 0;
    pow10_form(x, m, e);
    pdt_value(fp, slot, "%5.3f x 10$U%-2d$Z%s", m, e, tail);
}

// A life as the result summary lists it: in 10^6 cycles, the page's
// m.mmm x 10^e as printed (5.722 x 10^9 is 5722), which the summary prints
// in the page's form. A light stress range (a thick plate, a low wave)
// gives lives of 10^15 cycles and more, an unlimited one none: beyond the
// bound of counts of the result-case file a life stands at that bound.
const char* const FATIGUE_UNIT = "回";
constexpr int LIFE_DEC = 3, FATIGUE_LIFE_DEC = 1;  // 5.722 x 10^9 against 2.0 x 10^6
double life_print(double life) {
    if (life >= KEKKA_COUNT_BOUND * 1.0e6) return KEKKA_COUNT_BOUND;
    double m = 0;
    int e = 0;
    pow10_form(life, m, e);
    return half_away::printed(m, LIFE_DEC) * std::pow(10.0, e - 6);
}

void title(FILE* fp, bool new_page, const char* text) {
    pdt_page(fp, new_page, "CW_DKH01.PFM");
    pdt_value(fp, 0, "%s", text);
}

void goda_wave(FILE* fp, const CwHirou& f, int i, int b) {
    pdt_value(fp, b, "%8.0f", f.ni[i]);
    const double v[] = {f.hd[i],  f.t[i],  f.l[i],  f.hb[i],  f.alf1[i],  f.alf2[i], f.alf3[i],
                        f.eta[i], f.p1[i], f.p2[i], f.p3[i], f.pa[i][0], f.pn[i],   f.pa[i][1]};
    for (int k = 1; k <= 14; ++k) pdt_value(fp, b + k, "%8.3f", v[k - 1]);
}

void hiroi_wave(FILE* fp, const CwHirou& f, int i, int b) {
    pdt_value(fp, b, "%8.0f", f.ni[i]);
    pdt_value(fp, b + 1, "%8.3f", f.hd[i]);
    pdt_value(fp, b + 2, "%8.3f", f.t[i]);
    pdt_value(fp, b + 3, "%8.3f", f.l[i]);
    put_hiroi_pressures(fp, f, i, b + 4);
}

// c) the waves, five to a page.
void wave_pages(FILE* fp, const CwHirou& f) {
    title(fp, true, "c) 波力及び設計荷重");
    pdt_page(fp, false, "CW_DKH01.PFM");
    pdt_value(fp, 0, "    検討潮位  %8.3fm", f.lv);
    const bool goda = f.hats_sw == 1;
    for (int p = 0; WAVES_PER_PAGE * p < f.n; ++p) {
        pdt_page(fp, false, goda ? "CW_DKH02.PFM" : "CW_DKH03.PFM");
        for (int r = 0; r < WAVES_PER_PAGE && WAVES_PER_PAGE * p + r < f.n; ++r) {
            const int i = WAVES_PER_PAGE * p + r;
            if (goda) {
                goda_wave(fp, f, i, 15 * r);
            } else {
                hiroi_wave(fp, f, i, 15 * r);
            }
        }
        pdt_page(fp, false, "BLANK00.PFM");
    }
}

// The first cell of a stress or shear row: the phase name read down the
// first column, or its one character when there are fewer than three waves.
void row_label(FILE* fp, int n, int i, int v) {
    if (n < 3) {
        pdt_value(fp, 99, "%s", i == 0 ? PHASE_CHAR[v] : "  ");
    } else if (i < 3) {
        static const char* const down[2][3] = {{"波", "の", "山"}, {"波", "の", "谷"}};
        pdt_value(fp, 99, "%s", down[v][i]);
    } else {
        pdt_value(fp, 99, "  ");
    }
}

// The wave of a row of the stress, shear and detail tables, under the head
// H_D as in the wave table: the design wave height the pressures came
// from. (The input height is H1/3 where Goda's HD is 1.8 H1/3.)
double design_height(const CwHirou& f, int i) { return f.hd[i]; }

// d) bending moments and stresses of every wave and phase.
void stress_table(FILE* fp, const CwHirou& f, const CwHirou2& f2) {
    title(fp, true, "d) 曲げモーメント及び応力度");
    pdt_page(fp, false, "CW_DKH04.PFM");
    pdt_hdr(fp, "CW_DKH04.PFM");
    for (int v = 0; v < 2; ++v) {
        for (int i = 0; i < f.n; ++i) {
            pdt_page(fp, false, i == 0 ? "CW_DKH05.PFM" : "CW_DKH06.PFM");
            pdt_value(fp, 0, "%8.3f", design_height(f, i));
            pdt_value(fp, 1, "%8.3f", f.pa[i][v]);
            pdt_value(fp, 2, "%8.3f", f2.mom[i][v]);
            pdt_value(fp, 3, "%8.3f", f2.sc[i][v]);
            pdt_value(fp, 4, "%8.3f", f2.sc2[i][v]);
            pdt_value(fp, 5, "%10.3f", f2.ss_out[i][v]);
            pdt_value(fp, 6, "%10.3f", f2.ss_in[i][v]);
            row_label(fp, f.n, i, v);
        }
    }
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_hdr_end(fp, 2);
}

// One check of the summary tables: design stress or force, the life of the
// governing wave against 2.0 x 10^6 and the verdict.
// A life above 2.0 x 10^6 passes here; a shorter one is only screened out
// of this shortcut: its detail block (Miner's sum of every wave) judges it,
// so the column says that the detailed check follows, not that it fails.
// A life beyond the bound of counts of the result-case file (10^12 cycles,
// half a million times the 2.0 x 10^6 asked) prints as that bound, "> 10^12",
// here as in the result summary; an unlimited one as "∞".
void summary_lines(const Report& rp, FILE* fp, const char* check, int b, double design, double life, int fail) {
    pdt_value(fp, b, "%10.3f", design);
    const char* tail = fail == 1 ? " ≦  2.0 x 10$U6$Z" : " ＞  2.0 x 10$U6$Z";
    // An unlimited life (no stress range) keeps its own mark.
    if (life < CW_NF_UNLIMITED && kekka_at_bound(life_print(life), true)) {
        double m = 0;
        int e = 0;
        pow10_form(KEKKA_COUNT_BOUND * 1.0e6, m, e);
        // In the width of "m.mmm x 10^ee".
        pdt_value(fp, b + 1, "     ＞ 10$U%-2d$Z%s", e, tail);
    } else {
        put_pow10(fp, b + 1, life, tail);
    }
    pdt_value(fp, b + 2, "%s", fail == 1 ? "詳細照査を行う" : "疲労破壊しない");
    if (fail != 1)
        record_check(rp, fp, check, life_print(life), FATIGUE_LIFE / 1.0e6, CheckSense::at_least, true,
                     {FATIGUE_UNIT, LIFE_DEC, FATIGUE_LIFE_DEC, true});
}

// What one detail block shows: the concrete, the rebar or the shear.
struct Detail {
    const char* head_pfm;  // CW_DKH08 or CW_DKH16
    const char* title;     // before the phase name
    const HirouPh* value;  // stress or force of each wave
    const HirouPh* life;
    const int (*fail)[2];
    const HirouPh* neq;
    double sumn, capacity, design, ratio;
    const char* check;  // the check's name in the result summary
};

void detail_block(FILE* fp, const CwHirou& f, const Detail& d, int t) {
    pdt_keep(fp, f.n + 8, 1);  // "$R  %d"
    pdt_page(fp, false, d.head_pfm);
    pdt_value(fp, 0, "%s〔%s〕", d.title, PHASE_NAME[t]);
    for (int i = 0; i < f.n; ++i) {
        pdt_page(fp, false, "CW_DKH09.PFM");
        pdt_value(fp, 0, "%8.3f", design_height(f, i));
        pdt_value(fp, 1, "%10.3f", (*d.value)[i][t]);
        put_pow10(fp, 2, (*d.life)[i][t]);
        put_pow10(fp, 3, f.ni[i]);
        if (d.fail[i][t] == 1) {
            put_pow10(fp, 4, (*d.neq)[i][t]);
        } else {
            pdt_value(fp, 4, "%s", "          $U  $Z");
        }
    }
}

// The closing rows of a detail block; the sum of the equivalent cycles, the
// strength and the ratio, OK up to a ratio of 1.0.
void detail_sum(const Report& rp, FILE* fp, const Detail& d, int t) {
    put_pow10(fp, 0, d.sumn);
    pdt_value(fp, 1, "%10.3f", d.capacity);
    pdt_value(fp, 2, "%10.3f", d.design);
    pdt_value(fp, 3, "%10.3f", d.ratio);
    // The verdict with its criterion, the limit the result summary lists.
    pdt_value(fp, 4, "%s", d.ratio > 1.0 ? "＞ 1.0  OUT" : "≦ 1.0  OK ");
    const std::string& side = rp.checks.where;
    record_check_at(rp, fp, side + (side.empty() ? "" : " ") + PHASE_NAME[t], d.check, d.ratio, 1.0,
                    CheckSense::at_most, d.ratio <= 1.0, {"", 3, 1});
}

void concrete_detail(const Report& rp, FILE* fp, const CwHirou& f, const CwHirou2& f2, int t) {
    const Detail d{"CW_DKH08.PFM", "コンクリート", &f2.sri_c, &f2.nf_c, f2.fail_c, &f2.neq_c,
                   f2.sumn_c[t], f2.frd[t], f2.srd_c[t], f2.rat_c[t], FATIGUE_CONCRETE};
    detail_block(fp, f, d, t);
    pdt_page(fp, false, "CW_DKH10.PFM");
    pdt_value(fp, 12, "%s", "       f$Srd$Z  (N/mm$U2$Z) ");
    detail_sum(rp, fp, d, t);
    pdt_value(fp, 5, "k$S1$Z  = %5.2f", f2.k1);
    pdt_value(fp, 6, "K   = %5.2f", f2.kk);
    pdt_value(fp, 7, "f$Sd$Z  = %5.2f", f2.fd);
    pdt_value(fp, 8, "σ$Sp$Z = %5.2f", f2.sp);
    pdt_value(fp, 9, "γ$Sm$Z = %5.2f", f2.gm_c);
    pdt_value(fp, 10, "γ$Si$Z = %5.2f", f2.gi);
    pdt_value(fp, 11, "γ$Sb$Z = %5.2f", f2.gb);
}

void rebar_detail(const Report& rp, FILE* fp, const CwHirou& f, const CwHirou2& f2, int t) {
    const Detail d{"CW_DKH08.PFM", "鉄  筋", &f2.sri_s, &f2.nf_s, f2.fail_s, &f2.neq_s,
                   f2.sumn_s[t], f2.fsrd[t], f2.srd_s[t], f2.rat_s[t], FATIGUE_REBAR};
    detail_block(fp, f, d, t);
    pdt_page(fp, false, "CW_DKH10.PFM");
    pdt_value(fp, 12, "%s", "      f$Ssrd$Z  (N/mm$U2$Z) ");
    detail_sum(rp, fp, d, t);
    pdt_value(fp, 5, "α   = %6.3f", f2.alf);
    pdt_value(fp, 6, "k    = %6.2f", f2.kf);
    pdt_value(fp, 7, "f$Sud$Z  = %6.2f", f2.fud);
    pdt_value(fp, 8, "σ$Ssp$Z = %6.2f", f2.ssp);
    pdt_value(fp, 9, "γ$Sm$Z  = %6.2f", f2.gm_s);
    pdt_value(fp, 10, "γ$Si$Z  = %6.2f", f2.gi);
    pdt_value(fp, 11, "γ$Sb$Z  = %6.2f", f2.gb);
}

void shear_detail(const Report& rp, FILE* fp, const CwHirou& f, const CwHirou2& f2, int t) {
    const Detail d{"CW_DKH16.PFM", "", &f2.vri, &f2.nf_v, f2.fail_v, &f2.neq_v,
                   f2.sumn_v[t], f2.vrcd[t], f2.vrd[t], f2.rat_v[t], FATIGUE_SHEAR};
    detail_block(fp, f, d, t);
    pdt_page(fp, false, "CW_DKH17.PFM");
    detail_sum(rp, fp, d, t);
    pdt_value(fp, 5, "γ$Si$Z = %4.2f", f2.gi);
    pdt_value(fp, 6, "γ$Sb$Z = %4.2f", f2.gb_v);
}

// e) the bending fatigue summary and the details of each failing check.
void bending_fatigue(const Report& rp, FILE* fp, const CwHirou& f, const CwHirou2& f2) {
    title(fp, true, "e) 曲げに対する設計疲労強度");
    pdt_page(fp, false, "CW_DKH07.PFM");
    bool fails_c[2], fails_s[2];
    for (int t = 0; t < 2; ++t) {
        const int i = f2.imax_c[t];
        fails_c[t] = f2.fail_c[i][t] == 1;
        summary_lines(rp, fp, FATIGUE_CONCRETE, 3 * t, f2.srd_c[t], f2.nf_c[i][t], f2.fail_c[i][t]);
    }
    for (int t = 0; t < 2; ++t) {
        const int i = f2.imax_s[t];
        fails_s[t] = f2.fail_s[i][t] == 1;
        summary_lines(rp, fp, FATIGUE_REBAR, 3 * t + 6, f2.srd_s[t], f2.nf_s[i][t], f2.fail_s[i][t]);
    }
    const bool any = fails_c[0] || fails_c[1] || fails_s[0] || fails_s[1];
    pdt_page(fp, false, "CW_DKH01.PFM");
    pdt_value(fp, 0, "%s",
              any ? "  疲労寿命が200万回を下回る部材について疲労に対する検討を行う"
                  : "  疲労寿命は全て200万回を越えているため疲労に対する検討を省略する");
    pdt_page(fp, false, "BLANK00.PFM");
    for (int t = 0; t < 2; ++t)
        if (fails_c[t]) concrete_detail(rp, fp, f, f2, t);
    pdt_page(fp, false, "BLANK00.PFM");
    for (int t = 0; t < 2; ++t)
        if (fails_s[t]) rebar_detail(rp, fp, f, f2, t);
}

// f) shear forces of every wave and the shear capacity.
void shear_table(FILE* fp, const CwHirou& f, const CwHirou2& f2) {
    title(fp, true, "f) せん断力及びせん断耐力");
    pdt_page(fp, false, "CW_DKH11.PFM");
    pdt_hdr(fp, "CW_DKH11.PFM");
    for (int v = 0; v < 2; ++v) {
        for (int i = 0; i < f.n; ++i) {
            pdt_page(fp, false, i == 0 ? "CW_DKH12.PFM" : "CW_DKH13.PFM");
            pdt_value(fp, 0, "%8.3f", design_height(f, i));
            pdt_value(fp, 1, "%8.3f", f.pa[i][v]);
            pdt_value(fp, 2, "%10.3f", f2.shear[i][v]);
            row_label(fp, f.n, i, v);
        }
    }
    pdt_hdr_end(fp, 2);
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, "CW_DKH14.PFM");
    pdt_value(fp, 0, "%5.3f", f2.beta_d);
    pdt_value(fp, 1, "%5.3f", f2.beta_p);
    pdt_value(fp, 2, "%5.3f", f2.beta_n);
    pdt_value(fp, 3, "%5.3f", f2.fvcd);
    pdt_value(fp, 4, "%6.2f", f2.bw);
    pdt_value(fp, 5, "%5.2f", f2.d);
    pdt_value(fp, 6, "%4.2f", f2.gb_v);
    pdt_value(fp, 7, "%8.3f", f2.vcd);
}

// g) the shear fatigue summary and the details of each failing phase.
void shear_fatigue(const Report& rp, FILE* fp, const CwHirou& f, const CwHirou2& f2) {
    title(fp, true, "g) せん断に対する設計疲労耐力");
    pdt_page(fp, false, "CW_DKH15.PFM");
    bool fails[2];
    for (int t = 0; t < 2; ++t) {
        const int i = f2.imax_v[t];
        fails[t] = f2.fail_v[i][t] == 1;
        summary_lines(rp, fp, FATIGUE_SHEAR, 3 * t, f2.vrd[t], f2.nf_v[i][t], f2.fail_v[i][t]);
    }
    pdt_page(fp, false, "CW_DKH01.PFM");
    pdt_value(fp, 0, "%s",
              fails[0] || fails[1] ? "  疲労寿命が200万回を下回る部材について疲労に対する検討を行う"
                                   : "  疲労寿命は全て200万回を越えているため、疲労に対する検討を省略する");
    pdt_page(fp, false, "BLANK00.PFM");
    for (int t = 0; t < 2; ++t)
        if (fails[t]) shear_detail(rp, fp, f, f2, t);
}

}  // namespace

void put_cwd_hirou(const Report& rp, FILE* fp, const CwdSide& side) {
    CwHirou f;
    CwHirou2 f2;
    read_cw_hirou(side.file("CW_HIROU").c_str(), f, f2);
    pdt_head(fp, side.level(), "疲労限界状態の検討");
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_page_fig(fp, false, "CW_DKH00.PFM", "CW_DKH00.PZK", 25);
    wave_pages(fp, f);
    stress_table(fp, f, f2);
    set_check_where(rp, side.where());
    bending_fatigue(rp, fp, f, f2);
    shear_table(fp, f, f2);
    shear_fatigue(rp, fp, f, f2);
}
