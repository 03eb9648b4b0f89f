// Parts shared by the depth diagrams of piles and sheet piles.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "fig_labels.h"
#include "pile_fig.h"

namespace {

const char* row_name(const Report& rp, int r) {
    if (rp.kui_hon == 2) return r == 0 ? "前  杭" : "後  杭";
    if (rp.kozo_sw == 1) return "鋼管矢板";
    return rp.hkui_sw == 1 ? "H形鋼杭" : "鋼管杭";
}

const char* side_text(const Kuh& h) {
    if (h.jisin == 0) return h.kind == 1 ? "波の山が作用" : "波の谷が作用";
    return h.kind == 1 ? "港外側から作用" : "港内側から作用";
}

int text_len(const char* s) { return static_cast<int>(std::strlen(s)); }

}  // namespace

int mt_x(const MtFig& f, int kind, double x) {
    const MtAxis& a = f.ax[kind];
    return MT_X0 + pzk_trunc((x + a.a * a.h) * a.s);
}

int mt_y(const MtFig& f, double d) { return MT_Y0 + pzk_trunc(d * f.v); }

FILE* mt_open(const Report& rp, const char* name, int kcase, int r) {
    std::string head = std::string(name) + "    モーメント図";
    FILE* fp = pzk_create(name, head.c_str());
    pzk_size(fp, 46, 64);
    const Kuh& h = rp.kuh[kcase];
    char title[160];
    rep_snprintf(title, sizeof title, "〔%s〕 %s  %s(%+7.3fm)  %s", row_name(rp, r), h.jisin == 0 ? "波圧時" : "地震時",
                  h.nm.c_str(), h.lv, side_text(h));
    pzk_frame_upright(fp, title, 200);
    return fp;
}

void mt_value_labels(FILE* fp, const MtFig& f, int kind, int y0) {
    const MtAxis& a = f.ax[kind];
    for (int j = 0; j <= 2 * a.a; ++j) {
        const double x = j * a.h - a.a * a.h;
        const int X = MT_X0 + pzk_trunc(j * a.h * a.s);
        pzk_l(fp, X, y0, X, y0 - 20, 0, 2);
        char t[48];
        rep_snprintf(t, sizeof t, "%1.2f", x);
        // Centred on its tick, except where the common zero line runs up
        // through the label (below the top axis): there the label ends just
        // left of the line.
        const bool on_zero_line = X == MT_ZERO_X && y0 > MT_TOP_AXIS_Y;
        const int tx = on_zero_line ? X - text_len(t) * MT_CS / 2 - MT_GAP : X - text_len(t) * MT_CS / 4;
        pzk_k(fp, tx, y0 - pzk_trunc(MT_CS * 0.2) - 20, MT_CS, MT_CS, 0, 2, "%s", t);
    }
}

void mt_write(FILE* fp, const MtLines& lines) {
    for (const MtSeg& l : lines) pzk_l(fp, l.x1, l.y1, l.x2, l.y2, 0, l.pen);
}

bool mt_clear(const MtLines& lines, int x1, int y1, int x2, int y2) {
    const double l = x1 - MT_GAP, r = x2 + MT_GAP, t = y1 - MT_GAP, b = y2 + MT_GAP;
    for (const MtSeg& s : lines) {
        // The part of the segment inside the box (Liang-Barsky).
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {s.x1 - l, r - s.x1, s.y1 - t, b - s.y1};
        double t0 = 0.0, t1 = 1.0;
        bool inside = true;
        for (int k = 0; k < 4 && inside; ++k) {
            if (p[k] == 0.0) {
                inside = q[k] > 0.0;
                continue;
            }
            const double u = q[k] / p[k];
            if (p[k] < 0.0) {
                t0 = std::max(t0, u);
            } else {
                t1 = std::min(t1, u);
            }
            inside = t0 <= t1;
        }
        if (inside) return false;
    }
    return true;
}

namespace {

// The ground mark's hatching reaches from 20 before its point to 300 after
// it and 50 to either side of the ground line.
constexpr int MARK_BEFORE = 20, MARK_AFTER = 300, MARK_HALF = 50;
constexpr int MARK_RIGHT = 3570, MARK_LEFT = 330, MARK_STEP = 100;

int ground_y(const MtFig& f, double ground) { return MT_Y0 + pzk_trunc(f.v * ground); }

}  // namespace

