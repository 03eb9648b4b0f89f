// Round trip of the bearing and negative-friction records of a pile through
// every layer the soil data of a pile row can hold: tqrcal calculates the
// sample with twenty soil layers under each pile row and the report's reader
// takes the layer lines of "kuihan.sik" back; the report generator runs on
// the whole run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "kernel/report_test_util.h"
#include "report.h"

namespace {

constexpr int LAYERS = 20;          // the soil data of a pile row holds up to 20 layers
constexpr double THICK = 0.5;       // m, every layer above the bearing layer
constexpr double N_SAND = 8.0;      // N of the sandy layers
constexpr double C0_CLAY = 20.0;    // kN/m2, cohesion of the clay layers (no increase with depth)

// Layer j of the test ground: sand on the even layers, clay on the odd
// ones; the upper half with negative skin friction (switch 2), the lower
// half without (switch 1); the last the bearing layer (switch 3).
bool clay(int j) { return j % 2 == 1 && j < LAYERS - 1; }
int fric(int j) { return j == LAYERS - 1 ? 3 : j < LAYERS / 2 ? 2 : 1; }

// The soil block of every pile row rewritten with the twenty layers, from the
// row's first layer top downward. The front end's document holds fewer
// layers than the calculation input, so the lines are made here in the
// writer's columns.
std::string with_twenty_layers(const std::string& cal, std::vector<double>& tops) {
    const std::string head = "$ 標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh or E0";
    std::vector<std::string> in = calc_test::split_lines(cal), out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != head) {
            out.push_back(in[i]);
            continue;
        }
        const int n = std::stoi(out[out.size() - 2]);
        const double top = std::stod(in[i + 1]);
        tops.push_back(top);
        out[out.size() - 2] = "      20";
        out.push_back(in[i]);
        char line[128];
        for (int j = 0; j < LAYERS; ++j) {
            const bool c = clay(j);
            // K by 1500 N for sand; by qu, E and K for clay.
            std::snprintf(line, sizeof line, "%8.3f%8.3f%8.3f%4d%4d%4d           0.000", top - THICK * j,
                          c ? C0_CLAY : 0.0, 0.0, fric(j), c ? 6 : 2, c ? 0 : static_cast<int>(N_SAND));
            out.push_back(line);
        }
        i += static_cast<std::size_t>(n);
    }
    return calc_test::join_lines(out);
}

struct LayerRun {
    tqr::test::ProgramFolder pf;
    std::vector<double> tops;  // first layer top of each row
    int rows = 0;
};

// The sample by the displacement method, or as a free-standing sheet-pile
// wall by Chang's method.
void calculate(LayerRun& run, bool report, bool chang = false) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Calc_method = 0;
    d.Design_method = 0;
    if (chang) {
        d.Struct_type = 1;
        d.Pile_rows = 1;
        d.Calc_method = 2;
        d.Joint_reduce = 100.0;
    }
    run.rows = d.Pile_rows;
    // Uplift at every checked tide rules the negative skin friction out;
    // without it at one tide the negative-friction blocks are written.
    d.Wave_uplift[0] = 2;
    // Long enough for the tip to lie well inside the bearing layer.
    for (int r = 0; r < run.rows; ++r) d.Kui_len[r] += 15.0;
    run.pf.add_program("tqrcal");
    if (report) run.pf.add_program("tqrprn");
    run.pf.add_all_data();
    tqr::test::write_bytes(run.pf.file("DMV_WIN.CAL"), with_twenty_layers(calc_test::cal_bytes(d), run.tops));
    tqr::test::write_bytes(run.pf.file("CAL_DATA"), "SAMPLE\r\n");
    tqr::test::write_bytes(run.pf.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
    ASSERT_EQ(static_cast<int>(run.tops.size()), run.rows);
    const auto out = run.pf.run("tqrcal");
    ASSERT_EQ(out.exit_code, 0) << out.err;
}

