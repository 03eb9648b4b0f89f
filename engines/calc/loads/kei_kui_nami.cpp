#include <cmath>

#include "chk_cw_reach.h"
#include "cwdk.h"
#include "kui_nami.h"

namespace {

// Beyond this kh the water is deep to the last digit of a double: e^-2kh <
// 5e-18, below its resolution. There cosh(k s) / sinh(kh) and the integrals
// over sinh^2(kh) are taken in exponentials of k (s - h), at most 1, instead
// of the hyperbolic functions themselves, which pass the range of a double
// once kh or 2 k s reaches about 710 (a wave of centimetres over metres of
// water): the flow is the same, without inf / inf. Below it the hyperbolic
// functions are finite and taken as they stand.
constexpr double DEEP_KH = 20.0;
bool deep(const kui_nami& n) { return n.k * n.h > DEEP_KH; }

// Integral of cosh^2(k s) over s, and of s cosh^2(k s).
double cosh2_int(double k, double s) { return s / 2.0 + std::sinh(2.0 * k * s) / (4.0 * k); }
double s_cosh2_int(double k, double s) {
    return s * s / 4.0 + s * std::sinh(2.0 * k * s) / (4.0 * k) - std::cosh(2.0 * k * s) / (8.0 * k * k);
}

// The same over sinh^2(kh), for 0 <= s <= h, in deep water: with
// q = 1 - e^-2kh, 1 / sinh^2(kh) = 4 e^-2kh / q^2, sinh(2ks) / sinh^2(kh) =
// 2 (e^2k(s-h) - e^-2k(s+h)) / q^2 and cosh(2ks) / sinh^2(kh) =
// 2 (e^2k(s-h) + e^-2k(s+h)) / q^2.
double deep_q2(double k, double h) { return std::pow(-std::expm1(-2.0 * k * h), 2); }
double cosh2_int_deep(double k, double h, double s) {
    const double up = std::exp(2.0 * k * (s - h)), down = std::exp(-2.0 * k * (s + h));
    return (2.0 * s * std::exp(-2.0 * k * h) + (up - down) / (2.0 * k)) / deep_q2(k, h);
}
double s_cosh2_int_deep(double k, double h, double s) {
    const double up = std::exp(2.0 * k * (s - h)), down = std::exp(-2.0 * k * (s + h));
    return (s * s * std::exp(-2.0 * k * h) + s * (up - down) / (2.0 * k) - (up + down) / (4.0 * k * k)) /
           deep_q2(k, h);
}

// Design wave of the case: Goda's Hmax (1.8 H1/3, or the given height of a
// breaking wave), otherwise the design wave height as given.
double design_height(const gaibu& g, int t) {
    if (g.hats_sw == 1 && g.saiha_sw[t] != 1) return r3(1.8 * g.nami_h[t]);
    return g.nami_h[t];
}

// Height above the sea bed of depth z; below the bed of the site (a row
// whose ground lies deeper than the wave's depth) the flow of the bed holds.
double above_bed(const kui_nami& n, double z) { return n.h - (z - n.ht); }

// The drag integrals F and M (about the sea bed) of the cosh^2 part, from
// lo up to hi above the bed.
void cosh2_part(const kui_nami& n, double lo, double hi, double& F, double& M) {
    if (deep(n)) {
        const double C = 0.5 * n.rho * n.cd * n.b * std::pow(PAI * n.H / n.T, 2);
        F += C * (cosh2_int_deep(n.k, n.h, hi) - cosh2_int_deep(n.k, n.h, lo));
        M += C * (s_cosh2_int_deep(n.k, n.h, hi) - s_cosh2_int_deep(n.k, n.h, lo));
        return;
    }
    const double A = PAI * n.H / (n.T * std::sinh(n.k * n.h));
    const double C = 0.5 * n.rho * n.cd * n.b * A * A;
    F += C * (cosh2_int(n.k, hi) - cosh2_int(n.k, lo));
    M += C * (s_cosh2_int(n.k, hi) - s_cosh2_int(n.k, lo));
}

void drag_of_row(kui_nami& n) {
    const double sa = above_bed(n, n.z1), sb = above_bed(n, n.z2);
    double F = 0.0, M = 0.0;  // M about the sea bed
    if (sa > 0.0) cosh2_part(n, sb > 0.0 ? sb : 0.0, sa, F, M);
    if (sb < 0.0) {
        // Below the bed of the site the flow of the bed, u(0)^2 = C.
        const double hi = sa < 0.0 ? sa : 0.0;
        const double u0 = nami_u(n, 0.0);
        const double C = 0.5 * n.rho * n.cd * n.b * u0 * u0;
        F += C * (hi - sb);
        M += C * (hi * hi - sb * sb) / 2.0;
    }
    n.u1 = nami_u(n, sa);
    n.u2 = nami_u(n, sb);
    n.f1 = nami_drag(n, n.z1);
    n.f2 = nami_drag(n, n.z2);
    n.F = n.phase == NAMI_CREST ? -F : F;
    n.zf = F > 0.0 ? n.ht + n.h - M / F : (n.z1 + n.z2) / 2.0;
}

}  // namespace

