// The per-case sections of the ground method on hand-filled records: the
// comparison with the reference pile, the ratios, the interpolation, the
// conversion, the embedment and the member stresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "kokn.h"
#include "support/chapter_harness.h"

namespace {

using Lines = std::vector<std::string>;

// One free-standing row, one wave case, with a record of the method.
Report one_row(int kei_sw = 3) {
    Report rp;
    rp.kei_sw = kei_sw;
    rp.kozo_sw = 1;
    rp.kui_hon = 1;
    rp.n_case = 1;
    rp.es = 2.0;
    rp.gaibu.kui_kan = 0.868;  // the width B of one sheet pile
    rp.kui_kou_nm[0] = "SKY400";
    rp.fsk.assign(1, Fsk{});
    rp.fsk[0].n[0] = 2;
    KknKui k;
    k.h = 6.25, k.t = -123.4567, k.kcs = 3048.5;
    k.r_h = 6.25, k.lr_h = 0.795880, k.r_bk = 2.646, k.lr_bk = 0.422590;
    for (int s = 0; s < 2; ++s) {
        k.i[s] = s == 0 ? 0.00456789 : 0.0040;
        // The calculation's EI ratio to the reference pile's 1.0 x 1e4 kN m2
        // (hand: 2.0e8 x I / 1e4: 91.358, 80.000) and its logarithm.
        k.r_ei[s] = s == 0 ? 91.358 : 80.0, k.lr_ei[s] = s == 0 ? 1.960746 : 1.903090;
        k.lr_t[s] = 2.1, k.lr_m[s] = 2.9, k.lr_i[s] = -0.25, k.lr_y[s] = -0.0627;
        k.lts[s] = -0.008;
        k.crv[s][0][0] = 1.2, k.crv[s][0][1] = 0.5, k.crv[s][0][2] = 0.3, k.crv[s][0][3] = -0.1, k.crv[s][0][4] = -2.0;
        k.crv[s][1][0] = 1.0, k.crv[s][1][1] = 0.4, k.crv[s][1][2] = 0.25, k.crv[s][1][3] = -0.2, k.crv[s][1][4] = -2.1;
        k.ls[s][0] = 0.4, k.ls[s][1] = 0.27, k.ls[s][2] = -0.15, k.ls[s][3] = -2.05;
        k.lp[s][0] = 3.3, k.lp[s][1] = 1.066, k.lp[s][2] = -0.213, k.lp[s][3] = -2.3;
        k.res[s][0] = 1995.262, k.res[s][1] = 11.641, k.res[s][2] = 0.613, k.res[s][3] = 0.00501;
        k.l_emb[s] = 17.462;
    }
    rp.kkn_kui.assign(1, std::vector<KknKui>{k});
    return rp;
}

// What a writer puts into a document, as CP932 lines without their CR LF.
Lines lines_of(const std::function<void(FILE*)>& write) {
    const std::string bytes = report_test::written(write);
    Lines out;
    size_t at = 0;
    for (size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        out.push_back(bytes.substr(at, end - at));
    EXPECT_EQ(at, bytes.size()) << "a line without CR LF";
    return out;
}

// The value lines that follow the n-th placing of a template (0 = first).
Lines values_after(const Lines& doc, const std::string& pfm, int nth = 0) {
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] != "$0  " + pfm && doc[i] != "$1  " + pfm) continue;
        if (nth-- > 0) continue;
        Lines v;
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j) v.push_back(doc[j]);
        return v;
    }
    return {};
}

