// Displacement method: closed forms of the beam on elastic foundation, the
// equilibrium of every case, the fixed-head forces of a protruding pile, the
// profiles, the scratch records and the files of the analysis.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// Uniform transverse load q on the protrusion of the front pile.
hni_loads front_load(double q, double h) {
    return [q, h](int, tskj& pile, tskj& plate) {
        mal_tskj(pile, 1);
        mal_tskj(plate, 1);
        pile.sw[0] = 2;
        pile.x[0] = {0.0, h};
        pile.q[0] = {q, q};
        pile.n = 1;
        plate.n = 0;
    };
}

TEST_F(Hni, EquilibriumOfEveryCaseFromTheCheckList) {
    // A vertical front row with a loaded protrusion of 6 m and a batter rear
    // row; two cases of different loads.
    row(0, 1.0, 30.0, 6.0);
    row(1, 5.0, 30.0, 6.0, 50000.0, 10.0);
    g.case_cnt = g.jbu_case_cnt = g.nami_cnt = 2;
    g.case_kind[1] = 2;
    st.loads = front_load(-20.0, 6.0);
    st.ki_kind = {0, 0};
    st.ki_side = {1, 0};
    st.case_no = {0, 1};
    st.V = {3000.0, 2500.0};
    st.H = {-400.0, 150.0};
    st.M = {800.0, -300.0};
    run();

    const auto csv = lines_of("VHM_CHK.CSV");
    ASSERT_EQ(csv.size(), 2u + 2 * 4);
    for (int f = 0; f < 2; ++f) {
        const auto a = csv_numbers(csv[2 + 4 * f]);
        const auto b = csv_numbers(csv[3 + 4 * f]);
        ASSERT_EQ(a.size(), 16u);
        ASSERT_EQ(b.size(), 16u);
        // Resolved head forces (V, H, M) at 5..7, the equivalent nodal forces
        // at 13..15; the head forces carry them, so the head sums alone
        // balance the loads, moments about the group centre.
        const double u0 = h.dx[0], u1 = h.dx[1];
        const double tol = 1e-6 * 5;  // five printed values, each to 1e-6
        EXPECT_NEAR(a[5] + b[5], a[1], tol) << f;
        EXPECT_NEAR(a[6] + b[6], a[2], tol) << f;
        EXPECT_NEAR(u0 * a[5] + a[7] + u1 * b[5] + b[7], a[3], 1e-6 * (1 + std::fabs(a[3]))) << f;
        // Only the front pile carries member loads.
        EXPECT_NE(a[14], 0.0);
        EXPECT_EQ(b[13], 0.0);
        EXPECT_EQ(b[14], 0.0);
        EXPECT_EQ(b[15], 0.0);
        // The fixed-head profile starts with the head's own motion.
        const kui_ms& ms = st.vhm[f].ms[0];
        EXPECT_NEAR(ms.dlt[0], st.dx[f], 1e-4 * std::fabs(st.dx[f]));
        EXPECT_NEAR(ms.pit[0], st.alpha[f], 1e-4 * std::fabs(st.alpha[f]) + 1e-9);
        EXPECT_EQ(ms.n_top, 6);
    }
}

