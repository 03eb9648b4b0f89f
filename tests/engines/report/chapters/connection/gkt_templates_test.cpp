// The limit-state connection templates: the line counts of every text page,
// the H-section pages that differ from the steel-pipe ones, the load tables
// sized by the pile rows and the method, the design-value and dimension
// tables against their approved copies (golden/), and the root-sign figures
// ending in "^Z" without a line end.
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

// The approved copies of the tables and figures (golden/), one folder a
// structure: two pile rows, one, and two in the simplified method.
const char* const TWO_ROWS = "tests/engines/report/chapters/connection/golden/gkt-two-rows";
const char* const ONE_ROW = "tests/engines/report/chapters/connection/golden/gkt-one-row";
const char* const WS_TWO_ROWS = "tests/engines/report/chapters/connection/golden/gkt-ws-two-rows";

Report structure(int rows, int hkui) {
    Report rp;
    rp.kui_hon = rows;
    rp.hkui_sw = hkui;
    return rp;
}

void write(Report& rp, bool ws) {
    if (ws) make_pfm_gkt_ws(rp);
    else make_pfm_gkt(rp);
}

TEST(GktTemplates, LineCountsOfEveryTextPage) {
    struct Count {
        const char* name;
        int pipe, h;
    };
    const Count counts[] = {{"CW_GKT00.PFM", 23, 23}, {"CW_GKT01.PFM", 14, 23}, {"CW_GKT02.PFM", 15, 15},
                            {"CW_GKT03.PFM", 15, 15}, {"CW_GKT04.PFM", 29, 29}, {"CW_GKT05.PFM", 18, 18},
                            {"CW_GKT06.PFM", 15, 15}, {"CW_GKT07.PFM", 17, 17}, {"CW_GKT08.PFM", 1, 1},
                            {"CW_GKT09.PFM", 18, 18}, {"CW_GKT10.PFM", 23, 23}, {"CW_GKT11.PFM", 29, 29}};
    for (bool ws : {false, true}) {
        for (int hkui : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "ws " << ws << " hkui " << hkui);
            InFolder dir;
            Report rp = structure(1, hkui);
            write(rp, ws);
            for (const Count& c : counts) {
                const int n = hkui ? c.h : c.pipe;
                const Lines l = read_cp932_lines(dir.file(c.name));
                ASSERT_EQ(l.size(), static_cast<size_t>(n) + 2) << c.name;
                EXPECT_EQ(l[0], c.name);
                EXPECT_EQ(l[1], std::to_string(n)) << c.name;
            }
        }
    }
}

TEST(GktTemplates, HSectionPunchingPageHasItsOwnPerimeters) {
    InFolder dir;
    Report rp = structure(2, 1);
    make_pfm_gkt(rp);
    const Lines g04 = read_cp932_lines(dir.file("CW_GKT04.PFM"));
    const Lines g11 = read_cp932_lines(dir.file("CW_GKT11.PFM"));
    ASSERT_EQ(g11.size(), 31u);
    // Line 7 (u) and line 15 (u_p) differ; the f_pcd line 13 stays.
    for (int n = 1; n <= 25; ++n) {
        if (n == 7 || n == 15) continue;
        EXPECT_EQ(g11[n + 1], g04[n + 1]) << n;
    }
    EXPECT_EQ(g11[2 + 6], "      u  =  2・(A + B) =  2 x ($30^^ + $31^^) =  $06^^^^^ m");
    EXPECT_EQ(g11[2 + 14], "     u$Sp$Z  =  u + π・d =  $06^^^^^ + π x $01^^ =  $12^^^^^ m");
    EXPECT_EQ(g04[2 + 12], "    f$Spcd$Z =  0.20( f'$Scd$Z)$U1/2$Z =  0.20x($10^^^)$U1/2$Z x10$U3$Z =  $11^^^ kN/m$U2$Z");
    const Lines g09 = read_cp932_lines(dir.file("CW_GKT09.PFM"));
    EXPECT_EQ(g09[2 + 2], "     Ψ  =  2・A + 4・B =  2 x $30^^ + 4 x $31^^ =  $02^^^^^ m");
}

