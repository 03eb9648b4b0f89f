#include "frm.h"

void frm_set_seg(frm_row& row) {
    const kui_elm& A = *row.A;
    row.seg.clear();
    // The 1 m marks go on from those of the protruding part.
    const double cut0 = 1.0 - (A.tosyutu - to_int(A.tosyutu));
    int last = -1;
    frm_cut(A.hh, A.jiban_no, A.n, cut0, [&](int e, double from, double to) {
        frm_seg s;
        s.seg = e == last ? -1 : e - A.jiban_no;
        last = e;
        s.e = A.e[e];
        s.ii = A.ii[e];
        s.kk = A.kk[e];
        s.bt = A.bt[e];
        s.hh = to - from;
        row.seg.push_back(s);
    });
}
