// Every pressure diagram loads the face it acts on and nothing beyond it:
// the superstructure from its top down to its bottom, the wall of methods 2
// to 4 down to the curtain-plate bottom. Whatever the order of the crest,
// the band, the trough and the ends of the face, no segment runs upward
// (a negative height), which would take away a force that acts nowhere.
#include <cstring>
#include <vector>

#include "hats_fixture.h"
#include "loads_util.h"
#include "test_support.h"

namespace {

using hats_test::expect_segs;
using hats_test::one_case;
using hats_test::total_force;
using hats_test::total_moment;
using testing::ExitedWithCode;
using testing::HasSubstr;
using tqr::test::u8s;

// No segment of the list has its upper level below its lower one, and all
// lie between the two ends of the face.
void expect_on_face(const kajyu& k, double top, double bottom, const char* name) {
    for (int i = 0; i < k.n; ++i) {
        EXPECT_GE(k.lev[i][0], k.lev[i][1]) << name << " segment " << i;
        EXPECT_LE(k.lev[i][0], top + 1e-9) << name << " segment " << i;
        EXPECT_GE(k.lev[i][1], bottom - 1e-9) << name << " segment " << i;
    }
}

// Standing-wave crest of H 2.0 m, L 50 m, h 10 m (fishing-port standard):
// delta0 0.296, p1 20.846, p2 10.637, pu 30.3 (the worked example of the
// formula). Levels above the superstructure bottom with the still water s
// below it: crest 2.296 - s, band top 1 - s, band bottom -1 - s.
gaibu standing(double s, double top) {
    gaibu g = one_case(s, 2.0, 50.0);
    g.jbu_ten = -top;
    g.hats_kabu = s + 10.0;
    return g;
}

struct Recs {
    gyo_nami_p gyo[10];
    sih_p sih[10];
    soi_p soi[10];
    aid_p aid[10];
    kajyu_p kaj[10];
    const kajyu& k() const { return *kaj[0]; }
};

// The six orders of crest C, band top B, superstructure top T and bottom 0
// (C lies above B, T above 0), and the band top exactly at the bottom. Hand
// integration of the diagram over the face: crest line
// p1 (2.296 - z') / 2.296 at z' above the still water, pu within H/2 of it,
// the lower line 20.846 - 1.0209 x at x below it; the force is the area, the
// moment its first moment about the bottom, piece by piece (trapezoids with
// their centroids). The engine rounds the end pressures to 0.001 kN/m2 and
// the lever arms to the millimetre: the force agrees within 0.002 kN/m, the
// moment within 0.5 mm x the force.
TEST(PressureFace, StandingCrestOverEveryOrderOfCrestBandAndFace) {
    struct Case {
        const char* name;
        double s, top;
        std::vector<hats_test::seg4> segs;
        double force, moment;  // hand-integrated
    };
    const Case cases[] = {
        // C 2.0, B 1.5, T 1.0: the band covers the face. 30.3 x 1.0; x 0.5.
        {"C > B > T > 0", -0.5, 1.0, {{1.0, 0.0, 30.3, 30.3}}, 30.3, 15.15},
        // C 2.296, T 2.0, B 1.0: crest line 2.687 .. 11.767 over 2.0 .. 1.0,
        // then the band: 7.2271 + 30.3; 7.2271 x 1.4186 + 15.15.
        {"C > T > B > 0", 0.0, 2.0, {{2.0, 1.0, 2.687, 11.767}, {1.0, 0.0, 30.3, 30.3}}, 37.5271, 25.2340},
        // C 1.096, T 1.0, B -0.2: the crest line alone, 0.8716 at the top
        // (20.846 x 0.096 / 2.296) to 9.9509 at the bottom (x 1.096 / 2.296):
        // (0.8716 + 9.9509) / 2 = 5.4112; 0.8716 / 2 x 2/3 + 9.9509 / 2 x 1/3 = 1.9490.
        {"C > T > 0 > B", 1.2, 1.0, {{1.0, 0.0, 0.872, 9.951}}, 5.4112, 1.9490},
        // T 2.0, C 1.796, B 0.5: the worked example of the formula.
        {"T > C > B > 0", 0.5, 2.0, {{1.796, 0.5, 0.0, 11.767}, {0.5, 0.0, 30.3, 30.3}}, 22.7748, 10.8939},
        // T 2.0, C 0.796, B -0.5: the crest triangle 0 .. 7.2271 over 0.796.
        {"T > C > 0 > B", 1.5, 2.0, {{0.796, 0.0, 0.0, 7.227}}, 2.8764, 0.7632},
        // The crest 0.704 below the bottom.
        {"T > 0 > C > B", 3.0, 2.0, {}, 0.0, 0.0},
        // C 1.296, T 1.0, B 0: crest line 2.687 .. 11.767 over the face, and
        // the band's edge at the bottom as a segment of no height.
        {"C > T > B = 0", 1.0, 1.0, {{1.0, 0.0, 2.687, 11.767}, {0.0, 0.0, 30.3, 30.3}}, 7.2271, 2.8569},
    };
    for (const Case& c : cases) {
        gaibu g = standing(c.s, c.top);
        Recs r;
        set_khats(g, 0, r.gyo, r.kaj);
        expect_segs(r.k(), c.segs, c.name);
        expect_on_face(r.k(), c.top, 0.0, c.name);
        EXPECT_NEAR(total_force(r.k()), c.force, 0.002) << c.name;
        EXPECT_NEAR(total_moment(r.k()), c.moment, 0.0005 * c.force + 0.001) << c.name;
    }
}

// The crest above the top with the band below the bottom: the curtain plate
// below the superstructure feels the band, pu (the greatest pressure below
// the bottom), as when the crest stays below the top.
TEST(PressureFace, BandBelowTheBottomGoesToThePlate) {
    gaibu g = standing(1.2, 1.0);
    g.hats_max[0] = -1.0;
    Recs r;
    set_khats(g, 0, r.gyo, r.kaj);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 30.3);

