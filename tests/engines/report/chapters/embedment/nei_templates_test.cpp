// The embedment page templates byte for byte (CP932): the layer-sum pages,
// the 1/beta pages and their root-sign figures, and the sheet-pile layout
// that replaces WS_NIR00 to WS_NIR02. Slots are written as code and width
// (the three characters and the '^' marks) so the widths are checked too.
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

std::string sp(int n) { return std::string(n, ' '); }
// A slot of `width` characters.
std::string slot(const char* code, int width) { return std::string("$") + code + std::string(width - 3, '^'); }

struct Written {
    InFolder dir;
    Report rp;
    Written() { make_pfm_nei(rp); }
    Lines page(const char* name) const { return read_cp932_lines(dir.file(name)); }
};

TEST(NeiTemplates, LayerSumMethodPage) {
    Written w;
    const Lines expected = {
        "KU_NEI0.PFM",
        "18",
        "",
        sp(3) + slot("99", 12) + "は 以下の方法により算出する",
        "",
        sp(4) + "β$S1$Z・l$S1$Z＋β$S2$Z・l$S2$Z＋・・・＋β$Si$Z・l$Si$Z ≧ " + slot("01", 4),
        "",
        sp(12) + "k$Sh$Z・D",
        sp(4) + "β = $S4$Z ───",
        sp(13) + "4EI",
        "",
        sp(3) + "ここに",
        sp(5) + "β$Sn$Z : 第n層地盤の特性値(m$U-1$Z)",
        sp(6) + "l$Sn$Z : 第n層の層厚(m)",
        sp(6) + "l$Si$Z : 試算法により算出した最終土層の層厚(m)",
        sp(6) + "k$Sh$Z : 横方向地盤反力係数(kN/m$U3$Z)",
        sp(7) + "D : 杭幅又は、杭径(m)",
        sp(7) + "E : 杭の弾性係数(kN/mm$U2$Z)" + sp(13) + "E =  " + slot("00", 6) + " kN/mm$U2$Z",
        sp(7) + "I : 断面二次モーメント(m$U4$Z)",
        "",
    };
    EXPECT_EQ(w.page("KU_NEI0.PFM"), expected);
    EXPECT_EQ(w.page("KU_NEI0.PZK"), (Lines{"KU_NEI0.PZK", "46 19", "# 特性値 (式) ルート",
                                            "L  450  750  500  800 0 3", "L  500  800  550  480 0 3",
                                            "L  550  480  850  480 0 3"}));
}

TEST(NeiTemplates, LayerTables) {
    Written w;
    const std::string widths = "6,10,10,12,10,12";
    EXPECT_EQ(w.page("KU_NEI1.PFM"),
              (Lines{"KU_NEI1.PFM", "3,6,3,0", widths,
                     "2,@,@,@,@,@", "$99,@,@,@,@,@", "0000,@,@,@,@,@",
                     "3,3,3,3,3,3", "No,有効厚,Kh,I,β,Σβl", "1011,1011,1011,1011,1011,1011",
                     "3,3,3,3,3,3", ",l (m),(kN/m$U3$Z),(cm$U4$Z),(m$U-1$Z)", "1110,1110,1110,1110,1110,1110"}));
    EXPECT_EQ(w.page("KU_NEI2.PFM"), (Lines{"KU_NEI2.PFM", "1,6,3", widths, "1,1,1,1,1,1",
                                            "$00 ,$01 ,$02 ,$03 ,$04 ,$05 ", "1111,1111,1111,1111,1111,1111"}));
    EXPECT_EQ(w.page("KU_NEI3.PFM"), (Lines{"KU_NEI3.PFM", "1,6,3", widths, "3,1,3,3,3,3", "合計,$00 ,,,,",
                                            "1111,1111,1111,1111,1111,1111"}));
}

TEST(NeiTemplates, LengthAndDepthPages) {
    Written w;
    const Lines common_top = {"", sp(6) + "杭の突出長" + sp(7) + ": " + slot("00", 8) + " m", "",
                              sp(6) + "上部工底面の高さ : " + slot("01", 8) + " m", ""};
    Lines nei4 = {"KU_NEI4.PFM", "9"};
    nei4.insert(nei4.end(), common_top.begin(), common_top.end());
    nei4.push_back(sp(6) + "杭の計算根入れ長" + sp(3) + "L  =  " + slot("00", 8) + " +" + slot("02", 8) + " = " +
                   slot("03", 8) + " m");
    nei4.push_back("");
    // The fifth character is an ideographic space; the second slot 03 is 36 wide.
    nei4.push_back(sp(4) + "　計算根入れ深度" + sp(4) + "EL  =  " + slot("01", 8) + " -" + slot("03", 36));
    nei4.push_back("");
    EXPECT_EQ(w.page("KU_NEI4.PFM"), nei4);
    EXPECT_EQ(w.page("KU_NEI6.PFM"),
              (Lines{"KU_NEI6.PFM", "4", sp(6) + "杭長(埋込長を除く) : " + slot("00", 8) + " m", "",
                     sp(6) + "根入れ長" + sp(6) + slot("00", 8) + " -" + slot("01", 8) + " = " + slot("02", 8) + " m " +
                         "$03" + slot("04", 8) + " m ・・・ " + slot("05", 4),
                     ""}));

    Lines tugi = {"KU_TUGI.PFM", "9"};
    tugi.insert(tugi.end(), common_top.begin(), common_top.end());
    tugi.push_back(sp(6) + "上部工底面からの長さ  " + slot("00", 8) + " + " + slot("02", 8) + " = " + slot("03", 8) +
                   " m");
    tugi.push_back("");
    tugi.push_back(sp(4) + "　計算した深度" + sp(10) + slot("01", 8) + " - " + slot("03", 37));  // one wider
    tugi.push_back("");
    EXPECT_EQ(w.page("KU_TUGI.PFM"), tugi);
}

