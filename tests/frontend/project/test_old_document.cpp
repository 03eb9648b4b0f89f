// Import of the two older document formats: the version rules of each
// line group, the unit conversion, the corrosion zones, and damaged files.
// The fixtures are sample documents of each edition written by hand from
// the older line layout (UTF-8 with LF; turned into CP932 with CR LF here).
#include <gtest/gtest.h>

#include <random>

#include "Default_input.h"
#include "File_io.h"
#include "Old_document.h"
#include "recording_hooks.h"
#include "test_records.h"
#include "test_support.h"

using tqr::test::read_bytes;
using tqr::test::TempFolder;
using tqr::test::write_bytes;

namespace {

std::string build(const Project& prj) {
    std::string bytes, error;
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << error;
    return bytes;
}

// The record shown before an import: the template document, with marks in
// the fields that the older editions do not carry; none of them reaches the
// imported document.
Project start_record() {
    Project prj;
    prj.inp = Default_input();
    prj.Ver_num = 10110;
    prj.inp.Kui_coating = {1, 1, 1};
    prj.inp.Neg_friction = 5.5;
    prj.inp.Wave_break = {7, 7, 7, 7, 7};
    prj.inp.Wave_h13 = {8, 8, 8, 8, 8};
    prj.inp.Kh_factor = {0.5, 0.5, 0.5, 0.5};
    prj.inp.Kh_value = 0.9;
    prj.inp.Section_change = 5;
    prj.inp.CW_weight_in_pile = 6;
    prj.inp.Design_method = 7;
    prj.inp.CWhg_data.Hg_n = 1;
    prj.inp.CWhg_data.Hg_count[0] = 33;
    prj.Changed_save = Flag_true;
    return prj;
}

struct Imported {
    Project prj;
    Recording_hooks ui;
    bool ok = false;
};

// Imports `bytes` as the file `name` into a record that starts as `prj`.
void import_bytes(Imported& im, const std::string& bytes, const std::string& name) {
    TempFolder folder;
    write_bytes(folder.file(name), bytes);
    im.prj.Doc_name = name;
    im.ok = File_io::ReadOldDocument(im.prj, folder.file(name), im.ui);
}

void import_fixture(Imported& im, const std::string& fixture, const std::string& name) {
    im.prj = start_record();
    import_bytes(im, expected_file(fixture), name);
    ASSERT_TRUE(im.ok) << fixture;
    ASSERT_TRUE(im.ui.boxes.empty()) << im.ui.boxes[0].text;
}

std::vector<std::string> split_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0, end;
    while ((end = bytes.find("\r\n", start)) != std::string::npos) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string join(const std::vector<std::string>& lines, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < lines.size(); ++i) out += lines[i] + "\r\n";
    return out;
}

void expect_zones(const Fsk_rec& z, const std::vector<double>& tops, const std::vector<double>& rates,
                  const char* what) {
    ASSERT_EQ(z.Fsk_n, static_cast<int16_t>(tops.size())) << what;
    for (size_t k = 0; k < tops.size(); ++k) {
        EXPECT_DOUBLE_EQ(z.Fsk_top[k], tops[k]) << what << " zone " << k;
        EXPECT_DOUBLE_EQ(z.Fsk_rate[k], rates[k]) << what << " zone " << k;
        EXPECT_EQ(z.Fsk_prot[k], 0) << what << " zone " << k;
    }
}

const char* const All_fixtures[][2] = {
    {"old_1000.hvd.txt", "plan.hvd"}, {"old_2050.hv2.txt", "plan.hv2"}, {"old_2105.hv2.txt", "plan.hv2"},
    {"old_2136.hv2.txt", "plan.hv2"}, {"old_2137.hv2.txt", "plan.hv2"}, {"old_2144.hv2.txt", "plan.hv2"},
    {"old_2145.hv2.txt", "plan.hv2"}};

}  // namespace

