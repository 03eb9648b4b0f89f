// The moment of the free-standing wall above the ground from the statics
// of the cantilever: M(y) = sum of the loads above y times their lever
// arms about y (equilibrium of the free body above the section).
#include <gtest/gtest.h>

#include "kajyu_set.h"
#include "kkn.h"

namespace {

// One segment of pressure from the ground (0) up to 6 m, 10 kN/m2 at the
// ground and 40 at the top (per pile), and a force of 5 kN/m on a wall of
// piles 2 m wide (10 kN a pile) at 8 m. By hand, at height y of the
// pressure zone p(eta) = 10 + 5 eta:
//   M(y) = int_y^6 p(eta) (eta - y) d eta + 10 (8 - y)
//   M(0) = 10 x 36 / 2 + 5 x 216 / 3 + 80 = 180 + 360 + 80 = 620
//   M(3) = int_3^6 (10 + 5 eta)(eta - 3) = [with u = eta - 3: (25 + 5u) u]
//        = 25 x 9 / 2 + 5 x 27 / 3 = 112.5 + 45 = 157.5, + 50 = 207.5
//   M(7) = 10 x 1 = 10; M(9) = 0.
// The segment's resultants in the load list are left out where the
// segment itself is at hand. The segment's levels are those of the load
// record, above the reference level: with the ground 7.5 m below it they
// read -7.5 and -1.5.
TEST(KknWallMoment, PressureSegmentAndForceAboveTheSection) {
    trai_t2 t{};
    t.nseg = 1;
    t.segkind[0] = SEG_LIST;
    t.lev[0] = {-1.5, -7.5};
    t.prs[0] = {40.0, 10.0};
    t.ld_n = 3;
    t.ld_kind[0] = t.ld_kind[1] = ROW_PRESSURE;
    t.ld_P[0] = 60.0, t.ld_y[0] = 4.0;  // the two triangles (per metre of wall)
    t.ld_P[1] = 15.0, t.ld_y[1] = 2.0;
    t.ld_kind[2] = ROW_OTHER;
    t.ld_P[2] = 5.0, t.ld_y[2] = 8.0;
    const double kui_kan = 2.0;
    EXPECT_NEAR(kkn_wall_moment(t, 0.0, kui_kan, 7.5), 620.0, 1e-9);
    EXPECT_NEAR(kkn_wall_moment(t, 3.0, kui_kan, 7.5), 207.5, 1e-9);
    EXPECT_NEAR(kkn_wall_moment(t, 7.0, kui_kan, 7.5), 10.0, 1e-9);
    EXPECT_NEAR(kkn_wall_moment(t, 9.0, kui_kan, 7.5), 0.0, 1e-12);
}

// Without segments (a table of forces only) every entry is a force.
TEST(KknWallMoment, ForcesOnlyWithoutSegments) {
    trai_t2 t{};
    t.ld_n = 2;
    t.ld_kind[0] = ROW_PRESSURE, t.ld_P[0] = 10.0, t.ld_y[0] = 3.0;
    t.ld_kind[1] = ROW_OTHER, t.ld_P[1] = -4.0, t.ld_y[1] = 5.0;
    // At 1 m: 2 x (10 x 2 - 4 x 4) = 8; at 4 m: 2 x (-4 x 1) = -8.
    EXPECT_NEAR(kkn_wall_moment(t, 1.0, 2.0, 7.5), 8.0, 1e-12);
    EXPECT_NEAR(kkn_wall_moment(t, 4.0, 2.0, 7.5), -8.0, 1e-12);
}

}  // namespace