TEST(KoknCasePages, ComparisonPageByGroundType) {
    const Report rp = one_row(3);
    const Lines doc = lines_of([&](FILE* fp) { put_kokn_hikaku(rp, fp, 0); });
    ASSERT_GE(doc.size(), 2u);
    EXPECT_EQ(doc[0], "$M4 基準杭と原型杭との諸元の比較");
    EXPECT_EQ(doc[1], "$0  BLANK00.PFM");
    // Hand: EI = 2.0 x 0.00456789 x 1e4 = 91.3578 (x 1e4 kN m2), the EI
    // the ratio R_EI was formed from; after corrosion 2.0 x 0.004 x 1e4 = 80.
    // The prototype's coefficient is one sheet pile's: B kc = 0.868 x 3048.5
    // = 2646.098 (kN/m^1.5), which R_Bk = 2.646 compares with the reference's
    // 1000.
    EXPECT_EQ(values_after(doc, "WS_KOKN2.PFM", 0),
              (Lines{"99  腐食前", "98  B$Skc$Z", "97  $U1.5$Z", "00        1000.0", "01         6.250",
                     "02    91.358", "03      2646.098", "04     6.250", "05      91.358", "06       2.646",
                     "07     0.796", "08     1.961", "09     0.423"}));
    EXPECT_EQ(values_after(doc, "WS_KOKN2.PFM", 1)[0], "99  腐食後");
    EXPECT_EQ(values_after(doc, "WS_KOKN2.PFM", 1)[5], "02    80.000");
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  BLANK00.PFM"), 3);
    const Report s = one_row(4);
    const Lines sdoc = lines_of([&](FILE* fp) { put_kokn_hikaku(s, fp, 0); });
    const Lines sv = values_after(sdoc, "WS_KOKN2.PFM", 0);
    ASSERT_GE(sv.size(), 3u);
    EXPECT_EQ(sv[1], "98  B$Sks$Z");
    EXPECT_EQ(sv[2], "97  $U2.5$Z");
}

TEST(KoknCasePages, StiffnessIsTheOneTheRatioWasFormedFrom) {
    // CSTYPE: the result file's I, 0.002671 m4 with six decimals, gives
    // 2.0 x 0.002671 x 1e4 = 53.420, while the calculation formed R_EI =
    // 53.410 from its unrounded I; the page prints the EI beside R_EI that
    // the ratio came from, so that EI / 1.0 reproduces it.
    Report rp = one_row();
    rp.kkn_kui[0][0].i[0] = 0.002671;
    rp.kkn_kui[0][0].r_ei[0] = 53.410;
    const Lines doc = lines_of([&](FILE* fp) { put_kokn_hikaku(rp, fp, 0); });
    EXPECT_EQ(values_after(doc, "WS_KOKN2.PFM", 0).at(5), "02    53.410");
    EXPECT_EQ(values_after(doc, "WS_KOKN2.PFM", 0).at(8), "05      53.410");
}

TEST(KoknCasePages, RatioCoefficientsOfTheGroundType) {
    struct Case {
        int kei_sw;
        Lines coeff;
    };
    const Case cases[] = {{3, {"00    5", "01    6", "02    7", "03    8"}},
                          {4, {"00    7", "01    8", "02    9", "03   10"}}};
    for (const Case& c : cases) {
        const Report rp = one_row(c.kei_sw);
        const Lines doc = lines_of([&](FILE* fp) { put_kokn_hi(rp, fp, 0); });
        EXPECT_EQ(doc.at(0), "$M4 基準杭と原型杭の諸元比");
        EXPECT_EQ(values_after(doc, "WS_KOKN3.PFM"), c.coeff);
        Lines state = {"99  腐食前", "04     0.796", "05     1.961", "06     0.423", "07     2.100",
                       "08     2.900", "09    -0.250", "10    -0.063"};
        state.insert(state.end(), c.coeff.begin(), c.coeff.end());
        EXPECT_EQ(values_after(doc, "WS_KOKN4.PFM", 0), state);
        EXPECT_EQ(values_after(doc, "WS_KOKN4.PFM", 1).at(0), "99  腐食後");
    }
}

TEST(KoknCasePages, InterpolationShowsTheRowsAndTheirDifferences) {
    const Report rp = one_row();
    const Lines doc = lines_of([&](FILE* fp) { put_kokn_hirei(rp, fp, 0); });
    EXPECT_EQ(doc.at(0), "$M4 基準曲線表より基準杭の各諸量を比例配分");
    EXPECT_EQ(doc.at(1), "$1  BLANK00.PFM");
    EXPECT_EQ(values_after(doc, "WS_KOKN6T.PFM", 1), (Lines{"99  腐食後"}));
    // Hand: row 1 minus row 2: 1.2 - 1.0 = 0.2, 0.5 - 0.4 = 0.1, 0.3 - 0.25 =
    // 0.05, -0.1 - (-0.2) = 0.1, -2.0 - (-2.1) = 0.1; |T| = 123.4567.
    const Lines rows = {"03    1.2", "04    0.5000", "05    0.3000", "06   -0.1000", "07   -2.0000",
                        "08    1.0", "09    0.4000", "10    0.2500", "11   -0.2000", "12   -2.1000",
                        "13    0.2", "14    0.1000", "15    0.0500", "16    0.1000", "17    0.1000"};
    Lines table = {"00   123.457", "01     2.100", "02  -0.008"};
    table.insert(table.end(), rows.begin(), rows.end());
    EXPECT_EQ(values_after(doc, "WS_KOKN6.PFM"), table);
    Lines formulas = {"02  -0.008"};
    formulas.insert(formulas.end(), rows.begin(), rows.end());
    for (const char* l : {"18   0.400", "19   0.270", "20  -0.150", "21  -2.050"}) formulas.push_back(l);
    EXPECT_EQ(values_after(doc, "WS_KOKN6F.PFM"), formulas);
}

