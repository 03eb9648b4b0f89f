#include "jijyu.h"

int ins_zhy(zhy& xy, const poi& ring, poi& out, double x, double y, int v) {
    // The new point leads the ring, so it stands between v and v's successor.
    int q = set_xy(xy, x, y);
    const int n = ring.n;
    out.p_int.resize(n + 1);
    out.p_int[0] = q;
    for (int k = 1; k <= n; ++k) out.p_int[k] = ring.p_int[(v + k) % n];
    out.n = n + 1;
    return q;
}
