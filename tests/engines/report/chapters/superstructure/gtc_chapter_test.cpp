// The rigid-body check of the superstructure: its template, the page from
// "KUINKR.DAT", the strict judgement and the missing or short file.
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

// b 10, h 1.5: I = 10 x 1.5^3 / 12 = 2.8125 (hand). E 2.45e7, Kv 250000,
// t 3: 6EI / (Kv t^3) = 6 x 2.45e7 x 2.8125 / (250000 x 27) = 61.25 (hand).
std::string kuinkr(double g, double lim) {
    char l1[256];
    // %f writes six decimals, so g and lim must be given to no more than six for the file to hold
    // them unchanged.
    std::snprintf(l1, sizeof l1, "10.000000 1.500000 2.812500 24500000.000000 250000.000000 3.000000 %f %f\r\n", g, lim);
    // Nine distinct values in row order, one of them negative, so that a swapped cell or a lost
    // sign shows on the page.
    return std::string(l1) + "1.0  2.0  3.0\r\n4.0  5.0  6.0\r\n7.0  8.0  -9.5\r\n";
}

TEST(GtcChapter, PageValuesAndStrictJudgement) {
    struct Case {
        double g, lim;
        const char *k08, *k09;
    };
    // The second and third cases differ by one in the sixth decimal: 1.333333 against a limit of
    // 1.333333 is OUT, 1.333334 is OK, so equality does not pass.
    const Case cases[] = {
        {61.25, 1.333333, "08  ＞ ", "09  OK "},
        {1.333333, 1.333333, "08  ≦ ", "09  OUT"},
        {1.333334, 1.333333, "08  ＞ ", "09  OK "},
        {1.0, 1.333333, "08  ≦ ", "09  OUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        InFolder dir;
        dir.put("KUINKR.DAT", kuinkr(c.g, c.lim));
        Report rp;
        make_pdt_gtc(rp);
        const Lines d = read_cp932_lines(dir.file("CW_31GTC.PDT"));
        // Four heading lines, keys 00 to 09, keys 20 to 28 and the closing $E: 4 + 10 + 9 + 1 =
        // 24.
        ASSERT_EQ(d.size(), 24u);
        EXPECT_EQ(d[0], "上部工剛体チェック");
        EXPECT_EQ(d[2], "$N0 上部工剛体チェック");
        EXPECT_EQ(d[3], "$1  CW_GTC0.PFM");
        EXPECT_EQ(d[4], "00  10.000");
        EXPECT_EQ(d[5], "01   1.500");
        EXPECT_EQ(d[6], "02    2.813");  // 2.8125 printed half away from zero
        EXPECT_EQ(d[7], "03   24.5");  // 2.45e7 kN/m2 in 10^6
        EXPECT_EQ(d[8], "04  250000.00");
        EXPECT_EQ(d[9], "05   3.000");
        EXPECT_EQ(d[12], c.k08);
        EXPECT_EQ(d[13], c.k09);
        EXPECT_EQ(d[14], "20        1.000");
        EXPECT_EQ(d[22], "28       -9.500");
        EXPECT_EQ(d[23], "$E");
    }
}

TEST(GtcChapter, Template) {
    InFolder dir;
    Report rp;
    make_pfm_gtc(rp);
    const Lines t = read_cp932_lines(dir.file("CW_GTC0.PFM"));
    // The name and the count line come before the 50 body lines, which makes t[51] the last one.
    ASSERT_EQ(t.size(), 52u);
    EXPECT_EQ(t[0], "CW_GTC0.PFM");
    EXPECT_EQ(t[1], "51");  // one more than the 50 lines, as declared
    EXPECT_EQ(t[2], "【上部工の剛体チェック】");
    // Keys 26 to 28 take the last row of KUINKR.DAT, which is 7, 8 and -9.5 in the page test.
    EXPECT_EQ(t[51], "   A$Sax$Z =$26^^^^^^^^    A$Say$Z =$27^^^^^^^^    A$Saa$Z =$28^^^^^^^^");
}

TEST(GtcChapter, MissingOrShortFile) {
    {
        InFolder dir;
        Report rp;
        // The expected message is a regular expression matched against stderr, hence the escaped
        // brackets and dot.
        EXPECT_EXIT(make_pdt_gtc(rp), testing::ExitedWithCode(1),
                    tqr::test::u8s(u8"報告書作成用ファイル\\(KUINKR\\.DAT\\)が見つかりません。"));
    }
    {
        InFolder dir;
        // The first row is complete with eight values, but only one of the three rows after it is
        // there.
        dir.put("KUINKR.DAT", "10 1.5 2.8 2.45e7 250000 3 61.25 1.33\r\n1 2 3\r\n");
        Report rp;
        EXPECT_EXIT(make_pdt_gtc(rp), testing::ExitedWithCode(1), "KUINKR\\.DAT");
    }
    {
        InFolder dir;
        // All four rows are there, but the first has seven values: 16 numbers in place of 17.
        dir.put("KUINKR.DAT", "10 1.5 2.8 2.45e7 250000 3 61.25\r\n1 2 3\r\n4 5 6\r\n7 8 9\r\n");
        Report rp;
        EXPECT_EXIT(make_pdt_gtc(rp), testing::ExitedWithCode(1), "KUINKR\\.DAT");
    }
}

}  // namespace
