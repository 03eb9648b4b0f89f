#include <cmath>

#include "cwdk.h"
#include "kkn.h"

// The standard curves give the ground-level deflection and slope of a pile
// pushed one way, as magnitudes: the real pile moves with its load, so both
// take the sign of the total force at the ground, while the cantilever part
// above the ground carries the sign of its own moment sum. A load and its
// mirror image then move the wall top by the same amount either way.
int kkn_henkei(k_nre& r, int s, double ei, double y0, double i0, double h_tot, double c_tawami,
               double p_tot) {
    const double ht = h_tot * 100.0;    // cm
    const double c = c_tawami * 1000.0; // N
    const double dir = p_tot < 0.0 ? -1.0 : 1.0;
    r.y1[s] = rnd_keta(dir * std::fabs(y0), 3);
    r.y3[s] = rnd_keta(ht * ht * ht * c / (ei * 1e7), 3);  // EI in N cm2
    r.y2[s] = rnd_keta(dir * std::fabs(i0) * ht, 3);
    r.y[s] = std::fabs(r.y1[s] + r.y3[s] + r.y2[s]);
    return 0;
}
