// The log-log chart of the ground coefficient: the grid with its labels,
// the axis titles, the relation lines of the calculation engine and the
// design point where the coefficient was read from the chart.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fig_labels.h"
#include "kokn.h"
#include "ws_chart.h"

namespace {

constexpr int GRID_CS = 60;   // character size of the grid labels and the point
constexpr int TITLE_CS = 70;  // character size of the axis titles
constexpr double ON_EDGE = 0.0001;
// Gap between the chart's top edge and the base line of a text above it,
// as between the bottom edge and the tops of the abscissa's labels.
constexpr double EDGE_GAP = GRID_CS * 0.25;

// A chart point on the sheet (real sheet units; truncated when written).
struct Pt {
    double x, y;
};

class Plane {
public:
    explicit Plane(const WsChart& ch) : ch_(ch) {
        sx_ = (ch.sx_max - ch.sx_min) / (std::log10(ch.xmax) - std::log10(ch.xmin));
        sy_ = (ch.sy_max - ch.sy_min) / (std::log10(ch.ymax) - std::log10(ch.ymin));
    }
    Pt at(double x, double y) const {
        Pt p{};
        trans_pt2(std::log10(x), std::log10(y), std::log10(ch_.xmin), std::log10(ch_.ymin), 1.0, 0.0, sx_, sy_,
                  ch_.sx_min, ch_.sy_min, p.x, p.y);
        return p;
    }

private:
    const WsChart& ch_;
    double sx_ = 0.0, sy_ = 0.0;
};

void line(FILE* fp, Pt a, Pt b, int pen) { pzk_l(fp, pzk_trunc(a.x), pzk_trunc(a.y), pzk_trunc(b.x), pzk_trunc(b.y), 0, pen); }

void text(FILE* fp, double x, double y, int cs, int angle, const char* s) {
    pzk_k(fp, pzk_trunc(x), pzk_trunc(y), cs, cs, angle, 2, "%s", s);
}

bool near(double v, double w) { return std::fabs(v - w) < ON_EDGE; }

int edge_pen(double v, double lo, double hi) { return near(v, lo) || near(v, hi) ? 3 : 2; }

// Vertical lines at 0.5 (0.3), 0.6 .. 0.9, 1 .. 9, 10 .. 100; the values are
// summed step by step, so the labels print the rounded sums.
void vertical_grid(FILE* fp, const WsChart& ch, const Plane& pl) {
    double v = ch.xmin;
    for (int e = 1; e <= ch.n_vert; ++e) {
        line(fp, pl.at(v, ch.ymin), pl.at(v, ch.ymax), edge_pen(v, ch.xmin, ch.xmax));
        if (e == ch.vert_tenths || e == ch.vert_units || e == ch.n_vert) {
            char label[32];
            rep_snprintf(label, sizeof label, "%1.0lf", v);
            const Pt p = pl.at(v, ch.ymin);
            const double n = static_cast<double>(std::strlen(label));
            text(fp, p.x - GRID_CS * 0.5 * n * 0.5, p.y + GRID_CS + GRID_CS * 0.25, GRID_CS, 0, label);
        }
        v += e < ch.vert_tenths ? 0.1 : e < ch.vert_units ? 1.0 : 10.0;
    }
}

// Horizontal lines at 100 .. 900, 1000 .. 9000, 10000, 20000 (30000), the
// decades labelled as powers of ten.
void horizontal_grid(FILE* fp, const WsChart& ch, const Plane& pl) {
    double k = ch.ymin;
    for (int e = 1; e <= ch.n_horz; ++e) {
        line(fp, pl.at(ch.xmin, k), pl.at(ch.xmax, k), edge_pen(k, ch.ymin, ch.ymax));
        if (e == 1 || e == 10 || e == 19) {
            char label[32];
            rep_snprintf(label, sizeof label, "10\\U%1.0lf", std::log10(k));
            const Pt p = pl.at(ch.xmin, k);
            const double n = static_cast<double>(std::strlen(label));  // the escape counts
            text(fp, p.x - GRID_CS * 0.5 * n - GRID_CS * 0.25, p.y + GRID_CS * 0.5, GRID_CS, 0, label);
        }
        k += e < 10 ? 100.0 : e < 19 ? 1000.0 : 10000.0;
    }
}

// The abscissa's title centred under the chart (half a character per
// byte, whole characters of it left of the centre); the ks chart plots the
// rate of increase of N and says so in words, as its table does.
void axis_titles(FILE* fp, const WsChart& ch) {
    const double half = static_cast<double>(std::strlen(ch.x_title) / 2) * 0.5;
    const double tx = (ch.sx_min + ch.sx_max) / 2.0 - TITLE_CS * half;
    const double ty = ch.sy_min + 100.0 + TITLE_CS;
    text(fp, tx, ty, TITLE_CS, 0, ch.x_title);
    text(fp, ch.sx_min - TITLE_CS * 0.5 * 5.0, (ch.sy_max + ch.sy_min) / 2.0 - TITLE_CS, TITLE_CS, 90, ch.y_title);
}

// Whether the text at its place is clear of every line and text drawn.
bool clear_of_ink(const FigLabel& t, const std::vector<FigSeg>& segs, const std::vector<FigBox>& texts) {
    const FigBox box = fig_label_box(t, t.x, t.y);
    for (const FigSeg& g : segs)
        if (fig_box_hit(box, g)) return false;
    for (const FigBox& o : texts)
        if (fig_box_overlap(box, o)) return false;
    return true;
}

// The design point's values stand at the point when nothing drawn runs
// through them there. The grid's lines stand closer together than the text
// is wide and the relation line runs on from the point, so mostly they do
// not: then the text stands just above the chart's top edge, centred over
// the point's abscissa (kept over the chart), where no line reaches.
void point_label(FILE* fp, const WsChart& ch, Pt at, const char* label) {
    FigLabel t;
    t.x = pzk_trunc(at.x), t.y = pzk_trunc(at.y);
    t.cw = t.ch = GRID_CS;
    t.text = label;
    std::vector<FigSeg> segs;
    std::vector<FigBox> texts;
    std::fflush(fp);
    if (const char* name = rep_file_name(fp)) fig_read_ink(name, &segs, &texts);
    if (!clear_of_ink(t, segs, texts)) {
        const double w = fig_label_box(t, 0, 0).s1;
        double x = at.x - w / 2.0;
        if (x + w > ch.sx_max) x = ch.sx_max - w;
        if (x < ch.sx_min) x = ch.sx_min;
        t.x = pzk_trunc(x);
        t.y = pzk_trunc(ch.sy_max - EDGE_GAP);
    }
    text(fp, t.x, t.y, GRID_CS, 0, label);
}

// The design point: the lines from the abscissa and from the ordinate to
// (P, k) and its values. A coefficient off the ordinate would draw past the
// frame, so it gets a remark instead.
void design_point(const Report& rp, FILE* fp, const WsChart& ch, const Plane& pl, const KknKui& rec) {
    const double P = rec.*ch.abscissa;
    const double k = rec.kcs;
    if (rp.gaibu.cs_sw != ch.point_cs_sw || P < ch.xmin || P > ch.xmax) return;
    if (!(k >= ch.ymin && k <= ch.ymax)) {
        pzk_label(fp, " 横抵抗係数が縦軸の範囲外のため設計点なし");
        return;
    }
    const Pt at = pl.at(P, k);
    line(fp, pl.at(P, ch.ymin), at, 3);
    line(fp, pl.at(ch.xmin, k), at, 3);
    char label[64];
    rep_snprintf(label, sizeof label, ch.point_fmt, P, k);
    point_label(fp, ch, at, label);
}

}  // namespace

std::string make_ws_chart(const Report& rp, const WsChart& ch, int kcase, int row) {
    char name[32];
    rep_snprintf(name, sizeof name, "%s%02d%d.PZK", ch.prefix, kcase, row);
    char name_line[64];
    rep_snprintf(name_line, sizeof name_line, "%s  横抵抗係数表", name);
    FILE* fp = pzk_create(name, name_line);
    pzk_size(fp, 46, 29);
    const Plane pl(ch);
    vertical_grid(fp, ch, pl);
    horizontal_grid(fp, ch, pl);
    axis_titles(fp, ch);
    for (int i = 0; i < ch.n_rel; ++i) {
        const double* r = ch.rel[i];
        line(fp, pl.at(r[0], r[1]), pl.at(r[2], r[3]), 3);
    }
    design_point(rp, fp, ch, pl, kkn_block(rp, kcase, row));
    rep_close(fp, name);
    return name;
}