TEST(ConvertOldUnits, ConversionExamples) {
    // Hand calculation: 240 / 100 x 9.8 = 23.52 -> 24; 1800 / 100 x 9.8 = 176.4 -> 176;
    // 2.45 x 9.81 = 24.0345 -> 24.0; 1.5 x 1000 x 9.8 = 14700; 28 x 10 x 9.8 = 2744;
    // 10 x 9.80665 = 98.0665, a half of 0.001, away from zero: 98.067.
    Project_input d;
    d.Concrete_fck = {240, 300, 7};
    d.Jbk_gamma = {2.45, 1.42, 7};
    d.CW_gamma = {2.4, 1.4, 7};
    d.CW_rebar_sa = 1800;
    d.CW_pitch = {12.5, 99};
    d.CW_cover = {7, 99};
    d.Drv_qu = {20, 99, 7};
    d.Doso_data[0].Doso_n = 2;
    d.Doso_data[0].Doso_c0 = {2, 3};
    d.Doso_data[0].Doso_k = {0.5, 0.15};
    d.Doso_data[0].Doso_kh = {1.5, 0};
    d.Doso_data[0].Doso_e0 = {0, 28};
    d.Doso_data[0].Doso_nval = {10, 4};
    d.Doso_data[1].Doso_n = 0;
    d.Doso_data[1].Doso_c0 = {2};
    d.Gai_v = {5, 2, 7};
    d.Gai_h = {3, 10, 7};
    d.Gai_x = {1.5, 1.0, 7};
    d.Level = {5, 3, -2, -10, -10, 0};
    File_io::ConvertOldUnits(d);
    EXPECT_EQ(d.Concrete_fck[0], 24);
    EXPECT_EQ(d.Concrete_fck[1], 29);  // 29.4
    EXPECT_EQ(d.Concrete_fck[2], 7);
    EXPECT_DOUBLE_EQ(d.Jbk_gamma[0], 24.0);
    EXPECT_DOUBLE_EQ(d.Jbk_gamma[1], 13.9);  // 13.9302
    EXPECT_DOUBLE_EQ(d.CW_gamma[0], 23.5);   // 23.544
    EXPECT_DOUBLE_EQ(d.CW_gamma[1], 13.7);   // 13.734
    EXPECT_EQ(d.CW_rebar_sa, 176);
    EXPECT_EQ(d.CW_pitch[0], 125);
    EXPECT_EQ(d.CW_pitch[1], 125);
    EXPECT_EQ(d.CW_cover[0], 70);
    EXPECT_EQ(d.CW_cover[1], 70);
    EXPECT_DOUBLE_EQ(d.Drv_qu[0], 196.133);  // 196.133
    EXPECT_DOUBLE_EQ(d.Drv_qu[1], 196.133);
    EXPECT_EQ(d.Drv_qu[2], 7);
    const Doso_rec& s = d.Doso_data[0];
    EXPECT_DOUBLE_EQ(s.Doso_c0[0], 19.613);  // 19.6133
    EXPECT_DOUBLE_EQ(s.Doso_c0[1], 29.42);   // 29.41995
    EXPECT_DOUBLE_EQ(s.Doso_k[0], 4.903);    // 4.903325
    EXPECT_DOUBLE_EQ(s.Doso_k[1], 1.471);    // 1.4709975
    EXPECT_EQ(s.Doso_kh[0], 14700);
    EXPECT_EQ(s.Doso_e0[1], 2744);
    EXPECT_EQ(s.Doso_nval[0], 10);
    EXPECT_EQ(d.Doso_data[1].Doso_c0[0], 2);  // no layers: not changed
    EXPECT_DOUBLE_EQ(d.Gai_v[0], 49.033);     // 49.03325
    EXPECT_DOUBLE_EQ(d.Gai_v[1], 19.613);     // 19.6133
    EXPECT_DOUBLE_EQ(d.Gai_h[0], 29.42);      // 29.41995
    EXPECT_DOUBLE_EQ(d.Gai_h[1], 98.067);     // 98.0665, a tie: away from zero
    EXPECT_EQ(d.Gai_v[2], 7);
    EXPECT_EQ(d.Gai_x[0], 1.5);  // positions are lengths
    EXPECT_EQ(d.Level[1], 3);

    // A value too large for the rounding is still converted.
    Project_input big;
    big.Doso_data[0].Doso_n = 1;
    big.Doso_data[0].Doso_kh[0] = 1e8 + 0.5 / 9800;  // 9.8e11 + 0.5: a tie beyond 32 bits
    File_io::ConvertOldUnits(big);
    EXPECT_NEAR(big.Doso_data[0].Doso_kh[0], 9.8e11, 1.0);
}

