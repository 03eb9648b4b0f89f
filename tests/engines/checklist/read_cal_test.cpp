// The reader of the calculation input, in-process: inputs written by the
// front end's writer for every wave formula, installation method and tip
// treatment, one and two pile rows, read back value by value; then the
// line rules (cut at 128 bytes, lone "-", text capacities) and the
// catalogue series names.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "chk.h"
#include "chk_test_util.h"

namespace {

using chk_test::cal_bytes;

// Runs each test in a fresh folder holding the installed H-section catalogue,
// as the engine runs in its program folder.
class ReadCal : public ::testing::Test {
protected:
    // Order matters here. The old directory is saved first so TearDown can go back to it, and the
    // catalogue is copied while that directory is still current, so even a relative source path
    // would resolve. The chdir comes last because read_cal gets no path. An ASSERT that fails ends
    // SetUp at once, and the test body is then not run.
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        std::filesystem::copy_file(tqr::test::build_program_folder() + "/Hk_s_jpn.kui", dir_.file("Hk_s_jpn.kui"));
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    // Leaves the temporary folder before dir_ is destroyed, since the fixture's members outlive
    // TearDown. The next test again starts from the original directory.
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }

    // Writes the bytes under the fixed name read_cal looks for in the current directory, replacing
    // the input of an earlier call in the same test, and reads into a new Chk so that nothing
    // carries over. On bad input read_cal ends the process with exit code 1 instead of returning,
    // so tests of damaged input must wrap this call in EXPECT_EXIT.
    Chk read_bytes(const std::string& bytes) {
        tqr::test::write_bytes(dir_.file("DMV_WIN.CAL"), bytes);
        Chk ck;
        read_cal(ck);
        return ck;
    }
    // A full round trip: the record goes through the front end's writer and comes back through the
    // engine's reader. A difference can therefore come from either side.
    Chk read(const Project_input& inp) { return read_bytes(cal_bytes(inp)); }

    // googletest builds a new fixture object for each test, so no test sees another's files.
    tqr::test::TempFolder dir_;
    // Working directory from before SetUp. getcwd returns null when the path does not fit, which
    // the ASSERT in SetUp catches.
    char old_[4096] = {};
};

// Every value of the record different from every other, so that a value
// taken from the wrong field or line shows. Reals have one decimal (every
// field of the format keeps it exactly); the switches that decide which
// lines exist are set by the caller.
struct Distinct {
    // One counter serves both functions, so reals and integers never share a number: reals end in
    // .5 and integers are whole.
    int k = 0;
    // Halves are exact in binary as well as in one decimal, which is why the checks can compare
    // doubles with EXPECT_EQ and need no tolerance.
    double r() { return 0.5 + k++; }
    // Starting at 10 keeps these values away from the small mode numbers (1, 2, 3, 5) that
    // distinct_record and its callers set by hand. A record uses a few hundred numbers, far below
    // the int16_t limit.
    int16_t i() { return static_cast<int16_t>(10 + k++); }
};

