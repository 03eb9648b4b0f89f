// The embedment page templates byte for byte (CP932) against their approved
// copies (golden/): the layer-sum pages, the 1/beta pages and their
// root-sign figures, and the sheet-pile layout that replaces WS_NIR00 to
// WS_NIR02; and the lines of the method pages that carry a slot.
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

std::string sp(int n) { return std::string(n, ' '); }
// A slot of `width` characters.
std::string slot(const char* code, int width) { return std::string("$") + code + std::string(width - 3, '^'); }

// The approved copies of the pages (golden/); the sheet-pile layout of the
// first three in a folder of its own.
const char* const GOLDEN = "tests/engines/report/chapters/embedment/golden";
const char* const SHEET_PILE = "tests/engines/report/chapters/embedment/golden/sheet-pile";

struct Written {
    InFolder dir;
    Report rp;
    Written() { make_pfm_nei(rp); }
    Lines page(const char* name) const { return read_cp932_lines(dir.file(name)); }
};

// Every page of the chapter against its approved copy.
TEST(NeiTemplates, EveryPageAsLaidOut) {
    Written w;
    for (const char* name : {"KU_NEI0.PFM", "KU_NEI0.PZK", "KU_NEI1.PFM", "KU_NEI2.PFM", "KU_NEI3.PFM", "KU_NEI4.PFM",
                             "KU_NEI6.PFM", "KU_NEI7.PFM", "KU_TUGI.PFM", "WS_NIR00.PFM", "WS_NIR03.PFM", "WS_NIR05.PFM",
                             "WS_NIR08.PFM", "WS_NIR09.PFM", "WS_NIR09.PZK", "WS_NIR00.PZK"})
        EXPECT_TRUE(report_test::matches_golden(w.dir, GOLDEN, name));
}

TEST(NeiTemplates, OneOverBetaPages) {
    Written w;
    const Lines nir01 = w.page("WS_NIR01.PFM");
    ASSERT_EQ(nir01.size(), 20u);  // the 18-line method page
    EXPECT_EQ(nir01[1], "18");
    EXPECT_EQ(nir01[4], sp(5) + "L ≧ " + slot("00", 4) + "/β");
    EXPECT_EQ(nir01[6], sp(12) + "k$SH$ZD" + sp(10) + "∑k$Shi$Zl$Si$Z ");
    EXPECT_EQ(nir01[18], sp(6) + "I : 杭の断面二次モーメント" + sp(22) + "(m$U4$Z)");
    const Lines nir02 = w.page("WS_NIR02.PFM");
    ASSERT_EQ(nir02.size(), 18u);
    EXPECT_EQ(nir02[4], sp(4) + "β$S1$Z・l$S1$Z + β$S2$Z・l$S2$Z + ・・・ + β$Sn$Z・l$Sn$Z ≧ " + slot("00", 4));

    const Lines nir10 = w.page("WS_NIR10.PFM");
    ASSERT_EQ(nir10.size(), 11u);
    EXPECT_EQ(nir10[9], sp(15) + "$01" + slot("02", 4) + sp(16) + "・・・ " + slot("03", 4));
}

TEST(NeiTemplates, SheetPileLayoutReplacesTheFirstThree) {
    Written w;
    make_pfm_nir(w.rp);
    for (const char* name : {"WS_NIR00.PFM", "WS_NIR01.PFM", "WS_NIR02.PFM"})
        EXPECT_TRUE(report_test::matches_golden(w.dir, SHEET_PILE, name));
    // The pages only the pile chapter places stay as make_pfm_nei wrote them.
    EXPECT_EQ(w.page("WS_NIR09.PFM").size(), 17u);
}

}  // namespace
