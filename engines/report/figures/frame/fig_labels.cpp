#include "fig_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "eng_shell.h"
#include "rep_kernel.h"
#include "segment_clip.h"
#include "tqr_text.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// A line this near a character's top or its base line runs along it (an
// underline or a leader) and leaves it readable; at the ends of the run a
// line this near (of a character width) would read as a sign.
constexpr double BAND_INSET = 0.05;
constexpr double END_PAD = 0.1;
// Room for the rounding of the page's scale and for half a heavy pen at
// the run's ends; across the run only the rounding, so that a label may
// still stand on its own leader.
constexpr double SAFETY = 5.0;
constexpr double EDGE_SAFETY = 1.0;
// The steps of the search for a clear place: half a character width along
// the run, a quarter of its height across it, this many each way. A step
// across counts for half its length: a label slid along the line it marks
// (a dimension line, a shaft) still reads as its label, one moved off
// sideways soon reads as another line's.
constexpr int STEPS_ALONG = 14;
constexpr int STEPS_ACROSS = 24;
// A label that moves along its line only may go further: its line goes on.
constexpr int STEPS_ALONG_ONLY = 40;
constexpr double ACROSS_WEIGHT = 0.5;
// Chords of a circle or arc.
constexpr int ARC_CHORDS = 24;
// Pen widths on paper (mm) by pen number and the sheet's units per mm.
constexpr double PEN_MM[7] = {0.25, 0.13, 0.25, 0.5, 0.35, 0.35, 0.6};
constexpr double UNITS_PER_MM = 1 / 0.045;
// A label reads as the value of its own point only when every other
// member's line is at least this many times as far from it.
constexpr double OWN_RATIO = 3.0;

// A line heavier than the common pen reaches into a label's band with half
// its width; the band's insets already leave room for the hairlines.
double pen_half(int pen) {
    const double mm = PEN_MM[pen >= 0 && pen <= 6 ? pen : 0];
    return mm > PEN_MM[2] ? mm * UNITS_PER_MM / 2 : 0.0;
}

int text_width(const std::string& s, int cw) {
    int w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (tqr::text::cp932_lead(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
            w += cw;
            ++i;
        } else {
            w += cw / 2;
        }
    }
    return w;
}

void arc_chords(double cx, double cy, double r, double a0, double sweep, double half, std::vector<FigSeg>* out) {
    double px = cx + r * std::cos(a0), py = cy - r * std::sin(a0);
    for (int k = 1; k <= ARC_CHORDS; ++k) {
        const double a = a0 + sweep * k / ARC_CHORDS;
        const double x = cx + r * std::cos(a), y = cy - r * std::sin(a);
        out->push_back({px, py, x, y, half});
        px = x, py = y;
    }
}

// The arc about (xc, yc) from its first point counterclockwise on the sheet
// (whose y runs down) to its second.
void arc_segments(const int v[7], std::vector<FigSeg>* out) {
    const double r = std::hypot(v[0] - v[2], v[1] - v[3]);
    if (r <= 0) return;
    const double a0 = std::atan2(-(v[1] - v[3]), v[0] - v[2]);
    const double a1 = std::atan2(-(v[5] - v[3]), v[4] - v[2]);
    double sweep = std::fmod(a1 - a0, 2 * PI);
    if (sweep <= 1e-9) sweep += 2 * PI;
    arc_chords(v[2], v[3], r, a0, sweep, pen_half(v[6]), out);
}

void arrow_segments(const int v[7], std::vector<FigSeg>* out) {
    const double half = pen_half(v[6]);
    out->push_back({double(v[0]), double(v[1]), double(v[2]), double(v[3]), half});
    const double dx = v[2] - v[0], dy = v[3] - v[1], len = std::hypot(dx, dy);
    if (len <= 0) return;
    const double ux = dx / len, uy = dy / len;
    const double bx = v[2] - ux * v[4], by = v[3] - uy * v[4];
    const double sx = -uy * v[5] / 2.0, sy = ux * v[5] / 2.0;
    out->push_back({double(v[2]), double(v[3]), bx + sx, by + sy, half});
    out->push_back({double(v[2]), double(v[3]), bx - sx, by - sy, half});
}