// Builds the record that expect_record checks. Fields not assigned here keep the template's
// values. Both pile rows are filled even when rows is 1, so a value taken from the unused row
// would not match the one expected. A new field needs a line here and one in expect_record.
Project_input distinct_record(int rows, int formula, int drive, int tip) {
    Project_input d = Default_input();
    Distinct v;
    // The trailing blanks are part of the value; expect_record compares the whole text, so a
    // reader that trims would fail.
    d.Project_title = "業務 No.12  ";
    // The first integer drawn is 10, which is not among the values the page tests use for this
    // switch. The round trip relies on the reader storing such switches as they stand, without
    // judging them.
    d.Struct_type = v.i();
    d.Pile_kind = v.i();
    d.Pile_rows = static_cast<int16_t>(rows);
    d.Design_code = v.i();
    d.Wave_formula = static_cast<int16_t>(formula);
    d.Wave_range = v.i();
    d.Calc_method = v.i();
    for (int i = 0; i < 5; ++i) d.Level[i] = v.r();
    for (int t = 0; t < 4; ++t) {
        d.Tide_level[t] = v.r();
        d.Tide_case[t] = v.i();
        d.Wave_break[t] = v.i();
        d.Wave_h13[t] = v.r();
        d.Wave_h[t] = v.r();
        d.Wave_lsw[t] = v.i();
        d.Wave_t[t] = v.r();
        d.Wave_l[t] = v.r();
        d.Wave_angle[t] = v.r();
        d.Wave_back[t] = v.i();
        d.Wave_uplift[t] = v.i();
        d.Wave_hb_ground[t] = v.r();
    }
    // The leading blank must survive as well, both here and in the fourth entry of Tide_names.
    d.Tide_name = " 任意";
    // Leading and inner blanks in the second name show whether text is taken as whole columns or
    // split at blanks.
    d.Gai_name = {"外力A", "  外力 B", ""};
    for (int f = 0; f < 2; ++f) {
        d.Gai_v[f] = v.r();
        d.Gai_x[f] = v.r();
        d.Gai_h[f] = v.r();
        d.Gai_y[f] = v.r();
    }
    d.Kh_switch = v.i();
    for (int i = 0; i < 3; ++i) d.Kh_factor[i] = v.r();
    d.Kh_value = v.r();
    d.Spring_method = v.i();
    for (int r = 0; r < 2; ++r) {
        Fsk_rec& z = d.Fsk_data[r];
        // The rows get different zone counts, 2 and 3, so mixing up the rows shows in the count as
        // well as in the values.
        z.Fsk_n = static_cast<int16_t>(2 + r);
        for (int j = 0; j < z.Fsk_n; ++j) {
            z.Fsk_top[j] = v.r();
            z.Fsk_rate[j] = v.r();
            z.Fsk_prot[j] = v.i();
        }
    }
    d.Cp_rate = v.r();
    d.Cp_years = v.i();
    d.Service_life = v.i();
    d.CW_inside_corr = v.i();
    d.Jbk_n = 3;
    for (int p = 0; p < 3; ++p) {
        d.Jbk_x[p] = v.r();
        d.Jbk_y[p] = v.r();
    }
    // A braced list is evaluated from left to right, so the numbering is the same on every run.
    // Only the first two entries are compared later; the third stays 0.
    d.Jbk_gamma = {v.r(), v.r(), 0.0};
    d.CW_type = v.i();
    d.CW_overhang_sw = v.i();
    d.CW_overhang = v.r();
    for (int i = 0; i < 7; ++i) d.CW_dim[i] = v.r();
    d.CW_gamma = {v.r(), v.r(), 0.0};
    d.CW_pitch = {v.r(), v.r()};
    d.CW_cover = {v.r(), v.r()};
    d.CW_sides = v.i();
    d.CW_rebar_sa = v.r();
    d.CW_pile_dist = v.r();
    d.Concrete_fck = {v.r(), v.r(), 0.0};
    d.Pile_pitch = v.r();
    d.Pile_tip = v.i();
    d.Joint_reduce = v.r();
    d.Head_cut = v.i();
    d.Buckling_method = v.i();
    d.Stress_check = v.i();
    d.Head_disp = {v.r(), v.r()};
    // With both switches at 0 the made-up section sizes below need no match in the catalogue.
    d.Kui_catalog = {0, 0};  // series names are a test of their own
    d.Embed_check = v.i();
    d.Embed_x = {v.r(), v.r()};
    for (int r = 0; r < 2; ++r) {
        d.Kui_grade[r] = v.i();
        d.Kui_joint_type[r] = v.i();
        d.Kui_reduce1[r] = v.r();
        d.Kui_reduce2[r] = v.r();
        d.Kui_pos[r] = v.r();
        d.Kui_joint_pitch[r] = v.r();
        d.Kui_len[r] = v.r();
        d.Kui_embed[r] = v.r();
        d.Kui_dia[r] = v.r();
        d.Kui_angle[r] = v.r();
        d.Kui_push_h[r] = v.r();
        d.Kui_pull_h[r] = v.r();
        d.Kui_t1[r] = v.r();
        d.Kui_t2[r] = v.r();
        d.Kui_tchange[r] = v.r();
        d.Kui_push_rebar[r] = v.r();
        d.Kui_pull_rebar[r] = v.r();
        d.Kui_grade2[r] = v.i();
        d.Hsec_h[r] = v.r();
        d.Hsec_b[r] = v.r();
        d.Hsec_tw[r] = v.r();
        d.Hsec_tf[r] = v.r();
        d.Hsec_dir[r] = v.i();
        d.Drv_n1[r] = v.r();
        d.Drv_n2[r] = v.r();
        d.Drv_a[r] = v.r();
        d.Drv_nmean[r] = v.r();
        d.Drv_ntip2[r] = v.r();
        d.Drv_ntip3[r] = v.r();
        d.Drv_qu[r] = v.r();
        d.Drv_eta[r] = v.r();
        d.Drv_nres[r] = v.r();
    }
    // Set from the parameters and not from the counter, because these two decide which
    // installation values the input holds. All the Drv_ fields above are filled regardless, so a
    // value read for the wrong method would be nonzero and noticed.
    d.Drive_method = static_cast<int16_t>(drive);
    d.Tip_method = static_cast<int16_t>(tip);
    d.Friction_spec = v.i();
    d.Drive_tech = v.i();
    d.Pile_weight = {v.i(), v.i(), 0};
    d.Kh_alpha = {v.r(), v.r()};
    d.Cs_method = v.i();
    d.Cs_value1 = v.r();
    d.Cs_value2 = v.r();
    d.Cs_value3 = v.r();
    for (int r = 0; r < 2; ++r) {
        Doso_rec& s = d.Doso_data[r];
        // Row 0 gets 3 layers and row 1 gets 2, so the third method below occurs in row 0 only.
        s.Doso_n = static_cast<int16_t>(3 - r);
        s.Doso_cref = v.r();
        for (int j = 0; j < s.Doso_n; ++j) {
            s.Doso_elev[j] = v.r();
            s.Doso_c0[j] = v.r();
            s.Doso_k[j] = v.r();
            s.Doso_fric[j] = v.i();
            // Chosen by hand because the method decides which stiffness value the reader ends up
            // with, as the check of Doso_kh_e0 shows.
            s.Doso_kmethod[j] = static_cast<int16_t>(j == 0 ? 1 : j == 1 ? 5 : 3);  // kh, E0, neither
            // These repeat between the two rows; a swap of rows shows in the neighbouring fields,
            // which do not.
            s.Doso_nval[j] = 20 + j;
            // Both values are filled for each layer whatever its method, with different numbers,
            // so the check can tell which of the two was passed on.
            s.Doso_kh[j] = v.r();
            s.Doso_e0[j] = v.r();
        }
    }
    d.Section_change = v.i();
    d.CW_weight_in_pile = v.i();
    d.Goda_lambda1 = v.r();
    d.Goda_lambda2 = v.r();
    d.Design_method = v.i();
    for (int i = 0; i < 3; ++i) {
        d.Gm_concrete[i] = v.r();
        d.Gm_rebar[i] = v.r();
    }
    // Only four cells of each table are set, the ones expect_record compares: two in the first
    // line and the first cell of the second and third. Other cells keep the template's values.
    for (Ls_cells* c : {&d.Gf_self, &d.Gf_wave, &d.Gf_quake, &d.Gf_gai_wave, &d.Gf_gai_quake, &d.Gb_bend,
                        &d.Gb_shear, &d.Gi_struct}) {
        (*c)[0][0] = v.r();
        (*c)[0][1] = v.r();
        (*c)[1][0] = v.r();
        (*c)[2][0] = v.r();
    }
    for (int k = 0; k < 4; ++k) {
        d.Head_chk[k] = v.i();
        d.Head_gb[k] = v.r();
    }
    d.CW_rebar_fyk = v.r();
    d.CW_rebar_fuk = v.r();
    CWhg_rec& hg = d.CWhg_data;
    hg.Hg_tide = v.r();
    hg.Hg_lambda1 = v.r();
    hg.Hg_lambda2 = v.r();
    hg.Hg_n = 2;
    for (int j = 0; j < 2; ++j) {
        hg.Hg_h[j] = v.r();
        hg.Hg_h13[j] = v.r();
        hg.Hg_break[j] = v.i();
        hg.Hg_lsw[j] = v.i();
        hg.Hg_t[j] = v.r();
        hg.Hg_l[j] = v.r();
        hg.Hg_angle[j] = v.r();
        hg.Hg_hb_ground[j] = v.r();
        // Above 100000, so a count squeezed into 16 bits on the way would come back wrong.
        hg.Hg_count[j] = 100000 + v.i();
    }
    CWsg_rec& sg = d.CWsg_data;
    for (int t = 0; t < 4; ++t) {
        sg.Sg_h[t] = v.r();
        sg.Sg_h13[t] = v.r();
        sg.Sg_break[t] = v.i();
        sg.Sg_lsw[t] = v.i();
        sg.Sg_t[t] = v.r();
        sg.Sg_l[t] = v.r();
        sg.Sg_angle[t] = v.r();
        sg.Sg_hb_ground[t] = v.r();
    }
    d.X_divisor = v.r();
    sg.Crack_method = v.i();
    sg.Chloride_check = v.i();
    d.Gcl = v.r();
    sg.Cl_clim = v.r();
    sg.Cl_co = v.r();
    sg.Cl_dk = v.r();
    sg.Cl_do = v.r();
    // Three load cases: two rows, none (its count line alone), one row.
    d.GPow_n = 3;
    // Drops the template's load cases. The list is one longer than GPow_n, as in the page tests,
    // and the extra entry stays unused.
    d.GPow_load.assign(4, GPow_rec{});
    // The empty case stands in the middle on purpose: if its count line were skipped or taken for
    // a load row, the case after it would be read from the wrong place.
    const int load_rows[3] = {2, 0, 1};
    for (int c = 0; c < 3; ++c) {
        GPow_rec& g = d.GPow_load[c];
        g.GPow_name = "ケース" + std::to_string(c);
        g.GPow_rows = static_cast<int16_t>(load_rows[c]);
        for (int k = 0; k < g.GPow_rows; ++k) {
            g.GPow_x1[k] = v.r();
            g.GPow_q1[k] = v.r();
            g.GPow_x2[k] = v.r();
            g.GPow_q2[k] = v.r();
        }
    }
    return d;
}

