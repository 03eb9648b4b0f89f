// Body of the main result file "cwall.sik", in the order the report
// generator reads it: outline, piles, soil, external forces, self weight,
// buoyancy, curtain wall, force summary, corrosion and the closing switches.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cw_dims.h"
#include "cwdk.h"
#include "eng_shell.h"
#include "p_cwall.h"

namespace {

double el(const gaibu& g, double depth) { return cnv_depth2(depth, g.ref_el); }

void cw_umu(std::FILE* fp, const gaibu& g) {
    sik_put(fp, "$カーテンウオールタイプ\n");
    sik_put(fp, "%s\n", cw_dims(g).exists ? "0" : "1");
}

void outline(std::FILE* fp, const gaibu& g, const zhy& xy) {
    const int n = std::min<int>(g.jbu_n, static_cast<int>(std::min(xy.x.size(), xy.y.size())));
    sik_put(fp, "$上部工の点数\n");
    sik_put(fp, "%d\n", n);
    sik_put(fp, "$上部工の座標\n");
    for (int i = 0; i < n; ++i) sik_put(fp, "%f %f\n", xy.x[i], xy.y[i]);
}

void kui_sunpo(std::FILE* fp, const gaibu& g, const hich& h) {
    sik_put(fp, "$杭の寸法\n");
    for (int r = 0; r < h.n; ++r) {
        const double joint = h.t2[r] == 0.0 ? 0.0 : h.tugite[r] + h.umekomi[r];
        sik_put(fp, "%f %f %f %f %f %f %f %f\n", h.x[r], h.umekomi[r], h.len[r], h.d[r] * 1000.0,
                h.t1[r] * 1000.0, h.t2[r] * 1000.0, joint, h.kakudo[r]);
        if (g.hkui_sw != 0)
            sik_put(fp, "%f %f %d %f %f\n", h.hh[r] * 1000.0, h.hb[r] * 1000.0, h.jiku[r], h.tw[r] * 1000.0,
                    h.tf[r] * 1000.0);
    }
}

void soil(std::FILE* fp, const gaibu& g, const inp_rec& r) {
    for (int row = 0; row < r.hich.n; ++row) {
        const dosit& s = r.dosit[row];
        sik_put(fp, "%s\n", row == 0 ? "$土質常数(前杭側)　　層の数" : "$土質常数(後杭側)　　層の数");
        sik_put(fp, "%d\n", s.n);
        sik_put(fp, "$土質常数　　杭の支持層の標高\n");
        for (int i = 0; i < s.n; ++i) {
            sik_put(fp, "%f %f %f %d %d %d %f\n", el(g, s.dep[i]), s.c0[i], s.k[i], s.layer_sw[i],
                    s.K_sw[i], static_cast<int>(s.n_in[i]), s.kh[i]);
        }
    }
}

// Division lines of a record; a count beyond the reader's table stops the run.
void bun_sen(std::FILE* fp, const bnkt* b) {
    const int n = b != nullptr ? b->n : 0;
    sik_put(fp, "$分割線\n");
    sik_put(fp, "%d\n", n);
    if (n <= 0) return;
    sik_put(fp, "$分割線座標  sx,sy,ex,ey\n");
    for (int i = 0; i < n; ++i) sik_put(fp, "%f %f %f %f\n", b->x[i][0], b->y[i][0], b->x[i][1], b->y[i][1]);
}

int bnkt_count(const bnkt* b) {
    if (b == nullptr) return 0;
    // A count the arrays do not hold is as wrong as one beyond the table.
    if (b->n > static_cast<int>(std::min(b->x.size(), b->y.size()))) return -1;
    return b->n;
}

void jbu_lines(std::FILE* fp, const cw_loads& ld) {
    const int n = bnkt_count(ld.j_bnkt);
    if (n < 0 || n > SIK_BNKT_MAX) {
        char msg[80];
        std::snprintf(msg, sizeof msg, "(p_cwall) 上部工分割数が大すぎます  [%d]", ld.j_bnkt->n);
        err_stop(msg);
    }
    bun_sen(fp, ld.j_bnkt);
}

// Cases that carry the weight of the structure: crests, not troughs.
bool crest_case(const gaibu& g, int c) { return g.case_kind[c] != 2 && g.case_kind[c] != 4; }

bool has_buoyancy(const cw_loads& ld, int t) { return ld.f_jijyu[t] != nullptr && ld.f_jijyu[t]->count >= 1; }

void frk(std::FILE* fp, const gaibu& g, const cw_loads& ld) {
    int n = 0;
    for (int c = 0; c < g.nami_cnt; ++c) n += crest_case(g, c) && has_buoyancy(ld, g.case_choi[c]) ? 1 : 0;
    sik_put(fp, "$浮力パターン数\n");
    sik_put(fp, "%d\n", n);
    for (int c = 0; c < g.nami_cnt; ++c) {
        const int t = g.case_choi[c];
        if (!crest_case(g, c) || !has_buoyancy(ld, t)) continue;
        const int nl = bnkt_count(ld.f_bnkt[t]);
        if (nl < 0 || nl > SIK_BNKT_MAX) {
            char msg[128];
            std::snprintf(msg, sizeof msg, "(p_cwall) 浮力部分の分割線数が大きすぎます  [%d]  jz=%d  i=%d  iz=%d",
                          ld.f_bnkt[t]->n, 0, c, t);
            err_stop(msg);
        }
        sik_put(fp, "%s %f\n", sik_tok(g.choi_nm[t]).c_str(), el(g, g.choi[t]));
        p_jijyu(fp, ld.f_jijyu[t], "浮力");
        bun_sen(fp, ld.f_bnkt[t]);
    }
}

void cw_jijyu(std::FILE* fp, const gaibu& g) {
    const cw_dims_t s = cw_dims(g);
    sik_put(fp, "$cw_jijyu.h  カーテンウオールの寸法\n");
    sik_put(fp, "%f %f %f %f %f %f\n", s.c, s.a, s.b, s.d, s.e, s.kui_d);
    int n = 0;
    for (int c = 0; c < g.nami_cnt; ++c) n += crest_case(g, c) ? 1 : 0;
    sik_put(fp, "$カーテンウオール重量パターン数\n");
    sik_put(fp, "%d\n", n);
    for (int c = 0; c < g.nami_cnt; ++c) {
        if (!crest_case(g, c)) continue;
        const int t = g.case_choi[c];
        sik_put(fp, "$cw_jijyu.h  カーテンウオールの重量\n");
        sik_put(fp, "%s %f\n", sik_tok(g.choi_nm[t]).c_str(), el(g, g.choi[t]));
        sik_put(fp, "%f %f %f %f %f %f\n", g.cw_area, 0.0, 0.0, 0.0, g.cw_w_air, g.cw_w_wat);
        // In air only where the tide lies below the superstructure bottom.
        sik_put(fp, "%f %f %f %f %f %f\n", 0.0, g.choi[t] > 0.0 ? g.cw_wt_air : 0.0, g.cw_wt_wat, 0.0,
                g.cw_khw, g.kh);
        sik_put(fp, "%f %f %f %f %f\n", 0.0, 0.0, 0.0, 0.0, 0.0);
    }
}

// The last zone reaches down to the pile tip. An empty list stays empty: the
// reader takes exactly as many zone lines as the count says.
void fsk_rows(std::FILE* fp, const gaibu& g, const hich& h) {
    sik_put(fp, "$腐食率の影響範囲\n");
    sik_put(fp, "%f  %f  %f  %f\n", g.jbu_kmen_el, el(g, g.cw_kabu), el(g, g.jiban), h.n > 1 ? h.dx[1] : 0.0);
    for (int r = 0; r < g.kui_hon; ++r) {
        const fsk_tbl& f = g.fsk[r];
        const double net = h.len[r] - h.umekomi[r];
        sik_put(fp, "$杭の処理\n");
        sik_put(fp, "%f %f\n", net, h.kakudo[r]);
        sik_put(fp, "%d\n", f.n);
        for (int k = 0; k + 1 < f.n; ++k) {
            sik_put(fp, "%f %f %f %2.0f\n", f.top[k], f.btm[k], f.rate[k], f.prot[k]);
        }
        if (f.n > 0) {
            const int k = f.n - 1;
            const double tip = el(g, std::cos(h.kakudo[r] * g.deg_rad) * net);
            sik_put(fp, "%f %f %f %2.0f\n", f.top[k], tip, f.rate[k], f.prot[k]);
        }
    }
}

void tail(std::FILE* fp, const gaibu& g) {
    sik_put(fp, "%d\n", g.syumen_sw);
    sik_put(fp, "%d %d\n", g.hibi_sw, g.enka_sw);
    sik_put(fp, "%f\n", g.gcl);
    sik_put(fp, "%d\n", g.kv_sw);
}

}  // namespace

void p_cwall(std::FILE* fp, const gaibu& g, const inp_rec& r, const cw_loads& ld) {
    // The trace marks the cases of unknown kind; no program reads it.
    std::FILE* trace = eng_fopen("err_gp.sik", "wt");

    cw_umu(fp, g);
    outline(fp, g, r.xy);
    kui_sunpo(fp, g, r.hich);
    soil(fp, g, r);
    p_cw_gairyk(fp, g, r, ld);
    p_jijyu(fp, ld.c_jijyu, "自重");
    jbu_lines(fp, ld);
    frk(fp, g, ld);
    cw_jijyu(fp, g);
    p_syrkn_gki(fp, g, ld);
    fsk_rows(fp, g, r.hich);
    tail(fp, g);

    if (trace != nullptr) std::fclose(trace);
}
