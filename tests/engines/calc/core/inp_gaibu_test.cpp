// The calculation-input reader on inputs written by the front end's writer:
// the settings, the derived values and the records.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc_input_util.h"

namespace {

using calc_test::cal_bytes;
using calc_test::read_cal;

// The template record: one vertical 800 mm pile under a 3 m beam whose
// bottom lies at +2.0; tides H.H.W.L. +2.8 (wave), H.W.L. +1.8 (wave and
// earthquake), L.W.L. 0.0 (wave), the arbitrary tide not studied; troughs at
// every tide; Goda; seabed and mound -10.0; soil tops -10, -14, -20, -26
// with the bearing layer at -26.
Project_input base() { return Default_input(); }

std::unique_ptr<calc_test::Read> read_rec(const Project_input& d) { return read_cal(cal_bytes(d)); }

TEST(InpGaib, TemplateRecordGivesDepthsCasesAndRecords) {
    auto res = read_rec(base());
    const gaibu& g = res->g;
    const inp_rec& r = res->r;

    // Depths below the bottom at +2.0.
    EXPECT_DOUBLE_EQ(g.ref_el, 2.0);
    EXPECT_DOUBLE_EQ(g.jbu_kmen_el, 2.0);
    EXPECT_DOUBLE_EQ(g.jbu_kmen, 0.0);
    EXPECT_DOUBLE_EQ(g.jbu_ten, -3.0);
    EXPECT_DOUBLE_EQ(g.cw_kabu, 6.5);
    EXPECT_DOUBLE_EQ(g.jiban, 12.0);
    EXPECT_DOUBLE_EQ(g.mound, 12.0);
    EXPECT_DOUBLE_EQ(g.hats_kabu, 12.0);
    const double choi[4] = {-0.8, 0.2, 2.0, 1.1};
    for (int t = 0; t < 4; ++t) EXPECT_NEAR(g.choi[t], choi[t], 1e-12) << t;
    EXPECT_NEAR(g.hb_jiban[0], 12.5, 1e-12);

    // Three studied tides with troughs, the earthquake pair at H.W.L.
    EXPECT_EQ(g.nami_cnt, 6);
    EXPECT_EQ(g.case_cnt, 8);
    const int kind[8] = {1, 2, 1, 2, 1, 2, 1, 2}, tide[8] = {0, 0, 1, 1, 2, 2, 1, 1};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(g.case_kind[c], kind[c]) << c;
        EXPECT_EQ(g.case_choi[c], tide[c]) << c;
    }
    EXPECT_DOUBLE_EQ(g.kh, 0.15);
    EXPECT_EQ(g.saiha_sw[0], 1);

    // Wave lengths from T 8 s over 12.8, 11.8 and 10.0 m of water (hand: the
    // dispersion roots with g 9.81, 77.592, 75.395, 70.898 m); the tide not
    // studied keeps its input length 0.
    EXPECT_NEAR(g.hacho[0], 77.592, 1e-9);
    EXPECT_NEAR(g.hacho[1], 75.395, 1e-9);
    EXPECT_NEAR(g.hacho[2], 70.898, 1e-9);
    EXPECT_EQ(g.hacho[3], 0.0);

    EXPECT_STREQ(g.choi_nm[0], "H.H.W.L");
    EXPECT_STREQ(g.choi_nm[3], "M.S.L.");
    EXPECT_EQ(g.jbu_n, 4);
    EXPECT_DOUBLE_EQ(g.jbu_taka, 3.0);
    EXPECT_EQ(res->out, "");  // the first point is the leftmost bottom point
    EXPECT_EQ(r.xy.n, 4);
    EXPECT_EQ(r.xy.x.size(), 12u);
    EXPECT_DOUBLE_EQ(r.xy.y[1], 5.0);  // elevations as written
    EXPECT_EQ(r.pxy.n, 4);
    EXPECT_EQ(r.pxy.p_int[3], 3);
    EXPECT_EQ(r.brk_name.n, 1);
    EXPECT_STREQ(r.brk_name.name[0], "a");
    EXPECT_DOUBLE_EQ(r.brk_name.w_air[0], 24.5);
    EXPECT_DOUBLE_EQ(r.brk_name.w_wat[0], 14.4);

