#include "Default_input.h"

#include <vector>

#include "GPow_cases.h"

namespace {

// Corrosion zones from the superstructure bottom down: splash and tidal
// zone, sea water under cathodic protection, below the seabed.
Fsk_rec default_corrosion(double bottom) {
    Fsk_rec z;
    z.Fsk_n = 3;
    z.Fsk_top = {bottom, -1.0, -10.0};
    z.Fsk_rate = {0.2, 0.1, 0.03};
    z.Fsk_prot = {0, 1, 0};
    return z;
}

// Sand over a soft clay layer over dense sand, on a gravel bearing layer.
Doso_rec default_soil() {
    Doso_rec s;
    s.Doso_n = 4;
    s.Doso_cref = -14.0;
    s.Doso_elev = {-10.0, -14.0, -20.0, -26.0};
    s.Doso_c0 = {0.0, 30.0, 0.0, 0.0};
    s.Doso_k = {0.0, 1.5, 0.0, 0.0};
    s.Doso_fric = {1, 2, 1, 3};
    s.Doso_kmethod = {4, 6, 4, 4};
    s.Doso_nval = {8, 4, 25, 50};
    return s;
}

void set_cells(Ls_cells& a, double c00, double c01, double c10, double c20) {
    a[0][0] = c00;
    a[0][1] = c01;
    a[1][0] = c10;
    a[2][0] = c20;
}

}  // namespace

