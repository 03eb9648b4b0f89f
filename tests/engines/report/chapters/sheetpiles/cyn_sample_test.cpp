// The sheet-pile chapter by Chang's method on an overloaded wall (800 mm
// pipes with a joint at 16 m under Hmax 7.2 m, kept as a fixture): the
// documents of the chapter, and the printed values checked against each
// other by the formulas of the pages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using Lines = std::vector<std::string>;

class CynSample : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = std::make_unique<SampleRun>(report_test::fixture_document("chang_one_row_driven_joint.pxn")); }
    static void TearDownTestSuite() { run_.reset(); }
    static Lines doc(const std::string& name) { return report_test::read_cp932_lines(run_->file(name)); }
    // Number of load cases: the first value of the result-case file.
    static int cases() {
        const Lines k = report_test::read_cp932_lines(run_->file("CW_KEKKA.DAT"));
        return k.empty() ? 0 : std::atoi(k[0].c_str());
    }
    static std::unique_ptr<SampleRun> run_;
};
std::unique_ptr<SampleRun> CynSample::run_;

// The number of value line `key` after the n-th placing of `pfm`.
double value(const Lines& doc, const std::string& pfm, int key, int nth = 0) {
    char k[8];
    std::snprintf(k, sizeof k, "%02d  ", key);
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i].find("  " + pfm) != 2 || nth-- > 0) continue;
        for (size_t j = i + 1; j < doc.size() && (doc[j].empty() || doc[j][0] != '$'); ++j)
            if (doc[j].rfind(k, 0) == 0) return std::atof(doc[j].c_str() + 4);
        break;
    }
    ADD_FAILURE() << pfm << " " << key << " " << nth;
    return 0.0;
}

int placings(const Lines& doc, const std::string& pfm) {
    int n = 0;
    for (const std::string& l : doc) n += l.find("  " + pfm) == 2;
    return n;
}

TEST_F(CynSample, OneDocumentPerCaseAndTheSummary) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const int n = cases();
    ASSERT_GT(n, 0);
    const std::vector<std::string> names = report_test::pdt_names(run_->folder().path());
    std::vector<std::string> chapter;
    for (const std::string& s : names)
        if (s.find("CYN") != std::string::npos || s.find("HAN") != std::string::npos ||
            s.find("NIR") != std::string::npos)
            chapter.push_back(s);
    std::vector<std::string> expected = {"CW_07CYN.PDT"};
    char buf[32];
    for (int c = 0; c < n; ++c) {
        std::snprintf(buf, sizeof buf, "CW_%02dHAN.PDT", c + 8);
        expected.push_back(buf);
    }
    std::snprintf(buf, sizeof buf, "CW_%02dNIR.PDT", n + 8);
    expected.push_back(buf);
    EXPECT_EQ(chapter, expected);
    EXPECT_EQ(doc("CW_07CYN.PDT").front(), "矢板の算出");
    EXPECT_EQ(doc("CW_08HAN.PDT").back(), "$E");
    EXPECT_NE(doc(buf).back(), "$E");
}

TEST_F(CynSample, LayerBetaFollowsFromThePrintedValues) {
    // beta = (kh D / (4 E I))^(1/4) for every layer row of the embedment
    // table, with D of the data page (mm) and E of the state's page
    // (x 10^6 kN/m2).
    const double d = value(doc("CW_07CYN.PDT"), "CW_KSHO7.PFM", 1) / 1000.0;
    const Lines h = doc("CW_08HAN.PDT");
    const double e = value(h, "WS_CYNL3.PFM", 98) * 1.0e6;
    const int rows = placings(h, "WS_CYNLN4.PFM");
    ASSERT_GT(rows, 0);
    for (int k = 0; k < rows; ++k) {
        const double i = value(h, "WS_CYNLN4.PFM", 1, k), kh = value(h, "WS_CYNLN4.PFM", 2, k);
        const double beta = value(h, "WS_CYNLN4.PFM", 3, k);
        EXPECT_NEAR(std::pow(kh * d / (4.0 * e * i), 0.25), beta, 2e-6) << "row " << k;
    }
}