    // Curtain plate of type 3 (height and width only): c 3.0 along the
    // wall, a 0.8 thick; overhang half the pile spacing of 3 m.
    EXPECT_DOUBLE_EQ(g.cw_sun[0], 3.0);
    EXPECT_DOUBLE_EQ(g.cw_sun[1], 0.8);
    EXPECT_DOUBLE_EQ(g.cw_hari, 1.5);
    EXPECT_EQ(g.cw_fsk_sw, 0);  // input 2: no corrosion inside
    EXPECT_EQ(g.hen_kjn_sw, 1);
    EXPECT_DOUBLE_EQ(g.young, 2.0e8);
    EXPECT_DOUBLE_EQ(g.deg_rad, 0.01745329252);

    // Corrosion zones keep their elevations; the last ends at -999.
    EXPECT_EQ(g.fsk[0].n, 3);
    EXPECT_DOUBLE_EQ(g.fsk[0].top[1], -1.0);
    EXPECT_DOUBLE_EQ(g.fsk[0].btm[0], -1.0);
    EXPECT_DOUBLE_EQ(g.fsk[0].btm[2], -999.0);
    EXPECT_DOUBLE_EQ(g.fsk[0].prot[1], 1.0);

    // One pile row: x 1.5, 31 m with 1 m embedded, joint at 15 m.
    const hich& h = r.hich;
    EXPECT_EQ(h.n, 1);
    EXPECT_DOUBLE_EQ(h.x[0], 1.5);
    EXPECT_DOUBLE_EQ(h.x_cen, 1.5);
    EXPECT_DOUBLE_EQ(h.dx[0], 0.0);
    EXPECT_DOUBLE_EQ(h.len_net[0], 30.0);
    EXPECT_DOUBLE_EQ(h.d[0], 0.8);
    EXPECT_DOUBLE_EQ(h.t1[0], 0.014);
    EXPECT_DOUBLE_EQ(h.t2[0], 0.012);
    EXPECT_DOUBLE_EQ(h.tugite[0], 14.0);
    EXPECT_EQ(g.tugite_umu[0], 1);
    EXPECT_DOUBLE_EQ(g.kui_heri[0], 1.1);
    EXPECT_DOUBLE_EQ(h.heri[0], 1.1);
    // The one row has a rear edge too: bottom width 3.0 - 1.5 - 0.8 / 2.
    EXPECT_DOUBLE_EQ(g.kui_heri[1], 1.1);
    EXPECT_DOUBLE_EQ(h.umekomi_v[0], 1.0);
    EXPECT_DOUBLE_EQ(h.tugite_kan[0], 3.0);  // the curtain type takes the spacing
    EXPECT_DOUBLE_EQ(g.kui_teigen1[0], 1.0);
    EXPECT_DOUBLE_EQ(g.sen_n[0], 50.0);
    EXPECT_DOUBLE_EQ(g.hei_n[0], 45.0);

    // Soil: tops at depths 12, 16, 22, 28; the last layer closed at -999.
    const dosit& s = r.dosit[0];
    EXPECT_EQ(s.n, 4);
    EXPECT_DOUBLE_EQ(s.dep[3], 28.0);
    EXPECT_DOUBLE_EQ(s.dep[4], 1001.0);
    EXPECT_DOUBLE_EQ(s.atu[0], 4.0);
    EXPECT_DOUBLE_EQ(s.atu[3], 973.0);
    EXPECT_EQ(s.layer_sw[3], 2);
    EXPECT_EQ(s.K_sw[1], 5);
    EXPECT_DOUBLE_EQ(s.n_val[1], 4.0);
    EXPECT_DOUBLE_EQ(g.shiji_dep[0], 28.0);
    EXPECT_DOUBLE_EQ(g.dosit_ten, 12.0);
    // A layer marked for negative skin friction: the drag comes from the
    // layer's consolidation, so uplift at every studied tide keeps it.
    EXPECT_EQ(g.neg_f_umu[0], 1);
    EXPECT_DOUBLE_EQ(g.qu_x, 80.0);

    // Limit-state factors in the columns 0, 1, 2, 4, and their counts.
    EXPECT_DOUBLE_EQ(g.gf_hats[0], 1.2);
    EXPECT_DOUBLE_EQ(g.gf_hats[4], 1.0);
    EXPECT_DOUBLE_EQ(g.gf_hats[3], 0.0);
    EXPECT_EQ(g.gf_jiju_cnt, 1);
    EXPECT_EQ(g.gf_hats_cnt, 2);
    EXPECT_DOUBLE_EQ(g.gm_s[2], 1.05);
    EXPECT_EQ(g.gkui_sw[3], 1);
    EXPECT_EQ(g.hibi_sw, 2);
    EXPECT_EQ(g.enka_sw, 1);
    EXPECT_DOUBLE_EQ(g.enka_w, 400.0);

