// The page templates of the chapter by Chang's method, byte for byte against
// their approved copies (golden/) where a blank or a line count decides the
// page, and the layout of every one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "sheetpiles.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;

// The approved copies of the pages (golden/).
const char* const GOLDEN = "tests/engines/report/chapters/sheetpiles/golden";

// Gives each test a fresh folder with the pages written anew. The folder is a member, so it is
// built before SetUp runs and make_pfm_cyan can write into it.
struct CyanTemplates : ::testing::Test {
    InFolder dir;
    void SetUp() override {
        Report rp;
        make_pfm_cyan(rp);
    }
};

// The pages where a blank or a line count decides the page against their
// approved copies.
TEST_F(CyanTemplates, PagesAsLaidOut) {
    for (const char* name : {"WS_CYAN03.PFM", "WS_CYAN01.PZK", "WS_CYAN11.PZK", "Y_HENI31.PFM", "WS_CYNL3H.PFM",
                             "WS_CYNL5F.PFM", "WS_CYNL6.PFM"})
        EXPECT_TRUE(report_test::matches_golden(dir, GOLDEN, name));
}

TEST_F(CyanTemplates, MaximumMomentFormulaEndsWithAnEmptyFifteenthLine) {
    const Lines l = read_cp932_lines(dir.file("WS_CYAN03.PFM"));
    // A page file holds its name line, a count line and then the counted lines: 2 + 15 = 17, which
    // puts the fifteenth at l[16]. The assertion ends the test before a shorter file could be
    // indexed out of range.
    ASSERT_EQ(l.size(), 17u);
    EXPECT_EQ(l[1], "15");
    EXPECT_EQ(l[16], "");
    const std::string bytes = dir.get("WS_CYAN03.PFM");
    // The raw bytes show what split lines cannot: the end of the fourteenth line is followed
    // directly by the empty line's own CR LF.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
}

TEST_F(CyanTemplates, LayerSumRuleHasTwentyFourLines) {
    const Lines l = read_cp932_lines(dir.file("WS_CYNL2.PFM"));
    ASSERT_EQ(l.size(), 26u);
    EXPECT_EQ(l[0], "WS_CYNL2.PFM    根入れ長(多層-チャン-表題)");
    EXPECT_EQ(l[1], "24");
    // $98 is the slot for the limit of the sum, which put_cynl fills with a value such as 3.00.
    EXPECT_EQ(l[5], "  β$S1$Z・l$S1$Z＋β$S2$Z・l$S2$Z＋β$S3$Z・l$S3$Z＋･･･≧$98^");
    EXPECT_EQ(l[24], "    B : 矢板幅又は矢板径(m)");
    EXPECT_EQ(l[25], "");
}

TEST_F(CyanTemplates, FigureSizeLinesKeepTheirBlanks) {
    const struct {
        const char* file;
        const char* size;
    } sizes[] = {{"WS_CYAN01.PZK", "46 15"}, {"WS_CYAN11.PZK", "46 6"},  {"WS_CYAN02.PZK", "46 33"},
                 {"WS_CYAN03.PZK", "46 15"}, {"WS_CYAN31.PZK", "46 12"}, {"WS_CYNL2.PZK", "46 22"}};
    // Both lines are compared whole, so a doubled blank between the two sizes or one at the end
    // fails, and so does a title after the file name.
    for (const auto& s : sizes) {
        const Lines l = read_cp932_lines(dir.file(s.file));
        ASSERT_GE(l.size(), 2u) << s.file;
        EXPECT_EQ(l[0], s.file);
        EXPECT_EQ(l[1], s.size) << s.file;
    }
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
        // The table leaves out the name and count lines, so WS_CYNL7.PFM with 2 lines must read
        // back as 4.
        ASSERT_EQ(l.size(), static_cast<size_t>(p.lines) + 2) << p.file;
        EXPECT_EQ(l[1], std::to_string(p.lines)) << p.file;
        // Only the start of the line is compared, because a title may follow the name, as it does
        // in WS_CYNL2.PFM.
        EXPECT_EQ(l[0].rfind(p.file, 0), 0u) << p.file;
    }
}

}  // namespace