// Compares only the first n elements, since the reader's tables and the record's arrays can differ
// in length and element type. n must not exceed either length; with n = 0 nothing is compared.
// EXPECT_EQ does not stop, so every wrong index is reported in one run.
template <typename A, typename B>
void expect_n(const A& got, const B& want, int n, const char* what) {
    for (int i = 0; i < n; ++i) EXPECT_EQ(got[i], want[i]) << what << "[" << i << "]";
}

// Every value the reader keeps against the record it was written from.
void expect_record(const Chk& ck, const Project_input& d) {
    // Per-pile fields are compared for this many rows only; the record holds values for both rows
    // even when one is in use.
    const int rows = d.Pile_rows;
    // This number comes from chk_test::project, which wraps the record for the writer, not from
    // the record itself.
    EXPECT_EQ(ck.Ver_num, 10103);
    EXPECT_EQ(ck.Project_title, d.Project_title);
    EXPECT_EQ(ck.Struct_type, d.Struct_type);
    EXPECT_EQ(ck.Pile_kind, d.Pile_kind);
    EXPECT_EQ(ck.Pile_rows, d.Pile_rows);
    EXPECT_EQ(ck.Design_code, d.Design_code);
    EXPECT_EQ(ck.Wave_formula, d.Wave_formula);
    EXPECT_EQ(ck.Wave_range, d.Wave_range);
    EXPECT_EQ(ck.Calc_method, d.Calc_method);
    expect_n(ck.Level, d.Level, 5, "Level");
    expect_n(ck.Tide_level, d.Tide_level, 4, "Tide_level");
    EXPECT_EQ(ck.Tide_name, d.Tide_name);
    expect_n(ck.Tide_case, d.Tide_case, 4, "Tide_case");
    // Expected content of fields whose lines are absent. The record's own values for them are all
    // nonzero, so a value read from a neighbouring line cannot pass for an absent one.
    const Tab<int, 4> zero_i{};
    const Tab<double, 4> zero_r{};
    // Lines present by formula; the absent ones leave their values 0.
    if (d.Wave_formula == 1) {
        // Formula 1 carries the breaking switch and the ground level at Hb but no H1/3; formulas 2
        // and 3 are the other way round.
        expect_n(ck.Wave_break, d.Wave_break, 4, "Wave_break");
        expect_n(ck.Wave_h13, zero_r, 4, "Wave_h13");
        expect_n(ck.Wave_hb_ground, d.Wave_hb_ground, 4, "Wave_hb_ground");
    } else {
        expect_n(ck.Wave_break, zero_i, 4, "Wave_break");
        expect_n(ck.Wave_h13, d.Wave_h13, 4, "Wave_h13");
        expect_n(ck.Wave_hb_ground, zero_r, 4, "Wave_hb_ground");
    }
    // Only formula 3, the wave along the wall, has no incident angle. This condition cuts across
    // the one above, so formula 2 has both H1/3 and an angle.
    if (d.Wave_formula != 3) {
        expect_n(ck.Wave_angle, d.Wave_angle, 4, "Wave_angle");
    } else {
        expect_n(ck.Wave_angle, zero_r, 4, "Wave_angle");
    }
    expect_n(ck.Wave_h, d.Wave_h, 4, "Wave_h");
    expect_n(ck.Wave_lsw, d.Wave_lsw, 4, "Wave_lsw");
    expect_n(ck.Wave_t, d.Wave_t, 4, "Wave_t");
    expect_n(ck.Wave_l, d.Wave_l, 4, "Wave_l");
    expect_n(ck.Wave_back, d.Wave_back, 4, "Wave_back");
    expect_n(ck.Wave_uplift, d.Wave_uplift, 4, "Wave_uplift");
    expect_n(ck.Gai_name, d.Gai_name, 2, "Gai_name");
    expect_n(ck.Gai_v, d.Gai_v, 2, "Gai_v");
    expect_n(ck.Gai_x, d.Gai_x, 2, "Gai_x");
    expect_n(ck.Gai_h, d.Gai_h, 2, "Gai_h");
    expect_n(ck.Gai_y, d.Gai_y, 2, "Gai_y");
    EXPECT_EQ(ck.Kh_switch, d.Kh_switch);
    expect_n(ck.Kh_factor, d.Kh_factor, 3, "Kh_factor");
    EXPECT_EQ(ck.Kh_value, d.Kh_value);
    EXPECT_EQ(ck.Spring_method, d.Spring_method);
    for (int r = 0; r < 2; ++r) {
        const Fsk_rec& z = d.Fsk_data[r];
        // A row that is not in use must report a count of 0: with rows = 1 the record still has 3
        // zones in its second row, but the reader must give 0.
        EXPECT_EQ(ck.Fsk_n[r], r < rows ? z.Fsk_n : 0) << "row " << r;
        const int n = r < rows ? z.Fsk_n : 0;
        expect_n(ck.Fsk_top[r], z.Fsk_top, n, "Fsk_top");
        expect_n(ck.Fsk_rate[r], z.Fsk_rate, n, "Fsk_rate");
        expect_n(ck.Fsk_prot[r], z.Fsk_prot, n, "Fsk_prot");
    }
    EXPECT_EQ(ck.Cp_rate, d.Cp_rate);
    EXPECT_EQ(ck.Cp_years, d.Cp_years);
    EXPECT_EQ(ck.Service_life, d.Service_life);
    EXPECT_EQ(ck.CW_inside_corr, d.CW_inside_corr);
    EXPECT_EQ(ck.Jbk_n, d.Jbk_n);
    for (int p = 0; p < d.Jbk_n; ++p) {
        EXPECT_EQ(ck.Jbk_x[p], d.Jbk_x[p]);
        // For the first point the record has y = 92.5 and Level[1] = 6.5, so 99.0 is expected.
        // Sums of halves are exact, so EXPECT_EQ holds here too.
        EXPECT_EQ(ck.Jbk_y[p], d.Jbk_y[p] + d.Level[1]);  // the file holds the elevation
    }
    expect_n(ck.Jbk_gamma, d.Jbk_gamma, 2, "Jbk_gamma");
    EXPECT_EQ(ck.CW_type, d.CW_type);
    EXPECT_EQ(ck.CW_overhang_sw, d.CW_overhang_sw);
    EXPECT_EQ(ck.CW_overhang, d.CW_overhang);
    expect_n(ck.CW_dim, d.CW_dim, 7, "CW_dim");
    expect_n(ck.CW_gamma, d.CW_gamma, 2, "CW_gamma");
    expect_n(ck.CW_pitch, d.CW_pitch, 2, "CW_pitch");
    expect_n(ck.CW_cover, d.CW_cover, 2, "CW_cover");
    EXPECT_EQ(ck.CW_sides, d.CW_sides);
    EXPECT_EQ(ck.CW_rebar_sa, d.CW_rebar_sa);
    EXPECT_EQ(ck.CW_pile_dist, d.CW_pile_dist);
    expect_n(ck.Concrete_fck, d.Concrete_fck, 2, "Concrete_fck");
    EXPECT_EQ(ck.Pile_pitch, d.Pile_pitch);
    EXPECT_EQ(ck.Pile_tip, d.Pile_tip);
    EXPECT_EQ(ck.Joint_reduce, d.Joint_reduce);
    EXPECT_EQ(ck.Head_cut, d.Head_cut);
    EXPECT_EQ(ck.Buckling_method, d.Buckling_method);
    EXPECT_EQ(ck.Stress_check, d.Stress_check);
    expect_n(ck.Head_disp, d.Head_disp, 2, "Head_disp");
    expect_n(ck.Kui_catalog, d.Kui_catalog, 2, "Kui_catalog");
    EXPECT_EQ(ck.Embed_check, d.Embed_check);
    expect_n(ck.Embed_x, d.Embed_x, 2, "Embed_x");
    expect_n(ck.Kui_grade, d.Kui_grade, rows, "Kui_grade");
    expect_n(ck.Kui_joint_type, d.Kui_joint_type, rows, "Kui_joint_type");
    expect_n(ck.Kui_reduce1, d.Kui_reduce1, rows, "Kui_reduce1");
    expect_n(ck.Kui_reduce2, d.Kui_reduce2, rows, "Kui_reduce2");
    expect_n(ck.Kui_pos, d.Kui_pos, rows, "Kui_pos");
    expect_n(ck.Kui_joint_pitch, d.Kui_joint_pitch, rows, "Kui_joint_pitch");
    expect_n(ck.Kui_len, d.Kui_len, rows, "Kui_len");
    expect_n(ck.Kui_embed, d.Kui_embed, rows, "Kui_embed");
    expect_n(ck.Kui_dia, d.Kui_dia, rows, "Kui_dia");
    expect_n(ck.Kui_angle, d.Kui_angle, rows, "Kui_angle");
    expect_n(ck.Kui_push_h, d.Kui_push_h, rows, "Kui_push_h");
    expect_n(ck.Kui_pull_h, d.Kui_pull_h, rows, "Kui_pull_h");
    expect_n(ck.Kui_t1, d.Kui_t1, rows, "Kui_t1");
    expect_n(ck.Kui_t2, d.Kui_t2, rows, "Kui_t2");
    expect_n(ck.Kui_tchange, d.Kui_tchange, rows, "Kui_tchange");
    expect_n(ck.Kui_push_rebar, d.Kui_push_rebar, rows, "Kui_push_rebar");
    expect_n(ck.Kui_pull_rebar, d.Kui_pull_rebar, rows, "Kui_pull_rebar");
    expect_n(ck.Kui_grade2, d.Kui_grade2, rows, "Kui_grade2");
    expect_n(ck.Hsec_h, d.Hsec_h, rows, "Hsec_h");
    expect_n(ck.Hsec_b, d.Hsec_b, rows, "Hsec_b");
    expect_n(ck.Hsec_tw, d.Hsec_tw, rows, "Hsec_tw");
    expect_n(ck.Hsec_tf, d.Hsec_tf, rows, "Hsec_tf");
    expect_n(ck.Hsec_dir, d.Hsec_dir, rows, "Hsec_dir");
    EXPECT_EQ(ck.Drive_method, d.Drive_method);
    EXPECT_EQ(ck.Friction_spec, d.Friction_spec);
    EXPECT_EQ(ck.Drive_tech, d.Drive_tech);
    expect_n(ck.Pile_weight, d.Pile_weight, 2, "Pile_weight");
    // Installation values: only those of the method and tip treatment exist.
    const Tab<double, 2> none{};
    // For a value that belongs to the current method, compares the rows in use; otherwise requires
    // 0 in both rows. With one pile row, the second entry of a present value is not checked.
    auto drv = [&](const Tab<double, 2>& got, const Arr<double, 3>& want, bool present, const char* what) {
        if (present) {
            expect_n(got, want, rows, what);
        } else {
            expect_n(got, none, 2, what);
        }
    };
    const int dm = d.Drive_method, tm = d.Tip_method;
    // The tip treatment counts only under method 2; for the other methods the reader must leave 0.
    EXPECT_EQ(ck.Tip_method, dm == 2 ? tm : 0);
    // Each value belongs to one method, and under method 2 to one tip treatment. For example,
    // method 2 with tip 2 expects Drv_ntip2 and zeros in the other eight; tips 4 and 6 have no
    // values, so all nine must be 0.
    drv(ck.Drv_n1, d.Drv_n1, dm == 1, "Drv_n1");
    drv(ck.Drv_n2, d.Drv_n2, dm == 1, "Drv_n2");
    drv(ck.Drv_a, d.Drv_a, dm == 2 && tm == 1, "Drv_a");
    drv(ck.Drv_nmean, d.Drv_nmean, dm == 2 && tm == 1, "Drv_nmean");
    drv(ck.Drv_ntip2, d.Drv_ntip2, dm == 2 && tm == 2, "Drv_ntip2");
    drv(ck.Drv_ntip3, d.Drv_ntip3, dm == 2 && tm == 3, "Drv_ntip3");
    drv(ck.Drv_qu, d.Drv_qu, dm == 2 && tm == 5, "Drv_qu");
    drv(ck.Drv_eta, d.Drv_eta, dm == 3, "Drv_eta");
    drv(ck.Drv_nres, d.Drv_nres, dm == 3, "Drv_nres");
    expect_n(ck.Kh_alpha, d.Kh_alpha, 2, "Kh_alpha");
    EXPECT_EQ(ck.Cs_method, d.Cs_method);
    EXPECT_EQ(ck.Cs_value1, d.Cs_value1);
    EXPECT_EQ(ck.Cs_value2, d.Cs_value2);
    EXPECT_EQ(ck.Cs_value3, d.Cs_value3);
    // Soil data is compared only for the pile rows in use, so with one row the second row's layers
    // are left out.
    for (int r = 0; r < rows; ++r) {
        const Doso_rec& s = d.Doso_data[r];
        EXPECT_EQ(ck.Doso_n[r], s.Doso_n);
        EXPECT_EQ(ck.Doso_cref[r], s.Doso_cref);
        for (int j = 0; j < s.Doso_n; ++j) {
            SCOPED_TRACE("soil row " + std::to_string(r) + " layer " + std::to_string(j));
            EXPECT_EQ(ck.Doso_elev[r][j], s.Doso_elev[j]);
            EXPECT_EQ(ck.Doso_c0[r][j], s.Doso_c0[j]);
            EXPECT_EQ(ck.Doso_k[r][j], s.Doso_k[j]);
            EXPECT_EQ(ck.Doso_fric[r][j], s.Doso_fric[j]);
            EXPECT_EQ(ck.Doso_kmethod[r][j], s.Doso_kmethod[j]);
            EXPECT_EQ(ck.Doso_nval[r][j], s.Doso_nval[j]);
            const int m = s.Doso_kmethod[j];
            // The reader keeps one number where the record has two: kh for method 1, E0 for method
            // 5 and 0 for the others. In row 0 the three layers go through all three branches.
            EXPECT_EQ(ck.Doso_kh_e0[r][j], m == 1 ? s.Doso_kh[j] : m == 5 ? s.Doso_e0[j] : 0.0);
        }
    }
    EXPECT_EQ(ck.Section_change, d.Section_change);
    EXPECT_EQ(ck.CW_weight_in_pile, d.CW_weight_in_pile);
    EXPECT_EQ(ck.Goda_lambda1, d.Goda_lambda1);
    EXPECT_EQ(ck.Goda_lambda2, d.Goda_lambda2);
    EXPECT_EQ(ck.Design_method, d.Design_method);
    expect_n(ck.Gm_concrete, d.Gm_concrete, 3, "Gm_concrete");
    expect_n(ck.Gm_rebar, d.Gm_rebar, 3, "Gm_rebar");
    // got and want are parallel lists: entry f of both must name the same factor, in the order of
    // the input lines, because the trace below derives the line number from f. A factor added to
    // one list must go into the other and into the loop's bound.
    const Ls4* got[] = {&ck.Gf_self, &ck.Gf_wave, &ck.Gf_quake, &ck.Gf_gai_wave,
                        &ck.Gf_gai_quake, &ck.Gb_bend, &ck.Gb_shear, &ck.Gi_struct};
    const Ls_cells* want[] = {&d.Gf_self, &d.Gf_wave, &d.Gf_quake, &d.Gf_gai_wave,
                              &d.Gf_gai_quake, &d.Gb_bend, &d.Gb_shear, &d.Gi_struct};
    for (int f = 0; f < 8; ++f) {
        // Names the input line in a failure message, from 98 for Gf_self to 105 for Gi_struct.
        SCOPED_TRACE("factor line " + std::to_string(98 + f));
        EXPECT_EQ((*got[f])[LS_ULT_WAVE], (*want[f])[0][0]);
        EXPECT_EQ((*got[f])[LS_ULT_QUAKE], (*want[f])[0][1]);
        EXPECT_EQ((*got[f])[LS_SERVICE], (*want[f])[1][0]);
        EXPECT_EQ((*got[f])[LS_FATIGUE], (*want[f])[2][0]);
    }
    expect_n(ck.Head_chk, d.Head_chk, 4, "Head_chk");
    expect_n(ck.Head_gb, d.Head_gb, 4, "Head_gb");
    EXPECT_EQ(ck.CW_rebar_fyk, d.CW_rebar_fyk);
    EXPECT_EQ(ck.CW_rebar_fuk, d.CW_rebar_fuk);
    const CWhg_rec& hg = d.CWhg_data;
    EXPECT_EQ(ck.Hg_tide, hg.Hg_tide);
    EXPECT_EQ(ck.Hg_lambda1, hg.Hg_lambda1);
    EXPECT_EQ(ck.Hg_lambda2, hg.Hg_lambda2);
    EXPECT_EQ(ck.Hg_n, hg.Hg_n);
    expect_n(ck.Hg_h, hg.Hg_h, hg.Hg_n, "Hg_h");
    expect_n(ck.Hg_h13, hg.Hg_h13, hg.Hg_n, "Hg_h13");
    expect_n(ck.Hg_break, hg.Hg_break, hg.Hg_n, "Hg_break");
    expect_n(ck.Hg_lsw, hg.Hg_lsw, hg.Hg_n, "Hg_lsw");
    expect_n(ck.Hg_t, hg.Hg_t, hg.Hg_n, "Hg_t");
    expect_n(ck.Hg_l, hg.Hg_l, hg.Hg_n, "Hg_l");
    expect_n(ck.Hg_angle, hg.Hg_angle, hg.Hg_n, "Hg_angle");
    expect_n(ck.Hg_hb_ground, hg.Hg_hb_ground, hg.Hg_n, "Hg_hb_ground");
    // The reader is compared as a double here; whole numbers of this size convert exactly, so
    // equality is still strict.
    for (int j = 0; j < hg.Hg_n; ++j) EXPECT_EQ(ck.Hg_count[j], static_cast<double>(hg.Hg_count[j]));
    const CWsg_rec& sg = d.CWsg_data;
    expect_n(ck.Sg_h, sg.Sg_h, 4, "Sg_h");
    expect_n(ck.Sg_h13, sg.Sg_h13, 4, "Sg_h13");
    expect_n(ck.Sg_break, sg.Sg_break, 4, "Sg_break");
    expect_n(ck.Sg_lsw, sg.Sg_lsw, 4, "Sg_lsw");
    expect_n(ck.Sg_t, sg.Sg_t, 4, "Sg_t");
    expect_n(ck.Sg_l, sg.Sg_l, 4, "Sg_l");
    expect_n(ck.Sg_angle, sg.Sg_angle, 4, "Sg_angle");
    expect_n(ck.Sg_hb_ground, sg.Sg_hb_ground, 4, "Sg_hb_ground");
    EXPECT_EQ(ck.X_divisor, d.X_divisor);
    EXPECT_EQ(ck.Crack_method, sg.Crack_method);
    EXPECT_EQ(ck.Chloride_check, sg.Chloride_check);
    EXPECT_EQ(ck.Gcl, d.Gcl);
    EXPECT_EQ(ck.Cl_clim, sg.Cl_clim);
    EXPECT_EQ(ck.Cl_co, sg.Cl_co);
    EXPECT_EQ(ck.Cl_dk, sg.Cl_dk);
    EXPECT_EQ(ck.Cl_do, sg.Cl_do);
    // The count includes the case without rows, so the row counts below must come out as 2, 0 and
    // 1.
    EXPECT_EQ(ck.GPow_n, d.GPow_n);
    for (int c = 0; c < d.GPow_n; ++c) {
        const GPow_rec& g = d.GPow_load[c];
        EXPECT_EQ(ck.GPow_rows[c], g.GPow_rows);
        expect_n(ck.GPow_x1[c], g.GPow_x1, g.GPow_rows, "GPow_x1");
        expect_n(ck.GPow_q1[c], g.GPow_q1, g.GPow_rows, "GPow_q1");
        expect_n(ck.GPow_x2[c], g.GPow_x2, g.GPow_rows, "GPow_x2");
        expect_n(ck.GPow_q2[c], g.GPow_q2, g.GPow_rows, "GPow_q2");
    }
    // Three names are fixed and the fourth is the project's own, so the table depends on Tide_name
    // having been read.
    const Tab<std::string, 4> names{"H.H.W.L", "H.W.L", "L.W.L", d.Tide_name};
    EXPECT_EQ(ck.Tide_names, names);
}