    // Curtain-plate check input: flags, tide elevations and names per tide.
    const int chk[4] = {1, 1, 1, 0};
    const double el[4] = {2.8, 1.8, 0.0, 0.9};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(r.cw_siyou.chk[t], chk[t]) << t;
        EXPECT_NEAR(r.cw_siyou.tide[t], el[t], 1e-12) << t;
        EXPECT_STREQ(r.cw_siyou.tide_nm[t], g.choi_nm[t]);
        EXPECT_DOUBLE_EQ(r.cw_siyou.h_in[t], 2.0);
        EXPECT_DOUBLE_EQ(r.cw_siyou.t[t], 6.0);
        EXPECT_EQ(r.cw_siyou.l_sw[t], 1);
    }
    EXPECT_DOUBLE_EQ(r.cw_hirou.tide, 0.9);
    EXPECT_EQ(r.cw_hirou.n, 0);

    // Eight load cases, none with loads.
    for (int j = 0; j < TOHEN_MAX; ++j) {
        EXPECT_EQ(r.tohen[j][0].n, 0);
        EXPECT_EQ(r.tohen[j][1].n, 0);
    }
    EXPECT_EQ(r.gairyk.n, 0);
}

// One change of the record and what it must give.
struct Rule {
    const char* what;
    std::function<void(Project_input&)> change;
    std::function<void(const gaibu&)> check;
};

