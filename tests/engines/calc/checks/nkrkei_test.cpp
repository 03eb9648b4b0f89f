// Check driver of the displacement and frame methods: the curtain-plate
// weight rule, the buckling length, the earthquake flag, the stress pass on
// a small hand-made pile, the choice of the curtain-wall cases, and a real
// run of the sample through the checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "cw_dkei.h"
#include "fatal_text.h"
#include "hni.h"
#include "loads_util.h"
#include "nkrkei.h"
#include "test_support.h"

namespace {

constexpr double kDegRad = 0.01745329252;

// ---------------------------------------------------------------------------
// Curtain-plate rule

struct PlateCase {
    double tide;  // depth of the tide below the superstructure bottom
    double x;     // section, length from the pile head
    double a, b;  // dry and submerged plate length above the section
};

// Plate bottom cb = 4 m below the head of a vertical pile. Hand table of the
// rule: tide above the head (h < 0), between the head and the plate bottom,
// and below the plate bottom.
const PlateCase kPlate[] = {
    {-0.5, 2.0, 0.0, 2.0},  // h < 0: all submerged down to the section
    {-0.5, 6.0, 0.0, 4.0},  //        ... or to the plate bottom
    {1.0, 0.5, 0.5, 0.0},   // 0 <= h < cb, x <= h: dry
    {1.0, 1.0, 1.0, 0.0},   //        x = h
    {1.0, 3.0, 1.0, 2.0},   //        h < x < cb
    {1.0, 4.0, 1.0, 3.0},   //        x = cb
    {1.0, 7.0, 1.0, 3.0},   //        x > cb
    {0.0, 2.0, 0.0, 2.0},   //        h = 0
    {4.0, 2.0, 2.0, 0.0},   // h >= cb: dry down to the section
    {5.0, 9.0, 4.0, 0.0},   //        ... or to the plate bottom
};

TEST(NkrkeiPlate, DryAndSubmergedLengthsByTide) {
    gaibu g{};
    g.deg_rad = kDegRad;
    g.cw_kabu = 4.0;
    g.cw_wt_air = 10.0;
    g.cw_wt_wat = 6.0;
    g.case_choi[0] = 2;
    for (const PlateCase& t : kPlate) {
        g.choi[2] = t.tide;
        double a = -1, b = -1;
        nkr_cw_ab(g, 0.0, 0, t.x, a, b);
        EXPECT_DOUBLE_EQ(a, t.a) << "tide " << t.tide << " x " << t.x;
        EXPECT_DOUBLE_EQ(b, t.b) << "tide " << t.tide << " x " << t.x;
        EXPECT_DOUBLE_EQ(nkr_cw_w(g, 0.0, 0, t.x), 10.0 * t.a + 6.0 * t.b);
    }
}

TEST(NkrkeiPlate, LevelsAreLengthsAlongTheBatterPile) {
    // Batter 30 degrees: cb = 4 / cos 30 = 4.618802, h = 1 / cos 30 =
    // 1.154701; the section at 3 m has a = h and b = 3 - h = 1.845299.
    gaibu g{};
    g.deg_rad = kDegRad;
    g.cw_kabu = 4.0;
    g.choi[0] = 1.0;
    double a = 0, b = 0;
    nkr_cw_ab(g, 30.0, 0, 3.0, a, b);
    EXPECT_NEAR(a, 1.154701, 1e-6);
    EXPECT_NEAR(b, 1.845299, 1e-6);
    nkr_cw_ab(g, 30.0, 0, 10.0, a, b);
    EXPECT_NEAR(b, 4.618802 - 1.154701, 1e-6);
}

// ---------------------------------------------------------------------------
// Buckling length

// Elements 2, 3 and 5 m; the first above the ground (protrusion 2 m), the
// others with beta 0.2 (beta L = 0.6 and 1.0).
kui_elm three_elements(double beta) {
    kui_elm e{};
    e.n = 3;
    e.tosyutu = 2.0;
    e.zentyo = 10.0;
    e.hh = {2.0, 3.0, 5.0};
    e.bt = {0.0, beta, beta};
    e.a = {0.02, 0.02, 0.02};
    e.ii = {0.0005, 0.0005, 0.0005};
    e.d = {0.8, 0.8, 0.8};
    return e;
}

TEST(NkrkeiBuckling, ProtrusionAloneWhenZakutuSwIsZero) {
    gaibu g{};
    g.zakutu_sw = 0;
    kui_elm e = three_elements(0.2);
    EXPECT_DOUBLE_EQ(nkr_buckling_length(g, e, 0, 0, nullptr), 2.0);
    e.tosyutu = 0.0;
    EXPECT_DOUBLE_EQ(nkr_buckling_length(g, e, 0, 0, nullptr), 0.0);
}

TEST(NkrkeiBuckling, ProtrusionPlusOneOverBeta) {
    // Hand calculation: the sum 0.6 + 1.0 passes 1 in the third element:
    // x = 5 + (1.001 - 0.6) / 0.2 = 7.005; depth 7.005 - 2 = 5.005; the
    // buckling length is the protrusion plus it, 7.005.
    gaibu g{};
    g.zakutu_sw = 1;
    kui_elm e = three_elements(0.2);
    bool found = false;
    EXPECT_DOUBLE_EQ(nkr_beta_depth(e, found), 5.005);
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(nkr_buckling_length(g, e, 0, 0, nullptr), 7.005);
}

TEST(NkrkeiBuckling, UndefinedOneOverBetaUsesTheEmbeddedLengthAndSaysSo) {
    // beta 0.05: the sum over the pile is 0.15 + 0.25 = 0.4 <= 1.
    gaibu g{};
    g.zakutu_sw = 1;
    kui_elm e = three_elements(0.05);
    bool found = true;
    EXPECT_DOUBLE_EQ(nkr_beta_depth(e, found), 8.0);
    EXPECT_FALSE(found);
    tqr::test::TempFolder tmp;
    const std::string path = tmp.file("trace.txt");
    std::FILE* fp = std::fopen(path.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    EXPECT_DOUBLE_EQ(nkr_buckling_length(g, e, 3, 1, fp), 10.0);
    std::fclose(fp);
    const std::string text = tqr::test::read_bytes(path);
    EXPECT_NE(text.find("ケース3 杭列1"), std::string::npos) << text;
    EXPECT_NE(text.find("根入れ長 8.000"), std::string::npos) << text;
}

// The effective length of a column fixed at its foot (the virtual fixed
// point) is 1 x its length when its head is held against rotation and free
// to sway (two rows under a rigid deck) and 2 x its length when its head is
// free (a cantilever: Euler's effective-length factor 2 of a member fixed at
// one end and free at the other). The three elements above: h = 2, h + 1/beta
// = 7.005 (hand value of ProtrusionPlusOneOverBeta). Each axis has its own end
// conditions (Specifications for Highway Bridges, Part II, the table of
// effective buckling lengths): along the row the deck of the curtain type,
// continuous over every head, holds each head against turning while the row
// sways (factor 1), and it holds the compression flange sideways at the head,
// so the lateral-torsional length runs from the head to the virtual fixed
// point (factor 1); a free-standing wall has no deck: 2 throughout.
TEST(NkrkeiBuckling, EachAxisTakesItsOwnEndConditions) {
    struct {
        int kozo_sw, kui_hon, zakutu_sw;
        double plane, row, ltb;
        const char* what;
    } rows[] = {
        {0, 2, 1, 7.005, 7.005, 7.005, "two rows under the deck: h + 1/beta"},
        {0, 2, 0, 2.0, 2.0, 2.0, "two rows, protrusion alone: h"},
        {0, 1, 1, 14.010, 7.005, 7.005, "one row of the curtain type: 2 (h + 1/beta) in the plane, h + 1/beta along"},
        {0, 1, 0, 4.0, 2.0, 2.0, "one row, protrusion alone: 2 h, h"},
        {1, 1, 1, 14.010, 14.010, 14.010, "free-standing wall: 2 (h + 1/beta)"},
        {1, 2, 1, 14.010, 14.010, 14.010, "free-standing wall of two rows: 2 (h + 1/beta)"},
        {1, 1, 0, 4.0, 4.0, 4.0, "free-standing wall, protrusion alone: 2 h"},
    };
    const kui_elm e = three_elements(0.2);
    for (const auto& r : rows) {
        gaibu g{};
        g.kozo_sw = r.kozo_sw;
        g.kui_hon = r.kui_hon;
        g.zakutu_sw = r.zakutu_sw;
        EXPECT_DOUBLE_EQ(nkr_buckling_length(g, e, 0, 0, nullptr), r.plane) << r.what;
        const kui_blen b = nkr_buckling_lengths(g, e, 0, 0, nullptr);
        EXPECT_DOUBLE_EQ(b.plane, r.plane) << r.what;
        EXPECT_DOUBLE_EQ(b.row, r.row) << r.what;
        EXPECT_DOUBLE_EQ(b.ltb, r.ltb) << r.what;
        EXPECT_DOUBLE_EQ(b.h, 2.0) << r.what;
        // Hand: 1/beta passes in the third element, whose top lies 3 m below
        // the ground, above it 0.6 of the sum, beta 0.2: 3 + (1.001 - 0.6)/0.2.
        EXPECT_DOUBLE_EQ(b.depth, r.zakutu_sw == 0 ? 0.0 : 5.005) << r.what;
        EXPECT_DOUBLE_EQ(b.top, r.zakutu_sw == 0 ? 0.0 : 3.0) << r.what;
        EXPECT_DOUBLE_EQ(b.sum, r.zakutu_sw == 0 ? 0.0 : 0.6) << r.what;
        EXPECT_DOUBLE_EQ(b.beta, r.zakutu_sw == 0 ? 0.0 : 0.2) << r.what;
    }
}

// ---------------------------------------------------------------------------
// Earthquake flag

TEST(NkrkeiFlags, EarthquakeAllowablesForEarthquakeAndUpliftTroughCases) {
    gaibu g{};
    p_ki_case pk{};
    g.yoatu_sw[1] = 1;  // tide 1 considers uplift
    g.yoatu_sw[2] = 2;
    struct {
        int kind, case_kind, tide, V;
    } rows[] = {
        {0, 1, 1, 0},  // crest at the uplift tide
        {0, 2, 1, 1},  // trough at the uplift tide
        {0, 4, 1, 1},  // trough of a breaking crest there
        {0, 3, 1, 0},  // breaking crest
        {0, 2, 2, 0},  // trough at a tide without uplift
        {1, 1, 2, 1},  // earthquake case
    };
    for (const auto& r : rows) {
        pk.kind[0] = r.kind;
        g.case_kind[0] = r.case_kind;
        g.case_choi[0] = r.tide;
        EXPECT_EQ(nkr_jisin(g, pk, 0), r.V) << r.kind << " " << r.case_kind << " " << r.tide;
    }
}

// ---------------------------------------------------------------------------
// Stress pass on a hand-made pile: one front pile of the curtain type with
// the elements of three_elements, a 400-grade steel pipe A 0.02 m2, I 0.0005
// m4, D 0.8 m; curtain plate to 4 m, tide 1 m, plate weight 10 kN/m dry and
// 5 kN/m submerged; one wave-trough case at a tide with uplift.

struct Pile {
    cwall_state st;
    Pile() {
        gaibu& g = st.g;
        g.deg_rad = kDegRad;
        g.kozo_sw = 0;
        g.cw_jyu_sw = 1;
        g.cw_kabu = 4.0;
        g.cw_wt_air = 10.0;
        g.cw_wt_wat = 5.0;
        g.choi[0] = 1.0;
        g.case_cnt = g.jbu_case_cnt = g.nami_cnt = 1;
        g.case_kind[0] = 2;
        g.yoatu_sw[0] = 1;
        g.kui_type[0] = 1;
        g.kui_type2[0] = 2;
        g.zakutu_sw = 1;
        g.tugite_teigen = 80.0;
        g.hen_a0 = 5.0;
        g.hen_a1 = 7.5;
        hich& h = st.r.hich;
        h.n = 1;
        h.tugite[0] = 1e38;
        mlkacase(st.ka_case, 1);
        st.ka_case.n = 1;
        st.p_ki_case = std::make_unique<p_ki_case>();
        st.kui_kiso.push_back(std::make_unique<kui_kiso>());
        st.kui_kiso[0]->elm[0] = three_elements(0.2);
        st.hni = std::make_shared<hni_state>(g, st.kt, st.hk, h, st.r.dosit);
        hni_state& hn = *st.hni;
        hn.vhm.resize(1);
        vhm& v = hn.vhm[0];
        v.n_tou[0] = 1000.0;
        v.mmax_t[0] = -300.0;
        v.mmax_t_x[0] = 3.0;
        v.m_tugi[0] = -120.0;
        kui_jyosu& jy = hn.kui_jyosu[0];
        jy.n = 3;
        jy.tugite = 1e38;
        jy.a = {0.02, 0.02, 0.02};
        jy.z = {0.00125, 0.00125, 0.00125};
        jy.r = {std::sqrt(0.025), std::sqrt(0.025), std::sqrt(0.025)};
        for (auto& c : jy.chk) c.assign(3, 0.0);
        jy.kui_pt.assign(1, {});
        jy.kui_pt[0].k = 4;
        jy.kui_pt[0].pt.assign(4, {});
        const double M[4] = {100.0, 250.0, 200.0, 0.0};
        for (int u = 0; u < 4; ++u) {
            jy.kui_pt[0].pt[u].M = M[u];
            jy.kui_pt[0].pt[u].N = u < 3 ? 1000.0 : 0.0;
        }
        jy.mmax_t = {300.0};
        jy.mmax_t_x = {3.0};
        jy.mmax = {150.0};
        jy.mmax_x = {7.0};
    }
    const kui_pt_rec& pt(int u) const { return st.hni->kui_jyosu[0].kui_pt[0].pt[u]; }
};

TEST(NkrkeiStress, GoverningSectionWithPlateWeightAndEarthquakeTrough) {
    Pile t;
    nkr_stress_pass(t.st, 1, nullptr);
    ASSERT_EQ(t.st.p_kui_strs.size(), 1u);
    const p_kui_strs& s = *t.st.p_kui_strs[0];
    // Hand calculation. Section at Mmax, 3 m: plate a = 1, b = 2, w = 20;
    // N = 1020; M = 300; l = 7.005; r = sqrt(0.0005 / 0.02) = 0.15811 m, to
    // 0.01 cm 0.1581; l/r = 7.005 / 0.1581 = 44.307; Z = 2 x 0.0005 / 0.8 =
    // 0.00125.
    EXPECT_EQ(s.n, 1);
    EXPECT_DOUBLE_EQ(s.cw_w[0], 20.0);
    EXPECT_DOUBLE_EQ(s.N[0], 1020.0);
    EXPECT_DOUBLE_EQ(s.M[0], 300.0);
    EXPECT_DOUBLE_EQ(s.lk[0], 7.005);
    EXPECT_DOUBLE_EQ(s.r[0], 0.1581);
    EXPECT_DOUBLE_EQ(s.lr[0], 44.307);
    EXPECT_DOUBLE_EQ(s.Z[0], 0.00125);
    // Trough with uplift: earthquake allowables. sta = 140 x 1.5 = 210;
    // sca = (140 - 0.82 x 26.307) x 1.5 = 177.642 -> 177.6 N/mm2 (to 0.1).
    // sc = 1020 / 0.02 = 51000; sb = 300 / 0.00125 = 240000;
    // ratio 51000 / 177600 + 240000 / 210000 = 1.430019.
    EXPECT_DOUBLE_EQ(s.sta[0], 210000.0);
    EXPECT_DOUBLE_EQ(s.sca[0], 177600.0);
    EXPECT_DOUBLE_EQ(s.sc[0], 51000.0);
    EXPECT_DOUBLE_EQ(s.sb[0], 240000.0);
    EXPECT_NEAR(s.hi[0], 1.430019, 1e-6);
    EXPECT_DOUBLE_EQ(t.st.ka_case.ana[3][0], 7.5);  // earthquake allowable displacement
    // Row without a joint: the joint entry only names its row and gets
    // the allowables of the lower grade with the joint factor.
    const p_kui_strs& j = *t.st.p_kui_strsr[0];
    EXPECT_EQ(j.n, 1);
    EXPECT_DOUBLE_EQ(j.N[0], 0.0);
    EXPECT_DOUBLE_EQ(j.A[0], 0.0);
    EXPECT_DOUBLE_EQ(j.sc[0], 0.0);
    EXPECT_DOUBLE_EQ(j.sta[0], 185000.0 * 1.5 * 0.8);
    EXPECT_EQ(t.st.hni->kui_jyosu[0].n, 3);  // no joint: the profile keeps its length
}

// The moment in the ground can exceed the head moment (a long protrusion
// loaded by waves, a small head moment): the check then stands where the
// larger moment acts, with the section and plate weight found there.
struct GoverningCase {
    const char* what;
    double m_ground, x_ground;  // extreme in the ground and its position
    int joint;                  // 1: joint at 4 m, above the extreme in the ground
    double x, N, M, sb;         // section checked: position, N, M, M / Z
    double sta, sca;            // allowables (kN/m2), earthquake factor included
};

const GoverningCase kGoverning[] = {
    // Head 300 governs: the section of the head case stays (3 m, plate 20).
    {"head governs", -150.0, 7.0, 0, 3.0, 1020.0, 300.0, 240000.0, 210000.0, 177600.0},
    // Equal sizes: the head extreme stays.
    {"tie keeps the head", 300.0, 7.0, 0, 3.0, 1020.0, 300.0, 240000.0, 210000.0, 177600.0},
    // Ground 450 at 7 m: plate a 1, b 3 -> 25; 450 / 0.00125 = 360000.
    {"ground governs", -450.0, 7.0, 0, 7.0, 1025.0, 450.0, 360000.0, 210000.0, 177600.0},
    // Joint at 8 m, below the extreme in the ground: the part above holds
    // both extremes and the ground one governs, as without a joint.
    {"ground above the joint", -450.0, 7.0, 1, 7.0, 1025.0, 450.0, 360000.0, 210000.0, 177600.0},
};

TEST(NkrkeiStress, GoverningSectionIsTheLargerOfHeadAndGroundMoment) {
    for (const GoverningCase& g : kGoverning) {
        SCOPED_TRACE(g.what);
        Pile t;
        vhm& v = t.st.hni->vhm[0];
        v.mmax[0] = g.m_ground;
        v.mmax_x[0] = g.x_ground;
        if (g.joint == 1) {
            t.st.g.tugite_umu[0] = 1;
            t.st.r.hich.tugite[0] = 8.0;
            t.st.hni->kui_jyosu[0].tugite = 8.0;
        }
        nkr_stress_pass(t.st, 1, nullptr);
        const p_kui_strs& s = *t.st.p_kui_strs[0];
        EXPECT_DOUBLE_EQ(s.N[0], g.N);
        EXPECT_DOUBLE_EQ(s.M[0], g.M);
        EXPECT_DOUBLE_EQ(s.A[0], 0.02);
        EXPECT_DOUBLE_EQ(s.sb[0], g.sb);
        EXPECT_DOUBLE_EQ(s.sta[0], g.sta);
        EXPECT_DOUBLE_EQ(s.sca[0], g.sca);
        // sc = N / 0.02 to hundreds: 51000, or 51250 -> 51300 (a tie, away from zero).
        const double sc = g.N == 1020.0 ? 51000.0 : 51300.0;
        EXPECT_DOUBLE_EQ(s.sc[0], sc);
        EXPECT_NEAR(s.hi[0], sc / g.sca + g.sb / g.sta, 1e-12);
    }
    // Ground governs, by hand: 51300 / 177600 + 360000 / 210000 = 2.003137,
    // where the head moment alone gives 1.430019.
    Pile t;
    t.st.hni->vhm[0].mmax[0] = -450.0;
    t.st.hni->vhm[0].mmax_x[0] = 7.0;
    nkr_stress_pass(t.st, 1, nullptr);
    EXPECT_NEAR(t.st.p_kui_strs[0]->hi[0], 2.003137, 1e-6);
}

TEST(NkrkeiStress, ProfilePointsTakeMomentsExtremesAndPlateWeights) {
    Pile t;
    nkr_stress_pass(t.st, 1, nullptr);
    const kui_jyosu& jy = t.st.hni->kui_jyosu[0];
    // Point 0 (element 0, 0 .. 2 m): the larger moment below it, 250, and
    // the plate above the element bottom (2 m: a 1, b 1) = 15.
    EXPECT_DOUBLE_EQ(t.pt(0).M, 250.0);
    EXPECT_EQ(t.pt(0).m_next, 1);
    EXPECT_DOUBLE_EQ(t.pt(0).cw_w, 15.0);
    EXPECT_DOUBLE_EQ(t.pt(0).N, 1015.0);
    // Point 1 (2 .. 5 m) holds the maximum, 300 at 3 m, with its plate
    // weight 20.
    EXPECT_DOUBLE_EQ(t.pt(1).M, 300.0);
    EXPECT_EQ(t.pt(1).m_next, 0);
    EXPECT_DOUBLE_EQ(t.pt(1).cw_w, 20.0);
    EXPECT_DOUBLE_EQ(t.pt(1).N, 1020.0);
    // Point 2 (5 .. 10 m): the second extreme 150 is smaller than its own
    // 200; the plate above its top (5 m: a 1, b 3) = 25.
    EXPECT_DOUBLE_EQ(t.pt(2).M, 200.0);
    EXPECT_DOUBLE_EQ(t.pt(2).cw_w, 25.0);
    EXPECT_DOUBLE_EQ(t.pt(2).N, 1025.0);
    // Every element carries the buckling length of the section; the point
    // stresses use the element section: 1025 / 0.02 = 51250 -> 51300 (to
    // hundreds, the tie away from zero), 200 / 0.00125 = 160000.
    for (int u = 0; u < 3; ++u) {
        EXPECT_DOUBLE_EQ(jy.chk[KUI_CHK_LK][u], 7.005);
        EXPECT_DOUBLE_EQ(jy.chk[KUI_CHK_LR][u], 44.307);
        EXPECT_DOUBLE_EQ(jy.r[u], 0.1581);
    }
    EXPECT_DOUBLE_EQ(t.pt(2).sb, 160000.0);
    EXPECT_DOUBLE_EQ(t.pt(2).sca, 177600.0);
    EXPECT_EQ(jy.row, 0);
}

// The governing check is the most used point of the whole profile, each
// point with its own element's section and the plate weight above it.
// Hand values on the pile of Pile (earthquake allowables of the 400 grade:
// sta 210000, sca 177600 kN/m2), where the extremes alone give 1.430019 at
// 3 m:
//  - an extreme of 400 kN.m inside element 2 at 7.5 m (its shear passes
//    zero there; both its ends carry less): plate a 1, b 3 -> 25, N 1025,
//    sc 51250 -> 51300, sb 400 / 0.00125 = 320000: 51300 / 177600 + 320000 /
//    210000 = 1.812660;
//  - a corroded element 0 (A 0.01 m2, Z 0.0005 m3) whose bottom carries 250
//    at 2 m: plate a 1, b 1 -> 15, N 1015, sc 101500, sb 500000: 101500 /
//    177600 + 500000 / 210000 = 2.952461.
TEST(NkrkeiStress, GoverningPointIsTheMostUsedOfTheProfile) {
    {
        SCOPED_TRACE("extreme inside an element");
        Pile t;
        kui_pt_rec& q = t.st.hni->kui_jyosu[0].kui_pt[0].pt[2];
        q.m_in = 400.0;
        q.x_in = 7.5;
        nkr_stress_pass(t.st, 1, nullptr);
        const p_kui_strs& s = *t.st.p_kui_strs[0];
        EXPECT_DOUBLE_EQ(s.x[0], 7.5);
        EXPECT_DOUBLE_EQ(s.M[0], 400.0);
        EXPECT_DOUBLE_EQ(s.N[0], 1025.0);
        EXPECT_DOUBLE_EQ(s.cw_w[0], 25.0);
        EXPECT_DOUBLE_EQ(s.sb[0], 320000.0);
        EXPECT_NEAR(s.hi[0], 1.812660, 1e-6);
        EXPECT_DOUBLE_EQ(t.pt(2).M, 400.0);  // the point keeps it too
        EXPECT_DOUBLE_EQ(t.pt(2).x, 7.5);
    }
    {
        SCOPED_TRACE("corroded element");
        Pile t;
        kui_jyosu& jy = t.st.hni->kui_jyosu[0];
        jy.a[0] = 0.01;
        jy.z[0] = 0.0005;
        nkr_stress_pass(t.st, 1, nullptr);
        const p_kui_strs& s = *t.st.p_kui_strs[0];
        EXPECT_DOUBLE_EQ(s.x[0], 2.0);
        EXPECT_DOUBLE_EQ(s.A[0], 0.01);
        EXPECT_DOUBLE_EQ(s.Z[0], 0.0005);
        EXPECT_DOUBLE_EQ(s.N[0], 1015.0);
        EXPECT_DOUBLE_EQ(s.M[0], 250.0);
        EXPECT_DOUBLE_EQ(s.sc[0], 101500.0);
        EXPECT_DOUBLE_EQ(s.sb[0], 500000.0);
        EXPECT_NEAR(s.hi[0], 2.952461, 1e-6);
    }
}

// A pulled pile is judged by the stress of its tension side, as the page
// judges it: N -1000 (no plate), the head extreme 300 at 3 m against a
// profile point of 250: |sc - sb| = 50000 + 240000 = 290000 over sta 210000
// = 1.380952 at 3 m, where the point's 250 gives 1.190476.
TEST(NkrkeiStress, PulledPileGovernsByItsTensionSide) {
    Pile t;
    t.st.g.cw_jyu_sw = 0;
    t.st.hni->vhm[0].n_tou[0] = -1000.0;
    for (auto& q : t.st.hni->kui_jyosu[0].kui_pt[0].pt) q.N = -1000.0;
    nkr_stress_pass(t.st, 1, nullptr);
    const p_kui_strs& s = *t.st.p_kui_strs[0];
    EXPECT_DOUBLE_EQ(s.x[0], 3.0);
    EXPECT_DOUBLE_EQ(s.st[0], 290000.0);
    EXPECT_NEAR(kui_strs_use(s, 0), 1.380952, 1e-6);
}

TEST(NkrkeiStress, WithoutPlateWeightNIsTheHeadForce) {
    Pile t;
    t.st.g.cw_jyu_sw = 0;
    nkr_stress_pass(t.st, 1, nullptr);
    EXPECT_DOUBLE_EQ(t.st.p_kui_strs[0]->N[0], 1000.0);
    EXPECT_DOUBLE_EQ(t.st.p_kui_strs[0]->cw_w[0], 0.0);
    for (int u = 0; u < 3; ++u) {
        EXPECT_DOUBLE_EQ(t.pt(u).N, 1000.0) << u;
        EXPECT_DOUBLE_EQ(t.pt(u).cw_w, 0.0) << u;
    }
}

// A pile with a joint is checked in each part at the largest moment of that
// part: above the joint (the joint included) with the upper part's grade,
// below it with the lower part's grade, at the joint with the joint's
// reduction or at the largest moment below it without, whichever uses more
// of its allowable stress. Both parts take the pile's buckling length.
// Hand values on the pile of Pile (A 0.02, Z 0.00125, l 7.005, l/r 44.335,
// earthquake allowables; grade 400 above, 490 below; joint factor 0.8):
//   490 grade: sta 185 x 1.5 = 277500, sca (185 - 1.2 x 28.335) x 1.5 =
//   226.497 -> 226.5 N/mm2 (to 0.1); at the joint x 0.8: 222000 and
//   181.198 -> 181.2. Every point below the joint takes part too: the
//   profile's 200 at 5 m gives 51300 / 226500 + 160000 / 277500 = 0.803067,
//   so the cases that show the joint governing lower it to 60 there.
//   N below 4 m: 1000 + plate 25 = 1025, sc 51250 -> 51300 (a tie, away
//   from zero).
struct JointedCase {
    const char* what;
    double m_ground, x_ground;   // extreme in the ground (joint at 4 m)
    double ms_x, ms_m;           // one point of the moment profile
    double up_x, up_M;           // check above the joint
    double low_x, low_M;         // check below it
    int at_joint;
    double low_hi;
    double pt5;                  // profile moment at 5 m (the fixture's 200)
};

const JointedCase kJointed[] = {
    // The ground extreme 450 at 7 m lies below the joint: the part above
    // keeps the head extreme 300 at 3 m; below, 450 / 0.00125 = 360000:
    // 51300 / 226500 + 360000 / 277500 = 1.523787, where the joint's 120
    // gives 51300 / 181200 + 96000 / 222000 = 0.715545.
    {"lower part's own moment", -450.0, 7.0, 0.0, 0.0, 3.0, 300.0, 7.0, 450.0, 0, 1.523787, 200.0},
    // A table point of 130 at 6 m, just above the joint's 120, the ground
    // extreme 100 and the profile's extreme 150 at 7 m: the joint with its
    // reduction uses more (0.715545 against 51300 / 226500 + 120000 /
    // 277500 = 0.659067).
    {"joint by its reduction", -100.0, 7.0, 6.0, 130.0, 3.0, 300.0, 4.0, 120.0, 1, 0.715545, 60.0},
    // A table point of 2000 at 2 m lies above: it governs the part above.
    {"profile point above", -100.0, 7.0, 2.0, -2000.0, 2.0, 2000.0, 4.0, 120.0, 1, 0.715545, 60.0},
    // The profile's 200 at 5 m, below the joint, uses more than the joint.
    {"profile point below", -100.0, 7.0, 0.0, 0.0, 3.0, 300.0, 5.0, 200.0, 0, 0.803067, 200.0},
};

TEST(NkrkeiStress, EachPartOfAJointedPileAtItsOwnLargestMoment) {
    for (const JointedCase& c : kJointed) {
        SCOPED_TRACE(c.what);
        Pile t;
        t.st.g.tugite_umu[0] = 1;
        t.st.r.hich.tugite[0] = 4.0;
        t.st.hni->kui_jyosu[0].tugite = 4.0;
        vhm& v = t.st.hni->vhm[0];
        v.mmax[0] = c.m_ground;
        v.mmax_x[0] = c.x_ground;
        t.st.hni->kui_jyosu[0].kui_pt[0].pt[2].M = c.pt5;
        if (c.ms_m != 0.0) {
            v.ms[0].n = 1;
            v.ms[0].x = {c.ms_x, 0.0};
            v.ms[0].mom = {c.ms_m, 0.0};
        }
        nkr_stress_pass(t.st, 1, nullptr);
        const p_kui_strs& up = *t.st.p_kui_strs[0];
        const p_kui_strs& low = *t.st.p_kui_strsr[0];
        EXPECT_DOUBLE_EQ(up.x[0], c.up_x);
        EXPECT_DOUBLE_EQ(up.M[0], c.up_M);
        EXPECT_DOUBLE_EQ(up.sta[0], 210000.0);  // the upper (400) grade
        EXPECT_DOUBLE_EQ(low.x[0], c.low_x);
        EXPECT_DOUBLE_EQ(low.M[0], c.low_M);
        EXPECT_EQ(low.at_joint[0], c.at_joint);
        EXPECT_DOUBLE_EQ(low.lk[0], 7.005);
        EXPECT_DOUBLE_EQ(low.N[0], 1025.0);
        EXPECT_DOUBLE_EQ(low.sta[0], c.at_joint ? 222000.0 : 277500.0);
        EXPECT_DOUBLE_EQ(low.sca[0], c.at_joint ? 181200.0 : 226500.0);
        EXPECT_NEAR(low.hi[0], c.low_hi, 1e-6);
    }
}

TEST(NkrkeiStress, JointSectionAndProfileCutAtTheJoint) {
    // Joint at 4 m: the joint section lies in element 1 with the plate down
    // to the plate bottom (a 1, b 3: 25), M = |m_tugi| = 120 and the pile's
    // buckling length 2 m (l/r 12.650, within the 490 grade's 16), so the
    // full allowables of the lower (490) grade with the earthquake and the
    // joint factor: 185 x 1.5 x 0.8 = 222. It governs the part below: the
    // ground extreme 150 at 7 m gives 51300 / 277500 + 120000 / 277500 =
    // 0.617297 against the joint's (51300 + 96000) / 222000 = 0.663514
    // (with the profile's moment at 5 m lowered to 60 below both).
    Pile t;
    t.st.hni->kui_jyosu[0].kui_pt[0].pt[2].M = 60.0;
    t.st.g.tugite_umu[0] = 1;
    t.st.r.hich.tugite[0] = 4.0;
    t.st.hni->kui_jyosu[0].tugite = 4.0;
    t.st.g.zakutu_sw = 0;
    nkr_stress_pass(t.st, 1, nullptr);
    const p_kui_strs& j = *t.st.p_kui_strsr[0];
    EXPECT_DOUBLE_EQ(j.N[0], 1025.0);
    EXPECT_DOUBLE_EQ(j.M[0], 120.0);
    EXPECT_DOUBLE_EQ(j.x[0], 4.0);
    EXPECT_EQ(j.at_joint[0], 1);
    EXPECT_DOUBLE_EQ(j.lk[0], 2.0);
    EXPECT_DOUBLE_EQ(j.lr[0], 12.65);
    EXPECT_DOUBLE_EQ(j.sta[0], 222000.0);
    EXPECT_DOUBLE_EQ(j.sca[0], 222000.0);
    EXPECT_NEAR(j.hi[0], 0.663514, 1e-6);
    // zakutu_sw 0: buckling length 2 m, l/r = 2 / 0.1581 = 12.650.
    EXPECT_DOUBLE_EQ(t.st.p_kui_strs[0]->lk[0], 2.0);
    EXPECT_DOUBLE_EQ(t.st.p_kui_strs[0]->lr[0], 12.65);
    // Element 1 reaches past the joint (a real model splits at it): each
    // point of it takes the grade of the side it lies on, and the point
    // keeps the most used, the extreme 300 at 3 m above the joint. The
    // profile stops after element 1.
    EXPECT_EQ(t.pt(0).grade.sa, 140);
    EXPECT_EQ(t.pt(1).grade.sa, 140);
    EXPECT_DOUBLE_EQ(t.pt(1).x, 3.0);
    EXPECT_EQ(t.st.hni->kui_jyosu[0].n, 2);
}

TEST(NkrkeiStressDeathTest, SectionWithoutAreaOrRadiusNamesTheRow) {
    Pile t;
    t.st.kui_kiso[0]->elm[0].a[1] = 0.0;  // the element of the maximum moment
    EXPECT_EXIT(nkr_stress_pass(t.st, 1, nullptr), testing::ExitedWithCode(1),
                fatal(u8"杭列0 の断面積または径が 0 のため断面性能を計算できません"));
    Pile u;
    u.st.hni->kui_jyosu[0].r[2] = 0.0;  // a profile element without radius
    EXPECT_EXIT(nkr_stress_pass(u.st, 1, nullptr), testing::ExitedWithCode(1),
                fatal(u8"杭列0 の断面二次半径が 0 のため細長比を計算できません"));
}

// ---------------------------------------------------------------------------
// Governing curtain-wall cases

struct Loads {
    gaibu g{};
    // Wave cases 0 .. 3 then the two earthquake cases.
    explicit Loads(std::initializer_list<double> w) {
        int c = 0;
        for (double v : w) g.hats_max[c++] = v;
        g.nami_cnt = 4;
        g.case_kind[0] = 1;
        g.case_kind[1] = 2;
        g.case_kind[2] = 1;
        g.case_kind[3] = 2;
        g.case_choi[0] = g.case_choi[1] = 0;
        g.case_choi[2] = g.case_choi[3] = 1;
        g.yoatu_sw[1] = 1;  // the troughs of tide 1 count with 1.5
    }
};

TEST(NkrkeiCurtain, AllowableStressPicksTheLargestReducedLoad) {
    // |w / f|: 10, 8, 12, 18 / 1.5 = 12, 15 / 1.5 = 10, 6 / 1.5 = 4:
    // case 2 wins the tie with case 3.
    Loads t({10.0, -8.0, 12.0, -18.0, 15.0, -6.0});
    nkr_cw_pick one = nkr_cw_asd(t.g, 6, 0, 0);
    EXPECT_EQ(one.c, 2);
    EXPECT_DOUBLE_EQ(one.w, 12.0);
    // Two faces: sea side over w > 0 (10, 12, 10), land side over w <= 0
    // (8, 12, 4).
    nkr_cw_pick sea = nkr_cw_asd(t.g, 6, 1, CW_NO_LOAD);
    nkr_cw_pick land = nkr_cw_asd(t.g, 6, -1, CW_NO_LOAD);
    EXPECT_EQ(sea.c, 2);
    EXPECT_EQ(land.c, 3);
    EXPECT_DOUBLE_EQ(land.w, 12.0);
}

TEST(NkrkeiCurtain, TwoFacesWithoutAnyPositiveLoadRecordNoLoad) {
    Loads t({-10.0, -8.0, 0.0, -18.0, -15.0, -6.0});
    nkr_cw_pick sea = nkr_cw_asd(t.g, 6, 1, CW_NO_LOAD);
    EXPECT_EQ(sea.c, CW_NO_LOAD);
    EXPECT_EQ(sea.w, 0.0);
    nkr_cw_pick wave;
    double other = -1.0;
    nkr_cw_lsd(t.g, 6, 1, wave, other);
    EXPECT_EQ(wave.c, 0);  // limit state: a valid case for the tide lookup
    EXPECT_EQ(wave.w, 0.0);
    EXPECT_EQ(other, 0.0);
    // The land side takes the largest of the rest, without divisor in limit
    // state: wave 18 (case 3), other 15.
    nkr_cw_lsd(t.g, 6, -1, wave, other);
    EXPECT_EQ(wave.c, 3);
    EXPECT_DOUBLE_EQ(wave.w, 18.0);
    EXPECT_DOUBLE_EQ(other, 15.0);
}

// ---------------------------------------------------------------------------
// A real run of the sample through the checks.

TEST(NkrkeiRun, SampleRunsPastTheChecksWithAnEmptyTrace) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Design_method = 0;
    tqr::test::ProgramFolder pf;
    auto run = calc_test::run_tqrcal_in(pf, d);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    // Only wave and earthquake cases: the trace exists and stays empty.
    ASSERT_TRUE(tqr::test::exists(pf.file("err_nkr.sik")));
    EXPECT_EQ(tqr::test::read_bytes(pf.file("err_nkr.sik")), "");
    EXPECT_TRUE(tqr::test::exists(pf.file("cwall.sik")));  // written after the checks
}

// The data lines of a result file after the label line `label`, split into
// numbers, up to the next label; the label's occurrences in order.
std::vector<std::vector<std::vector<double>>> blocks_after(const std::string& text, const std::string& label) {
    std::vector<std::vector<std::vector<double>>> out;
    std::istringstream in(text);
    bool inside = false;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty() && l[0] == '$') {
            inside = l == label;
            if (inside) out.emplace_back();
            continue;
        }
        if (!inside) continue;
        std::istringstream f(l);
        std::vector<double> v;
        for (std::string t; f >> t;) v.push_back(std::atof(t.c_str()));
        out.back().push_back(v);
    }
    return out;
}

