// The pile stress pages on hand-filled records: the judgement of compression
// and tension, the band of the allowable axial compressive stress, the pages
// below the joint and the section pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;

using Lines = std::vector<std::string>;

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }
// The number of lines that hold s.
long count_of(const Lines& l, const std::string& s) {
    return std::count_if(l.begin(), l.end(), [&](const std::string& x) { return x.find(s) != std::string::npos; });
}
int count(const Lines& l, const std::string& s) { return static_cast<int>(std::count(l.begin(), l.end(), s)); }

// The value lines that follow the n-th placing of `page` (from 0).
Lines values_after(const Lines& doc, const std::string& page, int nth = 0) {
    Lines out;
    auto it = doc.begin();
    for (int i = 0; i <= nth; ++i) {
        it = std::find(i == 0 ? it : it + 1, doc.end(), page);
        if (it == doc.end()) return out;
    }
    for (++it; it != doc.end() && !it->empty() && (*it)[0] != '$'; ++it) out.push_back(*it);
    return out;
}

// The 400-class constants of the allowable axial compressive stress.
void steel400(Kou& k, int r) {
    const int c[9] = {18, 140, 0, 92, 140, 0, 0, 0, 6700};
    std::copy(c, c + 9, k.strs[r].kt);
    k.strs[r].ka = 0.82, k.strs[r].kb = 1200000.0;
}

Report stress_piles(int rows) {
    Report rp;
    rp.kui_hon = rows, rp.n_kui = rows, rp.n_case = 1;
    rp.kou_nm400 = "SKK400", rp.kou_nm490 = "SKK490";
    rp.kozo.kui_nm2[0] = rows == 2 ? "前  杭" : "鋼管杭";
    rp.kozo.kui_nm2[1] = "後  杭";
    rp.kozo.kui_nm[0] = rows == 2 ? "前杭" : " 杭 ";
    rp.kozo.kui_nm[1] = "後杭";
    Kou k;
    k.jisin = 0, k.kbn = 2;
    for (int r = 0; r < rows; ++r) {
        rp.kui_kou_nm[r] = "SKK400";
        k.strs[r].N = 500.0, k.strs[r].M = 300.0, k.strs[r].lk = 1000.0, k.strs[r].r = 27.8, k.strs[r].lr = 36.0;
        k.strs[r].sta = 140, k.strs[r].sta_t = 140, k.strs[r].sca = 125, k.strs[r].A = 345.7, k.strs[r].Z = 6676, k.strs[r].sc = 14.5, k.strs[r].sb = 44.9;
        k.strs[r].hi = 0.437, k.strs[r].st = 30.0;
        steel400(k, r);
    }
    rp.kou.push_back(k);
    rp.kour.push_back(k);
    return rp;
}

template <class F>
Lines doc_of(F&& write) {
    FILE* fp = rep_create("T.PDT");
    write(fp);
    rep_close(fp, "T.PDT");
    return read_cp932_lines("T.PDT");
}

