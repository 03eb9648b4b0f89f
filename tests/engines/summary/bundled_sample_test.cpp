// The bundled sample as a new user first runs it: the calculation, the report
// generator and the result summary on samples/SAMPLE.pxn. The sample is a
// design handed in, so every judgement of its summary passes, and the
// governing numbers hold against hand calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using tqr::test::ProgramFolder;
using tqr::test::reals;

const std::string sample_doc = std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn";
// The sample as shipped before it took the port standard's corrosion (its
// splash-zone coating counted for the whole service life, 22 mm walls):
// the hand checks of its governing numbers were worked on it.
const std::string former_doc = std::string(TQR_SOURCE_DIR) + "/tests/fixtures/former/sample_coated_whole_life.pxn";

// The lines of a result file without their CR, comment lines kept.
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> out;
    std::istringstream in(bytes);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(l);
    }
    return out;
}

// The run of the front end's calculation command, engine by engine.
struct SampleRun {
    ProgramFolder pf;
    explicit SampleRun(const std::string& doc) {
        for (const char* p : {"pxn_cal", "tqrcal", "tqrprn", "tqrrlt"}) pf.add_program(p);
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("CAL_DATA"), "SAMPLE\r\n");
        tqr::test::write_bytes(pf.file("TIMEDATE"), "26/12/17\r\n04:00:00\r\n");
        run("pxn_cal", {doc, "DMV_WIN.CAL"});
        for (const char* p : {"tqrcal", "tqrprn", "tqrrlt"}) run(p);
    }
    void run(const char* name, const std::vector<std::string>& args = {}) {
        const auto r = pf.run(name, args);
        EXPECT_EQ(r.exit_code, 0) << name << ": " << r.err;
    }
    std::vector<std::string> lines(const char* name) const {
        return lines_of(tqr::test::read_bytes(pf.file(name)));
    }
};

SampleRun& sample_run() {
    static SampleRun run(sample_doc);
    return run;
}

SampleRun& former_run() {
    static SampleRun run(former_doc);
    return run;
}

// One case of "CW_KEKKA.DAT" per pile row: the stress judgement, the head
// displacement and the bearing judgement.
struct KekRow {
    int st_kind;           // 0 compression ratio, 1 tension stress
    double hi, hi_a;       // compression ratio and its limit
    double t, ta;          // tension stress and its allowable (N/mm2)
    double hen;            // head displacement (cm)
    int sj_kind;           // 0 push, 1 pull
    double ra, r, fa, fs;  // allowable bearing, load, required and actual safety
};
struct KekCase {
    std::string name;
    double hen_a = 0;
    std::vector<KekRow> rows;
};

std::vector<KekCase> read_kekka(const std::vector<std::string>& l) {
    std::vector<KekCase> cases;
    const std::vector<double> head = reals(l.at(0));
    const int n_case = static_cast<int>(head.at(0)), n_kui = static_cast<int>(head.at(1));
    size_t i = 1;
    for (int c = 0; c < n_case; ++c) {
        EXPECT_EQ(l.at(i).substr(0, 10), "==========");
        KekCase k;
        k.name = l.at(i + 1) + " " + l.at(i + 2);
        i += 3;
        k.rows.resize(n_kui);
        for (KekRow& r : k.rows) {
            const auto v = reals(l.at(i++));
            r.st_kind = static_cast<int>(v.at(0));
            r.hi = v.at(1), r.hi_a = v.at(2), r.t = v.at(3), r.ta = v.at(4);
        }
        k.hen_a = reals(l.at(i++)).at(0);
        for (KekRow& r : k.rows) r.hen = reals(l.at(i++)).at(0);
        for (KekRow& r : k.rows) {
            const auto v = reals(l.at(i++));
            r.sj_kind = static_cast<int>(v.at(0));
            r.ra = v.at(1), r.r = v.at(2), r.fa = v.at(3), r.fs = v.at(5);
        }
        cases.push_back(k);
    }
    return cases;
}

}  // namespace

