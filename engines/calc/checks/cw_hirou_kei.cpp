/*
 * Checks the plate for fatigue of concrete, steel and shear under the fatigue waves. Wave
 * pressures are computed first, then turned into section stresses, then into maxima and ranges,
 * and each check weighs the waves against the largest one to get an equivalent count, a strength
 * and a ratio. All results pass through the one record f2, so the steps depend on their order.
 * Index j is the crest at 0 and the trough at 1 for forces, but the steel face for steel ranges.
 * From r it also takes n and the beta factors, which cw_hibi and cw_vc set.
 */
#include <cmath>

#include "cw_genkai.h"
#include "cwdk.h"

namespace {

constexpr double N_LIMIT = 2000000.0;  // waves with a longer life add nothing

// A life beyond any double is unlimited.
double life(double N) { return N < NF_UNLIMITED ? N : NF_UNLIMITED; }

// Clamps the count to 0..HIROU_MAX so that the wave loops stay inside the arrays.
int wave_count(const cw_hirou_rec& f) { return f.n < 0 ? 0 : (f.n > HIROU_MAX ? HIROU_MAX : f.n); }

// Head of the result block: the doubly reinforced section with As' = As.
void section(const cw_kg& r, cw_hirou2_rec& f2) {
    f2.l = r.l;
    f2.as = r.as;
    f2.as2 = r.as;
    f2.d = r.d;
    f2.d1 = r.d1;
    f2.b = r.b;
    f2.p = rnd_keta(f2.as / f2.b / f2.d, 6);
    f2.p2 = rnd_keta(f2.as2 / f2.b / f2.d, 6);
    f2.n = r.n;
    const double pp = f2.p + f2.p2;
    // Neutral axis depth as a share of d, from the elastic cracked section with steel on both
    // faces; stresses divides by it, so it must not be 0.
    f2.k = r3(std::sqrt(pp * pp * f2.n * f2.n + 2.0 * f2.n * (f2.p + f2.p2 * f2.d1 / f2.d)) -
              pp * f2.n);
}

void stresses(const cw_hirou_rec& f, cw_hirou2_rec& f2, int n) {
    const double k = f2.k, d = f2.d, d1 = f2.d1, nn = f2.n;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            const double F = f.p_cw[i][j];
            // Cantilever of length l under uniform load: F = 10 and l = 2 give a moment of -20 and
            // a shear of 20. The trough pressure is stored negative, so its signs are reversed.
            f2.m[i][j] = -r3(0.5 * F * f2.l * f2.l);
            f2.s[i][j] = r3(F * f2.l);
            const double den =
                (1.0 - d1 / d) * (k - d1 / d) * (nn * f2.p2 / k) + (1.0 - k / 3.0) * (k / 2.0);
            // The absolute value makes the concrete stress positive for crest and trough alike;
            // the steel signs below follow from it.
            f2.sig_c[i][j] = std::fabs(r3((f2.m[i][j] / f2.b / d / d) / den * 1000.0));
            f2.sig_cf[i][j] = r3(0.75 * f2.sig_c[i][j]);
            const double tens = r3(-(1.0 - k) * nn * f2.sig_c[i][j] / k);
            const double comp = r3((1.0 - d1 / (k * d)) * nn * f2.sig_c[i][j]);
            // The trough bends the plate the other way, so the two faces swap tension (negative)
            // and compression.
            f2.sig_s1[i][j] = j == 0 ? tens : comp;
            f2.sig_s2[i][j] = j == 0 ? comp : tens;
        }
    }
}

