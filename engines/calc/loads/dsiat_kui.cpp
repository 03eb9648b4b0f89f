#include <cmath>
#include <cstdio>

#include "chk_levels.h"
#include "eng_shell.h"
#include "kajyu_set.h"

namespace {

// Marks the first load of an earthquake case: its coefficient is a sum over
// the pressure distribution, not one relative height.
constexpr double NO_HEIGHT = -99999.0;

constexpr double SEVEN_SIXTHS = 1.1666666666666667;

void add_load(trai_t2& t, int kind, double P, double y) {
    if (t.ld_n >= TRAI_LOAD_MAX) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "集中荷重の数が %d を超えます", TRAI_LOAD_MAX);
        err_stop(msg);
    }
    t.ld_kind[t.ld_n] = kind;
    t.ld_P[t.ld_n] = P;
    t.ld_y[t.ld_n] = y;
    ++t.ld_n;
}

// Rows that carry a horizontal force of their own: the superstructure's
// inertia and the other external force.
void loads_from_rows(const gaibu& g, trai_t2& t) {
    for (int j = 0; j < TRAI_ROW_MAX; ++j) {
        const int k = t.kind[j];
        if (t.H[j] == 0.0 || k == 0 || k == ROW_PRESSURE || k == ROW_HYDRO) continue;
        const double P = t.H[j];
        const double y = rnd_keta(t.MH[j] / P, 3);
        add_load(t, k, P, y);
        if (k == ROW_OTHER && t.gai_n < TRAI_ROW_MAX) {
            t.gai_P[t.gai_n] = g.kui_kan * P;
            t.gai_y[t.gai_n] = y;
            ++t.gai_n;
        }
    }
}

// Heights, coefficients and sums of every load from `first` on.
void sums(const gaibu& g, trai_t2& t, int first, double sum_P, double sum_Py, double sum_m) {
    const double L = t.wall_h;
    for (int i = first; i < t.ld_n; ++i) {
        sum_P += t.ld_P[i];
        sum_Py += t.ld_P[i] * t.ld_y[i];
        t.ld_r[i] = rnd_keta(t.ld_y[i] / L, 3);
        t.ld_c[i] = rnd_keta(kui_coef(t.ld_r[i]), 3);
        t.ld_m[i] = rnd_keta(t.ld_P[i] * t.ld_c[i], 3);
        sum_m += t.ld_m[i];
    }
    // A table whose forces cancel has no line of action; it is put at the
    // ground rather than divided by zero.
    t.res_y = sum_P != 0.0 ? rnd_keta(sum_Py / sum_P, 3) : 0.0;
    t.res_P = rnd_keta(g.kui_kan * sum_P, 3);
    t.res_m = rnd_keta(g.kui_kan * sum_m, 3);
}

// Loads of a case without hydrodynamic pressure.
void case_a(const gaibu& g, trai_t2& t) {
    for (int s = 0; s < t.nseg; ++s) {
        if (t.prs[s][0] == t.prs[s][1]) {
            add_load(t, ROW_PRESSURE, t.frc[s][0] + t.frc[s][1], (t.arm[s][0] + t.arm[s][1]) / 2.0);
            continue;
        }
        for (int k = 0; k < 2; ++k) {
            if (t.frc[s][k] != 0.0) add_load(t, ROW_PRESSURE, t.frc[s][k], t.arm[s][k]);
        }
    }
    loads_from_rows(g, t);
    sums(g, t, 0, 0.0, 0.0, 0.0);
    t.hydro_flag = 0;
}

// The hydrodynamic pressure p(s) = 2 q sqrt(s) on both faces of the wall
// at depth s below the still water, and its Simpson grid.
struct hydro_grid {
    double kh, w0, Hw, y;
    int N = 0;
    double h = 0;
    int d = 0;

    double p(double s) const { return rnd_keta(1.75 * kh * w0 * std::sqrt(Hw * s), 3); }

    void make() { N = dsiat_grid(y, h, d); }

    // Calls f(s0, s1, s2) for every panel.
    template <class F>
    void panels(F f) const {
        double s = 0.0;
        for (int k = 0; k < N / 2; ++k) {
            const double s0 = s;
            const double s1 = rnd_keta(s0 + h, d);
            const double s2 = rnd_keta(s1 + h, d);
            f(s0, s1, s2);
            s = s2;
        }
    }

    // Moment of the panel's pressure about the still water's bottom end.
    double panel_moment(double s0, double s1, double s2) const {
        return ((y - s0) * p(s0) + 4.0 * (y - s1) * p(s1) + (y - s2) * p(s2)) * h / 3.0;
    }
};

// Loads of an earthquake case whose first segment carries the hydrodynamic
// parameters.
void case_b(const gaibu& g, trai_t2& t) {
    hydro_grid grid{g.kh, g.w0, t.prs[0][0], t.prs[0][1]};
    const double e = g.hats_hni == 1 ? 0.0 : std::fabs(g.dosit_ten - g.mound);
    const double P = rnd_keta(SEVEN_SIXTHS * g.kh * g.w0 * std::sqrt(grid.Hw) * std::pow(grid.y, 1.5), 3);
    const bool harbour = t.hyd_k[0] <= 0.0;

    double D = 0.0;
    if (P != 0.0 && grid.y > 0.0) {
        grid.make();
        double M = 0.0;
        grid.panels([&](double s0, double s1, double s2) { M += grid.panel_moment(s0, s1, s2); });
        const double y_P = rnd_keta(M / P + e, 3);
        add_load(t, ROW_HYDRO, harbour ? -P : P, y_P);

        const double L = t.wall_h;
        grid.panels([&](double s0, double s1, double s2) {
            const double dP = (grid.p(s0) + 4.0 * grid.p(s1) + grid.p(s2)) * grid.h / 3.0;
            if (dP == 0.0) return;
            const double yk = grid.panel_moment(s0, s1, s2) / dP + e;
            const double r = yk / L;
            D += dP * kui_coef(r);
        });
        if (harbour) D = -D;
    }

    const int first = t.ld_n;  // 1 when the resultant is listed
    for (int s = 1; s < t.nseg; ++s) {
        for (int k = 0; k < 2; ++k) add_load(t, ROW_PRESSURE, t.frc[s][k], t.arm[s][k]);
    }
    loads_from_rows(g, t);

    double sum_P = 0.0, sum_Py = 0.0, sum_m = 0.0;
    if (first == 1) {
        t.ld_r[0] = NO_HEIGHT;
        t.ld_c[0] = NO_HEIGHT;
        t.ld_m[0] = rnd_keta(D, 3);
        sum_P = t.ld_P[0];
        sum_Py = t.ld_P[0] * t.ld_y[0];
        sum_m = t.ld_m[0];
    }
    sums(g, t, first, sum_P, sum_Py, sum_m);
    t.hydro_flag = 1;
}

}  // namespace

int dsiat_grid(double y, double& h, int& d) {
    int N = cal_steps(rnd_keta(1000.0 * y, 0), "地震時動水圧");
    if (N % 2 != 0) ++N;
    if (N < 2) N = 2;  // a water height below half a millimetre still gets one panel
    h = y / N;
    d = 0;
    for (double x = h; x < 1.0 && d < 16; x *= 10.0) ++d;
    return N;
}

int dsiat_kui(const gaibu& g, trai_t2& t) {
    if (t.load_code == 0) return 1;
    t.wall_h = g.dosit_ten - g.jbu_ten;
    if (t.load_code < LOAD_CODE_HYDRO) {
        case_a(g, t);
    } else {
        case_b(g, t);
    }
    return 0;
}
