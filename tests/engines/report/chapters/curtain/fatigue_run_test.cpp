// A fatigue wave that loads the curtain plate not at all (its height 0) has
// a zero steel stress range: the whole run reports it as an unlimited life,
// where the report generator used to refuse the engine's record for its
// infinite life.
#include <gtest/gtest.h>

#include <string>

#include "../../../calc/calc_input_util.h"
#include "../../../calc/loads_util.h"

namespace {

TEST(FatigueRun, AWaveWithoutLoadIsAnUnlimitedLife) {
    Project_input d = loads_test::sample("SOIHA.pxn");
    ASSERT_GT(d.CWhg_data.Hg_n, 0);
    d.CWhg_data.Hg_h[0] = 0.0;
    d.CWhg_data.Hg_h13[0] = 0.0;
    tqr::test::ProgramFolder pf;
    calc_test::prepare_report_run(pf, d, "SOIHA");
    const auto cal = pf.run("tqrcal");
    ASSERT_EQ(cal.exit_code, 0) << cal.err;
    const auto prn = pf.run("tqrprn");
    EXPECT_EQ(prn.exit_code, 0) << prn.err;
}

}  // namespace
