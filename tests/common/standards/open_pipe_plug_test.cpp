// The soil plug of a driven open-ended steel pipe pile (Specifications for
// Highway Bridges, Part IV, the tip resistance of driven open-ended steel
// pipe piles: qd = 60 N L/D up to 300 N at L/D = 5): the embedment L of the
// tip into the bearing layer and the closure ratio alpha = L / 5D, at most
// 1, that it supports. The calculation's bearing check, the check list's
// note and the report's bearing page all take L from this one rule.
#include <gtest/gtest.h>

#include "Design_standards.h"

namespace {

// L along the pile from the layer's top down to the tip, to the millimetre.
// A pipe of D = 0.8 m (5 D = 4.0 m) from the superstructure bottom at 0.0.
// Hand working:
//   vertical, 30 m: tip -30.0, top -27.5: L = 2.5, alpha = 2.5 / 4.0 = 0.625;
//   battered 15 deg, 30 m: cos 15 = 0.96592583, tip = -30 x 0.96592583 =
//     -28.977775; top -26.0: L = 2.977775 / 0.96592583 = 3.082819 -> 3.083
//     (= 30 - 26 / cos 15, the length below the layer's top along the pile),
//     alpha = 3.083 / 4.0 = 0.77075 -> 0.7707 (four decimals, down);
//   battered 15 deg, the vertical depth 2.5 counted along the pile:
//     2.5 / 0.96592583 = 2.588190 -> 2.588, alpha = 0.647;
//   the tip exactly at the layer's top: L = 0, alpha = 0;
//   the tip 1 m above the layer's top (in the layer over it): no embedment;
//   5.2 m in: L / 5D = 1.3, alpha at most 1;
//   a tie of the millimetre, 3.0005 m in, goes away from zero: 3.001.
TEST(OpenPipePlug, EmbedmentAndTheClosureRatioItSupports) {
    struct Case {
        const char* what;
        double length, batter, top;
        double tip, embed, alpha;
    };
    const Case cases[] = {
        {"vertical pile", 30.0, 0.0, -27.5, -30.0, 2.5, 0.625},
        {"battered pile", 30.0, 15.0, -26.0, -28.977775, 3.083, 0.7707},
        {"battered, 2.5 m deep", 30.0, 15.0, -28.977775 + 2.5, -28.977775, 2.588, 0.647},
        {"tip at the layer top", 30.0, 0.0, -30.0, -30.0, 0.0, 0.0},
        {"tip above the layer", 30.0, 0.0, -31.0, -30.0, 0.0, 0.0},
        {"battered, tip above", 30.0, 15.0, -29.5, -28.977775, 0.0, 0.0},
        {"past 5 D", 30.0, 0.0, -24.8, -30.0, 5.2, 1.0},
        {"a tie of the millimetre", 30.0005, 0.0, -27.0, -30.0005, 3.001, 0.7502},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double tip = standards::pile_tip_elevation(0.0, c.length, c.batter);
        EXPECT_NEAR(tip, c.tip, 5e-7);
        const double embed = standards::open_pipe_tip_embedment(tip, c.top, c.batter);
        EXPECT_NEAR(embed, c.embed, 1e-12);
        EXPECT_NEAR(standards::open_pipe_plug_alpha(embed, 0.8), c.alpha, 1e-12);
    }
}

// The typed ratio stands where the embedment supports it; above it the
// calculation takes the supported one, and the check list and the report
// say so. D = 0.8 m: L = 2.5 m supports 0.625.
TEST(OpenPipePlug, TheTypedRatioAboveTheSupportedIsNotTaken) {
    EXPECT_DOUBLE_EQ(standards::open_pipe_alpha_used(0.6, 2.5, 0.8), 0.6);
    EXPECT_FALSE(standards::open_pipe_alpha_above_supported(0.6, 2.5, 0.8));
    EXPECT_DOUBLE_EQ(standards::open_pipe_alpha_used(1.0, 2.5, 0.8), 0.625);
    EXPECT_TRUE(standards::open_pipe_alpha_above_supported(1.0, 2.5, 0.8));
    // The tip in no bearing layer: nothing supports a plug.
    EXPECT_DOUBLE_EQ(standards::open_pipe_alpha_used(1.0, 0.0, 0.8), 0.0);
}

}  // namespace