// The first n numbers of a command, and then its pen when it has one
// (else the common pen 2).
bool read_ints(const char* s, int n, int* v, int* pen = nullptr) {
    for (int k = 0; k < n; ++k) {
        char* end = nullptr;
        const long x = std::strtol(s, &end, 10);
        if (end == s) return false;
        v[k] = static_cast<int>(x);
        s = end;
    }
    if (pen != nullptr) {
        char* end = nullptr;
        const long x = std::strtol(s, &end, 10);
        *pen = end == s ? 2 : static_cast<int>(x);
    }
    return true;
}

// The label's box at (x, y) as a polygon's corners.
void corners(const FigBox& b, double xs[4], double ys[4]) {
    const double s[4] = {b.s0, b.s1, b.s1, b.s0}, h[4] = {b.h0, b.h0, b.h1, b.h1};
    for (int k = 0; k < 4; ++k) {
        xs[k] = b.ox + s[k] * b.ux + h[k] * b.vx;
        ys[k] = b.oy + s[k] * b.uy + h[k] * b.vy;
    }
}

bool inside(const FigBox& b, const FigArea& a) {
    double xs[4], ys[4];
    corners(b, xs, ys);
    for (int k = 0; k < 4; ++k)
        if (xs[k] < a.left || xs[k] > a.right || ys[k] < a.top || ys[k] > a.bottom) return false;
    return true;
}

// Whether the label at its place is clear of every line and text, with its
// room at the ends.
bool clear(const FigLabel& t, int x, int y, const std::vector<FigSeg>& segs, const std::vector<FigBox>& texts) {
    const FigBox box = fig_label_box(t, x, y);
    FigBox roomy = box;
    roomy.s0 -= t.end_room, roomy.s1 += t.end_room;
    double xs[4], ys[4];
    corners(box, xs, ys);
    const double pad = t.cw + t.end_room + SAFETY;
    const double l = *std::min_element(xs, xs + 4) - pad, r = *std::max_element(xs, xs + 4) + pad;
    const double tp = *std::min_element(ys, ys + 4) - pad, bt = *std::max_element(ys, ys + 4) + pad;
    for (const FigSeg& g : segs) {
        if (std::max(g.x1, g.x2) < l || std::min(g.x1, g.x2) > r || std::max(g.y1, g.y2) < tp ||
            std::min(g.y1, g.y2) > bt)
            continue;
        if (fig_box_hit(roomy, g)) return false;
    }
    FigBox wordy = box;
    const int room = std::max(t.end_room, t.text_room);
    wordy.s0 -= room, wordy.s1 += room;
    return std::none_of(texts.begin(), texts.end(), [&](const FigBox& o) { return fig_box_overlap(wordy, o); });
}

}  // namespace

FigBox fig_label_box(const FigLabel& t, int x, int y) {
    FigBox b;
    const double a = t.angle * PI / 180.0;
    b.ox = x, b.oy = y;
    b.ux = std::cos(a), b.uy = -std::sin(a);
    b.vx = -std::sin(a), b.vy = -std::cos(a);
    // Blanks before and after the characters leave no ink: a padded number
    // may stand with its blanks on another text.
    const size_t first = t.text.find_first_not_of(' ');
    const size_t last = t.text.find_last_not_of(' ');
    if (first == std::string::npos) {
        b.s0 = b.s1 = 0;
    } else {
        b.s0 = text_width(t.text.substr(0, first), t.cw);
        b.s1 = text_width(t.text.substr(0, last + 1), t.cw);
    }
    b.h0 = 0, b.h1 = t.ch;
    return b;
}

bool fig_box_hit(const FigBox& b, const FigSeg& g) {
    const double ch = b.h1 - b.h0;
    const double cw = ch;  // the figures' characters are as wide as high
    const double s0 = b.s0 - END_PAD * cw - SAFETY, s1 = b.s1 + END_PAD * cw + SAFETY;
    // A heavy line's own half width reaches that much further into the band.
    const double h0 = b.h0 + BAND_INSET * ch - EDGE_SAFETY - g.half, h1 = b.h1 - BAND_INSET * ch + EDGE_SAFETY + g.half;
    auto local = [&](double x, double y, double* s, double* h) {
        *s = (x - b.ox) * b.ux + (y - b.oy) * b.uy;
        *h = (x - b.ox) * b.vx + (y - b.oy) * b.vy;
    };
    double p0s, p0h, p1s, p1h;
    local(g.x1, g.y1, &p0s, &p0h);
    local(g.x2, g.y2, &p1s, &p1h);
    return tqr::geom::segment_enters_box(p0s, p0h, p1s, p1h, s0, s1, h0, h1);
}

