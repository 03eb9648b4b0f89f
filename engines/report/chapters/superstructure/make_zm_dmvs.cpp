// The dimension figure "ZM_DMVS.PZK" of the curtain wall's cross-section:
// the outline, the pile through it, and the dimensions of every part.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "dmv_chapter.h"

namespace {

constexpr int DMVS_CS = 70;        // character size of the dimension texts
constexpr int DMVS_HEAD_A = 50;    // arrow head length and width
constexpr int DMVS_HEAD_B = 30;
constexpr int DMVS_ARROW_MIN = 150;  // three head lengths: shorter is a plain line

// Turns a vertex number into sheet coordinates. Sheet y grows downward, so dmvs_y0 is the line of
// outline height 0: at scale 1000 and dmvs_y0 2800, a height of 2.0 lands at 800. It only refers
// to the figure, which must outlive it.
struct Sheet {
    const DmvFig& fig;
    int x(int k) const { return DMVS_X0 + pzk_trunc(fig.dmvs_scale * fig.dmv_pt_x[k]); }
    int y(int k) const { return fig.dmvs_y0 - pzk_trunc(fig.dmvs_scale * fig.dmv_pt_y[k]); }
};

// Width of a text of single-byte characters (a double-byte one counts two).
int text_w(const char* s) { return static_cast<int>(std::strlen(s)) * DMVS_CS / 2; }

void put_text(FILE* fp, int x, int y, const char* angle, const char* s) {
    rep_printf(fp, "K %4d %4d %4d %4d %s 2\n%s\n", x, y, DMVS_CS, DMVS_CS, angle, s);
}

// A dimension line: an arrow when longer than three head lengths.
void dim_line(FILE* fp, int x1, int y1, int x2, int y2) {
    // The sum of both differences is the true length only because dimension lines run parallel to
    // an axis.
    const int len = std::abs(x2 - x1) + std::abs(y2 - y1);
    if (len > DMVS_ARROW_MIN) {
        pzk_y(fp, x1, y1, x2, y2, DMVS_HEAD_A, DMVS_HEAD_B, 2);
    } else {
        pzk_l(fp, x1, y1, x2, y2, 0, 2);
    }
}

struct Dim {
    int from, to;
    double v;
    bool text;  // false: the line alone
};

// Horizontal dimension at yd; the text stands above the line when it fits,
// else below it.
void horz_dim(FILE* fp, int xa, int xb, int yd, const Dim& dm) {
    dim_line(fp, xa, yd, xb, yd);
    if (!dm.text) return;
    char s[32];
    rep_snprintf(s, sizeof s, "%1.3f", dm.v);
    const int w = text_w(s);
    const int len = std::abs(xb - xa);
    // The 84 below the line is the character size of 70 plus the same gap of 14 used above it. A
    // text such as "1.250" is 5 x 35 = 175 wide, so a line of 175 or less gets it below.
    put_text(fp, (xa + xb) / 2 - w / 2, w < len ? yd - 14 : yd + 84, " 0", s);
}

// Vertical dimension at xd, the text turned by 90 degrees.
void vert_dim(FILE* fp, int xd, int ya, int yb, double v) {
    dim_line(fp, xd, ya, xd, yb);
    char s[32];
    rep_snprintf(s, sizeof s, "%1.3f", v);
    const int w = text_w(s);
    const int len = std::abs(yb - ya);
    // The turned text reads upward, so it starts half its width below the middle of the line.
    put_text(fp, w < len ? xd - 14 : xd + 84, (ya + yb) / 2 + w / 2, "90", s);
}

// A value that prints as zero gets no text.
bool shows(double v) { return std::fabs(v) >= 0.0005; }

void draw_outline(FILE* fp, const Sheet& sh, int n) {
    // The modulo joins the last vertex back to vertex 0 and closes the outline.
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        pzk_l(fp, sh.x(i), sh.y(i), sh.x(j), sh.y(j), 0, 2);
    }
}

