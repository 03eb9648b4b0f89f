// The templates of the pile chapters on hand-set structure flags: byte for
// byte (CP932) where a template is fixed, and the rows, columns, titles and
// grade names that follow the pile-row count, the structure type, the pile
// kind and the grade-name switch.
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

struct Flags {
    int kui_hon, kozo_sw, hkui_sw, hko_sw;
};

void write_all(const Flags& f) {
    Report rp;
    rp.kui_hon = f.kui_hon, rp.kozo_sw = f.kozo_sw, rp.hkui_sw = f.hkui_sw, rp.hko_sw = f.hko_sw;
    make_pfm_ksho(rp);
    make_pfm_sgn(rp);
    make_pfm_kui(rp);
}

TEST(PileTemplates, SizesTitlesAndGradesByEveryCombination) {
    for (int rows : {1, 2})
        for (int kozo : {0, 1})
            for (int h : {0, 1})
                for (int hko : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << rows << kozo << h << hko);
                    InFolder dir;
                    write_all({rows, kozo, h, hko});
                    auto page = [&dir](const char* n) { return read_cp932_lines(dir.file(n)); };
                    const std::string c = std::to_string(rows + 1);
                    // One row: no inclination row.
                    EXPECT_EQ(page("CW_KSHO5.PFM").at(1), std::to_string(rows + 8) + "," + c + ",2");
                    EXPECT_EQ(page("CW_KSHO7.PFM").at(1), std::to_string(rows + 13) + "," + c + ",2");
                    EXPECT_EQ(page("CW_KSH25.PFM").at(1), std::to_string(rows + 10) + "," + c + ",2");
                    // Header + rows x 3 lines after name, layout and widths.
                    EXPECT_EQ(page("CW_KSHO5.PFM").size(), 3u + 3u * (rows + 8));
                    EXPECT_EQ(page("CW_KBET07.PFM").at(1), "7," + c + ",0");
                    EXPECT_EQ(page("CW_KHAN01.PFM").at(1), "5," + c + ",2");
                    EXPECT_EQ(page("CW_KHAN03.PFM").at(1), "10," + c + ",2");
                    EXPECT_EQ(page("CW_KORK08.PFM").at(1), "18," + c + ",1,0");
                    const Lines kgrk = page("CW_KGRK02.PFM");
                    EXPECT_EQ(kgrk.at(1), "23");
                    EXPECT_EQ(kgrk.size(), 25u);
                    EXPECT_EQ(kgrk.at(5).find("$00") != std::string::npos, rows == 2);
                    // The grade names: SKY for the free-standing type whatever the pile kind.
                    const char* grades = kozo != 0 ? ",,,SKY400,SKY490"
                                         : h == 1  ? (hko == 0 ? ",,,SHK400M,SHK490M" : ",,,SS400,SS490")
                                                   : ",,,SKK400,SKK490";
                    EXPECT_EQ(page("CW_KSHO4.PFM").at(7), grades);
                    const std::string title = page("CW_KSHO1.PFM").at(3);
                    const char* name = kozo != 0 ? "鋼管矢板の許容応力度" : (h == 1 ? "H形鋼杭の許容応力度" : "鋼管杭の許容応力度");
                    EXPECT_NE(title.find(name), std::string::npos);
                    // An H pile's r and L/r are the weak-axis ones.
                    EXPECT_EQ(page("CW_KORK09.PFM").at(3),
                              kozo == 0 && h == 1 ? " ※許容軸方向圧縮応力度 (L/r は弱軸まわり) $99" + std::string(15, '^')
                                                  : " ※許容軸方向圧縮応力度 $99" + std::string(34, '^'));
                    EXPECT_EQ(page("CW_KSHO8.PFM").at(6),
                              kozo == 0 && h == 1 ? "          r    : 弱軸まわりの断面二次半径 (m)"
                                                  : "          r    : 断面二次半径     (m)");
                    // The unit stands in the same column whatever the name.
                    EXPECT_EQ(title.find("(N/mm"), 65u);
                    EXPECT_EQ(title.size(), 65u + std::string("(N/mm$U2$Z)  ").size());
                }
}

