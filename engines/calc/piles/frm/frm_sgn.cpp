/*
 * Writes the frame's wnod and wmem lists as text, each headed by its count, and numbers the nodes
 * on the way.
 */
#include <cstdio>

#include "frm.h"
#include "p_cwall.h"

void frm_sgn(std::FILE* fp, frm_frame& f) {
    sik_put(fp, "%d\n", static_cast<int>(f.wnod.size()));
    for (std::size_t i = 0; i < f.wnod.size(); ++i) {
        frm_setten& n = f.wnod[i];
        // The member loop prints its end nodes through no, so the numbering has to come first.
        n.no = static_cast<int>(i);
        sik_put(fp, "%d %f %f %d\n", n.no, n.x, n.y, n.code);
    }
    sik_put(fp, "%d\n", static_cast<int>(f.wmem.size()));
    for (std::size_t i = 0; i < f.wmem.size(); ++i) {
        const frm_buzai& m = f.wmem[i];
        sik_put(fp, "%d %d %d ", static_cast<int>(i), f.wnod[m.ni].no, f.wnod[m.nj].no);
        sik_put(fp, "%f %f %f %f %f %f\n", m.hh, m.a * 1e4, m.e, m.ii * 1e8, m.kk, m.bt);
    }
}
