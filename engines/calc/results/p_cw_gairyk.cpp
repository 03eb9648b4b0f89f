// External forces of every load case in "cwall.sik": the wave cases with
// their pressure segments and formula records, the load lists, the uplift
// and the hydrodynamic pressure of the earthquake pair.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cwdk.h"
#include "p_cwall.h"

namespace {

struct ctx {
    std::FILE* fp;
    const gaibu& g;
    const inp_rec& r;
    const cw_loads& ld;

    int tide(int c) const { return g.case_choi[c]; }
    double el(double depth) const { return cnv_depth2(depth, g.ref_el); }
    double tide_el(int c) const { return el(g.choi[tide(c)]); }
    std::string name(int c) const { return sik_tok(g.choi_nm[tide(c)]); }
    // Period of the case: only a wave length computed from it makes it known.
    double period(int c) const { return g.hacho_sw[tide(c)] == 1 ? g.shuki[tide(c)] : 0.0; }
    // Kind code of the file: breaking crest 3 as crest 1, its trough 4 as 2.
    int kind_code(int c) const {
        int k = g.case_kind[c];
        return k == 3 ? 1 : k == 4 ? 2 : k;
    }
};

// Segments of a list that its arrays really hold.
int segs(const kajyu* k) {
    if (k == nullptr) return 0;
    return std::clamp(k->n, 0, static_cast<int>(std::min(k->lev.size(), k->prs.size())));
}

// Loads of a curtain-plate list, printed with the one after the last (n + 1).
// A list without loads (no curtain plate) has no entry after the plate
// either.
int tskj_lines(const tskj* t) {
    if (t == nullptr || t->n <= 0) return 0;
    int cap = static_cast<int>(std::min(t->x.size(), t->q.size()));
    return std::clamp(t->n + 1, 0, cap);
}

// The earthquake pair follows the wave cases; it is printed only whole. It
// is counted among the superstructure cases: in limit-state design the pile
// cases follow it in the case table, and whether the full count still holds
// them when this file is written must not decide what the file announces.
bool has_quake(const gaibu& g) {
    return g.nami_cnt + 2 <= g.jbu_case_cnt && g.jbu_case_cnt <= CASE_MAX;
}

void jiku_gairyk(const ctx& x) {
    sik_put(x.fp, "$軸方向の外力の算定\n");
    sik_put(x.fp, "%d\n", x.g.nami_cnt);
    for (int i = 0; i < x.g.nami_cnt; ++i) sik_put(x.fp, "%s\n", x.name(i).c_str());
    // The earthquake pair is announced here and printed in full further on.
    if (has_quake(x.g)) {
        sik_put(x.fp, "1\n");
        sik_put(x.fp, "%s\n", x.name(x.g.nami_cnt).c_str());
    } else {
        sik_put(x.fp, "0\n");
    }
}

void haryoku(const ctx& x) {
    const gaibu& g = x.g;
    sik_put(x.fp, "$波力の計算  今回は未使用だそうです\n%d\n", g.nami_cnt);
    sik_put(x.fp, "%f  %f  %f %f\n", x.el(g.jbu_ten), x.el(g.jbu_kmen), x.el(g.cw_kabu), x.el(g.jiban));
}

void aid_lines(const ctx& x, int c) {
    const aid a = x.ld.aid_r[c] != nullptr ? *x.ld.aid_r[c] : aid{};
    const gaibu& g = x.g;
    const int t = x.tide(c);
    // r1 .. r17 of the Goda record: L, H, Hmax, eta, p1, p2, p3, h, hb, d,
    // h', beta, alpha1, the two candidates of alpha2, alpha2, alpha3.
    const double r[18] = {0,    a.L,  a.H,  a.Hmax, a.eta, a.p1, a.p2, a.p3, a.h,
                          a.hb, a.d,  a.hd, a.beta, a.a1,  a.a2a, a.a2b, a.a2, a.a3};
    sik_put(x.fp, "$aid.h   合田式\n");
    sik_put(x.fp, "%s %f\n", x.name(c).c_str(), x.tide_el(c));
    sik_put(x.fp, "%d %f %f %f %f %f %d\n", g.case_kind[c], r[1], r[2], r[3], r[4], x.period(c),
            g.saiha_sw[t]);
    sik_put(x.fp, "%f %f %f %f %f\n", r[5], r[6], r[7], r[8], r[9]);
    sik_put(x.fp, "%f %f %f %f %f\n", r[13], r[15], r[16], r[14], r[17]);
    sik_put(x.fp, "%f %f %f\n", r[11], r[10], r[12]);
}

gyo_nami gyo_of(const ctx& x, int c) { return x.ld.gyo[c] != nullptr ? *x.ld.gyo[c] : gyo_nami{}; }

// Standing wave; the wave along the wall has no incident angle (last = false).
void gyo_lines(const ctx& x, int c, bool with_angle) {
    const gyo_nami q = gyo_of(x, c);
    const int t = x.tide(c);
    sik_put(x.fp, "$gyo_nami.h   重複波\n");
    sik_put(x.fp, "%s\n", x.name(c).c_str());
    sik_put(x.fp, "%d %f %f %f %f %f\n", x.g.case_kind[c], q.H, q.L, q.pu, q.p1, x.g.h13[t]);
    if (with_angle) {
        sik_put(x.fp, "%f %f %f %f %f %f\n", q.p2, q.d0, q.cw_d, q.h, x.period(c), x.g.nyusha[t]);
    } else {
        sik_put(x.fp, "%f %f %f %f %f\n", q.p2, q.d0, q.cw_d, q.h, x.period(c));
    }
}

// Breaking wave: the crest from its own record, the trough that goes with it
// from the standing-wave record. Along the wall the crest line has no angle.
void sih_lines(const ctx& x, int c, bool with_angle) {
    const int t = x.tide(c);
    sik_put(x.fp, "$sih.h   砕波\n");
    sik_put(x.fp, "%s\n", x.name(c).c_str());
    if (x.g.case_kind[c] == 3) {
        const sih s = x.ld.sih_r[c] != nullptr ? *x.ld.sih_r[c] : sih{};
        if (with_angle) {
            sik_put(x.fp, "%f %f %f %f %f %f\n", s.eta_c, s.p, s.h, s.H, s.beta, x.g.h13[t]);
        } else {
            sik_put(x.fp, "%f %f %f %f %f\n", s.eta_c, s.p, s.h, s.H, x.g.h13[t]);
        }
    } else {
        const gyo_nami q = gyo_of(x, c);
        sik_put(x.fp, "%f %f %f %f %f %f\n", q.d0, q.p1, q.h, q.H, 0.0, x.g.h13[t]);
    }
}

void soi_lines(const ctx& x, int c) {
    const soi o = x.ld.soi_r[c] != nullptr ? *x.ld.soi_r[c] : soi{};
    sik_put(x.fp, "$soi.h   沿い波\n");
    sik_put(x.fp, "%s %f\n", x.name(c).c_str(), x.tide_el(c));
    sik_put(x.fp, "%d %f %f %f %f %f\n", x.g.case_kind[c], o.H, o.H75, o.H25, o.h, o.p);
}

// Formula kind as the report numbers it: 1 Goda, 2 standing, 3 breaking, 4 along the wall.
int formula_kind(const gaibu& g, int c) {
    const int k = g.case_kind[c];
    if (g.hats_sw == 2) return k == 3 || k == 4 ? 3 : 2;
    if (g.hats_sw == 3) return k == 1 ? 4 : k == 3 || k == 4 ? 3 : 2;
    return g.hats_sw;
}

void formula_record(const ctx& x, int c) {
    const int k = x.g.case_kind[c];
    switch (x.g.hats_sw) {
    case 1:
        aid_lines(x, c);
        break;
    case 2:
        if (k == 1 || k == 2) gyo_lines(x, c, true);
        if (k == 3 || k == 4) sih_lines(x, c, true);
        break;
    case 3:
        if (k == 1) soi_lines(x, c);
        if (k == 2) gyo_lines(x, c, false);
        if (k == 3 || k == 4) sih_lines(x, c, false);
        break;
    default:
        break;
    }
}

void ha_case(const ctx& x, int c) {
    const gaibu& g = x.g;
    const kajyu* kaj = x.ld.kaj[c];
    const tskj* cw = g.kei_sw <= 1 ? x.ld.ckuikjz[c] : nullptr;
    const int nk = segs(kaj);
    const int nc = tskj_lines(cw);
    const kajyu& up = x.r.tohen[c][0];
    const kajyu& lo = x.r.tohen[c][1];
    sik_put(x.fp, "$ケース番号  %d\n", c);
    sik_put(x.fp, "%d %d %d", nk + nc, up.n, lo.n);
    sik_put(x.fp, " %s %f %d\n", x.name(c).c_str(), x.tide_el(c), x.kind_code(c));
    for (int s = 0; s < nk; ++s) {
        sik_put(x.fp, "%f %f %f %f\n", g.ref_el + kaj->lev[s][0], kaj->prs[s][0],
                g.ref_el + kaj->lev[s][1], kaj->prs[s][1]);
    }
    // The curtain-plate list acts the other way and stands on depths.
    for (int j = 0; j < nc; ++j) {
        sik_put(x.fp, "%f %f %f %f\n", x.el(cw->x[j][0]), -cw->q[j][0], x.el(cw->x[j][1]), -cw->q[j][1]);
    }
    sik_put(x.fp, "%d\n", formula_kind(g, c));
    if (up.n == 0) formula_record(x, c);
}

void load_records(const ctx& x) {
    sik_put(x.fp, "$kajyu.h  躯体底面に関する回転モーメント\n");
    for (int c = 0; c < x.g.nami_cnt; ++c) {
        sik_put(x.fp, "$ケース番号  %d\n", c);
        sik_put(x.fp, "%s %f %d\n", x.name(c).c_str(), x.tide_el(c), x.g.case_kind[c]);
        pkajyu(x.fp, x.ld.kaj[c], 1, "波圧による水平力とモーメント");
    }
}

void uplift(const ctx& x) {
    int n = 0;
    for (const yat* u : x.ld.yat_r) n += u != nullptr ? 1 : 0;
    sik_put(x.fp, "$揚圧力パターン数\n");
    sik_put(x.fp, "%d\n", n);
    for (int t = 0; t < TIDE_CNT; ++t) {
        const yat* u = x.ld.yat_r[t];
        if (u == nullptr) continue;
        sik_put(x.fp, "%s %f\n", sik_tok(x.g.choi_nm[t]).c_str(), x.el(x.g.choi[t]));
        sik_put(x.fp, "%f %f\n", u->pu, u->H);
        sik_put(x.fp, "%f %f %f %f\n", u->B, u->U, u->a, u->M);
        // Whether the crest reaches the bottom and takes the uplift too: the
        // test, the crest height eta* above the still water and the
        // elevation of the bottom.
        sik_put(x.fp, "%d %f %f\n", x.g.crest_up[t], x.g.crest_eta[t], x.g.ref_el);
    }
}

void user_list(const ctx& x, const kajyu& k) {
    const int n = segs(&k);
    sik_put(x.fp, "%d\n", n);
    for (int j = 0; j < n; ++j) {
        sik_put(x.fp, "%f %f %f %f\n", k.lev[j][0], k.prs[j][0], k.lev[j][1], k.prs[j][1]);
    }
}

// Written whenever the earthquake pair was announced above, also with kh 0,
// so that the reader, which goes by the announcement, stays in step.
void hydrodynamic(const ctx& x) {
    const gaibu& g = x.g;
    const int c = g.nami_cnt;
    if (!has_quake(g)) return;
    sik_put(x.fp, "$dsiat.h     動水圧\n");
    sik_put(x.fp, "%s %f\n", x.name(c).c_str(), x.tide_el(c));
    for (const dsiat* p : x.ld.dsiat_r) {
        const dsiat d = p != nullptr ? *p : dsiat{};
        sik_put(x.fp, "%d  %f  %f  %f  %f  %f  %f  %f\n", d.kind, d.kh, d.choi, d.P, d.y, d.Hw, d.y_p, d.e);
        sik_put(x.fp, "%f  %f  %f  %f  %f  %f\n", d.ya, d.M, d.q, d.wl, d.cw_d, d.p_cw);
        sik_put(x.fp, "$各レベルでの動水圧（強度）＊＊＊追加＊＊＊\n");
        const double wl = d.wl > 0.0 ? d.wl : 0.0;
        sik_put(x.fp, "%f %f\n", rnd_keta(2.0 * d.q * std::sqrt(wl), 3), d.p_cw);
    }
    for (int e = c; e <= c + 1; ++e) {
        user_list(x, x.r.tohen[e][0]);
        user_list(x, x.r.tohen[e][1]);
    }
}

}  // namespace

void p_cw_gairyk(std::FILE* fp, const gaibu& g, const inp_rec& r, const cw_loads& ld) {
    const ctx x{fp, g, r, ld};
    jiku_gairyk(x);
    haryoku(x);
    for (int c = 0; c < g.nami_cnt; ++c) ha_case(x, c);
    load_records(x);
    uplift(x);
    hydrodynamic(x);
}
