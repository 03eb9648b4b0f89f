// The pile stress check of every case stands at the most used point of the
// pile, not at a smaller head moment: the stress table of each case page
// uses at least as much of the allowable stress as every section of the
// section table, and the result summary ("CW_KEKKA.DAT", "CW_32KEK.PDT")
// reports that check. Samples are worked by hand: a one-row
// pile whose head moment is small beside its moment in the ground, and the
// front pile of a two-row wall, each also with the moment tables of the
// fixed and the pinned head, whose fixed-head maximum is the first extreme
// from the head and may lie in the protrusion above a larger one in the
// ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "support/chapter_harness.h"
#include "test_support.h"

namespace {

using report_test::SampleRun;
using tqr::test::reals;

constexpr double PI = 3.14159265358979;

// One case document: per pile row the moment marked "*Mmax" in its moment
// table, the largest fixed-head moment of that table (the marked one
// included), and the moment its stress table checks (above any joint).
struct CasePage {
    std::vector<double> mmax, peak, checked;
};

CasePage case_page(const std::vector<std::string>& lines) {
    static const std::regex fixed_head(R"(^02 +(-?[0-9.]+)(\*?))");
    static const std::regex moment(R"(^(02|18) +(-?[0-9.]+)$)");
    static const std::regex row_start(R"(^\$[01]  CW_(KMS|PMS)00\.PFM)");
    static const std::regex table_row(R"(^\$0  CW_(KMS|PMS)01\.PFM)");
    CasePage p;
    bool table = false, done = false, in_row = false;
    for (const std::string& l : lines) {
        std::smatch m;
        if (!l.empty() && l[0] == '$') {
            in_row = std::regex_search(l, table_row);
            if (std::regex_search(l, row_start)) p.peak.push_back(0.0);
        }
        if (in_row && !p.peak.empty() && std::regex_search(l, m, fixed_head)) {
            const double v = std::fabs(std::stod(m[1]));
            // The table's largest starred moment: a table may star the
            // protrusion's first extreme besides its maximum in the ground.
            if (m[2] == "*") {
                if (p.mmax.size() < p.peak.size()) p.mmax.push_back(v);
                else p.mmax.back() = std::max(p.mmax.back(), v);
            }
            p.peak.back() = std::max(p.peak.back(), v);
        }
        if (l.rfind("$0  CW_KORK08.PFM", 0) == 0 && !done) table = true;
        if (table && l.rfind("$0  CW_KORK09.PFM", 0) == 0) table = false, done = true;
        if (table && std::regex_search(l, m, moment)) p.checked.push_back(std::stod(m[2]));
    }
    return p;
}

std::string han_name(int c) {
    char name[32];
    std::snprintf(name, sizeof name, "CW_%02dHAN.PDT", c + 8);
    return name;
}

// The stress line of case c and pile row r of "CW_KEKKA.DAT": kind, ratio,
// limit, tensile stress, allowable.
std::vector<double> kekka_stress(const SampleRun& run, int c, int r) {
    const auto l = report_test::read_lines(run.file("CW_KEKKA.DAT"));
    const int rows = static_cast<int>(reals(l.at(0)).at(1));
    size_t i = 1;
    for (int k = 0; k < c; ++k) i += 3 + rows + 1 + rows + rows;
    return reals(l.at(i + 3 + static_cast<size_t>(r)));
}

// A stress to 0.1 N/mm2, as the check rounds it.
double tenth(double v) { return std::round(v * 10.0) / 10.0; }

}  // namespace

// SAMPLE and KURODA with the moment tables of the fixed and the pinned head.
constexpr const char* FIXED_AND_PINNED_SAMPLE = "tests/fixtures/documents/sample_fixed_and_pinned_moments.pxn";
constexpr const char* FIXED_AND_PINNED_KURODA = "tests/fixtures/documents/kuroda_fixed_and_pinned_moments.pxn";

// The pile-structure samples: the displacement method with one and two
// rows (also with the fixed- and pinned-head tables), an H-section,
// limit-state design and the frame method.
class GoverningStressSample : public testing::TestWithParam<std::string> {};

