/*
 * Marks and counts the edges on which a point lies, by turning the point into each edge's own
 * axes: u along it, v across it. A point at a shared corner counts for both edges.
 */
#include <cmath>

#include "cwdk.h"
#include "jijyu.h"

int pt_on_edge(const zhy& xy, const brk_edges& edges, int p, std::vector<char>& marks) {
    constexpr double tol = 0.0001;
    marks.assign(edges.size(), 0);
    int count = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const int a = edges[i][0], b = edges[i][1];
        double len, ang, u, v;
        get_len_ang(xy.x[a], xy.y[a], xy.x[b], xy.y[b], len, ang);
        inv_rot_pt(xy.x[a], xy.y[a], ang, xy.x[p], xy.y[p], u, v);
        if (-tol < u && u < len + tol && std::fabs(v) < tol) {
            marks[i] = 1;
            ++count;
        }
    }
    return count;
}
