// Plane geometry on figure commands in sheet units, for tests that check
// that a line keeps clear of a text or of another line.
#pragma once

#include <vector>

#include "chapter_harness.h"
#include "fig_labels.h"

namespace report_test {

// A box on the sheet; top is the smaller y.
struct Rect {
    double left, top, right, bottom;
};

// Whether the segment of a line command (its first four integers: x1 y1 x2
// y2) passes through the inside of the box; a segment that only touches the
// box or runs along one of its edges does not.
bool passes_through(const PzkCommand& line, const Rect& r);
// Whether the segment (x1, y1)-(x2, y2) runs through the inside of the box
// x0 < x < x1b, y0 < y < y1b (Liang and Barsky's clipping).
bool segment_in_box(double x1, double y1, double x2, double y2, double x0, double x1b, double y0, double y1b);

// Whether two segments cross or touch (an end on the other included).
bool segments_meet(const FigSeg& a, const FigSeg& b);

// The arc of an arc command ("P": its first point counterclockwise on the
// sheet to its second about the centre) as fine chords.
std::vector<FigSeg> arc_chords(const PzkCommand& arc);

}  // namespace report_test