TEST(KuihanLayersRoundTrip, TwentyBearingLayersComeBack) {
    LayerRun run;
    ASSERT_NO_FATAL_FAILURE(calculate(run, false));
    report_test::InFolder dir;
    dir.put("KUIHAN.SIK", tqr::test::read_bytes(run.pf.file("kuihan.sik")));
    Report rp;
    rp.kui_hon = run.rows;
    rp.hkui_sw = 0;
    rp.kei_sw = 0;
    read_kuihan_hni(rp);
    ASSERT_GT(rp.n_case, 0);
    for (int c = 0; c < rp.n_case; ++c) {
        const Ksj& k = rp.ksj[c];
        for (int r = 0; r < rp.kui_hon; ++r) {
            SCOPED_TRACE("case " + std::to_string(c) + " row " + std::to_string(r));
            ASSERT_EQ(k.nsou[r], LAYERS);
            // Hand calculation: a layer of vertical thickness t is t / cos(angle)
            // long along a pile inclined by angle; its sand term is 2 N L and
            // its clay term c L.
            const double len = THICK / std::cos(rp.kua[r].kakudo * M_PI / 180.0);
            for (int j = 0; j < LAYERS - 1; ++j) {
                const KsjSou& s = k.sou[r][j];
                EXPECT_NEAR(s.v[0], len, 0.0015) << j;
                EXPECT_DOUBLE_EQ(s.v[1], clay(j) ? 0.0 : N_SAND) << j;
                EXPECT_NEAR(s.v[2], clay(j) ? 0.0 : 2 * N_SAND * s.v[0], 1e-5) << j;
                EXPECT_DOUBLE_EQ(s.v[3], clay(j) ? C0_CLAY : 0.0) << j;
                EXPECT_NEAR(s.v[4], clay(j) ? C0_CLAY * s.v[0] : 0.0, 1e-5) << j;
                EXPECT_EQ(s.sw, 0) << j;
            }
            // The bearing layer, the last line, is sandy and reaches the tip.
            EXPECT_GT(k.sou[r][LAYERS - 1].v[0], 0.0);
            EXPECT_DOUBLE_EQ(k.sou[r][LAYERS - 1].v[1], N_SAND);
        }
    }
    // Negative skin friction acts on the upper layers: its block of every
    // row carries all twenty layers, the nineteen above the bearing layer
    // with their flag.
    ASSERT_EQ(static_cast<int>(rp.fsm.size()), KUI_ROWS);
    for (int r = 0; r < rp.kui_hon; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const Fsm& f = rp.fsm[r];
        EXPECT_EQ(f.nsou, LAYERS);
        EXPECT_EQ(f.nsou1, LAYERS - 1);
        EXPECT_NEAR(f.sou[LAYERS - 2].v[0], THICK / std::cos(rp.kua[r].kakudo * M_PI / 180.0), 0.0015);
        EXPECT_DOUBLE_EQ(f.sou[LAYERS - 1].v[1], N_SAND);
    }
}

TEST(KuihanLayersRoundTrip, SheetPileElementTablesOfTwentyLayers) {
    // Every soil-layer top bounds an element, so the wall's element tables
    // have more rows than the twenty layers.
    LayerRun run;
    ASSERT_NO_FATAL_FAILURE(calculate(run, false, true));
    report_test::InFolder dir;
    dir.put("KUIHAN.SIK", tqr::test::read_bytes(run.pf.file("kuihan.sik")));
    Report rp;
    rp.kui_hon = 1;
    rp.hkui_sw = 0;
    rp.kei_sw = 2;
    read_kuihan_chn(rp);
    ASSERT_GT(rp.n_case, 0);
    for (int c = 0; c < rp.n_case; ++c) {
        for (const ChnTab& t : rp.chn_kui[c][0].tab) {
            EXPECT_GT(t.n, LAYERS) << c;
            // The element lengths add up to the wall below the superstructure.
            double sum = 0;
            for (int j = 0; j < t.n; ++j) sum += t.v[j][0];
            EXPECT_NEAR(sum, rp.kua[0].len, 0.0005 * t.n) << c;
        }
    }
}

TEST(KuihanLayersRoundTrip, ReportGeneratorRunsOnTwentyLayers) {
    LayerRun run;
    ASSERT_NO_FATAL_FAILURE(calculate(run, true));
    const auto prn = run.pf.run("tqrprn");
    EXPECT_EQ(prn.exit_code, 0) << prn.err;
}

}  // namespace
