// The limit-state curtain-wall chapter on whole runs of limit-state
// documents: the sample SOIHA (one face) and a two-row test document on
// H-section piles (both faces). The section forces on
// the page are the cantilever's Mmax = P・l²/2 and Smax = P・l of the
// printed P and l.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using Lines = std::vector<std::string>;

std::string cwd_name(const SampleRun& run) {
    for (const std::string& n : report_test::pdt_names(run.folder().path()))
        if (n.size() > 7 && n.substr(n.size() - 7) == "CWD.PDT") return n;
    return "";
}

// The value lines of every placing of a section-force page, by slot.
std::vector<std::map<int, double>> force_pages(const Lines& doc) {
    std::vector<std::map<int, double>> pages;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] != "$0  CW_DKG13.PFM" && doc[i] != "$0  CW_DKG14.PFM") continue;
        std::map<int, double> v;
        for (size_t k = i + 1; k < doc.size() && doc[k][0] != '$'; ++k)
            v[std::atoi(doc[k].substr(0, 2).c_str())] = std::atof(doc[k].c_str() + 4);
        pages.push_back(v);
    }
    return pages;
}

// Mmax and Smax of each situation (pressure slot, moment slot, shear slot)
// against P・l²/2 and P・l of the printed P and l, within what the printing
// to three decimals can move them.
void check_forces(const std::map<int, double>& v) {
    const double l = v.at(16);
    for (const auto& [p_slot, m_slot, s_slot] : {std::tuple{5, 17, 18}, std::tuple{14, 21, 22}}) {
        const double p = v.at(p_slot);
        const double tol_m = 0.0005 * (l * l / 2 + p * l) + 0.0006;
        const double tol_s = 0.0005 * (l + p) + 0.0006;
        EXPECT_NEAR(v.at(m_slot), p * l * l / 2, tol_m) << "slot " << m_slot;
        EXPECT_NEAR(v.at(s_slot), p * l, tol_s) << "slot " << s_slot;
    }
}

class CwdLsSoiha : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = std::make_unique<SampleRun>("SOIHA.pxn"); }
    static void TearDownTestSuite() { run_.reset(); }
    static std::unique_ptr<SampleRun> run_;
};
std::unique_ptr<SampleRun> CwdLsSoiha::run_;

TEST_F(CwdLsSoiha, OneSideChapter) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::string name = cwd_name(*run_);
    ASSERT_FALSE(name.empty());
    const Lines doc = report_test::read_cp932_lines(run_->file(name));
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$M1 設計条件"), doc.end());
    EXPECT_EQ(std::find(doc.begin(), doc.end(), "$M1 海側"), doc.end());
    EXPECT_EQ(doc.back(), "$E");
    const auto pages = force_pages(doc);
    ASSERT_EQ(pages.size(), 1u);
    check_forces(pages[0]);
    // Five fatigue waves: one wave page.
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH02.PFM") +
                      std::count(doc.begin(), doc.end(), "$0  CW_DKH03.PFM"),
              1);
}

class CwdLsLimit2 : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = std::make_unique<SampleRun>("tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn");
    }
    static void TearDownTestSuite() { run_.reset(); }
    static std::unique_ptr<SampleRun> run_;
};
std::unique_ptr<SampleRun> CwdLsLimit2::run_;

TEST_F(CwdLsLimit2, TwoSideChapter) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::string name = cwd_name(*run_);
    ASSERT_FALSE(name.empty());
    const Lines doc = report_test::read_cp932_lines(run_->file(name));
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$M1 海側"), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$M1 陸側"), doc.end());
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$M2 設計条件"), 2);
    const auto pages = force_pages(doc);
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& p : pages) check_forces(p);
    // Six fatigue waves: two wave pages on each side.
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  CW_DKH02.PFM") +
                      std::count(doc.begin(), doc.end(), "$0  CW_DKH03.PFM"),
              4);
}

// The second value of line k after the curtain-wall label of the second
// result file (k 7: f'ck, f'cd ...; k 8: fyk, fyd ...).
double cwall2_value(const SampleRun& run, int k) {
    const Lines l = report_test::read_lines(run.file("cwall2.sik"));
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].rfind("$cwdk_g.h", 0) == 0 && i + k < l.size()) {
            double a = 0, b = 0;
            std::sscanf(l[i + k].c_str(), "%lf %lf", &a, &b);
            return b;
        }
    return 0;
}

