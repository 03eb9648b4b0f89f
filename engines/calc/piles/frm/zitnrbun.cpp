#include <cmath>
#include <cstdio>

#include "kui_elm.h"

namespace {

// Axial linear load: Simpson's rule over the loaded length.
void axial_linear(double a, double b, double L, double p1, double p2, double& r1, double& r2) {
    const double x[3] = {a, a + b / 2.0, a + b};
    const double q[3] = {p1, (p1 + p2) / 2.0, p2};
    const double w[3] = {1.0, 4.0, 1.0};
    double s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < 3; ++i) {
        s1 += w[i] * (L - x[i]) * q[i] / L;
        s2 += w[i] * x[i] * q[i] / L;
    }
    r1 = -(b / 6.0) * s1;
    r2 = -(b / 6.0) * s2;
}

// Fixed-end forces of transverse point loads q_i at x_i with weights w_i,
// scaled by the rule's factor k (the sums of the quadrature rules).
void transverse_sums(int n, const double* x, const double* q, const double* w, double L,
                     double k, double& r1, double& r2, double& m1, double& m2) {
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
    for (int i = 0; i < n; ++i) {
        const double u = x[i] / L, v = (L - x[i]) / L;
        s1 += w[i] * q[i] * (1.0 + 2.0 * u) * v * v;
        s2 += w[i] * q[i] * (1.0 + 2.0 * v) * u * u;
        s3 += w[i] * q[i] * u * v * v;
        s4 += w[i] * q[i] * v * u * u;
    }
    r1 = -k * s1;
    r2 = -k * s2;
    m1 = -L * k * s3;
    m2 = L * k * s4;
}

// Transverse linear load: Boole's rule (exact for the cubic integrands of a
// linear load).
void transverse_linear(double a, double b, double L, double p1, double p2, double& r1,
                       double& r2, double& m1, double& m2) {
    const double x1 = a, x5 = a + b, x3 = (x1 + x5) / 2.0;
    const double pm = (p1 + p2) / 2.0;
    const double x[5] = {x1, (x1 + x3) / 2.0, x3, (x3 + x5) / 2.0, x5};
    const double q[5] = {p1, (p1 + pm) / 2.0, pm, (pm + p2) / 2.0, p2};
    const double w[5] = {7.0, 32.0, 12.0, 32.0, 7.0};
    transverse_sums(5, x, q, w, L, b / 90.0, r1, r2, m1, m2);
}

// Distributed moment of linear intensity: closed form.
void moment_linear(double a, double b, double c, double L, double p1, double p2, double& r1,
                   double& r2, double& m1, double& m2) {
    const double P = b * (p1 + p2) / 2.0;
    const double D = b * b * (p2 - p1) / (2.0 * L * L);
    const double E = b * b * (p2 - p1) / (12.0 * L);
    const double rr = (P / L) * (b / L + 6.0 * a * c / (L * L)) + D * (c - a) / L;
    r1 = rr;
    r2 = -rr;
    m1 = -P * ((1.0 - 3.0 * a / L) * c / L + (a + c) * b / (L * L)) + E * (1.0 + 3.0 * (c - a) / L);
    m2 = -P * ((1.0 - 3.0 * c / L) * a / L - (a + c) * b / (L * L)) - E * (1.0 - 3.0 * (c - a) / L);
}

// The six Gauss-Legendre points over the load, from the smallest x, and
// their weights.
void gauss6(double a, double b, double* x, double* w) {
    const double h = b / 2.0, xc = a + h;
    const double t[3] = {0.9324695142, 0.6612093865, 0.2386191861};
    const double wt[3] = {0.1713244924, 0.360761573, 0.4679139346};
    for (int k = 0; k < 3; ++k) {
        x[k] = xc - t[k] * h;
        x[5 - k] = xc + t[k] * h;
        w[k] = w[5 - k] = wt[k];
    }
}

// Square-root law intensity. A negative argument has no root: it would make
// every end force NaN, so it stops the run for the axial kind as for the
// transverse one. The last message names its point "x4", as the system's
// texts do.
double sqrt_law(double x, double a, double p1, double p2, int point) {
    const double arg = x - a + p2;
    if (arg < 0.0) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "sort(x%d-a+p2)の中が(-)  x%d=%f  a=%f  p2=%f", point,
                      point == 5 ? 4 : point, x, a, p2);
        err_stop(msg);
    }
    return p1 * std::sqrt(arg);
}

}  // namespace

void zitnrbun(int sw, double a, double b, double c, double p1, double p2, double& r1,
              double& r2, double& m1, double& m2) {
    const double L = a + b + c;
    r1 = r2 = m1 = m2 = 0.0;
    switch (sw) {
    case 1: axial_linear(a, b, L, p1, p2, r1, r2); break;
    case 2: transverse_linear(a, b, L, p1, p2, r1, r2, m1, m2); break;
    case 3: moment_linear(a, b, c, L, p1, p2, r1, r2, m1, m2); break;
    case 4:
    case 5: {
        double x[6], w[6], q[6];
        gauss6(a, b, x, w);
        for (int i = 0; i < 6; ++i) q[i] = sqrt_law(x[i], a, p1, p2, i);
        if (sw == 5) {
            transverse_sums(6, x, q, w, L, b / 2.0, r1, r2, m1, m2);
        } else {
            double s1 = 0.0, s2 = 0.0;
            for (int i = 0; i < 6; ++i) {
                s1 += w[i] * q[i] * (L - x[i]) / L;
                s2 += w[i] * q[i] * x[i] / L;
            }
            r1 = -(b / 2.0) * s1;
            r2 = -(b / 2.0) * s2;
        }
        break;
    }
    default: {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "荷重の種類がおかしい  sw=%d (zitnrbun.c)", sw);
        err_stop(msg);
    }
    }
}
