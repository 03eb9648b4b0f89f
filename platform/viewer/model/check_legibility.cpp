// Whether every page of the laid-out report can be read: on the same items
// the painter draws, it finds
//  - a text whose characters stand on another text's characters,
//  - a line of a figure that runs through a text's characters,
//  - what a figure's file puts outside the figure's frame (kept off the page
//    by the layout),
//  - a number or comparison sign of a table closer to one of the table's
//    rules than RULE_PAD,
//  - a heading or caption left alone at the foot of a page,
//  - a diagram's value that reads as another line's: its leader drawn from
//    the wrong side of it, or another member or curve nearer to it than
//    its leader,
//  - a diagram's curve drawn through the hatching of a ground or level
//    mark.
// A text's own underline or leader is not a crossing. Which lines those are
// is decided by the figure's commands alone, not by guessing at intent: a
// line that runs along the text's base line or its top, or that ends at
// them, lies outside the band of its characters and so never counts; a line
// that enters that band, or that meets the text's first or last character in
// its line (where a leader would read as a minus sign or a "1"), does.
// A short bar (at most a character wide) along a text's base line or top
// marks the character it covers (an overbar, as on N for a mean
// value): one over or under a kana or kanji, which never takes one, is a
// mark meant for a letter that landed on the wrong character.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <memory>
#include <tuple>
#include <utility>

#include "segment_clip.h"
#include "vw_geometry.h"
#include "vw_select.h"

namespace tqr::viewer {

namespace {

// Sheet units (100 a line, 50 a column, 0.045 mm each on paper).
constexpr double OVERLAP = 1;         // texts may touch; one more unit is an overlap
constexpr double BAND_INSET = 0.05;   // of the character height: a line along the base line or top is clear
constexpr double END_PAD = 0.1;       // of the character width: a line this close to a text's end runs into it
// Pen widths on paper (mm) by pen number, and sheet units per mm: a heavy
// line (a force) along a text's top or base line covers its characters
// with its own width, where a hairline beside them does not.
constexpr double PEN_MM[7] = {0.25, 0.13, 0.25, 0.5, 0.35, 0.35, 0.6};
constexpr double UNITS_PER_MM = 1 / 0.045;
constexpr double BAR_SLACK = 0.05;    // of the character height: how far off the run a bar still marks it
constexpr double RULE_PAD = 5;        // the least gap between a table's number and its rules
constexpr double DOT_MARGIN = 0.3;    // of a middle dot's box on each side, where it has no ink
constexpr double WAVE_MARGIN = 0.3;   // of a wave dash's height above and below, where it has no ink
// A diagram value's leader, in character heights: its end comes within
// LEADER_TOUCH of the value's characters, or, for a line along their run
// (out of it by at most ALONG_SIN), within LEADER_TOUCH across and
// LEADER_REACH along it of their ends: a value shorter than the room kept
// for it stands off its leader's end by what it leaves. A line shorter
// than LEADER_MIN is a mark, not a leader.
constexpr double LEADER_TOUCH = 0.8;
constexpr double LEADER_REACH = 3;
constexpr double ALONG_SIN = 0.1;
constexpr double NOT_ALONG = 1e6;     // ranks a leader across a value's run after every one along it
constexpr double LEADER_MIN = 0.25;
// In character heights: how far from a line a leader's end still meets it
// (a maximum may lie a little beyond the chords drawn through the curve's
// points either side of it).
constexpr double POINT_TOL = 0.4;
// A line within this of a leader (sheet units) is joined to it.
constexpr double JOIN_TOL = 2;
// In character heights: a member is at least this long.
constexpr double MEMBER_LEN = 5;
// A curve is drawn as at least this many lines end to end.
constexpr size_t CURVE_PIECES = 12;
// A ground or level mark's hatching (sheet units unless said): strokes
// from HATCH_SHORT to HATCH_LONG long (a shorter line is a curve's chord or
// a dash), parallel (the sine between them at most HATCH_SIN_PARALLEL) and
// equal within HATCH_TOL, their ends evenly spaced on a common line (within
// HATCH_TOL) with HATCH_MIN of them at least, slanted to it: the sine of
// the angle between them from HATCH_SIN_MIN to HATCH_SIN_MAX (a scale's
// ticks stand square to their line). A curve crossing a stroke within
// HATCH_END of the stroke's length from either of its ends merely starts or
// ends on the mark's line.
constexpr double HATCH_SHORT = 20;
constexpr double HATCH_LONG = 150;
constexpr double HATCH_TOL = 2;
constexpr double HATCH_SIN_PARALLEL = 0.05;
constexpr size_t HATCH_MIN = 3;
constexpr double HATCH_SIN_MIN = 0.34;   // 20 degrees
constexpr double HATCH_SIN_MAX = 0.985;  // 80 degrees
constexpr double HATCH_END = 0.1;
constexpr double HATCH_GROUP = 2;

struct Text {
    std::shared_ptr<const TextItem> item;   // the run, or its part that is not line art
    TextBox box;
    Bounds bounds;
    int group;   // index into the page's groups, -1 for the page's own texts
};

// Box-drawing characters (row 8 of JIS X 0208) draw the fraction bars and
// the lines of a template's sketch: they are line art, not text. A middle
// dot beside them is not: it is the multiplication sign between a fraction
// and what follows, and must stay clear of the brackets drawn there.
bool box_drawing(const std::string& s, size_t i) {
    return i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0x84 &&
           static_cast<unsigned char>(s[i + 1]) >= 0x9F && static_cast<unsigned char>(s[i + 1]) <= 0xBE;
}
bool middle_dot(const std::string& s, size_t i) {
    return i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0x81 && static_cast<unsigned char>(s[i + 1]) == 0x45;
}
bool wave_dash(const std::string& s, size_t i) {
    return i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0x81 && static_cast<unsigned char>(s[i + 1]) == 0x60;
}

// The parts of a run that are text, each as a run of its own.
std::vector<TextItem> text_parts(const TextItem& t) {
    std::vector<size_t> at;
    for (size_t i = 0; i < t.text.size(); i += char_len(t.text, i)) at.push_back(i);
    std::vector<bool> art(at.size(), false);
    for (size_t k = 0; k < at.size(); ++k) art[k] = box_drawing(t.text, at[k]);
    std::vector<TextItem> out;
    const double c = std::cos(t.angle * 3.14159265358979323846 / 180), s = std::sin(t.angle * 3.14159265358979323846 / 180);
    double adv = 0;
    for (size_t k = 0; k < at.size();) {
        if (art[k]) {
            adv += char_len(t.text, at[k]) == 2 ? t.cw : t.cw / 2;
            ++k;
            continue;
        }
        TextItem part = t;
        part.x = t.x + adv * c;
        part.y = t.y - adv * s;
        part.text.clear();
        for (; k < at.size() && !art[k]; ++k) {
            const int n = char_len(t.text, at[k]);
            part.text += t.text.substr(at[k], n);
            adv += n == 2 ? t.cw : t.cw / 2;
        }
        out.push_back(std::move(part));
    }
    return out;
}

// Hiragana, katakana and kanji: characters that never carry a bar.
bool takes_no_bar(const std::string& s, size_t i) {
    if (i + 1 >= s.size()) return false;
    const unsigned lead = static_cast<unsigned char>(s[i]), trail = static_cast<unsigned char>(s[i + 1]);
    if (lead == 0x82) return trail >= 0x9F;                  // hiragana
    if (lead == 0x83) return trail >= 0x40 && trail <= 0x96;  // katakana
    return lead >= 0x88 && lead <= 0xFC && !(lead >= 0xA0 && lead <= 0xDF);  // kanji
}

bool has_digit(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A comparison sign of a check ("<", ">", "＜", "＞", "≦", "≧"): a table's
// verdict reads from it, so it keeps clear of the rules as a number does.
bool has_comparison(const std::string& s) {
    static const char* const signs[] = {"\x81\x83", "\x81\x84", "\x81\x85", "\x81\x86"};
    for (size_t i = 0; i < s.size(); i += char_len(s, i)) {
        if (s[i] == '<' || s[i] == '>') return true;
        for (const char* sign : signs)
            if (s.compare(i, 2, sign) == 0) return true;
    }
    return false;
}

std::string round_coord(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(v) < 0.5 ? 0.0 : v);
    return buf;
}

class Checker {
public:
    // `continues`: the page's document goes on on the next page.
    Checker(const Page& page, bool continues, std::vector<LayoutNote>* out)
        : page_(page), continues_(continues), out_(out) {}

