// The page templates of the ground method byte for byte (CP932) against
// their approved copies (golden/): the comparison, ratio, interpolation and
// conversion pages, the embedment and displacement pages, the coefficient
// table and the stress table per row; and the table shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "kokn.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;

// The approved copies of the pages (golden/).
const char* const GOLDEN = "tests/engines/report/chapters/sheetpiles/golden";

struct Written {
    InFolder dir;
    Report rp;
    Written() { make_pfm_kokn(rp); }
    Lines page(const char* name) const { return read_cp932_lines(dir.file(name)); }
};

// Every page of the method against its approved copy: the comparison,
// ratio, interpolation and conversion pages, the embedment and
// displacement pages and the coefficient table.
TEST(KoknTemplates, EveryPageAsLaidOut) {
    Written w;
    for (const char* name : {"WS_KOKN2.PFM", "WS_KOKN3.PFM", "WS_KOKN4.PFM", "WS_KOKN6T.PFM", "WS_KOKN6.PFM",
                             "WS_KOKN6F.PFM", "WS_KOKN8.PFM", "KOKNLN1.PFM", "KOKNLN2.PFM", "KOKNLN3.PFM",
                             "Y_HENI21.PFM", "Y_HENI4.PFM", "KHKSKC1.PFM", "KHKSKC2.PFM"})
        EXPECT_TRUE(report_test::matches_golden(w.dir, GOLDEN, name));
}

// The coefficient table closes with one further border line.
TEST(KoknTemplates, CoefficientTableEndsWithTheExtraBorder) {
    Written w;
    const Lines rows = w.page("KHKSKC2.PFM");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[6], rows[5]);
}

TEST(KoknTemplates, StressTablePerRow) {
    InFolder dir;
    make_pfm_york(0, 2);
    make_pfm_york(1, 2);
    const Lines t0 = read_cp932_lines(dir.file("CW_YORK02.PFM"));
    const Lines t1 = read_cp932_lines(dir.file("CW_YORK12.PFM"));
    // Name, layout, widths, then 18 rows of three lines.
    ASSERT_EQ(t0.size(), 3u + 18u * 3u);
    EXPECT_EQ(t0[0], "CW_YORK02.PFM");
    EXPECT_EQ(t1[0], "CW_YORK12.PFM");
    EXPECT_EQ(Lines(t0.begin() + 1, t0.end()), Lines(t1.begin() + 1, t1.end()));
    EXPECT_TRUE(report_test::matches_golden(dir, GOLDEN, "CW_YORK02.PFM"));
}

}  // namespace
