#include <cmath>
#include <cstdio>

#include "kjn_neire.h"
#include "p_cwall.h"

namespace {

// Second moment of the corroded element of A that holds the point `top`
// along the axis (the deepest element when top lies at the tip).
double corroded_i(const kui_elm& A, double top) {
    double end = 0.0;
    for (int i = 0; i < A.n; ++i) {
        end += A.hh[i];
        if (top < end - 1e-6) return A.ii[i];
    }
    return A.n > 0 ? A.ii[A.n - 1] : 0.0;
}

}  // namespace

void kjn_neire_y(std::FILE* fp, kui_env& env, int f, int kind, int row, int side, const kui_elm& A,
                 const dosit& soil, const hich& h, int rule, int state) {
    const gaibu& g = env.g;
    const double theta = h.kakudo[row];
    const double c = std::cos(theta * g.deg_rad);
    const double ang = side == 1 ? -theta : theta;
    const double d = h.d[row];
    const double X = rule == 0 ? g.neire_x : g.tugite_x;
    const double P = rnd_keta(soil.dep[0] / c, 3);

    // After corrosion the elements already carry the thickness below the
    // change, so the layers are not split there.
    kjn_layer L[KJN_ROW_MAX];
    const int m = kjn_layers(g, row, soil, h, c, state == 0, L);
    kjn_row tbl[KJN_ROW_MAX];
    for (int i = 0; i < m; ++i) {
        const double I = state == 0 ? kjn_section_i(g, row, h, L[i].t) * L[i].fct : corroded_i(A, L[i].top);
        tbl[i] = kjn_k_beta(env, i, L[i], I, d, ang);
    }
    int rows = m;
    double req = 0.0;
    const bool reached = kjn_beta_sum(tbl, m, X, rows, req);
    // As in the embedment record: layers that never reach X give the
    // embedded length, flagged at the end of the third line.
    if (!reached) req = rnd_keta(A.zentyo - A.tosyutu, 3);

    sik_put(fp, "%s %s\n", g.choi_nm[g.case_choi[f]], state == 0 ? "腐食前" : "腐食後");
    sik_put(fp, "%d %d %d %f %f\n", kind, 1 - side, row, g.ref_el - g.choi[g.case_choi[f]],
                 g.tugite_umu[row] == 0 ? 0.0 : h.tugite[row]);
    sik_put(fp, "%d %f %f %f %f %f%s\n", rows, P, req, d, X, g.young, reached ? "" : " 1");
    for (int i = 0; i < rows; ++i)
        sik_put(fp, "%f %f %1.10f %1.8f %1.8f\n", tbl[i].l, tbl[i].K, tbl[i].I, tbl[i].beta,
                     tbl[i].sum);
}
