// The embedment-length chapter on hand-written K_NEIRE.SIK / K_TUGIT.SIK
// files: the document name, the governing case, both rules' pages and
// their arithmetic, the parts present by file, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using tqr::test::u8s;
using Lines = std::vector<std::string>;

struct Rec {
    double l0 = 5.0, lreq = 7.5, d = 1.5, x = 2.5, e = 2.0e8, khm = 0.0, beta = 0.0;
    std::vector<std::array<double, 5>> layers;  // li, khi, ii, bi, sbl
    const char* flag = "";  // " 1": the soil never reaches X (lreq is the embedded length)
};

// A record file as the engine writes it: the case count, then per case and
// pile row the name, the integers with the tide level, the row count with
// the seven reals and the layer rows.
std::string nei_file(int cases, const std::vector<Rec>& recs) {
    std::string s = std::to_string(cases) + "\r\n";
    char buf[256];
    for (const Rec& r : recs) {
        s += "H.H.W.L.\r\n1 0 0 2.800000 0.000000\r\n";
        std::snprintf(buf, sizeof buf, "%d %f %f %f %f %f %f %f%s\r\n", static_cast<int>(r.layers.size()), r.l0,
                      r.lreq, r.d, r.x, r.e, r.khm, r.beta, r.flag);
        s += buf;
        for (const auto& l : r.layers) {
            std::snprintf(buf, sizeof buf, "%f %f %1.10f %1.8f %1.8f\r\n", l[0], l[1], l[2], l[3], l[4]);
            s += buf;
        }
    }
    return s;
}

// Three layers reaching X = 2.5 in the third.
Rec layer_sum_rec() {
    Rec r;
    r.layers = {{3.0, 30000, 0.0123, 0.3, 0.9}, {3.0, 40000, 0.0123, 0.32, 1.86}, {1.5, 50000, 0.0123, 0.34, 2.37}};
    return r;
}

// One vertical steel-pipe row of a curtain-type structure, one load case.
Report one_row(int neire_sw = 0) {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    rp.head.pdt_ymd[0] = 2024, rp.head.pdt_ymd[1] = 5, rp.head.pdt_ymd[2] = 7;
    rp.kui_hon = 1;
    rp.n_case = 1;
    rp.kei_sw = 0;
    rp.gaibu.neire_sw = neire_sw;
    rp.gaibu.neire_x = 3.0;
    rp.gaibu.tugite_x = 1.0;
    rp.gaibu.jbu_kmen = 3.0;
    rp.kozo.kui_nm[0] = "鋼管杭";
    rp.kua.assign(1, Kua{});
    rp.kua[0].len = 20.0, rp.kua[0].tosyutu = 8.0, rp.kua[0].tugite = 14.0;
    return rp;
}

struct Folder {
    InFolder dir;
    Lines doc(const char* name = "CW_09NIR.PDT") const { return read_cp932_lines(dir.file(name)); }
};

// The value line after the n-th placing of a template (0 = the first).
std::string value_after(const Lines& doc, const std::string& pfm, int key, int nth = 0) {
    char k[8];
    std::snprintf(k, sizeof k, "%02d  ", key);
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i].rfind("$0  " + pfm, 0) != 0 && doc[i].rfind("$1  " + pfm, 0) != 0) continue;
        if (nth-- > 0) continue;
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j)
            if (doc[j].rfind(k, 0) == 0) return doc[j];
        return "";
    }
    return "";
}

