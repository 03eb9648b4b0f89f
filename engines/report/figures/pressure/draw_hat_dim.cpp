// One interval of the dimension chain beside a pressure drawing: a line or
// an arrow along it, the height text centred on it (texts wider than their
// interval alternate between the two sides of the chain), extension lines.
#include <cmath>
#include <cstring>

#include "hat_layout.h"

namespace {

constexpr int HAT_DIM_GAP = 15;  // between a height text and an extension line
// A text centred in its interval with at least this much room at each end
// stays inside it: set outside, against the next extension line, it reads
// as the neighbouring interval's height.
constexpr int HAT_DIM_MIN_GAP = 8;

}  // namespace

void draw_hat_dim(const Report& rp, FILE* fp, double z1, double z2, int B, int side, int& f, bool first) {
    const int d = hat_dir(side);
    const int x1 = hat_sheet_x(rp, z1), x2 = hat_sheet_x(rp, z2);
    const int D = x2 - x1;
    const int yd = B - 108 * d;
    if (D <= 150)
        pzk_l(fp, x1, yd, x2, yd, 0, 1);
    else
        pzk_y(fp, x1, yd, x2, yd, 50, 30, 2);
    char t[64];
    rep_snprintf(t, sizeof t, "%1.3lf", z1 - z2);
    const int wt = static_cast<int>(std::strlen(t)) * HAT_CS1 / 2;
    int xt = x2 - (D - wt) / 2;
    const int near = side == 0 ? yd + 18 : yd - 78;
    const int far = side == 0 ? yd - 78 : yd + 18;
    int yt;
    if (D >= wt || f == 1) {
        yt = near;
        f = 0;
    } else {
        yt = far;
        f = 1;
    }
    // A text that does not fit between the interval's extension lines
    // stands outside them (it reads from x toward smaller x): beyond the
    // lower end on the far side of the chain, before the upper end on the
    // near side, so that no extension line runs through it.
    if (D < wt + 2 * HAT_DIM_MIN_GAP) xt = yt == far ? x2 + HAT_DIM_GAP + wt : x1 - HAT_DIM_GAP;
    if (std::fabs(z1 - z2) >= HAT_EPS) pzk_k(fp, xt, yt, HAT_CS1, HAT_CS1, 180, 2, "%s", t);
    if (first) pzk_l(fp, x1, B - 12 * d, x1, B - 150 * d, 0, 1);
    pzk_l(fp, x2, B - 12 * d, x2, B - 150 * d, 0, 1);
}
