/*
 * Loads a fixed-column text document of an earlier edition into a Project. ReadOldDocument settles
 * the version, then runs the section readers in file order over one shared Import. They all
 * advance the same line cursor, so a line read or skipped too many or too few shifts every value
 * after it. Each version test decides whether certain lines exist or fixed values are filled in,
 * and several readers rely on fields set by earlier ones. The work is done on a copy that replaces
 * the caller's project only when every section has been read.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "Doc_fields.h"
#include "File_io.h"
#include "GPow_cases.h"
#include "Old_document.h"
#include "tqr_text.h"

namespace File_io {
namespace {

using namespace doc_fields;

// Per-pile lines: the front pile in 1-8, the rear pile in 9-16.
template <typename A>
void pair_real(A& a, const std::string& line, const char* name) {
    real(a[0], line, 1, 8, at(name, 0));
    real(a[1], line, 9, 16, at(name, 1));
}
template <typename A>
void pair_code(A& a, const std::string& line, const char* name, Codes codes) {
    code(a[0], line, 1, 8, at(name, 0), codes);
    code(a[1], line, 9, 16, at(name, 1), codes);
}

// Holds references only, so the lines, the project and the cut list must outlive it;
// ReadOldDocument owns or receives all three. The version is looked up in the project at each
// call, which is why it may be set after the Import is built.
struct Import {
    Doc_lines& in;
    Project& prj;
    std::vector<Cut>& cuts;

    Project_input& d() { return prj.inp; }
    int16_t version() const { return prj.Doc_version; }
    bool from(int v) const { return prj.Doc_version >= v; }

    // The count goes in by reference, so callers that loop over the file's lines first copy the
    // count as read. That copy says how many lines to consume; the returned number says how many
    // of them to store.
    int kept(int16_t& count, int capacity, const std::string& field) {
        return kept_count(count, capacity, field, cuts);
    }
};

// The values the older editions do not carry and that take fixed values.
void set_fixed_values(Project_input& d) {
    d.Struct_type = 0;
    d.Pile_rows = 2;
    d.Pile_kind = 0;
    d.Calc_method = 0;
    d.Head_disp = {5.0, 10.0};
    d.Cp_rate = 0;
    d.Cp_years = 0;
    d.Embed_check = 0;
    d.Embed_x = {3.0, 2.0};
    d.CW_sides = 0;
    d.CW_overhang_sw = 0;
    d.Kui_catalog[0] = 0;
    d.Kui_reduce1[0] = d.Kui_reduce1[1] = 100;
    d.Kui_reduce2[0] = d.Kui_reduce2[1] = 100;
    // No closure ratio: the driven pile's tip counts whole, as in the
    // current documents before they held one.
    d.Drv_alpha = {1.0, 1.0, 0.0};
}

// No direct-input loads: the cases of the tides studied, each without rows
// or name.
void set_direct_load_cases(Project_input& d) {
    // The cases are derived from the record itself, so this must come after the tide fields have
    // been read.
    d.GPow_n = static_cast<int16_t>(GPow_cases(d).size());
    // One record more than there are cases: 3 cases give 4 empty records.
    d.GPow_load.assign(static_cast<size_t>(d.GPow_n) + 1, GPow_rec{});
}

void read_conditions_and_waves(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    in.skip();
    d.Project_title = in.next();
    in.skip();
    code(d.Design_code, in.next(), 1, 8, "Design_code", code_of::Design_code);
    code(d.Wave_formula, in.next(), 1, 8, "Wave_formula", code_of::Wave_formula);
    code(d.Wave_range, in.next(), 1, 8, "Wave_range", code_of::Wave_range);
    in.skip();
    // Level[4] is used again in read_rear_soil, as the seabed from which the old corrosion depth
    // is measured.
    for (int i = 0; i < 5; ++i) real(d.Level[i], in.next(), 1, 8, at("Level", i));
    in.skip();
    for (int i = 0; i < 4; ++i) real(d.Tide_level[i], in.next(), 1, 8, at("Tide_level", i));
    in.skip();
    d.Tide_name = in.next();
    in.skip(2);
    tides_code(d.Tide_case, in.next(), "Tide_case", code_of::Tide_case);
    // Either branch takes exactly one line at this place; the wave formula decides which quantity
    // that line holds.
    if (d.Wave_formula == 1) {
        tides_code(d.Wave_break, in.next(), "Wave_break", code_of::Wave_break);
    } else {
        tides_real(d.Wave_h13, in.next(), "Wave_h13");
    }
    tides_real(d.Wave_h, in.next(), "Wave_h");
    tides_code(d.Wave_lsw, in.next(), "Wave_lsw", code_of::Wave_lsw);
    tides_real(d.Wave_t, in.next(), "Wave_t");
    tides_real(d.Wave_l, in.next(), "Wave_l");
    tides_real(d.Wave_angle, in.next(), "Wave_angle");
    tides_code(d.Wave_back, in.next(), "Wave_back", code_of::Wave_back);
    tides_code(d.Wave_uplift, in.next(), "Wave_uplift", code_of::Wave_uplift);
    // Unlike the choice above, the other branch takes no line: the file has this line only for
    // formula 1.
    if (d.Wave_formula == 1) {
        tides_real(d.Wave_hb_ground, in.next(), "Wave_hb_ground");
    } else {
        for (int t = 0; t < 4; ++t) d.Wave_hb_ground[t] = 0;
    }
}

void read_forces_and_corrosion(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    in.skip();
    d.Gai_name[0] = in.next();
    d.Gai_name[1] = in.next();
    in.skip();
    // From 2144 the external forces have columns of 11 characters.
    const int w = im.from(2144) ? 11 : 8;
    for (int k = 0; k < 2; ++k) {
        const std::string& l = in.next();
        // The four columns follow from w: with 11 they are 1-11, 12-22, 23-33 and 34-44, with 8
        // they are 1-8, 9-16, 17-24 and 25-32.
        real(d.Gai_v[k], l, 1, w, at("Gai_v", k));
        real(d.Gai_x[k], l, w + 1, 2 * w, at("Gai_x", k));
        real(d.Gai_h[k], l, 2 * w + 1, 3 * w, at("Gai_h", k));
        real(d.Gai_y[k], l, 3 * w + 1, 4 * w, at("Gai_y", k));
    }
    in.skip();
    const std::string& kh = in.next();
    // The test is strict, unlike the one for the force columns: a document of version 2144 itself
    // has the wide force columns but still the older form of this line.
    if (im.version() > 2144) {
        code(d.Kh_switch, kh, 1, 8, "Kh_switch", code_of::Kh_switch);
        // The switch occupies the first 8 characters, so the factors start one column later: 9-16,
        // 17-24 and 25-32, with the value in 33-40.
        for (int i = 0; i < 3; ++i) real(d.Kh_factor[i], kh, 8 * i + 9, 8 * i + 16, at("Kh_factor", i));
        real(d.Kh_value, kh, 33, 40, "Kh_value");
    } else if (d.Design_code == 1) {
        // The older line has no switch and holds either the three factors or the single value. The
        // design code, read earlier, tells which, and the switch is set to match.
        for (int i = 0; i < 3; ++i) real(d.Kh_factor[i], kh, 8 * i + 1, 8 * i + 8, at("Kh_factor", i));
        d.Kh_switch = 1;
    } else {
        real(d.Kh_value, kh, 1, 8, "Kh_value");
        d.Kh_switch = 0;
    }
    in.skip();
    // These lines are present in every version and must be consumed even from 2137, where the
    // zones come from the file. They are stored in the project rather than its input record, for
    // ConvertOldCorrosion to use on documents before 2137.
    for (int i = 0; i < 5; ++i) real(im.prj.Old_corr_rate[i], in.next(), 1, 8, at("Old_corr_rate", i));
    real(im.prj.Old_corr_depth, in.next(), 1, 8, "Old_corr_depth");
    integer(d.Service_life, in.next(), 1, 8, "Service_life");
    code(d.CW_inside_corr, in.next(), 1, 8, "CW_inside_corr", code_of::CW_inside_corr);
}

void read_superstructure_and_piles(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    in.skip();
    integer(d.Jbk_n, in.next(), 1, 8, "Jbk_n");
    // Copied before kept() receives the count by reference; read_outline_points needs both the
    // number in the file and the number to keep.
    const int points = d.Jbk_n;
    const int keep = im.kept(d.Jbk_n, Max_jbk_points, "Jbk_n");
    read_outline_points(in, d, points, keep);
    in.skip();
    pair_real(d.Jbk_gamma, in.next(), "Jbk_gamma");
    in.skip();
    code(d.CW_type, in.next(), 1, 8, "CW_type", code_of::CW_type);
    for (int i = 0; i < 6; ++i) real(d.CW_dim[i], in.next(), 1, 8, at("CW_dim", i));
    pair_real(d.CW_gamma, in.next(), "CW_gamma");
    const std::string& rebar = in.next();
    real(d.CW_pitch[0], rebar, 1, 8, at("CW_pitch", 0));
    real(d.CW_rebar_sa, rebar, 9, 16, "CW_rebar_sa");
    real(d.CW_cover[0], rebar, 17, 24, at("CW_cover", 0));
    // One pitch and cover for both faces.
    d.CW_pitch[1] = d.CW_pitch[0];
    d.CW_cover[1] = d.CW_cover[0];
    in.skip();
    // The two strengths use columns of 10 characters, not the 8 of the neighbouring lines.
    const std::string& fck = in.next();
    real(d.Concrete_fck[0], fck, 1, 10, at("Concrete_fck", 0));
    real(d.Concrete_fck[1], fck, 11, 20, at("Concrete_fck", 1));
    real(d.Pile_pitch, in.next(), 1, 8, "Pile_pitch");
    pair_code(d.Kui_grade, in.next(), "Kui_grade", code_of::Kui_grade);
    // The order of this table is the order of the lines in the file, one line per entry with both
    // piles on it. Moving an entry would put values into the wrong field without any error.
    const std::pair<Arr<double, 3>*, const char*> piles[] = {
        {&d.Kui_pos, "Kui_pos"},       {&d.Kui_len, "Kui_len"},       {&d.Kui_embed, "Kui_embed"},
        {&d.Kui_dia, "Kui_dia"},       {&d.Kui_angle, "Kui_angle"},   {&d.Kui_push_h, "Kui_push_h"},
        {&d.Kui_pull_h, "Kui_pull_h"}, {&d.Kui_t1, "Kui_t1"},         {&d.Kui_t2, "Kui_t2"},
        {&d.Kui_tchange, "Kui_tchange"}};
    for (const auto& [f, name] : piles) pair_real(*f, in.next(), name);
}

// One value line of the installation data: the rear pile's value only
// from 2131, before that the front pile's value is copied later.
void drive_value(Import& im, Arr<double, 3>& a, const char* name) {
    const std::string& l = im.in.next();
    real(a[0], l, 1, 8, at(name, 0));
    if (im.from(2131)) real(a[1], l, 9, 16, at(name, 1));
}

void read_installation(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    in.skip();
    code(d.Drive_method, in.next(), 1, 8, "Drive_method", code_of::Drive_method);
    code(d.Pile_tip, in.next(), 1, 8, "Pile_tip", code_of::Pile_tip);
    in.skip(2);
    // The method decides which lines follow. Each case skips its own heading, so a method without
    // a case consumes nothing more here. Arrays of the methods not chosen keep the values of the
    // empty record.
    switch (d.Drive_method) {
    case 1:
        in.skip();
        drive_value(im, d.Drv_n1, "Drv_n1");
        drive_value(im, d.Drv_n2, "Drv_n2");
        break;
    case 2:
        in.skip();
        code(d.Tip_method, in.next(), 1, 8, "Tip_method", code_of::Tip_method);
        // With tip method 1 two value lines follow, with 2, 3 or 5 one, and with another code
        // none. A new case must consume exactly the lines the file holds for it, or the soil
        // section starts at the wrong line.
        switch (d.Tip_method) {
        case 1:
            drive_value(im, d.Drv_a, "Drv_a");
            drive_value(im, d.Drv_nmean, "Drv_nmean");
            break;
        case 2:
            drive_value(im, d.Drv_ntip2, "Drv_ntip2");
            break;
        case 3:
            drive_value(im, d.Drv_ntip3, "Drv_ntip3");
            break;
        case 5:
            drive_value(im, d.Drv_qu, "Drv_qu");
            break;
        default:
            break;
        }
        break;
    case 3:
        in.skip();
        drive_value(im, d.Drv_eta, "Drv_eta");
        drive_value(im, d.Drv_nres, "Drv_nres");
        break;
    default:
        break;
    }
}

// The layers of one soil record; the subgrade value is 8 characters wide
// below 2000 and 16 from 2000.
// The count is checked on its own line, before the heading after it.
void read_layers(Import& im, Doso_rec& s, int r) {
    Doc_lines& in = im.in;
    const std::string soil = at("Doso_data", r) + ".";
    integer(s.Doso_n, in.next(), 1, 8, soil + "Doso_n");
    const int n = s.Doso_n;
    const int keep = im.kept(s.Doso_n, Max_soil_layers, soil + "Doso_n");
    in.skip();
    // The layer line ends 8 characters later from 2000, which is the widening of the subgrade
    // value from 8 to 16.
    const int last = im.from(2000) ? 52 : 44;
    for (int k = 0; k < n; ++k) {
        const std::string& l = im.in.next();
        // A layer beyond the capacity is dropped only after its line has been fetched, so the
        // cursor still ends up behind the whole table.
        if (k >= keep) continue;
        read_soil_layer(s, k, l, last, soil);
    }
}

void read_front_soil(Import& im) {
    Doc_lines& in = im.in;
    Doso_rec& s = im.d().Doso_data[0];
    in.skip();
    read_layers(im, s, 0);
}

// Below 2000 the two switches are optional at the end of the file.
void read_first_edition_switches(Import& im) {
    Project_input& d = im.d();
    d.Section_change = 0;
    // The switches are told apart by position alone: if one line is left, it is taken as
    // Section_change and the other switch stays 0.
    if (!im.in.at_end()) code(d.Section_change, im.in.next(), 1, 8, "Section_change", code_of::Section_change);
    d.CW_weight_in_pile = 0;
    if (!im.in.at_end()) {
        code(d.CW_weight_in_pile, im.in.next(), 1, 8, "CW_weight_in_pile", code_of::CW_weight_in_pile);
    }
}

void read_limit_state(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    read_design_factors(in, d);
    const std::pair<Arr<double, 3>*, const char*> ratios[] = {{&d.Kui_push_rebar, "Kui_push_rebar"},
                                                              {&d.Kui_pull_rebar, "Kui_pull_rebar"}};
    // These two lines use columns of 16 characters per pile, so pair_real with its columns of 8
    // cannot read them.
    for (const auto& [a, name] : ratios) {
        const std::string& l = in.next();
        real((*a)[0], l, 1, 16, at(name, 0));
        real((*a)[1], l, 17, 32, at(name, 1));
    }
    const std::string& rebar = in.next();
    real(d.CW_rebar_fyk, rebar, 1, 8, "CW_rebar_fyk");
    real(d.CW_rebar_fuk, rebar, 9, 16, "CW_rebar_fuk");
    CWhg_rec& hg = d.CWhg_data;
    const int keep = read_fatigue_waves(in, hg, im.cuts, 68);
    // The file counts the occurrences in thousands.
    for (int w = 0; w < keep; ++w) {
        // The product is formed in double so that its range can be tested before the cast. A count
        // of 250 becomes 250000; 2147483 is the largest that still fits after scaling, and a
        // larger one stays as read.
        const double product = 1000.0 * hg.Hg_count[w];
        if (product >= INT32_MIN && product <= INT32_MAX) hg.Hg_count[w] = static_cast<int32_t>(product);
    }
}

void read_serviceability_waves(Import& im) {
    CWsg_rec& sg = im.d().CWsg_data;
    // Documents before 2110 have no lines for these waves, so nothing is consumed and all four
    // tides get zero waves with fixed codes. From 2110 there is one line per tide.
    if (!im.from(2110)) {
        for (int t = 0; t < 4; ++t) {
            sg.Sg_h[t] = sg.Sg_h13[t] = sg.Sg_t[t] = sg.Sg_l[t] = sg.Sg_angle[t] = sg.Sg_hb_ground[t] = 0;
            sg.Sg_lsw[t] = 1;
            sg.Sg_break[t] = 2;
        }
        return;
    }
    for (int t = 0; t < 4; ++t) read_serviceability_wave(sg, t, im.in.next());
}

void read_rear_soil(Import& im) {
    Project_input& d = im.d();
    if (im.from(2131)) {
        Doso_rec& s = d.Doso_data[1];
        im.in.skip();
        read_layers(im, s, 1);
        return;
    }
    // One soil description and one set of installation values for both piles.
    d.Doso_data[1] = d.Doso_data[0];
    // The list must name every array that drive_value fills, since before 2131 that function sets
    // only the front pile's value. Arrays of unused methods are copied too, which merely repeats
    // their initial value.
    for (auto* a : {&d.Drv_n1, &d.Drv_n2, &d.Drv_alpha, &d.Drv_a, &d.Drv_nmean, &d.Drv_ntip2, &d.Drv_ntip3, &d.Drv_qu,
                    &d.Drv_eta, &d.Drv_nres}) {
        (*a)[1] = (*a)[0];
    }
    // These documents give the bottom of the lowest zone as an elevation;
    // the zones take its depth below the seabed.
    if (im.prj.Old_corr_depth != 0) im.prj.Old_corr_depth = d.Level[4] - im.prj.Old_corr_depth;
}

void read_pile_details(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    if (im.from(2132)) {
        pair_code(d.Kui_grade2, in.next(), "Kui_grade2", code_of::Kui_grade);
        real(d.Joint_reduce, in.next(), 1, 8, "Joint_reduce");
        pair_code(d.Pile_weight, in.next(), "Pile_weight", code_of::Pile_weight);
    } else {
        // Before 2132 there is one grade per pile, so the second grade repeats the one read with
        // the pile dimensions.
        d.Kui_grade2[0] = d.Kui_grade[0];
        d.Kui_grade2[1] = d.Kui_grade[1];
        d.Joint_reduce = 100;
        d.Pile_weight[0] = d.Pile_weight[1] = 0;
    }
    if (im.from(2133)) {
        code(d.Head_cut, in.next(), 1, 8, "Head_cut", code_of::Head_cut);
        in.skip(2);  // coating and negative friction: not taken over
    } else {
        d.Head_cut = 0;
    }
    // Set for every version, because the lines that would carry these values are skipped above
    // even where they exist.
    d.Kui_coating[0] = d.Kui_coating[1] = 0;
    d.Neg_friction = 0;
    if (im.from(2136)) {
        const std::string& l = in.next();
        code(d.Buckling_method, l, 1, 8, "Buckling_method", code_of::Buckling_method);
        real(d.CW_pile_dist, l, 9, 16, "CW_pile_dist");
        real(d.X_divisor, in.next(), 1, 8, "X_divisor");
    } else {
        d.Buckling_method = 0;
        // The mean of the first two dimensions, for example 3.0 and 5.0 give 4.0. It relies on
        // read_superstructure_and_piles having run.
        d.CW_pile_dist = (d.CW_dim[0] + d.CW_dim[1]) / 2;
        d.X_divisor = 40;
    }
}

void read_corrosion_zones(Import& im) {
    Project_input& d = im.d();
    if (!im.from(2137)) {
        // Takes the whole project because the old rates and depth lie outside the input record.
        // Only documents before 2137 come here; later ones list their zones for each pile.
        ConvertOldCorrosion(im.prj);
        d.CW_dim[6] = 0;
        return;
    }
    for (int j = 0; j < 2; ++j) {
        Fsk_rec& z = d.Fsk_data[j];
        const std::string zones = at("Fsk_data", j) + ".";
        integer(z.Fsk_n, im.in.next(), 1, 8, zones + "Fsk_n");
        const int n = z.Fsk_n;
        const int keep = im.kept(z.Fsk_n, Max_corr_zones, zones + "Fsk_n");
        for (int k = 0; k < n; ++k) {
            const std::string& l = im.in.next();
            // Surplus zones are fetched and dropped, so the second pile's count is still found on
            // the right line.
            if (k >= keep) continue;
            real(z.Fsk_top[k], l, 1, 10, at(zones + "Fsk_top", k));
            real(z.Fsk_rate[k], l, 11, 20, at(zones + "Fsk_rate", k));
            z.Fsk_prot[k] = 0;
        }
    }
    real(d.CW_dim[6], im.in.next(), 1, 8, at("CW_dim", 6));
}

void read_specifications(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    CWsg_rec& sg = d.CWsg_data;
    if (im.from(2139)) {
        code(d.Friction_spec, in.next(), 1, 10, "Friction_spec", code_of::Friction_spec);
        in.skip();
        code(sg.Crack_method, in.next(), 1, 10, "Crack_method", code_of::Crack_method);
        in.skip();
        code(sg.Chloride_check, in.next(), 1, 10, "Chloride_check", code_of::Chloride_check);
        // Listed in file order, one line each; the order must not be changed on its own.
        const std::pair<double*, const char*> chloride[] = {
            {&d.Gcl, "Gcl"}, {&sg.Cl_clim, "Cl_clim"}, {&sg.Cl_co, "Cl_co"}, {&sg.Cl_dk, "Cl_dk"}, {&sg.Cl_do, "Cl_do"}};
        for (const auto& [f, name] : chloride) real(*f, in.next(), 1, 10, name);
        in.skip();
        code(d.Spring_method, in.next(), 1, 10, "Spring_method", code_of::Spring_method);
    } else {
        d.Friction_spec = 0;
        sg.Crack_method = 1;
        sg.Chloride_check = 1;
        d.Gcl = 1.3;
        sg.Cl_clim = 1.2;
        sg.Cl_co = 3.0;
        sg.Cl_dk = 0.1;
        sg.Cl_do = 200.0;
        d.Spring_method = 0;
    }
    if (im.from(2141)) {
        const std::string& l = in.next();
        real(d.Kh_alpha[0], l, 1, 10, at("Kh_alpha", 0));
        real(d.Kh_alpha[1], l, 11, 20, at("Kh_alpha", 1));
        code(d.Stress_check, in.next(), 1, 10, "Stress_check", code_of::Stress_check);
        // Written after read_rear_soil has run. Set earlier, the rear value would be overwritten
        // in documents whose front soil record is copied to the rear.
        real(d.Doso_data[0].Doso_cref, in.next(), 1, 10, "Doso_data(0).Doso_cref");
        real(d.Doso_data[1].Doso_cref, in.next(), 1, 10, "Doso_data(1).Doso_cref");
    } else {
        d.Doso_data[0].Doso_cref = d.Doso_data[1].Doso_cref = 0;
        d.Stress_check = 0;
        d.Kh_alpha = {0, 0};
    }
}

}  // namespace

// Returns false after showing a message if the file cannot be read or holds bad data, and prj is
// then unchanged. Values cut to fit do not make the load fail; they are reported at the end.
bool ReadOldDocument(Project& prj, const std::string& path, Frontend_hooks& ui) {
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(path, &lines)) {
        ui.message_box(path + " ﾌｧｲﾙを開けません", App_title, Frontend_hooks::Icon::none);
        return false;
    }
    // The import works on a copy: a damaged file leaves the current
    // document as it was, never half-loaded. Its record starts empty, as at
    // start-up: what an older edition does not carry is never taken from
    // the document shown before.
    Project work = prj;
    work.inp = Project_input{};
    std::vector<Cut> cuts;
    // Declared outside the try block because the Bad_value handler still asks it for the current
    // line number.
    Doc_lines in(std::move(lines));
    try {
        // Its scope ends with the try block, so it is destroyed before a handler shows its
        // message.
        Wait_cursor wait(ui);
        Import im{in, work, cuts};
        // Only the second edition carries its version.
        work.Doc_version = !path.empty() && path.back() == '2' ? 2000 : 1000;
        if (work.Doc_version >= 2000) work.Doc_version = whole_of<int16_t>(in.next(), "version");
        set_fixed_values(work.inp);
        read_conditions_and_waves(im);
        read_forces_and_corrosion(im);
        read_superstructure_and_piles(im);
        read_installation(im);
        read_front_soil(im);
        // For a first-edition document these are the last lines consumed: each later section finds
        // the version too low and only fills in or converts values. That is what allows the
        // switches to be optional.
        if (!im.from(2000)) read_first_edition_switches(im);
        if (im.from(2100)) read_limit_state(im);
        read_serviceability_waves(im);
        read_rear_soil(im);
        read_pile_details(im);
        read_corrosion_zones(im);
        read_specifications(im);
        set_direct_load_cases(work.inp);
    } catch (const Damaged& e) {
        report_damaged(ui, path, e);
        return false;
    } catch (const Bad_value& e) {
        // The line stored in the exception is preferred; zero means it has none, and the reader's
        // current line is given instead.
        report_bad_value(ui, path, e.line != 0 ? e.line : in.line_number(), e);
        return false;
    }
    // The caller's project changes from here on, after the last step that can end in one of the
    // handlers above.
    prj = std::move(work);
    // The direct-load tables are new: the case list the screen built for the
    // old ones no longer describes them.
    prj.GPow_tide.clear();
    prj.GPow_kind.clear();
    // Drops the last four characters, so "pier.dat" gives "pier". The size test keeps the unsigned
    // subtraction from wrapping; a shorter name leaves the title as it was.
    if (prj.Doc_name.size() >= 4) ui.set_title(Title_prefix + prj.Doc_name.substr(0, prj.Doc_name.size() - 4));
    prj.Changed_save = 0;
    if (prj.Doc_version < 2000) {
        // Runs on the finished record, after all sections and fixed values are in place, and only
        // for first-edition documents.
        ConvertOldUnits(prj.inp);
        // The converted document differs from its file: closing offers to save it.
        prj.Changed_save = Flag_true;
    }
    report_cuts(ui, cuts);
    return true;
}

}  // namespace File_io
