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
        if (c.refused) {
            EXPECT_TRUE(Has(why, "砕波限界 0.17 L0")) << why;
        }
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

TEST(WaveDomain, TheWaveLengthIsTheRootOfTheDispersionRelation) {
    // 10 s over 15 m: L = L0 tanh(2 pi 15 / L) with L0 = 156.131 m has its
    // root at 109.0495 m (tanh(0.864264) = 0.698428, x 156.131 = 109.0495).
    EXPECT_NEAR(Wave_length(10.0, 15.0), 109.0495, 0.0005);
    EXPECT_EQ(Wave_length(10.0, 0.0), 0.0);
}

// The trough of the Kuroda/Hiroi and along-wall formulas lies g = H - e
// below the still water, e to the millimetre (half away from zero).
TEST(WaveDomain, ATroughThatDoesNotFallBelowTheStillWaterIsRefused) {
    struct Case {
        const char* what;
        bool fishing_port;
        double over_mound, h13, height, length, depth;
        bool standing;
        double e, gap;
        bool refused;
    };
    const Case cases[] = {
        // Port standard, standing (20 m over the mound, 2 x 1.7 below it):
        // H 0.001, e = r3(0.0005) = 0.001, g = 0; the trough 0.5 mm down
        // has no millimetre to stand at.
        {"port 1 mm", false, 20.0, 1.7, 0.001, 0.0, 20.0, true, 0.001, 0.0, true},
        // H 0.002: e = 0.001, g = 0.001.
        {"port 2 mm", false, 20.0, 1.7, 0.002, 0.0, 20.0, true, 0.001, 0.001, false},
        // Breaking (4 m over the mound = 2 x H1/3 2.0, equality breaks):
        // H 0.001 as the standing wave; H 0.003, e = r3(0.0015) = 0.002.
        {"breaking 1 mm", false, 4.0, 2.0, 0.001, 0.0, 4.0, false, 0.001, 0.0, true},
        {"breaking 3 mm", true, 4.0, 2.0, 0.003, 0.0, 4.0, false, 0.002, 0.001, false},
        // Fishing-port standing trough, the worked example: H 2.0, L 50,
        // h 10: delta0 = pi 4 / 50 / tanh(1.256637) = 0.251327 / 0.850134 =
        // 0.2956 -> 0.296, g = 1.704.
        {"fishing-port example", true, 20.0, 1.0, 2.0, 50.0, 10.0, true, 0.296, 1.704, false},
        // L 20 m over h 5 m: tanh(pi / 2) = 0.917152, delta0 = pi H^2 /
        // (20 x 0.917152) = 0.171272 H^2, which reaches H at H = 5.8387.
        // H 5.8: delta0 = 5.76148 -> 5.761, g = 0.039.
        {"fishing-port 5.8 m", true, 20.0, 1.0, 5.8, 20.0, 5.0, true, 5.761, 0.039, false},
        // H 5.838: delta0 = 5.83723 -> 5.837, g = 0.001 (the last taken).
        {"fishing-port 5.838 m", true, 20.0, 1.0, 5.838, 20.0, 5.0, true, 5.837, 0.001, false},
        // H 5.839: delta0 = 5.83923 -> 5.839, g = 0.
        {"fishing-port 5.839 m", true, 20.0, 1.0, 5.839, 20.0, 5.0, true, 5.839, 0.0, true},
        // H 6.0: delta0 = 6.16568 -> 6.166, g = -0.166 (above the still water).
        {"fishing-port 6 m", true, 20.0, 1.0, 6.0, 20.0, 5.0, true, 6.166, -0.166, true},
        // The same wave breaking over a shallow mound takes e = 0.5 H: 3.0.
        {"fishing-port 6 m breaking", true, 2.0, 1.0, 6.0, 20.0, 5.0, false, 3.0, 3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Trough_wave w;
        w.fishing_port = c.fishing_port;
        w.depth_over_mound = c.over_mound;
        w.h13 = c.h13;
        w.height = c.height;
        w.length = c.length;
        w.depth = c.depth;
        const Trough_level t = Trough_of(w);
        EXPECT_EQ(t.standing, c.standing);
        EXPECT_NEAR(t.e, c.e, 1e-9);
        EXPECT_NEAR(t.gap, c.gap, 1e-9);
        const std::string why = Wave_trough_error(w);
        EXPECT_EQ(!why.empty(), c.refused) << why;
        if (c.refused) {
            EXPECT_TRUE(Has(why, "引き波の深さ H-e = ")) << why;
        }
    }
    // Without a length the fishing-port standing trough is left to the
    // checks that name the length.
    Trough_wave w;
    w.fishing_port = true;
    w.depth_over_mound = 20.0, w.h13 = 1.0, w.height = 2.0, w.depth = 10.0;
    EXPECT_EQ(Wave_trough_error(w), "");
}

TEST(WaveDomain, AWaveStandsOverAMoundDeeperThanTwiceItsH13) {
    EXPECT_FALSE(Standing_wave(4.0, 2.0));  // equality breaks
    EXPECT_TRUE(Standing_wave(4.002, 2.0));
    // A tide of -7.983 over a mound at -11.983 is 4.000000000000001 m deep
    // in binary: judged as the 4.000 m typed, at the equality that breaks.
    EXPECT_FALSE(Standing_wave(-7.983 - (-11.983), 2.0));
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