// A line below the judgement of every check page, the pattern of the
// page's design force: what it is (slot 40), its sum (41) and the rest of
// a long sum (42).
TEST(GktTemplates, ThePatternOfTheForceFollowsEveryJudgement) {
    const std::string what = "    $40" + std::string(70, '^');
    const std::string sum = "         $41" + std::string(65, '^');
    const std::string rest = "         $42" + std::string(65, '^');
    struct Page {
        const char* name;
        int judgement;  // line number
    };
    for (const Page& p : {Page{"CW_GKT04.PFM", 23}, Page{"CW_GKT05.PFM", 12}, Page{"CW_GKT06.PFM", 9},
                          Page{"CW_GKT07.PFM", 12}, Page{"CW_GKT09.PFM", 12}, Page{"CW_GKT10.PFM", 17},
                          Page{"CW_GKT11.PFM", 23}}) {
        SCOPED_TRACE(p.name);
        InFolder dir;
        Report rp = structure(2, 1);
        make_pfm_gkt(rp);
        const Lines l = read_cp932_lines(dir.file(p.name));
        ASSERT_GT(l.size(), static_cast<size_t>(p.judgement) + 5);
        EXPECT_NE(l[1 + p.judgement].find("$21"), std::string::npos);
        EXPECT_EQ(Lines(l.begin() + 2 + p.judgement, l.begin() + 6 + p.judgement), (Lines{"", what, sum, rest}));
    }
}

TEST(GktTemplates, ShearStrengthLineShowsTheFormulaTheCheckComputes) {
    // f_vcd = 0.20 f'cd^(1/3) with f'cd = f'ck / gamma_m printed above it
    // (slot 33), as the design shear strength of concrete is defined.
    struct Case {
        bool ws;
        const char* line;
    };
    const char* fcd = "    f'$Scd$Z =  f'$Sck$Z / γ$Sm$Z       =  $03^^^ / $09^^ =  $33^^^ N/mm$U2$Z";
    for (const Case& c :
         {Case{false, "    f$Svcd$Z =  0.20 f'$Scd$Z$U1/3$Z     =  (0.20x$33^^^$U1/3$Z)x10$U3$Z       =  $32^^^ kN/m$U2$Z"},
          Case{true, "    f$Svcd$Z =  0.20 f'$Scd$Z$U1/3$Z  =  (0.20x$33^^^$U1/3$Z)x10$U3$Z =  $32^^^ kN/m$U2$Z"}}) {
        InFolder dir;
        Report rp = structure(1, 1);
        write(rp, c.ws);
        const Lines g10 = read_cp932_lines(dir.file("CW_GKT10.PFM"));
        EXPECT_EQ(g10[2 + 4], fcd) << c.ws;
        EXPECT_EQ(g10[2 + 6], c.line) << c.ws;
        const Lines g01 = read_cp932_lines(dir.file("CW_GKT01.PFM"));
        EXPECT_EQ(g01[2 + 9], c.ws ? "              P" : "                     P");
    }
}

TEST(GktTemplates, LoadTablesDeclareTheirRowsByPileRowsAndMethod) {
    struct Case {
        int rows;
        bool ws;
        const char* chk10;
        const char* chk11;
        size_t lines10, lines11;  // file lines: name, head, widths, 3 per row, closing border
    };
    for (const Case& c : {Case{2, false, "8,7,1", "15,7,1", 3 + 3 * 8 + 1, 3 + 3 * 15 + 1},
                          Case{1, false, "5,6,1", "9,6,1", 3 + 3 * 8 + 1, 3 + 3 * 15 + 1},
                          Case{1, true, "3,6,1", "5,6,1", 3 + 3 * 3 + 1, 3 + 3 * 5 + 1}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " ws " << c.ws);
        InFolder dir;
        Report rp = structure(c.rows, 0);
        write(rp, c.ws);
        const Lines t10 = read_cp932_lines(dir.file("CW_CHK10.PFM"));
        const Lines t11 = read_cp932_lines(dir.file("CW_CHK11.PFM"));
        EXPECT_EQ(t10[1], c.chk10);
        EXPECT_EQ(t11[1], c.chk11);
        EXPECT_EQ(t10.size(), c.lines10);
        EXPECT_EQ(t11.size(), c.lines11);
    }
}

