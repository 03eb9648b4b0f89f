// N at most 50 in the static bearing formulas of inner-excavated piles, on
// whole runs of the two inner-excavation fixtures with an N of 150: the
// road-bridge formula's tip by final driving (qd = 300/5 a N) and the
// fishing-port formula (qd = 200 eta N), each with the N it took printed,
// and the sandy skin friction of the bearing layer (2 N L) likewise. The
// port and road-bridge standards' static formulas take N at most 50.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "support/chapter_harness.h"

namespace {

using tqr::test::u8s;

// The report documents of a run of the record: the bearing chapter and the
// negative-friction chapter (empty where the run writes none).
struct Chapters {
    std::vector<std::string> sij, sym;
};

Chapters run_report(const Project_input& d) {
    tqr::test::ProgramFolder pf;
    calc_test::run_report_engines(pf, d, "NCAP");
    Chapters out;
    for (const auto& n : report_test::pdt_names(pf.path())) {
        if (n.size() != 12) continue;
        if (n.compare(5, 3, "SIJ") == 0) out.sij = report_test::read_lines(pf.file(n));
        if (n.compare(5, 3, "SYM") == 0) out.sym = report_test::read_lines(pf.file(n));
    }
    return out;
}

// Slot `key` of the first placing of `page` (the first case, front row).
std::string slot(const std::vector<std::string>& doc, const std::string& page, const char* key) {
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i].rfind("$0  " + page, 0) != 0) continue;
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j)
            if (doc[j].rfind(key, 0) == 0) return doc[j].substr(4);
        break;
    }
    ADD_FAILURE() << page << " slot " << key << " not found";
    return {};
}
double value(const std::vector<std::string>& doc, const std::string& page, const char* key) {
    return std::atof(slot(doc, page, key).c_str());
}

// Slot `key` of every placing of `page` up to the first of `until` (the
// layer rows of the first table, closed by its sum row).
std::vector<std::string> slots_before(const std::vector<std::string>& doc, const std::string& page,
                                      const std::string& until, const char* key) {
    std::vector<std::string> out;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i].rfind("$0  " + until, 0) == 0 && !out.empty()) break;
        if (doc[i].rfind("$0  " + page, 0) != 0) continue;
        for (size_t j = i + 1; j < doc.size() && doc[j][0] != '$'; ++j)
            if (doc[j].rfind(key, 0) == 0) out.push_back(doc[j].substr(4));
    }
    return out;
}

