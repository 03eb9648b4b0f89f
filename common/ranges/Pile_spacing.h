// Two pile rows stand apart: the rear pile behind the front one, clear of it
// along both piles. A spacing below the two half widths puts one pile inside
// the other (the frame and the figures then hold one pile where the design
// has two). The run's input checks, the calculation engine's reader and the
// proposal of a new rear row take the same rule.
#pragma once

#include <string>

namespace Input_ranges {

// One pile row as the rule sees it (the document's values).
struct Pile_axis {
    double width;   // m: across the row, the outer diameter (an H-section's width along the row)
    double angle;   // degrees from the vertical; a positive angle turns the tip towards the front
    double embed;   // m: the head's embedment above the superstructure's underside, along the pile
    double length;  // m: the pile's length with its embedment
};

inline constexpr const char* Rows_apart_text = "前杭と後杭が重なっています（杭間隔が２本の杭の外形の離れより小さい）";

// The least centre spacing at the underside (m) that keeps the two piles
// clear wherever both stand, from the higher head to the shallower tip.
// Each pile's section in a horizontal plane is its outline stretched by
// 1 / cos of its angle along the row, so the two touch when their axes lie
// the sum of those half widths apart; the axes' distance changes linearly
// with the depth, so the two ends of the common depth and the underside
// decide. The corroded outline lies inside the outer one: the outer one
// governs.
double Rows_apart_spacing(const Pile_axis& front, const Pile_axis& rear);

// "" when `spacing` (m, the rear pile behind the front one at the underside)
// is at least that spacing, else the words with the values and what to change.
std::string Rows_apart(double spacing, const Pile_axis& front, const Pile_axis& rear);

}  // namespace Input_ranges