// Per case and pile row, the share of its allowable stress that each
// section of "KUIHAN2.SIK" uses: the combined ratio of a compressed
// section, the tension side's stress over its allowable in a pulled one.
std::vector<std::vector<std::vector<double>>> section_uses(const SampleRun& run) {
    const auto l = report_test::read_lines(run.file("kuihan2.sik"));
    std::vector<std::vector<double>> data;
    for (const std::string& s : l) {
        if (!s.empty() && s[0] != '$') data.push_back(reals(s));
    }
    size_t i = 0;
    const int cases = static_cast<int>(data.at(i).at(1)), rows = static_cast<int>(data.at(i).at(2));
    ++i;
    std::vector<int> n(static_cast<size_t>(rows));
    for (int& v : n) v = static_cast<int>(data.at(i++).at(0));
    std::vector<std::vector<std::vector<double>>> out(static_cast<size_t>(cases));
    for (auto& c : out) {
        c.resize(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            for (int k = 0; k < n[static_cast<size_t>(r)]; ++k, i += 5) {
                const double N = data.at(i).at(1);
                const auto& h = data.at(i + 2);
                c[static_cast<size_t>(r)].push_back(N >= 0.0 ? h.at(0) : h.at(1) / h.at(2));
            }
        }
    }
    return out;
}

// The check of each case and row is the most used point of the pile: at
// least every section of the section table, each with its own corroded
// section, grade, axial force and largest moment; where it checks less
// than the moment table's peak, the peak's own section uses less.
TEST_P(GoverningStressSample, StressTableChecksTheMostUsedPointOfThePile) {
    SampleRun run(GetParam());
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto uses = section_uses(run);
    int pages = 0;
    for (int c = 0;; ++c) {
        const std::string path = run.file(han_name(c));
        if (!tqr::test::exists(path)) break;
        const CasePage p = case_page(report_test::read_lines(path));
        ASSERT_FALSE(p.mmax.empty()) << han_name(c);
        ASSERT_LT(static_cast<size_t>(c), uses.size());
        for (size_t r = 0; r < p.mmax.size(); ++r) {
            const auto s = kekka_stress(run, c, static_cast<int>(r));
            const double use = s.at(0) == 0.0 ? s.at(1) : s.at(3) / s.at(4);
            for (double u : uses[static_cast<size_t>(c)].at(r)) {
                EXPECT_GE(use + 1e-5, u) << GetParam() << " " << han_name(c) << " row " << r + 1
                                         << ": a section of the pile uses " << u << " where the check uses " << use;
            }
        }
        ++pages;
    }
    EXPECT_GT(pages, 0);
}

INSTANTIATE_TEST_SUITE_P(Samples, GoverningStressSample,
                         testing::Values("SAMPLE.pxn", "KURODA.pxn", "SOIHA.pxn", "HSECTION.pxn", "LIMIT2.pxn",
                                         "FRAME.pxn", FIXED_AND_PINNED_SAMPLE, FIXED_AND_PINNED_KURODA),
                         [](const testing::TestParamInfo<std::string>& i) {
                             const std::string name = i.param.substr(i.param.rfind('/') + 1);
                             return name.substr(0, name.find('.'));
                         });