// The trace dumps: the model of every case after the first pass, the plate
// lists, and the equivalent nodal forces, head forces and displacement after
// the second, each value as the analysis holds it.
TEST_F(Hni, TraceDumpsHoldTheModelAndResultsOfEveryCase) {
    row(0, 1.0, 30.0, 6.0);
    row(1, 5.0, 30.0, 6.0, 50000.0, 10.0);
    g.case_cnt = g.jbu_case_cnt = g.nami_cnt = 2;
    g.case_kind[1] = 2;
    st.loads = front_load(-20.0, 6.0);
    st.ki_kind = {0, 0};
    st.ki_side = {1, 0};
    st.case_no = {0, 1};
    st.V = {3000.0, 2500.0};
    st.H = {-400.0, 150.0};
    st.M = {800.0, -300.0};
    run();

    auto nums = [](const std::string& line) {
        std::istringstream in(line);
        std::vector<double> v;
        for (double x; in >> x;) v.push_back(x);
        return v;
    };
    const auto m3 = lines_of("m_var_3.qqq");
    ASSERT_GT(m3.size(), 5u);
    EXPECT_EQ(m3[0], "2 2 2");
    EXPECT_EQ(m3[1], "0 0 1 0");
    EXPECT_EQ(m3[2], "1 0 0 1");
    std::size_t k = 3;
    for (int f = 0; f < 2; ++f) {
        const kui_kiso& kiso = st.kui_kiso[f];
        ASSERT_EQ(m3.at(k++), std::to_string(f));
        for (int e = 0; e < 2; ++e) {
            ASSERT_EQ(m3.at(k++), std::to_string(e));
            for (const kui_elm* r : {&kiso.elm[e], &kiso.elm0[e]}) {
                ASSERT_EQ(static_cast<int>(nums(m3.at(k++))[0]), r->n);
                const auto last = nums(m3.at(k + r->n - 1));
                EXPECT_NEAR(last[3], r->ii[r->n - 1], 1e-18);  // I with 18 decimals
                k += r->n;
            }
            const auto springs = nums(m3.at(k++));
            ASSERT_EQ(springs.size(), 6u);
            EXPECT_NEAR(springs[4], kiso.kv[e], 1e-9 * kiso.kv[e]);
            const int loads = static_cast<int>(nums(m3.at(k++))[0]);
            EXPECT_EQ(loads, st.ckuikj[f].kj[e].n);
            if (e == 0) {
                EXPECT_GT(loads, 0);  // only the front pile is loaded
            }
            k += loads;
        }
        const auto inv = nums(m3.at(k++));
        ASSERT_EQ(inv.size(), 9u);
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(inv[i], kiso.gun_inv[i], 1e-15) << i;
    }
    EXPECT_EQ(m3.at(k++), "0 3000.000000 -400.000000 800.000000");
    EXPECT_EQ(m3.at(k++), "1 2500.000000 150.000000 -300.000000");
    EXPECT_EQ(k, m3.size());

    const auto m3y = lines_of("m_var_3y.qqq");
    ASSERT_FALSE(m3y.empty());
    EXPECT_EQ(m3y[0], "2");
    EXPECT_EQ(m3y.size(), 3u + st.ckuikjz[0].kj.n + st.ckuikjz[1].kj.n);

    const auto m3z = lines_of("m_var_3z.qqq");
    ASSERT_EQ(m3z.size(), 1u + 2 * 3);
    EXPECT_EQ(m3z[0], "2 2");
    for (int f = 0; f < 2; ++f) {
        for (int e = 0; e < 2; ++e) {
            const auto v = nums(m3z[1 + 3 * f + e]);
            ASSERT_EQ(v.size(), 8u);
            EXPECT_NEAR(v[2], st.touka_v[f][e], 1e-6);
            EXPECT_NEAR(v[3], st.touka_h[f][e], 1e-6);
            EXPECT_NEAR(v[5], st.vhm[f].n_tou[e], 1e-6);
            EXPECT_NEAR(v[7], st.vhm[f].m_tou[e], 1e-6);
        }
        const auto d = nums(m3z[3 + 3 * f]);
        EXPECT_NEAR(d[1], st.dx[f], 1e-17);
        EXPECT_NEAR(d[3], st.alpha[f], 1e-17);
    }
}

