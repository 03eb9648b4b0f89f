// The curve p(z) = 2 a sqrt(lv - z), drawn interval by interval from the
// water level down as a chain of short lines 0.01 m apart, dashed on the
// intervals whose pressure does not act on the member of the figure.
#include <cmath>
#include <string>

#include "dsa_draw.h"

namespace {

constexpr double DSA_STEP = 0.01;  // m between the points of the curve
constexpr int DSA_DASH = 20;       // sheet units of a dash and of a gap

int curve_y(const Report& rp, int B, double p, int side) { return B + hat_dir(side) * pzk_trunc(p * rp.hat_pscale); }

void curve_interval(const Report& rp, FILE* fp, const Dsa& d, double top, double bottom, int type, int B, int side) {
    // An interval deeper than any water a structure stands in comes from a
    // damaged level or depth: its points would fill the disk before the
    // loop ended (or, where a step no longer changes z, never end).
    const std::string what = rep_format("動水圧の曲線（%.6g m から %.6g m まで）", top, bottom);
    const int n = pzk_steps(fp, (top - bottom) / DSA_STEP, PZK_MAX_STEPS, what.c_str());
    const int x_top = hat_sheet_x(rp, top);
    int px = x_top, py = curve_y(rp, B, dsa_curve_p(d, top), side);
    // The points come by repeated subtraction from the top, as long as they
    // stay above the interval's bottom; the bottom itself starts the next one.
    // Repeated subtraction may reach one point more than the quotient says.
    int i = 0;
    for (double z = top; z > bottom && i <= n + 1; z -= DSA_STEP, ++i) {
        const int x = hat_sheet_x(rp, z), y = curve_y(rp, B, dsa_curve_p(d, z), side);
        if (type == 0 || ((x - x_top) / DSA_DASH) % 2 == 0) pzk_l(fp, px, py, x, y, 0, 1);
        px = x, py = y;
    }
}

}  // namespace

const Dsa* dsa_side(const Report& rp, int side) {
    if (side < 0 || side >= static_cast<int>(rp.dsa.size())) return nullptr;
    return &rp.dsa[side];
}

double dsa_curve_p(const Dsa& d, double z) {
    const double depth = d.lv - z;
    return depth > 0.0 ? 2.0 * d.r[9] * std::sqrt(depth) : 0.0;
}

void draw_dsa_curve(const Report& rp, FILE* fp, const DsaBreaks& b, int B, int k, int side) {
    const Dsa* d = dsa_side(rp, side);
    if (d == nullptr || !(d->r[5] > 0.0) || d->r[9] == 0.0 || b.n < 2) return;
    const int dir = hat_dir(side);
    const int E = side == 0 ? rp.hat_pos[1] : rp.hat_pos[8];
    for (int i = 0; i + 1 < b.n; ++i) pzk_l(fp, hat_sheet_x(rp, b.z[i]), B, hat_sheet_x(rp, b.z[i + 1]), B, b.t[i], 1);
    for (int i = 0; i + 1 < b.n; ++i) curve_interval(rp, fp, *d, b.z[i], b.z[i + 1], b.t[i], B, side);
    // Every breakpoint below the water level: ordinate, leader and value;
    // the sea bed's only where the pressure above it acts on the member,
    // so that no value is read as a load the member does not take (SAMPLE's
    // 91.468 kN/m at the sea bed, under a curtain wall that ends 7 m above).
    for (int i = 1; i < b.n; ++i) {
        if (i == b.n - 1 && b.t[i - 1] != 0) continue;
        const double p = dsa_curve_p(*d, b.z[i]);
        const int x = hat_sheet_x(rp, b.z[i]), y = curve_y(rp, B, p, side);
        pzk_l(fp, x, B, x, y, 0, 1);
        pzk_l(fp, x, y + 30 * dir, x, E + 510 * dir, 0, 1);
        put_hat_value(rp, fp, x - 12, side == 0 ? E + 480 : E - 30, p, k);
    }
    int f = 0;
    for (int i = 0; i + 1 < b.n; ++i) draw_hat_dim(rp, fp, b.z[i], b.z[i + 1], B, side, f, i == 0);
}
