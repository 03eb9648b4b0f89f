#include <algorithm>
#include <cmath>
#include <numbers>

#include "Design_standards.h"
#include "Half_away.h"

namespace standards {
namespace {

// The rounding noise of an embedment summed over layers: two ratios closer
// than this are equal.
constexpr double ALPHA_EPS = 1e-9;
constexpr double ALPHA_UNITS = 10000.0;

}  // namespace

double open_pipe_plug_alpha(double embed, double d) {
    if (!(d > 0.0)) return 0.0;
    const double alpha = std::clamp(embed / (PLUG_FULL_EMBED_D * d), 0.0, 1.0);
    // Down to the four decimals the bearing page prints it with, so that Ru
    // recomputes from the page (3.522 / 7.0 = 0.50314 is taken as 0.5031).
    return std::floor(alpha * ALPHA_UNITS + ALPHA_EPS) / ALPHA_UNITS;
}

double pile_tip_elevation(double head, double length, double batter_deg) {
    return head - length * std::cos(batter_deg * std::numbers::pi / 180.0);
}

double open_pipe_tip_embedment(double tip_elevation, double layer_top, double batter_deg) {
    const double cs = std::cos(batter_deg * std::numbers::pi / 180.0);
    const double depth = layer_top - tip_elevation;
    if (!(depth > 0.0) || !(cs > 0.0)) return 0.0;
    return half_away::nearest_whole(depth / cs * 1000.0) / 1000.0;
}

double open_pipe_alpha_used(double typed, double embed, double d) {
    return std::min(typed, open_pipe_plug_alpha(embed, d));
}

bool open_pipe_alpha_above_supported(double typed, double embed, double d) {
    return typed > open_pipe_plug_alpha(embed, d) + ALPHA_EPS;
}

}  // namespace standards
