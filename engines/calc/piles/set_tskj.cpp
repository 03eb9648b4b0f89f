#include "set_tskj.h"

#include "chk_cw_reach.h"

namespace {

// Wave loads of superstructure case w into the lists: the user list when it
// has segments, else the builder of the formula and the case kind. side >= 0
// chooses the Goda builder by the side of a pile load case instead.
void wave_loads(tskj_ctx& x, const tskj_recs& r, int w, int side, int& cnt) {
    const gaibu& g = x.g;
    if (r.tohen && r.tohen[w][1].n > 0) {
        set_tskj_user(x, r.tohen[w][1], w, cnt);
        return;
    }
    const int kind = g.case_kind[w];
    if (g.hats_sw == 1) {
        const bool trough = side >= 0 ? side != 0 : kind == 2;
        if (trough) set_tskj_goda_t(x, *r.aids[w], w, cnt);
        else set_tskj_goda(x, *r.aids[w], w, cnt);
        return;
    }
    if (kind == 2 || kind == 4) {
        set_tskj_tani(x, *r.gyo[w], w, cnt);
    } else if (kind == 3) {
        set_tskj_saiha(x, *r.sihs[w], w, cnt);
    } else if (g.hats_sw == 2) {
        set_tskj_kuroda(x, *r.gyo[w], w, cnt);
    } else {
        set_tskj_soi(x, *r.sois[w], w, cnt);
    }
}

// Earthquake loads of case w: the user list, or the hydrodynamic pressure
// when it reaches the plate.
void quake_loads(tskj_ctx& x, const tskj_recs& r, int w, bool harbour, int& cnt) {
    if (r.tohen && r.tohen[w][1].n > 0) {
        set_tskj_user(x, r.tohen[w][1], w, cnt);
    } else if (r.ds && (r.ds->choi != 999.0 || r.ds->wl != 0.0)) {
        set_tskj_jisin(x, *r.ds, harbour, cnt);
    }
}

void empty_lists(tskj_ctx& x) {
    tskj_begin(x, 2);
    x.plate.n = 0;
}

}  // namespace

void set_tskj(gaibu& g, const hich& h, const tskj_recs& recs, int c, tskj& pile, tskj& plate) {
    tskj_ctx x{g, h.kakudo[0], pile, plate};
    pile.n = 0;
    plate.n = 0;
    int cnt = 0;
    // Without a curtain plate nothing hangs on the front pile: no pressure
    // on a plate and no plate weight, in every case.
    if (!cw_has_plate(g)) {
        empty_lists(x);
        return;
    }
    if (c < g.jbu_case_cnt) {
        if (c < g.nami_cnt) {
            wave_loads(x, recs, c, -1, cnt);
            max_tskj(g, c, plate);
            set_jcw(g, x.theta, pile, c, cnt);
        } else if (g.kh != 0.0) {
            quake_loads(x, recs, c, c != g.nami_cnt, cnt);
            set_jcw(g, x.theta, pile, g.nami_cnt, cnt);
        }
        pile.n = cnt;
        return;
    }
    const kui_case_rec& k = g.kui_case[c - g.jbu_case_cnt];
    switch (k.kind) {
    case 0:
        empty_lists(x);
        set_jcw(g, x.theta, pile, k.link, cnt);
        break;
    case 1: wave_loads(x, recs, k.link, g.hats_sw == 1 ? k.side : -1, cnt); break;
    case 4: quake_loads(x, recs, k.link, k.side != 0, cnt); break;
    default: empty_lists(x); break;
    }
    pile.n = cnt;
}
