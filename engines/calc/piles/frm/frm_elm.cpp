/*
 * Copies the elements from jiban_no to the end of the pile into a second record, renumbered from
 * 0.
 */
#include "frm.h"

void frm_elm(const kui_elm& A, kui_elm& C, bool h_pile) {
    const int cnt = A.n - A.jiban_no;
    if (h_pile)
        mlkuielm2(C, cnt > 0 ? cnt : 0);
    else
        mlkuielm(C, cnt > 0 ? cnt : 0);
    double len = 0.0;
    for (int i = A.jiban_no, k = 0; i < A.n; ++i, ++k) {
        C.e[k] = A.e[i];
        C.d[k] = A.d[i];
        C.hh[k] = A.hh[i];
        C.kk[k] = A.kk[i];
        C.ii[k] = A.ii[i];
        C.bt[k] = A.bt[i];
        len += A.hh[i];
    }
    C.n = cnt > 0 ? cnt : 0;
    C.tosyutu = A.tosyutu;
    // Depths still count from the pile head: tosyutu 3 with embedded lengths 2 and 5 gives 10.
    C.zentyo = A.tosyutu + len;
}
