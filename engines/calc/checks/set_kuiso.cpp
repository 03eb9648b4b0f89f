#include <cmath>
#include <cstddef>
#include <cstdio>

#include "Design_standards.h"
#include "cwdk.h"
#include "kui_strs.h"

namespace {

// Mean cohesion of the layer between the depths z1 and z2 below the pile
// head, from the layer's linear law about the row's own reference
// elevation.
double mean_c(const dosit& s, int i, double el0, double z1, double z2) {
    return (get_nz(s.c0[i], s.k[i], z1, el0) + get_nz(s.c0[i], s.k[i], z2, el0)) / 2.0;
}

// Strength value of a cohesive layer by the installation rule: the mean
// cohesion, or for the fishing-port rules of inner excavation an N value
// (the layer's own, or the one equivalent to the cohesion).
double cohesive(const gaibu& g, const dosit& s, int i, double el0, double z1, double z2) {
    if (g.dasetu_sw != 3) return mean_c(s, i, el0, z1, z2);
    if (s.n_val[i] != 0.0) return s.n_val[i];
    return c_to_n(mean_c(s, i, el0, z1, z2), g.qu_x);
}

[[noreturn]] void table_full(int row, std::size_t cap) {
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, "杭列%d の土層数が支持力計算の層テーブル(%d層)を超えます",
                  row, static_cast<int>(cap));
    err_stop(msg);
}

}  // namespace

void set_kuiso(const gaibu& g, int row, const hich& h, double start, const dosit& soil,
               std::span<double> len, std::span<double> sn, std::span<double> cn,
               std::span<int> kind, int& count) {
    std::size_t cap = len.size();
    for (std::size_t n : {sn.size(), cn.size(), kind.size()}) cap = n < cap ? n : cap;
    const double cs = std::cos(h.kakudo[row] * g.deg_rad);
    const double L = h.len_net[row];
    // Each row's cohesion law refers to its own elevation.
    const double el0 = soil.c_el - g.ref_el;
    double top = start;
    for (int i = 0; i < soil.n; ++i) {
        if (static_cast<std::size_t>(i) >= cap) table_full(row, cap);
        const double bottom = top + soil.atu[i] / cs;
        len[i] = bottom - top;
        kind[i] = soil.layer_sw[i];
        const bool sandy = soil.c0[i] == 0.0 && soil.k[i] == 0.0;
        sn[i] = sandy ? soil.n_val[i] : 0.0;
        cn[i] = sandy ? 0.0 : cohesive(g, soil, i, el0, top * cs, bottom * cs);
        if (L < bottom) {
            // The tip lies in this layer: only the part down to it counts.
            len[i] = L - top;
            if (g.dasetu_sw != 3) {
                cn[i] = mean_c(soil, i, el0, top * cs, L * cs);
            } else if (!sandy && soil.n_val[i] == 0.0) {
                cn[i] = c_to_n(mean_c(soil, i, el0, top * cs, L * cs), g.qu_x);
            }
            count = i + 1;
            return;
        }
        top = bottom;
    }
    count = soil.n;
}

double kuiso_embed(const gaibu& g, int row, const hich& h, const dosit& soil) {
    // The soil grid's "支持地盤" (the input choice minus 1).
    constexpr int bearing = 2;
    int first = soil.n;
    while (first > 0 && soil.layer_sw[first - 1] == bearing) --first;
    if (first == soil.n) return 0.0;
    const double tip = standards::pile_tip_elevation(g.ref_el, h.len_net[row], h.kakudo[row]);
    return standards::open_pipe_tip_embedment(tip, g.ref_el - soil.dep[first], h.kakudo[row]);
}