    void run() {
        gather_texts();
        texts_on_texts();
        lines_through_texts();
        outside_frames();
        numbers_at_rules();
        heading_at_foot();
        values_by_their_points();
        curves_through_hatches();
    }

private:
    const Page& page_;
    const bool continues_;
    std::vector<LayoutNote>* out_;
    std::vector<Text> texts_;
    std::vector<int> owner_;   // page item -> group, -1 for none

    // The same finding once a page (neighbouring cells draw their shared rule twice).
    void note(const std::string& text) {
        if (seen_.insert(text).second) out_->push_back({page_.number, page_.document, text});
    }
    std::set<std::string> seen_;

    std::string where(int group) const {
        return group < 0 ? std::string("本文") : page_.groups[static_cast<size_t>(group)].name;
    }
    static std::string quoted(const TextItem& t) { return "文字「" + t.text + "」"; }
    static std::string line_name(const Item& item) {
        const Bounds b = item_bounds(item);
        const char* kind = std::holds_alternative<ArrowItem>(item)  ? "矢印"
                           : std::holds_alternative<ArcItem>(item)  ? "円弧"
                           : std::holds_alternative<CircleItem>(item) ? "円"
                                                                       : "線";
        return std::string(kind) + "(" + round_coord(b.left) + "," + round_coord(b.top) + "-" +
               round_coord(b.right) + "," + round_coord(b.bottom) + ")";
    }

    // A middle dot alone (a multiplication sign) inks only the middle of
    // its box: a line may pass beside it within its box.
    static void ink_of_a_dot(const TextItem& t, TextBox* box) {
        if (t.text.size() != 2 || !middle_dot(t.text, 0)) return;
        const double w = box->s1 - box->s0, h = box->h1 - box->h0;
        box->s0 += w * DOT_MARGIN;
        box->s1 -= w * DOT_MARGIN;
        box->h0 += h * DOT_MARGIN;
        box->h1 -= h * DOT_MARGIN;
    }

    // A wave dash alone inks only the middle of its height: a bar drawn
    // under it (making it a near-equal sign) passes below its ink.
    static void ink_of_a_wave(const TextItem& t, TextBox* box) {
        if (t.text.size() != 2 || !wave_dash(t.text, 0)) return;
        const double h = box->h1 - box->h0;
        box->h0 += h * WAVE_MARGIN;
        box->h1 -= h * WAVE_MARGIN;
    }

