// The pile result writers line by line: the springs, the design conditions,
// the bearing and negative-friction blocks, the choice of the governing
// negative-friction case, the pile-head joint block of "cwall2.sik" and the
// section stress file.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "cw_dkei.h"
#include "kui_ru.h"
#include "kui_strs.h"
#include "kui_tou.h"
#include "p_kuihan.h"

namespace {

using calc_test::split_lines;

std::string written(const std::function<void(std::FILE*)>& write) {
    tqr::test::TempFolder tmp;
    const std::string path = tmp.file("out.sik");
    std::FILE* fp = tqr::text::open(path.c_str(), "w");
    write(fp);
    std::fclose(fp);
    return tqr::test::read_bytes(path);
}

// A run state of one superstructure case per entry of kinds (case_kind), at
// tide 0, with one pile row.
std::unique_ptr<cwall_state> state(std::vector<int> kinds, int rows = 1) {
    auto st = std::make_unique<cwall_state>();
    gaibu& g = st->g;
    g.kui_hon = rows;
    st->r.hich.n = rows;
    g.case_cnt = g.nami_cnt = static_cast<int>(kinds.size());
    g.jbu_case_cnt = g.case_cnt;
    std::snprintf(g.choi_nm[0], CHOI_NM_LEN, "%s", "H.W.L.");
    g.ref_el = 2.0;
    g.choi[0] = 0.5;  // elevation 1.5
    g.yoatu_sw[0] = 2;
    for (std::size_t c = 0; c < kinds.size(); ++c) g.case_kind[c] = kinds[c];
    st->ka_case.n = g.case_cnt;
    return st;
}

TEST(KuihanSprings, FiveExponentValuesInTheOrderOfTheLabel) {
    auto st = state({1}, 2);
    st->kui_kiso.push_back(std::make_unique<kui_kiso>());
    kui_kiso& k = *st->kui_kiso[0];
    // Kept as K3, K4, K1, K2.
    const double kk[2][4] = {{3, 4, 1, 2}, {30000, 40000, 10000, 20000}};
    for (int r = 0; r < 2; ++r)
        for (int j = 0; j < 4; ++j) k.kk[r][j] = kk[r][j];
    k.kv[0] = 5;
    k.kv[1] = 0.5;
    EXPECT_EQ(written([&](std::FILE* fp) { p_k1234(fp, *st, 0); }),
              "$K1 K2 K3 K4 Kv\r\n"
              "1.000000e+00 2.000000e+00 3.000000e+00 4.000000e+00 5.000000e+00\r\n"
              "1.000000e+04 2.000000e+04 3.000000e+04 4.000000e+04 5.000000e-01\r\n");
}

TEST(KuihanDesignConditions, PipeLineEndsInTheJointOrInZero) {
    // Hand calculation for D 800 mm, t 12 mm: A = pi/4 (0.8^2 - 0.776^2) =
    // 0.0297069 m2 -> 297.07 cm2; I = pi/64 (0.8^4 - 0.776^4) = 0.00230632 m4
    // -> 230632 cm4 (rounded to 6 and 8 decimals in m units first).
    struct Case {
        int umu;
        const char* tail;
    } cases[] = {{0, " 0.0"}, {1, " 8.500000"}};
    for (const Case& cs : cases) {
        auto st = state({1});
        gaibu& g = st->g;
        hich& h = st->r.hich;
        g.sentan_sw = 1;
        g.dasetu_sw = 1;
        g.taiyo_y = 50.7;
        g.kui_teigen1[0] = g.kui_teigen2[0] = 1.0;
        g.tugite_umu[0] = cs.umu;
        h.d[0] = 0.8;
        h.t1[0] = 0.012;
        h.len_net[0] = 19.0;
        h.x[0] = 2.0;
        h.tugite_kan[0] = 2.5;
        h.tugite[0] = cs.umu == 1 ? 8.5 : 1e38;
        const auto lines = split_lines(written([&](std::FILE* fp) { p_sekkei_jk(fp, *st, "$設計条件\n", false); }));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "1 1 50");  // the service life as whole years
        EXPECT_EQ(lines[2], std::string("800.000000 12.000000 19.000000 0.000000 230632.000000 297.070000 2.000000 "
                                        "0.000000 0.000000 0.000000 0.000000 0 3.300000 1.000000 1.000000") +
                                cs.tail);
    }
}

