// The limit-state checks per situation and pile row on hand-filled joint
// records: heading and label, which checks are printed and how they are
// numbered, the slots of every page, the page by pile type and formula, the
// judgements at their limits, and the sheet-pile form. The standard
// pile-head drawing is checked command by command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gkt.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using Lines = std::vector<std::string>;

// The switches as the engine writes them, in the file's order: punching,
// embedment against axial force, against bending, horizontal, pull-out.
struct Switches {
    int punch = 0, axial = 0, bend = 0, horiz = 0, pull = 0;
    int edge = 0;
};

// A joint record whose every value is told apart by its digits; the
// situation and row are added to D so that a wrong record shows.
void fill(Gkt& g, int q, int r, const Switches& w, int formula = 0) {
    int* i = g.i[q][r];
    double* s = g.s[q][r];
    i[2] = w.punch, i[3] = w.axial, i[4] = w.bend, i[5] = w.horiz, i[6] = w.pull;
    i[31] = w.edge;
    i[80] = formula;
    // Member factors of the five checks, structure factors, material factor.
    s[4] = 1.30, s[5] = 1.31, s[6] = 1.32, s[7] = 1.33, s[8] = 1.34;
    s[9] = 1.10, s[10] = 1.11, s[11] = 1.12, s[12] = 1.13, s[13] = 1.14;
    s[14] = 1.30;
    // P, H, M, Sd, Sd'.
    s[49] = 1234.5, s[50] = 345.25, s[51] = 4567.5, s[52] = 2345.5, s[53] = 987.25;
    // f'ck, f'cd, f_pcd, f_bod, f'ad, f_vcd.
    s[16] = 24.0, s[17] = 18.5, s[18] = 860.2, s[38] = 650.4, s[42] = 17.5, s[39] = 480.6;
    // D, u, B, A, the H-section's perimeter.
    s[21] = 1.20 + q * 0.01 + r * 0.1, s[19] = 3.7699, s[22] = 0.305, s[23] = 0.294, s[20] = 1.808;
    // u_p, u_p', d, d', p, p'.
    s[30] = 6.2832, s[31] = 5.9690, s[32] = 0.80, s[33] = 0.70, s[36] = 0.004512, s[37] = 0.003456;
    // bd, bd', bp, bp', br, br', V_pcd, V_pcd'.
    s[24] = 1.06, s[25] = 1.09, s[26] = 0.77, s[27] = 0.70, s[28] = 1.46, s[29] = 1.44, s[34] = 4321.6,
    s[35] = 3210.4;
    // Required lengths against axial force and bending.
    s[41] = 0.512, s[43] = 0.876;
    // tau_h, edge distance B, l, the two ratios, f_pcd / gamma_b.
    s[44] = 55.55, s[45] = 0.75, s[46] = 1.00, s[47] = 0.66, s[48] = 0.35, s[54] = 661.7;
}

Report structure(int rows, int hkui = 0, int kozo = 0) {
    Report rp;
    rp.sekkei_sw = 1;
    rp.kui_hon = rows;
    rp.hkui_sw = hkui;
    rp.kozo_sw = kozo;
    rp.gkt.assign(1, Gkt{});
    return rp;
}

Lines split(const std::string& bytes) {
    Lines out;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "line without CR LF";
            break;
        }
        out.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

Lines case_lines(const Report& rp, int q, int r, bool ws = false) {
    return split(report_test::written([&](FILE* fp) {
        if (ws) {
            put_gkt_case_ws(rp, fp, q, r);
        } else {
            put_gkt_case(rp, fp, q, r);
        }
    }));
}

// The page lines and check numbers, in order.
Lines pages(const Lines& doc) {
    Lines p;
    for (const auto& l : doc) {
        if (l[0] == '$' || l.rfind("99  ", 0) == 0) p.push_back(l);
    }
    return p;
}

// The values after the n-th line that starts with `page`, up to the next page line.
Lines after(const Lines& doc, const std::string& page, int nth = 0) {
    int seen = 0;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it->rfind(page, 0) != 0 || seen++ != nth) continue;
        Lines v;
        for (++it; it != doc.end() && (*it)[0] != '$'; ++it) v.push_back(*it);
        return v;
    }
    return {};
}

std::string value(const Lines& v, const std::string& slot) {
    for (const auto& l : v) {
        if (l.rfind(slot + "  ", 0) == 0) return l.substr(4);
    }
    return "(none)";
}