// The sea side's flexural capacity from the values its table prints, the
// strengths among them as the engine used them:
// Mud = As・fyd・d(1 - pw・fyd/(1.7 f'cd))/γb (hand for this document: 6698 mm2 x 345 x
// 680 mm x (1 - 0.00985 x 345/(1.7 x 23.1))/1.15 = 1248.15 kN・m), to its last digit.
TEST_F(CwdLsLimit2, FlexuralCapacityFromThePrintedValues) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const Lines doc = report_test::read_cp932_lines(run_->file(cwd_name(*run_)));
    auto it = std::find(doc.begin(), doc.end(), "$1  CW_DKG17.PFM");
    if (it == doc.end()) it = std::find(doc.begin(), doc.end(), "$1  CW_DKG18.PFM");
    ASSERT_NE(it, doc.end());
    std::map<int, double> v;
    // A cell that names its bar count first ("(6本) 7.60") is read after it.
    for (++it; it != doc.end() && (*it)[0] != '$'; ++it) {
        const size_t count = it->find(')');
        v[std::atoi(it->substr(0, 2).c_str())] = std::atof(it->c_str() + (count == std::string::npos ? 4 : count + 1));
    }
    const double fyd = v.at(14), fcd = v.at(15);
    EXPECT_DOUBLE_EQ(fcd, cwall2_value(*run_, 7));
    EXPECT_DOUBLE_EQ(fyd, cwall2_value(*run_, 8));
    ASSERT_GT(fcd, 0.0);
    const double as = v.at(7) * 100.0, d = v.at(4) * 10.0, pw = v.at(8), gb = v.at(9);
    const double mud = as * fyd * d * (1.0 - pw * fyd / (1.7 * fcd)) / gb / 1.0e6;
    char printed[32], recomputed[32];
    std::snprintf(printed, sizeof printed, "%.3f", v.at(10));
    std::snprintf(recomputed, sizeof recomputed, "%.3f", std::round(mud * 1000.0) / 1000.0);
    EXPECT_STREQ(printed, recomputed);
    EXPECT_NEAR(v.at(10), 1248.15, 0.01);
}

// The wave heights HD that the serviceability page (CW_DKG15, slots 2, 22,
// 42, 62 of the four tides) or the fatigue pages (CW_DKH02, slots 1, 16, 31,
// 46, 61 of up to five waves a page) print, in page order, as printed.
Lines printed_hd(const Lines& doc, const std::string& page, int first, int step) {
    Lines hd;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] != "$0  " + page) continue;
        for (size_t k = i + 1; k < doc.size() && doc[k][0] != '$'; ++k) {
            const int slot = std::atoi(doc[k].substr(0, 2).c_str());
            const size_t text = doc[k].find_first_not_of(' ', 2);
            if (slot % step == first && text != std::string::npos) hd.push_back(doc[k].substr(text));
        }
    }
    return hd;
}

// LIMIT2 by Goda's formula, its limit-state waves not affected by breaking:
// the HD column holds H1/3 as typed, and the page prints the design wave
// Hmax = 1.8 H1/3 (Goda; the port standards' rule for waves not affected by
// breaking), never the typed height raised twice. Hand: serviceability
// H1/3 1.0 m at every checked tide -> 1.8 x 1.0 = 1.800 m; the six fatigue
// ranks, from the highest as the fatigue grid asks, H1/3 1.50 to 0.25 m by
// 0.25 -> 2.700, 2.250, 1.800, 1.350, 0.900, 0.450 m, the first equal to the
// ultimate design wave Hmax 2.70 m (typed there as affected by breaking),
// none above it. Both faces print them.
TEST(CwdLsLimit2Sample, WaveHeightsPrintedAreTheTypedH13RaisedToHmax) {
    const SampleRun run("LIMIT2.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const Lines doc = report_test::read_cp932_lines(run.file(cwd_name(run)));
    // H.H.W.L., H.W.L. and L.W.L. are checked, the arbitrary tide is not;
    // the sea face's page, then the land face's.
    EXPECT_EQ(printed_hd(doc, "CW_DKG15.PFM", 2, 20), Lines(6, "1.800"));
    const Lines ranks = {"2.700", "2.250", "1.800", "1.350", "0.900", "0.450"};
    Lines faces = ranks;
    faces.insert(faces.end(), ranks.begin(), ranks.end());
    EXPECT_EQ(printed_hd(doc, "CW_DKH02.PFM", 1, 15), faces);
}

}  // namespace
