// The allowable-stress connection templates byte for byte (CP932) against
// their approved copies (golden/): the check pages transcribed from their
// layouts, the force and design-value tables; the H-section pages with the
// bearing area A x B that the pile-head check divides by, the table heads
// sized by the pile rows, and the method pages of both families.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;

// The approved copies of the pages (golden/), one folder a structure.
const char* const TWO_PIPE_ROWS = "tests/engines/report/chapters/connection/golden/kfk-two-rows";
const char* const ONE_PIPE_ROW = "tests/engines/report/chapters/connection/golden/kfk-one-row";
const char* const WS_ONE_PIPE_ROW = "tests/engines/report/chapters/connection/golden/kfk-ws-one-row";

Report structure(int rows, int hkui) {
    Report rp;
    rp.kui_hon = rows;
    rp.hkui_sw = hkui;
    return rp;
}

TEST(KfkTemplates, CheckPagesOfSteelPipePiles) {
    InFolder dir;
    Report rp = structure(2, 0);
    make_pfm_kfk(rp);
    EXPECT_TRUE(report_test::matches_golden(dir, TWO_PIPE_ROWS, "CW_KFK02.PFM"));
    EXPECT_TRUE(report_test::matches_golden(dir, TWO_PIPE_ROWS, "CW_KFK03.PFM"));
}

TEST(KfkTemplates, HSectionPagesShowTheBearingAreaAxB) {
    InFolder dir;
    Report rp = structure(1, 1);
    make_pfm_kfk(rp);
    const Lines k01 = read_cp932_lines(dir.file("CW_KFK01.PFM"));
    ASSERT_EQ(k01.size(), 60u);
    EXPECT_EQ(k01[1], "58");
    // Method page line 7: the area under P, as the check computes P / (A x B).
    EXPECT_EQ(k01[2 + 6], "            A・B");
    EXPECT_EQ(k01[2 + 52], "    D    : ウェブの高さもしくはフランジ幅                            (mm)");
    EXPECT_EQ(k01[2 + 55], "    h    : 垂直方向の押し抜きせん断力に抵抗するフーチングの有効厚さ  (mm)");
    const Lines k02 = read_cp932_lines(dir.file("CW_KFK02.PFM"));
    ASSERT_EQ(k02.size(), 23u);
    EXPECT_EQ(k02[2 + 9], "              A・B          $02^^^ x $20^^^ ");
    EXPECT_EQ(k02[2 + 18], "            2・(A + B + π・h)・h     2 x( $02^^^ + $20^^^ + πx$07^^^ )x$07^^^");
    // The pull-out page with its "+" before π.
    const Lines k03 = read_cp932_lines(dir.file("CW_KFK03.PFM"));
    ASSERT_EQ(k03.size(), 14u);
    EXPECT_EQ(k03[2 + 9], "            2・(A + B + π・h$St$Z)・h$St$Z     2 x( $02^^^ + $20^^^ + π x$03^^^ )x$03^^^");
}

TEST(KfkTemplates, LineCountsOfEveryTextPage) {
    struct Case {
        bool ws;
        int hkui;
        int kfk01;
    };
    for (const Case& c : {Case{false, 0, 56}, Case{false, 1, 58}, Case{true, 0, 24}, Case{true, 1, 26}}) {
        SCOPED_TRACE(testing::Message() << "ws " << c.ws << " hkui " << c.hkui);
        InFolder dir;
        Report rp = structure(1, c.hkui);
        if (c.ws) make_pfm_kfk_ws(rp);
        else make_pfm_kfk(rp);
        struct Count {
            const char* name;
            int n;
        };
        for (const Count& k : {Count{"CW_KFK01.PFM", c.kfk01}, Count{"CW_KFK02.PFM", 21}, Count{"CW_KFK03.PFM", 12},
                               Count{"CW_KFK08.PFM", 1}, Count{"CW_KFK11.PFM", 3}}) {
            const Lines l = read_cp932_lines(dir.file(k.name));
            ASSERT_EQ(l.size(), static_cast<size_t>(k.n) + 2) << k.name;
            EXPECT_EQ(l[1], std::to_string(k.n)) << k.name;
        }
        if (c.ws) {
            // The sheet-pile structures have no horizontal checks.
            EXPECT_FALSE(tqr::test::exists(dir.file("CW_KFK04.PFM")));
            EXPECT_FALSE(tqr::test::exists(dir.file("CW_KFK05.PFM")));
        } else {
            EXPECT_EQ(read_cp932_lines(dir.file("CW_KFK04.PFM")).size(), 14u);
            EXPECT_EQ(read_cp932_lines(dir.file("CW_KFK05.PFM")).size(), 11u);
        }
    }
}

