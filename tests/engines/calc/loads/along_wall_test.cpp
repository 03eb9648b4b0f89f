// Crest of the wave along the wall: 0 at 0.75 H above the still water, rising
// linearly to w0 H at 0.25 H below it, uniform below.
#include "hats_fixture.h"
#include "test_support.h"

namespace {

using hats_test::expect_segs;
using hats_test::one_case;

struct Recs {
    soi_p soi[10];
    kajyu_p kaj[10];
    const kajyu& k() const { return *kaj[0]; }
};

// H 2 m: p = 10.1 x 2 = 20.2; P(z) = 20.2 (zc - z) / 2 between crest and knee.
gaibu along(double t, double top) {
    gaibu g = one_case(t, 2.0, 50.0);
    g.jbu_ten = top;
    g.hats_kabu = 10.0;
    g.cw_kabu = 6.0;
    return g;
}

TEST(AlongWall, Record) {
    gaibu g = along(0.5, -3.0);
    Recs r;
    set_shats(g, 0, r.soi, r.kaj);
    const soi& s = *r.soi[0];
    EXPECT_DOUBLE_EQ(s.H, 2.0);
    EXPECT_DOUBLE_EQ(s.H75, 1.5);
    EXPECT_DOUBLE_EQ(s.H25, 0.5);
    EXPECT_DOUBLE_EQ(s.h, 9.5);
    EXPECT_DOUBLE_EQ(s.p, 20.2);
}

// Hand-computed diagrams of the face for each position of the still water.
TEST(AlongWall, SituationsOfTheFace) {
    struct Case {
        const char* name;
        double t, top;
        std::vector<hats_test::seg4> segs;
    };
    const Case cases[] = {
        {"C crest over the bottom", 0.5, -3.0, {{1.0, 0.0, 0.0, 10.1}}},
        {"D crest below the bottom", 2.0, -3.0, {}},
        {"B knee above the bottom", -1.0, -3.0, {{2.5, 0.5, 0.0, 20.2}, {0.5, 0.0, 20.2, 20.2}}},
        {"B knee below the bottom", -0.2, -3.0, {{1.7, 0.0, 0.0, 17.17}}},
        {"B crest above the top", -1.0, -2.0, {{2.0, 0.5, 5.05, 20.2}, {0.5, 0.0, 20.2, 20.2}}},
        {"A knee above the top", -4.0, -3.0, {{3.0, 0.0, 20.2, 20.2}}},
        {"A knee between top and bottom", -0.6, -0.5, {{0.5, 0.1, 16.16, 20.2}, {0.1, 0.0, 20.2, 20.2}}},
        {"A knee below the bottom", -0.4, -0.3, {{0.3, 0.0, 16.16, 19.19}}},
        // Left open: a crest above the top with the still water below the
        // bottom is cut at the top, nothing acts above it.
        {"C crest above the top", 0.2, -1.0, {{1.0, 0.0, 3.03, 13.13}}},
    };
    for (const Case& c : cases) {
        gaibu g = along(c.t, c.top);
        Recs r;
        set_shats(g, 0, r.soi, r.kaj);
        expect_segs(r.k(), c.segs, c.name);
        if (c.segs.empty()) {
            EXPECT_TRUE(r.k().lev.empty()) << c.name;
        }
    }
}

// The curtain plate's design pressure: the greatest of the diagram from the
// superstructure bottom down to the plate bottom. The pressure grows
// downwards, so it is the value at the plate bottom, the uniform w0 H once
// the plate reaches the knee 0.25 H below the still water, whatever part of
// the diagram the superstructure face sees. Hand values, P(z) = 20.2 (zc - z)
// / 2 with H 2 m (w0 H = 20.2); levels in m below the superstructure bottom.
TEST(AlongWall, PlateTakesTheGreatestPressureDownToItsBottom) {
    struct Case {
        const char* name;
        double t, top, plate, hats_max;
        double H = 2.0;
    };
    const Case cases[] = {
        // Still water 0.5 m below the bottom: crest 1.0 above, knee 1.0 below.
        {"C plate past the knee", 0.5, -3.0, 6.0, 20.2},
        {"C plate ends above the knee", 0.5, -3.0, 0.6, 20.2 * 1.6 / 2.0},  // 16.16
        {"C no plate: the superstructure bottom", 0.5, -3.0, 0.0, 10.1},
        // Crest 0.5 m below the bottom: nothing on the face, the plate still
        // carries the diagram from 0.5 m down.
        {"D plate past the knee", 2.0, -3.0, 6.0, 20.2},
        {"D plate ends between crest and knee", 2.0, -3.0, 1.5, 20.2 * 1.0 / 2.0},  // 10.1
        {"D plate ends above the crest", 2.0, -3.0, 0.4, 0.0},
        {"B knee below the bottom", -0.2, -3.0, 6.0, 20.2},
        {"A knee below the bottom", -0.4, -0.3, 6.0, 20.2},
        {"A knee above the top", -4.0, -3.0, 6.0, 20.2},
        // SOIHA at H.W.L.: H 3.0 m, w0 H = 30.3, still water 0.9 m below the
        // bottom, knee 0.9 + 0.75 = 1.65 m down, plate to 6.5 m: 30.3, where
        // the pressure at the superstructure bottom is 30.3 x 1.35 / 3 = 13.635.
        {"SOIHA H.W.L.", 0.9, -3.0, 6.5, 30.3, 3.0},
    };
    for (const Case& c : cases) {
        gaibu g = along(c.t, c.top);
        g.nami_h[0] = c.H;
        g.cw_kabu = c.plate;
        g.hats_max[0] = -1.0;
        Recs r;
        set_shats(g, 0, r.soi, r.kaj);
        EXPECT_NEAR(g.hats_max[0], c.hats_max, 1e-9) << c.name;
    }
}

// The wall member always reaches the ground with the uniform part.
TEST(AlongWall, WallMemberReachesTheGround) {
    struct Case {
        const char* name;
        double t, top;
        std::vector<hats_test::seg4> segs;
    };
    const Case cases[] = {
        {"C", 0.5, -3.0, {{1.0, -1.0, 0.0, 20.2}, {-1.0, -6.0, 20.2, 20.2}}},
        {"D", 2.0, -3.0, {{-0.5, -2.5, 0.0, 20.2}, {-2.5, -6.0, 20.2, 20.2}}},
        {"B", -1.0, -3.0, {{2.5, 0.5, 0.0, 20.2}, {0.5, -6.0, 20.2, 20.2}}},
        {"A knee above the top", -4.0, -3.0, {{3.0, -6.0, 20.2, 20.2}}},
        {"A knee below the top", -0.6, -0.5, {{0.5, 0.1, 16.16, 20.2}, {0.1, -6.0, 20.2, 20.2}}},
    };
    for (const Case& c : cases) {
        gaibu g = along(c.t, c.top);
        g.dosit_ten = 7.0;
        Recs r;
        set_shats_f(g, 0, r.soi, r.kaj);
        expect_segs(r.k(), c.segs, c.name);
        EXPECT_DOUBLE_EQ(g.hats_max[0], 20.2) << c.name;
    }
}

TEST(AlongWall, UserSegmentsFollowTheFace) {
    gaibu g = along(0.5, -3.0);
    g.ref_el = 3.0;
    g.dosit_ten = 7.0;
    kajyu user[10][2];
    hats_test::user_list(user[0][1], {{3.0, 1.0, 10.0, 10.0}, {1.0, -2.0, 10.0, 5.0}});
    Recs r;
    set_shats_fu(g, 0, r.soi, r.kaj, user);
    expect_segs(r.k(), {{1.0, 0.0, 0.0, 10.1}, {0.0, -2.0, 10.0, 10.0}, {-2.0, -5.0, 10.0, 5.0}});
    // 10.1 / 2 + 20 + 15 + 7.5 kN/m; arms from the top of the first soil layer.
    EXPECT_NEAR(hats_test::total_force(r.k()), 5.05 + 20.0 + 22.5, 1e-9);
    EXPECT_DOUBLE_EQ(r.k().arm[0][1], 0.333 + 7.0);
    // The wall below the face reaches the knee (1.0 m down, the ground at
    // 6 m): w0 H = 20.2, as the wall member without user segments gives.
    EXPECT_DOUBLE_EQ(g.hats_max[0], 20.2);
}

TEST(AlongWall, ZeroHeightStops) {
    EXPECT_EXIT(
        {
            gaibu g = along(0.5, -3.0);
            g.nami_h[0] = 0.0;
            Recs r;
            set_shats(g, 0, r.soi, r.kaj);
        },
        testing::ExitedWithCode(1),
        testing::HasSubstr(tqr::test::u8s(u8"：波高 H が 0 以下のため波圧を計算できません（値 0.000 m）。波条件の波高を見直して下さい")));
}

}  // namespace
