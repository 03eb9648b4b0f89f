#include <algorithm>
#include <cmath>

#include "chn.h"

namespace {

// Entries after the points: the maximum-moment point and the joint point.
constexpr int CHN_MS_EXTRA = 2;
// Entries of the mark list: its count, a mark per point-load set and the
// closing mark.
constexpr int CHN_MARKS_MAX = 4;

struct prof {
    const chn_prof_in& in;
    kui_ms& ms;
    double lg;  // ground below the top
    int n = 0;

    void point(double x, const chn_sec& f) {
        // + 0.0 turns the negative zero of an unloaded point into 0.
        ms.x[n] = x;
        ms.mom[n] = f.mom + 0.0;
        ms.sen[n] = f.sen + 0.0;
        ms.dlt[n] = 0.0;
        ++n;
    }
    chn_sec above(double x) const { return chn_gauss(in.q, in.n0, 0.0, 0.0, x, lg, in.jbu_ten); }
    chn_sec below(double x) const { return chn_f(in.beta, in.p_tot, in.h_p, in.n0, x); }
    void mark(int k) {
        const int i = static_cast<int>(ms.pit[0]) + 1;
        ms.pit[i] = k;
        ms.pit[0] = i;
    }
};

// Depth below the top of the first point load of a set; 0 when none.
double load_depth(const std::vector<double>& h, double lg) {
    return h.empty() ? 0.0 : std::fabs(h[0] - lg);
}

void size_profile(kui_ms& ms, double lg, double le) {
    const long long cap = static_cast<long long>(std::ceil(std::max(lg, 0.0)) + std::ceil(std::max(le, 0.0))) +
                          4 + CHN_MS_EXTRA + 2;
    for (auto* v : {&ms.x, &ms.dlt, &ms.mom, &ms.sen, &ms.wrk})
        mal_array(*v, cap, "中間部のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
    mal_array(ms.pit, std::max<long long>(cap, CHN_MARKS_MAX), "中間部のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
    ms.n = ms.n_top = 0;
}

// The protruding part: whole metres from the top, and the first point load
// of each set between two of them (in depth order, so that the depths never
// go back).
void protruding(prof& p) {
    double d[2] = {load_depth(p.in.q.shu1_h, p.lg), load_depth(p.in.q.shu2_h, p.lg)};
    if (d[1] < d[0]) std::swap(d[0], d[1]);
    for (int k = 0;; ++k) {
        const double x = k;
        if (!(x < p.lg)) break;
        p.point(x, p.above(x));
        for (double dk : d) {
            if (0.0 < dk && x < dk && dk < x + 1.0 && dk < p.lg) {
                p.point(dk, p.above(dk));
                p.mark(p.n);
            }
        }
    }
    p.ms.n_top = p.n;
    p.point(p.lg, p.above(p.lg));
}

// The embedded part: the points fall on whole metres below the top and end
// at the last of them within the embedded length.
void embedded(prof& p, double le) {
    double x0 = std::ceil(p.lg - 1e-9) - p.lg;
    if (x0 < 1e-9) x0 = 1.0;
    if (x0 > le) {
        p.point(le + p.lg, p.below(le));
        return;
    }
    for (int k = 0;; ++k) {
        const double x = x0 + k;
        if (!(x <= le)) break;
        p.point(x + p.lg, p.below(x));
        if (std::fabs(x - le) <= 0.0001 || x + 1.0 > le) break;
    }
}

// |M| at the top of every element of the pile constants' copy of the
// element model, down to the tip.
void element_moments(const prof& p, kui_jyosu& jy, int c, double le) {
    if (c >= static_cast<int>(jy.kui_pt.size())) return;
    auto& pts = jy.kui_pt[static_cast<std::size_t>(c)].pt;
    const kui_elm& e = jy.elm;
    const int cap = static_cast<int>(pts.size());
    int u = 0;
    double x = -p.in.jbu_ten;
    while (x < p.lg - 1e-9 && u < cap) {
        pts[u].M = std::fabs(p.above(x).mom);
        x += u < e.n ? e.hh[u] : 0.0;
        ++u;
    }
    for (double xg = 0.0; u < cap && xg < le + 0.0001; ++u) {
        pts[u].M = std::fabs(p.below(xg).mom);
        if (std::fabs(xg - le) <= 0.0001 || u >= e.n) break;
        xg += e.hh[u];
    }
}

}  // namespace

int chn_sekibun(const chn_prof_in& in, kui_ms& ms, kui_jyosu& jy, int c, chn_prof_out& o) {
    const kui_elm& A = in.A;
    const double lg = A.tosyutu - in.jbu_ten;
    const double le = A.zentyo - A.tosyutu;
    size_profile(ms, lg, le);
    prof p{in, ms, lg};
    ms.pit[0] = 0.0;

    protruding(p);
    embedded(p, le);
    p.mark(p.n);
    ms.n = p.n;

    const int top = ms.n_top;
    o = chn_prof_out{};
    if (std::fabs(ms.mom[top]) > std::fabs(ms.mom[0])) {
        o.mmax_t = ms.mom[top];
        o.mmax_t_x = lg;
    } else {
        o.mmax_t = ms.mom[0];
        o.mmax_t_x = 0.0;
    }
    o.mmax = in.mmax;
    o.lm = in.lm;
    const int n = ms.n;
    ms.x[n] = in.lm + A.tosyutu - in.jbu_ten;
    ms.mom[n] = in.mmax;
    ms.sen[n] = 0.0;

    // The joint entry; a joint above the ground takes the forces of the
    // protruding part, where the ground's closed form does not hold.
    ms.x[n + 1] = ms.mom[n + 1] = ms.sen[n + 1] = 0.0;
    if (in.tugite > 0.0) {
        const double xt = in.tugite - A.tosyutu + lg;
        const chn_sec f = in.tugite < A.tosyutu ? p.above(xt) : p.below(in.tugite - A.tosyutu);
        ms.x[n + 1] = xt;
        ms.mom[n + 1] = f.mom;
        ms.sen[n + 1] = f.sen;
        o.m_tugi = f.mom;
    }

    if (c < static_cast<int>(jy.mmax_t.size())) {
        jy.mmax_t[c] = o.mmax_t;
        jy.mmax_t_x[c] = o.mmax_t_x;
        jy.mmax[c] = o.mmax;
        jy.mmax_x[c] = o.lm + A.tosyutu;
    }
    element_moments(p, jy, c, le);
    return 0;
}