TEST(ConvertOldCorrosion, ZonesFromTheFixedDescription) {
    Project prj;
    Project_input& d = prj.inp;
    d.Level[1] = 3.0;
    d.Level[2] = -2.0;
    d.Tide_level[1] = 1.5;
    d.Tide_level[2] = 0.0;
    d.Doso_data[0].Doso_elev[0] = -10.0;
    d.Doso_data[1].Doso_elev[0] = -10.0;
    d.CW_inside_corr = 1;
    d.Fsk_data[2].Fsk_n = 5;
    prj.Old_corr_rate = {0.3, 0.1, 0.2, 0.03, 0.02, 0};
    prj.Old_corr_depth = 0;
    File_io::ConvertOldCorrosion(prj);
    expect_zones(d.Fsk_data[0], {3.0, 1.5, -1.0, -10.0}, {0.3, 0.1, 0.2, 0.02}, "four zones");
    expect_zones(d.Fsk_data[1], {3.0, 1.5, -1.0, -10.0}, {0.3, 0.1, 0.2, 0.02}, "four zones, rear");
    EXPECT_EQ(d.Fsk_data[2].Fsk_n, 5);

    prj.Old_corr_depth = 2.0;
    File_io::ConvertOldCorrosion(prj);
    expect_zones(d.Fsk_data[0], {3.0, 1.5, -1.0, -10.0, -12.0}, {0.3, 0.1, 0.2, 0.03, 0.02}, "five zones");

    prj.Old_corr_depth = 0;
    d.CW_inside_corr = 2;
    File_io::ConvertOldCorrosion(prj);
    expect_zones(d.Fsk_data[0], {3.0, -2.0, -10.0}, {0, 0.2, 0.02}, "inside the curtain wall");
    expect_zones(d.Fsk_data[1], {3.0, 1.5, -1.0, -10.0}, {0.3, 0.1, 0.2, 0.02}, "rear pile unaffected");

    // A fixed limit at the superstructure underside is not repeated.
    d.CW_inside_corr = 1;
    d.Tide_level[1] = 3.0;
    File_io::ConvertOldCorrosion(prj);
    expect_zones(d.Fsk_data[0], {3.0, -1.0, -10.0}, {0.1, 0.2, 0.02}, "limit at the underside");

    // An underside above every fixed zone takes the top zone's rate.
    d.Level[1] = 1200;
    File_io::ConvertOldCorrosion(prj);
    EXPECT_EQ(d.Fsk_data[0].Fsk_top[0], 1200);
    EXPECT_EQ(d.Fsk_data[0].Fsk_rate[0], 0.3);
}

TEST(ReadOldDocument, FirstEditionIsConvertedAndEndsModified) {
    Imported im;
    import_fixture(im, "old_1000.hvd.txt", "plan.hvd");
    const Project& prj = im.prj;
    const Project_input& d = prj.inp;
    EXPECT_EQ(prj.Doc_version, 1000);
    EXPECT_EQ(prj.Changed_save, Flag_true);
    EXPECT_EQ(im.ui.window_title, "ネビラ - plan");
    EXPECT_EQ(im.ui.cursor_on, 1);
    EXPECT_EQ(im.ui.cursor_off, 1);
    EXPECT_EQ(d.Project_title, "旧版サンプル 第一版 1000");
    EXPECT_EQ(d.Tide_name, "任意潮位");
    EXPECT_EQ(d.Gai_name[1], "外力（地震時）");
    // Fixed values.
    EXPECT_EQ(d.Struct_type, 0);
    EXPECT_EQ(d.Pile_rows, 2);
    EXPECT_EQ(d.Calc_method, 0);
    EXPECT_EQ(d.Head_disp[1], 10.0);
    EXPECT_EQ(d.Embed_x[0], 3.0);
    EXPECT_EQ(d.Kui_reduce2[1], 100);
    // The direct-input cases of the document's tides, without rows or names.
    EXPECT_EQ(d.GPow_n, 7);
    EXPECT_EQ(d.GPow_load.size(), 8u);
    EXPECT_EQ(d.GPow_load[0].GPow_rows, 0);
    // Waves: Goda carries the breaking switches and the ground level.
    EXPECT_EQ(d.Wave_break[2], 1);
    EXPECT_EQ(d.Wave_h13[0], 0);  // not in Goda's lines: as at start-up, not the record before
    EXPECT_EQ(d.Wave_hb_ground[2], -11.0);
    EXPECT_EQ(d.Wave_angle[1], 15.0);
    // Seismic line of the older form with the port standard.
    EXPECT_EQ(d.Kh_switch, 1);
    EXPECT_EQ(d.Kh_factor[2], 1.2);
    EXPECT_EQ(d.Kh_value, 0);
    EXPECT_DOUBLE_EQ(d.Jbk_y[1], 2.0);  // elevation 5.0 less the underside 3.0
    // Converted to SI (hand calculation as in the conversion test).
    EXPECT_EQ(d.Concrete_fck[0], 24);
    EXPECT_DOUBLE_EQ(d.Jbk_gamma[0], 24.0);
    EXPECT_EQ(d.CW_rebar_sa, 176);
    EXPECT_EQ(d.CW_pitch[1], 125);
    EXPECT_DOUBLE_EQ(d.Gai_h[1], 98.067);  // 10 tf x 9.80665 = 98.0665, a tie: away from zero
    // Only the front pile's value is read below 2131; the rear gets a copy.
    EXPECT_EQ(d.Tip_method, 5);
    EXPECT_DOUBLE_EQ(d.Drv_qu[0], 196.133);
    EXPECT_DOUBLE_EQ(d.Drv_qu[1], 196.133);
    // The subgrade value is 8 characters wide (columns 37-44); a number running
    // on past them is refused (BadInput.ValuesWiderThanTheirColumnsAreRefused).
    for (int r = 0; r < 2; ++r) {
        const Doso_rec& s = d.Doso_data[r];
        EXPECT_EQ(s.Doso_n, 3);
        EXPECT_EQ(s.Doso_kh[0], 14700) << r;
        EXPECT_EQ(s.Doso_e0[0], 0) << r;
        EXPECT_EQ(s.Doso_e0[1], 2744) << r;
        EXPECT_EQ(s.Doso_kh[2], 0) << r;  // method 3: neither value
        EXPECT_EQ(s.Doso_e0[2], 0) << r;
        EXPECT_DOUBLE_EQ(s.Doso_c0[0], 19.613) << r;
        EXPECT_EQ(s.Doso_cref, 0) << r;
    }
    EXPECT_EQ(d.Section_change, 1);
    EXPECT_EQ(d.CW_weight_in_pile, 1);
    // No limit-state block: as at start-up (allowable stress, no fatigue wave).
    EXPECT_EQ(d.Design_method, 0);
    EXPECT_EQ(d.CWhg_data.Hg_count[0], 0);
    // Later groups take their rules for the lower versions.
    EXPECT_EQ(d.CWsg_data.Sg_lsw[3], 1);
    EXPECT_EQ(d.CWsg_data.Sg_break[0], 2);
    EXPECT_EQ(d.CWsg_data.Sg_h[1], 0);
    EXPECT_EQ(d.Kui_grade2[0], 1);
    EXPECT_EQ(d.Kui_grade2[1], 2);
    EXPECT_EQ(d.Joint_reduce, 100);
    EXPECT_EQ(d.Pile_weight[0], 0);
    EXPECT_EQ(d.Head_cut, 0);
    EXPECT_EQ(d.Buckling_method, 0);
    EXPECT_DOUBLE_EQ(d.CW_pile_dist, 2.5);  // (5.0 + 0.0) / 2
    EXPECT_EQ(d.X_divisor, 40);
    EXPECT_EQ(d.CW_dim[6], 0);
    EXPECT_EQ(d.Friction_spec, 0);
    EXPECT_EQ(d.CWsg_data.Crack_method, 1);
    EXPECT_EQ(d.CWsg_data.Chloride_check, 1);
    EXPECT_EQ(d.Gcl, 1.3);
    EXPECT_EQ(d.CWsg_data.Cl_do, 200.0);
    EXPECT_EQ(d.Spring_method, 0);
    EXPECT_EQ(d.Stress_check, 0);
    EXPECT_EQ(d.Kh_alpha[1], 0);
    // Corrosion: the lowest zone given as the elevation -12.0 is 2.0 m below
    // the seabed -10.0; no corrosion inside the curtain wall (bottom -2.0).
    EXPECT_DOUBLE_EQ(prj.Old_corr_depth, 2.0);
    expect_zones(d.Fsk_data[0], {3.0, -2.0, -10.0, -12.0}, {0, 0.2, 0.03, 0.02}, "front");
    expect_zones(d.Fsk_data[1], {3.0, 1.5, -1.0, -10.0, -12.0}, {0.3, 0.1, 0.2, 0.03, 0.02}, "rear");
}

