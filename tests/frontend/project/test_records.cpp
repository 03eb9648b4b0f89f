/*
 * Builds in-memory project records with known contents, and loads text fixtures as document bytes,
 * for the reader, writer and import tests. One base record is filled field by field; the other two
 * start as copies of it and override what their case needs, so a changed base value reaches them
 * too unless they set it themselves. Slots that a document does not carry hold conspicuous marks
 * such as 9, 99 or 777, so a leak into the written bytes or the record read back shows up. Several
 * tests search the written text for literal lines or compare exact numbers, which ties those tests
 * to the values here.
 */
#include "test_records.h"

#include "test_support.h"
#include "tqr_text.h"

namespace {

// Sets the four cells a document carries and marks two others with 99. After a read the tests
// expect such a cell, for example Gf_self[1][1], to be 0, so a 99 there would mean that it had
// travelled through the document.
void cells(Ls_cells& a, double c00, double c01, double c10, double c20) {
    a[0][0] = c00, a[0][1] = c01, a[1][0] = c10, a[2][0] = c20;
    a[1][1] = 99;  // unused cells are never written
    a[3][0] = 99;
}

}  // namespace

// The base record: one pile row, with second-row data filled in although it must not be written.
// Tests also use it as the record already in memory before a failing read, comparing its written
// bytes before and after.
Project kuroda_record() {
    Project prj;
    // The round-trip test expects Doc_version 10110 after reading what this record writes.
    prj.Ver_num = 10110;
    Project_input& d = prj.inp;
    d.Struct_type = 0;
    d.Pile_kind = 0;
    d.Pile_rows = 1;
    d.Project_title = "漁港防波堤　試験";
    d.Design_code = 2;
    d.Design_method = 1;
    d.Wave_formula = 2;
    d.Wave_range = 2;
    d.Calc_method = 1;
    // The second level, 1.5, is the bottom that outline heights are measured from: Jbk_y[1] = 3.0
    // stands for elevation 4.5.
    d.Level = {4.5, 1.5, -3.0, -6.5, -7.0, 99};
    d.Tide_level = {2.1, 1.6, 0.0, 0.8, 99};
    d.Tide_name = "朔望平均";
    d.Tide_case = {1, 1, 2, 3, 9};
    d.Wave_h13 = {2.5, 2.5, 2.2, 2.0, 9};
    d.Wave_h = {3.9, 3.9, 3.4, 3.1, 9};
    d.Wave_lsw = {1, 1, 2, 1, 9};
    d.Wave_t = {7.5, 7.5, 7.0, 7.0, 9};
    d.Wave_l = {0, 0, 52.35, 0, 9};
    d.Wave_angle = {15, 15, 15, 0, 9};
    d.Wave_back = {1, 1, 1, 2, 9};
    d.Wave_uplift = {1, 1, 2, 2, 9};
    d.Wave_break = {2, 2, 2, 2, 9};           // not written for Kuroda/Hiroi
    d.Wave_hb_ground = {-9.9, -9.9, -9.9, -9.9, 9};  // likewise
    d.Gai_name = {"係船柱", "係船柱", "unused"};
    d.Gai_v = {12.5, 12.5, 9};
    d.Gai_x = {1.25, 1.25, 9};
    d.Gai_h = {-30.0, 0.0, 9};
    d.Gai_y = {3.0, 0.0, 9};
    d.Kh_switch = 0;
    d.Kh_factor = {0.1, 1.2, 0.8, 9};
    d.Kh_value = 0.096;
    d.Spring_method = 0;
    // The surplus-row test repeats a block of exactly 3 lines for this table, so changing the
    // count means changing that test.
    d.Fsk_data[0].Fsk_n = 2;
    d.Fsk_data[0].Fsk_top = {1.5, -7.0};
    d.Fsk_data[0].Fsk_rate = {0.3, 0.02};
    d.Fsk_data[0].Fsk_prot = {0, 1};
    d.Fsk_data[1].Fsk_n = 1;  // rear row: not written with one pile row
    d.Cp_rate = 0.85;
    d.Cp_years = 30;
    d.Service_life = 30;
    d.CW_inside_corr = 1;
    d.Jbk_n = 6;
    const double jx[6] = {0, 0, 1.0, 1.0, 4.0, 4.0};
    const double jy[6] = {0, 3.0, 3.0, 2.0, 2.0, 0};
    for (int p = 0; p < 6; ++p) d.Jbk_x[p] = jx[p], d.Jbk_y[p] = jy[p];
    d.Jbk_gamma = {24.0, 13.9, 9};
    d.CW_type = 1;
    d.CW_overhang_sw = 1;
    d.CW_overhang = 1.25;
    d.CW_dim = {4.5, 1.5, 0.6, 0.4, 0.3, 0.5, 0.2};
    d.CW_gamma = {24.5, 14.4, 9};
    d.CW_pitch = {250, 125};
    d.CW_cover = {70, 100};
    d.CW_sides = 1;
    d.CW_rebar_sa = 176.0;
    d.CW_pile_dist = 0.95;
    d.Concrete_fck = {24, 27, 9};
    d.Pile_pitch = 2.5;
    d.Pile_tip = 2;
    d.Joint_reduce = 10;
    d.Head_cut = 1;
    d.Buckling_method = 0;
    d.Stress_check = 1;
    d.Head_disp = {3.0, 7.5};
    d.Kui_catalog = {0, 1};
    d.Embed_check = 1;
    // With Kui_catalog and Embed_check this makes the line "0 1 1 7" that the reader tests search
    // for and then edit; another value in any of them breaks that search.
    d.Embed_aux = 7;
    // Neither value is zero, because the reader replaces a zero here with 3.0 or 2.0 and the round
    // trip would no longer match.
    d.Embed_x = {3.0, 2.5};
    d.Kui_grade = {1, 2, 9};
    d.Kui_joint_type = {0, 1, 9};
    d.Kui_reduce1 = {95.5, 100, 9};
    d.Kui_reduce2 = {5.0, 100, 9};
    d.Kui_pos = {2.0, 3.5, 9};
    d.Kui_joint_pitch = {0, 0, 9};
    d.Kui_len = {24.5, 26.0, 9};
    d.Kui_embed = {1.2, 1.2, 9};
    d.Kui_dia = {711.2, 800, 9};
    d.Kui_angle = {-5.0, 10.0, 9};
    d.Kui_push_h = {1.5, 1.5, 9};
    d.Kui_pull_h = {1.2, 1.2, 9};
    d.Kui_t1 = {12.0, 14.0, 9};
    d.Kui_t2 = {9.0, 12.0, 9};
    d.Kui_tchange = {10.5, 0, 9};
    d.Kui_push_rebar = {0.0123456, 0.01, 9};
    d.Kui_pull_rebar = {0.00375, 0.01, 9};
    d.Kui_grade2 = {2, 1, 9};
    d.Hsec_h = {0, 300, 9};
    d.Hsec_dir = {1, 0, 9};
    d.Hsec_series = {3, 0, 9};
    d.Hsec_aux1 = {-1, 0, 9};
    d.Hsec_aux2 = {4, 0, 9};
    d.Drive_method = 2;
    d.Friction_spec = 0;
    d.Drive_tech = 1;
    d.Pile_weight = {1, 1, 9};
    d.Tip_method = 1;
    d.Drv_a = {2.5, 9, 9};
    d.Drv_nmean = {35, 9, 9};
    d.Drv_n1 = {40, 40, 9};  // not written for inner excavation
    d.Kh_alpha = {1.0, 2.0};
    d.Cs_method = 2;
    d.Cs_value1 = 12.3;
    d.Cs_value2 = 45.6;
    // Written with two decimals, so it comes back as 2.68, not 2.675; the round trip compares
    // written bytes and is not upset by this.
    d.Cs_value3 = 2.675;
    Doso_rec& s = d.Doso_data[0];
    s.Doso_n = 3;
    s.Doso_cref = -7.0;
    s.Doso_elev = {-7.0, -12.0, -18.0};
    s.Doso_c0 = {0, 25.0, 0};
    s.Doso_k = {0, 2.0, 0};
    s.Doso_fric = {1, 2, 3};
    s.Doso_kmethod = {1, 5, 3};
    s.Doso_nval = {10, 3, 50};
    // Doso_kmethod decides which number is carried: method 1 keeps Doso_kh (12000), method 5 keeps
    // Doso_e0 (2800.5) and method 3 keeps neither. The 777, 888 and 999 values must therefore read
    // back as 0.
    s.Doso_kh = {12000.0, 777, 999};
    s.Doso_e0 = {888, 2800.5, 999};
    d.Section_change = 1;
    d.CW_weight_in_pile = 0;
    d.Goda_lambda1 = 0.8;
    d.Goda_lambda2 = 1.1;
    d.Gm_concrete = {1.3, 1.0, 1.3, 9};
    d.Gm_rebar = {1.0, 1.0, 1.05, 9};
    cells(d.Gf_self, 1.0, 1.0, 1.0, 1.0);
    cells(d.Gf_wave, 1.2, 1.0, 1.0, 1.0);
    cells(d.Gf_quake, 1.0, 1.0, 1.0, 1.0);
    cells(d.Gf_gai_wave, 1.1, 1.0, 1.0, 1.0);
    cells(d.Gf_gai_quake, 1.0, 1.1, 1.0, 1.0);
    cells(d.Gb_bend, 1.15, 1.15, 1.0, 1.0);
    cells(d.Gb_shear, 1.3, 1.3, 1.0, 1.0);
    cells(d.Gi_struct, 1.1, 1.1, 1.0, 1.0);
    d.Head_chk = {1, 0, 1, 0, 9};
    d.Head_gb = {1.1, 0, 1.2, 0, 9};
    d.CW_rebar_fyk = 345;
    d.CW_rebar_fuk = 490;
    CWhg_rec& hg = d.CWhg_data;
    hg.Hg_tide = 0.8;
    hg.Hg_lambda1 = 1.0;
    hg.Hg_lambda2 = 1.0;
    hg.Hg_n = 2;
    hg.Hg_h = {2.0, 3.0};
    hg.Hg_h13 = {1.1, 1.7};
    hg.Hg_break = {1, 2};
    hg.Hg_lsw = {1, 2};
    hg.Hg_t = {6.5, 8.0};
    hg.Hg_l = {0, 60.2};
    hg.Hg_angle = {0, 10};
    hg.Hg_hb_ground = {-7.0, -7.0};
    hg.Hg_count = {120000, 2500};
    CWsg_rec& sg = d.CWsg_data;
    sg.Sg_h = {2.0, 2.0, 1.8, 1.5, 9};
    sg.Sg_h13 = {1.1, 1.1, 1.0, 0.9, 9};
    sg.Sg_break = {1, 1, 1, 1, 9};
    sg.Sg_lsw = {1, 1, 1, 1, 9};
    sg.Sg_t = {6.0, 6.0, 6.0, 5.5, 9};
    sg.Sg_l = {0, 0, 0, 0, 9};
    sg.Sg_angle = {0, 0, 0, 0, 9};
    sg.Sg_hb_ground = {-7.0, -7.0, -7.0, -7.0, 9};
    sg.Crack_method = 1;
    sg.Chloride_check = 2;
    sg.Cl_clim = 1.2;
    sg.Cl_co = 4.5;
    sg.Cl_dk = 0.8;
    sg.Cl_do = 200;
    d.Gcl = 1.3;
    d.X_divisor = 100.0;
    d.GPow_n = 2;
    // One element more than GPow_n, the size the reader also leaves behind and the round-trip test
    // checks.
    d.GPow_load.resize(3);
    d.GPow_load[0].GPow_name = "H.H.W.L  波の山";
    d.GPow_load[0].GPow_rows = 2;
    d.GPow_load[0].GPow_x1 = {4.5, 3.0};
    d.GPow_load[0].GPow_q1 = {10.0, 5.0};
    d.GPow_load[0].GPow_x2 = {3.0, 1.5};
    d.GPow_load[0].GPow_q2 = {5.0, 0.0};
    d.GPow_load[1].GPow_name = "L.W.L    港外側";
    // A named case without rows: its name must still survive the round trip.
    d.GPow_load[1].GPow_rows = 0;
    return prj;
}

