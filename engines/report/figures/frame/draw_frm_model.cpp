#include <cmath>
#include <cstdlib>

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

// Characters of the member label "(n)".
int label_chars(int n) { return n < 10 ? 3 : (n < 100 ? 4 : 5); }

void put_number(const Report& rp, FILE* fp, int x, int y, const char* fmt, int n) {
    rep_printf(fp, "K %4d %4d %4d %4d    0 2\n", x, y, rp.zm_cs1, rp.zm_cs1);
    rep_printf(fp, fmt, n);
    std::fputc('\n', fp);
}

void put_member_label(const Report& rp, FILE* fp, int i, const FrmNode& a, const FrmNode& b, int XA, int YA,
                      int XB, int YB) {
    const int MX = (XA + XB) / 2, MY = (YA + YB) / 2;
    const double len = std::hypot(a.x - b.x, a.y - b.y);
    // A member whose ends coincide has no angle: its label goes as a level one's.
    const double theta = len > 0.0 ? std::acos((a.x - b.x) / len) * 180.0 / M_PI : 0.0;
    const int cs = rp.zm_cs1;
    if (theta > 45.0 && theta < 135.0) {
        // Left of the member, ending clear of its line.
        put_number(rp, fp, MX - label_chars(i + 1) * (cs / 2) - FRM_LABEL_GAP, MY + cs / 2, "(%d)", i + 1);
    } else {
        put_number(rp, fp, MX - cs, MY + cs, "(%d)", i + 1);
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
            put_number(rp, fp, XA + NODE_LABEL_DX, YA - NODE_LABEL_DY, "%d", m.ni + 1);
            put_number(rp, fp, XB + NODE_LABEL_DX, YB - NODE_LABEL_DY, "%d", m.nj + 1);
            put_member_label(rp, fp, i, a, b, XA, YA, XB, YB);
        }
    }
    rp.frm_len = f - 100;
}