// SAMPLE as shipped on 1500 mm piles (kept as a fixture): 22 mm from the
// head and 19 mm from the thickness
// change 29.5 m down the 35.5 m pile (1.5 m of it embedded in the deck), so
// 28 m below the pile head. Each part must be checked at the largest moment
// of the moment table within it: below the joint that is, in the H.H.W.L.
// crest, 41.159 (front) and 54.587 kN.m (rear) at 30 m, not the joint's
// smaller ones. Read from the file as the report prints both tables
// (the crest's wave force takes the pressure triangle 3.0 x 10.551 / 2 =
// 15.8265 kN/m, a tie, as 15.827).
TEST(NkrkeiRun, SampleChecksEachPartAtTheLargestMomentOfItsTable) {
    Project_input d = loads_test::sample("tests/fixtures/documents/sample_1500_pipes.pxn");
    tqr::test::ProgramFolder pf;
    auto run = calc_test::run_tqrcal_in(pf, d);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string text = tqr::test::read_bytes(pf.file("kuihan.sik"));
    const auto prof = blocks_after(text, "$最大モーメントと１ｍおきのＭ，Ｓ ");
    const auto strs = blocks_after(text, "$ 杭の応力を求める ");
    ASSERT_EQ(strs.size(), 1u);
    const int rows = 2;
    const double joint[rows] = {d.Kui_tchange[0] - d.Kui_embed[0], d.Kui_tchange[1] - d.Kui_embed[1]};
    EXPECT_DOUBLE_EQ(joint[0], 28.0);
    std::size_t at = 0;  // line in the stress block
    const auto& S = strs[0];
    ASSERT_FALSE(prof.empty());
    for (std::size_t c = 0; c < prof.size(); ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        // Largest moment of the table above (joint included) and below.
        double up[rows] = {}, low[rows] = {};
        const auto& P = prof[c];
        std::size_t k = 1;
        for (int r = 0; r < rows; ++r) {
            const int n = static_cast<int>(P.at(k)[1]);
            ++k;
            for (int i = 0; i < n; ++i, ++k) {
                const double x = P.at(k)[0], m = std::fabs(P.at(k)[2]);
                double& side = x > joint[r] ? low[r] : up[r];
                side = std::max(side, m);
            }
            k += 2;
        }
        ++at;  // the case's head line
        for (int g = 0; g < 2; ++g) {
            ASSERT_EQ(static_cast<int>(S.at(at)[0]), rows);
            ++at;
            for (int r = 0; r < rows; ++r, at += 5) {
                const double M = S.at(at)[2], x = S.at(at + 4)[2];
                const int at_joint = static_cast<int>(S.at(at + 4)[3]);
                if (g == 0) {
                    EXPECT_LE(x, joint[r]) << r;
                    EXPECT_GE(M, up[r] - 0.0005) << r;
                } else if (at_joint == 1) {
                    EXPECT_DOUBLE_EQ(x, joint[r]) << r;
                } else {
                    EXPECT_GT(x, joint[r]) << r;
                    EXPECT_GE(M, low[r] - 0.0005) << r;
                }
            }
        }
        if (c != 0) continue;
        // The H.H.W.L. crest below the joint, at 30 m.
        const std::size_t below = 1 + (1 + 5 * rows) + 1;
        EXPECT_NEAR(S.at(below)[2], 41.159, 0.0005);
        EXPECT_NEAR(S.at(below + 5)[2], 54.587, 0.0005);
        EXPECT_DOUBLE_EQ(S.at(below + 4)[2], 30.0);
        EXPECT_DOUBLE_EQ(S.at(below + 9)[2], 30.0);
        // Rear, by hand from the printed values: N 1658.016 / A 813.4 cm2 =
        // 20.4 N/mm2, M / Z = 54.587 / 29738 cm3 = 1.8; l/r = 2058.5 / 52.3 =
        // 39.4, sigma_cag = 185 - 1.2 (39.4 - 16) = 157. The corroded wall
        // 1497 x 17.5 mm buckles locally a little first (road-bridge rule for
        // a circular tube, 490 class): R/t = 1479.5 / 35 = 42.271 > 40,
        // sigma_cal = 185 - 0.57 x 2.271 = 183.7; sigma_ca = 157.0 x 183.7 /
        // 185 = 155.9, sigma_ba = 183.7; ratio 20.4 / 155.9 + 1.8 / 183.7 =
        // 0.1406 (0.1397 without it).
        EXPECT_NEAR(S.at(below + 5 + 2)[0], 20.4 / 155.9 + 1.8 / 183.7, 0.0001);
    }
}