namespace {

// Distances on the sheet from a label's box (in its own axes) to a point
// and to a segment.
double box_point_distance(const FigBox& b, double x, double y) {
    const double s = (x - b.ox) * b.ux + (y - b.oy) * b.uy, h = (x - b.ox) * b.vx + (y - b.oy) * b.vy;
    const double ds = s < b.s0 ? b.s0 - s : (s > b.s1 ? s - b.s1 : 0.0);
    const double dh = h < b.h0 ? b.h0 - h : (h > b.h1 ? h - b.h1 : 0.0);
    return std::hypot(ds, dh);
}

double point_segment_distance(double px, double py, const FigSeg& g) {
    const double dx = g.x2 - g.x1, dy = g.y2 - g.y1, len2 = dx * dx + dy * dy;
    double u = len2 > 0 ? ((px - g.x1) * dx + (py - g.y1) * dy) / len2 : 0.0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(px - (g.x1 + u * dx), py - (g.y1 + u * dy));
}

double box_segment_distance(const FigBox& b, const FigSeg& g) {
    FigBox tight = b;
    FigSeg bare = g;
    bare.half = 0;
    if (fig_box_hit(tight, bare)) return 0.0;
    double best = std::min(box_point_distance(b, g.x1, g.y1), box_point_distance(b, g.x2, g.y2));
    double xs[4], ys[4];
    corners(b, xs, ys);
    for (int k = 0; k < 4; ++k) best = std::min(best, point_segment_distance(xs[k], ys[k], g));
    return best;
}

}  // namespace

bool fig_label_owned(const FigLabel& t, int x, int y) {
    if (!t.anchored) return true;
    const FigBox box = fig_label_box(t, x, y);
    const double own = box_point_distance(box, t.ax, t.ay);
    return std::all_of(t.rivals.begin(), t.rivals.end(),
                       [&](const FigSeg& g) { return box_segment_distance(box, g) > OWN_RATIO * own; });
}

bool fig_box_overlap(const FigBox& a, const FigBox& b) {
    double ax[4], ay[4], bx[4], by[4];
    corners(a, ax, ay);
    corners(b, bx, by);
    const double axes[4][2] = {{a.ux, a.uy}, {a.vx, a.vy}, {b.ux, b.uy}, {b.vx, b.vy}};
    for (const auto& axis : axes) {
        double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
        for (int k = 0; k < 4; ++k) {
            const double pa = ax[k] * axis[0] + ay[k] * axis[1], pb = bx[k] * axis[0] + by[k] * axis[1];
            amin = std::min(amin, pa), amax = std::max(amax, pa);
            bmin = std::min(bmin, pb), bmax = std::max(bmax, pb);
        }
        if (amax <= bmin + 1e-9 || bmax <= amin + 1e-9) return false;
    }
    return true;
}

void fig_read_ink(const char* name, std::vector<FigSeg>* segs, std::vector<FigBox>* texts) {
    FILE* in = eng_fopen(name, "rt");
    if (in == nullptr) return;
    char line[1024];
    bool text_next = false;
    FigLabel pending;
    int v[7];
    for (int no = 1; std::fgets(line, sizeof line, in) != nullptr; ++no) {
        line[std::strcspn(line, "\r\n")] = '\0';
        if (no <= 2) continue;  // the name and size lines
        if (text_next) {
            pending.text = line;
            if (pending.text.find_first_not_of(' ') != std::string::npos)
                texts->push_back(fig_label_box(pending, pending.x, pending.y));
            text_next = false;
            continue;
        }
        const char* rest = line + 1;
        switch (line[0]) {
            case 'L':  // x1 y1 x2 y2 type pen
                if (read_ints(rest, 5, v, &v[5]))
                    segs->push_back({double(v[0]), double(v[1]), double(v[2]), double(v[3]), pen_half(v[5])});
                break;
            case 'Y':  // x1 y1 x2 y2 head width pen
                if (read_ints(rest, 6, v, &v[6])) arrow_segments(v, segs);
                break;
            case 'A':  // x y r pen
                if (read_ints(rest, 3, v, &v[3])) arc_chords(v[0], v[1], v[2], 0, 2 * PI, pen_half(v[3]), segs);
                break;
            case 'P':  // three points and a pen
                if (read_ints(rest, 6, v, &v[6])) arc_segments(v, segs);
                break;
            case 'K':
                if (read_ints(rest, 5, v)) {
                    pending = FigLabel{};
                    pending.x = v[0], pending.y = v[1], pending.cw = v[2], pending.ch = v[3], pending.angle = v[4];
                    text_next = true;
                }
                break;
            default:
                break;
        }
    }
    std::fclose(in);
}

