// Where a figure's label stands when its own place is not clear: the
// nearest clear place in half-character steps along its run and
// quarter-height steps across it, a step across counting half.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fig_labels.h"
#include "frm_fig.h"
#include "kernel/report_test_util.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::PzkFile;

FigLabel label(const char* text, int x, int y) {
    FigLabel t;
    t.x = x, t.y = y, t.cw = t.ch = 60, t.text = text;
    return t;
}

struct Placed {
    int x, y;
};

std::vector<Placed> place(const std::vector<FigLabel>& ls, const std::vector<FigSeg>& segs) {
    FigLabels labels;
    for (const FigLabel& t : ls) labels.add(t);
    std::vector<Placed> out;
    for (const FigLabel& t : labels.place(segs, {})) out.push_back({t.x, t.y});
    return out;
}

TEST(FigLabels, PlaceOfALabel) {
    struct Case {
        const char* what;
        std::vector<FigLabel> labels;
        std::vector<FigSeg> segs;
        std::vector<int> want;  // x, y of each label
    };
    const Case cases[] = {
        // A leader along the base line leaves the label where it is.
        {"own leader", {label("q1", 1000, 1000)}, {{900, 1000, 1200, 1000}}, {1000, 1000}},
        // hand: "q1" is 60 wide; a line at x 1030 from y 800 to 1200 runs
        // through it. Slid up or down by up to 7 quarter heights (cost 52.5)
        // it still meets the line, one half character either way (30) too;
        // two half characters to the left (cost 60, the first of the two
        // sides) put the line 90 from the start, beyond the end pad
        // 60 + 6 + 5 = 71.
        {"line through", {label("q1", 1000, 1000)}, {{1030, 800, 1030, 1200}}, {940, 1000}},
        // hand: the second of two labels at one place needs a full height
        // (four quarter steps, cost 30) to clear the first; downward comes
        // first (y 1000 + 60).
        {"two at one place", {label("q1", 1000, 1000), label("q2", 1000, 1000)}, {}, {1000, 1000, 1000, 1060}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        for (const Placed& p : place(c.labels, c.segs)) got.insert(got.end(), {p.x, p.y});
        EXPECT_EQ(got, c.want) << c.what;
    }
}

// A label that names its line, one kept in its column, labels that read as
// one, room at a number's ends (from lines and texts, or from texts only)
// and blanks that leave no ink. The labels are
// 60 high and wide a character; a short line from y 960 to 980 at x 1030
// meets "q1" at (1000, 1000) (characters x 1000..1060, y 940..1000).
TEST(FigLabels, HowALabelMayMove) {
    auto along = [](FigLabel t) {
        t.along = true;
        return t;
    };
    auto roomy = [](FigLabel t) {
        t.end_room = 30;
        return t;
    };
    auto worded = [](FigLabel t) {
        t.text_room = 30;
        return t;
    };
    struct Case {
        const char* what;
        std::vector<std::vector<FigLabel>> groups;
        FigArea within;
        std::vector<FigSeg> segs;
        std::vector<int> want;  // x, y of each label
    };
    const FigSeg shortline{1030, 960, 1030, 980};
    const FigSeg longline{1030, 800, 1030, 1200};
    const Case cases[] = {
        // hand: free, three quarter heights down (cost 0.5 x 45 = 22.5) put
        // its band (y 943 + 45 .. 997 + 45) under the line; that is nearer
        // than the two half characters along (60) that clear it sideways.
        {"free", {{label("q1", 1000, 1000)}}, FigArea{}, {shortline}, {1000, 1045}},
        // hand: along its line only: two half characters to the left (the
        // line then 90 from its start, beyond the end pad 60 + 6 + 5).
        {"along only", {{along(label("q1", 1000, 1000))}}, FigArea{}, {shortline}, {940, 1000}},
        // hand: a line through its middle all along its run: no place along
        // it is clear; two quarter heights down (cost 15) put the line over
        // its characters' tops (2 units of band inset less 1 of safety).
        {"along but struck all along", {{along(label("q1", 1000, 1000))}}, FigArea{}, {{100, 970, 4000, 970}},
         {1000, 1030}},
        // hand: the left place (x 940) leaves a column starting at 950; two
        // half characters to the right put the line 30 before its start,
        // beyond the pad 6 + 5.
        {"in its column", {{along(label("q1", 1000, 1000))}}, FigArea{950, 500, 4000, 6200}, {longline},
         {1060, 1000}},
        // hand: the line meets only the lower of two labels read as one
        // ("cd" y 1010..1070): both go two half characters left, its way.
        {"read as one",
         {{along(label("ab", 1000, 1000)), along(label("cd", 1000, 1070))}},
         FigArea{},
         {{1030, 1040, 1030, 1060}},
         {940, 1000, 940, 1070}},
        // hand: a line 20 after the end (x 1080) is beyond the pad of 11; with
        // 30 of room it is not, and one half character left (x 970) leaves
        // 110 > 60 + 30 + 11.
        {"no room at its end", {{label("q1", 1000, 1000)}}, FigArea{}, {{1080, 800, 1080, 1200}}, {1000, 1000}},
        {"room at its end", {{roomy(label("q1", 1000, 1000))}}, FigArea{}, {{1080, 800, 1080, 1200}}, {970, 1000}},
        // hand: "q2" 10 after "q1" stands; with 30 of room before it, it goes
        // one half character on (its room then starts at 1070).
        {"texts apart", {{label("q1", 1000, 1000)}, {along(label("q2", 1070, 1000))}}, FigArea{}, {},
         {1000, 1000, 1070, 1000}},
        {"room before another text", {{label("q1", 1000, 1000)}, {along(roomy(label("q2", 1070, 1000)))}}, FigArea{},
         {}, {1000, 1000, 1100, 1000}},
        // hand: room kept from texts only: "q2" goes on as with end room,
        // but the line 20 after "q1" may stay by it.
        {"room from texts only", {{label("q1", 1000, 1000)}, {along(worded(label("q2", 1070, 1000)))}}, FigArea{},
         {}, {1000, 1000, 1100, 1000}},
        {"no room from lines", {{worded(label("q1", 1000, 1000))}}, FigArea{}, {{1080, 800, 1080, 1200}},
         {1000, 1000}},
        // hand: "  q1" inks from 1060: a line at 1030 meets only its blanks.
        {"blanks before it", {{label("  q1", 1000, 1000)}}, FigArea{}, {longline}, {1000, 1000}},
    };
    for (const Case& c : cases) {
        FigLabels labels;
        for (const auto& g : c.groups) labels.add_group(g, c.within);
        std::vector<int> got;
        for (const FigLabel& t : labels.place(c.segs, {})) got.insert(got.end(), {t.x, t.y});
        EXPECT_EQ(got, c.want) << c.what;
    }
}

TEST(FigLabels, NoClearPlaceNearbyKeepsItsOwn) {
    // Lines every 20 units across the whole area: nowhere is clear.
    std::vector<FigSeg> segs;
    for (int x = 100; x <= 4000; x += 20) segs.push_back({double(x), 500, double(x), 6200});
    const auto got = place({label("q1", 1000, 1000)}, segs);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].x, 1000);
    EXPECT_EQ(got[0].y, 1000);
}