    void gather_texts() {
        owner_.assign(page_.items.size(), -1);
        for (size_t g = 0; g < page_.groups.size(); ++g)
            for (size_t i = page_.groups[g].begin; i < page_.groups[g].end && i < owner_.size(); ++i)
                owner_[i] = static_cast<int>(g);
        for (size_t i = 0; i < page_.items.size(); ++i) {
            const auto* t = std::get_if<TextItem>(&page_.items[i]);
            if (!t || t->text.empty()) continue;
            for (TextItem& part : text_parts(*t)) {
                auto p = std::make_shared<const TextItem>(std::move(part));
                TextBox box = text_box(*p);
                ink_of_a_dot(*p, &box);
                ink_of_a_wave(*p, &box);
                Bounds bounds = item_bounds(Item(*p));
                texts_.push_back({p, box, bounds, owner_[i]});
            }
        }
        std::sort(texts_.begin(), texts_.end(), [](const Text& a, const Text& b) { return a.bounds.top < b.bounds.top; });
    }

    // ---- texts on texts ----------------------------------------------------

    // The corners of a text's band, shrunk by `in` on every side.
    static void corners(const Text& t, double in, double xs[4], double ys[4]) {
        const double s[4] = {t.box.s0 + in, t.box.s1 - in, t.box.s1 - in, t.box.s0 + in};
        const double h[4] = {t.box.h0 + in, t.box.h0 + in, t.box.h1 - in, t.box.h1 - in};
        for (int k = 0; k < 4; ++k) box_point(t.box, s[k], h[k], &xs[k], &ys[k]);
    }

    // Two rectangles overlap unless one of their four edge directions
    // separates them.
    static bool overlap(const Text& a, const Text& b) {
        double ax[4], ay[4], bx[4], by[4];
        corners(a, OVERLAP, ax, ay);
        corners(b, OVERLAP, bx, by);
        const double axes[4][2] = {{a.box.ux, a.box.uy}, {a.box.vx, a.box.vy}, {b.box.ux, b.box.uy}, {b.box.vx, b.box.vy}};
        for (const auto& axis : axes) {
            double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
            for (int k = 0; k < 4; ++k) {
                const double pa = ax[k] * axis[0] + ay[k] * axis[1], pb = bx[k] * axis[0] + by[k] * axis[1];
                amin = std::min(amin, pa);
                amax = std::max(amax, pa);
                bmin = std::min(bmin, pb);
                bmax = std::max(bmax, pb);
            }
            if (amax <= bmin || bmax <= amin) return false;
        }
        return true;
    }

    // The same text written twice at the same place (a node's number once
    // for each member that ends there) draws as one.
    static bool same_text(const Text& a, const Text& b) {
        const TextItem &x = *a.item, &y = *b.item;
        return x.text == y.text && std::fabs(x.x - y.x) < 0.5 && std::fabs(x.y - y.y) < 0.5 &&
               std::fabs(x.cw - y.cw) < 0.5 && std::fabs(x.ch - y.ch) < 0.5 && x.angle == y.angle &&
               x.shift == y.shift;
    }

    void texts_on_texts() {
        for (size_t i = 0; i < texts_.size(); ++i) {
            const Text& a = texts_[i];
            for (size_t j = i + 1; j < texts_.size() && texts_[j].bounds.top < a.bounds.bottom; ++j) {
                const Text& b = texts_[j];
                if (b.bounds.left >= a.bounds.right || a.bounds.left >= b.bounds.right) continue;
                if (same_text(a, b) || !overlap(a, b)) continue;
                note(where(a.group) + " の" + quoted(*a.item) + "と " + where(b.group) + " の" + quoted(*b.item) +
                     "が重なっています");
            }
        }
    }

    // ---- lines through texts -----------------------------------------------

    // Whether the segment runs through the band of the text's characters,
    // or meets its first or last character in its line.
    // A line heavier than the common pen reaches into the band with half
    // its width; the band's insets already leave room for the hairlines.
    static double half_width(int pen) {
        const double mm = PEN_MM[pen >= 0 && pen <= 6 ? pen : 0];
        return mm > PEN_MM[2] ? mm * UNITS_PER_MM / 2 : 0.0;
    }
    static int pen_of(const Item& item) {
        return std::visit([](const auto& i) { return i.pen; }, item);
    }

    static bool crosses(const Text& t, const Segment& g, double half_pen) {
        const TextBox& b = t.box;
        const double ch = b.h1 - b.h0;
        const double cw = t.item->cw;
        const double s0 = b.s0 - END_PAD * cw, s1 = b.s1 + END_PAD * cw;
        // The line's own half width reaches that much further in.
        const double h0 = b.h0 + BAND_INSET * ch - half_pen, h1 = b.h1 - BAND_INSET * ch + half_pen;
        auto local = [&](double x, double y, double* s, double* h) {
            *s = (x - b.ox) * b.ux + (y - b.oy) * b.uy;
            *h = (x - b.ox) * b.vx + (y - b.oy) * b.vy;
        };
        double p0s, p0h, p1s, p1h;
        local(g.x1, g.y1, &p0s, &p0h);
        local(g.x2, g.y2, &p1s, &p1h);
        return tqr::geom::segment_enters_box(p0s, p0h, p1s, p1h, s0, s1, h0, h1);
    }