TEST(NirChapter, LayerSumDocumentOfOneRow) {
    Folder r;
    r.dir.put("K_NEIRE.SIK", nei_file(1, {layer_sum_rec()}));
    Report rp = one_row();
    make_pdt_nir(rp);
    // Hand: E 2.0e8 kN/m2 = 200 kN/mm2; I 0.0123 m4 = 1,230,000 cm4;
    // L = 5 + 7.5 = 12.5 m, EL = 3.0 - 12.5 = -9.5.
    const Lines expected = {
        "杭の根入れ長",
        "2024   5   7   0   0   0        SAMPLE",
        "$M1 杭の根入れ長の算出",
        "$0  BLANK00.PFM",
        "$0  KU_NEI0.PFM      KU_NEI0.PZK",
        "00   200.0",
        "01  2.50",
        "99  杭の根入れ長",
        "$R  20",  // 3 layer rows + 13 + the 4 lines of the judgement
        "$0  KU_NEI1.PFM",
        "99  [鋼管杭]  D = 1500.0 (mm)",
        "$0  KU_NEI2.PFM", "00     1", "01     3.000", "02   30000.0", "03     1230000", "04  0.300000",
        "05    0.900000",
        "$0  KU_NEI2.PFM", "00     2", "01     3.000", "02   40000.0", "03     1230000", "04  0.320000",
        "05    1.860000",
        "$0  KU_NEI2.PFM", "00     3", "01     1.500", "02   50000.0", "03     1230000", "04  0.340000",
        "05    2.370000",
        "$0  KU_NEI3.PFM", "00     7.500",
        "$0  KU_NEI4.PFM", "00     5.000", "01     3.000", "02     7.500", "03    12.500 =   -9.500 m",
        // hand: the pile has 20.0 - 5.0 = 15.0 m below the ground, 7.5 are required
        "$0  KU_NEI6.PFM", "00    20.000", "01     5.000", "02    15.000", "03  ≧ ", "04     7.500", "05  O.K.",
        "$E",
    };
    EXPECT_EQ(r.doc(), expected);
}

TEST(NirChapter, LayerSumJudgesTheEmbeddingThePileHas) {
    struct Case {
        double pile_len;
        const char* flag;
        const char* sign;
        const char* verdict;
        const char* why;
    };
    const Case cases[] = {
        {12.5, "", "03  ≧ ", "05  O.K.", "hand: 12.5 - 5.0 = 7.5, equal to the required 7.5 is enough"},
        {12.499, "", "03  ＜ ", "05  OUT ", "hand: 7.499 < 7.5"},
    };
    for (const Case& c : cases) {
        Rec rec = layer_sum_rec();
        rec.flag = c.flag;
        Folder r;
        r.dir.put("K_NEIRE.SIK", nei_file(1, {rec}));
        Report rp = one_row();
        rp.kua[0].len = c.pile_len;
        make_pdt_nir(rp);
        const Lines doc = r.doc();
        EXPECT_EQ(value_after(doc, "KU_NEI6.PFM", 3), c.sign) << c.why;
        EXPECT_EQ(value_after(doc, "KU_NEI6.PFM", 5), c.verdict) << c.why;
    }
}

// The soil never reaches X: no length is enough, and there is no required
// length to set against the pile's. The page says it is not found; the
// verdict is the rule itself. Hand: the pile's 40 - 5 = 35 m take all three
// layers, 3.0 x 0.30 + 3.0 x 0.32 + 1.5 x 0.34 = 2.37 < X = 2.5, ratio
// 2.5 / 2.37 = 1.055 (it was 35.000 >= 35.000 OUT, ratio 1.000).
TEST(NirChapter, APileTheSoilNeverHoldsIsJudgedByTheSumOfBetaL) {
    Rec rec = layer_sum_rec();
    rec.flag = " 1";
    Folder r;
    r.dir.put("K_NEIRE.SIK", nei_file(1, {rec}));
    Report rp = one_row();
    rp.kua[0].len = 40.0;
    make_pdt_nir(rp);
    const Lines doc = r.doc();
    EXPECT_EQ(value_after(doc, "KU_NEI7.PFM", 2), "02    35.000");
    EXPECT_EQ(value_after(doc, "KU_NEI7.PFM", 5), "05  OUT ");
    EXPECT_EQ(std::find(doc.begin(), doc.end(), "$0  KU_NEI6.PFM"), doc.end());
    ASSERT_EQ(rp.checks.entries.size(), 1u);
    const CheckEntry& e = rp.checks.entries[0];
    EXPECT_FALSE(e.ok);
    EXPECT_NEAR(e.value, 2.37, 1e-9);
    EXPECT_NEAR(e.limit, 2.5, 1e-9);
    EXPECT_NEAR(check_ratio(e), 1.055, 0.0005);
}

