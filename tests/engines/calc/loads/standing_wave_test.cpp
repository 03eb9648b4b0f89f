// Kuroda/Hiroi option: standing-wave crest (Sainflou), breaking-wave crest
// (Hiroi) and the trough of the standing or breaking wave.
#include <cmath>

#include "hats_fixture.h"
#include "test_support.h"

namespace {

using hats_test::expect_segs;
using hats_test::one_case;
using hats_test::total_force;
using hats_test::total_moment;
using testing::ExitedWithCode;
using testing::HasSubstr;
using tqr::test::u8s;

struct Recs {
    gyo_nami_p gyo[10];
    sih_p sih[10];
    kajyu_p kaj[10];
    const kajyu& k() const { return *kaj[0]; }
};

// H 2.0 m, L 50 m, beta 0, h 10 m, fishing-port standard.
gaibu standing(double s, double top = -2.0) {
    gaibu g = one_case(s, 2.0, 50.0);
    g.jbu_ten = top;
    g.hats_kabu = s + 10.0;
    return g;
}

// Sainflou's standing-wave pressure as the textbooks give it (Sainflou 1928;
// Technical Standards for Fishing Ports): delta0 = pi H^2 / L coth(kh),
// p2 = w0 H / cosh(kh), p1 = (w0 h + p2)(H + delta0) / (h + H + delta0).
TEST(StandingCrest, RecordAgreesWithSainflou) {
    gaibu g = standing(0.5);
    Recs r;
    set_khats(g, 0, r.gyo, r.kaj);
    const gyo_nami& n = *r.gyo[0];
    EXPECT_EQ(n.kind, 1);
    EXPECT_DOUBLE_EQ(n.d0, 0.296);
    EXPECT_DOUBLE_EQ(n.p2, 10.637);
    EXPECT_DOUBLE_EQ(n.p1, 20.846);
    EXPECT_DOUBLE_EQ(n.pu, 30.3);
    EXPECT_DOUBLE_EQ(n.h, 10.0);
    EXPECT_DOUBLE_EQ(n.cw_d, -0.5);
    const double pi = 3.141592653589793, H = 2.0, L = 50.0, h = 10.0, w0 = 10.1;
    const double kh = 2 * pi * h / L;
    const double d0 = pi * H * H / L / std::tanh(kh);
    const double p2 = w0 * H / std::cosh(kh);
    const double p1 = (w0 * h + p2) * (H + d0) / (h + H + d0);
    EXPECT_NEAR(n.d0, d0, 0.0005);
    EXPECT_NEAR(n.p2, p2, 0.0005);
    EXPECT_NEAR(n.p1, p1, 0.005);  // delta0 rounded by 0.0005 moves p1 by 7.4 x that
}

// Worked examples: still water 0.5 m below the bottom (1c) and 1.5 m above it (2d).
TEST(StandingCrest, WorkedExamples) {
    gaibu g = standing(0.5);
    Recs a;
    set_khats(g, 0, a.gyo, a.kaj);
    expect_segs(a.k(), {{1.796, 0.5, 0.0, 11.767}, {0.5, 0.0, 30.3, 30.3}});
    EXPECT_NEAR(total_force(a.k()), 22.775, 1e-9);
    // hand: 7.625 x 0.932 = 7.1065, a tie, 7.107; + 7.575 x 0.333 = 2.522
    // + 7.575 x 0.167 = 1.265: 10.894
    EXPECT_NEAR(total_moment(a.k()), 10.894, 1e-9);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 30.3);

    g = standing(-1.5);
    Recs b;
    set_khats(g, 0, b.gyo, b.kaj);
    expect_segs(b.k(), {{2.0, 0.5, 30.3, 30.3}, {0.5, 0.0, 19.825, 19.315}});
    EXPECT_NEAR(total_force(b.k()), 55.235, 1e-9);
    EXPECT_NEAR(total_moment(b.k()), 59.269, 1e-9);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 19.315);
}

