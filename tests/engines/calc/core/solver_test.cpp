// Dense inversion, band solver and band storage, checked against hand-solved
// systems and an independent dense solve.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "cwdk.h"

namespace {

using Matrix = std::vector<double>;  // n x n, row by row

// Independent reference: Gaussian elimination with partial pivoting in long
// double on a copy, one right-hand side.
std::vector<double> reference_solve(int n, Matrix a, std::vector<double> b) {
    std::vector<long double> m(a.begin(), a.end()), v(b.begin(), b.end());
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(m[r * n + c]) > std::fabs(m[p * n + c])) p = r;
        for (int j = 0; j < n; ++j) std::swap(m[c * n + j], m[p * n + j]);
        std::swap(v[c], v[p]);
        for (int r = c + 1; r < n; ++r) {
            long double f = m[r * n + c] / m[c * n + c];
            for (int j = c; j < n; ++j) m[r * n + j] -= f * m[c * n + j];
            v[r] -= f * v[c];
        }
    }
    std::vector<double> x(n);
    for (int i = n - 1; i >= 0; --i) {
        long double s = v[i];
        for (int j = i + 1; j < n; ++j) s -= m[i * n + j] * x[j];
        x[i] = static_cast<double>(s / m[i * n + i]);
    }
    return x;
}

int invert(int n, Matrix& a) {
    std::vector<double> w(n);
    std::vector<int> ir(n), ic(n);
    return dlinv(n, a.data(), w.data(), ir.data(), ic.data(), 6);
}

void expect_matrix_near(const Matrix& got, const Matrix& want, double tol, const char* what) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << what << " @" << i;
}

TEST(Dlinv, HandSolvedInversesNeedingInterchanges) {
    struct Case {
        const char* name;
        int n;
        Matrix a, inverse;
    };
    const Case cases[] = {
        // Scaled, row 0's largest element sits in column 1: a column interchange.
        {"2x2", 2, {1, 2, 3, 4}, {-2, 1, 1.5, -0.5}},
        // Classic textbook pair (adjugate / determinant, det = 1).
        {"3x3", 3, {1, 2, 3, 0, 1, 4, 5, 6, 0}, {-24, 18, 5, 20, -15, -4, -5, 4, 1}},
        // Every pivot off the diagonal: rows and columns both interchange.
        {"anti-diagonal", 3, {0, 0, 2, 0, 3, 0, 4, 0, 0}, {0, 0, 0.25, 0, 1.0 / 3, 0, 0.5, 0, 0}},
    };
    for (const auto& c : cases) {
        Matrix a = c.a;
        ASSERT_EQ(invert(c.n, a), 0) << c.name;
        expect_matrix_near(a, c.inverse, 1e-12, c.name);
    }
}

TEST(Dlinv, ProductWithTheInputIsTheIdentity) {
    // A 5x5 non-symmetric matrix with widely different row scales.
    const int n = 5;
    const Matrix a0 = {0.2,  7.0,   -1.0, 3.0,  0.5,  //
                       1e3,  -2e2,  4e2,  0.0,  1e2,  //
                       0.0,  0.03,  0.01, -0.02, 0.05, //
                       -4.0, 1.0,   9.0,  2.0,  -3.0, //
                       6.0,  -5.0,  2.0,  8.0,  1.0};
    Matrix inv = a0;
    ASSERT_EQ(invert(n, inv), 0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double s = 0;
            for (int k = 0; k < n; ++k) s += a0[i * n + k] * inv[k * n + j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-10) << i << "," << j;
        }
    }
}

TEST(Dlinv, SingularMatricesReturnOneWithoutNaN) {
    const Matrix cases[] = {
        {1, 2, 3, 4, 5, 6, 1, 2, 3},  // two equal rows
        {1, 2, 3, 0, 0, 0, 4, 5, 6},  // a row of zeros
        {1, 2, 3, 2, 4, 6.0000000001, 7, 8, 9},  // dependent to 1e-10 < 1e-6
    };
    for (const auto& c : cases) {
        Matrix a = c;
        EXPECT_EQ(invert(3, a), 1);
        for (double v : a) EXPECT_TRUE(std::isfinite(v));
    }
}

