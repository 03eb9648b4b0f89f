// The wave, uplift and dynamic water pressure chapters of whole calculation
// runs (one run per test): every wave case of every sample gets the formula
// page its formula, crest or trough and standard call for; the Goda
// pressures of the main sample, its uplift and its level pressures are the
// ones the calculation wrote.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "report.h"
#include "support/chapter_harness.h"
#include "test_support.h"

namespace {

using report_test::read_cp932_lines;
using report_test::SampleRun;

// The records of a run as the report generator reads them.
Report read_run(const SampleRun& run) {
    char buf[4096];
    const std::string old = ::getcwd(buf, sizeof buf) ? buf : ".";
    EXPECT_EQ(::chdir(run.folder().path().c_str()), 0);
    Report rp;
    read_cwall_sik(rp);
    EXPECT_EQ(::chdir(old.c_str()), 0);
    return rp;
}

// The formula page each case must place: by formula, crest or trough and
// standard (1 port, 2 fishing port).
std::string formula_page(int hats_kind, bool crest, bool port) {
    switch (hats_kind) {
    case 1:
        return crest ? "CW_HGY00.PFM" : "CW_HGT00.PFM";
    case 2:
        if (crest) return port ? "CW_HCYK.PFM" : "CW_HCYG.PFM";
        return port ? "CW_HGT01.PFM" : "CW_HCTG.PFM";
    case 3:
        if (crest) return port ? "CW_HSYK.PFM" : "CW_HSYG.PFM";
        return port ? "CW_HGT00.PFM" : "CW_HSTG.PFM";
    default:
        return "CW_SOI01.PFM";
    }
}

// The template names placed under each case heading, in order.
std::vector<std::vector<std::string>> pages_by_case(const std::vector<std::string>& doc) {
    std::vector<std::vector<std::string>> out;
    for (const auto& l : doc) {
        if (l.rfind("$M2 ", 0) == 0) out.emplace_back();
        if (out.empty() || l.size() < 5 || (l.rfind("$0  ", 0) != 0 && l.rfind("$1  ", 0) != 0)) continue;
        std::istringstream is(l.substr(4));
        std::string name;
        is >> name;
        if (!name.empty()) out.back().push_back(name);
    }
    return out;
}

void expect_dispatch(const SampleRun& run, int expect_kijun) {
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Report rp = read_run(run);
    ASSERT_EQ(rp.gaibu.kijun_sw, expect_kijun);
    ASSERT_GT(rp.kozo.n_ha, 0);
    const auto doc = read_cp932_lines(run.file("CW_01HAT.PDT"));
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc[0], "波圧の算定");
    EXPECT_EQ(doc.back(), "$E");
    const auto cases = pages_by_case(doc);
    ASSERT_EQ(static_cast<int>(cases.size()), rp.kozo.n_ha);
    for (int c = 0; c < rp.kozo.n_ha; ++c) {
        SCOPED_TRACE(c);
        const Ha& ha = rp.ha[c];
        const auto& pages = cases[c];
        const bool has_table = std::count(pages.begin(), pages.end(), "CW_HHGM1.PFM") == 1 ||
                               std::count(pages.begin(), pages.end(), "CW_HHGM0.PFM") == 1;
        EXPECT_TRUE(has_table);
        if (ha.n_tohen1 != 0) {
            EXPECT_EQ(std::count_if(pages.begin(), pages.end(), [](const std::string& p) { return p.rfind("CW_H", 0) == 0 && p.rfind("CW_HHGM", 0) != 0; }), 0);
            continue;
        }
        const std::string want = formula_page(ha.hats_kind, ha.kind == 1, rp.gaibu.kijun_sw == 1);
        EXPECT_EQ(std::count(pages.begin(), pages.end(), want), 1) << want;
        char fig[32];
        std::snprintf(fig, sizeof fig, "ZM_HATJ%d.PZK", c);
        EXPECT_NE(std::find(doc.begin(), doc.end(), std::string("$1                  ") + fig), doc.end());
    }
    // Every template the document names was written by the run (the
    // figures placed alone are the figure writers' own).
    for (const auto& pages : cases) {
        for (const auto& p : pages) {
            if (p.size() > 4 && p.compare(p.size() - 4, 4, ".PFM") == 0) {
                EXPECT_TRUE(tqr::test::exists(run.file(p))) << p;
            }
        }
    }
}

// Uplift: the formula page once, then a heading per case with the values
// of the record.
void expect_uplift(const SampleRun& run, const Report& rp) {
    ASSERT_GT(rp.n_yat, 0);
    const auto doc = read_cp932_lines(run.file("CW_02YAT.PDT"));
    ASSERT_GE(doc.size(), 4u);
    EXPECT_EQ(doc[0], "揚圧力の算定");
    EXPECT_EQ(doc[3], "$1  CW_YAT00.PFM");
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$1  CW_YAT00.PFM"), 1);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_YAT02.PFM"), rp.n_yat);
    EXPECT_EQ(doc.back(), "$E");
}