void maxima(cw_hirou2_rec& f2, int n) {
    for (int j = 0; j < 2; ++j) {
        // With no waves the maxima stay 0 and the indices point at wave 0.
        f2.sc_max[j] = f2.ss_max[j] = 0.0;
        f2.sc_idx[j] = f2.ss_idx[j] = 0;
    }
    for (int i = 0; i < n; ++i) {
        // Each face swings between its crest and trough stress, so the range is their signed
        // difference: -100 and 20 give 120.
        f2.ss_rng[i][0] = std::fabs(f2.sig_s1[i][0] - f2.sig_s1[i][1]);
        f2.ss_rng[i][1] = std::fabs(f2.sig_s2[i][0] - f2.sig_s2[i][1]);
        for (int j = 0; j < 2; ++j) {
            f2.sc_chk[i][j] = f2.sig_cf[i][j];
            // The strict comparison keeps the first of several equal waves.
            if (f2.sig_cf[i][j] > f2.sc_max[j]) {
                f2.sc_max[j] = f2.sig_cf[i][j];
                f2.sc_idx[j] = i;
            }
            if (f2.ss_rng[i][j] > f2.ss_max[j]) {
                f2.ss_max[j] = f2.ss_rng[i][j];
                f2.ss_idx[j] = i;
            }
        }
    }
}

void concrete(const gaibu& g, const cw_hirou_rec& f, cw_hirou2_rec& f2, int n) {
    f2.gc_f = g.gm_c[2];
    f2.fck = g.fck_cw;
    f2.fcd_f = rnd_keta(f2.fck / f2.gc_f, 1);
    f2.k1 = 0.85;
    f2.kk = 10.0;
    f2.sig_cp = 0.0;
    const double K = f2.kk;
    // With sig_cp at 0 this is simply k1 x fcd_f.
    const double fr = f2.k1 * f2.fcd_f * (1.0 - f2.sig_cp / f2.fcd_f);
    for (int j = 0; j < 2; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double s = f2.sc_chk[i][j];
            // A stress of half of k1 x fcd_f gives 10^5 waves, which counts; a zero stress gives
            // 10^10, which is beyond N_LIMIT and does not.
            f2.nc[i][j] = life(std::pow(10.0, K * (1.0 - s / (f2.k1 * (f2.fcd_f - f2.sig_cp)))));
            f2.nc_sw[i][j] = f2.nc[i][j] <= N_LIMIT ? 1 : 0;
            // Converts the wave's occurrences into an equal number at the largest stress; the
            // largest wave itself has factor 1 and keeps its own count.
            f2.eqc[i][j] = f.n_occ[i] * std::pow(10.0, (s - f2.sc_max[j]) * K / fr);
            if (f2.nc_sw[i][j] == 1) sum += f2.eqc[i][j];
        }
        f2.eqc_sum[j] = sum;
        // A phase without a counted wave has no strength; nothing carries
        // over from the other face.
        f2.frd[j] = f2.c_ratio[j] = 0.0;
        if (sum > 0.0) {
            // Inverts the life formula at the summed count: 1000 equivalent waves leave 1 - 3 / 10
            // = 0.7 of fr. The sum must be above 0 for the logarithm.
            f2.frd[j] = r3((1.0 - std::log10(sum) / K) * fr);
            f2.c_ratio[j] = f2.gi_f * f2.sc_max[j] / (f2.frd[j] / f2.gb_f);
        }
    }
}

void steel(const gaibu& g, const cw_kg& r, const cw_hirou_rec& f, cw_hirou2_rec& f2, int n) {
    f2.gs_f = g.gm_s[2];
    f2.fuk = g.fuk;
    f2.fud = rnd_keta(f2.fuk / f2.gs_f, 1);
    f2.dia = r.dia;
    f2.k0 = 1.0;
    f2.alpha = r3(f2.k0 * (0.81 - 0.003 * f2.dia));
    f2.ks = 0.12;
    f2.sig_sp = 0.0;
    const double base = std::pow(10.0, f2.alpha) * 190.0;
    const double perm = 1.0 - f2.sig_sp / f2.fud;
    for (int j = 0; j < 2; ++j) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double sr = f2.ss_rng[i][j];
            // A zero range never breaks the bar: its life is unlimited (the
            // formula would divide by zero).
            f2.ns[i][j] = sr > 0.0 ? life(std::pow(base / sr * perm / f2.gs_f, 1.0 / f2.ks)) : NF_UNLIMITED;
            f2.ns_sw[i][j] = f2.ns[i][j] <= N_LIMIT ? 1 : 0;
            // The exponent is 1 / 0.12, so smaller ranges fade fast: 1000 waves at half the
            // largest range count as about 3. The test on ss_max avoids 0 / 0 when no wave strains
            // the face.
            f2.eqs[i][j] =
                f2.ss_max[j] > 0.0 ? f.n_occ[i] * std::pow(sr / f2.ss_max[j], 1.0 / f2.ks) : 0.0;
            if (f2.ns_sw[i][j] == 1) sum += f2.eqs[i][j];
        }
        f2.eqs_sum[j] = sum;
        f2.fsrd[j] = f2.s_ratio[j] = 0.0;
        if (sum > 0.0) {
            // The range the bar withstands for the summed count, by the life formula solved for
            // the range.
            f2.fsrd[j] = r3(base / std::pow(sum, f2.ks) * perm / f2.gs_f);
            f2.s_ratio[j] = f2.gi_f * f2.ss_max[j] / (f2.fsrd[j] / f2.gb_f);
        }
    }
}