TEST(KoknCasePages, ConversionWritesSignAndAbsoluteTerm) {
    const Report rp = one_row();
    const Lines doc = lines_of([&](FILE* fp) { put_kokn_kansan(rp, fp, 0); });
    EXPECT_EQ(doc.at(0), "$M4 換算係数を用いて基準杭の各諸量を原型杭に直す");
    // log R_y = -0.0627 and log R_i = -0.25 read as subtractions; i0 =
    // 0.00501 rad printed x 1000.
    EXPECT_EQ(values_after(doc, "WS_KOKN8.PFM"),
              (Lines{"99  腐食前", "98   + ", "00   0.400", "01   2.900", "02   3.300", "03  1995.262",
                     "97   + ", "04   0.270", "05   0.796", "06   1.066", "07  11.641",
                     "96   - ", "08  -0.150", "09   0.063", "10  -0.213", "11   0.613",
                     "95   - ", "12  -2.050", "13   0.250", "14  -2.300", "15   5.010"}));
}

TEST(KoknCasePages, EmbedmentComparison) {
    struct Case {
        double before, after;
        int zones;
        Lines tail;  // the page after the two states
    };
    const Case cases[] = {
        {18.0, 17.462, 2, {"$0  KOKNLN2.PFM", "01  18.000", "03  17.462", "04   ＞ ", "06  18.000"}},
        {16.5, 17.462, 2, {"$0  KOKNLN2.PFM", "01  16.500", "03  17.462", "04   ＜ ", "06  17.462"}},
        // Equal lengths are equal on the page, not "＜".
        {17.462, 17.462, 2, {"$0  KOKNLN2.PFM", "01  17.462", "03  17.462", "04   ＝ ", "06  17.462"}},
        {18.0, 17.462, 0, {"$0  KOKNLN3.PFM", "06  18.000"}},
    };
    for (const Case& c : cases) {
        Report rp = one_row();
        rp.fsk[0].n[0] = c.zones;
        rp.kkn_kui[0][0].l_emb[0] = c.before;
        rp.kkn_kui[0][0].l_emb[1] = c.after;
        const Lines doc = lines_of([&](FILE* fp) { put_koknln(rp, fp, 0); });
        // lm1 and l = 1.5 lm1 as the engine gives them, per state.
        char before[16];
        std::snprintf(before, sizeof before, "01  %6.3f", c.before);
        ASSERT_GE(doc.size(), 6u);
        EXPECT_EQ(Lines(doc.begin(), doc.begin() + 6), (Lines{"$M4 矢板の根入れ長", "$0  BLANK00.PFM", "$0  KOKNLN1.PFM",
                                                             "99  腐食前", "00  11.641", before}));
        EXPECT_EQ(values_after(doc, "KOKNLN1.PFM", 1).at(0), "99  腐食後");
        EXPECT_EQ(Lines(doc.end() - static_cast<long>(c.tail.size()), doc.end()), c.tail) << c.before;
    }
}

