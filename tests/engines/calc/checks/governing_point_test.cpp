// The governing pile stress check of the displacement method: the most used
// point of the whole profile, each with the section, grade and axial force
// found there, and the extreme of the moment inside an element. Whole tqrcal
// runs of the bundled samples with one field changed, read back from the
// pile result file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "loads_util.h"
#include "test_support.h"

namespace {

// One check record of "kuihan.sik" (five lines): the values a test reads.
struct StressRec {
    int row = 0;
    double N = 0, M = 0, lk = 0, r = 0, lr = 0, sta = 0, sca = 0;
    double A = 0, Z = 0, sc = 0, sb = 0, hi = 0, st = 0;
    double w = 0, x = 0;
    int at_joint = 0;
    double dim[4] = {};
    // Share of the allowable stress used, as the page judges it.
    double use() const { return N >= 0.0 ? hi : st / sta; }
};

// Per case: the checks above the joint (or of the whole pile) and below it.
struct CaseChecks {
    std::string head;
    std::vector<StressRec> up, low;
};

std::vector<CaseChecks> stress_checks(const std::string& text) {
    const std::vector<std::string> L = tqr::test::lines_of_crlf_text(text);
    std::size_t k = 0;
    while (k < L.size() && L[k].rfind("$ 杭の応力を求める", 0) != 0) ++k;
    std::vector<CaseChecks> out;
    if (k == L.size()) return out;
    ++k;
    while (k < L.size() && !L[k].empty() && L[k][0] != '$') {
        CaseChecks c;
        c.head = L[k++];
        for (auto* g : {&c.up, &c.low}) {
            const int n = static_cast<int>(tqr::test::reals(L.at(k++)).at(0));
            for (int i = 0; i < n; ++i, k += 5) {
                const auto a = tqr::test::reals(L.at(k)), b = tqr::test::reals(L.at(k + 1));
                const auto h = tqr::test::reals(L.at(k + 2)), e = tqr::test::reals(L.at(k + 4));
                StressRec s;
                s.row = static_cast<int>(a.at(0));
                s.N = a.at(1), s.M = a.at(2), s.lk = a.at(3), s.r = a.at(4), s.lr = a.at(5);
                s.sta = a.at(6), s.sca = a.at(7);
                s.A = b.at(0), s.Z = b.at(1), s.sc = b.at(2), s.sb = b.at(3);
                s.hi = h.at(0), s.st = h.at(1);
                s.w = e.at(1), s.x = e.at(2);
                s.at_joint = static_cast<int>(e.at(3));
                for (int j = 0; j < 4; ++j) s.dim[j] = e.at(4 + j);
                g->push_back(s);
            }
        }
        out.push_back(c);
    }
    return out;
}

std::vector<CaseChecks> run_checks(const Project_input& d) {
    tqr::test::ProgramFolder pf;
    auto run = calc_test::run_tqrcal_in(pf, d);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    return stress_checks(tqr::test::read_bytes(pf.file("kuihan.sik")));
}

// The largest use of row r above the joint over the cases given (all when
// `cases` is empty).
double governing(const std::vector<CaseChecks>& cs, int r) {
    double u = 0.0;
    for (const CaseChecks& c : cs) u = std::max(u, c.up.at(r).use());
    return u;
}

// Every corrosion zone from +3.000 m (the splash zone) of every row at `rate`.
Project_input splash(const char* doc, double rate) {
    Project_input d = loads_test::sample(doc);
    for (auto& z : d.Fsk_data) {
        for (int i = 0; i < z.Fsk_n; ++i) {
            if (i == 0) z.Fsk_rate[i] = rate;
        }
    }
    return d;
}

// SAMPLE as it was shipped on 1500 x 22/19 mm pipes (kept as a fixture) with
// a splash-zone corrosion rate of 0.300 mm/y, common for an uncoated splash
// zone: after 50 years 15 mm are gone from the 1500 x 22 mm
// rear pile head, leaving 1470 x 7 mm (A = pi / 4 (1470^2 - 1456^2) = 321.73
// cm2, I = pi / 64 (1470^4 - 1456^4) = 860 797 cm4, Z = I / 73.5 cm =
// 11 711.5 cm3). In the H.H.W.L. crest (with the wave's drag on the piles
// below the curtain plate) the head carries N 1353.127 kN and M 1848.029
// kN.m. By the port standard's rule for a steel pipe pile under
// axial compression and bending, sigma_c / sigma_ca + sigma_b / sigma_ba <= 1,
// with the 490 grade's sigma_ca = 185 - 1.2 (l/r - 16) N/mm2 and sigma_ba
// 185 N/mm2:
//   sigma_c = 1353.135 / 321.73 = 42.1; sigma_b = 1848.043 / 11 711.5 = 157.8;
//   r = sqrt(1470^2 + 1456^2) / 4 = 51.73 cm (to 0.01 cm, as printed);
//   l/r = 2058.5 / 51.73 = 39.793, sigma_cag = 185 - 1.2 x 23.793 = 156.4.
// The thin head buckles locally first (road-bridge rule for a circular tube,
// 490 class: 185 - 0.57 (R/t - 40) beyond R/t 40): R/t = (1470 - 7) / 14 =
// 104.5, sigma_cal = 185 - 0.57 x 64.5 = 148.2; sigma_ca = 156.4 x 148.2 /
// 185 = 125.3, sigma_ba = 148.2:
//   42.1 / 125.3 + 157.8 / 148.2 = 1.400771 > 1 (1.122155 without local
//   buckling): the pile is overstressed at its head, where the section at
//   the largest moment (16.3 m, 20.5 mm wall) uses 0.44.
TEST(GoverningPoint, SplashZoneCorrosionGovernsAtTheCorrodedHead) {
    const auto cs = run_checks(splash("tests/fixtures/documents/sample_1500_pipes.pxn", 0.3));
    ASSERT_FALSE(cs.empty());
    const StressRec& s = cs[0].up.at(1);
    EXPECT_DOUBLE_EQ(s.x, 0.0);
    EXPECT_NEAR(s.A, 321.73, 0.005);
    EXPECT_NEAR(s.Z, 11711.5, 0.05);
    EXPECT_NEAR(s.dim[0], 1470.0, 1e-6);
    EXPECT_NEAR(s.dim[1], 7.0, 1e-6);
    EXPECT_NEAR(s.N, 1353.135, 0.001);  // the run's own forces: the operands of the hand check
    EXPECT_NEAR(s.M, 1848.043, 0.001);
    EXPECT_DOUBLE_EQ(s.sc, 42.1);
    EXPECT_DOUBLE_EQ(s.sb, 157.8);
    EXPECT_NEAR(s.lr, 39.793, 1e-9);
    EXPECT_DOUBLE_EQ(s.sca, 125.3);
    EXPECT_DOUBLE_EQ(s.sta, 148.2);
    EXPECT_NEAR(s.hi, 42.1 / 125.3 + 157.8 / 148.2, 1e-6);
    EXPECT_GT(s.hi, 1.0);
}

// The sweep of the splash rate: more corrosion never makes the governing
// check lighter (the old check at the largest moment gave 0.752 at 0.20 and
// 0.436 at 0.28, jumping from the head to the ground as the head thinned).
TEST(GoverningPoint, SplashRateSweepIsMonotone) {
    double last = 0.0;
    for (double rate : {0.0, 0.1, 0.2, 0.28, 0.3}) {
        SCOPED_TRACE(rate);
        const auto cs = run_checks(splash("samples/SAMPLE.pxn", rate));
        const double u = std::max(governing(cs, 0), governing(cs, 1));
        EXPECT_GE(u, last - 1e-9);
        last = u;
    }
}

// SOIHA with a splash rate of 0.480 mm/y: 24 mm of the 1800 x 25 mm pile
// are gone in 50 years, so the top 3.5 m are 1752 x 1 mm (A = pi / 4 (1752^2
// - 1750^2) = 55.01 cm2, Z = 2406.7 cm3). At the bottom of that zone, 3.5 m
// below the head, M is 666.429 kN.m and N the head's 459.375 kN with the
// curtain plate above the section, 88.2 kN: 547.575 kN. The one row turns
// with the deck it alone carries: a cantilever column fixed at the virtual
// fixed point, of effective length twice h + 1/beta = 1593.6 cm (Euler's
// cantilever): l/r = 3187.2 / 61.91 = 51.481 (r = sqrt(1752^2 + 1750^2) / 4
// to 0.01 cm), sigma_cag = 185 - 1.2 (51.481 - 16) = 142.4 N/mm2 (173.3 at the length alone, l/r 25.745). A 1 mm wall
// lies far beyond the upper R/t 200 of the road-bridge rule for local
// buckling of a circular tube (R/t = 1751 / 2 = 875.5; the section page
// fails it); the stress check takes the rule's value at 200, 185 - 0.57 x
// 160 = 93.8: sigma_ca = 142.4 x 93.8 / 185 = 72.2, sigma_ba = 93.8:
//   sigma_c = 547.575 / 55.01 = 99.5; sigma_b = 666.429 / 2406.7 = 276.9;
//   99.5 / 72.2 + 276.9 / 93.8 = 4.330142 (4.083994 at the length alone;
//   the old check printed 0.399 at 10.7 m, in the full section).
TEST(GoverningPoint, SoihaCorrodedZoneGovernsAtItsBottom) {
    const auto cs = run_checks(splash("samples/SOIHA.pxn", 0.48));
    ASSERT_FALSE(cs.empty());
    const StressRec& s = cs[0].up.at(0);
    EXPECT_NEAR(s.x, 3.5, 1e-9);
    EXPECT_NEAR(s.dim[0], 1752.0, 1e-6);
    EXPECT_NEAR(s.dim[1], 1.0, 1e-6);
    EXPECT_NEAR(s.A, 55.01, 0.005);
    EXPECT_NEAR(s.Z, 2406.7, 0.05);
    EXPECT_NEAR(s.w, 88.2, 1e-6);
    EXPECT_NEAR(s.N, 459.375 + 88.2, 1e-6);
    EXPECT_NEAR(s.M, 666.429, 0.001);  // the run's moment: an operand of the hand check
    EXPECT_DOUBLE_EQ(s.sc, 99.5);
    EXPECT_DOUBLE_EQ(s.sb, 276.9);
    EXPECT_NEAR(s.lk, 3187.2, 1e-9);  // cm: 2 (h + 1/beta)
    EXPECT_NEAR(s.lr, 51.481, 1e-9);
    EXPECT_DOUBLE_EQ(s.sca, 72.2);
    EXPECT_DOUBLE_EQ(s.sta, 93.8);
    EXPECT_NEAR(s.hi, 99.5 / 72.2 + 276.9 / 93.8, 1e-6);
}

// SAMPLE on 1500 mm pipes (the fixture), L.W.L. crest (case 4), front pile
// below the thickness change at
// 28 m: the moment between the table's points at 30 and 31 m peaks above
// both. A cubic through the engine's own M and S there (dM/dx = S) peaks at
// 31.275 kN.m near 30.45 m, an independent beam-on-springs model of the
// lower pile at 31.257 kN.m; the table's largest point gives 30.041.
TEST(GoverningPoint, MomentBetweenProfilePointsBelowTheJoint) {
    const Project_input d = loads_test::sample("tests/fixtures/documents/sample_1500_pipes.pxn");
    const auto cs = run_checks(d);
    ASSERT_GT(cs.size(), 4u);
    const StressRec& s = cs[4].low.at(0);
    EXPECT_EQ(s.at_joint, 0);
    EXPECT_GT(s.x, 30.3);
    EXPECT_LT(s.x, 30.6);
    EXPECT_GE(s.M, 31.255);
    EXPECT_LE(s.M, 31.28);
}

// LIMIT2 as it was shipped on rolled H-428 x 407 piles (kept as a fixture)
// with a wave-time other force V at x 2.5 m, y 3.5 m ("TEST").
Project_input limit2_v(double V) {
    Project_input d = loads_test::sample("tests/fixtures/documents/limit2_rolled_h_sections.pxn");
    d.Gai_name[0] = "TEST";
    d.Gai_v[0] = V;
    d.Gai_x[0] = 2.5;
    d.Gai_y[0] = 3.5;
    return d;
}

// LIMIT2's H.H.W.L. crest under that force, front pile: as V grows the
// interior of the protruding part (more axial force, a moment extreme of its
// own) overtakes the head; the check at the head alone fell from 0.6246 at
// V 380 to 0.5586 at 400. At V 400 the most used point lies 4.59 m below the
// head, in the uncorroded section (A 344.29 cm2, Z 5348.6 cm3): sigma_c =
// 826.463 / 344.29 = 24.0 and sigma_b = 164.695 / 5348.6 = 30.8 N/mm2;
// l/r 135.857 gives sigma_ca = 1 200 000 / (5000 + 135.857^2) = 51.2, and
// the flange, l/b = 14.265 / 0.407 = 35.0 beyond the rule's 30, sigma_ba =
// 185 - 3.8 (30 - 4) = 86.2 N/mm2 (road-bridge rule for lateral-torsional
// buckling): 24.0 / 51.2 + 30.8 / 86.2 = 0.826 (and OUT, beyond the rule).
// Every section of that pile lies beyond the rule, so they rank by their
// ratio among themselves.
TEST(GoverningPoint, OtherForceSweepIsMonotone) {
    double last = 0.0;
    StressRec at400;
    for (double V : {20.0, 200.0, 380.0, 400.0}) {
        SCOPED_TRACE(V);
        const auto cs = run_checks(limit2_v(V));
        ASSERT_FALSE(cs.empty());
        const StressRec& s = cs[0].up.at(0);
        EXPECT_GE(s.use(), last - 1e-9);
        last = s.use();
        at400 = s;
    }
    // The check stands inside the protruding part, away from the head, and
    // its stresses follow from its own printed N, M, A and Z (to 0.1 N/mm2).
    EXPECT_GT(at400.x, 1.0);
    auto tenth = [](double v) { return std::round(v * 10.0) / 10.0; };
    const double A = std::round(at400.A * 100.0) / 100.0, Z = tenth(at400.Z);  // as printed
    EXPECT_DOUBLE_EQ(at400.sc, tenth(at400.N * 10.0 / A));
    EXPECT_DOUBLE_EQ(at400.sb, tenth(at400.M * 1000.0 / Z));
    EXPECT_NEAR(at400.hi, at400.sc / at400.sca + at400.sb / at400.sta, 1e-6);
    EXPECT_NEAR(at400.hi, 24.0 / 51.2 + 30.8 / 86.2, 1e-6);
    EXPECT_DOUBLE_EQ(at400.sca, 51.2);
    EXPECT_DOUBLE_EQ(at400.sta, 86.2);
}

}  // namespace
