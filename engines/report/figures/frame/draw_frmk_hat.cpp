#include "frmk_fig.h"

// Wave pressure of a wave case on the curtain-wall band, per metre of the
// pile spacing.
void draw_frmk_hat(Report& rp, FILE* fp, int kcase, FrmkState& st) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.hp.size())) return;
    frmk_draw_list(rp, fp, rp.hp[kcase], 0.0, false, st);
}
