// Plane frame of the pile rows: transformation, fixed-end loads, ground
// springs and whole solutions against the closed forms of beam theory.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <string>

#include "frm.h"
#include "set_tskj.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

constexpr double E = 2.0e8;
constexpr double DEG = 0.01745329252;

double pipe_a(double D, double t) { return M_PI / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t)); }
double pipe_i(double D, double t) {
    return M_PI / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
}

// A 1000 x 12 mm pipe: one protruding element of length h, then ne embedded
// elements of length le in soil of K (width 1 m).
kui_elm make_pile(double h, int ne, double le, double K) {
    kui_elm r;
    mlkuielm(r, ne + 1);
    r.n = ne + 1;
    r.jiban_no = 1;
    r.tosyutu = h;
    r.zentyo = h + ne * le;
    const double I = pipe_i(1.0, 0.012), A = pipe_a(1.0, 0.012);
    const double beta = std::pow(K * 1.0 / (4.0 * E * I), 0.25);
    for (int i = 0; i < r.n; ++i) {
        r.e[i] = E;
        r.d[i] = 1.0;
        r.a[i] = A;
        r.ii[i] = I;
        r.hh[i] = i == 0 ? h : le;
        r.kk[i] = i == 0 ? 0.0 : K;
        r.bt[i] = i == 0 ? 0.0 : beta;
    }
    return r;
}

// The solver leaves its system in "ggg.csv" and "hhh.csv" in the current
// folder: every solution runs in a fresh one.
class FrameSolution : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    std::string read(const char* name) {
        std::string s;
        EXPECT_TRUE(tqr::text::read_bytes(dir_.file(name), &s)) << name;
        return s;
    }
    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

const frm_buzai& head(const frm_frame& f, int r) { return f.mem[f.row[r].m0]; }
const frm_setten& top(const frm_frame& f, int r) { return f.nod[f.row[r].n0]; }

TEST(FrameTransform, VerticalPileHasExactZeroAndInclinedPileTurns) {
    frm_mat6 T, Tt;
    frm_rot(0.0, DEG, T, Tt);
    const double want[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                EXPECT_EQ(T[(3 * b + i) * 6 + 3 * b + j], want[i * 3 + j]);
                EXPECT_EQ(Tt[(3 * b + j) * 6 + 3 * b + i], want[i * 3 + j]);
            }
    EXPECT_EQ(T[0 * 6 + 3], 0.0);
    // Hand calculation at 10 degrees: theta = 80, s = cos 10, c = -sin 10.
    frm_rot(10.0, DEG, T, Tt);
    EXPECT_NEAR(T[0], -std::sin(10 * M_PI / 180), 1e-10);
    EXPECT_NEAR(T[1], std::cos(10 * M_PI / 180), 1e-10);
    EXPECT_NEAR(T[6], -std::cos(10 * M_PI / 180), 1e-10);
    EXPECT_NEAR(T[3 * 6 + 4], std::cos(10 * M_PI / 180), 1e-10);
}

TEST(FrameTransform, ConcreteModulusByStrength) {
    EXPECT_EQ(get_ec(15.0), 2.20e7);
    EXPECT_EQ(get_ec(18.0), 2.20e7);
    EXPECT_NEAR(get_ec(75.0), 3.75e7, 1e-6);
    EXPECT_NEAR(get_ec(22.5), 2.425e7, 1e-6);
    EXPECT_EQ(get_ec(80.0), 3.80e7);
    EXPECT_EQ(get_ec(120.0), 3.80e7);
}

