// Allowable bending stress of an H pile bent about its strong axis: its
// compression flange buckles sideways with a twist (lateral-torsional
// buckling) before it yields when it is long against its width. The rule
// is that of the Specifications for Highway Bridges, Part II (steel
// bridges), for the compression flange of an I section (N/mm2):
//   400 class (SS400): 140 up to l/b 4.5, then 140 - 2.4 (l/b - 4.5);
//   490 class (SM490): 185 up to l/b 4.0, then 185 - 3.8 (l/b - 4.0);
// both up to l/b 30, where the web area Aw is at most twice the area Ac of
// the flange. A heavier web (Aw > 2 Ac) takes K l/b with
// K = sqrt(3 + Aw / (2 Ac)): 140 - 1.2 (K l/b - 9) and 185 - 1.9 (K l/b - 8),
// which meet the first form at Aw = 2 Ac (K = 2).
#include <algorithm>
#include <cmath>

#include "cwdk.h"
#include "kui_strs_grade.h"
#include "kui_strs.h"

namespace {

// Constants of one class: the base stress, the l/b up to which it holds
// and the slope of the straight line beyond, each for K l/b with K = 2 (the
// first form, written for l/b, is the same line with half the knee).
struct ltb_class {
    double base, knee_k, slope_k;
};
constexpr ltb_class LTB_400{standards::SA_STEEL_400, 9.0, 1.2};
constexpr ltb_class LTB_490{standards::SA_STEEL_490, 8.0, 1.9};

// Aw / Ac up to which K is taken as 2.
constexpr double AW_AC_PLAIN = 2.0;

}  // namespace

kui_ltb kui_ltb_of(const kui_elm& e, int i, bool strong) {
    kui_ltb f;
    if (!strong || i < 0 || i >= static_cast<int>(e.h_b.size()) || i >= static_cast<int>(e.h_h.size()) ||
        i >= static_cast<int>(e.h_tw.size()) || i >= static_cast<int>(e.h_tf.size())) {
        return f;
    }
    const double ac = e.h_b[i] * e.h_tf[i];
    const double aw = (e.h_h[i] - 2.0 * e.h_tf[i]) * e.h_tw[i];
    if (!(e.h_b[i] > 0.0) || !(ac > 0.0)) return f;
    f.b = e.h_b[i];
    f.aw_ac = aw / ac;
    return f;
}

kui_ltb kui_ltb_at(const kui_elm& e, double x, bool strong) {
    const int i = kui_elm_at(e, x);
    return kui_ltb_of(e, i < 0 ? e.n - 1 : i, strong);
}

kui_ltb kui_ltb_over(const kui_elm& e, double l, const kui_ltb& own) {
    if (!(own.b > 0.0)) return own;
    // The compression flange is unrestrained over the whole buckling length
    // from the head: its narrowest corroded width there rules.
    kui_ltb f = own;
    f.l = l;
    double top = 0.0;
    for (int i = 0; i < e.n && i < static_cast<int>(e.hh.size()) && top < l; ++i) {
        const kui_ltb g = kui_ltb_of(e, i, true);
        if (g.b > 0.0 && g.b < f.b) f = {g.b, g.aw_ac, l};
        top += e.hh[i];
    }
    return f;
}

double kui_sba_ltb(int base, double lb, double aw_ac) {
    const ltb_class& c = base == static_cast<int>(standards::SA_STEEL_400) ? LTB_400 : LTB_490;
    const double K = aw_ac <= AW_AC_PLAIN ? 2.0 : std::sqrt(3.0 + aw_ac / 2.0);
    const double klb = K * std::min(lb, KUI_LTB_LB_MAX);
    const double s = klb <= c.knee_k ? c.base : c.base - c.slope_k * (klb - c.knee_k);
    return rnd_keta(s, 1);
}

double kui_ltb_lb(double l, const kui_ltb& f) { return f.b > 0.0 ? rnd_keta(l / f.b, 3) : 0.0; }

bool kui_ltb_beyond(double l, const kui_ltb& f) { return f.b > 0.0 && kui_ltb_lb(l, f) > KUI_LTB_LB_MAX; }

void kui_sta_ltb(const kui_grade& k, double l, const kui_ltb& f, int eq, double& sta) {
    if (!(f.b > 0.0)) return;
    sta = kui_sba_ltb(k.sa, kui_ltb_lb(l, f), f.aw_ac) * 1000.0;
    if (eq == 1) sta *= standards::SA_QUAKE_FACTOR;
}
