/*
 * Measures one piece from three of its vertices: base, height and centroid through the references,
 * area as the result. A rectangle is worked out directly. A triangle goes through whm_case, whose
 * number tells which vertex holds the right angle; the centroid then lies a third of each leg from
 * it.
 */
#include <algorithm>
#include <cmath>

#include "jijyu.h"

namespace {

double side(const zhy& xy, int i, int j) {
    return std::hypot(xy.x[j] - xy.x[i], xy.y[j] - xy.y[i]);
}

}  // namespace

double snkk_whm(const zhy& xy, const snkk_skk& pieces, int i, double& b, double& h, double& cx,
                double& cy) {
    const auto& v = pieces.vertex[i];
    const int pa = v[0], pb = v[1], pc = v[2];
    const double xa = xy.x[pa], ya = xy.y[pa];
    const double xb = xy.x[pb], yb = xy.y[pb];
    const double xc = xy.x[pc], yc = xy.y[pc];
    if (pieces.shape[i] == SNKK_RECTANGLE) {
        b = xc - xb;
        h = yb - ya;
        cx = xa + b / 2.0;
        cy = ya + h / 2.0;
        return b * h;
    }
    switch (whm_case(xy, pa, pb, pc)) {
    case 1:
        b = xc - xb;
        h = yc - ya;
        cx = xa - b / 3.0;
        cy = yc - h / 3.0;
        break;
    case 2:
        b = xc - xb;
        h = yb - ya;
        cx = xa + b / 3.0;
        cy = yb - h / 3.0;
        break;
    case 3:
        b = xc - xa;
        h = yb - yc;
        cx = xc - b / 3.0;
        cy = ya + h / 3.0;
        break;
    case 4: {
        // Any other triangle: base the longest side, height from Heron's
        // area; it always adds.
        const double d1 = side(xy, pa, pb), d2 = side(xy, pb, pc), d3 = side(xy, pc, pa);
        const double s = (d1 + d2 + d3) / 2.0;
        const double area2 = s * (s - d1) * (s - d2) * (s - d3);
        // A flat triangle can round to a product just below zero, and its square root would be
        // NaN.
        const double area = area2 > 0.0 ? std::sqrt(area2) : 0.0;
        b = std::max({d1, d2, d3});
        h = b > 0.0 ? 2.0 * area / b : 0.0;
        cx = (xa + xb + xc) / 3.0;
        cy = (ya + yb + yc) / 3.0;
        break;
    }
    default:
        // Right angle at a. Legs keep their signs: a(0,0), b(0,3), c(6,0) gives area 9 and
        // centroid (2,1), but c(-6,0) gives -9 and (-2,1).
        b = xc - xa;
        h = yb - ya;
        cx = xa + b / 3.0;
        cy = ya + h / 3.0;
        break;
    }
    return b * h / 2.0;
}
