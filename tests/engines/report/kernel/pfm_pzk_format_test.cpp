// Page templates and figure files, byte for byte.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "report_test_util.h"

namespace {

using report_test::crlf;
using report_test::written;

// Compares page templates and figure commands with literal lines ended by CR LF. Tests that name a
// file make an InFolder first, because the writers open bare names in the current folder, and they
// read the file back after it is closed. Single commands and frames go through `written` instead.
// The last test needs no file: it checks how real coordinates become the integers of the figure
// commands.
TEST(PfmFormat, TableTemplateWithHeaderRows) {
    // The uplift table: header rows and one data row in one template.
    report_test::InFolder dir;
    // The name given here also becomes the first line of the template, though no later call writes
    // it.
    FILE* fp = pfm_create("CW_YAT02.PFM");
    // The first two numbers have to agree with what follows: three pfm_row calls of four cells
    // each.
    pfm_table_head(fp, 3, 4, 2, 1);
    pfm_widths(fp, "20,12,10,16");
    pfm_row(fp, "3,3,3,3", "計   算   式,揚圧力,作用長さ,モーメント", "1011,1011,1011,1011");
    pfm_row(fp, "3,3,3,3", "作用幅 x   強度,Pu(kN/m),x (m),Mu (kN・m/m)", "1110,1110,1110,1110");
    pfm_row(fp, "1,1,1,1", "$00 ,$01 ,$02 ,$03 ", "1111,1111,1111,1111");
    rep_close(fp, "CW_YAT02.PFM");
    EXPECT_EQ(dir.get("CW_YAT02.PFM"),
              crlf({"CW_YAT02.PFM", "3,4,2,1", "20,12,10,16", "3,3,3,3", "計   算   式,揚圧力,作用長さ,モーメント",
                    "1011,1011,1011,1011", "3,3,3,3", "作用幅 x   強度,Pu(kN/m),x (m),Mu (kN・m/m)",
                    "1110,1110,1110,1110", "1,1,1,1", "$00 ,$01 ,$02 ,$03 ", "1111,1111,1111,1111"}));
}

TEST(PfmFormat, RowTemplateWithFurtherBorderLine) {
    report_test::InFolder dir;
    FILE* fp = pfm_create("CW_BLK02.PFM");
    pfm_table_head(fp, 1, 5, 1);
    pfm_widths(fp, "4,28,10,10,12");
    pfm_row(fp, "1,1,1,1,1", "$00 ,$01 ,$02 ,$03 ,$04 ", "1010,1010,1010,1010,1010");
    // Adds a bare line of border codes after the row's own. It does not count as a row, so the
    // head still declares 1.
    pfm_border_line(fp, "1010,1010,1010,1010,1010");
    rep_close(fp, "CW_BLK02.PFM");
    EXPECT_EQ(dir.get("CW_BLK02.PFM"), crlf({"CW_BLK02.PFM", "1,5,1", "4,28,10,10,12", "1,1,1,1,1",
                                             "$00 ,$01 ,$02 ,$03 ,$04 ", "1010,1010,1010,1010,1010",
                                             "1010,1010,1010,1010,1010"}));
}

TEST(PfmFormat, TextTemplates) {
    report_test::InFolder dir;
    // With no count given, the number of lines is written, and the empty string counts too: 2,
    // with an empty last line.
    pfm_text("CW_BLK10.PFM", {"   上部工に浮力は作用しない", ""});
    EXPECT_EQ(dir.get("CW_BLK10.PFM"), crlf({"CW_BLK10.PFM", "2", "   上部工に浮力は作用しない", ""}));
    // A declared count larger than the lines written: the file ends early.
    pfm_text("CW_X.PFM", {"a"}, 4);
    EXPECT_EQ(dir.get("CW_X.PFM"), crlf({"CW_X.PFM", "4", "a"}));
}

TEST(PzkFormat, CommandLines) {
    struct Case {
        const char* name;
        std::function<void(FILE*)> write;
        std::string expected;
    };
    // Coordinates are padded to four columns after a separating blank, but never cut: 12345 takes
    // five and pushes the rest of the line to the right. A text command takes two lines, the
    // position first and the formatted text below it.
    const std::vector<Case> cases = {
        {"size, two blanks", [](FILE* f) { pzk_size(f, 46, 64); }, "46  64"},
        {"size below ten", [](FILE* f) { pzk_size(f, 46, 8); }, "46   8"},
        {"size one blank", [](FILE* f) { pzk_size(f, 45, 26, 1); }, "45 26"},
        {"size plain", [](FILE* f) { pzk_size(f, 46, 9, 2, 1); }, "46  9"},
        {"line", [](FILE* f) { pzk_l(f, 100, 300, 4000, 300, 0, 3); }, "L  100  300 4000  300 0 3"},
        {"negative coordinate", [](FILE* f) { pzk_l(f, -50, 0, 12345, 7, 1, 2); }, "L  -50    0 12345    7 1 2"},
        {"arrow", [](FILE* f) { pzk_y(f, 1350, 900, 1700, 900, 30, 20, 2); }, "Y 1350  900 1700  900   30   20 2"},
        {"arc", [](FILE* f) { pzk_p(f, 2575, 1600, 2275, 1450, 2575, 1300, 3); },
         "P 2575 1600 2275 1450 2575 1300 3"},
        {"circle", [](FILE* f) { pzk_a(f, 500, 600, 25, 2); }, "A  500  600   25 2"},
        {"text keeps its superscript code",
         [](FILE* f) { pzk_k(f, 300, 460, 120, 120, 0, 2, "p=%7.3f kN/m\\U2", 1.5); },
         "K  300  460  120  120    0 2\r\np=  1.500 kN/m\\U2"},
        {"label", [](FILE* f) { pzk_label(f, " 荷重矢線"); }, "# 荷重矢線"},
    };
    for (const auto& c : cases) EXPECT_EQ(written(c.write), c.expected + "\r\n") << c.name;
}

TEST(PzkFormat, FigureOfFrameAloneIsComplete) {
    report_test::InFolder dir;
    // Unlike a template, a figure file starts with the heading passed as second argument, not with
    // the file name.
    FILE* fp = pzk_create("ZM_KNT.PZK", "zm_knt.pzk      検討条件図");
    pzk_size(fp, 46, 64);
    // Four lines close the outline from (100, 300) to (4000, 6200), a fifth at 500 rules off the
    // title strip, and the title stands inside the strip at 460.
    pzk_frame_upright(fp, "《 検 討 条 件 図 》");
    rep_close(fp, "ZM_KNT.PZK");
    EXPECT_EQ(dir.get("ZM_KNT.PZK"),
              crlf({"zm_knt.pzk      検討条件図", "46  64", "L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3",
                    "L 4000 6200  100 6200 0 3", "L  100 6200  100  300 0 3", "L  100  500 4000  500 0 3",
                    "K  300  460  120  120    0 2", "《 検 討 条 件 図 》"}));
}

TEST(PzkFormat, TurnedFrameWithSubtitleAndDepthDiagramTitle) {
    // For a turned page the title strip runs along the left side, ruled off at x = 300, and its
    // texts are written at 90 degrees. The subtitle adds a second text command at 4780.
    std::string turned = written([](FILE* f) { pzk_frame_turned(f, "《 波 圧 強 度 図 》", "H.W.L 波の山"); });
    EXPECT_EQ(turned, crlf({"L  100  300 4000  300 0 3", "L 4000  300 4000 6200 0 3", "L 4000 6200  100 6200 0 3",
                            "L  100 6200  100  300 0 3", "L  300  300  300 6200 0 3", "K  260 6100  120  120   90 2",
                            "《 波 圧 強 度 図 》", "K  260 4780  100  100   90 2", "H.W.L 波の山"}));
    std::string no_sub = written([](FILE* f) { pzk_frame_turned(f, "《 外 力 図 》"); });
    // In the full output above, 4780 occurs just in the subtitle's command, so its absence shows
    // that the command was left out altogether.
    EXPECT_EQ(no_sub.find("4780"), std::string::npos);
    // The third argument moves the title's x from the usual 300 to 200.
    std::string depth = written([](FILE* f) { pzk_frame_upright(f, "《 杭 》", 200); });
    EXPECT_NE(depth.find("K  200  460  120  120    0 2\r\n《 杭 》\r\n"), std::string::npos);
}

TEST(PzkFormat, CoordinatesTruncateTowardZero) {
    EXPECT_EQ(pzk_trunc(123.9), 123);
    EXPECT_EQ(pzk_trunc(-0.7), 0);
    EXPECT_EQ(pzk_trunc(-123.9), -123);
    // Converting NaN to an integer with a plain cast is undefined in C++, so a fixed result of 0
    // is required.
    EXPECT_EQ(pzk_trunc(std::nan("")), 0);
    // Saturated far inside the int range, so that a coordinate plus an
    // offset never overflows.
    EXPECT_EQ(pzk_trunc(1e12), PZK_SHEET_LIMIT);
    EXPECT_EQ(pzk_trunc(-1e308), -PZK_SHEET_LIMIT);
    // Just below a million the fraction is dropped, not rounded up. The case also needs
    // PZK_SHEET_LIMIT to be at least 999999, or the value would saturate.
    EXPECT_EQ(pzk_trunc(999999.9), 999999);
}

}  // namespace
