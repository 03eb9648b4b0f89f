/*
 * Turns a page's drawn items into plain geometry: straight segments for strokes and an oriented
 * box for text. Curves are cut into chords, and an item's bounds come from those segments or, for
 * text, from the corners of its box. The page flow uses the bounds to decide whether a figure's
 * item lies within its frame. Page y grows downwards while angles turn counterclockwise, hence the
 * negated sines.
 */
#include <algorithm>
#include <cmath>

#include "vw_geometry.h"

namespace tqr::viewer {

namespace {

constexpr double PI = 3.14159265358979323846;
// Chords of an arc or circle: one every 5 degrees keeps them within 0.1 %
// of the radius of the curve.
constexpr double CHORD_DEGREES = 5;

void curve(double cx, double cy, double r, double start, double sweep, std::vector<Segment>* out) {
    // A sweep of 12 degrees gives 3 chords of 4 degrees; the minimum of 1 keeps a zero sweep from
    // dividing by zero in `at`.
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / CHORD_DEGREES)));
    auto at = [&](int k, double* x, double* y) {
        const double a = (start + sweep * k / n) * PI / 180;
        *x = cx + r * std::cos(a);
        *y = cy - r * std::sin(a);
    };
    double x0, y0;
    at(0, &x0, &y0);
    for (int k = 1; k <= n; ++k) {
        double x1, y1;
        at(k, &x1, &y1);
        out->push_back({x0, y0, x1, y1});
        x0 = x1;
        y0 = y1;
    }
}

}  // namespace

TextBox text_box(const TextItem& t) {
    TextBox b;
    const double a = t.angle * PI / 180;
    b.ox = t.x;
    b.oy = t.y;
    // u runs along the text and v towards the glyphs' tops: at angle 0 they are (1, 0) and (0,
    // -1).
    b.ux = std::cos(a);
    b.uy = -std::sin(a);
    b.vx = -std::sin(a);
    b.vy = -std::cos(a);
    double w = 0;
    for (size_t i = 0; i < t.text.size();) {
        const int n = char_len(t.text, i);
        // A two-byte character takes a full cell, others half: two of the first and three of the
        // second make 3.5 cw.
        w += n == 2 ? t.cw : t.cw / 2;
        i += n;
    }
    b.s1 = w;
    // The painter fits the glyphs' em box into the middle `fill` of the
    // character box; super- and subscripts shrink it and move it up or down.
    const double fit = t.fill;
    // A fill of 0.8 leaves 0.1 to 0.9 of the character height.
    double lo = (1 - fit) / 2, hi = (1 + fit) / 2;
    if (t.shift != 0) {
        const double move = (t.shift > 0 ? SUPER_LIFT : SUB_LIFT) / 100;
        lo = lo * SHIFT_SCALE + move;
        hi = hi * SHIFT_SCALE + move;
    }
    b.h0 = lo * t.ch;
    b.h1 = hi * t.ch;
    return b;
}

// Appends to `out` without clearing it; text adds nothing.
void item_segments(const Item& item, std::vector<Segment>* out) {
    struct V {
        std::vector<Segment>* out;
        void operator()(const TextItem&) const {}
        void operator()(const LineItem& l) const { out->push_back({l.x1, l.y1, l.x2, l.y2}); }
        void operator()(const ArcItem& a) const { curve(a.cx, a.cy, a.r, a.start, a.sweep, out); }
        void operator()(const CircleItem& c) const { curve(c.cx, c.cy, c.r, 0, 360, out); }
        void operator()(const ArrowItem& a) const {
            out->push_back({a.x1, a.y1, a.x2, a.y2});
            const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len = std::hypot(dx, dy);
            // Without a length there is no direction to divide out, so only the shaft remains.
            if (len <= 0) return;
            const double ux = dx / len, uy = dy / len;
            // From (0, 0) to (10, 0) with len 3 and width 2, the head's base corners are (7, 1)
            // and (7, -1).
            const double bx = a.x2 - ux * a.len, by = a.y2 - uy * a.len;
            const double sx = -uy * a.width / 2, sy = ux * a.width / 2;
            out->push_back({a.x2, a.y2, bx + sx, by + sy});
            out->push_back({a.x2, a.y2, bx - sx, by - sy});
            out->push_back({bx + sx, by + sy, bx - sx, by - sy});
        }
    };
    std::visit(V{out}, item);
}

Bounds item_bounds(const Item& item) {
    Bounds b;
    // The first point sets the box, so the page's origin is not drawn into it.
    bool first = true;
    auto add = [&](double x, double y) {
        if (first) {
            b = {x, y, x, y};
            first = false;
            return;
        }
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
    };
    if (const auto* t = std::get_if<TextItem>(&item)) {
        const TextBox box = text_box(*t);
        // Rotated text can have its extremes at any corner, so all four are added.
        for (double s : {box.s0, box.s1})
            for (double h : {box.h0, box.h1}) {
                double x, y;
                box_point(box, s, h, &x, &y);
                add(x, y);
            }
        return b;
    }
    std::vector<Segment> segs;
    item_segments(item, &segs);
    for (const Segment& s : segs) {
        add(s.x1, s.y1);
        add(s.x2, s.y2);
    }
    return b;
}

}  // namespace tqr::viewer