p_ru_uckm driven_record() {
    p_ru_uckm r;
    r.sou.cnt = 3;
    const double l[3] = {2, 3, 4}, n[3] = {5, 0, 30}, c[3] = {0, 40, 0};
    const int sw[3] = {SOU_SHI_X_FU_O, SOU_SHI_O_FU_O, SOU_SHIJI};
    for (int i = 0; i < 3; ++i) {
        r.sou.l[i] = l[i];
        r.sou.n[i] = n[i];
        r.sou.c[i] = c[i];
        r.sou.c_lim[i] = c[i];
        r.sou.sw[i] = sw[i];
        r.sou.f_sn[i] = 2 * n[i] * l[i];
        r.sou.f_cl[i] = c[i] * l[i];
    }
    r.shiji_no = 2;
    r.a_sen = 0.503;
    r.d_sen = r.w_sen = 0.8;
    r.u = 2.513;
    r.alpha = 0.75;  // taken: 3.0 m of embedment over 5 x 0.8 m
    r.alpha_tip = 0.75;
    r.alpha_in = 1.0;
    r.embed = 3.0;
    r.pnf = 123.4;
    return r;
}

TEST(KuihanBearing, DrivenBlockLinesAndLayersWithoutBearingFriction) {
    auto st = state({1});
    st->g.sen_n[0] = 40;
    st->g.hei_n[0] = 30;
    const auto lines = split_lines(written([&](std::FILE* fp) { p_uckm_ru(1, fp, st->g, driven_record(), 0, 0); }));
    ASSERT_EQ(lines.size(), 12u);  // label, head, 3 layers, 7 value lines
    EXPECT_EQ(lines[0], "$ 打ち込み鋼管杭 ");
    EXPECT_EQ(lines[1], "0 0 3 0 0 0");
    // A layer whose friction does not act in the bearing check prints no N.
    EXPECT_EQ(lines[2], "2.000000 0.000000 20.000000 0.000000 0.000000 0");
    EXPECT_EQ(lines[3], "3.000000 0.000000 0.000000 40.000000 120.000000 0");
    // The ratio taken, then the embedment into the bearing layer and the ratio as typed.
    EXPECT_EQ(lines[6], "40.000000 30.000000 0.503000 0.000000 0.000000 0.800000 0.750000 3.000000 1.000000");
    EXPECT_EQ(split_lines(written([&](std::FILE* fp) { p_uckm_ru(0, fp, st->g, driven_record(), 0, 0); }))[0],
              "0 0 3 0 0 0");
}

TEST(KuihanBearing, InnerExcavatedTipLineByTipTreatment) {
    struct Case {
        int dasetu, sri;
        const char* tip;
    } cases[] = {
        {2, 1, "0.500000 5000.000000 25.000000 2.000000 0.800000"},
        {2, 2, "0.500000 5000.000000 2.000000 0.000000 0.800000"},
        {2, 4, "0.500000 5000.000000 0.000000 0.000000 0.800000"},
        {2, 5, "0.500000 4500.000000 700.000000 0.000000 0.800000"},
        {2, 6, "0.500000 5000.000000 0.000000 0.000000 0.800000"},  // any other treatment
        {3, 1, "2.000000 25.000000 0.500000 0.000000 0.800000"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.sri);
        auto st = state({1});
        st->g.dasetu_sw = cs.dasetu;
        p_ru_nkbr r;
        r.sri = cs.sri;
        r.a_sen = 0.5;
        r.qd = 5000;
        r.qd_kei = 4500;
        r.sen_ref = 700;
        r.v1 = 2;
        r.v2 = 25;
        r.d_sen = 0.8;
        const auto lines = split_lines(written([&](std::FILE* fp) { p_nkbr_ru(1, fp, st->g, r, 0, 0); }));
        ASSERT_EQ(lines.size(), 9u);  // no layers
        EXPECT_EQ(lines[0], "$   中堀杭");
        EXPECT_EQ(lines[1], std::string("0 ") + std::to_string(cs.sri) + " 0 0 0 0");
        EXPECT_EQ(lines[3], cs.tip);
    }
    // A pulled pile carries no tip area and no qd.
    auto st = state({1});
    st->g.dasetu_sw = 2;
    p_ru_nkbr pulled;
    pulled.hiki = 1;
    pulled.sri = 2;
    pulled.v1 = 3;
    EXPECT_EQ(split_lines(written([&](std::FILE* fp) { p_nkbr_ru(1, fp, st->g, pulled, 0, 0); }))[3],
              "0.000000 0.000000 3.000000 0.000000 0.000000");
}

