// A limit-state design whose pile-head shear sums to nothing in some pattern
// (its loads cancel, the sum prints "-0.000") is a whole design, and its
// report is made: the pattern file keeps that pattern with its terms, and
// the report reads a value of 0 with terms as the sum it is. Only a line
// without terms must hold 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chapter_harness.h"
#include "test_support.h"

namespace {

// SOIHA with its tide lines changed: line 18 the H.H.W.L. level, line 26 the
// check switch of each tide (1 wave, 2 wave and earthquake, 3 none).
std::string soiha_with(const tqr::test::TempFolder& dir, const std::string& hhwl, const std::string& checks) {
    std::vector<std::string> lines =
        tqr::test::lines_of_crlf_text(tqr::test::read_bytes(tqr::test::document_path("SOIHA.pxn")));
    if (!hhwl.empty()) lines[17] = hhwl + lines[17].substr(hhwl.size());
    lines[25] = checks + lines[25].substr(checks.size());
    const std::string path = dir.file("soiha.pxn");
    tqr::test::write_bytes(path, tqr::test::crlf_text_of_lines(lines));
    return path;
}

TEST(KjOriginsRun, DesignsWhosePatternSumsToZeroGetTheirWholeReport) {
    struct Case {
        const char* what;
        std::string hhwl, checks;
    };
    const std::string only_lwl = "       3       3       1       3";
    const std::string only_hhwl = "       1       3       3       3";
    std::vector<Case> cases = {{"only the L.W.L. checked", "", only_lwl}};
    // The H.H.W.L. alone over the low tides where the shear pattern cancels.
    for (const char* level : {"   0.000", "   0.100", "   0.200", "   0.500"})
        cases.push_back({"only the H.H.W.L. checked", level, only_hhwl});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hhwl);
        tqr::test::TempFolder dir;
        report_test::SampleRun run(soiha_with(dir, c.hhwl, c.checks));
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        EXPECT_TRUE(tqr::test::exists(run.file("CW_KEKKA.DAT"))) << run.output();
        EXPECT_EQ(run.output().find("KJ_MAXP.DAT"), std::string::npos) << run.output();
    }
}

}  // namespace