TEST(KfkTemplates, SheetPileMethodPageIsThePushInPart) {
    InFolder dir;
    Report rp = structure(1, 0);
    make_pfm_kfk_ws(rp);
    const Lines l = read_cp932_lines(dir.file("CW_KFK01.PFM"));
    ASSERT_EQ(l.size(), 26u);
    EXPECT_EQ(l[2 + 1], "押し込み力に対する照査");
    EXPECT_EQ(l[2 + 2], " a.フーチングコンクリートの垂直支圧応力度");
    EXPECT_EQ(l[2 + 12], "           π・(D + h)・h");
    EXPECT_EQ(l[2 + 15], "  ここに");
    EXPECT_EQ(l[2 + 16], "    σ$Scv$Z : 垂直支圧応力度                                         (N/mm$U2$Z)");
    EXPECT_EQ(l[2 + 23], "    h    : 垂直方向の押し抜きせん断力に抵抗するフーチングの有効厚さ  (mm)");
    // The pull-out page of the sheet piles writes P_t and h_t with subscripts.
    const Lines k03 = read_cp932_lines(dir.file("CW_KFK03.PFM"));
    EXPECT_EQ(k03[2 + 7], "                    P$St$Z                       $01^^^^^x10$U3$Z");
    // Only the V row of the force table carries values.
    EXPECT_TRUE(report_test::matches_golden(dir, WS_ONE_PIPE_ROW, "CW_KFK07.PFM"));
    const Lines k07 = read_cp932_lines(dir.file("CW_KFK07.PFM"));
    ASSERT_EQ(k07.size(), 12u);
    EXPECT_EQ(k07[4].find("$0"), std::string::npos) << k07[4];
    EXPECT_NE(k07[7].find("V    (kN),$01,$04"), std::string::npos) << k07[7];
    EXPECT_EQ(k07[10].find("$0"), std::string::npos) << k07[10];
}

TEST(KfkTemplates, TableHeadsFollowThePileRows) {
    for (int rows : {1, 2}) {
        SCOPED_TRACE(rows);
        InFolder dir;
        Report rp = structure(rows, 0);
        make_pfm_kfk(rp);
        for (const char* name : {"CW_KFK06.PFM", "CW_KFK10.PFM"})
            EXPECT_TRUE(report_test::matches_golden(dir, rows == 2 ? TWO_PIPE_ROWS : ONE_PIPE_ROW, name));
        const std::string cols = std::to_string(rows + 2);
        EXPECT_EQ(read_cp932_lines(dir.file("CW_KFK06.PFM"))[1], "1," + cols + ",3,0");
        const Lines k07 = read_cp932_lines(dir.file("CW_KFK07.PFM"));
        EXPECT_EQ(k07[1], "3," + cols + ",3,0");
        EXPECT_EQ(k07[4], "$97,H    (kN),$02,$05");
        EXPECT_EQ(k07[10], "$99,M (kN・m),$03,$06");
        // Both data rows are listed; the declared count shows the used ones.
        const Lines k09 = read_cp932_lines(dir.file("CW_KFK09.PFM"));
        EXPECT_EQ(k09[1], std::to_string(rows + 1) + ",6,3,0");
        ASSERT_EQ(k09.size(), 12u);
        EXPECT_EQ(k09[4], ",D (mm),l (mm),h (mm),ht(mm),h'(mm)");
        EXPECT_EQ(k09[10], "$51,$11,$12,$13,$14,$15");
    }
}

TEST(KfkTemplates, DimensionFigure) {
    InFolder dir;
    Report rp = structure(2, 0);
    make_pfm_kfk(rp);
    const Lines l = read_cp932_lines(dir.file("CW_KFK.PZK"));
    ASSERT_EQ(l.size(), 45u);
    EXPECT_EQ(l[0], "CW_KFK.PZK");
    EXPECT_EQ(l[1], "46  15");
    EXPECT_EQ(l[2], "L  500  200 2000  200 0 2");
    EXPECT_EQ(l[2 + 27], "Y 2300  200 2300  500 30 20 2");
    // "h" stands 20 right of its dimension arrow (at x 2300), clear of it.
    EXPECT_EQ(l[2 + 28], "K 2320  400   80   80     0 2");
    EXPECT_EQ(l[2 + 29], "h");
    EXPECT_EQ(l[44], "D");
}

}  // namespace
