// The page templates of the chapter by Chang's method, byte for byte where
// a blank or a line count decides the page, and the layout of every one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "sheetpiles.h"
#include "support/chapter_harness.h"

namespace {

using report_test::crlf;
using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;

struct CyanTemplates : ::testing::Test {
    InFolder dir;
    void SetUp() override {
        Report rp;
        make_pfm_cyan(rp);
    }
};

TEST_F(CyanTemplates, MaximumMomentFormulaEndsWithAnEmptyFifteenthLine) {
    EXPECT_EQ(dir.get("WS_CYAN03.PFM"),
              crlf({"WS_CYAN03.PFM    根入れ部の検討(チャンの方式[最大曲げﾓｰﾒﾝﾄ])", "15", "",
                    "             (1 + 2βh)$U2$Z + 1                1",
                    "   M$Smax$Z= -  ────────・exp -tan$U-1$Z─────  H・h",
                    "                  2βh                 1 + 2βh", "", " ここに",
                    "    M$Smax$Z : 地中部の最大曲げモーメント(kN・m)", "      β : 地盤の特性値(m$U-1$Z)",
                    "       h : 全水平力の合力の作用高さ(m)", "       H : 杭1本当たりの全水平力(kN)", "",
                    "       h = h$S0$Z : 全水平力の合力の作用高さ(m)",
                    "    H・h = M$S0$Z : 全水平力による曲げモーメント(kN・m)", "", ""}));
}

TEST_F(CyanTemplates, LayerSumRuleHasTwentyFourLines) {
    const Lines l = read_cp932_lines(dir.file("WS_CYNL2.PFM"));
    ASSERT_EQ(l.size(), 26u);
    EXPECT_EQ(l[0], "WS_CYNL2.PFM    根入れ長(多層-チャン-表題)");
    EXPECT_EQ(l[1], "24");
    EXPECT_EQ(l[5], "  β$S1$Z・l$S1$Z＋β$S2$Z・l$S2$Z＋β$S3$Z・l$S3$Z＋･･･≧$98^");
    EXPECT_EQ(l[24], "    B : 矢板幅又は矢板径(m)");
    EXPECT_EQ(l[25], "");
}

TEST_F(CyanTemplates, FigureSizeLinesKeepTheirBlanks) {
    EXPECT_EQ(dir.get("WS_CYAN01.PZK"), crlf({"WS_CYAN01.PZK", "46 15", "# 特性値（式）ルート",
                                              "L  300  350  350  400 0 3", "L  350  400  400   80 0 3",
                                              "L  400   80  700   80 0 3"}));
    EXPECT_EQ(dir.get("WS_CYAN11.PZK"), crlf({"WS_CYAN11.PZK", "46 6", "# 特性値ルート", "L  350  450  400  500 0 3",
                                              "L  400  500  450  180 0 3", "L  450  180 1850  180 0 3"}));
    const struct {
        const char* file;
        const char* size;
    } sizes[] = {{"WS_CYAN02.PZK", "46 33"}, {"WS_CYAN03.PZK", "46 15"}, {"WS_CYAN31.PZK", "46 12"},
                 {"WS_CYNL2.PZK", "46 22"}};
    for (const auto& s : sizes) {
        const Lines l = read_cp932_lines(dir.file(s.file));
        ASSERT_GE(l.size(), 2u) << s.file;
        EXPECT_EQ(l[0], s.file);
        EXPECT_EQ(l[1], s.size) << s.file;
    }
}

TEST_F(CyanTemplates, DisplacementCalculationPage) {
    EXPECT_EQ(dir.get("Y_HENI31.PFM"),
              crlf({"Y_HENI31.PFM   変位量の計算(ﾁｬﾝの方式-港湾)", "23", " $99^^^", "",
                    "         (1+$00^^^x10$U-2$Zx$01^^^x10$U2$Z)x$02^^^^^", "  δ$S1$Z= ────────────────────",
                    "         2x$98^^^x$97^^^^x$03^^^^^^^x($00^^^x10$U-2$Z)$U3$Z", "", "     = $04^^^ cm", "",
                    "         $07^^^^^x($05^^^x10$U2$Z)$U3$Z", "  δ$S2$Z= ─────────────",
                    "         $98^^^x$97^^^^x$10^^^^^^^", "", "     = $06^^^ cm",
                    "     (δ$S2$Z の I : 地上部各区間の I の等価値、δ$S1$Z・δ$S3$Z : 地盤面から 1/β の断面)", "",
                    "         (1+2x$00^^^x10$U-2$Zx$01^^^x10$U2$Z)x$02^^^^^x$05^^^x10$U2$Z",
                    "  δ$S3$Z= ──────────────────────────",
                    "              2x$98^^^x$97^^^^x$03^^^^^^^x($00^^^x10$U-2$Z)$U2$Z", "", "     = $08^^^ cm", "",
                    "  δ = δ$S1$Z+δ$S2$Z+δ$S3$Z = $09^^^ cm$11^$12^^^ cm・・・$13", ""}));
}

TEST_F(CyanTemplates, LayerTableRows) {
    EXPECT_EQ(dir.get("WS_CYNL3H.PFM"),
              crlf({"WS_CYNL3H.PFM", "1,6,1,0", "10,12,12,10,10,12", "3,3,3,3,3,3",
                    "土層No,I (m$U4$Z),k$Sh$Z(kN/m$U3$Z),β (m$U-1$Z),l  (m),β・l", "1111,1111,1111,1111,1111,1111"}));
    EXPECT_EQ(dir.get("WS_CYNL5F.PFM"), crlf({"WS_CYNL5F.PFM", "1,6,1,0", "10,12,12,10,10,12", "3,3,@,@,1,1",
                                              "計,,@,@,$00 ,", "1111,1111,@,@,1111,1111"}));
    EXPECT_EQ(dir.get("WS_CYNL6.PFM"),
              crlf({"WS_CYNL6.PFM    根入れ長(多層-チャン-比較)", "6",
                    "  腐食前と腐食後の根入れ長を比較し　値の大きい方を採用する", "", "    $00^^^ m$02^$01^^^ m", "",
                    "よって　鋼管矢板の根入れ長は$04^^^ m となる", ""}));
}

TEST_F(CyanTemplates, EveryTextPageCountsItsLines) {
    const struct {
        const char* file;
        int lines;
    } pages[] = {{"WS_CYAN01.PFM", 16}, {"WS_CYAN02.PFM", 31}, {"WS_CYAN11.PFM", 6}, {"WS_CYAN21.PFM", 12},
                 {"WS_CYAN03.PFM", 15}, {"WS_CYAN31.PFM", 12}, {"WS_CYNL2.PFM", 24}, {"WS_CYNL3.PFM", 4},
                 {"WS_CYNL6.PFM", 6},   {"WS_CYNL7.PFM", 2},   {"WS_CYNL9.PFM", 8},  {"WS_CYNLA.PFM", 6},
                 {"Y_HENI11.PFM", 48},  {"Y_HENI31.PFM", 23},  {"HENKEI3.PFM", 2}};
    for (const auto& p : pages) {
        const Lines l = read_cp932_lines(dir.file(p.file));
        ASSERT_EQ(l.size(), static_cast<size_t>(p.lines) + 2) << p.file;
        EXPECT_EQ(l[1], std::to_string(p.lines)) << p.file;
        EXPECT_EQ(l[0].rfind(p.file, 0), 0u) << p.file;
    }
}

}  // namespace