int nami_phase(const gaibu& g, int w, int side) {
    const int kind = g.case_kind[w];
    // Goda's builders take the trough for the trough case only; the other
    // formulas for the trough of a breaking crest too.
    if (g.hats_sw == 1) {
        const bool trough = side >= 0 ? side != 0 : kind == 2;
        return trough ? NAMI_TROUGH : NAMI_CREST;
    }
    return kind == 2 || kind == 4 ? NAMI_TROUGH : NAMI_CREST;
}

bool nami_user(const inp_rec& r, int w) { return w < CASE_MAX && r.tohen[w][1].n > 0; }

bool nami_user_below(const gaibu& g, const inp_rec& r, int w) {
    if (!nami_user(r, w)) return false;
    const kajyu& u = r.tohen[w][1];
    for (int i = 0; i < u.n; ++i) {
        if (cnv_depth(u.lev[i][1], g.ref_el) - g.cw_kabu > CW_PLATE_TOL) return true;
    }
    return false;
}

bool nami_shown(const kui_nami& n) {
    return n.on != 0 || n.src == NAMI_SRC_USER_ROWS || n.src == NAMI_SRC_NO_WAVE;
}

double nami_u(const kui_nami& n, double s) {
    const double a = s > 0.0 ? s : 0.0;
    if (deep(n)) {
        // cosh(k s) / sinh(kh) = (e^k(s-h) + e^-k(s+h)) / (1 - e^-2kh).
        const double ratio = (std::exp(n.k * (a - n.h)) + std::exp(-n.k * (a + n.h))) / -std::expm1(-2.0 * n.k * n.h);
        return PAI * n.H / n.T * ratio;
    }
    const double A = PAI * n.H / (n.T * std::sinh(n.k * n.h));
    return A * std::cosh(n.k * a);
}

double nami_drag(const kui_nami& n, double z) {
    const double u = nami_u(n, above_bed(n, z));
    return 0.5 * n.rho * n.cd * n.b * u * u;
}

namespace {

// Top of the loaded part: the plate bottom, or where no plate reaches below
// the still water level, the water level (linear theory has no flow above
// it), but never above the pile head.
void loaded_top(const gaibu& g, kui_nami& n) {
    const double plate = cw_has_plate(g) ? g.cw_kabu : 0.0;
    if (n.ht - plate > CW_PLATE_TOL) {
        n.z1 = n.ht;
        n.top_kind = NAMI_TOP_SWL;
    } else {
        n.z1 = plate;
        n.top_kind = cw_has_plate(g) ? NAMI_TOP_PLATE : NAMI_TOP_HEAD;
    }
}

}  // namespace

void kei_kui_nami(const gaibu& g, const inp_rec& r, std::vector<kui_nami>& out) {
    out.assign(static_cast<std::size_t>(g.nami_cnt) * KUI_ROW_MAX, kui_nami{});
    const bool curtain = g.kozo_sw == 0 && (g.kei_sw == 0 || g.kei_sw == 1);
    for (int c = 0; c < g.nami_cnt; ++c) {
        const int t = g.case_choi[c];
        const bool user = nami_user(r, c);
        for (int row = 0; row < r.hich.n && row < KUI_ROW_MAX; ++row) {
            kui_nami& n = out[static_cast<std::size_t>(c) * KUI_ROW_MAX + row];
            n.kase = c;
            n.row = row;
            n.phase = nami_phase(g, c);
            if (!curtain) continue;
            n.ht = g.choi[t];
            loaded_top(g, n);
            n.z2 = r.dosit[row].dep[0];
            n.H = design_height(g, t);
            n.T = g.shuki[t];
            n.L = g.hacho[t];
            n.h = g.hats_kabu - n.ht;
            n.b = r.hich.d[row];
            // No water below the plate: nothing acts and nothing is said.
            if (n.z2 - n.z1 <= CW_PLATE_TOL || n.h <= 0.0) continue;
            n.src = user ? NAMI_SRC_TIDE_WAVE : NAMI_SRC_FORMULA;
            if (nami_user_below(g, r, c)) {
                n.src = NAMI_SRC_USER_ROWS;
                continue;
            }
            if (n.H <= 0.0 || n.T <= 0.0 || n.L <= 0.0) {
                n.src = NAMI_SRC_NO_WAVE;
                continue;
            }
            n.on = 1;
            n.k = 2.0 * PAI / n.L;
            n.omega = 2.0 * PAI / n.T;
            n.rho = g.w0 / standards::GRAVITY;
            n.h_sec = g.hkui_sw != 0 ? 1 : 0;
            n.cd = n.h_sec ? MORISON_CD_RECT : MORISON_CD_PIPE;
            n.cm = n.h_sec ? MORISON_CM_RECT : MORISON_CM_PIPE;
            drag_of_row(n);
        }
    }
}