TEST(NeiTemplates, OneOverBetaPages) {
    Written w;
    EXPECT_EQ(w.page("WS_NIR00.PFM"), (Lines{"WS_NIR00.PFM", "2", sp(2) + slot("00", 48), ""}));
    const Lines nir01 = w.page("WS_NIR01.PFM");
    ASSERT_EQ(nir01.size(), 20u);  // the 18-line method page
    EXPECT_EQ(nir01[1], "18");
    EXPECT_EQ(nir01[4], sp(5) + "L ≧ " + slot("00", 4) + "/β");
    EXPECT_EQ(nir01[6], sp(12) + "k$SH$ZD" + sp(10) + "∑k$Shi$Zl$Si$Z ");
    EXPECT_EQ(nir01[18], sp(6) + "I : 杭の断面二次モーメント" + sp(22) + "(m$U4$Z)");
    const Lines nir02 = w.page("WS_NIR02.PFM");
    ASSERT_EQ(nir02.size(), 18u);
    EXPECT_EQ(nir02[4], sp(4) + "β$S1$Z・l$S1$Z + β$S2$Z・l$S2$Z + ・・・ + β$Sn$Z・l$Sn$Z ≧ " + slot("00", 4));

    EXPECT_EQ(w.page("WS_NIR03.PFM"),
              (Lines{"WS_NIR03.PFM", "4,4,4,0", "6,10,12,14",
                     "2,@,@,@", "$00,@,@,@", "0000,@,@,@",
                     "3,@,@,@", "$01,@,@,@", "0000,@,@,@",
                     "3,3,3,3", ",層厚 l$Si$Z,k$Shi$Z,k$Shi$Zl$Si$Z", "1011,1011,1011,1011",
                     "3,3,3,3", ",(m),(kN/m$U3$Z),", "1110,1110,1110,1110"}));
    EXPECT_EQ(w.page("WS_NIR05.PFM"), (Lines{"WS_NIR05.PFM", "1,4,4", "6,10,12,14", "3,1,1,1", "合計,$00 ,,$01 ",
                                             "1111,1111,1111,1111"}));
    EXPECT_EQ(w.page("WS_NIR08.PFM"), (Lines{"WS_NIR08.PFM", "1,6,2", "6,10,10,14,10,10", "3,1,1,1,1,1",
                                             "合計,$00 ,,,,$01 ", "1111,1111,1111,1111,1111,1111"}));

    const Lines nir09 = {
        "WS_NIR09.PFM",
        "15",
        "",
        sp(10) + "k$SH$Z = " + slot("10", 12) + " / " + slot("11", 8),
        "",
        sp(13) + "= " + slot("00", 8) + " (kN/m$U3$Z)",
        "",
        sp(19) + slot("00", 8) + " x " + slot("01", 6) + " / 1000  ",
        sp(10) + "β =   ──────────────",
        sp(15) + "$U4$Z " + slot("02", 34),
        "",
        sp(13) + "= " + slot("03", 8) + " (m$U-1$Z)",
        "",
        sp(11) + "L = " + slot("04", 8) + " (m) ",
        "",
        // Slot 05 without marks (3 wide), slot 06 right after it.
        sp(15) + "$05" + slot("06", 4) + "/β = " + slot("07", 8) + "  ・・・ " + slot("08", 4),
        "",
    };
    EXPECT_EQ(w.page("WS_NIR09.PFM"), nir09);
    EXPECT_EQ(w.page("WS_NIR09.PZK"), (Lines{"WS_NIR09.PZK", "46  9", "L  745  755  750  750 0 3",
                                             "L  750  750  800  800 0 3", "L  800  800  850  480 0 3",
                                             "L  850  480 2250  480 0 3"}));
    EXPECT_EQ(w.page("WS_NIR00.PZK"), (Lines{"WS_NIR00.PZK", "46 16", "L  445  655  450  650 0 3",
                                             "L  450  650  500  700 0 3", "L  500  700  550  380 0 3",
                                             "L  550  380  750  380 0 3"}));
    const Lines nir10 = w.page("WS_NIR10.PFM");
    ASSERT_EQ(nir10.size(), 11u);
    EXPECT_EQ(nir10[9], sp(15) + "$01" + slot("02", 4) + sp(16) + "・・・ " + slot("03", 4));
}

TEST(NeiTemplates, SheetPileLayoutReplacesTheFirstThree) {
    Written w;
    make_pfm_nir(w.rp);
    EXPECT_EQ(w.page("WS_NIR00.PFM"),
              (Lines{"WS_NIR00.PFM", "1,2,1,0", "32,10", "3,3", "検討ケース,根入れ長", "1111,1111"}));
    EXPECT_EQ(w.page("WS_NIR01.PFM"), (Lines{"WS_NIR01.PFM", "1,2,1,0", "32,10", "3,1", "$00,$01 ", "1111,1111"}));
    EXPECT_EQ(w.page("WS_NIR02.PFM"),
              (Lines{"WS_NIR02.PFM", "4", sp(2) + "従って必要な根入れ長は" + slot("00", 6) + "となる", "",
                     sp(2) + "矢板の根入れ長 L = " + slot("01", 6) + " $02" + slot("00", 6) + " ・・・ " + slot("03", 4),
                     ""}));
    // The pages only the pile chapter places stay as make_pfm_nei wrote them.
    EXPECT_EQ(w.page("WS_NIR09.PFM").size(), 17u);
}

}  // namespace