void draw_pile(const Report& rp, FILE* fp, const Sheet& sh, const DmvDims& m) {
    const double s = sh.fig.dmvs_scale;
    const double kyori = rp.gaibu.cw_kyori;
    const int cx = (sh.x(0) + sh.x(1)) / 2;
    int cy;
    if (rp.gaibu.cw_type == 5) {
        // The pile centre lies cw_kyori below the top edge. The outline is a + b + c high for
        // shape 5 and b + c for shapes 1, 2 and 4, hence the separate branches.
        cy = sh.fig.dmvs_y0 - pzk_trunc(s * (m.a + m.b + m.c - kyori));
    } else if (rp.gaibu.cw_type == 3) {
        // Shape 3 hangs the circle half a diameter below the rectangle's lower edge, so that it
        // touches the edge from beneath.
        cy = sh.y(2) + pzk_trunc(s * m.f) / 2;
    } else {
        cy = sh.fig.dmvs_y0 - pzk_trunc(s * (m.b + m.c - kyori));
    }
    const int r = pzk_trunc(s * m.f) / 2;
    pzk_a(fp, cx, cy, r, 2);
    const double rt2 = std::sqrt(2.0);
    // Offset of a point on the circle at 45 degrees, so the diameter arrow ends on the circle: a
    // radius of 400 gives 282.
    const int k = pzk_trunc(r / rt2);
    pzk_y(fp, cx + k, cy - k, cx - k, cy + k, DMVS_HEAD_A, DMVS_HEAD_B, 2);
    char txt[32];
    rep_snprintf(txt, sizeof txt, "φ%4.0f", m.f * 1000.0);
    const int w = text_w(txt);
    // Moves the start back by half the text width along the 45 degree line, then 14 units square
    // to it, so the text is centred just clear of the arrow.
    put_text(fp, cx - pzk_trunc(w / 2 / rt2) - pzk_trunc(14 / rt2), cy + pzk_trunc(w / 2 / rt2) - pzk_trunc(14 / rt2),
             "45", txt);
}

void draw_top(const Report& rp, FILE* fp, const Sheet& sh, const DmvDims& m) {
    for (int v : {0, 1}) pzk_l(fp, sh.x(v), sh.y(v) - 20, sh.x(v), sh.y(v) - 270, 0, 2);
    const int yd = sh.y(1) - 200;
    pzk_y(fp, sh.x(0), yd, sh.x(1), yd, DMVS_HEAD_A, DMVS_HEAD_B, 2);
    char s[32];
    // For shape 5 the top width is d, because a is there the height of the bottom flange.
    rep_snprintf(s, sizeof s, "%1.3f", rp.gaibu.cw_type == 5 ? m.d : m.a);
    put_text(fp, (sh.x(0) + sh.x(1)) / 2 - text_w(s) / 2, yd - 14, " 0", s);
}

// Dimensions the widths in one chain under the lowest edge. yb_v names a vertex on that edge, and
// all vertex numbers follow the order in which set_dmv_poly adds the points.
void draw_bottom(const Report& rp, FILE* fp, const Sheet& sh, const DmvDims& m) {
    const double t = sh.fig.dmv_t;
    int yb_v;
    std::vector<int> ext;
    std::vector<Dim> dims;
    // The zero check of the texts applies to shapes 1, 2 and 4.
    const bool zero_check = rp.gaibu.cw_type != 5;
    switch (rp.gaibu.cw_type) {
    case 4:
        yb_v = 6;
        ext = {2, 3, 5, 6, 7, 8, 10, 11};
        // The parts add up to the full width a: with a 1.0, d 0.4, e 0.1 and g 0.1, t is 0.2 and
        // the chain is 0.1, 0.1, 0.1, 0.4, 0.1, 0.1, 0.1. Vertices 4 and 5, like 8 and 9, share
        // one x, so those entries have no length and no text.
        dims = {{2, 3, t - m.g, true}, {3, 4, m.g, true}, {4, 5, 0.0, false}, {5, 6, m.e, true}, {6, 7, m.d, true},
                {7, 8, m.e, true},     {8, 9, 0.0, false}, {9, 10, m.g, true}, {10, 11, t - m.g, true}};
        break;
    case 5:
        yb_v = 9;
        ext = {9, 12, 5, 8};
        dims = {{9, 12, m.g, true}, {12, 5, m.e, true}, {5, 8, m.g, true}};
        break;
    default:
        yb_v = 5;
        ext = {2, 3, 4, 5, 6, 7};
        dims = {{2, 3, t, true}, {3, 4, m.e, true}, {4, 5, m.d, true}, {5, 6, m.e, true}, {6, 7, t, true}};
        break;
    }
    const int yb = sh.y(yb_v);
    for (int v : ext) pzk_l(fp, sh.x(v), yb + 20, sh.x(v), yb + 250, 0, 2);
    // Taken by copy, since the text flag may be cleared; the line itself is still drawn.
    for (Dim dm : dims) {
        if (zero_check && !shows(dm.v)) dm.text = false;
        horz_dim(fp, sh.x(dm.from), sh.x(dm.to), yb + 200, dm);
    }
}

struct VDim {
    int from, to;
    double v;
};

