#include "Start_rear_row.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Default_input.h"
#include "Pile_spacing.h"

namespace File_io {
namespace {

bool no_section(const Project_input& d, int r) {
    return d.Pile_kind != 0 ? d.Hsec_h[r] == 0 && d.Hsec_b[r] == 0 && d.Hsec_tw[r] == 0 && d.Hsec_tf[r] == 0
                            : d.Kui_dia[r] == 0 && d.Kui_t1[r] == 0 && d.Kui_t2[r] == 0;
}

// A rear value the record holds is kept; one it lacks (0) takes the
// front's, or the new document's where the front's is not above 0.
template <typename A>
void positive(A& field, const A& fallback) {
    if (field[1] > 0) return;
    field[1] = field[0] > 0 ? field[0] : fallback[0];
}

template <typename A>
void same(A& field) {
    if (field[1] == 0) field[1] = field[0];
}

// The width of the superstructure's underside: its points at the bottom.
double underside_width(const Project_input& d) {
    double w = 0;
    for (int i = 0; i < std::clamp<int>(d.Jbk_n, 0, Max_jbk_points); ++i)
        if (d.Jbk_y[i] == 0) w = std::max(w, d.Jbk_x[i]);
    return w;
}

// A pile row as the spacing rule between the rows takes it.
Input_ranges::Pile_axis axis_of(const Project_input& d, int r) {
    const double width = d.Pile_kind != 0 ? (d.Hsec_dir[r] == 0 ? d.Hsec_b[r] : d.Hsec_h[r]) : d.Kui_dia[r];
    return {width * 0.001, d.Kui_angle[r], d.Kui_embed[r], d.Kui_len[r]};
}

// Behind the front pile as far as the underside holds the rear pile's head
// with its half width, on a 0.1 m step; 0 (refused by the checks, which say
// why) where the underside leaves no room, or where the room left keeps the
// two piles no farther apart than their outlines allow.
double rear_spacing(const Project_input& d) {
    constexpr double Steps_per_metre = 10;
    const Input_ranges::Pile_axis rear = axis_of(d, 1);
    const double half = rear.width / 2 / std::cos(rear.angle * std::numbers::pi / 180);
    const double room = underside_width(d) - d.Kui_pos[0] - half;
    // The head strictly inside: the last whole step short of the room.
    const double steps = std::ceil(room * Steps_per_metre - 1e-9) - 1;
    const double spacing = steps > 0 ? steps / Steps_per_metre : 0.0;
    return Input_ranges::Rows_apart(spacing, axis_of(d, 0), rear).empty() ? spacing : 0.0;
}

}  // namespace

bool Rear_row_unset(const Project_input& d) {
    return d.Pile_rows >= 2 && no_section(d, 1) && !no_section(d, 0);
}

void Start_rear_row(Project_input& d) {
    const Project_input base = Default_input();
    // The section and its grades.
    same(d.Kui_dia), same(d.Kui_t1), same(d.Kui_t2);
    same(d.Hsec_h), same(d.Hsec_b), same(d.Hsec_tw), same(d.Hsec_tf);
    same(d.Hsec_series), same(d.Hsec_dir);
    if (d.Kui_grade[1] == 0) d.Kui_grade[1] = d.Kui_grade[0];
    if (d.Kui_grade2[1] == 0) d.Kui_grade2[1] = d.Kui_grade2[0];
    // The section's properties in full: a rate of 0 % would leave no section.
    positive(d.Kui_reduce1, base.Kui_reduce1);
    positive(d.Kui_reduce2, base.Kui_reduce2);
    // Lengths: the pile head's embedment and effective depths are divided
    // and multiplied by in the head checks, the length holds the embedment.
    positive(d.Kui_len, base.Kui_len);
    positive(d.Kui_embed, base.Kui_embed);
    positive(d.Kui_push_h, base.Kui_push_h);
    positive(d.Kui_pull_h, base.Kui_pull_h);
    same(d.Kui_angle), same(d.Kui_tchange);
    positive(d.Kui_push_rebar, base.Kui_push_rebar);
    positive(d.Kui_pull_rebar, base.Kui_pull_rebar);
    // The tip data of every driving method.
    same(d.Drv_n1), same(d.Drv_n2), same(d.Drv_a), same(d.Drv_nmean);
    same(d.Drv_ntip2), same(d.Drv_ntip3), same(d.Drv_qu), same(d.Drv_nres);
    positive(d.Drv_alpha, base.Drv_alpha);
    same(d.Drv_eta);
    if (d.Kui_pos[1] <= 0) d.Kui_pos[1] = rear_spacing(d);
    if (d.Fsk_data[1].Fsk_n <= 0) d.Fsk_data[1] = d.Fsk_data[0];
    if (d.Doso_data[1].Doso_n <= 0) d.Doso_data[1] = d.Doso_data[0];
}

}  // namespace File_io