TEST(PileTemplates, FixedTemplatesByteForByte) {
    InFolder dir;
    write_all({2, 0, 0, 0});
    auto page = [&dir](const char* n) { return read_cp932_lines(dir.file(n)); };
    EXPECT_EQ(page("CW_KSHO0.PFM"),
              (Lines{"CW_KSHO0.PFM", "5,2,2", "14,32", "2,2", " 杭の種類,$00", "1111,1111", "2,2", " 杭頭条件, 固  定",
                     "1111,1111", "2,2", " 杭先端条件,$02", "1111,1111", "2,2", " 打設工法,$03", "1111,1111", "2,2",
                     " 杭の弾性係数,$04", "1111,1111", "1111,1111"}));
    EXPECT_EQ(page("CW_KSH11.PFM"),
              (Lines{"CW_KSH11.PFM", "3,2,2", "16,32", "2,2", " 矢板の種類,$00  $01", "1111,1111", "2,2",
                     " 打設工法,$03", "1111,1111", "2,2", " 矢板の弾性係数,$04", "1111,1111", "1111,1111"}));
    EXPECT_EQ(page("CW_KSHO5.PFM"),
              (Lines{"CW_KSHO5.PFM", "10,3,2", "26,10,10", "3,3,3", ",$50,$51", "1111,1111,1111", "3,1,1",
                     "杭  径              (mm),$01 ,$21 ", "1111,1111,1111", "3,1,1", "長  さ               (m),$02 ,$22 ",
                     "1111,1111,1111", "3,1,1", "突出長               (m),$03 ,$23 ", "1111,1111,1111", "3,1,1",
                     "傾斜角              (度),$04 ,$24 ", "1111,1111,1111", "3,1,1",
                     "X 座標               (m),$05 ,$25 ", "1111,1111,1111", "3,1,1", "厚さ1               (mm),$06 ,$26 ",
                     "1111,1111,1111", "3,1,1", "断面積1            (cm$U2$Z),$07 ,$27 ", "1111,1111,1111", "3,1,1",
                     "断面二次モーメント1(cm$U4$Z),$08 ,$28 ", "1111,1111,1111", "3,1,1",
                     "断面諸元の低減率1　　(%),$13 ,$33 ", "1111,1111,1111"}));
    EXPECT_EQ(page("CW_KSHO2.PFM"),
              (Lines{"CW_KSHO2.PFM", "3,7,2,0", "23,8,9,7,8,11,10", "2,3,3,3,3,3,3",
                     "$00,層厚 L,杭径 D,厚み t,断面積,断面二次,断面係数", "1011,1011,1011,1011,1011,1011,1011",
                     "2,3,3,3,3,3,3", ",,,,A,モーメント,Z", "1010,1010,1010,1010,1010,1010,1010", "2,3,3,3,3,3,3",
                     ",(m),(mm),(mm),(cm$U2$Z),I (cm$U4$Z),(cm$U3$Z)", "1110,1110,1110,1110,1110,1110,1110"}));
    EXPECT_EQ(page("CW_KSH23.PFM"),
              (Lines{"CW_KSH23.PFM", "1,6,2", "24,10,10,10,10,12", "3,1,1,1,1,1", "$00,$03 ,$04 ,$05 ,$06 ,$07 ",
                     "1010,1010,1010,1010,1010,1010", "1110,1110,1110,1110,1110,1110"}));
    EXPECT_EQ(page("CW_KSHO1.PFM"),
              (Lines{"CW_KSHO1.PFM", "3", "",
                     "                              鋼管杭の許容応力度                 (N/mm$U2$Z)  ", ""}));
    const Lines legend = page("CW_KSHO8.PFM");
    ASSERT_EQ(legend.size(), 15u);
    EXPECT_EQ(legend[1], "13");
    EXPECT_EQ(legend[8], "          σ$St$Z  : 軸方向引張応力度      σ$St$Z  = N/A");
    EXPECT_EQ(page("CW_KMS00.PFM"),
              (Lines{"CW_KMS00.PFM", "4,5,2,0", "12,12,12,12,8", "2,@,@,@,@", "$00,@,@,@,@", "0000,@,@,@,@", "3,3,3,3,3",
                     "フーチング,杭軸直角,曲げ　　　,せん断力,", "1011,1011,1011,1011,0000", "3,3,3,3,3",
                     ",方向変位,モーメント,　,", "1010,1010,1010,1010,0000", "3,3,3,3,3", "x (m),δ (cm),M (kN・m),S (kN),",
                     "1110,1110,1110,1110,0000"}));
    EXPECT_EQ(page("CW_KMC01.PFM"),
              (Lines{"CW_KMC01.PFM", "1,3,2", "12,12,8", "1,1,1", "$00 ,$01,$02", "1010,1010,0000", "1110,1110,0000"}));
    EXPECT_EQ(page("CW_KORK05.PFM"),
              (Lines{"CW_KORK05.PFM", "4", "", "  〔$00^^^^^^^^^^^^^^^^〕",
                     "     L/r = $01^^^^ ≦$02         σ$Sca$Z = $03^ $08^^^^^^^^^^^^^",
                     "                                      =$04^^  (N/mm$U2$Z)"}));
    EXPECT_EQ(page("CW_KORK01.PFM"), (Lines{"CW_KORK01.PFM", "2", "  $00" + std::string(70, '^'), ""}));
    // The lines above it on the page: the where line and one per section.
    EXPECT_EQ(page("CW_KORK0C.PFM"), (Lines{"CW_KORK0C.PFM", "1", "  $00" + std::string(70, '^')}));
    EXPECT_EQ(page("CW_KORK09.PFM"),
              (Lines{"CW_KORK09.PFM", "2", "", " ※許容軸方向圧縮応力度 $99" + std::string(34, '^')}));
    EXPECT_EQ(page("WS_SGN04.PFM"),
              (Lines{"WS_SGN04.PFM", "1,6,2", "5,5,5,14,16,16", "1,1,1,1,1,1", "$01 ,$02 ,$03 ,$04 ,$05 ,$06 ",
                     "1111,1111,1111,1111,1111,1111", "1111,1111,1111,1111,1111,1111"}));
    EXPECT_EQ(page("CW_KGRK02.PFM").at(6), "    g =  ──── = ───────── = ────        =  $04^^^ (m)");
    // The single-column stress table: rows 12 and 15 without the leading blank.
    const Lines k11 = page("CW_KORK11.PFM");
    ASSERT_EQ(k11.size(), 3u + 18u * 3u);
    EXPECT_EQ(k11[3 + 12 * 3], "3,2,2");
    EXPECT_EQ(k11[3 + 12 * 3 + 1], "軸方向が圧縮,$12,$28");
    EXPECT_EQ(k11[3 + 15 * 3 + 1], "軸方向が引張, , ");
}

}  // namespace
