// The bearing-capacity templates: every text page's count line against its
// lines for each formula set, pile kind and skin-friction rule, the one set
// a run writes, and the texts transcribed from the page layouts against
// their approved copies (golden/).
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

std::string sp(int n) { return std::string(n, ' '); }

// The approved copies of the pages and figures (golden/), one folder a
// formula set and pile kind.
const char* const SET1_PIPE = "tests/engines/report/chapters/bearing/golden/sij-set1-pipe";
const char* const SET1_H = "tests/engines/report/chapters/bearing/golden/sij-set1-h";
const char* const SET2_PIPE = "tests/engines/report/chapters/bearing/golden/sij-set2-pipe";
const char* const SET3_PIPE = "tests/engines/report/chapters/bearing/golden/sij-set3-pipe";

Report settings(int das, int hkui, int syumen) {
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

struct Count {
    int das, hkui, syumen;
    const char* file;
    int lines;
};

// The counts of the page layouts (steel pipe / H-section where they differ).
// The driven piles' case pages CW_SIJ05 and CW_SIJ06 give the closure ratio
// three lines: its value with an open pipe's L/D, the rule, the note.
const Count counts[] = {
    {1, 0, 0, "CW_SIJ00.PFM", 50}, {1, 1, 0, "CW_SIJ00.PFM", 51}, {1, 0, 0, "CW_SIJ01.PFM", 32},
    {1, 1, 0, "CW_SIJ01.PFM", 33}, {1, 0, 0, "CW_SIJ05.PFM", 24}, {1, 1, 0, "CW_SIJ05.PFM", 22},
    {1, 0, 0, "CW_SIJ06.PFM", 20}, {1, 1, 0, "CW_SIJ06.PFM", 18}, {1, 0, 0, "CW_SIJ07.PFM", 7},
    {1, 1, 0, "CW_SIJ07.PFM", 7},  {1, 0, 0, "CW_SIJ50.PFM", 54}, {1, 1, 0, "CW_SIJ50.PFM", 54},
    {1, 0, 0, "CW_SIJ51.PFM", 34}, {1, 1, 0, "CW_SIJ51.PFM", 34},
    {2, 0, 0, "CW_SIJ00.PFM", 38}, {2, 1, 1, "CW_SIJ00.PFM", 39}, {2, 0, 1, "CW_SIJ01.PFM", 29},
    {2, 1, 0, "CW_SIJ01.PFM", 30}, {2, 0, 0, "CW_SIJ05.PFM", 2},  {2, 0, 0, "CW_SIJ06.PFM", 2},
    {2, 0, 1, "CW_SIJ07.PFM", 14}, {2, 1, 0, "CW_SIJ07.PFM", 12}, {2, 0, 0, "CW_SIJ08.PFM", 7},
    {2, 1, 1, "CW_SIJ09.PFM", 7},  {2, 0, 0, "CW_SIJ11.PFM", 6},  {2, 0, 0, "CW_SIJ12.PFM", 4},
    {2, 0, 0, "CW_SIJ13.PFM", 2},  {2, 0, 0, "CW_SIJ14.PFM", 4},  {2, 0, 0, "CW_SIJ15.PFM", 2},
    {2, 0, 0, "CW_SIJ50.PFM", 43}, {2, 1, 1, "CW_SIJ50.PFM", 43}, {2, 0, 1, "CW_SIJ51.PFM", 34},
    {2, 1, 0, "CW_SIJ51.PFM", 34},
    {3, 0, 0, "CW_SIJ00.PFM", 23}, {3, 1, 0, "CW_SIJ00.PFM", 24}, {3, 0, 0, "CW_SIJ01.PFM", 6},
    {3, 0, 0, "CW_SIJ05.PFM", 10}, {3, 1, 0, "CW_SIJ05.PFM", 8},  {3, 0, 0, "CW_SIJ06.PFM", 6},
    {3, 1, 0, "CW_SIJ06.PFM", 6},  {3, 0, 0, "CW_SIJ07.PFM", 5},  {3, 0, 0, "CW_SIJ08.PFM", 4},
    {3, 0, 0, "CW_SIJ50.PFM", 30}, {3, 1, 0, "CW_SIJ50.PFM", 30}, {3, 1, 0, "CW_SIJ51.PFM", 12},
    {1, 0, 0, "CW_SIJ24.PFM", 6},  {1, 0, 0, "CW_SIJ25.PFM", 4},  {1, 0, 0, "CW_SIJ26.PFM", 5},
    {1, 0, 0, "CW_SIJ27.PFM", 5},  {1, 0, 0, "CW_SIJ30.PFM", 6},  {1, 0, 0, "CW_SIJ31.PFM", 6},
    {3, 1, 0, "CW_SIJ32.PFM", 6},  {2, 0, 0, "CW_SIJ40.PFM", 4},  {2, 0, 0, "CW_SIJ41.PFM", 10},
    {1, 0, 0, "CW_SIJ42.PFM", 4},  {1, 0, 0, "CW_SIJ43.PFM", 4},  {1, 0, 0, "CW_SIJ44.PFM", 2},
};

TEST(SijTemplates, EveryCountLineEqualsItsLines) {
    for (const Count& c : counts) {
        SCOPED_TRACE(std::string(c.file) + " set " + std::to_string(c.das) + " H " + std::to_string(c.hkui) +
                     " syumen " + std::to_string(c.syumen));
        InFolder dir;
        Report rp = settings(c.das, c.hkui, c.syumen);
        make_pfm_sij(rp);
        const auto lines = read_lines(dir.file(c.file));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.file);
        EXPECT_EQ(lines[1], std::to_string(c.lines));
        EXPECT_EQ(lines.size(), static_cast<size_t>(c.lines) + 2);
    }
}

