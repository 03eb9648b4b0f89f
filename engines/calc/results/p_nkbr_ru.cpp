// Bearing block of an inner-excavated pile; its tip line follows the tip
// treatment.
#include "kui_ru.h"
#include "p_cwall.h"
#include "p_kuihan.h"

void p_nkbr_ru(int label, std::FILE* fp, const gaibu& g, const p_ru_nkbr& r, int row, int /*c*/) {
    if (label == 1) sik_put(fp, "$   中堀杭\n");
    sik_put(fp, "%d %d %d %d %d %d\n", r.hiki, r.sri, r.sou.cnt, row, r.jiju.jiju_sw, r.sou.flg_sum);
    std::fflush(fp);
    // The N values as the static formulas took them, at most 50, as the
    // skin friction beside them was worked.
    p_ru_layers(fp, r.sou, true);
    sik_put(fp, "%f  %f\n", r.sum_sn, r.sum_cl);
    const double A = r.a_sen, D = r.d_sen;
    if (g.dasetu_sw == 3) {
        sik_put(fp, "%f %f %f %f %f\n", r.v1, r.v2, A, 0.0, D);
    } else if (r.sri == 1) {
        sik_put(fp, "%f %f %f %f %f\n", A, r.qd, r.v2, r.v1, D);
    } else if (r.sri == 2 || r.sri == 3) {
        sik_put(fp, "%f %f %f %f %f\n", A, r.qd, r.v1, 0.0, D);
    } else if (r.sri == 5) {
        sik_put(fp, "%f %f %f %f %f\n", A, r.qd_kei, r.sen_ref, 0.0, D);
    } else {
        sik_put(fp, "%f %f %f %f %f\n", A, r.qd, 0.0, 0.0, D);
    }
    p_ru_weight(fp, r.jiju);
    // The tip width: the diameter again for a pipe, the depth H for an
    // H-section, whose flange width B the tip line carries.
    sik_put(fp, "%f %f %f %f %f %f\n", r.w_sen, r.u, r.fs, r.ru, r.ra, r.p);
    p_ru_cw(fp, r.cw);
}