// Heights on one side: extension lines from x_edge outward, dimensions at xd.
void draw_heights(FILE* fp, const Sheet& sh, int x_edge, int dir, std::initializer_list<int> verts,
                  std::initializer_list<VDim> dims) {
    // dir is -1 for the left side and 1 for the right, and turns the same offsets outward on
    // either side.
    for (int v : verts) pzk_l(fp, x_edge + dir * 20, sh.y(v), x_edge + dir * 250, sh.y(v), 0, 2);
    const int xd = x_edge + dir * 200;
    for (const VDim& dm : dims) vert_dim(fp, xd, sh.y(dm.from), sh.y(dm.to), dm.v);
}

void draw_left(const Report& rp, FILE* fp, const Sheet& sh, const DmvDims& m) {
    const int x0 = sh.x(0);
    switch (rp.gaibu.cw_type) {
    case 3:
        draw_heights(fp, sh, x0, -1, {0, 3}, {{0, 3, m.b}});
        break;
    case 4:
        draw_heights(fp, sh, x0, -1, {0, 11, 7}, {{0, 11, m.b}, {11, 7, m.c}});
        break;
    case 5:
        draw_heights(fp, sh, x0, -1, {0, 15, 10, 9}, {{0, 15, m.b}, {15, 10, m.c}, {10, 9, m.a}});
        break;
    default:
        draw_heights(fp, sh, x0, -1, {0, 7, 5}, {{0, 7, m.b}, {7, 5, m.c}});
        break;
    }
}

void draw_right_shape4(FILE* fp, const Sheet& sh, const DmvDims& m) {
    // The four heights add up to b + c; the straight part is what haunch g and corner cut e leave
    // of c, so c 1.0, g 0.2 and e 0.1 give 0.700.
    draw_heights(fp, sh, sh.x(1), 1, {1, 2, 4, 5, 6},
                 {{1, 2, m.b}, {2, 4, m.g}, {4, 5, m.c - m.g - m.e}, {5, 6, m.e}});
}

void draw_haunch_shape5(FILE* fp, const Sheet& sh, const DmvDims& m) {
    // Vertices 3 and 4 are the ends of the upper right haunch. It rises at 45 degrees, so one text
    // with h serves both its width and its height.
    const int x3 = sh.x(3), y3 = sh.y(3), x4 = sh.x(4), y4 = sh.y(4);
    char s[32];
    rep_snprintf(s, sizeof s, "%1.3f", m.h);
    const int w = text_w(s);
    pzk_l(fp, x3, y3 + 20, x3, y4 + 100, 0, 2);
    dim_line(fp, x4, y4 + 70, x3, y4 + 70);
    put_text(fp, (x4 + x3) / 2 - w / 2, y4 + 70 + 91, " 0", s);
    pzk_l(fp, x4 + 20, y4, x3 + 100, y4, 0, 2);
    dim_line(fp, x3 + 70, y3, x3 + 70, y4);
    put_text(fp, x3 + 70 + 91, (y3 + y4) / 2 + w / 2, "90", s);
}

}  // namespace

void make_zm_dmvs(const Report& rp, const DmvFig& fig, FILE* doc) {
    static const char* const name = "ZM_DMVS.PZK";
    pdt_fig(doc, false, name);
    FILE* fp = pzk_create(name, "zm_dmvs.pzk     ｶｰﾃﾝｳｫｰﾙ寸法図");
    const int hs = pzk_trunc(fig.dmvs_scale * fig.dmv_pt_y[1]);
    // The sheet height is given in hundreds. The allowance of 1300 or 800 includes the top margin
    // of 800 or 600 from set_dmvs_scale, leaving 500 or 200 below the outline; a drawing 2000 high
    // gives 33 or 28.
    pzk_size(fp, 46, (hs + (rp.kozo.cw_umu == 0 ? 1300 : 800)) / 100);
    // Fewer than three vertices enclose nothing: the figure stays empty.
    if (fig.dmv_pt_n >= 3) {
        const Sheet sh{fig};
        const DmvDims m = dmv_dims(rp);
        const int type = rp.gaibu.cw_type;
        draw_outline(fp, sh, fig.dmv_pt_n);
        if (rp.hkui_sw == 0) draw_pile(rp, fp, sh, m);
        draw_top(rp, fp, sh, m);
        // Shape 3 has only four vertices, while the default branch of draw_bottom reads up to
        // vertex 7.
        if (type != 3) draw_bottom(rp, fp, sh, m);
        draw_left(rp, fp, sh, m);
        if (type == 4) draw_right_shape4(fp, sh, m);
        if (type == 5) draw_haunch_shape5(fp, sh, m);
    }
    rep_close(fp, name);
}
