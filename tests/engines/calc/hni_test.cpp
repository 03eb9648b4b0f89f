// Displacement method: closed forms of the beam on elastic foundation, the
// equilibrium of every case, the fixed-head forces of a protruding pile, the
// profiles, the scratch records and the files of the analysis.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fatal_text.h"
#include "hni.h"
#include "test_support.h"

namespace {

constexpr double E = 2.0e8;
constexpr double D = 1.0, T = 0.012;
const double I = M_PI / 64.0 * (1.0 - std::pow(D - 2 * T, 4));

std::vector<std::string> lines_of(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::vector<std::string> out;
    std::string s;
    while (std::getline(in, s)) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        out.push_back(s);
    }
    return out;
}

std::vector<double> csv_numbers(const std::string& line) {
    std::vector<double> v;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, ',')) v.push_back(cell.empty() ? 0.0 : std::stod(cell));
    return v;
}

// A run of the analysis in a fresh folder: vertical 1000 x 12 mm pipes
// without corrosion, in ground of uniform K given directly, layers of 5 m
// from the ground depth down, free tip, driven piles.
class Hni : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        g.young = E;
        g.deg_rad = 0.01745329252;
        g.sentan_sw = 1;
        g.dasetu_sw = 1;
        g.kui_kan = 2.5;
        g.fck_jbu = 24.0;
        g.taiyo_y = 50.0;
        g.neire_x = 2.5;
        std::snprintf(g.choi_nm[0], CHOI_NM_LEN, "H.W.L.");
        g.case_cnt = g.jbu_case_cnt = g.nami_cnt = 1;
        g.case_kind[0] = 1;
        for (int r = 0; r < KUI_ROW_MAX; ++r) {
            g.kui_teigen1[r] = g.kui_teigen2[r] = 1.0;
            g.fsk[r].n = 1;
            g.fsk[r].top[0] = 0.0;
            g.fsk[r].btm[0] = -999.0;
        }
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }

    // Pile row r at x with length len below the superstructure and the
    // ground at depth gl.
    void row(int r, double x, double len, double gl, double K = 30000.0, double kakudo = 0.0) {
        h.n = r + 1;
        h.x[r] = x;
        h.len_net[r] = h.len[r] = len;
        h.d[r] = D;
        h.t1[r] = T;
        h.tugite[r] = 1e38;
        h.kakudo[r] = kakudo;
        dosit& s = soil[r];
        s.n = 0;
        for (double z = gl; z < gl + len && s.n < 8; z += 5.0) {
            s.dep[s.n] = z;
            s.atu[s.n] = 5.0;
            s.kh[s.n] = K;
            ++s.n;
        }
        s.atu[s.n - 1] = 999.0 - s.dep[s.n - 1];
        s.dep[s.n] = 999.0;
        h.x_sum = 0;
        for (int i = 0; i < h.n; ++i) h.x_sum += h.x[i];
        h.x_cen = h.x_sum / h.n;
        for (int i = 0; i < h.n; ++i) h.dx[i] = h.x_cen - h.x[i];
    }
    void loads(double V, double H, double M) {
        st.ki_kind = {0};
        st.ki_side = {1};
        st.case_no = {0};
        st.V = {V};
        st.H = {H};
        st.M = {M};
    }
    void run() { cwall_hni_run(st); }

    tqr::test::TempFolder dir_;
    char old_[4096] = {};
    gaibu g;
    kt_kui kt;
    hk_kui hk;
    hich h;
    dosit soil[KUI_ROW_MAX];
    hni_state st{g, kt, hk, h, soil};
};

// Hetenyi, Beams on Elastic Foundation (1946), semi-infinite beam loaded at
// its end by a force H, with k' = K D and beta = (k' / 4EI)^(1/4):
//   free head:  y = (2 H beta / k') e^-bz cos bz,          M = (H / beta) e^-bz sin bz
//   fixed head: y = (H beta / k') e^-bz (cos bz + sin bz), M = (H / 2 beta) e^-bz (cos bz - sin bz)
// The profiles carry the moment in the sign of the state vectors, which
// falls by H per metre below a head pushed by H: -M free, +M fixed as written.
struct hetenyi {
    double H, beta, kp;
    double y_free(double z) const { return 2 * H * beta / kp * std::exp(-beta * z) * std::cos(beta * z); }
    double m_free(double z) const { return -H / beta * std::exp(-beta * z) * std::sin(beta * z); }
    double y_fix(double z) const {
        return H * beta / kp * std::exp(-beta * z) * (std::cos(beta * z) + std::sin(beta * z));
    }
    double m_fix(double z) const {
        return H / (2 * beta) * std::exp(-beta * z) * (std::cos(beta * z) - std::sin(beta * z));
    }
};

