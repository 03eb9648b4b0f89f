#include "Wave_domain.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "Design_standards.h"
#include "Input_ranges.h"
#include "Half_away.h"

namespace Input_ranges {

double Deep_water_length(double period) {
    return standards::GRAVITY * period * period / (2.0 * std::numbers::pi);
}

double Deep_water_length_of(double length, double depth) {
    if (!(length > 0) || !(depth > 0)) return 0.0;
    return length / std::tanh(2.0 * std::numbers::pi * depth / length);
}

namespace {

// A length as the message shows it: three decimals, three significant
// digits below 1 m (a period of hundredths of a second gives millimetres).
std::string Metres_shown(double v) {
    if (std::fabs(v) >= 1.0) return Shown(v);
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", v);
    return text;
}

}  // namespace

std::string Wave_steepness_error(double height, int length_switch, double period, double length, double depth) {
    const bool from_period = length_switch == 1;
    if (!(height > 0) || (from_period ? !(period > 0) : !(length > 0))) return "";
    const double l0 = from_period ? Deep_water_length(period) : Deep_water_length_of(length, depth);
    if (!(l0 > 0)) return "";
    const double limit = Breaker_index_a * l0;
    if (height <= limit) return "";
    char text[512];
    std::snprintf(text, sizeof text,
                  "波高 %s m が砕波限界 0.17 L0 = %s m を超えています（沖波波長 L0 = %s m、%s）。"
                  "砕けずに進む波はこの高さを超えません。周期（波長）を長くするか、波高を見直して下さい",
                  Shown(height).c_str(), Metres_shown(limit).c_str(), Metres_shown(l0).c_str(),
                  from_period ? "L0 = gT^2/2π" : "L0 = L / tanh(2πh/L)");
    return text;
}

Wave_floor_level Wave_floor(double mound, double ground) {
    const double m = half_away::printed(mound, 3);
    if (m != 0.0 && m > half_away::printed(ground, 3)) return {mound, 3};
    return {ground, 4};
}

std::string Wave_depth_error(double tide, double floor) {
    const double h = half_away::printed(tide, 3) - half_away::printed(floor, 3);
    if (h > 0.0005) return "";
    return "潮位が地盤高（マウンドのあるときはマウンド天端高）以下にあり、水深 h = " +
           Shown(h) + " m が 0 以下です。波長・波圧は水深が 0 より大きくなければ求まりません。潮位はこの高さより高い値を入力して下さい";
}

}  // namespace Input_ranges
