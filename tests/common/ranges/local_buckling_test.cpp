// Local buckling of the plates of a steel pile section: the allowable stress
// of a thin tube wall, flange outstand and web, and the upper limits of
// their width-thickness ratios, as the stress checks apply them to a
// corroded section.
//
// Source of every expected value: Specifications for Highway Bridges, Part II
// (steel bridges), the allowable stresses for local buckling (N/mm2):
//   circular steel tube, R the radius to the middle of the wall:
//     400 class: 140 up to R/t 50, then 140 - 0.38 (R/t - 50) up to R/t 200;
//     490 class: 185 up to R/t 40, then 185 - 0.57 (R/t - 40) up to R/t 200;
//   plate with one free edge (the outstand of a flange): the base stress up
//     to b/t 12.8 (400) or 11.2 (490), then 23000 (t/b)^2, up to b/t 16;
//   plate supported on both edges (a web), uniform compression (f = 1): the
//     base stress up to d/tw 38.6 (400) or 33.7 (490), then 210000 (tw/d)^2,
//     up to d/tw 80 (400) or 70 (490).
// The handling minimum of a pipe pile's wall: the port facilities' technical
// standards and the road-bridge substructure specifications, t >= 9 mm and
// t >= D / 100.
#include <gtest/gtest.h>

#include "Local_buckling.h"
#include "kui_strs.h"
#include "kui_strs_grade.h"

