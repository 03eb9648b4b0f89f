// The section-check file with its merge of neighbouring sections of one
// cross-section, and the two frame files of the frame calculation.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"

namespace {

using report_test::InFolder;
using tqr::test::u8s;

// One section line group as the engine writes it.
struct Sec {
    // Within one row and case, only these four values differ from section to section; the rest of
    // the group is filled by section(). The area also sets the value written after it, 10000 +
    // area, so an area of 130 is followed by 10130.
    double area, len, m, hi;
};

// The five lines hold s.m third on the first, s.area first and s.len fourth on the second, and
// s.hi first on the third. The case number is added to four of the constants, so a value also
// shows its case: the last place is 3.5 in case 0 and 4.5 in case 1.
std::string section(int row, const Sec& s, int c) {
    char b[1024];
    std::snprintf(b, sizeof b,
                  "%d %f %f %f %f %f %f %f\r\n%f %f %f %f %f %f\r\n%f %f %f %f %f\r\n"
                  "%d %d %d %d %d %d %d %d %d %f\r\n%f %f\r\n",
                  row + 1, 500.0 + c, s.m, 2400.0, 34.0, 70.6, 185.0, 140.0 + c, s.area, 10000.0 + s.area, 0.2,
                  s.len, 18.0, 6.0, s.hi, 11.0 + c, 185.0, 0.0, 185.0, 18, 185, 0, 92, 185, 0, 0, 0, 6700, 1.2,
                  1200000.0, 3.5 + c);
    return b;
}

// "KUIHAN2.SIK": per case the rows' sections; the same constants in every
// case, the forces as given per case.
std::string kuihan2(int sw, const std::vector<std::vector<std::vector<Sec>>>& cases) {
    // The row count and the section counts come from case 0 and are written once for the whole
    // file, so each case must have the same rows with the same number of sections. At least one
    // case is needed.
    const size_t rows = cases[0].size();
    std::string s = "$各断面での応力照査\r\n" + std::to_string(sw) + " " + std::to_string(cases.size()) + " " +
                    std::to_string(rows) + "\r\n";
    for (const auto& row : cases[0]) s += std::to_string(row.size()) + "\r\n";
    for (size_t c = 0; c < cases.size(); ++c) {
        for (size_t r = 0; r < rows; ++r) {
            s += r == 0 ? "$前杭\r\n" : "$後杭\r\n";
            for (const Sec& x : cases[c][r]) s += section(static_cast<int>(r), x, static_cast<int>(c));
        }
    }
    return s;
}

// The row and case counts are set before the read because the reader holds the file against them:
// the death test below expects an exit when either is larger than what the file has.
Report read2(const InFolder& dir, const std::string& file, int rows, int n_case) {
    dir.put("KUIHAN2.SIK", file);
    Report rp;
    rp.kui_hon = rows;
    rp.n_case = n_case;
    read_kuihan2_sik(rp);
    return rp;
}

TEST(Kuihan2, NeighboursOfOneAreaMergeIntoOneSegment) {
    // Case 0: the second section has the larger moment; case 1: the first.
    InFolder dir;
    // The first two areas differ by 0.0000005 and %f keeps six decimals, so in the file they are
    // at most 0.000001 apart, and the reader must still take them as one cross-section. The
    // section of 130.0 stays apart, which leaves two segments.
    const Report rp = read2(dir,
                            kuihan2(1, {{{{120.0, 1.0, 50.0, 0.3}, {120.0000005, 2.0, 80.0, 0.4}, {130.0, 1.5, 10.0, 0.9}}},
                                        {{{120.0, 1.0, 90.0, 0.5}, {120.0000005, 2.0, 70.0, 0.6}, {130.0, 1.5, 20.0, 0.8}}}}),
                            1, 2);
    EXPECT_EQ(rp.kh2_sw, 1);
    const Kh2Kui& k = rp.kh2_kui[0];
    ASSERT_EQ(k.n, 2);
    EXPECT_DOUBLE_EQ(k.len[0], 3.0);  // 1.0 + 2.0
    EXPECT_DOUBLE_EQ(k.len[1], 1.5);
    EXPECT_DOUBLE_EQ(k.a[1], 130.0);
    EXPECT_DOUBLE_EQ(k.z[1], 10130.0);
    // Each case picks its own section: case 0 takes 80 over 50, case 1 keeps 90 over 70. The value
    // hi comes with the picked section and is no maximum of its own, as case 1 has 0.6 in the
    // section it passes over.
    EXPECT_DOUBLE_EQ(k.sec[0][0].m, 80.0);
    EXPECT_DOUBLE_EQ(k.sec[0][0].hi, 0.4);
    EXPECT_DOUBLE_EQ(k.sec[1][0].m, 90.0);
    EXPECT_DOUBLE_EQ(k.sec[1][0].hi, 0.5);
    EXPECT_DOUBLE_EQ(k.sec[1][1].hi, 0.8);
    EXPECT_DOUBLE_EQ(k.sec[1][1].wcw, 4.5);
    EXPECT_DOUBLE_EQ(k.sec[1][1].st, 12.0);
    EXPECT_EQ(k.sec[1][1].ca_c[8], 6700);
}

TEST(Kuihan2, OneAreaCollapsesTiesKeepTheFirstAndEmptyRowsStayEmpty) {
    InFolder dir;
    const Report rp = read2(dir,
                            kuihan2(0, {{{{100.0, 1.0, 40.0, 0.1}, {100.0, 1.25, 40.0, 0.7}, {100.0, 0.5, -60.0, 0.9}},
                                         {}}}),
                            2, 1);
    EXPECT_EQ(rp.kh2_sw, 0);  // the tables are filled all the same
    const Kh2Kui& k = rp.kh2_kui[0];
    ASSERT_EQ(k.n, 1);
    EXPECT_DOUBLE_EQ(k.len[0], 2.75);
    EXPECT_DOUBLE_EQ(k.sec[0][0].hi, 0.1);  // equal moments: the first stays; -60 is not larger
    EXPECT_EQ(rp.kh2_kui[1].n, 0);
    // The first index of sec is the case, and the table must have at least ten places even though
    // this run has one case.
    EXPECT_GE(k.sec.size(), 10u);
}

TEST(Kuihan2Death, MissingCutShortAndDamaged) {
    {
        InFolder dir;
        Report rp;
        rp.kui_hon = 1;
        // The expected text is a regular expression matched against the standard error output, so
        // the ASCII brackets round the file name need escaping. The exit happens in a child
        // process, so the test itself goes on.
        EXPECT_EXIT(read_kuihan2_sik(rp), ::testing::ExitedWithCode(1),
                    u8s(u8"報告書作成用ファイル\\(KUIHAN2.SIK\\)が見つかりません\n"));  // no closing mark
    }
    // Cutting 40 bytes off the end removes the last line (25 bytes) and "6700 1.200000" with its
    // line end (15 bytes), so the file stops inside the fourth line of the second section.
    const std::string good = kuihan2(1, {{{{120.0, 1.0, 50.0, 0.3}, {130.0, 2.0, 80.0, 0.4}}}});
    struct {
        std::string file;
        int rows, cases;
        const char8_t* message;
    } cases[] = {
        {good.substr(0, good.size() - 40), 1, 1, u8"途中で終わっています。"},
        {good, 1, 2, u8"途中で終わっています。"},  // fewer cases than the pile result file
        {good, 2, 1, u8"杭本数 1 が範囲外です（"},
        {"1 1 1\r\n-4\r\n", 1, 1, u8"断面数 -4 が範囲外です（"},
        {"1 1 3\r\n", 1, 1, u8"杭本数 3 が範囲外です（"},
    };
    // The last two files have no "$" label line, yet their messages show that the reader gets as
    // far as the counts without one.
    for (const auto& c : cases) {
        InFolder dir;
        dir.put("KUIHAN2.SIK", c.file);
        Report rp;
        rp.kui_hon = c.rows;
        rp.n_case = c.cases;
        EXPECT_EXIT(read_kuihan2_sik(rp), ::testing::ExitedWithCode(1), u8s(c.message));
    }
}

// ---- frame files ---------------------------------------------------------

// Two cases of a two-node, one-member frame; the second case's model differs
// so that it shows when it is taken.
const std::string frm_sgn =
    "2\r\n"
    "2\r\n0 1.500000 3.000000 0\r\n1 1.500000 -20.000000 3\r\n"
    "1\r\n0 0 1 0.500000 430.000000 200000000.000000 500000.000000 0.0 0.0\r\n"
    "3\r\n0 9.0 9.0 9\r\n1 9.0 9.0 9\r\n2 9.0 9.0 9\r\n"
    "1\r\n0 2 1 9.0 9.0 9.0 9.0 9.0 9.0\r\n";

// Each case and row gets an end-point line, a point count of 2, two point lines and a closing
// line. The sign of the fourth point value flips at the second point, so a peak taken without
// magnitudes would miss it.
std::string frm_dat(int nc, int rows) {
    std::string s = std::to_string(nc) + "\r\n";
    char b[256];
    for (int c = 0; c < nc; ++c) {
        for (int r = 0; r < rows; ++r) {
            std::snprintf(b, sizeof b, "%f %f %f %f\r\n2\r\n", 1.5 + 3 * r, 3.0, 1.5 + 3 * r, -20.0);
            s += b;
            for (int j = 0; j < 2; ++j) {
                std::snprintf(b, sizeof b, "%f %f %f %f %f\r\n", 10.0 * j, 0.01 * (c + 1), -0.5 * (r + 1),
                              (j ? -1 : 1) * (100.0 + 10 * c + r), 20.0 - 30.0 * j);
                s += b;
            }
            std::snprintf(b, sizeof b, "%f %f %f %f\r\n", 100.0 + c, 0.0, -50.0, 8.0);
            s += b;
        }
    }
    return s;
}

TEST(FrameFiles, ModelOfTheFirstCaseResultsOfAllCasesAndTheirPeaks) {
    InFolder dir;
    dir.put("frm_sgn.sik", frm_sgn);
    dir.put("FRM_DAT.SIK", frm_dat(3, 2));  // names match without regard to case
    Report rp;
    rp.kui_hon = 2;
    // The model file states two cases and the run has three; the model is expected to be read all
    // the same, while the result file must agree with n_case.
    rp.n_case = 3;
    read_frm_sgn(rp);
    read_frm_dat(rp);
    // The second model has three nodes and 9.0 in its places, so a count of 2 and a y of -20 prove
    // that the first was kept.
    ASSERT_EQ(rp.frm_nn, 2);
    ASSERT_EQ(rp.frm_nm, 1);
    EXPECT_DOUBLE_EQ(rp.frm_node[1].y, -20.0);
    EXPECT_EQ(rp.frm_node[1].code, 3);
    EXPECT_EQ(rp.frm_mem[0].nj, 1);
    EXPECT_DOUBLE_EQ(rp.frm_mem[0].a, 0.043);     // 430 cm2
    EXPECT_DOUBLE_EQ(rp.frm_mem[0].e, 2e8);
    EXPECT_DOUBLE_EQ(rp.frm_mem[0].i, 0.005);     // 500000 x 1e-8 m4
    ASSERT_EQ(rp.frm_res.size(), 3u);
    EXPECT_DOUBLE_EQ(rp.frm_res[2][1].x1, 4.5);
    // Case 2, row 1, second point: -(100 + 10 x 2 + 1) = -121. The closing line of the same block
    // starts with 100 + 2 = 102.
    EXPECT_DOUBLE_EQ(rp.frm_res[2][1].mom[1], -121.0);
    EXPECT_DOUBLE_EQ(rp.frm_res[2][1].m1, 102.0);
    EXPECT_DOUBLE_EQ(rp.frm_res[1][0].s2, 8.0);
    // Largest magnitudes: 0.01 x 3, 0.5 x 2, |-(100 + 20 + 1)| and the shear 20 of the first points.
    EXPECT_DOUBLE_EQ(rp.frm_peak[0], 0.03);
    EXPECT_DOUBLE_EQ(rp.frm_peak[1], 1.0);
    EXPECT_DOUBLE_EQ(rp.frm_peak[2], 121.0);
    EXPECT_DOUBLE_EQ(rp.frm_peak[3], 20.0);
}

// The cut at 60 bytes falls in the member line after its first two numbers. The result file with
// one row per case has three blocks where two rows in three cases need six, so it runs out. An
// empty name means that no file is put in the folder.
TEST(FrameFilesDeath, MissingAndDamaged) {
    struct {
        const char* name;
        std::string file;
        bool sgn;
        const char8_t* message;
    } cases[] = {
        {"", "", true, u8"報告書作成用ファイル\\(FRM_SGN.SIK\\)が見つかりません。"},
        {"", "", false, u8"報告書作成用ファイル\\(FRM_DAT.SIK\\)が見つかりません。"},
        {"frm_sgn.sik", "1\r\n2\r\n0 0 0 0\r\n1 0 0 0\r\n1\r\n0 0 2 0 1 1 1 0 0\r\n", true, u8"節点番号 2 が範囲外です（"},
        {"frm_sgn.sik", "1\r\n-2\r\n", true, u8"節点数 -2 が範囲外です（"},
        {"frm_sgn.sik", frm_sgn.substr(0, 60), true, u8"途中で終わっています。"},
        {"frm_dat.sik", frm_dat(2, 2), false, u8"ケース数 2 が範囲外です（"},  // three cases in the pile results
        {"frm_dat.sik", frm_dat(3, 1), false, u8"途中で終わっています。"},
        {"frm_dat.sik", "3\r\n0 0 0 0\r\n100000\r\n", false, u8"点数 100000 が範囲外です（"},
    };
    for (const auto& c : cases) {
        InFolder dir;
        if (*c.name) dir.put(c.name, c.file);
        Report rp;
        rp.kui_hon = 2;
        rp.n_case = 3;
        if (c.sgn) EXPECT_EXIT(read_frm_sgn(rp), ::testing::ExitedWithCode(1), u8s(c.message));
        else EXPECT_EXIT(read_frm_dat(rp), ::testing::ExitedWithCode(1), u8s(c.message));
    }
}

}  // namespace
