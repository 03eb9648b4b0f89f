// The records of the installed template and of the bundled sample
// documents, and the documents written from them (test_samples.cpp keeps
// the committed files equal to them).
#include "sample_records.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Default_input.h"
#include "Design_standards.h"

namespace {

// The direct-load cases as the screen lists them (crest, trough unless the
// trough is not studied, the earthquake pair last), none with loads.
void list_load_cases(Project_input& d) {
    static const char* const tide_label[4] = {"H.H.W.L ", "H.W.L   ", "L.W.L   ", ""};
    std::vector<std::string> names;
    int quake = -1;
    for (int t = 0; t < 4; ++t) {
        if (d.Tide_case[t] != 1 && d.Tide_case[t] != 2) continue;
        const std::string label = t < 3 ? tide_label[t] : d.Tide_name + " ";
        if (d.Tide_case[t] == 2) quake = t;
        names.push_back(label + " 波の山");
        if (d.Wave_back[t] != 2) names.push_back(label + " 波の谷");
    }
    if (quake >= 0) {
        const std::string label = quake < 3 ? tide_label[quake] : d.Tide_name + " ";
        names.push_back(label + " 港外側");
        names.push_back(label + " 港内側");
    }
    d.GPow_n = static_cast<int16_t>(names.size());
    d.GPow_load.assign(names.size() + 1, GPow_rec{});
    for (size_t c = 0; c < names.size(); ++c) d.GPow_load[c].GPow_name = names[c];
}

void layer(Doso_rec& s, int k, double elev, double c0, double kk, int fric, int method, double n) {
    s.Doso_elev[k] = elev, s.Doso_c0[k] = c0, s.Doso_k[k] = kk;
    s.Doso_fric[k] = static_cast<int16_t>(fric), s.Doso_kmethod[k] = static_cast<int16_t>(method);
    s.Doso_nval[k] = n;
}

// Splash and tidal zone down to 1 m below L.W.L., sea water under cathodic
// protection, soil; `splash` is the splash-zone rate (mm/year).
void corrosion(Fsk_rec& z, double bottom, double seabed, double splash = 0.2) {
    z.Fsk_n = 3;
    z.Fsk_top = {bottom, -1.0, seabed};
    z.Fsk_rate = {splash, 0.1, 0.03};
    z.Fsk_prot = {0, 1, 0};
}

void pipe(Project_input& d, int r, double pos, double len, double dia, double t1, double t2, double change) {
    d.Kui_pos[r] = pos, d.Kui_len[r] = len, d.Kui_dia[r] = dia;
    d.Kui_t1[r] = t1, d.Kui_t2[r] = t2, d.Kui_tchange[r] = change;
    d.Kui_embed[r] = 1.0, d.Kui_angle[r] = 0.0;
    d.Kui_grade[r] = 2, d.Kui_grade2[r] = 2;
    d.Kui_reduce1[r] = 100.0, d.Kui_reduce2[r] = 100.0;
    d.Kui_push_h[r] = 1.8, d.Kui_pull_h[r] = 1.8;
    d.Kui_push_rebar[r] = 0.005, d.Kui_pull_rebar[r] = 0.005;
}

// A two-row curtain-wall breakwater by the port standard, Goda's formula, as
// a designer hands it in: H1/3 2.0 m, Hmax 3.6 m, T 8 s at 12 m depth, an
// 8 m curtain plate 0.8 m thick on two rows of steel pipe piles
// 1600 x 22/19 mm at 2.5 m, the splash and tidal zone under a heavy-duty
// coating counted for the whole service life (no loss there: the bundled
// samples below take the standard's), the sea-water zone under cathodic
// protection. The head displacement under the H.H.W.L. crest governs
// (about 4.4 cm of 5 cm, a margin a designer keeps: with 1500 mm pipes it
// stood at 4.998); pile stresses stay below half their allowable.
Project_input sample_goda() {
    Project_input d = Default_input();
    d.Project_title = "北浜港　カーテン式防波堤（２列杭）";
    d.Pile_rows = 2;
    d.Level = {6.0, 3.0, -5.0, -12.0, -12.0, 0.0};
    d.Tide_level = {2.8, 1.8, 0.0, 0.9, 0.0};
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 2;
        d.Wave_h13[t] = 2.0;
        d.Wave_h[t] = 3.6;
        d.Wave_t[t] = 8.0;
        d.Wave_hb_ground[t] = -12.6;
    }
    for (int r = 0; r < 2; ++r) corrosion(d.Fsk_data[r], d.Level[1], d.Level[4], 0.0);
    // Deck 6 m wide and 2 m deep with a 1 m parapet on the sea side.
    const double x[6] = {0.0, 0.0, 1.2, 1.2, 6.0, 6.0};
    const double y[6] = {0.0, 3.0, 3.0, 2.0, 2.0, 0.0};
    d.Jbk_n = 6;
    for (int p = 0; p < 6; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    // The plate hangs from the deck bottom (+3.0) to -5.0: 0.8 m thick in
    // front of the front piles, 2.5 m wide along the wall (one pile spacing),
    // its front face 0.8 + 1.6 / 2 m in front of the pile axis.
    d.CW_dim = {0.8, 0.0, 2.5, 0.0, 0.0, 0.0, 0.0};
    d.CW_pile_dist = 1.6;
    d.Pile_pitch = 2.5;
    // 35 m piles reach 3 m into the N 50 layer; the wall thins to 19 mm
    // 29 m below the head, below the depth the joint rule asks for.
    // The plate's face under the deck's front edge: the front piles 1.6 m
    // behind it; the rear piles 0.35 m clear of the deck's back edge.
    pipe(d, 0, 1.6, 35.0, 1600.0, 22.0, 19.0, 29.0);
    pipe(d, 1, 3.25, 35.0, 1600.0, 22.0, 19.0, 29.0);  // 3.25 m behind the front pile
    // Tip N and the mean N over four diameters (6.4 m) above the tip, from
    // the layers below: front (3.4 x 30 + 3 x 50) / 6.4 = 39.4, rear (3.9 x 30
    // + 2.5 x 50) / 6.4 = 37.8.
    d.Drv_n1 = {50.0, 50.0, 0.0};
    d.Drv_n2 = {39.4, 37.8, 0.0};
    d.Drv_alpha = {1.0, 1.0, 0.0};
    for (int r = 0; r < 2; ++r) {
        Doso_rec& s = d.Doso_data[r];
        const double shift = 0.5 * r;  // the layers dip slightly towards the harbour
        s.Doso_n = 4;
        s.Doso_cref = -16.0 - shift;
        layer(s, 0, -12.0, 0.0, 0.0, 1, 4, 10);
        layer(s, 1, -16.0 - shift, 40.0, 2.0, 2, 6, 4);
        layer(s, 2, -22.0 - shift, 0.0, 0.0, 1, 4, 30);
        layer(s, 3, -28.0 - shift, 0.0, 0.0, 3, 4, 50);
    }
    list_load_cases(d);
    return d;
}

// The main sample: the structure above with its pile heads embedded one
// diameter (1.6 m) in a deck 2.5 m deep, so that the concrete in front of
// the embedded pile carries the head moment; 0.9 m of deck is left over
// the pile heads for the punching shear. The piles are 0.6 m longer, so
// that their tips and wall change stay where they were.
Project_input sample_main() {
    Project_input d = sample_goda();
    const double x[6] = {0.0, 0.0, 1.2, 1.2, 6.0, 6.0};
    const double y[6] = {0.0, 3.0, 3.0, 2.5, 2.5, 0.0};
    for (int p = 0; p < 6; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    for (int r = 0; r < 2; ++r) {
        d.Kui_embed[r] = 1.6;
        d.Kui_len[r] = 35.6;
        d.Kui_tchange[r] = 29.6;
        d.Kui_push_h[r] = 0.9, d.Kui_pull_h[r] = 0.9;
    }
    list_load_cases(d);
    return d;
}

// The main sample as it was shipped on 1500 x 22/19 mm pipes, its pile
// heads embedded 1.5 m: sound, but at its limit (head displacement 4.998 cm
// of 5 cm). Kept as a test fixture: the hand checks of the pile stress
// check's governing point and of the moment between profile points were
// worked on it.
Project_input sample_main_1500() {
    Project_input d = sample_main();
    d.CW_pile_dist = 1.55;
    pipe(d, 0, 1.55, 35.5, 1500.0, 22.0, 19.0, 29.5);
    pipe(d, 1, 3.25, 35.5, 1500.0, 22.0, 19.0, 29.5);
    for (int r = 0; r < 2; ++r) {
        d.Kui_embed[r] = 1.5;
        d.Kui_push_h[r] = 1.0, d.Kui_pull_h[r] = 1.0;
    }
    // The mean N over four diameters (6 m) above the tip: front (3 x 30 + 3
    // x 50) / 6, rear (3.5 x 30 + 2.5 x 50) / 6.
    d.Drv_n2 = {40.0, 38.3, 0.0};
    return d;
}

// The first bundled sample, kept as a test fixture: the two-row structure
// of the main sample on 800 x 14/12 mm piles at 3 m under Hmax 7.2 m, T 10 s,
// with an unprotected splash zone. It fails nearly every check by far (pile
// stress ratios 8 to 16, head displacement 139 cm of 5), so the engines'
// numbers of an overloaded structure stay pinned by the tests that read it.
Project_input sample_overloaded() {
    Project_input d = Default_input();
    d.Project_title = "北浜港　カーテン式防波堤（２列杭）";
    d.Pile_rows = 2;
    d.Level = {6.0, 3.0, -5.0, -12.0, -12.0, 0.0};
    d.Tide_level = {2.8, 1.8, 0.0, 0.9, 0.0};
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 2;
        d.Wave_h13[t] = 4.0;
        d.Wave_h[t] = 7.2;
        d.Wave_t[t] = 10.0;
        d.Wave_hb_ground[t] = -12.6;
    }
    for (int r = 0; r < 2; ++r) corrosion(d.Fsk_data[r], d.Level[1], d.Level[4]);
    // Deck 6 m wide and 2 m deep with a 1 m parapet on the sea side.
    const double x[6] = {0.0, 0.0, 1.2, 1.2, 6.0, 6.0};
    const double y[6] = {0.0, 3.0, 3.0, 2.0, 2.0, 0.0};
    d.Jbk_n = 6;
    for (int p = 0; p < 6; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    d.CW_dim = {0.8, 0.0, 3.0, 0.0, 0.0, 0.0, 0.0};  // 0.8 thick, one 3 m spacing wide
    d.CW_pile_dist = 1.2;
    pipe(d, 0, 1.2, 34.0, 800.0, 14.0, 12.0, 16.0);
    pipe(d, 1, 3.6, 34.0, 800.0, 14.0, 12.0, 16.0);  // 3.6 m behind the front pile
    d.Drv_n1 = {50.0, 50.0, 0.0};
    d.Drv_n2 = {45.0, 42.0, 0.0};
    d.Drv_alpha = {1.0, 1.0, 0.0};
    for (int r = 0; r < 2; ++r) {
        Doso_rec& s = d.Doso_data[r];
        const double shift = 0.5 * r;  // the layers dip slightly towards the harbour
        s.Doso_n = 4;
        s.Doso_cref = -16.0 - shift;
        layer(s, 0, -12.0, 0.0, 0.0, 1, 4, 10);
        layer(s, 1, -16.0 - shift, 40.0, 2.0, 2, 6, 4);
        layer(s, 2, -22.0 - shift, 0.0, 0.0, 1, 4, 30);
        layer(s, 3, -28.0 - shift, 0.0, 0.0, 3, 4, 50);
    }
    list_load_cases(d);
    return d;
}

// A fishing-port breakwater by Kuroda/Hiroi: HD 3.0 m (H1/3 2.1 m), T 8 s,
// the pressure down to the crest of a rubble mound 2 m high (-6.5 to -4.5)
// that the piles pass through; one row of 1600 x 25 mm piles at 2.5 m,
// installed by inner excavation and embedded two diameters in the N 50
// layer, their heads embedded one diameter in the 2.5 m deep deck; the
// splash zone coated.
Project_input sample_kuroda() {
    Project_input d = Default_input();
    d.Project_title = "南浦漁港　カーテン式防波堤（黒田・広井式）";
    d.Design_code = 2;
    d.Wave_formula = 2;
    d.Wave_range = 2;
    d.Level = {4.5, 2.0, -3.0, -4.5, -4.5, 0.0};
    d.Tide_level = {2.0, 1.5, 0.0, 0.8, 0.0};
    d.Tide_case = {1, 2, 1, 3, 0};
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 1;
        d.Wave_h13[t] = 2.1;
        d.Wave_h[t] = 3.0;
        d.Wave_t[t] = 8.0;
        d.Wave_angle[t] = 15.0;
        d.Wave_hb_ground[t] = 0.0;
    }
    d.Wave_back = {1, 1, 2, 2, 0};
    corrosion(d.Fsk_data[0], d.Level[1], d.Level[4], 0.0);
    const double x[4] = {0.0, 0.0, 3.0, 3.0};
    const double y[4] = {0.0, 2.5, 2.5, 0.0};
    d.Jbk_n = 4;
    for (int p = 0; p < 4; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    d.CW_dim = {0.6, 0.0, 2.5, 0.0, 0.0, 0.0, 0.0};  // 0.6 thick, one 2.5 m spacing wide
    // The plate's face under the deck's front edge, 0.6 + 1.6 / 2 m in
    // front of the pile axis; the pile 0.8 m clear of the deck's back edge.
    d.CW_pile_dist = 1.4;
    d.Pile_pitch = 2.5;
    // The tip 3.2 m (two diameters) into the N 50 layer at -20.0.
    pipe(d, 0, 1.4, 26.8, 1600.0, 25.0, 25.0, 0.0);
    d.Kui_embed[0] = 1.6;
    d.Kui_push_h[0] = 0.9, d.Kui_pull_h[0] = 0.9;  // the deck over the pile head
    d.Service_life = 40;
    d.Drive_method = 2;
    d.Tip_method = 1;
    d.Drv_a = {2.0, 0.0, 0.0};
    d.Drv_nmean = {40.0, 0.0, 0.0};
    Doso_rec& s = d.Doso_data[0];
    s.Doso_n = 4;
    s.Doso_cref = -4.5;
    layer(s, 0, -4.5, 0.0, 0.0, 1, 4, 20);  // the rubble mound
    layer(s, 1, -6.5, 0.0, 0.0, 1, 4, 12);
    layer(s, 2, -11.0, 0.0, 0.0, 1, 4, 20);
    layer(s, 3, -20.0, 0.0, 0.0, 3, 4, 50);
    list_load_cases(d);
    return d;
}

// A breakwater with the waves running along it (H1/3 1.7 m, HD 3.0 m,
// T 7 s), checked by the limit-state method with fatigue waves; one row of
// 1800 x 25 mm piles at 2.5 m, driven through a rubble mound 2 m high
// (-9.0 to -7.0) and a soft clay into the N 50 layer, their heads embedded
// one diameter in the 2.5 m deep deck; the splash zone coated.
Project_input sample_along() {
    Project_input d = Default_input();
    d.Project_title = "東浜港　カーテン式防波堤（沿い波）";
    d.Wave_formula = 3;
    d.Design_method = 1;
    d.Level = {5.0, 2.5, -4.0, -7.0, -7.0, 0.0};
    d.Tide_level = {2.5, 1.6, 0.0, 0.8, 0.0};
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 1;
        d.Wave_h13[t] = 1.7;
        d.Wave_h[t] = 3.0;
        d.Wave_t[t] = 7.0;
        d.Wave_angle[t] = 0.0;
        d.Wave_hb_ground[t] = 0.0;
    }
    corrosion(d.Fsk_data[0], d.Level[1], d.Level[4], 0.0);
    const double x[4] = {0.0, 0.0, 3.0, 3.0};
    const double y[4] = {0.0, 2.5, 2.5, 0.0};
    d.Jbk_n = 4;
    for (int p = 0; p < 4; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    d.CW_dim = {0.7, 0.0, 2.5, 0.0, 0.0, 0.0, 0.0};  // 0.7 thick, one 2.5 m spacing wide
    // The plate's face under the deck's front edge, 0.7 + 1.8 / 2 m in
    // front of the pile axis.
    d.CW_pile_dist = 1.6;
    d.Pile_pitch = 2.5;
    // The tip at -28.6, two diameters into the N 50 layer; the mean N over
    // four diameters (7.2 m) above it (3.6 x 25 + 3.6 x 50) / 7.2.
    pipe(d, 0, 1.6, 32.9, 1800.0, 25.0, 25.0, 0.0);
    d.Drv_n2[0] = 37.5;
    d.Kui_embed[0] = 1.8;
    d.Kui_push_h[0] = 0.7, d.Kui_pull_h[0] = 0.7;  // the deck over the pile head
    d.Service_life = 50;
    Doso_rec& s = d.Doso_data[0];
    s.Doso_n = 5;
    s.Doso_cref = -13.0;
    layer(s, 0, -7.0, 0.0, 0.0, 1, 4, 20);  // the rubble mound
    layer(s, 1, -9.0, 0.0, 0.0, 1, 4, 6);
    layer(s, 2, -13.0, 35.0, 1.8, 2, 6, 3);
    layer(s, 3, -19.0, 0.0, 0.0, 1, 4, 25);
    layer(s, 4, -25.0, 0.0, 0.0, 3, 4, 50);
    // Fatigue waves at M.S.L.: heights of one year's wave-height ranks, up
    // to the design wave.
    CWhg_rec& hg = d.CWhg_data;
    hg.Hg_tide = 0.8;
    hg.Hg_n = 5;
    const double h13[5] = {0.3, 0.6, 0.9, 1.2, 1.5};
    const int32_t count[5] = {2500000, 800000, 150000, 20000, 1500};
    for (int w = 0; w < 5; ++w) {
        hg.Hg_h13[w] = h13[w];
        hg.Hg_h[w] = 1.8 * h13[w];
        hg.Hg_break[w] = 1;
        hg.Hg_lsw[w] = 1;
        hg.Hg_t[w] = 4.0 + 0.75 * w;
        hg.Hg_hb_ground[w] = -9.0;
        hg.Hg_count[w] = count[w];
    }
    list_load_cases(d);
    return d;
}

// H-section piles of the catalogue's H-400 series, H-428 x 407 x 20 x 35,
// loaded about their strong axis.
void h_section(Project_input& d, int r) {
    d.Hsec_h[r] = 428.0, d.Hsec_b[r] = 407.0, d.Hsec_tw[r] = 20.0, d.Hsec_tf[r] = 35.0;
    d.Hsec_dir[r] = 0;
    d.Hsec_series[r] = 13;
    d.Kui_dia[r] = 428.0;
    d.Kui_t1[r] = d.Kui_t2[r] = 20.0;
    d.Kui_tchange[r] = 0.0;
}

// A wave screen inside a fishing port by Kuroda/Hiroi: HD 1.0 m (H1/3
// 0.7 m), T 5 s in 4.3 m of water at H.H.W.L.; one row of H-section piles
// at 2.0 m, driven into the N 50 sand; the splash zone coated, sea water
// under cathodic protection. One row of piles turns with its heads in the
// plane of the load: a cantilever about the strong axis, 2 (h + 1/beta) =
// 14.5 m; the deck holds the heads along the row (h + 1/beta about the weak
// axis) and holds the compression flange at the head, so the
// lateral-torsional length is h + 1/beta = 7.3 m. The rolled H-428 x 407 x
// 20 x 35 of the catalogue holds: l/b 18.0 of 30 (0.60), the stress ratio
// 0.56, the head displacement under the H.H.W.L. crest governs at 4.1 cm of
// 5 cm (0.83). H-sections are driven: inner excavation needs an open pipe.
Project_input sample_hsection() {
    Project_input d = Default_input();
    d.Project_title = "東浦漁港　カーテン式防波柵（Ｈ形鋼杭・１列）";
    d.Pile_kind = 1;
    d.Design_code = 2;
    d.Wave_formula = 2;
    d.Wave_range = 2;
    d.Level = {3.5, 2.0, -1.0, -2.5, -2.5, 0.0};
    d.Tide_level = {1.8, 1.4, 0.0, 0.7, 0.0};
    d.Tide_case = {1, 2, 1, 3, 0};
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 1;
        d.Wave_h13[t] = 0.7;
        d.Wave_h[t] = 1.0;
        d.Wave_t[t] = 5.0;
        d.Wave_angle[t] = 15.0;
        d.Wave_hb_ground[t] = 0.0;
    }
    d.Wave_back = {1, 1, 2, 2, 0};
    corrosion(d.Fsk_data[0], d.Level[1], d.Level[4], 0.0);
    // A cap 2 m wide and 1.5 m deep.
    const double x[4] = {0.0, 0.0, 2.0, 2.0};
    const double y[4] = {0.0, 1.5, 1.5, 0.0};
    d.Jbk_n = 4;
    for (int p = 0; p < 4; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    // The plate 0.5 m thick in front of the flange, one pile spacing wide.
    d.CW_dim = {0.5, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0};
    d.CW_pile_dist = 0.5 + 0.428 / 2.0;
    d.Pile_pitch = 2.0;
    pipe(d, 0, d.CW_pile_dist, 18.0, 428.0, 20.0, 20.0, 0.0);
    d.Kui_embed[0] = 0.8;
    d.Kui_push_h[0] = d.Kui_pull_h[0] = 0.7;
    h_section(d, 0);
    d.Drive_method = 1;
    d.Drv_n1[0] = 50.0, d.Drv_n2[0] = 40.0, d.Drv_alpha[0] = 1.0;
    Doso_rec& s = d.Doso_data[0];
    s.Doso_n = 3;
    s.Doso_cref = -2.5;
    layer(s, 0, -2.5, 0.0, 0.0, 1, 4, 10);
    layer(s, 1, -7.0, 0.0, 0.0, 1, 4, 20);
    layer(s, 2, -13.0, 0.0, 0.0, 3, 4, 50);
    list_load_cases(d);
    return d;
}

// A free-standing wall of steel pipe sheet piles by Chang's method, port
// standard, Goda's formula (H1/3 1.7 m, Hmax 3.0 m, T 8 s in 7.8 m of water
// at H.H.W.L.); one row of 1600 mm pipes, 25 mm of the 400 class down to the
// joint 16 m below the head and 22 mm of the 490 class below it, driven 4 m
// into the N 50 layer; the splash and tidal zone under a heavy-duty coating
// (counted for the whole service life, no loss there: the bundled samples
// below take the standard's), the sea-water zone under cathodic
// protection; the seismic coefficient as the product of its factors
// (0.13 x 1.2 x 1.2).
Project_input sample_chang() {
    Project_input d = Default_input();
    d.Project_title = "西崎港　自立式鋼管矢板防波堤（チャン式）";
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Calc_method = 2;
    d.Design_method = 0;
    d.Design_code = 1;
    d.Wave_formula = 1;
    d.Level = {5.0, 2.5, -5.0, -5.0, -5.0, 0.0};
    d.Tide_level = {2.8, 1.8, 0.0, 0.9, 0.0};
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 2;
        d.Wave_h13[t] = 1.7;
        d.Wave_h[t] = 3.0;
        d.Wave_t[t] = 8.0;
        d.Wave_hb_ground[t] = -5.1;  // the sea bed falls gently seawards
    }
    d.Kh_switch = 1;
    d.Kh_factor = {0.13, 1.2, 1.2, 0.0};
    corrosion(d.Fsk_data[0], d.Level[1], d.Level[4], 0.0);
    // A cap of 2 m width and 2.5 m depth over the wall.
    const double x[4] = {0.0, 0.0, 2.0, 2.0};
    const double y[4] = {0.0, 2.5, 2.5, 0.0};
    d.Jbk_n = 4;
    for (int p = 0; p < 4; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    // The head 1 m up in the cap (+3.5), the tip at -22.0.
    pipe(d, 0, 1.0, 25.5, 1600.0, 25.0, 22.0, 16.0);
    d.Kui_grade[0] = 1;
    d.Kui_grade2[0] = 2;
    d.Drive_method = 1;
    // Tip N and the mean N over four diameters (6.4 m) above the tip:
    // (2.4 x 30 + 4 x 50) / 6.4 = 42.5.
    d.Drv_n1[0] = 50.0, d.Drv_n2[0] = 42.5, d.Drv_alpha[0] = 1.0;
    Doso_rec& s = d.Doso_data[0];
    s.Doso_n = 4;
    s.Doso_cref = -8.0;
    layer(s, 0, -5.0, 0.0, 0.0, 1, 4, 10);
    layer(s, 1, -8.0, 40.0, 2.0, 2, 6, 4);
    layer(s, 2, -13.0, 0.0, 0.0, 1, 4, 30);
    layer(s, 3, -18.0, 0.0, 0.0, 3, 4, 50);
    list_load_cases(d);
    return d;
}

// A two-row curtain-wall breakwater in limit-state design on H-section
// piles, welded H-sections 603 x 603 x 25 x 40 (typed, not from the catalogue), the rear row
// battered 15 degrees towards the harbour, driven; Goda's formula (H1/3
// 1.5 m, Hmax 2.7 m, T 6 s at 9 m depth) with the earthquake pair at
// H.W.L.; the curtain plate checked on its sea and land side separately,
// the crack width by the 2002 formula, chloride ingress checked, six
// fatigue waves (below the design wave). The batter makes the two rows a
// truss (head displacement about 1.2 cm of 5 cm): the rear pile's l/b of
// the lateral-torsional buckling rule governs (26.7 of 30, 0.89).
Project_input sample_limit2() {
    Project_input d = Default_input();
    d.Project_title = "北浜港　カーテン式防波堤（限界状態・Ｈ形鋼杭）";
    d.Pile_rows = 2;
    d.Pile_kind = 1;
    d.Design_method = 1;
    d.Level = {5.0, 2.5, -3.5, -9.0, -9.0, 0.0};
    d.Tide_level = {2.0, 1.5, 0.0, 0.8, 0.0};
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 2;
        d.Wave_h13[t] = 1.5;
        d.Wave_h[t] = 2.7;
        d.Wave_t[t] = 6.0;
        d.Wave_hb_ground[t] = -9.5;
    }
    for (int r = 0; r < 2; ++r) corrosion(d.Fsk_data[r], d.Level[1], d.Level[4], 0.0);
    // Deck 5 m wide and 2.5 m deep.
    const double x[4] = {0.0, 0.0, 5.0, 5.0};
    const double y[4] = {0.0, 2.5, 2.5, 0.0};
    d.Jbk_n = 4;
    for (int p = 0; p < 4; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    // The plate 0.8 m thick in front of the flange, its face under the
    // deck's edge, one pile spacing wide.
    // The piles are welded H-sections 603 x 603 x 25 x 40 given by their
    // dimensions (600 x 600 after 1.5 mm of corrosion a face): standing
    // some 11.5 m in water, the compression flange is unrestrained over the
    // buckling length h + 1/beta of about 16 m, and the allowable bending
    // stress of lateral-torsional buckling holds up to l/b 30. The 600 mm
    // flange keeps l/b near 27 (0.89 of 30); with 550 mm it stood at 29.1
    // (0.97), the rolled 428 x 407 at 37. Its outstand b/t 300 / 37 = 8.1
    // stays below 11.2, where the flange's local buckling starts to cut
    // its allowable stress.
    d.CW_dim = {0.8, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0};
    d.CW_pile_dist = 0.8 + 0.603 / 2.0;
    d.Pile_pitch = 2.0;
    pipe(d, 0, d.CW_pile_dist, 26.0, 603.0, 25.0, 25.0, 0.0);
    pipe(d, 1, 3.0, 27.0, 603.0, 25.0, 25.0, 0.0);
    d.Kui_angle[1] = -15.0;  // counter-clockwise: its tip towards the harbour
    d.Kui_catalog = {0, 0};
    for (int r = 0; r < 2; ++r) {
        h_section(d, r);
        d.Hsec_h[r] = 603.0, d.Hsec_b[r] = 603.0, d.Hsec_tw[r] = 25.0, d.Hsec_tf[r] = 40.0;
        d.Kui_dia[r] = 603.0;
        d.Kui_t1[r] = d.Kui_t2[r] = 25.0;
        d.Hsec_series[r] = 0;
        d.Kui_push_h[r] = d.Kui_pull_h[r] = 1.5;
    }
    d.Drive_method = 1;
    d.Drv_n1 = {50.0, 50.0, 0.0};
    d.Drv_n2 = {40.0, 40.0, 0.0};
    d.Drv_alpha = {1.0, 1.0, 0.0};
    d.CW_sides = 1;
    // Each face with its own bar pitch and cover.
    d.CW_pitch = {150.0, 125.0};
    d.CW_cover = {100.0, 110.0};
    d.CWsg_data.Crack_method = 2;
    d.CWsg_data.Chloride_check = 2;
    d.CWsg_data.Cl_co = 9.0;
    d.CWsg_data.Cl_dk = 0.3;
    d.CWsg_data.Cl_do = 200.0;
    // Fatigue and serviceability waves not affected by breaking. In Goda's
    // layout the HD column of such a wave takes H1/3, and the pressure
    // formula raises it to Hmax = 1.8 H1/3 itself: the ranks' Hmax run from
    // 0.45 to 2.70 m, the design wave's, and the serviceability wave's
    // Hmax is 1.8 m. Typing Hmax there counted the 1.8 twice (3.24 m, above
    // the design wave).
    CWhg_rec& hg = d.CWhg_data;
    hg.Hg_tide = 0.8;
    hg.Hg_n = 6;
    const double h13[6] = {0.25, 0.5, 0.75, 1.0, 1.25, 1.5};
    const int32_t count[6] = {3000000, 900000, 200000, 30000, 3000, 200};
    for (int w = 0; w < 6; ++w) {
        hg.Hg_h13[w] = h13[w];
        hg.Hg_h[w] = h13[w];
        hg.Hg_break[w] = 1;
        hg.Hg_lsw[w] = 1;
        hg.Hg_t[w] = 3.0 + 0.6 * w;
        hg.Hg_hb_ground[w] = -9.5;
        hg.Hg_count[w] = count[w];
    }
    for (int t = 0; t < 4; ++t) {
        d.CWsg_data.Sg_h13[t] = 1.0;
        d.CWsg_data.Sg_h[t] = 1.0;
        d.CWsg_data.Sg_t[t] = 5.0;
        d.CWsg_data.Sg_hb_ground[t] = -9.5;
    }
    Doso_rec soil;
    soil.Doso_n = 3;
    soil.Doso_cref = -9.0;
    layer(soil, 0, -9.0, 0.0, 0.0, 1, 4, 10);
    layer(soil, 1, -14.0, 0.0, 0.0, 1, 4, 25);
    layer(soil, 2, -20.0, 0.0, 0.0, 3, 4, 50);
    d.Doso_data[0] = d.Doso_data[1] = soil;
    list_load_cases(d);
    return d;
}

// LIMIT2 as it was shipped on welded H-sections 603 x 553 x 25 x 40: sound,
// but its rear pile's compression flange (550 mm after corrosion) stood at
// l/b 29.1 of the lateral-torsional buckling rule's 30 (0.97). Kept as a
// test fixture: the hand checks of the buckling length, the flange width
// and the allowable bending stress were worked on it.
Project_input sample_limit2_h553() {
    Project_input d = sample_limit2();
    for (int r = 0; r < 2; ++r) d.Hsec_b[r] = 553.0;
    return d;
}

// A free-standing wall of steel pipe sheet piles by the S-type ground
// method under the fishing-port standard: the coefficient from the rate of
// increase of N (3 per m in the sand from the sea bed -5.0 to the N 50
// layer at -18.0), allowable stress, Goda's formula (H1/3 1.5 m, Hmax
// 2.7 m, T 7 s in 7.8 m of water at H.H.W.L.); one row of 1400 x 22 mm
// pipes of the 400 class installed by inner excavation with the
// fishing-port formula (plugging efficiency 1.0, tip N 40), the tip 4 m in
// the N 50 layer.
Project_input sample_stype() {
    Project_input d = sample_chang();
    d.Project_title = "北浜漁港　自立式鋼管矢板防波堤（Ｓ型地盤）";
    d.Calc_method = 4;
    // The ground at hb of the (unused) serviceability waves as for the
    // design waves.
    d.CWsg_data.Sg_hb_ground = {-5.1, -5.1, -5.1, -5.1, 0.0};
    d.Cs_method = 2;
    // The coefficients the soil screen shows: the mean N of the sand
    // down to the virtual fixed point about 5 m below the sea bed,
    // (4 x 10 + 1 x 20) / 5 = 12, and the increase of N with depth,
    // (50 - 10) / 13 m = 3.1 per m, taken as 3.0; the S-type ground
    // method takes the second.
    d.Cs_value2 = 12.0;
    d.Cs_value3 = 3.0;
    d.Design_code = 2;
    for (int t = 0; t < 4; ++t) {
        d.Wave_h13[t] = 1.5;
        d.Wave_h[t] = 2.7;
        d.Wave_t[t] = 7.0;
    }
    pipe(d, 0, 1.0, 25.5, 1400.0, 22.0, 22.0, 0.0);
    d.Kui_grade[0] = 1;
    d.Kui_grade2[0] = 1;
    d.Drive_method = 3;
    d.Drv_eta[0] = 1.0, d.Drv_nres[0] = 40.0;
    // Sand whose N grows with depth down to the bearing layer.
    Doso_rec& s = d.Doso_data[0];
    s.Doso_n = 4;
    s.Doso_cref = -5.0;
    layer(s, 0, -5.0, 0.0, 0.0, 1, 4, 10);
    layer(s, 1, -9.0, 0.0, 0.0, 1, 4, 20);
    layer(s, 2, -13.0, 0.0, 0.0, 1, 4, 32);
    layer(s, 3, -18.0, 0.0, 0.0, 3, 4, 50);
    return d;
}

// A curtain-type breakwater analysed as a frame (port standard, allowable
// stress, Goda's formula: H1/3 2.0 m, Hmax 3.6 m, T 8 s) on two rows of
// steel pipe piles 1200 mm at 2.5 m over a rubble mound 1.5 m high, their
// heads embedded 1.5 m in the deck: the front row 16 mm of the 400 class
// down to its joint 18.5 m below the head and 14 mm of the 490 class
// below it, the rear row 16 mm throughout and battered 10 degrees towards
// the harbour; driven; the arbitrary tide
// M.S.L. studied, without uplift on the deck; a berthing force of
// 50 kN/m down and 30 kN/m across under waves and a fender reaction of
// 20 kN/m across in the earthquake; the soft clay at the front row drags
// the pile down (negative skin friction).
Project_input sample_frame() {
    Project_input d = Default_input();
    d.Project_title = "港町港　カーテン式防波堤（ラーメン解析・斜杭）";
    d.Pile_rows = 2;
    d.Calc_method = 1;
    d.Level = {6.0, 3.0, -5.0, -10.5, -12.0, 0.0};
    d.Tide_level = {2.8, 1.8, 0.0, 0.9, 0.0};
    d.Tide_name = "M.S.L.";
    d.Tide_case = {1, 2, 1, 1, 0};
    d.Wave_uplift[3] = 2;
    for (int t = 0; t < 4; ++t) {
        d.Wave_break[t] = 2;
        d.Wave_h13[t] = 2.0;
        d.Wave_h[t] = 3.6;
        d.Wave_t[t] = 8.0;
        d.Wave_hb_ground[t] = -12.6;
    }
    for (int r = 0; r < 2; ++r) corrosion(d.Fsk_data[r], d.Level[1], d.Level[4], 0.0);
    // Deck 6 m wide and 2.5 m deep with a 0.5 m parapet on the sea side:
    // the pile heads embedded 1.5 m, 1.0 m of deck over them.
    const double x[6] = {0.0, 0.0, 1.2, 1.2, 6.0, 6.0};
    const double y[6] = {0.0, 3.0, 3.0, 2.5, 2.5, 0.0};
    d.Jbk_n = 6;
    for (int p = 0; p < 6; ++p) d.Jbk_x[p] = x[p], d.Jbk_y[p] = y[p];
    d.CW_dim = {0.8, 0.0, 2.5, 0.0, 0.0, 0.0, 0.0};  // 0.8 thick, one 2.5 m spacing wide
    d.CW_pile_dist = 1.4;
    d.Pile_pitch = 2.5;
    // 1400 mm pipes: with 1200 mm the crest that carries the uplift on the
    // deck pulled the front row 1812.7 kN against 1767.3 and moved the head
    // 6.02 cm of 5 cm (the battered rear row turns the vertical relief into
    // a sway). 19 mm walls to the joint, the rear row 19 mm throughout.
    pipe(d, 0, 1.4, 36.5, 1400.0, 19.0, 14.0, 18.5);  // the plate's face under the deck's edge
    d.Kui_grade[0] = 1;
    d.Kui_grade2[0] = 2;
    pipe(d, 1, 3.6, 36.5, 1400.0, 19.0, 19.0, 0.0);
    d.Kui_angle[1] = -10.0;  // counter-clockwise: its tip towards the harbour
    for (int r = 0; r < 2; ++r) {
        d.Kui_embed[r] = 1.5;
        d.Kui_push_h[r] = 1.0, d.Kui_pull_h[r] = 1.0;
    }
    d.Drive_method = 1;
    d.Drv_n1 = {50.0, 50.0, 0.0};
    d.Drv_n2 = {40.0, 40.0, 0.0};
    d.Drv_alpha = {1.0, 1.0, 0.0};
    d.Gai_name = {"係船力", "防舷材反力", ""};
    d.Gai_v = {50.0, 0.0, 0.0};
    d.Gai_x = {3.0, 0.0, 0.0};
    d.Gai_h = {30.0, 20.0, 0.0};
    d.Gai_y = {4.0, 3.5, 0.0};
    for (int r = 0; r < 2; ++r) {
        Doso_rec& s = d.Doso_data[r];
        s.Doso_n = 4;
        s.Doso_cref = -16.0;
        layer(s, 0, -12.0, 0.0, 0.0, 1, 4, 10);
        // Negative skin friction in the clay of the front row only.
        layer(s, 1, -16.0, 40.0, 2.0, r == 0 ? 2 : 1, 6, 4);
        layer(s, 2, -22.0, 0.0, 0.0, 1, 4, 30);
        layer(s, 3, -28.0, 0.0, 0.0, 3, 4, 50);
    }
    list_load_cases(d);
    return d;
}

// The free-standing wall of the Chang sample by the C-type ground method in
// limit-state design, the coefficient from the mean N value of the ground
// above the virtual fixed point, (3 x 10 + 2 x 4) / 5 = 7.6.
Project_input sample_cstype() {
    Project_input d = sample_chang();
    d.Project_title = "西崎港　自立式鋼管矢板防波堤（Ｃ型地盤・限界状態）";
    d.Calc_method = 3;
    d.Cs_method = 1;
    d.Cs_value2 = 7.6;
    d.Design_method = 1;
    // 2 m longer than Chang's wall, 6 m into the N 50 layer: the C-type
    // method asks the longer embedment (it stood at 17.0 of 16.6 m); the
    // mean N over four diameters (6.4 m) above the tip (0.4 x 30 + 6 x 50)
    // / 6.4 = 48.8.
    d.Kui_len[0] = 27.5;
    d.Drv_n2[0] = 48.8;
    list_load_cases(d);
    return d;
}

// The corrosion of the port standard for bare steel, mm/year (Technical
// Standards and Commentaries for Port and Harbour Facilities in Japan, the
// standard corrosion rates of steel): 0.3 above the H.W.L., the most of
// the range 0.1 to 0.2 in the sea water from 1 m below the L.W.L. to the
// sea bed, 0.03 in the sea-bed mud. Every sample's splash and tidal zone
// (from the deck's bottom, above the H.W.L., to 1 m below the L.W.L.) is
// under a heavy-duty coating of `coating_life` years: the splash zone's
// rate acts over the years of the service life left after it, typed as
// their mean over the life (30 of 50 years: 0.3 x 20 / 50 = 0.12 mm/year,
// 6 mm). The sea water is under cathodic protection, efficiency 0.9 over
// the whole service life; the mud is bare. The title says the protection.
void standard_corrosion(Project_input& d, int coating_life) {
    constexpr double splash = 0.3, sea = 0.2, mud = 0.03;
    const double lwl = d.Tide_level[2];
    for (int r = 0; r < d.Pile_rows; ++r) {
        Fsk_rec& z = d.Fsk_data[r];
        z.Fsk_n = 3;
        z.Fsk_top = {d.Level[1], lwl - 1.0, d.Level[4]};
        z.Fsk_rate = {splash * (d.Service_life - coating_life) / d.Service_life, sea, mud};
        z.Fsk_prot = {0, 1, 0};
    }
    d.Cp_rate = 0.9;
    d.Cp_years = d.Service_life;
    d.Project_title += "　被覆防食" + std::to_string(coating_life) + "年・電気防食";
}

// The closure ratio alpha of a driven open steel pipe that its tip's
// embedment L into the bearing layer supports (Specifications for Highway
// Bridges, Part IV, the tip resistance of driven open-ended steel pipe
// piles: alpha = L / 5D, at most 1), typed down to the document's two
// decimals. SAMPLE: 3.0 / (5 x 1.6) = 0.375 -> 0.37 (front) and 2.5 / 8.0 =
// 0.3125 -> 0.31 (rear); SOIHA 3.6 / 9.0 = 0.40; CHANG 4.0 / 8.0 = 0.50;
// CSTYPE 6.0 / 8.0 = 0.75; FRAME 4.0 / 7.0 = 0.571 -> 0.57 and, on the
// batter pile, 3.522 / 7.0 = 0.503 -> 0.50.
void supported_alpha(Project_input& d) {
    if (d.Drive_method != 1 || d.Pile_kind != 0) return;
    for (int r = 0; r < d.Pile_rows; ++r) {
        const Doso_rec& s = d.Doso_data[r];
        int first = s.Doso_n;
        while (first > 0 && s.Doso_fric[first - 1] == 3) --first;
        const double tip = standards::pile_tip_elevation(d.Level[1], d.Kui_len[r] - d.Kui_embed[r], d.Kui_angle[r]);
        const double embed = standards::open_pipe_tip_embedment(tip, s.Doso_elev[first], d.Kui_angle[r]);
        d.Drv_alpha[r] = std::floor(standards::open_pipe_plug_alpha(embed, d.Kui_dia[r] / 1000.0) * 100.0 + 1e-9) / 100.0;
    }
}

// The fatigue waves as the fatigue grid asks them, from the highest rank.
void highest_first(CWhg_rec& hg) {
    const int n = hg.Hg_n;
    auto flip = [n](auto& column) { std::reverse(column.begin(), column.begin() + n); };
    flip(hg.Hg_count), flip(hg.Hg_h13), flip(hg.Hg_h), flip(hg.Hg_l), flip(hg.Hg_t), flip(hg.Hg_angle);
    flip(hg.Hg_lsw), flip(hg.Hg_break), flip(hg.Hg_hb_ground);
}

// The bundled samples: the designs above with the standard's corrosion
// under a 30-year coating (their former splash zones corroded 0.000
// mm/year, the coating counted for the whole service life), strengthened
// where that took a check above 0.95 of its limit; their titles shortened
// where the protection would not fit the title field's 60 bytes.
constexpr int Coating_years = 30;

// 25 mm walls above the joint (22 mm: the head displacement 4.84 cm,
// 0.97 of 5 cm).
Project_input signed_main() {
    Project_input d = sample_main();
    standard_corrosion(d, Coating_years);
    supported_alpha(d);
    for (int r = 0; r < 2; ++r) d.Kui_t1[r] = 25.0;
    return d;
}

Project_input signed_kuroda() {
    Project_input d = sample_kuroda();
    d.Project_title = "南浦漁港　防波堤（黒田・広井式）";
    standard_corrosion(d, Coating_years);
    return d;
}

Project_input signed_along() {
    Project_input d = sample_along();
    standard_corrosion(d, Coating_years);
    supported_alpha(d);
    highest_first(d.CWhg_data);
    return d;
}

Project_input signed_hsection() {
    Project_input d = sample_hsection();
    d.Project_title = "東浦漁港　防波柵（Ｈ形鋼杭・１列）";
    standard_corrosion(d, Coating_years);
    return d;
}

Project_input signed_chang() {
    Project_input d = sample_chang();
    d.Project_title = "西崎港　自立式鋼管矢板（チャン式）";
    standard_corrosion(d, Coating_years);
    supported_alpha(d);
    return d;
}

Project_input signed_limit2() {
    Project_input d = sample_limit2();
    d.Project_title = "北浜港　防波堤（限界状態・Ｈ形鋼杭）";
    standard_corrosion(d, Coating_years);
    highest_first(d.CWhg_data);
    return d;
}

Project_input signed_cstype() {
    Project_input d = sample_cstype();
    d.Project_title = "西崎港　鋼管矢板（Ｃ型・限界状態）";
    standard_corrosion(d, Coating_years);
    supported_alpha(d);
    return d;
}

Project_input signed_stype() {
    Project_input d = sample_stype();
    d.Project_title = "北浜漁港　自立式鋼管矢板（Ｓ型地盤）";
    standard_corrosion(d, Coating_years);
    return d;
}

// 22 mm walls above the front row's joint and in the rear row (19 mm: the
// head displacement 4.96 cm, 0.99 of 5 cm).
Project_input signed_frame() {
    Project_input d = sample_frame();
    d.Project_title = "港町港　防波堤（ラーメン解析・斜杭）";
    standard_corrosion(d, Coating_years);
    supported_alpha(d);
    d.Kui_t1[0] = 22.0;
    d.Kui_t1[1] = d.Kui_t2[1] = 22.0;
    return d;
}

const Sample sample_table[] = {{"data/NEWFILE.PXN", Default_input},
                          {"samples/SAMPLE.pxn", signed_main},
                          {"tests/fixtures/documents/overloaded_two_rows.pxn", sample_overloaded},
                          {"tests/fixtures/documents/sample_1500_pipes.pxn", sample_main_1500},
                          {"samples/KURODA.pxn", signed_kuroda},
                          {"samples/SOIHA.pxn", signed_along},
                          {"samples/HSECTION.pxn", signed_hsection},
                          {"samples/CHANG.pxn", signed_chang},
                          {"samples/LIMIT2.pxn", signed_limit2},
                          {"tests/fixtures/documents/limit2_h553.pxn", sample_limit2_h553},
                          {"samples/CSTYPE.pxn", signed_cstype},
                          {"samples/STYPE.pxn", signed_stype},
                          {"samples/FRAME.pxn", signed_frame},
                          // The samples as shipped before the standard's
                          // corrosion, for the tests worked by hand on them.
                          {"tests/fixtures/former/sample_coated_whole_life.pxn", sample_main},
                          {"tests/fixtures/former/kuroda_coated_whole_life.pxn", sample_kuroda},
                          {"tests/fixtures/former/limit2_coated_whole_life.pxn", sample_limit2},
                          {"tests/fixtures/former/stype_coated_whole_life.pxn", sample_stype},
                          {"tests/fixtures/former/chang_coated_whole_life.pxn", sample_chang},
                          {"tests/fixtures/former/cstype_coated_whole_life.pxn", sample_cstype}};

}  // namespace

const std::span<const Sample> samples{sample_table};