// Band storage of a dense matrix.
std::vector<double> to_band(int n, const Matrix& d, int ml, int mu) {
    std::vector<double> a(n * (ml + mu + 1), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            int idx = -1;
            if (bnd_idx(n, ml, mu, i, j, idx) == 0) a[idx] = d[i * n + j];
            else EXPECT_EQ(d[i * n + j], 0.0) << "fixture outside its band";
        }
    return a;
}

// A diagonally dominant band matrix (no pivoting needed) of order n.
Matrix band_matrix(int n, int ml, int mu) {
    Matrix d(n * n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = std::max(0, i - ml); j <= std::min(n - 1, i + mu); ++j)
            d[i * n + j] = i == j ? 10.0 + i : std::sin(1.0 + i * 7 + j) * (i < j ? 2.0 : 1.5);
    return d;
}

TEST(Dlneq5, BandSystemsWithSeveralRightHandSidesMatchADenseSolve) {
    struct Case {
        int n, ml, mu, m;
    };
    const Case cases[] = {{4, 1, 1, 2}, {9, 2, 2, 3}, {12, 5, 5, 3}, {7, 1, 3, 2}, {1, 0, 0, 1}};
    for (const auto& c : cases) {
        Matrix d = band_matrix(c.n, c.ml, c.mu);
        std::vector<double> a = to_band(c.n, d, c.ml, c.mu);
        std::vector<double> b(c.n * c.m);
        for (int i = 0; i < c.n * c.m; ++i) b[i] = std::cos(0.3 * i) * (i % 3 + 1);
        const std::vector<double> b0 = b;
        ASSERT_EQ(dlneq5(c.n, c.m, a.data(), b.data(), c.ml, c.mu, 9), 0) << c.n;
        for (int r = 0; r < c.m; ++r) {
            std::vector<double> rhs(b0.begin() + r * c.n, b0.begin() + (r + 1) * c.n);
            std::vector<double> x = reference_solve(c.n, d, rhs);
            for (int i = 0; i < c.n; ++i)
                EXPECT_NEAR(b[r * c.n + i], x[i], 1e-12) << "n " << c.n << " rhs " << r << " @" << i;
        }
    }
}

TEST(Dlneq5, HandSolvedTridiagonal) {
    // [2 -1 0; -1 2 -1; 0 -1 2] x = (1, 0, 1) gives x = (1, 1, 1);
    // with (0, 0, 4): x = (1, 2, 3).
    std::vector<double> a = {0, 2, -1, -1, 2, -1, -1, 2, 0};
    std::vector<double> b = {1, 0, 1, 0, 0, 4};
    ASSERT_EQ(dlneq5(3, 2, a.data(), b.data(), 1, 1, 9), 0);
    const double want[] = {1, 1, 1, 1, 2, 3};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(b[i], want[i], 1e-14) << i;
}

TEST(Dlneq5, ZeroPivotOrZeroRowReturnsMinusOne) {
    // [0 1; 1 0]: the first pivot is 0 (no pivoting).
    std::vector<double> a = {0, 0, 1, 1, 0, 0};
    std::vector<double> b = {1, 1};
    EXPECT_EQ(dlneq5(2, 1, a.data(), b.data(), 1, 1, 9), -1);
    // A row of zeros.
    std::vector<double> z = {0, 2, 1, 0, 0, 0};
    std::vector<double> bz = {1, 1};
    EXPECT_EQ(dlneq5(2, 1, z.data(), bz.data(), 1, 1, 9), -1);
    for (double v : bz) EXPECT_TRUE(std::isfinite(v));
}

TEST(BandStorage, IndexAndClear) {
    int idx = -7;
    EXPECT_EQ(bnd_idx(10, 5, 5, 3, 8, idx), 0);
    EXPECT_EQ(idx, 3 * 11 + (8 - 3 + 5));
    idx = -7;
    EXPECT_EQ(bnd_idx(10, 5, 5, 3, 9, idx), 1);  // beyond the upper band
    EXPECT_EQ(bnd_idx(10, 1, 2, 3, 1, idx), 1);  // below the lower band
    EXPECT_EQ(idx, -7);
    std::vector<double> a(3 * 4 + 1, 5.0), b(3 * 2 + 1, 5.0);
    bnd_clr(3, 2, 1, 2, a.data(), b.data());
    for (int i = 0; i < 12; ++i) EXPECT_EQ(a[i], 0.0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b[i], 0.0);
    EXPECT_EQ(a[12], 5.0);
    EXPECT_EQ(b[6], 5.0);
}

}  // namespace