TEST(BundledSample, EveryJudgementOfTheSummaryPasses) {
    const SampleRun& run = sample_run();
    const auto cases = read_kekka(run.lines("CW_KEKKA.DAT"));
    // Three tides with crest and trough, the three crests with the uplift on
    // the deck, the earthquake pair at H.W.L.
    ASSERT_EQ(cases.size(), 11u);
    for (const KekCase& k : cases) {
        ASSERT_EQ(k.rows.size(), 2u) << k.name;
        // The summary's rules: a ratio or a stress equal to its limit fails,
        // Ra equal to R passes, a safety factor equal to the required one fails.
        for (int p = 0; p < 2; ++p) {
            const KekRow& r = k.rows[p];
            if (r.st_kind == 0) {
                EXPECT_LT(r.hi, r.hi_a) << k.name << " row " << p;
            } else {
                EXPECT_LT(r.t, r.ta) << k.name << " row " << p;
            }
            EXPECT_GE(r.ra, r.r) << k.name << " row " << p;
            EXPECT_GT(r.fs, r.fa) << k.name << " row " << p;
        }
        // The first row's displacement stands for the head of both rows.
        EXPECT_LE(std::fabs(k.rows[0].hen), k.hen_a) << k.name;
    }
    // The summary pages carry no failing mark.
    int marks = 0;
    for (const std::string& l : run.lines("CW_32KEK.PDT")) {
        EXPECT_EQ(l.find("＞"), std::string::npos) << l;
        EXPECT_EQ(l.find("＜"), std::string::npos) << l;
        if (l.find("≦") != std::string::npos || l.find("≧") != std::string::npos) ++marks;
    }
    EXPECT_GT(marks, 0);
}

// The pages the summary engine found for its list reach the results window
// and the run's last lines through "CW_KEKPG.DAT": one line a check, its
// governing page first, the page its row of the list prints ("P.45").
TEST(BundledSample, ThePagesFileHoldsThePagesOfTheList) {
    const SampleRun& run = sample_run();
    std::vector<std::string> printed;  // slot 06 of each row of the list
    const auto doc = run.lines("CW_32KEK.PDT");
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] != "$0  CW_KEK06.PFM") continue;
        for (size_t j = i + 1; j < doc.size() && doc[j].rfind("$", 0) != 0; ++j)
            if (doc[j].rfind("06  ", 0) == 0) printed.push_back(doc[j].substr(4));
    }
    const auto pages = run.lines("CW_KEKPG.DAT");
    ASSERT_FALSE(printed.empty());
    ASSERT_EQ(pages.size(), printed.size() + 1);
    EXPECT_EQ(pages[0], std::to_string(printed.size()));
    for (size_t i = 0; i < printed.size(); ++i) {
        // The sample passes: a governing page alone on each line, every page known.
        EXPECT_EQ("P." + pages[i + 1], printed[i]) << "check " << i;
    }
}

