/*
 * Builds each pile row's transfer matrices in one reused tmat and condenses them to head springs
 * in k.kk.
 */
#include "kui_elm.h"

namespace {
constexpr char kTmatFail[] = "tmat のエリアを確保できません";
}

void set_k124(kui_kiso& k) {
    tmat t;
    for (int i = 0; i < k.hich->n; ++i) {
        mal_array(t.trnsf, k.elm[i].n, kTmatFail);
        mal_array(t.vmat, k.elm[i].n + 1LL, kTmatFail);
        make_trnsf(k.elm[i], t);
        set_vmat(0, 0.0, 0.0, t, k.kk[i]);
    }
}
