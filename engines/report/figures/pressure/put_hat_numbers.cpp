// The load numbers of a pressure drawing, written once everything else of
// it is drawn. A number stands at its own place (in its piece, as the
// segment drawing computed it) when nothing drawn runs through it and no
// text lies on it. A thin triangle, or a construction line of a standing
// wave across a piece, can leave no such room there: the number then takes
// the nearest clear place inside its own piece, and when the piece is too
// thin to hold it, the clear place beside the drawing (outside every
// segment, never in another piece) nearest to its piece, so that it reads
// as that piece's number. A number with no clear place within reach keeps
// its own place.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "fig_labels.h"
#include "hat_layout.h"

namespace {

// Search step and reach of a moved number (sheet units).
constexpr int STEP = 10;
constexpr int REACH = 300;
// The drawing area of the turned sheet: inside its frame, beside the title band.
constexpr FigArea AREA{300, 300, 4000, 6200};

struct Offset {
    int dx, dy;
    double d;
};

std::vector<Offset> offsets_by_distance() {
    std::vector<Offset> out;
    for (int dx = -REACH; dx <= REACH; dx += STEP)
        for (int dy = -REACH; dy <= REACH; dy += STEP)
            if (dx != 0 || dy != 0) out.push_back({dx, dy, std::hypot(dx, dy)});
    std::stable_sort(out.begin(), out.end(), [](const Offset& a, const Offset& b) { return a.d < b.d; });
    return out;
}

// The corners of a text's box, and its centre as the fifth point.
struct Corners {
    double x[5], y[5];
};

Corners corners_of(const FigBox& b) {
    Corners c{};
    const double s[5] = {b.s0, b.s1, b.s1, b.s0, (b.s0 + b.s1) / 2};
    const double h[5] = {b.h0, b.h0, b.h1, b.h1, (b.h0 + b.h1) / 2};
    for (int k = 0; k < 5; ++k) {
        c.x[k] = b.ox + s[k] * b.ux + h[k] * b.vx;
        c.y[k] = b.oy + s[k] * b.uy + h[k] * b.vy;
    }
    return c;
}

bool in_piece(const HatPiece& p, double x, double y) {
    bool in = false;
    for (int i = 0, j = p.n - 1; i < p.n; j = i++) {
        if ((p.y[i] > y) == (p.y[j] > y)) continue;
        const double cross = p.x[j] + (y - p.y[j]) * double(p.x[i] - p.x[j]) / double(p.y[i] - p.y[j]);
        if (x < cross) in = !in;
    }
    return in;
}

bool in_box(const FigBox& b, double x, double y) {
    const double s = (x - b.ox) * b.ux + (y - b.oy) * b.uy;
    const double h = (x - b.ox) * b.vx + (y - b.oy) * b.vy;
    return s >= b.s0 && s <= b.s1 && h >= b.h0 && h <= b.h1;
}

bool in_area(const Corners& c) {
    for (int k = 0; k < 4; ++k)
        if (c.x[k] < AREA.left || c.x[k] > AREA.right || c.y[k] < AREA.top || c.y[k] > AREA.bottom) return false;
    return true;
}

bool clear(const FigBox& box, const Corners& c, int cw, const std::vector<FigSeg>& segs,
           const std::vector<FigBox>& texts) {
    const double l = *std::min_element(c.x, c.x + 4) - cw, r = *std::max_element(c.x, c.x + 4) + cw;
    const double t = *std::min_element(c.y, c.y + 4) - cw, b = *std::max_element(c.y, c.y + 4) + cw;
    for (const FigSeg& g : segs) {
        if (std::max(g.x1, g.x2) < l || std::min(g.x1, g.x2) > r || std::max(g.y1, g.y2) < t ||
            std::min(g.y1, g.y2) > b)
            continue;
        if (fig_box_hit(box, g)) return false;
    }
    return std::none_of(texts.begin(), texts.end(), [&](const FigBox& o) { return fig_box_overlap(box, o); });
}

bool within(const HatPiece& p, const Corners& c) {
    for (int k = 0; k < 5; ++k)
        if (!in_piece(p, c.x[k], c.y[k])) return false;
    return true;
}

// Clear of the drawing: no corner in a segment and no segment's corner in
// the box (a box clear of every line holds no part of an outline else).
bool beside(const std::vector<HatPiece>& outlines, const FigBox& box, const Corners& c) {
    for (const HatPiece& p : outlines) {
        for (int k = 0; k < 5; ++k)
            if (in_piece(p, c.x[k], c.y[k])) return false;
        for (int i = 0; i < p.n; ++i)
            if (in_box(box, p.x[i], p.y[i])) return false;
    }
    return true;
}

double point_to_edge(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// How far a box clear of the piece lies from it: the least distance
// between a corner of one and an edge of the other.
double distance_to(const HatPiece& p, const Corners& c) {
    double d = 1e300;
    for (int i = 0; i < p.n; ++i) {
        const int j = (i + 1) % p.n;
        for (int k = 0; k < 4; ++k) {
            const int m = (k + 1) % 4;
            d = std::min(d, point_to_edge(c.x[k], c.y[k], p.x[i], p.y[i], p.x[j], p.y[j]));
            d = std::min(d, point_to_edge(p.x[i], p.y[i], c.x[k], c.y[k], c.x[m], c.y[m]));
        }
    }
    return d;
}

void centroid(const HatPiece& p, double* x, double* y) {
    *x = *y = 0;
    for (int i = 0; i < p.n; ++i) *x += p.x[i], *y += p.y[i];
    if (p.n > 0) *x /= p.n, *y /= p.n;
}

// Whether the box's centre lies nearer the centre of the number's own
// piece than that of any other numbered piece.
bool nearest_own(const HatNumber& n, const std::vector<HatNumber>& all, const Corners& c) {
    double ox, oy;
    centroid(n.piece, &ox, &oy);
    const double own = std::hypot(c.x[4] - ox, c.y[4] - oy);
    for (const HatNumber& m : all) {
        if (&m == &n) continue;
        double mx, my;
        centroid(m.piece, &mx, &my);
        if (std::hypot(c.x[4] - mx, c.y[4] - my) <= own) return false;
    }
    return true;
}

// A place beside the drawing for a number with no room in its piece: the
// one nearest its piece, of those the nearest its own place; never one
// nearer another piece's centre, where it would read as that piece's.
bool place_beside(const HatNumber& n, const FigLabel& t, const std::vector<Offset>& offsets,
                  const HatSegState& st, const std::vector<FigSeg>& segs, const std::vector<FigBox>& texts, int* x,
                  int* y, FigBox* box) {
    double best = 1e300, best_d = 1e300;
    for (const Offset& o : offsets) {
        const FigBox b = fig_label_box(t, n.x + o.dx, n.y + o.dy);
        const Corners c = corners_of(b);
        if (!in_area(c) || !beside(st.outlines, b, c) || !nearest_own(n, st.numbers, c)) continue;
        const double near = std::round(distance_to(n.piece, c));
        if (near > best || (near == best && o.d >= best_d)) continue;
        if (!clear(b, c, t.cw, segs, texts)) continue;
        best = near, best_d = o.d;
        *x = n.x + o.dx, *y = n.y + o.dy, *box = b;
    }
    return best < 1e300;
}

// The nearest clear place inside the number's own piece.
bool place_within(const HatNumber& n, const FigLabel& t, const std::vector<Offset>& offsets,
                  const std::vector<FigSeg>& segs, const std::vector<FigBox>& texts, int* x, int* y, FigBox* box) {
    for (const Offset& o : offsets) {
        const FigBox b = fig_label_box(t, n.x + o.dx, n.y + o.dy);
        const Corners c = corners_of(b);
        if (!in_area(c) || !within(n.piece, c) || !clear(b, c, t.cw, segs, texts)) continue;
        *x = n.x + o.dx, *y = n.y + o.dy, *box = b;
        return true;
    }
    return false;
}

}  // namespace

void put_hat_numbers(FILE* fp, HatSegState& st) {
    if (st.numbers.empty()) return;
    std::vector<FigSeg> segs;
    std::vector<FigBox> texts;
    std::fflush(fp);
    if (const char* name = rep_file_name(fp)) fig_read_ink(name, &segs, &texts);
    const std::vector<Offset> offsets = offsets_by_distance();
    for (const HatNumber& n : st.numbers) {
        FigLabel t;
        t.cw = t.ch = HAT_CS2;
        t.angle = 90;
        t.text = n.text;
        int x = n.x, y = n.y;
        FigBox box = fig_label_box(t, x, y);
        if (!clear(box, corners_of(box), t.cw, segs, texts) &&
            !place_within(n, t, offsets, segs, texts, &x, &y, &box))
            place_beside(n, t, offsets, st, segs, texts, &x, &y, &box);
        pzk_k(fp, x, y, HAT_CS2, HAT_CS2, 90, 2, "%s", n.text.c_str());
        texts.push_back(box);
    }
    st.numbers.clear();
}
