// The node and member lists of the frame model on hand-filled frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using tqr::test::u8s;
using report_test::InFolder;
using Lines = std::vector<std::string>;

// Runs one writer on a file in a folder of its own and returns the lines it left. The folder must
// exist before rep_create, and the file must be closed before it is read, or buffered lines could
// be missing.
Lines written(void (*put)(const Report&, FILE*), const Report& rp) {
    InFolder dir;
    FILE* fp = rep_create("T.PDT");
    put(rp, fp);
    rep_close(fp, "T");
    return report_test::read_lines(dir.file("T.PDT"));
}

TEST(SgnNode, TwoNodesToARowAndAnOddLast) {
    Report rp;
    rp.frm_nn = 3;
    // Two nodes share one WS_SGN02.PFM row, the first in fields 00 to 02 and the second in 03 to
    // 05, so the odd third node opens a row that ends at 02. The last value of each node is not
    // printed.
    rp.frm_node = {{-2.5, 1.0, 3}, {0.0, -12.345, 0}, {3.25, 1.0, 3}};
    const Lines want = {
        u8s(u8"$M2 節点座標リスト"), "$1  BLANK00.PFM", "$R   4",  // 3 / 2 + 3
        "$0  WS_SGN01.PFM",     "$H  WS_SGN01.PFM",
        "$0  WS_SGN02.PFM",     "00    1",         "01    -2.500", "02     1.000",
        "03    2",              "04     0.000",    "05   -12.345",
        "$0  WS_SGN02.PFM",     "00    3",         "01     3.250", "02     1.000",
        "$H  ",                 "$0  BLANK00.PFM",
    };
    EXPECT_EQ(written(put_sgn_node, rp), want);
}

TEST(SgnMember, PropertiesAsMantissaAndPower) {
    Report rp;
    rp.frm_nm = 4;
    // The first two values are node indices from 0 and are printed one higher: {0, 1} gives 1 and
    // 2 in fields 02 and 03. The power is taken before rounding, so 9.9999 keeps exponent 0 and
    // prints as 10.000.
    rp.frm_mem = {
        {0, 1, 2.05e8, 0.0345, 1.0e-3},  // E 2.050 x 10^8, A 3.450 x 10^-2, I 1.000 x 10^-3
        {1, 2, 5.0, 1.5, 9.9999},        // exponents 0: E still with "x 10", A and I plainly
        {2, 3, 2.0e8, 1.0e-8, 2.5e-6},
        {3, 4, 0.0, -1.0, 0.0},          // no power of ten: plainly
    };
    const Lines want = {
        u8s(u8"$M2 部材諸元リスト"), "$0  BLANK00.PFM", "$R   7", "$0  WS_SGN03.PFM", "$H  WS_SGN03.PFM",
        "$0  WS_SGN04.PFM", "01    1", "02    1", "03    2",
        "04  2.050 x 10$U8$Z", "05  3.450 x 10$U-2$Z", "06  1.000 x 10$U-3$Z",
        "$0  WS_SGN04.PFM", "01    2", "02    2", "03    3",
        "04  5.000 x 10$U0$Z", "05  1.500", "06  10.000",
        "$0  WS_SGN04.PFM", "01    3", "02    3", "03    4",
        "04  2.000 x 10$U8$Z", "05  1.000 x 10$U-8$Z", "06  2.500 x 10$U-6$Z",
        "$0  WS_SGN04.PFM", "01    4", "02    4", "03    5",
        "04  0.000", "05  -1.000", "06  0.000",
        "$H  ", "$0  BLANK00.PFM",
    };
    EXPECT_EQ(written(put_sgn_member, rp), want);
}

TEST(SgnMember, OneMemberKeepsFourLines) {
    Report rp;
    rp.frm_nm = 1;
    rp.frm_mem = {{0, 1, 2.0e8, 0.03, 0.002}};
    const Lines l = written(put_sgn_member, rp);
    ASSERT_GE(l.size(), 3u);
    // The $R value is the member count plus 3: 1 + 3 = 4 here, 4 + 3 = 7 in the test above.
    EXPECT_EQ(l[2], "$R   4");
}

}  // namespace