// Runs 3 formulas x 8 installation choices x 2 pile counts, 48 round trips in all. Lines come and
// go with each of these, so a misplaced condition in the reader shifts the lines after it and
// shows up in many fields at once.
TEST_F(ReadCal, EveryFormulaInstallationMethodAndPileCount) {
    struct Drive {
        int method, tip;
    };
    // Method 2 is the only one with tip treatments, so it appears once for each of 1 to 6; the
    // other two methods pass 0.
    const Drive drives[] = {{1, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 0}};
    for (int formula = 1; formula <= 3; ++formula) {
        for (const Drive& dr : drives) {
            for (int rows = 1; rows <= 2; ++rows) {
                SCOPED_TRACE("formula " + std::to_string(formula) + ", drive " + std::to_string(dr.method) + " tip " +
                             std::to_string(dr.tip) + ", rows " + std::to_string(rows));
                const Project_input d = distinct_record(rows, formula, dr.method, dr.tip);
                // The same record is written and then used as the expectation. Its counter starts
                // afresh for each combination, so a failing value can be traced back to its field.
                expect_record(read(d), d);
            }
        }
    }
}

// Replaces the data line that begins with `head` (the first such line) by `line`.
std::string replace_line(const std::string& bytes, const std::string& head, const std::string& line) {
    // Works on whole lines: the matching line is replaced from its first to its last byte,
    // including any text behind the values. Joining ends every line with CR LF again.
    std::vector<std::string> lines = chk_test::split_crlf(bytes);
    for (auto& l : lines) {
        // rfind with position 0 tests only the start of the line, so the same text further along
        // does not match.
        if (l.rfind(head, 0) == 0) {
            l = line;
            return chk_test::join_crlf(lines);
        }
    }
    // Marks the test as failed but carries on with the unchanged input. This catches a change in
    // the writer's layout that would otherwise leave the test without its damaged line.
    ADD_FAILURE() << "no line begins with " << head;
    return bytes;
}