int mt_ground_mark_x(const MtFig& f, double ground, const MtLines& curves) {
    const int Y = ground_y(f, ground);
    auto clear_at = [&](int x) { return mt_clear(curves, x - MARK_BEFORE, Y - MARK_HALF, x + MARK_AFTER, Y + MARK_HALF); };
    // At the line's right end as usual; where a curve passes there (its
    // largest values), at the left end, else at the first clear stretch.
    for (int x : {MARK_RIGHT, MARK_LEFT})
        if (clear_at(x)) return x;
    for (int x = MARK_RIGHT - MARK_STEP; x > MARK_LEFT; x -= MARK_STEP)
        if (clear_at(x)) return x;
    return MARK_RIGHT;
}

MtLines mt_fixed_lines(const MtFig& f, double ground, int mark_x) {
    const int Y = ground_y(f, ground);
    // The ground mark's hatching fills its stretch down to 50 below the
    // line: its diagonals stand for it.
    const int x0 = mark_x - MARK_BEFORE, x1 = mark_x + MARK_AFTER;
    return {{MT_ZERO_X, MT_TOP_AXIS_Y, MT_ZERO_X, 5950, 3},
            {250, Y, 3850, Y, 2},
            {x0, Y, x1, Y + 50, 2},
            {x0, Y + 50, x1, Y, 2}};
}

void mt_depth_labels(FILE* fp, const MtFig& f, const MtLines& lines) {
    // Every 10 m down to the depth range; a damaged depth would give labels
    // without end (and an int that overflows on the way).
    const int labels = pzk_steps(fp, f.dmax / 10.0, PZK_MAX_STEPS, "深さの目盛");
    for (int i = 1; i <= labels; ++i) {
        const int d = 10 * i;
        char t[32];
        rep_snprintf(t, sizeof t, "%1.0f", static_cast<double>(d));
        const int w = text_len(t) * MT_CS / 2, Y = mt_y(f, d);
        // Beside the dashed depth axis, level with its depth: left of it
        // unless a curve passes there, then right of it, then a character
        // further out on either side, then as much higher or lower.
        const int left = MT_ZERO_X - w - MT_GAP, right = MT_ZERO_X + MT_GAP;
        const int level = Y + MT_CS / 2, step = MT_CS + MT_GAP;
        int x = left, y = level;
        bool found = false;
        for (int dy : {0, -step, step}) {
            for (int dx = 0; dx <= 3 * MT_CS; dx += MT_CS) {
                for (int at : {left - dx, right + dx}) {
                    if (!found && mt_clear(lines, at, level + dy - MT_CS, at + w, level + dy)) {
                        x = at;
                        y = level + dy;
                        found = true;
                    }
                }
            }
        }
        pzk_k(fp, x, y, MT_CS, MT_CS, 0, 2, "%s", t);
    }
}

void mt_legend_box(FILE* fp, int x1, int xm, int x2, int y1, int y2) {
    pzk_l(fp, x1, y1, x2, y1, 0, 2);
    pzk_l(fp, x1, y2, x2, y2, 0, 2);
    pzk_l(fp, x1, y1, x1, y2, 0, 2);
    pzk_l(fp, xm, y1, xm, y2, 0, 2);
    pzk_l(fp, x2, y1, x2, y2, 0, 2);
}

