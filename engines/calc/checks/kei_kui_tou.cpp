#include <cmath>
#include <cstdio>

#include "cwdk.h"
#include "kui_tou.h"

namespace {

[[noreturn]] void stop_f(const char* fmt, double v) {
    char msg[512];  // a message that names its screens runs past a file line
    std::snprintf(msg, sizeof msg, fmt, v);
    err_stop(msg);
}

// Earthquake increase of the allowable bearing stress: every case after the
// wave cases, and a wave-trough case whose tide takes the uplift.
int quake_flag(const gaibu& g, int c, kui_tou& r) {
    if (c >= g.nami_cnt) {
        r.case_sw = 1;
        return 1;
    }
    r.case_sw = 0;
    const int kind = g.case_kind[c];
    return g.yoatu_sw[g.case_choi[c]] == 1 && (kind == 2 || kind == 4) ? 1 : 0;
}

// H is the footing's force on the pile head, positive seaward (the sign of
// the case's horizontal load: the row forces of a case sum to it). The pile
// pushes back on the concrete on the other side and punches it out towards
// that edge: the front (seaward) edge when H < 0, the rear edge when H > 0.
// Of two rows only the front row has a front edge and only the rear row a
// rear edge (between the rows the footing runs on); the one row of a
// one-row structure has both, its rear edge distance in kui_heri[1].
constexpr int FRONT_EDGE = 0, REAR_EDGE = 1, NO_EDGE = -1;

int loaded_edge(const hich& h, int row, double H) {
    const bool one_row = h.n == 1;
    if (H < 0.0 && row == 0) return FRONT_EDGE;
    if (H > 0.0 && (row == 1 || one_row)) return REAR_EDGE;
    return NO_EDGE;
}

// The check works in millimetres; the message speaks in metres as the
// screens do.
constexpr double MM_PER_M = 1000.0;

void edge(const gaibu& g, const hich& h, int row, double H, kui_tou& r) {
    const int e = loaded_edge(h, row, H);
    r.yoko_sw = e == NO_EDGE ? 0 : 1;
    r.a = e == NO_EDGE ? 0.0 : g.kui_heri[e] * 10.0;
}

void stresses(const gaibu& g, kui_tou& r) {
    const double D = r.D;
    const double h = r.h;
    if (g.hkui_sw == 0) {
        r.scv = rnd_keta(4.0 * r.pv * 1000.0 / (g.pai * D * D), 2);
        r.tv = rnd_keta(r.pv * 1000.0 / (g.pai * (D + h) * h), 2);
    } else {
        r.scv = rnd_keta(r.pv * 1000.0 / (r.b * r.hd), 2);
        r.tv = rnd_keta(r.pv * 1000.0 / ((2.0 * g.pai * h + 2.0 * (r.b + r.hd)) * h), 2);
    }
    const double le = r.le;
    r.sch = rnd_keta(r.ph * 1000.0 / (D * le) + 6.0 * r.pm * 1000000.0 / (D * le * le), 2);
    if (r.yoko_sw == 1) r.th = rnd_keta(r.ph * 1000.0 / (r.a * (2.0 * le + D + 2.0 * r.a)), 2);
}

}  // namespace

void kei_kui_tou(const gaibu& g, int c, int row, double V, double H, double M, const hich& h,
                 kui_tou& r) {
    r.D = h.d[row] * 1000.0;
    r.le = h.umekomi_v[row] * 1000.0;
    if (g.hkui_sw != 0) {
        r.b = h.hb[row] * 1000.0;
        r.hd = h.hh[row] * 1000.0;
    }
    if (V >= 0.0) {
        r.oshi_sw = 1;
        r.h = h.oshi_h[row] * 1000.0;
    } else {
        r.oshi_sw = 2;
        r.h = h.hiki_h[row] * 1000.0;
    }
    const int e = quake_flag(g, c, r);
    if (r.le <= 0.0) stop_f("杭の埋め込み長が %f なので計算できません", r.le);
    if (r.h <= 0.0) stop_f("押し抜きせん断のためのｈが不正　h=%f", r.h);
    r.V = rnd_keta(V, 3);
    r.H = rnd_keta(H, 3);
    r.M = rnd_keta(M, 3);
    // The edge follows the force as stored: no edge takes a force that
    // rounds to nothing.
    edge(g, h, row, r.H, r);
    // The horizontal punching divides by the edge distance.
    if (r.yoko_sw == 1 && r.a <= 0.0)
        stop_f("（杭寸法・上部工）杭の縁端距離（杭の中心から上部工の端までの距離から杭径の半分を引いた値）が %.3f m "
               "のため、水平方向の押し抜きせん断を計算できません。杭間隔（杭寸法）か上部工の形状（上部工）を確かめて下さい",
               r.a / MM_PER_M);

    r.pv = std::fabs(r.V);
    r.ph = std::fabs(r.H);
    r.pm = std::fabs(r.M);

    r.sba = 0.3 * g.fck_jbu * (e == 1 ? 1.5 : 1.0);
    r.ta = kui_tou_ta(g.fck_jbu);
    stresses(g, r);
}
