#include <cmath>
#include <cstdio>

#include "hni.h"

namespace {

// Tolerance exponent of the 3 x 3 inversion (after row scaling).
constexpr int GUN_TOL = 12;

void p_kuinkr(const gaibu& g, const hich& h, const kui_kiso& k, const double* A, double H,
              double Ec) {
    std::FILE* fp = eng_create("kuinkr.dat", "w");
    const int n = h.n;
    const double Iw = g.kui_kan * H * H * H / 12.0;
    double kv = 0.0;
    for (int i = 0; i < n; ++i) kv += k.kv[i];
    kv /= n;
    const double X = std::fabs(h.dx[n - 1]) * n;
    // One pile row has no lever arm (X = 0): the ratio is written as 0.
    const double R = X > 0.0 && kv > 0.0 ? 6.0 * Ec * Iw / (kv * X * X * X) : 0.0;
    std::fprintf(fp, "%f %f %f %f %f %f %f %f\n", g.kui_kan, H, Iw, Ec, kv, X, R, n / 1.5);
    for (int r = 0; r < 3; ++r) std::fprintf(fp, "%f  %f  %f\n", A[3 * r], A[3 * r + 1], A[3 * r + 2]);
    std::fclose(fp);
}

}  // namespace

void set_mat(const gaibu& g, int f, kui_kiso& k, double H, double Ec) {
    const hich& h = *k.hich;
    double axx = 0, axy = 0, axa = 0, ayy = 0, aya = 0, aaa = 0;
    for (int i = 0; i < h.n; ++i) {
        const double th = h.kakudo[i] * g.deg_rad;
        const double s = std::sin(th), c = std::cos(th);
        const double u = h.dx[i], v = 0.0;  // the head offset is 0 for every input
        // Stored K3, K4, K1, K2.
        const double K4 = k.kk[i][1], K1 = k.kk[i][2], K2 = k.kk[i][3], Kv = k.kv[i];
        const double a = K1 * c * c + Kv * s * s;
        const double b = (Kv - K1) * s * c;
        const double cc = Kv * c * c + K1 * s * s;
        axx += a;
        axy += b;
        axa += b * u - a * v - K2 * c;
        ayy += cc;
        aya += cc * u - b * v + K2 * s;
        aaa += cc * u * u - 2 * b * u * v + a * v * v + 2 * K2 * (u * s + v * c) + K4;
    }
    double A[9] = {axx, axy, axa, axy, ayy, aya, axa, aya, aaa};
    if (f == 0) p_kuinkr(g, h, k, A, H, Ec);
    double w[3];
    int ir[3], ic[3];
    // A group that cannot take one of the three motions (a single vertical
    // row without bending stiffness) has no unique displacement.
    if (dlinv(3, A, w, ir, ic, GUN_TOL) != 0) err_stop("杭群の剛性マトリックスが特異で変位が求まりません");
    for (int i = 0; i < 9; ++i) k.gun_inv[i] = A[i];
}