TEST(InpGaib, ForcedSwitchesAndDerivedSettings) {
    const Rule rules[] = {
        // The curtain type with a method of the free-standing wall is refused
        // by the reader (the input ranges test), no longer run by method 0.
        {"free-standing type keeps method 3",
         [](Project_input& d) {
             d.Struct_type = 1;
             d.Calc_method = 3;
             d.Stress_check = 1;
             d.Cs_value1 = 5000.0;  // the coefficient the method takes, given directly
         },
         [](const gaibu& g) {
             EXPECT_EQ(g.kei_sw, 3);
             EXPECT_EQ(g.ouryoku_sw, 0);
         }},
        {"Goda with range 2 runs with range 1 to the ground",
         [](Project_input& d) {
             d.Wave_range = 2;
             d.Level[3] = -8.0;
         },
         [](const gaibu& g) {
             EXPECT_EQ(g.hats_hni, 1);
             EXPECT_DOUBLE_EQ(g.hats_kabu, g.jiban);
         }},
        {"Kuroda/Hiroi keeps range 2 down to the mound",
         [](Project_input& d) {
             d.Wave_formula = 2;
             d.Wave_range = 2;
             d.Level[3] = -8.0;
         },
         [](const gaibu& g) {
             EXPECT_EQ(g.hats_hni, 2);
             EXPECT_DOUBLE_EQ(g.hats_kabu, 10.0);
             EXPECT_DOUBLE_EQ(g.h13[0], 3.0);
             EXPECT_EQ(g.saiha_sw[0], 0);
         }},
        {"mound 0 becomes the ground level", [](Project_input& d) { d.Level[3] = 0.0; },
         [](const gaibu& g) { EXPECT_DOUBLE_EQ(g.mound, 12.0); }},
        {"lambda below 0.0001 becomes 1.0",
         [](Project_input& d) {
             d.Goda_lambda1 = 0.0;
             d.Goda_lambda2 = 0.9;
         },
         [](const gaibu& g) {
             EXPECT_DOUBLE_EQ(g.lambda1, 1.0);
             EXPECT_DOUBLE_EQ(g.lambda2, 0.9);
         }},
        {"kh = 0.15 x 1.0 x 1.2", [](Project_input& d) { d.Kh_factor = {0.15, 1.0, 1.2, 0.0}; },
         [](const gaibu& g) { EXPECT_DOUBLE_EQ(g.kh, 0.18); }},
        {"kh given directly",
         [](Project_input& d) {
             d.Kh_switch = 0;
             d.Kh_value = 0.2;
         },
         [](const gaibu& g) {
             EXPECT_DOUBLE_EQ(g.kh, 0.2);
             EXPECT_DOUBLE_EQ(g.kh_chiiki, 0.2);
             EXPECT_EQ(g.case_cnt, 8);
         }},
        {"switch 3 is not studied; the last switch 2 is the earthquake tide",
         [](Project_input& d) { d.Tide_case = {1, 2, 3, 2, 0}; },
         [](const gaibu& g) {
             EXPECT_EQ(g.kento_sw0[2], 3);
             EXPECT_EQ(g.kento_sw[2], 0);
             EXPECT_EQ(g.nami_cnt, 6);
             EXPECT_EQ(g.case_cnt, 8);
             EXPECT_EQ(g.case_choi[6], 3);
             EXPECT_EQ(g.case_choi[7], 3);
         }},
        // With an earthquake tide a coefficient of 0 is refused (it would
        // remove the earthquake pair unseen: input_ranges_test); without one
        // it bounds nothing and the run has no pair.
        {"port standard with a regional coefficient 0 and no earthquake tide has no earthquake pair",
         [](Project_input& d) {
             d.Kh_factor = {0.0, 1.0, 1.0, 0.0};
             d.Tide_case = {1, 1, 1, 3, 0};
         },
         [](const gaibu& g) {
             EXPECT_EQ(g.case_cnt, g.nami_cnt);
             EXPECT_EQ(g.kh, 0.0);
             EXPECT_EQ(g.kh_juyo, 0.0);
         }},
        {"two studied tides with troughs",
         [](Project_input& d) { d.Tide_case = {1, 2, 3, 4, 0}; },
         [](const gaibu& g) {
             EXPECT_EQ(g.nami_cnt, 4);
             EXPECT_EQ(g.case_cnt, 6);
             const int kind[6] = {1, 2, 1, 2, 1, 2}, tide[6] = {0, 0, 1, 1, 1, 1};
             for (int c = 0; c < 6; ++c) {
                 EXPECT_EQ(g.case_kind[c], kind[c]) << c;
                 EXPECT_EQ(g.case_choi[c], tide[c]) << c;
             }
         }},
        {"trough switch 2 means no trough case", [](Project_input& d) { d.Wave_back = {2, 1, 2, 2, 0}; },
         [](const gaibu& g) {
             EXPECT_EQ(g.hikinami_sw[0], 0);
             EXPECT_EQ(g.nami_cnt, 4);
         }},
        {"a tide without uplift keeps the negative skin friction",
         [](Project_input& d) { d.Wave_uplift[2] = 2; },
         [](const gaibu& g) { EXPECT_EQ(g.neg_f_umu[0], 1); }},
        {"free-standing H-section runs as steel pipe",
         [](Project_input& d) {
             d.Struct_type = 1;
             d.Pile_kind = 1;
         },
         [](const gaibu& g) { EXPECT_EQ(g.hkui_sw, 0); }},
        {"frame calculation has section-change rule 0",
         [](Project_input& d) {
             d.Calc_method = 1;
             d.Section_change = 1;
         },
         [](const gaibu& g) { EXPECT_EQ(g.dan_sw, 0); }},
        {"factors 1.0 and 1.1 count 2", [](Project_input& d) { d.Gf_self[0][1] = 1.1; },
         [](const gaibu& g) { EXPECT_EQ(g.gf_jiju_cnt, 2); }},
        {"ratio-type curtain plate", 
         [](Project_input& d) {
             d.CW_type = 1;
             d.CW_dim = {2.0, 1.5, 0.8, 0.0, 0.0, 2.0, 0.0};
         },
         [](const gaibu& g) {
             EXPECT_DOUBLE_EQ(g.cw_sun[3], 1.0);
             EXPECT_DOUBLE_EQ(g.cw_sun[4], 0.75);
             EXPECT_DOUBLE_EQ(g.cw_sun[6], 2.0);
         }},
    };
    for (const Rule& rule : rules) {
        SCOPED_TRACE(rule.what);
        Project_input d = base();
        rule.change(d);
        rule.check(read_rec(d)->g);
    }
}

// The limit-state waves' correction factors read 0 as the vertical wall's
// 1.0, as the design wave's do: a 0 took the wave pressure of the fatigue
// check away (LIMIT2's plate fatigue life 1640 became 4933).
TEST(InpGaib, FatigueWaveLambdaZeroReadsAsOne) {
    Project_input d = base();
    d.CWhg_data.Hg_lambda1 = 0.0;
    d.CWhg_data.Hg_lambda2 = 0.9;
    auto res = read_rec(d);
    EXPECT_DOUBLE_EQ(res->r.cw_hirou.lambda1, 1.0);
    EXPECT_DOUBLE_EQ(res->r.cw_hirou.lambda2, 0.9);
}

