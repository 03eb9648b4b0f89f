/*
 * Builds the chain of nodes and members from a pile head down to the ground, each member joining
 * the last node to a new one.
 */
#include <cmath>

#include "frm.h"

void frm_members(frm_frame& f, int r, double deg_rad) {
    frm_row& row = f.row[r];
    const kui_elm& A = *row.A;
    row.n0 = static_cast<int>(f.nod.size());
    row.m0 = static_cast<int>(f.mem.size());
    frm_setten top;
    top.x = row.x_top;
    top.y = row.y_top;
    f.nod.push_back(top);
    // An inclination of 0 gives -90 degrees, straight down; a positive one moves the lower nodes
    // toward negative x.
    const double phi = (-row.kakudo - 90.0) * deg_rad;
    double sk = 0.0;
    frm_cut(A.hh, 0, A.jiban_no, 1.0, [&](int e, double from, double to) {
        frm_buzai m;
        m.seg = e;
        m.e = A.e[e];
        m.a = A.a[e];
        m.ii = A.ii[e];
        m.hh = to - from;
        m.ni = static_cast<int>(f.nod.size()) - 1;
        m.nj = m.ni + 1;
        sk += m.hh;
        frm_setten n;
        // Taken from the total length sk, so rounding does not build up from node to node.
        n.x = rnd_keta(std::cos(phi) * sk + row.x_top, 3);
        n.y = rnd_keta(std::sin(phi) * sk + row.y_top, 3);
        f.nod.push_back(n);
        f.mem.push_back(m);
    });
    row.mcnt = static_cast<int>(f.mem.size()) - row.m0;
}
