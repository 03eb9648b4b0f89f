// The verdicts gathered from the chapters: the ratio of each, and the one
// row per check that the result-case file carries (a failure governs over
// any pass, the largest ratio among equals, the places of the failures
// named once each in the order met), and the line each verdict stands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report.h"
#include "kernel/report_test_util.h"

namespace {

CheckEntry entry(const std::string& name, double value, double limit, CheckSense sense, bool ok,
                 const std::string& doc = "CW_19KFK", const std::string& where = "", int line = 0) {
    CheckEntry e;
    e.line = line;
    e.name = name;
    e.where = where;
    e.doc = doc;
    e.value = value;
    e.limit = limit;
    e.sense = sense;
    e.ok = ok;
    return e;
}

TEST(CheckLog, RatioOfEachSense) {
    struct Case {
        const char* what;
        CheckEntry e;
        double ratio;
    } cases[] = {
        // sigma_ch 10.06 against 7.20 N/mm2 (the connection fixture): 10.06 / 7.20 = 1.39722
        {"stress over its allowable", entry("a", 10.06, 7.20, CheckSense::at_most, false), 10.06 / 7.20},
        // provided embedment 17.000 m against the required 14.833 m: 14.833 / 17.000 = 0.87253
        {"provided against required length", entry("b", 17.0, 14.833, CheckSense::at_least, true), 14.833 / 17.0},
        {"a ratio against 1.0", entry("c", 0.456, 1.0, CheckSense::at_most, true), 0.456},
        {"no limit, passed", entry("d", 0.0, 0.0, CheckSense::at_most, true), 0.0},
        {"no limit, failed", entry("e", 1.0, 0.0, CheckSense::at_most, false), CHECK_RATIO_NONE},
        {"nothing provided", entry("f", 0.0, 3.0, CheckSense::at_least, false), CHECK_RATIO_NONE},
    };
    for (const Case& c : cases) EXPECT_NEAR(check_ratio(c.e), c.ratio, 1e-12) << c.what;
}

TEST(CheckLog, OneRowPerCheckWithItsGoverningVerdict) {
    const std::vector<CheckEntry> log = {
        entry("sigma", 0.88, 7.2, CheckSense::at_most, true, "CW_19KFK", "H.W.L 波の山 前杭"),
        entry("shear", 0.08, 0.9, CheckSense::at_most, true, "CW_19KFK", "H.W.L 波の山 前杭"),
        entry("sigma", 10.06, 7.2, CheckSense::at_most, false, "CW_19KFK", "H.H.W.L 波の山 後杭", 412),
        entry("sigma", 8.10, 7.2, CheckSense::at_most, false, "CW_20KFK", "L.W.L 波の山 後杭", 96),
        // A larger passing ratio does not govern over a failure.
        entry("shear", 0.85, 0.9, CheckSense::at_most, true, "CW_19KFK", "L.W.L 波の谷 後杭"),
        entry("sigma", 9.00, 7.2, CheckSense::at_most, false, "CW_19KFK", "H.W.L 波の山 後杭", 530),
        // A second verdict of the same line is named once.
        entry("sigma", 7.90, 7.2, CheckSense::at_most, false, "CW_19KFK", "H.W.L 波の山 後杭", 530),
    };
    const std::vector<CheckGroup> g = check_groups(log);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].gov.name, "sigma");
    EXPECT_EQ(g[0].n, 5);
    EXPECT_EQ(g[0].n_out, 4);
    EXPECT_EQ(g[0].gov.where, "H.H.W.L 波の山 後杭");
    EXPECT_NEAR(g[0].ratio, 10.06 / 7.2, 1e-12);
    EXPECT_EQ(g[0].out_places, (std::vector<std::string>{"CW_19KFK:412", "CW_20KFK:96", "CW_19KFK:530"}));
    EXPECT_EQ(check_place_text(g[0].gov), "CW_19KFK:412");
    EXPECT_EQ(g[1].gov.name, "shear");
    EXPECT_EQ(g[1].n, 2);
    EXPECT_EQ(g[1].n_out, 0);
    EXPECT_EQ(g[1].gov.where, "L.W.L 波の谷 後杭");  // 0.85 / 0.9 = 0.944 over 0.08 / 0.9
    EXPECT_TRUE(g[1].out_places.empty());
    EXPECT_EQ(check_place_text(g[1].gov), "CW_19KFK");  // no line: the document alone
}

// A verdict is placed at the line the writer had just finished when it
// recorded it: the line of its value, whatever the lines before hold.
TEST(CheckLog, RecordedVerdictIsFoundAtItsLine) {
    report_test::InFolder dir;
    Report rp;
    FILE* fp = rep_create("CW_19KFK.PDT");
    std::fputs("title\n  24   5   7   9   3  58  x\n$1  BLANK00.PFM\n", fp);
    std::fputs("$0  CW_KFK01.PFM\n00  σch = 10.06 ＞ σca = 7.20 ・・・ OUT\n", fp);  // lines 4 and 5
    record_check(rp, fp, "sigma", 10.06, 7.20, CheckSense::at_most, false, {"N/mm$U2$Z", 2, 2});
    std::fputs("$0  CW_KFK01.PFM\n00  ", fp);  // a verdict recorded in the middle of its line 7
    record_check(rp, fp, "tau", 0.5, 0.9, CheckSense::at_most, true, {"N/mm$U2$Z", 2, 2});
    std::fputs("τ = 0.50 ≦ 0.90 OK\n$E\n", fp);
    rep_close(fp, "CW_19KFK.PDT");
    resolve_check_lines(rp.checks);
    ASSERT_EQ(rp.checks.entries.size(), 2u);
    EXPECT_EQ(rp.checks.entries[0].doc, "CW_19KFK");
    EXPECT_EQ(rp.checks.entries[0].line, 5);
    EXPECT_EQ(rp.checks.entries[1].line, 7);
    EXPECT_EQ(check_place_text(rp.checks.entries[0]), "CW_19KFK:5");
}

TEST(CheckLog, RecordedVerdictNamesTheDocumentAndThePlaceSetLast) {
    Report rp;
    set_check_where(rp, check_case_text("L.W.L", 1, 2, UPLIFT_NONE) + check_row_text(2, 1));
    FILE* fp = std::tmpfile();
    record_check(rp, fp, "x", 1.0, 2.0, CheckSense::at_most, true, {"kN", 3, 1});  // a stream the report did not create
    std::fclose(fp);
    ASSERT_EQ(rp.checks.entries.size(), 1u);
    EXPECT_EQ(rp.checks.entries[0].where, "L.W.L 地震港内 後杭");
    EXPECT_EQ(rp.checks.entries[0].doc, "");
    EXPECT_EQ(rp.checks.entries[0].print.unit, "kN");
    EXPECT_EQ(rp.checks.entries[0].print.limit_dec, 1);
    EXPECT_STREQ(check_pile_text(2, 0), "前杭");
    EXPECT_STREQ(check_pile_text(1, 0), "");
    EXPECT_EQ(check_case_text("H.W.L", 0, 1, UPLIFT_NONE), "H.W.L 波の山");
    // The crest with the uplift is a case of its own; the trough with the
    // uplift keeps the name of the trough.
    EXPECT_EQ(check_case_text("H.W.L", 0, 1, UPLIFT_CREST), "H.W.L 山+揚圧");
    EXPECT_EQ(check_case_text("H.W.L", 0, 2, UPLIFT_TROUGH), "H.W.L 波の谷");
}

}  // namespace