TEST(GktTemplates, TwoRowLoadTableByteForByte) {
    InFolder dir;
    Report rp = structure(2, 0);
    make_pfm_gkt(rp);
    EXPECT_TRUE(report_test::matches_golden(dir, TWO_ROWS, "CW_CHK10.PFM"));
    EXPECT_TRUE(report_test::matches_golden(dir, TWO_ROWS, "CW_CHK11.PFM"));
    // Both tables close with one further border line.
    for (const char* name : {"CW_CHK10.PFM", "CW_CHK11.PFM"}) {
        const Lines t = read_cp932_lines(dir.file(name));
        ASSERT_GE(t.size(), 2u) << name;
        EXPECT_EQ(t[t.size() - 1], t[t.size() - 2]) << name;
    }
}

TEST(GktTemplates, OneRowLoadTableLeavesOutTheLabelColumn) {
    InFolder dir;
    Report rp = structure(1, 0);
    make_pfm_gkt(rp);
    const Lines t10 = read_cp932_lines(dir.file("CW_CHK10.PFM"));
    EXPECT_EQ(t10[2], "3,12,6,12,6,12");
    EXPECT_EQ(t10[3], "2,@,@,@,@,@");
    EXPECT_EQ(t10[4], "$99,@,@,@,@,@");
    EXPECT_EQ(t10[7], ",永久荷重,@,変動荷重,@,");
    EXPECT_EQ(t10[9], "3,1,1,1,1,1");
    EXPECT_EQ(t10[10], "V,$00 ,$01 ,$02 ,$03 ,$08 ");
    EXPECT_EQ(t10[11], "1111,1111,1111,1111,1111,1111");
    EXPECT_EQ(t10[25], "M,$50 ,$51 ,$52 ,$53 ,$58 ");
    EXPECT_EQ(t10.back(), "1111,1111,1111,1111,1111,1111");
}

TEST(GktTemplates, DesignValueAndDimensionTables) {
    struct Case {
        int rows;
        bool ws;
        const char* golden;
    };
    const Case cases[] = {{2, false, TWO_ROWS}, {1, false, ONE_ROW}, {2, true, WS_TWO_ROWS}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " ws " << c.ws);
        InFolder dir;
        Report rp = structure(c.rows, 0);
        write(rp, c.ws);
        for (const char* name : {"GKT_SYO1.PFM", "GKT_SYO2.PFM", "GKT_SNP2.PFM"})
            EXPECT_TRUE(report_test::matches_golden(dir, c.golden, name));
        EXPECT_EQ(read_cp932_lines(dir.file("GKT_SNP1.PFM"))[1], c.rows == 2 && !c.ws ? "1,7,2,0" : "1,6,2,0");
    }
}

TEST(GktTemplates, RootFiguresEndInControlZWithoutALineEnd) {
    InFolder dir;
    Report rp = structure(2, 0);
    make_pfm_gkt(rp);
    EXPECT_TRUE(report_test::matches_golden(dir, TWO_ROWS, "CW_GKT00.PZK"));
    const std::string g00 = dir.get("CW_GKT00.PZK");
    ASSERT_GE(g00.size(), 4u);
    EXPECT_EQ(g00.substr(g00.size() - 4), "\r\n^Z");
    // The bending page writes its root out in the formula's text: no figure.
    EXPECT_FALSE(tqr::test::exists(dir.file("CW_GKT01.PZK")));
    // The label slot of the check pages: " $00" and 64 widening marks.
    EXPECT_EQ(read_cp932_lines(dir.file("CW_GKT08.PFM"))[2], " $00" + std::string(64, '^'));
    // The tables no document places are there too.
    for (const char* n : {"CW_CHK00.PFM", "CW_CHK01.PFM", "CW_CHK07.PFM", "CW_CHK08.PFM"}) {
        EXPECT_EQ(read_cp932_lines(dir.file(n))[2], "8,4,4,4,10,4,10,4,10") << n;
    }
}

}  // namespace
