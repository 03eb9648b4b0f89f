#include <cmath>

#include "cwdk.h"
#include "kkn.h"

int kkn_henkei(k_nre& r, int s, double ei, double y0, double i0, double h_tot, double c_tawami) {
    const double ht = h_tot * 100.0;    // cm
    const double c = c_tawami * 1000.0; // N
    r.y1[s] = rnd_keta(y0, 3);
    r.y3[s] = rnd_keta(ht * ht * ht * c / (ei * 1e7), 3);  // EI in N cm2
    r.y2[s] = rnd_keta(i0 * ht, 3);
    r.y[s] = std::fabs(r.y1[s] + r.y3[s] + r.y2[s]);
    return 0;
}
