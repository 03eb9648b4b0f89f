#include "jijyu.h"

void brk_outline3(const zhy& xy, brk_edges& edges, int s1, int s2, bnkt& lines) {
    // A segment whose ends lie on one edge runs along the outline or along a
    // line already drawn.
    std::vector<char> m1, m2;
    pt_on_edge(xy, edges, s1, m1);
    pt_on_edge(xy, edges, s2, m2);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (m1[i] && m2[i]) return;
    }
    lines.x.resize(lines.n);
    lines.y.resize(lines.n);
    lines.x.push_back({xy.x[s1], xy.x[s2]});
    lines.y.push_back({xy.y[s1], xy.y[s2]});
    ++lines.n;
    edges.push_back({s1, s2});
}