// Every situation of the face, hand-computed from delta0 0.296, p1 20.846,
// p2 10.637, pu 30.3: crest line p1 (2.296 - z) / 2.296, lower line
// 20.846 - 1.0209 x.
TEST(StandingCrest, SituationsOfTheFace) {
    struct Case {
        const char* name;
        double s, top;
        std::vector<hats_test::seg4> segs;
        double hats_max;
    };
    const Case cases[] = {
        {"1a crest below the bottom", 3.0, -2.0, {}, -1.0},
        {"1b band below the bottom", 1.5, -2.0, {{0.796, 0.0, 0.0, 7.227}}, 30.3},
        {"1e band top at the bottom", 1.0, -2.0, {{1.296, 0.0, 0.0, 11.767}}, 30.3},
        {"1d crest below a high top",
         -1.5,
         -4.0,
         {{3.796, 2.5, 0.0, 11.767}, {2.5, 0.5, 30.3, 30.3}, {0.5, 0.0, 19.825, 19.315}},
         19.315},
        {"2a", 0.0, -2.0, {{2.0, 1.0, 2.687, 11.767}, {1.0, 0.0, 30.3, 30.3}}, 30.3},
        {"2b",
         -1.2,
         -2.5,
         {{2.5, 2.2, 9.043, 11.767}, {2.2, 0.2, 30.3, 30.3}, {0.2, 0.0, 19.825, 19.621}},
         19.621},
        {"2c band over the whole face", -0.5, -1.0, {{1.0, 0.0, 30.3, 30.3}}, 30.3},
        // Left open by the formula's tables: a top deeper than the band bottom
        // gets only the lower line, from the top down (lw(2) and lw(3)).
        {"2d top below the band", -3.0, -1.0, {{1.0, 0.0, 18.804, 17.783}}, 17.783},
    };
    for (const Case& c : cases) {
        gaibu g = standing(c.s, c.top);
        g.hats_max[0] = -1.0;
        Recs r;
        set_khats(g, 0, r.gyo, r.kaj);
        expect_segs(r.k(), c.segs, c.name);
        EXPECT_DOUBLE_EQ(g.hats_max[0], c.hats_max) << c.name;
        if (c.segs.empty()) {
            EXPECT_EQ(total_force(r.k()), 0.0) << c.name;
        }
    }
}

TEST(StandingCrest, PortStandardTakesTheDirection) {
    gaibu g = standing(0.5);
    g.nyusha[0] = 30.0;
    Recs f;
    set_khats(g, 0, f.gyo, f.kaj);
    EXPECT_DOUBLE_EQ(f.gyo[0]->pu, 30.3);  // fishing port: no direction factor
    g.kijun_sw = 1;
    Recs p;
    set_khats(g, 0, p.gyo, p.kaj);
    EXPECT_DOUBLE_EQ(p.gyo[0]->pu, 22.725);  // 1.5 x 10.1 x 2 x cos^2 30
}

// The wall member runs the band and the lower line down to the curtain-plate
// bottom; with range option 3 the lower end takes the line's value there.
TEST(StandingCrest, WallMember) {
    gaibu g = standing(0.5);
    g.cw_kabu = 8.0;
    g.dosit_ten = 10.0;
    Recs a;
    set_khats_f(g, 0, a.gyo, a.kaj);
    expect_segs(a.k(), {{1.796, 0.5, 0.0, 11.767}, {0.5, -1.5, 30.3, 30.3}, {-1.5, -8.0, 19.825, 10.637}});
    EXPECT_DOUBLE_EQ(g.hats_max[0], 10.637);
    EXPECT_DOUBLE_EQ(a.k().arm[1][0], -0.167 + 10.0);

    g.hats_hni = 3;
    Recs b;
    set_khats_f(g, 0, b.gyo, b.kaj);
    EXPECT_DOUBLE_EQ(b.k().prs[2][1], 13.189);  // lw(7.5) = 20.846 - 7.5 x 1.0209
    EXPECT_DOUBLE_EQ(g.hats_max[0], 13.189);

    // A wall ending within the band: the band stops at the lower end.
    g.hats_hni = 1;
    g.cw_kabu = 1.0;
    Recs c;
    set_khats_f(g, 0, c.gyo, c.kaj);
    expect_segs(c.k(), {{1.796, 0.5, 0.0, 11.767}, {0.5, -1.0, 30.3, 30.3}});
    EXPECT_DOUBLE_EQ(g.hats_max[0], 30.3);

    // A top deeper than the band bottom: the lower line from the top down.
    gaibu d = standing(-3.0, -1.0);
    d.cw_kabu = 5.0;
    Recs e;
    set_khats_f(d, 0, e.gyo, e.kaj);
    expect_segs(e.k(), {{1.0, -5.0, 18.804, 10.637}});
}

TEST(StandingCrest, UserSegmentsFollowTheFace) {
    gaibu g = standing(0.5);
    g.ref_el = 2.0;
    g.dosit_ten = 4.0;
    kajyu user[10][2];
    hats_test::user_list(user[0][1], {{2.0, -1.0, 30.0, 30.0}});
    Recs r;
    set_khats_fu(g, 0, r.gyo, r.kaj, user);
    expect_segs(r.k(), {{1.796, 0.5, 0.0, 11.767}, {0.5, 0.0, 30.3, 30.3}, {0.0, -3.0, 30.0, 30.0}});
    EXPECT_NEAR(total_force(r.k()), 22.775 + 90.0, 1e-9);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 30.3);
}

