// Where the items of a page show on the sheet, as the painter draws them:
// the band of a text's characters and the segments of a line, arrow, arc or
// circle. The layout uses it to keep a figure inside its frame, the
// legibility check to find what stands on what.
#pragma once

#include <vector>

#include "vw_model.h"

namespace tqr::viewer {

// Super- and subscripts: glyphs 0.6 of the box high, raised by 38 or 2
// hundredths of the box (the painter's text space), so that in a table
// cell both keep clear of the rules above and below the line.
constexpr double SHIFT_SCALE = 0.6;
constexpr double SUPER_LIFT = 38;
constexpr double SUB_LIFT = 2;

// A text's characters: from its origin (x, y) along u for [s0, s1] (its
// cells, cw for a double-byte character, cw / 2 for a single-byte one) and
// up along v for [h0, h1], the band its glyphs are drawn in.
struct TextBox {
    double ox = 0, oy = 0;
    double ux = 1, uy = 0;   // the run's direction on the sheet
    double vx = 0, vy = -1;  // towards the tops of its characters
    double s0 = 0, s1 = 0, h0 = 0, h1 = 0;
};
TextBox text_box(const TextItem& t);

// The sheet point at (s, h) of a text's box.
inline void box_point(const TextBox& b, double s, double h, double* x, double* y) {
    *x = b.ox + s * b.ux + h * b.vx;
    *y = b.oy + s * b.uy + h * b.vy;
}

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// What an item draws as straight pieces (an arc or circle as short chords,
// an arrow as its shaft and the sides of its head); none for a text.
void item_segments(const Item& item, std::vector<Segment>* out);

// The smallest upright rectangle around what an item draws.
struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
};
Bounds item_bounds(const Item& item);

}  // namespace tqr::viewer