TEST(ReadOldDocument, FirstEditionMayEndAfterTheSoilLayers) {
    const auto lines = split_lines(expected_file("old_1000.hvd.txt"));
    struct Case {
        size_t drop;
        int16_t section_change, cw_weight;
    };
    for (const Case& c : {Case{2, 0, 0}, Case{1, 1, 0}}) {
        Imported im;
        im.prj = start_record();
        import_bytes(im, join(lines, lines.size() - c.drop), "plan.hvd");
        ASSERT_TRUE(im.ok) << c.drop;
        EXPECT_EQ(im.prj.inp.Section_change, c.section_change) << c.drop;
        EXPECT_EQ(im.prj.inp.CW_weight_in_pile, c.cw_weight) << c.drop;
    }
}

TEST(ReadOldDocument, SecondEditionVersionRules) {
    {
        // 2050: no limit-state block; fishing-port seismic line; Kuroda/Hiroi waves.
        Imported im;
        import_fixture(im, "old_2050.hv2.txt", "plan.hv2");
        const Project_input& d = im.prj.inp;
        EXPECT_EQ(im.prj.Doc_version, 2050);
        EXPECT_EQ(im.prj.Changed_save, 0);
        EXPECT_EQ(d.Concrete_fck[0], 24);  // SI already: not converted
        EXPECT_EQ(d.Jbk_gamma[0], 24.5);
        EXPECT_EQ(d.Wave_h13[3], 2.5);
        EXPECT_EQ(d.Wave_break[0], 0);
        for (int t = 0; t < 4; ++t) EXPECT_EQ(d.Wave_hb_ground[t], 0);
        EXPECT_EQ(d.Kh_switch, 0);
        EXPECT_EQ(d.Kh_value, 0.12);
        EXPECT_EQ(d.Kh_factor[0], 0);
        EXPECT_EQ(d.Gai_h[1], 100.0);
        EXPECT_EQ(d.Doso_data[0].Doso_kh[0], 15000);  // 16 characters wide from 2000
        EXPECT_EQ(d.Doso_data[1].Doso_e0[1], 2800);
        EXPECT_EQ(d.Drv_n1[1], 50.0);  // the rear value of the line is not read
        EXPECT_EQ(d.Drv_n2[1], 45.0);
        EXPECT_EQ(d.Section_change, 0);
        EXPECT_EQ(d.CW_weight_in_pile, 0);
        EXPECT_EQ(d.Design_method, 0);
        EXPECT_EQ(d.CWhg_data.Hg_count[0], 0);
        EXPECT_EQ(d.CWsg_data.Sg_break[1], 2);
        expect_zones(d.Fsk_data[0], {3.0, 1.5, -1.0, -10.0, -12.0}, {0.3, 0.1, 0.2, 0.03, 0.02}, "2050");
    }
    {
        // 2105: the limit-state block with fatigue counts in thousands, the
        // serviceability defaults and the rules below 2131.
        Imported im;
        import_fixture(im, "old_2105.hv2.txt", "plan.hv2");
        const Project_input& d = im.prj.inp;
        EXPECT_EQ(im.prj.Doc_version, 2105);
        EXPECT_EQ(im.prj.Changed_save, 0);
        EXPECT_EQ(d.Concrete_fck[1], 30);
        EXPECT_EQ(d.Section_change, 1);
        EXPECT_EQ(d.CW_weight_in_pile, 0);
        EXPECT_EQ(d.Goda_lambda2, 1.1);
        EXPECT_EQ(d.Design_method, 1);
        EXPECT_EQ(d.Gm_rebar[2], 1.05);
        EXPECT_EQ(d.Gf_wave[0][0], 1.1);
        EXPECT_EQ(d.Gi_struct[0][0], 1.7);
        EXPECT_EQ(d.Head_gb[3], 1.0);
        EXPECT_EQ(d.Kui_push_rebar[1], 0.006);
        EXPECT_EQ(d.Kui_pull_rebar[0], 0.007);
        EXPECT_EQ(d.CW_rebar_fuk, 490);
        const CWhg_rec& hg = d.CWhg_data;
        EXPECT_EQ(hg.Hg_tide, 0.9);
        EXPECT_EQ(hg.Hg_n, 2);
        EXPECT_EQ(hg.Hg_count[0], 12000);
        EXPECT_EQ(hg.Hg_count[1], 2500000);
        EXPECT_EQ(hg.Hg_break[1], 2);
        EXPECT_EQ(hg.Hg_angle[1], 10.0);
        EXPECT_EQ(hg.Hg_hb_ground[0], -10.5);
        EXPECT_EQ(d.CWsg_data.Sg_h[0], 0);
        EXPECT_EQ(d.CWsg_data.Sg_lsw[0], 1);
        EXPECT_EQ(d.Drv_eta[1], 0.5);  // embedded piles: rear copied from the front
        EXPECT_EQ(d.Drv_nres[1], 40.0);
        EXPECT_EQ(d.Doso_data[1].Doso_n, 3);
        EXPECT_EQ(d.Kui_grade2[1], 2);
        EXPECT_EQ(d.X_divisor, 40);
    }
    {
        // 2136: serviceability waves, the rear soil and the pile details are
        // read; the corrosion zones are still built from the fixed description.
        Imported im;
        import_fixture(im, "old_2136.hv2.txt", "plan.hv2");
        const Project_input& d = im.prj.inp;
        EXPECT_EQ(d.CWsg_data.Sg_h[3], 5.0);
        EXPECT_EQ(d.CWsg_data.Sg_break[0], 1);
        EXPECT_EQ(d.Tip_method, 1);
        EXPECT_EQ(d.Drv_a[1], 0.4);  // rear values from 2131
        EXPECT_EQ(d.Drv_nmean[1], 25.0);
        EXPECT_EQ(d.Doso_data[1].Doso_n, 2);
        EXPECT_EQ(d.Doso_data[1].Doso_elev[0], -12.0);
        EXPECT_EQ(d.Doso_data[0].Doso_n, 3);
        EXPECT_EQ(d.Kui_grade2[0], 2);
        EXPECT_EQ(d.Kui_grade2[1], 1);
        EXPECT_EQ(d.Joint_reduce, 10.0);
        EXPECT_EQ(d.Pile_weight[0], 1);
        EXPECT_EQ(d.Head_cut, 1);
        EXPECT_EQ(d.Buckling_method, 1);
        EXPECT_EQ(d.CW_pile_dist, 1.8);
        EXPECT_EQ(d.X_divisor, 80.0);
        EXPECT_EQ(d.CW_dim[6], 0);
        EXPECT_EQ(d.Spring_method, 0);
        EXPECT_EQ(d.CWsg_data.Cl_do, 200.0);
        // The depth of the lowest zone is a depth from 2131: not converted.
        EXPECT_EQ(im.prj.Old_corr_depth, 2.0);
        expect_zones(d.Fsk_data[0], {3.0, -2.0, -10.0, -12.0}, {0, 0.2, 0.03, 0.02}, "2136 front");
        expect_zones(d.Fsk_data[1], {3.0, 1.5, -1.0, -12.0, -14.0}, {0.3, 0.1, 0.2, 0.03, 0.02}, "2136 rear");
    }
    {
        // 2137: the corrosion zones are read, without protection codes.
        Imported im;
        import_fixture(im, "old_2137.hv2.txt", "plan.hv2");
        const Project_input& d = im.prj.inp;
        expect_zones(d.Fsk_data[0], {3.0, 1.5, -1.0}, {0.2, 0.1, 0.2}, "2137 front");
        expect_zones(d.Fsk_data[1], {3.0, -10.0}, {0.25, 0.03}, "2137 rear");
        EXPECT_EQ(d.CW_dim[6], 0.3);
        EXPECT_EQ(d.CWsg_data.Crack_method, 1);  // still the defaults below 2139
        EXPECT_EQ(d.Gai_h[1], 100.0);
    }
    {
        // 2144: external forces of 11 characters, the older seismic line, and
        // the design-standard switches and the subgrade coefficients.
        Imported im;
        import_fixture(im, "old_2144.hv2.txt", "plan.hv2");
        const Project_input& d = im.prj.inp;
        EXPECT_EQ(d.Gai_v[0], 50.0);
        EXPECT_EQ(d.Gai_x[0], 1.5);
        EXPECT_EQ(d.Gai_h[1], 100.0);
        EXPECT_EQ(d.Gai_y[1], 4.5);
        EXPECT_EQ(d.Kh_switch, 1);
        EXPECT_EQ(d.Kh_factor[0], 0.15);
        EXPECT_EQ(d.Kh_factor[2], 1.2);
        EXPECT_EQ(d.Kh_value, 0);
        EXPECT_EQ(d.Friction_spec, 1);
        EXPECT_EQ(d.CWsg_data.Crack_method, 2);
        EXPECT_EQ(d.CWsg_data.Chloride_check, 2);
        EXPECT_EQ(d.Gcl, 1.3);
        EXPECT_EQ(d.CWsg_data.Cl_co, 9.0);
        EXPECT_EQ(d.CWsg_data.Cl_do, 400.0);
        EXPECT_EQ(d.Spring_method, 1);
        EXPECT_EQ(d.Kh_alpha[1], 1.2);
        EXPECT_EQ(d.Stress_check, 1);
        EXPECT_EQ(d.Doso_data[0].Doso_cref, -12.0);
        EXPECT_EQ(d.Doso_data[1].Doso_cref, -13.0);
    }
    {
        // 2145: the seismic line with its switch and the coefficient.
        Imported im;
        import_fixture(im, "old_2145.hv2.txt", "plan.hv2");
        const Project_input& d = im.prj.inp;
        EXPECT_EQ(d.Kh_switch, 0);
        EXPECT_EQ(d.Kh_factor[0], 0.15);
        EXPECT_EQ(d.Kh_factor[2], 1.2);
        EXPECT_EQ(d.Kh_value, 0.2);
        EXPECT_EQ(d.Gai_v[1], 20.0);
    }
}

