/*
 * Loads a project document whose values are found purely by line order and column range.
 * ReadDocument reads the lines into local records through read_head, read_forces_to_curtain_wall
 * and read_piles_to_loads, which must run in that order because they share one line cursor and
 * later parts depend on the row count, codes and version read earlier. Counts larger than their
 * tables are shortened and noted in a shared list, while the surplus lines are still consumed.
 * When nothing was cut, the record is laid out again and its headings and labels are compared with
 * the file. The project's data is replaced after these steps succeed; a failure shows a message
 * and returns false.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "Doc_fields.h"
#include "File_io.h"
#include "tqr_text.h"

namespace File_io {
namespace {

using namespace doc_fields;

// State shared by the section readers during one load. The references point at locals of
// ReadDocument, so a Reading must not outlive that call.
struct Reading {
    Doc_lines& in;
    Project_input& d;
    // A plain copy, not a reference: read_head has to store the parsed version here as well as in
    // its out parameter, or the version tests in read_drive_block and read_piles_to_loads would
    // compare against the version of the project that was open before.
    int16_t version;
    // More than a list for the final message: as soon as it holds an entry, report_misplaced no
    // longer compares labels.
    std::vector<Cut>& cuts;

    // A count beyond its table is cut and reported; a negative one refused.
    int kept(int16_t& count, int capacity, const std::string& field) { return kept_count(count, capacity, field, cuts); }
};

// Leaves Pile_rows uncut on return, even above Max_pile_rows, since the later sections loop over
// that number to consume the lines of every row in the document.
void read_head(Reading& rd, int16_t& doc_version) {
    Doc_lines& in = rd.in;
    Project_input& d = rd.d;
    const std::string& first = in.next();
    doc_version = whole_of<int16_t>(first, "version");
    rd.version = doc_version;
    in.skip();
    d.Project_title = in.next();
    in.skip();
    const std::string& l3 = in.next();
    code(d.Struct_type, l3, 1, 8, "Struct_type", code_of::Struct_type);
    code(d.Pile_kind, l3, 9, 16, "Pile_kind", code_of::Pile_kind);
    integer(d.Pile_rows, in.next(), 1, 8, "Pile_rows");
    // At least one pile row; more than the table holds are consumed and cut.
    if (d.Pile_rows < 1) throw Bad_value{"Pile_rows", std::to_string(d.Pile_rows), "1～2"};
    code(d.Design_code, in.next(), 1, 8, "Design_code", code_of::Design_code);
    code(d.Wave_formula, in.next(), 1, 8, "Wave_formula", code_of::Wave_formula);
    code(d.Wave_range, in.next(), 1, 8, "Wave_range", code_of::Wave_range);
    code(d.Calc_method, in.next(), 1, 8, "Calc_method", code_of::Calc_method);
    in.skip();
    for (int i = 0; i < 5; ++i) real(d.Level[i], in.next(), 1, 8, at("Level", i));
    in.skip();
    for (int i = 0; i < 4; ++i) real(d.Tide_level[i], in.next(), 1, 8, at("Tide_level", i));
    in.skip();
    d.Tide_name = in.next();
    in.skip();
    in.skip();
    tides_code(d.Tide_case, in.next(), "Tide_case", code_of::Tide_case);
    // Wave_formula decides which lines exist, so the branches here must mirror the document
    // exactly. From this point formula 1 takes nine lines (Wave_break first, Wave_hb_ground last),
    // formula 2 takes eight (Wave_h13 first), and formula 3 takes seven, having no Wave_angle line
    // either. One wrong branch would shift everything that follows.
    if (d.Wave_formula == 1) {
        tides_code(d.Wave_break, in.next(), "Wave_break", code_of::Wave_break);
    } else {
        tides_real(d.Wave_h13, in.next(), "Wave_h13");
    }
    tides_real(d.Wave_h, in.next(), "Wave_h");
    tides_code(d.Wave_lsw, in.next(), "Wave_lsw", code_of::Wave_lsw);
    tides_real(d.Wave_t, in.next(), "Wave_t");
    tides_real(d.Wave_l, in.next(), "Wave_l");
    if (d.Wave_formula != 3) {
        tides_real(d.Wave_angle, in.next(), "Wave_angle");
    } else {
        // No line is consumed here; the values are set so that the record is complete without one.
        for (int t = 0; t < 4; ++t) d.Wave_angle[t] = 0;
    }
    tides_code(d.Wave_back, in.next(), "Wave_back", code_of::Wave_back);
    tides_code(d.Wave_uplift, in.next(), "Wave_uplift", code_of::Wave_uplift);
    if (d.Wave_formula == 1) {
        tides_real(d.Wave_hb_ground, in.next(), "Wave_hb_ground");
    } else {
        for (int t = 0; t < 4; ++t) d.Wave_hb_ground[t] = 0;
    }
}

// Takes the lines from the Gai_name heading to Concrete_fck. It needs Pile_rows from read_head;
// scratch receives the zone tables of rows that have no place in d.
void read_forces_to_curtain_wall(Reading& rd, Project_input& scratch) {
    Doc_lines& in = rd.in;
    Project_input& d = rd.d;
    in.skip();
    d.Gai_name[0] = in.next();
    d.Gai_name[1] = in.next();
    in.skip();
    for (int j = 0; j < 2; ++j) {
        const std::string& l = in.next();
        real(d.Gai_v[j], l, 1, 11, at("Gai_v", j));
        real(d.Gai_x[j], l, 12, 22, at("Gai_x", j));
        real(d.Gai_h[j], l, 23, 33, at("Gai_h", j));
        real(d.Gai_y[j], l, 34, 44, at("Gai_y", j));
    }
    in.skip();
    const std::string& l33 = in.next();
    code(d.Kh_switch, l33, 1, 8, "Kh_switch", code_of::Kh_switch);
    // Three columns of eight characters after the switch: i = 0 reads 9 to 16, i = 1 reads 17 to
    // 24 and i = 2 reads 25 to 32, which leaves 33 to 40 for Kh_value.
    for (int i = 0; i < 3; ++i) real(d.Kh_factor[i], l33, 8 * i + 9, 8 * i + 16, at("Kh_factor", i));
    real(d.Kh_value, l33, 33, 40, "Kh_value");
    in.skip();
    code(d.Spring_method, in.next(), 1, 10, "Spring_method", code_of::Spring_method);
    in.skip();
    for (int r = 0; r < d.Pile_rows; ++r) {
        // A surplus row is parsed like any other, so a bad value in it still stops the load. Its
        // field names carry the row's own index r although its storage is scratch entry 0.
        Fsk_rec& z = r < Max_pile_rows ? d.Fsk_data[r] : scratch.Fsk_data[0];
        const std::string zones = at("Fsk_data", r) + ".";
        integer(z.Fsk_n, in.next(), 1, 8, zones + "Fsk_n");
        // Copied before kept() can lower the count: n is how many lines the document holds, keep
        // is how many fit. With n = 12 and a table of 10, twelve lines are consumed and the last
        // two are skipped. Looping to the cut count would leave those two to be read as the next
        // fields.
        const int n = z.Fsk_n;
        const int keep = rd.kept(z.Fsk_n, Max_corr_zones, zones + "Fsk_n");
        for (int k = 0; k < n; ++k) {
            const std::string& l = in.next();
            if (k >= keep) continue;
            real(z.Fsk_top[k], l, 1, 10, at(zones + "Fsk_top", k));
            real(z.Fsk_rate[k], l, 11, 20, at(zones + "Fsk_rate", k));
            code(z.Fsk_prot[k], l, 21, 30, at(zones + "Fsk_prot", k), code_of::Fsk_prot);
        }
    }
    real(d.Cp_rate, in.next(), 1, 8, "Cp_rate");
    integer(d.Cp_years, in.next(), 1, 8, "Cp_years");
    integer(d.Service_life, in.next(), 1, 8, "Service_life");
    code(d.CW_inside_corr, in.next(), 1, 8, "CW_inside_corr", code_of::CW_inside_corr);
    in.skip();
    integer(d.Jbk_n, in.next(), 1, 8, "Jbk_n");
    // The same split as for the zones: points lines are in the document, keep of them have a place
    // in the table.
    const int points = d.Jbk_n;
    const int keep = rd.kept(d.Jbk_n, Max_jbk_points, "Jbk_n");
    read_outline_points(in, d, points, keep);
    in.skip();
    const std::string& l42 = in.next();
    real(d.Jbk_gamma[0], l42, 1, 8, at("Jbk_gamma", 0));
    real(d.Jbk_gamma[1], l42, 9, 16, at("Jbk_gamma", 1));
    in.skip();
    const std::string& l43 = in.next();
    code(d.CW_type, l43, 1, 8, "CW_type", code_of::CW_type);
    code(d.CW_overhang_sw, l43, 9, 16, "CW_overhang_sw", code_of::CW_overhang_sw);
    real(d.CW_overhang, l43, 17, 24, "CW_overhang");
    for (int i = 0; i < 7; ++i) real(d.CW_dim[i], in.next(), 1, 8, at("CW_dim", i));
    const std::string& l51 = in.next();
    real(d.CW_gamma[0], l51, 1, 8, at("CW_gamma", 0));
    real(d.CW_gamma[1], l51, 9, 16, at("CW_gamma", 1));
    const std::string& l52 = in.next();
    real(d.CW_pitch[0], l52, 1, 8, at("CW_pitch", 0));
    real(d.CW_cover[0], l52, 9, 16, at("CW_cover", 0));
    real(d.CW_pitch[1], l52, 17, 24, at("CW_pitch", 1));
    real(d.CW_cover[1], l52, 25, 32, at("CW_cover", 1));
    code(d.CW_sides, l52, 33, 40, "CW_sides", code_of::CW_sides);
    real(d.CW_rebar_sa, l52, 41, 50, "CW_rebar_sa");
    real(d.CW_pile_dist, l52, 51, 60, "CW_pile_dist");
    const std::string& l53 = in.next();
    real(d.Concrete_fck[0], l53, 1, 10, at("Concrete_fck", 0));
    real(d.Concrete_fck[1], l53, 11, 20, at("Concrete_fck", 1));
}

// Reads one pile row into index r of d. The caller chooses both, passing the scratch record with
// index 0 for a row beyond the table, so r must be a valid index of the three-element arrays.
void read_pile_block(Doc_lines& in, Project_input& d, int r) {
    const std::string& l61 = in.next();
    code(d.Kui_grade[r], l61, 1, 8, at("Kui_grade", r), code_of::Kui_grade);
    code(d.Kui_joint_type[r], l61, 9, 16, at("Kui_joint_type", r), code_of::Kui_joint_type);
    real(d.Kui_reduce1[r], l61, 17, 24, at("Kui_reduce1", r));
    real(d.Kui_reduce2[r], l61, 25, 32, at("Kui_reduce2", r));
    // A zero is replaced by 100.0 in both reduction fields, so the record does not keep a 0 there.
    if (d.Kui_reduce1[r] == 0) d.Kui_reduce1[r] = 100.0;
    if (d.Kui_reduce2[r] == 0) d.Kui_reduce2[r] = 100.0;
    const std::string& l62 = in.next();
    real(d.Kui_pos[r], l62, 1, 8, at("Kui_pos", r));
    real(d.Kui_joint_pitch[r], l62, 9, 16, at("Kui_joint_pitch", r));
    // The order of this table is the order of the lines in the document, one value to a line.
    // Moving an entry would put values into the wrong fields without any parse error; the same
    // holds for the section table below.
    const std::pair<Arr<double, 3>*, const char*> lengths[] = {
        {&d.Kui_len, "Kui_len"},       {&d.Kui_embed, "Kui_embed"},   {&d.Kui_dia, "Kui_dia"},
        {&d.Kui_angle, "Kui_angle"},   {&d.Kui_push_h, "Kui_push_h"}, {&d.Kui_pull_h, "Kui_pull_h"},
        {&d.Kui_t1, "Kui_t1"},         {&d.Kui_t2, "Kui_t2"},         {&d.Kui_tchange, "Kui_tchange"}};
    for (const auto& [f, name] : lengths) real((*f)[r], in.next(), 1, 8, at(name, r));
    real(d.Kui_push_rebar[r], in.next(), 1, 16, at("Kui_push_rebar", r));
    real(d.Kui_pull_rebar[r], in.next(), 1, 16, at("Kui_pull_rebar", r));
    code(d.Kui_grade2[r], in.next(), 1, 8, at("Kui_grade2", r), code_of::Kui_grade);
    const std::pair<Arr<double, 3>*, const char*> section[] = {
        {&d.Hsec_h, "Hsec_h"}, {&d.Hsec_b, "Hsec_b"}, {&d.Hsec_tw, "Hsec_tw"}, {&d.Hsec_tf, "Hsec_tf"}};
    for (const auto& [f, name] : section) real((*f)[r], in.next(), 1, 8, at(name, r));
    code(d.Hsec_dir[r], in.next(), 1, 8, at("Hsec_dir", r), code_of::Hsec_dir);
    const std::string& l80 = in.next();
    code(d.Hsec_series[r], l80, 1, 8, at("Hsec_series", r), code_of::Hsec_series);
    integer(d.Hsec_aux1[r], l80, 9, 16, at("Hsec_aux1", r));
    integer(d.Hsec_aux2[r], l80, 17, 24, at("Hsec_aux2", r));
    // Set here because this block reads no line for it.
    d.Kui_coating[r] = 0;
}

// Reads the lines one row has for the chosen driving method. It switches on d.Drive_method, so the
// record passed in must already hold that code, the scratch record included.
void read_drive_block(Reading& rd, Project_input& d, int r) {
    Doc_lines& in = rd.in;
    switch (d.Drive_method) {
    case 1: {
        in.skip();
        real(d.Drv_n1[r], in.next(), 1, 8, at("Drv_n1", r));
        const std::string& l = in.next();
        real(d.Drv_n2[r], l, 1, 8, at("Drv_n2", r));
        // The columns are parsed whatever the version, and the result is then replaced for older
        // documents: version 10106 ends with 1.0, version 10107 keeps what the line says.
        real(d.Drv_alpha[r], l, 9, 16, at("Drv_alpha", r));
        // Documents before 1.0.7 did not hold the closure ratio.
        if (rd.version < 10107) d.Drv_alpha[r] = 1.0;
        break;
    }
    case 2:
        in.skip();
        // Tip_method is one field for the whole record, yet the document repeats it for each row,
        // and it must be read before the switch because it selects which lines come next in this
        // row.
        code(d.Tip_method, in.next(), 1, 8, "Tip_method", code_of::Tip_method);
        switch (d.Tip_method) {
        case 1:
            real(d.Drv_a[r], in.next(), 1, 8, at("Drv_a", r));
            real(d.Drv_nmean[r], in.next(), 1, 8, at("Drv_nmean", r));
            break;
        case 2:
            real(d.Drv_ntip2[r], in.next(), 1, 8, at("Drv_ntip2", r));
            break;
        case 3:
            real(d.Drv_ntip3[r], in.next(), 1, 8, at("Drv_ntip3", r));
            break;
        case 5:
            real(d.Drv_qu[r], in.next(), 1, 8, at("Drv_qu", r));
            break;
        // No further line is taken for this row.
        default:
            break;
        }
        break;
    case 3:
        in.skip();
        real(d.Drv_eta[r], in.next(), 1, 8, at("Drv_eta", r));
        real(d.Drv_nres[r], in.next(), 1, 8, at("Drv_nres", r));
        break;
    default:
        break;
    }
}

// Reads one row's soil table into s. The index r serves the field names alone; the caller has
// already picked the record, which may be the scratch one.
void read_soil_block(Reading& rd, Doso_rec& s, int r) {
    Doc_lines& in = rd.in;
    const std::string soil = at("Doso_data", r) + ".";
    integer(s.Doso_n, in.next(), 1, 8, soil + "Doso_n");
    // The count is checked on its own line, before the lines after it.
    const int n = s.Doso_n;
    // Shortens Doso_n to the table, while the loop below still runs to n so that surplus layers
    // are consumed.
    const int keep = rd.kept(s.Doso_n, Max_soil_layers, soil + "Doso_n");
    real(s.Doso_cref, in.next(), 1, 8, soil + "Doso_cref");
    in.skip();
    for (int k = 0; k < n; ++k) {
        const std::string& l = in.next();
        if (k >= keep) continue;
        read_soil_layer(s, k, l, 52, soil);
    }
}

// Reads from the pile data to the end of the direct-load cases. Pile, drive and soil data come as
// three separate passes over the rows, not row by row, so the three loops cannot be merged.
void read_piles_to_loads(Reading& rd, Project_input& scratch) {
    Doc_lines& in = rd.in;
    Project_input& d = rd.d;
    in.skip();
    real(d.Pile_pitch, in.next(), 1, 8, "Pile_pitch");
    code(d.Pile_tip, in.next(), 1, 8, "Pile_tip", code_of::Pile_tip);
    real(d.Joint_reduce, in.next(), 1, 8, "Joint_reduce");
    code(d.Head_cut, in.next(), 1, 8, "Head_cut", code_of::Head_cut);
    code(d.Buckling_method, in.next(), 1, 8, "Buckling_method", code_of::Buckling_method);
    const std::string& l59 = in.next();
    code(d.Stress_check, l59, 1, 8, "Stress_check", code_of::Stress_check);
    real(d.Head_disp[0], l59, 9, 16, at("Head_disp", 0));
    real(d.Head_disp[1], l59, 17, 24, at("Head_disp", 1));
    const std::string& l60 = in.next();
    code(d.Kui_catalog[0], l60, 1, 8, at("Kui_catalog", 0), code_of::Kui_catalog);
    code(d.Kui_catalog[1], l60, 9, 16, at("Kui_catalog", 1), code_of::Kui_catalog);
    code(d.Embed_check, l60, 17, 24, "Embed_check", code_of::Embed_check);
    integer(d.Embed_aux, l60, 25, 32, "Embed_aux");
    real(d.Embed_x[0], l60, 33, 40, at("Embed_x", 0));
    real(d.Embed_x[1], l60, 41, 48, at("Embed_x", 1));
    // Zero stands for the default here: an Embed_x pair read as 0 and 2.5 becomes 3.0 and 2.5.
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
    code(d.Drive_method, in.next(), 1, 8, "Drive_method", code_of::Drive_method);
    code(d.Friction_spec, in.next(), 1, 8, "Friction_spec", code_of::Friction_spec);
    code(d.Drive_tech, in.next(), 1, 8, "Drive_tech", code_of::Drive_tech);
    in.skip();
    const std::string& l85 = in.next();
    code(d.Pile_weight[0], l85, 1, 8, at("Pile_weight", 0), code_of::Pile_weight);
    code(d.Pile_weight[1], l85, 9, 16, at("Pile_weight", 1), code_of::Pile_weight);
    for (int r = 0; r < rows; ++r) {
        if (r < Max_pile_rows) {
            read_drive_block(rd, d, r);
        } else {
            // The scratch record has not seen the Drive_method line, and without this copy
            // read_drive_block would choose its lines by the wrong code.
            scratch.Drive_method = d.Drive_method;
            read_drive_block(rd, scratch, 0);
            d.Tip_method = scratch.Tip_method;  // the last row read decides
        }
    }
    in.skip();
    const std::string& l89 = in.next();
    real(d.Kh_alpha[0], l89, 1, 10, at("Kh_alpha", 0));
    real(d.Kh_alpha[1], l89, 11, 20, at("Kh_alpha", 1));
    code(d.Cs_method, l89, 21, 30, "Cs_method", code_of::Cs_method);
    real(d.Cs_value1, l89, 31, 40, "Cs_value1");
    real(d.Cs_value2, l89, 41, 50, "Cs_value2");
    real(d.Cs_value3, l89, 51, 60, "Cs_value3");
    for (int r = 0; r < rows; ++r) read_soil_block(rd, r < Max_pile_rows ? d.Doso_data[r] : scratch.Doso_data[0], r);
    read_design_factors(in, d);
    const std::string& l110 = in.next();
    real(d.CW_rebar_fyk, l110, 1, 8, "CW_rebar_fyk");
    real(d.CW_rebar_fuk, l110, 9, 16, "CW_rebar_fuk");

    CWhg_rec& hg = d.CWhg_data;
    // The returned number bounds the scaling loop below, so that loop stays within the waves that
    // were kept.
    const int keep = read_fatigue_waves(in, hg, rd.cuts, 74);
    // Documents before the first numbered version counted in thousands.
    if (rd.version < 10000) {
        for (int w = 0; w < keep; ++w) {
            // Multiplied as a double so that the range can be tested before the cast. A count of
            // 250 becomes 250000; 3000000 would give 3000000000, above the 32-bit limit of
            // 2147483647, and is left as it is.
            const double product = 1000.0 * hg.Hg_count[w];
            if (product >= INT32_MIN && product <= INT32_MAX) hg.Hg_count[w] = static_cast<int32_t>(product);
        }
    }
    CWsg_rec& sg = d.CWsg_data;
    for (int t = 0; t < 4; ++t) read_serviceability_wave(sg, t, in.next());
    real(d.X_divisor, in.next(), 1, 8, "X_divisor");
    in.skip();
    code(sg.Crack_method, in.next(), 1, 10, "Crack_method", code_of::Crack_method);
    in.skip();
    code(sg.Chloride_check, in.next(), 1, 10, "Chloride_check", code_of::Chloride_check);
    real(d.Gcl, in.next(), 1, 10, "Gcl");
    real(sg.Cl_clim, in.next(), 1, 10, "Cl_clim");
    real(sg.Cl_co, in.next(), 1, 10, "Cl_co");
    real(sg.Cl_dk, in.next(), 1, 10, "Cl_dk");
    real(sg.Cl_do, in.next(), 1, 10, "Cl_do");

    in.skip();
    integer(d.GPow_n, in.next(), 1, 10, "GPow_n");
    // Must come before the allocation: a negative number converted to size_t would ask for an
    // enormous table. Zero is accepted and leaves a single empty record.
    if (d.GPow_n < 0) {
        Bad_value e{"GPow_n", std::to_string(d.GPow_n), "0 以上"};
        e.count = true;
        throw e;
    }
    // Created anew. Each case keeps the name the document gives it (after the
    // count and six blanks), an empty one too: a Save writes back what was
    // read.
    d.GPow_load.assign(static_cast<size_t>(d.GPow_n) + 1, GPow_rec{});
    for (int c = 0; c < d.GPow_n; ++c) {
        GPow_rec& g = d.GPow_load[c];
        const std::string load = at("GPow_load", c) + ".";
        const std::string& case_line = in.next();
        integer(g.GPow_rows, case_line, 1, 10, load + "GPow_rows");
        // The length test is needed because substr throws when the start lies beyond the end of
        // the line. A line of ten characters or fewer gives an empty name.
        g.GPow_name = case_line.size() > 10 ? case_line.substr(10) : std::string();
        // Removes at most six blanks, so further leading blanks belong to the name: eight blanks
        // and "A" leave two blanks and "A". For an empty or all-blank name the search returns
        // npos, which min turns into 6, and erase stops at the end of the string.
        g.GPow_name.erase(0, std::min<size_t>(g.GPow_name.find_first_not_of(' '), 6));
        // Taken before the cut, as with the other tables, so every row of this case is consumed
        // before the next case line is read.
        const int n = g.GPow_rows;
        const int keep_rows = rd.kept(g.GPow_rows, Max_load_rows, load + "GPow_rows");
        for (int k = 0; k < n; ++k) {
            const std::string& l = in.next();
            if (k >= keep_rows) continue;
            real(g.GPow_x1[k], l, 1, 10, at(load + "GPow_x1", k));
            real(g.GPow_q1[k], l, 11, 20, at(load + "GPow_q1", k));
            real(g.GPow_x2[k], l, 21, 30, at(load + "GPow_x2", k));
            real(g.GPow_q2[k], l, 31, 40, at(load + "GPow_q2", k));
        }
    }
}

// The part of a line from its "$" on: the label of a data line, the whole
// of a heading; empty for a line without one.
std::string_view label_of(const std::string& line) {
    // The result is a view into the caller's string and is valid only while that string lives
    // unchanged.
    const auto dollar = line.find('$');
    return dollar == std::string::npos ? std::string_view{} : std::string_view(line).substr(dollar);
}

// The reader takes the lines by position: two lines of the same shape in
// each other's place would give every value to the wrong field. Every
// heading and label must stand where the writer puts it for the record
// just read; the number of the first line that differs, else 0.
size_t misplaced_label(const Project_input& d, const std::vector<std::string>& lines, std::string* expected) {
    Project layout;
    layout.inp = d;
    layout.Ver_num = 10000;  // the version line carries no label
    std::vector<Layout_field> fields;
    std::string text;
    // Without a layout there is nothing to compare with, so no line is reported.
    if (!Layout_fields(layout, &fields, &text)) return 0;
    size_t i = 0, p = 0;
    while (p < text.size() && i < lines.size()) {
        size_t e = text.find("\r\n", p);
        // The last line may lack its line end; p then moves past the end of the text and the loop
        // stops.
        if (e == std::string::npos) e = text.size();
        const std::string want = text.substr(p, e - p);
        p = e + 2;
        if (label_of(want) != label_of(lines[i])) {
            *expected = std::string(label_of(want));
            return i + 1;
        }
        ++i;
    }
    return 0;
}

// A line out of its place at or before line `upto`: said, and true.
bool report_misplaced(Frontend_hooks& ui, const std::string& path, const Project_input& d,
                      const std::vector<std::string>& file_lines, const std::vector<Cut>& cuts, size_t upto) {
    std::string expected;
    // A cut record lays out fewer lines than the file has, so every label after the cut would seem
    // out of place; the comparison is skipped then.
    const size_t misplaced = cuts.empty() ? misplaced_label(d, file_lines, &expected) : 0;
    if (misplaced == 0 || misplaced > upto) return false;
    const std::string want = expected.empty() ? "見出し・ラベルのない行" : "「" + expected + "」";
    ui.message_box(path + " ﾌｧｲﾙが壊れています (" + std::to_string(misplaced) + " 行目は " + want +
                       " であるべき位置です。行が入れ替わっているか、抜けているか、余分です)",
                   App_title, Frontend_hooks::Icon::exclamation);
    return true;
}

}  // namespace

// Returns true also when tables were cut, since the shortened data is then loaded and the user is
// told. On false, prj has not been changed.
bool ReadDocument(Project& prj, const std::string& path, Frontend_hooks& ui) {
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(path, &lines)) {
        ui.message_box(path + " ﾌｧｲﾙを開けません", App_title, Frontend_hooks::Icon::none);
        return false;
    }
    // The document is read into a record of its own: a damaged file leaves
    // the current document as it was, never half-loaded. That record starts
    // empty, as at start-up, never from the current document: a field the
    // file does not hold (a pile row it does not count, the tip data of
    // another driving method) is not carried over from the document shown
    // before.
    const std::vector<std::string> file_lines = lines;
    Project_input d;
    Project_input scratch;
    int16_t version = prj.Doc_version;
    std::vector<Cut> cuts;
    Doc_lines in(std::move(lines));
    try {
        // Lives inside the try block, so it is destroyed before a handler below opens its message
        // box.
        Wait_cursor wait(ui);
        Reading rd{in, d, version, cuts};
        // Pile rows beyond the table are consumed but not kept.
        read_head(rd, version);
        const int rows = d.Pile_rows;
        // Noted before the other sections are read, so that a bad value found later is not checked
        // against a layout that lacks the surplus rows.
        if (rows > Max_pile_rows || rows < 0) cuts.push_back({"Pile_rows", rows, rows < 0 ? 0 : Max_pile_rows});
        read_forces_to_curtain_wall(rd, scratch);
        read_piles_to_loads(rd, scratch);
        // Lowered only now: both section readers use d.Pile_rows to know how many rows to consume.
        if (rows > Max_pile_rows) d.Pile_rows = Max_pile_rows;
        if (rows < 0) d.Pile_rows = 0;
    } catch (const Damaged& e) {
        report_damaged(ui, path, e);
        return false;
    } catch (const Bad_value& e) {
        // A line out of its place gives its value to another field: the
        // place is the fault where it comes first (the record read so far
        // lays out the lines up to the value's own).
        const size_t at = e.line != 0 ? e.line : in.line_number();
        if (!report_misplaced(ui, path, d, file_lines, cuts, at)) report_bad_value(ui, path, at, e);
        return false;
    }
    // With counts cut to their tables the lines no longer pair up; the cut
    // is reported instead.
    if (report_misplaced(ui, path, d, file_lines, cuts, file_lines.size())) return false;
    // The first change to prj. Whatever can reject the document has to stay above this line.
    prj.inp = std::move(d);
    // The direct-load tables are new: the case list the screen built for the
    // old ones no longer describes them.
    prj.GPow_tide.clear();
    prj.GPow_kind.clear();
    prj.Doc_version = version;
    // Drops the last four characters, so "quay.abc" shows as "quay"; a shorter name leaves the
    // title alone. The name comes from prj.Doc_name, which is not set here from path, so the
    // caller has to keep the two in step.
    if (prj.Doc_name.size() >= 4) ui.set_title(Title_prefix + prj.Doc_name.substr(0, prj.Doc_name.size() - 4));
    prj.Changed_save = 0;
    report_cuts(ui, cuts);
    return true;
}

}  // namespace File_io
