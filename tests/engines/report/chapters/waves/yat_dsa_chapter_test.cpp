// The uplift and dynamic water pressure chapters on hand-filled records:
// the uplift document with its formula page once, and the choice of the
// dynamic pressure's resultant pages and level pages.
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

// The second line expected in every whole-document comparison here; it has to agree with the date
// and title that base() sets.
const std::string DATE = "2024   5   7   0   0   0        SAMPLE";

Report base() {
    Report rp;
    rp.head.pdt_title_txt = "SAMPLE";
    rp.head.pdt_ymd[0] = 2024, rp.head.pdt_ymd[1] = 5, rp.head.pdt_ymd[2] = 7;
    // uplift() and the hand values in quake() write 10.1 out themselves, so a change here has to
    // be made there too.
    rp.w0 = 10.1;
    return rp;
}

// Fills one uplift record from the wave height and the loaded width, each value built on the ones
// before it: pressure, force = width x pressure, arm = half the width (uniform pressure), moment =
// force x arm.
Yat uplift(const char* nm, double lv, double h, double width) {
    Yat y;
    y.nm = nm;
    y.lv = lv;
    y.u[0] = h;
    y.u[1] = 4 * 10.1 * h;  // hand: pu = 4 w0 H
    y.u[2] = width;
    y.u[3] = width * y.u[1];
    y.u[4] = width / 2;
    y.u[5] = y.u[3] * y.u[4];
    return y;
}

// Runs one chapter writer in a folder of its own and returns the document's lines by value, read
// while that folder object still exists.
std::vector<std::string> doc_of(Report& rp, void (*writer)(Report&), const char* name) {
    InFolder dir;
    writer(rp);
    return read_cp932_lines(dir.file(name));
}

// An earthquake pair: seaward side 0, harbour side 1, the tide at 1.8 m,
// 0.8 m above the superstructure bottom, the curtain wall down to -4.0 m.
Report quake() {
    Report rp = base();
    rp.n_jisin = 1;
    rp.kei_sw = 0;
    rp.kozo_sw = 0;
    rp.gaibu.jbu_kmen = 1.0, rp.gaibu.cw_kabu = -4.0;
    rp.dsa.assign(2, Dsa{});
    // Both sides get the same values, so a test that needs them to differ changes one side
    // afterwards. The side number counts from 1, the index from 0.
    for (int s = 0; s < 2; ++s) {
        Dsa& d = rp.dsa[s];
        d.nm = "H.W.L.";
        d.lv = 1.8;
        d.side = s + 1;
        // The depth 0.8 is 1.8 - 1.0, entered by hand: it does not follow when a test moves
        // jbu_kmen.
        d.r[0] = 0.15, d.r[5] = 12.0, d.r[4] = 0.8;
        // Resultant, arm, moment and offset: 3.25 x 0.32 = 1.04. The offset 0 on both sides calls
        // for the plain resultant page, once.
        d.r[2] = 3.25, d.r[6] = 0.32, d.r[8] = 1.04, d.r[7] = 0.0;
        // hand: 2 x 7/8 x 0.15 x 10.1 x sqrt(12 x 0.8) = 2.65125 x 3.09839 = 8.215;
        // at 5.8 m depth 2.65125 x sqrt(69.6) = 22.118
        d.r[13] = 8.215, d.r[14] = 22.118;
    }
    return rp;
}

std::vector<std::string> dsa_doc(Report& rp) { return doc_of(rp, make_pdt_dsa, "CW_03DSA.PDT"); }

// The lines from the first one equal to from up to, but not including, the next one equal to to.
// Whole lines are compared, not prefixes. Without from the result is empty; without to it runs to
// the end of the document.
std::vector<std::string> between(const std::vector<std::string>& doc, const std::string& from, const std::string& to) {
    auto a = std::find(doc.begin(), doc.end(), from);
    auto b = std::find(a, doc.end(), to);
    if (a == doc.end()) return {};
    return std::vector<std::string>(a, b);
}

}  // namespace

