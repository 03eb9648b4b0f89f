// Frame method over the load cases: the pile profiles against the closed
// forms of beam theory and of the beam on elastic foundation, the
// displacement method on the same input, the frame files and the check
// list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "frm.h"
#include "loads_util.h"
#include "set_tskj.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

constexpr double E = 2.0e8;
constexpr double D = 1.0, T = 0.012;
constexpr double DEG = 0.01745329252;
const double I = M_PI / 64.0 * (1.0 - std::pow(D - 2 * T, 4));
const double A = M_PI / 4.0 * (D * D - (D - 2 * T) * (D - 2 * T));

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

std::vector<double> numbers(const std::string& line, char sep = ' ') {
    std::vector<double> v;
    std::stringstream ss(line);
    std::string cell;
    while (std::getline(ss, cell, sep))
        if (!cell.empty() || sep == ',') v.push_back(cell.empty() ? 0.0 : std::stod(cell));
    return v;
}

// A 1000 x 12 mm pipe: one protruding element of length h, then ne embedded
// elements of length le in soil of K (width 1 m).
kui_elm make_pile(double h, int ne, double le, double K) {
    kui_elm r;
    mlkuielm(r, ne + 1);
    r.n = ne + 1;
    r.jiban_no = 1;
    r.sentan = 1;
    r.tosyutu = h;
    r.zentyo = h + ne * le;
    const double beta = std::pow(K * D / (4.0 * E * I), 0.25);
    for (int i = 0; i < r.n; ++i) {
        r.e[i] = E;
        r.d[i] = D;
        r.a[i] = A;
        r.ii[i] = I;
        r.hh[i] = i == 0 ? h : le;
        r.kk[i] = i == 0 ? 0.0 : K;
        r.bt[i] = i == 0 ? 0.0 : beta;
    }
    return r;
}

// Every test runs in a fresh folder: the solver and the driver write there.
class FrameRow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    std::string bytes(const char* name) { return tqr::test::read_bytes(dir_.file(name)); }
    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

// One pile row solved as a frame and its profile.
struct RowRun {
    kui_elm A, C;
    tskj kj;
    frm_frame f;
    kui_jyosu jy;
    kui_ms ms;
    frm_ms_out o;
    double dan_x = 0;
    double tugite = 0.0;  // joint position, 0 without a joint

    explicit RowRun(const kui_elm& a) : A(a) { mal_tskj(kj, 4); }
    void build(const frm_case_in& in) {
        frm_elm(A, C, false);
        f.nrow = 1;
        f.row[0].A = &A;
        f.row[0].kv_e = 1e6;
        f.row[0].kj = &kj;
        frm_build(f, in);
    }
    const frm_buzai* mem() const { return &f.mem[f.row[0].m0]; }
    void solve(const frm_case_in& in) {
        frm_solve(f, in);
        jy.elm = A;
        jy.n = A.n;
        jy.kui_pt.assign(1, {});
        jy.kui_pt[0].k = A.n + 1;
        jy.kui_pt[0].pt.resize(static_cast<std::size_t>(A.n) + 1);
        for (auto* v : {&jy.mmax_t, &jy.mmax_t_x, &jy.mmax, &jy.mmax_x}) v->assign(1, 0.0);
        mlkuims(ms, C.zentyo);
        const frm_buzai* m = mem();
        get_kuiyms_frm(kj, C, m, f.row[0].mcnt, f.row[0].seg, ms, m[0].sf[0], m[0].sf[1],
                       m[0].sf[2], tugite, o, jy, 0);
        dan_x = frm_mhalf(0, C, f.row[0].seg, ms, o.mmax / 2.0);
    }
    void run(const frm_case_in& in) {
        build(in);
        solve(in);
    }
};

// Hetenyi, Beams on Elastic Foundation (1946): a semi-infinite beam loaded at
// its end by a force P and a moment M0 of the same sense, k = K D,
//   y(z) = (2 beta / k) (P D(bz) + beta M0 C(bz)),  M(z) = M0 A(bz) + (P / beta) B(bz)
// with A = e^-x (cos x + sin x), B = e^-x sin x, C = e^-x (cos x - sin x),
// D = e^-x cos x. A free-head pile of protrusion h under H has P = H and
// M0 = H h at the ground; Chang gives its maximum moment at
// l_m = atan(1 / (1 + 2 b h)) / b below the ground,
// M_max = H / (2 b) sqrt((1 + 2 b h)^2 + 1) e^(-b l_m).
struct hetenyi_end {
    double P, M0, beta, k;
    double y(double z) const {
        const double x = beta * z;
        return 2 * beta / k * std::exp(-x) * (P * std::cos(x) + beta * M0 * (std::cos(x) - std::sin(x)));
    }
    double m(double z) const {
        const double x = beta * z;
        return std::exp(-x) * (M0 * (std::cos(x) + std::sin(x)) + P / beta * std::sin(x));
    }
};

