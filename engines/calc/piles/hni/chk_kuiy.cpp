#include <cmath>

#include "hni.h"

namespace {

// Displacement beyond which a point is traced: the pile would have failed
// long before, so the input is suspect.
constexpr double Y_LIMIT = 4.0;

void trace(int k, double y, double x, int m, int e, const double t[], double S, double M) {
    std::FILE* fp = eng_fopen("ERROR.DMV", "wt");
    if (fp == nullptr) return;  // a trace only; the analysis goes on
    std::fprintf(fp, "fabs(kbf->y[%d]) = %f\n", k, std::fabs(y));
    std::fprintf(fp, "水平力による  dlt = %f  alp = %f\n", S * t[3 * m + 3 * e + 1],
                 S * t[3 * m + 3 * e + 2]);
    std::fprintf(fp, "モーメントによる  dlt = %f  alp = %f\n", M * t[6 * m + 3 * e + 1],
                 M * t[6 * m + 3 * e + 2]);
    std::fprintf(fp, "kbf->y[%d] = %f  kuitwm->x[%d] = %f\n", k, y, k, x);
    std::fprintf(fp, "kjk[%d+%d*3+1] = %f  kjk[2*%d+%d*3+1] = %f\n", 3 * m, e,
                 t[3 * m + 3 * e + 1], 3 * m, e, t[6 * m + 3 * e + 1]);
    std::fclose(fp);
}

}  // namespace

void chk_kuiy(const kt_twm& twm, double y_g, double t_g, double S, double M, kui_ms& ms) {
    const int m = twm.n;
    const double* t = twm.hen.data();
    for (int k = 0; k < twm.n_poi && k < static_cast<int>(ms.dlt.size()); ++k) {
        const int e = twm.poi[k];
        const double x = twm.x[k];
        // The ground node is clamped in the three solutions: no displacement
        // of its own (its degrees are not in the table).
        double y = t_g * x + y_g, th = t_g;
        if (e < m) {
            y += t[3 * e + 1] - S * t[3 * m + 3 * e + 1] - M * t[6 * m + 3 * e + 1];
            th += -t[3 * e + 2] + S * t[3 * m + 3 * e + 2] + M * t[6 * m + 3 * e + 2];
        }
        ms.dlt[k] = y;
        ms.pit[k] = th;
        if (std::fabs(y) > Y_LIMIT && e < m) trace(k, y, x, m, e, t, S, M);
    }
}
