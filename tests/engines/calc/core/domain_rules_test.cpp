// The domain rules of common/ranges that the input checks and tqrcal's
// reader share: the wave formulas' depth and steepness, the result records'
// number bound carried back to the inputs, and the deck outline's ring.
// Expected values are hand calculations, each worked in its comment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Deck_outline.h"
#include "Plate_depth.h"
#include "Record_room.h"
#include "Wave_domain.h"

namespace {

using namespace Input_ranges;

// The rules' words are CP932, as the tests' narrow literals are.
bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

TEST(WaveDomain, DeepWaterLengthIsGT2Over2Pi) {
    // L0 = 9.81 x 8^2 / (2 pi) = 627.84 / 6.28319 = 99.924 m.
    EXPECT_NEAR(Deep_water_length(8.0), 99.924, 0.001);
    // Given L = 50 m in h = 10 m: tanh(2 pi 10 / 50) = tanh(1.25664) =
    // 0.850134, L0 = 50 / 0.850134 = 58.814 m.
    EXPECT_NEAR(Deep_water_length_of(50.0, 10.0), 58.814, 0.001);
    EXPECT_EQ(Deep_water_length_of(50.0, 0.0), 0.0);
}

TEST(WaveDomain, AWaveAboveTheBreakerIndexIsRefused) {
    struct Case {
        double h;
        int sw;
        double t, l, depth;
        bool refused;
    };
    const Case cases[] = {
        // SAMPLE's wave: 0.17 x 99.924 = 16.99 m >= 3.6 m.
        {3.6, 1, 8.0, 0.0, 12.0, false},
        // The period of 0.05 s: L0 = 0.0039 m, 0.17 L0 = 0.00066 m.
        {3.6, 1, 0.05, 0.0, 12.0, true},
        // Around H = 1 m: T 1.95 s gives 0.17 x 5.9369 = 1.0093 m (taken),
        // T 1.93 s gives 0.17 x 5.8157 = 0.9887 m (refused).
        {1.0, 1, 1.95, 0.0, 12.0, false},
        {1.0, 1, 1.93, 0.0, 12.0, true},
        // A given length: 0.17 x 58.814 = 9.998 m in 10 m of water.
        {9.99, 2, 0.0, 50.0, 10.0, false},
        {10.01, 2, 0.0, 50.0, 10.0, true},
        // No wave, or no period: the checks that name those decide.
        {0.0, 1, 0.05, 0.0, 12.0, false},
        {3.6, 1, 0.0, 0.0, 12.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " m, " + std::to_string(c.t) + " s, " + std::to_string(c.l) + " m");
        const std::string why = Wave_steepness_error(c.h, c.sw, c.t, c.l, c.depth);
        EXPECT_EQ(!why.empty(), c.refused) << why;
        if (c.refused) EXPECT_TRUE(Has(why, "砕波限界 0.17 L0")) << why;
    }
}

TEST(WaveDomain, ATideAtOrBelowTheFloorIsRefused) {
    EXPECT_EQ(Wave_depth_error(0.0, -5.0), "");
    EXPECT_EQ(Wave_depth_error(-4.999, -5.0), "");  // 1 mm of water
    EXPECT_TRUE(Has(Wave_depth_error(-5.0, -5.0), "水深 h = 0 m が 0 以下です"));
    EXPECT_TRUE(Has(Wave_depth_error(0.0, 0.5), "水深 h = -0.5 m が 0 以下です"));
    // -4.9995 is -5.000 to the millimetre (half away from zero), as the
    // calculation input carries it.
    EXPECT_FALSE(Wave_depth_error(-4.9995, -5.0).empty());
}

TEST(WaveDomain, TheFloorIsTheMoundTopWhereThereIsAMound) {
    // A mound top of 0 is none; one at the ground is no mound above it.
    EXPECT_EQ(Wave_floor(0.0, -5.0).level_index, 4);
    EXPECT_EQ(Wave_floor(-5.0, -5.0).level_index, 4);
    const Wave_floor_level m = Wave_floor(-3.0, -5.0);
    EXPECT_EQ(m.level_index, 3);
    EXPECT_EQ(m.level, -3.0);
}

TEST(RecordRoom, ThePlateThicknessAndTheFrameBeamStayWithinTheRecordsBound) {
    // b a^2 / 6 <= 1e12 mm3 with b = 1000 mm: a <= sqrt(6e9) = 77459.67 mm.
    EXPECT_DOUBLE_EQ(Plate_thickness_room(), 77.459);
    // FRAME's front row with a push-in thickness of 35 m: h = 1.5 + 35 =
    // 36.5 m, I = 2.5 x 36.5^3 / 12 = 10130.65 m4 = 1.013e12 cm4 > 1e12;
    // the largest depth cbrt(12 x 1e4 / 2.5) = 36.342 m.
    const std::string why = Frame_beam_error(2.5, 1.5, 35.0);
    EXPECT_TRUE(Has(why, "36.5 m が")) << why;
    EXPECT_TRUE(Has(why, "36.342 m を超えています")) << why;
    // 36.3 m: 2.5 x 36.3^3 / 12 = 9965.03 m4 = 9.965e11 cm4.
    EXPECT_EQ(Frame_beam_error(2.5, 1.3, 35.0), "");
    EXPECT_EQ(Frame_beam_error(2.5, 1.5, 0.9), "");
}

TEST(PlateDepth, APlateNoThickerThanItsCoverHasNoSection) {
    // Allowable stresses: d = 1000 a - c; 0.091 m under 90 mm leaves 1 mm.
    EXPECT_EQ(Plate_depth_error(0.091, 90.0, false), "");
    EXPECT_TRUE(Has(Plate_depth_error(0.090, 90.0, false), "版厚 ａ 90 mm がかぶり 90 mm 以下"));
    // Limit states: the bar's centroid lies 10 mm or more below the cover,
    // d1 = c + 10 mm: 0.101 m under 90 mm is the least plate.
    EXPECT_EQ(Plate_depth_error(0.101, 90.0, true), "");
    EXPECT_TRUE(Has(Plate_depth_error(0.100, 90.0, true), "かぶりと鉄筋の図心までの深さ 100 mm 以下"));
}

TEST(DeckOutline, OneClockwiseRingIsTakenAndAnyOtherIsRefused) {
    // SAMPLE's deck: up the front face, over the top, down the back.
    const std::vector<double> x = {0.0, 0.0, 1.2, 1.2, 6.0, 6.0}, y = {0.0, 3.0, 3.0, 2.5, 2.5, 0.0};
    EXPECT_EQ(Deck_outline_error(x.data(), y.data(), 6), "");
    // The same points the other way round.
    const std::vector<double> rx(x.rbegin(), x.rend()), ry(y.rbegin(), y.rend());
    EXPECT_TRUE(Has(Deck_outline_error(rx.data(), ry.data(), 6), "時計回りではありません"));
    // The outline: the second point 160 m out. Its first side runs
    // from (0, 0) to (160, 3) and crosses the back face x = 6 at y = 0.1125.
    std::vector<double> far = x;
    far[1] = 160.0;
    EXPECT_TRUE(Has(Deck_outline_error(far.data(), y.data(), 6), "（第 1 点～第 2 点の辺と第 5 点～第 6 点の辺）"));
    // A point typed twice is one point.
    const std::vector<double> x2 = {0.0, 0.0, 0.0, 6.0, 6.0}, y2 = {0.0, 3.0, 3.0, 3.0, 0.0};
    EXPECT_EQ(Deck_outline_error(x2.data(), y2.data(), 5), "");
    // A back face folded onto the front one touches it.
    const std::vector<double> x3 = {0.0, 0.0, 3.0, 0.0, 3.0}, y3 = {0.0, 3.0, 3.0, 1.5, 0.0};
    EXPECT_FALSE(Deck_outline_error(x3.data(), y3.data(), 5).empty());
}

}  // namespace
