// "cwall2.sik": the pile-head joint checks and the curtain-wall section
// checks of the run, by the design method.
#include "cw_dkei.h"
#include "cw_genkai.h"
#include "kui_tou.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

// Footing and embedment of every pile head (m; the ratios unscaled).
void p_tou_jk(std::FILE* fp, const cwall_state& st) {
    const hich& h = st.r.hich;
    for (int r = 0; r < st.g.kui_hon && r < KUI_ROW_MAX; ++r)
        sik_put(fp, "%f %f %f %f %f %f %f\n", h.oshi_h[r], h.hiki_h[r], h.oshi_p[r], h.hiki_p[r], h.d[r],
                h.umekomi_v[r], h.heri[r]);
}

// One pile of the allowable-stress joint block. The push-in and the
// pull-out values stand in columns of their own; a record the check never
// filled prints zeros.
void p_osnk_pile(std::FILE* fp, const kui_tou& k) {
    sik_put(fp, "%d %d\n", k.oshi_sw, k.yoko_sw);
    sik_put(fp, "%f %f %f\n", k.scv, k.sch, k.sba);
    if (k.oshi_sw == 1) {
        sik_put(fp, "%f 0.0 %f %f %f\n", k.tv, k.th, k.ta, k.ta);
        sik_put(fp, "%f 0.0 %f %f %f %f %f\n", k.pv, k.ph, k.pm, k.V, k.H, k.M);
        sik_put(fp, "%f %f %f %f 0.0 %f %f\n", k.le, k.D, k.h, k.a, k.b, k.hd);
    } else if (k.oshi_sw == 2) {
        sik_put(fp, "0.0 %f %f %f %f\n", k.tv, k.th, k.ta, k.ta);
        sik_put(fp, "0.0 %f %f %f %f %f %f\n", k.pv, k.ph, k.pm, k.V, k.H, k.M);
        sik_put(fp, "%f %f 0.0 %f %f %f %f\n", k.le, k.D, k.a, k.h, k.b, k.hd);
    } else {
        sik_put(fp, "0.0 0.0 0.0 0.0 0.0\n");
        sik_put(fp, "0.0 0.0 0.0 0.0 0.0 0.0 0.0\n");
        sik_put(fp, "0.0 0.0 0.0 0.0 0.0 0.0 0.0\n");
    }
}

const kui_tou& tou_rec(const cwall_state& st, int e) {
    static const kui_tou none{};
    if (e < static_cast<int>(st.kui_tou.size()) && st.kui_tou[e]) return *st.kui_tou[e];
    return none;
}

void p_osnk(std::FILE* fp, const cwall_state& st) {
    const gaibu& g = st.g;
    sik_put(fp, "$osnk.h  杭頭部結合計算(許容応力度法)\n");
    sik_put(fp, "%d\n", st.ka_case.n);
    for (int c = 0; c < st.ka_case.n; ++c) {
        const int t = g.case_choi[c];
        const int case_sw = tou_rec(st, 2 * c).case_sw;
        const int side = kh_side(g, c);
        sik_put(fp, "$ケース番号  %d\n", c);
        sik_put(fp, "%s %f %d %d %d\n", sik_tok(g.choi_nm[t]).c_str(), kh_el(g, g.choi[t]), case_sw, side,
                case_sw == 0 && g.yoatu_sw[t] == 1 && side == 2 ? UPLIFT_TROUGH
                : c < g.nami_cnt && g.case_up[c] == 1              ? UPLIFT_CREST
                                                                   : UPLIFT_NONE);
        for (int r = 0; r < st.r.hich.n; ++r) p_osnk_pile(fp, tou_rec(st, 2 * c + r));
    }
}

// One face of the allowable-stress curtain-wall block. A face that no case
// loads has no tide to look up.
void p_cwdk_face(std::FILE* fp, const gaibu& g, const cw_kisnk& k) {
    const bool load = k.case_no >= 0 && k.case_no < g.case_cnt;
    const int t = load ? g.case_choi[k.case_no] : 0;
    const int kind = k.case_kind == 1 || k.case_kind == 3 ? 1 : 2;
    sik_put(fp, "%s %f %d %d %f %f %f %f %d\n", sik_tok(k.choi_nm).c_str(), load ? kh_el(g, g.choi[t]) : 0.0,
            k.ki_kind, kind, k.w, k.l, k.M, k.S, load ? g.yoatu_sw[t] : 2);
    sik_put(fp, "%f %f %d %f %f\n", k.h, k.d, k.bar, k.bar_area, k.pitch);
    sik_put(fp, "%f %f %f %f %f\n", k.as, k.p, k.k, k.j, k.sig_c);
    sik_put(fp, "%f %f %f %f %f", k.sig_s, k.tau, k.sig_ca, k.sig_sa, k.tau_a);
    p_cw_as_min(fp, k.as_min);
}

void p_cwdk(std::FILE* fp, const cwall_state& st) {
    const gaibu& g = st.g;
    // A face without a record is a face without load.
    static const cw_kisnk none = [] {
        cw_kisnk k{};
        k.case_no = CW_NO_LOAD;
        return k;
    }();
    sik_put(fp, "$cwdk.h   カーテンウオールの断面計算：許容応力度法\n");
    const int faces = g.cw_ryomen_sw != 0 ? 2 : 1;
    for (int f = 0; f < faces; ++f) p_cwdk_face(fp, g, st.cw_kisnk[f] ? *st.cw_kisnk[f] : none);
    sik_put(fp, "$軸直角方向の外力の算定\n0\n");
}

}  // namespace

void p_cwall2(std::FILE* fp, const cwall_state& st) {
    const gaibu& g = st.g;
    p_gaibu(fp, g);
    p_tou_jk(fp, st);
    if (g.sekkei_sw == 0) {
        p_osnk(fp, st);
    } else {
        const gkui_t* recs[4] = {st.gkui_t[0].get(), st.gkui_t[1].get(), st.gkui_t[2].get(), st.gkui_t[3].get()};
        p_gkui_t(fp, recs, g.kui_hon);
    }
    // The sheet-pile methods have no curtain wall.
    if (g.kei_sw > 1) return;
    if (g.sekkei_sw == 0) {
        p_cwdk(fp, st);
    } else {
        const cw_kg* recs[2] = {st.cw_kg[0].get(), st.cw_kg[1].get()};
        p_cwdk_g(fp, g, recs);
    }
}
