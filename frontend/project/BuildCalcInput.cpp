/*
 * Turns the project record into the text of the calculation input, or walks the same lines to list
 * the numeric fields with their values and places. walk_dmv_win_cal leads: it asks Writer for the
 * counts and calls it for the lines, Writer picks the record's values, and Out formats them and
 * gathers the text. A value or count that cannot be written raises Field_error, which the two
 * entry points turn into false. Written_decimals runs the walk over sample records to learn how
 * many decimals a field has.
 */
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <vector>

#include "Default_input.h"
#include "Dmv_win_cal.h"
#include "Field_label.h"
#include "File_io.h"
#include "Field_ranges.h"
#include "Strtool.h"

namespace File_io {
namespace {

using Dmv_win_cal::Cal;

// A value that cannot be written; the message names the field (CP932).
struct Field_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Collects the file line by line; every field is formatted before anything
// is written, so a value that does not fit stops the whole text.
// With a list of fields given, the lines are only walked: every numeric
// field is listed with its value and place, and a value that would stop the
// writing stands as a row of "#" in the walked text.
class Out {
public:
    // The second pointer chooses the mode: null writes and throws on a bad value, a list records
    // the fields instead. Both targets belong to the caller and must outlive this object. The
    // string is emptied here, the list is not.
    explicit Out(std::string* bytes, std::vector<Layout_field>* walk = nullptr) : bytes_(bytes), walk_(walk) {
        bytes_->clear();
    }

