#include <algorithm>
#include <cmath>

#include "cwdk.h"
#include "jijyu.h"

namespace {

// Any other triangle: the longest side as width, the height from Heron's
// area, the centroid where two medians cross.
void general_triangle(const zhy& xy, int a, int b, int c, double& w, double& h, double& cx,
                      double& cy) {
    const double xa = xy.x[a], ya = xy.y[a], xb = xy.x[b], yb = xy.y[b], xc = xy.x[c], yc = xy.y[c];
    double d1, d2, d3, ang;
    get_len_ang(xa, ya, xb, yb, d1, ang);
    get_len_ang(xb, yb, xc, yc, d2, ang);
    get_len_ang(xc, yc, xa, ya, d3, ang);
    const double s = (d1 + d2 + d3) / 2.0;
    // Rounding can leave a flat triangle's product a little below zero.
    const double area2 = s * (s - d1) * (s - d2) * (s - d3);
    const double area = area2 > 0.0 ? std::sqrt(area2) : 0.0;
    w = std::max({d1, d2, d3});
    h = w > 0.0 ? 2.0 * area / w : 0.0;
    if (!(area > 0.0)) {
        // A flat triangle has no crossing of medians; it weighs nothing.
        cx = (xa + xb + xc) / 3.0;
        cy = (ya + yb + yc) / 3.0;
        return;
    }
    double la, ta, lb, tb;
    get_len_ang(xa, ya, (xb + xc) / 2.0, (yb + yc) / 2.0, la, ta);
    get_len_ang(xb, yb, (xa + xc) / 2.0, (ya + yc) / 2.0, lb, tb);
    crs_line(xa, ya, ta, xb, yb, tb, cx, cy);
}

}  // namespace

void set_whm(const gaibu& g, int no, const zhy& xy, double w0, const snkk_skk& pieces, jijyu& rec,
             int shift) {
    const double x0 = xy.x[no], y0 = xy.y[no];
    // The count rules: a record whose count was reset starts again from 0.
    for (auto* a : {&rec.kind, &rec.shape}) a->resize(rec.count);
    for (auto* a : {&rec.b, &rec.h, &rec.w0, &rec.wt, &rec.x, &rec.mw, &rec.kw, &rec.y, &rec.yc,
                    &rec.mkw}) {
        a->resize(rec.count);
    }
    for (int i = 0; i < pieces.count; ++i) {
        double b, h, cx, cy;
        const auto& v = pieces.vertex[i];
        if (pieces.shape[i] == SNKK_TRIANGLE && whm_case(xy, v[0], v[1], v[2]) == 4) {
            general_triangle(xy, v[0], v[1], v[2], b, h, cx, cy);
        } else {
            snkk_whm(xy, pieces, i, b, h, cx, cy);
        }
        const double yc = cy - y0;
        rec.kind.push_back(pieces.kind[i]);
        rec.shape.push_back(pieces.shape[i]);
        rec.w0.push_back(w0);
        rec.b.push_back(b);
        rec.h.push_back(h);
        rec.x.push_back(cx - x0);
        rec.yc.push_back(yc);
        rec.y.push_back(yc + shift * g.dosit_ten);
        rec.wt.push_back(0.0);
        rec.mw.push_back(0.0);
        rec.kw.push_back(0.0);
        rec.mkw.push_back(0.0);
        ++rec.count;
    }
}