// Beam theory: a uniform load q on a fixed-fixed member of length 1 has end
// reactions q/2 and end moments q/12 and -q/12.
TEST(FrameMemberLoads, UniformLoadOnOneMetreMember) {
    std::vector<frm_setten> nod(3);
    frm_buzai m[2];
    m[0].hh = m[1].hh = 1.0;
    m[0].ni = 0, m[0].nj = 1, m[1].ni = 1, m[1].nj = 2;
    tskj kj;
    mal_tskj(kj, 1);
    kj.n = 1;
    tskj_put(kj, 0, 2, 0.0, 1.0, 6.0, 6.0);
    frm_mat6 T, Tt;
    frm_rot(0.0, DEG, T, Tt);
    frm_kajyu(2, m, nod, kj, Tt);
    const double q = 6.0;
    const double want[6] = {0, q / 2, q / 12, 0, q / 2, -q / 12};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(m[0].fl[i], want[i], 1e-9) << i;
    // The load ends at the second member's start: nothing there.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m[1].fl[i], 0.0);
    // Vertical pile: local transverse is minus the horizontal.
    EXPECT_NEAR(nod[0].comp[0], -q / 2, 1e-9);
    EXPECT_NEAR(nod[1].comp[0], -q / 2, 1e-9);
    EXPECT_NEAR(nod[0].comp[2], q / 12, 1e-9);
    EXPECT_NEAR(nod[1].comp[2], -q / 12, 1e-9);
    EXPECT_EQ(nod[2].comp[0], 0.0);
}

// A load of zero length carries nothing: no member force, no nodal force,
// never a stop (a pressure diagram that breaks exactly at the curtain-plate
// bottom leaves one).
TEST(FrameMemberLoads, ZeroLengthLoadIsLeftOut) {
    std::vector<frm_setten> nod(2);
    frm_buzai m[1];
    m[0].hh = 1.0;
    m[0].nj = 1;
    tskj kj;
    mal_tskj(kj, 1);
    kj.n = 1;
    tskj_put(kj, 0, 2, 0.5, 0.5, 1.0, 1.0);
    frm_mat6 T, Tt;
    frm_rot(0.0, DEG, T, Tt);
    frm_kajyu(1, m, nod, kj, Tt);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(m[0].fl[i], 0.0) << i;
    for (const frm_setten& n : nod) {
        for (double c : n.comp) EXPECT_EQ(c, 0.0);
    }
}

// Cutting: 1 m marks from the head and every element boundary; a whole
// protrusion makes no sliver at the ground.
TEST(FrameModel, MembersAtWholeMetresAndElementBoundaries) {
    kui_elm A = make_pile(3.0, 4, 2.5, 3.0e4);
    frm_frame f;
    f.nrow = 1;
    f.row[0].A = &A;
    f.row[0].y_top = 2.0;
    frm_case_in in;
    frm_build(f, in);
    ASSERT_EQ(f.row[0].mcnt, 3);
    EXPECT_EQ(f.nod.size(), 4u);
    EXPECT_EQ(f.nod[3].y, -1.0);
    EXPECT_EQ(f.mem.size(), 3u);  // one row: no beams
    // Embedded: marks at 1, 2 from the ground, the boundary at 2.5, ...
    const auto& s = f.row[0].seg;
    ASSERT_GE(s.size(), 4u);
    EXPECT_NEAR(s[0].hh, 1.0, 1e-12);
    EXPECT_NEAR(s[2].hh, 0.5, 1e-12);
    EXPECT_EQ(s[0].seg, 0);
    EXPECT_EQ(s[1].seg, -1);
    EXPECT_EQ(s[3].seg, 1);

    kui_elm B = make_pile(2.4, 2, 3.0, 3.0e4);
    f.row[0].A = &B;
    frm_build(f, in);
    ASSERT_EQ(f.row[0].mcnt, 3);
    EXPECT_NEAR(f.mem[2].hh, 0.4, 1e-12);
    EXPECT_NEAR(f.row[0].seg[0].hh, 0.6, 1e-12);  // the marks go on from the head
}