    Out& f(double value, const char* pattern, int width, const std::string& field) {
        if (walk_) {
            const std::string p = pattern;
            const auto point = p.find('.');
            // The pattern alone gives the decimals: "0.00" has four characters and its point at
            // index 1, so 4 - 1 - 1 = 2; a pattern without a point gives 0.
            const int decimals = point == std::string::npos ? 0 : static_cast<int>(p.size() - point - 1);
            // Recorded before the field is appended, so with 10 characters on the line the field
            // starts at column 11. The false stands until the text is known to fit.
            walk_->push_back({field, value, width, line_no_, static_cast<int>(line_.size()) + 1, false, decimals});
        }
        std::string text;
        try {
            text = Strtool::FormatRight(value, pattern, width);
        } catch (const Strtool::Format_error&) {
            // The filler has the field's exact width, so the columns recorded for the rest of the
            // line stay right. The entry keeps its false.
            if (walk_) {
                line_.append(static_cast<size_t>(width), '#');
                return *this;
            }
            // Handled apart because a NaN or an infinity has no digits to quote in the message
            // about the width.
            if (!std::isfinite(value)) throw Field_error(Field_label(field) + " の値が数値ではありません");
            throw Field_error(Field_label(field) + " の値 " + Strtool::FormatNumber(value, pattern) +
                              " が欄の幅 " + std::to_string(width) + " 桁に収まりません");
        }
        // The engines tell the fields apart by the blanks between them: a
        // value that fills its whole field would run into the one before it.
        if (walk_) walk_->back().fits = text[0] == ' ';
        // A value of 123.45 under "0.00" fills a width of 6 and is refused, while a width of 7
        // leaves a leading blank and passes. The rule holds for the first field of a line too. A
        // walk goes on and marks the field as not fitting.
        if (!walk_ && text[0] != ' ') {
            throw Field_error(Field_label(field) + " の値 " + Strtool::FormatNumber(value, pattern) +
                              " が欄の幅 " + std::to_string(width) + " 桁いっぱいで、前の値との区切りの空白が残りません");
        }
        line_ += text;
        return *this;
    }
    // Blanks up to the given 1-based column, where the label then begins.
    Out& tab(int column) {
        // For column 41 and a line of 30 characters, 40 - 30 = 10 blanks are added. A line that
        // already reaches the column is left as it is, and the label follows directly.
        if (static_cast<int>(line_.size()) < column - 1) line_.append(column - 1 - line_.size(), ' ');
        return *this;
    }
    // Closes the line built so far and empties the buffer, so the next field starts again at
    // column 1. Called with nothing in the buffer and no label, it would still put down an empty
    // line.
    void end(const char* label = "") {
        line_ += label;
        put(line_);
        line_.clear();
    }
    // The tail passes through a C string and would end at a zero byte; check_text refuses such a
    // text when the file is written.
    void end_with(const std::string& tail) { end(tail.c_str()); }
    bool walking() const { return walk_ != nullptr; }
    // Goes past the line being built, so a line begun with f() must be ended before a heading is
    // put down.
    void head(const char* heading) { put(heading); }
    // A text field written as the whole line: a leading "$" would make the
    // readers skip it as a heading and a line break would split it, either
    // shifting every later value.
    void text(const std::string& value, const std::string& field) {
        // A walk skips the check: it looks for the places of the numbers, and a text that cannot
        // be written must not end it.
        if (!walk_) check_text(value, field, true);
        put(value);
    }
    // whole_line is false for a text that follows other values on its line; a leading "$" cannot
    // make that line look like a heading, so it is allowed there.
    static void check_text(const std::string& value, const std::string& field, bool whole_line) {
        // The length of 3 is given so that the zero byte belongs to the searched set; taken from
        // the plain literal, the set would end before it.
        if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos ||
            (whole_line && !value.empty() && value[0] == '$')) {
            throw Field_error(Field_label(field) + " の文字列は「$」で始まるか改行を含むため書き込めません");
        }
        // The limit counts bytes, so a two-byte CP932 character counts twice. A text that shares
        // its line gives up 16 bytes for what stands before it.
        if (value.size() > Max_line_bytes - (whole_line ? 0 : 16)) {
            throw Field_error(Field_label(field) + " の文字列が長すぎます");
        }
    }

private:
    // Headings, texts and data lines all pass through here, which keeps line_no_ in step with the
    // line breaks written.
    void put(const std::string& line) {
        *bytes_ += line;
        *bytes_ += "\r\n";
        ++line_no_;
    }
    std::string* bytes_;
    std::vector<Layout_field>* walk_;
    // The line under construction; its length gives the column of the next field.
    std::string line_;
    // The 1-based number of the line under construction, as the walk records it.
    int line_no_ = 1;
};

// A count that announces a group of lines must stay inside its table.
void check_count(int n, int capacity, const std::string& field) {
    // Both ends are allowed: with a capacity of 10, 0 and 10 pass while -1 and 11 stop. This also
    // stops a walk, unlike a number that does not fit, because the lines that follow would read
    // beyond the table.
    if (n < 0 || n > capacity) {
        throw Field_error(Field_label(field) + " の件数 " + std::to_string(n) + " が範囲 0～" +
                          std::to_string(capacity) + " を外れています");
    }
}

// The writer's side of the walk over the lines of the calculation input:
// every line of the layout (Dmv_win_cal.h) with the record's values, each
// field in the pattern and width the layout gives it.
class Writer {
public:
    // Keeps references and copies nothing: the output and the project must outlive the writer, and
    // d_ is the input record inside that project.
    Writer(Out& o, const Project& prj) : o_(o), prj_(prj), d_(prj.inp) {}

    void heading(const char* text) { o_.head(text); }

    // The values that decide which lines follow. The pile rows are checked
    // where the first block per row needs them; the other counts where they
    // are written.
    int count(Cal id, int r) const {
        const Project_input& d = d_;
        switch (id) {
        case Cal::wave_formula: return d.Wave_formula;
        // Checked before it is handed out, as the caller uses it to step through the pile arrays.
        case Cal::pile_rows: check_count(d.Pile_rows, Max_pile_rows, "Pile_rows"); return d.Pile_rows;
        case Cal::fsk_n: return d.Fsk_data[r].Fsk_n;
        case Cal::jbk_n: return d.Jbk_n;
        case Cal::drive_method: return d.Drive_method;
        case Cal::tip_method: return d.Tip_method;
        case Cal::doso_n: return d.Doso_data[r].Doso_n;
        case Cal::hg_n: return d.CWhg_data.Hg_n;
        case Cal::gpow_n: return d.GPow_n;
        case Cal::gpow_case: return d.GPow_load[r].GPow_rows;
        // A mistake in the layout and not in the user's data, hence a logic_error, which the
        // Field_error handlers below let through.
        default: throw std::logic_error("DMV_WIN.CAL: no count of this line");
        }
    }

