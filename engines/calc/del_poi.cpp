#include "jijyu.h"

void del_poi(int ps, int pe, const poi& ring, poi& out) {
    // The vertices strictly between ps and pe are cut off with a piece.
    const int n = ring.n;
    out.poi.resize(n > 0 ? n : 1);
    out.n = 0;
    out.poi[out.n++] = ring.poi[ps];
    for (int i = pe; i != ps; i = (i + 1) % n) out.poi[out.n++] = ring.poi[i];
}
