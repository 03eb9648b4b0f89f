// Preparing the schematic each time screen 9 is shown: a readiness test,
// the picture's size, the model and the window fitted to it.
#include <algorithm>
#include <cmath>
#include <limits>

#include "Project_input.h"
#include "Section_controls.h"

namespace figures {

namespace {

// Inclinations from the vertical below this, in degrees either way.
constexpr double Axis_limit = 90;

bool positive(double v) { return v > 0; }  // false for NaN

bool row_ready(const Project_input& d, int i) {
    if (!positive(d.Kui_pos[i]) || !positive(d.Kui_len[i]) || !positive(d.Kui_embed[i])) return false;
    // A pile that ends within the superstructure, or lies flat, has no axis
    // below it to draw.
    if (!positive(d.Kui_len[i] - d.Kui_embed[i])) return false;
    if (!(std::abs(d.Kui_angle[i]) < Axis_limit)) return false;
    if (d.Pile_kind == 0) return positive(d.Kui_dia[i]);
    return positive(d.Hsec_h[i]) || positive(d.Hsec_b[i]);
}

}  // namespace

int16_t picture_size(double v) {
    const double r = std::nearbyint(v);
    if (std::isnan(r)) return 0;
    if (!(r >= std::numeric_limits<int16_t>::min())) return std::numeric_limits<int16_t>::min();
    if (r > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(r);
}

bool section_ready(const Project_input& d) {
    if (d.Jbk_n < 1) return false;
    const int rows = std::clamp<int>(d.Pile_rows, 0, Max_pile_rows);
    for (int i = 0; i < rows; ++i)
        if (!row_ready(d, i)) return false;
    return true;
}

bool SetupSection(Section_state& st, const Project_input& d, const tqr::forms::Picture_box& pic) {
    if (!section_ready(d)) return false;
    Section_view& v = st.view;
    v.Pic_left = picture_size(pic.ScaleLeft());
    v.Pic_width = picture_size(pic.ScaleWidth());
    v.Pic_top = picture_size(pic.ScaleTop());
    v.Pic_height = picture_size(pic.ScaleHeight());
    BuildSectionOutline(st.model, d);
    SectionExtents(v, st.model);
    SectionScale(v);
    return true;
}

}  // namespace figures