// An inner-excavated H-section: the tip line ends with the flange width B,
// the line of the results begins with the depth H; the report reads its H
// and B from these two places. A pipe gives its diameter in both.
TEST(KuihanBearing, InnerExcavatedTipCarriesHeightAndWidth) {
    struct Case {
        const char* what;
        double h, b;  // the record's tip width and tip diameter
        const char* tip;
        const char* results;
    } cases[] = {
        {"H-section 0.426 x 0.405", 0.426, 0.405, "0.173000 4800.000000 40.000000 2.000000 0.405000",
         "0.426000 1.662000 2.500000 2106.800000 842.700000 459.375000"},
        {"pipe 0.8", 0.8, 0.8, "0.173000 4800.000000 40.000000 2.000000 0.800000",
         "0.800000 1.662000 2.500000 2106.800000 842.700000 459.375000"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto st = state({1});
        st->g.dasetu_sw = 2;
        p_ru_nkbr r;
        r.sri = 1;
        r.a_sen = 0.173;
        r.qd = 4800;
        r.v1 = 2;
        r.v2 = 40;
        r.w_sen = k.h;
        r.d_sen = k.b;
        r.u = 1.662;
        r.fs = 2.5;
        r.ru = 2106.8;
        r.ra = 842.7;
        r.p = 459.375;
        const auto lines = split_lines(written([&](std::FILE* fp) { p_nkbr_ru(1, fp, st->g, r, 0, 0); }));
        ASSERT_EQ(lines.size(), 9u);  // no layers
        EXPECT_EQ(lines[3], k.tip);
        EXPECT_EQ(lines[7], k.results);
    }
}

TEST(KuihanNegativeFriction, LayersAboveAndFromTheBearingLayer) {
    auto st = state({1, 2});
    gaibu& g = st->g;
    g.sen_n[0] = 40;
    g.hei_n[0] = 30;
    g.uckm_alpha[0] = 1.0;  // typed; Ru' takes the ratio the bearing took, whichever way the case loads the pile
    const auto lines = split_lines(written([&](std::FILE* fp) { p_uckm_negf(fp, g, driven_record(), 0, 1); }));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "0 0 3 2 0 H.W.L. 1.500000 0 2 0 1");
    // The driven block gives qu = 2c of a negative-friction layer.
    EXPECT_EQ(lines[3], "3.000000 0.000000 0.000000 80.000000 0.000000 0");
    EXPECT_EQ(lines[4], "4.000000 30.000000 0.000000 0.000000 0.000000");  // five values, no flag
    EXPECT_EQ(lines[7], "0.800000  2.513000  0.503000  0.800000");
    EXPECT_EQ(lines[8], "40.000000 30.000000 35.000000 0.000000 0.750000");
    // A tip N above 50 is printed as the static formula takes it: 50.
    g.sen_n[0] = 120;
    const auto capped = split_lines(written([&](std::FILE* fp) { p_uckm_negf(fp, g, driven_record(), 0, 1); }));
    ASSERT_EQ(capped.size(), 9u);
    EXPECT_EQ(capped[8], "50.000000 30.000000 40.000000 0.000000 0.750000");

    // Without a bearing layer every layer takes the five-value form.
    p_ru_nkbr r;
    r.sou.cnt = 2;
    r.sou.n[0] = 10;
    r.sou.n[1] = 0;
    r.sou.c[1] = r.sou.c_lim[1] = 30;
    r.sri = 4;
    r.sen_ref = 3000;
    g.dasetu_sw = 2;
    const auto nk = split_lines(written([&](std::FILE* fp) { p_nkbr_negf(fp, g, r, 0, 0); }));
    ASSERT_EQ(nk.size(), 8u);
    EXPECT_EQ(nk[1], "1 4 2 0 0 H.W.L. 1.500000 0 1 0 1");  // the last layer has no N: clay tip
    EXPECT_EQ(nk[2], "0.000000 10.000000 0.000000 0.000000 0.000000");
    EXPECT_EQ(nk[3], "0.000000 0.000000 0.000000 30.000000 0.000000");
    EXPECT_EQ(nk[7], "3000.000000");
}

// Negative-friction records of the cases: Ra and the two reserves.
void neg_records(cwall_state& st, const std::vector<std::array<double, 3>>& v) {
    st.p_neg_f.resize(v.size());
    st.p_ru_uckm.resize(v.size());
    for (std::size_t c = 0; c < v.size(); ++c) {
        auto f = std::make_shared<p_neg_f>();
        f->ra = v[c][0];
        f->ru2_pnf = v[c][1];
        f->sa_as_pnf = v[c][2];
        st.p_neg_f[c][0] = f;
        st.p_ru_uckm[c][0] = std::make_shared<p_ru_uckm>(driven_record());
    }
}