    // The character of the text that a bar along its base line or top
    // marks while it leaves others of the run unmarked: one that takes no
    // bar (empty when none). `over` tells which side.
    static std::string misplaced_bar(const Text& t, const Segment& g, bool* over) {
        const TextBox& b = t.box;
        const double ch = t.item->ch;
        auto local = [&](double x, double y, double* s, double* h) {
            *s = (x - b.ox) * b.ux + (y - b.oy) * b.uy;
            *h = (x - b.ox) * b.vx + (y - b.oy) * b.vy;
        };
        double s0, h0, s1, h1;
        local(g.x1, g.y1, &s0, &h0);
        local(g.x2, g.y2, &s1, &h1);
        if (std::fabs(h1 - h0) > BAR_SLACK * ch) return {};  // not along the run
        const double h = (h0 + h1) / 2;
        const bool under = h >= -BAR_SLACK * ch && h <= b.h0 + BAND_INSET * (b.h1 - b.h0);
        *over = h <= ch * (1 + BAR_SLACK) && h >= b.h1 - BAND_INSET * (b.h1 - b.h0);
        if (!under && !*over) return {};
        const double lo = std::min(s0, s1), hi = std::max(s0, s1);
        if (hi - lo > t.item->cw) return {};  // a mark is at most a character wide; longer is a rule or a leader
        const std::string& text = t.item->text;
        double at = 0;
        for (size_t i = 0; i < text.size();) {
            const int n = char_len(text, i);
            const double w = n == 2 ? t.item->cw : t.item->cw / 2;
            const double covered = std::min(hi, at + w) - std::max(lo, at);
            if (covered >= w / 2 && takes_no_bar(text, i)) return text.substr(i, static_cast<size_t>(n));
            at += w;
            i += static_cast<size_t>(n);
        }
        return {};
    }

    void lines_through_texts() {
        std::vector<Segment> segs;
        for (size_t g = 0; g < page_.groups.size(); ++g) {
            const ItemGroup& group = page_.groups[g];
            if (!group.figure) continue;
            for (size_t i = group.begin; i < group.end; ++i) {
                const Item& item = page_.items[i];
                if (std::holds_alternative<TextItem>(item)) continue;
                segs.clear();
                item_segments(item, &segs);
                const Bounds lb = item_bounds(item);
                const double half_pen = half_width(pen_of(item));
                for (const Text& t : texts_) {
                    // A bar under a lone wave dash makes it a near-equal
                    // sign: drawn close to it on purpose, whatever its pen.
                    const bool sign = t.item->text.size() == 2 && wave_dash(t.item->text, 0);
                    if (t.bounds.top > lb.bottom + t.item->cw) break;
                    if (t.bounds.bottom < lb.top - t.item->cw || t.bounds.left > lb.right + t.item->cw ||
                        t.bounds.right < lb.left - t.item->cw)
                        continue;
                    const bool hit = std::any_of(segs.begin(), segs.end(), [&](const Segment& s) { return crosses(t, s, sign ? 0.0 : half_pen); });
                    if (hit) {
                        note(group.name + " の" + line_name(item) + "が " + where(t.group) + " の" + quoted(*t.item) +
                             "に掛かっています");
                        continue;
                    }
                    if (!std::holds_alternative<LineItem>(item) || segs.size() != 1) continue;
                    bool over = false;
                    const std::string c = misplaced_bar(t, segs[0], &over);
                    if (c.empty()) continue;
                    note(group.name + " の" + line_name(item) + "が " + where(t.group) + " の" + quoted(*t.item) +
                         "の「" + c + "」の" + (over ? "上" : "下") + "に引かれています");
                }
            }
        }
    }

    // ---- figures' frames ---------------------------------------------------

    void outside_frames() {
        for (const ItemGroup& g : page_.groups)
            for (const Item& item : g.outside) {
                const auto* t = std::get_if<TextItem>(&item);
                note(g.name + " の" + (t ? quoted(*t) : line_name(item)) + "が図の枠(" + round_coord(g.left) + "," +
                     round_coord(g.top) + "-" + round_coord(g.right) + "," + round_coord(g.bottom) +
                     ")の外にあります");
            }
    }

    // ---- numbers and table rules -------------------------------------------

    // The gap between a text's characters and a rule (negative when the
    // rule runs through them); a rule beside the text, not level with it,
    // leaves no gap to count.
    static bool gap_to_rule(const Bounds& t, const LineItem& r, double* gap) {
        if (r.x1 == r.x2) {
            const double y1 = std::min(r.y1, r.y2), y2 = std::max(r.y1, r.y2);
            if (y2 <= t.top || y1 >= t.bottom) return false;
            *gap = std::max(t.left - r.x1, r.x1 - t.right);
            return true;
        }
        if (r.y1 == r.y2) {
            const double x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2);
            if (x2 <= t.left || x1 >= t.right) return false;
            *gap = std::max(t.top - r.y1, r.y1 - t.bottom);
            return true;
        }
        return false;  // a diagonal crosses a cell on purpose
    }

