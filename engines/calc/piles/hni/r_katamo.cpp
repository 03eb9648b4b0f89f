#include "hni.h"

namespace {
// The scratch file is this run's own; a record that does not read back means
// it was cut short or overwritten, and no result may be built from it.
[[noreturn]] void bad_record() { err_stop("ファイル[katamo.dat]の内容が不正です"); }
}  // namespace

void r_katamo(std::FILE* fp, double R[6], double& N, double& S, double& M, kt_twm& twm) {
    int n = 0, n_poi = 0;
    if (std::fscanf(fp, "%lf %lf %lf %d %d", &N, &S, &M, &n, &n_poi) != 5) bad_record();
    if (n < 0 || n_poi < 0 || n > 100000 || n_poi > 9 * (n + 5)) bad_record();
    if (std::fscanf(fp, "%lf %lf %lf %lf %lf %lf", &R[0], &R[1], &R[2], &R[3], &R[4], &R[5]) != 6)
        bad_record();
    mlkttwm(twm, 9 * (n + 5));
    twm.n = n;
    twm.n_poi = n_poi;
    for (int k = 0; k < n_poi; ++k) {
        if (std::fscanf(fp, "%d %lf\n", &twm.poi[k], &twm.x[k]) != 2) bad_record();
    }
    for (int k = 0; k < 9 * n; ++k) {
        if (std::fscanf(fp, "%le\n", &twm.hen[k]) != 1) bad_record();
    }
}