TEST(NirChapter, DocumentNameHasTwoDigits) {
    struct Case {
        int n_case;
        const char* name;
    };
    for (const Case& c : {Case{0, "CW_08NIR.PDT"}, Case{1, "CW_09NIR.PDT"}, Case{2, "CW_10NIR.PDT"},
                          Case{8, "CW_16NIR.PDT"}}) {
        Folder r;
        r.dir.put("K_NEIRE.SIK", nei_file(1, {layer_sum_rec()}));
        Report rp = one_row();
        rp.n_case = c.n_case;
        make_pdt_nir(rp);
        EXPECT_EQ(report_test::pdt_names(r.dir.file("")), Lines{c.name}) << c.n_case;
    }
    Folder none;  // neither file: no document
    Report rp = one_row();
    make_pdt_nir(rp);
    EXPECT_TRUE(report_test::pdt_names(none.dir.file("")).empty());
}

TEST(NirChapter, InclinationFormsOfTheDepth) {
    struct Case {
        double theta;
        const char* line;
    };
    const Case cases[] = {
        {0.00005, "03    12.500 =   -9.500 m"},
        // Hand: 12.5 x cos 10 deg (0.98480775) = 12.3101; 3.0 - 12.3101 = -9.310.
        {-10.0, "03    12.500 x cos(10.00) =  -9.310 m"},
        {10.0, "03    12.500 x cos(10.00) =  -9.310 m"},
    };
    for (const Case& c : cases) {
        Folder r;
        r.dir.put("K_NEIRE.SIK", nei_file(1, {layer_sum_rec()}));
        Report rp = one_row();
        rp.kozo.kui_kaku[0] = c.theta;
        make_pdt_nir(rp);
        EXPECT_EQ(value_after(r.doc(), "KU_NEI4.PFM", 3), c.line) << c.theta;
    }
}

TEST(NirChapter, TheLargestLengthGovernsAndTheFirstOfEqualOnes) {
    Rec a = layer_sum_rec(), b = layer_sum_rec(), c = layer_sum_rec();
    b.l0 = 6.0;  // same length as a: a stays
    c.l0 = 7.0, c.lreq = 7.0;
    Folder r;
    r.dir.put("K_NEIRE.SIK", nei_file(3, {c, a, b}));
    Report rp = one_row();
    make_pdt_nir(rp);
    EXPECT_EQ(value_after(r.doc(), "KU_NEI4.PFM", 0), "00     5.000");
    // E and X of the method page come from the file's first record.
    c.e = 2.1e8;
    r.dir.put("K_NEIRE.SIK", nei_file(3, {c, a, b}));
    make_pdt_nir(rp);
    EXPECT_EQ(value_after(r.doc(), "KU_NEI0.PFM", 0), "00   210.0");
}

// The layers of a pile that never reach X = 2.5: the calculation writes the
// embedded length 12.0 m (20 - 8) and ends the length line with " 1".
Rec short_rec() {
    Rec r;
    r.lreq = 12.0;
    r.layers = {{6.0, 20000, 0.0123, 0.15, 0.9}, {6.0, 20000, 0.0123, 0.15, 1.8}};
    r.flag = " 1";
    return r;
}

