// The per-case pile pages on hand-filled records: the eccentricity page and
// figure, the spring constants with the batter-pile text, the reactions, the
// moment tables with the maxima placed by depth, and the depth diagram.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "pile_fig.h"
#include "pile_pages.h"
#include "report.h"
#include "support/chapter_harness.h"
#include "support/figure_legibility.h"

namespace {

using report_test::InFolder;
using report_test::parse_pzk;
using report_test::read_cp932_lines;
using report_test::read_lines;

using Lines = std::vector<std::string>;

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

// A rectangle of superstructure 10 m wide and 2 m high, one case, rows with
// points every 1 m down to `depth`.
Report case_piles(int rows, int points) {
    Report rp;
    rp.kui_hon = rows, rp.n_kui = rows, rp.n_case = 1;
    SikKozo& k = rp.kozo;
    k.jbu_n = 4;
    const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 2, 2};
    std::copy(xs, xs + 4, k.jbu_x);
    std::copy(ys, ys + 4, k.jbu_y);
    k.kui_nm2[0] = rows == 2 ? "前  杭" : "鋼管杭";
    k.kui_nm2[1] = "後  杭";
    Kuh h;
    h.nm = "H.W.L", h.lv = 2.5, h.jisin = 0, h.kind = 1;
    h.ll = {2.0, 7.0};
    h.sum_l = 9.0, h.g = 4.5, h.vx = 100.0, h.hy = 20.0, h.v = 50.0, h.x = 2.4, h.e = 2.1, h.m = 105.0;
    rp.kuh.push_back(h);
    rp.kba.resize(1);
    rp.khs.resize(1);
    Kms m;
    for (int r = 0; r < rows; ++r) {
        m.n[r] = points;
        for (int j = 0; j < points; ++j) {
            m.pit[r].push_back(j);
            m.dlt[r].push_back(1.0 - 0.1 * j);
            m.mom[r].push_back(10.0 * j - j * j);
            m.sen[r].push_back(5.0);
            m.momp[r].push_back(-2.0 * j);
        }
        Kua a;
        a.tosyutu = 2.0;
        rp.kua.push_back(a);
    }
    rp.kms.push_back(m);
    return rp;
}

// Writes a document with one page writer and reads it back.
template <class F>
Lines doc_of(F&& write) {
    FILE* fp = rep_create("T.PDT");
    write(fp);
    rep_close(fp, "T.PDT");
    return read_cp932_lines("T.PDT");
}