TEST(FigLabels, TurnedLabelBox) {
    // A label turned by 90 degrees runs up the sheet from its start.
    const FigBox b = fig_label_box(label("ab", 1000, 1000), 1000, 1000);
    const FigBox t = fig_label_box([] {
        FigLabel l = label("ab", 1000, 1000);
        l.angle = 90;
        return l;
    }(), 1000, 1000);
    EXPECT_TRUE(fig_box_hit(b, {1030, 900, 1030, 1100}));
    // hand: turned, the run covers x 940..1000 and y 940..1000.
    EXPECT_FALSE(fig_box_hit(t, {1030, 900, 1030, 1100}));
    EXPECT_TRUE(fig_box_hit(t, {900, 970, 1100, 970}));
    EXPECT_FALSE(fig_box_overlap(b, fig_label_box(label("cd", 1060, 1000), 1060, 1000)));
    EXPECT_TRUE(fig_box_overlap(b, fig_label_box(label("cd", 1059, 1000), 1059, 1000)));
}

// The moment diagram of a vertical pile whose two extremes lie 0.05 m
// apart at its head: their labels would stand on each other and on the
// curve's start; written, no two label boxes overlap and no line of the
// figure runs through a label.
TEST(FigLabels, MomentExtremesAtThePileHeadStayApart) {
    Report rp;
    rp.kui_hon = 1;
    rp.kua.resize(1);
    rp.frm_nn = 2;
    rp.frm_node = {{0.0, 0.0, 3}, {0.0, -4.0, 0}};
    rp.frm_nm = 1;
    rp.frm_mem = {{0, 1, 2.0e8, 0.03, 0.002}};
    rp.frm_res.resize(1);
    FrmRes& r = rp.frm_res[0][0];
    r.x1 = 0.0, r.y1 = 0.0, r.x2 = 0.0, r.y2 = -4.0;
    r.n = 3;
    r.s = {0.0, 0.05, 4.0};
    r.mom = {-100.0, -99.0, 0.0};
    r.res2 = r.res3 = r.sen = std::vector<double>(3, 0.0);
    r.m1 = -100.0, r.s1 = 0.0, r.m2 = -99.0, r.s2 = 0.05;
    get_frm_max(rp);
    InFolder dir;
    FILE* fp = pzk_create("T.PZK", "T.PZK");
    pzk_size(fp, 46, 64);
    set_frm_scale(rp);
    draw_frm_title(rp, fp, 0 - 1, 0);
    draw_frm_model(rp, fp, 1, false);
    draw_frm_moment(rp, fp, 0, 2, false);
    rep_close(fp, "T.PZK");
    const PzkFile f = report_test::parse_pzk(dir.file("T.PZK"));
    std::vector<FigBox> boxes;
    for (const char* t : {"-100.000", " -99.000"}) {
        const auto ks = f.texts(t);
        ASSERT_EQ(ks.size(), 1u) << t;
        FigLabel l = label(t, ks[0].v[0], ks[0].v[1]);
        l.cw = ks[0].v[2], l.ch = ks[0].v[3], l.angle = ks[0].v[4];
        boxes.push_back(fig_label_box(l, l.x, l.y));
    }
    EXPECT_FALSE(fig_box_overlap(boxes[0], boxes[1]));
    for (const auto& c : f.of_kind('L'))
        for (const FigBox& b : boxes)
            EXPECT_FALSE(fig_box_hit(b, {double(c.v[0]), double(c.v[1]), double(c.v[2]), double(c.v[3])}))
                << c.v[0] << "," << c.v[1] << "-" << c.v[2] << "," << c.v[3];
}

}  // namespace