    void numbers_at_rules() {
        for (size_t g = 0; g < page_.groups.size(); ++g) {
            const ItemGroup& group = page_.groups[g];
            if (!group.table) continue;
            for (const Text& t : texts_) {
                if (t.group != static_cast<int>(g) || !(has_digit(t.item->text) || has_comparison(t.item->text))) continue;
                for (size_t i = group.begin; i < group.end; ++i) {
                    const auto* r = std::get_if<LineItem>(&page_.items[i]);
                    double gap = 0;
                    if (!r || !gap_to_rule(t.bounds, *r, &gap) || gap >= RULE_PAD) continue;
                    char buf[32];
                    std::snprintf(buf, sizeof buf, "%.0f", gap);
                    note(group.name + " の数値「" + t.item->text + "」と" + line_name(page_.items[i]) +
                         "の間が狭すぎます(" + buf + ")");
                }
            }
        }
    }

    // ---- values and their points ------------------------------------------

    // A diagram's value names a point of a curve, the end of its leader: a
    // single straight line with one end at the value's characters and one
    // on the curve (a chain of many short lines). Either the leader runs
    // from that point along the value (under it or to its far end), or the
    // value stands beyond the point and the leader comes to it from a
    // member (the ordinate of a frame's diagram). A reader takes a value for
    // the line its leader leads to and for the line nearest to it, so
    //  - a leader that runs from the point away from its value ends at a
    //    drawn line (one drawn from the wrong side of its value ends in the
    //    empty paper, as for a pinned-head maximum right of its point whose
    //    leader ran left across the fixed-head curve),
    //  - no curve, and no member ending at the value, that is not joined to
    //    the leader stands nearer to the value than the leader does (a head
    //    moment put over the head of the other pile).
    // The lines of a figure come as chains: a member or a curve is drawn as
    // lines each starting where the one before ended, in one pen.
    struct Chain {
        std::vector<Segment> segs;
        bool lines = true;  // drawn as lines (not an arrow, arc or circle)
        double length = 0;
        bool curve() const { return lines && segs.size() >= CURVE_PIECES; }
    };

    std::vector<Chain> chains_of(const ItemGroup& group) const {
        std::vector<Chain> out;
        const LineItem* last = nullptr;
        for (size_t i = group.begin; i < group.end && i < page_.items.size(); ++i) {
            const Item& item = page_.items[i];
            if (std::holds_alternative<TextItem>(item)) continue;
            const auto* l = std::get_if<LineItem>(&item);
            const bool goes_on = l && last && last->pen == l->pen && std::fabs(last->x2 - l->x1) <= 1 &&
                                 std::fabs(last->y2 - l->y1) <= 1;
            if (!goes_on) out.push_back({{}, l != nullptr, 0});
            const size_t from = out.back().segs.size();
            item_segments(item, &out.back().segs);
            for (size_t k = from; k < out.back().segs.size(); ++k) {
                const Segment& g = out.back().segs[k];
                out.back().length += std::hypot(g.x2 - g.x1, g.y2 - g.y1);
            }
            last = l;
        }
        return out;
    }

    // A value's characters without the blanks around them, in its box's axes.
    static TextBox ink_box(const Text& t) {
        TextBox b = t.box;
        const std::string& s = t.item->text;
        double at = 0, first = -1, end = 0;
        for (size_t i = 0; i < s.size();) {
            const int n = char_len(s, i);
            const double w = n == 2 ? t.item->cw : t.item->cw / 2;
            if (s[i] != ' ') {
                if (first < 0) first = at;
                end = at + w;
            }
            at += w;
            i += static_cast<size_t>(n);
        }
        b.s0 = first < 0 ? 0 : first;
        b.s1 = first < 0 ? 0 : end;
        return b;
    }

    static double box_point_distance(const TextBox& b, double x, double y) {
        const double s = (x - b.ox) * b.ux + (y - b.oy) * b.uy, h = (x - b.ox) * b.vx + (y - b.oy) * b.vy;
        const double ds = s < b.s0 ? b.s0 - s : (s > b.s1 ? s - b.s1 : 0.0);
        const double dh = h < b.h0 ? b.h0 - h : (h > b.h1 ? h - b.h1 : 0.0);
        return std::hypot(ds, dh);
    }

    static double point_segment_distance(double px, double py, const Segment& g) {
        const double dx = g.x2 - g.x1, dy = g.y2 - g.y1, len2 = dx * dx + dy * dy;
        const double u = len2 > 0 ? std::clamp(((px - g.x1) * dx + (py - g.y1) * dy) / len2, 0.0, 1.0) : 0.0;
        return std::hypot(px - (g.x1 + u * dx), py - (g.y1 + u * dy));
    }

    // Where two segments cross, strictly inside both (none for parallels
    // or a segment without length).
    static bool crossing(const Segment& a, const Segment& b, double* x, double* y) {
        const double rx = a.x2 - a.x1, ry = a.y2 - a.y1, sx = b.x2 - b.x1, sy = b.y2 - b.y1;
        const double den = rx * sy - ry * sx;
        if (std::fabs(den) <= 1e-9 * std::hypot(rx, ry) * std::hypot(sx, sy)) return false;
        const double qx = b.x1 - a.x1, qy = b.y1 - a.y1;
        const double t = (qx * sy - qy * sx) / den, u = (qx * ry - qy * rx) / den;
        if (t <= 0 || t >= 1 || u <= 0 || u >= 1) return false;
        *x = a.x1 + t * rx;
        *y = a.y1 + t * ry;
        return true;
    }

    static double segment_distance(const Segment& a, const Segment& b) {
        double x, y;
        if (crossing(a, b, &x, &y)) return 0;
        return std::min({point_segment_distance(a.x1, a.y1, b), point_segment_distance(a.x2, a.y2, b),
                         point_segment_distance(b.x1, b.y1, a), point_segment_distance(b.x2, b.y2, a)});
    }