TEST_F(FrameRow, FreeHeadPileProfileMatchesHetenyiAndChang) {
    const double h = 4.3, H = 50.0, K = 2.0e4;
    RowRun run(make_pile(h, 40, 1.0, K));
    run.tugite = 9.0;
    frm_case_in in;
    in.H = H;
    run.run(in);
    const double b = run.A.bt[1];
    const hetenyi_end he{H, H * h, b, K * D};
    const kui_ms& ms = run.ms;
    // Head: free, the shear of the load; the stored moment is M0 + S0 x.
    const double S0 = run.mem()[0].sf[1];
    ASSERT_NEAR(std::fabs(S0), H, 1e-9);
    EXPECT_NEAR(ms.mom[0], 0.0, 1e-9);
    // Points: 0 .. 4 above, the ground at 4.3, then 5 .. 44 and the tip 44.3.
    EXPECT_EQ(ms.n_top, 5);
    ASSERT_EQ(ms.n, 5 + 1 + 40 + 1);
    EXPECT_DOUBLE_EQ(ms.x[5], h);
    EXPECT_DOUBLE_EQ(ms.x[6], 5.0);
    EXPECT_DOUBLE_EQ(ms.x[ms.n - 1], h + 40.0);
    const double yg = ms.dlt[5], mg = ms.mom[5];
    EXPECT_NEAR(mg, S0 * h, 1e-6);
    EXPECT_NEAR(std::fabs(yg) / he.y(0), 1.0, 1e-6);
    // In the ground the profile goes on with the signs it has at the ground.
    for (int i = 6; i < ms.n; ++i) {
        const double z = ms.x[i] - h;
        if (z > 12.0) break;
        EXPECT_NEAR(ms.dlt[i] / yg, he.y(z) / he.y(0), 1e-4) << z;
        EXPECT_NEAR(ms.mom[i] / mg, he.m(z) / he.m(0), 1e-4) << z;
    }
    // The shear is constant above the ground: no extreme there, the head
    // moment (0) governs; the extreme in the ground is Chang's.
    const double lm = std::atan(1.0 / (1.0 + 2 * b * h)) / b;
    const double Mmax = H / (2 * b) * std::sqrt(std::pow(1 + 2 * b * h, 2) + 1) * std::exp(-b * lm);
    EXPECT_NEAR(run.o.mmax_t, 0.0, 1e-9);
    EXPECT_EQ(run.o.mmax_t_x, 0.0);
    EXPECT_NEAR(run.o.mmax_x, h + lm, 1e-3);
    EXPECT_NEAR(std::fabs(run.o.mmax) / Mmax, 1.0, 1e-5);
    EXPECT_GT(run.o.mmax * mg, 0.0);
    // The moment at the joint, 9 m from the head.
    EXPECT_NEAR(run.o.m_tugi / mg, he.m(9.0 - h) / he.m(0), 1e-4);
    EXPECT_DOUBLE_EQ(ms.x[ms.n], run.o.mmax_x);
    EXPECT_DOUBLE_EQ(ms.mom[ms.n], run.o.mmax);
    // Cells of the stress checks: the protruding part's extreme first.
    EXPECT_EQ(run.jy.mmax_t[0], run.o.mmax_t);
    EXPECT_EQ(run.jy.mmax[0], run.o.mmax);
    EXPECT_EQ(run.jy.mmax_x[0], run.o.mmax_x);
    // Half-moment depth: below the maximum where the closed form has fallen
    // to half of it (root of the closed form by bisection).
    double lo = lm, hi = lm + 10.0;
    for (int it = 0; it < 100; ++it) {
        const double mid = (lo + hi) / 2;
        (std::fabs(he.m(mid)) > Mmax / 2 ? lo : hi) = mid;
    }
    EXPECT_NEAR(run.dan_x, h + lo, 0.005);
    // Point records: the head axial force and |M| at every element top.
    const auto& pt = run.jy.kui_pt[0].pt;
    EXPECT_NEAR(pt[0].M, 0.0, 1e-9);
    EXPECT_NEAR(pt[1].M, H * h, 1e-6);
    EXPECT_NEAR(pt[3].M / std::fabs(he.m(2.0)), 1.0, 1e-4);
    EXPECT_EQ(pt[1].N, -run.mem()[0].sf[0]);
    EXPECT_EQ(pt[40].N, -run.mem()[0].sf[0]);
    EXPECT_EQ(pt[41].M, 0.0);  // the tip gets nothing
}