// The variant with empty tables and an empty title. It keeps the wave angles of 15 from the base
// record, and the test expects them to read back as 0 because the document has no line for them.
Project along_record() {
    Project prj = kuroda_record();
    Project_input& d = prj.inp;
    d.Project_title = "";
    d.Wave_formula = 3;
    d.Wave_range = 1;
    d.Fsk_data[0].Fsk_n = 0;
    d.Drive_method = 3;
    d.Drv_eta = {0.8, 9, 9};
    d.Drv_nres = {30, 9, 9};
    d.CWhg_data.Hg_n = 0;
    d.GPow_n = 0;
    // With no cases one empty element remains, keeping the size at GPow_n + 1.
    d.GPow_load.assign(1, GPow_rec{});
    return prj;
}

// The large variant, with two pile rows and long tables, used for the version rules, count limits
// and cutting the document after each line.
Project goda_full_record() {
    Project prj = kuroda_record();
    Project_input& d = prj.inp;
    d.Wave_formula = 1;
    d.Pile_rows = 2;
    d.Drive_method = 1;
    d.Drv_n1 = {40, 45, 9};
    d.Drv_n2 = {35, 38.5, 9};
    // The second value must differ from 1.0: version 10107 reads it as 0.85, while 10106 and
    // earlier give 1.0.
    d.Drv_alpha = {1.0, 0.85, 9};
    d.Wave_hb_ground = {-9.9, -9.9, -9.8, -9.7, 9};
    for (int r = 0; r < 2; ++r) {
        Fsk_rec& z = d.Fsk_data[r];
        z.Fsk_n = 9;
        for (int k = 0; k < 9; ++k) {
            // Subtracting r makes the two rows differ, so data read into the wrong row is noticed.
            z.Fsk_top[k] = 1.5 - 2.0 * k - r;
            z.Fsk_rate[k] = 0.125 + 0.025 * k;
            z.Fsk_prot[k] = k % 2;
        }
        Doso_rec& s = d.Doso_data[r];
        s.Doso_n = 16;
        s.Doso_cref = -7.0 - r;
        for (int k = 0; k < 16; ++k) {
            s.Doso_elev[k] = -7.0 - 1.5 * k - r;
            s.Doso_c0[k] = 2.5 * k;
            s.Doso_k[k] = 0.5 * r;
            s.Doso_fric[k] = static_cast<int16_t>(1 + k % 5);
            // Cycles through methods 1 to 6, so both rows mix layers that carry different numbers.
            s.Doso_kmethod[k] = static_cast<int16_t>(1 + k % 6);
            s.Doso_nval[k] = 3 * k + r;
            s.Doso_kh[k] = 1000.0 * (k + 1);
            s.Doso_e0[k] = 2800.0 * (k + 1) + 0.5;
        }
    }
    // 51 is the largest count the reader accepts uncut. The test raises it to 60 with extra points
    // of 99 and expects the last kept point to be still x = 0, which p = 50 gives.
    d.Jbk_n = 51;
    for (int p = 0; p < 51; ++p) {
        d.Jbk_x[p] = p < 26 ? 0.25 * p : 0.25 * (50 - p);
        d.Jbk_y[p] = p < 26 ? 0.125 * p : -0.125 * (50 - p) + 6.25;
    }
    d.Jbk_x[0] = 0, d.Jbk_y[0] = 0;
    CWhg_rec& hg = d.CWhg_data;
    hg.Hg_n = 21;
    for (int w = 0; w < 21; ++w) {
        hg.Hg_h[w] = 0.5 + 0.25 * w;
        hg.Hg_h13[w] = 0.25 + 0.125 * w;
        hg.Hg_break[w] = static_cast<int16_t>(1 + w % 2);
        // Changes every second step while Hg_break changes every step, so four successive entries
        // cover all four pairings of 1 and 2.
        hg.Hg_lsw[w] = static_cast<int16_t>(1 + (w / 2) % 2);
        hg.Hg_t[w] = 4.0 + 0.5 * w;
        hg.Hg_l[w] = 10.0 * w;
        hg.Hg_angle[w] = w;
        hg.Hg_hb_ground[w] = -7.5;
        // Runs from 10000000 down to 1000000 at w = 20. For versions below 10000 the reader
        // multiplies by 1000: the last becomes 1000000000, but the first would leave the 32-bit
        // range and stays as read.
        hg.Hg_count[w] = 10000000 - 450000 * w;
    }
    d.GPow_n = 3;
    d.GPow_load.assign(4, GPow_rec{});
    const char* const names[3] = {"H.H.W.L  波の山", "H.H.W.L  波の谷", "H.W.L    波の山"};
    for (int c = 0; c < 3; ++c) {
        GPow_rec& g = d.GPow_load[c];
        g.GPow_name = names[c];
        g.GPow_rows = 11;
        for (int k = 0; k < 11; ++k) {
            g.GPow_x1[k] = 4.5 - 0.5 * k;
            g.GPow_x2[k] = 4.0 - 0.5 * k;
            g.GPow_q1[k] = c + 0.25 * k;
            // The last value, for c = 2 and k = 10, is -(2 + 5 + 0.25) = -7.25; a test checks it
            // to prove the reader is still in step at the end of the file.
            g.GPow_q2[k] = -(c + 0.5 * k + 0.25);
        }
    }
    return prj;
}

// Turns a UTF-8 fixture with LF line ends into the CP932 bytes with CRLF that the old-format
// reader is given.
std::string expected_file(const std::string& fixture) {
    const std::string utf8 = tqr::test::read_bytes(std::string(TQR_FIXTURES) + "/" + fixture);
    std::string out;
    for (char c : tqr::text::utf8_to_cp932(utf8)) {
        // Fixtures must hold bare LF, since an existing CR would be doubled. Working byte by byte
        // after the conversion is possible because no second byte of a CP932 character equals LF.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}
