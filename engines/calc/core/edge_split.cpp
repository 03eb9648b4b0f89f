/*
 * Collects the start points of the edges that lie on the segment from p1 to p2, ordered by
 * distance along it.
 */
#include <cmath>

#include "cwdk.h"
#include "jijyu.h"

void edge_split(zhy& xy, const brk_edges& edges, int p1, int p2, std::vector<int>& found) {
    constexpr double tol = 0.0001;
    const double x1 = xy.x[p1], y1 = xy.y[p1];
    double len, ang;
    get_len_ang(x1, y1, xy.x[p2], xy.y[p2], len, ang);
    std::vector<int> pts;
    std::vector<double> dist;
    for (const auto& e : edges) {
        double u, v;
        // u is measured along the segment from p1 and v across it.
        inv_rot_pt(x1, y1, ang, xy.x[e[0]], xy.y[e[0]], u, v);
        if (-tol < u && u < len + tol && std::fabs(v) < tol) {
            pts.push_back(set_xy(xy, xy.x[e[0]], xy.y[e[0]]));
            dist.push_back(u);
        }
    }
    std::vector<int> order(pts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Sorting indices instead of points keeps pts and dist paired.
    if (order.size() > 1) sort_comb(order, dist);
    found.clear();
    for (int i : order) found.push_back(pts[i]);
}
