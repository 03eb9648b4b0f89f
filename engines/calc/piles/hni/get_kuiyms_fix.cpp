#include <algorithm>
#include <cmath>

#include "hni.h"

namespace {

// One point of a profile: position and the five state values.
struct pt5 {
    double x = 0, y = 0, th = 0, m = 0, s = 0;
};

struct prof {
    const tskj& kj;
    const kui_elm& G;
    const tmat& t;
    double N, S, M;
    kui_ms& ms;

    pt5 at(double x) const {
        double o[5];
        tmat_sekibun(kj, t, N, S, M, x, G, o);
        return {x, o[0], o[1], o[2], o[3]};
    }
    void put(int i, const pt5& p) const {
        ms.x[i] = p.x;
        ms.dlt[i] = p.y;
        ms.pit[i] = p.th;
        ms.mom[i] = p.m;
        ms.sen[i] = p.s;
    }
    pt5 get(int i) const { return {ms.x[i], ms.dlt[i], ms.pit[i], ms.mom[i], ms.sen[i]}; }
    void add(const pt5& p) const {
        if (ms.n >= static_cast<int>(ms.x.size()) - KUI_MS_EXTRA)
            err_stop("（杭頭固定）中間部のｙ,θ,Ｍ,Ｓの結果を入れるエリアを確保できません");
        put(ms.n++, p);
    }

    // Bisection of one value (0 y, 1 theta, 3 S) over [a, b] with a change of
    // sign: at most 20 halvings, stopping when the value is below tol.
    pt5 bisect(int which, double a, double b, double fa, double tol) const {
        pt5 p = at(a);
        for (int it = 0; it < 20; ++it) {
            const double c = (a + b) / 2.0;
            p = at(c);
            const double v = which == 0 ? p.y : which == 1 ? p.th : p.s;
            if (std::fabs(v) < tol) break;
            if (fa * v <= 0.0) {
                b = c;
            } else {
                a = c;
                fa = v;
            }
        }
        return p;
    }
    // First sign change of the shear from point m - 1 to m among the points
    // that ok accepts; false when there is none.
    template <class Ok>
    bool shear_extreme(Ok ok, pt5& out) const {
        for (int m = 1; m < ms.n; ++m) {
            if (!ok(ms.x[m])) continue;
            if (ms.sen[m - 1] * ms.sen[m] < 0.0) {
                out = bisect(3, ms.x[m - 1], ms.x[m], ms.sen[m - 1], 1e-6);
                return true;
            }
        }
        return false;
    }
};

// abs(M) at every element boundary of record A of case 0 into the point
// records of case f, down to the tip.
void point_records(const prof& p, kui_jyosu& jy, int f) {
    if (f >= static_cast<int>(jy.kui_pt.size())) return;
    kui_pt_blk& blk = jy.kui_pt[static_cast<std::size_t>(f)];
    const kui_elm& e = jy.elm;
    const double zen = p.G.zentyo;
    double x = 0.0;
    int j = 0;
    for (int i = 0; i <= e.n && j < static_cast<int>(blk.pt.size()); ++i) {
        if (!(x < zen)) break;
        kui_pt_rec& q = blk.pt[static_cast<std::size_t>(j++)];
        q.x = x;
        q.M = std::fabs(p.at(x).m);
        if (zen - x < 0.001) break;
        if (i < e.n) {
            const double end = std::min(x + e.hh[i], zen);
            elm_extreme_into(q, x, end, [&p](double s, double& m, double& v) {
                const pt5 o = p.at(s);
                m = o.m;
                v = o.s;
            });
            x += e.hh[i];
        }
    }
}

}  // namespace

