#include "cwall_steps.h"

void set_p_ki_case(const gaibu& g, p_ki_case& pk) {
    for (int i = 0; i < CASE_TBL; ++i) pk.kind[i] = pk.side[i] = P_KI_NONE;
    pk.n = g.case_cnt;
    // Without the earthquake pair the pile cases follow the wave cases
    // directly, so the pair's slots are tested against jbu_case_cnt.
    for (int c = 0; c < g.case_cnt; ++c) {
        if (c < g.nami_cnt) {
            pk.kind[c] = 0;
            pk.side[c] = g.case_kind[c] == 1 || g.case_kind[c] == 3 ? 1 : 0;
        } else if (c == g.nami_cnt && c < g.jbu_case_cnt) {
            pk.kind[c] = 1;
            pk.side[c] = 1;
        } else if (c == g.nami_cnt + 1 && c < g.jbu_case_cnt) {
            pk.kind[c] = 1;
            pk.side[c] = 0;
        } else {
            const kui_case_rec& k = g.kui_case[c - g.jbu_case_cnt];
            pk.kind[c] = k.jisin;
            pk.side[c] = 1 - k.side;
        }
    }
}
