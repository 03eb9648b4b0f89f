// The section stress file "kuihan2.sik": the check at every element
// boundary of every pile row and case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "calc_input_util.h"
#include "cwall_steps.h"
#include "hni.h"
#include "kui_strs.h"

namespace {

using calc_test::split_lines;

TEST(SectionStressFile, FiveLinesPerElementDownTheRows) {
    auto st = std::make_unique<cwall_state>();
    st->g.kui_hon = 2;
    st->r.hich.n = 2;
    st->g.ouryoku_sw = 1;
    st->hni = std::make_shared<hni_state>(st->g, st->kt, st->hk, st->r.hich, st->r.dosit);
    for (int p = 0; p < 2; ++p) {
        kui_jyosu& j = st->hni->kui_jyosu[p];
        j.n = p == 0 ? 2 : 1;  // the rear row lowered to its joint
        j.case_n = 2;
        j.row = p;
        for (auto* v : {&j.r, &j.a, &j.z, &j.dz, &j.elm.bt, &j.chk[KUI_CHK_LK], &j.chk[KUI_CHK_LR]}) v->assign(3, 0.0);
        j.r[0] = 0.275;
        j.a[0] = 0.0297;
        j.z[0] = 0.00577;
        j.dz[0] = 1.5;
        j.elm.bt[0] = 0.35;
        // The pile constants keep the buckling length of the case checked
        // last; each point prints its own case's.
        j.chk[KUI_CHK_LK][0] = 9.9;
        j.chk[KUI_CHK_LR][0] = 36.0;
        j.kui_pt.resize(2);
        for (auto& b : j.kui_pt) b.pt.resize(3);
        kui_pt_rec& pt = j.kui_pt[1].pt[0];
        pt.N = 500;
        pt.M = 300;
        pt.sta = 140000;
        pt.sta_t = 140000;
        pt.sca = 120000;
        pt.sc = 16835;
        pt.sb = 52000;
        pt.hi = 0.57;
        pt.st = 35165;
        pt.ss = 68835;
        pt.grade.sa = 140;
        pt.grade.ka = 0.82;
        pt.grade.kb = 1200000;
        pt.cw_w = 12.5;
        pt.lk = 6.2;
        pt.lr = 22.545;
        pt.l_ltb = 3.1, pt.bl_h = 1.2, pt.bl_depth = 1.9;
    }
    tqr::test::TempFolder tmp;
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(tmp.path().c_str()), 0);
    p_kuihan2(*st);
    const auto lines = split_lines(tqr::test::read_bytes(tmp.file("kuihan2.sik")));
    ASSERT_EQ(chdir(old), 0);
    // Head, two counts, then per case: two labels and 5 x (2 + 1) lines.
    ASSERT_EQ(lines.size(), 4u + 2 * (2 + 15));
    EXPECT_EQ(lines[0], "$各断面での応力照査");
    EXPECT_EQ(lines[1], "1 2 2");
    EXPECT_EQ(lines[2], "2");
    EXPECT_EQ(lines[3], "1");
    EXPECT_EQ(lines[4], "$前杭");
    EXPECT_EQ(lines[15], "$後杭");
    const std::size_t c1 = 4 + 17;  // case 1, front row
    EXPECT_EQ(lines[c1], "$前杭");
    EXPECT_EQ(lines[c1 + 1], "0 500.000000 300.000000 620.000000 27.500000 22.545000 140.000000 120.000000");
    EXPECT_EQ(lines[c1 + 2], "297.000000 5770.000000 0.350000 1.500000 16.835000 52.000000");
    EXPECT_EQ(lines[c1 + 3], "0.570000 35.165000 140.000000 68.835000 140.000000");
    EXPECT_EQ(lines[c1 + 4], "0 140 0 0 0 0 0 0 0 0.820000");
    // A pipe: no flange; then the lateral-torsional length, h and 1/beta of
    // the point's case.
    EXPECT_EQ(lines[c1 + 5], "1200000.000000 12.500000 0.000000 0.000000 3.100000 1.200000 1.900000");
    EXPECT_EQ(lines[c1 + 11], "$後杭");
    EXPECT_EQ(lines[c1 + 12].substr(0, 2), "1 ");
}

}  // namespace
