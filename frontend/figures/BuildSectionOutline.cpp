// The schematic's model: the superstructure outline, then one block of
// points and segments per pile row. Each row is built into a block of its
// own first and appended only when every construction succeeded, so a row
// with undefined geometry is left out whole and never leaves points behind.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "CalTool.h"
#include "Marume.h"
#include "Project_input.h"
#include "Section_view.h"

namespace figures {

namespace {

// The value of pi the angles are converted with.
constexpr double Pi = 3.14159265358979;
// Half the length of the horizontal lines handed to the intersection.
constexpr double Line_half = 100;
// How far below the seabed the pile outline reaches, for the extents only.
constexpr double Below_bed = 1;

// Line styles of the segments.
constexpr int16_t Solid = 0;
constexpr int16_t Dotted = 2;
constexpr int16_t Dash_dot = 3;

struct Point {
    double x = 0, y = 0;
};

struct Segment {
    int16_t p1, p2, style, kind;  // p1, p2 within the row's block
};

// Points of the largest row: the body of case C and the joint.
constexpr int Block_points = 22;

// One pile row under construction: its points P0 .. P(used - 1) and its
// segments.
struct Block {
    std::array<Point, Block_points> P{};
    int16_t used = 0;
    std::vector<Segment> seg;
    bool ok = true;  // false as soon as one construction failed