    // The wall member carries the same diagram on down: the crest line to
    // the band top at -0.2, the band to -2.2, the lower line to the plate
    // bottom at -8.0 (lw(1) 19.825, lw(h) = p2 10.637).
    g.cw_kabu = 8.0;
    Recs f;
    set_khats_f(g, 0, f.gyo, f.kaj);
    expect_segs(f.k(), {{1.0, -0.2, 0.872, 11.767}, {-0.2, -2.2, 30.3, 30.3}, {-2.2, -8.0, 19.825, 10.637}});
}

// Geometry the formulas' tables did not foresee, each clipped to its face:
// the cut end takes the value of its own line, and what lies beyond the face
// goes.
TEST(PressureFace, OtherFormulasStayOnTheirFace) {
    // Goda trough (Hmax 5.4: trough 2.7 below the still water, pn 27.282) on
    // a wall ending 1.0 m below the superstructure bottom, still water 1.0 m
    // above it: the rise runs from 0 at 1.0 to -27.282 at -1.7, cut at -1.0:
    // -27.282 x 2.0 / 2.7 = -20.209.
    {
        gaibu g = one_case(-1.0, 3.0, 80.0);
        g.case_kind[0] = 2;
        g.cw_kabu = 1.0;
        Recs r;
        set_thats_f(g, 0, r.aid, r.kaj);
        expect_segs(r.k(), {{1.0, -1.0, 0.0, -20.209}}, "Goda trough, wall");
        expect_on_face(r.k(), 2.0, -1.0, "Goda trough, wall");
    }
    // Goda crest of the worked example (eta* 8.1, p1 47.688, p2 35.987 at
    // depth 11.0) with the still water 1.0 m below a wall that ends 0.5 m
    // below the bottom: the crest line from 30.026 at the top, cut at -0.5:
    // 47.688 x (8.1 - 0.5) / 8.1 = 44.744 (0.5 m above the still water).
    {
        gaibu g = one_case(1.0, 3.0, 80.0);
        g.mound = 9.0;
        g.hats_kabu = 11.0;
        g.hb_jiban[0] = 12.0;
        g.cw_kabu = 0.5;
        Recs r;
        set_hats_f(g, 0, r.aid, r.kaj);
        expect_segs(r.k(), {{2.0, -0.5, 30.026, 44.744}}, "Goda crest, wall");
        EXPECT_DOUBLE_EQ(g.hats_max[0], 44.744);
    }
}

// The 700 mm Kuroda fixture, L.W.L. crest: still water 2.0 m below the superstructure
// bottom (+2.0, top +4.5), H 3.5 m, the record's delta0 1.163 and p1 39.144.
// The crest (+4.663) lies above the top and the band's top (+1.75) below
// the bottom: the crest line p1 (H + delta0 - z') / (H + delta0) loads the
// whole face, 39.144 x 0.163 / 4.663 = 1.368 kN/m2 at the top and
// 39.144 x 2.663 / 4.663 = 22.355 at the bottom. Hand:
// (1.368 + 22.355) / 2 x 2.5 = 29.654 kN/m; about the bottom
// 2.5^2 x (2 x 1.368 + 22.355) / 6 = 26.137 kN.m/m. The load list keeps its
// arms to the millimetre: 1.710 x 1.667 = 2.851 and 27.944 x 0.833 = 23.277,
// 26.128 kN.m/m.
TEST(PressureFace, KurodaLowWaterCrestLoadsTheWholeFace) {
    Project_input d = loads_test::sample("tests/fixtures/documents/kuroda_one_row_inner_excavation.pxn");
    auto l = loads_test::load(d);
    gaibu& g = l->g();
    int c = -1;
    for (int i = 0; i < g.nami_cnt; ++i) {
        if (g.case_kind[i] == 1 && std::strncmp(g.choi_nm[g.case_choi[i]], "L.W.L", 5) == 0) c = i;
    }
    ASSERT_GE(c, 0);
    const kajyu& k = *l->ld.kajyu[c];
    ASSERT_EQ(k.n, 1);
    EXPECT_NEAR(k.lev[0][0], 2.5, 1e-9);
    EXPECT_NEAR(k.lev[0][1], 0.0, 1e-9);
    EXPECT_NEAR(k.prs[0][0], 1.368, 1e-9);
    EXPECT_NEAR(k.prs[0][1], 22.355, 1e-9);
    EXPECT_NEAR(total_force(k), 29.654, 0.0005);
    EXPECT_NEAR(total_moment(k), 26.128, 0.0005);
    EXPECT_NEAR(total_moment(k), 26.137, 0.0005 * 29.654);
    EXPECT_DOUBLE_EQ(g.hats_max[c], 53.025);  // the band below the bottom: pu = 1.5 x 10.1 x 3.5
}

}  // namespace