TEST(InpGaib, NamesAreWholeLinesCutToTheirSlots) {
    Project_input d = base();
    d.Tide_name = "朔望 平均";
    d.Gai_name = {"係船柱 けん引力", "", ""};
    d.Gai_v = {10.0, 0.0, 0.0};
    auto res = read_rec(d);
    EXPECT_STREQ(res->g.choi_nm[3], "朔望 平均");
    EXPECT_STREQ(res->r.gairyk.name[0], "係船柱 けん引力");
    EXPECT_STREQ(res->r.gairyk.name[1], "");
    EXPECT_EQ(res->r.gairyk.n, 1);
    EXPECT_STREQ(res->r.cw_siyou.tide_nm[3], "朔望 平均");

    d.Tide_name = "任意潮位の名称です";  // 18 bytes into a slot of 15
    EXPECT_STREQ(read_rec(d)->g.choi_nm[3], "任意潮位の名称");
}

TEST(InpGaib, NameLineBeginningWithDollarIsTakenNotSkipped) {
    // The other force named below has its force (a name alone is refused).
    Project_input d = base();
    d.Gai_v[0] = 10.0;
    std::string bytes = cal_bytes(d);
    bytes = calc_test::replace_after(bytes, "$業務名称", "$ 防波堤");
    bytes = calc_test::replace_after(bytes, "$任意潮位名称", "$L.W.L.-1");
    bytes = calc_test::replace_after(bytes, "$外力", "$係船柱");
    auto res = read_cal(bytes);
    EXPECT_STREQ(res->g.choi_nm[3], "$L.W.L.-1");
    EXPECT_STREQ(res->r.gairyk.name[0], "$係船柱");
    EXPECT_EQ(res->g.kento_sw0[1], 2);  // the lines after it are not shifted
    EXPECT_EQ(res->g.case_cnt, 8);
}

