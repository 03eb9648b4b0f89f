// The page list "CHKLIST.TMP" of whole runs, compared line by line with
// expected page lists written by hand from the page descriptions (the
// fixtures), for six configurations of the design input. Every input is
// written by the front end's own calculation-input writer.
#include <string>

#include "chk_test_util.h"

namespace {

using chk_test::ChkFolder;

void expect_pages(const Project_input& d, const std::string& fixture, const char* hko_name = "0\r\n") {
    ChkFolder f;
    f.put("Hko_name.dat", hko_name);
    f.put_input(d);
    const auto r = f.run();
    ASSERT_EQ(r.exit_code, 0) << r.err;
    chk_test::expect_lines(chk_test::fixture(fixture), chk_test::split_crlf(f.get("CHKLIST.TMP")));
}

// The template document's record, which the fixtures start from, with the
// project title the fixtures show.
Project_input base_record() {
    Project_input d = Default_input();
    d.Project_title = "カーテン式防波堤";
    return d;
}

void set_load(GPow_rec& g, std::initializer_list<std::array<double, 4>> rows) {
    g.GPow_rows = 0;
    for (const auto& r : rows) {
        g.GPow_x1[g.GPow_rows] = r[0];
        g.GPow_q1[g.GPow_rows] = r[1];
        g.GPow_x2[g.GPow_rows] = r[2];
        g.GPow_q2[g.GPow_rows] = r[3];
        ++g.GPow_rows;
    }
}

// Allowable stress, curtain type, steel pipes in two rows, Goda's formula,
// driven piles, direct-input loads on the H.H.W.L. crest and the H.W.L.
// sea-side earthquake cases.
TEST(CheckListPages, AllowableCurtainSteelPipeTwoRowsGoda) {
    Project_input d = base_record();
    d.Pile_rows = 2;
    d.Kui_pos[1] = 4.5;
    d.Kui_len[1] = 32.5;
    d.Kui_angle[1] = 15.0;
    d.Kui_grade[1] = 1;
    d.Kui_grade2[1] = 1;
    Fsk_rec& z = d.Fsk_data[1];
    z.Fsk_n = 2;
    z.Fsk_top = {2.0, -5.0};
    z.Fsk_rate = {0.3, 0.02};
    z.Fsk_prot = {0, 1};
    Doso_rec& s = d.Doso_data[1];
    s.Doso_n = 2;
    s.Doso_cref = -18.0;
    s.Doso_elev = {-10.0, -18.0};
    s.Doso_c0 = {0.0, 40.0};
    s.Doso_k = {0.0, 2.0};
    s.Doso_fric = {4, 3};
    s.Doso_kmethod = {1, 5};
    s.Doso_nval = {10, 30};
    s.Doso_kh = {12000.0, 0.0};
    s.Doso_e0 = {0.0, 28000.0};
    d.Drv_n1 = {50.0, 40.0, 0.0};
    d.Drv_n2 = {45.0, 38.0, 0.0};
    set_load(d.GPow_load[0], {{5.0, 10.0, 3.0, 20.0}, {3.0, 20.0, 2.0, 25.0}});
    set_load(d.GPow_load[6], {{4.0, 5.0, 2.0, 5.0}});
    d.Gai_name = {"係船力", "地震時外力", ""};
    d.Gai_v = {10.0, 0.0, 0.0};
    d.Gai_x = {1.5, 0.0, 0.0};
    d.Gai_h = {5.0, 8.25, 0.0};
    d.Gai_y = {3.0, 2.5, 0.0};
    expect_pages(d, "allowable_pipe_2rows_goda.txt");
}

// The limit-state record shared by the two H-section tests below: one
// H-section row, Kuroda/Hiroi waves with a given wave length at L.W.L. and
// no trough at H.W.L., the seismic coefficient given directly, two fatigue
// waves, inner excavation by the road-bridge formula.
Project_input limit_state_hsection() {
    Project_input d = base_record();
    d.Design_method = 1;
    d.Pile_kind = 1;
    d.Hsec_h = {200.0, 0.0, 0.0};
    d.Hsec_b = {200.0, 0.0, 0.0};
    d.Hsec_tw = {8.0, 0.0, 0.0};
    d.Hsec_tf = {12.0, 0.0, 0.0};
    d.Hsec_dir = {1, 0, 0};
    d.Kui_grade = {1, 2, 2};
    d.Kh_switch = 0;
    d.Kh_value = 0.12;
    d.Wave_formula = 2;
    d.Wave_range = 2;
    d.Wave_h13 = {3.0, 2.5, 2.0, 1.0, 0.0};
    d.Wave_lsw[2] = 2;
    d.Wave_l[2] = 60.0;
    d.Wave_back[1] = 2;
    d.Head_chk = {1, 0, 1, 1, 0};
    CWhg_rec& hg = d.CWhg_data;
    hg.Hg_n = 2;
    hg.Hg_h[0] = 1.5, hg.Hg_h13[0] = 0.9, hg.Hg_break[0] = 1, hg.Hg_lsw[0] = 1, hg.Hg_t[0] = 5.0;
    hg.Hg_hb_ground[0] = -10.5, hg.Hg_count[0] = 100000;
    hg.Hg_h[1] = 2.5, hg.Hg_h13[1] = 1.4, hg.Hg_break[1] = 2, hg.Hg_lsw[1] = 2, hg.Hg_l[1] = 40.0;
    hg.Hg_angle[1] = 15.0, hg.Hg_hb_ground[1] = -10.5, hg.Hg_count[1] = 2500;
    d.CWsg_data.Sg_lsw[1] = 2;
    d.CWsg_data.Sg_l[1] = 35.0;
    d.Drive_method = 2;
    return d;
}

// Grade-name switch 0 (SHK grades), catalogue sections with their series,
// chloride ingress checked, curtain-wall type 1 with its ratio, both sides
// studied, overhang given, frame calculation, tip treatment 1.
TEST(CheckListPages, LimitStateHSectionOneRowKurodaHiroiSwitch0) {
    Project_input d = limit_state_hsection();
    d.Calc_method = 1;
    d.Kui_catalog = {1, 0};
    d.CW_type = 1;
    d.CW_dim = {6.5, 1.0, 0.8, 0.0, 0.0, 4.5, 0.0};
    d.CW_sides = 1;
    d.CW_pitch = {200.0, 150.0};
    d.CW_cover = {90.0, 100.0};
    d.CW_overhang_sw = 1;
    d.CW_overhang = 1.25;
    d.CWsg_data.Chloride_check = 2;
    d.CWsg_data.Crack_method = 1;
    d.Tip_method = 1;
    d.Friction_spec = 0;
    d.Drv_a[0] = 2.0;
    d.Drv_nmean[0] = 30.0;
    expect_pages(d, "limit_hsec_kuroda_hko0.txt", "0\r\n");
}

// Grade-name switch 1 (SS grades), sections given (no series, no catalogue
// line), chloride not checked, curtain-wall type 5, displacement method,
// tip treatment 4 (no values).
TEST(CheckListPages, LimitStateHSectionOneRowKurodaHiroiSwitch1) {
    Project_input d = limit_state_hsection();
    d.Calc_method = 0;
    d.Kui_catalog = {0, 0};
    d.CW_type = 5;
    d.CW_dim = {6.5, 1.0, 0.5, 0.8, 0.6, 0.4, 0.2};
    d.CWsg_data.Chloride_check = 1;
    d.CWsg_data.Crack_method = 2;
    d.Tip_method = 4;
    d.Friction_spec = 1;
    expect_pages(d, "limit_hsec_kuroda_hko1.txt", "1\r\n");
}

// Free-standing wall by the C-type ground method: wave along the wall (no
// incident angle, no ground level at Hb), the H.W.L. waves studied for the
// drawing only, inner excavation by the fishing-port formula, joint type 2,
// the coefficient from the mean N value; no direct-input loads.
TEST(CheckListPages, FreeStandingCTypeGround) {
    Project_input d = base_record();
    d.Struct_type = 1;
    d.Calc_method = 3;
    d.Wave_formula = 3;
    d.Tide_case = {1, 4, 1, 3, 0};
    d.Kh_switch = 0;
    d.Kh_value = 0.15;
    d.Kui_grade = {1, 2, 2};
    d.Kui_joint_type = {2, 0, 0};
    d.Drive_method = 3;
    d.Drv_eta[0] = 1.2;
    d.Drv_nres[0] = 35.0;
    d.Cs_method = 1;
    d.Cs_value2 = 15.0;
    expect_pages(d, "free_ctype_wave_along_fishing_port.txt");
}

// Free-standing wall by the S-type ground method: Goda's formula with no
// trough at H.W.L., so the direct-input cases after it move up by one;
// tip treatment 5, the joint given by its spacing, the coefficient from
// the rate of increase of N.
TEST(CheckListPages, FreeStandingSTypeGround) {
    Project_input d = base_record();
    d.Struct_type = 1;
    d.Calc_method = 4;
    d.Wave_back = {1, 2, 1, 1, 0};
    d.Kui_joint_type = {5, 0, 0};
    d.Kui_joint_pitch = {1.25, 0.0, 0.0};
    d.Drive_method = 2;
    d.Tip_method = 5;
    d.Drv_qu[0] = 300.0;
    d.Cs_method = 2;
    d.Cs_value3 = 2.5;
    // Cases: H.H.W.L. crest and trough, H.W.L. crest, L.W.L. crest and
    // trough, the H.W.L. earthquake pair; the first has a row count of 0.
    d.GPow_n = 7;
    d.GPow_load.assign(8, GPow_rec{});
    set_load(d.GPow_load[2], {{4.5, 12.0, 2.0, 6.0}});
    set_load(d.GPow_load[5], {{4.0, 3.0, 2.0, 1.5}});
    expect_pages(d, "free_stype_goda_road_bridge_tip5.txt");
}

// Curtain type by the frame calculation with the wave along the wall, the
// earthquake studied at H.H.W.L., an arbitrary tide name longer than its
// 8 columns, curtain-wall type 2, inner excavation by the fishing-port
// formula, a pinned tip; the harbour-side earthquake case has loads.
TEST(CheckListPages, CurtainFrameWaveAlongWallFishingPort) {
    Project_input d = base_record();
    d.Calc_method = 1;
    d.Wave_formula = 3;
    d.Tide_case = {2, 1, 4, 3, 0};
    d.Tide_name = "任意潮位面A";
    d.Embed_check = 1;
    d.Spring_method = 0;
    d.CW_weight_in_pile = 0;
    d.CW_type = 2;
    d.CW_dim = {6.5, 1.0, 0.8, 0.5, 0.3, 0.0, 0.0};
    d.Pile_tip = 2;
    d.Buckling_method = 0;
    d.Stress_check = 1;
    d.Drive_method = 3;
    d.Drv_eta[0] = 1.0;
    d.Drv_nres[0] = 40.0;
    d.Gai_v = {2.5, 0.0, 0.0};
    d.Gai_x = {1.0, 0.0, 0.0};
    d.Gai_h = {0.0, 1.75, 0.0};
    d.Gai_y = {0.0, 4.0, 0.0};
    // Cases: H.H.W.L. crest and trough, H.W.L. crest and trough, the
    // H.H.W.L. earthquake pair (L.W.L. is drawn only).
    d.GPow_n = 6;
    d.GPow_load.assign(7, GPow_rec{});
    set_load(d.GPow_load[5], {{5.0, 8.0, 3.5, 8.0}, {3.5, 8.0, 2.0, 4.0}});
    expect_pages(d, "curtain_frame_wave_along_fishing_port.txt");
}

}  // namespace