TEST(ReadOldDocument, VersionLineDecidesTheRules) {
    // Versions with the same layout as a fixture read it alike; a version
    // line without a number gives 0 and the first edition's rules.
    const auto lines = split_lines(expected_file("old_2105.hv2.txt"));
    for (const char* version : {" 2100", " 2109"}) {
        auto l = lines;
        l[0] = version;
        Imported im;
        im.prj = start_record();
        import_bytes(im, join(l, l.size()), "plan.hv2");
        ASSERT_TRUE(im.ok) << version;
        EXPECT_EQ(im.prj.inp.CWhg_data.Hg_count[1], 2500000) << version;
        EXPECT_EQ(im.prj.Changed_save, 0) << version;
    }
    // A second-edition file with a version below 2000 takes the first
    // edition's rules after its version line.
    auto first = split_lines(expected_file("old_1000.hvd.txt"));
    first.insert(first.begin(), " 1999");
    Imported im;
    im.prj = start_record();
    import_bytes(im, join(first, first.size()), "plan.hv2");
    ASSERT_TRUE(im.ok);
    EXPECT_EQ(im.prj.Doc_version, 1999);
    EXPECT_EQ(im.prj.inp.Concrete_fck[0], 24);
    EXPECT_EQ(im.prj.Changed_save, Flag_true);

    // A version line without a number is a damaged file, not version 0.
    first[0] = "version";
    Imported bad;
    bad.prj = start_record();
    import_bytes(bad, join(first, first.size()), "plan.hv2");
    EXPECT_FALSE(bad.ok);
    ASSERT_EQ(bad.ui.boxes.size(), 1u);
    EXPECT_NE(bad.ui.boxes[0].text.find("(1 行目 「バージョン番号（1 行目）」 の値 \"version\" は正しい数値ではありません)"),
              std::string::npos);
}

