#include <cmath>
#include <cstdint>
#include <limits>

#include "Doc_fields.h"
#include "File_io.h"
#include "Old_document.h"
#include "tqr_text.h"

namespace File_io {
namespace {

using namespace doc_fields;

// Per-pile lines: the front pile in 1-8, the rear pile in 9-16.
template <typename A>
void pair_real(A& a, const std::string& line) {
    real(a[0], line, 1, 8);
    real(a[1], line, 9, 16);
}
template <typename A>
void pair_int(A& a, const std::string& line) {
    integer(a[0], line, 1, 8);
    integer(a[1], line, 9, 16);
}

struct Import {
    Doc_lines& in;
    Project& prj;
    std::vector<Cut>& cuts;

    Project_input& d() { return prj.inp; }
    int16_t version() const { return prj.Doc_version; }
    bool from(int v) const { return prj.Doc_version >= v; }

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
    // No direct-input loads: the cases stay, each without rows or name.
    if (d.GPow_n >= 1) d.GPow_load.assign(static_cast<size_t>(d.GPow_n) + 1, GPow_rec{});
}

void read_conditions_and_waves(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    in.skip();
    d.Project_title = in.next();
    in.skip();
    integer(d.Design_code, in.next(), 1, 8);
    integer(d.Wave_formula, in.next(), 1, 8);
    integer(d.Wave_range, in.next(), 1, 8);
    in.skip();
    for (int i = 0; i < 5; ++i) real(d.Level[i], in.next(), 1, 8);
    in.skip();
    for (int i = 0; i < 4; ++i) real(d.Tide_level[i], in.next(), 1, 8);
    in.skip();
    d.Tide_name = in.next();
    in.skip(2);
    tides_int(d.Tide_case, in.next());
    if (d.Wave_formula == 1) {
        tides_int(d.Wave_break, in.next());
    } else {
        tides_real(d.Wave_h13, in.next());
    }
    tides_real(d.Wave_h, in.next());
    tides_int(d.Wave_lsw, in.next());
    tides_real(d.Wave_t, in.next());
    tides_real(d.Wave_l, in.next());
    tides_real(d.Wave_angle, in.next());
    tides_int(d.Wave_back, in.next());
    tides_int(d.Wave_uplift, in.next());
    if (d.Wave_formula == 1) {
        tides_real(d.Wave_hb_ground, in.next());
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
        real(d.Gai_v[k], l, 1, w);
        real(d.Gai_x[k], l, w + 1, 2 * w);
        real(d.Gai_h[k], l, 2 * w + 1, 3 * w);
        real(d.Gai_y[k], l, 3 * w + 1, 4 * w);
    }
    in.skip();
    const std::string& kh = in.next();
    if (im.version() > 2144) {
        integer(d.Kh_switch, kh, 1, 8);
        for (int i = 0; i < 3; ++i) real(d.Kh_factor[i], kh, 8 * i + 9, 8 * i + 16);
        real(d.Kh_value, kh, 33, 40);
    } else if (d.Design_code == 1) {
        for (int i = 0; i < 3; ++i) real(d.Kh_factor[i], kh, 8 * i + 1, 8 * i + 8);
        d.Kh_switch = 1;
    } else {
        real(d.Kh_value, kh, 1, 8);
        d.Kh_switch = 0;
    }
    in.skip();
    for (int i = 0; i < 5; ++i) real(im.prj.Old_corr_rate[i], in.next(), 1, 8);
    real(im.prj.Old_corr_depth, in.next(), 1, 8);
    integer(d.Service_life, in.next(), 1, 8);
    integer(d.CW_inside_corr, in.next(), 1, 8);
}

void read_superstructure_and_piles(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    in.skip();
    integer(d.Jbk_n, in.next(), 1, 8);
    const int points = d.Jbk_n;
    const int keep = im.kept(d.Jbk_n, Max_jbk_points, "Jbk_n");
    for (int p = 0; p < points; ++p) {
        const std::string& l = in.next();
        if (p >= keep) continue;
        real(d.Jbk_x[p], l, 1, 8);
        // The file holds the elevation; the record the height above the underside.
        double y;
        if (Val(cols(l, 9, 16), &y)) d.Jbk_y[p] = y - d.Level[1];
    }
    in.skip();
    pair_real(d.Jbk_gamma, in.next());
    in.skip();
    integer(d.CW_type, in.next(), 1, 8);
    for (int i = 0; i < 6; ++i) real(d.CW_dim[i], in.next(), 1, 8);
    pair_real(d.CW_gamma, in.next());
    const std::string& rebar = in.next();
    real(d.CW_pitch[0], rebar, 1, 8);
    real(d.CW_rebar_sa, rebar, 9, 16);
    real(d.CW_cover[0], rebar, 17, 24);
    // One pitch and cover for both faces.
    d.CW_pitch[1] = d.CW_pitch[0];
    d.CW_cover[1] = d.CW_cover[0];
    in.skip();
    const std::string& fck = in.next();
    real(d.Concrete_fck[0], fck, 1, 10);
    real(d.Concrete_fck[1], fck, 11, 20);
    real(d.Pile_pitch, in.next(), 1, 8);
    pair_int(d.Kui_grade, in.next());
    for (auto* f : {&d.Kui_pos, &d.Kui_len, &d.Kui_embed, &d.Kui_dia, &d.Kui_angle, &d.Kui_push_h, &d.Kui_pull_h,
                    &d.Kui_t1, &d.Kui_t2, &d.Kui_tchange}) {
        pair_real(*f, in.next());
    }
}

// One value line of the installation data: the rear pile's value only
// from 2131, before that the front pile's value is copied later.
void drive_value(Import& im, Arr<double, 3>& a) {
    const std::string& l = im.in.next();
    real(a[0], l, 1, 8);
    if (im.from(2131)) real(a[1], l, 9, 16);
}

void read_installation(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    in.skip();
    integer(d.Drive_method, in.next(), 1, 8);
    integer(d.Pile_tip, in.next(), 1, 8);
    in.skip(2);
    switch (d.Drive_method) {
    case 1:
        in.skip();
        drive_value(im, d.Drv_n1);
        drive_value(im, d.Drv_n2);
        break;
    case 2:
        in.skip();
        integer(d.Tip_method, in.next(), 1, 8);
        switch (d.Tip_method) {
        case 1:
            drive_value(im, d.Drv_a);
            drive_value(im, d.Drv_nmean);
            break;
        case 2:
            drive_value(im, d.Drv_ntip2);
            break;
        case 3:
            drive_value(im, d.Drv_ntip3);
            break;
        case 5:
            drive_value(im, d.Drv_qu);
            break;
        default:
            break;
        }
        break;
    case 3:
        in.skip();
        drive_value(im, d.Drv_eta);
        drive_value(im, d.Drv_nres);
        break;
    default:
        break;
    }
}

// The layers of one soil record; the subgrade value is 8 characters wide
// below 2000 and 16 from 2000.
void read_layers(Import& im, Doso_rec& s, int r) {
    const int n = s.Doso_n;
    const int keep = im.kept(s.Doso_n, Max_soil_layers, "Doso_data(" + std::to_string(r) + ").Doso_n");
    const int last = im.from(2000) ? 52 : 44;
    for (int k = 0; k < n; ++k) {
        const std::string& l = im.in.next();
        if (k >= keep) continue;
        real(s.Doso_elev[k], l, 1, 8);
        real(s.Doso_c0[k], l, 9, 16);
        real(s.Doso_k[k], l, 17, 24);
        integer(s.Doso_fric[k], l, 25, 28);
        integer(s.Doso_kmethod[k], l, 29, 32);
        real(s.Doso_nval[k], l, 33, 36);
        double v = 0;
        const bool ok = Val(cols(l, 37, last), &v);
        s.Doso_kh[k] = 0;
        s.Doso_e0[k] = 0;
        if (ok && s.Doso_kmethod[k] == 1) s.Doso_kh[k] = v;
        if (ok && s.Doso_kmethod[k] == 5) s.Doso_e0[k] = v;
    }
}

void read_front_soil(Import& im) {
    Doc_lines& in = im.in;
    Doso_rec& s = im.d().Doso_data[0];
    in.skip();
    integer(s.Doso_n, in.next(), 1, 8);
    in.skip();
    read_layers(im, s, 0);
}

// Below 2000 the two switches are optional at the end of the file.
void read_first_edition_switches(Import& im) {
    Project_input& d = im.d();
    d.Section_change = 0;
    if (!im.in.at_end()) integer(d.Section_change, im.in.next(), 1, 8);
    d.CW_weight_in_pile = 0;
    if (!im.in.at_end()) integer(d.CW_weight_in_pile, im.in.next(), 1, 8);
}

void read_limit_state(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    read_design_factors(in, d);
    for (auto* a : {&d.Kui_push_rebar, &d.Kui_pull_rebar}) {
        const std::string& l = in.next();
        real((*a)[0], l, 1, 16);
        real((*a)[1], l, 17, 32);
    }
    const std::string& rebar = in.next();
    real(d.CW_rebar_fyk, rebar, 1, 8);
    real(d.CW_rebar_fuk, rebar, 9, 16);
    CWhg_rec& hg = d.CWhg_data;
    const int keep = read_fatigue_waves(in, hg, im.cuts, 68);
    // The file counts the occurrences in thousands.
    for (int w = 0; w < keep; ++w) {
        const double product = 1000.0 * hg.Hg_count[w];
        if (product >= INT32_MIN && product <= INT32_MAX) hg.Hg_count[w] = static_cast<int32_t>(product);
    }
}

void read_serviceability_waves(Import& im) {
    CWsg_rec& sg = im.d().CWsg_data;
    if (!im.from(2110)) {
        for (int t = 0; t < 4; ++t) {
            sg.Sg_h[t] = sg.Sg_h13[t] = sg.Sg_t[t] = sg.Sg_l[t] = sg.Sg_angle[t] = sg.Sg_hb_ground[t] = 0;
            sg.Sg_lsw[t] = 1;
            sg.Sg_break[t] = 2;
        }
        return;
    }
    for (int t = 0; t < 4; ++t) {
        const std::string& l = im.in.next();
        real(sg.Sg_h[t], l, 1, 8);
        real(sg.Sg_h13[t], l, 9, 16);
        integer(sg.Sg_break[t], l, 17, 20);
        integer(sg.Sg_lsw[t], l, 21, 24);
        real(sg.Sg_t[t], l, 25, 32);
        real(sg.Sg_l[t], l, 33, 40);
        real(sg.Sg_angle[t], l, 41, 48);
        real(sg.Sg_hb_ground[t], l, 49, 58);
    }
}

void read_rear_soil(Import& im) {
    Project_input& d = im.d();
    if (im.from(2131)) {
        Doso_rec& s = d.Doso_data[1];
        im.in.skip();
        integer(s.Doso_n, im.in.next(), 1, 8);
        im.in.skip();
        read_layers(im, s, 1);
        return;
    }
    // One soil description and one set of installation values for both piles.
    d.Doso_data[1] = d.Doso_data[0];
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
        pair_int(d.Kui_grade2, in.next());
        real(d.Joint_reduce, in.next(), 1, 8);
        pair_int(d.Pile_weight, in.next());
    } else {
        d.Kui_grade2[0] = d.Kui_grade[0];
        d.Kui_grade2[1] = d.Kui_grade[1];
        d.Joint_reduce = 100;
        d.Pile_weight[0] = d.Pile_weight[1] = 0;
    }
    if (im.from(2133)) {
        integer(d.Head_cut, in.next(), 1, 8);
        in.skip(2);  // coating and negative friction: not taken over
    } else {
        d.Head_cut = 0;
    }
    d.Kui_coating[0] = d.Kui_coating[1] = 0;
    d.Neg_friction = 0;
    if (im.from(2136)) {
        const std::string& l = in.next();
        integer(d.Buckling_method, l, 1, 8);
        real(d.CW_pile_dist, l, 9, 16);
        real(d.X_divisor, in.next(), 1, 8);
    } else {
        d.Buckling_method = 0;
        d.CW_pile_dist = (d.CW_dim[0] + d.CW_dim[1]) / 2;
        d.X_divisor = 40;
    }
}

void read_corrosion_zones(Import& im) {
    Project_input& d = im.d();
    if (!im.from(2137)) {
        ConvertOldCorrosion(im.prj);
        d.CW_dim[6] = 0;
        return;
    }
    for (int j = 0; j < 2; ++j) {
        Fsk_rec& z = d.Fsk_data[j];
        integer(z.Fsk_n, im.in.next(), 1, 8);
        const int n = z.Fsk_n;
        const int keep = im.kept(z.Fsk_n, Max_corr_zones, "Fsk_data(" + std::to_string(j) + ").Fsk_n");
        for (int k = 0; k < n; ++k) {
            const std::string& l = im.in.next();
            if (k >= keep) continue;
            real(z.Fsk_top[k], l, 1, 10);
            real(z.Fsk_rate[k], l, 11, 20);
            z.Fsk_prot[k] = 0;
        }
    }
    real(d.CW_dim[6], im.in.next(), 1, 8);
}

void read_specifications(Import& im) {
    Doc_lines& in = im.in;
    Project_input& d = im.d();
    CWsg_rec& sg = d.CWsg_data;
    if (im.from(2139)) {
        integer(d.Friction_spec, in.next(), 1, 10);
        in.skip();
        integer(sg.Crack_method, in.next(), 1, 10);
        in.skip();
        integer(sg.Chloride_check, in.next(), 1, 10);
        for (double* f : {&d.Gcl, &sg.Cl_clim, &sg.Cl_co, &sg.Cl_dk, &sg.Cl_do}) real(*f, in.next(), 1, 10);
        in.skip();
        integer(d.Spring_method, in.next(), 1, 10);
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
        real(d.Kh_alpha[0], l, 1, 10);
        real(d.Kh_alpha[1], l, 11, 20);
        integer(d.Stress_check, in.next(), 1, 10);
        real(d.Doso_data[0].Doso_cref, in.next(), 1, 10);
        real(d.Doso_data[1].Doso_cref, in.next(), 1, 10);
    } else {
        d.Doso_data[0].Doso_cref = d.Doso_data[1].Doso_cref = 0;
        d.Stress_check = 0;
        d.Kh_alpha = {0, 0};
    }
}

}  // namespace