TEST(InpGaib, OutlineIsTurnedToItsLeftmostBottomPoint) {
    Project_input d = base();
    const double x[4] = {0, 3, 3, 0}, y[4] = {3, 3, 0, 0};
    for (int p = 0; p < 4; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    auto res = read_rec(d);
    EXPECT_EQ(res->out, "pgm=inp_gaib  　原点が 0 ではない 3\n");
    const double ex[4] = {0, 0, 3, 3}, ey[4] = {2, 5, 5, 2};
    for (int p = 0; p < 4; ++p) {
        EXPECT_DOUBLE_EQ(res->r.xy.x[p], ex[p]) << p;
        EXPECT_DOUBLE_EQ(res->r.xy.y[p], ey[p]) << p;
    }
    EXPECT_DOUBLE_EQ(res->g.jbu_taka, 3.0);
}

TEST(InpGaib, FreeStandingWallTakesTheSheetPileWidth) {
    struct Case {
        int joint;
        double gap, width;
    };
    // D 0.8 m: joint 3 adds 180 mm; joint 5 the given gap; joint 0
    // 67.918 mm (hand calculation, see the width test), rounded 0.868.
    const Case cases[] = {{3, 0.0, 0.98}, {5, 0.1, 0.9}, {0, 0.0, 0.868}};
    for (const Case& c : cases) {
        Project_input d = base();
        d.Struct_type = 1;
        d.Kui_joint_type[0] = c.joint;
        d.Kui_joint_pitch[0] = c.gap;
        auto res = read_rec(d);
        EXPECT_NEAR(res->g.kui_kan, c.width, 1e-12) << c.joint;
        EXPECT_DOUBLE_EQ(res->r.hich.tugite_kan[0], c.gap);
        EXPECT_DOUBLE_EQ(res->g.cw_kabu, res->g.jiban);  // range 1: the wall ends at the ground
        EXPECT_DOUBLE_EQ(res->g.cw_hari, 1.5);            // from the spacing as given
    }

    // Range 2 ends the wall at the mound; a mound of 0 is the ground.
    Project_input d = base();
    d.Struct_type = 1;
    d.Wave_formula = 2;
    d.Wave_range = 2;
    d.Level[3] = -8.0;
    EXPECT_DOUBLE_EQ(read_rec(d)->g.cw_kabu, 10.0);
    d.Level[3] = 0.0;
    EXPECT_DOUBLE_EQ(read_rec(d)->g.cw_kabu, 12.0);
}

TEST(InpGaib, TwoPileRowsAndHSections) {
    Project_input d = base();
    d.Pile_rows = 2;
    d.Kui_pos = {0.8, 1.4, 0.0};
    d.Kui_angle[1] = -10.0;  // its tip away from the front row: the two stay clear
    d.Kui_tchange[1] = 0.0;
    d.Head_cut = 1;
    d.Fsk_data[1] = d.Fsk_data[0];
    d.Doso_data[1] = d.Doso_data[0];
    d.Doso_data[1].Doso_n = 3;  // rear row: bearing layer at -20
    d.Doso_data[1].Doso_fric[2] = 3;
    auto res = read_rec(d);
    const hich& h = res->r.hich;
    EXPECT_EQ(h.n, 2);
    EXPECT_DOUBLE_EQ(h.x[1], 2.2);
    EXPECT_DOUBLE_EQ(h.x_cen, 1.5);
    EXPECT_NEAR(h.dx[0], 0.7, 1e-12);
    EXPECT_NEAR(h.dx[1], -0.7, 1e-12);
    // Edge distances: front 0.8 - 0.4; rear (3 - 2.2) - 0.4 / cos 10 deg.
    EXPECT_NEAR(res->g.kui_heri[0], 0.4, 1e-12);
    EXPECT_NEAR(res->g.kui_heri[1], 0.8 - 0.4 / std::cos(10 * 0.01745329252), 1e-12);
    // No joint in the rear row.
    EXPECT_EQ(h.tugite[1], 1e38);
    EXPECT_EQ(h.t2[1], 0.0);
    EXPECT_EQ(res->g.tugite_umu[1], 0);
    // Cut head: cos 10 x 1.0 - |sin 10 x 0.8 / 2| = 0.98481 - 0.06946.
    EXPECT_NEAR(h.umekomi_v[1], 0.9153491, 1e-6);
    EXPECT_NEAR(h.umekomi_v[0], 1.0, 1e-12);
    EXPECT_EQ(res->r.dosit[1].n, 3);
    EXPECT_DOUBLE_EQ(res->g.shiji_dep[1], 22.0);
    EXPECT_EQ(res->g.fsk[1].n, 3);

    // H-section: B 300 as d along the axis, H 400 across.
    d = base();
    d.Pile_kind = 1;
    d.Hsec_h[0] = 400.0;
    d.Hsec_b[0] = 300.0;
    d.Hsec_tw[0] = 10.0;
    d.Hsec_tf[0] = 16.0;
    EXPECT_DOUBLE_EQ(read_rec(d)->r.hich.d[0], 0.3);
    d.Hsec_dir[0] = 1;
    auto hs = read_rec(d);
    EXPECT_DOUBLE_EQ(hs->r.hich.d[0], 0.4);
    EXPECT_DOUBLE_EQ(hs->r.hich.tf[0], 0.016);
    EXPECT_EQ(hs->g.hkui_sw, 1);
}

// An H-section pile's edge distance takes the section's own width along the
// bottom (the flange width B on axis 0, the depth H on axis 1), whatever
// pipe diameter the document still holds from an earlier choice of pile kind.
TEST(InpGaib, HSectionEdgeDistanceFromTheSection) {
    struct Case {
        const char* what;
        double kui_dia;     // leftover pipe diameter (mm)
        int16_t axis;       // Hsec_dir of both rows
        double heri0, heri1;  // hand values (m); heri1 only with two rows
        bool two_rows;
    };
    const double c10 = std::cos(10 * 0.01745329252);
    const Case cases[] = {
        // hand (issue 103): 1.000 - 0.300 / 2 = 0.850
        {"H 400 x 300, axis 0, leftover 800", 800.0, 0, 0.850, 0.0, false},
        // hand: 1.000 - 0.400 / 2 = 0.800
        {"H 400 x 300, axis 1, leftover 800", 800.0, 1, 0.800, 0.0, false},
        // a smaller leftover changes nothing: 1.000 - 0.300 / 2
        {"H 400 x 300, axis 0, leftover 200", 200.0, 0, 0.850, 0.0, false},
        // rear row 1.2 m behind, -10 deg: (3.0 - 2.2) - 0.300 / 2 / cos 10
        {"two rows, axis 0", 800.0, 0, 0.850, 0.8 - 0.15 / c10, true},
        // (3.0 - 2.2) - 0.400 / 2 / cos 10
        {"two rows, axis 1", 1200.0, 1, 0.800, 0.8 - 0.2 / c10, true},
    };
    for (const Case& k : cases) {
        Project_input d = base();
        d.Pile_kind = 1;
        d.Kui_pos = {1.0, 1.2, 0.0};
        for (int r = 0; r < 2; ++r) {
            d.Kui_dia[r] = k.kui_dia;
            d.Hsec_h[r] = 400.0;
            d.Hsec_b[r] = 300.0;
            d.Hsec_tw[r] = 10.0;
            d.Hsec_tf[r] = 16.0;
            d.Hsec_dir[r] = k.axis;
        }
        if (k.two_rows) {
            d.Pile_rows = 2;
            d.Kui_angle[1] = -10.0;  // its tip away from the front row: the two stay clear
            d.Kui_tchange[1] = 0.0;
            d.Fsk_data[1] = d.Fsk_data[0];
            d.Doso_data[1] = d.Doso_data[0];
        }
        auto res = read_rec(d);
        EXPECT_NEAR(res->g.kui_heri[0], k.heri0, 1e-12) << k.what;
        EXPECT_NEAR(res->r.hich.heri[0], k.heri0, 1e-12) << k.what;
        if (k.two_rows) {
            EXPECT_NEAR(res->g.kui_heri[1], k.heri1, 1e-12) << k.what;
        }
    }
}

TEST(InpGaib, InstallationLinesFollowTheMethod) {
    Project_input d = base();
    d.Drive_method = 2;
    d.Tip_method = 1;
    d.Drv_a[0] = 2.5;
    d.Drv_nmean[0] = 30.0;
    auto res = read_rec(d);
    EXPECT_EQ(res->g.nkbr_sri, 1);
    EXPECT_DOUBLE_EQ(res->g.nkbr_v1[0], 2.5);
    EXPECT_DOUBLE_EQ(res->g.nkbr_v2[0], 30.0);
    EXPECT_DOUBLE_EQ(res->g.sen_n[0], 0.0);
    EXPECT_EQ(res->r.dosit[0].n, 4);  // the soil after it is read in place

    d.Tip_method = 4;  // no value line
    res = read_rec(d);
    EXPECT_DOUBLE_EQ(res->g.nkbr_v1[0], 0.0);
    EXPECT_EQ(res->r.dosit[0].n, 4);

    d.Drive_method = 3;
    d.Drv_eta[0] = 0.8;
    d.Drv_nres[0] = 40.0;
    res = read_rec(d);
    EXPECT_DOUBLE_EQ(res->g.nkbr_v1[0], 0.8);
    EXPECT_DOUBLE_EQ(res->g.nkbr_v2[0], 40.0);

    // No installation method: no block is written, and the reader, which
    // would take the next lines for whatever follows, stops on the code.
    d.Drive_method = 0;
    EXPECT_EXIT(read_rec(d), testing::ExitedWithCode(1), "");
}

TEST(InpGaib, ClayWithoutNTakesTheNOfItsCohesion) {
    Project_input d = base();
    d.Doso_data[0].Doso_nval[1] = 0.0;  // clay -14 .. -20, c0 30, k 1.5, reference -14
    auto res = read_rec(d);
    const dosit& s = res->r.dosit[0];
    // Hand calculation: the pile reaches the whole layer (depths 16 .. 22),
    // its middle at depth 19 is 3 m below the reference elevation -14:
    // c = 30 + 1.5 x 3 = 34.5 kN/m2, qu = 2c = 69 kN/m2, N = 80 x 0.069 = 5.52.
    EXPECT_NEAR(s.n_val[1], 5.52, 1e-9);
    EXPECT_EQ(s.K_sw[1], 1);
    EXPECT_EQ(s.n_in[1], 0.0);
    EXPECT_DOUBLE_EQ(res->g.el0_dep, -16.0);

    // The bearing layer as clay, reached only to the pile tip at depth 30:
    // middle at depth 29, 13 m below the reference: c = 30 + 1.5 x 13 = 49.5.
    d = base();
    d.Doso_data[0].Doso_c0[3] = 30.0;
    d.Doso_data[0].Doso_k[3] = 1.5;
    d.Doso_data[0].Doso_kmethod[3] = 6;
    d.Doso_data[0].Doso_nval[3] = 0.0;
    res = read_rec(d);
    EXPECT_NEAR(res->r.dosit[0].n_val[3], 80 * 0.001 * 2 * 49.5, 1e-9);
}

using Seg = std::array<double, 4>;  // y1, q1, y2, q2

void expect_list(const kajyu& k, std::vector<Seg> segs) {
    ASSERT_EQ(k.n, static_cast<int>(segs.size()));
    for (std::size_t i = 0; i < segs.size(); ++i) {
        EXPECT_NEAR(k.lev[i][0], segs[i][0], 1e-12) << i;
        EXPECT_NEAR(k.prs[i][0], segs[i][1], 1e-12) << i;
        EXPECT_NEAR(k.lev[i][1], segs[i][2], 1e-12) << i;
        EXPECT_NEAR(k.prs[i][1], segs[i][3], 1e-12) << i;
    }
    for (std::size_t i = segs.size(); i < k.lev.size(); ++i) {
        EXPECT_EQ(k.lev[i][0], 0.0);
        EXPECT_EQ(k.prs[i][1], 0.0);
    }
}

TEST(InpGaib, UserLoadsAreSplitAtTheSuperstructureBottom) {
    struct Case {
        const char* what;
        std::vector<Seg> in, above, below;
    };
    // Bottom at elevation 0.0; intensities at 0.0 by linear interpolation.
    const Case cases[] = {
        {"one segment across the bottom: 10 + (20 - 10) x 2 / 5 = 14",
         {{2.0, 10, -3.0, 20}}, {{2.0, 10, 0.0, 14}}, {{0.0, 14, -3.0, 20}}},
        {"the middle segment straddles: 6 + (8 - 6) x 1 / 2 = 7",
         {{3, 5, 1, 6}, {1, 6, -1, 8}, {-1, 8, -4, 9}},
         {{3, 5, 1, 6}, {1, 6, 0, 7}},
         {{0, 7, -1, 8}, {-1, 8, -4, 9}}},
        {"a segment ends at the bottom", {{2, 10, 0, 14}, {0, 14, -3, 20}}, {{2, 10, 0, 14}},
         {{0, 14, -3, 20}}},
        {"a segment starts at the bottom", {{3, 5, 1, 6}, {0, 7, -2, 9}}, {{3, 5, 1, 6}}, {{0, 7, -2, 9}}},
        {"the list jumps over the bottom", {{3, 5, 1, 6}, {-1, 8, -3, 9}}, {{3, 5, 1, 6}}, {{-1, 8, -3, 9}}},
        {"the list starts at the bottom", {{0, 7, -2, 9}}, {}, {{0, 7, -2, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project_input d = base();
        calc_test::shift_levels(d, -2.0);
        GPow_rec& g = d.GPow_load[2];
        g.GPow_rows = 0;
        for (const Seg& s : c.in) {
            g.GPow_x1[g.GPow_rows] = s[0];
            g.GPow_q1[g.GPow_rows] = s[1];
            g.GPow_x2[g.GPow_rows] = s[2];
            g.GPow_q2[g.GPow_rows] = s[3];
            ++g.GPow_rows;
        }
        auto res = read_rec(d);
        ASSERT_DOUBLE_EQ(res->g.jbu_kmen_el, 0.0);
        expect_list(res->r.tohen[2][0], c.above);
        expect_list(res->r.tohen[2][1], c.below);
        EXPECT_EQ(res->r.tohen[1][1].n, 0);
    }
}

// Below the curtain plate (-4.5) the user's loads act on the piles, which
// stand in the water down to their ground (the soil top -10.0): a load down
// to the ground is read, one that goes on below it would act on no pile and
// stops the reading with both levels named.
TEST(InpGaib, UserLoadsReachDownToThePilesGround) {
    Project_input d = base();
    GPow_rec& g = d.GPow_load[2];
    g.GPow_rows = 1;
    g.GPow_x1[0] = 2.0;
    g.GPow_q1[0] = 10.0;
    g.GPow_x2[0] = -10.0;
    g.GPow_q2[0] = 20.0;
    auto res = read_rec(d);
    expect_list(res->r.tohen[2][1], {{2.0, 10, -10.0, 20}});
    g.GPow_x2[0] = -10.5;
    EXPECT_EXIT(read_rec(d), testing::ExitedWithCode(1), "-10\\.500 m .*-10\\.000 m");
}

}  // namespace
