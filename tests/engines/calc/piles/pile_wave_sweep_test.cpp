// The wave force on the piles of whole tqrcal runs as the curtain-plate
// bottom rises from -5.0 to the superstructure bottom: the loaded part of
// the piles only grows (from the plate bottom, or the still water level
// where no plate reaches below it, to the ground), so the force never falls.
// SAMPLE studied at its H.H.W.L. +2.8 alone, so that every plate bottom up
// to the water level is one the wave reaches; hand values of both ends in
// pile_wave_test (linear wave theory, Morison's drag, rho = w0/9.81) worked with the run's L
// 81.441 m (g 9.81): 6.023 kN a pile below
// -5.0, 18.043 kN from the still water level without a plate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "loads_util.h"
#include "test_support.h"

namespace {

TEST(PileWaveSweep, TheForceNeverFallsAsThePlateBottomRises) {
    Project_input base = loads_test::sample("tests/fixtures/documents/sample_1500_pipes.pxn");
    for (int t = 1; t < 4; ++t) base.Tide_case[t] = 3;
    ASSERT_DOUBLE_EQ(base.Level[1], 3.0);
    const double plates[] = {-5.0, -4.0, -3.0, -2.0, -1.0, 0.0, 1.0, 2.0, 2.75, 3.0};
    double last[2] = {0.0, 0.0};
    for (double plate : plates) {
        SCOPED_TRACE(plate);
        Project_input d = base;
        d.Level[2] = plate;
        tqr::test::ProgramFolder pf;
        const auto run = calc_test::run_tqrcal_in(pf, d);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const std::string nami = tqr::test::read_bytes(pf.file("kui_nami.sik"));
        for (int row = 0; row < 2; ++row) {
            const double F = std::fabs(calc_test::kui_nami_force(nami, 0, row));
            EXPECT_GE(F, last[row] - 1e-6) << "row " << row;
            last[row] = F;
            if (plate == -5.0) {
                EXPECT_NEAR(F, 6.023, 0.001);
            }
            if (plate == 3.0) {
                EXPECT_NEAR(F, 18.043, 0.001);
            }
        }
    }
}

}  // namespace
