// The limit-state connection chapter on whole runs of the limit-state
// samples: the document is there, and the first row of its first load table
// is the first line of the engine's KJ_MAXA.DAT.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using Lines = std::vector<std::string>;

// The slot lines the chapter writes for one KJ line: loads "%10.3f",
// factors "%4.2f".
Lines slots_of(const std::string& kj_line) {
    std::istringstream in(kj_line);
    int t, s, p, c;
    in >> t >> s >> p >> c;
    Lines out;
    const int b = (p * 3 + c) * 10;
    for (int i = 0; i < 9; ++i) {
        double v = 0;
        in >> v;
        char buf[64];
        std::snprintf(buf, sizeof buf, i % 2 == 0 ? "%02d  %10.3f" : "%02d  %4.2f", b + i, v);
        out.push_back(buf);
    }
    return out;
}

TEST(KfkLsSamples, FirstLoadTableRowIsTheFirstPatternLine) {
    struct Case {
        const char* sample;
        const char* doc;
        const char* pile_label;
    };
    for (const Case& c : {Case{"SOIHA.pxn", "CW_21KFK.PDT", "95  杭"}, Case{"LIMIT2.pxn", "CW_22KFK.PDT", "95  前杭"},
                          Case{"CSTYPE.pxn", "CW_22KFK.PDT", "95  鋼管矢板"}}) {
        SCOPED_TRACE(c.sample);
        SampleRun run(c.sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        const auto names = report_test::pdt_names(run.folder().path());
        ASSERT_TRUE(std::find(names.begin(), names.end(), c.doc) != names.end());
        const Lines kj = report_test::read_lines(run.file("KJ_MAXA.DAT"));
        ASSERT_FALSE(kj.empty());
        const Lines doc = report_test::read_cp932_lines(run.file(c.doc));
        auto it = std::find_if(doc.begin(), doc.end(),
                               [](const std::string& l) { return l == "$0  CW_CHK10.PFM" || l == "$0  CW_CHK11.PFM"; });
        ASSERT_NE(it, doc.end());
        EXPECT_EQ(*(it + 2), c.pile_label);
        const Lines expected = slots_of(kj[0]);
        const int skip = *(it + 3) == "96  後杭" ? 3 : 2;  // title, labels
        ASSERT_GE(doc.end() - it, skip + 9 + 1);
        EXPECT_EQ(Lines(it + 1 + skip, it + 1 + skip + 9), expected);
        EXPECT_EQ(doc.back(), "$E");
    }
}

}  // namespace
