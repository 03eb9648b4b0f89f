#include <cmath>

#include "jijyu.h"

namespace {

struct Walk {
    const zhy& xy;
    const poi& ring;
    int at(int pos) const {
        const int n = ring.n;
        return ring.p_int[((pos % n) + n) % n];
    }
    double x(int pos) const { return xy.x[at(pos)]; }
    double y(int pos) const { return xy.y[at(pos)]; }
};

// x where the line through the two ring positions reaches height y0; a level
// segment reaches it at its first point.
double x_at_level(const Walk& w, int from, int to, double y0) {
    const double dy = w.y(to) - w.y(from);
    if (dy == 0.0) return w.x(from);
    return w.x(from) + (y0 - w.y(from)) * (w.x(to) - w.x(from)) / dy;
}

// y where the line through the two ring positions meets the vertical x0; a
// plumb segment meets it at its first point.
double y_at_plumb(const Walk& w, int from, int to, double x0) {
    const double dx = w.x(to) - w.x(from);
    if (dx == 0.0) return w.y(from);
    return w.y(from) + (x0 - w.x(from)) * (w.y(to) - w.y(from)) / dx;
}

}  // namespace

int snkk_trr(const zhy& xy, const poi& ring, int i1, int i2, int direction, int second) {
    const Walk w{xy, ring};
    const int n = ring.n;
    const bool forward = direction == SNKK_FORWARD;
    const int ref = forward ? i1 : i2;
    const double y0 = forward ? w.y(i1 - 1) : w.y(i2 + 1);
    const double x0 = w.x(ref);
    const int step = forward ? 1 : -1;
    auto beyond = [&](double x) { return forward ? x < x0 : x > x0; };

    // First walk: does the outline beyond the cut come down to the reference
    // level without passing the reference vertex?
    int prev = forward ? i2 : i1;
    for (int k = 0; k < n; ++k) {
        const int v = prev + step;
        if (beyond(w.x(v))) return 0;
        if (w.y(v) <= y0) {
            if (beyond(x_at_level(w, prev, v, y0))) return 0;
            break;
        }
        prev = v;
    }
    if (!second) return 1;

    // Second phase: on the far side of the reference vertex, does the outline
    // pass under it below the reference level?
    const int d = forward ? i1 - 2 : i2 + 2;
    const double yd = w.y(d);
    const bool d_beyond = forward ? !(w.x(d) >= x0) : !(w.x(d) < x0);
    constexpr double tie = 0.0001;
    if (std::fabs(y0 - yd) < tie && !d_beyond) return 1;
    if (y0 - yd < tie) return 0;
    prev = d;
    for (int k = 0; k < n; ++k) {
        const int v = prev - step;
        if (w.y(v) > y0) return 0;
        if (forward ? w.x(v) >= x0 : w.x(v) <= x0) {
            return y_at_plumb(w, prev, v, x0) < y0 ? 2 : 0;
        }
        prev = v;
    }
    return 0;
}