void shear(const gaibu& g, const cw_kg& r, const cw_hirou_rec& f, cw_hirou2_rec& f2, int n) {
    // Needs fcd_f, so concrete must have run before.
    f2.fvcd_f = cw_fvcd(f2.fcd_f);
    f2.beta_d = r.beta_d;
    f2.beta_p = r.beta_p;
    f2.beta_n = 1.0;
    f2.gbs_f = g.gb_s[4];
    f2.vcd_f = r3(f2.beta_d * f2.beta_p * f2.beta_n * f2.fvcd_f * f2.b * f2.d / f2.gbs_f / 10.0);
    f2.v_p = 0.0;
    for (int j = 0; j < 2; ++j) {
        f2.s_max[j] = 0.0;
        f2.s_idx[j] = 0;
        for (int i = 0; i < n; ++i) {
            // Shear is checked by size alone, since the trough's force is negative.
            f2.s_abs[i][j] = std::fabs(f2.s[i][j]);
            if (f2.s_abs[i][j] > f2.s_max[j]) {
                f2.s_max[j] = f2.s_abs[i][j];
                f2.s_idx[j] = i;
            }
        }
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            const double s = f2.s_abs[i][j];
            // The same scheme as for concrete but with slope 11: a shear equal to vcd_f gives a
            // life of 1, half of it about 316,000 waves.
            f2.nv[i][j] = life(std::pow(10.0, 11.0 * (1.0 - s / f2.vcd_f)));
            f2.nv_sw[i][j] = f2.nv[i][j] <= N_LIMIT ? 1 : 0;
            f2.eqv[i][j] = f.n_occ[i] * std::pow(10.0, (s - f2.s_max[j]) * 11.0 / f2.vcd_f);
            if (f2.nv_sw[i][j] == 1) sum += f2.eqv[i][j];
        }
        f2.eqv_sum[j] = sum;
        f2.vrd[j] = f2.v_ratio[j] = 0.0;
        if (sum > 0.0) {
            f2.vrd[j] = r3((1.0 - std::log10(sum) / 11.0) * (1.0 - f2.v_p / f2.vcd_f) * f2.vcd_f);
            f2.v_ratio[j] = f2.gi_f * f2.s_max[j] / (f2.vrd[j] / f2.gbs_f);
        }
    }
}

}  // namespace

void cw_hirou_chk(const gaibu& g, const cw_hirou_rec& f, cw_hirou2_rec& f2, const cw_kg& r) {
    const int n = wave_count(f);
    section(r, f2);
    stresses(f, f2, n);
    maxima(f2, n);
    // These factors must be set before concrete, steel and shear, whose ratios use them.
    f2.gi_f = g.gi[4];
    f2.gb_f = g.gb_mn[4];
    concrete(g, f, f2, n);
    steel(g, r, f, f2, n);
    shear(g, r, f, f2, n);
}

void cw_hirou_kei(const gaibu& g, cw_blocks& blk, const cw_kg& r) {
    // Fills p_cw, from which cw_hirou_chk derives the forces.
    cw_nami_hirou(g, blk.hirou);
    cw_hirou_chk(g, blk.hirou, blk.hirou2, r);
}
