/*
 * Ends a line the caller has begun, hence the leading blank and the newline.
 */
#include "cw_as_min.h"
#include "p_cwall.h"

void p_cw_as_min(std::FILE* fp, const cw_as_min& m) {
    sik_put(fp, " %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f\n", m.as_min, m.as_p, m.as_cr, m.mcr, m.fbck,
            m.ftk, m.k0b, m.k1b, m.lch, m.gf, m.ec, m.zg, m.fyk, m.z, m.b, m.h, m.d);
}
