// The uplift and dynamic water pressure templates byte for byte (CP932)
// against their approved copies (golden/), as laid out ([n] written out as
// n blanks), with the root-sign overlays.
// Two changes from the layouts: the subscript of y^(3/2) in the resultant
// formula is closed, and the pressure formula states the factor 2 that the
// calculation and the numeric pages use, so its fraction and root sign
// stand four columns (200 units) further right. And the symbolic formulas and
// the pressure per level start a column further left while their radicands
// keep their columns, so that the sign before a root sign (a middle dot, a
// multiplication x) stands a blank column clear of the root's tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;

// The approved copies of the files (golden/).
const char* const GOLDEN = "tests/engines/report/chapters/waves/golden";

// The files of the two chapters in the order of writing.
const std::vector<std::string>& files() {
    static const std::vector<std::string> f = {
        "CW_YAT00.PFM", "CW_YAT01.PFM", "CW_YAT02.PFM", "CW_DSA00.PFM", "CW_DSA01.PFM", "CW_DSA06.PFM",
        "CW_DSA02.PFM", "CW_DSA04.PFM", "CW_DSA05.PFM", "CW_DSA00.PZK", "CW_DSA01.PZK", "CW_DSA04.PZK",
    };
    return f;
}

}  // namespace

TEST(YatDsaTemplates, EveryFileAsLaidOutAndTheSameOnASecondRun) {
    InFolder dir;
    Report rp;
    make_pfm_yat(rp);
    make_pfm_dsa(rp);
    std::vector<std::string> first;
    for (const std::string& name : files()) {
        EXPECT_TRUE(report_test::matches_golden(dir, GOLDEN, name));
        first.push_back(dir.get(name));
    }
    make_pfm_yat(rp);
    make_pfm_dsa(rp);
    for (size_t i = 0; i < files().size(); ++i) EXPECT_EQ(dir.get(files()[i]), first[i]) << files()[i];
}
