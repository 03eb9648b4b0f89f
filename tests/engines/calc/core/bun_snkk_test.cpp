// Division of a block ring into rectangles and right triangles: the worked
// outlines with their pieces in order, the ring operations, and a corpus of
// superstructure outlines judged by independent geometry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "jijyu.h"
#include "outline_corpus.h"
#include "test_support.h"

namespace {

using outline_test::Pt;
using tqr::test::u8s;

// A piece as its shape and vertex coordinates.
struct Piece {
    int shape;
    std::vector<Pt> v;
};

std::vector<Piece> divide(const std::vector<Pt>& pts, zhy& xy) {
    poi ring;
    outline_test::make_block(pts, xy, ring);
    snkk_skk s;
    bun_snkk(xy, ring, s);
    std::vector<Piece> out;
    for (int i = 0; i < s.count; ++i) {
        EXPECT_EQ(s.kind[i], SNKK_ADD);
        out.push_back({s.shape[i], outline_test::piece_points(xy, s, i)});
    }
    return out;
}

Piece R(std::vector<Pt> v) { return {SNKK_RECTANGLE, v}; }
Piece T(std::vector<Pt> v) { return {SNKK_TRIANGLE, v}; }

void expect_pieces(const std::vector<Piece>& got, const std::vector<Piece>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].shape, want[i].shape) << "piece " << i;
        ASSERT_EQ(got[i].v.size(), want[i].v.size()) << "piece " << i;
        for (std::size_t j = 0; j < want[i].v.size(); ++j) {
            EXPECT_NEAR(got[i].v[j].first, want[i].v[j].first, 1e-12) << "piece " << i << " vertex " << j;
            EXPECT_NEAR(got[i].v[j].second, want[i].v[j].second, 1e-12) << "piece " << i << " vertex " << j;
        }
    }
}

struct Worked {
    const char* name;
    std::vector<Pt> outline;
    std::vector<Piece> pieces;
};

