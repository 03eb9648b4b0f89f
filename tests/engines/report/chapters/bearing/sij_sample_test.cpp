// The bearing-capacity chapter on whole calculation runs of the bundled
// samples: every sample has the chapter with the formula set of its
// installation method, and the main sample's numbers hold together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

// H-section piles installed by inner excavation: one row (Kuroda/Hiroi, 40
// years) and two rows (limit state, 50 years).
const char* const kHInner = "tests/fixtures/documents/h_section_one_row_inner_excavation.pxn";
const char* const kHInner2 = "tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn";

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
        {"SAMPLE.pxn", "CW_20SIJ.PDT", "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$1  CW_SIJ01.PFM"},
        {"SOIHA.pxn", "CW_19SIJ.PDT", "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$1  CW_SIJ01.PFM"},
        {"CHANG.pxn", nullptr, "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$1  CW_SIJ01.PFM"},
        {"KURODA.pxn", "CW_19SIJ.PDT", "$0  CW_SIJ00.PFM", "$0  CW_SIJ01.PFM"},
        {"HSECTION.pxn", "CW_18SIJ.PDT", "$0  CW_SIJ00.PFM    CW_SIJ00.PZK", "$1  CW_SIJ01.PFM"},
        {kHInner, "CW_19SIJ.PDT", "$0  CW_SIJ00.PFM", "$0  CW_SIJ01.PFM"},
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
        // The samples whose first pile row has a layer marked for negative
        // skin friction have its chapter, whatever their uplift settings.
        const std::string sm(c.sample);
        const bool marked = sm == "SAMPLE.pxn" || sm == "SOIHA.pxn" || sm == "CHANG.pxn" || sm == "FRAME.pxn";
        bool sym = false;
        for (const auto& n : report_test::pdt_names(run.folder().path())) sym = sym || n.substr(5) == "SYM.PDT";
        EXPECT_EQ(sym, marked);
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
    const auto doc = report_test::read_lines(run.file("CW_20SIJ.PDT"));
    const std::string p = "CW_SIJ05.PFM";
    const double ap = slot_value(doc, p, "01"), n = slot_value(doc, p, "04"), u = slot_value(doc, p, "05");
    const double s1 = slot_value(doc, p, "06"), s2 = slot_value(doc, p, "07"), ru = slot_value(doc, p, "08");
    const double f = slot_value(doc, p, "09"), ra = slot_value(doc, p, "10"), alpha = slot_value(doc, p, "30");
    EXPECT_GT(ru, 0.0);
    // The engine rounds Ap, U, N and each skin term as printed, and Ru to 0.1 kN.
    EXPECT_NEAR(300.0 * n * alpha * ap + (s1 + s2) * u, ru, 0.051);
    EXPECT_NEAR(ru / f, ra, 0.051);
}

// The slot lines after every placing of `page`, slot number to value.
std::vector<std::map<std::string, double>> placings(const std::vector<std::string>& doc, const std::string& page) {
    std::vector<std::map<std::string, double>> out;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i].rfind("$0  " + page, 0) != 0) continue;
        auto& slots = out.emplace_back();
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j)
            slots[doc[j].substr(0, 2)] = std::atof(doc[j].c_str() + 4);
    }
    return out;
}

// Inner-excavated H-sections (road-bridge formula), every pushed row of
// every case: the page prints the corroded tip's depth H and flange width B
// of H 428 x 407 x 20 x 35 (catalogue Hk_s_jpn.kui) and every line
// reproduces from its printed operands:
//   Ap = H x B, U = 2 (H + B), Ru = qd Ap + U (sum Ni Li + sum Cai Li), Ra = Ru / F.
// Hand values of the tip: one row 2c = 2 x 0.03 mm/yr x 40 yr = 2.4 mm,
// H 0.4256 m, B 0.4046 m as they are (once rounded to 0.426 and 0.405, which
// raised Ap to 0.173 for 0.17220); two rows 2c = 2 x 0.03 x 50 = 3.0 mm,
// H 0.425 m, B 0.404 m.
TEST(SijSamples, InnerExcavatedHSectionTipLinesFromTheirPrintedTerms) {
    struct Case {
        const char* sample;
        const char* doc;
        double h, b;
    } cases[] = {
        {kHInner, "CW_19SIJ.PDT", 0.4256, 0.4046},
        {kHInner2, "CW_20SIJ.PDT", 0.425, 0.404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        SampleRun run(c.sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        const auto pages = placings(report_test::read_lines(run.file(c.doc)), "CW_SIJ07.PFM");
        ASSERT_FALSE(pages.empty());
        for (const auto& v : pages) {
            const double H = v.at("00"), B = v.at("20"), ap = v.at("01"), u = v.at("02");
            EXPECT_DOUBLE_EQ(H, c.h);
            EXPECT_DOUBLE_EQ(B, c.b);
            EXPECT_NEAR(H * B, ap, 0.00051);
            EXPECT_NEAR(2.0 * (H + B), u, 0.00051);
            EXPECT_NEAR(v.at("03") * ap + u * (v.at("04") + v.at("05")), v.at("06"), 0.051);
            EXPECT_NEAR(v.at("06") / v.at("07"), v.at("08"), 0.051);
        }
    }
}

}  // namespace
