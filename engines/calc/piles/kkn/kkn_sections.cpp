#include "kkn.h"

void kkn_sections(k_nre& r, const kkn_elms& A, const kkn_elms& B) {
    if (B.n > 0) {
        r.d[0] = B.d[0];
        r.a[0] = B.a[0];
        r.i[0] = B.ii[0];
    }
    // The upper zone: as far down as the head's wall thickness reaches.
    double zone = 0.0;
    for (int j = 0; j < B.n && B.t[j] == B.t[0]; ++j) zone += B.hh[j];
    double smallest = 99999.9999, len = 0.0;
    for (int j = 0; j < A.n; ++j) {
        len += A.hh[j];
        if (len > zone) break;
        if (A.d[j] <= smallest) {
            smallest = A.d[j];
            r.d[1] = A.d[j];
            r.a[1] = A.a[j];
            r.i[1] = A.ii[j];
        }
    }
}
