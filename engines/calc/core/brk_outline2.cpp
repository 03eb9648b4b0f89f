/*
 * Cuts the side p1-p2 at the points edge_split finds; points a, b give p1-a, a-b, b-p2, so they
 * must come ordered from p1.
 */
#include "jijyu.h"

void brk_outline2(zhy& xy, const brk_edges& edges, int p1, int p2, brk_edges& segs) {
    std::vector<int> found;
    edge_split(xy, edges, p1, p2, found);
    if (found.size() <= 1) {
        segs.push_back({p1, p2});
        return;
    }
    if (found.front() != p1) segs.push_back({p1, found.front()});
    for (std::size_t i = 0; i + 1 < found.size(); ++i) segs.push_back({found[i], found[i + 1]});
    if (found.back() != p2) segs.push_back({found.back(), p2});
}