TEST(GktCase, SwitchesOffLeaveHeadingAndLabelOnly) {
    struct Case {
        int q, r;
        Lines expected;
    };
    Report rp = structure(2);
    for (int q = 0; q < 2; ++q) {
        for (int r = 0; r < 2; ++r) fill(rp.gkt[0], q, r, Switches{});
    }
    for (const Case& c : {Case{0, 0, {"$M2 波圧作用時", "$0  BLANK00.PFM", "$0  CW_GKT08.PFM", "00   [前  杭]"}},
                          Case{1, 0, {"$M2 地震時", "$1  BLANK00.PFM", "$0  CW_GKT08.PFM", "00   [前  杭]"}},
                          Case{0, 1, {"$1  CW_GKT08.PFM", "00   [後  杭]"}},
                          Case{1, 1, {"$1  CW_GKT08.PFM", "00   [後  杭]"}}}) {
        EXPECT_EQ(case_lines(rp, c.q, c.r), c.expected) << c.q << " " << c.r;
        EXPECT_EQ(case_lines(rp, c.q, c.r, true), c.expected) << c.q << " " << c.r;
    }
}

TEST(GktCase, LabelOfASingleRowByStructure) {
    struct Case {
        int hkui, kozo;
        const char* label;
    };
    for (const Case& c : {Case{0, 0, "00   [鋼管杭]"}, Case{1, 0, "00   [H形鋼杭]"}, Case{0, 1, "00   [鋼管矢板]"}}) {
        Report rp = structure(1, c.hkui, c.kozo);
        fill(rp.gkt[0], 0, 0, Switches{});
        EXPECT_EQ(case_lines(rp, 0, 0).back(), c.label);
    }
}