TEST(KuihanNegativeFriction, GoverningCase) {
    struct Case {
        const char* what;
        std::vector<int> kinds;
        std::vector<std::array<double, 3>> rec;
        int uplift_tide, nami, expect;
    } cases[] = {
        {"largest ratio", {1, 1, 1}, {{100, 500, 1000}, {100, 200, 1000}, {100, 1000, 400}}, 0, 3, 1},
        {"second ratio", {1, 1}, {{100, 500, 1000}, {100, 1000, 150}}, 0, 2, 1},
        {"tie keeps the earlier", {1, 1}, {{100, 200, 1000}, {100, 200, 1000}}, 0, 2, 0},
        {"no reserve governs", {1, 1, 1}, {{100, 200, 1000}, {100, 0.0, 1000}, {100, -50, 1000}}, 0, 3, 1},
        {"no steel reserve governs", {1, 1}, {{100, 200, 1000}, {100, 500, 0.0}}, 0, 2, 1},
        {"trough with uplift skipped", {1, 2}, {{100, 500, 1000}, {100, -5, 1000}}, 1, 2, 0},
        {"earthquake cases not compared", {1, 1}, {{100, 500, 1000}, {100, -5, 1000}}, 0, 1, 0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.what);
        auto st = state(cs.kinds);
        st->g.nami_cnt = cs.nami;
        st->g.yoatu_sw[0] = cs.uplift_tide == 1 ? 1 : 2;
        neg_records(*st, cs.rec);
        EXPECT_EQ(neg_f_case(*st, 0), cs.expect);
    }
}

TEST(KuihanNegativeFriction, SectionIsOneZeroWhenNoRowIsMarked) {
    auto st = state({1});
    st->g.dasetu_sw = 1;
    EXPECT_EQ(written([&](std::FILE* fp) { p_neg_f_sec(fp, *st); }), "$ 負の周辺摩擦の検討\r\n0\r\n");

    // A marked row prints the block of its governing case and three lines.
    st->g.neg_f_umu[0] = 1;
    neg_records(*st, {{100, 500, 1000}});
    st->p_neg_f[0][0]->ru2 = 700;
    st->p_neg_f[0][0]->as = 0.0297;
    const auto lines = split_lines(written([&](std::FILE* fp) { p_neg_f_sec(fp, *st); }));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[11], "123.400000 700.000000 100.000000");
    EXPECT_EQ(lines[12], "0.000000 0.000000 0.000000 0.029700 0.000000");
    EXPECT_EQ(lines[13], "500.000000 1000.000000");
}

TEST(Cwall2File, JointBlockKeepsPushInAndPullOutColumnsApart) {
    auto st = state({1, 2, 1});
    st->g.yoatu_sw[0] = 1;
    hich& h = st->r.hich;
    h.oshi_h[0] = 1.5;
    h.hiki_h[0] = 1.2;
    h.d[0] = 0.8;
    h.umekomi_v[0] = 0.1;
    h.heri[0] = 0.6;
    auto rec = [](int oshi) {
        auto k = std::make_shared<kui_tou>();
        k->oshi_sw = oshi;
        k->tv = 1;
        k->th = 2;
        k->ta = 3;
        k->pv = 4;
        k->ph = 5;
        k->pm = 6;
        k->V = 7;
        k->H = 8;
        k->M = 9;
        k->le = 10;
        k->D = 11;
        k->h = 12;
        k->a = 13;
        k->b = 14;
        k->hd = 15;
        return k;
    };
    // Entry 2 x case + row; case 2 was never filled.
    st->kui_tou = {rec(1), nullptr, rec(2), nullptr};
    const auto lines = split_lines(written([&](std::FILE* fp) { p_cwall2(fp, *st); }));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("$osnk.h", 0) != 0) ++at;
    ASSERT_LT(at + 25, lines.size());
    EXPECT_EQ(lines[at - 1], "1.500000 1.200000 0.000000 0.000000 0.800000 0.100000 0.600000");
    const std::vector<std::string> expect = {
        "3",
        "$ケース番号  0",
        "H.W.L. 1.500000 0 1 2",
        "1 0",
        "0.000000 0.000000 0.000000",
        "1.000000 0.0 2.000000 3.000000 3.000000",
        "4.000000 0.0 5.000000 6.000000 7.000000 8.000000 9.000000",
        "10.000000 11.000000 12.000000 13.000000 0.0 14.000000 15.000000",
        "$ケース番号  1",
        "H.W.L. 1.500000 0 2 1",  // trough at a tide with uplift
        "2 0",
        "0.000000 0.000000 0.000000",
        "0.0 1.000000 2.000000 3.000000 3.000000",
        "0.0 4.000000 5.000000 6.000000 7.000000 8.000000 9.000000",
        "10.000000 11.000000 0.0 13.000000 12.000000 14.000000 15.000000",
        "$ケース番号  2",
        "H.W.L. 1.500000 0 1 2",
        "0 0",
        "0.000000 0.000000 0.000000",
        "0.0 0.0 0.0 0.0 0.0",
        "0.0 0.0 0.0 0.0 0.0 0.0 0.0",
        "0.0 0.0 0.0 0.0 0.0 0.0 0.0",
        "$cwdk.h   カーテンウオールの断面計算：許容応力度法",
    };
    for (std::size_t i = 0; i < expect.size(); ++i) EXPECT_EQ(lines[at + 1 + i], expect[i]) << i;
    // An unloaded face and the closing pair of lines.
    EXPECT_EQ(lines[at + 24], "　 0.000000 0 2 0.000000 0.000000 0.000000 0.000000 2");
    EXPECT_EQ(lines.back(), "0");
    EXPECT_EQ(lines[lines.size() - 2], "$軸直角方向の外力の算定");
}


