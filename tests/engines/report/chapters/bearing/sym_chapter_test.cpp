// The negative skin friction chapter on hand-filled records: the driven
// row line by line, then the rules that choose pages and labels (tables of
// cases) and the two stability judgements at their limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_lines;
using tqr::test::u8s;

// A driven pipe 0.8 m (U = π x 0.8 = 2.513 m) through two settling layers
// into a sandy bearing layer of two rows.
// Rnf,max = (40.0 + 30.0) x 2.513 = 175.9 kN.
// Rp = 300 x 35.00 x 1.00 x 0.503 + (160.0 + 50.0) x 2.513 = 5281.5 + 527.7 = 5809.2 kN.
// Rp / 1.2 - Rnf,max = 4841.0 - 175.9 = 4665.1 kN;
// σf・Ae - Rnf,max = 210000 x 0.035 - 175.9 = 7174.1 kN.
Fsm driven_fsm(int row) {
    Fsm f;
    // The row holds nsou = 4 soil records, the first nsou1 = 2 of them in the settling zone and
    // the rest in the bearing layer. Tests that change nsou move the end of the bearing layer.
    f.k0 = 0, f.tip = 0, f.nsou = 4, f.nsou1 = 2;
    // These values give the heading the first test expects: wave pressure, H.W.L at +1.800 m, wave
    // trough. The row number, 1 or 2, tells the front record from the rear one.
    f.nm = "H.W.L", f.lv = 1.8, f.jisin = 0, f.kind = 2, f.row = row;
    // The first number is the layer thickness, followed by two pairs of strength and product. Here
    // 2 x 5 x 4.0 = 40.0 fills the first pair, and in the next record 20 x 3.0 / 2 = 30.0 fills
    // the second. A layer uses one pair and leaves the other at zero, which the driven page prints
    // as dashes.
    f.sou[0] = FsmSou{{4.0, 5.0, 40.0, 0.0, 0.0}, 0};
    f.sou[1] = FsmSou{{3.0, 0.0, 0.0, 20.0, 30.0}, 0};
    f.sou[2] = FsmSou{{4.0, 20.0, 160.0, 0.0, 0.0}, 0};
    f.sou[3] = FsmSou{{1.0, 0.0, 0.0, 50.0, 50.0}, 0};
    // The totals are stored apart from the layer records, so a test that changes sou must also set
    // sum1 and sum2 if it wants them to agree.
    f.sum1[0] = 40.0, f.sum1[1] = 30.0;
    f.sum2[0] = 160.0, f.sum2[1] = 50.0;
    f.d = 0.8, f.di = 0.772, f.u = 2.513, f.ap = 0.503, f.h = 0.0;
    // nav is the mean of the two N values, (40.0 + 30.0) / 2 = 35.0. Other driving methods read
    // different quantities from nt1, nt2 and nav, so their tests overwrite these.
    f.nt1 = 40.0, f.nt2 = 30.0, f.nav = 35.0, f.cp = 0.0, f.alpha = 1.0;
    f.rnf = 175.9, f.rp = 5809.2, f.ra = 2000.0;
    // The yield stress is 140 x 1.5 = 210 N/mm2, held a second time as 210000 kN/m2 for the
    // product with ae. A test that changes one of the three must keep the others in step.
    f.sig = 140.0, f.sigf = 210.0, f.sigf_kn = 210000.0, f.ae = 0.035;
    f.lim1 = 4665.1, f.lim2 = 7174.1;
    return f;
}

// Both rows' records are filled whatever rows says; the count goes into kui_hon alone. The default
// of 8 cases leads to the file CW_18SYM.PDT, the number being n_case + 10, which is the default
// name in chapter().
Report structure(int das, int rows, int cases = 8) {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    rp.head.pdt_ymd[0] = 2024, rp.head.pdt_ymd[1] = 5, rp.head.pdt_ymd[2] = 7;
    rp.kozo_sw = 0, rp.hkui_sw = 0, rp.kui_hon = rows, rp.n_case = cases;
    rp.gaibu.dasetu_sw = das, rp.gaibu.kijun_sw = 1;
    rp.fsm = {driven_fsm(1), driven_fsm(2)};
    // Inner excavation by the road-bridge formula names a tip treatment.
    if (das == 2) rp.fsm[0].tip = rp.fsm[1].tip = 4;
    return rp;
}

