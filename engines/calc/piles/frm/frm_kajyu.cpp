/*
 * Turns the loads along a pile row into equivalent nodal loads of its protruding members. Each
 * load is cut at the member ends, the end reactions of the pieces are summed with reversed sign in
 * local axes, and the sums are rotated to global axes and collected at the nodes. Positions come
 * from a running sum of member lengths, so the members must be in order from the head downward.
 */
#include <cmath>
#include <cstdio>

#include "frm.h"
#include "set_tskj.h"

namespace {

// Cuts load k of the pile list into the pieces of the members it reaches.
void cut_load(int count, frm_buzai* m, const tskj& kj, int k, std::vector<tskj>& pc) {
    const int sw = kj.sw[k];
    const double x1 = kj.x[k][0], x2 = kj.x[k][1], q1 = kj.q[k][0], q2 = kj.q[k][1];
    // A load of zero length carries nothing: a profile that breaks exactly at
    // the curtain-plate bottom, or a tide at the bottom, leaves one.
    if (x1 == x2) return;
    double s0 = 0.0;
    for (int i = 0; i < count; ++i) {
        const double s1 = s0 + m[i].hh;
        // The load ends at or above the top of this member, so no deeper member can carry it.
        if (x2 < s0 || std::fabs(s0 - x2) < 1e-5) break;
        if (x1 <= s1) {
            // a and b count from the member's top: with 1 m members, a load from 0.5 to 2.5 gives
            // 0.5 to 1, 0 to 1 and 0 to 0.5.
            double a = 0, b = 0, v1 = 0, v2 = 0;
            if (sw >= 1 && sw <= 3) {
                if (x1 <= s0) {
                    hokan1(x1, q1, x2, q2, s0, v1);
                    a = 0.0;
                } else {
                    v1 = q1;
                    a = x1 - s0;
                }
                if (s1 <= x2) {
                    hokan1(x1, q1, x2, q2, s1, v2);
                    b = s1 - s0;
                } else {
                    v2 = q2;
                    b = x2 - s0;
                }
            } else {
                v1 = q1;
                if (x1 < s0) {
                    a = 0.0;
                    v2 = q2 == 0.0 ? s0 - x1 : s0 + q2;
                } else {
                    a = x1 - s0;
                    v2 = q2;
                }
                b = s1 <= x2 ? s1 - s0 : x2 - s0;
                if (v2 < -0.1) {
                    char msg[LINE_LEN];
                    std::snprintf(msg, sizeof msg, "動水圧処理 tsbkj[%d]->q[%d][1]=%f\n", i,
                                  pc[i].n, v2);
                    err_stop(msg);
                }
            }
            tskj_put(pc[i], pc[i].n, sw, a, b, v1, v2);
            ++pc[i].n;
        }
        s0 = s1;
    }
}

}  // namespace

void frm_kajyu(int count, frm_buzai* m, std::vector<frm_setten>& nod, const tskj& kj,
               const frm_mat6& Tt) {
    std::vector<tskj> pc(static_cast<std::size_t>(count));
    for (tskj& p : pc) {
        mal_tskj(p, kj.n + 3);
        p.n = 0;
    }
    for (int k = 0; k < kj.n; ++k) cut_load(count, m, kj, k, pc);
    for (int i = 0; i < count; ++i) {
        frm_buzai& b = m[i];
        b.fl.fill(0.0);
        b.fg.fill(0.0);
        for (int p = 0; p < pc[i].n; ++p) {
            const double a = pc[i].x[p][0], e = pc[i].x[p][1];
            double r1, r2, m1, m2;
            // The three lengths are the unloaded part above the piece, the piece itself and the
            // rest of the member; together they make hh.
            zitnrbun(pc[i].sw[p], a, e - a, b.hh - e, pc[i].q[p][0], pc[i].q[p][1], r1, r2, m1,
                     m2);
            if (pc[i].sw[p] == 1 || pc[i].sw[p] == 4) {
                b.fl[0] -= r1;
                b.fl[3] -= r2;
            } else {
                b.fl[1] -= r1;
                b.fl[2] -= m1;
                b.fl[4] -= r2;
                b.fl[5] -= m2;
            }
        }
        for (int r = 0; r < 6; ++r) {
            double s = 0.0;
            for (int c = 0; c < 6; ++c) s += Tt[r * 6 + c] * b.fl[c];
            b.fg[r] = s;
        }
    }
    // Neighbouring members share a node, so all nodes are cleared before the first sum; clearing
    // within the summing loop would drop the share of the member above.
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k) nod[m[i].ni].comp[k] = nod[m[i].nj].comp[k] = 0.0;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 3; ++k) {
            nod[m[i].ni].comp[k] += m[i].fg[k];
            nod[m[i].nj].comp[k] += m[i].fg[3 + k];
        }
    for (tskj& p : pc) free_kaj2(p.sw, p.x);
}
