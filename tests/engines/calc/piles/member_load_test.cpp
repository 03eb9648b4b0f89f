// Member loads of the front pile and the curtain plate: the pressure profiles
// of each formula (hand-computed breakpoints and values), the projection on
// an inclined pile, the plate weight, the earthquake loads and the dispatch.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "cwdk.h"
#include "set_tskj.h"

namespace {

struct Load {
    int sw;
    double x1, x2, q1, q2;
};

void expect_list(const tskj& t, std::initializer_list<Load> want, const char* what) {
    ASSERT_EQ(t.n, static_cast<int>(want.size())) << what;
    int i = 0;
    for (const Load& w : want) {
        EXPECT_EQ(t.sw[i], w.sw) << what << " load " << i;
        EXPECT_NEAR(t.x[i][0], w.x1, 1e-9) << what << " load " << i;
        EXPECT_NEAR(t.x[i][1], w.x2, 1e-9) << what << " load " << i;
        EXPECT_NEAR(t.q[i][0], w.q1, 1e-9) << what << " load " << i;
        EXPECT_NEAR(t.q[i][1], w.q2, 1e-9) << what << " load " << i;
        ++i;
    }
}

// One Goda wave case (0), the two earthquake cases (1, 2): tide 2 m below the
// pile head, curtain-plate bottom D = 8, lower end of the pressure E = 12,
// pile spacing 2, plate weight 5 kN/m in air and 3 in water, inertia 1.5.
class MemberLoads : public testing::Test {
protected:
    void SetUp() override {
        g.deg_rad = 0.01745329252;
        g.hats_sw = 1;
        g.nami_cnt = 1;
        g.jbu_case_cnt = 3;
        g.case_kind[0] = 1;
        g.choi[0] = 2.0;
        g.cw_kabu = 8.0;
        g.hats_kabu = 12.0;
        g.kui_kan = 2.0;
        g.cw_wt_air = 5.0;
        g.cw_wt_wat = 3.0;
        g.cw_khw = 1.5;
        g.kh = 0.15;
        aids[0] = std::make_unique<aid>();
        aids[0]->eta = 3.0;
        aids[0]->p1 = 50.0;
        aids[0]->p2 = 30.0;
        gyo[0] = std::make_unique<gyo_nami>();
        sihs[0] = std::make_unique<sih>();
        sois[0] = std::make_unique<soi>();
        ds.q = 4.0;
        ds.choi = 2.0;
        recs = {aids, gyo, sihs, sois, &ds, tohen};
    }
    void run(int c) { set_tskj(g, h, recs, c, pile, plate); }

