// The bearing-capacity chapter on whole calculation runs of the bundled
// samples: every sample has the chapter with the formula set of its
// installation method, and the main sample's numbers hold together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// The value of slot `key` among the value lines after the first placing of `page`.
double slot_value(const std::vector<std::string>& doc, const std::string& page, const char* key) {
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i].rfind("$0  " + page, 0) != 0) continue;
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j)
            if (doc[j].rfind(key, 0) == 0) return std::atof(doc[j].c_str() + 4);
    }
    ADD_FAILURE() << page << " slot " << key << " not found";
    return 0.0;
}

TEST(SijSamples, EverySampleHasTheChapterWithTheSetOfItsInstallationMethod) {
    struct Case {
        const char* sample;
        const char* doc;
        const char* push_page;
        const char* pull_page;
    };
    const Case cases[] = {
        {"SAMPLE.pxn", "CW_17SIJ.PDT", "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$1  CW_SIJ01.PFM"},
        {"SOIHA.pxn", "CW_17SIJ.PDT", "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$1  CW_SIJ01.PFM"},
        {"CHANG.pxn", nullptr, "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$1  CW_SIJ01.PFM"},
        {"KURODA.pxn", "CW_16SIJ.PDT", "$0  CW_SIJ00.PFM", "$0  CW_SIJ01.PFM"},
        {"HSECTION.pxn", "CW_16SIJ.PDT", "$0  CW_SIJ00.PFM", "$0  CW_SIJ01.PFM"},
        {"STYPE.pxn", nullptr, "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$0  CW_SIJ01.PFM"},
        {"FRAME.pxn", nullptr, "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$1  CW_SIJ01.PFM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        SampleRun run(c.sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        std::string name;
        for (const auto& n : report_test::pdt_names(run.folder().path()))
            if (n.size() == 12 && n.compare(5, 3, "SIJ") == 0) name = n;
        ASSERT_FALSE(name.empty());
        if (c.doc != nullptr) {
            EXPECT_EQ(name, c.doc);
        }
        const auto doc = report_test::read_lines(run.file(name));
        ASSERT_GE(doc.size(), 8u);
        EXPECT_EQ(doc[0], u8s(u8"支持力の検討"));
        EXPECT_EQ(doc[5], c.push_page);
        EXPECT_EQ(doc[7], c.pull_page);
        EXPECT_EQ(doc.back(), "$E");
        EXPECT_TRUE(has(doc, u8s(u8"$M1 検討ケース毎の支持力の検討")));
        // These samples have no negative skin friction in their runs (the
        // frame-method sample marks a layer).
        if (std::string(c.sample) != "FRAME.pxn") {
            for (const auto& n : report_test::pdt_names(run.folder().path())) EXPECT_NE(n.substr(5), "SYM.PDT") << n;
        }
        // Only the set of the run's method is in the folder.
        const bool road = std::string(c.push_page) == "$0  CW_SIJ00.PFM";
        FILE* fp = std::fopen(run.file("CW_SIJ11.PFM").c_str(), "rb");
        EXPECT_EQ(fp != nullptr, road);
        if (fp != nullptr) std::fclose(fp);
    }
}

// SAMPLE, case 0, front row, pushed into a sandy bearing layer:
// Ru = 300 N α Ap + (Σ2NiLi + ΣCaiLi) U from the printed terms, and Ra = Ru / F.
TEST(SijSamples, MainSampleUltimateCapacityFromItsPrintedTerms) {
    SampleRun run("SAMPLE.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto doc = report_test::read_lines(run.file("CW_17SIJ.PDT"));
    const std::string p = "CW_SIJ05.PFM";
    const double ap = slot_value(doc, p, "01"), n = slot_value(doc, p, "04"), u = slot_value(doc, p, "05");
    const double s1 = slot_value(doc, p, "06"), s2 = slot_value(doc, p, "07"), ru = slot_value(doc, p, "08");
    const double f = slot_value(doc, p, "09"), ra = slot_value(doc, p, "10"), alpha = slot_value(doc, p, "30");
    EXPECT_GT(ru, 0.0);
    // The engine rounds Ap, U, N and each skin term as printed, and Ru to 0.1 kN.
    EXPECT_NEAR(300.0 * n * alpha * ap + (s1 + s2) * u, ru, 0.051);
    EXPECT_NEAR(ru / f, ra, 0.051);
}

}  // namespace
