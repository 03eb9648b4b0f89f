/*
 * Links each pile load case to a load case index: earthquake cases follow the nami_cnt wave cases,
 * others take the first match in tide and side, or 0 without one.
 */
#include "cwall_steps.h"

void link_kui_case(gaibu& g) {
    for (int q = 0; q < g.kui_case_cnt; ++q) {
        kui_case_rec& k = g.kui_case[q];
        if (k.jisin != 0) {
            k.link = g.nami_cnt + (k.side == 0 ? 0 : 1);
            continue;
        }
        k.link = 0;
        for (int s = 0; s < g.jbu_case_cnt; ++s) {
            const int kind = g.case_kind[s];
            const int side = kind == 1 || kind == 3 ? 0 : 1;  // crest: seaward
            if (g.case_choi[s] == k.choi && side == k.side) {
                k.link = s;
                break;
            }
        }
    }
}