TEST_F(CynSample, BetaOfEveryRowFollowsFromTheValuesItsPagePrints) {
    // beta = (kh B / (4 E I))^(1/4) with the I, E and B printed beside it,
    // on the single-layer page and on the layered one (hand, first case
    // before corrosion: I 230632 x 10^-8 m4 of the section 1/beta reaches,
    // not the 267100 of the head, E 200.0 x 10^6, kh 27282.4 and B 0.868
    // give 0.3366, printed 0.337).
    struct Page {
        const char* pfm;
        int i, e, b, kh, beta;
    } const pages[] = {{"WS_CYAN11.PFM", 1, 98, 10, 0, 2}, {"WS_CYAN21.PFM", 0, 3, 4, 1, 2}};
    int checked = 0;
    for (int c = 0; c < cases(); ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "CW_%02dHAN.PDT", c + 8);
        const Lines h = doc(name);
        for (const Page& p : pages)
            for (int k = 0; k < placings(h, p.pfm); ++k, ++checked) {
                const double i = value(h, p.pfm, p.i, k) * 1.0e-8, e = value(h, p.pfm, p.e, k) * 1.0e6;
                const double b = value(h, p.pfm, p.b, k), kh = value(h, p.pfm, p.kh, k);
                EXPECT_NEAR(std::pow(kh * b / (4.0 * e * i), 0.25), value(h, p.pfm, p.beta, k), 6e-4)
                    << name << " " << p.pfm << " " << k;
            }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(CynSample, DisplacementTermsAddUpAndQ0IsTheLoadSum) {
    const Lines h = doc("CW_08HAN.PDT");
    // delta = delta1 + delta2 + delta3, each printed to 0.001 cm.
    for (int s = 0; s < 2; ++s) {
        const double sum = value(h, "Y_HENI31.PFM", 4, s) + value(h, "Y_HENI31.PFM", 6, s) +
                           value(h, "Y_HENI31.PFM", 8, s);
        EXPECT_NEAR(sum, value(h, "Y_HENI31.PFM", 9, s), 0.0016) << s;
    }
    // Q0 = (sum of Q) x B, the Q printed to 0.001 kN/m.
    double q = 0.0;
    const int loads = placings(h, "HENKEI2.PFM");
    for (int p = 0; p < loads; ++p) q += value(h, "HENKEI2.PFM", 6, p);
    const double b = value(h, "HENKEI3.PFM", 1);
    EXPECT_NEAR(q * b, value(h, "HENKEI3.PFM", 0), 0.0005 * loads * b + 0.0005);
}

TEST_F(CynSample, MomentAndHeadDisplacementByTheFormulasOfThePages) {
    const Lines h = doc("CW_08HAN.PDT");
    for (int s = 0; s < 2; ++s) {
        // Mmax = -sqrt((1 + 2 b h)^2 + 1) / (2 b h) exp(-atan(1 / (1 + 2 b h))) H h
        // (hand, first case: b 0.337, h 8.887, H 747.930 give -6797.6 kN m).
        const double b = value(h, "WS_CYAN31.PFM", 0, s), hh = value(h, "WS_CYAN31.PFM", 1, s);
        const double H = value(h, "WS_CYAN31.PFM", 2, s);
        const double t = 1.0 + 2.0 * b * hh;
        const double m = -std::sqrt(t * t + 1.0) / (2.0 * b * hh) * std::exp(-std::atan(1.0 / t)) * H * hh;
        EXPECT_NEAR(m, value(h, "WS_CYAN31.PFM", 3, s), 1.0) << s;
        // delta1 = (1 + b h0) H0 / (2 E I b^3) in cm: E = 98 x 10^2 kN/cm2,
        // I in cm4, b in 1/cm, h0 in cm (hand, first case: 7.31 cm).
        const double e = value(h, "Y_HENI31.PFM", 98, s) * 100.0, i = value(h, "Y_HENI31.PFM", 3, s);
        const double bc = value(h, "Y_HENI31.PFM", 0, s) / 100.0, h0 = value(h, "Y_HENI31.PFM", 1, s) * 100.0;
        const double d1 = (1.0 + bc * h0) * value(h, "Y_HENI31.PFM", 2, s) / (2.0 * e * i * bc * bc * bc);
        EXPECT_NEAR(d1, value(h, "Y_HENI31.PFM", 4, s), 0.01 * d1) << s;
    }
}

}  // namespace
