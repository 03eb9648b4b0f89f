/*
 * Prints a record as a title, a count line, two lines per element and a closing line of totals.
 */
#include <cstdio>

#include "p_cwall.h"

void p_jijyu(std::FILE* fp, const jijyu* rec, const char* title) {
    sik_put(fp, "$jijyu.h   %s\n", title);
    if (rec == nullptr) {
        // A null record reads as a count of 0, just like a record without elements.
        sik_put(fp, "0  0.0\n");
        return;
    }
    const jijyu& j = *rec;
    sik_put(fp, "%d  %f\n", j.count, j.kh);
    if (j.count <= 0) return;  // no element: no totals line either
    for (int i = 0; i < j.count; ++i) {
        sik_put(fp, "%d %d %f %f %f %f\n", j.kind[i], j.shape[i], j.b[i], j.h[i], j.w0[i], j.wt[i]);
        sik_put(fp, "%f %f %f %f %f %f\n", j.x[i], j.mw[i], j.kw[i], j.y[i], j.mkw[i], j.yc[i]);
    }
    sik_put(fp, "%f %f %f %f\n", j.W, j.kW, j.MW, j.MkW);
}