// Chang's method on a wall with a joint: the check below the joint is the
// joint's (its position, with the reduction) or lies below it, and carries
// at least every moment of the profile below the joint. The profile counts
// from the superstructure top, the checks from the pile head.
TEST(NkrkeiRun, ChangWallChecksThePartBelowTheJointAtItsLargestMoment) {
    Project_input d = loads_test::sample("tests/fixtures/documents/chang_one_row_driven_joint.pxn");
    tqr::test::ProgramFolder pf;
    auto run = calc_test::run_tqrcal_in(pf, d);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const std::string text = tqr::test::read_bytes(pf.file("kuihan.sik"));
    const auto prof = blocks_after(text, "$最大モーメントと１ｍおきのＭ，Ｓ ");
    const auto strs = blocks_after(text, "$ 応力を求める ");
    ASSERT_EQ(strs.size(), 1u);
    const double top = d.Level[0] - d.Level[1];  // the superstructure top above its bottom
    const double joint = d.Kui_tchange[0] - d.Kui_embed[0];
    ASSERT_FALSE(prof.empty());
    const auto& S = strs[0];
    for (std::size_t c = 0; c < prof.size(); ++c) {
        SCOPED_TRACE(testing::Message() << "case " << c);
        double low = 0.0;
        for (const auto& l : prof[c]) {
            if (l.size() == 3 && l[0] - top > joint) low = std::max(low, std::fabs(l[1]));
        }
        // The case: its head line, then one row above and one below.
        const std::size_t at = c * (1 + 2 * 6) + 1 + 6 + 1;
        const double M = S.at(at)[2], x = S.at(at + 4)[2];
        if (static_cast<int>(S.at(at + 4)[3]) == 1) {
            EXPECT_DOUBLE_EQ(x, joint);
        } else {
            EXPECT_GT(x, joint);
        }
        EXPECT_GE(M, low - 0.0005);
    }
}