TEST_F(Hni, ADumpThatCannotBeWrittenStopsTheRun) {
    row(0, 2.0, 30.0, 0.0);
    loads(500.0, 100.0, 0.0);
    eng_output_kind("計算結果ファイル");  // as the calculation's run step names its outputs
    for (const char* name : {"m_var_3.qqq", "m_var_3y.qqq", "m_var_3z.qqq"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(::mkdir(name, 0755), 0);  // a folder cannot be opened as a file
        const std::string text = tqr::test::u8s(u8"計算結果ファイル(") + name +
                                 tqr::test::u8s(u8")を作成できません。(同じ名前のフォルダーがあります)");
        EXPECT_EXIT(run(), testing::ExitedWithCode(1), testing::Eq("error\n" + text + "\n"));
        ASSERT_EQ(::rmdir(name), 0);
    }
    eng_output_kind("報告書作成用ファイル");
}

TEST_F(Hni, SymmetricTwoRowsUnderPureVSplitEqually) {
    row(0, 1.0, 25.0, 0.0);
    row(1, 5.0, 25.0, 0.0);
    loads(2000.0, 0.0, 0.0);
    run();
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(st.vhm[0].n_tou[i], 1000.0, 1e-6);
        EXPECT_NEAR(st.vhm[0].s_tou[i], 0.0, 1e-6);
        EXPECT_NEAR(st.vhm[0].m_tou[i], 0.0, 1e-6);
    }
    EXPECT_NEAR(st.dx[0], 0.0, 1e-12);
    EXPECT_NEAR(st.alpha[0], 0.0, 1e-12);
    // kuinkr.dat: four lines; X = |u of the last row| x 2 = 4 m.
    const auto k = lines_of("kuinkr.dat");
    ASSERT_EQ(k.size(), 4u);
    double v[8];
    ASSERT_EQ(std::sscanf(k[0].c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2],
                          &v[3], &v[4], &v[5], &v[6], &v[7]), 8);
    EXPECT_DOUBLE_EQ(v[0], 2.5);
    EXPECT_NEAR(v[3], 2.5e7, 1e-6);  // fck 24
    EXPECT_NEAR(v[5], 4.0, 1e-6);
    EXPECT_NEAR(v[7], 2 / 1.5, 1e-6);
}

TEST_F(Hni, OneRowWritesZerosForTheSecondRowAndNoRigidityRatio) {
    row(0, 2.0, 20.0, 3.0);
    loads(800.0, 50.0, 0.0);
    run();
    const auto csv = lines_of("VHM_CHK.CSV");
    ASSERT_EQ(csv.size(), 6u);
    EXPECT_EQ(csv[3], ",,,,,0.000000,0.000000,0.000000,,0.000000,0.000000,0.000000,,0.000000,0.000000,0.000000");
    EXPECT_EQ(csv[4], ",,,,,,,,,,,,,,");
    const auto k = lines_of("kuinkr.dat");
    ASSERT_EQ(k.size(), 4u);
    double v[8];
    ASSERT_EQ(std::sscanf(k[0].c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2],
                          &v[3], &v[4], &v[5], &v[6], &v[7]), 8);
    EXPECT_EQ(v[5], 0.0);
    EXPECT_EQ(v[6], 0.0);
    // A protrusion of exactly 3 m: the whole metre 3 is the ground point
    // itself, taken below the ground; no separate ground entry.
    const kui_ms& ms = st.vhm[0].ms[0];
    EXPECT_EQ(ms.n_top, 3);
    for (int i = 0; i < ms.n; ++i) EXPECT_DOUBLE_EQ(ms.x[i], i) << i;
    EXPECT_EQ(ms.n, 21);
    // The pinned head takes the same shear and no moment.
    EXPECT_NEAR(st.vhm[0].ms_pin[0].mom[0], 0.0, 1e-9);
    EXPECT_NEAR(st.vhm[0].ms_pin[0].sen[0], -st.vhm[0].s_tou[0], 1e-9);
}

TEST(HniEc, ConcreteModulusTable) {
    EXPECT_NEAR(get_ec(22.5), 2.425e7, 1e-3);
    EXPECT_EQ(get_ec(10.0), 2.2e7);
    EXPECT_EQ(get_ec(18.0), 2.2e7);
    EXPECT_EQ(get_ec(80.0), 3.8e7);
    EXPECT_EQ(get_ec(95.0), 3.8e7);
    EXPECT_NEAR(get_ec(45.0), 3.2e7, 1e-3);
}