    static double box_segment_distance(const TextBox& b, const Segment& g) {
        auto local = [&](double x, double y, double* s, double* h) {
            *s = (x - b.ox) * b.ux + (y - b.oy) * b.uy;
            *h = (x - b.ox) * b.vx + (y - b.oy) * b.vy;
        };
        double p0s, p0h, p1s, p1h;
        local(g.x1, g.y1, &p0s, &p0h);
        local(g.x2, g.y2, &p1s, &p1h);
        if (tqr::geom::segment_enters_box(p0s, p0h, p1s, p1h, b.s0, b.s1, b.h0, b.h1)) return 0;
        double best = std::min(box_point_distance(b, g.x1, g.y1), box_point_distance(b, g.x2, g.y2));
        const double s[4] = {b.s0, b.s1, b.s1, b.s0}, h[4] = {b.h0, b.h0, b.h1, b.h1};
        for (int k = 0; k < 4; ++k) {
            double x, y;
            box_point(b, s[k], h[k], &x, &y);
            best = std::min(best, point_segment_distance(x, y, g));
        }
        return best;
    }

    static bool on_chain(double x, double y, const Chain& c, double tol) {
        return std::any_of(c.segs.begin(), c.segs.end(),
                           [&](const Segment& s) { return point_segment_distance(x, y, s) <= tol; });
    }

    void values_by_their_points() {
        for (size_t g = 0; g < page_.groups.size(); ++g) {
            const ItemGroup& group = page_.groups[g];
            if (!group.figure) continue;
            const std::vector<Chain> chains = chains_of(group);
            if (std::none_of(chains.begin(), chains.end(), [](const Chain& c) { return c.curve(); })) continue;
            for (const Text& t : texts_) {
                if (t.group != static_cast<int>(g) || !has_digit(t.item->text)) continue;
                const TextBox box = ink_box(t);
                // Of the lines that may be its leader, the one nearest to
                // it and to its curve; one along its run first: a value
                // is written along its leader, one that merely stands on
                // another line reads as its own leader's.
                size_t leader = chains.size();
                double nearest = 1e300;
                for (size_t c = 0; c < chains.size(); ++c) {
                    double d = leader_gap(t, box, chains, c);
                    if (d < 0) continue;
                    if (!along(box, chains[c].segs[0])) d += NOT_ALONG;
                    if (d < nearest) nearest = d, leader = c;
                }
                if (leader < chains.size()) check_leader(group, t, box, chains, leader);
            }
        }
    }

    // How far the point is from the nearest curve.
    static double curve_gap(double x, double y, const std::vector<Chain>& chains) {
        double best = 1e300;
        for (const Chain& c : chains)
            if (c.curve())
                for (const Segment& s : c.segs) best = std::min(best, point_segment_distance(x, y, s));
        return best;
    }
    static bool on_curve(double x, double y, const std::vector<Chain>& chains, double tol) {
        return curve_gap(x, y, chains) <= tol;
    }

    // Whether the line runs along the text's run.
    static bool along(const TextBox& box, const Segment& l) {
        const double len = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        return len > 0 && std::fabs(((l.x2 - l.x1) * box.uy - (l.y2 - l.y1) * box.ux) / len) <= ALONG_SIN;
    }

    // Whether one end of the line is at the value's characters.
    static bool at_value(const TextBox& box, const Segment& l, double ch) {
        if (std::min(box_point_distance(box, l.x1, l.y1), box_point_distance(box, l.x2, l.y2)) <= LEADER_TOUCH * ch)
            return true;
        if (!along(box, l)) return false;
        for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
            const double s = (x - box.ox) * box.ux + (y - box.oy) * box.uy, h = (x - box.ox) * box.vx + (y - box.oy) * box.vy;
            if (h >= box.h0 - LEADER_TOUCH * ch && h <= box.h1 + LEADER_TOUCH * ch && s >= box.s0 - LEADER_REACH * ch &&
                s <= box.s1 + LEADER_REACH * ch)
                return true;
        }
        return false;
    }

    // When the chain is a single line with one end at the value and one on
    // a curve, how far it is from the value and its end from the curve;
    // else -1.
    double leader_gap(const Text& t, const TextBox& box, const std::vector<Chain>& chains, size_t c) const {
        if (!chains[c].lines || chains[c].segs.size() != 1) return -1;
        const Segment& leader = chains[c].segs[0];
        const double ch = t.item->ch, tol = POINT_TOL * ch;
        if (std::hypot(leader.x2 - leader.x1, leader.y2 - leader.y1) < LEADER_MIN * ch) return -1;
        if (!at_value(box, leader, ch)) return -1;
        const double gap = box_segment_distance(box, leader);
        if (gap == 0) return -1;  // a line through the text, noted as such
        const double to_curve = std::min(curve_gap(leader.x1, leader.y1, chains), curve_gap(leader.x2, leader.y2, chains));
        return to_curve <= tol ? gap + to_curve : -1;
    }