TEST(SijTemplates, ARunWritesOnlyTheSetOfItsInstallationMethod) {
    struct Case {
        int das;
        std::vector<int> absent, present;
    };
    const Case cases[] = {
        {1, {8, 9, 10, 11, 12, 13, 14, 15}, {0, 1, 2, 3, 4, 5, 6, 7, 50, 51, 52}},
        {2, {10}, {0, 1, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 50, 51, 52}},
        {3, {9, 10, 11, 12, 13, 14, 15}, {0, 1, 5, 6, 7, 8, 50, 51, 52}},
        // Any other value takes the fishing-port formula.
        {0, {9, 10, 11, 12, 13, 14, 15}, {0, 1, 5, 6, 7, 8, 50, 51, 52}},
    };
    auto name = [](int n) {
        char b[16];
        std::snprintf(b, sizeof b, "CW_SIJ%02d.PFM", n);
        return std::string(b);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.das);
        InFolder dir;
        Report rp = settings(c.das, 0, 0);
        make_pfm_sij(rp);
        for (int n : c.absent) EXPECT_FALSE(exists(dir, name(n))) << name(n);
        for (int n : c.present) EXPECT_TRUE(exists(dir, name(n))) << name(n);
        for (int n : {24, 25, 26, 27, 30, 31, 32, 40, 41, 42, 43, 44}) EXPECT_TRUE(exists(dir, name(n))) << name(n);
        EXPECT_EQ(exists(dir, "CW_SIJ05.PZK"), c.das != 2);
        EXPECT_EQ(exists(dir, "CW_SIJ00.PZK"), c.das != 2);
    }
}

TEST(SijTemplates, JudgementAndWeightPagesAsLaidOut) {
    InFolder dir;
    Report rp = settings(1, 0, 0);
    make_pfm_sij(rp);
    for (const char* name : {"CW_SIJ24.PFM", "CW_SIJ32.PFM", "CW_SIJ41.PFM", "CW_SIJ43.PFM"})
        EXPECT_TRUE(report_test::matches_golden(dir, SET1_PIPE, name));
}

TEST(SijTemplates, SkinFrictionTables) {
    InFolder dir;
    Report rp = settings(2, 0, 0);
    make_pfm_sij(rp);
    for (const char* name : {"CW_SIJ02.PFM", "CW_SIJ03.PFM", "CW_SIJ04.PFM"})
        EXPECT_TRUE(report_test::matches_golden(dir, SET2_PIPE, name));
    const auto slip = read_lines(dir.file("CW_SIJ52.PFM"));
    ASSERT_EQ(slip.size(), 12u);
    EXPECT_EQ(slip[7], u8s(u8",層  厚,Ni,$01,Cai,$02"));
    EXPECT_EQ(slip[10], u8s(u8",Li,or τi,or τi・Li,or τi,or τi・Li"));
}

TEST(SijTemplates, FormulaLinesFollowTheSkinFrictionRule) {
    for (int syumen : {0, 1}) {
        SCOPED_TRACE(syumen);
        InFolder dir;
        Report rp = settings(2, 0, syumen);
        make_pfm_sij(rp);
        const std::string terms = syumen == 0 ? u8s(u8"ΣNi・Li + Σ0.5・Cai・Li") : u8s(u8"Σ2・Ni・Li + Σ0.8・Cai・Li");
        EXPECT_EQ(read_lines(dir.file("CW_SIJ00.PFM"))[3], u8s(u8"    Ru = qd・Ap + U・( ") + terms + " )");
        EXPECT_EQ(read_lines(dir.file("CW_SIJ01.PFM"))[3], u8s(u8"    Ru = U・( ") + terms + " )");
        const auto p50 = read_lines(dir.file("CW_SIJ50.PFM"));
        EXPECT_EQ(p50[3], u8s(u8"    Ru = qd・Ap + ( ") + terms + u8s(u8" )・U"));
        EXPECT_EQ(p50[5], u8s(u8"      もしくは"));
        EXPECT_EQ(p50[7], u8s(u8"    Ru = qd・Ap + ( ") + terms + u8s(u8" + Στi・Li )・U"));
    }
}

