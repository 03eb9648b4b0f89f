// The curtain-wall figure's working data of one drawing: the outline in
// metres and in pixels, and the three kinds of stroke a dimension is made
// of. Pixel values stay in double (whole numbers from the rounding down),
// so a far-off point cannot overflow; the picture box cuts what lies
// outside the picture.
#pragma once

#include <array>
#include <cstdint>

#include "Curtain_draw.h"

namespace figures {

struct Curtain_figure {
    tqr::forms::Picture_box& pic;
    const Curtain_input& in;
    const Curtain_outline& o;
    int16_t font_pix;
    std::array<double, 16> PX{}, PY{};

    // An extension line (no arrowheads) and a dimension line (arrowheads).
    void ext(double x1, double y1, double x2, double y2) { Dim_line(pic, x1, y1, x2, y2, 0); }
    void dim(double x1, double y1, double x2, double y2) { Dim_line(pic, x1, y1, x2, y2, 1); }

    // The value as "0.000" in white, its top-left corner placed by the
    // label's width W in pixels. A value that cannot be shown is left out.
    // Centred above the top edge between points i and j.
    void above(double value, int i, int j);
    // Centred below point `bottom` between points i and j.
    void below(double value, int i, int j, int bottom);
    // Left of the front face, halfway down between points i and j.
    void left(double value, int i, int j);
    // At a given position.
    void at(double value, double x, double y);
};

// The dimension chains of the shape, in drawing order.
void curtain_dimensions(Curtain_figure& f);

}  // namespace figures