    void check_leader(const ItemGroup& group, const Text& t, const TextBox& box, const std::vector<Chain>& chains,
                      size_t own) {
        const Segment& leader = chains[own].segs[0];
        const double tol = POINT_TOL * t.item->ch;
        // P, its point on a curve (the end away from the value when both
        // are on one), and Q, its other end.
        const bool first_on = on_curve(leader.x1, leader.y1, chains, tol);
        const bool second_on = on_curve(leader.x2, leader.y2, chains, tol);
        const bool p_first = first_on && (!second_on || box_point_distance(box, leader.x1, leader.y1) >=
                                                            box_point_distance(box, leader.x2, leader.y2));
        const Segment pq = p_first ? leader : Segment{leader.x2, leader.y2, leader.x1, leader.y1};
        const std::string value = group.name + " の数値「" + t.item->text + "」";
        if (leads_away(box, pq, chains, own, tol)) {
            note(value + "の引出線" + segment_name(leader) + "が値の点から値と反対の側へ引かれています");
            return;
        }
        if (const Segment* g = nearer_line(box, leader, chains, own, t.item->ch))
            note(value + "が自分の引出線" + segment_name(leader) + "より線" + segment_name(*g) + "の近くにあります");
    }

    // Whether the leader from P (x1, y1) to Q (x2, y2) runs away from the
    // value (its characters reach no further along it than P) and ends at
    // nothing drawn.
    static bool leads_away(const TextBox& box, const Segment& pq, const std::vector<Chain>& chains, size_t own,
                           double tol) {
        const double length = std::hypot(pq.x2 - pq.x1, pq.y2 - pq.y1);
        const double ux = (pq.x2 - pq.x1) / length, uy = (pq.y2 - pq.y1) / length;
        double reach = -1e300;
        const double s[4] = {box.s0, box.s1, box.s1, box.s0}, h[4] = {box.h0, box.h0, box.h1, box.h1};
        for (int k = 0; k < 4; ++k) {
            double x, y;
            box_point(box, s[k], h[k], &x, &y);
            reach = std::max(reach, (x - pq.x1) * ux + (y - pq.y1) * uy);
        }
        if (reach > tol) return false;
        for (size_t c = 0; c < chains.size(); ++c)
            if (c != own && on_chain(pq.x2, pq.y2, chains[c], tol)) return false;
        return true;
    }

    // A line of a curve, or of a member that ends at the value, not joined
    // to the leader and nearer to the value than the leader.
    static const Segment* nearer_line(const TextBox& box, const Segment& leader, const std::vector<Chain>& chains,
                                      size_t own, double ch) {
        const double mine = box_segment_distance(box, leader);
        for (size_t c = 0; c < chains.size(); ++c) {
            const Chain& other = chains[c];
            if (c == own || other.length < MEMBER_LEN * ch) continue;
            const Segment& a = other.segs.front();
            const Segment& z = other.segs.back();
            const bool ends_here = box_point_distance(box, a.x1, a.y1) <= LEADER_TOUCH * ch ||
                                   box_point_distance(box, z.x2, z.y2) <= LEADER_TOUCH * ch;
            if (!other.curve() && !ends_here) continue;
            // A single line along the value's run is another value's leader
            // beside its own (two maxima at one depth), not a member.
            if (other.lines && other.segs.size() == 1 && along(box, a)) continue;
            const bool joined = std::any_of(other.segs.begin(), other.segs.end(),
                                            [&](const Segment& g) { return segment_distance(g, leader) <= JOIN_TOL; });
            if (joined) continue;
            for (const Segment& g : other.segs)
                if (box_segment_distance(box, g) < mine) return &g;
        }
        return nullptr;
    }

    static std::string segment_name(const Segment& s) {
        return "(" + round_coord(s.x1) + "," + round_coord(s.y1) + "-" + round_coord(s.x2) + "," + round_coord(s.y2) + ")";
    }

    // ---- curves through a ground mark's hatching ---------------------------

    // A ground (or level) mark hangs short parallel strokes of one length,
    // evenly spaced and slanted, from its line; a diagram's curve drawn
    // through them hides both the ground and its own values there. Which
    // strokes are a mark's is read from the figure's lines alone.
    struct Stroke {
        Segment seg;     // turned one way for all strokes of a direction
        double dx, dy;   // its unit direction
        double length;
    };

    static bool parallel_equal(const Stroke& a, const Stroke& b) {
        return std::fabs(a.dx * b.dy - a.dy * b.dx) <= HATCH_SIN_PARALLEL &&
               std::fabs(a.length - b.length) <= HATCH_TOL;
    }