TEST(ReadOldDocument, CoatingAndNegativeFrictionEndAtZero) {
    for (const auto& f : All_fixtures) {
        Imported im;
        import_fixture(im, f[0], f[1]);
        EXPECT_EQ(im.prj.inp.Kui_coating[0], 0) << f[0];
        EXPECT_EQ(im.prj.inp.Kui_coating[1], 0) << f[0];
        EXPECT_EQ(im.prj.inp.Kui_coating[2], 0) << f[0];  // as at start-up
        EXPECT_EQ(im.prj.inp.Neg_friction, 0) << f[0];
    }
}

TEST(ReadOldDocument, SavedAsCurrentDocumentAndReopenedGivesTheSameRecord) {
    for (const auto& f : All_fixtures) {
        Imported im;
        import_fixture(im, f[0], f[1]);
        // The marks that the start record leaves in fields an edition does
        // not carry are no codes of those fields: a saved document holds codes.
        Project_input& d = im.prj.inp;
        if (d.Section_change == 5) d.Section_change = 0;
        if (d.CW_weight_in_pile == 6) d.CW_weight_in_pile = 0;
        if (d.Design_method == 7) d.Design_method = 0;
        if (d.CWhg_data.Hg_count[0] == 33) d.CWhg_data.Hg_n = 0;  // the marked wave has no codes
        TempFolder folder;
        const std::string path = folder.file("plan.pxn");
        Recording_hooks ui;
        ASSERT_TRUE(File_io::WriteCalcInput(im.prj, path, 0, ui)) << f[0];
        Project reopened;
        reopened.inp = Default_input();
        reopened.Doc_name = "plan.pxn";
        ASSERT_TRUE(File_io::ReadDocument(reopened, path, ui)) << f[0] << (ui.boxes.empty() ? "" : ui.boxes[0].text);
        reopened.Ver_num = im.prj.Ver_num;
        EXPECT_EQ(build(reopened), build(im.prj)) << f[0];
        EXPECT_EQ(reopened.inp.Fsk_data[1].Fsk_n, im.prj.inp.Fsk_data[1].Fsk_n) << f[0];
        EXPECT_EQ(reopened.inp.Doso_data[1].Doso_kh[0], im.prj.inp.Doso_data[1].Doso_kh[0]) << f[0];
    }
}