// Hand: pu = 4 x 10.1 x 7.2 = 290.88 kN/m2; on 3.5 m, Pu = 1018.08 kN/m at
// 1.75 m, Mu = 1781.64 kN.m/m.
TEST(YatChapter, FormulaPageOnceThenEveryCase) {
    Report rp = base();
    rp.n_yat = 2;
    // The second case has a level below zero, for the sign in its heading. Hand: 4 x 10.1 x 5.0 =
    // 202.0; on 3.5 m 707.0 at 1.75 m, moment 1237.25.
    rp.yat = {uplift("H.W.L.", 1.8, 7.2, 3.5), uplift("L.W.L.", -0.25, 5.0, 3.5)};
    const std::vector<std::string> expected = {
        "揚圧力の算定", DATE, "$M1 揚圧力の算定", "$1  CW_YAT00.PFM",
        "$M2 H.W.L.時 (+1.800) 波の谷が作用", "$0  BLANK00.PFM", "$M3 揚圧力強度", "$0  CW_YAT01.PFM",
        "02  10.100", "03   7.200", "04  290.880", "$M3 揚圧力及びモーメント", "$0  CW_YAT02.PFM",
        "00   3.500 x 290.880", "01    1018.080", "02     1.750", "03      1781.640",
        "$M2 L.W.L.時 (-0.250) 波の谷が作用", "$0  BLANK00.PFM", "$M3 揚圧力強度", "$0  CW_YAT01.PFM",
        "02  10.100", "03   5.000", "04  202.000", "$M3 揚圧力及びモーメント", "$0  CW_YAT02.PFM",
        "00   3.500 x 202.000", "01     707.000", "02     1.750", "03      1237.250", "$E"};
    EXPECT_EQ(doc_of(rp, make_pdt_yat, "CW_02YAT.PDT"), expected);
}

TEST(YatChapterDeath, MoreCasesThanRecords) {
    // Declared before the death test, whose child process then does its writing in this folder
    // too. The child has to end with exit code 1 and name the record, "(yat)", on stderr.
    InFolder dir;
    Report rp = base();
    rp.n_yat = 2;
    rp.yat = {uplift("H.W.L.", 1.8, 7.2, 3.5)};
    EXPECT_EXIT(make_pdt_yat(rp), ::testing::ExitedWithCode(1), "\\(yat\\)");
}

TEST(DsaChapter, WholeDocumentWithoutOffsets) {
    Report rp = quake();
    // The two sides are equal, so the resultant stands once, while each side has its own figure.
    // The lower level's depth is 1.8 + 4.0 = 5.8 m.
    const std::vector<std::string> expected = {
        "動水圧の算定", DATE, "$M1 動水圧の算定", "$1  BLANK00.PFM", "$M2 H.W.L.時 (+1.800m)", "$0  BLANK00.PFM",
        "$M3 動水圧・動水圧の合力及び作用点", "$0  BLANK00.PFM", "$0  CW_DSA00.PFM    CW_DSA00.PZK", "01   0.150",
        "02  10.100", "03  12.000", "$M3 上部工に作用する動水圧の合力及びモーメント", "$0  BLANK00.PFM",
        "$0  CW_DSA01.PFM    CW_DSA01.PZK", "00   0.150", "01  10.100", "02  12.000", "03   0.800", "04    3.250",
        "05    0.320", "06     1.040", "07   0.000", "$R  12", "$M3 各レベルでの動水圧", "$0  BLANK00.PFM",
        "$0  CW_DSA04.PFM    CW_DSA04.PZK", "00  上部工下端 (+1.000m)", "01   0.150", "02  10.100", "03  12.000",
        "04   0.800", "05    8.215", "$0  CW_DSA04.PFM    CW_DSA04.PZK", "00  カーテンウォール下端 (-4.000m)",
        "01   0.150", "02  10.100", "03  12.000", "04   5.800", "05   22.118", "$N3 動水圧図 - 港外側",
        "$1                  ZM_DSAJ0.PZK", "$N3 動水圧図 - 港内側", "$1                  ZM_DSAJ1.PZK", "$E"};
    EXPECT_EQ(dsa_doc(rp), expected);
}