    // The strokes of the group's marks, each mark a list of strokes.
    std::vector<std::vector<Stroke>> hatches_of(const ItemGroup& group) const {
        std::vector<Stroke> strokes;
        for (size_t i = group.begin; i < group.end && i < page_.items.size(); ++i) {
            const auto* l = std::get_if<LineItem>(&page_.items[i]);
            if (!l) continue;
            Segment g{l->x1, l->y1, l->x2, l->y2};
            // One way for every stroke of a direction, so that their first
            // ends lie on one line and their second on another.
            if (g.x2 < g.x1 || (g.x2 == g.x1 && g.y2 < g.y1)) g = {g.x2, g.y2, g.x1, g.y1};
            const double len = std::hypot(g.x2 - g.x1, g.y2 - g.y1);
            if (len < HATCH_SHORT || len > HATCH_LONG) continue;
            strokes.push_back({g, (g.x2 - g.x1) / len, (g.y2 - g.y1) / len, len});
        }
        // A stroke is a mark's when it is one of three evenly spaced along a
        // line slanted to them: b's end as far on from a's as c's from b's.
        std::vector<bool> in(strokes.size(), false);
        auto at = [](const Stroke& s, double x, double y) {
            return std::fabs(s.seg.x1 - x) <= HATCH_TOL && std::fabs(s.seg.y1 - y) <= HATCH_TOL;
        };
        for (size_t a = 0; a < strokes.size(); ++a)
            for (size_t b = 0; b < strokes.size(); ++b) {
                const Stroke &A = strokes[a], &B = strokes[b];
                if (a == b || !parallel_equal(A, B)) continue;
                const double vx = B.seg.x1 - A.seg.x1, vy = B.seg.y1 - A.seg.y1, step = std::hypot(vx, vy);
                if (step <= HATCH_TOL || step > A.length) continue;
                const double sine = std::fabs(A.dx * vy - A.dy * vx) / step;
                if (sine < HATCH_SIN_MIN || sine > HATCH_SIN_MAX) continue;
                for (size_t c = 0; c < strokes.size(); ++c)
                    if (c != a && c != b && parallel_equal(A, strokes[c]) &&
                        at(strokes[c], B.seg.x1 + vx, B.seg.y1 + vy)) {
                        in[a] = in[b] = in[c] = true;
                    }
            }
        // A mark: its strokes, each within HATCH_GROUP stroke lengths of
        // another (a mark may draw its strokes in groups a little further
        // apart than one stroke's length).
        std::vector<std::vector<Stroke>> marks;
        std::vector<bool> taken(strokes.size(), false);
        for (size_t s = 0; s < strokes.size(); ++s) {
            if (!in[s] || taken[s]) continue;
            std::vector<size_t> mark = {s};
            taken[s] = true;
            for (size_t k = 0; k < mark.size(); ++k)
                for (size_t o = 0; o < strokes.size(); ++o) {
                    const Stroke &m = strokes[mark[k]], &n = strokes[o];
                    if (!in[o] || taken[o] || !parallel_equal(m, n) ||
                        std::hypot(n.seg.x1 - m.seg.x1, n.seg.y1 - m.seg.y1) > HATCH_GROUP * m.length)
                        continue;
                    taken[o] = true;
                    mark.push_back(o);
                }
            if (mark.size() < HATCH_MIN) continue;
            marks.emplace_back();
            for (size_t k : mark) marks.back().push_back(strokes[k]);
        }
        return marks;
    }

    // Whether the curve's line crosses the stroke away from its ends.
    static bool through_stroke(const Segment& line, const Stroke& s) {
        double x, y;
        if (!crossing(line, s.seg, &x, &y)) return false;
        const double u = ((x - s.seg.x1) * s.dx + (y - s.seg.y1) * s.dy) / s.length;
        return u > HATCH_END && u < 1 - HATCH_END;
    }

    static std::string mark_name(const std::vector<Stroke>& mark) {
        Bounds b{1e300, 1e300, -1e300, -1e300};
        for (const Stroke& s : mark) {
            b.left = std::min({b.left, s.seg.x1, s.seg.x2});
            b.top = std::min({b.top, s.seg.y1, s.seg.y2});
            b.right = std::max({b.right, s.seg.x1, s.seg.x2});
            b.bottom = std::max({b.bottom, s.seg.y1, s.seg.y2});
        }
        return "(" + round_coord(b.left) + "," + round_coord(b.top) + "-" + round_coord(b.right) + "," +
               round_coord(b.bottom) + ")";
    }

    void curves_through_hatches() {
        for (const ItemGroup& group : page_.groups) {
            if (!group.figure) continue;
            const std::vector<Chain> chains = chains_of(group);
            if (std::none_of(chains.begin(), chains.end(), [](const Chain& c) { return c.curve(); })) continue;
            const auto marks = hatches_of(group);
            for (const Chain& c : chains) {
                if (!c.curve()) continue;
                for (const auto& mark : marks) {
                    const auto hit = std::find_if(c.segs.begin(), c.segs.end(), [&](const Segment& g) {
                        return std::any_of(mark.begin(), mark.end(), [&](const Stroke& s) { return through_stroke(g, s); });
                    });
                    if (hit != c.segs.end())
                        note(group.name + " の曲線の線" + segment_name(*hit) + "が地盤の記号のハッチ" + mark_name(mark) +
                             "を横切っています");
                }
            }
        }
    }

    // ---- headings ----------------------------------------------------------

    // A heading or caption with nothing drawn under it on its page while
    // its document goes on on the next page: what it heads went there.
    void heading_at_foot() {
        if (!continues_) return;
        for (const Block& b : page_.blocks) {
            if (b.kind != BlockKind::Heading && b.kind != BlockKind::Caption) continue;
            const double line_end = b.top + LINE;
            const bool below = std::any_of(page_.items.begin(), page_.items.end(), [&](const Item& item) {
                const Bounds r = item_bounds(item);
                return r.bottom > line_end + 1 && r.top < BODY_BOTTOM;
            });
            if (!below) note("見出し「" + b.name + "」の後の内容が次のページにあります");
        }
    }
};

}  // namespace

std::vector<LayoutNote> legibility_notes(const Report& report, const std::string& asked) {
    std::vector<LayoutNote> out;
    for (const Page* p : document_pages(report, asked)) {
        const size_t i = static_cast<size_t>(p - report.pages.data());
        const bool continues = i + 1 < report.pages.size() && report.pages[i + 1].document == p->document;
        Checker(*p, continues, &out).run();
    }
    return out;
}

}  // namespace tqr::viewer
