// The free length of a free-standing wall as a cantilever with each part's
// E I: the parts read from the element model, and the equivalent stiffness
// against the unit-load method worked by hand.
#include <gtest/gtest.h>

#include <vector>

#include "wall_free_ei.h"

namespace {

// A load table of point loads (force, height above the ground).
trai_t2 loads(std::vector<std::pair<double, double>> pts) {
    trai_t2 t;
    t.ld_n = static_cast<int>(pts.size());
    for (int k = 0; k < t.ld_n; ++k) {
        t.ld_P[k] = pts[static_cast<std::size_t>(k)].first;
        t.ld_y[k] = pts[static_cast<std::size_t>(k)].second;
    }
    return t;
}

// Top deflection of a cantilever of height H under P at height a, by the
// unit-load method: delta = P int_0^a (a - z)(H - z) / EI dz. Over a part
// [lo, hi] of constant EI the integral is [a H z - (a + H) z^2 / 2 + z^3 / 3].
double part(double a, double H, double lo, double hi) {
    auto F = [&](double z) { return a * H * z - (a + H) * z * z / 2.0 + z * z * z / 3.0; };
    return F(hi) - F(lo);
}

TEST(WallFreeEi, EquivalentStiffnessByTheUnitLoadMethod) {
    const double H = 10.0;
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> pts;
        std::vector<wall_free_part> parts;
        double ei_e;
    };
    // Lower half EI 1, upper half EI 0.5 (a corroded splash zone on top).
    const std::vector<wall_free_part> halves{{0.0, 5.0, 1.0, 1.0}, {5.0, 10.0, 1.0, 0.5}};
    const Case cases[] = {
        // One part: its own E I, whatever the loads.
        {"uniform wall", {{3.0, 10.0}, {2.0, 4.0}}, {{0.0, 10.0, 2.0e8, 0.03}}, 2.0e8 * 0.03},
        // P at the top: int_0^5 (10 - z)^2 dz = 875/3, int_5^10 = 125/3, the
        // uniform wall 1000/3: EI_e = 1000 / (875 / 1 + 125 / 0.5) = 0.8889.
        {"load at the top, weak upper half", {{1.0, 10.0}}, halves, 1000.0 / (875.0 + 250.0)},
        // A load at 5 m bends only the lower half: EI_e = 1.
        {"load at mid-height, weak upper half", {{4.0, 5.0}}, halves, 1.0},
        // Two loads: sum P int over both parts against sum P int uniform.
        {"two loads",
         {{1.0, 10.0}, {2.0, 7.0}},
         halves,
         (part(10, H, 0, 10) + 2.0 * part(7, H, 0, 7)) /
             (part(10, H, 0, 5) + part(10, H, 5, 10) / 0.5 + 2.0 * (part(7, H, 0, 5) + part(7, H, 5, 7) / 0.5))},
        // Deflections that cancel leave no equivalent: the weakest part.
        {"cancelling loads", {{1.0, 10.0}, {-1.0, 10.0}}, halves, 0.5},
        {"no load", {}, halves, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(wall_free_ei(loads(c.pts), c.parts, H), c.ei_e, 1e-9 * c.ei_e);
    }
}

TEST(WallFreeEi, PartsFromTheElementModel) {
    // Head 7.5 m above the ground, wall top 2.5 m above the head: elements
    // of 3.5 m (I 3) and 4.0 m (I 2) down to the ground, then embedded.
    kui_elm m;
    mlkuielm(m, 3);
    m.n = 3;
    m.tosyutu = 7.5;
    m.hh = {3.5, 4.0, 10.0};
    m.e = {1.0, 1.0, 1.0};
    m.ii = {3.0, 2.0, 1.0};
    const auto parts = wall_free_parts(m, 10.0);
    ASSERT_EQ(parts.size(), 3u);
    // Above the pile head the head's section.
    EXPECT_DOUBLE_EQ(parts[0].lo, 7.5);
    EXPECT_DOUBLE_EQ(parts[0].hi, 10.0);
    EXPECT_DOUBLE_EQ(parts[0].i, 3.0);
    EXPECT_DOUBLE_EQ(parts[1].lo, 4.0);
    EXPECT_DOUBLE_EQ(parts[1].hi, 7.5);
    EXPECT_DOUBLE_EQ(parts[1].i, 3.0);
    EXPECT_DOUBLE_EQ(parts[2].lo, 0.0);
    EXPECT_DOUBLE_EQ(parts[2].hi, 4.0);
    EXPECT_DOUBLE_EQ(parts[2].i, 2.0);
    // The embedded element is no part of the free length.
}

}  // namespace
