/*
 * Adds up the wall-top displacement from ground-level deflection y1, ground-level slope times wall
 * height y2 and free-length bending y3, each rounded before the sum.
 */
#include <cmath>

#include "chn.h"
#include "cwdk.h"

int chn_henkei(c_cne& r, int s, int n_kaj, double ei_ground, double ei_free, double p_tot, double h_p,
               double h_tot, double c_tawami) {
    if (n_kaj == 0) return 1;
    // In cm and N: EI 10^7 is N cm2.
    const double ei = ei_ground * 1e7;
    const double ef = ei_free * 1e7;
    const double b = r.beta[s] / 100.0;
    const double ht = h_tot * 100.0;
    const double hp = h_p * 100.0;
    const double p = p_tot * 1000.0;
    const double c = c_tawami * 1000.0;
    r.y1[s] = rnd_keta((1.0 + b * hp) * p / (2.0 * ei * b * b * b), 3);
    r.y3[s] = rnd_keta(ht * ht * ht * c / ef, 3);
    r.y2[s] = rnd_keta(p * ht * (1.0 + 2.0 * b * hp) / (2.0 * ei * b * b), 3);
    r.y[s] = std::fabs(r.y1[s] + r.y3[s] + r.y2[s]);
    // y1 is in cm, so the division by 100 brings it to metres.
    r.p_jiban[s] = r.kh[s] * r.y1[s] / 100.0;
    return 0;
}