TEST(KuihanLayerConstants, ThicknessChangesWithinFiveMillimetresAboveTheJoint) {
    // Vertical pipe D 800, t1 14 / t2 12 mm, elements of 1 m from the head
    // (no corrosion): the third element's top lies 2.0 m down.
    struct Case {
        double joint;
        const char* third;
    } cases[] = {{2.003, "12.000000"}, {2.006, "14.000000"}, {1.999, "12.000000"}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.joint);
        auto st = state({1});
        st->g.deg_rad = 0.01745329252;
        st->g.ref_el = 3.0;
        hich& h = st->r.hich;
        h.d[0] = 0.8;
        h.t1[0] = 0.014;
        h.t2[0] = 0.012;
        h.tugite[0] = cs.joint;
        st->kui_kiso.push_back(std::make_unique<kui_kiso>());
        kui_elm& e = st->kui_kiso[0]->elm[0];
        e.n = 3;
        e.hh.assign(3, 1.0);
        e.d.assign(3, 0.8);
        e.a.assign(3, 0.0);
        e.ii.assign(3, 0.0);
        const auto lines =
            split_lines(written([&](std::FILE* fp) { p_kakuso(fp, *st, "$各層での杭の諸常数\n", true, false); }));
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[1], "$ 前杭");
        EXPECT_EQ(lines[2], "3");
        EXPECT_EQ(lines[3], "3.000000 2.000000 1.000000 800.000000 14.000000 0.000000 0.000000");
        EXPECT_EQ(lines[5], std::string("1.000000 0.000000 1.000000 800.000000 ") + cs.third + " 0.000000 0.000000");
    }
}

TEST(KuihanCaseLines, KindSideAndUpliftFlagsByHeader) {
    // Cases: wave kind 3, wave kind 4 at a tide with uplift, earthquake
    // harbour side (kind 2) at that tide.
    auto st = state({3, 4, 2});
    gaibu& g = st->g;
    g.nami_cnt = 2;
    g.yoatu_sw[0] = 1;
    mlkacase(st->ka_case, 3);
    st->ka_case.n = 3;
    for (int c = 0; c < 3; ++c) {
        st->kui_f[c] = std::make_unique<kui_f>();
        st->p_kui_strs.push_back(std::make_shared<p_kui_strs>());
        st->p_kui_strsr.push_back(std::make_shared<p_kui_strs>());
    }
    auto first = [&](const std::function<void(std::FILE*)>& w) { return split_lines(written(w)); };
    const char* ecc[] = {"H.W.L. 1.500000 0 1", "H.W.L. 1.500000 0 2", "H.W.L. 1.500000 1 2"};
    for (int c = 0; c < 3; ++c) EXPECT_EQ(first([&](std::FILE* fp) { p_kui_ecc(fp, *st, c); })[1], ecc[c]);
    const auto strs = first([&](std::FILE* fp) { p_kui_strs_sec(fp, *st, "$ 杭の応力を求める \n"); });
    const auto shiji = first([&](std::FILE* fp) { p_shiji(fp, *st); });
    // Stress header: uplift for both trough-side cases; bearing header: only
    // for the wave case.
    EXPECT_EQ(strs[1], "H.W.L. 1.500000 0 1 2");
    EXPECT_EQ(strs[4], "H.W.L. 1.500000 0 2 1");
    EXPECT_EQ(strs[7], "H.W.L. 1.500000 1 2 1");
    EXPECT_EQ(shiji[1], "H.W.L. 1.500000 0 1 2");
    EXPECT_EQ(shiji[3], "H.W.L. 1.500000 0 2 1");
    EXPECT_EQ(shiji[5], "H.W.L. 1.500000 1 2 2");
}

}  // namespace