Project_input Default_input() {
    Project_input d;
    d.Struct_type = 0;
    d.Pile_kind = 0;
    d.Pile_rows = 1;
    d.Project_title = "";
    d.Design_code = 1;
    d.Design_method = 0;
    d.Wave_formula = 1;
    d.Wave_range = 1;
    d.Calc_method = 0;

    d.Level = {5.0, 2.0, -4.5, -10.0, -10.0, 0.0};
    d.Tide_level = {2.8, 1.8, 0.0, 0.9, 0.0};
    d.Tide_name = "M.S.L.";
    d.Tide_case = {1, 2, 1, 3, 0};

    // Goda: H1/3 3.0 m, Hmax 5.4 m, T 8 s at every studied tide.
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 2;
        d.Wave_h13[t] = 3.0;
        d.Wave_h[t] = 5.4;
        d.Wave_lsw[t] = 1;
        d.Wave_t[t] = 8.0;
        d.Wave_l[t] = 0.0;
        d.Wave_angle[t] = 0.0;
        d.Wave_back[t] = 1;
        d.Wave_uplift[t] = 1;
        d.Wave_hb_ground[t] = -10.5;
    }
    d.Goda_lambda1 = 1.0;
    d.Goda_lambda2 = 1.0;

    d.Kh_switch = 1;
    d.Kh_factor = {0.15, 1.0, 1.0, 0.0};
    d.Kh_value = 0.15;
    d.Spring_method = 1;

    d.Fsk_data[0] = default_corrosion(d.Level[1]);
    d.Cp_rate = 0.9;
    d.Cp_years = 50;
    d.Service_life = 50;
    d.CW_inside_corr = 2;

    // A beam 3 m deep and 3 m wide, from the point (0, 0) clockwise.
    d.Jbk_n = 4;
    d.Jbk_x[0] = 0.0, d.Jbk_y[0] = 0.0;
    d.Jbk_x[1] = 0.0, d.Jbk_y[1] = 3.0;
    d.Jbk_x[2] = 3.0, d.Jbk_y[2] = 3.0;
    d.Jbk_x[3] = 3.0, d.Jbk_y[3] = 0.0;
    d.Jbk_gamma = {24.5, 14.4, 0.0};

    // Curtain plate 0.8 m thick, one pile spacing (3 m) wide, in front of
    // the 800 mm piles: its face 0.8 + 0.4 m in front of the pile axis.
    d.CW_type = 3;
    d.CW_overhang_sw = 0;
    d.CW_overhang = 0.0;
    d.CW_dim = {0.8, 0.0, 3.0, 0.0, 0.0, 0.0, 0.0};
    d.CW_gamma = {24.5, 14.4, 0.0};
    d.CW_pitch = {200.0, 200.0};
    d.CW_cover = {90.0, 90.0};
    d.CW_sides = 0;
    d.CW_rebar_sa = 180.0;
    d.CW_pile_dist = 1.2;
    d.Concrete_fck = {24.0, 30.0, 0.0};
    d.CW_rebar_fyk = 345.0;
    d.CW_rebar_fuk = 490.0;

    // Steel pipe pile 800 x 14/12 mm, SKK490, 31 m, 3 m apart.
    d.Pile_pitch = 3.0;
    d.Pile_tip = 1;
    d.Joint_reduce = 100.0;  // the full allowable stress at the joint
    d.Head_cut = 0;
    d.Buckling_method = 1;
    d.Stress_check = 0;
    d.Head_disp = {5.0, 10.0};
    d.Kui_catalog = {1, 1};
    d.Embed_check = 0;
    d.Embed_x = {3.0, 2.0};
    for (int r = 0; r < 2; ++r) {
        d.Kui_grade[r] = 2;
        d.Kui_grade2[r] = 2;
        d.Kui_reduce1[r] = 100.0;
        d.Kui_reduce2[r] = 100.0;
        d.Kui_len[r] = 31.0;
        d.Kui_embed[r] = 1.0;
        d.Kui_dia[r] = 800.0;
        d.Kui_push_h[r] = 1.8;
        d.Kui_pull_h[r] = 1.8;
        d.Kui_t1[r] = 14.0;
        d.Kui_t2[r] = 12.0;
        d.Kui_tchange[r] = 15.0;
        d.Kui_push_rebar[r] = 0.005;
        d.Kui_pull_rebar[r] = 0.005;
        d.Drv_n1[r] = 50.0;
        d.Drv_n2[r] = 45.0;
        d.Drv_alpha[r] = 1.0;
    }
    d.Kui_pos = {1.5, 0.0, 0.0};

    d.Drive_method = 1;
    d.Friction_spec = 1;
    d.Drive_tech = 0;
    d.Tip_method = 1;
    d.Pile_weight = {0, 1, 0};

    d.Kh_alpha = {1.0, 1.0};
    d.Cs_method = 0;
    d.Doso_data[0] = default_soil();

    d.Section_change = 0;
    d.CW_weight_in_pile = 1;

    d.Gm_concrete = {1.3, 1.0, 1.3, 0.0};
    d.Gm_rebar = {1.0, 1.0, 1.05, 0.0};
    set_cells(d.Gf_self, 1.0, 1.0, 1.0, 1.0);
    set_cells(d.Gf_wave, 1.2, 1.0, 1.0, 1.0);
    set_cells(d.Gf_quake, 1.0, 1.0, 1.0, 1.0);
    set_cells(d.Gf_gai_wave, 1.0, 1.0, 1.0, 1.0);
    set_cells(d.Gf_gai_quake, 1.0, 1.0, 1.0, 1.0);
    set_cells(d.Gb_bend, 1.15, 1.15, 1.0, 1.0);
    set_cells(d.Gb_shear, 1.3, 1.3, 1.0, 1.0);
    set_cells(d.Gi_struct, 1.1, 1.1, 1.0, 1.0);
    d.Head_chk = {1, 1, 1, 1, 0};
    d.Head_gb = {1.3, 1.15, 1.15, 1.3, 0.0};

    d.CWhg_data.Hg_tide = 0.9;
    d.CWhg_data.Hg_lambda1 = 1.0;
    d.CWhg_data.Hg_lambda2 = 1.0;
    d.CWhg_data.Hg_n = 0;
    for (int t = 0; t < 4; ++t) {
        d.CWsg_data.Sg_h[t] = 2.0;
        d.CWsg_data.Sg_h13[t] = 1.1;
        d.CWsg_data.Sg_break[t] = 1;
        d.CWsg_data.Sg_lsw[t] = 1;
        d.CWsg_data.Sg_t[t] = 6.0;
        d.CWsg_data.Sg_hb_ground[t] = -10.5;
    }
    d.CWsg_data.Crack_method = 2;
    d.CWsg_data.Chloride_check = 1;
    d.CWsg_data.Cl_clim = 1.2;
    d.CWsg_data.Cl_co = 9.0;
    d.CWsg_data.Cl_dk = 1.0;
    d.CWsg_data.Cl_do = 400.0;
    d.Gcl = 1.3;
    d.X_divisor = 80.0;

    // Direct-input load cases as the screen lists them for the tides
    // studied, none with loads: crest and trough at each studied tide, the
    // earthquake pair at H.W.L.
    const std::vector<File_io::GPow_case> cases = File_io::GPow_cases(d);
    d.GPow_n = static_cast<int16_t>(cases.size());
    d.GPow_load.resize(cases.size() + 1);
    for (size_t c = 0; c < cases.size(); ++c) d.GPow_load[c].GPow_name = File_io::GPow_case_name(d, cases[c]);
    return d;
}
