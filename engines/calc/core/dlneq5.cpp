#include <cmath>

#include "cwdk.h"

namespace {

struct Band {
    int n, m, ml, mu;
    double* a;
    double* b;
    int width() const { return ml + mu + 1; }
    // Value i of right-hand side r.
    double& rhs(int r, int i) const { return b[r * n + i]; }
};

// Divides the stored slots of every row and the row's right-hand-side values
// by the row's largest magnitude. A row of zeros leaves the system singular.
bool scale_rows(const Band& s) {
    for (int i = 0; i < s.n; ++i) {
        double* row = s.a + i * s.width();
        double big = 0.0;
        for (int j = 0; j < s.width(); ++j) big = std::fmax(big, std::fabs(row[j]));
        if (!(big > 0.0)) return false;
        for (int j = 0; j < s.width(); ++j) row[j] /= big;
        for (int r = 0; r < s.m; ++r) s.rhs(r, i) /= big;
    }
    return true;
}

// The last column of row i that the band and the matrix hold.
int last_col(const Band& s, int i) { return i + s.mu < s.n - 1 ? i + s.mu : s.n - 1; }

double& elem(const Band& s, int i, int j) {
    int idx = 0;
    bnd_idx(s.n, s.ml, s.mu, i, j, idx);
    return s.a[idx];
}

bool eliminate(const Band& s, double t) {
    for (int i = 0; i < s.n; ++i) {
        const double p = elem(s, i, i);
        if (!(std::fabs(p) >= t)) return false;
        for (int j = i + 1; j <= last_col(s, i); ++j) elem(s, i, j) /= p;
        for (int r = 0; r < s.m; ++r) s.rhs(r, i) /= p;
        if (i == s.n - 1) break;
        int idx = 0;
        for (int row = i + 1; row < s.n; ++row) {
            if (bnd_idx(s.n, s.ml, s.mu, row, i, idx) != 0) break;  // below the band
            const double e = s.a[idx];
            if (e == 0.0) continue;
            for (int j = i + 1; j <= last_col(s, i); ++j) elem(s, row, j) -= e * elem(s, i, j);
            for (int r = 0; r < s.m; ++r) s.rhs(r, row) -= e * s.rhs(r, i);
        }
    }
    return true;
}

void back_substitute(const Band& s) {
    for (int i = s.n - 2; i >= 0; --i) {
        for (int r = 0; r < s.m; ++r) {
            for (int j = i + 1; j <= last_col(s, i); ++j) s.rhs(r, i) -= elem(s, i, j) * s.rhs(r, j);
        }
    }
}

}  // namespace

int dlneq5(int n, int m, double* a, double* b, int ml, int mu, int k) {
    const Band s{n, m, ml, mu, a, b};
    if (!scale_rows(s)) return -1;
    if (!eliminate(s, pow_i(10.0, -k))) return -1;
    back_substitute(s);
    return 0;
}