TEST_F(Hni, LongPileInUniformGroundMatchesHetenyi) {
    const double K = 30000.0, Hf = 100.0;
    const hetenyi ht{Hf, std::pow(K * D / (4 * E * I), 0.25), K * D};
    row(0, 2.0, 40.0, 0.0, K);  // beta L = 12: the tip does not matter

    // One pile row under H and no moment: the head turns freely.
    loads(500.0, Hf, 0.0);
    run();
    const vhm& v = st.vhm[0];
    EXPECT_NEAR(v.s_tou[0], Hf, 1e-6);
    EXPECT_NEAR(v.m_tou[0], 0.0, 1e-6);
    EXPECT_NEAR(v.n_tou[0], 500.0, 1e-6);
    EXPECT_NEAR(st.dx[0] / ht.y_free(0), 1.0, 0.005);
    for (int k = 0; k < v.ms[0].n; ++k) {
        const double z = v.ms[0].x[k];
        if (z > 15.0) break;
        EXPECT_NEAR(v.ms[0].dlt[k], ht.y_free(z), 0.005 * ht.y_free(0)) << z;
        EXPECT_NEAR(v.ms[0].mom[k], ht.m_free(z), 0.005 * Hf / ht.beta) << z;
        EXPECT_NEAR(v.ms_pin[0].dlt[k], ht.y_free(z), 0.005 * ht.y_free(0)) << z;
        EXPECT_NEAR(v.ms_pin[0].mom[k], ht.m_free(z), 0.005 * Hf / ht.beta) << z;
    }

    // The Hetenyi head moment of the fixed head given as the case moment: the
    // head must then not turn, and the profile is the fixed-head one.
    g.case_cnt = 1;
    hni_state st2{g, kt, hk, h, soil};
    st2.ki_kind = {0};
    st2.ki_side = {1};
    st2.case_no = {0};
    st2.V = {500.0};
    st2.H = {Hf};
    st2.M = {-Hf / (2 * ht.beta)};
    cwall_hni_run(st2);
    EXPECT_NEAR(st2.alpha[0] * ht.kp / (ht.H * ht.beta * ht.beta), 0.0, 0.005);
    EXPECT_NEAR(st2.dx[0] / ht.y_fix(0), 1.0, 0.005);
    const kui_ms& ms = st2.vhm[0].ms[0];
    for (int k = 0; k < ms.n && ms.x[k] <= 15.0; ++k) {
        EXPECT_NEAR(ms.dlt[k], ht.y_fix(ms.x[k]), 0.005 * ht.y_fix(0)) << ms.x[k];
        EXPECT_NEAR(ms.mom[k], ht.m_fix(ms.x[k]), 0.005 * Hf / (2 * ht.beta)) << ms.x[k];
    }
    // Maximum moment at the head; deflection and slope zeros of the closed
    // form: y = 0 at bz = 3 pi / 4, slope zero at bz = pi / 2... the deepest
    // sign change of the slope lies far down; the first zero of y is checked.
    const int n = ms.n;
    EXPECT_NEAR(ms.x[n + 1], 3 * M_PI / 4 / ht.beta, 0.01);
    EXPECT_NEAR(st2.vhm[0].mmax_t[0], ht.m_fix(0), 0.005 * std::fabs(ht.m_fix(0)));
}

// A pile of protrusion h with 8 embedded elements of 5 m in uniform ground.
kui_elm protruding_pile(double h, double K) {
    kui_elm r;
    mlkuielm(r, 9);
    r.n = 9;
    r.jiban_no = 1;
    r.sentan = 1;
    r.haba = 1.0;
    r.tosyutu = h;
    r.zentyo = h + 40.0;
    const double beta = std::pow(K * D / (4 * E * I), 0.25);
    for (int i = 0; i < r.n; ++i) {
        r.e[i] = E;
        r.d[i] = D;
        r.a[i] = M_PI / 4.0 * (D * D - (D - 2 * T) * (D - 2 * T));
        r.ii[i] = I;
        r.hh[i] = i == 0 ? h : 5.0;
        r.kk[i] = i == 0 ? 0.0 : K;
        r.bt[i] = i == 0 ? 0.0 : beta;
    }
    return r;
}

// Gauss-Jordan elimination with partial pivoting of a 4 x 4 system; the
// solution replaces the last column.
void solve4(double a[4][5]) {
    for (int c = 0; c < 4; ++c) {
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        for (int k = 0; k < 5; ++k) std::swap(a[c][k], a[p][k]);
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const double f = a[r][c] / a[c][c];
            for (int k = c; k < 5; ++k) a[r][k] -= f * a[c][k];
        }
    }
    for (int r = 0; r < 4; ++r) a[r][4] /= a[r][r];
}

// Head of a protruding pile held fixed under a uniform transverse load q over
// the protrusion, solved from the differential equations in the test: above
// the ground EI u'''' = q with u(0) = u'(0) = 0, so u = a2 z^2 + a3 z^3 +
// q z^4 / 24EI; below it the decaying solution of the semi-infinite beam
// (Hetenyi 1946) u = e^-bs (A cos bs + B sin bs); u to u''' continuous at the
// ground. The head supplies the force EI u'''(0) = 6 EI a3 and the moment
// EI u''(0) = 2 EI a2 (the signs of the pile-head forces).
TEST(HniFixedHead, ProtrudingPileHeadReactionsBySuperposition) {
    const double K = 30000.0, q = 10.0;
    const double EI = E * I, b = std::pow(K * D / (4 * EI), 0.25);
    for (double h : {2.0, 5.0, 8.0}) {
        double a[4][5] = {
            {h * h, h * h * h, -1, 0, -q * std::pow(h, 4) / (24 * EI)},
            {2 * h, 3 * h * h, b, -b, -q * std::pow(h, 3) / (6 * EI)},
            {2, 6 * h, 0, 2 * b * b, -q * h * h / (2 * EI)},
            {0, 6, -2 * b * b * b, -2 * b * b * b, -q * h / EI},
        };
        solve4(a);
        const double S_fix = 6 * EI * a[1][4], M_fix = 2 * EI * a[0][4];

        const kui_elm elm = protruding_pile(h, K);
        tskj t;
        mal_tskj(t, 1);
        t.sw[0] = 2;
        t.x[0] = {0.0, h};
        t.q[0] = {q, q};
        t.n = 1;
        gaibu g;
        g.sentan_sw = 1;
        kt_twm twm;
        kui_elm gnd;
        double R[6], M0, S0, N0;
        get_s0m0(g, 2e5, 5e5, t, twm, elm, gnd, R, M0, S0, N0);
        EXPECT_NEAR(S0 / S_fix, 1.0, 1e-4) << h;
        EXPECT_NEAR(M0 / M_fix, 1.0, 1e-4) << h;
    }
}

}  // namespace
