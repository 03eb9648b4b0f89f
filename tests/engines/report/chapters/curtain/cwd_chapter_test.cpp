// The allowable-stress curtain-wall section: its page template and overlay
// figure byte for byte against their approved copies (golden/), and the
// chapter on hand-filled section records. The page lines were transcribed
// from the page layout; W carries the unit of the plate pressure the engine
// gives (kN/m2 on the 1 m strip).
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

// The approved copies of the page and its figure (golden/).
const char* const GOLDEN = "tests/engines/report/chapters/curtain/golden";

TEST(CwdTemplate, PageByteForByte) {
    InFolder dir;
    Report rp;
    make_pfm_cwdm(rp);
    EXPECT_TRUE(report_test::matches_golden(dir, GOLDEN, "CW_CWDM0.PFM"));
    const Lines l = read_cp932_lines(dir.file("CW_CWDM0.PFM"));
    ASSERT_EQ(l.size(), 63u);
    EXPECT_EQ(l[0], "CW_CWDM0.PFM");
    EXPECT_EQ(l[1], "61");
}

TEST(CwdTemplate, OverlayFigure) {
    InFolder dir;
    Report rp;
    make_pfm_cwdm(rp);
    EXPECT_TRUE(report_test::matches_golden(dir, GOLDEN, "CW_CWDM0.PZK"));
    const Lines l = read_cp932_lines(dir.file("CW_CWDM0.PZK"));
    // Name, size, 5 labels, 4 + 16 + 6 + 7 + 6 commands.
    ASSERT_EQ(l.size(), 46u);
    EXPECT_EQ(l[0], "CW_CWDM0.PZK");
    EXPECT_EQ(l[1], "46 60");
    EXPECT_EQ(l[2], "# ｶｰﾃﾝ版");
    EXPECT_EQ(l[7], "# 荷重矢線");
    EXPECT_EQ(l[24], "# 支点");
    EXPECT_EQ(l[31], "# 寸法線");
    EXPECT_EQ(l[39], "# √");
}

// A governing wave case at H.W.L with the crest acting.
Cwd section(double sc, double sca) {
    Cwd c;
    c.nm = "H.W.L";
    c.lv = 1.8;
    c.jisin = 0;
    c.kind = 1;
    c.w = 52.25, c.l = 1.25, c.m = 40.82, c.s = 65.313;
    c.dia = 16, c.pitch = 200.0, c.d = 700.0, c.a1 = 198.6, c.as = 993.0, c.p = 0.001419;
    c.k = 0.186, c.j = 0.938;
    c.sc = sc, c.sca = sca, c.ss = 62.6, c.ssa = 180.0, c.tau = 0.10, c.taua = 0.39;
    return c;
}

Report curtain(int sides) {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    rp.n_case = 8;
    rp.gaibu.kui_kan = 2.5;
    rp.gaibu.cw_ryomen_sw = sides == 2 ? 1 : 0;
    rp.cwd.assign(sides, section(0.66, 9.0));
    return rp;
}

Lines value_block(const std::string& head, const std::string& judge_c) {
    return {"00  " + head,
            "01   52.250",
            "02   1.250",
            "03   2.500",
            "04   40.820",
            "05   65.313",
            "06  16",
            "07  200.0",
            "08  700.0",
            "09  198.60",
            "10   993.0",
            "11  0.001419",
            "12  0.186",
            "13  0.938",
            "14   " + judge_c.substr(0, 4),
            "15   9.00",
            "16  " + judge_c.substr(4, 3),
            "17  " + judge_c.substr(7),
            "18     63",
            "19    180",
            "20  ≦ ",
            "21  OK ",
            "22   0.10",
            "23   0.39",
            "24  ≦ ",
            "25  OK "};
}


TEST(CwdChapter, OneSideOpensANewPageAfterTheHeading) {
    InFolder dir;
    Report rp = curtain(1);
    make_pdt_cwd(rp);
    // 8 cases: the document is number 20.
    const Lines doc = read_cp932_lines(dir.file("CW_20CWD.PDT"));
    ASSERT_GE(doc.size(), 4u);
    EXPECT_EQ(doc[0], "カーテンウォールの断面計算");
    EXPECT_EQ(doc[2], "$M0 カーテンウォールの断面計算");
    EXPECT_EQ(doc[3], "$1  CW_CWDM0.PFM    CW_CWDM0.PZK");
    Lines expected(doc.begin(), doc.begin() + 4);
    const Lines block = value_block("波圧時 H.W.L( +1.800m) 波の山が作用する場合に発生する", "0.66≦ OK ");
    expected.insert(expected.end(), block.begin(), block.end());
    expected.push_back("$E");
    EXPECT_EQ(doc, expected);
}

TEST(CwdChapter, TwoSidesSeaSideOnTheBlankPageLandSideOnANewOne) {
    InFolder dir;
    Report rp = curtain(2);
    rp.cwd[1].nm = "L.W.L";
    rp.cwd[1].lv = 0.0;
    rp.cwd[1].jisin = 1;
    rp.cwd[1].kind = 2;
    make_pdt_cwd(rp);
    const Lines doc = read_cp932_lines(dir.file("CW_20CWD.PDT"));
    ASSERT_EQ(doc.size(), 3u + 1 + 2 * (2 + 26) + 1);
    EXPECT_EQ(doc[3], "$0  BLANK00.PFM");
    EXPECT_EQ(doc[4], "$M1 海側");
    EXPECT_EQ(doc[5], "$0  CW_CWDM0.PFM    CW_CWDM0.PZK");
    EXPECT_EQ(doc[6], "00  波圧時 H.W.L( +1.800m) 波の山が作用する場合に発生する");
    EXPECT_EQ(doc[32], "$M1 陸側");
    EXPECT_EQ(doc[33], "$1  CW_CWDM0.PFM    CW_CWDM0.PZK");
    EXPECT_EQ(doc[34], "00  地震時 L.W.L( +0.000m) 港内側から作用する場合に発生する");
    EXPECT_EQ(doc.back(), "$E");
}