TEST(HniKatamo, RecordsRoundTrip) {
    tqr::test::TempFolder dir;
    const std::string name = dir.path() + "/katamo.dat";
    kt_twm t;
    mlkttwm(t, 20);
    t.n = 2;
    t.n_poi = 3;
    for (int k = 0; k < 3; ++k) {
        t.poi[k] = k;
        t.x[k] = 2.5 - k;
    }
    for (int k = 0; k < 18; ++k) t.hen[k] = (k + 1) * 1.234567e-5;
    const double R[6] = {1.5e-3, -2.25e-2, 3.0e-4, -12.5, 40.125, -88.0};
    std::FILE* fp = std::fopen(name.c_str(), "w");
    p_katamo(fp, R, 10.5, -20.25, 30.125, t);
    p_katamo(fp, R, 1.0, 2.0, 3.0, t);
    std::fclose(fp);
    fp = std::fopen(name.c_str(), "r");
    for (int rec = 0; rec < 2; ++rec) {
        double r[6], N, S, M;
        kt_twm u;
        r_katamo(fp, r, N, S, M, u);
        EXPECT_EQ(u.n, 2);
        EXPECT_EQ(u.n_poi, 3);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(r[k], R[k], 5e-7);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(u.poi[k], k);
        for (int k = 0; k < 18; ++k) EXPECT_NEAR(u.hen[k] / t.hen[k], 1.0, 1e-6);
        if (rec == 0) {
            EXPECT_DOUBLE_EQ(N, 10.5);
            EXPECT_DOUBLE_EQ(S, -20.25);
            EXPECT_DOUBLE_EQ(M, 30.125);
        }
    }
    std::fclose(fp);
}

TEST_F(Hni, ShortFixedPileHasNoDeflectionZeroAndDanSw1) {
    // Two short rows: the superstructure holds the heads, the piles move
    // almost as a whole and the deflection keeps its sign.
    row(0, 1.0, 3.0, 0.0);
    row(1, 5.0, 3.0, 0.0);
    g.dan_sw = 1;
    loads(2000.0, 100.0, 0.0);
    run();
    const kui_ms& ms = st.vhm[0].ms[0];
    EXPECT_EQ(ms.x[ms.n + 1], 1000.0);
    // No extreme in the ground: the maximum stands for the moment there.
    EXPECT_EQ(st.vhm[0].mmax[0], st.vhm[0].mmax_t[0]);
    EXPECT_EQ(st.vhm[0].mmax_x[0], st.vhm[0].mmax_t_x[0]);
    EXPECT_EQ(st.vhm[0].m_tugi[0], 0.0);
}

// A two-row wall whose front pile carries a load over the upper 6 m of its
// 12 m protrusion: the shear of the fixed-head front pile changes sign in
// the loaded part and again in the ground, where the moment is larger (as
// for a curtain plate hung from the deck above a deep sea bed). Under the
// section-change rule 1 the maximum is the first extreme from the head (in
// the protrusion); the stress check still needs the one in the ground, and
// it must be the same as under rule 0.
class HniSectionChangeRule : public Hni {
protected:
    struct front_result {
        double mmax_t, mmax_t_x, mmax, mmax_x, mmax_half, tosyutu;
        double ground_peak;  // largest |M| of the profile's points below the ground
    };
    // One run under the rule, in a state of its own.
    front_result front(int dan_sw) {
        row(0, 1.0, 40.0, 12.0);
        row(1, 5.0, 40.0, 12.0);
        g.dan_sw = dan_sw;
        hni_state s{g, kt, hk, h, soil};
        s.loads = front_load(-100.0, 6.0);
        s.ki_kind = {0};
        s.ki_side = {1};
        s.case_no = {0};
        s.V = {3000.0};
        s.H = {0.0};
        s.M = {0.0};
        cwall_hni_run(s);
        const vhm& v = s.vhm[0];
        const kui_ms& ms = v.ms[0];
        front_result r{v.mmax_t[0], v.mmax_t_x[0], v.mmax[0], v.mmax_x[0], v.mmax_half[0],
                       s.kui_kiso[0].elm_g[0].tosyutu, 0.0};
        for (int k = ms.n_top; k < ms.n; ++k) r.ground_peak = std::max(r.ground_peak, std::fabs(ms.mom[k]));
        return r;
    }
};

