// Reading the fixed-column lines of a document: shared by the reader of the
// current format and the import of the older ones, so that both treat a
// damaged file, an over-long count and a field value alike.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Field_label.h"
#include "File_io.h"
#include "Frontend_hooks.h"
#include "gcc12_string_warnings.h"
#include "tqr_text.h"

namespace File_io::doc_fields {

// The file ends, or holds a line that no writer produces, at this line.
struct Damaged {
    size_t line;
    bool too_long;
};

// A field whose text no writer produces: not a well-formed finite number
// (the file is damaged), or a number outside the field's rule: a whole
// number beyond its field's type, a code outside the field's codes, a
// fraction in a whole number, a negative count, a number wider than its
// columns. The reader adds the line; nothing of the file is taken over.
struct Bad_value {
    std::string field;
    std::string text;
    std::string codes;      // the codes (or counts) allowed, empty for a damaged number
    bool fraction = false;  // a code or whole number with a fraction ("0.600")
    int width = 0;          // a number wider than the field's columns: their count
    size_t line = 0;        // the line the field stands on, 0 for the line read last
    bool count = false;     // a count of a table's entries out of its range
};

// A count of the file beyond its table: its lines are consumed, the
// surplus entries dropped and the count cut to the table.
struct Cut {
    std::string field;
    int read, kept;
};

class Doc_lines {
public:
    explicit Doc_lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    const std::string& next() {
        if (pos_ >= lines_.size()) throw Damaged{pos_ + 1, false};
        const std::string& l = lines_[pos_++];
        if (l.size() > Max_line_bytes || l.find('\0') != std::string::npos) throw Damaged{pos_, true};
        return l;
    }
    void skip(int n = 1) {
        for (int i = 0; i < n; ++i) next();
    }
    bool at_end() const { return pos_ >= lines_.size(); }
    // The number of the line that next() gave last (1-based): every field
    // is cut from the line read just before it.
    size_t line_number() const { return pos_; }

private:
    std::vector<std::string> lines_;
    size_t pos_ = 0;
};

// Field names as the record gives them, with their indices: "Kui_dia(0)",
// "Doso_data(1).Doso_elev(3)".
inline std::string at(const std::string& name, int i) { return name + "(" + std::to_string(i) + ")"; }
inline std::string at(const std::string& name, int i, int j) {
    return name + "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
}

// The codes of a coded field: every value from lo to hi.
struct Codes {
    int lo, hi;
};

// The text of the columns first..last (1-based) of a line.
inline std::string_view cols(const std::string& line, int first, int last) {
    if (static_cast<size_t>(first) > line.size()) return {};
    return std::string_view(line).substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

// The number of a field as the writer puts it: blanks, one decimal number
// (an optional sign, digits with at most one point, an optional E or D
// exponent) and blanks, nothing else, and finite. A writer never leaves a
// field empty, splits a number or writes text into it: such a field is a
// damaged file, not a zero.
inline bool strict_number(std::string_view text, double* value) {
    size_t i = 0, n = text.size();
    auto blank = [&](size_t k) { return text[k] == ' ' || text[k] == '\t'; };
    auto digit = [&](size_t k) { return text[k] >= '0' && text[k] <= '9'; };
    while (i < n && blank(i)) ++i;
    while (n > i && blank(n - 1)) --n;
    std::string number;
    if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false;
    for (; i < n && digit(i); ++i, digits = true) number += text[i];
    if (i < n && text[i] == '.') {
        number += text[i++];
        for (; i < n && digit(i); ++i, digits = true) number += text[i];
    }
    if (!digits) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        number += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
        bool exponent = false;
        for (; i < n && digit(i); ++i, exponent = true) number += text[i];
        if (!exponent) return false;
    }
    if (i != n) return false;
    const double v = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(v)) return false;
    *value = v;
    return true;
}