// KURODA, H.H.W.L wave crest. Its moment table gives Mmax = 3814.457 kN.m
// at 7.823 m below the pile head (6.5 m protrusion), far above the head
// moment. The section there is the third corrosion layer of its
// pile properties page ("各層での杭の諸定数 (腐食後)": D = 1597.6 mm, t = 23.8 mm, so the
// inner diameter stays 1600 - 2 x 25 = 1550 mm); N is the head force 459.375
// kN plus the 108.000 kN of curtain plate above the section (the page's
// note). By hand (steel pipe: A = pi/4 (D^2 - d^2), Z = pi (D^4 - d^4) /
// (32 D)): A = 1176.73 cm2, Z = 45619.1 cm3; sigma = N/A = 4.8 N/mm2,
// sigma_bc = M/Z = 83.6 N/mm2; SKK490 sigma_ba = 185. The one row carries
// the deck alone and turns with it: the pile is a cantilever column fixed
// at the virtual fixed point, of effective length 2 l (Euler's cantilever),
// l = h + 1/beta = 6.5 + 5.189 = 11.689 m (the run's depth 1/beta, whose
// rule NkrkeiBuckling checks), L = 23.378 m; r = sqrt(D^2 + d^2) / 4 = 556.49 mm -> 55.65 cm
// (to 0.01 cm, as the page prints it), L/r = 42.009 and sigma_ca = 185 - 1.2
// (L/r - 16) = 153.8 (the allowable axial compressive stress of the 490
// grade, Specifications for Highway Bridges, steel part); ratio 4.8/153.8 +
// 83.6/185 = 0.4831 (with the length l
// alone, L/r 21.0 and sigma_ca 179.0, it was 0.4787).
TEST(GoverningStress, OneRowPileIsJudgedAtItsMomentInTheGround) {
    SampleRun run("KURODA.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const double D = 1597.6, d = 1550.0;
    const double A = PI / 4.0 * (D * D - d * d) / 100.0;                        // cm2
    const double Z = PI * (std::pow(D, 4) - std::pow(d, 4)) / (32.0 * D) / 1000.0;  // cm3
    EXPECT_NEAR(A, 1176.73, 0.01);
    EXPECT_NEAR(Z, 45619.1, 0.1);
    const double N = 459.375 + 108.0, M = 3814.457;
    const double sc = tenth(N * 10.0 / A), sb = tenth(M * 1000.0 / Z);
    EXPECT_DOUBLE_EQ(sc, 4.8);
    EXPECT_DOUBLE_EQ(sb, 83.6);
    const double r = std::round(std::sqrt(D * D + d * d) / 4.0 * 10.0) / 10000.0;  // m, as the page's 55.65 cm
    EXPECT_DOUBLE_EQ(r, 0.5565);
    const double L = 2.0 * (6.5 + 5.189);
    const double lr = std::round(L / r * 1000.0) / 1000.0;
    EXPECT_DOUBLE_EQ(lr, 42.009);
    const double sca = tenth(185.0 - 1.2 * (lr - 16.0));
    EXPECT_DOUBLE_EQ(sca, 153.8);
    const double ratio = sc / sca + sb / 185.0;
    EXPECT_NEAR(ratio, 0.4831, 0.00005);

    const auto s = kekka_stress(run, 0, 0);
    EXPECT_EQ(s.at(0), 0.0);  // compression
    EXPECT_NEAR(s.at(1), ratio, 1e-5);
    EXPECT_DOUBLE_EQ(s.at(2), 1.0);
    // The summary page prints the same check (CP932 lines, as the literal).
    bool printed = false;
    for (const std::string& l : report_test::read_cp932_lines(run.file("CW_32KEK.PDT")))
        printed = printed || l.rfind("02   0.483 ≦ 1.000", 0) == 0;
    EXPECT_TRUE(printed);
}

namespace {

// The front pile of a two-row wall under the H.H.W.L wave crest (in
// tension), checked in the ground at its largest moment, on the corroded
// section there: N is the head's plus the curtain plate's weight, M the
// run's moment (both operands of the hand check, from the run's tables).
// By hand: A = pi/4 (D^2 - d^2), Z = pi (D^4 - d^4) / (32 D); sigma = N/A,
// sigma_bc = M/Z (to 0.1 N/mm2 as printed); the tension check |sigma -
// sigma_bc| against sigma_ba = 185 N/mm2 of the 490 grade.
struct FrontPile {
    double D, d, A, Z, n_head, plate, M, sc, sb, tension;
};

// SAMPLE as shipped before the port standard's corrosion (the fixture, its
// coating counted for the whole service life; 1600 x 22 mm, layer 3 of the
// front pile: D = 1597, t = 20.5,
// d = 1556 mm): A = 1015.31 cm2, Z = 39509 cm3; N = -684.416 + 234.440, M =
// 1931.002 kN.m: sigma = -4.4, sigma_bc = 48.9, |-4.4 - 48.9| = 53.3.
const FrontPile SAMPLE_FRONT{1597.0, 1556.0, 1015.31, 39509.0, -684.416, 234.440, 1931.002, -4.4, 48.9, 53.3};
// The former SAMPLE on 1500 x 22 mm pipes, kept as the fixture with the
// fixed- and pinned-head tables (D = 1497, t = 20.5, d = 1456 mm): A =
// 950.90 cm2, Z = 34626 cm3; N = -702.509 + 234.440, M = 1913.684 kN.m:
// sigma = -4.9, sigma_bc = 55.3, |-4.9 - 55.3| = 60.2.
const FrontPile FIXTURE_FRONT{1497.0, 1456.0, 950.90, 34626.0, -702.509, 234.440, 1913.684, -4.9, 55.3, 60.2};

void expect_front_pile_checked_in_the_ground(const SampleRun& run, const FrontPile& f) {
    const double A = PI / 4.0 * (f.D * f.D - f.d * f.d) / 100.0;
    const double Z = PI * (std::pow(f.D, 4) - std::pow(f.d, 4)) / (32.0 * f.D) / 1000.0;
    EXPECT_NEAR(A, f.A, 0.01);
    EXPECT_NEAR(Z, f.Z, 1.0);
    const double N = f.n_head + f.plate;
    const double sc = tenth(N * 10.0 / A), sb = tenth(f.M * 1000.0 / Z);
    EXPECT_DOUBLE_EQ(sc, f.sc);
    EXPECT_DOUBLE_EQ(sb, f.sb);
    const auto s = kekka_stress(run, 0, 0);
    EXPECT_EQ(s.at(0), 1.0);  // tension
    EXPECT_NEAR(s.at(3), std::fabs(sc - sb), 1e-6);
    EXPECT_NEAR(s.at(3), f.tension, 1e-6);
    EXPECT_DOUBLE_EQ(s.at(4), 185.0);
}

}  // namespace

TEST(GoverningStress, FrontPileOfTwoRowsIsJudgedAtItsMomentInTheGround) {
    SampleRun run("tests/fixtures/former/sample_coated_whole_life.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    expect_front_pile_checked_in_the_ground(run, SAMPLE_FRONT);
}

// The former SAMPLE's front pile (the fixture) with the moment tables of
// the fixed and the pinned head. Its fixed-head table marks the first extreme from the head,
// -1595.922 kN.m at 2.209 m, as the protrusion's, and prints the moment in
// the ground at its depth: the 1913.715 kN.m at 16.771 m of that sample's own
// table (the section-change setting changes no force), above the 1910.210
// at 17 m. The check stands there, with the section, N and stresses worked
// above.
TEST(GoverningStress, FrontPileWithPinnedHeadTablesIsJudgedAtItsMomentInTheGround) {
    SampleRun run(FIXED_AND_PINNED_SAMPLE);
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto lines = report_test::read_lines(run.file(han_name(0)));
    const CasePage p = case_page(lines);
    ASSERT_EQ(p.mmax.size(), 2u);
    EXPECT_DOUBLE_EQ(p.mmax[0], 1913.715);
    EXPECT_DOUBLE_EQ(p.peak[0], 1913.715);
    EXPECT_DOUBLE_EQ(p.checked.at(0), 1913.715);
    const auto at = [&](const std::string& a, const std::string& b) {
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i] == a && lines[i + 1] == b) return true;
        return false;
    };
    EXPECT_TRUE(at("00      2.209*", "02  -1595.922*"));
    EXPECT_TRUE(at("00     16.771*", "02   1913.715*"));
    bool protrusion = false;
    for (const std::string& l : lines) protrusion = protrusion || l == tqr::test::u8s(u8"05  *突出部 ");
    EXPECT_TRUE(protrusion);
    expect_front_pile_checked_in_the_ground(run, FIXTURE_FRONT);
}

