#include "Pile_spacing.h"

#include <algorithm>
#include <cmath>

#include "Half_away.h"

namespace Input_ranges {
namespace {

constexpr double Pi = 3.14159265358979;

double rad(double degrees) { return degrees * Pi / 180; }

// Half the section's width along the row in a horizontal plane.
double half_width(const Pile_axis& p) { return p.width / 2 / std::cos(rad(p.angle)); }

// The depths below the underside of the pile's head and tip (m).
double head_depth(const Pile_axis& p) { return -p.embed * std::cos(rad(p.angle)); }
double tip_depth(const Pile_axis& p) { return (p.length - p.embed) * std::cos(rad(p.angle)); }

// The rear axis lies spacing - z (tan a_rear - tan a_front) behind the front
// one at the depth z: what a depth takes from the spacing.
double closing(const Pile_axis& front, const Pile_axis& rear, double z) {
    return z * (std::tan(rad(rear.angle)) - std::tan(rad(front.angle)));
}

std::string m3(double v) { return half_away::printed_text(v, 3); }

}  // namespace

double Rows_apart_spacing(const Pile_axis& front, const Pile_axis& rear) {
    const double top = std::max(head_depth(front), head_depth(rear));
    const double bottom = std::min(tip_depth(front), tip_depth(rear));
    double worst = closing(front, rear, 0.0);
    if (top < bottom) worst = std::max({worst, closing(front, rear, top), closing(front, rear, bottom)});
    return half_width(front) + half_width(rear) + worst;
}

std::string Rows_apart(double spacing, const Pile_axis& front, const Pile_axis& rear) {
    const double least = Rows_apart_spacing(front, rear);
    // A spacing as printed (to the mm) against the least one to 0.1 mm:
    // two piles that just touch are apart.
    if (spacing >= least - 0.00005) return "";
    return std::string(Rows_apart_text) + "\r杭間隔 ： " + m3(spacing) + "m　前杭の幅 ： " + m3(front.width) +
           "m　後杭の幅 ： " + m3(rear.width) + "m　傾斜角 ： " + m3(front.angle) + "度、" + m3(rear.angle) +
           "度\r杭間隔は " + m3(std::ceil(least * 1000 - 1e-6) / 1000) + "m 以上の値を入力して下さい";
}

}  // namespace Input_ranges
