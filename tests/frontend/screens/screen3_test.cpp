// Screen 3, the superstructure outline: the vertex grid, the working list
// and the clockwise normalisation at store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Default_input.h"
#include "Input_grid.h"
#include "real_screens.h"
#include "screen3/Screen3.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// Checks how an outline given as points is put into clockwise order and written back to the
// record. Each test builds a record from a point list, loads it as screen 3, stores the screen and
// reads the record again, so the points pass through the grid and the working list on the way. One
// test also edits cells by hand between load and store. Messages collect in a sink shared by the
// steps of a test, which is why it is cleared before messages are counted.
struct Outline : Real_screens {
    screens::Screen3& three() { return *s->screen3; }

    // Starts from the default input, so fields other than the outline hold usable values. The
    // count is not capped here, which lets a test hand over 51 points.
    Project with(const Points& pts) {
        Project p;
        p.inp = Default_input();
        p.inp.Jbk_n = static_cast<int16_t>(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) {
            p.inp.Jbk_x[i] = pts[i].first;
            p.inp.Jbk_y[i] = pts[i].second;
        }
        return p;
    }
    // Reads just the first Jbk_n elements; leftovers behind the count do not matter.
    Points stored() {
        Points r;
        for (int i = 0; i < inp().Jbk_n; ++i) r.emplace_back(inp().Jbk_x[i], inp().Jbk_y[i]);
        return r;
    }
    int messages_with(const char* text) {
        int n = 0;
        for (const auto& m : sink.messages)
            if (m.text.contains(QString::fromUtf8(text))) ++n;
        return n;
    }
};

// Fragments matched by substring: this one says the points run counter-clockwise, the next that
// the data are invalid or the coordinates too close.
constexpr const char* Ccw = "入力順が左回りになっています";
constexpr const char* Near = "データが不正か座標が近すぎます";

// A reversed list is expected to restart at (0, 0). In the last case 0.0001 does not count as the
// origin, so the start stays where it was.
TEST_F(Outline, NormalisationCases) {
    struct Case {
        const char* what;
        Points in, out;
        int ccw_messages, atn_messages;
    };
    // y up, x right: clockwise seen from above runs up the left side first.
    const Case cases[] = {
        {"clockwise from (0, 0)", {{0, 0}, {0, 1}, {2, 1}, {2, 0}}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}, 0, 0},
        {"clockwise, rotated start", {{2, 1}, {2, 0}, {0, 0}, {0, 1}}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}, 0, 0},
        {"counter-clockwise from (0, 0)", {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}, 1, 0},
        {"counter-clockwise, rotated", {{2, 1}, {0, 1}, {0, 0}, {2, 0}}, {{0, 0}, {0, 1}, {2, 1}, {2, 0}}, 1, 0},
        {"square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0, 0},
        {"square reversed", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 0},
        {"two points", {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}, 1, 0},
        {"one point", {{0, 0}}, {{0, 0}}, 1, 2},
        {"no exact origin", {{2, 1}, {2, 0}, {0.0001, 0}, {0, 1}}, {{2, 1}, {2, 0}, {0.0001, 0}, {0, 1}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sink.messages.clear();
        load(3, with(c.in));
        s->Screen_store(3);
        EXPECT_EQ(stored(), c.out);
        EXPECT_EQ(messages_with(Ccw), c.ccw_messages);
        EXPECT_EQ(messages_with(Near), c.atn_messages);
    }
}

TEST_F(Outline, GridEditsReachTheWorkingListAndTheRecord) {
    load(3, with({}));
    s->Screen_store(3);
    EXPECT_EQ(inp().Jbk_n, 0) << "empty grid";

    load(3, with({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    auto& g = *three().OFLG_Jbk;
    // The blank X ends the list: rows 1 to 3 count, and the points typed below the gap are left
    // out, so the result is 3.
    g.CellText(4, 1, "");  // a blank X in row 4, points in rows 5 and 6
    g.CellText(5, 1, "3");
    g.CellText(5, 2, "3");
    g.CellText(6, 1, "4");
    three().OFLG_Jbk_Changed();
    EXPECT_EQ(three().Wk_jbk_n, 3);
    EXPECT_TRUE(changed(3));

    // A unit typed after the number is refused whole; the number alone is taken.
    txt("txt_gm6", 2).user_edit("24.5kN");
    EXPECT_TRUE(txt("txt_gm6", 2).settle());
    EXPECT_TRUE(txt("txt_gm6", 2).user_edit("24.5"));
    s->Screen_store(3);
    EXPECT_EQ(inp().Jbk_n, 3);
    EXPECT_EQ(inp().Jbk_gamma[0], 24.5);
}

TEST_F(Outline, MoreThanFiftyPointsAreToldOnceAndKeptAtFifty) {
    Points many;
    for (int i = 0; i < 51; ++i) many.emplace_back(0, -i);  // a degenerate list: only the count matters
    many[0] = {0, 0};
    sink.messages.clear();
    load(3, with(many));
    // ASSERT, because the next line indexes the first message.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "確認");
    EXPECT_EQ(three().Wk_jbk_n, 50);
}

// Star-shaped about a random centre, either direction, any start: the stored
// list runs clockwise (negative shoelace area) and starts at (0, 0) when the
// polygon has that point.
TEST_F(Outline, RandomPolygonsAreStoredClockwise) {
    // The fixed seed repeats the same polygons on each run, so the traced k identifies a failing
    // one.
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int k = 0; k < 200; ++k) {
        // unit stays below 1, so n runs from 3 to 12.
        const int n = 3 + static_cast<int>(unit(rng) * 10);
        const double cx = 1 + unit(rng) * 5, cy = 1 + unit(rng) * 5;
        std::vector<double> angles;
        for (int i = 0; i < n; ++i) angles.push_back(unit(rng) * 2 * M_PI);
        std::sort(angles.begin(), angles.end());
        Points pts;
        for (double a : angles) {
            const double r = 0.5 + unit(rng) * 3;
            pts.emplace_back(std::round((cx + r * std::cos(a)) * 1000) / 1000,
                             std::round((cy + r * std::sin(a)) * 1000) / 1000);
        }
        const bool has_origin = unit(rng) < 0.5;
        if (has_origin) {  // moved so that one vertex is the origin
            // A copy, not a reference: the loop changes pts[0] first, and a reference would then
            // subtract zero from the remaining points.
            const auto first = pts[0];
            for (auto& q : pts) q = {q.first - first.first, q.second - first.second};
        }
        if (unit(rng) < 0.5) std::reverse(pts.begin(), pts.end());
        std::rotate(pts.begin(), pts.begin() + static_cast<int>(unit(rng) * n), pts.end());
        load(3, with(pts));
        s->Screen_store(3);
        const Points out = stored();
        double area = 0;
        // The modulo closes the polygon. The sum is twice the signed area, and its sign is enough:
        // the clockwise unit square gives 0 - 1 - 1 + 0 = -2.
        for (size_t i = 0; i < out.size(); ++i) {
            const auto& a = out[i];
            const auto& b = out[(i + 1) % out.size()];
            area += a.first * b.second - b.first * a.second;
        }
        SCOPED_TRACE(k);
        EXPECT_LT(area, 0) << "clockwise";
        if (has_origin) {
            EXPECT_EQ(out[0], std::make_pair(0.0, 0.0));
        }
    }
}

}  // namespace