TEST_F(HniSectionChangeRule, KeepsTheMomentInTheGroundUnderRule1) {
    const front_result r1 = front(1);
    const front_result r0 = front(0);
    // The case reaches the path: the rule-1 maximum lies in the protrusion
    // and is smaller than the moment in the ground that rule 0 finds.
    ASSERT_LT(r1.mmax_t_x, r1.tosyutu);
    ASSERT_GT(std::fabs(r0.mmax), std::fabs(r1.mmax_t));
    // The moment in the ground is that of rule 0, below the ground, and at
    // least every whole-metre moment there (it is the extreme between them).
    EXPECT_DOUBLE_EQ(r1.mmax, r0.mmax);
    EXPECT_DOUBLE_EQ(r1.mmax_x, r0.mmax_x);
    EXPECT_GT(r1.mmax_x, r1.tosyutu);
    EXPECT_GE(std::fabs(r1.mmax), r1.ground_peak);
    EXPECT_LT(std::fabs(r1.mmax) - r1.ground_peak, 0.01 * r1.ground_peak);
    // The section change of rule 1 still follows half its own maximum.
    EXPECT_DOUBLE_EQ(r1.mmax_half, r1.mmax_t / 2.0);
    EXPECT_DOUBLE_EQ(r0.mmax_half, r0.mmax / 2.0);
}

// A pile 110 m below the superstructure through 20 layers of 4.5 m from 5 m
// down, of K = k0 + dk i kN/m3.
class HniLongPile : public Hni {
protected:
    void long_pile(double k0, double dk) {
        row(0, 2.0, 110.0, 5.0);
        dosit& s = soil[0];
        s.n = 20;
        for (int i = 0; i < 20; ++i) {
            s.dep[i] = 5.0 + 4.5 * i;
            s.atu[i] = 4.5;
            s.kh[i] = k0 + dk * i;
        }
        s.atu[19] = 999.0 - s.dep[19];
        s.dep[20] = 999.0;
    }
};

TEST_F(HniLongPile, LongPileWithManyEmbeddedElements) {
    // 110 m below the superstructure: more than 100 profile entries; 20
    // layers and 5 corrosion zones below the ground give 25 embedded elements.
    // The ground is soft enough for the pile's sum of beta l to stay within
    // what the transfer matrices carry (about 23 here).
    long_pile(5000.0, 250.0);
    g.fsk[0].n = 6;
    const double tops[6] = {0.0, -7.25, -17.25, -33.25, -52.25, -71.25};
    for (int k = 0; k < 6; ++k) {
        g.fsk[0].top[k] = tops[k];
        g.fsk[0].btm[k] = k < 5 ? tops[k + 1] : -999.0;
        g.fsk[0].rate[k] = 0.01;
    }
    st.loads = front_load(-15.0, 5.0);
    loads(1500.0, -200.0, 0.0);
    run();
    EXPECT_EQ(st.kui_kiso[0].elm_g[0].n, 25);
    const kui_ms& ms = st.vhm[0].ms[0];
    EXPECT_GT(ms.n, 100);
    EXPECT_DOUBLE_EQ(ms.x[ms.n - 1], 110.0);
}

// In a ground four times as stiff the same pile has a sum of beta l of 32
// (beta = (K D / 4 E I)^(1/4) grows by 4^(1/4)): its head state would be
// rounding errors, and the run stops saying so and what to change: the
// length, or what makes beta large (a small or reduced section, a stiff Kh).
TEST_F(HniLongPile, PileBeyondTheDigitsOfTheTransferMatricesStops) {
    long_pile(20000.0, 1000.0);
    st.loads = front_load(-15.0, 5.0);
    loads(1500.0, -200.0, 0.0);
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1),
                ::testing::AllOf(::testing::HasSubstr(tqr::test::u8s(u8"＞ 30.0、β = (kh D / 4EI)^(1/4)）")),
                                 ::testing::HasSubstr(tqr::test::u8s(u8"杭寸法「杭長 (m)」を短くするか")),
                                 ::testing::HasSubstr(tqr::test::u8s(u8"杭寸法「断面諸元の低減率1(%)」")),
                                 ::testing::HasSubstr(tqr::test::u8s(u8"土質条件「地盤反力係数 Kh」"))));
}

