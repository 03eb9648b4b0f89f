#include <cmath>
#include <cstdio>

#include "Design_standards.h"
#include "kui_ru_kit.h"

using ru_kit::r1;
using ru_kit::r3;

namespace {

constexpr char who[] = "stnkbrra";

// Skin friction per metre of the layer from N (sand) and from the cohesion
// (clay; in the fishing-port method the N value held in its place).
double f_suna_of(const gaibu& g, double N, double li) {
    if (g.dasetu_sw == 3) return r1(2.0 * r3(N) * li);
    return g.syumen_sw == 0 ? r1(r3(N) * li) : r1(2.0 * r3(N) * li);
}
// The resisting skin friction of sand takes N at most 50, as the static
// formulas of both rules do; the drag of a negative-friction layer keeps
// its N (the larger drag is the safe side).
double f_suna(const gaibu& g, double N, double li) { return f_suna_of(g, ru_n_cap(N), li); }
double f_nen(const gaibu& g, double c, double li) {
    if (g.dasetu_sw == 3) return r1(10.0 * c * li);
    return g.syumen_sw == 0 ? r1(0.5 * c * li) : r1(0.8 * c * li);
}

void nkbr_sou(const gaibu& g, p_ru_nkbr& ru) {
    ru_sou& t = ru.sou;
    bool shiji = false;
    for (int i = 0; i < t.cnt; ++i) {
        t.l[i] = r3(t.l[i]);
        const double li = t.l[i];
        const int sw = t.sw[i];
        if (g.dasetu_sw == 3) {
            if (t.c[i] == 0.0) {
                t.f_sn[i] = f_suna(g, t.n[i], li);
            } else {
                lim_n(i, t.c, g.kijun_sw, g.dasetu_sw);
                t.c_lim[i] = t.c[i];
                t.n[i] = 0.0;
                t.f_sn[i] = 0.0;
                t.f_cl[i] = f_nen(g, t.c[i], li);
            }
        } else {
            lim_n(i, t.c, g.kijun_sw, g.dasetu_sw);
            t.c_lim[i] = t.c[i];
            if (t.c[i] == 0.0) {
                t.f_sn[i] = f_suna(g, t.n[i], li);
            } else {
                t.n[i] = 0.0;
                t.f_sn[i] = 0.0;
                t.c[i] = r3(t.c[i]);
                t.f_cl[i] = f_nen(g, t.c[i], li);
            }
        }
        if (sw == SOU_SHIJI) {
            if (!shiji) ru.shiji_no = i;
            shiji = true;
            t.fn_sn[i] = f_suna(g, t.n[i], li);
            t.fn_cl[i] = f_nen(g, t.c_lim[i], li);
            ru.shiji_sn += t.fn_sn[i];
            ru.shiji_cl += t.fn_cl[i];
        } else if (sw == SOU_SHI_O_FU_O || sw == SOU_SHI_X_FU_O) {
            t.fn_sn[i] = f_suna_of(g, t.n[i], li);
            t.fn_cl[i] = f_nen(g, t.c_lim[i], li);
            ru.neg_sn += t.fn_sn[i];
            ru.neg_cl += t.fn_cl[i];
        }
        if (sw == SOU_SHI_X_FU_X || sw == SOU_SHI_X_FU_O) t.f_sn[i] = t.f_cl[i] = 0.0;
        ru.sum_sn += t.f_sn[i];
        ru.sum_cl += t.f_cl[i];
    }
}

// Tip resistance intensity qd by method; caps the first tip value of the row
// in the settings where the method limits it.
double nkbr_qd(gaibu& g, int row, p_ru_nkbr& ru) {
    ru.sri = g.nkbr_sri;
    ru.v2 = g.nkbr_v2[row];
    double& v1 = g.nkbr_v1[row];
    double qd = 0.0;
    if (g.dasetu_sw == 3) {
        // The tip's N at most 50, as in the static formulas of the port
        // standard; the record keeps the value the formula took.
        ru.v1 = r3(v1);
        ru.v2 = ru_n_cap(ru.v2);
        qd = r3(200.0 * ru.v1 * ru.v2);
        ru.qd_kei = qd;
        return qd;
    }
    switch (g.nkbr_sri) {
    case 1:  // final driving: embedment ratio a into the bearing layer, mean N
        if (v1 > 5.0) v1 = 5.0;
        // The mean N of the tip ground at most 50, as the road-bridge
        // formula takes N (the jet-mixing treatments cap their tip N alike).
        ru.v2 = ru_n_cap(ru.v2);
        qd = r3(300.0 / 5.0 * v1 * ru.v2);
        ru.sen_ref = ru.v2;
        ru.qd_kei = qd;
        break;
    case 2:  // cement-milk jet mixing, sand layer: N at the tip
    case 3:  // cement-milk jet mixing, sand-gravel layer
        if (v1 > standards::N_MAX_JET_MIXING) v1 = standards::N_MAX_JET_MIXING;
        qd = r3((g.nkbr_sri == 2 ? 150.0 : 200.0) * v1);
        ru.sen_ref = v1;
        ru.qd_kei = qd;
        break;
    case 4:  // concrete placing, sand-gravel and sand layers
        qd = 3000.0;
        ru.sen_ref = 3000.0;
        break;
    case 5:  // concrete placing, stiff cohesive layer: qu
        qd = r3(3.0 * v1);
        ru.sen_ref = v1;
        ru.qd_kei = qd;
        break;
    case 6:  // concrete placing, good sand-gravel layer
        qd = 5000.0;
        ru.sen_ref = 5000.0;
        break;
    default: {
        char msg[160];
        std::snprintf(msg, sizeof msg, "中掘り鋼管（道路橋）先端処理方式が入力範囲外です nkbr_sri=%d",
                      g.nkbr_sri);
        err_stop(msg);
    }
    }
    ru.n_sen = g.nkbr_sri <= 3 ? 1 : 0;
    ru.v1 = v1;
    return qd;
}

// The allowable push-in capacity of the ordinary situation from the tip
// resistance intensity qd. The negative skin friction drags the pile down
// under its permanent load: its check sets this Ra against the bearing
// layer and the pile body whatever the case of the row's figures does to
// the pile, also when that case pulls it. The fishing-port rules deduct the
// weights the pile and the curtain plate add, as for a pushed pile.
double push_ra(const gaibu& g, const p_ru_nkbr& ru, const ru_dan& s, double qd) {
    const double product = qd * s.a + (ru.sum_sn + ru.sum_cl) * s.u;
    const double ru_push = r1(product);
    const double fs = ru_fs(0, 0);
    if (g.dasetu_sw != 3) return r1(ru_push / fs);
    if (g.jiju_oshi_sw != 0 && g.jiju_oshi_sw != 1) {
        char msg[160];
        std::snprintf(msg, sizeof msg, "（支持力）杭の自重の扱いの入力値が不正です  sw=%d", g.jiju_oshi_sw);
        err_stop(msg);
    }
    // As the case's own Ra: from the product, as the page works it.
    return r1(product / fs - ru.jiju.w[g.jiju_oshi_sw] - ru.cw.wc);
}

}  // namespace

