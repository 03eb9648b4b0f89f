#include "Local_buckling.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Design_standards.h"

namespace Local_buckling {

namespace {

// Circular tube: the base stress up to the knee, then a straight line in
// R/t down to the upper limit of R/t 200.
struct Tube_consts {
    double base, knee, slope, upper;
};
constexpr Tube_consts TUBE_400{standards::SA_STEEL_400, 50.0, 0.38, 200.0};
constexpr Tube_consts TUBE_490{standards::SA_STEEL_490, 40.0, 0.57, 200.0};

// Plates: the base stress up to the knee, then the elastic buckling stress
// with its margin, k (t/b)^2, down to the upper limit of the ratio.
struct Plate_consts {
    double base, knee, k, upper;
};
// Outstand of a flange (one edge free).
constexpr Plate_consts FLANGE_400{standards::SA_STEEL_400, 12.8, 23000.0, 16.0};
constexpr Plate_consts FLANGE_490{standards::SA_STEEL_490, 11.2, 23000.0, 16.0};
// Web (both edges supported, f = 1).
constexpr Plate_consts WEB_400{standards::SA_STEEL_400, 38.6, 210000.0, 80.0};
constexpr Plate_consts WEB_490{standards::SA_STEEL_490, 33.7, 210000.0, 70.0};

const Tube_consts& tube(Steel_class c) { return c == Steel_class::c400 ? TUBE_400 : TUBE_490; }
const Plate_consts& flange(Steel_class c) { return c == Steel_class::c400 ? FLANGE_400 : FLANGE_490; }
const Plate_consts& web(Steel_class c) { return c == Steel_class::c400 ? WEB_400 : WEB_490; }

double plate_allowable(const Plate_consts& p, double ratio) {
    if (!(ratio > p.knee)) return p.base;
    const double x = std::min(ratio, p.upper);
    // The knee is given to 0.1: the curve may start a little above the base.
    return std::min(p.base, p.k / (x * x));
}

}  // namespace

Steel_class class_of_base(int base) {
    return base == static_cast<int>(standards::SA_STEEL_400) ? Steel_class::c400 : Steel_class::c490;
}

Plate_rule tube_rule(Steel_class c) { return {tube(c).knee, tube(c).upper}; }
Plate_rule flange_rule(Steel_class c) { return {flange(c).knee, flange(c).upper}; }
Plate_rule web_rule(Steel_class c) { return {web(c).knee, web(c).upper}; }

double tube_rt(double d, double t) { return t > 0.0 && d > t ? (d - t) / (2.0 * t) : 0.0; }

double flange_bt(double b, double tf) { return tf > 0.0 ? 0.5 * b / tf : 0.0; }

double web_dt(double h, double tf, double tw) { return tw > 0.0 && h > 2.0 * tf ? (h - 2.0 * tf) / tw : 0.0; }

double tube_allowable(Steel_class c, double rt) {
    const Tube_consts& k = tube(c);
    if (!(rt > k.knee)) return k.base;
    return k.base - k.slope * (std::min(rt, k.upper) - k.knee);
}

double flange_allowable(Steel_class c, double bt) { return plate_allowable(flange(c), bt); }

double web_allowable(Steel_class c, double dt) { return plate_allowable(web(c), dt); }

double base_of(Steel_class c) { return tube(c).base; }

bool beyond(const Plate_rule& r, double ratio) { return ratio > r.upper; }

std::string tube_formula(Steel_class c, double rt, double value) {
    const Tube_consts& k = tube(c);
    if (!(rt > k.knee)) return "";
    char buf[160];
    std::snprintf(buf, sizeof buf, "σcal = %.0f - %.2f x (%.3f - %.0f) = %.1f", k.base, k.slope,
                  std::min(rt, k.upper), k.knee, value);
    return buf;
}

double pile_wall_minimum(double d_mm, double t_mm) {
    const double of_d = PILE_WALL_MIN_OF_D * d_mm;
    const double need = std::max(PILE_WALL_MIN_MM, of_d);
    return t_mm < need ? need : 0.0;
}

std::string h_section_error(double h, double b, double tw, double tf, int base) {
    const Steel_class c = class_of_base(base);
    char buf[200];
    const double bt = flange_bt(b, tf);
    if (beyond(flange_rule(c), bt)) {
        std::snprintf(buf, sizeof buf,
                      "フランジの突出幅と板厚の比 b/t = %.2f が上限 %.0f を超えています (道路橋示方書 自由突出板の局部座屈)",
                      bt, flange_rule(c).upper);
        return buf;
    }
    const double dt = web_dt(h, tf, tw);
    if (beyond(web_rule(c), dt)) {
        std::snprintf(buf, sizeof buf,
                      "ウェブの幅と板厚の比 d/tw = %.2f が上限 %.0f を超えています (道路橋示方書 両縁支持板の局部座屈)",
                      dt, web_rule(c).upper);
        return buf;
    }
    return "";
}

}  // namespace Local_buckling