TEST(StandingCrest, ZeroHeightOrDepthStops) {
    EXPECT_EXIT(
        {
            gaibu g = standing(0.5);
            g.nami_h[0] = 0.0;
            Recs r;
            set_khats(g, 0, r.gyo, r.kaj);
        },
        ExitedWithCode(1), HasSubstr(u8s(u8"：波高 H が 0 以下のため波圧を計算できません（値 0.000 m）。波条件の波高を見直して下さい")));
    EXPECT_EXIT(
        {
            gaibu g = standing(0.5);
            g.hats_kabu = 0.5;
            Recs r;
            set_khats_f(g, 0, r.gyo, r.kaj);
        },
        ExitedWithCode(1), HasSubstr(u8s(u8"：水深 h が 0 以下のため波圧を計算できません（値 0.000 m）。基本条件－条件その１の潮位と形状高さ")));
}

// --- breaking-wave crest --------------------------------------------------

// Hiroi's breaking-wave pressure p = 1.5 w0 H (Hiroi 1919), uniform from
// 1.25 H above the still water; for oblique waves cos^2 beta up to 45 degrees.
TEST(BreakingCrest, HiroiPressureAndTheWorkedExample) {
    gaibu g = one_case(1.0, 2.0, 50.0);
    Recs r;
    set_sihats(g, 0, r.sih, r.kaj);
    const sih& b = *r.sih[0];
    EXPECT_DOUBLE_EQ(b.eta_c, 2.5);
    EXPECT_NEAR(b.p, 1.5 * 10.1 * 2.0, 1e-12);
    expect_segs(r.k(), {{1.5, 0.0, 30.3, 30.3}});
    EXPECT_DOUBLE_EQ(r.k().frc[0][0], 22.725);
    EXPECT_DOUBLE_EQ(r.k().frc[0][1], 22.725);
    EXPECT_DOUBLE_EQ(r.k().arm[0][0], 1.0);
    EXPECT_DOUBLE_EQ(r.k().arm[0][1], 0.5);
    EXPECT_DOUBLE_EQ(r.k().mom[0][1], 11.363);  // 22.725 x 0.5 = 11.3625, a tie, away from zero
    EXPECT_NEAR(total_force(r.k()), 45.45, 1e-9);
    EXPECT_NEAR(total_moment(r.k()), 34.088, 1e-9);  // 22.725 + 11.363
    EXPECT_DOUBLE_EQ(g.hats_max[0], 30.3);
}

TEST(BreakingCrest, DirectionAndPosition) {
    for (double beta : {45.0, 50.0}) {
        gaibu g = one_case(1.0, 2.0, 50.0);
        g.nyusha[0] = beta;
        Recs r;
        set_sihats(g, 0, r.sih, r.kaj);
        EXPECT_DOUBLE_EQ(r.sih[0]->p, 15.15) << beta;
    }
    gaibu g = one_case(3.0, 2.0, 50.0);  // top of the pressure below the bottom
    Recs below;
    set_sihats(g, 0, below.sih, below.kaj);
    EXPECT_EQ(below.k().n, 0);
    EXPECT_EQ(total_force(below.k()), 0.0);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 30.3);

    g = one_case(2.5, 2.0, 50.0);  // top exactly at the bottom: a zero-height segment
    Recs at;
    set_sihats(g, 0, at.sih, at.kaj);
    expect_segs(at.k(), {{0.0, 0.0, 30.3, 30.3}});
    EXPECT_EQ(total_force(at.k()), 0.0);

    g = one_case(-1.0, 2.0, 50.0);
    g.cw_kabu = 5.0;
    Recs f;
    set_sihats_f(g, 0, f.sih, f.kaj);
    expect_segs(f.k(), {{2.0, -5.0, 30.3, 30.3}});
}

// --- trough -------------------------------------------------------------

// Standing trough, fishing port: H 2, L 50, h 10: delta0 0.296,
// p1' = (2 - 0.296) x 10.1 = 17.21, p2' 10.637, trough level 1.704 below.
gaibu trough(double s, double top = -2.0) {
    gaibu g = standing(s, top);
    g.case_kind[0] = 2;
    g.h13[0] = 1.0;
    g.mound = s + 10.0;
    return g;
}

TEST(Trough, StandingWorkedExample) {
    gaibu g = trough(-1.5);
    Recs r;
    sg_thats(g, 0, r.gyo, r.kaj);
    const gyo_nami& n = *r.gyo[0];
    EXPECT_EQ(n.kind, 2);
    EXPECT_DOUBLE_EQ(n.d0, 0.296);
    EXPECT_DOUBLE_EQ(n.p1, 17.21);
    EXPECT_DOUBLE_EQ(n.p2, 10.637);
    EXPECT_DOUBLE_EQ(n.H - n.d0, 1.704);
    EXPECT_EQ(n.pu, 0.0);
    expect_segs(r.k(), {{1.5, 0.0, 0.0, -15.15}});
    // hand: 1.5 x -15.15 / 2 = -11.3625, a tie, -11.363; x 0.5 = -5.6815,
    // a tie, -5.682 (ties away from zero)
    EXPECT_NEAR(total_force(r.k()), -11.363, 1e-9);
    EXPECT_NEAR(total_moment(r.k()), -5.682, 1e-9);
    EXPECT_DOUBLE_EQ(g.hats_max[0], -17.21);
    EXPECT_EQ(g.case_kind[0], 2);
}

