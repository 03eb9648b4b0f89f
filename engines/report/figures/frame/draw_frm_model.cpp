#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>

#include "frm_fig.h"

namespace {

constexpr int FRM_CENTRE_X = 1900;
constexpr int FRM_SHEET_RIGHT = 4000;
// With two pile rows and no room on the right (margin 500 or less) the
// shift is the one-row value, never what an earlier figure left.
constexpr int FRM_SHIFT_SMALL = 500;
constexpr int FRM_SHIFT_WIDE = 1000;

int frm_shift(const Report& rp, int x0, int w) {
    if (rp.kui_hon <= 1) return FRM_SHIFT_SMALL;
    const int d = FRM_SHEET_RIGHT - (x0 + w);
    return d > 1000 ? FRM_SHIFT_WIDE : FRM_SHIFT_SMALL;
}

// A node's number stands this far right of and above the node.
constexpr int NODE_LABEL_DX = 25;
constexpr int NODE_LABEL_DY = 20;

// How many times a label moves on to get clear of the others.
constexpr int LABEL_TRIES = 3;

// Characters of the member label "(n)".
int label_chars(int n) { return n < 10 ? 3 : (n < 100 ? 4 : 5); }

// The boxes of the labels placed on the figure (x from, x to, baseline y,
// height), so that the label of a short level member of the deck never
// stands on another: it moves on down until clear. Nodes and the members
// down the piles keep their places beside them.
struct Placed {
    int x1, x2, y, h;
};

bool overlaps(const std::vector<Placed>& placed, const Placed& p) {
    for (const Placed& q : placed)
        if (p.x1 < q.x2 + FRM_LABEL_GAP && q.x1 < p.x2 + FRM_LABEL_GAP && p.y - p.h < q.y && q.y - q.h < p.y)
            return true;
    return false;
}

// A label at (x, y), moved by `step` (0: not moved) until clear of those
// placed (a few steps at most), then written and kept.
void put_number(const Report& rp, FILE* fp, std::vector<Placed>& placed, int x, int y, int step, const char* fmt,
                int n) {
    char text[16];
    rep_snprintf(text, sizeof text, fmt, n);
    const int cs = rp.zm_cs1;
    Placed p{x, x + static_cast<int>(std::strlen(text)) * (cs / 2), y, cs};
    for (int k = 0; step != 0 && k < LABEL_TRIES && overlaps(placed, p); ++k) p.y += step;
    placed.push_back(p);
    rep_printf(fp, "K %4d %4d %4d %4d    0 2\n", p.x1, p.y, cs, cs);
    rep_printf(fp, "%s\n", text);
}

void put_member_label(const Report& rp, FILE* fp, std::vector<Placed>& placed, int i, const FrmNode& a,
                      const FrmNode& b, int XA, int YA, int XB, int YB) {
    const int MX = (XA + XB) / 2, MY = (YA + YB) / 2;
    const double len = std::hypot(a.x - b.x, a.y - b.y);
    // A member whose ends coincide has no angle: its label goes as a level one's.
    const double theta = len > 0.0 ? std::acos((a.x - b.x) / len) * 180.0 / M_PI : 0.0;
    const int cs = rp.zm_cs1;
    if (theta > 45.0 && theta < 135.0) {
        // Left of the member, ending clear of its line.
        put_number(rp, fp, placed, MX - label_chars(i + 1) * (cs / 2) - FRM_LABEL_GAP, MY + cs / 2, 0, "(%d)", i + 1);
    } else {
        // Under a level member, centred on it.
        put_number(rp, fp, placed, MX - label_chars(i + 1) * (cs / 4), MY + cs + FRM_LABEL_GAP, cs, "(%d)", i + 1);
    }
}

}  // namespace

int frm_x0(const Report& rp) {
    const DanModel& dm = rp.dan_model;
    return FRM_CENTRE_X - pzk_trunc((dm.dan_xmax - dm.dan_xmin) / 2.0 * dm.dan_scale);
}