TEST(KuiCasePages, EccentricitySignTexts) {
    struct Case {
        double x, e, hy;
        const char *k06, *k11, *k12;
    };
    const Case cases[] = {
        {2.4, 2.1, 20.0, "06  +   20.000", "11  - 2.400", "12   2.100  "},
        {-2.4, -2.1, -20.0, "06  -   20.000", "11  + 2.400", "12  (-2.100)"},
        {0.0, 0.0, 0.0, "06  +    0.000", "11  - 0.000", "12   0.000  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k06);
        InFolder dir;
        Report rp = case_piles(2, 5);
        rp.kuh[0].x = c.x, rp.kuh[0].e = c.e, rp.kuh[0].hy = c.hy;
        const Lines d = doc_of([&](FILE* fp) { put_kgrk(rp, fp, 0); });
        EXPECT_TRUE(has(d, c.k06));
        EXPECT_TRUE(has(d, c.k11));
        EXPECT_TRUE(has(d, c.k12));
    }
}

TEST(KuiCasePages, EccentricityHeadingsAndRowCount) {
    InFolder dir;
    Report rp = case_piles(2, 5);
    rp.kuh.push_back(rp.kuh[0]);
    rp.kuh[1].jisin = 1, rp.kuh[1].kind = 2;
    rp.kms.push_back(rp.kms[0]);
    rp.khs.resize(2);
    const Lines first = doc_of([&](FILE* fp) { put_kgrk(rp, fp, 0); });
    const Lines head0 = {"$M1 検討ケース毎の杭反力の算定", "$1  BLANK00.PFM", "$M2 波圧時  H.W.L( +2.500m)  波の山が作用",
                         "$0  BLANK00.PFM", "$0                  ZM_KGR00.PZK", "$M3 合力の偏心量", "$0  CW_KGRK02.PFM",
                         "00   2.000", "01   7.000", "02    2", "03   9.000", "04   4.500"};
    EXPECT_EQ(Lines(first.begin(), first.begin() + head0.size()), head0);
    const Lines later = doc_of([&](FILE* fp) { put_kgrk(rp, fp, 1); });
    EXPECT_EQ(later[0], "$M2 地震時  H.W.L( +2.500m)  港内側から作用");
    EXPECT_EQ(later[1], "$1  BLANK00.PFM");
    // One row: g = L1 / n with its operands (2.000 / 1), no L2 or ΣLi.
    Report one = case_piles(1, 5);
    const Lines d1 = doc_of([&](FILE* fp) { put_kgrk(one, fp, 0); });
    auto it = std::find(d1.begin(), d1.end(), "$0  CW_KGRK02.PFM");
    ASSERT_NE(it, d1.end());
    EXPECT_EQ(Lines(it + 1, it + 4), (Lines{"00   2.000", "02    1", "04   4.500"}));
}

// The figure on a 10 x 2 m rectangle: scale min(2500 / 10, 1000 / 2) = 250,
// zm_x0 = (3500 - 2500) / 2 = 500, zm_y0 = int(250 x 2) + 300 = 800;
// size line (500 + 5 x 60 + 600) / 100 = 14.
TEST(KuiCasePages, EccentricityFigure) {
    InFolder dir;
    Report rp = case_piles(1, 5);
    // x = 0.6 m: 250 x 0.6 = 150 units, a plain line; L1 = 0.604: 151 units, an arrow.
    rp.kuh[0].x = 0.6;
    rp.kuh[0].ll = {0.604};
    doc_of([&](FILE* fp) { put_kgrk(rp, fp, 0); });
    const auto f = parse_pzk(dir.file("ZM_KGR00.PZK"));
    EXPECT_EQ(f.size_line, "46  14");
    const auto ls = f.of_kind('L');
    ASSERT_GE(ls.size(), 5u);
    // The outline: four sides from (500, 800).
    EXPECT_EQ(ls[0].v, (std::vector<int>{500, 800, 3000, 800, 0, 2}));
    // k = 0 at y = 800 + int(60 x 1.5) + 10 = 900: plain line to 500 + 150.
    EXPECT_EQ(ls[4].v, (std::vector<int>{500, 900, 650, 900, 0, 2}));
    const auto ys = f.of_kind('Y');
    ASSERT_FALSE(ys.empty());
    // k = 1 at y = 800 + int(60 x 3) + 10 = 990: an arrow, head 50, width 30.
    EXPECT_EQ(ys[0].v, (std::vector<int>{500, 990, 651, 990, 50, 30, 2}));
    // Label "x= 0.600" (8 bytes, 240 wide) centred would be 500 + (150 - 240) / 2
    // = 455 to 695, run through by L1's extension line at 651: it ends 15
    // before its own line's end instead, 650 - 15 - 240 = 395; y 900 - 12.
    const auto xl = f.texts("x= 0.600");
    ASSERT_EQ(xl.size(), 1u);
    EXPECT_EQ(xl[0].v, (std::vector<int>{395, 888, 60, 60, 0, 2}));
}

TEST(KuiCasePages, BatterPileCorrectionText) {
    struct Case {
        double kaku;
        int kind;
        const char* text;
    };
    const Case cases[] = {
        {30.0, 1, "θ=-30.0ﾟ  Kh'= Kh・(-0.051・θ+0.71)"},
        {-20.0001, 2, "θ=-20.0ﾟ  Kh'= Kh・(-0.051・θ+0.71)"},
        {-20.0, 2, "θ=-20.0ﾟ  Kh'= Kh・(-0.039・θ+0.95)"},
        {0.0011, 2, "θ= 0.0ﾟ  Kh'= Kh・(-0.026・θ+1.00)"},
        {-0.0011, 2, "θ= 0.0ﾟ  Kh'= Kh・(-0.034・θ+1.00)"},
        {29.99, 2, "θ=30.0ﾟ  Kh'= Kh・(-0.017・θ+0.84)"},
        {30.0, 2, ""},
        {-30.0, 1, ""},
        {-30.0001, 2, ""},
        {0.001, 2, ""},  // vertical
        {-0.001, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kaku);
        EXPECT_EQ(kbet_kh_text(c.kaku, c.kind), c.text);
    }
}

TEST(KuiCasePages, SpringPagesByRows) {
    InFolder dir;
    Report rp = case_piles(2, 5);
    Kba& b = rp.kba[0];
    for (int r = 0; r < 2; ++r) {
        b.n[r] = 1;
        b.hh[r] = {1.5}, b.kk[r] = {3000.0}, b.bt[r] = {0.25};
        b.k1[r] = 1, b.k2[r] = 2, b.k3[r] = 3, b.k4[r] = 4, b.kv[r] = 5;
    }
    rp.kozo.kui_kaku[1] = 10.0;
    const Lines d = doc_of([&](FILE* fp) { put_kbet(rp, fp, 0); });
    const Lines row1 = {"$R   3", "$0  CW_KBET01.PFM", "00  〔後杭〕", "$H  CW_KBET01.PFM", "00  〔後杭〕",
                        "$0  CW_KBET02.PFM", "00   1", "01     1.500", "02      3000.0", "03  0.250000",
                        "$0  CW_KBET03.PFM", "10  θ=-10.0ﾟ  Kh'= Kh・(-0.034・θ+1.00)", "$H  ", "$0  BLANK00.PFM"};
    auto it = std::find(d.begin(), d.end(), "00  〔後杭〕");
    ASSERT_NE(it, d.end());
    EXPECT_EQ(Lines(it - 2, it - 2 + row1.size()), row1);
    auto k7 = std::find(d.begin(), d.end(), "$0  CW_KBET07.PFM");
    ASSERT_NE(k7, d.end());
    Lines keys;
    for (auto i = k7 + 1; i != d.end(); ++i) keys.push_back(i->substr(0, 2));
    EXPECT_EQ(keys, (Lines{"50", "00", "01", "02", "03", "04", "51", "05", "06", "07", "08", "09"}));
    // One row: no row tag.
    Report one = case_piles(1, 5);
    one.kba[0] = b;
    const Lines d1 = doc_of([&](FILE* fp) { put_kbet(one, fp, 0); });
    EXPECT_FALSE(has(d1, "00  〔前杭〕"));
    EXPECT_TRUE(has(d1, "$H  CW_KBET01.PFM"));
}

TEST(KuiCasePages, ReactionsByMethod) {
    // The same load and the same head displacement print alike in both
    // methods: H and M as the records give them (their sign is the sum of
    // the rows' head forces in either method), the head displacement in
    // the sign of the moment pages (the frame records give it reversed).
    for (int method : {0, 1}) {
        SCOPED_TRACE(method);
        InFolder dir;
        Report rp = case_piles(2, 5);
        rp.kei_sw = method;
        rp.khs[0].h = 12.5, rp.khs[0].v = 100.0, rp.khs[0].m = -3.0;
        rp.khs[0].hen[0] = method == 1 ? 4.25 : -4.25;
        rp.khs[0].hen[1] = method == 1 ? 4.5 : -4.5;
        rp.khs[0].hen_a = 5.0;
        const Lines d = doc_of([&](FILE* fp) { put_khan(rp, fp, 0); });
        EXPECT_TRUE(has(d, "00      12.500"));
        EXPECT_TRUE(has(d, "01     100.000"));
        EXPECT_TRUE(has(d, "02      -3.000"));
        EXPECT_TRUE(has(d, "12      -4.250"));
        EXPECT_TRUE(has(d, "20      -4.500"));
        EXPECT_EQ(has(d, "$0  CW_KHAN01.PFM"), method == 0);
        EXPECT_EQ(has(d, "$0  CW_KHAN02.PFM"), method == 0);
        EXPECT_TRUE(has(d, "$0  CW_KHAN03.PFM"));
        EXPECT_TRUE(has(d, "$0  CW_KHAN04.PFM"));
    }
}

TEST(KuiCasePages, HeadDisplacementJudgedOnItsPage) {
    struct Case {
        int jisin;
        double hen, hen_a;
        const char* line[4];
        const char* note;
        const char* why;
    };
    const Case cases[] = {
        {0, -4.954, 5.0, {"00   4.954", "01   ≦ ", "02   5.000", "03  OK "}, nullptr, "hand: |-4.954| <= 5"},
        {0, 5.0, 5.0, {"00   5.000", "01   ≦ ", "02   5.000", "03  OK "}, nullptr, "equal to the allowable passes"},
        {1, -10.5, 10.0, {"00  10.500", "01   ＞ ", "02  10.000", "03  OUT"}, nullptr, "an earthquake case over 10 cm"},
        // a wave case with the earthquake allowable: a trough with uplift
        {0, 2.198, 10.0, {"00   2.198", "01   ≦ ", "02  10.000", "03  OK "},
         "08  ※ 揚圧力を考慮する波の谷は、地震時の許容変位量 10.000 cm による", "uplift trough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        InFolder dir;
        Report rp = case_piles(1, 5);
        rp.gaibu.hen_a0 = 5.0, rp.gaibu.hen_a1 = 10.0;
        rp.kuh[0].jisin = c.jisin;
        rp.khs[0].hen[0] = c.hen;
        rp.khs[0].hen_a = c.hen_a;
        const Lines d = doc_of([&](FILE* fp) { put_khan_check(rp, fp, 0); });
        for (const char* l : c.line) EXPECT_TRUE(has(d, l)) << l;
        EXPECT_TRUE(has(d, "50  "));  // one row: no row name
        if (c.note) EXPECT_TRUE(has(d, c.note));
        else EXPECT_EQ(d.back().rfind("08  ", 0), std::string::npos);
    }
}

// The table line after which the maximum row of put_kms stands: the index of
// its mark line ("*Mmax ", or "*突出部 " above the ground) within the table.
TEST(KuiCasePages, FixedHeadMaximumPlacedByDepth) {
    struct Case {
        double x;
        int after;  // points printed before the maximum row
    };
    // Points at depths 0, 1, 2, 3, 4.
    const Case cases[] = {
        {-0.5, 0},   // strictly above the first point
        {0.0, 1},    // at the first point: right after it
        {0.5, 1},    // between 0 and 1
        {2.0, 3},    // at an inner point: right after it
        {3.999, 4},  // just above the last point
        {4.0, 5},    // at the last point: after it
        {7.0, 5},    // below the last point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        InFolder dir;
        Report rp = case_piles(1, 5);
        rp.kms[0].mmax_x[0] = c.x, rp.kms[0].mmax[0] = 25.0;
        const Lines d = doc_of([&](FILE* fp) { put_kms(rp, fp, 0, 0); });
        int points = 0, max_rows = 0, before = -1;
        for (const auto& l : d) {
            if (l == "$H  ") break;  // the footer follows
            if (l.rfind("01  ", 0) == 0) ++points;
            if (l.rfind("04  *", 0) == 0) {  // the maximum row's mark, whatever it names
                ++max_rows;
                before = points;
            }
        }
        EXPECT_EQ(points, 5);
        EXPECT_EQ(max_rows, 1);
        EXPECT_EQ(before, c.after);
    }
}

TEST(KuiCasePages, FixedHeadTableLines) {
    InFolder dir;
    Report rp = case_piles(1, 3);
    Kms& k = rp.kms[0];
    k.mmax_x[0] = 1.5, k.mmax[0] = 12.25;
    k.kaku[0] = 0.001234, k.hen[0] = 1.5, k.mhalf_x[0] = 6.0, k.mhalf[0] = 3.5;
    rp.kua[0].tosyutu = 2.00005;  // the ground at the third point within 0.0001
    const Lines d = doc_of([&](FILE* fp) { put_kms(rp, fp, 0, 0); });
    const Lines want = {"$M3 最大モーメント及び 1m おきのモーメント・せん断力", "$1  BLANK00.PFM", "$0  CW_KMS00.PFM",
                        "00  〔鋼管杭〕", "$H  CW_KMS00.PFM", "00  〔鋼管杭〕",
                        "$0  CW_KMS01.PFM", "00      0.000 ", "01      1.000 ", "02      0.000 ", "03      5.000 ",
                        "$0  CW_KMS01.PFM", "00      1.000 ", "01      0.900 ", "02      9.000 ", "03      5.000 ",
                        // 12.25 above the ground, below the table's 16 at 2 m: the
                        // protrusion's extreme, not the pile's maximum
                        "$0  CW_KMS01.PFM", "00      1.500 ", "02     12.250*", "04  *突出部 ",
                        "$0  CW_KMS01.PFM", "00      2.000 ", "01      0.800 ", "02     16.000 ", "03      5.000 ",
                        "04  地表面", "$H  ", "$0  CW_KMS02.PFM", "00   0.001234", "01    1.500", "02    6.000",
                        "03      7.000", "04      3.500"};
    EXPECT_EQ(d, want);
}

TEST(KuiCasePages, FixedAndPinnedMaxima) {
    struct Case {
        const char* what;
        double xf, xp;
        Lines rows;  // the maximum rows' value lines in order
    };
    const Case cases[] = {
        {"shared before", -1.0, -0.99995, {"00     -1.000 ", "02     25.000*", "04     -8.000*", "05  *Mmax "}},
        {"shared inner", 1.0, 1.00005, {"00      1.000 ", "02     25.000*", "04     -8.000*", "05  *Mmax"}},
        {"shared last", 4.0, 4.00001, {"00      4.000 ", "02     25.000*", "04     -8.000*", "05  *Mmax "}},
        {"apart", 2.5, -1.0,
         {"00     -1.000 ", "04     -8.000 ", "05  *Mmax ", "00      2.500*", "02     25.000*", "05  *Mmax "}},
        {"apart at the end", 9.0, 1.5,
         {"00      1.500*", "04     -8.000*", "05  *Mmax ", "00      9.000 ", "02     25.000*", "05  *Mmax "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        Report rp = case_piles(2, 5);
        Kms& k = rp.kms[0];
        k.mmax_x[1] = c.xf, k.mmax[1] = 25.0, k.mmaxp_x[1] = c.xp, k.mmaxp[1] = -8.0;
        const Lines d = doc_of([&](FILE* fp) { put_pms(rp, fp, 0, 1); });
        EXPECT_EQ(d[0], "$1  CW_PMS00.PFM");
        EXPECT_EQ(d[1], "00  〔後 杭〕");
        Lines rows;
        for (size_t i = 0; i < d.size(); ++i) {
            if (d[i] != "$0  CW_PMS01.PFM") continue;
            bool is_max = false;
            for (size_t j = i + 1; j < d.size() && d[j][0] != '$'; ++j) is_max |= d[j].rfind("05  ", 0) == 0;
            for (size_t j = i + 1; is_max && j < d.size() && d[j][0] != '$'; ++j) rows.push_back(d[j]);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// The section-change rule 1 takes the fixed head's first extreme from the
// head, which may lie in the protruding part: the table marks it as such,
// prints the extreme in the ground (the moment of the stress check) in a row
// of its own at its depth, and the closing lines name the part the rule's
// maximum lies in. Points at 0 .. 4 m, the ground at 2 m, the fixed head's
// moments 0, 9, 16, 21, 24.
TEST(KuiCasePages, FixedHeadExtremesUnderTheSectionChangeRule) {
    struct Case {
        const char* what;
        double xf, mf, xg, mg, mh;
        Lines rows;           // the maximum rows' value lines in order
        const char* closing;  // the closing page
    };
    const Case cases[] = {
        {"first extreme in the protrusion, a larger one in the ground", 1.5, -12.0, 3.5, 30.0, -6.0,
         {"00      1.500*", "02    -12.000*", "05  *突出部 ", "00      3.500*", "02     30.000*", "05  *Mmax ",
          "00      9.000 ", "04     -8.000*", "05  *Mmax "},
         "$0  CW_PMS03.PFM"},
        {"one extreme, in the ground", 3.5, 30.0, 3.5, 30.0, 15.0,
         {"00      3.500*", "02     30.000*", "05  *Mmax ", "00      9.000 ", "04     -8.000*", "05  *Mmax "},
         "$0  CW_PMS02.PFM"},
        // hand: the head moment 0 is the rule's maximum (2 x 0.0 = 0.0)
        {"an extreme in the ground below a table moment in the ground; the rule takes the head", 3.5, 22.0, 3.5, 22.0, 0.0,
         {"00      3.500*", "02     22.000*", "05  *極値 ", "00      9.000 ", "04     -8.000*", "05  *Mmax "},
         "$0  CW_PMS04.PFM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        Report rp = case_piles(1, 5);
        Kms& k = rp.kms[0];
        k.mmax_x[0] = c.xf, k.mmax[0] = c.mf, k.mgr_x[0] = c.xg, k.mgr[0] = c.mg;
        k.mmaxp_x[0] = 9.0, k.mmaxp[0] = -8.0, k.mhalf[0] = c.mh;
        const Lines d = doc_of([&](FILE* fp) { put_pms(rp, fp, 0, 0); });
        Lines rows;
        for (size_t i = 0; i < d.size(); ++i) {
            if (d[i] != "$0  CW_PMS01.PFM") continue;
            bool is_max = false;
            for (size_t j = i + 1; j < d.size() && d[j][0] != '$'; ++j) is_max |= d[j].rfind("05  ", 0) == 0;
            for (size_t j = i + 1; is_max && j < d.size() && d[j][0] != '$'; ++j) rows.push_back(d[j]);
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_TRUE(has(d, c.closing));
    }
}

// A pile without head shear carries its head moment down to the ground (2
// m here); a small bend below it is an extreme, not the embedded part's
// maximum. A head moment above the ground does not count: the embedded
// part's maximum may lie below a larger head moment.
TEST(KuiCasePages, AnExtremeInTheGroundBelowTheMomentAtTheGroundIsNoMmax) {
    InFolder dir;
    Report rp = case_piles(1, 5);
    Kms& k = rp.kms[0];
    k.mom[0] = {-300.0, -300.0, -300.0, -20.0, 0.0};
    k.mmax_x[0] = 3.4, k.mmax[0] = 7.8;
    Lines d = doc_of([&](FILE* fp) { put_kms(rp, fp, 0, 0); });
    EXPECT_TRUE(has(d, "04  *極値 "));
    EXPECT_FALSE(has(d, "04  *Mmax "));
    k.mom[0] = {-300.0, -100.0, 3.0, 5.0, 0.0};
    d = doc_of([&](FILE* fp) { put_kms(rp, fp, 0, 0); });
    EXPECT_TRUE(has(d, "04  *Mmax "));
}

// Axis units: hand, by the unit series and the 3/4/5 rule.
TEST(KuiDepthDiagram, AxisUnits) {
    struct Case {
        double peak, h;
        int a;
    };
    const Case cases[] = {{0.0, 0.1, 3}, {12.3, 2.5, 5}, {7.9, 2.0, 4}, {1.0, 0.25, 5}, {0.29, 0.1, 3}, {150.0, 50.0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peak);
        const MtAxis ax = mt_axis(c.peak);
        EXPECT_NEAR(ax.h, c.h, 1e-12);
        EXPECT_EQ(ax.a, c.a);
        EXPECT_NEAR(ax.s, 3600.0 / (2 * c.a * c.h), 1e-9);
    }
    EXPECT_EQ(mt_depth_range(20.0), 30.0);
    EXPECT_EQ(mt_depth_range(19.99), 20.0);
}

TEST(KuiDepthDiagram, Interpolation) {
    // Cubic y = x^3 through 0, 1, 2, 3: at 1.5 it is 3.375 exactly.
    const double xs[4] = {0, 1, 2, 3}, ys[4] = {0, 1, 8, 27};
    double out = 0;
    lagrange4(xs, ys, 1.5, out);
    EXPECT_NEAR(out, 3.375, 1e-12);
    // Two points: the straight line; three: the parabola y = x^2 at 0.5 is 0.25.
    const double y2[2] = {1, 3};
    lagrange_n(2, xs, y2, 0.25, out);
    EXPECT_NEAR(out, 1.5, 1e-12);
    const double y3[3] = {0, 1, 4};
    lagrange_n(3, xs, y3, 0.5, out);
    EXPECT_NEAR(out, 0.25, 1e-12);
    // Coincident abscissas: no division by zero, the nearest point's value.
    const double xd[2] = {1, 1}, yd[2] = {5, 6};
    lagrange_n(2, xd, yd, 1.2, out);
    EXPECT_TRUE(std::isfinite(out));
}

TEST(KuiDepthDiagram, FigureCommands) {
    for (int dan_sw : {0, 1}) {
        SCOPED_TRACE(dan_sw);
        InFolder dir;
        Report rp = case_piles(1, 5);
        rp.gaibu.dan_sw = dan_sw;
        // Case 12 of 13.
        const Kuh h0 = rp.kuh[0];
        const Kms k0 = rp.kms[0];
        rp.kuh.assign(13, h0);
        rp.kms.assign(13, k0);
        Kms& k = rp.kms[12];
        k.mmax_x[0] = 4.0, k.mmax[0] = 24.0;    // positive: leader to the left
        k.mmaxp_x[0] = 4.0, k.mmaxp[0] = -8.0;  // negative: to the right
        const Lines d = doc_of([&](FILE* fp) { make_zm_mt(rp, fp, 12, 0); });
        EXPECT_EQ(d, (Lines{"$1                  ZM_MT120.PZK"}));
        const auto f = parse_pzk(dir.file("ZM_MT120.PZK"));
        EXPECT_EQ(f.size_line, "46  64");
        // Moments: peak 24 (momp -8 when shown) -> h 5, a 5 (t = 25 <= 25); s = 3600 / 50 = 72.
        // Depth: last point 4 -> D 10, v 470. Max 24 at depth 4: X = 250 + trunc(49 x 72) = 3778, Y = 1250 + 1880.
        const auto m = f.texts(tqr::test::u8s(u8"Max= +24.000(kN・m)"));
        ASSERT_EQ(m.size(), 1u);
        // The label stands at the far end of its 630-unit leader, one
        // character (30) clear of the curve point; this row's curve runs
        // through its place above the leader, so it hangs under it:
        // 3130 + 60 + 12.
        EXPECT_EQ(m[0].v, (std::vector<int>{3778 - 630, 3130 + 72, 60, 60, 0, 2}));
        const auto mp = f.texts(tqr::test::u8s(u8"Max=  -8.000(kN・m)"));
        EXPECT_EQ(mp.size(), dan_sw == 0 ? 0u : 1u);
        if (dan_sw != 0 && !mp.empty()) {
            // X = 250 + trunc(17 x 72) = 1474. Along its leader to the right
            // (from 1474 + 30) the curves run through it above and under the
            // leader, so it stands on the other side of the point, ending
            // 30 before it: 1474 - 30 - 600, 12 above the leader.
            EXPECT_EQ(mp[0].v, (std::vector<int>{1474 - 630, 3118, 60, 60, 0, 2}));
            // Its leader runs to it, away from the fixed head's curve, not
            // to the right across that curve: from the point to the label's
            // far side.
            const auto ls = f.of_kind('L');
            EXPECT_NE(std::find_if(ls.begin(), ls.end(),
                                   [](const auto& c) { return c.v == std::vector<int>{1474, 3130, 1474 - 630, 3130, 0, 2}; }),
                      ls.end());
            EXPECT_EQ(std::find_if(ls.begin(), ls.end(),
                                   [](const auto& c) { return c.v == std::vector<int>{1474, 3130, 1474 + 630, 3130, 0, 2}; }),
                      ls.end());
        }
        EXPECT_EQ(f.texts(tqr::test::u8s(u8"杭頭ピンモーメント M (kN・m)")).size(), dan_sw == 0 ? 0u : 1u);
        const Lines raw = read_lines(dir.file("ZM_MT120.PZK"));
        EXPECT_EQ(has(raw, tqr::test::u8s(u8"#   杭頭ピンモーメント M")), dan_sw != 0);
        // Displacement: peak 1.0 -> h 0.25, a 5, labels -1.25 .. 1.25; depth labels 10 only.
        EXPECT_EQ(f.texts("-1.25").size(), 1u);
        EXPECT_EQ(f.texts("1.25").size(), 1u);
        EXPECT_EQ(f.texts("10").size(), 1u);
        EXPECT_EQ(f.texts("20").size(), 0u);
    }
}

// The fixed- and pinned-head maxima of a row at one depth, both positive
// (as in a pile whose head moments differ little): their leaders lie on one
// level and the label of the second, at its place on its leader, would
// stand on the first's. Laid out as the viewer shows it, no text stands on
// another or on a line; the texts are those of the maxima, the leaders
// where the maxima are.
// The ground mark (its hatching from 20 before its point to 300 after it,
// 50 to either side of the line) stands at the right end of the ground line
// unless a curve runs there, as a moment curve at its largest value does:
// then at the left end, then at the first clear stretch between.
TEST(KuiDepthDiagram, GroundMarkKeepsOffTheCurves) {
    MtFig f;
    f.v = 470.0;  // ground at 2 m: Y = 1250 + 2 x 470 = 2190
    const int Y = 2190;
    struct Case {
        const char* what;
        MtLines curves;
        int mark_x;
    };
    const Case cases[] = {
        {"no curve near the ground", {{2050, 900, 2100, 5000, 2}}, 3570},
        {"a curve's peak at the right end", {{3400, Y - 600, 3800, Y, 6}, {3800, Y, 3400, Y + 600, 6}}, 330},
        // The peak's curve is within 65 of the line (the mark's 50 and a
        // label's clearance of 15) from x 3400 + 400 x 535 / 600 = 3757 on:
        // the mark's stretch with its clearance must end before, x + 315 <
        // 3757, so the first step 100 to the left that fits is 3370.
        {"curves at both ends",
         {{3400, Y - 600, 3800, Y, 6}, {3800, Y, 3400, Y + 600, 6}, {300, Y - 300, 400, Y + 300, 2}},
         3370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mt_ground_mark_x(f, 2.0, c.curves), c.mark_x);
    }
}

TEST(KuiDepthDiagram, MaximaAtOneDepthKeepApart) {
    InFolder dir;
    MtFig f;
    f.ax[1] = mt_axis(3809.23);  // h 1000, a 4: s = 3600 / 8000 = 0.45
    f.dmax = 10.0, f.v = 470.0;
    ASSERT_NEAR(f.ax[1].s, 0.45, 1e-12);
    const double depth = 5.0;  // Y = 1250 + 5 x 470 = 3600
    // Curve points: X = 250 + trunc((M + 4000) x 0.45): 3764 for 3809.230, 3658 for 3575.481.
    const int Y = 3600, X1 = 3764, X2 = 3658;
    // Each curve a bend at its maximum, as a moment curve turns there.
    MtLines curves;
    for (int X : {X1, X2}) {
        curves.push_back({X - 400, Y - 800, X, Y, 2});
        curves.push_back({X, Y, X - 400, Y + 800, 2});
    }
    MtLines all = mt_fixed_lines(f, 2.0, mt_ground_mark_x(f, 2.0, curves));
    all.insert(all.end(), curves.begin(), curves.end());
    FILE* fz = pzk_create("ZM_MT000.PZK", "ZM_MT000.PZK    モーメント図");
    pzk_size(fz, 46, 64);
    mt_write(fz, curves);
    mt_max_labels(fz, f, {{3809.23, depth}, {3575.481, depth}}, all);
    rep_close(fz, "ZM_MT000.PZK");

    const auto notes = report_test::figure_legibility_notes(".", "ZM_MT000.PZK");
    std::string all_notes;
    for (const auto& n : notes) all_notes += n + "\n";
    EXPECT_TRUE(notes.empty()) << all_notes;
    const auto pzk = parse_pzk(dir.file("ZM_MT000.PZK"));
    // Leaders of 630 to the left of positive maxima.
    const auto has_leader = [&](int X) {
        for (const auto& c : pzk.of_kind('L'))
            if (c.v == std::vector<int>{X, Y, X - 630, Y, 0, 2}) return true;
        return false;
    };
    EXPECT_TRUE(has_leader(X1));
    EXPECT_TRUE(has_leader(X2));
    const auto m1 = pzk.texts(tqr::test::u8s(u8"Max=+3809.230(kN・m)"));
    const auto m2 = pzk.texts(tqr::test::u8s(u8"Max=+3575.481(kN・m)"));
    ASSERT_EQ(m1.size(), 1u);
    ASSERT_EQ(m2.size(), 1u);
    // The leaders lie on one level, 3028 to 3764: each label keeps 15 clear
    // of the other's leader, so neither stands on or under its own. Other
    // side of the point: 3764 + 30 + 600 and 3658 + 30 + 600 leave the
    // frame (4000). Beyond the first's far end (3134 - 15 - 600 = 2519) at
    // the leader's level the second's leader (from 3028) runs under it; a
    // line (75) higher on or under the leader the curves pass through; a
    // line higher beyond the end it is clear: (2519, 3588 - 75).
    EXPECT_EQ(m1[0].v, (std::vector<int>{2519, 3513, 60, 60, 0, 2}));
    // The second beyond its own far end (3028 - 15 - 600 = 2413), at the
    // leader's level: clear of the first's leader (from 3134) and under the
    // first's label.
    EXPECT_EQ(m2[0].v, (std::vector<int>{2413, 3588, 60, 60, 0, 2}));
}

TEST(KuiDepthDiagram, RowsWithFewOrNoPoints) {
    InFolder dir;
    Report none = case_piles(1, 0);
    const Lines d0 = doc_of([&](FILE* fp) { make_zm_mt(none, fp, 0, 0); });
    EXPECT_TRUE(d0.empty());
    for (int pts : {2, 3}) {
        Report rp = case_piles(1, pts);
        const Lines d = doc_of([&](FILE* fp) { make_zm_mt(rp, fp, 0, 0); });
        EXPECT_EQ(d, (Lines{"$1                  ZM_MT000.PZK"}));
        EXPECT_FALSE(parse_pzk(dir.file("ZM_MT000.PZK")).cmds.empty());
    }
    // A table of a row without points: head and footer only.
    const Lines t = doc_of([&](FILE* fp) { put_kms(none, fp, 0, 0); });
    EXPECT_FALSE(has(t, "$0  CW_KMS01.PFM"));
    EXPECT_TRUE(has(t, "$0  CW_KMS02.PFM"));
}

}  // namespace
