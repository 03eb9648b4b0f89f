#include "kui_elm.h"

void make_trnsf(const kui_elm& r, tmat& t) {
    t.n = r.n;
    t.sentan = r.sentan;
    t.tosyutu = r.tosyutu;
    t.zentyo = r.zentyo;
    t.trnsf.assign(static_cast<std::size_t>(r.n), {});
    t.vmat.assign(static_cast<std::size_t>(r.n) + 1, {});
    for (int i = 0; i < r.n; ++i) set_tmat(r.bt[i], r.hh[i], r.e[i] * r.ii[i], t.trnsf[i]);
}
