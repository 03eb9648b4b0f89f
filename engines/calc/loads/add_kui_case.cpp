#include <cstdio>

#include "cwall_steps.h"
#include "eng_shell.h"

namespace {

// Forces below this add no pile case; the comparison is signed, so a
// negative force adds none either.
constexpr double FORCE_EPS = 0.00001;
constexpr double KH_EPS = 0.0000001;

void add(gaibu& g, int kind, int t, int side, int jisin) {
    if (g.kui_case_cnt >= KUI_CASE_MAX) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "杭の荷重ケースの数が %d を超えます", KUI_CASE_MAX);
        err_stop(msg);
    }
    g.kui_case[g.kui_case_cnt++] = kui_case_rec{kind, t, side, jisin, 0};
    ++g.case_cnt;
}

// The wave-time (time 0) or earthquake-time (time 1) cases of the other
// external force for one side.
void other_forces(gaibu& g, const gairyk& gr, int time, int t, int side) {
    if (gr.n <= 0) return;
    const int jisin = time;
    const int kv = time == 0 ? 2 : 5;
    if (gr.v[time] > FORCE_EPS) add(g, kv, t, side, jisin);
    if (gr.h[time] > FORCE_EPS) add(g, kv + 1, t, side, jisin);
}

}  // namespace

void add_kui_case(gaibu& g, const gairyk& gr) {
    for (int t = 0; t < TIDE_CNT; ++t) {
        const int sw = g.kento_sw0[t];
        if (sw != 1 && sw != 2) continue;
        add(g, 0, t, 0, 0);
        add(g, 1, t, 0, 0);
        other_forces(g, gr, 0, t, 0);
        if (g.hikinami_sw[t] == 1 || sw == 2) add(g, 0, t, 1, 0);
        if (g.hikinami_sw[t] == 1) {
            add(g, 1, t, 1, 0);
            other_forces(g, gr, 0, t, 1);
        }
    }
    for (int t = 0; t < TIDE_CNT; ++t) {
        if (g.kento_sw0[t] != 2 || g.kh <= KH_EPS) continue;
        add(g, 4, t, 0, 1);
        other_forces(g, gr, 1, t, 0);
        add(g, 4, t, 1, 1);
        other_forces(g, gr, 1, t, 1);
    }
}
