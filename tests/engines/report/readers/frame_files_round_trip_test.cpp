// Round trip of the frame files: the frame method of the calculation engine
// writes "FRM_SGN.SIK" and "FRM_DAT.SIK" for two pile rows and a pile case
// of limit-state design, and the report's readers take back the model of
// the first case and every result block; the report generator runs on a
// whole run of the frame method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "frm.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "set_tskj.h"

namespace {

TEST(FrameFilesRoundTrip, ReportReadsWhatTheFrameMethodWrites) {
    report_test::InFolder dir;
    gaibu g;
    g.young = 2.0e8;
    g.deg_rad = 0.01745329252;
    g.sentan_sw = 2;
    g.dasetu_sw = 1;
    g.kui_kan = 2.5;
    g.fck_jbu = 30.0;
    g.neire_x = 2.5;
    g.jbu_kmen_el = 2.0;
    g.case_cnt = 3;
    g.jbu_case_cnt = g.nami_cnt = 2;
    std::snprintf(g.choi_nm[0], CHOI_NM_LEN, "H.W.L.");
    hich h;
    dosit soil[KUI_ROW_MAX];
    h.n = 2;
    for (int r = 0; r < 2; ++r) {
        g.kui_teigen1[r] = g.kui_teigen2[r] = 1.0;
        g.fsk[r].n = 1;
        g.fsk[r].btm[0] = -999.0;
        h.x[r] = 1.0 + 3.0 * r;
        h.len[r] = h.len_net[r] = 18.5;
        h.d[r] = 0.8;
        h.t1[r] = 0.012;
        h.tugite[r] = 1e38;
        h.oshi_h[r] = 1.5;
        h.kakudo[r] = 5.0 * r;
        soil[r].n = 1;
        soil[r].dep[0] = 5.5;
        soil[r].atu[0] = 999.0;
        soil[r].kh[0] = 20000.0;
        soil[r].dep[1] = 999.0;
    }
    h.x_sum = 5.0;
    h.x_cen = 2.5;
    h.dx[0] = 1.5;
    h.dx[1] = -1.5;
    kt_kui kt;
    hk_kui hk;
    hni_state st{g, kt, hk, h, soil};
    for (int f = 0; f < 3; ++f) {
        st.ki_kind.push_back(0);
        st.ki_side.push_back(1);
        st.V.push_back(2000.0);
        st.H.push_back(-300.0 + 100.0 * f);
        st.M.push_back(500.0);
    }
    st.loads = [](int, tskj& pile, tskj& plate) {
        mal_tskj(pile, 1);
        mal_tskj(plate, 1);
        tskj_put(pile, 0, 2, 0.0, 5.5, -20.0, -5.0);
        pile.n = 1;
        plate.n = 0;
    };
    cwall_frm_run(st);

    Report rp;
    rp.kui_hon = 2;
    rp.n_case = 2;
    read_frm_sgn(rp);
    read_frm_dat(rp);
    // The model of the first case: every node of both rows and the
    // superstructure node; a hinged tip carries support code 1.
    const int n0 = st.kui_kiso[0].elm[0].n, n1 = st.kui_kiso[0].elm[1].n;
    ASSERT_EQ(rp.frm_nn, n0 + 1 + n1 + 1 + 1);
    ASSERT_EQ(rp.frm_nm, n0 + n1 + 2);
    EXPECT_DOUBLE_EQ(rp.frm_node[0].x, -1.5);
    EXPECT_DOUBLE_EQ(rp.frm_node[0].y, 2.0);
    EXPECT_DOUBLE_EQ(rp.frm_node[n0].y, 2.0 - 18.5);
    EXPECT_EQ(rp.frm_node[n0].code, 1);
    EXPECT_EQ(rp.frm_node[0].code, 3);
    EXPECT_EQ(rp.frm_mem[rp.frm_nm - 1].nj, n0 + 1);
    EXPECT_DOUBLE_EQ(rp.frm_mem[rp.frm_nm - 1].e, 2.8e7);  // fck 30
    // Results of the two superstructure cases only.
    ASSERT_EQ(rp.frm_res.size(), 2u);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) {
            const FrmRes& f = rp.frm_res[c][r];
            const kui_ms& ms = st.vhm[c].ms[r];
            ASSERT_EQ(f.n, ms.n);
            EXPECT_NEAR(f.mom[0], ms.mom[0], 5e-7);
            EXPECT_NEAR(f.sen[f.n - 1], ms.sen[ms.n - 1], 5e-7);
            EXPECT_NEAR(f.m1, st.vhm[c].mmax_t[r], 5e-7);
            EXPECT_NEAR(f.s2, st.vhm[c].mmax_x[r], 5e-7);
            EXPECT_NEAR(f.y2, 2.0 - 18.5 * std::cos(5.0 * r * M_PI / 180), 5e-4);
        }
}

}  // namespace

namespace {

// tqrcal by the frame method on the sample, then the report generator on the
// whole run, in both design methods.
TEST(FrameFilesRoundTrip, ReportGeneratorRunsOnTheWholeRun) {
    for (int design : {0, 1}) {
        SCOPED_TRACE(design);
        Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
        d.Calc_method = 1;
        d.Design_method = design;
        if (design == 1) calc_test::limit_state(d);
        tqr::test::ProgramFolder pf;
        calc_test::prepare_report_run(pf, d, "SAMPLE");
        const auto cal = pf.run("tqrcal");
        ASSERT_EQ(cal.exit_code, 0) << cal.err;
        const auto prn = pf.run("tqrprn");
        EXPECT_EQ(prn.exit_code, 0) << prn.err;
        EXPECT_EQ(prn.err, "");
    }
}

}  // namespace
