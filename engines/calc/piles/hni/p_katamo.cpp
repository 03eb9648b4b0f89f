/*
 * Writes one scratch record as text in the order r_katamo reads it, with the counts ahead of the
 * lists they size.
 */
#include "hni.h"
#include "p_cwall.h"

void p_katamo(std::FILE* fp, const double R[6], double N, double S, double M, const kt_twm& twm) {
    sik_put(fp, "%f %f %f %d %d\n", N, S, M, twm.n, twm.n_poi);
    sik_put(fp, "%f %f %f %f %f %f\n", R[0], R[1], R[2], R[3], R[4], R[5]);
    for (int k = 0; k < twm.n_poi; ++k) sik_put(fp, "%d %f\n", twm.poi[k], twm.x[k]);
    for (int k = 0; k < 9 * twm.n; ++k) sik_put(fp, "%e\n", twm.hen[k]);
}
