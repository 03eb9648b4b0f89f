// The page templates of the ground method byte for byte (CP932): the
// comparison, ratio, interpolation and conversion pages, the embedment and
// displacement pages, the coefficient table and the stress table per row.
// Slots are written as code and width so that the widths are checked too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "kokn.h"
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
    Written() { make_pfm_kokn(rp); }
    Lines page(const char* name) const { return read_cp932_lines(dir.file(name)); }
};

// A text page: name line, count, lines.
Lines text_page(const std::string& name_line, const Lines& lines) {
    Lines l = {name_line, std::to_string(lines.size())};
    l.insert(l.end(), lines.begin(), lines.end());
    return l;
}

TEST(KoknTemplates, ComparisonTable) {
    Written w;
    EXPECT_EQ(w.page("WS_KOKN2.PFM"),
              (Lines{"WS_KOKN2.PFM", "10,5,1,0", "18,14,14,16,10",
                     "2,@,@,@,@", " $99,@,@,@,@", "0000,@,@,@,@",
                     "3,3,3,3,3", ",基準杭,原型杭," + sp(4) + "原型杭,", "1011,1011,1011,1011,1011",
                     "3,3,3,3,3", "項目,,,R = ───,log R", "1010,1010,1010,1010,1010",
                     "3,3,3,3,3", ",S-pile,P-pile," + sp(4) + "基準杭,", "1110,1110,1110,1110,1110",
                     "3,1,1,1,1", "作用高(h),1.0 ,$01 ,R$Sx$Z=R$Sh$Z=$04 ,$07 ", "1011,1011,1011,1011,1011",
                     "3,1,1,1,1", "(m),,,,", "1110,1110,1110,1110,1110",
                     "3,1,1,1,1", "剛性(EI),1.0x10$U4$Z ,$02x10$U4$Z ,R$SEI$Z=$05 ,$08 ", "1011,1011,1011,1011,1011",
                     "3,1,1,1,1", "(kN・m$U2$Z),,$10 ,$11 ,$12 ", "1110,1110,1110,1110,1110",
                     "3,1,1,1,1", "横抵抗係数(" + slot("98", 7) + "),$00 ,$03 ,R$SBk$Z=$06 ,$09 ",
                     "1011,1011,1011,1011,1011",
                     "3,1,1,1,1", "(kN/m$97),,,,", "1110,1110,1110,1110,1110"}));
}

TEST(KoknTemplates, RatioPages) {
    Written w;
    const std::string tail = "(logR$Sx$Z)-(logR$SEI$Z)+2(logR$SBK$Z)";
    const std::string tail2 = "(logR$Sx$Z)-2(logR$SEI$Z)+2(logR$SBK$Z)";
    EXPECT_EQ(w.page("WS_KOKN3.PFM"),
              text_page("WS_KOKN3.PFM", {"", sp(3) + "logR$ST$Z =logR$Ss$Z=$00" + tail,
                                         sp(10) + "logR$SM$Z=$01" + tail, sp(10) + "logR$Si$Z=$02" + tail2,
                                         sp(10) + "logR$Sy$Z=$03" + tail2, ""}));
    const std::string x = "x" + slot("04", 8);
    const std::string one = "-" + sp(2) + slot("05", 8) + "+2x" + slot("06", 8) + "= ";
    const std::string two = "-2x" + slot("05", 8) + "+2x" + slot("06", 8) + "= ";
    EXPECT_EQ(w.page("WS_KOKN4.PFM"),
              text_page("WS_KOKN4.PFM" + sp(6) + "根入れ部の検討4(港研方式-諸元比-計算)",
                        {" " + slot("99", 6), "",
                         sp(4) + "logR$ST$Z= logR$Ss$Z= $00" + x + one + slot("07", 8),
                         sp(11) + "logR$SM$Z= $01" + x + one + slot("08", 8),
                         " 　　  　　logR$Si$Z= $02" + x + two + slot("09", 8),
                         sp(11) + "logR$Sy$Z= $03" + x + two + slot("10", 8), ""}));
}

