// Reading the fixed-column lines of a document: shared by the reader of the
// current format and the import of the older ones, so that both treat a
// damaged file, an over-long count and a field value alike.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "File_io.h"
#include "Frontend_hooks.h"

namespace File_io::doc_fields {

// The file ends, or holds a line that no writer produces, at this line.
struct Damaged {
    size_t line;
    bool too_long;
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

private:
    std::vector<std::string> lines_;
    size_t pos_ = 0;
};

// The text of the columns first..last (1-based) of a line.
inline std::string_view cols(const std::string& line, int first, int last) {
    if (static_cast<size_t>(first) > line.size()) return {};
    return std::string_view(line).substr(static_cast<size_t>(first - 1), static_cast<size_t>(last - first + 1));
}

// A real field; a number beyond a double leaves the field as it was.
inline void real(double& field, const std::string& line, int first, int last) {
    double v;
    if (Val(cols(line, first, last), &v)) field = v;
}

// The nearest integer, halves to the even neighbour; outside the field's
// range the field keeps its earlier value.
template <typename Int>
void whole(Int& field, double v) {
    const double r = std::nearbyint(v);
    if (r >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        r <= static_cast<double>(std::numeric_limits<Int>::max())) {
        field = static_cast<Int>(r);
    }
}

template <typename Int>
void integer(Int& field, const std::string& line, int first, int last) {
    double v;
    if (Val(cols(line, first, last), &v)) whole(field, v);
}

// Per-tide lines: four fields of width 8.
template <typename A>
void tides_real(A& a, const std::string& line) {
    for (int t = 0; t < 4; ++t) real(a[t], line, 8 * t + 1, 8 * t + 8);
}
template <typename A>
void tides_int(A& a, const std::string& line) {
    for (int t = 0; t < 4; ++t) integer(a[t], line, 8 * t + 1, 8 * t + 8);
}

// The entries a group stores: the count as read, within the table; a count
// outside it is cut and remembered for the user.
inline int kept_count(int16_t& count, int capacity, const std::string& field, std::vector<Cut>& cuts) {
    const int n = count;
    if (n > capacity || n < 0) {
        count = static_cast<int16_t>(n < 0 ? 0 : capacity);
        cuts.push_back({field, n, count});
    }
    return count;
}

// Limit-state factors: four cells per line (ultimate under waves, ultimate
// in earthquake, serviceability, fatigue).
inline void read_cells(Ls_cells& a, const std::string& l) {
    static const int ij[4][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};
    for (int c = 0; c < 4; ++c) real(a[ij[c][0]][ij[c][1]], l, 8 * c + 1, 8 * c + 8);
}

// The lines from the section-change rule to the pile-head joint checks,
// written alike by every edition that has them.
inline void read_design_factors(Doc_lines& in, Project_input& d) {
    integer(d.Section_change, in.next(), 1, 8);
    integer(d.CW_weight_in_pile, in.next(), 1, 8);
    const std::string& lambda = in.next();
    real(d.Goda_lambda1, lambda, 1, 8);
    real(d.Goda_lambda2, lambda, 9, 16);
    integer(d.Design_method, in.next(), 1, 8);
    for (auto* a : {&d.Gm_concrete, &d.Gm_rebar}) {
        const std::string& l = in.next();
        for (int i = 0; i < 3; ++i) real((*a)[i], l, 8 * i + 1, 8 * i + 8);
    }
    for (auto* a : {&d.Gf_self, &d.Gf_wave, &d.Gf_quake, &d.Gf_gai_wave, &d.Gf_gai_quake, &d.Gb_bend, &d.Gb_shear,
                    &d.Gi_struct}) {
        read_cells(*a, in.next());
    }
    for (int k = 0; k < 4; ++k) {
        const std::string& l = in.next();
        integer(d.Head_chk[k], l, 1, 8);
        real(d.Head_gb[k], l, 9, 16);
    }
}

// The fatigue waves of the curtain wall: reference tide, the two factors,
// the count and one line per wave. The editions differ only in the last
// column of the occurrence count.
inline int read_fatigue_waves(Doc_lines& in, CWhg_rec& hg, std::vector<Cut>& cuts, int count_last_col) {
    real(hg.Hg_tide, in.next(), 1, 8);
    const std::string& factors = in.next();
    real(hg.Hg_lambda1, factors, 1, 8);
    real(hg.Hg_lambda2, factors, 9, 16);
    integer(hg.Hg_n, in.next(), 1, 8);
    const int waves = hg.Hg_n;
    const int keep = kept_count(hg.Hg_n, Max_fatigue_waves, "Hg_n", cuts);
    for (int w = 0; w < waves; ++w) {
        const std::string& l = in.next();
        if (w >= keep) continue;
        real(hg.Hg_h[w], l, 1, 8);
        real(hg.Hg_h13[w], l, 9, 16);
        integer(hg.Hg_break[w], l, 17, 20);
        integer(hg.Hg_lsw[w], l, 21, 24);
        real(hg.Hg_t[w], l, 25, 32);
        real(hg.Hg_l[w], l, 33, 40);
        real(hg.Hg_angle[w], l, 41, 48);
        real(hg.Hg_hb_ground[w], l, 49, 58);
        integer(hg.Hg_count[w], l, 59, count_last_col);
    }
    return keep;  // the waves stored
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

inline void report_cuts(Frontend_hooks& ui, const std::vector<Cut>& cuts) {
    if (cuts.empty()) return;
    std::string text = "次の件数が上限を超えていたため、上限までを読み込みました:";
    for (const Cut& c : cuts) {
        text += "\r" + c.field + " " + std::to_string(c.read) + " → " + std::to_string(c.kept);
    }
    ui.message_box(text, App_title, Frontend_hooks::Icon::exclamation);
}

}  // namespace File_io::doc_fields