// A compression row of the stress table with its slenderness limits.
Report stressed(double n_upper, double lr, int jisin = 0, int kbn = 2) {
    Report rp = one_row();
    rp.kou.assign(1, Kou{});
    rp.kour.assign(1, Kou{});
    rp.kou[0].strs[0].N = n_upper;
    Kou& k = rp.kour[0];
    k.jisin = jisin, k.kbn = kbn;
    k.strs[0].N = 812.345, k.strs[0].M = 1234.5678, k.strs[0].lk = 1520.0, k.strs[0].r = 27.9, k.strs[0].lr = lr;
    k.strs[0].sta = 140.0, k.strs[0].sca = 132.0, k.strs[0].A = 348.9, k.strs[0].Z = 6723.0, k.strs[0].sc = 23.3, k.strs[0].sb = 183.6;
    k.strs[0].hi = 1.0, k.strs[0].st = 160.4;
    k.strs[0].kt[0] = 18, k.strs[0].kt[1] = 140, k.strs[0].kt[3] = 92, k.strs[0].kt[4] = 140, k.strs[0].kt[8] = 6700;
    k.strs[0].ka = 0.82, k.strs[0].kb = 1200000.0;
    return rp;
}

TEST(KoknCasePages, StressTableWithOneBlankKeys) {
    Report rp = stressed(812.345, 54.5);
    // The governing section at 8.5 m from the head, checked with the
    // method's Mmax after corrosion: below the ground.
    rp.kour[0].strs[0].x = 8.5;
    rp.kkn_kui.assign(1, std::vector<KknKui>(1));
    rp.kkn_kui[0][0].res[1][0] = 1234.5678;
    const Lines doc = lines_of([&](FILE* fp) { put_york(rp, fp, 0); });
    // The method gives Mmax without its place: the page says how the
    // sections are checked and which one governs, then the table.
    ASSERT_GE(doc.size(), 7u);
    EXPECT_EQ(Lines(doc.begin(), doc.begin() + 7),
              (Lines{"$M3 矢板応力の算定", "$1  BLANK00.PFM", "$0  CW_KORK01.PFM",
                     "00  〔照査断面〕 腐食後の各断面 : 地上部はその位置の M、地中部は Mmax で照査",
                     "$0  CW_KORK01.PFM", "00     鋼管矢板(SKY400) : 杭頭から 8.500m の断面 (地中部 : Mmax)",
                     "$0  CW_YORK02.PFM"}));
    // A ratio of exactly 1.000 does not pass. l/r, the allowables, A and Z
    // with the digits the check is computed from.
    EXPECT_EQ(values_after(doc, "CW_YORK02.PFM"),
              (Lines{"50  鋼管矢板", "01    812.345", "02   1234.568", "03     1520.0", "04      27.90",
                     "05     54.500", "06      140.0", "07      132.0", "08     348.90", "09    6723.00",
                     "10       23.3", "11      183.6", "12   1.000", "13  ≧", "14  1.000  OUT", "15  ", "16  "}));
}

TEST(KoknCasePages, TensionFollowsTheForceAboveTheJoint) {
    struct Case {
        double n_upper, st;
        Lines judgement;
    };
    const Case cases[] = {
        {-5.0, 160.4, {"12  ", "13  ", "14  ", "15  160.4", "16  ≧140.0 OUT"}},
        {-5.0, 120.4, {"12  ", "13  ", "14  ", "15  120.4", "16  < 140.0  OK"}},
        // No force counts as compression; the value below the joint is not asked.
        {0.0, 120.4, {"12   1.000", "13  ≧", "14  1.000  OUT", "15  ", "16  "}},
    };
    for (const Case& c : cases) {
        Report rp = stressed(c.n_upper, 54.5);
        rp.kour[0].strs[0].st = c.st;
        const Lines doc = lines_of([&](FILE* fp) { put_york(rp, fp, 0); });
        const Lines v = values_after(doc, "CW_YORK02.PFM");
        ASSERT_EQ(v.size(), 17u);
        EXPECT_EQ(Lines(v.begin() + 12, v.end()), c.judgement) << c.n_upper << " " << c.st;
    }
    Report below = stressed(1.0, 54.5);
    below.kour[0].strs[0].hi = 0.999;
    const Lines v = values_after(lines_of([&](FILE* fp) { put_york(below, fp, 0); }), "CW_YORK02.PFM");
    EXPECT_EQ(v.at(13), "13  < ");
}