// Embedment record by the beta-sum rule, by hand: layer 1 of 4 m at K 30000
// adds beta1 x 4 to the sum; layer 2 (K 60000) reaches X = 2.5 and is cut to
// l' = (X + 0.001 - S) / beta2; the required length is 4 + l'.
TEST_F(Hni, EmbedmentRecordsByTheBetaSumRule) {
    row(0, 2.0, 30.0, 5.0);
    dosit& s = soil[0];
    s.n = 2;
    s.dep[0] = 5.0;
    s.atu[0] = 4.0;
    s.kh[0] = 30000.0;
    s.dep[1] = 9.0;
    s.atu[1] = 990.0;
    s.kh[1] = 60000.0;
    s.dep[2] = 999.0;
    g.tugite_x = 0.0001;
    loads(1000.0, 0.0, 0.0);
    run();
    EXPECT_FALSE(std::ifstream("K_TUGIT.SIK").good());

    // The rows as the embedment page prints them, beta to six decimals, so
    // that each running sum is its printed row's arithmetic: beta1 =
    // (kh D / 4EI)^(1/4) = 0.30137957 prints 0.301380, and 4.000 x 0.301380
    // = 1.205520 (the unrounded beta gave 1.205518); beta2 0.35840273 prints
    // 0.358403, lp = (2.501 - 1.205520) / 0.358403 = 3.615 and 1.205520 +
    // 3.615 x 0.358403 = 2.501147 (was 2.501144).
    const double b1 = std::round(std::pow(30000.0 * D / (4 * E * I), 0.25) * 1e6) / 1e6;
    const double b2 = std::round(std::pow(60000.0 * D / (4 * E * I), 0.25) * 1e6) / 1e6;
    const double S1 = std::round(b1 * 4.0 * 1e6) / 1e6;
    const double lp = std::round((2.5 + 0.001 - S1) / b2 * 1e3) / 1e3;
    const double S2 = S1 + std::round(lp * b2 * 1e6) / 1e6;
    char l3[200], r1[200], r2[200];
    std::snprintf(l3, sizeof l3, "2 5.000000 %f 1.000000 2.500000 200000000.000000 0.000000 0.000000",
                  4.0 + lp);
    std::snprintf(r1, sizeof r1, "4.000000 30000.000000 %1.10f %1.8f %1.8f", I, b1, S1);
    std::snprintf(r2, sizeof r2, "%f 60000.000000 %1.10f %1.8f %1.8f", lp, I, b2, S2);
    const auto k = lines_of("K_NEIRE.SIK");
    ASSERT_EQ(k.size(), 6u);
    EXPECT_EQ(k[0], "1");
    EXPECT_EQ(k[1], "H.W.L.");
    EXPECT_EQ(k[2], "0 0 0 0.000000 0.000000");
    EXPECT_EQ(k[3], l3);
    EXPECT_EQ(k[4], r1);
    EXPECT_EQ(k[5], r2);
}

