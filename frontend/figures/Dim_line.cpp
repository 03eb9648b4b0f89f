/*
 * Draws a dimension line, then two short strokes for each requested arrowhead, oriented by the end
 * points.
 */
#include "Curtain_draw.h"

namespace figures {

namespace {

constexpr double Head_length = 7;  // pixels along the line
constexpr double Head_half = 3;    // pixels to each side

}  // namespace

void Dim_line(tqr::forms::Picture_box& pic, double x1, double y1, double x2, double y2, int16_t arrows) {
    const QColor green = tqr::forms::QBColor(10);
    pic.Line(x1, y1, x2, y2, green);
    if (arrows != 1) return;
    const double L = Head_length, H = Head_half;
    if (x1 == x2) {
        // Both heads point outward only if y1 is the smaller y.
        pic.Line(x1 - H, y1 + L, x1, y1, green);
        pic.Line(x1, y1, x1 + H, y1 + L, green);
        pic.Line(x2 - H, y2 - L, x2, y2, green);
        pic.Line(x2, y2, x2 + H, y2 - L, green);
        return;
    }
    // Here x1 must be the left end: for 10 to 50 the strokes reach inward to 17 and 43.
    pic.Line(x1 + L, y1 - H, x1, y1, green);
    pic.Line(x1, y1, x1 + L, y1 + H, green);
    pic.Line(x2 - L, y2 - H, x2, y2, green);
    pic.Line(x2, y2, x2 - L, y2 + H, green);
}

}  // namespace figures
