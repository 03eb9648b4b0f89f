#include <algorithm>
#include <cmath>

#include "frmk_fig.h"

namespace {

// The arrows' heads end about 80 units from the node (tips 30 off it, heads
// 50 long): an arc of the moment drawn inside that is lost among them.
constexpr double ARC_MIN_SHEET = 110.0;

void text(const Report& rp, FrmkState& st, int x, int y, const char* t) { frmk_text(st, x, y, rp.zm_cs2, t); }

}  // namespace

// The case's resultant H, V and M at the frame origin.
void draw_frmk_force(const Report& rp, FILE* fp, int kcase, FrmkState& st) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.khs.size())) return;
    const Khs& k = rp.khs[kcase];
    const double ks = rp.frmk_kscale;
    const int cs2 = rp.zm_cs2;
    const FrmkPt O{frm_sheet_x(rp, 0.0, st.X0), frm_sheet_y(rp, rp.gaibu.jbu_kmen)};

    const int dh = k.h > 0.0 ? 1 : -1;
    const FrmkPt SH{k.h > 0.0 ? O.x - 30 : O.x + 30, O.y - 30};
    const int hx = SH.x - pzk_trunc(ks * k.h);
    pzk_l(fp, SH.x, SH.y, hx, SH.y, 0, 3);
    pzk_l(fp, SH.x, SH.y, SH.x - dh * 50, SH.y + 30, 0, 3);
    pzk_l(fp, SH.x, SH.y, SH.x - dh * 50, SH.y - 30, 0, 3);
    text(rp, st, k.h > 0.0 ? hx - (10 + cs2 / 2) : hx + 10, SH.y, "H");

    const int dv = k.v > 0.0 ? 1 : -1;
    const FrmkPt SV{O.x, k.v > 0.0 ? O.y - 30 : O.y + 30};
    const int vy = SV.y - pzk_trunc(ks * k.v);
    pzk_l(fp, SV.x, SV.y, SV.x, vy, 0, 3);
    pzk_l(fp, SV.x, SV.y, SV.x + 30, SV.y - dv * 50, 0, 3);
    pzk_l(fp, SV.x, SV.y, SV.x - 30, SV.y - dv * 50, 0, 3);
    text(rp, st, SV.x + 10, vy, "V");

    // A small moment keeps an arc large enough to be seen.
    const double R = std::fabs(k.m) < 50.0 ? 50.0 : std::fabs(rnd_tani(k.m, 10.0, 0));
    const double r = std::max(R * ks, ARC_MIN_SHEET);
    const int c = pzk_trunc(std::cos(M_PI / 6.0) * r), t = pzk_trunc(std::sin(M_PI / 6.0) * r);
    pzk_p(fp, O.x + c, O.y + t, O.x, O.y, O.x - c, O.y + t, 3);
    const FrmkPt end{k.m > 0.0 ? O.x - c : O.x + c, O.y + t};
    const double a = (k.m > 0.0 ? 150.0 : 30.0) * M_PI / 180.0;
    pzk_l(fp, end.x, end.y, end.x + pzk_trunc(std::cos(a) * 58.31), end.y - pzk_trunc(std::sin(a) * 58.31), 0, 3);
    pzk_l(fp, end.x, end.y, end.x, end.y - 58, 0, 3);
    text(rp, st, O.x - pzk_trunc(r) - 20, O.y - pzk_trunc(r) + cs2, "M");
}
