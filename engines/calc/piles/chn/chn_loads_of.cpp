#include "chn.h"

chn_loads chn_loads_of(const gaibu& g, const trai_t2& t) {
    chn_loads q;
    const auto row = [&q](int sw, double top, double bot, double p_top, double p_bot) {
        q.sw.push_back(sw);
        q.y_top.push_back(top);
        q.y_bot.push_back(bot);
        q.p_top.push_back(p_top);
        q.p_bot.push_back(p_bot);
    };
    for (int s = 0; s < t.nseg; ++s) {
        if (t.segkind[s] == SEG_HYDRO) {
            // 2 q sqrt(depth below the still water) on both faces, per pile
            // and signed by the side, over the water height.
            const double a = t.hyd_choi;
            row(5, a, a + t.prs[s][1], t.hyd_k[0], 0.0);
        } else {
            // Levels are heights above the reference level.
            row(2, -g.jbu_ten - t.lev[s][0], -g.jbu_ten - t.lev[s][1], t.prs[s][0], t.prs[s][1]);
        }
    }
    for (int i = 0; i < t.gai_n; ++i) {
        q.shu1_p.push_back(t.gai_P[i]);
        q.shu1_h.push_back(t.gai_y[i]);
    }
    if (t.in_n > 0 && t.in_P != 0.0) {
        q.shu2_p.push_back(t.in_P);
        q.shu2_h.push_back(t.in_y);
    }
    return q;
}