TEST(KoknTemplates, InterpolationPages) {
    Written w;
    EXPECT_EQ(w.page("WS_KOKN6T.PFM"), text_page("WS_KOKN6T.PFM", {" " + slot("99", 6), ""}));
    const std::string all = "1111,1111,1111,1111,1111,1111";
    EXPECT_EQ(w.page("WS_KOKN6.PFM"),
              (Lines{"WS_KOKN6.PFM", "5,6,1,0", "12,8,10,10,10,10",
                     "3,@,@,@,@,@", "logT$Ss$Z = log($00)-($01) = $02,@,@,@,@,@", "0000,@,@,@,@,@",
                     "3,3,3,3,3,3", ",log T,log M$Smax$Z,log l$Sm1$Z,log y$S0$Z,log i$S0$Z", all,
                     "3,3,3,3,3,3", "1,$03,$04,$05,$06,$07", all,
                     "3,3,3,3,3,3", "2,$08,$09,$10,$11,$12", all,
                     "3,3,3,3,3,3", "Δ(1-2),$13,$14,$15,$16,$17", all}));
    Lines f;
    const char* logs[] = {"log(M$Smax$Z)$Ss$Z= ", "log(l$Sm1$Z)$Ss$Z = ", "log(y$S0$Z)$Ss$Z  = ",
                          "log(i$S0$Z)$Ss$Z  = "};
    const char* deltas[] = {"14", "15", "16", "17"};
    const char* rows2[] = {"09", "10", "11", "12"};
    const char* results[] = {"18", "19", "20", "21"};
    for (int i = 0; i < 4; ++i) {
        f.push_back(sp(40) + slot(deltas[i], 8));
        f.push_back(sp(5) + logs[i] + slot(rows2[i], 8) + "+(" + slot("02", 6) + "-" + slot("08", 5) + ")x ───= " +
                    slot(results[i], 6));
        f.push_back(sp(42) + slot("13", 5));
    }
    f.push_back("");
    EXPECT_EQ(w.page("WS_KOKN6F.PFM"), text_page("WS_KOKN6F.PFM", f));
}

TEST(KoknTemplates, ConversionPage) {
    Written w;
    const auto term = [](const char* a, const char* s, const char* b, const char* c) {
        return slot(a, 6) + "$" + s + slot(b, 6) + "= " + slot(c, 6);
    };
    EXPECT_EQ(w.page("WS_KOKN8.PFM"),
              text_page("WS_KOKN8.PFM" + sp(6) + "根入れ部の検討7(港研方式-原型杭-計算)",
                        {" " + slot("99", 6), "",
                         sp(3) + "log(M$Smax$Z)= log(M$Smax$Z)$Ss$Z+logR$SM$Z= " + term("00", "98", "01", "02"), "",
                         sp(3) + "log(l$Sm1$Z) = log(l$Sm1$Z)$Ss$Z +logR$Sh$Z= " + term("04", "97", "05", "06"), "",
                         sp(3) + "log(y$S0$Z)  = log(y$S0$Z)$Ss$Z  +logR$Sy$Z= " + term("08", "96", "09", "10"), "",
                         sp(3) + "log(i$S0$Z)  = log(i$S0$Z)$Ss$Z  +logR$Si$Z= " + term("12", "95", "13", "14"), "",
                         sp(7) + "M$Smax$Z = " + slot("03", 8) + " kN・m", "",
                         sp(7) + "l$Sm1$Z  = " + slot("07", 8) + " m", "",
                         sp(7) + "y$S0$Z   = " + slot("11", 8) + " cm", "",
                         sp(7) + "i$S0$Z   = " + slot("15", 8) + "x10$U-3$Z rad", ""}));
}

TEST(KoknTemplates, EmbedmentPages) {
    Written w;
    const std::string title = sp(5) + "根入れ長(単層-港研)";
    EXPECT_EQ(w.page("KOKNLN1.PFM"),
              text_page("KOKNLN1.PFM" + title,
                        {" " + slot("99", 6), "", sp(3) + "l =  1.5x" + slot("00", 6) + " =  " + slot("01", 6) + " m",
                         ""}));
    const std::string adopted = sp(2) + "よって 地表面からの根入れ長は" + slot("06", 6) + " m となる";
    EXPECT_EQ(w.page("KOKNLN2.PFM"),
              text_page("KOKNLN2.PFM" + title,
                        {sp(2) + "腐食前と腐食後の根入れ長を比較し 値の大きい方を採用する", "",
                         sp(4) + slot("01", 6) + " m" + slot("04", 4) + slot("03", 6) + " m", "", adopted, ""}));
    EXPECT_EQ(w.page("KOKNLN3.PFM"), text_page("KOKNLN3.PFM" + title, {adopted, ""}));
}

