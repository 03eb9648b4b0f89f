#include "frmk_fig.h"

// Listed dynamic water pressure of an earthquake side with the curtain
// wall's seismic force, which acts against the harbour-side case.
void draw_frmk_jisin2(Report& rp, FILE* fp, int side, FrmkState& st) {
    if (side < 0 || side >= static_cast<int>(rp.dp.size())) return;
    const double s = side == 0 ? 1.0 : -1.0;
    frmk_draw_list(rp, fp, rp.dp[side].list[1], s * frmk_h_eq(rp), true, st);
}