// The text of a field's columns. A number that goes on past the last
// column (a ninth digit of an eight-column field, an exponent after it)
// would be read cut to another value, a code even: it is refused naming
// the field. A neighbour that fills its own columns right after the field
// is no such number (two points, a sign inside), and is read as its own.
inline std::string_view field_text(const std::string& line, int first, int last, const std::string& label) {
    const std::string_view text = cols(line, first, last);
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    if (static_cast<size_t>(last) >= line.size() || text.empty() || blank(text.back()) || blank(line[last]) ||
        line[last] == '$') {
        return text;
    }
    size_t begin = static_cast<size_t>(first - 1);
    for (size_t k = static_cast<size_t>(last); k > begin; --k) {
        if (blank(line[k - 1])) {
            begin = k;
            break;
        }
    }
    size_t end = static_cast<size_t>(last);
    while (end < line.size() && !blank(line[end]) && line[end] != '$') ++end;
    const std::string_view run = std::string_view(line).substr(begin, end - begin);
    double v;
    if (strict_number(run, &v)) throw Bad_value{label, std::string(run), {}, false, last - first + 1};
    return text;
}

// The value of a number field, or the read stops naming the field. The
// writer puts numbers in fixed-point form, so a field of n columns never
// holds a magnitude of 10^n or more: such a value (an exponent form) is
// damage too, and every later sum, difference or unit conversion of the
// values read stays finite.
inline double number_of(std::string_view text, const std::string& label) {
    double v;
    if (!strict_number(text, &v) || std::fabs(v) >= std::pow(10.0, static_cast<double>(text.size()))) {
        throw Bad_value{label, std::string(text), {}};
    }
    return v;
}

// A whole-number field (a count, a code, a number of years or of blows)
// with a fraction: the writer never puts one there, and rounding it would
// store another value than the file says (a count of 2.5 cases keeps two
// and drops the rest). The window and the calculation refuse it alike.
inline void refuse_fraction(double v, std::string_view text, const std::string& label) {
    if (v != std::trunc(v)) throw Bad_value{label, std::string(text), {}, true};
}

// A number field; one that the document keeps as a whole number (its
// pattern writes no decimals, as the N value) takes no fraction.
inline void real(double& field, const std::string& line, int first, int last, const std::string& label) {
    const std::string_view text = field_text(line, first, last, label);
    const double v = number_of(text, label);
    if (Written_decimals(label) == 0) refuse_fraction(v, text, label);
    field = v;
}

// A whole number; a fraction or a value beyond the field's type is damaged.
template <typename Int>
Int whole_of(std::string_view text, const std::string& label) {
    const double r = number_of(text, label);
    refuse_fraction(r, text, label);
    if (!(r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
          r <= static_cast<double>(std::numeric_limits<Int>::max()))) {
        throw Bad_value{label, std::string(text), {}};
    }
    return static_cast<Int>(r);
}

template <typename Int>
void integer(Int& field, const std::string& line, int first, int last, const std::string& label) {
    field = whole_of<Int>(field_text(line, first, last, label), label);
}

// A coded field: a value outside its codes is refused, never stored. The
// writer writes a code as a whole number ("2", or "2.000" where the field
// has decimals): a fraction is a damaged code, never rounded into one,
// since the nearest code would pick another method without a word.
inline void code(int16_t& field, const std::string& line, int first, int last, const std::string& label,
                 Codes codes) {
    const std::string_view text = field_text(line, first, last, label);
    const double number = number_of(text, label);
    if (number != std::trunc(number)) {
        throw Bad_value{label, std::string(text), std::to_string(codes.lo) + "～" + std::to_string(codes.hi), true};
    }
    // Compared as read: a whole number beyond the field's type (1000000) is
    // a code out of its list too, not a damaged number.
    if (number < codes.lo || number > codes.hi) {
        throw Bad_value{label, std::string(text), std::to_string(codes.lo) + "～" + std::to_string(codes.hi)};
    }
    field = whole_of<int16_t>(text, label);
}

// Per-tide lines: four fields of width 8.
template <typename A>
void tides_real(A& a, const std::string& line, const char* name) {
    for (int t = 0; t < 4; ++t) real(a[t], line, 8 * t + 1, 8 * t + 8, at(name, t));
}
template <typename A>
void tides_code(A& a, const std::string& line, const char* name, Codes codes) {
    for (int t = 0; t < 4; ++t) code(a[t], line, 8 * t + 1, 8 * t + 8, at(name, t), codes);
}

