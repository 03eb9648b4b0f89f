#include <algorithm>
#include <cmath>

#include "frmk_fig.h"

namespace {

// The arrows' heads reach about 80 units from the node (tips 30 off it,
// heads 50 long) and 30 to each side of their shafts: a smaller arc would
// run into the head of V.
constexpr double ARC_MIN_SHEET = 110.0;
// The moment's arc takes the upper quarter on the side away from H, clear
// of V's shaft and of the superstructure's bottom line by these angles
// (degrees): V and H then point at the node past its ends, never across it,
// and the loads and their dimension lines under the node stay free of it.
constexpr double ARC_CLEAR_DEG = 10.0;
// The arrowhead of the arc: two strokes this long, this many degrees to
// each side of the arc's tangent at its end.
constexpr double ARC_HEAD_LEN = 58.0;
constexpr double ARC_HEAD_SPREAD_DEG = 30.0;
// The label M this far outside the arc's middle.
constexpr double ARC_LABEL_GAP = 20.0;

double rad(double deg) { return deg * M_PI / 180.0; }

FrmkPt on_arc(FrmkPt O, double r, double deg) {
    return {O.x + pzk_trunc(std::cos(rad(deg)) * r), O.y - pzk_trunc(std::sin(rad(deg)) * r)};
}

void text(const Report& rp, FrmkState& st, int x, int y, const char* t) { frmk_text(st, x, y, rp.zm_cs2, t); }

}  // namespace

// The case's resultant H, V and M at the frame origin, drawn as the load
// list gives them (put_load_list): H toward the harbour (the sheet's right)
// positive, V downward, M clockwise. The pile-result record keeps H and M
// with the other sign (H seaward, M counterclockwise, as M = V・e of the
// eccentricity page), and the frame takes them so (-H, -M at the node).
void draw_frmk_force(const Report& rp, FILE* fp, int kcase, FrmkState& st) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.khs.size())) return;
    const Khs& k = rp.khs[kcase];
    const double H = frmk_listed_h(k), V = k.v, M = frmk_listed_m(k);
    const double ks = rp.frmk_kscale;
    const int cs2 = rp.zm_cs2;
    const FrmkPt O{frm_sheet_x(rp, 0.0, st.X0), frm_sheet_y(rp, rp.gaibu.jbu_kmen)};

    // Toward the harbour the arrow comes from the left, its head at the node.
    const bool from_left = H > 0.0;
    const int dh = from_left ? 1 : -1;
    const FrmkPt SH{from_left ? O.x - 30 : O.x + 30, O.y - 30};
    const int hx = SH.x - pzk_trunc(ks * H);
    pzk_l(fp, SH.x, SH.y, hx, SH.y, 0, 3);
    pzk_l(fp, SH.x, SH.y, SH.x - dh * 50, SH.y + 30, 0, 3);
    pzk_l(fp, SH.x, SH.y, SH.x - dh * 50, SH.y - 30, 0, 3);
    text(rp, st, from_left ? hx - (10 + cs2 / 2) : hx + 10, SH.y, "H");

    const int dv = V > 0.0 ? 1 : -1;
    const FrmkPt SV{O.x, V > 0.0 ? O.y - 30 : O.y + 30};
    const int vy = SV.y - pzk_trunc(ks * V);
    pzk_l(fp, SV.x, SV.y, SV.x, vy, 0, 3);
    pzk_l(fp, SV.x, SV.y, SV.x + 30, SV.y - dv * 50, 0, 3);
    pzk_l(fp, SV.x, SV.y, SV.x - 30, SV.y - dv * 50, 0, 3);
    text(rp, st, SV.x + 10, vy, "V");

    // A small moment keeps an arc large enough to be seen.
    const double R = std::fabs(M) < 50.0 ? 50.0 : std::fabs(rnd_tani(M, 10.0, 0));
    const double r = std::max(R * ks, ARC_MIN_SHEET);
    // H from the left: the upper right quarter, away from its shaft; from
    // the right (or none): the upper left one. Angles counterclockwise on
    // the sheet from its x axis.
    const double from = from_left ? ARC_CLEAR_DEG : 90.0 + ARC_CLEAR_DEG;
    const double to = from + 90.0 - 2.0 * ARC_CLEAR_DEG;
    const FrmkPt a0 = on_arc(O, r, from), a1 = on_arc(O, r, to);
    pzk_p(fp, a0.x, a0.y, O.x, O.y, a1.x, a1.y, 3);
    // The head at the end the moment turns to (counterclockwise for a
    // negative one), its strokes back along the arc.
    const bool ccw = M < 0.0;
    const FrmkPt end = ccw ? a1 : a0;
    const double back = (ccw ? to - 90.0 : from + 90.0);
    for (const double side : {-1.0, 1.0}) {
        const double a = rad(back + side * ARC_HEAD_SPREAD_DEG);
        pzk_l(fp, end.x, end.y, end.x + pzk_trunc(std::cos(a) * ARC_HEAD_LEN),
              end.y - pzk_trunc(std::sin(a) * ARC_HEAD_LEN), 0, 3);
    }
    // M outside the arc's middle, on the far side of it from V's shaft.
    const FrmkPt mid = on_arc(O, r + ARC_LABEL_GAP, (from + to) / 2.0);
    text(rp, st, from_left ? mid.x : mid.x - cs2 / 2, mid.y, "M");
}
