// The scales of the load diagram: pressure, curtain-wall weight and
// resultant, each from the largest value of the whole run.
#include <cmath>

#include "frmk_fig.h"

namespace {

constexpr double FRMK_LEN_DEFAULT = 500.0;

void widen(double& m, double v) {
    if (v > m) m = v;
}

}  // namespace

void clr_load_max(Report& rp) {
    rp.frmk_q.clear();
    rp.frmk_p.clear();
    rp.frmk_f.clear();
}

void get_load_max_p(Report& rp) {
    const SikGaibu& g = rp.gaibu;
    rp.hat_pmax = 0.0;
    const int n_ha = rp.kozo.n_ha < static_cast<int>(rp.hp.size()) ? rp.kozo.n_ha : static_cast<int>(rp.hp.size());
    for (int c = 0; c < n_ha; ++c) {
        const Hp& h = rp.hp[c];
        for (int j = 0; j < 2 * h.n && j < 2 * SIK_SEG_MAX; ++j) widen(rp.hat_pmax, std::fabs(g.kui_kan * h.p[j]));
    }
    if (rp.n_jisin > 0) {
        for (int s = 0; s < 2 && s < static_cast<int>(rp.dsa.size()); ++s) {
            const Hp* list = s < static_cast<int>(rp.dp.size()) ? &rp.dp[s].list[1] : nullptr;
            if (list == nullptr || list->n == 0) {
                const double H = rp.dsa[s].r[5], a = rp.dsa[s].r[9];
                widen(rp.hat_pmax, 2.0 * a * std::sqrt(H > 0.0 ? H : 0.0) * g.kui_kan);
            } else {
                for (int j = 0; j < 2 * list->n && j < 2 * SIK_SEG_MAX; ++j)
                    widen(rp.hat_pmax, std::fabs(g.kui_kan * list->p[j]));
            }
        }
    }
    // The load length comes from the model drawn last; a model that left
    // none (or a negative one) gets a plain length. No pressure anywhere:
    // the unit scale.
    if (!(rp.frmk_len > 0.0)) rp.frmk_len = FRMK_LEN_DEFAULT;
    rp.hat_pscale = rp.hat_pmax > 0.0 ? rp.frmk_len / rp.hat_pmax : 1.0;
}

void get_load_max_cw(Report& rp) {
    double m = 0.0;
    for (const Dmv& d : rp.dmv) {
        widen(m, d.val[7]);
        widen(m, d.val[8]);
    }
    rp.frmk_cwscale = m > 0.0 ? 200.0 / m : 1.0;
}

void get_load_max_kui(Report& rp) {
    double m = 0.0;
    for (const Khs& k : rp.khs) {
        widen(m, std::fabs(k.v));
        widen(m, std::fabs(k.h));
        widen(m, std::fabs(k.m));
    }
    const DanModel& dm = rp.dan_model;
    const double room = 6000 - pzk_trunc((dm.dan_ymax - dm.dan_ymin) * dm.dan_scale) - 700;
    rp.frmk_kscale = m > 0.0 ? room / m : 1.0;
}
