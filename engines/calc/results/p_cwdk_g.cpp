#include <cstdio>
#include <string>

#include "cw_genkai.h"
#include "p_cwall.h"

namespace {

// The tide name fills a line of its own, which the reader takes whole; an
// empty name would leave an empty line where the reader expects the name,
// so it is written as the full-width blank, as in the token positions.
std::string name_line(const char* name) { return name[0] == '\0' ? sik_tok(name) : sik_line_name(name); }

void one(std::FILE* fp, const gaibu& ga, const cw_kg& r) {
    sik_put(fp, "%s\n", name_line(r.tide_nm).c_str());
    sik_put(fp, "%d %d %d %f\n", r.tide_idx, r.kind, r.eq_sw, r.tide_el);
    sik_put(fp, "%f %f %f %f\n", r.w_load, r.e_load, r.inertia, r.s_load);
    sik_put(fp, "%f %f %f %f\n", r.h, r.l, r.w_air, r.kh);
    sik_put(fp, "%f %f %f %f %f %f\n", r.gf[0], r.gf[1], r.gf[2], r.gi[0], r.gi[1], r.gi[2]);
    sik_put(fp, "%f %f %f %f %f %f\n", r.gb_m[0], r.gb_m[1], r.gb_m[2], r.gb_v[0], r.gb_v[1],
                 r.gb_v[2]);
    sik_put(fp, "%f %f %f %f %f\n", r.fck, r.fcd[0], r.fcd[1], r.gc[0], r.gc[1]);
    sik_put(fp, "%f %f %f %f %f\n", r.fyk, r.fyd[0], r.fyd[1], r.gs[0], r.gs[1]);
    sik_put(fp, "%f %f %f\n", r.pd[0], r.pd[1], r.pd[2]);
    sik_put(fp, "%f %f %f\n", r.md[0], r.md[1], r.md[2]);
    sik_put(fp, "%f %f %f\n", r.sd[0], r.sd[1], r.sd[2]);
    sik_put(fp, "%f %f %f %f\n", r.b, r.c, r.d1, r.d);
    // A plate for which no bar passes carries the failed status at the end
    // of its bar line; the readers take the first six fields of the line.
    if (r.ng != 0)
        sik_put(fp, "%d %f %d %f %f %1.7f %d\n", r.bar, r.dia, r.n_bar, r.pitch, r.as, r.p, 1);
    else
        sik_put(fp, "%d %f %d %f %f %1.7f\n", r.bar, r.dia, r.n_bar, r.pitch, r.as, r.p);
    sik_put(fp, "%f %f %f %f\n", r.mud[0], r.mud[1], r.m_ratio[0], r.m_ratio[1]);
    sik_put(fp, "%f %f %f %f %f\n", r.beta_d, r.beta_p, r.beta_n, r.fvcd[0], r.fvcd[1]);
    sik_put(fp, "%f %f %f %f %f\n", r.vcd[0], r.vcd[1], r.vcd_s, r.v_ratio[0], r.v_ratio[1]);
    sik_put(fp, "%f %f %f %f %f %f %f %f\n", r.k1, r.k2, r.k3, r.k, r.j, r.sig_se, r.eps_csd,
                 r.w);
    sik_put(fp, "%f %f %f %f %f\n", r.w_coef, r.wa, r.es, r.ec, r.n);
    sik_put(fp, "%f %f", r.vcd7, r.v7_ratio);
    p_cw_as_min(fp, r.as_min);
    if (ga.enka_sw == 2)
        sik_put(fp, "%f %f %f %f %f %f %f %f\n", ga.enka_lim, ga.enka_c0, ga.enka_dk,
                     ga.enka_w, r.dd, r.cd, ga.gi[2], r.wl);
}

}  // namespace

void p_cwdk_g(std::FILE* fp, const gaibu& g, const cw_kg* const recs[2]) {
    sik_put(fp, "$cwdk_g.h  カーテンウオールの断面計算：限界状態設計法\n");
    const cw_kg empty{};
    const int faces = g.cw_ryomen_sw != 0 ? 2 : 1;
    for (int f = 0; f < faces; ++f) one(fp, g, recs[f] ? *recs[f] : empty);
}
