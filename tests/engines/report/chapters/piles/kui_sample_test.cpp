// The pile chapter on whole calculation runs of the bundled samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

int han_count(const std::vector<std::string>& names) {
    return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
        return n.size() == 12 && n.compare(0, 3, "CW_") == 0 && n.compare(5, 7, "HAN.PDT") == 0;
    }));
}

TEST(KuiSamples, PileChapterForThePileMethodsOnly) {
    struct Case {
        const char* sample;
        bool piles;
    };
    for (const Case& c : {Case{"KURODA.pxn", true}, Case{"HSECTION.pxn", true}, Case{"SOIHA.pxn", true},
                          Case{"FRAME.pxn", true}, Case{"CHANG.pxn", false}}) {
        SCOPED_TRACE(c.sample);
        SampleRun run(c.sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        const auto names = report_test::pdt_names(run.folder().path());
        const bool kui = std::find(names.begin(), names.end(), "CW_07KUI.PDT") != names.end();
        EXPECT_EQ(kui, c.piles);
        if (!c.piles) {
            // The per-case documents are those of the sheet-pile chapter.
            EXPECT_TRUE(std::find(names.begin(), names.end(), "CW_07CYN.PDT") != names.end());
            for (const std::string& n : names) {
                if (n.size() != 12 || n.compare(5, 7, "HAN.PDT") != 0) continue;
                const auto doc = report_test::read_lines(run.file(n));
                ASSERT_FALSE(doc.empty()) << n;
                EXPECT_EQ(doc[0].rfind(u8s(u8"矢板の検討 "), 0), 0u) << n;
            }
            continue;
        }
        EXPECT_GT(han_count(names), 0);
        const auto doc = report_test::read_lines(run.file("CW_07KUI.PDT"));
        ASSERT_FALSE(doc.empty());
        EXPECT_EQ(doc[0], u8s(u8"杭の諸元"));
        EXPECT_EQ(doc.back(), "$E");
        EXPECT_EQ(report_test::parse_pzk(run.file("ZM_FSK.PZK")).size_line, "46  64");
    }
}

// The main sample: eight load cases, CW_08HAN to CW_15HAN; its piles are
// pipes 1500 x 22 mm: A = pi/4 (150^2 - 145.6^2) = 1021.5 cm2, I = pi/64
// (150^4 - 145.6^4) = 2789986 cm4 (hand calculation).
TEST(KuiSamples, TheMainSamplesCasesAndSection) {
    SampleRun run("SAMPLE.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto names = report_test::pdt_names(run.folder().path());
    EXPECT_EQ(han_count(names), 8);
    EXPECT_TRUE(std::find(names.begin(), names.end(), "CW_08HAN.PDT") != names.end());
    EXPECT_TRUE(std::find(names.begin(), names.end(), "CW_15HAN.PDT") != names.end());
    const auto doc = report_test::read_lines(run.file("CW_07KUI.PDT"));
    EXPECT_TRUE(std::find(doc.begin(), doc.end(), "07    1021.5") != doc.end());
    EXPECT_TRUE(std::find(doc.begin(), doc.end(), "08   2789986") != doc.end());
    EXPECT_TRUE(std::find(doc.begin(), doc.end(), "27    1021.5") != doc.end());
    const auto first = report_test::read_lines(run.file("CW_08HAN.PDT"));
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0].rfind(u8s(u8"杭反力/応力 波圧時 "), 0), 0u);
    EXPECT_EQ(first.back(), "$E");
}

}  // namespace
