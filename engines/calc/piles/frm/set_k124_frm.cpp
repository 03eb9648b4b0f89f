#include "frm.h"

namespace {
constexpr char kTmatFail[] = "tmat のエリアを確保できません";
}

// The frame carries the protruding part itself: the springs are those of the
// embedded part at the ground surface.
void set_k124_frm(kui_kiso& k) {
    tmat t;
    for (int i = 0; i < k.hich->n; ++i) {
        const kui_elm& C = k.elm_g[i];
        mal_array(t.trnsf, C.n, kTmatFail);
        mal_array(t.vmat, C.n + 1LL, kTmatFail);
        make_trnsf(C, t);
        set_vmat(0, 0.0, 0.0, t, k.kk[i]);
    }
}
