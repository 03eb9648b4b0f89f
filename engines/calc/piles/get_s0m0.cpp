#include <algorithm>
#include <cmath>
#include <cstdio>

#include "get_s0m0.h"

namespace {

constexpr char kTstbFail[] = "突出長のための断面特性のエリアを確保できません(Get_s0m0)";

// Sub-elements of the protruding part with their extent along the axis.
struct sub_elm {
    std::vector<double> e, a, ii, l, s;  // modulus, area, I, length, start
    int n = 0;
    explicit sub_elm(int cap) {
        for (auto* v : {&e, &a, &ii, &l, &s}) mal_array(*v, cap, kTstbFail);
    }
    void add(double E, double A, double I, double from, double to) {
        if (n >= static_cast<int>(l.size())) err_stop(kTstbFail);
        e[n] = E;
        a[n] = A;
        ii[n] = I;
        l[n] = to - from;
        s[n] = from;
        ++n;
    }
};

// The embedded elements as a model of their own, numbered from 0.
void ground_model(const gaibu& g, const kui_elm& elm, kui_elm& gnd) {
    const int first = elm.jiban_no;
    const int n = elm.n - first;
    mlkuielm(gnd, n);
    gnd.tosyutu = elm.tosyutu;
    gnd.sentan = g.sentan_sw;
    gnd.haba = elm.haba;
    gnd.tugite_kei = elm.tugite_kei;
    double len = elm.tosyutu;
    for (int i = 0; i < n; ++i) {
        const int k = first + i;
        gnd.e[i] = elm.e[k];
        gnd.d[i] = elm.d[k];
        gnd.a[i] = elm.a[k];
        gnd.hh[i] = elm.hh[k];
        gnd.kk[i] = elm.kk[k];
        gnd.ii[i] = elm.ii[k];
        gnd.bt[i] = elm.bt[k];
        len += elm.hh[k];
    }
    gnd.n = n;
    gnd.zentyo = len;
}

// Cuts the protruding elements at every whole metre along the axis and at
// their own ends; a profile point at the head and at every metre mark.
void cut_protrusion(const kui_elm& elm, sub_elm& sub, kt_twm& twm) {
    twm.n_poi = 0;
    auto point = [&](double dist) {
        twm.poi[twm.n_poi] = sub.n;
        twm.x[twm.n_poi] = elm.tosyutu - dist;
        ++twm.n_poi;
    };
    point(0.0);
    double s0 = 0.0, cut = 0.0;
    int mark = 1;
    for (int k = 0; k < elm.jiban_no; ++k) {
        const double end = s0 + elm.hh[k];
        for (; mark < end; ++mark) {
            // A mark on the element's top boundary is a point, not a cut.
            if (std::fabs(mark - cut) >= 0.0001) sub.add(elm.e[k], elm.a[k], elm.ii[k], cut, mark);
            point(mark);
            cut = mark;
        }
        if (end - cut > 1e-5) {
            sub.add(elm.e[k], elm.a[k], elm.ii[k], cut, end);
            cut = end;
        }
        s0 = end;
    }
    twm.n = sub.n;
}

// Adds the fixed-end forces of load j's piece on sub-element k to f.
void add_piece(const tskj& o, int j, int k, int piece, double s, double e, frc6& f) {
    const int sw = o.sw[j];
    const double x1 = o.x[j][0], x2 = o.x[j][1];
    const double len = e - s;
    double a, b, p1, p2;
    if (sw == 4 || sw == 5) {
        p1 = o.q[j][0];
        if (x1 < s) {
            a = 0.0;
            // The root grows from the water surface: a load that starts above
            // the sub-element continues with the depth reached at s.
            p2 = o.q[j][1] == 0.0 ? s - x1 : s + o.q[j][1];
        } else {
            a = x1 - s;
            p2 = o.q[j][1];
        }
        if (p2 < -0.1) {
            char msg[LINE_LEN];
            std::snprintf(msg, sizeof msg, "動水圧処理 tsbkj[%d]->q[%d][1]=%f\n", k, piece, p2);
            err_stop(msg);
        }
        b = std::min(x2, e) - s - a;
    } else {
        const double ps = std::max(x1, s), pe = std::min(x2, e);
        p1 = o.q[j][0];
        p2 = o.q[j][1];
        if (x1 < s) hokan1(x1, o.q[j][0], x2, o.q[j][1], s, p1);
        if (x2 > e) hokan1(x1, o.q[j][0], x2, o.q[j][1], e, p2);
        a = ps - s;
        b = pe - ps;
    }
    const double c = len - a - b;
    double r1 = 0, r2 = 0, m1 = 0, m2 = 0;
    zitnrbun(sw, a, b, c, p1, p2, r1, r2, m1, m2);
    if (sw == 1 || sw == 4) {
        f[0] += r1;
        f[3] += r2;
    } else {
        f[1] += r1;
        f[2] += m1;
        f[4] += r2;
        f[5] += m2;
    }
}

// Fixed-end forces of every sub-element from the pieces of the loads.
void load_pieces(const tskj& o, const sub_elm& sub, std::vector<frc6>& f) {
    std::vector<int> pieces(static_cast<std::size_t>(sub.n), 0);
    for (int j = 0; j < o.n; ++j) {
        const double x1 = o.x[j][0], x2 = o.x[j][1];
        // A load of zero length carries nothing: a profile that breaks exactly
        // at the curtain-plate bottom, or a tide at the bottom, leaves one.
        if (x1 == x2) continue;
        for (int k = 0; k < sub.n; ++k) {
            const double s = sub.s[k], e = s + sub.l[k];
            if (s > x2 || std::fabs(s - x2) < 1e-5) break;
            if (x1 <= e) add_piece(o, j, k, pieces[k]++, s, e, f[k]);
        }
    }
}

}  // namespace