// Hetenyi, Beams on Elastic Foundation: the end of a semi-infinite beam has
// the stiffness 4EI b^3 (deflection), 2EI b^2 (coupling) and 2EI b (rotation).
TEST(FrameGroundSpring, LongPileMatchesSemiInfiniteBeam) {
    kui_elm A = make_pile(2.0, 30, 1.0, 3.0e4);
    frm_frame f;
    f.nrow = 1;
    f.row[0].A = &A;
    frm_build(f, frm_case_in{});
    const double EI = E * A.ii[1], b = A.bt[1];
    ASSERT_GT(b * 30.0, 8.0);
    EXPECT_NEAR(f.row[0].g[0] / (4 * EI * b * b * b), 1.0, 1e-6);
    EXPECT_NEAR(f.row[0].g[1] / (2 * EI * b * b), 1.0, 1e-6);
    EXPECT_NEAR(f.row[0].g[2] / (2 * EI * b), 1.0, 1e-6);
}

// Cantilever fixed at its foot (springs made rigid): head deflection
// H L^3 / 3EI, rotation H L^2 / 2EI, shortening V L / EA, moment H L at the
// foot; a uniform load q adds q L^4 / 8EI.
TEST_F(FrameSolution, SinglePileFixedAtFootIsACantilever) {
    const double L = 5.5, H = 40.0, V = 300.0, q = 8.0;
    kui_elm A = make_pile(L, 2, 1.0, 3.0e4);
    const double EI = E * A.ii[0], EA = E * A.a[0];
    tskj kj;
    mal_tskj(kj, 1);
    for (int loaded = 0; loaded < 2; ++loaded) {
        kj.n = loaded;
        tskj_put(kj, 0, 2, 0.0, L, q, q);
        frm_frame f;
        f.nrow = 1;
        f.row[0].A = &A;
        f.row[0].kj = &kj;
        frm_case_in in;
        in.H = H;
        in.V = V;
        frm_build(f, in);
        f.row[0].kv_e = f.row[0].g[0] = f.row[0].g[2] = 1e14;
        f.row[0].g[1] = 0.0;
        frm_solve(f, in);
        const double dq = loaded ? q * std::pow(L, 4) / (8 * EI) : 0.0;
        // The load node's horizontal load is -H.
        const double dx = -H * L * L * L / (3 * EI) - dq;
        EXPECT_NEAR(top(f, 0).comp[0] / dx, 1.0, 1e-6);
        EXPECT_NEAR(top(f, 0).comp[1] / (V * L / EA), 1.0, 1e-6);
        if (!loaded) {
            EXPECT_NEAR(std::fabs(top(f, 0).comp[2]) / (H * L * L / (2 * EI)), 1.0, 1e-6);
        }
        EXPECT_NEAR(-head(f, 0).sf[0], V, 1e-6);   // n_tou
        EXPECT_NEAR(-head(f, 0).sf[1], H, 1e-6);   // s_tou
        EXPECT_NEAR(head(f, 0).sf[2], 0.0, 1e-6);  // m_tou: free head
        const frm_buzai& foot = f.mem[f.row[0].m0 + f.row[0].mcnt - 1];
        const double Mf = H * L + (loaded ? q * L * L / 2 : 0.0);
        EXPECT_NEAR(std::fabs(foot.sf[5]) / Mf, 1.0, 1e-6);
    }
}

// Chang's free-head pile with protrusion h in uniform soil:
// y = H ((1 + b h)^3 + 1/2) / (3 EI b^3).
TEST_F(FrameSolution, FreeHeadPileWithProtrusionMatchesChang) {
    const double h = 4.3, H = 50.0;
    kui_elm A = make_pile(h, 40, 1.0, 2.0e4);
    const double EI = E * A.ii[1], b = A.bt[1];
    frm_frame f;
    f.nrow = 1;
    f.row[0].A = &A;
    f.row[0].kv_e = 1e6;
    frm_case_in in;
    in.H = H;
    frm_case(f, in);
    const double y = H * (std::pow(1 + b * h, 3) + 0.5) / (3 * EI * b * b * b);
    EXPECT_NEAR(-top(f, 0).comp[0] / y, 1.0, 1e-6);
    // The system of the case: load sums (vertical, horizontal, rotation),
    // then one right-hand side per dof; one matrix row per dof.
    const std::string g = read("ggg.csv");
    const std::string head_lines = "0.000000,-50.000000,0.000000\r\n-50.000000\r\n";
    EXPECT_EQ(g.substr(0, head_lines.size()), head_lines);
    const std::string k = read("hhh.csv");
    const std::size_t rows = 3 * f.nod.size();
    std::size_t lines = 0, pos = 0;
    while ((pos = k.find(",\r\n", pos)) != std::string::npos) ++lines, pos += 3;
    EXPECT_EQ(lines, rows);
}

