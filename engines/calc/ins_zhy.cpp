#include "jijyu.h"

int ins_zhy(zhy& xy, const poi& ring, poi& out, double x, double y, int v) {
    // The new point leads the ring, so it stands between v and v's successor.
    int q = set_xy(xy, x, y);
    const int n = ring.n;
    out.poi.resize(n + 1);
    out.poi[0] = q;
    for (int k = 1; k <= n; ++k) out.poi[k] = ring.poi[(v + k) % n];
    out.n = n + 1;
    return q;
}