// The wall before corrosion carries the larger Mmax of the stiffer wall and
// is checked on the section where Mmax lies (9.274 m from the head, below a
// joint at 6.5 m: 1500 x 22 mm, SKK490): where that check uses more than
// the corroded one (0.354 against 0.3245), the page prints it, names its
// state and section, and the check list takes it.
TEST(KoknCasePages, BeforeCorrosionCheckGovernsWhereItUsesMore) {
    Report rp = stressed(183.044, 25.753);
    rp.kour[0].strs[0].hi = 0.3245;
    rp.kour[0].strs[0].x = 7.5;
    Kou& b = rp.kou[0];
    b = rp.kour[0];
    b.strs[0].M = 1999.862, b.strs[0].A = 1021.52, b.strs[0].Z = 37199.8, b.strs[0].sc = 1.8, b.strs[0].sb = 53.8;
    b.strs[0].hi = 0.354, b.strs[0].x = 9.274;
    rp.kkn_kui.assign(1, std::vector<KknKui>(1));
    rp.kkn_kui[0][0].res[0][0] = 1999.862;
    rp.kkn_kui[0][0].res[1][0] = 1995.262;
    report_test::InFolder dir;
    const Lines doc = lines_of([&](FILE* fp) { put_york(rp, fp, 0); });
    EXPECT_EQ(values_after(doc, "CW_KORK01.PFM", 1),
              (Lines{"00     鋼管矢板(SKY400) : 腐食前 杭頭から 9.274m の断面 (地中部 : Mmax)"}));
    const Lines v = values_after(doc, "CW_YORK02.PFM");
    ASSERT_EQ(v.size(), 17u);
    EXPECT_EQ(v.at(2), "02   1999.862");
    EXPECT_EQ(v.at(8), "08    1021.52");
    EXPECT_EQ(v.at(12), "12   0.354");
    ASSERT_EQ(rp.checks.entries.size(), 1u);
    EXPECT_DOUBLE_EQ(rp.checks.entries[0].value, 0.354);
    // The corroded wall's check governs where it uses more.
    Report after = rp;
    after.checks = {};
    after.kou[0].strs[0].hi = 0.30;
    lines_of([&](FILE* fp) { put_york(after, fp, 0); });
    ASSERT_EQ(after.checks.entries.size(), 1u);
    EXPECT_DOUBLE_EQ(after.checks.entries[0].value, 0.3245);
}

TEST(KoknCasePages, AllowableStressPageBySlendernessAndCase) {
    struct Case {
        double lr;
        int jisin, kbn;
        const char* page;
    };
    const Case cases[] = {
        {18.0, 0, 2, "CW_KORK02.PFM"}, {18.0, 1, 2, "CW_KORK05.PFM"}, {18.0, 0, 1, "CW_KORK05.PFM"},
        {92.0, 0, 2, "CW_KORK03.PFM"}, {92.0, 1, 2, "CW_KORK06.PFM"}, {92.0, 0, 1, "CW_KORK06.PFM"},
        {92.1, 0, 2, "CW_KORK04.PFM"}, {92.1, 1, 2, "CW_KORK07.PFM"}, {92.1, 0, 1, "CW_KORK07.PFM"},
    };
    for (const Case& c : cases) {
        const Report rp = stressed(800.0, c.lr, c.jisin, c.kbn);
        const Lines doc = lines_of([&](FILE* fp) { put_york(rp, fp, 0); });
        const auto at = std::find(doc.begin(), doc.end(), "$0  CW_KORK09.PFM");
        ASSERT_NE(at, doc.end());
        ASSERT_NE(at + 1, doc.end());
        EXPECT_EQ(*(at + 1), std::string("$0  ") + c.page) << c.lr << " " << c.jisin << " " << c.kbn;
        EXPECT_EQ(*(at + 2), "00  鋼管矢板(SKY400)");
    }
}

// A wall beyond the slenderness limit of compression members of the
// road-bridge standard (l/r 120) gets the note under its formulas; the
// verdict stays the allowable stress's.
TEST(KoknCasePages, SlendernessBeyondTheLimitIsNoted) {
    for (double lr : {119.9, 125.0}) {
        const Report rp = stressed(800.0, lr);
        const Lines doc = lines_of([&](FILE* fp) { put_york(rp, fp, 0); });
        const bool noted = std::any_of(doc.begin(), doc.end(), [](const std::string& l) {
            return l.find("l/r = 125.000 > 120 : 道路橋示方書の圧縮部材の細長比の上限を超える") !=
                   std::string::npos;
        });
        EXPECT_EQ(noted, lr > 120.0) << lr;
    }
}

}  // namespace