void kuiyms(const gaibu& g, int mode, bool fix, const tskj& kj, const kui_elm& G, const tmat& t,
            double N, double S, double M, kui_ms& ms, double tugite, kuiyms_out& o,
            kui_jyosu* jy, int f) {
    o = kuiyms_out{};
    const prof p{kj, G, t, N, S, M, ms};
    const double tos = G.tosyutu, zen = G.zentyo;
    ms.n = 0;

    // 1. Whole metres of the protruding part (deflection and slope are
    // already there).
    int w = 0;
    for (; w < tos - 0.001; ++w) {
        const pt5 q = p.at(w);
        ms.x[ms.n] = w;
        ms.mom[ms.n] = q.m;
        ms.sen[ms.n] = q.s;
        ++ms.n;
    }
    ms.n_top = ms.n;
    // 2. Point records of the stress checks.
    if (fix && jy != nullptr) point_records(p, *jy, f);
    // 3. The ground, unless a whole metre falls on it.
    if (w > tos + 0.0001) p.add(p.at(tos));
    const int first_below = ms.n;
    // 4. Whole metres below the ground down to the tip.
    double last = ms.n > 0 ? ms.x[ms.n - 1] : 0.0;
    for (;; ++w) {
        if (w > zen + 0.0001) break;
        p.add(p.at(w));
        last = w;
        if (std::fabs(w - zen) < 0.0001) break;
    }
    // 5. The tip.
    if (zen - last > 0.0001) p.add(p.at(zen));
    const int n = ms.n;

    // 6. Maximum moment: where the shear changes sign.
    pt5 ext;
    const pt5 zero{};
    auto mmax_of = [&](const pt5& e) {
        if (std::fabs(e.m) <= std::fabs(ms.mom[0])) {
            o.mmax = ms.mom[0];
            o.mmax_x = 0.0;
        } else {
            o.mmax = e.m;
            o.mmax_x = e.x;
        }
    };
    // The extreme in the ground (second outputs): the pile's largest moment
    // below the ground, which the stress check needs whatever the
    // section-change rule; without one, the maximum stands for it.
    pt5 e2;
    const bool f2 = p.shear_extreme([&](double x) { return x >= tos; }, e2);
    auto second_of = [&] {
        o.m2 = f2 ? e2.m : o.mmax;
        o.m2_x = f2 ? e2.x : o.mmax_x;
    };
    if (g.dan_sw == 1) {
        // The maximum is the first extreme from the head down, which may lie
        // in the protruding part above a larger one in the ground.
        const bool found = p.shear_extreme([&](double x) { return mode != 1 || x >= tos; }, ext);
        p.put(n, found ? ext : zero);
        mmax_of(found ? ext : zero);
        second_of();
    } else {
        const bool f1 = p.shear_extreme([&](double x) { return x <= tos; }, ext);
        p.put(n, f1 ? ext : zero);
        mmax_of(f1 ? ext : zero);
        if (f2 && (!f1 || (fix && std::fabs(ms.mom[n]) < std::fabs(e2.m)))) p.put(n, e2);
        second_of();
    }

    // 7. First zero of the deflection below the ground.
    pt5 z{1000.0, 0, 0, 0, 0};
    for (int k = first_below; k + 1 < n; ++k) {
        if (ms.dlt[k] * ms.dlt[k + 1] < 0.0) {
            z = p.bisect(0, ms.x[k], ms.x[k + 1], ms.dlt[k], 1e-7);
            break;
        }
    }
    p.put(n + 1, z);
    // 8. Deepest zero of the slope above the tip point (below the ground,
    // where the state vectors hold the slope).
    pt5 zs{1000.0, 0, 0, 0, 0};
    for (int k = n - 2; k >= 1 && k - 1 >= ms.n_top; --k) {
        if (ms.pit[k - 1] * ms.pit[k] < 0.0) {
            zs = p.bisect(1, ms.x[k - 1], ms.x[k], ms.pit[k - 1], 5e-9);
            break;
        }
    }
    p.put(n + 2, zs);
    // 9. The joint.
    if (tugite > 0.0) {
        const pt5 j = p.at(tugite);
        p.put(n + 3, j);
        o.m_tugi = j.m;
    }
    // 10. Cells of the stress checks.
    if (fix && jy != nullptr && f < static_cast<int>(jy->mmax_t.size())) {
        jy->mmax_t[f] = o.mmax;
        jy->mmax_t_x[f] = o.mmax_x;
        jy->mmax[f] = o.m2;
        jy->mmax_x[f] = o.m2_x;
    }
}

void get_kuiyms_fix(const gaibu& g, int mode, const tskj& kj, const kui_elm& G, const tmat& t,
                    double N, double S, double M, kui_ms& ms, double tugite, kuiyms_out& o,
                    kui_jyosu& jy, int f) {
    kuiyms(g, mode, true, kj, G, t, N, S, M, ms, tugite, o, &jy, f);
}
