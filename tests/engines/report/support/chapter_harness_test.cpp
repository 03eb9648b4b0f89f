// The chapter harness itself: the line reader's checks, the figure parser
// and the order of the document names.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "chapter_harness.h"

namespace {

using report_test::parse_pzk_bytes;
using report_test::split_crlf;
using tqr::test::u8s;

TEST(ChapterHarness, LinesAreUtf8WithoutTheirCrLf) {
    // "入力条件" in CP932 (the test's literals are CP932 already).
    const auto lines = split_crlf("入力条件\r\n\r\n  x\r\n", "t");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], u8s(u8"入力条件"));
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "  x");
}

TEST(ChapterHarness, ABareLineFeedOrAMissingLineEndFails) {
    EXPECT_NONFATAL_FAILURE(split_crlf("a\r\nb\n", "t"), "LF alone");
    EXPECT_NONFATAL_FAILURE(split_crlf("a\r\nb", "t"), "no line end");
    EXPECT_NONFATAL_FAILURE(split_crlf("a\rb\r\n", "t"), "stray CR");
}

TEST(ChapterHarness, FigureCommandsWithTheirIntegersAndText) {
    const std::string bytes =
        "zm_x.pzk      図\r\n46  64\r\n#outline\r\nL  100  300 4000  300 0 3\r\n"
        "K  300  460  120  120    0 2\r\n《 図 》\r\nY    1    2    3    4    5    6 2\r\n"
        "P   10   20   30   40   50   60 2\r\nA  100  200   30 2\r\n";
    const auto f = parse_pzk_bytes(bytes);
    EXPECT_EQ(f.name_line, u8s(u8"zm_x.pzk      図"));
    EXPECT_EQ(f.code, 46);
    EXPECT_EQ(f.lines, 64);
    ASSERT_EQ(f.cmds.size(), 5u);
    EXPECT_EQ(f.cmds[0].kind, 'L');
    EXPECT_EQ(f.cmds[0].v, (std::vector<int>{100, 300, 4000, 300, 0, 3}));
    EXPECT_EQ(f.cmds[1].kind, 'K');
    EXPECT_EQ(f.cmds[1].text, u8s(u8"《 図 》"));
    EXPECT_EQ(f.texts(u8s(u8"《 図 》")).size(), 1u);
    EXPECT_EQ(f.of_kind('Y')[0].v.size(), 7u);
    EXPECT_EQ(f.of_kind('P')[0].v, (std::vector<int>{10, 20, 30, 40, 50, 60, 2}));
    EXPECT_EQ(f.of_kind('A')[0].v, (std::vector<int>{100, 200, 30, 2}));
}

TEST(ChapterHarness, AMalformedCommandFails) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"too few integers", "n\r\n46  8\r\nL 1 2 3 4 5\r\n"},
        {"not a number", "n\r\n46  8\r\nL 1 2 3 4 5 x\r\n"},
        {"unknown command", "n\r\n46  8\r\nQ 1 2\r\n"},
        {"text without its line", "n\r\n46  8\r\nK 1 2 3 4 5 6\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NONFATAL_FAILURE(parse_pzk_bytes(c.bytes), "figure line 3");
    }
}

TEST(ChapterHarness, DocumentNamesInFileNameOrderWithoutRegardToCase) {
    tqr::test::TempFolder dir;
    for (const char* n : {"CW_01HAT.PDT", "cw_00skj.pdt", "CW_10HAN.PDT", "CW_SKJ00.PFM", "CW_00CHK.PDT", "XW_00A.PDT"})
        tqr::test::write_bytes(dir.file(n), "");
    EXPECT_EQ(report_test::pdt_names(dir.path()),
              (std::vector<std::string>{"CW_00CHK.PDT", "CW_00SKJ.PDT", "CW_01HAT.PDT", "CW_10HAN.PDT"}));
}

}  // namespace
