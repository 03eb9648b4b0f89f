// Round trip of the pile result file of Chang's method: tqrcal calculates
// the free-standing wall of the sample by Chang's method and the report's
// reader of that method takes its "kuihan.sik" back record by record; the
// report generator runs on the whole run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "kernel/report_test_util.h"
#include "report.h"

namespace {

TEST(KuihanChnRoundTrip, TheReaderTakesTheEnginesFileBack) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Calc_method = 2;
    d.Design_method = 0;
    d.Joint_reduce = 100.0;
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
    const auto out = pf.run("tqrcal");
    ASSERT_EQ(out.exit_code, 0) << out.err;

    report_test::InFolder dir;
    dir.put("KUIHAN.SIK", tqr::test::read_bytes(pf.file("kuihan.sik")));
    Report rp;
    rp.kui_hon = 1;
    rp.hkui_sw = 0;
    rp.kei_sw = 2;
    read_kuihan_chn(rp);
    ASSERT_EQ(rp.n_case, 11);  // with the three crests that carry the uplift
    ASSERT_EQ(rp.n_kui, 1);
    for (int c = 0; c < rp.n_case; ++c) {
        const ChnKui& b = rp.chn_kui[c][0];
        for (int s = 0; s < 2; ++s) {
            // What the engine computed for each corrosion state: the top
            // displacement as the sum of its three parts, 1/beta of beta.
            EXPECT_NEAR(b.yhen[s], std::fabs(b.dl1[s] + b.dl2[s] + b.dl3[s]), 1e-6) << c;
            EXPECT_NEAR(b.beta_inv[s], std::round(1000.0 / b.beta[s]) / 1000.0, 1e-9) << c;
            // beta from the mean kh, the width and the E I it was formed with.
            EXPECT_NEAR(std::pow(b.kh[s] * b.beta_b[s] / (4.0 * b.beta_e[s] * b.beta_i[s]), 0.25), b.beta[s], 6e-4)
                << c;
        }
        // Both element tables (before and after corrosion) of the six
        // elements of the wall.
        EXPECT_EQ(b.tab[0].n, 6);
        EXPECT_EQ(b.tab[1].n, 6);
        // The profile ends at the maximum-moment point of the state after
        // corrosion; its mark list closes with the point count.
        const Kms& k = rp.kms[c];
        ASSERT_GT(k.n[0], 0);
        EXPECT_DOUBLE_EQ(k.mmax[0], b.mmax[1]) << c;
        const int marks = static_cast<int>(k.dlt[0][0]);
        EXPECT_EQ(k.dlt[0][static_cast<std::size_t>(marks)], k.n[0]) << c;
    }
}

}  // namespace

namespace {

TEST(KuihanChnRoundTrip, ReportGeneratorRunsOnTheWholeRun) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Calc_method = 2;
    d.Design_method = 0;
    d.Joint_reduce = 100.0;
    tqr::test::ProgramFolder pf;
    calc_test::prepare_report_run(pf, d, "SAMPLE");
    const auto cal = pf.run("tqrcal");
    ASSERT_EQ(cal.exit_code, 0) << cal.err;
    const auto prn = pf.run("tqrprn");
    EXPECT_EQ(prn.exit_code, 0) << prn.err;
}

}  // namespace