TEST(KuiStressPages, Judgement) {
    struct Case {
        const char* what;
        double n, hi, st, sba;
        Lines tail;  // keys 12 to 16
    };
    const Case cases[] = {
        // Each check ends in its verdict word.
        {"compression", 500, 0.999, 0, 140, {"12   0.999", "13  < ", "14  1.000  OK ", "15  ", "16  "}},
        {"no axial force", 0, 0.5, 0, 140, {"12   0.500", "13  < ", "14  1.000  OK ", "15  ", "16  "}},
        {"ratio 1", 500, 1.0, 0, 140, {"12   1.000", "13  ≧", "14  1.000  OUT", "15  ", "16  "}},
        // The tension side's stress and its allowable to 0.1 N/mm2, as judged.
        {"tension", -1, 0.5, 139.6, 140, {"12  ", "13  ", "14  ", "15  139.6", "16  < 140.0  OK"}},
        {"tension at the limit", -1, 0.5, 140, 140, {"12  ", "13  ", "14  ", "15  140.0", "16  ≧140.0 OUT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        Report rp = stress_piles(1);
        Kou& k = rp.kou[0];
        k.strs[0].N = c.n, k.strs[0].hi = c.hi, k.strs[0].st = c.st, k.strs[0].sta = c.sba, k.strs[0].sta_t = c.sba;
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        const Lines v = values_after(d, "$0  CW_KORK08.PFM");
        ASSERT_EQ(v.size(), 17u);
        EXPECT_EQ(v[0], "50  鋼管杭");
        EXPECT_EQ(Lines(v.begin() + 12, v.end()), c.tail);
    }
}

TEST(KuiStressPages, AllowableStressBands) {
    struct Case {
        const char* what;
        double lr;
        int jisin, kbn;
        const char* page;
        Lines values;
    };
    // l/r with the three decimals sigma_ca is computed from (92.010 shows
    // why the long-column formula holds), sigma_ca to 0.1 N/mm2.
    const Case cases[] = {
        {"lower limit, ordinary", 18.0, 0, 2, "$0  CW_KORK02.PFM", {"00   杭  (SKK400)", "01   18.000", "02   18", "03  125.0"}},
        {"lower limit, earthquake", 18.0, 1, 2, "$0  CW_KORK05.PFM",
         {"00   杭  (SKK400)", "01   18.000", "02   18", "03   140", "04  125.0", "08  x 1.5"}},
        {"upper limit, ordinary", 92.0, 0, 2, "$0  CW_KORK03.PFM",
         {"00   杭  (SKK400)", "01   18", "02   92.000", "03   92", "04   140", "05  0.82", "06  18)", "07  125.0"}},
        {"upper limit, uplift", 92.0, 0, 1, "$0  CW_KORK06.PFM",
         {"00   杭  (SKK400)", "01   18", "02   92.000", "03   92", "04   140", "05  0.82", "06  18)", "07  125.0"}},
        {"long column, ordinary", 92.01, 0, 2, "$0  CW_KORK04.PFM",
         {"00   杭  (SKK400)", "01   92.010", "02   92", "03   1200000", "04  6700", "05  125.0"}},
        {"long column, earthquake", 120.0, 1, 1, "$0  CW_KORK07.PFM",
         {"00   杭  (SKK400)", "01  120.000", "02   92", "03   1200000", "04  6700", "05  125.0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        Report rp = stress_piles(1);
        Kou& k = rp.kou[0];
        k.strs[0].lr = c.lr, k.jisin = c.jisin, k.kbn = c.kbn;
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        EXPECT_EQ(values_after(d, c.page), c.values);
    }
}

// The page names where each check stands and, when the records give it,
// the corroded section checked there and its grade, one line per row
// (the first under the where line, the last one with the blank after it).
TEST(KuiStressPages, NamesTheCheckedSectionAndGrade) {
    InFolder dir;
    Report rp = stress_piles(2);
    Kou& k = rp.kou[0];
    k.strs[0].x = 2.05, k.strs[1].x = 0.0;
    const double front[4] = {1470.0, 7.0, 0.0, 0.0}, rear[4] = {1479.0, 20.5, 0.0, 0.0};
    std::copy(front, front + 4, k.strs[0].dim);
    std::copy(rear, rear + 4, k.strs[1].dim);
    const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_EQ(values_after(d, "$0  CW_KORK0C.PFM"), Lines{"00  〔照査位置 杭頭から〕 前杭 2.050m 後杭 0.000m"});
    EXPECT_EQ(values_after(d, "$0  CW_KORK0C.PFM", 1), Lines{"00  〔照査断面 腐食後(mm)〕 前杭 φ1470.0×7.0 (SKK400)"});
    EXPECT_EQ(values_after(d, "$0  CW_KORK01.PFM"), Lines{"00                          後杭 φ1479.0×20.5 (SKK400)"});
    // H piles name depth, flange width, web and flange thickness.
    InFolder dir2;
    rp.hkui_sw = 1;
    const double h[4] = {425.6, 404.6, 17.6, 32.6};
    std::copy(h, h + 4, k.strs[0].dim);
    const Lines e = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_EQ(values_after(e, "$0  CW_KORK0C.PFM", 1),
              Lines{"00  〔照査断面 腐食後(mm)〕 前杭 H425.6×404.6×17.6×32.6 (SKK400)"});
    // Records that give no section (an earlier file): the where line alone.
    InFolder dir3;
    for (auto& r : k.strs) std::fill(std::begin(r.dim), std::end(r.dim), 0.0);
    const Lines f = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_FALSE(has(f, "$0  CW_KORK0C.PFM"));
    EXPECT_EQ(values_after(f, "$0  CW_KORK01.PFM"), Lines{"00  〔照査位置 杭頭から〕 前杭 2.050m 後杭 0.000m"});
}

TEST(KuiStressPages, BelowTheJoint) {
    // The part below the joint is checked at the joint, with the joint's
    // reduction, or at its own largest moment below it without: the title
    // names the section by its length from the pile head, and the reduction
    // shows only where the check is the joint's.
    struct Case {
        const char* what;
        int joint0, joint1;
        double teigen;
        double x;
        int at_joint;
        const char* title;
        const char* note;    // the line under the title, or ""
        const char* factor;  // key 08 of the first-band page below the joint, or ""
    };
    const Case cases[] = {
        {"rear row only, 100 %, at the joint", 0, 1, 100.0, 28.0, 1, "00  〔継手より下 杭頭から〕 後杭 28.000m(継手位置)",
         "", ""},
        {"rear row only, 90 %, at the joint", 0, 1, 90.0, 28.0, 1, "00  〔継手より下 杭頭から〕 後杭 28.000m(継手位置)",
         "00    (継手位置の許容応力度は90.0%とする)", "08  x 0.90"},
        {"rear row only, 90 %, below the joint", 0, 1, 90.0, 30.0, 0, "00  〔継手より下 杭頭から〕 後杭 30.000m", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        Report rp = stress_piles(2);
        rp.gaibu.tugite_umu[0] = c.joint0, rp.gaibu.tugite_umu[1] = c.joint1;
        rp.gaibu.tugite_teigen = c.teigen;
        rp.gaibu.kui_type2[1] = 2;
        rp.kou[0].strs[1].lr = rp.kour[0].strs[1].lr = 10.0;
        rp.kour[0].strs[1].x = c.x;
        rp.kour[0].strs[1].at_joint = c.at_joint;
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        EXPECT_EQ(values_after(d, "$1  CW_KORK01.PFM"), Lines{c.title});
        // The first title, above the tables of the case, names the sections
        // above the joint.
        const Lines up = values_after(d, "$0  CW_KORK01.PFM");
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].substr(0, 4 + std::string("〔照査位置 杭頭から〕").size()), "00  〔照査位置 杭頭から〕");
        EXPECT_EQ(values_after(d, "$0  CW_KORK01.PFM", 1), c.note[0] ? Lines{c.note} : Lines{});
        // The table below the joint has the rear row's column only.
        const Lines t = values_after(d, "$0  CW_KORK08.PFM", 1);
        ASSERT_EQ(t.size(), 17u);
        EXPECT_EQ(t[0], "51  後  杭");
        EXPECT_EQ(t[1].substr(0, 2), "17");
        // The first-band page below the joint, labelled with the grade below it.
        const char* page = c.factor[0] ? "$0  CW_KORK05.PFM" : "$0  CW_KORK02.PFM";
        const Lines p = values_after(d, page, c.factor[0] ? 0 : 1);
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p[0], "00  後 杭(SKK490)");
        EXPECT_EQ(has(p, c.factor), c.factor[0] != 0);
    }
    // No joint: nothing below.
    InFolder dir;
    Report rp = stress_piles(2);
    const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_FALSE(has(d, "$1  CW_KORK01.PFM"));
    // Earthquake with 90 %: "x 1.5 x 0.90"; second band "・0.90".
    rp.gaibu.tugite_umu[0] = 1, rp.gaibu.tugite_teigen = 90.0;
    rp.kour[0].jisin = 1, rp.kour[0].strs[0].lr = 10.0, rp.kour[0].strs[0].at_joint = 1;
    const Lines e = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_TRUE(has(e, "08  x 1.5 x 0.90"));
    rp.kour[0].strs[0].lr = 50.0;
    const Lines e2 = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_TRUE(has(e2, "08  ・0.90"));
}

TEST(KuiStressPages, GoverningSectionBelowTheJointNamesTheGradeItWasCheckedWith) {
    // One row, 400 grade above a joint and 490 below. A check with the 490
    // constants stands below the joint (its moment in the ground governs);
    // one with the 400 constants above it.
    struct Case {
        const char* what;
        int joint;
        bool lower_constants;
        const char* label;
    };
    const Case cases[] = {
        {"checked above the joint", 1, false, "00   杭  (SKK400)"},
        {"checked below the joint", 1, true, "00   杭  (SKK490)"},
        {"no joint", 0, true, "00   杭  (SKK400)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InFolder dir;
        Report rp = stress_piles(1);
        rp.gaibu.tugite_umu[0] = c.joint;
        rp.gaibu.kui_type[0] = 1, rp.gaibu.kui_type2[0] = 2;
        if (c.lower_constants) {
            const int k490[9] = {16, 185, 0, 79, 185, 0, 0, 0, 5000};
            std::copy(k490, k490 + 9, rp.kou[0].strs[0].kt);
            rp.kou[0].strs[0].ka = 1.2;
        }
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        // L/r 36 lies in the second band of both grades.
        const Lines p = values_after(d, "$0  CW_KORK03.PFM");
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(p[0], c.label);
    }
}

// The check of a row with a joint names the part it lies in: a method that
// gives one maximum for the whole wall (Chang's) may find it below the
// joint (9.551 m from the head, the joint at 9.000 m).
TEST(KuiStressPages, CheckPositionNamesThePartItLiesIn) {
    const struct {
        double x;
        const char* says;
    } cases[] = {{8.5, "00  〔照査位置 杭頭から〕  杭  8.500m(継手より上)"},
                 {9.551, "00  〔照査位置 杭頭から〕  杭  9.551m(継手より下)"}};
    for (const auto& c : cases) {
        InFolder dir;
        Report rp = stress_piles(1);
        rp.gaibu.tugite_umu[0] = 1;
        rp.kua.assign(1, Kua{});
        rp.kua[0].tugite = 9.0;
        rp.kou[0].strs[0].x = c.x;
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        EXPECT_TRUE(has(d, c.says)) << c.x;
    }
}

// An H pile bent about its strong axis prints its flange and the allowable
// bending stress of lateral-torsional buckling (road-bridge rule, SM490
// class: 185 - 3.8 (l/b - 4.0)); l 15.021 m over b 0.407 m is 36.907, beyond
// 30: the stress check takes the value at 30 (86.2) and its verdict follows
// its ratio (0.437, OK); the l/b limit is a check of its own, (l/b) / 30 =
// 36.907 / 30 = 1.230 > 1, OUT, with a note that names the pile. l/r 143.1
// gets the note of the slenderness limit.
TEST(KuiStressPages, FlangeBeyondTheBucklingRuleFailsItsOwnCheck) {
    InFolder dir;
    Report rp = stress_piles(1);
    Kou& k = rp.kou[0];
    const int k490[9] = {16, 185, 0, 79, 185, 0, 0, 0, 5000};
    std::copy(k490, k490 + 9, k.strs[0].kt);
    k.strs[0].lk = 1502.1, k.strs[0].lr = 143.1, k.strs[0].sta = 86.2, k.strs[0].ltb_b = 0.407, k.strs[0].ltb_awac = 0.503;
    k.strs[0].hi = 0.437;
    const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_TRUE(has(d, "14  1.000  OK ")) << "the stress verdict follows its ratio";
    // A record of an earlier run names no lateral-torsional length: the
    // buckling length stands for it, and the page says so.
    EXPECT_TRUE(has(d, "00      l = L = 15.021 m (座屈長)"));
    EXPECT_TRUE(has(d, "00      b = 0.407 m, l/b = 36.907 (b : l 内の最小幅)"));
    EXPECT_TRUE(has(d, "00      σbal = 185 - 3.8 x (30.000 - 4.0) = 86.2 N/mm$U2$Z"));
    EXPECT_TRUE(has(d, "00      l/b の上限 : (l/b)/30 = 36.907/30 = 1.230 > 1.000 : OUT"));
    EXPECT_TRUE(has(d, "00      ※ 杭  l/b > 30 : 横ねじれ座屈の規定の適用範囲外"));
    // One row: its buckling length is the cantilever's 2 (h + 1/beta).
    EXPECT_TRUE(has(d, "00        断面を深くすると 1/β が長くなり l = 2 (h + 1/β) も延びる"));
    EXPECT_TRUE(has(d, "00   ※ 杭  l/r = 143.100 > 120 : 道路橋示方書の圧縮部材の細長比の上限を超える"));
}

// One row of the curtain type on H piles bent about the strong axis (HSECTION
// on the welded H 428 x 527 x 20 x 35, corroded 425 x 524 x 17 x 32, h 4.500,
// 1/beta 1.001/0.353840 = 2.829, h + 1/beta = 7.329 m). In the plane of the
// load the row is a cantilever about the strong axis, L = 2 x 7.329 = 14.658 m,
// r = 0.185 m; along the row the deck holds the heads against turning, L =
// 7.329 m about the weak axis, r = 0.139 m (Specifications for Highway Bridges,
// Part II, the table of effective buckling lengths). Hand: 1465.8/18.5 =
// 79.232 > 732.9/13.9 = 52.727, the plane governs. The flange is held at the
// head: l = 7.329 m, l/b = 7.329/0.524 = 13.987, sigma_bal = 185 - 3.8 x
// (13.987 - 4.0) = 147.0 N/mm$U2$Z (Part II, the compression flange of an I
// section), l/b limit 13.987/30 = 0.466.
TEST(KuiStressPages, OneRowOfHPilesTakesEachAxisAndTheFlangeFromTheHead) {
    InFolder dir;
    Report rp = stress_piles(1);
    rp.hkui_sw = 1;
    rp.gaibu.zakutu_sw = 1;
    Kou& k = rp.kou[0];
    const int k490[9] = {16, 185, 0, 79, 185, 0, 0, 0, 5000};
    Kui_strs_record& s = k.strs[0];
    std::copy(k490, k490 + 9, s.kt);
    s.lk = 1465.8, s.r = 18.5, s.lr = 79.232, s.sta = 147.0, s.ltb_b = 0.524, s.ltb_awac = 0.366;
    s.lk_plane = 1465.8, s.r_plane = 18.5, s.lk_row = 732.9, s.r_row = 13.9, s.ltb_l = 732.9;
    s.bl_h = 4.5, s.bl_depth = 2.829, s.bl_top = 0.0, s.bl_sum = 0.0, s.bl_beta = 0.353840;
    const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_TRUE(has(d, "00      l = h + 1/β = 7.329 m : 圧縮フランジの固定点間"));
    EXPECT_TRUE(has(d, "00        (上部工が拘束する杭頭から仮想固定点まで)"));
    EXPECT_TRUE(has(d, "00      b = 0.524 m, l/b = 13.987 (b : l 内の最小幅)"));
    EXPECT_TRUE(has(d, "00      σbal = 185 - 3.8 x (13.987 - 4.0) = 147.0 N/mm$U2$Z"));
    EXPECT_TRUE(has(d, "00      l/b の上限 : (l/b)/30 = 13.987/30 = 0.466 ≦ 1.000 : OK"));
    EXPECT_TRUE(has(d, "00   ※ 杭  座屈長 L = 2 (h + 1/β) = 2 x (4.500 + 2.829) m = 1465.8 cm"));
    EXPECT_TRUE(has(d, "00      h = 4.500 m : 突出長 (杭頭から地表面まで)"));
    EXPECT_TRUE(has(d, "00      1/β = 1.001/0.353840 = 2.829 m"));
    EXPECT_TRUE(has(d, "00      杭列方向 : L = h + 1/β = 732.9 cm"));
    EXPECT_TRUE(has(d, "00        上部工が杭頭の回転を拘束 (水平移動は自由) : 両端固定の柱"));
    // r with the 0.01 cm l/r is worked from, and the rule's margin named.
    EXPECT_TRUE(has(d, "00        1.001 : Σβi・li = 1 に 0.1 % の余裕 (座屈長を長めに取る)"));
    EXPECT_TRUE(has(d, "00      l/r 荷重面内 (強軸) = 1465.8/18.50 = 79.232"));
    EXPECT_TRUE(has(d, "00      l/r 杭列方向 (弱軸) = 732.9/13.90 = 52.727"));
    EXPECT_TRUE(has(d, "00      σca は大きい方の l/r = 79.232 (荷重面内) による"));
}

// A sheet-pile wall's 1/beta names the corroded layers its sum is made of,
// which no table of its pages prints, two to a line; a file of an earlier
// run names none and the sum stands alone. Hand: 1.000 x 0.150000 + 1.500 x
// 0.160000 + 0.500 x 0.170000 + 1.000 x 0.180000 = 0.150000 + 0.240000 +
// 0.085000 + 0.180000 = 0.655000 over 4.000 m; the next layer's beta 0.190000
// takes the rest, (1.001 - 0.655000)/0.190000 = 1.821, 1/beta = 5.821 m.
TEST(KuiStressPages, SheetPileDepthNamesTheLayersOfItsSum) {
    for (const bool layers : {true, false}) {
        SCOPED_TRACE(layers);
        InFolder dir;
        Report rp = stress_piles(1);
        rp.kei_sw = 2;
        rp.gaibu.zakutu_sw = 1;
        Kui_strs_record& s = rp.kou[0].strs[0];
        s.bl_h = 4.5, s.bl_depth = 5.821, s.bl_top = 4.0, s.bl_sum = 0.655, s.bl_beta = 0.19;
        if (layers) {
            const double l[] = {1.0, 1.5, 0.5, 1.0}, b[] = {0.15, 0.16, 0.17, 0.18};
            std::copy(l, l + 4, s.bl_l);
            std::copy(b, b + 4, s.bl_b);
        }
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        EXPECT_TRUE(has(d, "00      1/β = 4.000 + (1.001 - 0.655000)/0.190000 = 5.821 m"));
        EXPECT_EQ(has(d, "00        Σβi・li = 1.000 x 0.150000 + 1.500 x 0.160000"), layers);
        EXPECT_EQ(has(d, "00                  + 0.500 x 0.170000 + 1.000 x 0.180000 = 0.655000"), layers);
        EXPECT_TRUE(has(d, "00        (βi = (kh・B/4EI)^(1/4) : 腐食後の断面の各層)"));
    }
}

// The lateral-torsional line prints the value its own operands give and the
// local-buckling bound takes the smaller on a line of its own (HSECTION with
// an 18 mm flange, corroded 425 x 524 x 17 x 15, as an earlier run recorded
// it: l = L = 13.794 m). Hand: l/b = 13.794/0.524 = 26.324, sigma_bal = 185 -
// 3.8 x 22.324 = 100.2; b/t = 524/30 = 17.467 > 11.2, sigma_cal = 23000 x
// (1/16)^2 = 89.8 (the upper limit 16 taken); sigma_ba = min(100.2, 89.8) =
// 89.8 (Specifications for Highway Bridges, Part II).
TEST(KuiStressPages, LateralTorsionalValueAndTheLocalBoundEachOnTheirLine) {
    InFolder dir;
    Report rp = stress_piles(1);
    rp.hkui_sw = 1;
    rp.gaibu.zakutu_sw = 1;
    Kou& k = rp.kou[0];
    const int k490[9] = {16, 185, 0, 79, 185, 0, 0, 0, 5000};
    Kui_strs_record& s = k.strs[0];
    std::copy(k490, k490 + 9, s.kt);
    s.lk = 1379.4, s.r = 18.3, s.lr = 75.377, s.sta = 89.8, s.sca = 55.2;
    s.ltb_b = 0.524, s.ltb_awac = 0.854;
    s.dim[0] = 425.0, s.dim[1] = 524.0, s.dim[2] = 17.0, s.dim[3] = 15.0;
    const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
    EXPECT_TRUE(has(d, "00      σbal = 185 - 3.8 x (26.324 - 4.0) = 100.2 N/mm$U2$Z"));
    EXPECT_TRUE(has(d, "00      σcal (フランジ) = 23000 x (1/16.000)^2 = 89.8 N/mm$U2$Z"));
    // b/t = 524 / (2 x 15) = 17.467 beyond the rule's upper 16: the formula
    // is worked at 16 and the line says so.
    EXPECT_TRUE(has(d, "00        b/t = 17.467 > 16.0 : 式の適用範囲の上限 16.0 で計算 (上限を超える断面は不可)"));
    EXPECT_TRUE(has(d, "00      σba = min(σbal, σcal) = min(100.2, 89.8) = 89.8 N/mm$U2$Z"));
}

// A thin pipe wall after corrosion (KURODA on a 2000 x 9 mm pipe: 1997.6 x
// 7.8 mm): the road-bridge rule for local buckling of a circular tube, 490
// class, 185 - 0.57 (R/t - 40) beyond R/t 40: R/t = (1997.6 - 7.8) / 15.6 =
// 127.551, sigma_cal = 185 - 0.57 x 87.551 = 135.1. The column formula gives
// 185.0 (l/r 15.501 up to 16), which the page of the allowable axial
// compressive stress prints; the notes reduce it to 185.0 x 135.1 / 185 and
// bound sigma_ba by sigma_cal; an earthquake case takes 1.5 on both.
TEST(KuiStressPages, ThinPipeWallReducesTheAllowablesWithItsNotes) {
    const struct {
        int jisin;
        double sba, sca;
        const char* sca_line;
        const char* sba_line;
    } cases[] = {
        {0, 135.1, 135.1, "00      σca = σcag x σcal/185 = 185.0 x 135.1/185 = 135.1 N/mm$U2$Z",
         "00      σba = σcal = 135.1 N/mm$U2$Z"},
        {1, 202.7, 202.7, "00      σca = σcag x σcal/185 = 277.5 x 135.1/185 = 202.7 N/mm$U2$Z",
         "00      σba = σcal x 1.5 = 202.7 N/mm$U2$Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jisin);
        InFolder dir;
        Report rp = stress_piles(1);
        Kou& k = rp.kou[0];
        const int k490[9] = {16, 185, 0, 79, 185, 0, 0, 0, 5000};
        std::copy(k490, k490 + 9, k.strs[0].kt);
        k.strs[0].ka = 1.2;
        k.jisin = c.jisin;
        k.strs[0].lr = 15.501, k.strs[0].sta = c.sba, k.strs[0].sca = c.sca;
        k.strs[0].dim[0] = 1997.6, k.strs[0].dim[1] = 7.8;
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        EXPECT_TRUE(has(d, "00      R/t = (D-t)/(2t) = (1997.6-7.8)/(2 x 7.8) = 127.551 > 40"));
        EXPECT_TRUE(has(d, "00      σcal = 185 - 0.57 x (127.551 - 40) = 135.1 N/mm$U2$Z"));
        EXPECT_TRUE(has(d, c.sca_line));
        EXPECT_TRUE(has(d, c.sba_line));
        // The formula's own value on its page, before the reduction.
        EXPECT_TRUE(has(d, c.jisin == 0 ? "03  185.0" : "04  277.5"));
    }
}

// Documents stored with the buckling length of the protrusion alone (option
// 0) keep it, and the page says that it is shorter than the length to the
// virtual fixed point of the column check (so l/r and l/b are understated);
// the default option prints nothing. A row whose head is free to turn (one
// row of the curtain type, a free-standing wall) is a cantilever column,
// fixed at the virtual fixed point and free at its head: its length is
// doubled (Euler's effective length 2 l), and every stress page says so and
// why; two rows under the deck print no such line.
TEST(KuiStressPages, BucklingLengthRuleIsNoted) {
    const struct {
        int kui_hon, kozo_sw, zakutu;
        const char* length;  // the cantilever's line, or null
        const char* why;
        const char* protrusion;  // the lines of option 0, or null
        const char* shorter;
    } cases[] = {
        {2, 0, 1, nullptr, nullptr, nullptr, nullptr},
        {2, 0, 0, nullptr, nullptr, "00   ※前杭 座屈長 l = 突出長 10.000 m (座屈長の指定 0 : 旧データ)",
         "00      仮想固定点までの h + 1/β より短く、l/r・l/b を小さく見積もる"},
        {1, 0, 1, "00   ※ 杭  座屈長 L = 2 (h + 1/β) = 1000.0 cm", "00      杭頭の回転が拘束されない一列杭 : 荷重面内は片持ち柱",
         nullptr, nullptr},
        {1, 0, 0, "00   ※ 杭  座屈長 L = 2 h = 1000.0 cm", "00      杭頭の回転が拘束されない一列杭 : 荷重面内は片持ち柱",
         "00   ※ 杭  座屈長 l = 2 x 突出長 = 10.000 m (座屈長の指定 0 : 旧データ)",
         "00      仮想固定点までの 2 (h + 1/β) より短く、l/r・l/b を小さく見積もる"},
        {1, 1, 1, "00   ※ 杭  座屈長 L = 2 (h + 1/β) = 1000.0 cm", "00      自立式 : 片持ち柱", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kui_hon << " rows, kozo_sw " << c.kozo_sw << ", zakutu " << c.zakutu);
        InFolder dir;
        Report rp = stress_piles(c.kui_hon);
        rp.kozo_sw = c.kozo_sw;
        rp.gaibu.zakutu_sw = c.zakutu;
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        EXPECT_EQ(count_of(d, "座屈長 L = "), c.length == nullptr ? 0 : c.kui_hon);
        EXPECT_EQ(count_of(d, "片持ち柱"), c.length == nullptr ? 0 : c.kui_hon);
        if (c.length != nullptr) {
            EXPECT_TRUE(has(d, c.length));
        }
        if (c.why != nullptr) {
            EXPECT_TRUE(has(d, c.why));
        }
        EXPECT_EQ(count_of(d, "旧データ"), c.protrusion == nullptr ? 0 : c.kui_hon);
        if (c.protrusion != nullptr) {
            EXPECT_TRUE(has(d, c.protrusion));
        }
        if (c.shorter != nullptr) {
            EXPECT_TRUE(has(d, c.shorter));
        }
    }
}

// A pulled H pile whose flange buckles laterally: the table holds the
// tension side to the allowable tensile stress, the note the compression
// side sigma_bc - |sigma_t| to sigma_ba (road-bridge rule for axial tension
// with bending): 64.9 - 14.0 = 50.9 against 93.8 passes; with sigma_bc 110.0,
// 110.0 - 14.0 = 96.0 fails though the tension side 124.0 < 185.0.
TEST(KuiStressPages, PulledHPileChecksBothSides) {
    struct Case {
        double sbc;
        const char* row16;
        const char* note;
    };
    const Case cases[] = {
        {64.9, "16  < 185.0  OK", "00   ※ 杭  引張時の圧縮側 σbc-|σt| = 64.9-14.0 = 50.9 < σba 93.8"},
        // The cell whose tension side holds points to the note, which names
        // the pile and the side that fails.
        {110.0, "16  < 185.0 ※", "00   ※ 杭  引張時の圧縮側 σbc-|σt| = 110.0-14.0 = 96.0 ≧ σba 93.8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sbc);
        InFolder dir;
        Report rp = stress_piles(1);
        Kou& k = rp.kou[0];
        k.strs[0].N = -500, k.strs[0].sc = -14.0, k.strs[0].sb = c.sbc;
        k.strs[0].st = 14.0 + c.sbc, k.strs[0].ss = c.sbc - 14.0;
        k.strs[0].sta = 93.8, k.strs[0].sta_t = 185.0;
        k.strs[0].lk = 1139.6, k.strs[0].ltb_b = 0.407, k.strs[0].ltb_awac = 0.503;
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        EXPECT_TRUE(has(d, c.row16));
        EXPECT_TRUE(has(d, c.note));
        EXPECT_EQ(has(d, "00      引張杭の圧縮側応力度 : OUT"), c.sbc > 100.0);
    }
}

TEST(KuiStressPages, CurtainPlateNote) {
    for (int kozo_sw : {0, 1}) {
        SCOPED_TRACE(kozo_sw);
        InFolder dir;
        Report rp = stress_piles(1);
        rp.kozo_sw = kozo_sw, rp.gaibu.cw_jyu_sw = 1;
        rp.kou[0].strs[0].cw_w = 12.5;
        const Lines d = doc_of([&](FILE* fp) { put_kork(rp, fp, 0); });
        EXPECT_EQ(has(d, "$0  CW_KORKA.PFM"), kozo_sw == 0);
        if (kozo_sw == 0) {
            EXPECT_EQ(values_after(d, "$0  CW_KORKA.PFM"), (Lines{"00   杭 ", "01    12.500"}));
        }
    }
}

// Two rows with 3 and 5 sections, the first starting at +2.0 and +1.0.
Report sections(int n0, int n1, int cases) {
    Report rp = stress_piles(2);
    rp.kh2_sw = 1;
    rp.fsk.assign(1, Fsk{});
    rp.fsk[0].lv1[0][0] = 2.0, rp.fsk[0].lv1[1][0] = 1.0;
    const int n[2] = {n0, n1};
    for (int r = 0; r < 2; ++r) {
        Kh2Kui t;
        t.n = n[r];
        for (int j = 0; j < n[r]; ++j) {
            t.a.push_back(300), t.z.push_back(6000), t.l.push_back(1000), t.r.push_back(28);
            t.lr.push_back(30), t.len.push_back(2.5);
        }
        Kh2Sec s;
        s.n = 100, s.m = 50, s.sba = 140, s.sca = 120, s.sc = 3.3, s.sbc = 8.3, s.hi = 0.1;
        const int c[9] = {18, 140, 0, 92, 140, 0, 0, 0, 6700};
        std::copy(c, c + 9, s.ca_c);
        s.ca_k = 0.82, s.ca_a = 1200000;
        t.sec.assign(cases, std::vector<Kh2Sec>(n[r], s));
        rp.kh2_kui.push_back(t);
    }
    return rp;
}

TEST(KuiStressPages, SectionPages) {
    InFolder dir;
    Report rp = sections(3, 5, 1);
    const Lines d = doc_of([&](FILE* fp) { put_kork_sec(rp, fp, 0); });
    EXPECT_EQ(count(d, "$0  CW_KORK00.PFM") + count(d, "$1  CW_KORK00.PFM"), 3);
    EXPECT_EQ(count(d, "$1  CW_KORK10.PFM"), 2);
    EXPECT_EQ(count(d, "$0  CW_KORK11.PFM"), 2);
    // Running elevations: front +2.000 .. -0.500, rear +1.000 .. -1.500; the
    // rear's fourth section continues from -6.500.
    EXPECT_EQ(values_after(d, "$0  CW_KORK00.PFM"),
              (Lines{"00  [前  杭]", "33      +2.000", "34      -0.500", "01  [後  杭]", "35      +1.000", "36      -1.500"}));
    EXPECT_EQ(values_after(d, "$1  CW_KORK10.PFM"), (Lines{"00  [後  杭]", "33      -6.500", "34      -9.000"}));
    // The extra sections' table: keys 01 to 16, no header, stresses without decimals.
    const Lines t = values_after(d, "$0  CW_KORK11.PFM");
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t[0].substr(0, 2), "01");
    EXPECT_EQ(t[9], "10           3");
    // A case beyond the tables falls back to the check at the maximum moment.
    Report beyond = sections(3, 5, 1);
    beyond.kou.push_back(beyond.kou[0]);
    beyond.kour.push_back(beyond.kour[0]);
    const Lines b = doc_of([&](FILE* fp) { put_kork_sec(beyond, fp, 1); });
    EXPECT_FALSE(has(b, "$0  CW_KORK00.PFM"));
    EXPECT_TRUE(has(b, "$0  CW_KORK08.PFM"));
}

}  // namespace