TEST_F(ReadCal, OnlyTheFirst127BytesOfALineCount) {
    Project_input d = Default_input();
    // Fixes the value that the searched line begins with: a 0 at the right end of a field of 10
    // columns. The 7 put in its place differs from it, so the check proves that the new line was
    // read.
    d.Spring_method = 0;
    const std::string bytes = cal_bytes(d);
    // Line 34 is the only one written with width 10 and this label.
    const std::string head = "         0      $";
    // A value ending in column 127 is read; one in column 128 is cut off,
    // and the line then has no value: a missing value stops the read.
    EXPECT_EQ(read_bytes(replace_line(bytes, head, std::string(126, ' ') + "7")).Spring_method, 7);
    // 127 blanks push the 7 into column 128. What remains is blank, so the message complains about
    // value 1 and shows nothing between the brackets. The read runs in a child process because it
    // ends with exit code 1.
    EXPECT_EXIT(read_bytes(replace_line(bytes, head, std::string(127, ' ') + "7")), testing::ExitedWithCode(1),
                tqr::test::u8s(u8"の 1 番目の値が正しくありません。 \\[\\]"));
}

// A lone "-" is no number the writer puts: read as 0 (and every later value
// of its line with it), it turned a damaged input into a silent 0.
TEST_F(ReadCal, ALoneDashStopsTheRead) {
    Project_input d = Default_input();
    // These values make the line begin with the text searched for below: three fields of 8 columns
    // holding 1, 5.0 and 10.0.
    d.Stress_check = 1;
    d.Head_disp = {5.0, 10.0};
    const std::string bytes = cal_bytes(d);
    // Line 59: Stress_check, Head_disp 0 and 1; the dash stands for the second field.
    const std::string bad = replace_line(bytes, "       1     5.0    10.0", "       1       -    12.5");
    // The pattern leaves the line number open but pins the field to the second and the quoted text
    // to "-". The first and third fields are valid numbers, so only the dash can cause the stop.
    EXPECT_EXIT(read_bytes(bad), testing::ExitedWithCode(1),
                tqr::test::u8s(u8"報告書作成用ファイル\\(DMV_WIN.CAL\\)の [0-9]+ 行目の 2 番目の値が正しくありません。 \\[-\\]"));
}