TEST(SijTemplates, LegendNamesRaACapacity) {
    for (int das : {1, 2}) {
        SCOPED_TRACE(das);
        InFolder dir;
        Report rp = settings(das, 0, 0);
        make_pfm_sij(rp);
        const auto p = read_lines(dir.file("CW_SIJ00.PFM"));
        const std::string ra = u8s(u8"   Ra : 杭の許容支持力") + sp(29) + "(kN)";
        EXPECT_NE(std::find(p.begin(), p.end(), ra), p.end());
        for (const auto& l : p) EXPECT_EQ(l.find(u8s(u8"許容応力度")), std::string::npos) << l;
    }
}

// The slip-layer page of driven piles states the tip terms with α, as the
// ultimate capacity is figured (300・N・α・Ap, 8・Cp・α・Ap), and shows only
// the steel-pipe legend.
TEST(SijTemplates, DrivenSlipLayerPageKeepsAlphaInTheTipTerm) {
    InFolder dir;
    Report rp = settings(1, 1, 0);
    make_pfm_sij(rp);
    const auto p = read_lines(dir.file("CW_SIJ50.PFM"));
    ASSERT_EQ(p.size(), 56u);
    EXPECT_EQ(p[5], u8s(u8"    Ru = 300・N・α・Ap + ( Σ2・Ni・Li + ΣCai・Li )・U"));
    EXPECT_EQ(p[7], u8s(u8"    もしくは"));
    EXPECT_EQ(p[9], u8s(u8"    Ru = 300・N・α・Ap + ( Σ2・Ni・Li + ΣCai・Li + Στi・Li )・U"));
    EXPECT_EQ(p[44], u8s(u8"    Ru = 8・Cp・α・Ap + ( Σ2・Ni・Li + ΣCai・Li )・U"));
    const std::string pipe_u = u8s(u8"   U  : 杭の周長           U = π・B               (m)");
    EXPECT_NE(std::find(p.begin(), p.end(), pipe_u), p.end());
    EXPECT_EQ(std::find(p.begin(), p.end(), u8s(u8"   H  : H鋼の高さ                                  (m)")), p.end());
}

TEST(SijTemplates, BracketFigures) {
    // The bar of the mean N value N̄2 stands just inside the top of the line
    // that holds N2 (template line k, from 0, spans y 100 k to 100 k + 100;
    // 5 units down, clear of the line above), over the N of N2: in the sum
    // "         N1 + N2" N2's N is column 15 (x 700), in the legend
    // "   N2 : ..." column 4 (x 150). Steel pipe (legend U, B): the sum is
    // template line 27 and the legend line 33; the H-section's legend has
    // H as well, one line more.
    // The case page's bar stands over its sum on line 10 (under the three
    // lines of the closure ratio, with an open pipe's L/D), or 8 with the
    // one-line Ap of the H-section.
    for (int hkui : {0, 1}) {
        SCOPED_TRACE(hkui);
        InFolder dir;
        Report rp = settings(1, hkui, 0);
        make_pfm_sij(rp);
        for (const char* name : {"CW_SIJ00.PZK", "CW_SIJ05.PZK"})
            EXPECT_TRUE(report_test::matches_golden(dir, hkui == 0 ? SET1_PIPE : SET1_H, name));
        // The lines named above hold N2 (the file starts with its name and its count line).
        const auto p = read_lines(dir.file("CW_SIJ00.PFM"));
        const size_t h = static_cast<size_t>(hkui);
        ASSERT_GT(p.size(), 36u + h);
        EXPECT_NE(p[2 + 27 + h].find("N$S1$Z + N$S2$Z"), std::string::npos) << p[2 + 27 + h];
        EXPECT_EQ(p[2 + 33 + h].rfind("   N$S2$Z : ", 0), 0u) << p[2 + 33 + h];
    }
    InFolder dir;
    Report rp = settings(3, 0, 0);
    make_pfm_sij(rp);
    for (const char* name : {"CW_SIJ00.PZK", "CW_SIJ05.PZK"})
        EXPECT_TRUE(report_test::matches_golden(dir, SET3_PIPE, name));
}

}  // namespace