// Cantilever fixed at the ground (springs made rigid), free head under H and
// a uniform load q of the same sense over the whole protrusion L:
// M(x) = H x + q x^2 / 2, S(x) = H + q x,
// y(x) = H (2L^3 - 3L^2 x + x^3) / 6EI + q (x^4 - 4 L^3 x + 3 L^4) / 24EI.
TEST_F(FrameRow, CantileverProfileAboveTheGround) {
    const double L = 5.5, H = 40.0, q = 8.0, EI = E * I;
    RowRun run(make_pile(L, 3, 1.0, 3.0e4));
    run.kj.n = 1;
    tskj_put(run.kj, 0, 2, 0.0, L, q, q);
    frm_case_in in;
    in.H = H;
    in.V = 300.0;
    run.build(in);
    run.f.row[0].g[0] = run.f.row[0].g[2] = 1e14;
    run.f.row[0].g[1] = 0.0;
    run.solve(in);
    const kui_ms& ms = run.ms;
    ASSERT_EQ(ms.n_top, 6);
    const double y0 = (2 * L * L * L * H / 6 + 3 * std::pow(L, 4) * q / 24) / EI;
    const double sg = ms.dlt[0] > 0 ? 1.0 : -1.0, sm = ms.sen[0] > 0 ? 1.0 : -1.0;
    EXPECT_NEAR(sg * ms.dlt[0] / y0, 1.0, 1e-6);
    for (int i = 0; i <= ms.n_top; ++i) {
        const double x = ms.x[i];
        EXPECT_DOUBLE_EQ(x, i < ms.n_top ? i : L);
        const double y = (H * (2 * L * L * L - 3 * L * L * x + x * x * x) / 6 +
                          q * (std::pow(x, 4) - 4 * L * L * L * x + 3 * std::pow(L, 4)) / 24) / EI;
        EXPECT_NEAR(sg * ms.dlt[i], y, 1e-6 * y0) << x;
        EXPECT_NEAR(sm * ms.mom[i], H * x + q * x * x / 2, 1e-6) << x;
        EXPECT_NEAR(sm * ms.sen[i], H + q * x, 1e-6) << x;
    }
    EXPECT_EQ(run.o.m_tugi, 0.0);  // no joint
    // The axial force is the head's V down the protrusion.
    double out[5];
    const frm_buzai* m = run.mem();
    tmat_sekibun2(run.kj, m, run.f.row[0].mcnt, run.f.row[0].seg, m[0].sf[0], m[0].sf[1], m[0].sf[2],
                  2.5, run.C, out);
    EXPECT_NEAR(std::fabs(out[4]), 300.0, 1e-6);
}

// The member-load sums of the profile against their integrals: a trapezoid
// of axial load (kind 1), a distributed moment (kind 3) and the square-root
// laws (kinds 4 and 5, intensity c sqrt(s + s0)), whose integrals are
// 2/3 c u^(3/2) and, for the moment about x, (x - x1 + s0) 2/3 c u^(3/2) -
// 2/5 c u^(5/2) with u from s0 to x - x1 + s0; the six-point Gauss rule
// on the root is good to some 1e-6.
TEST(FrameProfile, MemberLoadSumsMatchTheirIntegrals) {
    tskj kj;
    mal_tskj(kj, 3);
    kj.n = 3;
    tskj_put(kj, 0, 1, 1.0, 3.0, 10.0, 30.0);
    tskj_put(kj, 1, 3, 0.5, 2.0, 4.0, 4.0);
    tskj_put(kj, 2, 5, 2.0, 6.0, 7.0, 0.25);
    frm_buzai m[1];
    m[0].hh = 8.0;
    kui_elm C;
    C.tosyutu = 8.0;
    std::vector<frm_seg> seg;
    const double N0 = 100.0, S0 = -20.0, M0 = 15.0, x = 4.0;
    double out[5];
    tmat_sekibun2(kj, m, 1, seg, N0, S0, M0, x, C, out);
    const double c = 7.0, s0 = 0.25, x1 = 2.0;
    auto u32 = [](double u) { return std::pow(u, 1.5); };
    auto u52 = [](double u) { return std::pow(u, 2.5); };
    const double ue = x - x1 + s0;
    const double area5 = 2.0 / 3 * c * (u32(ue) - u32(s0));
    const double mom5 = ue * 2.0 / 3 * c * (u32(ue) - u32(s0)) - 2.0 / 5 * c * (u52(ue) - u52(s0));
    EXPECT_NEAR(out[4], N0 - 40.0, 1e-9);             // trapezoid 10 .. 30 over 2 m
    EXPECT_NEAR(-out[3], S0 - area5, 1e-5 * area5);   // S(x)
    EXPECT_NEAR(-out[2], M0 + S0 * x - 6.0 - mom5, 1e-5 * mom5);  // moment 4 over 1.5 m
    // A load that starts below x adds nothing.
    tmat_sekibun2(kj, m, 1, seg, N0, S0, M0, 0.75, C, out);
    EXPECT_NEAR(-out[2], M0 + S0 * 0.75 - 4.0 * 0.25, 1e-12);
    EXPECT_EQ(out[4], N0);
}

// With one row the superstructure loads are added to the equivalent nodal
// loads of the top member at the head node: the head then carries exactly
// the superstructure loads (statics of the free head), and the ground moment
// takes the member load as well.
TEST_F(FrameRow, OneRowHeadKeepsTheMemberLoadsOfTheTopMember) {
    const double h = 3.5, H = 30.0, q = 12.0;
    RowRun run(make_pile(h, 30, 1.0, 3.0e4));
    run.kj.n = 1;
    tskj_put(run.kj, 0, 2, 0.0, 0.5, q, q);
    frm_case_in in;
    in.H = H;
    in.V = 500.0;
    run.run(in);
    const frm_buzai& top = run.mem()[0];
    EXPECT_NEAR(top.sf[2], 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(top.sf[1]), H, 1e-9);
    EXPECT_NEAR(-top.sf[0], 500.0, 1e-9);
    // The load acts with the superstructure's H (same sign of the local
    // transverse loads): the moment at the ground is H h + q 0.5 (h - 0.25).
    const double Mg = H * h + q * 0.5 * (h - 0.25);
    EXPECT_NEAR(std::fabs(run.ms.mom[run.ms.n_top]), Mg, 1e-6);
}