bool ReadOldDocument(Project& prj, const std::string& path, Frontend_hooks& ui) {
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(path, &lines)) {
        ui.message_box(path + " ﾌｧｲﾙを開けません", App_title, Frontend_hooks::Icon::none);
        return false;
    }
    // The import works on a copy: a damaged file leaves the current
    // document as it was, never half-loaded.
    Project work = prj;
    std::vector<Cut> cuts;
    try {
        Wait_cursor wait(ui);
        Doc_lines in(std::move(lines));
        Import im{in, work, cuts};
        // Only the second edition carries its version.
        work.Doc_version = !path.empty() && path.back() == '2' ? 2000 : 1000;
        if (work.Doc_version >= 2000) {
            double v = 0;
            if (Val(in.next(), &v)) whole(work.Doc_version, v);
        }
        set_fixed_values(work.inp);
        read_conditions_and_waves(im);
        read_forces_and_corrosion(im);
        read_superstructure_and_piles(im);
        read_installation(im);
        read_front_soil(im);
        if (!im.from(2000)) read_first_edition_switches(im);
        if (im.from(2100)) read_limit_state(im);
        read_serviceability_waves(im);
        read_rear_soil(im);
        read_pile_details(im);
        read_corrosion_zones(im);
        read_specifications(im);
    } catch (const Damaged& e) {
        report_damaged(ui, path, e);
        return false;
    }
    prj = std::move(work);
    if (prj.Doc_name.size() >= 4) ui.set_title(Title_prefix + prj.Doc_name.substr(0, prj.Doc_name.size() - 4));
    prj.Changed_save = 0;
    if (prj.Doc_version < 2000) {
        ConvertOldUnits(prj.inp);
        // The converted document differs from its file: closing offers to save it.
        prj.Changed_save = Flag_true;
    }
    report_cuts(ui, cuts);
    return true;
}

}  // namespace File_io
