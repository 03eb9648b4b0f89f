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
    pf.add_program("tqrcal");
    pf.add_program("tqrprn");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
    tqr::test::write_bytes(pf.file("CAL_DATA"), "SOIHA\r\n");
    tqr::test::write_bytes(pf.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
    const auto cal = pf.run("tqrcal");
    ASSERT_EQ(cal.exit_code, 0) << cal.err;
    const auto prn = pf.run("tqrprn");
    EXPECT_EQ(prn.exit_code, 0) << prn.err;
}

}  // namespace