// The governing checks of the former design, worked by hand from the
// printed values.
TEST(FormerSample, GoverningChecksByHand) {
    const SampleRun& run = former_run();
    const auto cases = read_kekka(run.lines("CW_KEKKA.DAT"));
    ASSERT_EQ(cases.size(), 11u);
    // Head displacement governs: the H.H.W.L. crest with the uplift on the
    // deck (case 6, after the crests and troughs), 4.532 cm of 5 cm, beyond
    // the plain crest's 4.389 cm with the wave's drag on the piles below the
    // curtain plate: the uplift adds to the pull of the front row.
    double worst = 0.0;
    for (const KekCase& k : cases) worst = std::max(worst, std::fabs(k.rows[0].hen) / k.hen_a);
    EXPECT_NEAR(std::fabs(cases[6].rows[0].hen) / cases[6].hen_a, worst, 1e-12);
    EXPECT_GT(std::fabs(cases[6].rows[0].hen), std::fabs(cases[0].rows[0].hen));
    EXPECT_GT(worst, 0.85);
    EXPECT_LT(worst, 1.0);

    // Pile stress: the rear pile's head section in the H.H.W.L. crest case
    // ("kuihan2.sik": case 0, after the second row label, first point).
    const auto k2 = run.lines("kuihan2.sik");
    size_t at = 0;
    int labels = 0;
    for (; at < k2.size() && labels < 2; ++at) labels += k2[at].rfind("$", 0) == 0 && at > 0 ? 1 : 0;
    ASSERT_EQ(labels, 2);
    const auto l1 = reals(k2.at(at)), l2 = reals(k2.at(at + 1)), l3 = reals(k2.at(at + 2));
    ASSERT_EQ(l1.at(0), 1.0);  // the rear pile row
    const double N = l1.at(1), M = l1.at(2), sba = l1.at(6), sca = l1.at(7);
    const double A = l2.at(0), Z = l2.at(1);
    // Catalogue 1600 x 22 mm (JIS A 5525), uncorroded under the coating:
    // A = pi (D - t) t = pi x 1578 x 22 = 109064 mm2; Z = pi (D^4 - d^4) / (32 D).
    const double pi = 3.14159265358979;
    EXPECT_NEAR(A, pi * 1578.0 * 22.0 / 100.0, 0.01);
    EXPECT_NEAR(Z, pi * (std::pow(1600.0, 4) - std::pow(1556.0, 4)) / (32.0 * 1600.0) / 1000.0, 0.5);
    // Hand calculation: sigma_c = N / A, sigma_b = M / Z (N in kN, A in cm2,
    // M in kN.m, Z in cm3), each to 0.1 N/mm2 as printed; the ratio
    // sigma_c / sigma_ca + sigma_b / sigma_ba with SKK490 sigma_ba = 185.
    const double sc = std::round(N * 10.0 / A * 10.0) / 10.0;
    const double sb = std::round(M * 1000.0 / Z * 10.0) / 10.0;
    EXPECT_DOUBLE_EQ(l2.at(4), sc);
    EXPECT_DOUBLE_EQ(l2.at(5), sb);
    EXPECT_DOUBLE_EQ(sba, 185.0);
    EXPECT_NEAR(l3.at(0), sc / sca + sb / sba, 1e-6);
    EXPECT_NEAR(cases[0].rows[1].hi, l3.at(0), 1e-6);
    EXPECT_LT(l3.at(0), 1.0);
    // Rounded values of this design: 15.0 + 58.3 N/mm2, ratio about 0.41
    // (15.0 / 159.3 + 58.3 / 185).
    EXPECT_NEAR(sc, 15.0, 0.2);
    EXPECT_NEAR(sb, 58.3, 0.2);

    // Embedment: the required length below the ground (beta-sum rule) stays
    // within the 19 m the piles reach: 35.6 m less 1.6 m in the deck and the
    // 15 m from the deck bottom (+3.0) to the ground (-12.0).
    const auto kn = run.lines("K_NEIRE.SIK");
    double need = 0.0;
    for (size_t i = 1; i + 2 < kn.size(); ++i) {
        if (!kn[i].empty() && std::isalpha(static_cast<unsigned char>(kn[i][0]))) {
            need = std::max(need, reals(kn[i + 2]).at(2));
        }
    }
    EXPECT_GT(need, 10.0);
    EXPECT_LT(need, 35.6 - 1.6 - 15.0);

    // Curtain plate (working stress): sigma_c, sigma_s and tau under their
    // allowable values. M = w l^2 / 2 with l half the 2.5 m pile spacing.
    const auto cw = run.lines("cwall2.sik");
    auto it = std::find_if(cw.begin(), cw.end(), [](const std::string& l) { return l.rfind("$cwdk.h ", 0) == 0; });
    ASSERT_NE(it, cw.end());
    const auto c1 = reals(it[1].substr(it[1].find(' ') + 1)), c4 = reals(it[4]);
    const auto c3 = reals(it[3]);
    const double w = c1.at(3), l = c1.at(4), Mc = c1.at(5);
    EXPECT_DOUBLE_EQ(l, 1.25);
    EXPECT_NEAR(Mc, w * l * l / 2.0, 1e-5);
    EXPECT_LT(c3.at(4), c4.at(2));  // sigma_c < sigma_ca
    EXPECT_LT(c4.at(0), c4.at(3));  // sigma_s < sigma_sa
    EXPECT_LT(c4.at(1), c4.at(4));  // tau < tau_a
}