TEST(NkrkeiRun, LimitStateSampleRunsPastTheChecks) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    calc_test::limit_state(d);
    tqr::test::ProgramFolder pf;
    auto run = calc_test::run_tqrcal_in(pf, d);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(tqr::test::exists(pf.file("CW_SIYOU.SIK")));  // the limit-state plate check ran
    EXPECT_TRUE(tqr::test::exists(pf.file("cwall.sik")));
}

}  // namespace

namespace {

// CHANG with its thickness change at 10.0 m (9.0 m below the pile head, the
// head embedded 1 m): the maximum moment of Chang's method lies below it,
// at 9.551 m. That section is the lower part's (22 mm of the 490 class), so
// it takes that grade: sigma_ba 185 N/mm2 (the 400 class would give 140),
// and the grade constants of the 490 class (185 - 1.2 (l/r - 16)).
TEST(NkrkeiRun, ChangMaximumBelowTheJointTakesTheLowerGrade) {
    Project_input d = loads_test::sample("samples/CHANG.pxn");
    d.Kui_tchange[0] = 10.0;
    tqr::test::ProgramFolder pf;
    auto run = calc_test::run_tqrcal_in(pf, d);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto strs = blocks_after(tqr::test::read_bytes(pf.file("kuihan.sik")), "$ 応力を求める ");
    ASSERT_FALSE(strs.empty());
    const auto& S = strs[0];
    ASSERT_GT(S.size(), 6u);
    const double joint = d.Kui_tchange[0] - d.Kui_embed[0];
    // The first case: its head line, the count, then the section's five lines.
    const double x = S.at(6).at(2);
    EXPECT_GT(x, joint);
    EXPECT_DOUBLE_EQ(S.at(2).at(6), 185.0);  // sigma_ba
    EXPECT_DOUBLE_EQ(S.at(5).at(1), 185.0);  // base allowable stress of the grade
}

}  // namespace