// The entries a group stores: the count as read, within the table; a count
// beyond it is cut and remembered for the user. A negative count counts
// nothing a document can hold: the file is damaged, and refused as the
// calculation engine refuses such a count (it used to load as an empty
// table, reported as a count above its limit).
inline int kept_count(int16_t& count, int capacity, const std::string& field, std::vector<Cut>& cuts) {
    const int n = count;
    if (n < 0) {
        Bad_value e{field, std::to_string(n), "0～" + std::to_string(capacity)};
        e.count = true;
        throw e;
    }
    if (n > capacity) {
        count = static_cast<int16_t>(capacity);
        cuts.push_back({field, n, count});
    }
    return count;
}

// The codes of the coded fields, as the record and the screens give them.
namespace code_of {
constexpr Codes Struct_type{0, 1}, Pile_kind{0, 1}, Design_code{1, 2}, Design_method{0, 1};
constexpr Codes Wave_formula{1, 3}, Wave_range{1, 3}, Calc_method{0, 4}, Tide_case{1, 4};
constexpr Codes Wave_break{1, 2}, Wave_lsw{1, 2}, Wave_back{1, 2}, Wave_uplift{1, 2};
constexpr Codes Kh_switch{0, 1}, Spring_method{0, 2}, Fsk_prot{0, 1}, CW_inside_corr{1, 2};
constexpr Codes CW_type{1, 5}, CW_overhang_sw{0, 1}, CW_sides{0, 1};
constexpr Codes Pile_tip{1, 2}, Head_cut{0, 1}, Buckling_method{0, 1}, Stress_check{0, 1};
constexpr Codes Kui_catalog{0, 1}, Embed_check{0, 1}, Kui_grade{1, 2};
// 0 to 4 name a joint of the list; 5 is an effective spacing typed in.
constexpr Codes Kui_joint_type{0, 5};
constexpr Codes Hsec_dir{0, 1};
// A position in the H-section catalogue, whose table holds 51 series.
constexpr Codes Hsec_series{0, 50};
constexpr Codes Drive_method{1, 3}, Friction_spec{0, 1}, Drive_tech{0, 1}, Tip_method{1, 6}, Pile_weight{0, 1};
constexpr Codes Cs_method{0, 2}, Doso_fric{1, 5}, Doso_kmethod{1, 6};
constexpr Codes Section_change{0, 1}, CW_weight_in_pile{0, 1}, Head_chk{0, 1};
constexpr Codes Crack_method{1, 2}, Chloride_check{1, 2};
}  // namespace code_of

// Limit-state factors: four cells per line (ultimate under waves, ultimate
// in earthquake, serviceability, fatigue).
inline void read_cells(Ls_cells& a, const std::string& l, const char* name) {
    static const int ij[4][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};
    for (int c = 0; c < 4; ++c) {
        real(a[ij[c][0]][ij[c][1]], l, 8 * c + 1, 8 * c + 8, at(name, ij[c][0], ij[c][1]));
    }
}

// The lines from the section-change rule to the pile-head joint checks,
// written alike by every edition that has them.
inline void read_design_factors(Doc_lines& in, Project_input& d) {
    code(d.Section_change, in.next(), 1, 8, "Section_change", code_of::Section_change);
    code(d.CW_weight_in_pile, in.next(), 1, 8, "CW_weight_in_pile", code_of::CW_weight_in_pile);
    const std::string& lambda = in.next();
    real(d.Goda_lambda1, lambda, 1, 8, "Goda_lambda1");
    real(d.Goda_lambda2, lambda, 9, 16, "Goda_lambda2");
    code(d.Design_method, in.next(), 1, 8, "Design_method", code_of::Design_method);
    const std::pair<Arr<double, 4>*, const char*> materials[] = {{&d.Gm_concrete, "Gm_concrete"},
                                                                 {&d.Gm_rebar, "Gm_rebar"}};
    for (const auto& [a, name] : materials) {
        const std::string& l = in.next();
        for (int i = 0; i < 3; ++i) real((*a)[i], l, 8 * i + 1, 8 * i + 8, at(name, i));
    }
    const std::pair<Ls_cells*, const char*> cells[] = {
        {&d.Gf_self, "Gf_self"},   {&d.Gf_wave, "Gf_wave"},           {&d.Gf_quake, "Gf_quake"},
        {&d.Gf_gai_wave, "Gf_gai_wave"}, {&d.Gf_gai_quake, "Gf_gai_quake"}, {&d.Gb_bend, "Gb_bend"},
        {&d.Gb_shear, "Gb_shear"}, {&d.Gi_struct, "Gi_struct"}};
    for (const auto& [a, name] : cells) read_cells(*a, in.next(), name);
    for (int k = 0; k < 4; ++k) {
        const std::string& l = in.next();
        code(d.Head_chk[k], l, 1, 8, at("Head_chk", k), code_of::Head_chk);
        real(d.Head_gb[k], l, 9, 16, at("Head_gb", k));
    }
}