int frm_sheet_x(const Report& rp, double x, int x0) {
    return x0 + pzk_trunc((x - rp.dan_model.dan_xmin) * rp.dan_model.dan_scale);
}

int frm_sheet_y(const Report& rp, double y) {
    return 6000 - pzk_trunc((y - rp.dan_model.dan_ymin) * rp.dan_model.dan_scale);
}

void draw_frm_model(Report& rp, FILE* fp, int mode, bool shifted) {
    const DanModel& dm = rp.dan_model;
    const int W = pzk_trunc((dm.dan_xmax - dm.dan_xmin) * dm.dan_scale);
    int X0 = frm_x0(rp);
    rp.dan_x0 = frm_shift(rp, X0, W);
    const double kua_x = rp.kua.empty() ? 0.0 : rp.kua[0].x;
    int E = FRM_CENTRE_X - pzk_trunc((-kua_x - dm.dan_xmin) / 2.0 * dm.dan_scale);
    if (shifted) {
        X0 += rp.dan_x0;
        E += rp.dan_x0;
    }
    rp.frmk_len = E - 500;

    const int nn = rp.frm_nn < static_cast<int>(rp.frm_node.size()) ? rp.frm_nn : static_cast<int>(rp.frm_node.size());
    const int nm = rp.frm_nm < static_cast<int>(rp.frm_mem.size()) ? rp.frm_nm : static_cast<int>(rp.frm_mem.size());
    int f = 9999;
    std::vector<Placed> placed;
    std::vector<bool> numbered(static_cast<size_t>(nn), false);
    for (int i = 0; i < nm; ++i) {
        const FrmMem& m = rp.frm_mem[i];
        if (m.ni < 0 || m.ni >= nn || m.nj < 0 || m.nj >= nn) continue;
        const FrmNode& a = rp.frm_node[m.ni];
        const FrmNode& b = rp.frm_node[m.nj];
        const int XA = frm_sheet_x(rp, a.x, X0), YA = frm_sheet_y(rp, a.y);
        const int XB = frm_sheet_x(rp, b.x, X0), YB = frm_sheet_y(rp, b.y);
        pzk_l(fp, XA, YA, XB, YB, 0, 2);
        if (std::abs(XA - 100) < f) f = std::abs(XA - 100);
        if (std::abs(XA - 4000) < f) f = std::abs(XA - 4000);
        if (mode == 0 || mode == 2) {
            draw_frm_support(fp, XA, YA, a.code);
            draw_frm_support(fp, XB, YB, b.code);
        }
        if (mode == 0) {
            // Above right of the node, clear of its support symbol (a
            // circle of radius 15 at most reaches that far).
            // Each node once, though every member at it names its ends.
            for (const auto& [n, X, Y] : {std::tuple{m.ni, XA, YA}, std::tuple{m.nj, XB, YB}}) {
                if (numbered[static_cast<size_t>(n)]) continue;
                numbered[static_cast<size_t>(n)] = true;
                put_number(rp, fp, placed, X + NODE_LABEL_DX, Y - NODE_LABEL_DY, 0, "%d", n + 1);
            }
        }
    }
    // The members' labels after every node's, which stay at their nodes.
    for (int i = 0; i < nm && mode == 0; ++i) {
        const FrmMem& m = rp.frm_mem[i];
        if (m.ni < 0 || m.ni >= nn || m.nj < 0 || m.nj >= nn) continue;
        const FrmNode& a = rp.frm_node[m.ni];
        const FrmNode& b = rp.frm_node[m.nj];
        put_member_label(rp, fp, placed, i, a, b, frm_sheet_x(rp, a.x, X0), frm_sheet_y(rp, a.y),
                         frm_sheet_x(rp, b.x, X0), frm_sheet_y(rp, b.y));
    }
    rp.frm_len = f - 100;
}
