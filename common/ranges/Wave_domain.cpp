#include "Wave_domain.h"

#include <algorithm>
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

double Wave_length(double period, double depth) {
    if (!(period > 0) || !(depth > 0)) return 0.0;
    constexpr double pi = std::numbers::pi;
    const double l0 = standards::GRAVITY * period * period / 2.0 / pi;
    // The root lies between L0 tanh(2 pi h / L0) and the smaller of L0 and
    // the shallow-water length T sqrt(g h): the residual grows with L and
    // changes its sign between them, in deep water as in shallow. (A walk
    // down from the shallow-water length in tenths of it found no sign
    // change once h / L passed about 4, and bisected outside the root: T 1 s
    // over 14.8 m gave 2.409 m for 1.561.)
    auto residual = [&](double l) { return l - l0 * std::tanh(2.0 * pi * depth / l); };
    double la = l0 * std::tanh(2.0 * pi * depth / l0);
    double lb = std::min(l0, period * std::sqrt(standards::GRAVITY * depth));
    // Halved down to the last digits of a double, far below the millimetre
    // the length is taken to.
    for (int i = 0; i < 200 && lb - la > 1e-12 * lb; ++i) {
        const double lm = (la + lb) / 2.0;
        (residual(lm) > 0.0 ? lb : la) = lm;
    }
    return (la + lb) / 2.0;
}

namespace {

// To the millimetre, as the calculation rounds a computed value (its
// rnd_keta(x, 3), digit for digit).
double Mm(double x) {
    if (x == 0.0 || !std::isfinite(x)) return x;
    const double v = half_away::nearest_whole(std::fabs(x) * 1000.0) / 1000.0;
    return x < 0.0 ? -v : v;
}

}  // namespace

bool Standing_wave(double depth_over_mound, double h13) { return Mm(depth_over_mound) / 2.0 > Mm(h13); }

Trough_level Trough_of(const Trough_wave& w) {
    Trough_level t;
    t.standing = Standing_wave(w.depth_over_mound, w.h13);
    if (t.standing) {
        t.H = Mm(w.height);
        if (!w.fishing_port) {
            t.e = Mm(0.5 * t.H);
        } else if (w.length > 0 && w.depth > 0) {
            constexpr double pi = std::numbers::pi;
            t.e = Mm(pi * t.H * t.H / w.length / std::tanh(2.0 * pi * w.depth / w.length));
        }
    } else {
        t.H = w.height;
        t.e = Mm(0.5 * t.H);
    }
    t.gap = t.H - t.e;
    return t;
}

std::string Wave_trough_error(const Trough_wave& w, bool trough_switch) {
    if (!(w.height > 0)) return "";
    const Trough_level t = Trough_of(w);
    if (t.standing && w.fishing_port && (!(w.length > 0) || !(w.depth > 0))) return "";
    if (t.gap > 0.0) return "";
    if (t.standing && w.fishing_port) {
        return "重複波の引き波の深さ H-e = " + Shown(t.gap) + " m が 0 以下です（波高 H = " + Shown(t.H) +
               " m、波長 L = " + Shown(w.length) + " m、水深 h = " + Shown(w.depth) +
               " m、e = δ0 = πH^2/L・coth(2πh/L) = " + Shown(t.e) +
               " m）。波の谷が静水面より下にできず、引き波の波圧は求まりません（水深と波長に比べて波が高く、重複波として立ちません）。"
               "波高、周期（波長）、潮位と地盤高（マウンド天端高）を見直" +
               std::string(trough_switch ? "すか、この潮位の引き波ＳＷを「検討しない」として下さい" : "して下さい");
    }
    return "引き波の深さ H-e = " + Shown(t.gap) + " m が 0 以下です（波高 H = " + Shown(t.H) + " m、e = 0.5H = " + Shown(t.e) +
           " m、いずれも mm 単位）。波の谷の深さが 1 mm に満たず、引き波の波圧は求まりません。"
           "波高は 0.002 m 以上とするか、この潮位の引き波ＳＷを「検討しない」として下さい";
}

std::string Plate_trough_error(const Trough_wave& w) {
    if (!w.fishing_port || !Trough_of(w).standing) return "";
    return Wave_trough_error(w, false);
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
