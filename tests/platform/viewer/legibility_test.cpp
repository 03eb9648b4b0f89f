// The legibility check on laid-out pages: what it notes and what it leaves,
// each case a small figure or template placed alone on a page.
// Geometry: a figure's sheet units are the page's; a text's characters take
// y - h to y, a single-byte character w / 2 wide.
#include <gtest/gtest.h>

#include "viewer_fixture.h"
#include "vw_select.h"

namespace tqr::viewer {
namespace {

using test::find_text;
using test::put;
using tqr::test::TempFolder;

std::vector<std::string> doc(std::vector<std::string> body) {
    body.insert(body.begin(), {"a", test::date_line()});
    return body;
}

std::string joined(const std::vector<LayoutNote>& notes) {
    std::string s;
    for (const auto& n : notes) s += std::to_string(n.page) + " " + n.text + "\n";
    return s;
}

// The notes of a page of the document CW_01A holding one figure, its size
// line `size`, drawn by the commands of `parts` in turn.
std::vector<LayoutNote> figure_notes(const char* size, std::initializer_list<std::vector<std::string>> parts) {
    TempFolder f;
    std::vector<std::string> fig = {"F.PZK", size};
    for (const auto& p : parts) fig.insert(fig.end(), p.begin(), p.end());
    put(f, "F.PZK", fig);
    put(f, "CW_01A.PDT", doc({"$0                  F.PZK"}));
    const Report r = layout_report(f.path());
    EXPECT_EQ(r.pages.size(), 1u);
    return legibility_notes(r, "");
}

// No note where `note` is empty; else exactly one, of the figure's
// document, holding `note` and `names` (what it names the figure by).
void expect_one_note(const std::vector<LayoutNote>& notes, const std::string& note, const std::string& names) {
    if (note.empty()) {
        EXPECT_TRUE(notes.empty()) << joined(notes);
        return;
    }
    ASSERT_EQ(notes.size(), 1u) << joined(notes);
    EXPECT_NE(notes[0].text.find(note), std::string::npos) << notes[0].text;
    EXPECT_NE(notes[0].text.find(names), std::string::npos) << notes[0].text;
    EXPECT_EQ(notes[0].document, "CW_01A.PDT");
}

TEST(Legibility, FigureTextsAndLines) {
    struct Case {
        const char* what;
        std::vector<std::string> commands;  // of a figure 10 lines high
        const char* note;                   // part of the one note expected, "" for none
    };
    // The text "ABCD" at (500, 300), 100 high: characters x 500 to 700, y 200 to 300.
    const std::string abcd_k = "K  500  300  100  100    0 2";
    const Case cases[] = {
        {"text over text", {abcd_k, "ABCD", "K  550  300  100  100    0 2", "EFGH"}, "が重なっています"},
        {"texts side by side", {abcd_k, "ABCD", "K  700  300  100  100    0 2", "EFGH"}, ""},
        {"the same text twice at one place", {abcd_k, "ABCD", abcd_k, "ABCD"}, ""},
        {"a line through the characters", {abcd_k, "ABCD", "L  450  250  800  250 0 2"}, "に掛かっています"},
        {"its underline on the base line", {abcd_k, "ABCD", "L  500  300  800  300 0 2"}, ""},
        {"a line along its top", {abcd_k, "ABCD", "L  450  200  800  200 0 2"}, ""},
        {"a leader up to its base line", {abcd_k, "ABCD", "L  500  300  500  700 0 2"}, ""},
        // A leader that meets the first character in its line reads as a minus sign.
        {"a leader into its first character", {abcd_k, "ABCD", "L  300  250  498  250 0 2"}, "に掛かっています"},
        {"a leader that stops short", {abcd_k, "ABCD", "L  300  250  480  250 0 2"}, ""},
        // An overbar marks one letter (N for a mean N value); a kana or
        // kanji never takes one, so a short bar there is a mark that
        // missed its letter. "次式" at (500, 300): 次 x 500 to 600, 式 600 to 700.
        {"an overbar on a letter", {abcd_k, "ABCD", "L  550  200  600  200 0 2"}, ""},
        {"a bar under one kanji of a run", {abcd_k, "\x8E\x9F\x8E\xAE", "L  600  300  675  300 0 2"}, "「\x8E\xAE」の下に引かれています"},
        {"a bar over one kana", {abcd_k, "\x82\xB1\x82\xB1\x82\xC9", "L  600  200  675  200 0 2"}, "の上に引かれています"},
        {"the whole kanji run underlined", {abcd_k, "\x8E\x9F\x8E\xAE", "L  500  300  700  300 0 2"}, ""},
        // A heavy line (pen 6, 0.6 mm: 6.7 units each side) along a text's
        // top covers its characters with its width; a hairline there does
        // not ("a line along its top" above).
        {"a heavy line along its top", {abcd_k, "ABCD", "L  450  200  800  200 0 6"}, "に掛かっています"},
        {"an arc through the text", {abcd_k, "ABCD", "P  700  250  600  250  500  250 2"}, "円弧"},
        // A wave dash "～" (100 high: its ink in the middle, y 230 to 270)
        // with a bar under it reads as a near-equal sign.
        {"a bar under a wave dash", {"K  500  300  100  100    0 2", "\x81\x60", "L  500  280  600  280 0 2"}, ""},
        {"a line through a wave dash", {"K  500  300  100  100    0 2", "\x81\x60", "L  450  250  650  250 0 2"}, "に掛かっています"},
        // A fraction bar "───" (x 500 to 800) is line art: a bracket's
        // stroke at its end is part of the drawing. The dot after it (x 800
        // to 900, its ink x 830 to 870) is a multiplication sign, so a
        // bracket jammed against it is noted; a blank after the dot puts the
        // bracket clear.
        {"a bracket at the end of a fraction bar", {abcd_k, "\x84\x9F\x84\x9F\x84\x9F", "L  790  200  790  300 0 2"}, ""},
        {"a bracket against the dot after a fraction bar",
         {abcd_k, "\x84\x9F\x84\x9F\x84\x9F\x81\x45", "L  875  200  875  300 0 2"}, "に掛かっています"},
        {"a bracket against the dot between two fraction bars",
         {abcd_k, "\x84\x9F\x84\x9F\x84\x9F\x81\x45\x84\x9F", "L  875  200  875  300 0 2"}, "に掛かっています"},
        {"a bracket through a dot and the figure after it",
         {abcd_k, "\x84\x9F\x84\x9F\x84\x9F\x81\x45" "1", "L  885  200  885  300 0 2"}, "に掛かっています"},
        {"a bracket a blank clear of the dot",
         {abcd_k, "\x84\x9F\x84\x9F\x84\x9F\x81\x45 1", "L  925  200  925  300 0 2"}, ""},
        {"a text outside its figure's lines", {"K  500 1500  100  100    0 2", "ABCD"}, "図の枠"},
        {"a line far outside", {"L  500  500 9000  500 0 2"}, "図の枠"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_one_note(figure_notes("46 10", {c.commands}), c.note, "F.PZK");
    }
}

// A curve as the diagrams draw it: `pieces` lines of 100 down from (x, y),
// each starting where the one before ended.
std::vector<std::string> curve(int x, int y, int pieces, int pen) {
    std::vector<std::string> out;
    for (int k = 0; k < pieces; ++k)
        out.push_back("L " + std::to_string(x) + " " + std::to_string(y + 100 * k) + " " + std::to_string(x) + " " +
                      std::to_string(y + 100 * (k + 1)) + " 0 " + std::to_string(pen));
    return out;
}

// A two-pile frame's moment diagram (characters 70 high, 35 wide for a
// figure): pile A at x 1000 and pile B at x `b` from their heads at y 300
// down to 1900, each drawn in two pieces; the head beam between them; A's
// curve from (1260, 300) and B's from (b - 20, 300) down, 14 chords each.
// A's head moment has its ordinate from A's head to its curve point,
// L 1000 300 1260 300.
std::vector<std::string> frame_diagram(int b) {
    const std::string B = std::to_string(b);
    std::vector<std::string> f = {"L 1000  300 1000 1000 0 2", "L 1000 1000 1000 1900 0 2", "L " + B + " 300 " + B + " 1000 0 2",
                                  "L " + B + " 1000 " + B + " 1900 0 2", "L 1000  300 " + B + " 300 0 2"};
    for (const auto& l : curve(1260, 300, 14, 6)) f.push_back(l);
    for (const auto& l : curve(b - 20, 300, 14, 6)) f.push_back(l);
    f.push_back("L 1000  300 1260  300 0 2");
    return f;
}

TEST(Legibility, AValueStandsByTheCurvePointItsLeaderLeadsTo) {
    struct Case {
        const char* what;
        const std::vector<std::string>& figure;
        std::vector<std::string> commands;  // after the figure's members and curves
        const char* note;                   // part of the one note expected, "" for none
    };
    const std::vector<std::string> close = frame_diagram(1500), apart = frame_diagram(2000);
    // A depth diagram (characters 60 high, 30 wide): the fixed-head curve
    // at x 2700 and the pinned-head curve at x 3200, y 300 to 1700; the
    // pinned-head maximum at (3200, 1000), its value "Max=+3246.888" 390
    // wide.
    const std::vector<std::string> depth = [] {
        std::vector<std::string> f = curve(2700, 300, 14, 6);
        for (const auto& l : curve(3200, 300, 14, 2)) f.push_back(l);
        return f;
    }();
    const Case cases[] = {
        // "-484.354" (280 wide) over the middle of A's ordinate, x 1120 to
        // 1400, y 216 to 286: the ordinate 14 under it, B's head 100 right
        // of its end and 14 under it (101).
        {"a head moment over its own ordinate", close, {"K 1120  286   70   70    0 2", "-484.354"}, ""},
        // Beyond A's curve point, x 1275 to 1555, its ordinate coming to it
        // from A: A's curve point 15 left of and 14 under its first
        // character (20.5), B's head 445 away.
        {"a head moment beyond its curve point", apart, {"K 1275  286   70   70    0 2", "-484.354"}, ""},
        // The same with B's head at x 1500, 14 under the value.
        {"a head moment over the other pile's head", close, {"K 1275  286   70   70    0 2", "-484.354"},
         "の近くにあります"},
        // Hung 12 under its leader, x 3230 to 3620, y 1012 to 1072, half a
        // character right of its point; the leader runs right, over it.
        {"a maximum under its leader", depth, {"L 3200 1000 3830 1000 0 2", "K 3230 1072   60   60    0 2", "Max=+3246.888"}, ""},
        // The leader runs left, across the fixed-head curve at x 2700, to
        // x 2570 where nothing is drawn.
        {"a maximum whose leader runs the other way", depth,
         {"L 3200 1000 2570 1000 0 2", "K 3230 1072   60   60    0 2", "Max=+3246.888"},
         "が値の点から値と反対の側へ引かれています"},
        // Both maxima at one depth, their values at the left ends of their
        // leaders: the pinned-head one above its leader (x 2165 to 2555,
        // y 928 to 988; its leader's end 15 right and 12 under, 19.2), the
        // fixed-head leader 17 under it, ending under it at x 2200, and its
        // value 12 under that leader.
        {"two maxima at one depth", depth,
         {"L 3200 1000 2570 1000 0 2", "K 2165  988   60   60    0 2", "Max=+3246.888", "L 2700 1005 2200 1005 0 2",
          "K 2185 1077   60   60    0 2", "Max=+1896.016"},
         ""},
        // A level's line that ends in the open leads to no curve point.
        {"a level on its line", depth, {"L 2000 1500 2500 1500 0 2", "K 2020 1490   60   60    0 2", "+2.800"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_one_note(figure_notes("46 20", {c.figure, c.commands}), c.note, "F.PZK");
    }
}

// `pieces` lines end to end from (x, y), each (dx, dy) on from the last.
std::vector<std::string> chords(int x, int y, int pieces, int dx, int dy) {
    std::vector<std::string> out;
    for (int k = 0; k < pieces; ++k)
        out.push_back("L " + std::to_string(x + dx * k) + " " + std::to_string(y + dy * k) + " " +
                      std::to_string(x + dx * (k + 1)) + " " + std::to_string(y + dy * (k + 1)) + " 0 2");
    return out;
}

// A ground mark as the depth diagrams draw it at (x, y): nine strokes in
// three groups, each 20 across and 50 down from the ground line, 20 apart
// within a group and the groups 100 apart; strokes from x - 20 to x + 240.
std::vector<std::string> ground_mark(int x, int y) {
    std::vector<std::string> out;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int xs = x + 100 * i + 20 * j;
            out.push_back("L " + std::to_string(xs) + " " + std::to_string(y) + " " + std::to_string(xs - 20) + " " +
                          std::to_string(y + 50) + " 0 2");
        }
    return out;
}

TEST(Legibility, ACurveKeepsClearOfAGroundMarksHatching) {
    struct Case {
        const char* what;
        std::vector<std::string> curve;   // 14 chords unless said
        std::vector<std::string> ground;  // its line and mark
        const char* note;                 // part of the one note expected, "" for none
    };
    // The ground line y 1000 from x 500 to 3000, the mark at x 2000: strokes
    // x 1980 to 2240, y 1000 to 1050. The notes name page places: the
    // figure stands from the body's top, 300 down the page.
    auto ground_at = [](int mark_x) {
        std::vector<std::string> g = {"L  500 1000 3000 1000 0 2"};
        for (const auto& l : ground_mark(mark_x, 1000)) g.push_back(l);
        return g;
    };
    // The same mark turned a quarter on an upright ground line x 2000 (a
    // section figure's): strokes 50 right and 20 up, y 980 to 1240.
    std::vector<std::string> upright = {"L 2000  500 2000 1900 0 2"};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int ys = 1000 + 100 * i + 20 * j;
            upright.push_back("L 2000 " + std::to_string(ys) + " 2050 " + std::to_string(ys - 20) + " 0 2");
        }
    const Case cases[] = {
        // Down x 2110 from y 300 to 1700: across the stroke from (2120, 1000)
        // to (2100, 1050) at its middle, y 1025.
        {"a curve through the hatching", chords(2110, 300, 14, 0, 100), ground_at(2000),
         "(2110,1300-2110,1400)が地盤の記号のハッチ(1980,1300-2240,1350)を横切っています"},
        // The mark at x 2400 (strokes from x 2380): the curve crosses the
        // ground line 270 left of them.
        {"the mark moved clear of the curve", chords(2110, 300, 14, 0, 100), ground_at(2400), ""},
        // Twelve chords of 60 down x 2119 from y 284 to 1004, 4 past the line
        // (the writers truncate to whole units): across the stroke from
        // (2120, 1000) at y 1002.5, 2.5 / 50 = 0.05 of its length from the line.
        {"a curve ending on the ground line", chords(2119, 284, 12, 0, 60), ground_at(2000), ""},
        // Across y 1110 from x 1600 to 3000: through the stroke from (2000,
        // 1120) to (2050, 1100) at x 2025.
        {"a curve through a turned mark", chords(1600, 1110, 14, 100, 0), upright, "(2000,1410-2100,1410)が地盤の記号のハッチ(2000,1280-2050,1540)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_one_note(figure_notes("46 20", {c.ground, c.curve}), c.note, "F.PZK の曲線の線");
    }
}

TEST(Legibility, WhatLiesOutsideItsFrameIsNotDrawn) {
    TempFolder f;
    put(f, "F.PZK", {"F.PZK", "46 10", "K  500  300  100  100    0 2", "INSIDE", "K  500 5000  100  100    0 2", "FAR",
                     "L -3000 -3000 9000 9000 0 2"});
    put(f, "T.PFM", {"T.PFM", "1", "page text"});
    put(f, "CW_01A.PDT", doc({"$0                  F.PZK", "$0  T.PFM"}));
    const Report r = layout_report(f.path());
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_TRUE(find_text(r.pages[0], "INSIDE"));
    EXPECT_FALSE(find_text(r.pages[0], "FAR"));
    for (const Item& item : r.pages[0].items) {
        if (const auto* l = std::get_if<LineItem>(&item)) {
            EXPECT_GE(l->x1, 0) << "the far line was drawn";
        }
    }
    EXPECT_EQ(legibility_notes(r, "").size(), 2u) << joined(legibility_notes(r, ""));
}

TEST(Legibility, NumbersKeepClearOfTheirTableRules) {
    struct Case {
        const char* what;
        const char* align;
        const char* value;
        bool noted;
    };
    // A cell of 6 columns with its four rules.
    const Case cases[] = {
        {"right-aligned with room", "1", "12.5", false},
        {"left-aligned with room", "2", "12.5", false},
        {"centred with room", "3", "12.5", false},
        // Six columns of six: no room for the padding, the number touches both rules.
        {"filling the cell", "1", "12.500", true},
        {"a text without a figure", "1", "abcdef", false},
        // A verdict reads from its sign: "<  12 OK" filling the cell puts
        // the "<" on the left rule.
        {"a comparison sign filling the cell", "2", "<12 OK", true},
        {"a comparison sign with room", "2", "<1 OK", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder f;
        put(f, "TB.PFM", {"TB.PFM", "1,1,0", "6", c.align, "$00", "1111"});
        put(f, "CW_01A.PDT", doc({"$0  TB.PFM", std::string("00  ") + c.value}));
        const Report r = layout_report(f.path());
        const auto notes = legibility_notes(r, "");
        EXPECT_EQ(!notes.empty(), c.noted) << joined(notes);
        if (!notes.empty()) {
            EXPECT_NE(notes[0].text.find("TB.PFM"), std::string::npos);
        }
    }
}

TEST(Legibility, AHeadingGoesOnWithTheBlankLinesAndTheTextAfterIt) {
    TempFolder f;
    put(f, "BL.PFM", {"BL.PFM", "1", ""});
    put(f, "T57.PFM", [] {
        std::vector<std::string> t = {"T57.PFM", "57"};
        for (int i = 0; i < 57; ++i) t.push_back("line");
        return t;
    }());
    put(f, "T2.PFM", {"T2.PFM", "2", "first", "second"});
    // 57 lines, a heading on line 58, a blank on line 59: what the heading
    // heads starts on the next page, and the heading and the blank go with it.
    put(f, "CW_01A.PDT", doc({"$0  T57.PFM", "$M1 next", "$0  BL.PFM", "$0  T2.PFM"}));
    const Report r = layout_report(f.path());
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_TRUE(test::find_block(r.pages[1], BlockKind::Heading));
    EXPECT_FALSE(test::find_block(r.pages[0], BlockKind::Heading));
    EXPECT_TRUE(legibility_notes(r, "").empty()) << joined(legibility_notes(r, ""));
}

}  // namespace
}  // namespace tqr::viewer