namespace {

// The room a maximum's label keeps: 20 columns, its text for values up to
// 9999.999 either way.
int max_width(const std::string& text) { return std::max(20, text_len(text.c_str())) * MT_CS / 2; }

// A maximum's leader and the places its label may take, best first: worked
// out for every maximum before any label is placed, so that each label
// keeps clear of the other leaders too.
struct MaxMark {
    MtSeg leader;
    std::string text;
    std::vector<std::pair<int, int>> places;  // base line starts inside the frame
    int own_x = 0, own_y = 0;                 // on the leader: where it stands when no place is clear
    int width = 0;                            // the room of its text
};

// The label stands on its leader at the far end from the curve, one
// character clear of the curve point. Where a line (the curve, the ground
// line) would run through it there, it hangs under the leader, or stands
// on the other side of the curve point or beyond the leader's end, above or
// under the leader's level (then a line further off).
MaxMark max_mark(const MtFig& f, const MtMax& mx) {
    MaxMark k;
    const int X = mt_x(f, 1, mx.m), Y = mt_y(f, mx.d);
    // An extreme that is no maximum of the pile is named by its part; its
    // unit is the axis's, so its text keeps within the room of a maximum's.
    char text[80];
    if (*mx.what == '\0') rep_snprintf(text, sizeof text, "Max=%+8.3f(kN・m)", mx.m);
    else rep_snprintf(text, sizeof text, "%s M=%+8.3f", mx.what, mx.m);
    k.text = text;
    const int width = max_width(k.text);
    k.width = width;
    const int lead = width + MT_CS / 2;
    const int dir = mx.m < 0.0 ? 1 : -1;  // the leader's direction from the curve point
    const int far_end = X + dir * lead;
    const int on_leader = dir > 0 ? far_end - width : far_end;
    const int beyond = dir > 0 ? far_end + MT_GAP : far_end - MT_GAP - width;
    const int other_side = dir > 0 ? X - MT_CS / 2 - width : X + MT_CS / 2;
    const int above = Y - pzk_trunc(MT_CS * 0.2);
    const int below = Y + MT_CS + pzk_trunc(MT_CS * 0.2);
    const int step = MT_CS + MT_GAP;
    k.leader = {X, Y, far_end, Y, 2};
    k.own_x = on_leader, k.own_y = above;
    for (int dy : {0, step}) {
        for (int x : {on_leader, other_side, beyond}) {
            for (int y : {above - dy, below + dy}) {
                // Clear of the sheet frame by a gap: it is drawn after the labels.
                if (x - MT_GAP > MT_FRAME_LEFT && x + width + MT_GAP < MT_FRAME_RIGHT) k.places.emplace_back(x, y);
            }
        }
    }
    return k;
}

FigLabel max_text(const MaxMark& k, int x, int y) {
    FigLabel t;
    t.x = x, t.y = y, t.cw = t.ch = MT_CS, t.pen = 2, t.text = k.text;
    return t;
}

bool clear_of_texts(const FigLabel& t, const std::vector<FigBox>& texts) {
    const FigBox box = fig_label_box(t, t.x, t.y);
    return std::none_of(texts.begin(), texts.end(), [&](const FigBox& o) { return fig_box_overlap(box, o); });
}

FigSeg fig_seg(const MtSeg& s) { return {double(s.x1), double(s.y1), double(s.x2), double(s.y2)}; }

// Where the label of mark i goes: the first of its places clear of the
// lines, the other leaders and the texts; else the figures' label helper's
// nearest clear place about its own place, against everything drawn.
FigLabel place_max(const std::vector<MaxMark>& marks, size_t i, const MtLines& lines, const std::vector<FigSeg>& ink,
                   const std::vector<FigBox>& texts) {
    MtLines others = lines;
    for (size_t j = 0; j < marks.size(); ++j)
        if (j != i) others.push_back(marks[j].leader);
    const MaxMark& k = marks[i];
    for (const auto& [x, y] : k.places) {
        const FigLabel t = max_text(k, x, y);
        if (mt_clear(others, x, y - MT_CS, x + k.width, y) && clear_of_texts(t, texts)) return t;
    }
    // The label's own leader runs under its base line and so stays clear of
    // it by the helper's measure; wherever it moves, it counts.
    std::vector<FigSeg> segs = ink;
    for (const MtSeg& s : lines) segs.push_back(fig_seg(s));
    for (const MaxMark& m : marks) segs.push_back(fig_seg(m.leader));
    FigLabels helper;
    helper.add(max_text(k, k.own_x, k.own_y));
    return helper.place(segs, texts).front();
}

}  // namespace

void mt_max_labels(FILE* fp, const MtFig& f, const std::vector<MtMax>& maxima, const MtLines& lines) {
    std::vector<MaxMark> marks;
    for (const MtMax& mx : maxima) marks.push_back(max_mark(f, mx));
    // What the figure holds so far: its texts (the legend, the axis and depth
    // labels) and its lines, for the labels to keep clear of.
    std::vector<FigSeg> ink;
    std::vector<FigBox> texts;
    std::fflush(fp);
    if (const char* name = rep_file_name(fp)) fig_read_ink(name, &ink, &texts);
    for (size_t i = 0; i < marks.size(); ++i) {
        const FigLabel t = place_max(marks, i, lines, ink, texts);
        texts.push_back(fig_label_box(t, t.x, t.y));
        // A label that came to stand on the other side of its curve point
        // gets its leader on that side, from the point to the label's far
        // side: a leader that ran the other way would point it at another
        // curve.
        MtSeg l = marks[i].leader;
        const bool leads_right = l.x2 > l.x1;
        const int near = t.x, far = t.x + marks[i].width;
        if (leads_right ? far <= l.x1 : near >= l.x1) l.x2 = leads_right ? near : far;
        marks[i].leader = l;
        pzk_l(fp, l.x1, l.y1, l.x2, l.y2, 0, 2);
        pzk_k(fp, t.x, t.y, MT_CS, MT_CS, 0, 2, "%s", t.text.c_str());
    }
}

void mt_ground(FILE* fp, const MtFig& f, double d, int mark_x) {
    const int Y = ground_y(f, d);
    pzk_l(fp, 250, Y, 3850, Y, 0, 2);
    draw_ground_mark(fp, mark_x, Y, -M_PI / 2.0);
}