// Dynamic pressure: both figures and, for a level the calculation gives a
// pressure, that pressure as cwall.sik has it.
void expect_quake(const SampleRun& run, const Report& rp) {
    ASSERT_GT(rp.n_jisin, 0);
    const auto doc = read_cp932_lines(run.file("CW_03DSA.PDT"));
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(doc[0], "動水圧の算定");
    EXPECT_EQ(doc.back(), "$E");
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$1                  ZM_DSAJ0.PZK"), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$1                  ZM_DSAJ1.PZK"), doc.end());
    const auto sik = read_cp932_lines(run.file("cwall.sik"));
    auto at = std::find_if(sik.begin(), sik.end(), [](const std::string& l) { return l.rfind("$各レベルでの動水圧", 0) == 0; });
    ASSERT_NE(at, sik.end());
    ASSERT_LT(at + 1, sik.end());
    std::istringstream is(*(at + 1));
    double p_bottom = 0;
    is >> p_bottom;
    ASSERT_TRUE(is);
    auto label = std::find_if(doc.begin(), doc.end(), [](const std::string& l) { return l.rfind("00  上部工下端 (", 0) == 0; });
    if (rnd_tani(p_bottom, 0.001, 0) <= 0) {
        EXPECT_EQ(label, doc.end());
        return;
    }
    ASSERT_NE(label, doc.end());
    auto value = std::find_if(label, doc.end(), [](const std::string& l) { return l.rfind("05  ", 0) == 0; });
    ASSERT_NE(value, doc.end());
    char want[32];
    std::snprintf(want, sizeof want, "05  %7.3f", p_bottom);
    EXPECT_EQ(*value, want);
}

void expect_all(const char* sample, int kijun) {
    SampleRun run(sample);
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Report rp = read_run(run);
    expect_dispatch(run, kijun);
    expect_uplift(run, rp);
    expect_quake(run, rp);
}

}  // namespace

TEST(WavesSamples, KurodaFishingPort) { expect_all("KURODA.pxn", 2); }
TEST(WavesSamples, AlongTheWall) { expect_all("SOIHA.pxn", 1); }
TEST(WavesSamples, ChangSheetPiles) { expect_all("CHANG.pxn", 1); }

// The main sample: Goda in the port standard. Its first case prints the
// pressures p1, p2, p3 of the formula record the calculation wrote
// (cwall.sik, the line after the Goda record's first value line); its first
// uplift case is, as cwall.sik's uplift section has it, H = 3.6 m and
// hand: pu = 4 x 10.1 x 3.6 = 145.44 kN/m2.
TEST(WavesSamples, MainSample) {
    SampleRun run("SAMPLE.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Report rp = read_run(run);
    expect_dispatch(run, 1);
    expect_uplift(run, rp);
    expect_quake(run, rp);
    const auto yat = read_cp932_lines(run.file("CW_02YAT.PDT"));
    auto first = std::find(yat.begin(), yat.end(), "$0  CW_YAT01.PFM");
    ASSERT_NE(first, yat.end());
    ASSERT_LT(first + 3, yat.end());
    EXPECT_EQ(*(first + 2), "03   3.600");
    EXPECT_EQ(*(first + 3), "04  145.440");

    const auto sik = read_cp932_lines(run.file("cwall.sik"));
    auto at = std::find_if(sik.begin(), sik.end(), [](const std::string& l) { return l.rfind("$aid.h", 0) == 0; });
    ASSERT_NE(at, sik.end());
    ASSERT_LT(at + 3, sik.end());
    std::istringstream is(*(at + 3));
    double p[3];
    is >> p[0] >> p[1] >> p[2];
    ASSERT_TRUE(is);
    const auto doc = read_cp932_lines(run.file("CW_01HAT.PDT"));
    auto page = std::find(doc.begin(), doc.end(), "$0  CW_HGY01.PFM    CW_HGY01.PZK");
    ASSERT_NE(page, doc.end());
    std::map<std::string, std::string> slot;
    for (auto l = page + 1; l != doc.end() && l->size() > 4 && l->at(0) != '$'; ++l) slot[l->substr(0, 2)] = l->substr(4);
    for (int i = 0; i < 3; ++i) {
        char want[32];
        std::snprintf(want, sizeof want, "%7.3f", p[i]);
        EXPECT_EQ(slot[std::to_string(12 + i)], want) << "p" << i + 1;
    }
}