TEST(CwdChapter, TheMinimumReinforcementFollowsTheStressesWithItsTermsAndSources) {
    // The concrete standard's minimum of the 0.8 m plate (d 700 mm, f'ck 30,
    // SD345) by hand: As1 = 0.002 x 1000 x 700 = 1400.0 mm2/m; fbck = k0b k1b
    // ftk = 1.128 x 0.582 x 2.221 = 1.458 N/mm2 (ftk = 0.23 x 30^(2/3), k1b =
    // 0.55 / 0.8^(1/4)); Mcr = 1.458 x 1000 x 800^2 / 6 / 10^6 = 155.520
    // kN.m/m; z = j d = 0.938 x 700 = 656.6 mm; As2 = 155.520e6 / (345.0 x
    // 656.6) = 686.5 mm2/m; As,min 1400.0 against the bars' 993.0 would be
    // short, so the record here holds D19's 1432.5.
    InFolder dir;
    Report rp = curtain(1);
    Cwd& c = rp.cwd[0];
    c.dia = 19, c.a1 = 286.5, c.as = 1432.5;
    c.as_min = CwAsMin{true, 1400.0, 1400.0, 686.5, 155.52, 1.458, 2.221, 1.128, 0.582, 0.516, 90.9, 28.0,
                       1000.0 * 800.0 * 800.0 / 6.0, 345.0, 656.6, 1000.0, 800.0, 700.0};
    make_pdt_cwd(rp);
    const Lines doc = read_cp932_lines(dir.file("CW_20CWD.PDT"));
    // Each line on a one-line note of its own, after the stresses' block:
    // the lines that follow the note's template, in order.
    Lines notes;
    for (size_t i = 0; i + 1 < doc.size(); ++i)
        if (doc[i] == "$0  CW_CWDN1.PFM") notes.push_back(doc[i + 1]);
    const Lines want = {
            "00  ",
            "00  ※最小鉄筋量 As,min (最小鉄筋 D13 : 港湾の鉄筋コンクリート部材の慣用)",
            "00    As,min = 1400.0 mm$U2$Z/m (As1, As2 の大きい方) ≦ As = 1432.5 mm$U2$Z/m",
            "00    As1 = 0.002 x b x d = 0.002 x 1000 x 700.0 = 1400.0 mm$U2$Z/m",
            "00        (曲げ部材の最小引張鉄筋比 0.2% : コンクリート標準示方書)",
            "00    As2 = Mcr / (fyk・z) : 鉄筋の降伏で曲げひび割れモーメントを受ける",
            "00        = 155.520 x 1000000 / (345.0 x 656.6) = 686.5 mm$U2$Z/m",
            // hand: j = 656.6 / 700.0 = 0.938, which the stress page prints
            "00        z = j・d = 0.938 x 700.0 = 656.6 mm (鉄筋応力度の腕長)",
            "00    Mcr = fbck・b・h・h / 6 (全断面の断面係数)",
            "00        = 1.458 x 1000 x 800.0 x 800.0 / 6 / 1000000 = 155.520 kN・m/m",
            "00    fbck = k0b・k1b・ftk = 1.128 x 0.582 x 2.221 = 1.458 N/mm$U2$Z",
            "00        (曲げひび割れ強度 : コンクリート標準示方書)",
    };
    ASSERT_GE(notes.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(notes[i], want[i]) << i;
    // The notes follow the stresses' block (its last slot, the shear verdict).
    const auto first = std::find(doc.begin(), doc.end(), "$0  CW_CWDN1.PFM");
    ASSERT_NE(first, doc.end());
    EXPECT_EQ(*(first - 1), "25  OK ");
    // A file of an earlier run, or a face no case puts in tension, prints none.
    c.as_min.given = false;
    make_pdt_cwd(rp);
    const Lines old = read_cp932_lines(dir.file("CW_20CWD.PDT"));
    EXPECT_EQ(std::find(old.begin(), old.end(), "$0  CW_CWDN1.PFM"), old.end());
}

TEST(CwdChapter, AStressEqualToItsAllowableValuePasses) {
    struct Case {
        double sc, sca;
        const char* sign;
        const char* verdict;
    };
    for (const Case& c : {Case{9.0, 9.0, "≦ ", "OK "}, Case{9.01, 9.0, ">  ", "OUT"}, Case{8.99, 9.0, "≦ ", "OK "}}) {
        SCOPED_TRACE(c.sc);
        InFolder dir;
        Report rp = curtain(1);
        rp.cwd[0].sc = c.sc;
        rp.cwd[0].sca = c.sca;
        rp.cwd[0].ss = 180.0;  // σs at σsa
        rp.cwd[0].tau = 0.40;  // τ above τa
        make_pdt_cwd(rp);
        const Lines doc = read_cp932_lines(dir.file("CW_20CWD.PDT"));
        ASSERT_EQ(doc.size(), 31u);
        EXPECT_EQ(doc[4 + 16], std::string("16  ") + c.sign);
        EXPECT_EQ(doc[4 + 17], std::string("17  ") + c.verdict);
        EXPECT_EQ(doc[4 + 20], "20  ≦ ");
        EXPECT_EQ(doc[4 + 21], "21  OK ");
        EXPECT_EQ(doc[4 + 24], "24  >  ");
        EXPECT_EQ(doc[4 + 25], "25  OUT");
    }
}

}  // namespace
