#include <cmath>
#include <utility>

#include "cwdk.h"

namespace {

double& at(double* a, int n, int i, int j) { return a[i * n + j]; }

void swap_rows(double* a, int n, int r1, int r2) {
    for (int j = 0; j < n; ++j) std::swap(at(a, n, r1, j), at(a, n, r2, j));
}

void swap_cols(double* a, int n, int c1, int c2) {
    for (int i = 0; i < n; ++i) std::swap(at(a, n, i, c1), at(a, n, i, c2));
}

// Divides every row by its largest magnitude and keeps the reciprocal in w.
// A row of zeros cannot be scaled: the matrix is singular.
bool scale_rows(int n, double* a, double* w) {
    for (int i = 0; i < n; ++i) {
        double big = 0.0;
        for (int j = 0; j < n; ++j) big = std::fmax(big, std::fabs(at(a, n, i, j)));
        if (!(big > 0.0)) return false;
        for (int j = 0; j < n; ++j) at(a, n, i, j) /= big;
        w[i] = 1.0 / big;
    }
    return true;
}

// Puts the rows and columns of the result back into the order of the input:
// the columns by ir (the original row of each pivot row), the rows by ic.
void undo_interchanges(int n, double* a, int* ir, int* ic) {
    for (bool moved = true; moved;) {
        moved = false;
        for (int j = 0; j + 1 < n; ++j) {
            if (ir[j] > ir[j + 1]) {
                swap_cols(a, n, j, j + 1);
                std::swap(ir[j], ir[j + 1]);
                moved = true;
            }
        }
    }
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i + 1 < n; ++i) {
            if (ic[i] > ic[i + 1]) {
                swap_rows(a, n, i, i + 1);
                std::swap(ic[i], ic[i + 1]);
                moved = true;
            }
        }
    }
}

}  // namespace

int dlinv(int n, double* a, double* w, int* ir, int* ic, int k) {
    const double t = pow_i(10.0, -k);
    for (int i = 0; i < n; ++i) ir[i] = ic[i] = i;
    if (!scale_rows(n, a, w)) return 1;

    for (int i = 0; i < n; ++i) {
        // Complete pivoting: the first largest element in row order wins.
        double big = 0.0;
        int pr = i, pc = i;
        for (int r = i; r < n; ++r) {
            for (int c = i; c < n; ++c) {
                if (std::fabs(at(a, n, r, c)) > big) {
                    big = std::fabs(at(a, n, r, c));
                    pr = r;
                    pc = c;
                }
            }
        }
        if (!(big >= t)) return 1;

        if (pr != i) {
            swap_rows(a, n, pr, i);
            std::swap(w[pr], w[i]);
            std::swap(ir[pr], ir[i]);
        }
        if (pc != i) {
            swap_cols(a, n, pc, i);
            std::swap(ic[pc], ic[i]);
        }

        // The scale factor in the pivot position makes the result the inverse
        // of the matrix as given, not of the scaled one.
        const double p = at(a, n, i, i);
        at(a, n, i, i) = w[i];
        for (int j = 0; j < n; ++j) at(a, n, i, j) /= p;

        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            const double e = at(a, n, j, i);
            at(a, n, j, i) = 0.0;
            if (e != 0.0) {
                for (int c = 0; c < n; ++c) at(a, n, j, c) -= e * at(a, n, i, c);
            }
        }
    }

    undo_interchanges(n, a, ir, ic);
    return 0;
}