// Runs the chapter in a folder of its own and returns the lines of the file it wrote. The folder
// object has to exist before the call, because make_pdt_sym is given no path. The report is passed
// by reference, so check entries added by the run can be read afterwards.
std::vector<std::string> chapter(Report& rp, const char* name = "CW_18SYM.PDT") {
    InFolder dir;
    make_pdt_sym(rp);
    return read_lines(dir.file(name));
}

// Tells a file that was not written from one that was, by opening it in the folder of the run.
bool written(Report& rp, const char* name) {
    InFolder dir;
    make_pdt_sym(rp);
    FILE* fp = std::fopen(dir.file(name).c_str(), "rb");
    if (fp != nullptr) std::fclose(fp);
    return fp != nullptr;
}

// Keeps the lines that place a page, marked $0 or $1 and two blanks. Headings ($M0, $M1) and the
// end mark $E start with a dollar sign too, but do not match.
std::vector<std::string> pages(const std::vector<std::string>& doc) {
    std::vector<std::string> out;
    for (const auto& l : doc)
        if (l.rfind("$0  ", 0) == 0 || l.rfind("$1  ", 0) == 0) out.push_back(l);
    return out;
}

// Returns the value lines between the nth placing of a page, counted from 0, and the next line
// that starts with a dollar sign. The name is compared from column 4 as a prefix, so
// "CW_SYM08.PFM" matches with or without a second file name behind it. A page that is not found
// fails the test and gives an empty list.
std::vector<std::string> slots(const std::vector<std::string>& doc, const std::string& page, int nth = 0) {
    std::vector<std::string> out;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i][0] != '$' || doc[i].size() < 4 || doc[i].compare(4, page.size(), page) != 0) continue;
        // The countdown skips earlier placings: with nth = 1 the first match lowers it to 0 and
        // the second is taken.
        if (nth-- > 0) continue;
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j) out.push_back(doc[j]);
        return out;
    }
    ADD_FAILURE() << page << " not placed";
    return out;
}

// Counts placings by the same prefix rule as slots(), with each match adding 1.
int placed(const std::vector<std::string>& doc, const std::string& page) {
    int n = 0;
    for (const auto& l : pages(doc)) n += l.compare(4, page.size(), page) == 0;
    return n;
}

TEST(SymChapter, DrivenRowLineByLine) {
    Report rp = structure(1, 1);
    // The whole file in order. Layer numbers run on from the settling zone (1, 2) into the bearing
    // layer (3, 4), each group closed by its totals page. Slots follow the order of writing, not
    // of number: slot 20 of the tip page stands before 06.
    const std::vector<std::string> expected = {
        u8s(u8"負の周面摩擦の検討"),
        "2024   5   7   0   0   0        SAMPLE",
        u8s(u8"$M0 負の周面摩擦力の検討"),
        "$1  BLANK00.PFM",
        u8s(u8"$M1 負の周面摩擦力の検討方法"),
        "$0  CW_SYM00.PFM    CW_SYM00.PZK",
        u8s(u8"00  ψ"),
        u8s(u8"$M1 〔 杭  〕 波圧時  H.W.L( +1.800m)  波の谷が作用"),
        "$1  CW_SYM01.PFM    CW_SYM01.PZK",
        u8s(u8"00  ψ "),
        "$0  CW_SYM02.PFM",
        "$0  CW_SYM03.PFM",
        "00    1", "01    4.000", "02       5", "03      40.0", u8s(u8"04   ───"), u8s(u8"05  ────"),
        "$0  CW_SYM03.PFM",
        "00    2", "01    3.000", u8s(u8"02  ───"), u8s(u8"03  ────"), "04   20.000", "05      30.0",
        "$0  CW_SYM04.PFM",
        "00      40.0", "01      30.0",
        "$0  CW_SYM05.PFM",
        "$0  CW_SYM03.PFM",
        "00    3", "01    4.000", "02    20", "03     160.0", u8s(u8"04   ───"), u8s(u8"05  ────"),
        "$0  CW_SYM03.PFM",
        "00    4", "01    1.000", u8s(u8"02  ───"), u8s(u8"03  ────"), "04   50.000", "05      50.0",
        "$0  CW_SYM04.PFM",
        "00     160.0", "01      50.0",
        "$0  CW_SYM06.PFM",
        "00   0.800", "01   2.513", "02    40.0", "03    30.0", "04   175.9", u8s(u8"05  ψ "),
        "$0  CW_SYM07.PFM",
        u8s(u8"00  ψ "), "01  40.0", "02  30.0", "03  35.00", "04   0.800", "05   0.503", "20  1.00",
        "06  ( 160.0 +  50.0) x 2.513 =  5809.2 (kN)",
        "$0  CW_SYM24.PFM",
        "00  2000.0", "01   5809.2", "02   175.9", "03    4665.1", "04   140", "05   210.0", "06  210000",
        "07    0.800", "08    0.772", "09     0.035", "10   7174.1",
        u8s(u8"11  ≦ "), "12  OK ", u8s(u8"13  ≦ "), "14  OK ",
        "$E"};
    EXPECT_EQ(chapter(rp), expected);
}