// ---------------------------------------------------------------------------
// The driver over the load cases, on the settings of a calculation

class FrameRun : public FrameRow {
protected:
    void SetUp() override {
        FrameRow::SetUp();
        g.young = E;
        g.deg_rad = DEG;
        g.sentan_sw = 1;
        g.dasetu_sw = 1;
        g.kui_kan = 2.5;
        g.fck_jbu = 24.0;
        g.taiyo_y = 50.0;
        g.neire_x = 2.5;
        g.jbu_kmen_el = 3.0;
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

    // Pile row r at x with length len below the superstructure, the ground
    // at depth gl, uniform K given directly in layers of 5 m.
    void row(int r, double x, double len, double gl, double K = 30000.0, double kakudo = 0.0) {
        h.n = r + 1;
        h.x[r] = x;
        h.len_net[r] = h.len[r] = len;
        h.d[r] = D;
        h.t1[r] = T;
        h.tugite[r] = 1e38;
        h.kakudo[r] = kakudo;
        h.oshi_h[r] = 20.0;  // a deep superstructure: very stiff beams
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
    // Case tables of nc cases, and the member loads of the front row: a
    // trapezoid over the protrusion and a square-root load.
    void cases(hni_state& s, int nc) {
        for (int f = 0; f < nc; ++f) {
            s.ki_kind.push_back(0);
            s.ki_side.push_back(1);
            s.case_no.push_back(f);
            s.V.push_back(3000.0 - 400.0 * f);
            s.H.push_back(-400.0 + 250.0 * f);
            s.M.push_back(800.0 - 900.0 * f);
        }
        s.loads = [](int f, tskj& pile, tskj& plate) {
            mal_tskj(pile, 2);
            mal_tskj(plate, 1);
            tskj_put(pile, 0, 2, 0.0, 6.0, -30.0 + 5.0 * f, -10.0);
            tskj_put(pile, 1, 5, 1.0, 4.0, -6.0, 0.0);
            pile.n = 2;
            plate.n = 0;
        };
    }

    gaibu g;
    kt_kui kt;
    hk_kui hk;
    hich h;
    dosit soil[KUI_ROW_MAX];
};

// The displacement method takes the superstructure as rigid; the frame with
// a 20 m deep superstructure is as good as rigid, so the two must agree on
// the pile-head forces and profiles of the same input.
TEST_F(FrameRun, AgreesWithTheDisplacementMethodUnderStiffBeams) {
    for (double rear : {0.0, 10.0}) {
        row(0, 1.0, 30.0, 6.0);
        row(1, 5.0, 30.0, 6.0, 50000.0, rear);
        g.case_cnt = g.jbu_case_cnt = g.nami_cnt = 2;
        hni_state hs{g, kt, hk, h, soil};
        cases(hs, 2);
        cwall_hni_run(hs);
        hni_state fs{g, kt, hk, h, soil};
        cases(fs, 2);
        cwall_frm_run(fs);
        for (int f = 0; f < 2; ++f) {
            const vhm &a = hs.vhm[f], &b = fs.vhm[f];
            for (int r = 0; r < 2; ++r) {
                SCOPED_TRACE(testing::Message() << "rear " << rear << " case " << f << " row " << r);
                EXPECT_NEAR(b.n_tou[r], a.n_tou[r], 0.01 * std::fabs(a.n_tou[r]));
                EXPECT_NEAR(b.s_tou[r], a.s_tou[r], 0.01 * std::fabs(a.s_tou[r]));
                EXPECT_NEAR(b.m_tou[r], a.m_tou[r], 0.01 * std::fabs(a.m_tou[r]));
                // The profiles at the same points (both start at the head
                // and take the whole metres, the ground and the tip).
                const kui_ms &pa = a.ms[r], &pb = b.ms[r];
                ASSERT_EQ(pb.n, pa.n);
                double mscale = 0.0, yscale = 0.0;
                for (int i = 0; i < pa.n; ++i) {
                    mscale = std::fmax(mscale, std::fabs(pa.mom[i]));
                    yscale = std::fmax(yscale, std::fabs(pa.dlt[i]));
                }
                // The whole-metre protrusion puts the ground on a whole
                // metre: its point is taken from the frame above the ground.
                for (int i = 0; i < pa.n; ++i) {
                    EXPECT_DOUBLE_EQ(pb.x[i], pa.x[i]);
                    EXPECT_NEAR(pb.mom[i], pa.mom[i], 0.01 * mscale) << pa.x[i];
                    EXPECT_NEAR(pb.dlt[i], pa.dlt[i], 0.01 * yscale) << pa.x[i];
                }
                EXPECT_NEAR(b.mmax_t[r], a.mmax_t[r], 0.01 * mscale);
                EXPECT_NEAR(b.mmax_t_x[r], a.mmax_t_x[r], 0.05);
                // The head moves with the superstructure.
                EXPECT_NEAR(std::fabs(b.hdx[r]), std::fabs(hs.dx[f]), 0.01 * std::fabs(hs.dx[f]));
            }
        }
    }
}

// Pile cases of limit-state design are analysed and listed in the check
// list, but the frame and embedment files hold the superstructure cases
// only.
TEST_F(FrameRun, PileCasesAppearInTheCheckListOnly) {
    row(0, 1.0, 20.0, 4.5);
    row(1, 4.0, 20.0, 4.5);
    g.case_cnt = 3;
    g.jbu_case_cnt = g.nami_cnt = 2;
    g.kui_case[0].jisin = 1;
    hni_state st{g, kt, hk, h, soil};
    cases(st, 3);
    cwall_frm_run(st);

    const auto csv = lines_of("VHM_CHK.CSV");
    // Two header lines; per case one line per row and two blank lines, a
    // third for the pile case.
    ASSERT_EQ(csv.size(), 2u + 4 + 4 + 5);
    EXPECT_EQ(csv[12], ",,,,,,,,,,,,,,");
    EXPECT_EQ(csv[13], ",,,,,,,,,,,,,,");
    EXPECT_EQ(csv[14], ",,,,,,,,,,,,,,");
    for (int c = 0; c < 3; ++c) {
        const auto a = numbers(csv[2 + 4 * c], ','), b = numbers(csv[3 + 4 * c], ',');
        ASSERT_EQ(a.size(), 16u);
        ASSERT_EQ(b.size(), 16u);
        EXPECT_EQ(a[0], c);
        EXPECT_EQ(b[0], c);
        EXPECT_EQ(b[1], a[1]);
        // Statics of the superstructure: the head forces of both rows
        // balance its loads (the member loads act below the heads).
        EXPECT_NEAR(a[5] + b[5], a[1], 1e-5) << c;
        EXPECT_NEAR(a[6] + b[6], a[2], 1e-5) << c;
        for (int k = 13; k < 16; ++k) EXPECT_EQ(a[k], 0.0);
        EXPECT_NE(st.vhm[c].ms[0].n, 0);  // the pile case has its results
    }

    // Frame model: the count line, then per superstructure case the nodes
    // (20 + 1 each row and the superstructure node) and the members (one
    // per element of each row and the two beams).
    const auto sgn = lines_of("FRM_SGN.SIK");
    ASSERT_FALSE(sgn.empty());
    EXPECT_EQ(sgn[0], "2");
    std::size_t p = 1;
    for (int c = 0; c < 2; ++c) {
        ASSERT_LT(p, sgn.size());
        const int nn = std::stoi(sgn[p]);
        const int ne0 = st.kui_kiso[c].elm[0].n, ne1 = st.kui_kiso[c].elm[1].n;
        EXPECT_EQ(nn, ne0 + 1 + ne1 + 1 + 1);
        const auto head = numbers(sgn[p + 1]);
        ASSERT_EQ(head.size(), 4u);
        EXPECT_EQ(head[0], 0.0);
        EXPECT_EQ(head[1], -1.5);  // from the group centre
        EXPECT_EQ(head[2], 3.0);   // the superstructure bottom
        EXPECT_EQ(head[3], 3.0);
        const auto tip = numbers(sgn[p + 1 + ne0]);
        EXPECT_EQ(tip[2], 3.0 - 20.0);
        EXPECT_EQ(tip[3], 3.0);  // free tip
        const auto mid = numbers(sgn[p + nn]);
        EXPECT_EQ(mid[1], 0.0);
        p += 1 + nn;
        const int nm = std::stoi(sgn[p]);
        EXPECT_EQ(nm, ne0 + ne1 + 2);
        const auto beam = numbers(sgn[p + nm]);
        ASSERT_EQ(beam.size(), 9u);
        EXPECT_EQ(beam[1], nn - 1);  // from the superstructure node
        EXPECT_EQ(beam[2], ne0 + 1);  // to the head of row 1
        EXPECT_EQ(beam[3], 1.5);
        EXPECT_NEAR(beam[5], 2.5e7, 1e-6);  // fck 24
        EXPECT_EQ(beam[7], 0.0);
        p += 1 + nm;
    }
    EXPECT_EQ(p, sgn.size());

    // Frame results: per superstructure case and row the head and tip, the
    // profile and the four moments, as the records hold them.
    const auto dat = lines_of("FRM_DAT.SIK");
    ASSERT_FALSE(dat.empty());
    EXPECT_EQ(dat[0], "2");
    p = 1;
    for (int c = 0; c < 2; ++c) {
        for (int r = 0; r < 2; ++r) {
            ASSERT_LT(p + 1, dat.size());
            const auto ht = numbers(dat[p]);
            ASSERT_EQ(ht.size(), 4u);
            EXPECT_EQ(ht[0], r == 0 ? -1.5 : 1.5);
            EXPECT_EQ(ht[3], 3.0 - 20.0);
            const kui_ms& ms = st.vhm[c].ms[r];
            EXPECT_EQ(std::stoi(dat[p + 1]), ms.n);
            const auto first = numbers(dat[p + 2]);
            ASSERT_EQ(first.size(), 5u);
            EXPECT_NEAR(first[3], ms.mom[0], 5e-7);
            const auto last = numbers(dat[p + 2 + ms.n]);
            ASSERT_EQ(last.size(), 4u);
            EXPECT_NEAR(last[0], st.vhm[c].mmax_t[r], 5e-7);
            EXPECT_NEAR(last[3], st.vhm[c].mmax_x[r], 5e-7);
            p += 3 + ms.n;
        }
    }
    EXPECT_EQ(p, dat.size());
    EXPECT_EQ(lines_of("K_NEIRE.SIK")[0], "2");
}

TEST_F(FrameRun, OneRowHasNoBeamsAndOneResultBlockPerCase) {
    row(0, 2.0, 15.0, 3.0);
    hni_state st{g, kt, hk, h, soil};
    cases(st, 1);
    cwall_frm_run(st);
    const auto sgn = lines_of("FRM_SGN.SIK");
    const int ne = st.kui_kiso[0].elm[0].n;
    ASSERT_EQ(sgn.size(), 1u + 1 + (ne + 1) + 1 + ne);
    EXPECT_EQ(std::stoi(sgn[1]), ne + 1);
    EXPECT_EQ(std::stoi(sgn[2 + ne + 1]), ne);
    const auto dat = lines_of("FRM_DAT.SIK");
    EXPECT_EQ(dat.size(), 1u + 3 + st.vhm[0].ms[0].n);
    // A single row carries the case's loads at its head whatever the
    // method: the displacement method must give the same head forces.
    hni_state hs{g, kt, hk, h, soil};
    cases(hs, 1);
    cwall_hni_run(hs);
    EXPECT_NEAR(st.vhm[0].n_tou[0], hs.vhm[0].n_tou[0], 1e-6);
    EXPECT_NEAR(st.vhm[0].s_tou[0], hs.vhm[0].s_tou[0], 1e-6);
    EXPECT_NEAR(st.vhm[0].m_tou[0], hs.vhm[0].m_tou[0], 1e-6);
    EXPECT_NEAR(st.vhm[0].n_tou[0], 3000.0, 1e-6);
    // The springs of the embedded part replace those of the whole pile.
    const kui_kiso& k = st.kui_kiso[0];
    EXPECT_EQ(k.elm_g[0].n, ne - k.elm[0].jiban_no);
    EXPECT_NE(k.kk[0][2], hs.kui_kiso[0].kk[0][2]);
}

// A row whose head stands on the ground has no protruding member: the frame
// would be singular.
TEST_F(FrameRun, RowWithoutProtrusionStops) {
    row(0, 2.0, 15.0, 0.0);
    hni_state st{g, kt, hk, h, soil};
    cases(st, 1);
    EXPECT_EXIT(cwall_frm_run(st), testing::ExitedWithCode(1), "");
}

// ---------------------------------------------------------------------------
// Formats

TEST_F(FrameRow, FrameResultBlockLayout) {
    frm_frame f;
    f.nrow = 1;
    f.wnod.resize(3);
    f.wnod[0].x = -1.25;
    f.wnod[0].y = 2.0;
    f.wnod[2].x = -1.25;
    f.wnod[2].y = -18.5;
    f.whead[0] = 0;
    f.wtip[0] = 2;
    vhm v;
    mlkuims(v.ms[0], 3.0);
    kui_ms& ms = v.ms[0];
    ms.n = 2;
    ms.x[1] = 1.0;
    ms.dlt[0] = 0.0125;
    ms.pit[0] = -0.001;
    ms.mom[0] = 12.5;
    ms.sen[0] = -3.0;
    ms.mom[1] = 9.5;
    v.mmax_t[0] = 12.5;
    v.mmax[0] = -40.0;
    v.mmax_x[0] = 7.25;
    std::FILE* fp = eng_fopen("FRM_DAT.SIK", "wt");
    ASSERT_NE(fp, nullptr);
    frm_dat(fp, f, v);
    std::fclose(fp);
    EXPECT_EQ(bytes("FRM_DAT.SIK"),
              "-1.250000 2.000000 -1.250000 -18.500000\r\n"
              "2\r\n"
              "0.000000 0.012500 -0.001000 12.500000 -3.000000\r\n"
              "1.000000 0.000000 0.000000 9.500000 0.000000\r\n"
              "12.500000 0.000000 -40.000000 7.250000\r\n");
}

TEST_F(FrameRow, CheckListLayoutOfOneBatterRow) {
    gaibu g;
    g.deg_rad = DEG;
    g.case_cnt = 2;
    g.jbu_case_cnt = 1;
    kt_kui kt;
    hk_kui hk;
    hich h;
    h.n = 1;
    h.kakudo[0] = 30.0;
    dosit soil[KUI_ROW_MAX];
    hni_state st{g, kt, hk, h, soil};
    st.V = {100.0, 50.0};
    st.H = {-20.0, 0.0};
    st.M = {5.0, 0.0};
    st.vhm.resize(2);
    st.touka_v.assign(2, {});
    st.touka_h.assign(2, {});
    st.touka_m.assign(2, {});
    st.vhm[0].n_tou[0] = 100.0;
    st.vhm[0].s_tou[0] = 10.0;
    st.vhm[0].m_tou[0] = -2.5;
    frm_vhm_chk(st);
    // Hand calculation at 30 degrees: V* = 100 cos - 10 sin = 81.602540,
    // H* = 100 sin + 10 cos = 58.660254.
    const std::string blank = ",,,,,,,,,,,,,,\r\n";
    EXPECT_EQ(bytes("VHM_CHK.CSV"),
              tqr::text::utf8_to_cp932(tqr::test::u8s(
                  u8"ｹｰｽNo.,外力,,,,,,,,,,,,等価接点力,,\r\n,Ｖ,Ｈ,Ｍ,,Ｖ,Ｈ,Ｍ,,Ｎ,Ｓ,Ｍ,,Ｖ*,Ｈ*,Ｍ*\r\n")) +
                  "0,100.000000,-20.000000,5.000000,,81.602540,58.660254,-2.500000,,100.000000,"
                  "10.000000,-2.500000,,0.000000,0.000000,0.000000\r\n" +
                  blank + blank +
                  "1,50.000000,0.000000,0.000000,,0.000000,0.000000,0.000000,,0.000000,0.000000,"
                  "0.000000,,0.000000,0.000000,0.000000\r\n" +
                  blank + blank + blank);
}

}  // namespace

// ---------------------------------------------------------------------------
// tqrcal with the frame method

namespace {

struct FrameCalc {
    tqr::test::ProgramFolder pf;
    tqr::test::ProgramFolder::Run out;
    explicit FrameCalc(const Project_input& d) {
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
        out = pf.run("tqrcal");
    }
    std::vector<std::string> lines(const char* name) const {
        return calc_test::split_lines(tqr::test::read_bytes(pf.file(name)));
    }
};

// The check list of a run: per case the lines of its rows, then two blank
// lines (three for a pile case). Returns the number of cases, each with its
// row lines.
std::vector<std::vector<std::vector<double>>> check_list(const std::vector<std::string>& csv) {
    std::vector<std::vector<std::vector<double>>> cases;
    std::vector<std::vector<double>> rows;
    for (std::size_t i = 2; i < csv.size(); ++i) {
        if (csv[i] == ",,,,,,,,,,,,,,") {
            if (!rows.empty()) cases.push_back(rows);
            rows.clear();
            continue;
        }
        rows.push_back(numbers(csv[i], ','));
    }
    return cases;
}

// The per-case blocks of the frame method in "kuihan.sik" as the report
// generator reads them: the reactions with eight values a row and no line of
// equivalent nodal forces, the profile with four values a point, the
// maximum-moment line and the head line; the profile is that of
// "FRM_DAT.SIK".
void kuihan_blocks(const std::vector<std::string>& k, int cases, int rows,
                   const std::vector<std::string>& dat) {
    const std::string hr = tqr::text::utf8_to_cp932(tqr::test::u8s(u8"$  杭反力と杭頭作用力 "));
    const std::string mm = tqr::text::utf8_to_cp932(tqr::test::u8s(u8"$最大モーメントと１ｍおきのＭ，Ｓ "));
    int seen = 0;
    std::size_t d = 1;  // the first result line of "FRM_DAT.SIK"
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (k[i] != hr) continue;
        ++seen;
        ASSERT_LT(i + 2 + rows, k.size());
        EXPECT_EQ(numbers(k[i + 1]).size(), 7u);
        for (int r = 0; r < rows; ++r) EXPECT_EQ(numbers(k[i + 2 + r]).size(), 8u);
        std::size_t p = i + 2 + rows;
        ASSERT_EQ(k[p], mm);
        EXPECT_EQ(std::stoi(k[p + 1]), rows);
        p += 2;
        for (int r = 0; r < rows; ++r) {
            const auto head = numbers(k[p]);
            ASSERT_EQ(head.size(), 2u);
            EXPECT_EQ(head[0], r + 1);
            const int n = static_cast<int>(head[1]);
            ASSERT_EQ(std::stoi(dat[d + 1]), n);
            for (int j = 0; j < n; ++j) {
                const auto a = numbers(k[p + 1 + j]), b = numbers(dat[d + 2 + j]);
                ASSERT_EQ(a.size(), 4u);
                EXPECT_EQ(a[0], b[0]);
                EXPECT_NEAR(a[1], b[1] * 100, 1e-4);
                EXPECT_EQ(a[2], b[3]);
                EXPECT_EQ(a[3], b[4]);
            }
            EXPECT_EQ(numbers(k[p + 1 + n]).size(), 2u);
            EXPECT_EQ(numbers(k[p + 2 + n]).size(), 4u);
            p += 3 + n;
            d += 3 + n;
        }
        // Results of the pile cases follow in no frame file.
        if (seen == cases) break;
    }
    EXPECT_EQ(seen, cases);
}

// The first data line of a result file (the lines after its settings
// block when skip is set), as numbers.
std::vector<double> first_data(const std::vector<std::string>& lines, std::size_t skip = 0) {
    for (std::size_t i = 0, n = 0; i < lines.size(); ++i) {
        if (lines[i].empty() || lines[i][0] == '$') continue;
        if (n++ == skip) return numbers(lines[i]);
    }
    return {};
}

// The two-row samples of steel pipes, one row of steel pipes, one row of H-sections.
TEST(FrameTqrcal, SamplesRunEndToEndInBothDesignMethods) {
    for (const char* name :
         {"SAMPLE.pxn", "tests/fixtures/documents/overloaded_two_rows.pxn", "KURODA.pxn", "HSECTION.pxn"})
    for (int design : {0, 1}) {
        SCOPED_TRACE(testing::Message() << name << " design " << design);
        Project_input d = loads_test::sample(name);
        d.Calc_method = 1;
        d.Design_method = design;
        if (design == 1) calc_test::limit_state(d);
        FrameCalc run(d);
        ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
        EXPECT_EQ(run.out.err, "");
        const auto sgn = run.lines("FRM_SGN.SIK"), dat = run.lines("FRM_DAT.SIK");
        ASSERT_FALSE(sgn.empty());
        ASSERT_FALSE(dat.empty());
        const int jbu = std::stoi(sgn[0]);
        EXPECT_EQ(dat[0], sgn[0]);
        EXPECT_EQ(run.lines("K_NEIRE.SIK")[0], sgn[0]);
        const auto cases = check_list(run.lines("VHM_CHK.CSV"));
        ASSERT_GE(static_cast<int>(cases.size()), jbu);
        // Limit-state design adds its pile cases to the check list only.
        if (design == 0) {
            EXPECT_EQ(static_cast<int>(cases.size()), jbu);
        } else {
            EXPECT_GT(static_cast<int>(cases.size()), jbu);
        }
        for (std::size_t c = 0; c < cases.size(); ++c) {
            // The heads of both rows carry the superstructure's loads.
            double v = 0, h = 0;
            for (const auto& r : cases[c]) {
                ASSERT_EQ(r.size(), 16u);
                EXPECT_EQ(r[0], static_cast<double>(c));
                v += r[5];
                h += r[6];
            }
            EXPECT_NEAR(v, cases[c][0][1], 1e-5 * cases[c].size()) << c;
            EXPECT_NEAR(h, cases[c][0][2], 1e-5 * cases[c].size()) << c;
        }
        const int rows = static_cast<int>(cases[0].size());
        EXPECT_EQ(rows, d.Pile_rows);
        kuihan_blocks(run.lines("kuihan.sik"), jbu, rows, run.lines("FRM_DAT.SIK"));
        // The section stress file of the superstructure cases, and the joint
        // and curtain-wall file.
        const auto k2 = first_data(run.lines("kuihan2.sik"));
        ASSERT_EQ(k2.size(), 3u);
        EXPECT_EQ(k2[1], jbu);
        EXPECT_EQ(k2[2], rows);
        EXPECT_FALSE(run.lines("cwall2.sik").empty());
    }
}

}  // namespace