// Two equal vertical rows tied by a rigid superstructure, the piles made
// axially rigid so that the superstructure cannot rock: each head takes half
// of H, the sway and the head moment are those of a fixed-head pile (Chang:
// y = P ((1 + b h)^3 + 2) / (12 EI b^3), M = P (1 + b h) / (2 b), P = H/2),
// and the axial forces carry V and balance the two head moments.
TEST_F(FrameSolution, TwoRowsWithStiffBeamsShareTheLoads) {
    const double h = 3.0, H = 100.0, V = 800.0, s = 1.5;
    kui_elm A = make_pile(h, 40, 1.0, 2.0e4);
    A.a[0] *= 1e4;
    const double EI = E * A.ii[1], b = A.bt[1];
    frm_frame f;
    f.nrow = 2;
    for (int r = 0; r < 2; ++r) {
        f.row[r].A = &A;
        f.row[r].x_top = r == 0 ? -s : s;
        f.row[r].kv_e = 1e12;
    }
    frm_case_in in;
    in.H = H;
    in.V = V;
    in.Ec = 1e12;
    in.h = 2.0;
    frm_case(f, in);
    ASSERT_EQ(f.mem.size() - f.beam0, 2u);
    EXPECT_EQ(f.nod.size(), 2u * (f.row[0].mcnt + 1) + 1);
    const double P = H / 2;
    const double y = P * (std::pow(1 + b * h, 3) + 2.0) / (12 * EI * b * b * b);
    const double M = P * (1 + b * h) / (2 * b);
    for (int r = 0; r < 2; ++r) {
        EXPECT_NEAR(-head(f, r).sf[1], P, 1e-3 * P) << r;
        EXPECT_NEAR(-top(f, r).comp[0] / y, 1.0, 0.01) << r;
        EXPECT_NEAR(std::fabs(head(f, r).sf[2]) / M, 1.0, 0.01) << r;
    }
    const double n0 = -head(f, 0).sf[0], n1 = -head(f, 1).sf[0];
    EXPECT_NEAR(n0 + n1, V, 1e-6 * V);
    EXPECT_NEAR(std::fabs(n0 - n1) * s,
                std::fabs(head(f, 0).sf[2]) + std::fabs(head(f, 1).sf[2]), 1e-3 * M);
}

