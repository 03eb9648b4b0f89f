/*
 * Builds wnod and wmem with each pile row at its full length, as a chain of nodes from head to
 * tip. With two rows, the beam then joins the heads through the load node. whead and wtip keep
 * each row's end nodes as indexes into wnod.
 */
#include <cmath>

#include "frm.h"

void frm_whole(frm_frame& f, int sentan_sw, double deg_rad) {
    f.wnod.clear();
    f.wmem.clear();
    for (int r = 0; r < f.nrow; ++r) {
        const frm_row& row = f.row[r];
        const kui_elm& A = *row.A;
        f.whead[r] = static_cast<int>(f.wnod.size());
        f.wnod.push_back(f.nod[row.n0]);
        // Angle 0 gives -90 degrees, so y falls along a vertical pile.
        const double phi = (-row.kakudo - 90.0) * deg_rad;
        double sk = 0.0;
        for (int e = 0; e < A.n; ++e) {
            frm_buzai m;
            m.seg = e;
            m.e = A.e[e];
            m.hh = A.hh[e];
            m.a = A.a[e];
            m.ii = A.ii[e];
            m.kk = A.kk[e];
            m.bt = A.bt[e];
            // The newest node is this member's start, so m must be numbered before n is pushed.
            m.ni = static_cast<int>(f.wnod.size()) - 1;
            m.nj = m.ni + 1;
            sk += m.hh;
            frm_setten n;
            // Measured from the head with the running length sk, so the rounding to 3 places does
            // not add up from node to node.
            n.x = rnd_keta(std::cos(phi) * sk + row.x_top, 3);
            n.y = rnd_keta(std::sin(phi) * sk + row.y_top, 3);
            f.wnod.push_back(n);
            f.wmem.push_back(m);
        }
        f.wtip[r] = static_cast<int>(f.wnod.size()) - 1;
        f.wnod.back().code = sentan_sw == 2 ? 1 : sentan_sw == 3 ? 0 : 3;
    }
    if (f.nrow == 2 && f.mem.size() >= static_cast<std::size_t>(f.beam0) + 2) {
        const int sn = static_cast<int>(f.wnod.size());
        f.wnod.push_back(f.nod[f.load_node]);
        for (int b = 0; b < 2; ++b) {
            // The copy keeps the beam's properties, but its ends must be renumbered from nod to
            // wnod.
            frm_buzai m = f.mem[f.beam0 + b];
            m.ni = b == 0 ? f.whead[0] : sn;
            m.nj = b == 0 ? sn : f.whead[1];
            f.wmem.push_back(m);
        }
    }
}
