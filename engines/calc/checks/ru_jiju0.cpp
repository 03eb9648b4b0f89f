/*
 * Nominal pile weight less buoyancy, split at the joint into two sections and left in w[0];
 * ru_oshi_hiki later chooses between it and w[1].
 */
#include "kui_ru_kit.h"

using ru_kit::r3;

void ru_jiju0(const gaibu& g, double a1, double a2, double L, double s_w, double tugite,
              int tugite_umu, ru_jiju& j) {
    j.w_st = RU_W_STEEL;
    j.w_w0 = g.w0;
    j.a1 = a1;
    j.a2 = a2;
    j.tugite = tugite_umu;
    if (tugite_umu == 0) {
        j.l1 = L;
        j.l1w = s_w > 0.0 ? L - s_w : L;
        j.l2 = j.l2w = 0.0;
    } else {
        j.l1 = tugite;
        j.l2 = L - tugite;
        if (s_w > tugite) {
            // The water line lies below the joint: the upper part is dry.
            j.l1w = 0.0;
            j.l2w = L - s_w;
        } else {
            // With the joint at 10 and s_w at 4, 6 is submerged; s_w of 0 or less submerges it
            // all.
            j.l1w = s_w > 0.0 ? tugite - s_w : tugite;
            j.l2w = L - tugite;
        }
    }
    j.w1 = r3((RU_W_STEEL * j.l1 - g.w0 * j.l1w) * a1);
    j.w2 = r3((RU_W_STEEL * j.l2 - g.w0 * j.l2w) * a2);
    j.w_nom = j.w1 + j.w2;
    j.w[0] = j.w_nom;
}