    gaibu g;
    hich h;
    aid_p aids[CASE_MAX];
    gyo_nami_p gyo[CASE_MAX];
    sih_p sihs[CASE_MAX];
    soi_p sois[CASE_MAX];
    dsiat ds;
    kajyu tohen[TOHEN_MAX][2];
    tskj_recs recs;
    tskj pile, plate;
};

TEST_F(MemberLoads, GodaCrestOnAVerticalPile) {
    // Hand calculation: 0 at 2 - 3 = -1 m, cut at the head: -50 x (3 - 2)/3 =
    // -16.667; -50 at the tide; the line to -30 at E gives at D
    // -50 + 6 x 20 / 10 = -38.
    run(0);
    expect_list(plate, {{2, 0, 2, -16.667, -50}, {2, 2, 8, -50, -38}}, "plate");
    EXPECT_EQ(plate.sw[2], 2);  // the entry after D, not counted
    EXPECT_DOUBLE_EQ(plate.x[2][1], 12.0);
    EXPECT_DOUBLE_EQ(plate.q[2][0], -38.0);
    EXPECT_DOUBLE_EQ(plate.q[2][1], -30.0);
    // Per pile: times the spacing 2; then the plate weight in air and in water.
    expect_list(pile, {{2, 0, 2, -33.334, -100}, {2, 2, 8, -100, -76}, {1, 0, 2, 5, 5}, {1, 2, 8, 3, 3}},
                "pile");
    EXPECT_DOUBLE_EQ(g.hats_max[0], 50.0);
}

TEST_F(MemberLoads, InclinedPileDoublesTheSegments) {
    h.kakudo[0] = 10.0;
    run(0);
    const double r = 10.0 * 0.01745329252, cs = std::cos(r), sn = std::sin(r);
    expect_list(pile,
                {{2, 0, 2 / cs, -33.334 * cs * cs, -100 * cs * cs},
                 {1, 0, 2 / cs, -33.334 * sn * cs, -100 * sn * cs},
                 {2, 2 / cs, 8 / cs, -100 * cs * cs, -76 * cs * cs},
                 {1, 2 / cs, 8 / cs, -100 * sn * cs, -76 * sn * cs},
                 {1, 0, 2 / cs, 5 * cs, 5 * cs},
                 {2, 0, 2 / cs, -5 * sn, -5 * sn},
                 {1, 2 / cs, 8 / cs, 3 * cs, 3 * cs},
                 {2, 2 / cs, 8 / cs, -3 * sn, -3 * sn}},
                "pile");
}

TEST_F(MemberLoads, TideAtTheHeadGivesOneSegmentAndWeightInWater) {
    g.choi[0] = 0.00005;
    g.hats_max[0] = 60.0;  // set by the pressure routine above the plate's 50: kept
    run(0);
    // Line from (0.00005, -50) to (12, -30): -50.000 at 0, -36.667 at 8.
    expect_list(pile, {{2, 0, 8, -100, -73.334}, {1, 0, 8, 3, 3}}, "pile");
    EXPECT_DOUBLE_EQ(g.hats_max[0], 60.0);
}

// The plate's design pressure of a case is the greatest of its diagram down
// to the plate bottom: a smaller value of the load step is raised to the
// largest of the plate list, on the side the load step gave it; a case the
// load step left at 0 takes the side of the diagram (the list holds a crest
// negated, so a crest is positive and a trough negative).
TEST_F(MemberLoads, PlateListRaisesTheCaseDesignPressure) {
    g.choi[0] = 0.00005;
    g.hats_max[0] = -7.0;
    run(0);
    EXPECT_DOUBLE_EQ(g.hats_max[0], -50.0);  // the plate list's -50.000 at the head

    // Goda trough, d = 0.5 Hmax = 8: the plate list reaches +30 at D = 8; its
    // entry from D on to +40 at 10 lies below the plate and does not count.
    g.choi[0] = 2.0;
    aids[0]->eta = 8.0;
    aids[0]->p3 = 40.0;
    g.case_kind[0] = 2;
    g.hats_max[0] = 0.0;
    run(0);
    EXPECT_DOUBLE_EQ(g.hats_max[0], -30.0);
}

TEST_F(MemberLoads, ProfilesOfTheOtherFormulas) {
    // Goda trough, d = 0.5 Hmax = 8 reaching below the plate: 0 at the tide,
    // (8 - 2) x 40 / 8 = 30 at D, and the rest of the rise listed only.
    aids[0]->eta = 8.0;
    aids[0]->p3 = 40.0;
    g.case_kind[0] = 2;
    run(0);
    expect_list(plate, {{2, 2, 8, 0, 30}, {2, 8, 10, 30, 40}}, "goda trough plate");
    expect_list(pile, {{2, 2, 8, 0, 60}, {1, 0, 2, 5, 5}, {1, 2, 8, 3, 3}}, "goda trough pile");
    EXPECT_DOUBLE_EQ(plate.x[2][0], 10.0);

    // Standing-wave crest, tide 5, H 4, delta 0.5: the rise from 0 at
    // 5 - 4.5 = 0.5 to -40 x 2.5 / 4.5 = -22.222 at 5 - 2 = 3; -35 to 7; the
    // line from (5, -40) to (12, -20): -40 + 2 x 20 / 7 = -34.286 at 7 and
    // -40 + 4 x 20 / 7 = -28.571 at D = 9.
    g.hats_sw = 2;
    g.case_kind[0] = 1;
    g.cw_kabu = 9.0;
    g.choi[0] = 5.0;
    *gyo[0] = {};
    gyo[0]->H = 4.0;
    gyo[0]->d0 = 0.5;
    gyo[0]->p1 = 40.0;
    gyo[0]->p2 = 20.0;
    gyo[0]->pu = 35.0;
    g.hats_max[0] = 1.0;
    run(0);
    expect_list(plate, {{2, 0.5, 3, 0, -22.222}, {2, 3, 7, -35, -35}, {2, 7, 9, -34.286, -28.571}},
                "kuroda plate");

    // Trough, H 3, delta 1: 0 at 2, +30 at 4, the line to +10 at 12 gives 20 at 8.
    g.case_kind[0] = 2;
    g.cw_kabu = 8.0;
    g.choi[0] = 2.0;
    gyo[0]->H = 3.0;
    gyo[0]->d0 = 1.0;
    gyo[0]->p1 = 30.0;
    gyo[0]->p2 = 10.0;
    run(0);
    expect_list(plate, {{2, 2, 4, 0, 30}, {2, 4, 8, 30, 20}}, "trough plate");
    EXPECT_DOUBLE_EQ(plate.q[2][1], 10.0);

    // Breaking crest: uniform -60 from 2 - 5 < 0, so from the head.
    g.case_kind[0] = 3;
    sihs[0]->eta_c = 5.0;
    sihs[0]->p = 60.0;
    run(0);
    expect_list(plate, {{2, 0, 8, -60, -60}}, "breaking plate");

    // Along the wall, H 4: 0 at 2 - 3 = -1, 40 at 2 + 1 = 3: 10 at the head;
    // a crest, so negated like the other crests.
    g.hats_sw = 3;
    g.case_kind[0] = 1;
    sois[0]->H75 = 3.0;
    sois[0]->H25 = 1.0;
    sois[0]->p = 40.0;
    run(0);
    expect_list(plate, {{2, 0, 3, -10, -40}, {2, 3, 8, -40, -40}}, "along-wave plate");
}

// A plate shorter than the profile's breaks: what the pile takes stops at the
// plate bottom D, cut on its own line, and nothing below D or upward is
// listed. Standing-wave crest of the case above (tide 5, H 4, delta 0.5,
// band -35 from 3 to 7) on a plate ending at 6.0 within the band; then a
// trough (tide 2, H 3, delta 1: 0 at 2 to +30 at 4) on a plate ending at 3.0,
// cut at 30 x (3 - 2) / 2 = 15.
TEST_F(MemberLoads, ProfileBreaksBelowThePlateBottomStayOffThePile) {
    g.hats_sw = 2;
    g.cw_kabu = 6.0;
    g.choi[0] = 5.0;
    gyo[0]->H = 4.0;
    gyo[0]->d0 = 0.5;
    gyo[0]->p1 = 40.0;
    gyo[0]->p2 = 20.0;
    gyo[0]->pu = 35.0;
    g.hats_max[0] = 1.0;
    run(0);
    expect_list(plate, {{2, 0.5, 3, 0, -22.222}, {2, 3, 6, -35, -35}}, "kuroda plate");
    expect_list(pile, {{2, 0.5, 3, 0, -44.444}, {2, 3, 6, -70, -70}, {1, 0, 5, 5, 5}, {1, 5, 6, 3, 3}},
                "kuroda pile");

    g.case_kind[0] = 2;
    g.cw_kabu = 3.0;
    g.choi[0] = 2.0;
    gyo[0]->H = 3.0;
    gyo[0]->d0 = 1.0;
    gyo[0]->p1 = 30.0;
    gyo[0]->p2 = 10.0;
    run(0);
    expect_list(plate, {{2, 2, 3, 0, 15}}, "trough plate");
}

TEST_F(MemberLoads, EarthquakeCases) {
    // Seaward: both faces -2C by the root from the tide, the inertia -1.5.
    run(1);
    expect_list(plate, {{5, 2, 8, -8, 0}, {2, 0, 8, -1.5, -1.5}}, "plate");
    expect_list(pile, {{5, 2, 8, -16, 0}, {2, 0, 8, -1.5, -1.5}, {1, 0, 2, 5, 5}, {1, 2, 8, 3, 3}},
                "pile");
    // Harbour side: the coefficient and the inertia turn, the offset stays.
    ds.wl = 0.5;
    ds.choi = 0.0;
    run(2);
    expect_list(pile, {{5, 0, 8, 16, 0.5}, {2, 0, 8, 1.5, 1.5}, {1, 0, 2, 5, 5}, {1, 2, 8, 3, 3}},
                "harbour pile");
    // The plate above the water: the weight alone.
    ds.choi = 999.0;
    ds.wl = 0.0;
    run(1);
    expect_list(pile, {{1, 0, 2, 5, 5}, {1, 2, 8, 3, 3}}, "dry plate");
    // No seismic coefficient: nothing at all.
    g.kh = 0.0;
    run(1);
    EXPECT_EQ(pile.n, 0);
    run(2);
    EXPECT_EQ(pile.n, 0);
}

TEST_F(MemberLoads, UserListTakesOverWholly) {
    // Two user segments as elevations (ref_el 0): depth 1 to 4, and 9 to 10
    // below the plate bottom; pressures negated. What lies below the plate
    // acts on the piles only, with the loads below the plate of every row.
    kajyu& u = tohen[0][1];
    mlkajyu(u, 4);
    u.n = 2;
    u.lev[0] = {-1.0, -4.0};
    u.prs[0] = {10.0, 20.0};
    u.lev[1] = {-9.0, -10.0};
    u.prs[1] = {5.0, 5.0};
    run(0);
    expect_list(plate, {{2, 1, 4, -10, -20}}, "plate");
    expect_list(pile, {{2, 1, 4, -20, -40}, {1, 0, 2, 5, 5}, {1, 2, 8, 3, 3}}, "pile");
}

TEST_F(MemberLoads, PileCasesOfLimitStateDesign) {
    g.jbu_case_cnt = 3;
    g.kui_case[0] = {0, 0, 0, 0, 0};  // permanent: the weight only
    g.kui_case[1] = {1, 0, 0, 0, 0};  // wave: the loads of case 0 only
    g.kui_case[2] = {4, 0, 1, 1, 1};  // seismic, harbour side
    g.kui_case[3] = {2, 0, 0, 0, 0};  // other force: nothing
    run(3);
    expect_list(pile, {{1, 0, 2, 5, 5}, {1, 2, 8, 3, 3}}, "kind 0");
    EXPECT_EQ(plate.n, 0);
    run(4);
    expect_list(pile, {{2, 0, 2, -33.334, -100}, {2, 2, 8, -100, -76}}, "kind 1");
    run(5);
    expect_list(pile, {{5, 2, 8, 16, 0}, {2, 0, 8, 1.5, 1.5}}, "kind 4");
    run(6);
    EXPECT_EQ(pile.n, 0);
    EXPECT_EQ(plate.n, 0);
}

}  // namespace