    void line(Cal id, int r, int k);

private:
    // The first values.size() fields from f on.
    void fields(const Dmv_win_cal::Field* f, int r, int k, std::initializer_list<double> values) {
        // Steps through the layout's fields and the values together, without checking that the
        // layout has that many. put() compares the counts first; soil_layer and load_case call
        // this directly and must pass matching lists themselves.
        for (double v : values) {
            o_.f(v, f->pattern, f->width, Dmv_win_cal::field_name(*f, r, k));
            ++f;
        }
    }
    // A whole data line: every field of the layout, then its label.
    void put(Cal id, int r, int k, std::initializer_list<double> values) {
        const Dmv_win_cal::Line& l = Dmv_win_cal::line_of(id);
        // Catches a case of line() that has drifted from the layout, before a value can land under
        // another field's name and width.
        if (static_cast<int>(values.size()) != l.n) throw std::logic_error("DMV_WIN.CAL: fields of a line miscounted");
        fields(l.field.data(), r, k, values);
        // A tab of 0 lets the label follow the last field directly.
        if (l.tab > 0) o_.tab(l.tab);
        o_.end(l.label);
    }
    // For lines outside the rows and cases; -1 stands for both indices.
    void put(Cal id, std::initializer_list<double> values) { put(id, -1, -1, values); }
    // The layout's first field gives the name that a refusal shows.
    void text(Cal id, const std::string& value) { o_.text(value, Dmv_win_cal::line_of(id).field[0].name); }
    // Four values, one per tide.
    template <typename A>
    void tides(Cal id, const A& v) {
        put(id, {static_cast<double>(v[0]), static_cast<double>(v[1]), static_cast<double>(v[2]),
                 static_cast<double>(v[3])});
    }
    // The limit-state factors' cells (0,0), (0,1), (1,0) and (2,0).
    void cells(Cal id, const Ls_cells& a) { put(id, {a[0][0], a[0][1], a[1][0], a[2][0]}); }

    void version();
    void soil_layer(int r, int k);
    void load_case(int c);