// KURODA with both tables, H.W.L wave trough (the fourth case). The
// fixed-head table marks -44.963 kN.m at 0.5 m, the first extreme from the
// head in the 6.5 m protrusion, and prints the moment in the ground,
// -786.604 kN.m at 7.844 m (KURODA's own table of the case), as the maximum. The section there is the
// corroded third layer of the 0.478 case above (A = 1176.73 cm2, Z =
// 45619.1 cm3); N = -449.625 kN at the head plus the 115.575 kN of curtain
// plate above the section (the page's note). By hand: sigma = N/A = -2.8,
// sigma_bc = M/Z = 17.2 N/mm2; the tension check |sigma - sigma_bc| = 20.0
// N/mm2 against sigma_ba = 185 x 1.5 = 277.5 (a wave trough at a tide
// studied with uplift takes the allowable stress raised by half).
TEST(GoverningStress, OneRowPileWithPinnedHeadTablesIsJudgedAtItsMomentInTheGround) {
    SampleRun run(FIXED_AND_PINNED_KURODA);
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const CasePage p = case_page(report_test::read_lines(run.file(han_name(3))));
    ASSERT_EQ(p.mmax.size(), 1u);
    EXPECT_DOUBLE_EQ(p.mmax[0], 786.604);
    EXPECT_DOUBLE_EQ(p.checked.at(0), 786.604);
    const double D = 1597.6, d = 1550.0;
    const double A = PI / 4.0 * (D * D - d * d) / 100.0;
    const double Z = PI * (std::pow(D, 4) - std::pow(d, 4)) / (32.0 * D) / 1000.0;
    const double N = -449.625 + 115.575, M = 786.604;
    const double sc = tenth(N * 10.0 / A), sb = tenth(M * 1000.0 / Z);
    EXPECT_DOUBLE_EQ(sc, -2.8);
    EXPECT_DOUBLE_EQ(sb, 17.2);
    const auto s = kekka_stress(run, 3, 0);
    EXPECT_EQ(s.at(0), 1.0);  // tension
    EXPECT_NEAR(s.at(3), std::fabs(sc - sb), 1e-6);
    EXPECT_NEAR(s.at(3), 20.0, 1e-6);
    EXPECT_DOUBLE_EQ(s.at(4), 277.5);
}