TEST(SymChapter, WrittenWhenAnyRowIsMarked) {
    struct Case {
        int cases;
        bool records;
        const char* name;
        bool written;
    };
    // The file number is n_case + 10, so 0 cases give CW_10SYM and 8 give CW_18SYM. Without
    // records no file may appear.
    const Case cases[] = {{0, true, "CW_10SYM.PDT", true}, {8, true, "CW_18SYM.PDT", true},
                          {8, false, "CW_18SYM.PDT", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report rp = structure(1, 2, c.cases);
        if (!c.records) rp.fsm.clear();
        EXPECT_EQ(written(rp, c.name), c.written);
    }
    // A structure marked on its rear row only: the readers keep both records
    // and the chapter covers both rows.
    Report rp = structure(1, 2);
    // The front switch is off and the rear one on, yet both records stay in rp.fsm. One stability
    // page per row makes the two placings expected below.
    rp.gaibu.neg_f_umu[0] = 0, rp.gaibu.neg_f_umu[1] = 1;
    const auto doc = chapter(rp);
    EXPECT_EQ(placed(doc, "CW_SYM24.PFM"), 2);
    EXPECT_TRUE(std::find(doc.begin(), doc.end(), u8s(u8"$M1 〔後 杭〕 波圧時  H.W.L( +1.800m)  波の谷が作用")) !=
                doc.end());
}

TEST(SymChapter, BearingLayerTotalsAndSkinTerms) {
    struct Case {
        int nall;
        double sum_n, sum_c;
        int totals;  // placings of the totals row (zone + bearing)
        std::vector<std::string> sums;
        std::string skin;  // "" for none
    };
    // The totals row of the bearing layer needs more than one bearing record: nsou = 3 leaves one
    // beside the two zone records, so the zone totals stand alone. A sum of 0.001 counts as
    // nothing, giving a dash and a skin term with 160.0 alone. Rp stays 5809.2 in each skin line
    // although the sums change, since it is taken from the record.
    const Case cases[] = {
        {4, 160.0, 50.0, 2, {"00     160.0", "01      50.0"}, "06  ( 160.0 +  50.0) x 2.513 =  5809.2 (kN)"},
        {4, 160.0, 0.001, 2, {"00     160.0", u8s(u8"01  ────")}, "06   160.0 x  2.513           =  5809.2 (kN)"},
        {4, 0.0, 50.0, 2, {u8s(u8"00  ────"), "01      50.0"}, "06    50.0 x  2.513           =  5809.2 (kN)"},
        {4, 0.0, 0.0, 2, {u8s(u8"00  ────"), u8s(u8"01  ────")}, ""},
        {3, 160.0, 0.0, 1, {}, "06   160.0 x  2.513           =  5809.2 (kN)"},
    };
    for (const Case& c : cases) {
        // The trace is a number made from the case, for example 4 x 1000 + 160 + 50 = 4210 for the
        // first and 3160 for the last.
        SCOPED_TRACE(c.nall * 1000 + c.sum_n + c.sum_c);
        Report rp = structure(1, 1);
        rp.fsm[0].nsou = c.nall;
        rp.fsm[0].sum2[0] = c.sum_n, rp.fsm[0].sum2[1] = c.sum_c;
        const auto doc = chapter(rp);
        EXPECT_EQ(placed(doc, "CW_SYM04.PFM"), c.totals);
        if (c.totals == 2) {
            // The zone totals are placing 0 and the bearing totals placing 1. Asking for placing 1
            // when there is a single one would fail inside slots().
            EXPECT_EQ(slots(doc, "CW_SYM04.PFM", 1), c.sums);
        }
        const auto tip = slots(doc, "CW_SYM07.PFM");
        // The skin term is the last line of the tip page when it is present. With both sums zero
        // the page ends on another slot, so the prefix check tells the two apart.
        const bool has_skin = !tip.empty() && tip.back().rfind("06  ", 0) == 0;
        EXPECT_EQ(has_skin, !c.skin.empty());
        if (has_skin) {
            EXPECT_EQ(tip.back(), c.skin);
        }
    }
}

TEST(SymChapter, LayerValuesAtTheDashLimit) {
    Report rp = structure(1, 1);
    // Strengths of 0.0001 are far below what three decimals can show, but must still print as
    // 0.000. Their products are 0.0 and print too, so a zero product alone does not bring a dash.
    rp.fsm[0].sou[0] = FsmSou{{4.0, 0.0001, 0.0, 0.0001, 0.0}, 1};
    const auto v = slots(chapter(rp), "CW_SYM03.PFM");
    EXPECT_EQ(v, (std::vector<std::string>{"00    1", "01    4.000", "02   0.000", "03       0.0", "04    0.000",
                                           "05       0.0"}));
}

TEST(SymChapter, StabilityJudgementsAtTheirLimits) {
    struct Case {
        double ra;
        const char8_t* s1;
        const char* v1;
        const char8_t* s2;
        const char* v2;
    };
    // The limits are lim1 = 4665.1 and lim2 = 7174.1, and equality passes. 0.1 above the first
    // limit fails the first judgement alone; 0.1 above the second fails both.
    const Case cases[] = {
        {4665.1, u8"≦ ", "OK ", u8"≦ ", "OK "},
        {4665.2, u8"＞ ", "OUT", u8"≦ ", "OK "},
        {7174.1, u8"＞ ", "OUT", u8"≦ ", "OK "},
        {7174.2, u8"＞ ", "OUT", u8"＞ ", "OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ra);
        Report rp = structure(1, 1);
        rp.fsm[0].ra = c.ra;
        const auto v = slots(chapter(rp), "CW_SYM24.PFM");
        // The page has slots 00 to 14 in order, so here an index is also the slot number. The size
        // is asserted first because the indexing below relies on it.
        ASSERT_EQ(v.size(), 15u);
        EXPECT_EQ(v[11], "11  " + u8s(c.s1));
        EXPECT_EQ(v[12], std::string("12  ") + c.v1);
        EXPECT_EQ(v[13], "13  " + u8s(c.s2));
        EXPECT_EQ(v[14], std::string("14  ") + c.v2);
    }
}

// σ prints with the digits σf = σ x 1.5 is worked from: a whole 140 as
// 140 (hand: 210.0), an H-section's 86.2 with its decimal (hand: 86.2 x 1.5
// = 129.3, where 86 x 1.5 gives 129.0).
TEST(SymChapter, YieldStressWithTheDigitsOfItsProduct) {
    // Both forms fill four columns after the slot number and its two blanks: " 140" and "86.2".
    for (const auto& [sig, sigf, shown] : {std::tuple{140.0, 210.0, "04   140"}, std::tuple{86.2, 129.3, "04  86.2"}}) {
        Report rp = structure(1, 1);
        rp.fsm[0].sig = sig, rp.fsm[0].sigf = sigf;
        const auto v = slots(chapter(rp), "CW_SYM24.PFM");
        ASSERT_EQ(v.size(), 15u);
        EXPECT_EQ(v[4], shown);
    }
}

// Ae is the section as computed (to the square millimetre), printed with
// the digits its line "Ra <= sigma_f x Ae - Rnf,max" is worked from, so
// that the printed operands give the printed allowable (hand, each):
//   0.035:    210000 x 0.035 - 175.9 = 7174.1 (three decimals carry it);
//   0.00245:  210000 x 0.00245 - 175.9 = 338.6 (0.002 gives 244.1, 0.0025 349.1);
//   0.086838: 277500 x 0.086838 - 1384.7 = 22712.845 -> 22712.8 (SAMPLE's front
//             pile, pi / 4 (1.597^2 - 1.562^2) = 0.0868378; 0.08684 gives 22713.4,
//             0.087 gives 22757.8).
TEST(SymChapter, SectionAreaWithTheDigitsOfItsLine) {
    struct Case {
        double ae, sigf_kn, rnf, lim2;
        const char* shown;
    };
    // The area is set right in eight columns after the slot number and its two blanks, so extra
    // decimals take up blanks and the line keeps its length.
    const Case cases[] = {
        {0.035, 210000.0, 175.9, 7174.1, "09     0.035"},
        {0.00245, 210000.0, 175.9, 338.6, "09   0.00245"},
        {0.086838, 277500.0, 1384.7, 22712.8, "09  0.086838"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ae);
        Report rp = structure(1, 1);
        Fsm& f = rp.fsm[0];
        // The three stresses are derived from one number to stay consistent: 277500 / 1000 =
        // 277.5, and 277.5 / 1.5 = 185.
        f.ae = c.ae, f.sigf_kn = c.sigf_kn, f.sigf = c.sigf_kn / 1000.0, f.sig = f.sigf / 1.5;
        // An Ra of 100.0 lies below the smallest allowable used here, 338.6, so the body's check
        // holds in each case.
        f.rnf = c.rnf, f.lim2 = c.lim2, f.ra = 100.0;
        const auto v = slots(chapter(rp), "CW_SYM24.PFM");
        ASSERT_EQ(v.size(), 15u);
        EXPECT_EQ(v[9], c.shown);
        char lim[32];
        std::snprintf(lim, sizeof lim, "10  %7.1f", c.lim2);
        EXPECT_EQ(v[10], lim);
    }
}

TEST(SymChapter, LabelsAndPerimeterSymbols) {
    struct Case {
        int das, rows, kozo, kijun;
        const char8_t* label;       // of row 1
        const char8_t* method00;    // slot 00 of the method page, "" for none
        const char8_t* row_symbol;  // slot 05 of the perimeter page
    };
    // With das = 1 the symbol follows kijun_sw: 1 gives ψ, 2 gives U. The cases with das = 2 and 3
    // pair the opposite values, U with 1 and ψ with 2, to show that the switch does not decide
    // there. They also keep the front pile label with a single row, where das = 1 prints the plain
    // pile label.
    const Case cases[] = {
        {1, 1, 0, 1, u8" 杭  ", u8"00  ψ", u8"05  ψ "},
        {1, 1, 0, 2, u8" 杭  ", u8"00  U", u8"05  U  "},
        {1, 2, 0, 1, u8"前 杭", u8"00  ψ", u8"05  ψ "},
        {1, 1, 1, 1, u8"鋼管矢板", u8"00  ψ", u8"05  ψ "},
        {2, 1, 0, 1, u8"前 杭", u8"", u8"05  U  "},
        {3, 1, 0, 2, u8"前 杭", u8"", u8"05  ψ "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.das) + u8s(c.label));
        Report rp = structure(c.das, c.rows);
        rp.kozo_sw = c.kozo;
        rp.gaibu.kijun_sw = c.kijun;
        const auto doc = chapter(rp);
        ASSERT_GT(doc.size(), 8u);
        EXPECT_EQ(doc[7 - (c.method00[0] == 0)].rfind(u8s(u8"$M1 〔") + u8s(c.label) + u8s(u8"〕"), 0), 0u)
            << doc[7];
        if (c.method00[0] != 0) {
            EXPECT_EQ(doc[6], u8s(c.method00));
        }
        // The perimeter page depends on the driving method. CW_SYM07 is the perimeter page for das
        // 2 and 3, but the tip page for das 1.
        const auto per = slots(doc, c.das == 1 ? "CW_SYM06.PFM" : "CW_SYM07.PFM");
        const bool found = std::find(per.begin(), per.end(), u8s(c.row_symbol)) != per.end();
        EXPECT_TRUE(found) << u8s(c.row_symbol);
    }
}

TEST(SymChapter, HSectionHeightOnThePerimeterAndTipPages) {
    for (int das : {1, 2, 3}) {
        for (int hk : {0, 1}) {
            SCOPED_TRACE(das * 10 + hk);
            Report rp = structure(das, 1);
            rp.hkui_sw = hk;
            // The height is filled in for both settings of hkui_sw, so slot 10 can appear or
            // vanish through the switch alone, not through a zero height.
            rp.fsm[0].h = 0.4;
            rp.fsm[0].tip = 4;
            const auto doc = chapter(rp);
            const char* per = das == 1 ? "CW_SYM06.PFM" : "CW_SYM07.PFM";
            const char* tip = das == 1 ? "CW_SYM07.PFM" : das == 2 ? "CW_SYM17.PFM" : "CW_SYM08.PFM";
            for (const char* page : {per, tip}) {
                const auto v = slots(doc, page);
                const bool has10 = std::find(v.begin(), v.end(), "10   0.400") != v.end();
                EXPECT_EQ(has10, hk == 1) << page;
            }
        }
    }
}

TEST(SymChapter, RoadBridgeTipTreatments) {
    struct Case {
        int sri;
        const char8_t* name;
        const char* page;
        std::vector<std::string> values;
    };
    // qd 6000.0, mean N 40.0 (qu for treatment 5), embedment / diameter 2.5.
    const Case cases[] = {
        {1, u8"最終打撃", "CW_SYM13.PFM", {"00  40.0", "01   2.500", "02  6000.0"}},
        {2, u8"セメントミルク噴出攪拌(先端砂層)", "CW_SYM14.PFM", {"01  150", "00  40.0", "02  6000.0"}},
        {3, u8"セメントミルク噴出攪拌(先端砂礫層)", "CW_SYM14.PFM", {"01  200", "00  40.0", "02  6000.0"}},
        {4, u8"コンクリート打設(砂礫層及び砂層)", "CW_SYM15.PFM", {"00  6000.0"}},
        {5, u8"コンクリート打設方式(硬質粘性土層)", "CW_SYM16.PFM", {"00    40.0", "01  6000.0"}},
        {6, u8"コンクリート打設方式(良質な砂礫層)", "CW_SYM15.PFM", {"00  6000.0"}},
        {0, u8"コンクリート打設方式(良質な砂礫層)", "CW_SYM15.PFM", {"00  6000.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sri);
        Report rp = structure(2, 1);
        Fsm& f = rp.fsm[0];
        // For this method nt1 carries qd, nt2 the mean N (or qu) and nav the ratio of embedment to
        // diameter. qd is printed as stored: treatments 2 and 3 show 150 and 200 in slot 01, but
        // the same 6000.0.
        f.tip = c.sri, f.nt1 = 6000.0, f.nt2 = 40.0, f.nav = 2.5;
        // Only one capture of stderr can be open at a time in googletest, so each pass closes its
        // own with GetCapturedStderr.
        testing::internal::CaptureStderr();
        const auto doc = chapter(rp);
        // Codes 1 to 6 must leave stderr empty. Code 0 must write something there, and the chapter
        // still goes on with the name and page of treatment 6.
        EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), c.sri >= 1 && c.sri <= 6);
        EXPECT_EQ(slots(doc, "CW_SYM12.PFM"), std::vector<std::string>{"00  " + u8s(c.name)});
        EXPECT_EQ(slots(doc, c.page), c.values);
        EXPECT_EQ(slots(doc, "CW_SYM17.PFM").back(), "03  ( 160.0 +   50.0 ) x 2.513  =  5809.2 (kN)");
        EXPECT_EQ(placed(doc, "CW_SYM10.PFM"), 1);
        // Here the first placing of CW_SYM03 carries the two product formulas, not a layer row as
        // in the driven chapter.
        EXPECT_EQ(slots(doc, "CW_SYM03.PFM"), (std::vector<std::string>{u8s(u8"01  Nsi・Li"), u8s(u8"02  0.5・Cai・Li")}));
    }
}

TEST(SymChapter, FishingPortTipPages) {
    for (int k0 : {0, 1}) {
        SCOPED_TRACE(k0);
        Report rp = structure(3, 1);
        Fsm& f = rp.fsm[0];
        f.k0 = k0, f.nt1 = 1.0, f.nt2 = 40.0;
        const auto doc = chapter(rp);
        // k0 chooses between the two tip pages, whose values are the same. The longer name also
        // checks that the second file stands beside CW_SYM08.
        const auto v = slots(doc, k0 == 0 ? "CW_SYM08.PFM    CW_SYM08.PZK" : "CW_SYM09.PFM");
        EXPECT_EQ(v, (std::vector<std::string>{"00   0.800", "01   0.503", "02  1.000", "03   40.0",
                                               "04  ( 160.0 +   50.0 ) x  2.513  =  5809.2 (kN)"}));
        // Nc is an N value, with one decimal.
        EXPECT_EQ(slots(doc, "CW_SYM04.PFM", 1)[4], "04     20.0");
    }
}

// More layer rows than the seventeen of the original record.
TEST(SymChapter, MoreThanSeventeenLayerRows) {
    Report rp = structure(1, 1);
    Fsm& f = rp.fsm[0];
    // Ten zone records and nine bearing records make 19. The stored totals stay those of the
    // driven row, so the checks look at the layer rows alone.
    f.nsou = 19, f.nsou1 = 10;
    for (int i = 0; i < 19; ++i) f.sou[i] = FsmSou{{1.0, 10.0, 20.0, 0.0, 0.0}, 0};
    const auto doc = chapter(rp);
    EXPECT_EQ(placed(doc, "CW_SYM03.PFM"), 19);
    // Placing 18 is the last of the 19, counted from 0, and its number shows that the numbering
    // runs on across both groups.
    EXPECT_EQ(slots(doc, "CW_SYM03.PFM", 18)[0], "00   19");
    EXPECT_EQ(slots(doc, "CW_SYM03.PFM", 18)[2], "02    10");
}

}  // namespace