TEST(KoknTemplates, DisplacementPages) {
    Written w;
    EXPECT_EQ(w.page("Y_HENI21.PFM"),
              text_page("Y_HENI21.PFM" + sp(4) + "変位量2(港研方式-港湾)",
                        {"", "", sp(2) + "δ = δ$S1$Z+δ$S2$Z+δ$S3$Z", "", "", sp(2) + "δ$S1$Z = y$S0$Z", "", "",
                         sp(8) + "Q$S0$Z・R$Sh$Z$U3$Z", sp(2) + "δ$S2$Z= ────", sp(10) + "EI ", "", "",
                         sp(2) + "δ$S3$Z = i$S0$ZxR$Sh$Z", "", "", " ここに",
                         sp(4) + "δ : 矢板頭部の変位量(cm)",
                         sp(3) + "δ$S1$Z : 地表面での矢板の変位量(cm)",
                         sp(3) + "δ$S2$Z : 地表面より上の片持ばりとしての変位量(cm)",
                         sp(3) + "δ$S3$Z : 地表面のたわみ角によるこの点より上の矢板の",
                         sp(8) + "回転角のために生ずる矢板天端の変位量(cm)",
                         sp(4) + "y$S0$Z : 地表面での矢板の変位量(cm)",
                         sp(4) + "i$S0$Z : 地表面での矢板のたわみ角(rad)",
                         sp(4) + "R$Sh$Z : 壁高(cm)",
                         sp(5) + "E : 矢板の弾性係数(kN/cm$U2$Z)",
                         sp(5) + "I : 矢板の断面二次モーメント(cm$U4$Z)",
                         sp(4) + "Q$S0$Z : 杭1本当たりの変形係数(kN)", "",
                         " 変形係数Q$S0$Zは、次のように表される", "",
                         sp(17) + "H", sp(3) + "Q$S0$Z= ΣQ = Σ──(3 - d)d$U2$Z", sp(17) + "6", "",
                         sp(9) + "h", sp(2) + "d = ───", sp(8) + "R$Sh$Z", "",
                         " ここに", sp(5) + "h : 各集中荷重の作用高さ(m)", sp(4) + "R$Sh$Z : 壁高(m)", ""}));
    EXPECT_EQ(w.page("Y_HENI4.PFM"),
              text_page("Y_HENI4.PFM" + sp(3) + "変位量の計算(港研方式-港湾)",
                        {" " + slot("99", 6), "",
                         sp(2) + "δ$S1$Z" + sp(31) + "= " + slot("00", 6) + " cm", "",
                         sp(8) + slot("04", 8) + "x(" + slot("02", 6) + "x10$U2$Z)$U3$Z",
                         sp(2) + "δ$S2$Z= ────────────── = " + slot("03", 6) + " cm",
                         sp(11) + slot("98", 6) + "x" + slot("97", 7) + "x" + slot("05", 10),
                         sp(5) + "(δ$S2$Z の I : 地上部各区間の I の等価値、δ$S1$Z・δ$S3$Z : 地盤面下の断面)", "",
                         sp(2) + "δ$S3$Z= " + slot("01", 6) + "x10$U-3$Zx" + slot("02", 6) + "x10$U2$Z" + sp(7) + "= " +
                             slot("06", 6) + " cm",
                         "", "",
                         sp(2) + "δ=|δ$S1$Z+δ$S2$Z+δ$S3$Z|=" + slot("07", 6) + " cm" + slot("11", 4) + slot("12", 6) +
                             " cm・・・$13",
                         ""}));
}

TEST(KoknTemplates, CoefficientTableEndsWithTheExtraBorder) {
    Written w;
    EXPECT_EQ(w.page("KHKSKC1.PFM"), (Lines{"KHKSKC1.PFM", "2,3,5,0", "18,14,14", "3,3,3", "土" + sp(6) + "層,$00,$01",
                                           "1011,1011,1011", "3,3,3", "(m),,$02", "1110,1110,1110"}));
    EXPECT_EQ(w.page("KHKSKC2.PFM"), (Lines{"KHKSKC2.PFM", "1,3,5,0", "18,14,14", "1,1,1", "$01 ,$02 ,$04 ",
                                           "1111,1111,1111", "1111,1111,1111"}));
}

TEST(KoknTemplates, StressTablePerRow) {
    InFolder dir;
    make_pfm_york(0, 2);
    make_pfm_york(1, 2);
    const Lines t0 = read_cp932_lines(dir.file("CW_YORK02.PFM"));
    const Lines t1 = read_cp932_lines(dir.file("CW_YORK12.PFM"));
    // Name, layout, widths, then 18 rows of three lines.
    ASSERT_EQ(t0.size(), 3u + 18u * 3u);
    EXPECT_EQ(t0[0], "CW_YORK02.PFM");
    EXPECT_EQ(t1[0], "CW_YORK12.PFM");
    EXPECT_EQ(Lines(t0.begin() + 1, t0.end()), Lines(t1.begin() + 1, t1.end()));
    EXPECT_EQ(Lines(t0.begin() + 1, t0.begin() + 9),
              (Lines{"18,2,1,0", "38,12,12", "3,3,3", ",$50,$51", "1111,1111,1111", "3,1,1",
                     "軸方向力" + sp(15) + "N" + sp(8) + "(kN),$01 ,$17 ", "1111,1111,1111"}));
    // Rows 12 and 15 (head row counted as row 0): the two judgement blocks.
    EXPECT_EQ(Lines(t0.begin() + 3 + 12 * 3, t0.begin() + 3 + 13 * 3),
              (Lines{"2,2,2", " 軸方向が圧縮,$12,$28", "1011,1011,1011"}));
    EXPECT_EQ(Lines(t0.begin() + 3 + 15 * 3, t0.end()),
              (Lines{"2,2,2", " 軸方向が引張, , ", "1011,1011,1011", "3,2,2", "| σ$St$Z - σ$Sbt$Z |,$15,$31",
                     "1010,1010,1010", "3,1,1", sp(4) + "許容引張応力度" + sp(11) + "(N/mm$U2$Z),$16,$32",
                     "1110,1110,1110"}));
}

}  // namespace
