// The wave routines of the curtain plate, shared by the fatigue record
// (one entry per wave) and the serviceability record (one per tide): both
// records name their per-wave fields alike, so one template serves both; the
// caller passes the tide and the depths, which the two records hold
// differently.
#pragma once

#include <cmath>

#include "Design_standards.h"
#include "cw_genkai.h"
#include "cwdk.h"
#include "goda_a2.h"
#include "inp_gaibu.h"

namespace cw_nami {

// The plate formulas take Goda's sea water, 1.03 x 9.81, and its trough
// factor 0.5 x 1.03 x 9.81, whatever unit weight the document gives.
constexpr double GODA_W = standards::GODA_SEA_WATER_WEIGHT;
constexpr double TROUGH_K = standards::GODA_TROUGH_FACTOR;

struct depths {
    double tide;
    double& d;
    double& h;
    double& h_dash;
};

template <class R>
void goda(const gaibu& g, R& r, int i, const depths& z, const char* wave) {
    r.hb[i] = z.tide - r.el_hb[i];
    goda_a2_check(wave, r.hb[i], z.d);
    if (r.l_sw[i] == 1) r.l[i] = r3(kei_hacho(r.t[i], z.h));
    r.hd[i] = r.h_sw[i] == 1 ? r3(1.8 * r.h_in[i]) : r3(r.h_in[i]);
    const double hd = r.hd[i];
    const double hb = r.hb[i];
    const double a = r3(g.pai * z.h / r.l[i]);
    const double x = 4.0 * a / std::sinh(4.0 * a);
    r.alpha1[i] = r3(0.6 + 0.5 * x * x);
    r.alpha2a[i] = r3((hb - z.d) / 3.0 / hb * (hd / z.d) * (hd / z.d));
    r.alpha2b[i] = r3(2.0 * z.d / hd);
    r.alpha2[i] = r.alpha2a[i] < r.alpha2b[i] ? r.alpha2a[i] : r.alpha2b[i];
    r.alpha3[i] = r3(1.0 - (z.h_dash / z.h) * (1.0 - 1.0 / std::cosh(2.0 * a)));
    const double cb = std::cos(r.beta[i] * g.deg_rad);
    r.eta[i] = r3(0.75 * (1.0 + cb) * r.lambda1 * hd);
    r.p1[i] = r3((1.0 + cb) * (r.lambda1 * r.alpha1[i] + r.lambda2 * r.alpha2[i] * cb * cb) *
                 GODA_W * hd / 2.0);
    r.p2[i] = r3(r.p1[i] / std::cosh(2.0 * a));
    r.p3[i] = r3(r.alpha3[i] * r.p1[i]);

    cw_dist crest;
    crest.n = 2;
    crest.el[0][0] = z.tide + r.eta[i];
    crest.el[0][1] = z.tide;
    crest.pr[0][0] = 0.0;
    crest.pr[0][1] = r.p1[i];
    crest.el[1][0] = z.tide;
    crest.el[1][1] = r.el_seabed;
    crest.pr[1][0] = r.p1[i];
    crest.pr[1][1] = r.p2[i];
    r.p_cw[i][0] = cw_plate_max(crest, r.el_jbu, r.el_cw);

    r.eta_t[i] = r3(0.5 * hd);
    r.pt[i] = r3(TROUGH_K * hd);
    cw_dist trough;
    trough.n = 2;
    trough.el[0][0] = z.tide;
    trough.el[0][1] = z.tide - r.eta_t[i];
    trough.pr[0][0] = 0.0;
    trough.pr[0][1] = r.pt[i];
    trough.el[1][0] = z.tide - r.eta_t[i];
    trough.el[1][1] = r.el_seabed;
    trough.pr[1][0] = r.pt[i];
    trough.pr[1][1] = r.pt[i];
    r.p_cw[i][1] = -cw_plate_max(trough, r.el_jbu, r.el_cw);
}

// Base of the Kuroda/Hiroi distributions on the plate: the same lower end as
// the structure's wave loads, the mound crest for a range of 2 and the
// seabed otherwise, so the plate and the piles see one distribution.
inline double hiroi_base(const gaibu& g, double el_seabed, double el_mound) {
    return g.hats_hni == 2 ? el_mound : el_seabed;
}

inline void seg(cw_dist& s, double top, double btm, double p_top, double p_btm) {
    const int k = s.n++;
    s.el[k][0] = top;
    s.el[k][1] = btm;
    s.pr[k][0] = p_top;
    s.pr[k][1] = p_btm;
}

template <class R>
void hiroi(const gaibu& g, R& r, int i, const depths& z) {
    const double tide = z.tide;
    r.el_base = hiroi_base(g, r.el_seabed, r.el_mound);
    const double base = r.el_base;
    z.h = tide - base;
    z.d = tide - r.el_mound;
    if (r.l_sw[i] == 1) r.l[i] = r3(kei_hacho(r.t[i], z.h));
    r.hd[i] = r.h_in[i];
    const double hd = r.hd[i];
    const double h = z.h;
    const double L = r.l[i];
    const double w0 = g.w0;
    const double cb = std::cos(r.beta[i] * g.deg_rad);
    const double k = 2.0 * g.pai * h / L;
    const bool breaking = 2.0 * r.h13[i] >= z.d;

    cw_dist crest;
    if (breaking) {
        r.kind[i][0] = 2;
        r.eta_c[i] = r3(1.25 * hd);
        if (g.kijun_sw != 1 && r.beta[i] >= 45.0)
            r.p_h[i] = r3(0.75 * w0 * hd);
        else
            r.p_h[i] = r3(1.5 * w0 * hd * cb * cb);
        seg(crest, tide + r.eta_c[i], base, r.p_h[i], r.p_h[i]);
    } else {
        r.kind[i][0] = 1;
        r.p_h[i] = g.kijun_sw == 1 ? r3(1.5 * w0 * hd * cb * cb) : r3(1.5 * w0 * hd);
        r.eta_c[i] = r3(g.pai * hd * hd / L / std::tanh(k));
        r.p2[i] = r3(w0 * hd / std::cosh(k));
        r.p1[i] = r3((hd + r.eta_c[i]) * (w0 * h + r.p2[i]) / (h + hd + r.eta_c[i]));
        const double p1 = r.p1[i];
        const double p2 = r.p2[i];
        seg(crest, tide + r.eta_c[i] + hd, tide + hd / 2.0, 0.0,
            r3(p1 - (hd / 2.0) * p1 / (r.eta_c[i] + hd)));
        seg(crest, tide + hd / 2.0, tide - hd / 2.0, r.p_h[i], r.p_h[i]);
        seg(crest, tide - hd / 2.0, base, r3(p1 + (hd / 2.0) * (p2 - p1) / (tide - base)), p2);
    }
    r.p_cw[i][0] = cw_plate_max(crest, r.el_jbu, r.el_cw);

    cw_dist trough;
    if (g.kijun_sw != 2 || breaking) {
        r.kind[i][1] = 2;
        r.eta_t2[i] = r3(0.5 * hd);
        r.pt[i] = r3(TROUGH_K * hd);
        seg(trough, tide, tide - r.eta_t2[i], 0.0, r.pt[i]);
        seg(trough, tide - r.eta_t2[i], base, r.pt[i], r.pt[i]);
    } else {
        r.kind[i][1] = 1;
        r.eta_t2[i] = r3(g.pai * hd * hd / L / std::tanh(k));
        r.p2t[i] = r3(w0 * hd / std::cosh(k));
        r.p1t[i] = r3((hd - r.eta_c[i]) * w0);
        const double lev = tide - (hd - r.eta_t2[i]);
        seg(trough, tide, lev, 0.0, r.p1t[i]);
        seg(trough, lev, base, r.p1t[i], r.p2t[i]);
    }
    r.p_cw[i][1] = -cw_plate_max(trough, r.el_jbu, r.el_cw);
}

// Levels and copies of the settings common to both records.
template <class R>
void prepare(const gaibu& g, R& r) {
    r.hats_sw = g.hats_sw;
    r.hats_hni = g.hats_hni;
    r.el_seabed = cnv_depth2(g.jiban, g.ref_el);
    r.el_mound = cnv_depth2(g.mound, g.ref_el);
    r.el_jbu = cnv_depth2(g.jbu_kmen, g.ref_el);
    r.el_cw = cnv_depth2(g.cw_kabu, g.ref_el);
}

}  // namespace cw_nami