namespace {

namespace lb = Local_buckling;
using lb::Steel_class;

struct TubeCase {
    const char* what;
    Steel_class c;
    double rt, allowable;
    bool beyond;
};

const TubeCase kTube[] = {
    {"400 at the knee", Steel_class::c400, 50.0, 140.0, false},
    // 140 - 0.38 x 50 = 121.0
    {"400, R/t 100", Steel_class::c400, 100.0, 121.0, false},
    // 140 - 0.38 x 150 = 83.0: the end of the rule
    {"400 at the upper limit", Steel_class::c400, 200.0, 83.0, false},
    {"400 beyond it: the value at 200, and the section fails", Steel_class::c400, 250.0, 83.0, true},
    {"490 at the knee", Steel_class::c490, 40.0, 185.0, false},
    // KURODA on a 2000 x 9 mm pipe, corroded to 1997.6 x 7.8 mm:
    // R/t = (1997.6 - 7.8) / (2 x 7.8) = 127.551;
    // 185 - 0.57 x 87.551 = 135.096
    {"490, KURODA 2000 x 9 corroded", Steel_class::c490, 127.551, 135.096, false},
    // 185 - 0.57 x 160 = 93.8
    {"490 at the upper limit", Steel_class::c490, 200.0, 93.8, false},
};

TEST(LocalBuckling, CircularTubeByClassAndRadiusOverWall) {
    for (const TubeCase& t : kTube) {
        EXPECT_NEAR(lb::tube_allowable(t.c, t.rt), t.allowable, 5e-4) << t.what;
        EXPECT_EQ(lb::beyond(lb::tube_rule(t.c), t.rt), t.beyond) << t.what;
    }
    // The radius to the middle of the wall: (D - t) / 2 over t.
    EXPECT_NEAR(lb::tube_rt(1997.6, 7.8), 127.551, 5e-4);
    EXPECT_NEAR(lb::tube_rt(1470.0, 7.0), 104.5, 1e-9);
    EXPECT_EQ(lb::tube_rt(1000.0, 0.0), 0.0);
}

struct PlateCase {
    const char* what;
    Steel_class c;
    double ratio, flange, web;
};

const PlateCase kPlate[] = {
    // Stocky plates keep the base stress.
    {"400 stocky", Steel_class::c400, 10.0, 140.0, 140.0},
    {"490 stocky", Steel_class::c490, 11.0, 185.0, 185.0},
    // Flange b/t 14: 23000 / 196 = 117.347; the web is stocky there.
    {"400, ratio 14", Steel_class::c400, 14.0, 117.347, 140.0},
    // b/t 16 = the flange's limit: 23000 / 256 = 89.844
    {"490, ratio 16", Steel_class::c490, 16.0, 89.844, 185.0},
    // Web d/tw 50: 210000 / 2500 = 84.0 (the flange beyond its limit takes
    // its value at 16).
    {"400, ratio 50", Steel_class::c400, 50.0, 89.844, 84.0},
    // Web d/tw 70, the 490 class's limit: 210000 / 4900 = 42.857
    {"490, ratio 70", Steel_class::c490, 70.0, 89.844, 42.857},
};

TEST(LocalBuckling, FlangeOutstandAndWebByClass) {
    for (const PlateCase& p : kPlate) {
        EXPECT_NEAR(lb::flange_allowable(p.c, p.ratio), p.flange, 5e-4) << p.what;
        EXPECT_NEAR(lb::web_allowable(p.c, p.ratio), p.web, 5e-4) << p.what;
    }
    EXPECT_FALSE(lb::beyond(lb::flange_rule(Steel_class::c490), 16.0));
    EXPECT_TRUE(lb::beyond(lb::flange_rule(Steel_class::c490), 16.1));
    EXPECT_FALSE(lb::beyond(lb::web_rule(Steel_class::c400), 80.0));
    EXPECT_TRUE(lb::beyond(lb::web_rule(Steel_class::c490), 70.5));
    // LIMIT2's former welded H 603 x 553 x 25 x 40 made 733 deep, corroded by 1.5 mm a face:
    // b/t = 550 / 2 / 37 = 7.432, d/tw = (730 - 74) / 22 = 29.818.
    EXPECT_NEAR(lb::flange_bt(550.0, 37.0), 7.432, 5e-4);
    EXPECT_NEAR(lb::web_dt(730.0, 37.0, 22.0), 29.818, 5e-4);
}

// Nominal H sections: refused only beyond the upper limits, naming the rule.
TEST(LocalBuckling, NominalHSectionRefusedBeyondTheUpperLimits) {
    // H 400 x 200 x 8 x 6: b/t = 100 / 6 = 16.67 > 16.
    EXPECT_NE(lb::h_section_error(400, 200, 8, 6, 140).find("b/t = 16.67"), std::string::npos);
    // H 900 x 300 x 10 x 20: b/t 7.5; d/tw = 860 / 10 = 86 > 80 (400 class).
    EXPECT_NE(lb::h_section_error(900, 300, 10, 20, 140).find("d/tw = 86.00"), std::string::npos);
    // H 800 x 300 x 11 x 20: d/tw = 760 / 11 = 69.1: within 70 for the 490 class.
    EXPECT_EQ(lb::h_section_error(800, 300, 11, 20, 185), "");
    // The samples' sections pass: LIMIT2 603 x 603 x 25 x 40 (b/t = 301.5 / 40 = 7.54, d/tw =
    // 523 / 25 = 20.9), HSECTION 425 x 404 x 17 x 32; LIMIT2's former 603 x 553 x 25 x 40.
    EXPECT_EQ(lb::h_section_error(603, 603, 25, 40, 185), "");
    EXPECT_EQ(lb::h_section_error(603, 553, 25, 40, 185), "");
    EXPECT_EQ(lb::h_section_error(425, 404, 17, 32, 185), "");
}

struct WallCase {
    double d, t, minimum;
};

// The minimum a nominal wall falls below, 0 when it holds both rules.
const WallCase kWall[] = {
    {2000.0, 9.0, 20.0},   // 1 % of D governs
    {1700.0, 16.0, 17.0},  // a catalogue section below 1 %
    {800.0, 8.0, 9.0},     // 9 mm governs
    {1500.0, 16.0, 0.0},   // holds both
    {900.0, 9.0, 0.0},     // at both limits
};

TEST(LocalBuckling, PipePileHandlingMinimum) {
    for (const WallCase& w : kWall) EXPECT_DOUBLE_EQ(lb::pile_wall_minimum(w.d, w.t), w.minimum) << w.d << " x " << w.t;
}

// The check of a corroded section: the tube's allowable reduces sigma_ca in
// the share sigma_cal / 185 of its column value as printed, and bounds
// sigma_ba; an earthquake case takes half as much again on sigma_cal.
TEST(LocalBuckling, AppliedToTheAllowablesOfACorrodedPipe) {
    const double dim[4] = {1.9976, 0.0078, 0.0, 0.0};
    const kui_local l = kui_local_of(185, false, dim);
    EXPECT_DOUBLE_EQ(l.cal_c, 135.1);
    EXPECT_DOUBLE_EQ(l.cal_b, 135.1);
    EXPECT_FALSE(l.beyond);
    // Ordinary case, sigma_cag 185 (l/r below 16): both 135.1.
    double sta = 185000.0, sca = 185000.0;
    kui_local_apply(l, 185, 1.0, sta, sca);
    EXPECT_NEAR(sta, 135100.0, 1e-6);
    EXPECT_NEAR(sca, 135100.0, 1e-6);
    // Earthquake case, sigma_cag 1.5 x (185 - 1.2 x (40 - 16)) = 1.5 x 156.2
    // = 234.3: sigma_ca = 234.3 x 135.1 / 185 = 171.10 -> 171.1; sigma_ba =
    // 135.1 x 1.5 = 202.65.
    sta = 277500.0, sca = 234300.0;
    kui_local_apply(l, 185, 1.5, sta, sca);
    EXPECT_NEAR(sta, 202650.0, 1e-6);
    EXPECT_NEAR(sca, 171100.0, 1e-6);
    // A thicker pipe, 1498 x 14 mm after corrosion: R/t = 1484 / 28 = 53.0 >
    // 40: 185 - 0.57 x 13.0 = 177.59 -> 177.6; and a section without
    // dimensions, which the rule cannot reach.
    const double thicker[4] = {1.498, 0.014, 0.0, 0.0};
    EXPECT_DOUBLE_EQ(kui_local_of(185, false, thicker).cal_c, 177.6);
    const double none[4] = {};
    EXPECT_DOUBLE_EQ(kui_local_of(140, false, none).cal_c, 140.0);
}

}  // namespace