TEST_F(Hni, ThicknessChangeSplitsItsLayerAndFeedsTheJointFile) {
    row(0, 2.0, 30.0, 5.0);
    dosit& s = soil[0];
    s.n = 2;
    s.dep[0] = 5.0;
    s.atu[0] = 4.0;
    s.kh[0] = 30000.0;
    s.dep[1] = 9.0;
    s.atu[1] = 990.0;
    s.kh[1] = 60000.0;
    s.dep[2] = 999.0;
    h.tugite[0] = 7.0;
    h.t2[0] = 0.009;
    g.tugite_umu[0] = 1;
    g.tugite_x = 2.0;
    g.neire_x = 1000.0;  // beyond what the layers reach
    loads(1000.0, 0.0, 0.0);
    run();
    const double I2 = M_PI / 64.0 * (1.0 - std::pow(D - 2 * 0.009, 4));
    const auto j = lines_of("K_TUGIT.SIK");
    ASSERT_GE(j.size(), 5u);
    EXPECT_EQ(j[0], "1");
    EXPECT_EQ(j[2], "0 0 0 0.000000 7.000000");
    double l = 0, K = 0, Ii = 0;
    ASSERT_EQ(std::sscanf(j[4].c_str(), "%lf %lf %lf", &l, &K, &Ii), 3);
    EXPECT_DOUBLE_EQ(l, 2.0);  // 5 .. 7 keeps t1
    EXPECT_NEAR(Ii, I, 1e-10);
    ASSERT_EQ(std::sscanf(j[5].c_str(), "%lf %lf %lf", &l, &K, &Ii), 3);
    EXPECT_DOUBLE_EQ(l, 2.0);  // 7 .. 9 takes t2
    EXPECT_NEAR(Ii, I2, 1e-10);
    // X = 1000 is never reached: the embedded length (25 m) and the flag.
    const auto k = lines_of("K_NEIRE.SIK");
    ASSERT_EQ(k.size(), 4u + 3u);
    EXPECT_EQ(k[3], "3 5.000000 25.000000 1.000000 1000.000000 200000000.000000 0.000000 0.000000 1");
}

// Mean-K rule: the required length L solves L = 1 / beta_m with beta_m =
// (K_m d / 4EI)^(1/4) and K_m the thickness-weighted mean K over L; checked
// against that definition (two layers: 3 m at K 10000, then K 40000).
TEST_F(Hni, EmbedmentByTheMeanKRuleSolvesItsDefinition) {
    row(0, 2.0, 30.0, 5.0);
    dosit& s = soil[0];
    s.n = 2;
    s.dep[0] = 5.0;
    s.atu[0] = 3.0;
    s.kh[0] = 10000.0;
    s.dep[1] = 8.0;
    s.atu[1] = 991.0;
    s.kh[1] = 40000.0;
    s.dep[2] = 999.0;
    g.neire_sw = 1;
    loads(1000.0, 0.0, 0.0);
    run();
    const auto k = lines_of("K_NEIRE.SIK");
    ASSERT_EQ(k.size(), 6u);
    int rows = 0;
    double P, L, B, X, Ee, Km, bm;
    ASSERT_EQ(std::sscanf(k[3].c_str(), "%d %lf %lf %lf %lf %lf %lf %lf", &rows, &P, &L, &B, &X, &Ee,
                          &Km, &bm), 8);
    EXPECT_EQ(rows, 2);
    const double K_mean = (10000.0 * 3.0 + 40000.0 * (L - 3.0)) / L;
    EXPECT_NEAR(Km, K_mean, 0.5);
    EXPECT_NEAR(bm, std::pow(K_mean * D / (4 * E * I), 0.25), 2e-6);
    EXPECT_NEAR(L, 1.0 / bm, 0.001);
    // All layers are written, with a running sum of 0.
    EXPECT_EQ(k[5].substr(k[5].size() - 10), "0.00000000");
}

TEST_F(Hni, DeflectionBeyondFourMetresLeavesTheLastPointInTheTrace) {
    row(0, 2.0, 30.0, 10.0, 1000.0);
    loads(500.0, 20000.0, 0.0);
    run();
    const kui_ms& ms = st.vhm[0].ms[0];
    int last = -1;
    for (int k = 0; k < ms.n_top; ++k)
        if (std::fabs(ms.dlt[k]) > 4.0) last = k;
    ASSERT_GE(last, 1);  // more than one point beyond 4 m
    const auto e = lines_of("ERROR.DMV");
    ASSERT_EQ(e.size(), 5u);
    char head[64];
    std::snprintf(head, sizeof head, "fabs(kbf->y[%d]) = ", last);
    EXPECT_EQ(e[0].rfind(head, 0), 0u) << e[0];
}

}  // namespace