void nkbr_calc(gaibu& g, int sw, const ru_dan& s, double sa, double P, double L, double choi,
               p_ru_nkbr& ru, p_neg_f& nf, int row, double tugite, int tugite_umu,
               const kui_elm& elm, double cs) {
    ru_sou_chk(ru.sou, row, who);
    ru.len = L;
    ru.p = P;
    ru.hiki = ru_base(g, s, P, L, choi, row, tugite, tugite_umu, elm, cs, ru.jiju, ru.cw, who);
    ru.d_sen = s.d_sen;
    ru.w_sen = s.w_sen;
    ru.u = ru.u_neg = ru.u_ru = s.u;
    if (ru.hiki == 0) ru.a_sen = s.a;

    nkbr_sou(g, ru);
    const double qd = nkbr_qd(g, row, ru);
    ru.qd_c = qd;
    ru.fs = ru.fs2 = ru_fs(sw, ru.hiki);

    const double sum = ru.sum_sn + ru.sum_cl;
    if (ru.hiki == 0) {
        if (qd == 0.0 || !(std::fabs(qd) <= 1e10)) {
            char msg[160];
            std::snprintf(msg, sizeof msg, "極限支持力 qd が不正です qd=%f", qd);
            err_stop(msg);
        }
        ru.qd = qd;
        ru.a_qd = s.a;
        ru.ru = ru.ru_oshi = r1(qd * s.a + sum * s.u);
        // The fishing-port rules deduct the weights that the pile and the
        // curtain plate add to the load. Their page works Ra = 1/F {qd Ap
        // + (sum) U} - W - Wc in one line, without Ru: Ra is taken from the
        // same product, not from Ru rounded to 0.1 kN first (STYPE gave
        // 10826.8 where the line gives 10826.851, 10826.9).
        ru.ra = g.dasetu_sw == 3 ? r1((qd * s.a + sum * s.u) / ru.fs - ru.jiju.w_use - ru.cw.wc) : r1(ru.ru / ru.fs);
    } else {
        ru.ru = r1(sum * s.u);
        // The fishing-port pull-out page works Ra = 1/F x (sum) x U + W in
        // one line, without Ru: there Ra is taken from the same product, not
        // from Ru rounded to 0.1 kN first (which gave 1826.6 where the line
        // gives 1826.7); the road bridges' page prints Ru and takes it.
        ru.ra = g.dasetu_sw == 3 ? r1(sum * s.u / ru.fs + ru.jiju.w_use + ru.cw.wc)
                                 : r1(ru.ru / ru.fs + ru.jiju.w_use + ru.cw.wc);
    }
    if (!(std::fabs(ru.ru) <= 1e10)) {
        char msg[320];
        std::snprintf(msg, sizeof msg,
                      "杭の極限支持力Ruの計算値が不正となりました Ru=%f\n"
                      "ru[0]=%f  ru[1]=%f  ru[2]=%f  ru[3]=%f  ru[4]=%f",
                      ru.ru, qd, ru.a_sen, ru.sum_sn, ru.sum_cl, s.u);
        err_stop(msg);
    }

    // Bearing-layer resistance against the negative skin friction; the tip
    // term counts for a pulled pile too.
    ru.a_ru2 = s.a;
    ru.ru2 = r3((ru.shiji_sn + ru.shiji_cl) * s.u + r3(qd * s.a));
    // Rnf,max to 0.1 kN, as the driven pile's and as the page prints it: the
    // stability lines that take it off Rp / 1.2 and sigma_f Ae are worked
    // from the printed value.
    ru.pnf = r1((ru.neg_sn + ru.neg_cl) * s.u);

    ru_neg_f(nf, push_ra(g, ru, s, qd), ru.ru2, ru.pnf, sa, s);
}