// One soil layer line; the subgrade value starts in column 37 and is read
// only for the methods that use it (1 the coefficient, 5 the modulus).
inline void read_soil_layer(Doso_rec& s, int k, const std::string& l, int subgrade_last, const std::string& soil) {
    real(s.Doso_elev[k], l, 1, 8, at(soil + "Doso_elev", k));
    real(s.Doso_c0[k], l, 9, 16, at(soil + "Doso_c0", k));
    real(s.Doso_k[k], l, 17, 24, at(soil + "Doso_k", k));
    code(s.Doso_fric[k], l, 25, 28, at(soil + "Doso_fric", k), code_of::Doso_fric);
    code(s.Doso_kmethod[k], l, 29, 32, at(soil + "Doso_kmethod", k), code_of::Doso_kmethod);
    real(s.Doso_nval[k], l, 33, 36, at(soil + "Doso_nval", k));
    s.Doso_kh[k] = 0;
    s.Doso_e0[k] = 0;
    if (s.Doso_kmethod[k] == 1) real(s.Doso_kh[k], l, 37, subgrade_last, at(soil + "Doso_kh", k));
    if (s.Doso_kmethod[k] == 5) real(s.Doso_e0[k], l, 37, subgrade_last, at(soil + "Doso_e0", k));
}

// The serviceability wave of tide t.
inline void read_serviceability_wave(CWsg_rec& sg, int t, const std::string& l) {
    real(sg.Sg_h[t], l, 1, 8, at("Sg_h", t));
    real(sg.Sg_h13[t], l, 9, 16, at("Sg_h13", t));
    code(sg.Sg_break[t], l, 17, 20, at("Sg_break", t), code_of::Wave_break);
    code(sg.Sg_lsw[t], l, 21, 24, at("Sg_lsw", t), code_of::Wave_lsw);
    real(sg.Sg_t[t], l, 25, 32, at("Sg_t", t));
    real(sg.Sg_l[t], l, 33, 40, at("Sg_l", t));
    real(sg.Sg_angle[t], l, 41, 48, at("Sg_angle", t));
    real(sg.Sg_hb_ground[t], l, 49, 58, at("Sg_hb_ground", t));
}

// The fatigue waves of the curtain wall: reference tide, the two factors,
// the count and one line per wave. The editions differ only in the last
// column of the occurrence count.
inline int read_fatigue_waves(Doc_lines& in, CWhg_rec& hg, std::vector<Cut>& cuts, int count_last_col) {
    real(hg.Hg_tide, in.next(), 1, 8, "Hg_tide");
    const std::string& factors = in.next();
    real(hg.Hg_lambda1, factors, 1, 8, "Hg_lambda1");
    real(hg.Hg_lambda2, factors, 9, 16, "Hg_lambda2");
    integer(hg.Hg_n, in.next(), 1, 8, "Hg_n");
    const int waves = hg.Hg_n;
    const int keep = kept_count(hg.Hg_n, Max_fatigue_waves, "Hg_n", cuts);
    for (int w = 0; w < waves; ++w) {
        const std::string& l = in.next();
        if (w >= keep) continue;
        real(hg.Hg_h[w], l, 1, 8, at("Hg_h", w));
        real(hg.Hg_h13[w], l, 9, 16, at("Hg_h13", w));
        code(hg.Hg_break[w], l, 17, 20, at("Hg_break", w), code_of::Wave_break);
        code(hg.Hg_lsw[w], l, 21, 24, at("Hg_lsw", w), code_of::Wave_lsw);
        real(hg.Hg_t[w], l, 25, 32, at("Hg_t", w));
        real(hg.Hg_l[w], l, 33, 40, at("Hg_l", w));
        real(hg.Hg_angle[w], l, 41, 48, at("Hg_angle", w));
        real(hg.Hg_hb_ground[w], l, 49, 58, at("Hg_hb_ground", w));
        integer(hg.Hg_count[w], l, 59, count_last_col, at("Hg_count", w));
    }
    return keep;  // the waves stored
}