TEST(ReadOldDocument, OpenFailureChangesNothing) {
    TempFolder folder;
    Project prj = start_record();
    prj.Doc_name = "old.pxn";
    prj.Doc_version = 77;
    const std::string before = build(prj);
    Recording_hooks ui;
    const std::string path = folder.file("missing.hv2");
    EXPECT_FALSE(File_io::ReadOldDocument(prj, path, ui));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, path + " ﾌｧｲﾙを開けません");
    EXPECT_EQ(ui.boxes[0].caption, App_title);
    EXPECT_EQ(build(prj), before);
    EXPECT_EQ(prj.Doc_version, 77);
    EXPECT_EQ(prj.Changed_save, Flag_true);
    EXPECT_EQ(ui.window_title, "old title");
    EXPECT_EQ(ui.cursor_on, 0);
}

TEST(ReadOldDocument, DamagedFilesAreReportedAndChangeNothing) {
    const auto first = split_lines(expected_file("old_1000.hvd.txt"));
    const auto second = split_lines(expected_file("old_2145.hv2.txt"));
    std::vector<std::pair<std::string, std::string>> damaged;  // what, bytes
    std::vector<std::string> names;
    auto add = [&](const std::string& what, const std::string& bytes, const std::string& name) {
        damaged.push_back({what, bytes});
        names.push_back(name);
    };
    add("empty first edition", "", "plan.hvd");
    add("empty second edition", "", "plan.hv2");
    // The first edition may end after its soil layers (two optional lines).
    for (size_t n = 1; n + 2 < first.size(); ++n) add("first edition cut at " + std::to_string(n), join(first, n), "plan.hvd");
    for (size_t n = 1; n < second.size(); ++n) add("2145 cut at " + std::to_string(n), join(second, n), "plan.hv2");
    auto long_line = second;
    long_line[2] = std::string(300, 'x');
    add("over-long line", join(long_line, long_line.size()), "plan.hv2");
    auto nul = second;
    nul[5] = std::string("  1\0", 4);
    add("NUL byte", join(nul, nul.size()), "plan.hv2");
    auto many = second;
    for (size_t i = 0; i < many.size(); ++i) {
        if (many[i] == "       4") {  // the outline count
            many[i] = "   30000";
            break;
        }
    }
    add("count beyond the file", join(many, many.size()), "plan.hv2");

    for (size_t k = 0; k < damaged.size(); ++k) {
        Imported im;
        im.prj = start_record();
        im.prj.Doc_version = 77;
        const std::string before = build(im.prj);
        import_bytes(im, damaged[k].second, names[k]);
        const std::string& what = damaged[k].first;
        EXPECT_FALSE(im.ok) << what;
        ASSERT_EQ(im.ui.boxes.size(), 1u) << what;
        EXPECT_NE(im.ui.boxes[0].text.find("ﾌｧｲﾙが壊れています"), std::string::npos) << what;
        EXPECT_NE(im.ui.boxes[0].text.find(names[k]), std::string::npos) << what;
        EXPECT_EQ(build(im.prj), before) << what;
        EXPECT_EQ(im.prj.Doc_version, 77) << what;
        EXPECT_EQ(im.prj.Changed_save, Flag_true) << what;
        EXPECT_EQ(im.ui.window_title, "old title") << what;
        EXPECT_EQ(im.ui.cursor_on, im.ui.cursor_off) << what;
    }
}