TEST(GktCase, ChecksSwitchedOnAreNumberedInTurn) {
    struct Case {
        const char* what;
        Switches w;
        Lines expected;  // pages and numbers after the label page
    };
    const Case cases[] = {
        {"punching and pull-out, then both embedments",
         {1, 1, 1, 0, 1, 0},
         {"$0  CW_GKT04.PFM", "99   1)", "$0  CW_GKT04.PFM", "99   2)", "$0  CW_GKT05.PFM", "99   3)",
          "$0  CW_GKT06.PFM", "99   4)"}},
        {"horizontal without the edge flag uses no number",
         {0, 1, 0, 1, 0, 0},
         {"$0  CW_GKT05.PFM", "99   1)"}},
        {"horizontal at the footing end",
         {1, 0, 1, 1, 0, 1},
         {"$0  CW_GKT04.PFM", "99   1)", "$0  CW_GKT06.PFM", "99   2)", "$0  CW_GKT07.PFM", "99   3)"}},
        {"pull-out alone is 1)", {0, 0, 0, 0, 1, 0}, {"$0  CW_GKT04.PFM", "99   1)"}},
        // Only 1 switches a check on.
        {"switch values other than 1", {2, -1, 9, 2, 0, 2}, {}},
        {"horizontal at the rear end",
         {0, 0, 0, 1, 0, 2},
         {"$0  CW_GKT07.PFM", "99   1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Report rp = structure(2);
        fill(rp.gkt[0], 0, 1, c.w);
        const Lines p = pages(case_lines(rp, 0, 1));
        ASSERT_GE(p.size(), 1u);
        EXPECT_EQ(Lines(p.begin() + 1, p.end()), c.expected);
    }
}

TEST(GktCase, PunchingAndPullOutPagesOfASteelPipe) {
    Report rp = structure(2);
    fill(rp.gkt[0], 1, 0, Switches{1, 0, 0, 0, 1, 0});
    const Lines doc = case_lines(rp, 1, 0);
    const Lines punch = {"99   1)",        "98  押し抜きせん断", "01   0.80",       "02   1.06",       "03  0.004512",
                         "04   0.77",      "05   1.21",          "06    3.7699",    "07   1.46",       "08   24.0",
                         "09   1.30",      "10    18.5",         "11   860.2",      "12    6.2832",    "13   1.30",
                         "14    4321.6",   "15   1.10",          "16  2345.500",    "17   0.66",       "30  0.294",
                         "31  0.305",      "20  ≦ ",             "21  OK "};
    EXPECT_EQ(after(doc, "$0  CW_GKT04.PFM", 0), punch);
    // The primed values and the pull-out check's factors.
    const Lines pull = {"99   2)",        "98  引き抜きせん断", "01   0.70",       "02   1.09",       "03  0.003456",
                        "04   0.70",      "05   1.21",          "06    3.7699",    "07   1.44",       "08   24.0",
                        "09   1.30",      "10    18.5",         "11   860.2",      "12    5.9690",    "13   1.34",
                        "14    3210.4",   "15   1.14",          "16   987.250",    "17   0.35",       "30  0.294",
                        "31  0.305",      "20  ≦ ",             "21  OK "};
    EXPECT_EQ(after(doc, "$0  CW_GKT04.PFM", 1), pull);
}

TEST(GktCase, EmbeddingBendingAndHorizontalPages) {
    Report rp = structure(2);
    fill(rp.gkt[0], 0, 0, Switches{0, 1, 1, 1, 0, 1});
    const Lines doc = case_lines(rp, 0, 0);
    // A steel pipe's perimeter is u.
    EXPECT_EQ(after(doc, "$0  CW_GKT05.PFM"),
              (Lines{"99   1)", "01   1.20", "02    3.7699", "03   24.0", "09   1.30", "04   650.4", "05  1234.500",
                     "06   1.31", "07   0.512", "08   1.000", "30   0.294", "31   0.305", "32   480.6", "33    18.5",
                     "20  ≦ ", "21  OK "}));
    EXPECT_EQ(after(doc, "$0  CW_GKT06.PFM"),
              (Lines{"99   2)", "00   24.0", "01   1.30", "02    17.5", "03    4567.500", "04   1.20", "05   1.32",
                     "06   1.12", "07   0.876", "08   1.000", "20  ≦ ", "21  OK "}));
    EXPECT_EQ(after(doc, "$0  CW_GKT07.PFM"),
              (Lines{"99   3)", "22  前面側の端部", "00   24.0", "01   1.30", "02    18.5", "03   860.2", "04   345.250", "05   0.75",
                     "06    1.00", "07   1.20", "08   55.55", "09   1.33", "10   661.7", "20  ≦ ", "21  OK "}));
}

// The width D with the digits the printed lengths and stresses were worked
// from (LIMIT2's front pile, D = 0.407 m). By hand, bending:
// sqrt(6 x 205.138 / (0.407 x 18.5 x 10^3)) x 1.15 x 1.10 = 0.4043 x 1.265
// = 0.511 (0.41 would give 0.510); horizontal punching: 144.120 / (0.81 x
// (2 x 1.00 + 0.407 + 2 x 0.81)) = 144.120 / 3.2619 = 44.18 (0.41: 44.15).
// A width the results do not tell keeps two decimals (1.20 above).
TEST(GktCase, WidthPrintsWithTheDigitsOfItsResults) {
    struct Case {
        const char* what;
        double d;
        const char* bend, *horizontal;
    };
    for (const Case& c : {Case{"0.407 m", 0.407, "0.407", "0.407"}, Case{"0.40 m", 0.40, " 0.40", " 0.40"}}) {
        SCOPED_TRACE(c.what);
        Report rp = structure(1);
        fill(rp.gkt[0], 0, 0, Switches{0, 0, 1, 1, 0, 1});
        double* s = rp.gkt[0].s[0][0];
        s[21] = c.d;
        s[51] = 205.138, s[42] = 18.5, s[6] = 1.15, s[11] = 1.10;
        s[43] = std::sqrt(6.0 * 205.138 / (c.d * 18.5e3)) * 1.15 * 1.10;
        s[50] = 144.120, s[45] = 0.81, s[46] = 1.00;
        s[44] = 144.120 / 0.81 / (2.0 + c.d + 1.62);
        const Lines doc = case_lines(rp, 0, 0);
        EXPECT_EQ(value(after(doc, "$0  CW_GKT06.PFM"), "04"), c.bend);
        EXPECT_EQ(value(after(doc, "$0  CW_GKT07.PFM"), "07"), c.horizontal);
    }
}

// The page names the edge the pile pushes against.
TEST(GktCase, HorizontalPageNamesTheEdge) {
    struct Case {
        int edge;
        const char* line;
    };
    for (const Case& c : {Case{1, "22  前面側の端部"}, Case{2, "22  背面側の端部"}}) {
        Report rp = structure(1);
        fill(rp.gkt[0], 0, 0, Switches{0, 0, 0, 1, 0, c.edge});
        const Lines p = after(case_lines(rp, 0, 0), "$0  CW_GKT07.PFM");
        ASSERT_GE(p.size(), 2u);
        EXPECT_EQ(p[1], c.line);
    }
}

TEST(GktCase, HSectionPagesByFormula) {
    struct Case {
        int formula;
        const char* page;
    };
    for (const Case& c : {Case{0, "$0  CW_GKT09.PFM"}, Case{1, "$0  CW_GKT10.PFM"}}) {
        SCOPED_TRACE(c.page);
        Report rp = structure(2, 1);
        fill(rp.gkt[0], 0, 0, Switches{1, 1, 0, 0, 0, 0}, c.formula);
        const Lines doc = case_lines(rp, 0, 0);
        EXPECT_EQ(pages(doc), (Lines{"$M2 波圧作用時", "$0  BLANK00.PFM", "$0  CW_GKT08.PFM", "$0  CW_GKT11.PFM",
                                     "99   1)", c.page, "99   2)"}));
        const Lines v = after(doc, c.page);
        EXPECT_EQ(value(v, "02"), "  1.8080");  // the H-section's perimeter, not u
        EXPECT_EQ(value(v, "30"), " 0.294");
        EXPECT_EQ(value(v, "31"), " 0.305");
        EXPECT_EQ(value(v, "32"), " 480.6");
        EXPECT_EQ(value(after(doc, "$0  CW_GKT11.PFM"), "30"), "0.294");
    }
}

TEST(GktCase, JudgementsAtTheirLimits) {
    struct Case {
        const char* what;
        Switches w;
        int slot;  // the value set to `v`
        double v;
        const char* page;
        const char* sign;
        const char* verdict;
    };
    const Case cases[] = {
        {"punching ratio 1.00", {1, 0, 0, 0, 0, 0}, 47, 1.0, "$0  CW_GKT04.PFM", "20  ≦ ", "21  OK "},
        {"punching ratio above 1", {1, 0, 0, 0, 0, 0}, 47, 1.0001, "$0  CW_GKT04.PFM", "20  >  ", "21  OUT"},
        {"pull-out ratio above 1", {0, 0, 0, 0, 1, 0}, 48, 1.2, "$0  CW_GKT04.PFM", "20  >  ", "21  OUT"},
        // l is 1.000 in the fixture.
        {"axial length equal to l", {0, 1, 0, 0, 0, 0}, 41, 1.0, "$0  CW_GKT05.PFM", "20  ≦ ", "21  OK "},
        {"axial length above l", {0, 1, 0, 0, 0, 0}, 41, 1.0004, "$0  CW_GKT05.PFM", "20  >  ", "21  OUT"},
        {"bending length equal to l", {0, 0, 1, 0, 0, 0}, 43, 1.0, "$0  CW_GKT06.PFM", "20  ≦ ", "21  OK "},
        {"bending length above l", {0, 0, 1, 0, 0, 0}, 43, 1.5, "$0  CW_GKT06.PFM", "20  >  ", "21  OUT"},
        // f_pcd / gamma_b is 661.7 in the fixture.
        {"tau_h at its limit", {0, 0, 0, 1, 0, 1}, 44, 661.7, "$0  CW_GKT07.PFM", "20  ≦ ", "21  OK "},
        {"tau_h above its limit", {0, 0, 0, 1, 0, 1}, 44, 661.8, "$0  CW_GKT07.PFM", "20  >  ", "21  OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Report rp = structure(1);
        fill(rp.gkt[0], 0, 0, c.w);
        rp.gkt[0].s[0][0][c.slot] = c.v;
        const Lines v = after(case_lines(rp, 0, 0), c.page);
        ASSERT_GE(v.size(), 2u);
        EXPECT_EQ(v[v.size() - 2], c.sign);
        EXPECT_EQ(v.back(), c.verdict);
    }
}

TEST(GktCase, SheetPileFormHasNoBendingNorHorizontalChecks) {
    for (int hkui : {0, 1}) {
        SCOPED_TRACE(hkui);
        Report rp = structure(1, hkui, 1);
        fill(rp.gkt[0], 1, 0, Switches{1, 1, 1, 1, 1, 1}, 1);
        const Lines doc = case_lines(rp, 1, 0, true);
        const char* shear = hkui == 0 ? "$0  CW_GKT04.PFM" : "$0  CW_GKT11.PFM";
        EXPECT_EQ(pages(doc), (Lines{"$M2 地震時", "$1  BLANK00.PFM", "$0  CW_GKT08.PFM", shear, "99   1)", shear,
                                     "99   2)", "$0  CW_GKT05.PFM", "99   3)"}));
        const Lines v = after(doc, "$0  CW_GKT05.PFM");
        for (const char* slot : {"30", "31", "32"}) EXPECT_EQ(value(v, slot), "(none)") << slot;
        EXPECT_EQ(v.back(), "21  OK ");
    }
}

TEST(GktCase, NoRecordOrNoSuchRowWritesNothing) {
    Report rp = structure(2);
    fill(rp.gkt[0], 0, 0, Switches{1, 1, 1, 1, 1, 1});
    for (int q : {-1, 2}) EXPECT_TRUE(case_lines(rp, q, 0).empty()) << q;
    for (int r : {-1, 2}) EXPECT_TRUE(case_lines(rp, 0, r, true).empty()) << r;
    rp.gkt.clear();
    EXPECT_TRUE(case_lines(rp, 0, 0).empty());
    EXPECT_TRUE(case_lines(rp, 0, 0, true).empty());
}

// ---- the standard pile-head drawing ----------------------------------------------

TEST(GktZu, FixedCommandsAndTheSameBytesWhateverTheInput) {
    InFolder dir;
    Report one = structure(1);
    make_gkt_zu(one);
    const std::string first = dir.get("GKT_ZU.PZK");
    Report two = structure(2, 1, 0);
    two.kozo.kui_d[0] = 2.0;
    make_gkt_zu(two);
    EXPECT_EQ(dir.get("GKT_ZU.PZK"), first);

    const Lines lines = report_test::read_lines(dir.file("GKT_ZU.PZK"));
    ASSERT_EQ(lines.size(), 2u + 101);
    EXPECT_EQ(lines[0], tqr::test::u8s(u8"GKT_ZU.PZK  杭の定型図面"));
    EXPECT_EQ(lines[1], "46  25");
    // The command forms as written.
    EXPECT_EQ(lines[2], "L  900  750 2900  750 0 2");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "L 1250  900 2550  900 0 4"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "L 1100  750 1400 1050 1 2"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "L  900  700  900 1800 3 2"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Y 1250  350 2550  350 30 20 2"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "K 1750  350   80   80     0 2"), 1);
    EXPECT_EQ(lines.back(), tqr::test::u8s(u8"45°"));
    EXPECT_EQ(lines[lines.size() - 3], "P 2500 1550 2400 1450 2550 1450 2");

    const report_test::PzkFile f = report_test::parse_pzk(dir.file("GKT_ZU.PZK"));
    EXPECT_EQ(f.of_kind('L').size(), 50u);
    EXPECT_EQ(f.of_kind('Y').size(), 13u);
    EXPECT_EQ(f.of_kind('P').size(), 4u);
    EXPECT_EQ(f.of_kind('K').size(), 17u);
    EXPECT_EQ(f.texts(tqr::test::u8s(u8"45°")).size(), 4u);
    EXPECT_EQ(f.texts(tqr::test::u8s(u8"設計断面")).size(), 2u);
    // Heavy pen only for the two design sections; break lines type 3.
    int heavy = 0, broken = 0, dashed = 0;
    for (const auto& c : f.of_kind('L')) {
        heavy += c.v[5] == 4;
        broken += c.v[4] == 3;
        dashed += c.v[4] == 1;
    }
    EXPECT_EQ(heavy, 2);
    EXPECT_EQ(broken, 3);
    EXPECT_EQ(dashed, 8);
}

// A pattern of `terms` terms: loads and factors in pairs, then the sum.
KjOrigin pattern(int tide, int side, std::vector<double> pairs, double sum) {
    KjOrigin o;
    o.tide = tide, o.side = side, o.terms = static_cast<int>(pairs.size() / 2), o.value = sum;
    for (int t = 0; t < o.terms; ++t) o.load[t] = pairs[2 * t], o.factor[t] = pairs[2 * t + 1];
    return o;
}

// Every check page names, under its judgement, the pattern its design
// force came from, with the sum of its factored loads (sums by hand).
TEST(GktCase, EachCheckPageNamesThePatternOfItsForce) {
    Report rp = structure(2);
    rp.gaibu.nini_nm = "M.S.L";
    fill(rp.gkt[0], 0, 0, Switches{1, 1, 1, 1, 1, 1});
    fill(rp.gkt[0], 1, 0, Switches{0, 1, 0, 0, 1, 0});
    rp.kj_org.assign(1, KjOrigins{});
    KjOrigin* w = rp.kj_org[0].o[0][0];
    // 300 - 100 = 200
    w[KJV_V_PLUS] = pattern(1, 1, {300.0, 1.0, -200.0, 0.5}, 200.0);
    // 10 + 24 + 5 = 39
    w[KJV_H] = pattern(0, 0, {10.0, 1.0, 20.0, 1.2, 5.0, 1.0}, 39.0);
    // -10 - 24 - 3 - 2 = -39
    w[KJV_M] = pattern(3, 0, {-10.0, 1.0, -20.0, 1.2, -3.0, 1.0, -2.0, 1.0}, -39.0);
    // 270 - 320 = -50
    w[KJV_V_MINUS] = pattern(2, 1, {300.0, 0.9, -200.0, 1.6}, -50.0);
    // Earthquake: V+ 50 and V- -50 tie, the embedment takes V- (50 - 100).
    KjOrigin* q = rp.kj_org[0].o[1][0];
    q[KJV_V_PLUS] = pattern(1, 0, {50.0, 1.0, 0.0, 1.0}, 50.0);
    q[KJV_V_MINUS] = pattern(1, 1, {50.0, 1.0, -100.0, 1.0}, -50.0);

    struct Case {
        const char* page;
        int nth, situation;
        Lines slots;  // 40, 41, 42
    };
    const Case cases[] = {
        {"$0  CW_GKT04.PFM", 0, 0,
         {"40  S$Sd$Z : V+  (H.W.L 波の谷が作用する場合の荷重の組み合わせ)",
          "41  V+ = 1.00 x 300.000 + 0.50 x (-200.000) = 200.000 kN", "(none)"}},
        {"$0  CW_GKT04.PFM", 1, 0,
         {"40  S$Sd$Z : V- の絶対値  (L.W.L 波の谷が作用する場合の荷重の組み合わせ)",
          "41  V- = 0.90 x 300.000 + 1.60 x (-200.000) = -50.000 kN", "(none)"}},
        {"$0  CW_GKT05.PFM", 0, 0,
         {"40  P : V+  (H.W.L 波の谷が作用する場合の荷重の組み合わせ)",
          "41  V+ = 1.00 x 300.000 + 0.50 x (-200.000) = 200.000 kN", "(none)"}},
        {"$0  CW_GKT06.PFM", 0, 0,
         {"40  M : M の絶対値  (M.S.L 波の山が作用する場合の荷重の組み合わせ)",
          "41  M = 1.00 x (-10.000) + 1.20 x (-20.000)", "42      + 1.00 x (-3.000) + 1.00 x (-2.000) = -39.000 kN・m"}},
        {"$0  CW_GKT07.PFM", 0, 0,
         {"40  H : H  (H.H.W.L 波の山が作用する場合の荷重の組み合わせ)", "41  H = 1.00 x 10.000 + 1.20 x 20.000",
          "42      + 1.00 x 5.000 = 39.000 kN"}},
        {"$0  CW_GKT05.PFM", 0, 1,
         {"40  P : V- の絶対値  (H.W.L 港内側から作用する場合の荷重の組み合わせ)",
          "41  V- = 1.00 x 50.000 + 1.00 x (-100.000) = -50.000 kN", "(none)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page + std::string(" ") + std::to_string(c.nth) + " " + std::to_string(c.situation));
        const Lines v = after(case_lines(rp, c.situation, 0), c.page, c.nth);
        const Lines got = {value(v, "40"), value(v, "41"), value(v, "42")};
        Lines want;
        for (const auto& l : c.slots) want.push_back(l == "(none)" ? l : l.substr(4));
        EXPECT_EQ(got, want);
    }
    // A design value no pattern gave is 0 and says so.
    q[KJV_V_MINUS] = KjOrigin{};
    const Lines v = after(case_lines(rp, 1, 0), "$0  CW_GKT04.PFM");
    EXPECT_EQ(value(v, "40"), "S$Sd$Z : V- はどの荷重の組み合わせでも生じないため 0");
    EXPECT_EQ(value(v, "41"), "(none)");
}

}  // namespace
