#include <cmath>
#include <cstdint>
#include <limits>

#include "Doc_fields.h"
#include "File_io.h"
#include "tqr_text.h"

namespace File_io {
namespace {

using namespace doc_fields;

struct Reading {
    Doc_lines& in;
    Project_input& d;
    int16_t version;
    std::vector<Cut>& cuts;

    int kept(int16_t& count, int capacity, const std::string& field) {
        return kept_count(count, capacity, field, cuts);
    }
};

void read_head(Reading& rd, int16_t& doc_version) {
    Doc_lines& in = rd.in;
    Project_input& d = rd.d;
    double v;
    if (Val(in.next(), &v)) whole(doc_version, v);
    rd.version = doc_version;
    in.skip();
    d.Project_title = in.next();
    in.skip();
    const std::string& l3 = in.next();
    integer(d.Struct_type, l3, 1, 8);
    integer(d.Pile_kind, l3, 9, 16);
    integer(d.Pile_rows, in.next(), 1, 8);
    integer(d.Design_code, in.next(), 1, 8);
    integer(d.Wave_formula, in.next(), 1, 8);
    integer(d.Wave_range, in.next(), 1, 8);
    integer(d.Calc_method, in.next(), 1, 8);
    in.skip();
    for (int i = 0; i < 5; ++i) real(d.Level[i], in.next(), 1, 8);
    in.skip();
    for (int i = 0; i < 4; ++i) real(d.Tide_level[i], in.next(), 1, 8);
    in.skip();
    d.Tide_name = in.next();
    in.skip();
    in.skip();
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
    if (d.Wave_formula != 3) {
        tides_real(d.Wave_angle, in.next());
    } else {
        for (int t = 0; t < 4; ++t) d.Wave_angle[t] = 0;
    }
    tides_int(d.Wave_back, in.next());
    tides_int(d.Wave_uplift, in.next());
    if (d.Wave_formula == 1) {
        tides_real(d.Wave_hb_ground, in.next());
    } else {
        for (int t = 0; t < 4; ++t) d.Wave_hb_ground[t] = 0;
    }
}

void read_forces_to_curtain_wall(Reading& rd, Project_input& scratch) {
    Doc_lines& in = rd.in;
    Project_input& d = rd.d;
    in.skip();
    d.Gai_name[0] = in.next();
    d.Gai_name[1] = in.next();
    in.skip();
    for (int j = 0; j < 2; ++j) {
        const std::string& l = in.next();
        real(d.Gai_v[j], l, 1, 11);
        real(d.Gai_x[j], l, 12, 22);
        real(d.Gai_h[j], l, 23, 33);
        real(d.Gai_y[j], l, 34, 44);
    }
    in.skip();
    const std::string& l33 = in.next();
    integer(d.Kh_switch, l33, 1, 8);
    for (int i = 0; i < 3; ++i) real(d.Kh_factor[i], l33, 8 * i + 9, 8 * i + 16);
    real(d.Kh_value, l33, 33, 40);
    in.skip();
    integer(d.Spring_method, in.next(), 1, 10);
    in.skip();
    for (int r = 0; r < d.Pile_rows; ++r) {
        Fsk_rec& z = r < Max_pile_rows ? d.Fsk_data[r] : scratch.Fsk_data[0];
        integer(z.Fsk_n, in.next(), 1, 8);
        const int n = z.Fsk_n;
        const int keep = rd.kept(z.Fsk_n, Max_corr_zones, "Fsk_data(" + std::to_string(r) + ").Fsk_n");
        for (int k = 0; k < n; ++k) {
            const std::string& l = in.next();
            if (k >= keep) continue;
            real(z.Fsk_top[k], l, 1, 10);
            real(z.Fsk_rate[k], l, 11, 20);
            integer(z.Fsk_prot[k], l, 21, 30);
        }
    }
    real(d.Cp_rate, in.next(), 1, 8);
    integer(d.Cp_years, in.next(), 1, 8);
    integer(d.Service_life, in.next(), 1, 8);
    integer(d.CW_inside_corr, in.next(), 1, 8);
    in.skip();
    integer(d.Jbk_n, in.next(), 1, 8);
    const int points = d.Jbk_n;
    const int keep = rd.kept(d.Jbk_n, Max_jbk_points, "Jbk_n");
    for (int p = 0; p < points; ++p) {
        const std::string& l = in.next();
        if (p >= keep) continue;
        real(d.Jbk_x[p], l, 1, 8);
        // The file holds the elevation; the record the height above the underside.
        double y;
        if (Val(cols(l, 9, 16), &y)) d.Jbk_y[p] = y - d.Level[1];
    }
    in.skip();
    const std::string& l42 = in.next();
    real(d.Jbk_gamma[0], l42, 1, 8);
    real(d.Jbk_gamma[1], l42, 9, 16);
    in.skip();
    const std::string& l43 = in.next();
    integer(d.CW_type, l43, 1, 8);
    integer(d.CW_overhang_sw, l43, 9, 16);
    real(d.CW_overhang, l43, 17, 24);
    for (int i = 0; i < 7; ++i) real(d.CW_dim[i], in.next(), 1, 8);
    const std::string& l51 = in.next();
    real(d.CW_gamma[0], l51, 1, 8);
    real(d.CW_gamma[1], l51, 9, 16);
    const std::string& l52 = in.next();
    real(d.CW_pitch[0], l52, 1, 8);
    real(d.CW_cover[0], l52, 9, 16);
    real(d.CW_pitch[1], l52, 17, 24);
    real(d.CW_cover[1], l52, 25, 32);
    integer(d.CW_sides, l52, 33, 40);
    real(d.CW_rebar_sa, l52, 41, 50);
    real(d.CW_pile_dist, l52, 51, 60);
    const std::string& l53 = in.next();
    real(d.Concrete_fck[0], l53, 1, 10);
    real(d.Concrete_fck[1], l53, 11, 20);
}

void read_pile_block(Doc_lines& in, Project_input& d, int r) {
    const std::string& l61 = in.next();
    integer(d.Kui_grade[r], l61, 1, 8);
    integer(d.Kui_joint_type[r], l61, 9, 16);
    real(d.Kui_reduce1[r], l61, 17, 24);
    real(d.Kui_reduce2[r], l61, 25, 32);
    if (d.Kui_reduce1[r] == 0) d.Kui_reduce1[r] = 100.0;
    if (d.Kui_reduce2[r] == 0) d.Kui_reduce2[r] = 100.0;
    const std::string& l62 = in.next();
    real(d.Kui_pos[r], l62, 1, 8);
    real(d.Kui_joint_pitch[r], l62, 9, 16);
    for (auto* f : {&d.Kui_len, &d.Kui_embed, &d.Kui_dia, &d.Kui_angle, &d.Kui_push_h, &d.Kui_pull_h, &d.Kui_t1,
                    &d.Kui_t2, &d.Kui_tchange}) {
        real((*f)[r], in.next(), 1, 8);
    }
    real(d.Kui_push_rebar[r], in.next(), 1, 16);
    real(d.Kui_pull_rebar[r], in.next(), 1, 16);
    integer(d.Kui_grade2[r], in.next(), 1, 8);
    for (auto* f : {&d.Hsec_h, &d.Hsec_b, &d.Hsec_tw, &d.Hsec_tf}) real((*f)[r], in.next(), 1, 8);
    integer(d.Hsec_dir[r], in.next(), 1, 8);
    const std::string& l80 = in.next();
    integer(d.Hsec_series[r], l80, 1, 8);
    integer(d.Hsec_aux1[r], l80, 9, 16);
    integer(d.Hsec_aux2[r], l80, 17, 24);
    d.Kui_coating[r] = 0;
}

void read_drive_block(Reading& rd, Project_input& d, int r) {
    Doc_lines& in = rd.in;
    switch (d.Drive_method) {
    case 1: {
        in.skip();
        real(d.Drv_n1[r], in.next(), 1, 8);
        const std::string& l = in.next();
        real(d.Drv_n2[r], l, 1, 8);
        real(d.Drv_alpha[r], l, 9, 16);
        // Documents before 1.0.7 did not hold the closure ratio.
        if (rd.version < 10107) d.Drv_alpha[r] = 1.0;
        break;
    }
    case 2:
        in.skip();
        integer(d.Tip_method, in.next(), 1, 8);
        switch (d.Tip_method) {
        case 1:
            real(d.Drv_a[r], in.next(), 1, 8);
            real(d.Drv_nmean[r], in.next(), 1, 8);
            break;
        case 2:
            real(d.Drv_ntip2[r], in.next(), 1, 8);
            break;
        case 3:
            real(d.Drv_ntip3[r], in.next(), 1, 8);
            break;
        case 5:
            real(d.Drv_qu[r], in.next(), 1, 8);
            break;
        default:
            break;
        }
        break;
    case 3:
        in.skip();
        real(d.Drv_eta[r], in.next(), 1, 8);
        real(d.Drv_nres[r], in.next(), 1, 8);
        break;
    default:
        break;
    }
}

void read_soil_block(Reading& rd, Doso_rec& s, int r) {
    Doc_lines& in = rd.in;
    integer(s.Doso_n, in.next(), 1, 8);
    real(s.Doso_cref, in.next(), 1, 8);
    in.skip();
    const int n = s.Doso_n;
    const int keep = rd.kept(s.Doso_n, Max_soil_layers, "Doso_data(" + std::to_string(r) + ").Doso_n");
    for (int k = 0; k < n; ++k) {
        const std::string& l = in.next();
        if (k >= keep) continue;
        real(s.Doso_elev[k], l, 1, 8);
        real(s.Doso_c0[k], l, 9, 16);
        real(s.Doso_k[k], l, 17, 24);
        integer(s.Doso_fric[k], l, 25, 28);
        integer(s.Doso_kmethod[k], l, 29, 32);
        real(s.Doso_nval[k], l, 33, 36);
        double v = 0;
        const bool ok = Val(cols(l, 37, 52), &v);
        s.Doso_kh[k] = 0;
        s.Doso_e0[k] = 0;
        if (ok && s.Doso_kmethod[k] == 1) s.Doso_kh[k] = v;
        if (ok && s.Doso_kmethod[k] == 5) s.Doso_e0[k] = v;
    }
}

void read_piles_to_loads(Reading& rd, Project_input& scratch) {
    Doc_lines& in = rd.in;
    Project_input& d = rd.d;
    in.skip();
    real(d.Pile_pitch, in.next(), 1, 8);
    integer(d.Pile_tip, in.next(), 1, 8);
    real(d.Joint_reduce, in.next(), 1, 8);
    integer(d.Head_cut, in.next(), 1, 8);
    integer(d.Buckling_method, in.next(), 1, 8);
    const std::string& l59 = in.next();
    integer(d.Stress_check, l59, 1, 8);
    real(d.Head_disp[0], l59, 9, 16);
    real(d.Head_disp[1], l59, 17, 24);
    const std::string& l60 = in.next();
    integer(d.Kui_catalog[0], l60, 1, 8);
    integer(d.Kui_catalog[1], l60, 9, 16);
    integer(d.Embed_check, l60, 17, 24);
    integer(d.Embed_aux, l60, 25, 32);
    real(d.Embed_x[0], l60, 33, 40);
    real(d.Embed_x[1], l60, 41, 48);
    if (d.Embed_x[0] == 0) d.Embed_x[0] = 3.0;
    if (d.Embed_x[1] == 0) d.Embed_x[1] = 2.0;

    // Pile rows beyond the table are read into a scratch record and dropped.
    const int rows = d.Pile_rows;
    for (int r = 0; r < rows; ++r) {
        if (r < Max_pile_rows) {
            read_pile_block(in, d, r);
        } else {
            read_pile_block(in, scratch, 0);
        }
    }
    d.Neg_friction = 0;
    in.skip();
    integer(d.Drive_method, in.next(), 1, 8);
    integer(d.Friction_spec, in.next(), 1, 8);
    integer(d.Drive_tech, in.next(), 1, 8);
    in.skip();
    const std::string& l85 = in.next();
    integer(d.Pile_weight[0], l85, 1, 8);
    integer(d.Pile_weight[1], l85, 9, 16);
    for (int r = 0; r < rows; ++r) {
        if (r < Max_pile_rows) {
            read_drive_block(rd, d, r);
        } else {
            scratch.Drive_method = d.Drive_method;
            read_drive_block(rd, scratch, 0);
            d.Tip_method = scratch.Tip_method;  // the last row read decides
        }
    }
    in.skip();
    const std::string& l89 = in.next();
    real(d.Kh_alpha[0], l89, 1, 10);
    real(d.Kh_alpha[1], l89, 11, 20);
    integer(d.Cs_method, l89, 21, 30);
    real(d.Cs_value1, l89, 31, 40);
    real(d.Cs_value2, l89, 41, 50);
    real(d.Cs_value3, l89, 51, 60);
    for (int r = 0; r < rows; ++r) read_soil_block(rd, r < Max_pile_rows ? d.Doso_data[r] : scratch.Doso_data[0], r);
    read_design_factors(in, d);
    const std::string& l110 = in.next();
    real(d.CW_rebar_fyk, l110, 1, 8);
    real(d.CW_rebar_fuk, l110, 9, 16);

    CWhg_rec& hg = d.CWhg_data;
    const int keep = read_fatigue_waves(in, hg, rd.cuts, 74);
    // Documents before the first numbered version counted in thousands.
    if (rd.version < 10000) {
        for (int w = 0; w < keep; ++w) {
            const double product = 1000.0 * hg.Hg_count[w];
            if (product >= INT32_MIN && product <= INT32_MAX) hg.Hg_count[w] = static_cast<int32_t>(product);
        }
    }
    CWsg_rec& sg = d.CWsg_data;
    for (int t = 0; t < 4; ++t) {
        const std::string& l = in.next();
        real(sg.Sg_h[t], l, 1, 8);
        real(sg.Sg_h13[t], l, 9, 16);
        integer(sg.Sg_break[t], l, 17, 20);
        integer(sg.Sg_lsw[t], l, 21, 24);
        real(sg.Sg_t[t], l, 25, 32);
        real(sg.Sg_l[t], l, 33, 40);
        real(sg.Sg_angle[t], l, 41, 48);
        real(sg.Sg_hb_ground[t], l, 49, 58);
    }
    real(d.X_divisor, in.next(), 1, 8);
    in.skip();
    integer(sg.Crack_method, in.next(), 1, 10);
    in.skip();
    integer(sg.Chloride_check, in.next(), 1, 10);
    real(d.Gcl, in.next(), 1, 10);
    real(sg.Cl_clim, in.next(), 1, 10);
    real(sg.Cl_co, in.next(), 1, 10);
    real(sg.Cl_dk, in.next(), 1, 10);
    real(sg.Cl_do, in.next(), 1, 10);

    in.skip();
    integer(d.GPow_n, in.next(), 1, 10);
    if (d.GPow_n < 0) rd.kept(d.GPow_n, 0, "GPow_n");
    // Created anew: the case names are not read, the screen names the cases.
    d.GPow_load.assign(static_cast<size_t>(d.GPow_n) + 1, GPow_rec{});
    for (int c = 0; c < d.GPow_n; ++c) {
        GPow_rec& g = d.GPow_load[c];
        integer(g.GPow_rows, in.next(), 1, 10);
        const int n = g.GPow_rows;
        const int keep_rows = rd.kept(g.GPow_rows, Max_load_rows, "GPow_load(" + std::to_string(c) + ").GPow_rows");
        for (int k = 0; k < n; ++k) {
            const std::string& l = in.next();
            if (k >= keep_rows) continue;
            real(g.GPow_x1[k], l, 1, 10);
            real(g.GPow_q1[k], l, 11, 20);
            real(g.GPow_x2[k], l, 21, 30);
            real(g.GPow_q2[k], l, 31, 40);
        }
    }
}

}  // namespace

bool ReadDocument(Project& prj, const std::string& path, Frontend_hooks& ui) {
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(path, &lines)) {
        ui.message_box(path + " ﾌｧｲﾙを開けません", App_title, Frontend_hooks::Icon::none);
        return false;
    }
    // The document is read into a copy: a damaged file leaves the current
    // document as it was, never half-loaded.
    Project_input d = prj.inp;
    Project_input scratch;
    int16_t version = prj.Doc_version;
    std::vector<Cut> cuts;
    try {
        Wait_cursor wait(ui);
        Doc_lines in(std::move(lines));
        Reading rd{in, d, version, cuts};
        // Pile rows beyond the table are consumed but not kept.
        read_head(rd, version);
        const int rows = d.Pile_rows;
        if (rows > Max_pile_rows || rows < 0) cuts.push_back({"Pile_rows", rows, rows < 0 ? 0 : Max_pile_rows});
        read_forces_to_curtain_wall(rd, scratch);
        read_piles_to_loads(rd, scratch);
        if (rows > Max_pile_rows) d.Pile_rows = Max_pile_rows;
        if (rows < 0) d.Pile_rows = 0;
    } catch (const Damaged& e) {
        report_damaged(ui, path, e);
        return false;
    }
    prj.inp = std::move(d);
    prj.Doc_version = version;
    if (prj.Doc_name.size() >= 4) ui.set_title(Title_prefix + prj.Doc_name.substr(0, prj.Doc_name.size() - 4));
    prj.Changed_save = 0;
    report_cuts(ui, cuts);
    return true;
}

}  // namespace File_io
