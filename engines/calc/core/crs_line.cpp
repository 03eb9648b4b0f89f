#include <cmath>
#include <cstdio>

#include "cwdk.h"

namespace {

struct Line {
    double p, q, c;  // p x + q y + c = 0
};

// Steep lines are written as x = xa + cot t (y - ya), so that tan t never
// grows without bound.
Line coefficients(double xa, double ya, double t) {
    Line l;
    if (std::fabs(std::cos(t)) > 0.17) {
        l.p = -std::tan(t);
        l.q = 1.0;
        l.c = -xa * l.p - ya;
    } else {
        l.p = -1.0;
        l.q = std::cos(t) / std::sin(t);
        l.c = xa - ya * l.q;
    }
    return l;
}

}  // namespace

int crs_line(double x1, double y1, double t1, double x2, double y2, double t2, double& x,
             double& y) {
    const Line a = coefficients(x1, y1, t1);
    const Line b = coefficients(x2, y2, t2);
    const double d = b.q * a.p - a.q * b.p;
    // Parallel lines have no crossing: stop rather than pass on a point at
    // infinity. Lines within 1e-12 rad of each other (one written as the other
    // turned by pi) count as parallel; both coefficient pairs have a unit entry.
    const double scale = (std::fabs(a.p) + std::fabs(a.q)) * (std::fabs(b.p) + std::fabs(b.q));
    const bool parallel = !(std::fabs(d) > 1e-12 * scale);
    double cx = 0.0, cy = 0.0;
    if (!parallel) {
        cx = (a.q * b.c - b.q * a.c) / d;
        cy = (a.c * b.p - b.c * a.p) / d;
    }
    if (parallel || !std::isfinite(cx) || !std::isfinite(cy)) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "(crs_line)  2直線が平行で交点が求まりません t1=%f t2=%f", t1,
                      t2);
        err_stop(msg);
    }
    x = cx;
    y = cy;
    return 0;
}