    Out& o_;
    const Project& prj_;
    const Project_input& d_;
};

void Writer::version() {
    const float v = prj_.Ver_num;
    // Written as a negated range so that a NaN fails as well: 10250 passes and becomes " 10250 ",
    // while 10250.5 and 11000 are refused. A walk takes the number as it is and does not list it,
    // since it does not go through f().
    if (!o_.walking() && (!(v >= 10000.0f && v <= 10999.0f) || v != std::floor(v))) {
        throw Field_error("プログラムのバージョン番号が 10000～10999 の整数ではありません");
    }
    // The number as it is printed to a text file: the sign's place, digits, a blank.
    o_.end_with(" " + std::to_string(static_cast<int>(v)) + " ");
}

// Composed by hand because the line's shape varies: six common fields, then a seventh chosen by
// the layer's Doso_kmethod, or a fixed text in its place. put() expects one fixed set of fields.
void Writer::soil_layer(int r, int k) {
    const Doso_rec& s = d_.Doso_data[r];
    const Dmv_win_cal::Line& l = Dmv_win_cal::line_of(Cal::soil_layer);
    fields(l.field.data(), r, k,
           {s.Doso_elev[k], s.Doso_c0[k], s.Doso_k[k], static_cast<double>(s.Doso_fric[k]),
            static_cast<double>(s.Doso_kmethod[k]), static_cast<double>(s.Doso_nval[k])});
    if (s.Doso_kmethod[k] == Dmv_win_cal::K_METHOD_KH) {
        // Index 6 is the seventh field, the place after the six values above. The other method
        // uses the separate SOIL_E0 description for its value.
        fields(&l.field[6], r, k, {s.Doso_kh[k]});
    } else if (s.Doso_kmethod[k] == Dmv_win_cal::K_METHOD_E0) {
        fields(&Dmv_win_cal::SOIL_E0, r, k, {s.Doso_e0[k]});
    } else {
        // This already ends the line, so the method has to return here; reaching the end() below
        // would add an empty line and shift the ones after it.
        o_.end(Dmv_win_cal::SOIL_NO_COEFFICIENT);
        return;
    }
    o_.end();
}

// Each case's name as the record holds it: the reader keeps the names the
// document gives (empty ones too), so a Save writes back what was read. No
// program reads the name from the calculation input.
void Writer::load_case(int c) {
    const GPow_rec& g = d_.GPow_load[c];
    const std::string base = "GPow_load(" + std::to_string(c) + ")";
    // The rows of the case are read by index from fixed tables, so their number is checked before
    // it is written.
    check_count(g.GPow_rows, Max_load_rows, base + ".GPow_rows");
    // The name shares its line with the row count, hence false: a leading "$" is accepted and the
    // shorter length limit applies.
    if (!o_.walking()) Out::check_text(g.GPow_name, base + ".GPow_name", false);
    fields(Dmv_win_cal::line_of(Cal::gpow_case).field.data(), c, -1, {static_cast<double>(g.GPow_rows)});
    // Ends the line with the gap and the name; an empty name leaves the gap alone.
    o_.end_with(Dmv_win_cal::GPOW_NAME_GAP + g.GPow_name);
}

// One case per line of the layout. r is the outer index (pile row, load case), k the inner one
// (zone, layer, point, wave), and both are used as subscripts unchecked, so the count that governs
// them must have passed check_count before.
void Writer::line(Cal id, int r, int k) {
    const Project_input& d = d_;
    const std::string row = "(" + std::to_string(r) + ")";
    switch (id) {
    case Cal::version: version(); break;
    case Cal::title: text(id, d.Project_title); break;
    case Cal::structure: put(id, {double(d.Struct_type), double(d.Pile_kind)}); break;
    case Cal::pile_rows: put(id, {double(d.Pile_rows)}); break;
    case Cal::design_code: put(id, {double(d.Design_code)}); break;
    case Cal::wave_formula: put(id, {double(d.Wave_formula)}); break;
    case Cal::wave_range: put(id, {double(d.Wave_range)}); break;
    case Cal::calc_method: put(id, {double(d.Calc_method)}); break;
    case Cal::level_0: case Cal::level_1: case Cal::level_2: case Cal::level_3: case Cal::level_4:
        // Relies on the enumerators standing in sequence: level_3 lies 3 after level_0 and takes
        // Level[3]. An enumerator put between them would shift the values. The tide, cw_dim and
        // head_chk groups work the same way.
        put(id, {d.Level[static_cast<int>(id) - static_cast<int>(Cal::level_0)]});
        break;
    case Cal::tide_0: case Cal::tide_1: case Cal::tide_2: case Cal::tide_3:
        put(id, {d.Tide_level[static_cast<int>(id) - static_cast<int>(Cal::tide_0)]});
        break;
    case Cal::tide_name: text(id, d.Tide_name); break;
    case Cal::tide_case: tides(id, d.Tide_case); break;
    case Cal::wave_break: tides(id, d.Wave_break); break;
    case Cal::wave_h13: tides(id, d.Wave_h13); break;
    // The two lines differ in the layout but take the same heights from the record.
    case Cal::wave_h_goda: case Cal::wave_h_design: tides(id, d.Wave_h); break;
    case Cal::wave_lsw: tides(id, d.Wave_lsw); break;
    case Cal::wave_t: tides(id, d.Wave_t); break;
    case Cal::wave_l: tides(id, d.Wave_l); break;
    case Cal::wave_angle: tides(id, d.Wave_angle); break;
    case Cal::wave_back: tides(id, d.Wave_back); break;
    case Cal::wave_uplift: tides(id, d.Wave_uplift); break;
    case Cal::wave_hb_ground: tides(id, d.Wave_hb_ground); break;
    case Cal::gai_name_0: text(id, d.Gai_name[0]); break;
    case Cal::gai_name_1: text(id, d.Gai_name[1]); break;
    case Cal::gai_wave: case Cal::gai_quake: {
        // One line gathers the same element of four arrays: 0 for the wave line, 1 for the
        // earthquake line.
        const int j = id == Cal::gai_wave ? 0 : 1;
        put(id, {d.Gai_v[j], d.Gai_x[j], d.Gai_h[j], d.Gai_y[j]});
        break;
    }
    case Cal::seismic:
        put(id, {double(d.Kh_switch), d.Kh_factor[0], d.Kh_factor[1], d.Kh_factor[2], d.Kh_value});
        break;
    case Cal::spring: put(id, {double(d.Spring_method)}); break;
    case Cal::fsk_n: {
        const Fsk_rec& z = d.Fsk_data[r];
        // Checked before the count is written, as the zone lines index these tables up to it.
        check_count(z.Fsk_n, Max_corr_zones, "Fsk_data" + row + ".Fsk_n");
        put(id, r, k, {double(z.Fsk_n)});
        break;
    }
    case Cal::fsk_zone: {
        const Fsk_rec& z = d.Fsk_data[r];
        put(id, r, k, {z.Fsk_top[k], z.Fsk_rate[k], double(z.Fsk_prot[k])});
        break;
    }
    case Cal::cp_rate: put(id, {d.Cp_rate}); break;
    case Cal::cp_years: put(id, {double(d.Cp_years)}); break;
    case Cal::service_life: put(id, {double(d.Service_life)}); break;
    case Cal::cw_inside_corr: put(id, {double(d.CW_inside_corr)}); break;
    case Cal::jbk_n:
        // The points counted here are held relative to Level[1], which is added when they are
        // written: a Jbk_y of 2.5 with a Level[1] of -10.0 goes out as -7.5.
        check_count(d.Jbk_n, Max_jbk_points, "Jbk_n");
        put(id, {double(d.Jbk_n)});
        break;
    // The file carries the elevation of each point.
    case Cal::jbk_point: put(id, r, k, {d.Jbk_x[k], d.Jbk_y[k] + d.Level[1]}); break;
    case Cal::jbk_gamma: put(id, {d.Jbk_gamma[0], d.Jbk_gamma[1]}); break;
    case Cal::cw_type: put(id, {double(d.CW_type), double(d.CW_overhang_sw), d.CW_overhang}); break;
    case Cal::cw_dim_0: case Cal::cw_dim_1: case Cal::cw_dim_2: case Cal::cw_dim_3: case Cal::cw_dim_4:
    case Cal::cw_dim_5: case Cal::cw_dim_6:
        put(id, {d.CW_dim[static_cast<int>(id) - static_cast<int>(Cal::cw_dim_0)]});
        break;
    case Cal::cw_gamma: put(id, {d.CW_gamma[0], d.CW_gamma[1]}); break;
    case Cal::cw_rebar:
        // Pitch and cover alternate, index 0 first and then index 1; the order of the values must
        // be that of the layout's fields, as the count check cannot notice two that are swapped.
        put(id, {d.CW_pitch[0], d.CW_cover[0], d.CW_pitch[1], d.CW_cover[1], double(d.CW_sides), d.CW_rebar_sa,
                 d.CW_pile_dist});
        break;
    case Cal::concrete: put(id, {d.Concrete_fck[0], d.Concrete_fck[1]}); break;
    case Cal::pile_pitch: put(id, {d.Pile_pitch}); break;
    case Cal::pile_tip: put(id, {double(d.Pile_tip)}); break;
    case Cal::joint_reduce: put(id, {d.Joint_reduce}); break;
    case Cal::head_cut: put(id, {double(d.Head_cut)}); break;
    case Cal::buckling: put(id, {double(d.Buckling_method)}); break;
    case Cal::stress_check: put(id, {double(d.Stress_check), d.Head_disp[0], d.Head_disp[1]}); break;
    case Cal::catalog:
        put(id, {double(d.Kui_catalog[0]), double(d.Kui_catalog[1]), double(d.Embed_check), double(d.Embed_aux),
                 d.Embed_x[0], d.Embed_x[1]});
        break;
    case Cal::kui_grade:
        // Whole numbers travel as double like the rest; whether decimals appear is up to the
        // layout's pattern.
        put(id, r, k, {double(d.Kui_grade[r]), double(d.Kui_joint_type[r]), d.Kui_reduce1[r], d.Kui_reduce2[r]});
        break;
    case Cal::kui_pos: put(id, r, k, {d.Kui_pos[r], d.Kui_joint_pitch[r]}); break;
    case Cal::kui_len: put(id, r, k, {d.Kui_len[r]}); break;
    case Cal::kui_embed: put(id, r, k, {d.Kui_embed[r]}); break;
    case Cal::kui_dia: put(id, r, k, {d.Kui_dia[r]}); break;
    case Cal::kui_angle: put(id, r, k, {d.Kui_angle[r]}); break;
    case Cal::kui_push_h: put(id, r, k, {d.Kui_push_h[r]}); break;
    case Cal::kui_pull_h: put(id, r, k, {d.Kui_pull_h[r]}); break;
    case Cal::kui_t1: put(id, r, k, {d.Kui_t1[r]}); break;
    case Cal::kui_t2: put(id, r, k, {d.Kui_t2[r]}); break;
    case Cal::kui_tchange: put(id, r, k, {d.Kui_tchange[r]}); break;
    case Cal::kui_push_rebar: put(id, r, k, {d.Kui_push_rebar[r]}); break;
    case Cal::kui_pull_rebar: put(id, r, k, {d.Kui_pull_rebar[r]}); break;
    case Cal::kui_grade2: put(id, r, k, {double(d.Kui_grade2[r])}); break;
    case Cal::hsec_h: put(id, r, k, {d.Hsec_h[r]}); break;
    case Cal::hsec_b: put(id, r, k, {d.Hsec_b[r]}); break;
    case Cal::hsec_tw: put(id, r, k, {d.Hsec_tw[r]}); break;
    case Cal::hsec_tf: put(id, r, k, {d.Hsec_tf[r]}); break;
    case Cal::hsec_dir: put(id, r, k, {double(d.Hsec_dir[r])}); break;
    case Cal::hsec_series:
        put(id, r, k, {double(d.Hsec_series[r]), double(d.Hsec_aux1[r]), double(d.Hsec_aux2[r])});
        break;
    case Cal::drive_method: put(id, {double(d.Drive_method)}); break;
    case Cal::friction_spec: put(id, {double(d.Friction_spec)}); break;
    case Cal::drive_tech: put(id, {double(d.Drive_tech)}); break;
    // A fixed text from the layout, with no value of the record on it.
    case Cal::bearing_slope: o_.head(Dmv_win_cal::line_of(id).label); break;
    case Cal::pile_weight: put(id, {double(d.Pile_weight[0]), double(d.Pile_weight[1])}); break;
    case Cal::drv_n1: put(id, r, k, {d.Drv_n1[r]}); break;
    case Cal::drv_n2: put(id, r, k, {d.Drv_n2[r], d.Drv_alpha[r]}); break;
    case Cal::tip_method: put(id, r, k, {double(d.Tip_method)}); break;
    case Cal::drv_a: put(id, r, k, {d.Drv_a[r]}); break;
    case Cal::drv_nmean: put(id, r, k, {d.Drv_nmean[r]}); break;
    case Cal::drv_ntip2: put(id, r, k, {d.Drv_ntip2[r]}); break;
    case Cal::drv_ntip3: put(id, r, k, {d.Drv_ntip3[r]}); break;
    case Cal::drv_qu: put(id, r, k, {d.Drv_qu[r]}); break;
    case Cal::drv_eta: put(id, r, k, {d.Drv_eta[r]}); break;
    case Cal::drv_nres: put(id, r, k, {d.Drv_nres[r]}); break;
    case Cal::soil_consts:
        put(id, {d.Kh_alpha[0], d.Kh_alpha[1], double(d.Cs_method), d.Cs_value1, d.Cs_value2, d.Cs_value3});
        break;
    case Cal::doso_n: {
        const Doso_rec& s = d.Doso_data[r];
        check_count(s.Doso_n, Max_soil_layers, "Doso_data" + row + ".Doso_n");
        put(id, r, k, {double(s.Doso_n)});
        break;
    }
    case Cal::doso_cref: put(id, r, k, {d.Doso_data[r].Doso_cref}); break;
    case Cal::soil_layer: soil_layer(r, k); break;
    case Cal::section_change: put(id, {double(d.Section_change)}); break;
    case Cal::cw_weight_in_pile: put(id, {double(d.CW_weight_in_pile)}); break;
    case Cal::goda_lambda: put(id, {d.Goda_lambda1, d.Goda_lambda2}); break;
    case Cal::design_method: put(id, {double(d.Design_method)}); break;
    case Cal::gm_concrete: put(id, {d.Gm_concrete[0], d.Gm_concrete[1], d.Gm_concrete[2]}); break;
    case Cal::gm_rebar: put(id, {d.Gm_rebar[0], d.Gm_rebar[1], d.Gm_rebar[2]}); break;
    case Cal::gf_self: cells(id, d.Gf_self); break;
    case Cal::gf_wave: cells(id, d.Gf_wave); break;
    case Cal::gf_quake: cells(id, d.Gf_quake); break;
    case Cal::gf_gai_wave: cells(id, d.Gf_gai_wave); break;
    case Cal::gf_gai_quake: cells(id, d.Gf_gai_quake); break;
    case Cal::gb_bend: cells(id, d.Gb_bend); break;
    case Cal::gb_shear: cells(id, d.Gb_shear); break;
    case Cal::gi_struct: cells(id, d.Gi_struct); break;
    case Cal::head_chk_0: case Cal::head_chk_1: case Cal::head_chk_2: case Cal::head_chk_3: {
        const int j = static_cast<int>(id) - static_cast<int>(Cal::head_chk_0);
        // A whole-number setting and its factor share the line, both taken at the same index.
        put(id, {double(d.Head_chk[j]), d.Head_gb[j]});
        break;
    }
    case Cal::rebar_fk: put(id, {d.CW_rebar_fyk, d.CW_rebar_fuk}); break;
    case Cal::hg_tide: put(id, {d.CWhg_data.Hg_tide}); break;
    case Cal::hg_lambda: put(id, {d.CWhg_data.Hg_lambda1, d.CWhg_data.Hg_lambda2}); break;
    case Cal::hg_n:
        check_count(d.CWhg_data.Hg_n, Max_fatigue_waves, "Hg_n");
        put(id, {double(d.CWhg_data.Hg_n)});
        break;
    case Cal::hg_wave: {
        const CWhg_rec& hg = d.CWhg_data;
        // Nine values per wave, the last being its count; the sg_wave line below has the first
        // eight of these and no count.
        put(id, r, k,
            {hg.Hg_h[k], hg.Hg_h13[k], double(hg.Hg_break[k]), double(hg.Hg_lsw[k]), hg.Hg_t[k], hg.Hg_l[k],
             hg.Hg_angle[k], hg.Hg_hb_ground[k], double(hg.Hg_count[k])});
        break;
    }
    case Cal::sg_wave: {
        const CWsg_rec& sg = d.CWsg_data;
        put(id, r, k,
            {sg.Sg_h[k], sg.Sg_h13[k], double(sg.Sg_break[k]), double(sg.Sg_lsw[k]), sg.Sg_t[k], sg.Sg_l[k],
             sg.Sg_angle[k], sg.Sg_hb_ground[k]});
        break;
    }
    case Cal::x_divisor: put(id, {d.X_divisor}); break;
    case Cal::crack_method: put(id, {double(d.CWsg_data.Crack_method)}); break;
    case Cal::chloride_check: put(id, {double(d.CWsg_data.Chloride_check)}); break;
    case Cal::gcl: put(id, {d.Gcl}); break;
    case Cal::cl_clim: put(id, {d.CWsg_data.Cl_clim}); break;
    case Cal::cl_co: put(id, {d.CWsg_data.Cl_co}); break;
    case Cal::cl_dk: put(id, {d.CWsg_data.Cl_dk}); break;
    case Cal::cl_do: put(id, {d.CWsg_data.Cl_do}); break;
    case Cal::gpow_n:
        // The capacity is the table's own size, so the check follows the table if that changes.
        check_count(d.GPow_n, static_cast<int>(d.GPow_load.size()), "GPow_n");
        put(id, {double(d.GPow_n)});
        break;
    case Cal::gpow_case: load_case(r); break;
    case Cal::gpow_row: {
        const GPow_rec& g = d.GPow_load[r];
        put(id, r, k, {g.GPow_x1[k], g.GPow_q1[k], g.GPow_x2[k], g.GPow_q2[k]});
        break;
    }
    // Not a line but the end mark of the enumeration. As the switch has no default, a compiler can
    // warn about an enumerator without a case.
    case Cal::count_: throw std::logic_error("DMV_WIN.CAL: no such line");
    }
}

// Shared by writing and walking, so the places that a walk reports come from the same sequence of
// lines as the file.
void build(Out& o, const Project& prj) {
    Writer w(o, prj);
    Dmv_win_cal::walk_dmv_win_cal(w);
}

}  // namespace

