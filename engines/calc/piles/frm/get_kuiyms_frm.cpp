#include <algorithm>
#include <cmath>

#include "chk_levels.h"
#include "frm.h"

namespace {

// The solved row and its profile under construction.
struct frm_prof {
    const tskj& kj;
    const kui_elm& C;
    const frm_buzai* mem;
    int mcnt;
    std::vector<frm_seg>& seg;
    double N0, S0, M0;
    kui_ms& ms;

    void at(double x, double o[5]) const { tmat_sekibun2(kj, mem, mcnt, seg, N0, S0, M0, x, C, o); }
    // Moment and shear in the sign of the stored profile.
    double moment(double x) const {
        double o[5];
        at(x, o);
        return -o[2];
    }
    double shear(double x) const {
        double o[5];
        at(x, o);
        return -o[3];
    }
    void add(double x, double y, double th, double m, double s) const {
        if (ms.n + 1 >= static_cast<int>(ms.x.size()))
            err_stop("中間部のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
        const int i = ms.n++;
        ms.x[i] = x;
        ms.dlt[i] = y;
        ms.pit[i] = th;
        ms.mom[i] = m;
        ms.sen[i] = s;
    }
    // A point of the profile at x. Below the ground the transfer state holds
    // the deflection with the opposite sign of the frame's.
    void add_at(double x) const {
        double o[5];
        at(x, o);
        const double y = frm_above(x, C.tosyutu) ? o[0] : -o[0];
        add(x, y, o[1], -o[2], -o[3]);
    }
    // Zero of the shear between the points k - 1 and k: at most 20 halvings.
    double zero_shear(int k) const {
        double a = ms.x[k - 1], b = ms.x[k], fa = ms.sen[k - 1], c = a;
        for (int it = 0; it < 20; ++it) {
            c = (a + b) / 2.0;
            const double v = shear(c);
            if (std::fabs(v) < 1e-6) break;
            if (fa * v > 0.0) {
                a = c;
                fa = v;
            } else {
                b = c;
            }
        }
        return c;
    }
    // The first sign change of the shear among the points that ok accepts.
    template <class Ok>
    bool shear_change(Ok ok, double& x) const {
        for (int k = 1; k < ms.n; ++k) {
            if (!ok(ms.x[k]) || !(ms.sen[k - 1] * ms.sen[k] < 0.0)) continue;
            x = zero_shear(k);
            return true;
        }
        return false;
    }
};

// Point records of case f at the element boundaries of the case-0 model:
// the head axial force and the absolute moment. Walks on from boundary k at
// depth b while below(b) holds; stops after a boundary at the tip.
struct pt_walk {
    int k = 0;
    double b = 0.0;
};

void point_records(const frm_prof& p, kui_jyosu& jy, int f, pt_walk& w, bool to_tip) {
    if (f >= static_cast<int>(jy.kui_pt.size())) return;
    std::vector<kui_pt_rec>& pts = jy.kui_pt[static_cast<std::size_t>(f)].pt;
    const kui_elm& e = jy.elm;
    const double tos = p.C.tosyutu, zen = p.C.zentyo;
    while (w.k < static_cast<int>(pts.size()) && w.k <= e.n) {
        if (!(to_tip ? w.b < zen : w.b < tos - 0.001)) return;
        kui_pt_rec& q = pts[static_cast<std::size_t>(w.k)];
        q.N = -p.N0;
        q.x = w.b;
        q.M = std::fabs(p.moment(w.b));
        if (to_tip && std::fabs(w.b - zen) <= 0.0001) return;
        if (w.k < e.n) {
            const double end = std::min(w.b + e.hh[w.k], zen);
            elm_extreme_into(q, w.b, end, [&p](double s, double& m, double& v) {
                m = p.moment(s);
                v = p.shear(s);
            });
            w.b += e.hh[w.k];
        }
        ++w.k;
    }
}

// Top states of the embedded pieces, from the ground down: the first from
// the lower end of the last protruding member, every further one from the
// pieces above it.
void piece_states(const frm_prof& p) {
    if (p.seg.empty() || p.mcnt < 1) return;
    const frm_buzai& last = p.mem[p.mcnt - 1];
    p.seg[0].z0 = {-last.ul[4], last.ul[5], last.sf[5], last.sf[4]};
    double top = p.C.tosyutu;
    for (std::size_t j = 1; j < p.seg.size(); ++j) {
        top += p.seg[j - 1].hh;
        frm_state_below(p.C, p.seg, top, p.seg[j].z0);
    }
}

}  // namespace

void get_kuiyms_frm(const tskj& kj, const kui_elm& C, const frm_buzai* mem, int mcnt,
                    std::vector<frm_seg>& seg, kui_ms& ms, double N0, double S0, double M0,
                    double tugite, frm_ms_out& o, kui_jyosu& jy, int f) {
    o = frm_ms_out{};
    ms.n = ms.n_top = 0;
    const frm_prof p{kj, C, mem, mcnt, seg, N0, S0, M0, ms};
    const double tos = C.tosyutu, zen = C.zentyo;

    // Whole metres of the protruding part, then the point records there.
    int w = 0;
    cal_steps(tos, "杭の突出部の分割");
    for (; w < tos - 0.001; ++w) p.add_at(w);
    pt_walk pw;
    point_records(p, jy, f, pw, false);
    ms.n_top = ms.n;

    // The ground, unless a whole metre falls on it.
    if (w - tos > 0.0001) p.add_at(tos);
    piece_states(p);

    // Whole metres in the ground, then the tip.
    double x = w;
    cal_steps(zen - x, "杭の根入れ部の分割");
    for (; x <= zen; x += 1.0) {
        p.add_at(x);
        if (std::fabs(x - zen) <= 0.0001 || x + 1.0 > zen) break;
    }
    if (std::fabs(x - zen) > 0.0001) p.add_at(zen);
    point_records(p, jy, f, pw, true);

    // Governing moment of the protruding part: at the zero shear there when
    // it exceeds the head moment.
    const int n = ms.n;
    double x1 = 0.0, x2 = 0.0;
    const bool top_found = p.shear_change([&](double d) { return d <= tos; }, x1);
    const double m1 = top_found ? p.moment(x1) : 0.0;
    if (top_found && std::fabs(m1) > std::fabs(ms.mom[0])) {
        o.mmax_t = m1;
        o.mmax_t_x = x1;
    } else {
        o.mmax_t = ms.mom[0];
        o.mmax_t_x = 0.0;
    }
    // Moment in the ground at its first zero shear.
    const bool gnd_found = p.shear_change([&](double d) { return d >= tos; }, x2);
    const double m2 = gnd_found ? p.moment(x2) : 0.0;
    if (gnd_found) {
        o.mmax = m2;
        o.mmax_x = x2;
    } else {
        o.mmax = o.mmax_t;
        o.mmax_x = o.mmax_t_x;
    }
    if (tugite > 0.0) o.m_tugi = p.moment(tugite);

    // The stress checks meet the extremes from the head down: the one of the
    // protruding part first.
    if (f < static_cast<int>(jy.mmax_t.size())) {
        jy.mmax_t[f] = o.mmax_t;
        jy.mmax_t_x[f] = o.mmax_t_x;
        jy.mmax[f] = o.mmax;
        jy.mmax_x[f] = o.mmax_x;
    }

    // The maximum-moment point after the regular points.
    ms.x[n] = ms.mom[n] = 0.0;
    if (top_found) {
        ms.x[n] = x1;
        ms.mom[n] = m1;
    }
    if (gnd_found && (!top_found || std::fabs(m2) > std::fabs(m1))) {
        ms.x[n] = x2;
        ms.mom[n] = m2;
    }
}