TEST_F(ReadCal, LongTextsKeepWholeCharactersWithinTheirFields) {
    Project_input d = Default_input();
    // 2 + 2 x 40 bytes: byte 63 is the first byte of the 31st kanji, so 30 stay.
    d.Project_title = "AB" + [] {
        std::string s;
        // Two bytes per character in CP932, so the title comes to 82 bytes, well past what its
        // field keeps.
        for (int i = 0; i < 40; ++i) s += "岸";
        return s;
    }();
    d.Tide_name = "AB任意潮位面名称";  // 16 bytes: the last kanji's second byte is past 15
    // This name and the next enclose the limit: 21 bytes pass whole and 24 are cut to 22, since a
    // cut never leaves half a character.
    d.Gai_name[0] = "係船柱の牽引力（波圧時）";  // 24 bytes: 22 stay
    d.Gai_name[1] = "A係船柱の牽引力(地震)";    // 21 bytes: kept whole
    const Chk ck = read(d);
    // 62 = 2 + 30 x 2. The 63rd byte would be half a character and is dropped with the rest.
    EXPECT_EQ(ck.Project_title, d.Project_title.substr(0, 62));
    EXPECT_EQ(ck.Tide_name, "AB任意潮位面名");
    EXPECT_EQ(ck.Gai_name[0], "係船柱の牽引力（波圧時");
    EXPECT_EQ(ck.Gai_name[1], d.Gai_name[1]);
    // The list of tide names must hold the shortened name, not the text as it was entered.
    EXPECT_EQ(ck.Tide_names[3], "AB任意潮位面名");
}