// Lists the numeric fields in file order, including those whose values would stop the writing.
// False means that a count outside its table ended the walk early; the list and the optional text
// then hold what came before it.
bool Layout_fields(const Project& prj, std::vector<Layout_field>* fields, std::string* text) {
    fields->clear();
    std::string bytes;
    try {
        Out o(&bytes, fields);
        build(o, prj);
    } catch (const Field_error&) {
        // Holds the completed lines; one that was still being built is missing.
        if (text) *text = bytes;
        return false;
    }
    if (text) *text = bytes;
    return true;
}

// Answers from a table built at the first call and kept from then on. The result is the number of
// decimals, or -1 for a name that neither the samples nor their base names contain.
int Written_decimals(const std::string& field) {
    // The fields the writer puts down for one record or another: the
    // template record with each driving method and tip treatment, a curtain
    // wall and a free-standing wall, both pile kinds, and a fatigue wave
    // (the template has none).
    static const std::map<std::string, int> by_name = [] {
        std::map<std::string, int> out;
        const auto walk = [&out](const Project_input& d) {
            Project prj;
            prj.inp = d;
            std::vector<Layout_field> fields;
            Layout_fields(prj, &fields);
            for (const Layout_field& f : fields) {
                // emplace keeps the first entry for a name, so later sample records add new fields
                // but do not change those already found.
                out.emplace(f.field, f.decimals);
                // The base name serves fields whose own index does not occur in the samples.
                out.emplace(Field_base(f.field), f.decimals);
            }
        };
        // 2 * 2 * 3 * 4 = 48 records are walked, because which lines appear depends on these
        // choices.
        for (int16_t structure : {0, 1})
            for (int16_t kind : {0, 1})
                for (int16_t drive : {1, 2, 3})
                    for (int16_t tip : {1, 2, 3, 5}) {
                        Project_input d = Default_input();
                        d.Struct_type = structure, d.Pile_kind = kind, d.Drive_method = drive, d.Tip_method = tip;
                        d.CWhg_data.Hg_n = 1;
                        walk(d);
                    }
        return out;
    }();
    // The exact name goes first, so a field with an entry of its own is not answered by its base
    // name.
    auto it = by_name.find(field);
    if (it == by_name.end()) it = by_name.find(Field_base(field));
    return it == by_name.end() ? -1 : it->second;
}

// All or nothing: true leaves the whole text in bytes, false leaves it empty and puts the message,
// in CP932, into error if one was passed. On success error is not touched. A logic_error from a
// layout mismatch is not caught here.
bool BuildCalcInput(const Project& prj, std::string* bytes, std::string* error) {
    try {
        Out o(bytes);
        build(o, prj);
        return true;
    } catch (const Field_error& e) {
        if (error) *error = e.what();
        // The lines before the refused value are already in the string; clearing it keeps a caller
        // from storing half a file.
        bytes->clear();
        return false;
    }
}

}  // namespace File_io
