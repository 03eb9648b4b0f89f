#include "jijyu.h"

void del_poi(int ps, int pe, const poi& ring, poi& out) {
    // The vertices strictly between ps and pe are cut off with a piece.
    const int n = ring.n;
    out.p_int.resize(n > 0 ? n : 1);
    out.n = 0;
    out.p_int[out.n++] = ring.p_int[ps];
    for (int i = pe; i != ps; i = (i + 1) % n) out.p_int[out.n++] = ring.p_int[i];
}