TEST(NirChapter, ALengthTheSoilNeverReachesIsShownAsSuch) {
    // Layer-sum rule: the note follows the length page, kept with it; the
    // record governs a case with a longer ordinary requirement.
    Rec longer = layer_sum_rec();
    longer.lreq = 13.0;
    Folder r;
    r.dir.put("K_NEIRE.SIK", nei_file(2, {longer, short_rec()}));
    Report rp = one_row();
    rp.n_case = 2;
    make_pdt_nir(rp);
    Lines d = r.doc("CW_10NIR.PDT");
    EXPECT_NE(std::find(d.begin(), d.end(), "$R  21"), d.end());  // 2 layer rows + 13 + the judgement + the note
    EXPECT_EQ(value_after(d, "KU_NEI3.PFM", 0), "00    12.000");
    // hand: the layers' 6 + 6 = 12 m give Σβl 1.8 < X 2.5
    EXPECT_EQ(value_after(d, "KU_NEI5.PFM", 0), "00  土層の全層厚 12.000 m でも Σβl = 1.80 ＜ 2.50 のため、求まらない");

    // 1/beta rule: no 1/beta within the embedded length fails the row
    // whatever X x length gives.
    Rec one = short_rec();
    one.layers = {{12.0, 20000, 0.0123, 0.15, 0.0}};
    one.khm = 20000, one.beta = 0.15;
    r.dir.put("K_NEIRE.SIK", nei_file(1, {one}));
    Report ob = one_row(1);
    ob.gaibu.neire_x = 0.5;  // 0.5 x 12.0 = 6.0 ≦ 12.0 would pass
    make_pdt_nir(ob);
    d = r.doc();
    EXPECT_EQ(value_after(d, "WS_NIR09.PFM", 5), "05  ≧ ");
    EXPECT_EQ(value_after(d, "WS_NIR09.PFM", 8), "08  OUT ");
    EXPECT_EQ(value_after(d, "KU_NEI5.PFM", 0), "00  全根入れ長 12.000 m の範囲で 1/β が定まらないため、根入れ長が不足する");

    // Any other value after beta is damage.
    Rec bad = short_rec();
    bad.flag = " 2";
    r.dir.put("K_NEIRE.SIK", nei_file(1, {bad}));
    EXPECT_EXIT(make_pdt_nir(rp), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(K_NEIRE.SIK\\)の 4 行目の根入れ長の未到達 2 が範囲外です"));
}

TEST(NirChapter, ARowWithoutALengthSaysSo) {
    Rec none = layer_sum_rec();
    none.lreq = 0.0;
    Folder r;
    r.dir.put("K_NEIRE.SIK", nei_file(2, {none, none, layer_sum_rec(), none}));
    Report rp = one_row();
    rp.kui_hon = 2;
    rp.kua.assign(2, rp.kua[0]);
    make_pdt_nir(rp);
    const Lines doc = r.doc();
    // The front row has its pages from case 1; the rear row has none.
    EXPECT_EQ(value_after(doc, "KU_NEI1.PFM", 99), "99  [前  杭]  D = 1500.0 (mm)");
    EXPECT_EQ(value_after(doc, "KU_NEI1.PFM", 99, 1), "");
    EXPECT_EQ(value_after(doc, "BLANK00.PFM", 0, 1), "00  [後  杭]  根入れ長の算定結果がありません");
    EXPECT_EQ(doc.back(), "$E");
}

TEST(NirChapter, SectionChangePartFollowsWhenItsFileIsThere) {
    Folder r;
    Rec t = layer_sum_rec();
    t.x = 1.0;
    r.dir.put("K_NEIRE.SIK", nei_file(1, {layer_sum_rec()}));
    r.dir.put("K_TUGIT.SIK", nei_file(1, {t}));
    Report rp = one_row();
    make_pdt_nir(rp);
    const Lines doc = r.doc();
    ASSERT_GE(doc.size(), 6u);
    EXPECT_EQ(doc[4], "$M2 杭の根入れ長の算出");
    const auto at = std::find(doc.begin(), doc.end(), "$M2 杭の断面変化位置の算出");
    ASSERT_NE(at, doc.end());
    EXPECT_EQ(*(at + 1), "$1  KU_NEI0.PFM      KU_NEI0.PZK");
    EXPECT_EQ(*(at + 3), "01  1.00");
    EXPECT_EQ(*(at + 4), "99  断面変化位置");
    EXPECT_EQ(value_after(doc, "KU_TUGI.PFM", 3), "03    12.500 =   -9.500 m");

    // Without K_NEIRE.SIK the section-change part stands alone under its heading.
    Folder alone;
    alone.dir.put("K_TUGIT.SIK", nei_file(1, {t}));
    make_pdt_nir(rp);
    const Lines only = alone.doc();
    EXPECT_EQ(std::count(only.begin(), only.end(), "$M2 杭の根入れ長の算出"), 0);
    ASSERT_GE(only.size(), 6u);
    EXPECT_EQ(only[4], "$M2 杭の断面変化位置の算出");
    EXPECT_TRUE(value_after(only, "KU_NEI4.PFM", 0).empty());
    // Without K_TUGIT.SIK the embedment part has no heading of its own.
    Folder first;
    first.dir.put("K_NEIRE.SIK", nei_file(1, {layer_sum_rec()}));
    make_pdt_nir(rp);
    const Lines nei = first.doc();
    EXPECT_EQ(nei[4], "$0  KU_NEI0.PFM      KU_NEI0.PZK");
}

// 1/beta = 4.0 m over an average kH of 20000 kN/m3, beta 0.25.
Rec beta_rec(std::vector<std::array<double, 5>> layers) {
    Rec r;
    r.lreq = 4.0, r.d = 1.0, r.khm = 20000.0, r.beta = 0.25;
    r.layers = std::move(layers);
    return r;
}

TEST(NirChapter, OneOverBetaDocumentOfOneLayer) {
    Folder r;
    r.dir.put("K_NEIRE.SIK", nei_file(1, {beta_rec({{5.0, 20000, 1.234e-3, 0, 0}, {3.0, 30000, 1.234e-3, 0, 0}})}));
    Report rp = one_row(1);
    make_pdt_nir(rp);
    // The first layer is thicker than 1/beta: one row of t = 4.0, no total.
    // Hand: kH l = 4.0 x 20000 = 80000; A = 20 - 8 = 12.000 against
    // X / beta = 3.0 x 4.0 = 12.000: equal is enough.
    const Lines expected = {
        "杭の根入れ長",
        "2024   5   7   0   0   0        SAMPLE",
        "$M1 杭の根入れ長の算出",
        "$0  BLANK00.PFM",
        "$0  BLANK00.PFM",
        "$0  WS_NIR01.PFM     WS_NIR00.PZK",
        "00  3.00",
        "$R  20",
        "$0  WS_NIR03.PFM",
        "00  鋼管杭",
        "01  [鋼管杭]  D = 1000.0 (mm)",
        "$0  WS_NIR04.PFM", "00   1", "01     4.000", "02     20000.0", "03     80000.000",
        "$0  WS_NIR09.PFM     WS_NIR09.PZK",
        "10     80000.000",
        "11     4.000",
        "00   20000.0",
        "01  1000.0",
        "02  4 x 2.0 x 10$U8$Z x 1.234 x 10$U-3$Z",
        "03  0.250000",
        "04    12.000",
        "06  3.00",
        "07    12.000",
        "05  ≧ ",
        "08  O.K.",
    };
    EXPECT_EQ(r.doc(), expected);  // no "$E"
}

TEST(NirChapter, OneOverBetaWalkSkipsRowsWithoutReaction) {
    Folder r;
    // Row 1 (kh 0.0) is neither shown nor counted; row 3 (kh 0.001) is.
    // Hand: 2.5 m of row 2, then 4.0 - 2.5 = 1.5 m of row 3; total 4.0.
    r.dir.put("K_NEIRE.SIK", nei_file(1, {beta_rec({{1.0, 0.0, 1.234e-3, 0, 0},
                                                   {2.5, 10000, 1.234e-3, 0, 0},
                                                   {3.0, 0.001, 1.234e-3, 0, 0},
                                                   {2.0, 30000, 1.234e-3, 0, 0}})}));
    Report rp = one_row(1);
    make_pdt_nir(rp);
    const Lines doc = r.doc();
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$R  22"), doc.end());
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  WS_NIR04.PFM"), 2);
    EXPECT_EQ(value_after(doc, "WS_NIR04.PFM", 0, 0), "00   2");
    EXPECT_EQ(value_after(doc, "WS_NIR04.PFM", 1, 1), "01     1.500");
    EXPECT_EQ(value_after(doc, "WS_NIR04.PFM", 0, 1), "00   3");
    EXPECT_EQ(value_after(doc, "WS_NIR05.PFM", 0), "00     4.000");
    EXPECT_EQ(value_after(doc, "WS_NIR09.PFM", 11), "11     4.000");
}

TEST(NirChapter, OneOverBetaJudgementAndTheProduct4EI) {
    struct Case {
        double pile_len;
        double i1;
        const char* sign;
        const char* verdict;
        const char* four_ei;
    };
    const Case cases[] = {
        {20.0, 1.234e-3, "05  ≧ ", "08  O.K.", "02  4 x 2.0 x 10$U8$Z x 1.234 x 10$U-3$Z"},
        {19.999, 1.234e-3, "05  ＜ ", "08  OUT ", "02  4 x 2.0 x 10$U8$Z x 1.234 x 10$U-3$Z"},
        // I in [1, 10): no power of ten after it.
        {20.0, 2.5, "05  ≧ ", "08  O.K.", "02     4 x 2.0 x 10$U8$Z x 2.500"},
    };
    for (const Case& c : cases) {
        Folder r;
        r.dir.put("K_NEIRE.SIK", nei_file(1, {beta_rec({{5.0, 20000, c.i1, 0, 0}})}));
        Report rp = one_row(1);
        rp.kua[0].len = c.pile_len;
        make_pdt_nir(rp);
        const Lines doc = r.doc();
        EXPECT_EQ(value_after(doc, "WS_NIR09.PFM", 5), c.sign) << c.pile_len;
        EXPECT_EQ(value_after(doc, "WS_NIR09.PFM", 8), c.verdict) << c.pile_len;
        EXPECT_EQ(value_after(doc, "WS_NIR09.PFM", 2), c.four_ei) << c.i1;
    }
}

TEST(NirChapter, OneOverBetaSectionChangeJudgesTheJoint) {
    Folder r;
    r.dir.put("K_NEIRE.SIK", nei_file(1, {beta_rec({{5.0, 20000, 1.234e-3, 0, 0}})}));
    r.dir.put("K_TUGIT.SIK", nei_file(1, {beta_rec({{5.0, 20000, 1.234e-3, 0, 0}})}));
    Report rp = one_row(1);
    make_pdt_nir(rp);
    const Lines doc = r.doc();
    const auto at = std::find(doc.begin(), doc.end(), "$M2 杭の断面変化位置の算出");
    ASSERT_NE(at, doc.end());
    EXPECT_EQ(*(at + 1), "$1  BLANK00.PFM");
    EXPECT_EQ(*(at + 3), "00  1.00");  // tugite_x
    // A = joint 14 - protrusion 8 = 6.000 against 1.0 x 4.0 = 4.000.
    EXPECT_EQ(value_after(doc, "WS_NIR09.PFM", 4, 1), "04     6.000");
    EXPECT_EQ(value_after(doc, "WS_NIR09.PFM", 7, 1), "07     4.000");
    EXPECT_EQ(value_after(doc, "WS_NIR09.PFM", 8, 1), "08  O.K.");
    EXPECT_NE(doc.back(), "$E");
}

TEST(NirChapter, TablesAreSizedByTheFile) {
    // Twelve cases and a record of 21 layer rows are taken whole.
    Rec big = layer_sum_rec();
    big.layers.assign(21, {0.5, 30000, 0.0123, 0.1, 0.1});
    big.lreq = 9.0;
    std::vector<Rec> recs(12, layer_sum_rec());
    recs[11] = big;
    Folder r;
    r.dir.put("K_NEIRE.SIK", nei_file(12, recs));
    Report rp = one_row();
    make_pdt_nir(rp);
    const Lines doc = r.doc();
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$R  38"), doc.end());  // 21 + 13 + the judgement
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  KU_NEI2.PFM"), 21);
}

TEST(NirChapterDeath, ADamagedFileStopsNamingFileAndLine) {
    const std::string good = nei_file(1, {layer_sum_rec()});
    struct Case {
        std::string bytes;
        const char8_t* message;
    };
    const Case cases[] = {
        // Cut after the first layer row: line 6 is missing.
        {good.substr(0, good.find("3.000000 40000")),
         u8"報告書作成用ファイル\\(K_NEIRE.SIK\\)が 6 行目の前で終わっています。\n"},
        // One case counted, two written.
        {nei_file(1, {layer_sum_rec(), layer_sum_rec()}),
         u8"報告書作成用ファイル\\(K_NEIRE.SIK\\)の 8 行目が 1 行目の記録数 1 より後にあります。\n"},
        {"abc\r\n", u8"報告書作成用ファイル\\(K_NEIRE.SIK\\)の 1 行目の 1 番目の値 \"abc\" が正しくありません。\n"},
        {"-1\r\n", u8"報告書作成用ファイル\\(K_NEIRE.SIK\\)の 1 行目の 1 番目の値 \"-1\" が正しくありません。\n"},
        {nei_file(1, {layer_sum_rec()}).replace(good.find("40000.000000"), 12, "4e+300"),
         u8"報告書作成用ファイル\\(K_NEIRE.SIK\\)の 6 行目の 2 番目の値 \"4e\\+300\" が範囲外です（絶対値 1e\\+12 以下）。\n"},
    };
    for (const Case& c : cases) {
        Folder r;
        r.dir.put("K_NEIRE.SIK", c.bytes);
        Report rp = one_row();
        EXPECT_EXIT(make_pdt_nir(rp), ::testing::ExitedWithCode(1), u8s(c.message));
    }
}

}  // namespace