namespace {

struct Step {
    double d;
    int ds, dh;
};

// The steps of the search, nearest first: along the run (steps of ws) and
// across it (of wh), or along it only.
std::vector<Step> search_steps(bool along_only, double ws, double wh) {
    std::vector<Step> steps;
    const int along = along_only ? STEPS_ALONG_ONLY : STEPS_ALONG, across = along_only ? 0 : STEPS_ACROSS;
    for (int ds = -along; ds <= along; ++ds)
        for (int dh = -across; dh <= across; ++dh)
            if (ds != 0 || dh != 0) steps.push_back({std::hypot(ds * ws, ACROSS_WEIGHT * dh * wh), ds, dh});
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.d < b.d; });
    return steps;
}

}  // namespace

std::vector<FigLabel> FigLabels::place(const std::vector<FigSeg>& segs, std::vector<FigBox> texts) const {
    std::vector<FigLabel> out;
    for (const Group& g : groups_) {
        if (g.labels.empty()) continue;
        std::vector<FigLabel> at = g.labels;
        // A place must be clear; an anchored label's must also read as its
        // point's, unless no clear place near it does (then the nearest
        // clear one, as for any label).
        auto fits = [&](const std::vector<FigLabel>& ls, bool in_area, bool owned) {
            return std::all_of(ls.begin(), ls.end(), [&](const FigLabel& t) {
                return (!in_area || inside(fig_label_box(t, t.x, t.y), g.area)) && clear(t, t.x, t.y, segs, texts) &&
                       (!owned || fig_label_owned(t, t.x, t.y));
            });
        };
        const bool keep = std::any_of(at.begin(), at.end(), [](const FigLabel& t) { return t.keep; });
        const bool along = std::any_of(at.begin(), at.end(), [](const FigLabel& t) { return t.along; });
        const bool anchored = std::any_of(at.begin(), at.end(), [](const FigLabel& t) { return t.anchored; });
        if (!keep && !fits(at, false, true)) {
            // Half a character width along the run, a quarter of its height
            // across it, of the first label.
            const FigLabel& first = g.labels.front();
            const double ws = first.cw / 2.0, wh = first.ch / 4.0;
            const FigBox own = fig_label_box(first, first.x, first.y);
            // A label that names its line and finds no clear place along it
            // (its line runs through it wherever it goes: a joint at a
            // boundary) is better read a little off its line than struck.
            bool found = false;
            for (const bool owned : anchored ? std::vector<bool>{true, false} : std::vector<bool>{false}) {
                if (!owned && fits(at, false, false)) break;  // its own place is clear: keep it
                for (const bool along_only : {along, false}) {
                    for (const Step& s : search_steps(along_only, ws, wh)) {
                        const double dx = s.ds * ws * own.ux + s.dh * wh * own.vx;
                        const double dy = s.ds * ws * own.uy + s.dh * wh * own.vy;
                        std::vector<FigLabel> moved = g.labels;
                        for (FigLabel& t : moved) {
                            t.x = static_cast<int>(std::lround(t.x + dx));
                            t.y = static_cast<int>(std::lround(t.y + dy));
                        }
                        if (!fits(moved, true, owned)) continue;
                        at = moved;
                        found = true;
                        break;
                    }
                    if (found || !along_only) break;
                }
                if (found) break;
            }
        }
        for (const FigLabel& t : at) {
            texts.push_back(fig_label_box(t, t.x, t.y));
            out.push_back(t);
        }
    }
    return out;
}

void FigLabels::write(FILE* fp) {
    if (groups_.empty()) return;
    std::vector<FigSeg> segs;
    std::vector<FigBox> texts;
    std::fflush(fp);
    if (const char* name = rep_file_name(fp)) fig_read_ink(name, &segs, &texts);
    for (const FigLabel& t : place(segs, texts)) pzk_k(fp, t.x, t.y, t.cw, t.ch, t.angle, t.pen, "%s", t.text.c_str());
    groups_.clear();
}
