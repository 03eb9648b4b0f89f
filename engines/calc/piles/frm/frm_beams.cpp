/*
 * Links the heads of rows 0 and 1 by two horizontal beams that meet at a new node halfway between
 * them, which becomes the load node.
 */
#include <cmath>

#include "frm.h"

void frm_beams(frm_frame& f, double Ec, double h, double kui_kan) {
    // These references point into the node list and may dangle after the push_back below, so they
    // are used only before it.
    const frm_setten& t0 = f.nod[f.row[0].n0];
    const frm_setten& t1 = f.nod[f.row[1].n0];
    frm_setten s;
    s.x = (t0.x + t1.x) / 2.0;
    s.y = t0.y;
    const int sn = static_cast<int>(f.nod.size());
    f.nod.push_back(s);
    f.beam0 = static_cast<int>(f.mem.size());
    for (int b = 0; b < 2; ++b) {
        frm_buzai m;
        m.seg = 0;
        m.e = Ec;
        m.hh = std::fabs(f.row[b].x_top);
        m.a = kui_kan * h;
        m.ii = h * h * h * kui_kan / 12.0;
        m.ni = b == 0 ? f.row[0].n0 : sn;
        m.nj = b == 0 ? sn : f.row[1].n0;
        bstfnmat(m.e, m.a, m.ii, m.hh, m.kl.data());
        // The beams are horizontal: local and global axes coincide.
        m.kg = m.kl;
        f.mem.push_back(m);
    }
    f.load_node = sn;
}