// kuroda_one_row_inner_excavation: one row of 1500 mm pipes by the road-bridge
// formula, final driving with a = 2.0, later-edition friction (2 N L): sand
// layers 4.5 m N 12, 9 m N 20 and the bearing layer 3 m N 50 give
// 108 + 360 + 300 = 768 kN/m; Ap = 0.382 m2, U = 2.192 m, Fs 2.5 (H.H.W.L.
// crest). Ru = qd Ap + 768 U; Ra = Ru / 2.5.
TEST(NCapRuns, RoadBridgeFinalDrivingTakesTheMeanNAtMostFifty) {
    struct Case {
        const char* what;
        double mean_n, bearing_n;
        const char* n_shown;
        double qd, ra;
    };
    const Case cases[] = {
        // qd = 300/5 x 2.0 x 40 = 4800; Ru = r1(1833.6 + 1683.456) = 3517.1; Ra = 1406.8.
        {"mean N 40 as given", 40.0, 50.0, "40.0", 4800.0, 1406.8},
        // N 150 is taken as 50: qd = 60 x 2.0 x 50 = 6000; Ru = r1(2292 + 1683.456)
        // = 3975.5; Ra = r1(1590.2) = 1590.2 (3423.8 with N 150).
        {"mean N 150 taken as 50", 150.0, 50.0, "50.0", 6000.0, 1590.2},
        // The bearing layer's N 150 is taken as 50 in its skin friction too:
        // 2 x 50 x 3 = 300 as before.
        {"bearing layer N 150", 40.0, 150.0, "40.0", 4800.0, 1406.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project_input d = loads_test::sample("tests/fixtures/documents/kuroda_one_row_inner_excavation.pxn");
        ASSERT_EQ(d.Drive_method, 2);
        ASSERT_EQ(d.Tip_method, 1);
        ASSERT_EQ(d.Doso_data[0].Doso_nval[2], 50.0);
        d.Drv_nmean[0] = c.mean_n;
        d.Doso_data[0].Doso_nval[2] = c.bearing_n;
        const Chapters ch = run_report(d);
        EXPECT_EQ(slot(ch.sij, "CW_SIJ11.PFM", "00"), c.n_shown);
        EXPECT_DOUBLE_EQ(value(ch.sij, "CW_SIJ11.PFM", "02"), c.qd);
        EXPECT_DOUBLE_EQ(value(ch.sij, "CW_SIJ04.PFM", "00"), 768.0);
        EXPECT_DOUBLE_EQ(value(ch.sij, "CW_SIJ07.PFM", "08"), c.ra);
        // The layer row prints the N its friction took, marked as the cap,
        // beside 2 x 50 x 3.000 = 300.0: never the typed 150.
        const std::vector<std::string> n = slots_before(ch.sij, "CW_SIJ03.PFM", "CW_SIJ04.PFM", "02");
        ASSERT_EQ(n.size(), 3u);
        EXPECT_EQ(n[2], "   50*");
        EXPECT_EQ(slots_before(ch.sij, "CW_SIJ03.PFM", "CW_SIJ04.PFM", "03")[2], "   300.0");
    }
}

// stype_fishing_port_inner_excavation: the fishing-port formula, eta 1.0,
// Ap 0.499 m2, psi 2.504 m; skin friction 690 (sand) + 240 (clay) kN/m; pile
// weight 77.27 kN; the bearing layer 2.5 m N 50 (250 kN/m) and the
// negative friction PNF 601.0 kN; 1.5 sigma_a As = 210000 x 0.030807 = 6469.47 kN
// (As as computed, to the mm2; rounded to 0.031 it gave 6510 kN).
// Ra = Ru / 2.5 - W with Ru = 200 eta N Ap + 930 psi; the negative-friction
// checks hold Ra against Ru'/1.2 - PNF (Ru' = 250 psi + 200 eta N Ap) and
// against 1.5 sigma_a As - PNF = r1(6469.47 - 601.0) = 5868.5.
TEST(NCapRuns, FishingPortTipTakesNAtMostFifty) {
    struct Case {
        const char* what;
        double n;
        const char* n_shown;
        double ra, ru2, cap, body;
    };
    const Case cases[] = {
        // Ru = r1(3992 + 2328.72) = 6320.7; Ra = r1(2528.28 - 77.27) = 2451.0;
        // Ru' = 626.0 + 3992.0 = 4618.0, 4618.0 / 1.2 - 601.0 = 3247.3.
        {"N 40 as given", 40.0, "40.0", 2451.0, 4618.0, 3247.3, 5868.5},
        // N 150 taken as 50: Ru = r1(4990 + 2328.72) = 7318.7; Ra = r1(2927.48 -
        // 77.27) = 2850.2; Ru' = 626.0 + 4990.0 = 5616.0, 5616.0 / 1.2 - 601.0
        // = 4079.0. Uncapped: Ra 6842.2 against the pile body's 5868.5 (1.166,
        // OUT) and Ru'/1.2 - PNF = 12395.7.
        {"N 150 taken as 50", 150.0, "50.0", 2850.2, 5616.0, 4079.0, 5868.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project_input d = loads_test::sample("tests/fixtures/documents/stype_fishing_port_inner_excavation.pxn");
        ASSERT_EQ(d.Drive_method, 3);
        d.Drv_nres[0] = c.n;
        const Chapters ch = run_report(d);
        EXPECT_DOUBLE_EQ(value(ch.sij, "CW_SIJ07.PFM", "01"), std::atof(c.n_shown));
        EXPECT_DOUBLE_EQ(value(ch.sij, "CW_SIJ07.PFM", "08"), c.ra);
        EXPECT_DOUBLE_EQ(value(ch.sym, "CW_SYM08.PFM", "03"), std::atof(c.n_shown));
        EXPECT_DOUBLE_EQ(value(ch.sym, "CW_SYM24.PFM", "01"), c.ru2);
        EXPECT_NEAR(value(ch.sym, "CW_SYM24.PFM", "03"), c.cap, 0.11);
        EXPECT_DOUBLE_EQ(value(ch.sym, "CW_SYM24.PFM", "10"), c.body);
        EXPECT_EQ(slot(ch.sym, "CW_SYM24.PFM", "09"), "0.030807");
        // Both negative-friction checks hold.
        EXPECT_EQ(slot(ch.sym, "CW_SYM24.PFM", "12"), "OK ");
        EXPECT_EQ(slot(ch.sym, "CW_SYM24.PFM", "14"), "OK ");
    }
}

}  // namespace
