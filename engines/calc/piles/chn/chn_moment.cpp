#include <cmath>

#include "chn.h"
#include "cwdk.h"

void chn_moment(c_cne& r, int s, double H, double M) {
    if (rnd_keta(H, 3) == 0.0) {
        // No lateral load: no moment, and no depth to look a section up at
        // but the ground.
        r.h[s] = 0.0;
        r.mmax[s] = 0.0;
        r.lm[s] = 0.0;
        return;
    }
    r.h[s] = rnd_keta(std::fabs(M) / std::fabs(H), 3);
    r.mmax[s] = chn_mmax(r.beta[s], r.h[s], chn_force(H, M));
    r.lm[s] = chn_lm(r.beta[s], r.h[s]);
}