// Port standard: standing trough 0.5 H below with -0.5 w0 H; over a mound
// whose depth is exactly 2 H1/3 the trough breaks: -5.05215 H, kind 4.
TEST(Trough, PortAgainstFishingPortAndBreaking) {
    struct Case {
        const char* name;
        int kijun;
        double h13;
        int kind;
        double p;
    };
    const Case cases[] = {
        {"port, standing", 1, 1.0, 2, 10.1},
        {"port, breaking at equality", 1, 5.0, 4, 10.104},
        {"fishing port, breaking", 2, 6.0, 4, 10.1},
    };
    for (const Case& c : cases) {
        gaibu g = trough(-1.5);
        g.kijun_sw = c.kijun;
        g.h13[0] = c.h13;
        Recs r;
        sg_thats(g, 0, r.gyo, r.kaj);
        EXPECT_EQ(r.gyo[0]->kind, c.kind) << c.name;
        EXPECT_EQ(g.case_kind[0], c.kind == 4 ? 4 : 2) << c.name;
        EXPECT_DOUBLE_EQ(r.gyo[0]->d0, 1.0) << c.name;
        // Trough level 1.0 below the still water, 0.5 above the bottom.
        expect_segs(r.k(), {{1.5, 0.5, 0.0, -c.p}, {0.5, 0.0, -c.p, -c.p}}, c.name);
        EXPECT_DOUBLE_EQ(g.hats_max[0], -c.p) << c.name;
    }
}

TEST(Trough, StillWaterBelowTheBottomAndTheWall) {
    gaibu g = trough(0.5);
    g.hats_max[0] = 3.0;
    Recs r;
    sg_thats(g, 0, r.gyo, r.kaj);
    EXPECT_EQ(r.k().n, 0);
    EXPECT_EQ(total_force(r.k()), 0.0);
    EXPECT_EQ(g.hats_max[0], 3.0);

    g.cw_kabu = 8.0;
    Recs f;
    sg_thats_f(g, 0, f.gyo, f.kaj);
    expect_segs(f.k(), {{-0.5, -2.204, 0.0, -17.21}, {-2.204, -8.0, -17.21, -10.637}});
    EXPECT_DOUBLE_EQ(g.hats_max[0], -10.637);
}

// Left open by the formula's tables: a top deeper than the trough level gets
// the line below the trough from the top down, nothing above it. The line:
// -17.21 at depth 1.704, -10.637 at depth 10.
TEST(Trough, TopBelowTheTroughLevel) {
    gaibu g = trough(-3.0, -1.0);
    Recs r;
    sg_thats(g, 0, r.gyo, r.kaj);
    expect_segs(r.k(), {{1.0, 0.0, -16.975, -16.183}});
    EXPECT_DOUBLE_EQ(g.hats_max[0], -16.183);

    g.cw_kabu = 5.0;
    Recs f;
    sg_thats_f(g, 0, f.gyo, f.kaj);
    expect_segs(f.k(), {{1.0, -5.0, -16.975, -10.637}});
    EXPECT_DOUBLE_EQ(g.hats_max[0], -10.637);
}

// A breaking trough whose trough level lies below the wall's lower end: the
// wall ends within the falling part, at -10.104 x 0.7.
TEST(Trough, WallEndingAboveTheTroughLevel) {
    gaibu g = trough(-0.5);
    g.kijun_sw = 1;
    g.mound = 1.0;
    g.cw_kabu = 0.2;
    Recs r;
    sg_thats_f(g, 0, r.gyo, r.kaj);
    expect_segs(r.k(), {{0.5, -0.2, 0.0, -7.073}});
    EXPECT_DOUBLE_EQ(g.hats_max[0], -7.073);
}

TEST(Trough, ZeroHeightStops) {
    EXPECT_EXIT(
        {
            gaibu g = trough(-1.5);
            g.kijun_sw = 1;
            g.nami_h[0] = 0.0;
            Recs r;
            sg_thats(g, 0, r.gyo, r.kaj);
        },
        ExitedWithCode(1), HasSubstr(u8s(u8"：引き波の深さ H-e が 0 以下のため波圧を計算できません")));
}

}  // namespace
