// The reference pile's logarithms converted to the prototype pile by the
// ratio terms, and the resulting Mmax, lm1, y0 and i0, per pile row and
// corrosion state.
#include <cmath>

#include "kokn.h"

namespace {

// One formula line: the sign slot and the absolute ratio term, so that the
// line reads as an addition or a subtraction of a positive number.
void formula(FILE* fp, int sign_key, int key, double ref_log, double term, double proto_log, double value) {
    pdt_value(fp, sign_key, "%s", term < 0.0 ? " - " : " + ");
    pdt_value(fp, key, "%6.3f", ref_log);
    pdt_value(fp, key + 1, "%6.3f", std::fabs(term));
    pdt_value(fp, key + 2, "%6.3f", proto_log);
    pdt_value(fp, key + 3, "%6.3f", value);
}

}  // namespace

void put_kokn_kansan(const Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 4, "換算係数を用いて基準杭の各諸量を原型杭に直す");
    pdt_page(fp, true, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) {
        const KknKui& k = kkn_block(rp, kcase, r);
        for (int s = 0; s < KUI_STATES; ++s) {
            pdt_page(fp, false, "WS_KOKN8.PFM");
            pdt_value(fp, 99, "%s", sp_state_name(s));
            formula(fp, 98, 0, k.ls[s][0], k.lr_m[s], k.lp[s][0], k.res[s][0]);
            // The depth scales with the action heights alone.
            formula(fp, 97, 4, k.ls[s][1], k.lr_h, k.lp[s][1], k.res[s][1]);
            formula(fp, 96, 8, k.ls[s][2], k.lr_y[s], k.lp[s][2], k.res[s][2]);
            formula(fp, 95, 12, k.ls[s][3], k.lr_i[s], k.lp[s][3], k.res[s][3] * 1000.0);
            pdt_page(fp, false, "BLANK00.PFM");
        }
    }
}
