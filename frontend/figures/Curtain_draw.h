// The curtain-wall section of screen 4's inner tab 1 on pic_gm13: the
// outline of the chosen shape to scale, the front pile as two circles when
// the piles are steel pipes, and a dimension chain with its value for every
// dimension of the shape. It checks the entered shape and changes nothing.
#pragma once

#include <array>
#include <cstdint>

#include "Picture_box.h"

namespace screens {
class Screens;
}

namespace figures {

// What the figure is drawn from, as the screen holds it at that moment.
struct Curtain_input {
    int16_t type = 5;  // shape Type-1 .. Type-5
    // The dimension boxes a .. e, n (Type-1) or f (Types 4 and 5), g, and
    // the distance from the front face to the pile centre; metres.
    double a = 0, b = 0, c = 0, d = 0, e = 0, nf = 0, g = 0, p = 0;
    int16_t pile_kind = 0;  // 0 steel pipe
    double D = 0, T = 0;    // front pile's outer diameter and wall thickness, mm
};

// The shape's closed outline in metres (y upward; point 0 is the top left
// corner of the front face). Type-1 takes its d and e from Slope_round.
struct Curtain_outline {
    int n = 0;
    std::array<double, 16> X{}, Y{};
};
Curtain_outline curtain_outline(const Curtain_input& in);

// Draws the figure. Returns false and leaves the picture as it was when a
// dimension the shape needs is zero.
bool Curtain_draw(tqr::forms::Picture_box& pic, const Curtain_input& in, int16_t font_pix);

// A dimension or extension line in light green; arrowheads at both ends
// (7 pixels long, 3 to each side) when `arrows` is 1. A line whose ends
// share their x is vertical, any other is taken as horizontal.
void Dim_line(tqr::forms::Picture_box& pic, double x1, double y1, double x2, double y2, int16_t arrows);

// The input of the figure from screen 4's shape options and dimension boxes
// and the front pile of the record.
Curtain_input curtain_input(const screens::Screens& s);

}  // namespace figures
