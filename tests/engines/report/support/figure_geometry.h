// Plane geometry on figure commands in sheet units, for tests that check
// that a line keeps clear of a text.
#pragma once

#include "chapter_harness.h"

namespace report_test {

// A box on the sheet; top is the smaller y.
struct Rect {
    double left, top, right, bottom;
};

// Whether the segment of a line command (its first four integers: x1 y1 x2
// y2) passes through the inside of the box; a segment that only touches the
// box or runs along one of its edges does not.
bool passes_through(const PzkCommand& line, const Rect& r);

}  // namespace report_test