    void line(int16_t a, int16_t b, int16_t style, int16_t kind) { seg.push_back({a, b, style, kind}); }
};

// The horizontal line at elevation e as a segment for the intersection.
struct Level_line {
    Point a, b;
};
Level_line at_level(double e) { return {{-Line_half, e}, {Line_half, e}}; }

void intersect(Block& b, const Level_line& l, const Point& p, const Point& q, Point& out) {
    if (CalTool::funIntersect(l.a.x, l.a.y, l.b.x, l.b.y, p.x, p.y, q.x, q.y, out.x, out.y) < 0) b.ok = false;
}

void offset(Block& b, const Point& p, const Point& q, double d, Point& out) {
    if (CalTool::funOffset(p.x, p.y, q.x, q.y, d, out.x, out.y) < 0) b.ok = false;
}

// The pile row's own values.
struct Row {
    double L = 0;      // length below the superstructure underside
    double w = 0;      // half width
    double theta = 0;  // direction of the axis from head to tip
};

// The half width of the pile as drawn; nothing for a row that cannot be
// drawn (a length, embedment or width that is negative or zero where the
// pile needs it, an axis at or beyond the horizontal).
std::optional<Row> row_values(const Project_input& d, int i) {
    Row r;
    r.L = d.Kui_len[i] - d.Kui_embed[i];
    if (d.Pile_kind == 0) r.w = d.Kui_dia[i] / 1000 / 2;
    else if (d.Hsec_dir[i] == 0) r.w = d.Hsec_h[i] / 1000 / 2;
    else r.w = d.Hsec_b[i] / 1000 / 2;
    const double angle = d.Kui_angle[i];
    if (!(r.L > 0) || !(d.Kui_embed[i] >= 0) || !(r.w >= 0) || !(std::abs(angle) < 90)) return std::nullopt;
    if (d.Pile_kind == 0 && !(r.w > 0)) return std::nullopt;
    r.theta = (270 - angle) * Pi / 180;
    return r;
}

bool has_second_thickness(double t2) {
    if (!std::isfinite(t2)) return false;
    try {
        return Marume::funMarume(t2, 0.001, 0) > 0;
    } catch (const std::overflow_error&) {
        return t2 > 0;  // far beyond the rounding's range: its sign decides
    }
}

enum class Body { A, B, C };

// Step 5.4, case B: the wall of type 3 in front of the pile's front edge.
void wall_in_front_of_pile(Block& b, const Project_input& d, const Level_line& B1) {
    auto& P = b.P;
    const double a = d.CW_dim[0];
    intersect(b, at_level(d.Level[2]), P[7], P[5], P[12]);
    offset(b, P[7], P[12], -a, P[13]);
    Point T;
    offset(b, P[12], P[7], +a, T);
    intersect(b, B1, T, P[13], P[14]);
    b.line(12, 13, Solid, Kind_body);
    b.line(13, 14, Solid, Kind_body);
    b.line(7, 5, Solid, Kind_to_tip);
    b.line(5, 6, Solid, Kind_to_tip);
    b.line(6, 8, Solid, Kind_to_tip);
    b.line(2, 9, Dash_dot, Kind_below_bed);
    b.line(7, 10, Solid, Kind_below_bed);
    b.line(8, 11, Solid, Kind_below_bed);
}

// Step 5.4, case C: the wall placed by its distance from the pile axis,
// the pile edges dotted inside it.
void wall_around_pile(Block& b, const Project_input& d, const Level_line& B1, const Row& r) {
    auto& P = b.P;
    const double y_head = d.Jbk_y[0] + d.Level[1];
    const double fall = P[1].y - P[0].y;
    // No vertical extent below the head (a horizontal axis): no wall bottom.
    if (!(std::abs(fall) > 0)) {
        b.ok = false;
        return;
    }
    P[12] = {P[0].x + (P[1].x - P[0].x) / fall * (d.Level[2] - y_head), d.Level[2]};
    const double D = d.CW_pile_dist;
    double t = d.CW_dim[0] + d.CW_dim[1];
    if (d.CW_type == 5) t += d.CW_dim[2];
    offset(b, P[0], P[12], -r.w, P[13]);
    offset(b, P[0], P[12], +r.w, P[14]);
    offset(b, P[0], P[12], -D, P[15]);
    offset(b, P[0], P[12], t - D, P[16]);
    Point T1, T2;
    offset(b, P[12], P[0], D, T1);
    offset(b, P[12], P[0], -(t - D), T2);
    intersect(b, B1, T1, P[15], P[17]);
    intersect(b, B1, T2, P[16], P[18]);
    b.line(17, 15, Solid, Kind_body);
    b.line(15, 16, Solid, Kind_body);
    b.line(16, 18, Solid, Kind_body);
    b.line(7, 13, Dotted, Kind_body);
    b.line(8, 14, Dotted, Kind_body);
    b.line(13, 5, Solid, Kind_to_tip);
    b.line(5, 6, Solid, Kind_to_tip);
    b.line(6, 14, Solid, Kind_to_tip);
    b.line(2, 9, Dash_dot, Kind_below_bed);
    b.line(13, 10, Solid, Kind_below_bed);
    b.line(14, 11, Solid, Kind_below_bed);
}

// Step 5.4, case A: the bare pile.
void bare_pile(Block& b) {
    b.line(7, 5, Solid, Kind_to_tip);
    b.line(5, 6, Solid, Kind_to_tip);
    b.line(6, 8, Solid, Kind_to_tip);
    b.line(2, 9, Dash_dot, Kind_below_bed);
    b.line(7, 10, Solid, Kind_below_bed);
    b.line(8, 11, Solid, Kind_below_bed);
}

// Step 5.3: the heads cut level: the front row at its rear top corner, the
// rear row at its front top corner (the lower one when the pile leans away
// from the other row; a front pile leaning to the rear is cut at its higher
// corner, its axis top moving up along the axis).
void cut_head(Block& b, int i) {
    auto& P = b.P;
    if (i == 0) {
        const Level_line cut = at_level(P[4].y);
        intersect(b, cut, P[0], P[2], P[2]);
        intersect(b, cut, P[3], P[7], P[3]);
    } else {
        const Level_line cut = at_level(P[3].y);
        intersect(b, cut, P[0], P[2], P[2]);
        intersect(b, cut, P[4], P[8], P[4]);
    }
}

Block pile_row(const Project_input& d, int i, const Row& r) {
    Block b;
    const Level_line B1 = at_level(d.Level[1]);
    const Level_line Bs = at_level(d.Level[4] - Below_bed);
    const double c = std::cos(r.theta), s = std::sin(r.theta);
    const double cu = std::cos(r.theta - Pi), su = std::sin(r.theta - Pi);

    double x0 = d.Jbk_x[0] + d.Kui_pos[0];
    if (i == 1) x0 += d.Kui_pos[1];
    auto& P = b.P;
    P[0] = {x0, d.Jbk_y[0] + d.Level[1]};
    P[1] = {P[0].x + r.L * c, P[0].y + r.L * s};
    P[2] = {P[0].x + d.Kui_embed[i] * cu, P[0].y + d.Kui_embed[i] * su};
    offset(b, P[1], P[2], +r.w, P[3]);
    offset(b, P[1], P[2], -r.w, P[4]);
    offset(b, P[2], P[1], -r.w, P[5]);
    offset(b, P[2], P[1], +r.w, P[6]);
    intersect(b, B1, P[3], P[5], P[7]);
    intersect(b, B1, P[4], P[6], P[8]);
    intersect(b, Bs, P[0], P[1], P[9]);
    intersect(b, Bs, P[7], P[5], P[10]);
    intersect(b, Bs, P[8], P[6], P[11]);
    if (!b.ok) return b;

    b.line(2, 1, Dash_dot, Kind_to_tip);
    b.line(7, 3, Dotted, Kind_body);
    b.line(3, 4, Dotted, Kind_body);
    b.line(4, 8, Dotted, Kind_body);
    if (d.Head_cut == 1) cut_head(b, i);

    const Body body = (i == 1 || d.Struct_type != 0) ? Body::A : d.CW_type == 3 ? Body::B : Body::C;
    if (body == Body::A) bare_pile(b);
    else if (body == Body::B) wall_in_front_of_pile(b, d, B1);
    else wall_around_pile(b, d, B1, r);
    if (!b.ok) return b;

    // Step 5.5: the joint, first point right after the body's points.
    const int16_t j = body == Body::A ? 12 : body == Body::B ? 15 : 19;
    b.used = j;
    if (has_second_thickness(d.Kui_t2[i])) {
        const double along = d.Kui_tchange[i] - d.Kui_embed[i];
        P[j] = {P[0].x + along * c, P[0].y + along * s};
        offset(b, P[0], P[j], -r.w, P[j + 1]);
        offset(b, P[0], P[j], +r.w, P[j + 2]);
        b.line(static_cast<int16_t>(j + 1), static_cast<int16_t>(j + 2), Solid, Kind_label_only);
        b.used = static_cast<int16_t>(j + 3);
    }
    for (int k = 0; k < b.used; ++k)
        if (!std::isfinite(P[k].x) || !std::isfinite(P[k].y)) b.ok = false;
    return b;
}

void append(Section_model& m, const Block& b, int row) {
    const int16_t n = m.Sec_np;
    if (n + b.used > Sec_capacity || m.Sec_n + static_cast<int>(b.seg.size()) > Sec_capacity) return;
    for (int k = 0; k < b.used; ++k) {
        m.Sec_x[m.Sec_np] = b.P[k].x;
        m.Sec_y[m.Sec_np] = b.P[k].y;
        ++m.Sec_np;
    }
    for (const Segment& s : b.seg) {
        m.Sec_p1[m.Sec_n] = static_cast<int16_t>(n + s.p1);
        m.Sec_p2[m.Sec_n] = static_cast<int16_t>(n + s.p2);
        m.Sec_style[m.Sec_n] = s.style;
        m.Sec_kind[m.Sec_n] = s.kind;
        ++m.Sec_n;
    }
    m.Sec_tip[row] = static_cast<int16_t>(n + 1);
}

}  // namespace

void BuildSectionOutline(Section_model& m, const Project_input& d) {
    m = Section_model{};
    // Step 2: the outline, raised to the superstructure bottom, closed.
    const int n = std::clamp<int>(d.Jbk_n, 0, Max_jbk_points);
    for (int k = 0; k < n; ++k) {
        m.Sec_x[k] = d.Jbk_x[k];
        m.Sec_y[k] = d.Jbk_y[k] + d.Level[1];
        m.Sec_p1[k] = static_cast<int16_t>(k);
        m.Sec_p2[k] = static_cast<int16_t>(k + 1 < n ? k + 1 : 0);
        m.Sec_style[k] = Solid;
        m.Sec_kind[k] = Kind_body;
    }
    m.Sec_np = m.Sec_n = static_cast<int16_t>(n);

    const int rows = std::clamp<int>(d.Pile_rows, 0, Max_pile_rows);
    for (int i = 0; i < rows; ++i) {
        const std::optional<Row> r = row_values(d, i);
        if (!r) continue;
        const Block b = pile_row(d, i, *r);
        if (b.ok) append(m, b, i);
    }
}

}  // namespace figures