// A pile body corroded so far that the negative friction alone reaches its
// strength: Ae 0.0008 m2 (hand: σf・Ae = 210000 x 0.0008 = 168.0 kN, not
// above Rnf,max 175.9 kN). No Ra can be held to the allowable 168.0 -
// 175.9 = -7.9 kN: the page says the body cannot carry the negative
// friction with the two numbers that show it, and the summary's row sets
// the strength against Rnf,max (hand: 175.9 / 168.0 = 1.047), OUT. A body
// with strength to spare keeps the allowable (hand: 210000 x 0.035 - 175.9
// = 7174.1 kN).
TEST(SymChapter, ABodyThatCannotCarryTheNegativeFriction) {
    Report rp = structure(1, 1);
    // The two values are changed together: 210000 x 0.0008 - 175.9 = -7.9. The other limit and Ra
    // stay as in the driven row.
    rp.fsm[0].ae = 0.0008, rp.fsm[0].lim2 = -7.9;
    const std::vector<std::string> doc = chapter(rp);
    EXPECT_EQ(placed(doc, "CW_SYM24.PFM"), 0);
    ASSERT_EQ(placed(doc, "CW_SYM25.PFM"), 1);
    const auto v = slots(doc, "CW_SYM25.PFM");
    EXPECT_EQ(v.back(), "15    168.0");
    EXPECT_NE(std::find(v.begin(), v.end(), "14  OUT"), v.end());
    for (const std::string& line : v) EXPECT_EQ(line.rfind("10  ", 0), std::string::npos) << "no negative allowable";
    bool named = false;
    // The entries were added to rp while chapter() ran, so this loop has to come after that call.
    for (const CheckEntry& e : rp.checks.entries) {
        EXPECT_NE(e.name, "負の周面摩擦(杭体)") << "the body's row with a negative limit";
        if (e.name != "負の周面摩擦 杭体不足") continue;
        named = true;
        // The name is ten characters of two bytes and one blank, 21 bytes in all, which fills the
        // cell exactly.
        EXPECT_LE(e.name.size(), 21u) << "the 21 columns of the summary's check cell";
        EXPECT_FALSE(e.ok);
        EXPECT_DOUBLE_EQ(e.value, 168.0);
        EXPECT_DOUBLE_EQ(e.limit, 175.9);
        // The strength is the value and Rnf,max the limit it has to reach, so the ratio is limit
        // over value and lies above 1 when the check fails.
        EXPECT_NEAR(check_ratio(e), 1.047, 0.0005);
    }
    // Without this the loop would also pass if the entry were absent, because its checks would
    // never run.
    EXPECT_TRUE(named);
    InFolder dir;
    // The page form is written by a separate call, in a new folder, since the one used by
    // chapter() belonged to that call.
    make_pfm_sym(rp);
    const auto page = read_lines(dir.file("CW_SYM25.PFM"));
    EXPECT_NE(std::find(page.begin(), page.end(),
                        u8s(u8"  ※ 負の周面摩擦力が杭体の耐力 σf・Ae 以上であり、杭体は負の周面摩擦力を支えられない")),
              page.end());
    // Ae with the digits its product is worked from: 210000 x 0.0008 = 168.0.
    EXPECT_NE(std::find(v.begin(), v.end(), "09    0.0008"), v.end());

    // The counterpart: with the driven row's own area, CW_SYM24 is placed with its allowable in
    // slot 10, and CW_SYM25 stays away.
    Report sound = structure(1, 1);
    EXPECT_EQ(placed(chapter(sound), "CW_SYM25.PFM"), 0);
    EXPECT_EQ(slots(chapter(sound), "CW_SYM24.PFM")[10], "10   7174.1");
}
