// The templates of the pile chapters on hand-set structure flags: byte for
// byte (CP932) against their approved copies (golden/) where a template is
// fixed, and the rows, columns, titles and grade names that follow the
// pile-row count, the structure type, the pile kind and the grade-name
// switch.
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

// The approved copies of the fixed templates (golden/).
const char* const GOLDEN = "tests/engines/report/chapters/piles/golden";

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
                    // 23 lines and the blank that keeps M = V・e from the next heading.
                    EXPECT_EQ(kgrk.at(1), "24");
                    EXPECT_EQ(kgrk.size(), 26u);
                    EXPECT_EQ(kgrk.back(), "");
                    // L1 in ΣLi / n for one row as for two.
                    EXPECT_NE(kgrk.at(5).find("$00"), std::string::npos);
                    // The grade names: SKY for the free-standing type whatever the pile kind.
                    const char* grades = kozo != 0 ? ",,,SKY400,SKY490"
                                         : h == 1  ? (hko == 0 ? ",,,SHK400M,SHK490M" : ",,,SS400,SS490")
                                                   : ",,,SKK400,SKK490";
                    EXPECT_EQ(page("CW_KSHO4.PFM").at(7), grades);
                    const std::string title = page("CW_KSHO1.PFM").at(3);
                    const char* name = kozo != 0 ? "鋼管矢板の許容応力度" : (h == 1 ? "H形鋼杭の許容応力度" : "鋼管杭の許容応力度");
                    EXPECT_NE(title.find(name), std::string::npos);
                    // An H pile's r and L/r are the weak-axis ones under two rows;
                    // one row takes each axis with its own length (a cantilever in
                    // the plane of the load, held along the row) and the larger l/r.
                    const bool h_pile = kozo == 0 && h == 1;
                    EXPECT_EQ(page("CW_KORK09.PFM").at(3),
                              h_pile && rows == 1 ? " ※許容軸方向圧縮応力度 (L/r は各軸の大きい方) $99" + std::string(11, '^')
                              : h_pile            ? " ※許容軸方向圧縮応力度 (L/r は弱軸まわり) $99" + std::string(15, '^')
                                                  : " ※許容軸方向圧縮応力度 $99" + std::string(34, '^'));
                    EXPECT_EQ(page("CW_KSHO8.PFM").at(6),
                              h_pile && rows == 1 ? "          r    : l/r の大きい軸の断面二次半径 (m)"
                              : h_pile            ? "          r    : 弱軸まわりの断面二次半径 (m)"
                                                  : "          r    : 断面二次半径     (m)");
                    // The unit stands in the same column whatever the name.
                    EXPECT_EQ(title.find("(N/mm"), 65u);
                    EXPECT_EQ(title.size(), 65u + std::string("(N/mm$U2$Z)  ").size());
                }
}

// The fixed templates against their approved copies.
TEST(PileTemplates, FixedTemplatesByteForByte) {
    InFolder dir;
    write_all({2, 0, 0, 0});
    auto page = [&dir](const char* n) { return read_cp932_lines(dir.file(n)); };
    for (const char* name : {"CW_KSHO0.PFM", "CW_KSH11.PFM", "CW_KSHO5.PFM", "CW_KSHO2.PFM", "CW_KSH23.PFM",
                             "CW_KSHO1.PFM", "CW_KSHO8.PFM", "CW_KMS00.PFM", "CW_KMC01.PFM", "CW_KORK05.PFM",
                             "CW_KORK01.PFM", "CW_KORK0C.PFM", "CW_KORK09.PFM", "WS_SGN04.PFM", "CW_KGRK02.PFM",
                             "CW_KORK11.PFM", "CW_KSH13.PFM", "CW_KORKC5.PFM"})
        EXPECT_TRUE(report_test::matches_golden(dir, GOLDEN, name));
    const Lines legend = page("CW_KSHO8.PFM");
    ASSERT_EQ(legend.size(), 15u);
    EXPECT_EQ(legend[1], "13");
    // The single-column stress table: rows 12 and 15 without the leading blank.
    const Lines k11 = page("CW_KORK11.PFM");
    ASSERT_EQ(k11.size(), 3u + 18u * 3u);
    EXPECT_EQ(k11[3 + 12 * 3], "3,2,2");
    EXPECT_EQ(k11[3 + 12 * 3 + 1], "軸方向が圧縮,$12,$28");
    EXPECT_EQ(k11[3 + 15 * 3 + 1], "軸方向が引張, , ");
}

}  // namespace
