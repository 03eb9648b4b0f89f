// The line-file convention: comment lines, line-feed cut, tokens with the
// sticky "-" and quoted texts, prefix test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "eng_shell.h"
#include "test_support.h"

namespace {

// All tokens a reader takes from one line, `count` calls of get_token.
std::vector<std::string> tokens(const std::string& text, int count) {
    char line[LINE_LEN] = {};
    // strncpy adds no NUL when the text fills its limit; the zeroed array and the byte held back
    // keep `line` terminated.
    std::strncpy(line, text.c_str(), LINE_LEN - 1);
    cut_nl(line, LINE_LEN);
    std::vector<std::string> out;
    char tok[LINE_LEN];
    for (int i = 0; i < count; ++i) {
        get_token(line, tok);
        out.push_back(tok);
    }
    return out;
}

struct TokenCase {
    const char* name;
    std::string line;
    std::vector<std::string> expected;
};

TEST(GetToken, TableOfLines) {
    // The length of `expected` sets how many times get_token is called, so trailing "" entries
    // check the calls made after the text has run out. Blanks separate tokens but a tab does not:
    // "5\t6 7" gives "5\t6" and then "7". Only a "-" standing alone repeats; "-12" is read as a
    // number.
    const std::vector<TokenCase> cases = {
        {"blanks then two numbers", "  12  3.5\n", {"12", "3.5", "", ""}},
        {"quoted text keeps quotes and blank", "'A B' 7\n", {"'A B'", "7", ""}},
        {"sticky minus", "1 - 3\n", {"1", "-", "-", "-"}},
        {"negative number is ordinary", "-12 4\n", {"-12", "4"}},
        {"tab joins two numbers", "5\t6 7\n", {"5\t6", "7"}},
        {"lone line feed gives empty tokens", "\n", {"", ""}},
        {"value with label glued", "12.5$ label\n", {"12.5$", "label"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tokens(c.line, static_cast<int>(c.expected.size())), c.expected) << c.name;
    }
}

TEST(GetToken, ConversionsOfTheSpecialTokens) {
    // Three values read from "1 - 3" are 1, 0, 0: 3 is never reached.
    auto t = tokens("1 - 3\n", 3);
    EXPECT_EQ(std::atoi(t[0].c_str()), 1);
    EXPECT_EQ(std::atoi(t[1].c_str()), 0);
    EXPECT_EQ(std::atoi(t[2].c_str()), 0);
    // atoi stops at the tab, so of two numbers joined by one only the first is read.
    EXPECT_EQ(std::atoi("5\t6"), 5);
    EXPECT_DOUBLE_EQ(std::atof("12.5$ label"), 12.5);
    // The quote a token keeps is no digit, so a quoted number converts to 0.
    EXPECT_EQ(std::atoi("'7'"), 0);
    EXPECT_EQ(std::atoi(""), 0);
}

// The result is 1 when `a` is a prefix of `b`, so the argument order matters: "ab" against "abc"
// gives 1, the reverse 0. An empty `a` matches.
TEST(CmpHead, Cases) {
    struct {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"", "-", 1}, {"-", "-", 1}, {"-1", "-", 0}, {"ab", "abc", 1}, {"abc", "ab", 0}, {"x", "y", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(cmp_head(c.a, c.b), c.expected) << c.a << " / " << c.b;
}

TEST(CutNl, ScansWholeBufferAndEndsIt) {
    // The array holds no NUL at its end: the last byte starts as 'e' and must be overwritten by
    // cut_nl, while 'b', between the two line feeds, must survive.
    char buf[8] = {'a', '\n', '\0', 'b', '\n', 'c', 'd', 'e'};
    cut_nl(buf, 8);
    EXPECT_EQ(buf[1], '\0');
    EXPECT_EQ(buf[4], '\0');  // past the first NUL too
    EXPECT_EQ(buf[7], '\0');
    EXPECT_EQ(buf[3], 'b');
}

class ReadLine : public ::testing::Test {
protected:
    tqr::test::TempFolder dir;
    std::vector<std::string> all_lines(const std::string& bytes) {
        std::string p = dir.file("in.txt");
        tqr::test::write_bytes(p, bytes);
        FILE* fp = eng_fopen(p.c_str(), "r");
        EXPECT_NE(fp, nullptr);
        std::vector<std::string> lines;
        char buf[LINE_LEN];
        for (;;) {
            // Emptying the buffer first tells a read that met only the end of the file from one
            // that brought text. A last line without a line feed sets feof too, but leaves text
            // and is kept before the loop ends.
            buf[0] = '\0';
            read_line(buf, fp);
            if (std::feof(fp) && buf[0] == '\0') break;
            std::string s = buf;
            lines.push_back(s);
            if (std::feof(fp)) break;
        }
        std::fclose(fp);
        return lines;
    }
};

TEST_F(ReadLine, SkipsDollarLinesOnly) {
    auto lines = all_lines("$ comment\n 1 $x\n\n2\n");
    // A "$" marks a comment only in the first column: " 1 $x" is kept whole, and so is the empty
    // line.
    std::vector<std::string> expected = {" 1 $x\n", "\n", "2\n"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ReadLine, CrLfAndLfGiveTheSameTokens) {
    auto crlf = all_lines("$head\r\n1 2.5\r\n'A B' 3\r\n");
    auto lf = all_lines("$head\n1 2.5\n'A B' 3\n");
    // Whole lines are compared here, not tokens, so the CR must already be gone when read_line
    // returns.
    EXPECT_EQ(crlf, lf);
}

TEST_F(ReadLine, LongLineArrivesInPieces) {
    std::string longline(300, 'x');
    auto lines = all_lines(longline + "\n");
    ASSERT_EQ(lines.size(), 2u);
    // One read brings at most 255 characters. The remaining 300 - 255 = 45 come with the next, and
    // only that last piece carries the line feed.
    EXPECT_EQ(lines[0].size(), 255u);
    EXPECT_EQ(lines[1], std::string(45, 'x') + "\n");
}

// read_line reads comments into the caller's own buffer, so at the end of the file the last one is
// still there. A caller has to test feof as well, or it would take "$two" for data.
TEST_F(ReadLine, AllCommentFileLeavesLastCommentInBuffer) {
    std::string p = dir.file("c.txt");
    tqr::test::write_bytes(p, "$one\n$two\n");
    FILE* fp = eng_fopen(p.c_str(), "r");
    char buf[LINE_LEN] = "untouched";
    read_line(buf, fp);
    EXPECT_STREQ(buf, "$two\n");
    EXPECT_TRUE(std::feof(fp));
    std::fclose(fp);
}

}  // namespace
