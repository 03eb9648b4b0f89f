#include <algorithm>

#include "cwdk.h"
#include "set_tskj.h"

// Breaking-wave crest: the uniform -p from eta_b above the still water level.
void set_tskj_saiha(tskj_ctx& x, const sih& r, int c, int& cnt) {
    const gaibu& g = x.g;
    double ht = 0.0;
    get_choi(c, ht, g.choi, g.case_choi);
    tskj_begin(x, 1);
    tskj_seg(x, std::max(ht - r.eta_c, 0.0), g.cw_kabu, -r.p, -r.p, cnt);
    tskj_after(x, g.cw_kabu, g.hats_kabu, -r.p, -r.p);
}