// Pieces worked out by hand from the case rules, in the order they are cut.
TEST(BunSnkk, WorkedOutlinesGiveTheirPiecesInOrder) {
    const std::vector<Worked> cases = {
        {"rectangle", {{0, 0}, {0, 2}, {8, 2}, {8, 0}}, {R({{0, 0}, {0, 2}, {8, 2}, {8, 0}})}},
        {"trapezoid wider at the bottom",
         {{0, 0}, {1, 2}, {5, 2}, {6, 0}},
         {R({{1, 0}, {1, 2}, {5, 2}, {5, 0}}), T({{0, 0}, {1, 2}, {1, 0}}), T({{5, 0}, {5, 2}, {6, 0}})}},
        {"trapezoid wider at the top",
         {{0, 0}, {-1, 2}, {7, 2}, {6, 0}},
         {R({{0, 0}, {0, 2}, {6, 2}, {6, 0}}), T({{0, 0}, {-1, 2}, {0, 2}}), T({{6, 0}, {6, 2}, {7, 2}})}},
        {"right angle at the top-right", {{4, 0}, {0, 2}, {4, 2}}, {T({{4, 0}, {0, 2}, {4, 2}})}},
        {"right angle at the top-left", {{0, 0}, {0, 2}, {4, 2}}, {T({{0, 0}, {0, 2}, {4, 2}})}},
        {"step with a lower right shoulder",
         {{0, 0}, {0, 3}, {4, 3}, {4, 1}, {6, 1}, {6, 0}},
         {R({{0, 1}, {0, 3}, {4, 3}, {4, 1}}), R({{0, 0}, {0, 1}, {6, 1}, {6, 0}})}},
        {"collinear points on every side",
         {{0, 0}, {0, 1}, {0, 2}, {4, 2}, {8, 2}, {8, 1}, {8, 0}, {4, 0}},
         {R({{0, 0}, {0, 2}, {8, 2}, {8, 0}})}},
        // Plumb left, outward right, left end higher, the level at the right
        // end clear to the left: the right triangle is cut down to it.
        {"ledge on the left, inclined right face",
         {{0, 0}, {0, 2}, {1, 2}, {1, 3}, {4, 3}, {5, 0}},
         {T({{4, 0}, {4, 3}, {5, 0}}), R({{1, 2}, {1, 3}, {4, 3}, {4, 2}}),
          R({{0, 0}, {0, 2}, {4, 2}, {4, 0}})}},
        // As above, but the ring below the right end runs under it: the
        // triangle is cut off through a new point on the right side.
        {"wide footing under an inclined right face",
         {{-1, 0}, {-1, 3}, {0, 3}, {0, 4}, {3, 4}, {4, 2}, {4, 0}},
         {T({{3, 2}, {3, 4}, {4, 2}}), R({{0, 3}, {0, 4}, {3, 4}, {3, 3}}),
          R({{-1, 2}, {-1, 3}, {3, 3}, {3, 2}}), R({{-1, 0}, {-1, 2}, {4, 2}, {4, 0}})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zhy xy;
        expect_pieces(divide(c.outline, xy), c.pieces);
    }
}

TEST(BunSnkk, TrapezoidAppendsItsCutPointsToThePointTable) {
    zhy xy;
    divide({{0, 0}, {1, 2}, {5, 2}, {6, 0}}, xy);
    ASSERT_EQ(xy.n, 6);
    EXPECT_EQ(xy.x[4], 1.0);
    EXPECT_EQ(xy.y[4], 0.0);
    EXPECT_EQ(xy.x[5], 5.0);
    EXPECT_EQ(xy.y[5], 0.0);
}

TEST(BunSnkk, StepLeavesTheRingBelowTheCut) {
    zhy xy;
    poi ring, reduced, wi, wj, rest;
    outline_test::make_block({{0, 0}, {0, 3}, {4, 3}, {4, 1}, {6, 1}, {6, 0}}, xy, ring);
    snkk_skk s;
    s_bun_snkk(xy, ring, reduced, wi, wj, s, rest);
    ASSERT_EQ(xy.n, 7);  // the new point (0, 1)
    EXPECT_EQ(xy.x[6], 0.0);
    EXPECT_EQ(xy.y[6], 1.0);
    EXPECT_EQ(std::vector<int>(rest.p_int.begin(), rest.p_int.begin() + rest.n),
              (std::vector<int>{6, 3, 4, 5, 0}));
}

TEST(RingOperations, SetXyReusesPointsWithinOneMillionth) {
    zhy xy;
    EXPECT_EQ(set_xy(xy, 1.0, 2.0), 0);
    EXPECT_EQ(set_xy(xy, 3.0, 2.0), 1);
    EXPECT_EQ(set_xy(xy, 1.0 + 0.9e-6, 2.0 - 0.9e-6), 0);
    EXPECT_EQ(set_xy(xy, 1.0 + 1.1e-6, 2.0), 2);
    EXPECT_EQ(set_xy(xy, 3.0, 2.0 + 1.1e-6), 3);
    EXPECT_EQ(xy.n, 4);
}

TEST(RingOperations, InsertAndCut) {
    zhy xy;
    poi ring, out, cut;
    outline_test::make_block({{0, 0}, {0, 2}, {4, 2}, {4, 0}}, xy, ring);
    EXPECT_EQ(ins_zhy(xy, ring, out, 4, 1, 2), 4);  // between (4, 2) and (4, 0)
    EXPECT_EQ(std::vector<int>(out.p_int.begin(), out.p_int.begin() + out.n), (std::vector<int>{4, 3, 0, 1, 2}));
    del_poi(4, 1, out, cut);  // from (4, 2) straight to (4, 0): (4, 1) dropped
    EXPECT_EQ(std::vector<int>(cut.p_int.begin(), cut.p_int.begin() + cut.n), (std::vector<int>{2, 3, 0, 1}));
    del_poi(2, 2, out, cut);
    EXPECT_EQ(cut.n, 1);
}

TEST(RingOperations, TopVertexIsHighestThenLeftmost) {
    zhy xy;
    poi ring, reduced;
    // Ties within 0.0001 rank by x; the collinear (2, 3) is dropped and the
    // reduced ring starts at the first corner.
    outline_test::make_block({{0, 0}, {0, 3}, {2, 3}, {4, 3.00005}, {4, 0}, {2, 0}}, xy, ring);
    const int top = get_pi(xy, ring, reduced);
    EXPECT_EQ(std::vector<int>(reduced.p_int.begin(), reduced.p_int.begin() + reduced.n),
              (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(reduced.p_int[top], 1);
    outline_test::make_block({{0, 0}, {1, 2.99995}, {3, 3}, {4, 0}}, xy, ring);
    EXPECT_EQ(reduced.p_int[get_pi(xy, ring, reduced)], 1);
}

TEST(BunSnkkDeath, OutlineTheCutsDoNotFitStopsNamingThePoint) {
    // An inclined top over a notch: the first triangle would reach into the
    // notch and outside the block.
    zhy xy;
    poi ring;
    outline_test::make_block({{1, 0}, {1, 1}, {0, 1}, {0, 3}, {3, 0}}, xy, ring);
    snkk_skk s;
    EXPECT_EXIT(bun_snkk(xy, ring, s), testing::ExitedWithCode(1),
                testing::HasSubstr(u8s(u8"上部工の形状を分割できません 点(0.000, 3.000)")));
}

TEST(BunSnkkDeath, AnticlockwiseOutlineStops) {
    zhy xy;
    poi ring;
    outline_test::make_block({{0, 0}, {8, 0}, {8, 2}, {0, 2}}, xy, ring);
    snkk_skk s;
    EXPECT_EXIT(bun_snkk(xy, ring, s), testing::ExitedWithCode(1),
                testing::HasSubstr(u8s(u8"上部工の外形が時計回りではありません 点(0.000, 0.000)")));
}

// Every outline of the corpus: the pieces' signed areas add up to the
// shoelace area, and the adding pieces minus the subtracting ones cover the
// outline exactly (1 inside, 0 outside) at probe points all over it.
TEST(BunSnkkCorpus, PiecesMakeUpEveryOutline) {
    const auto corpus = outline_test::read_corpus();
    ASSERT_GE(corpus.size(), 30u);
    for (const auto& o : corpus) {
        SCOPED_TRACE(o.name);
        zhy xy;
        poi ring;
        outline_test::make_block(o.pts, xy, ring);
        snkk_skk s;
        bun_snkk(xy, ring, s);
        ASSERT_GT(s.count, 0);

        double sum = 0.0;
        std::vector<std::vector<Pt>> pieces;
        for (int i = 0; i < s.count; ++i) {
            auto v = outline_test::piece_points(xy, s, i);
            if (s.shape[i] == SNKK_RECTANGLE) {
                // axis-parallel: left and right plumb, top and bottom level
                EXPECT_NEAR(v[0].first, v[1].first, 1e-9);
                EXPECT_NEAR(v[2].first, v[3].first, 1e-9);
                EXPECT_NEAR(v[1].second, v[2].second, 1e-9);
                EXPECT_NEAR(v[0].second, v[3].second, 1e-9);
            }
            sum += outline_test::cw_area(v);
            pieces.push_back(v);
        }
        EXPECT_NEAR(sum, outline_test::cw_area(o.pts), 1e-9);

        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& p : o.pts) {
            x0 = std::min(x0, p.first);
            x1 = std::max(x1, p.first);
            y0 = std::min(y0, p.second);
            y1 = std::max(y1, p.second);
        }
        // Probe points on an irrational grid, so none falls on an edge.
        int bad = 0;
        for (int i = 0; i < 97; ++i) {
            for (int j = 0; j < 61; ++j) {
                const double x = x0 - 0.3 + (x1 - x0 + 0.6) * (i + 0.5 + 0.0123 * std::sqrt(2.0)) / 97;
                const double y = y0 - 0.3 + (y1 - y0 + 0.6) * (j + 0.5 + 0.0171 * std::sqrt(3.0)) / 61;
                int cover = 0;
                for (const auto& p : pieces) cover -= outline_test::winding(p, x, y);
                if (cover != -outline_test::winding(o.pts, x, y)) ++bad;
            }
        }
        EXPECT_EQ(bad, 0);
    }
}

}  // namespace

namespace {

TEST(DivisionLines, StepGivesTheOneCutAcrossTheShoulder) {
    zhy xy;
    poi ring;
    outline_test::make_block({{0, 0}, {0, 3}, {4, 3}, {4, 1}, {6, 1}, {6, 0}}, xy, ring);
    snkk_skk s;
    bun_snkk(xy, ring, s);
    bnkt lines;
    brk_outline(xy, s, ring, lines);
    ASSERT_EQ(lines.n, 1);
    EXPECT_EQ(lines.x[0], (std::array<double, 2>{4, 0}));
    EXPECT_EQ(lines.y[0], (std::array<double, 2>{1, 1}));
}

TEST(DivisionLines, CombSortOrdersByKeyWithItsGapRule) {
    // hand trace: gap 3 swaps entries 0 and 3, gaps 2 and 1 find nothing
    // to swap; the equal keys 1 stay in the order the gap left them
    std::vector<int> idx = {0, 1, 2, 3};
    sort_comb(idx, {3.0, 1.0, 2.0, 1.0});
    EXPECT_EQ(idx, (std::vector<int>{3, 1, 2, 0}));
    std::vector<int> many(13);
    std::vector<double> keys(13);
    for (int i = 0; i < 13; ++i) {
        many[i] = i;
        keys[i] = (i * 7) % 13;
    }
    sort_comb(many, keys);
    for (int i = 0; i + 1 < 13; ++i) EXPECT_LT(keys[many[i]], keys[many[i + 1]]);
}

}  // namespace

namespace {

// The level-cut test at the right side of a top edge (P, N backward, second
// phase), worked by hand on three outlines with a plumb left side under the
// top-left corner and an inclined right face.
TEST(SnkkTrr, RightSideCutResults) {
    struct Case {
        const char* name;
        std::vector<Pt> outline;
        int result;
    };
    const std::vector<Case> cases = {
        // the bottom at the level of the face's foot runs left of it: 1
        {"ledge", {{0, 0}, {0, 2}, {1, 2}, {1, 3}, {4, 3}, {5, 0}}, 1},
        // below the foot the outline passes under the top-right corner: 2
        {"footing", {{-1, 0}, {-1, 3}, {0, 3}, {0, 4}, {3, 4}, {4, 2}, {4, 0}}, 2},
        // a toe at the foot's level reaches right of the corner: 0
        {"toe", {{-1, 0}, {-1, 3}, {0, 3}, {0, 4}, {3, 4}, {5, 1}, {6, 1}, {6, 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zhy xy;
        poi ring, reduced;
        outline_test::make_block(c.outline, xy, ring);
        const int top = get_pi(xy, ring, reduced);
        const int n = reduced.n;
        EXPECT_EQ(snkk_trr(xy, reduced, (top + n - 1) % n, (top + 1) % n, SNKK_BACKWARD, 1), c.result);
    }
}

}  // namespace
