#include <cmath>

#include "frm.h"

void frm_state_below(const kui_elm& C, const std::vector<frm_seg>& seg, double x, kui_state& out) {
    // A depth on an element boundary belongs to the element above it.
    x -= 1e-5;
    if (std::fabs(x - C.tosyutu) < 1e-5) x = C.tosyutu;
    double s = C.tosyutu;
    int k = 0;
    while (k < C.n - 1 && C.hh[k] < x - s) s += C.hh[k++];
    // The element's state starts from its first piece; an element of zero
    // length has no piece, and the next one with a piece takes over.
    for (; k < C.n; ++k) {
        for (const frm_seg& p : seg) {
            if (p.seg != k) continue;
            tmat_x_v3(C.bt[k], x - s, C.e[k] * C.ii[k], p.z0, out);
            return;
        }
        s += C.hh[k];
    }
    out = kui_state{};
}