namespace {

// The two blocks of "kuihan.sik" that the frame method writes its own way,
// on hand-made records of one case and a batter row of 30 degrees.
TEST_F(FrameRow, KuihanBlocksOfTheFrameMethod) {
    auto st = std::make_unique<cwall_state>();
    st->g.deg_rad = DEG;
    st->r.hich.n = 1;
    st->r.hich.kakudo[0] = 30.0;
    mlkacase(st->ka_case, 1);
    st->ka_case.n = 1;
    st->ka_case.H[0] = -20.0;
    st->ka_case.V[0] = 100.0;
    st->ka_case.e[0] = 0.5;
    st->ka_case.ana[3][0] = 3.0;
    st->hni = std::make_shared<hni_state>(st->g, st->kt, st->hk, st->r.hich, st->r.dosit);
    st->hni->vhm.resize(1);
    vhm& v = st->hni->vhm[0];
    v.n_tou[0] = 100.0;
    v.s_tou[0] = 10.0;
    v.m_tou[0] = -2.5;
    v.hdx[0] = -0.0125;
    v.hdy[0] = 0.002;
    v.dan_x[0] = 7.5;
    v.mmax_half[0] = -20.0;
    kui_ms& ms = v.ms[0];
    mlkuims(ms, 2.0);
    ms.n = 2;
    ms.x[1] = 1.0;
    ms.dlt[0] = -0.0125;
    ms.pit[0] = 0.001;
    ms.mom[0] = 2.5;
    ms.sen[0] = -10.0;
    ms.mom[1] = -7.5;
    ms.sen[1] = -10.0;
    ms.x[2] = 4.25;
    ms.mom[2] = -40.0;
    std::FILE* fp = eng_fopen("kuihan.sik", "wt");
    ASSERT_NE(fp, nullptr);
    p_kui_hr_frm(fp, *st, 0);
    p_mmax_ms_frm(fp, *st, 0);
    std::fclose(fp);
    // Hand calculation at 30 degrees: horizontal 100 sin + 10 cos =
    // 58.660254, vertical 100 cos - 10 sin = 81.602540. Displacements in cm.
    EXPECT_EQ(bytes("kuihan.sik"),
              tqr::text::utf8_to_cp932(tqr::test::u8s(u8"$  杭反力と杭頭作用力 \r\n")) +
                  "-20.000000 100.000000 50.000000 0.000000000 0.000000000 0.000000 3.000000\r\n"
                  "-1.250000000 0.200000000 58.660254 81.602540 -2.500000 10.000000 100.000000 -2.500000\r\n" +
                  tqr::text::utf8_to_cp932(tqr::test::u8s(u8"$最大モーメントと１ｍおきのＭ，Ｓ \r\n")) +
                  "1\r\n"
                  "1 2\r\n"
                  "0.000000 -1.250000000 2.500000 -10.000000\r\n"
                  "1.000000 0.000000000 -7.500000 -10.000000\r\n"
                  "4.250000 -40.000000\r\n"
                  "0.001000 -1.250000000 7.500000 -20.000000\r\n");
}

}  // namespace
