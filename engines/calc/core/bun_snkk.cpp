#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cwdk.h"
#include "eng_shell.h"
#include "jijyu.h"

namespace {

// Room for a work ring; the rings grow later when a step needs more.
void alloc_ring(poi& ring, int count, const char* failure) {
    mal_array(ring.p_int, count, failure);
    ring.n = 0;
}

// An outline the division cannot cut soundly: the run stops rather than
// report a wrong weight.
[[noreturn]] void stop_at(const char* fmt, const zhy& xy, int point) {
    char what[160];
    std::snprintf(what, sizeof what, fmt, xy.x[point], xy.y[point]);
    // The outline is the user's: say where it is given.
    const std::string msg = std::string("（上部工）") + what +
                            "。上部工の形状の点（x, y）を、重ならず時計回りに囲むように入力して下さい";
    err_stop(msg.c_str());
}

[[noreturn]] void cannot_divide(const zhy& xy, int point) {
    stop_at("上部工の形状を分割できません 点(%.3f, %.3f)", xy, point);
}

// Area and first moments of a ring (clockwise counts positive), about the
// origin (ox, oy).
struct Moments {
    double a = 0.0, sx = 0.0, sy = 0.0;
};

Moments ring_moments(const zhy& xy, const poi& ring, double ox, double oy) {
    Moments m;
    for (int k = 0; k < ring.n; ++k) {
        const int i = ring.p_int[k];
        const int j = ring.p_int[(k + 1) % ring.n];
        const double xi = xy.x[i] - ox, yi = xy.y[i] - oy;
        const double xj = xy.x[j] - ox, yj = xy.y[j] - oy;
        const double cr = xi * yj - xj * yi;
        m.a -= cr / 2.0;
        m.sx -= (xi + xj) * cr / 6.0;
        m.sy -= (yi + yj) * cr / 6.0;
    }
    return m;
}

double ring_size(const zhy& xy, const poi& ring) {
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (int k = 0; k < ring.n; ++k) {
        const int i = ring.p_int[k];
        x0 = std::min(x0, xy.x[i]);
        x1 = std::max(x1, xy.x[i]);
        y0 = std::min(y0, xy.y[i]);
        y1 = std::max(y1, xy.y[i]);
    }
    return std::hypot(x1 - x0, y1 - y0);
}

// The pieces of one step and the rest must make up the ring they were cut
// from, in area and in first moments as the weight computation takes them;
// otherwise a cut left the block (an outline the case rules do not fit).
bool step_is_sound(const zhy& xy, const poi& reduced, const snkk_skk& pieces, int from,
                   const poi& rest) {
    if (reduced.n < 3) return true;
    const double ox = xy.x[reduced.p_int[0]], oy = xy.y[reduced.p_int[0]];
    const Moments whole = ring_moments(xy, reduced, ox, oy);
    const Moments left = rest.n >= 3 ? ring_moments(xy, rest, ox, oy) : Moments{};
    Moments cut;
    for (int i = from; i < pieces.count; ++i) {
        double b, h, cx, cy;
        double a = snkk_whm(xy, pieces, i, b, h, cx, cy);
        if (pieces.kind[i] == SNKK_SUBTRACT) a = -a;
        cut.a += a;
        cut.sx += a * (cx - ox);
        cut.sy += a * (cy - oy);
    }
    const double d = 1.0 + ring_size(xy, reduced);
    const double tol_a = 1e-6 * d * d;
    const double tol_s = tol_a * d;
    return std::fabs(whole.a - cut.a - left.a) <= tol_a &&
           std::fabs(whole.sx - cut.sx - left.sx) <= tol_s &&
           std::fabs(whole.sy - cut.sy - left.sy) <= tol_s && left.a >= -tol_a;
}

}  // namespace

void bun_snkk(zhy& xy, const poi& ring, snkk_skk& pieces) {
    pieces.count = 0;
    if (ring.n < 3) return;
    const int room = 2 * ring.n;
    poi w[2], w1, wi, wj;
    alloc_ring(w[0], room, "w[0]->poiのエリアを確保できません(Bunsnkk)");
    alloc_ring(w[1], room, "w[1]->poiのエリアを確保できません(Bunsnkk)");
    alloc_ring(w1, room, "w1->poiのエリアを確保できません(Bunsnkk)");
    alloc_ring(wi, room, "wi->poiのエリアを確保できません(Bunsnkk)");
    alloc_ring(wj, room, "wj->poiのエリアを確保できません(Bunsnkk)");
    std::copy(ring.p_int.begin(), ring.p_int.begin() + ring.n, w[0].p_int.begin());
    w[0].n = ring.n;

    // The case rules assume the clockwise order of the outline.
    const int first = ring.p_int[0];
    const double d = 1.0 + ring_size(xy, ring);
    if (ring_moments(xy, ring, xy.x[first], xy.y[first]).a < -1e-6 * d * d) {
        stop_at("上部工の外形が時計回りではありません 点(%.3f, %.3f)", xy, first);
    }

    // Every step cuts at least one corner off or turns an inclined side into
    // a plumb one, so a sound division ends well within this many steps.
    const int most_steps = 8 * ring.n + 16;
    int cur = 0;
    for (int step = 0;; ++step) {
        const int from = pieces.count;
        const int top = s_bun_snkk(xy, w[cur], w1, wi, wj, pieces, w[1 - cur]);
        if (top < 0) break;
        if (!step_is_sound(xy, w1, pieces, from, w[1 - cur]) || step >= most_steps) {
            cannot_divide(xy, top);
        }
        if (w[1 - cur].n < 3) break;
        cur = 1 - cur;
    }
}