TEST(DsaChapter, ResultantPagesByTheOffsetsOfTheTwoSides) {
    struct Case {
        double off0, off1;
        std::vector<std::string> pages;  // page and label lines of the resultant block
    };
    const std::string P01 = "$0  CW_DSA01.PFM    CW_DSA01.PZK", P06 = "$0  CW_DSA06.PFM    CW_DSA01.PZK";
    // Equal offsets give one page without a side label, different ones a labelled page per side.
    // Each page is then chosen by its own side's offset: CW_DSA01 for 0, CW_DSA06 otherwise.
    const Case cases[] = {
        {0, 0, {P01}},
        {0.5, 0.5, {P06}},
        {0.5, 0.7, {"$0  BLANK00.PFM", "00    港外側", P06, "$0  BLANK00.PFM", "00    港内側", P06}},
        {0, 0.7, {"$0  BLANK00.PFM", "00    港外側", P01, "$0  BLANK00.PFM", "00    港内側", P06}},
        {0.5, 0, {"$0  BLANK00.PFM", "00    港外側", P06, "$0  BLANK00.PFM", "00    港内側", P01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.off0 << " " << c.off1);
        Report rp = quake();
        rp.dsa[0].r[7] = c.off0, rp.dsa[1].r[7] = c.off1;
        rp.dsa[1].r[2] = 9.75;  // the harbour side's own resultant
        const auto block = between(dsa_doc(rp), "$M3 上部工に作用する動水圧の合力及びモーメント", "$R  12");
        std::vector<std::string> pages;
        // Keeps the page lines and the side labels. Value lines such as "00   0.150" share the
        // label's number, so the test goes on to the first character of the side's name.
        for (const auto& l : block) {
            if (l[0] == '$' || l.rfind("00    港", 0) == 0) pages.push_back(l);
        }
        pages.erase(pages.begin(), pages.begin() + 2);  // the heading and its blank line
        EXPECT_EQ(pages, c.pages);
        const bool two = c.pages.size() > 1;
        // 9.750 belongs to side 1 alone: it may appear only when the sides are printed apart, and
        // a single page has to show side 0's resultant.
        EXPECT_EQ(std::count(block.begin(), block.end(), "04    9.750"), two ? 1 : 0);
        if (c.off0 == 0.5 && c.off1 == 0.7) {
            EXPECT_EQ(std::count(block.begin(), block.end(), "07   0.700"), 1);
        }
    }
}

TEST(DsaChapter, TideBelowTheSuperstructureAndSheetPiles) {
    Report rp = quake();
    // The tide at 1.8 m is now below the superstructure bottom, while the record keeps its depth
    // and resultant; the page has to change by this level alone.
    rp.gaibu.jbu_kmen = 2.0;
    auto doc = dsa_doc(rp);
    // The heading is the short one, without the resultant and moment, and "$R  12" must follow the
    // page directly, or more lines would be in the block.
    EXPECT_EQ(between(doc, "$M3 上部工に作用する動水圧", "$R  12"),
              (std::vector<std::string>{"$M3 上部工に作用する動水圧", "$0  BLANK00.PFM", "$0  CW_DSA02.PFM"}));
    // A fresh record, so that the raised superstructure bottom does not carry over. The two
    // switches are set together; the test does not tell which of them changes which text.
    rp = quake();
    rp.kei_sw = 2;
    rp.kozo_sw = 1;
    doc = dsa_doc(rp);
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$M3 鋼管矢板に作用する動水圧の合力及びモーメント"), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "00  マウンド天端(地盤高) (-4.000m)"), doc.end());
}

// A level whose pressure rounds to 0.000 is left out; without both, the
// page saying so.
TEST(DsaChapter, LevelPressuresThatRoundToZero) {
    struct Case {
        double p13, p14;
        std::vector<std::string> head;
        int pages;
    };
    // 0.0004 prints as 0.000 and counts as no pressure, just like 0.0. The number after $R goes
    // down with the level pages: 12 with both, 7 with one, 5 with none. Lines are matched whole,
    // so the blanks in "$R   7" and "$R  5" count.
    const Case cases[] = {
        {0.0004, 22.118, {"$R   7", "$M3 各レベルでの動水圧", "$0  BLANK00.PFM", "$0  CW_DSA04.PFM    CW_DSA04.PZK",
                          "00  カーテンウォール下端 (-4.000m)"}, 1},
        {8.215, 0.0, {"$R   7", "$M3 各レベルでの動水圧", "$0  BLANK00.PFM", "$0  CW_DSA04.PFM    CW_DSA04.PZK",
                     "00  上部工下端 (+1.000m)"}, 1},
        {0.0, 0.0004, {"$R  5", "$M3 各レベルでの動水圧", "$0  BLANK00.PFM", "$0  CW_DSA05.PFM",
                       "$N3 動水圧図 - 港外側"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p13);
        Report rp = quake();
        // Side 1 keeps 8.215 and 22.118, so the expected pages also show that the level pages go
        // by side 0.
        rp.dsa[0].r[13] = c.p13, rp.dsa[0].r[14] = c.p14;
        const auto doc = dsa_doc(rp);
        auto at = std::find(doc.begin(), doc.end(), c.head[0]);
        ASSERT_NE(at, doc.end());
        EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(c.head.size())), c.head);
        // The head stops at the first level page's label; the count over the whole document
        // catches a second page further down.
        EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DSA04.PFM    CW_DSA04.PZK"), c.pages);
    }
}