void get_s0m0(const gaibu& g, double Kv, double Kv_e, const tskj& o_kajyu, kt_twm& twm,
              const kui_elm& elm, kui_elm& gnd, double R[6], double& M0, double& S0, double& N0) {
    ground_model(g, elm, gnd);

    const int m = mltstbel_size(elm.jiban_no, elm.tosyutu);
    mlkttwm(twm, 3 * (m + 5));
    sub_elm sub(m + 1);
    cut_protrusion(elm, sub, twm);
    const int ne = sub.n;

    for (int i = 0; i < 6; ++i) R[i] = 0.0;
    M0 = S0 = N0 = 0.0;
    if (ne == 0) return;

    std::vector<stf6> k;
    std::vector<frc6> f;
    mal_array(k, ne, "t_mat のエリアを確保できません");
    mal_array(f, ne, "ktitnr のエリアを確保できません");
    for (int i = 0; i < ne; ++i) bstfnmat(sub.e[i], sub.a[i], sub.ii[i], sub.l[i], k[i].data());
    load_pieces(o_kajyu, sub, f);

    std::vector<double> sol;
    double res[6] = {};
    ktmytht(ne, k, f, sol, res);
    const int neq = 3 * ne;
    for (int i = 0; i < 3 * neq && i < static_cast<int>(twm.hen.size()); ++i) twm.hen[i] = sol[i];
    if (o_kajyu.n <= 0) return;

    const double ua = sol[0], ut = sol[1], phi0 = sol[2];
    R[0] = ua;
    R[1] = ut;
    R[2] = -phi0;
    R[3] = -res[3];
    R[4] = -res[4];
    R[5] = res[5];

    // The embedded part under the ground-end forces: its top displacement and
    // slope carry the protruding part as a rigid body.
    tmat tm;
    make_trnsf(gnd, tm);
    double c[4];
    set_vmat(1, -res[5], res[4], tm, c);
    const double y_g = tm.vmat[0][0], t_g = tm.vmat[0][1];
    const double Y = t_g * elm.tosyutu + ut + y_g;
    const double T = -phi0 + t_g;
    // The head is held by the whole pile, protrusion and embedded part
    // together: the forces that undo the free head's motion come from the
    // stiffness at the head, not from that of the embedded part alone.
    tmat tw;
    make_trnsf(elm, tw);
    set_vmat(1, 0.0, 0.0, tw, c);
    M0 = -(c[0] * Y + c[1] * T);
    S0 = -(c[2] * Y + c[3] * T);
    N0 = -(R[3] / Kv_e + ua) * Kv;
}