TEST(ReadOldDocument, CountsBeyondTheirTablesAreCutAndReported) {
    // 60 outline points: all 60 lines consumed, the first 51 kept, and the
    // lines after them still in step.
    auto lines = split_lines(expected_file("old_2145.hv2.txt"));
    size_t count = 0;
    while (lines[count] != "       4") ++count;
    lines[count] = "      60";
    lines.insert(lines.begin() + static_cast<long>(count) + 5, 56, std::string("   9.000   9.000"));
    Imported im;
    im.prj = start_record();
    import_bytes(im, join(lines, lines.size()), "plan.hv2");
    ASSERT_TRUE(im.ok);
    EXPECT_EQ(im.prj.inp.Jbk_n, 51);
    EXPECT_EQ(im.prj.inp.Jbk_x[50], 9.0);
    EXPECT_EQ(im.prj.inp.Jbk_gamma[0], 24.5);
    EXPECT_EQ(im.prj.inp.Doso_data[1].Doso_cref, -13.0);
    ASSERT_EQ(im.ui.boxes.size(), 1u);
    EXPECT_NE(im.ui.boxes[0].text.find("上部工「構成点座標の点数」 60 → 51"), std::string::npos);

    // A negative count counts nothing a document can hold: the import is
    // refused naming the field, as the current format's reader and the
    // calculation refuse it (it used to read as 0, reported as a count
    // above its limit).
    lines = split_lines(expected_file("old_2145.hv2.txt"));
    count = 0;
    while (lines[count] != "       4") ++count;
    lines[count] = "      -3";
    lines.erase(lines.begin() + static_cast<long>(count) + 1, lines.begin() + static_cast<long>(count) + 5);
    Imported neg;
    neg.prj = start_record();
    import_bytes(neg, join(lines, lines.size()), "plan.hv2");
    EXPECT_FALSE(neg.ok);
    ASSERT_EQ(neg.ui.boxes.size(), 1u);
    EXPECT_NE(neg.ui.boxes[0].text.find("plan.hv2 ﾌｧｲﾙに使えない値があります (" + std::to_string(count + 1) +
                                        " 行目 上部工「構成点座標の点数」 の値 \"-3\" は件数として使えません。件数は 0～51 の整数です)"),
              std::string::npos)
        << neg.ui.boxes[0].text;
}

TEST(ReadOldDocument, GarbageNeverCrashes) {
    std::mt19937 gen(4711);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(static_cast<size_t>(gen() % 3000), '\0');
        for (char& c : bytes) {
            const unsigned r = gen() % 16;
            c = r < 6 ? static_cast<char>('0' + gen() % 10) : r < 9 ? ' ' : r < 12 ? '\n' : static_cast<char>(gen());
        }
        Imported im;
        im.prj = start_record();
        const std::string before = build(im.prj);
        import_bytes(im, bytes, round % 2 ? "plan.hv2" : "plan.hvd");
        if (!im.ok) {
            EXPECT_EQ(build(im.prj), before);
        } else {
            EXPECT_LE(im.prj.inp.Jbk_n, Max_jbk_points);
            EXPECT_LE(im.prj.inp.Fsk_data[0].Fsk_n, Max_corr_zones);
            EXPECT_LE(im.prj.inp.CWhg_data.Hg_n, Max_fatigue_waves);
        }
    }
}