// The superstructure outline's points after their count: `points` lines of
// x and the elevation, of which the first `keep` are stored, each elevation
// as the height above the superstructure's underside (Level[1]) that the
// record holds. Every edition writes them alike; the count's own check is
// the edition's.
inline void read_outline_points(Doc_lines& in, Project_input& d, int points, int keep) {
    for (int p = 0; p < points; ++p) {
        const std::string& l = in.next();
        if (p >= keep) continue;
        real(d.Jbk_x[p], l, 1, 8, at("Jbk_x", p));
        d.Jbk_y[p] = number_of(field_text(l, 9, 16, at("Jbk_y", p)), at("Jbk_y", p)) - d.Level[1];
    }
}

// Restores the default cursor however the reading ends.
struct Wait_cursor {
    explicit Wait_cursor(Frontend_hooks& ui) : ui(ui) { ui.set_wait_cursor(true); }
    ~Wait_cursor() { ui.set_wait_cursor(false); }
    Frontend_hooks& ui;
};

inline void report_damaged(Frontend_hooks& ui, const std::string& path, const Damaged& e) {
    const std::string why = e.too_long ? " 行目が長すぎるか不正な文字を含みます" : " 行目でファイルが終わっています";
    ui.message_box(path + " ﾌｧｲﾙが壊れています (" + std::to_string(e.line) + why + ")", App_title,
                   Frontend_hooks::Icon::exclamation);
}

// A document's text as the user reads it: its CP932 characters stay
// characters (the message box decodes them); a control byte or a byte that
// is no CP932 character shows as "？", never as a code.
inline std::string shown(const std::string& text) {
    constexpr const char* Unreadable = "？";
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t len = tqr::text::cp932_lead(c) && i + 1 < text.size() ? 2 : 1;
        const std::string one = text.substr(i, len);
        bool readable = c >= 0x20 && c != 0x7F;
        if (readable && c >= 0x80) {
            try {
                tqr::text::cp932_to_utf8(one);
            } catch (const std::exception&) {
                readable = false;
                len = 1;
            }
        }
        out += readable ? one : std::string(Unreadable);
        i += len;
    }
    return out;
}

// A text that is no number is a damaged file; a number against its field's
// rule is a value the user corrects, on a screen or in the file: the
// message says which, names the field there and says what it takes.
inline void report_bad_value(Frontend_hooks& ui, const std::string& path, size_t line, const Bad_value& e) {
    const bool damaged = e.codes.empty() && !e.fraction && e.width == 0;
    std::string text = path + (damaged ? " ﾌｧｲﾙが壊れています (" : " ﾌｧｲﾙに使えない値があります (") +
                       std::to_string(e.line != 0 ? e.line : line) + " 行目 " + Field_label(e.field) + " の値 \"" +
                       shown(e.text) + "\" ";
    const std::string width = std::to_string(e.width);
    text += damaged                       ? "は正しい数値ではありません)"
            : e.width != 0                ? "は欄の幅 (" + width + " 桁) を超えています。" + width + " 桁以内の値にして下さい)"
            : e.fraction && e.codes.empty() ? "は小数を含むため使えません。この欄は整数です)"
            : e.fraction                  ? "は小数を含むため使えません。使える値は " + e.codes + " の整数)"
            : e.count                     ? "は件数として使えません。件数は " + e.codes +
                                  (e.codes.ends_with("以上") ? "の整数です)" : " の整数です)")
                                          : "は使えません。使える値は " + e.codes + ")";
    ui.message_box(text, App_title, Frontend_hooks::Icon::exclamation);
}

TQR_GCC12_STRING_WARNINGS_OFF
inline void report_cuts(Frontend_hooks& ui, const std::vector<Cut>& cuts) {
    if (cuts.empty()) return;
    std::string text = "次の件数が上限を超えていたため、上限までを読み込みました:";
    for (const Cut& c : cuts) {
        text += "\r" + Field_label(c.field) + " " + std::to_string(c.read) + " → " + std::to_string(c.kept);
    }
    ui.message_box(text, App_title, Frontend_hooks::Icon::exclamation);
}
TQR_GCC12_STRING_WARNINGS_ON

}  // namespace File_io::doc_fields
