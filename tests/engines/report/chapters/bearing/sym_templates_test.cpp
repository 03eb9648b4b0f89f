// The negative skin friction templates: count lines of every text page by
// set and pile kind, the files of each set, the stability page, and the
// figures and tables against their approved copies (golden/).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_lines;
using tqr::test::u8s;

// The approved copies of the figures and tables (golden/), one folder a
// formula set and pile kind.
const char* const SET1_PIPE = "tests/engines/report/chapters/bearing/golden/sym-set1-pipe";
const char* const SET3_H = "tests/engines/report/chapters/bearing/golden/sym-set3-h";

Report settings(int das, int hkui, int syumen = 0) {
    Report rp;
    rp.gaibu.dasetu_sw = das;
    rp.hkui_sw = hkui;
    rp.gaibu.syumen_sw = syumen;
    return rp;
}

bool exists(const InFolder& dir, const std::string& name) {
    FILE* fp = std::fopen(dir.file(name).c_str(), "rb");
    if (fp != nullptr) std::fclose(fp);
    return fp != nullptr;
}

std::string sym(int n, const char* ext = "PFM") {
    char b[20];
    std::snprintf(b, sizeof b, "CW_SYM%02d.%s", n, ext);
    return b;
}

TEST(SymTemplates, EveryCountLineEqualsItsLines) {
    struct Count {
        int das, hkui, syumen, file, lines;
    };
    const Count counts[] = {
        {1, 0, 0, 0, 58}, {1, 1, 0, 0, 59}, {1, 0, 0, 1, 6},  {1, 0, 0, 6, 5},  {1, 1, 0, 6, 5},
        {1, 0, 0, 7, 16}, {1, 1, 0, 7, 14}, {1, 0, 0, 8, 11}, {1, 1, 0, 8, 9},
        {2, 0, 0, 0, 55}, {2, 1, 1, 0, 56}, {2, 0, 0, 1, 5},  {2, 0, 0, 2, 5},  {2, 1, 0, 7, 4},
        {2, 0, 0, 8, 4},  {2, 0, 0, 9, 4},  {2, 0, 0, 10, 4}, {2, 0, 0, 11, 4}, {2, 0, 0, 12, 3},
        {2, 0, 0, 13, 3}, {2, 0, 0, 14, 3}, {2, 0, 0, 15, 1}, {2, 0, 0, 16, 3}, {2, 0, 0, 17, 6},
        {2, 1, 0, 17, 4},
        {3, 0, 0, 0, 60}, {3, 1, 0, 0, 61}, {3, 0, 0, 1, 5},  {3, 0, 0, 7, 4},  {3, 0, 0, 8, 11},
        {3, 1, 0, 8, 9},  {3, 0, 0, 9, 10}, {3, 1, 0, 9, 8},
        {1, 0, 0, 24, 19}, {2, 1, 0, 24, 19}, {3, 0, 0, 24, 19},
    };
    for (const Count& c : counts) {
        SCOPED_TRACE(sym(c.file) + " set " + std::to_string(c.das) + " H " + std::to_string(c.hkui));
        InFolder dir;
        Report rp = settings(c.das, c.hkui, c.syumen);
        make_pfm_sym(rp);
        const auto lines = read_lines(dir.file(sym(c.file)));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], sym(c.file));
        EXPECT_EQ(lines[1], std::to_string(c.lines));
        EXPECT_EQ(lines.size(), static_cast<size_t>(c.lines) + 2);
    }
}

TEST(SymTemplates, AFreshFolderHoldsOnlyTheSetOfTheRun) {
    struct Case {
        int das;
        std::vector<int> pfm, pzk;
    };
    const Case cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 7}},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, {}},
        {3, {0, 1, 2, 4, 5, 6, 7, 8, 9}, {0, 8}},
        {5, {0, 1, 2, 4, 5, 6, 7, 8, 9}, {0, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.das);
        InFolder dir;
        Report rp = settings(c.das, 0);
        make_pfm_sym(rp);
        for (int n = 0; n <= 24; ++n) {
            const bool want = n == 24 || std::find(c.pfm.begin(), c.pfm.end(), n) != c.pfm.end();
            EXPECT_EQ(exists(dir, sym(n)), want) << sym(n);
            const bool fig = std::find(c.pzk.begin(), c.pzk.end(), n) != c.pzk.end();
            EXPECT_EQ(exists(dir, sym(n, "PZK")), fig) << sym(n, "PZK");
        }
    }
}

TEST(SymTemplates, StabilityPageDiffersOnlyInItsAeLine) {
    std::vector<std::string> pipe, h;
    {
        InFolder dir;
        Report rp = settings(1, 0);
        make_pfm_sym(rp);
        pipe = read_lines(dir.file("CW_SYM24.PFM"));
    }
    {
        InFolder dir;
        Report rp = settings(1, 1);
        make_pfm_sym(rp);
        h = read_lines(dir.file("CW_SYM24.PFM"));
    }
    ASSERT_EQ(pipe.size(), 21u);
    ASSERT_EQ(h.size(), 21u);
    for (size_t i = 0; i < pipe.size(); ++i) {
        if (i == 18) continue;
        EXPECT_EQ(pipe[i], h[i]) << i;
    }
    // Ae to the square millimetre, eight columns for either section; D and d
    // in seven columns, for the 0.1 mm a thin corroded wall needs.
    EXPECT_EQ(pipe[18], u8s(u8"  Ae     = π / 4 x ( $07^^^^$U2$Z - $08^^^^$U2$Z )") + std::string(20, ' ') +
                            "= $09^^^^^ (m$U2$Z)");
    // An H-section's effective area is its steel area, not H x B: printed by
    // name.
    EXPECT_EQ(h[18], u8s(u8"  Ae     =  H形鋼の断面積") + std::string(38, ' ') + "= $09^^^^^ (m$U2$Z)");
    EXPECT_EQ(pipe[11], "  $00^^^ $11" + u8s(u8"──・") + "$01^^^^ - $02^^^ = $03^^^^^ (kN)" + std::string(16, ' ') +
                            u8s(u8"・・・") + "  $12^");
    // Its verdict in the column of the line above (the same width).
    EXPECT_EQ(pipe[20], "  $00^^^ $13$06^^^ x $09^^^^^ - $02^^^ = $10^^^^ (kN)" + std::string(13, ' ') +
                            u8s(u8"・・・") + "  $14^");
}

TEST(SymTemplates, FiguresAndTables) {
    {
        InFolder dir;
        Report rp = settings(1, 0);
        make_pfm_sym(rp);
        for (const char* name : {"CW_SYM00.PZK", "CW_SYM01.PZK", "CW_SYM07.PZK", "CW_SYM05.PFM"})
            EXPECT_TRUE(report_test::matches_golden(dir, SET1_PIPE, name));
    }
    InFolder dir;
    Report rp = settings(3, 1);
    make_pfm_sym(rp);
    for (const char* name : {"CW_SYM00.PZK", "CW_SYM08.PZK"})
        EXPECT_TRUE(report_test::matches_golden(dir, SET3_H, name));
    EXPECT_EQ(read_lines(dir.file("CW_SYM06.PFM"))[7], u8s(u8",L,Ns(砂),2・Ns・L,Nc(粘),10・Nc・ L"));
}

}  // namespace