// The value of a point (a moment at a pile's head) stands nearer its point
// than a third of its distance to any other member's line: at the heads of
// two piles a value put across the other head reads as that pile's. The
// front pile's head at (1251, 1300), its curve point at (1514, 1300), the
// rear pile from (1734, 1300) down; "-484.354" 70 high, 8 characters of 35:
// its own place (1529, 1286) spans x 1529 to 1809 over the rear head.
TEST(FigLabels, AValueStandsNearerItsPointThanAnotherMember) {
    FigLabel t;
    t.x = 1529, t.y = 1286, t.cw = t.ch = 70, t.text = "-484.354";
    t.anchored = true, t.ax = 1514, t.ay = 1300;
    const FigSeg rear{1734, 1300, 1829, 1838};
    t.rivals = {rear};
    // The beam between the heads, the head's leader to the curve point, the
    // curve going down to the left from it, the rear pile.
    const std::vector<FigSeg> segs{{1251, 1300, 1734, 1300}, {1251, 1300, 1514, 1300}, {1514, 1300, 1400, 1500}, rear};
    // hand: at its own place the rear head is 14 under it, the point
    // hypot(15, 14) = 20.5 away: not three times as far. Half characters
    // (35) to the left: at 1494 and 1459 the rear head is still under it
    // (14 against 14); at 1424 hypot(30, 14) = 33.1 < 3 x 14; at 1389
    // hypot(65, 14) = 66.5 > 42. Steps up or down do not help (the point
    // moves off as fast as the head; down, the beam runs through it, and
    // further down the curve, until ten half characters to the left).
    FigLabels labels;
    labels.add(t);
    const auto placed = labels.place(segs, {});
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].x, 1389);
    EXPECT_EQ(placed[0].y, 1286);
    EXPECT_TRUE(fig_label_owned(placed[0], placed[0].x, placed[0].y));
    EXPECT_FALSE(fig_label_owned(t, 1529, 1286));
    // Without the rear pile as its rival the label keeps its clear own place.
    t.rivals.clear();
    FigLabels free_labels;
    free_labels.add(t);
    EXPECT_EQ(free_labels.place(segs, {})[0].x, 1529);
}