// The signs the frame takes its loads in, which the report's load diagram
// draws by: the pile record's H seaward positive, M counterclockwise positive
// with the sea on the left (M = V・e of the eccentricity page, V left of the
// pile group's centre: FRAME's crest, V 1080.5 kN 0.052 m seaward, M +56.186).
// Two equal vertical rows at x = -s (the front, sea side) and +s tied by a
// rigid superstructure. Statics: the axial forces carry V, n0 + n1 = V; a
// counterclockwise M presses the sea-side row down, n0 > V/2 > n1, and with
// the head moments it carries, (n0 - n1) s <= M. A seaward-positive H of -100
// (toward the harbour) moves every head toward +x, the harbour side.
TEST_F(FrameSolution, LoadsActInTheSensesTheDiagramDraws) {
    const double h = 3.0, V = 1080.5, M = 56.186, s = 1.8;
    kui_elm A = make_pile(h, 40, 1.0, 2.0e4);
    frm_frame f;
    f.nrow = 2;
    for (int r = 0; r < 2; ++r) {
        f.row[r].A = &A;
        f.row[r].x_top = r == 0 ? -s : s;
        f.row[r].kv_e = 1e5;
    }
    frm_case_in in;
    in.V = V;
    in.M = M;
    in.Ec = 1e12;
    in.h = 2.0;
    frm_case(f, in);
    const double n0 = -head(f, 0).sf[0], n1 = -head(f, 1).sf[0];
    EXPECT_NEAR(n0 + n1, V, 1e-6 * V);
    EXPECT_GT(n0, V / 2);
    EXPECT_LT(n1, V / 2);
    EXPECT_LE((n0 - n1) * s, M * (1 + 1e-9));
    EXPECT_GT((n0 - n1) * s, 0.5 * M);  // the rows' axial springs carry most of it

    frm_frame g;
    g.nrow = 2;
    for (int r = 0; r < 2; ++r) {
        g.row[r].A = &A;
        g.row[r].x_top = r == 0 ? -s : s;
        g.row[r].kv_e = 1e5;
    }
    frm_case_in toward_harbour;
    toward_harbour.H = -100.0;
    toward_harbour.Ec = 1e12;
    toward_harbour.h = 2.0;
    frm_case(g, toward_harbour);
    for (int r = 0; r < 2; ++r) EXPECT_GT(top(g, r).comp[0], 0.0) << r;
}

// Frame-model blocks of one case: nodes (number, x, y, support code), then
// members (number, end nodes, length, cm2, kN/m2, cm4, K, beta).
TEST_F(FrameSolution, FrameModelBlocksOfOneRow) {
    kui_elm A;
    mlkuielm(A, 2);
    A.n = 2;
    A.jiban_no = 1;
    A.tosyutu = 1.5;
    A.zentyo = 3.5;
    for (int i = 0; i < 2; ++i) {
        A.e[i] = 2.0e8;
        A.a[i] = 0.01;
        A.ii[i] = 0.001;
        A.d[i] = 1.0;
    }
    A.hh[0] = 1.5, A.hh[1] = 2.0, A.kk[1] = 3.0e4, A.bt[1] = 0.5;
    frm_frame f;
    f.nrow = 1;
    f.row[0].A = &A;
    f.row[0].x_top = -1.25;
    f.row[0].y_top = 2.0;
    frm_case_in in;
    in.sentan_sw = 2;
    frm_build(f, in);
    std::FILE* fp = eng_fopen("FRM_SGN.SIK", "wt");
    ASSERT_NE(fp, nullptr);
    frm_sgn(fp, f);
    std::fclose(fp);
    EXPECT_EQ(read("FRM_SGN.SIK"),
              "3\r\n"
              "0 -1.250000 2.000000 3\r\n"
              "1 -1.250000 0.500000 3\r\n"
              "2 -1.250000 -1.500000 1\r\n"
              "2\r\n"
              "0 0 1 1.500000 100.000000 200000000.000000 100000.000000 0.000000 0.000000\r\n"
              "1 1 2 2.000000 100.000000 200000000.000000 100000.000000 30000.000000 0.500000\r\n");

    // Two rows: every node of both rows and the superstructure node; one
    // member per element and the two beams, which share the head nodes.
    f.nrow = 2;
    f.row[1] = f.row[0];
    f.row[1].x_top = 1.25;
    in.Ec = 2.5e7;
    in.h = 1.0;
    frm_build(f, in);
    ASSERT_EQ(f.wnod.size(), 7u);
    ASSERT_EQ(f.wmem.size(), 6u);
    EXPECT_EQ(f.wmem[4].ni, f.whead[0]);
    EXPECT_EQ(f.wmem[4].nj, 6);
    EXPECT_EQ(f.wmem[5].nj, f.whead[1]);
    EXPECT_EQ(f.wnod[6].x, 0.0);
    EXPECT_EQ(f.wmem[5].kk, 0.0);
    EXPECT_EQ(f.wmem[5].hh, 1.25);
}

}  // namespace