TEST_F(ReadCal, SeriesNamesComeFromTheCatalogueForCatalogueRows) {
    // The installed catalogue holds H 200 x B 200 x tw 8 x tf 12 in its
    // series "H-200" and H 300 x 300 x 10 x 15 in "H-300".
    Project_input d = Default_input();
    // Kind 1 is the H-section, the only kind in these tests for which section sizes are looked up.
    d.Pile_kind = 1;
    d.Pile_rows = 2;
    // Gives the second pile row the same soil layers as the first, so that a two-row input has
    // soil data for both.
    d.Doso_data[1] = d.Doso_data[0];
    // Changes the record in place through the reference capture; each pass of the loop below sets
    // all four sizes of both rows again, so no case inherits from the one before.
    auto section = [&](int r, double h, double b, double tw, double tf) {
        d.Hsec_h[r] = h;
        d.Hsec_b[r] = b;
        d.Hsec_tw[r] = tw;
        d.Hsec_tf[r] = tf;
    };
    // One case: the catalogue switch of each row, the height of the rear section and the series
    // name expected for each row. The front section and the other rear sizes stay the same.
    struct Case {
        int cat0, cat1;
        double h1;
        const char *name0, *name1;
    };
    const Case cases[] = {
        {1, 1, 300.0, "H-200", "H-300"},  // both rows from the catalogue
        {1, 1, 301.0, "H-200", ""},       // the rear section is not in it
        {1, 0, 300.0, "H-200", ""},       // the rear row gives its sections
        {0, 1, 300.0, "", "H-300"},       // each row's own switch decides its name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name0) + " / " + c.name1);
        // The casts are needed because a braced list does not allow narrowing from int to int16_t.
        d.Kui_catalog = {static_cast<int16_t>(c.cat0), static_cast<int16_t>(c.cat1)};
        section(0, 200.0, 200.0, 8.0, 12.0);
        // Only the height varies: 300 matches the catalogue entry, while 301 misses it by 1 with
        // the other three sizes equal, so a match has to take the height into account.
        section(1, c.h1, 300.0, 10.0, 15.0);
        const Chk ck = read(d);
        EXPECT_EQ(ck.Hsec_series_name[0], c.name0);
        EXPECT_EQ(ck.Hsec_series_name[1], c.name1);
    }
}

}  // namespace
