/*
 * Collects the division lines inside an outline: the ring's sides seed the edge list, each piece's
 * sides are split against it, and segments not already on an edge are drawn and added to it.
 */
#include "jijyu.h"

void brk_outline(zhy& xy, const snkk_skk& pieces, const poi& ring, bnkt& lines) {
    lines.n = 0;
    lines.x.clear();
    lines.y.clear();
    brk_edges edges;
    for (int k = 0; k < ring.n; ++k) edges.push_back({ring.p_int[k], ring.p_int[(k + 1) % ring.n]});
    for (int i = 0; i < pieces.count; ++i) {
        const auto& v = pieces.vertex[i];
        const int sides = pieces.shape[i] == SNKK_RECTANGLE ? 4 : 3;
        brk_edges segs;
        for (int k = 0; k < sides; ++k) brk_outline2(xy, edges, v[k], v[(k + 1) % sides], segs);
        for (const auto& s : segs) brk_outline3(xy, edges, s[0], s[1], lines);
    }
}
