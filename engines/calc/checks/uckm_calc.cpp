#include "kui_ru_kit.h"

using ru_kit::r1;
using ru_kit::r3;

namespace {

// Skin friction of every layer: positive friction, the bearing layers (the
// last one decides the tip kind) and the negative-friction layers.
void uckm_sou(const gaibu& g, p_ru_uckm& ru) {
    ru_sou& t = ru.sou;
    bool shiji = false;
    for (int i = 0; i < t.cnt; ++i) {
        t.l[i] = r3(t.l[i]);
        const double li = t.l[i];
        t.c_lim[i] = t.c[i];
        const int sw = t.sw[i];
        if (sw == SOU_SHIJI) {
            if (!shiji) ru.shiji_no = i;
            shiji = true;
            ru.shiji_l = li;
            if (t.n[i] == 0.0) {
                ru.nen_sen = 1;
                ru.c_sen = r3(t.c[i]);
                lim_n(i, t.c_lim, g.kijun_sw, g.dasetu_sw);
                ru.shiji_v = r3(t.c_lim[i]);
                t.fn_cl[i] = r1(r3(t.c_lim[i]) * li);
                t.fn_sn[i] = 0.0;
            } else {
                ru.nen_sen = 0;
                ru.c_sen = 0.0;
                ru.shiji_v = r3(ru_n_cap(t.n[i]));
                t.fn_sn[i] = r1(2.0 * ru.shiji_v * li);
                t.fn_cl[i] = 0.0;
            }
            ru.shiji_sn += t.fn_sn[i];
            ru.shiji_cl += t.fn_cl[i];
        } else if (sw == SOU_SHI_O_FU_O || sw == SOU_SHI_X_FU_O) {
            // Negative friction takes the cohesion as given, without the cap.
            t.fn_sn[i] = r1(2.0 * r3(t.n[i]) * li);
            t.fn_cl[i] = r1(r3(t.c[i]) * li);
            ru.neg_sn += r3(t.fn_sn[i]);
            ru.neg_cl += r3(t.fn_cl[i]);
        }
        if (sw == SOU_SHI_O_FU_X || sw == SOU_SHI_O_FU_O || sw == SOU_SHIJI) {
            if (t.c[i] == 0.0) {
                t.f_sn[i] = r1(2.0 * li * ru_n_cap(t.n[i]));
                t.f_cl[i] = 0.0;
            } else {
                lim_n(i, t.c, g.kijun_sw, g.dasetu_sw);
                t.n[i] = 0.0;
                t.f_cl[i] = r1(li * t.c[i]);
                t.f_sn[i] = 0.0;
            }
        } else {
            t.f_sn[i] = t.f_cl[i] = 0.0;
        }
        ru.sum_sn += t.f_sn[i];
        ru.sum_cl += t.f_cl[i];
    }
}

// Tip resistance intensity of the bearing layer: the mean N about the tip
// of sand, or the cohesion of clay.
double uckm_qd(const gaibu& g, const p_ru_uckm& ru, int row) {
    if (ru.nen_sen == 0) return r3(RU_SEN_SUNA * (ru_n_cap(g.sen_n[row]) + ru_n_cap(g.hei_n[row])) / 2.0);
    return r3(RU_SEN_NEN * ru.c_sen);
}

// The closure ratio the tip resistance takes: the row's, and of an open
// pipe no more than its embedment into the bearing layer supports.
double tip_alpha(const gaibu& g, const ru_dan& s, double embed, int row) {
    if (!(s.d_open > 0.0)) return g.uckm_alpha[row];
    return standards::open_pipe_alpha_used(g.uckm_alpha[row], embed, s.d_open);
}

// The allowable push-in capacity of the ordinary situation. The negative
// skin friction drags the pile down under its permanent load: its check
// sets this Ra against the bearing layer and the pile body whatever the
// case of the row's figures does to the pile, also when that case pulls it.
double push_ra(const gaibu& g, const p_ru_uckm& ru, const ru_dan& s, int row, double alpha) {
    const double sum = ru.sum_sn + ru.sum_cl;
    return r1(sum * s.u + uckm_qd(g, ru, row) * s.a * alpha) / ru_fs(0, 0);
}

}  // namespace

void uckm_calc(const gaibu& g, int sw, const ru_dan& s, double sa, double P, double L,
               double choi, p_ru_uckm& ru, p_neg_f& nf, int row, double tugite, int tugite_umu,
               const kui_elm& elm, double cs, const char* who) {
    ru_sou_chk(ru.sou, row, who);
    ru.len = L;
    ru.p = P;
    ru.hiki = ru_base(g, s, P, L, choi, row, tugite, tugite_umu, elm, cs, ru.jiju, ru.cw, who);
    ru.d_sen = s.d_sen;
    ru.w_sen = s.w_sen;
    ru.a_sen = ru.a_qd = ru.a_ru2 = s.a;
    ru.u = ru.u_neg = ru.u_ru2 = s.u;

    uckm_sou(g, ru);
    ru.alpha_in = g.uckm_alpha[row];
    const double alpha = tip_alpha(g, s, ru.embed, row);
    ru.alpha_tip = alpha;

    ru.fs = ru.fs_ra = ru_fs(sw, ru.hiki);
    const double sum = ru.sum_sn + ru.sum_cl;
    if (ru.hiki == 0) {
        ru.alpha = alpha;
        ru.a_eff = s.a * ru.alpha;
        if (ru.nen_sen == 0) {
            ru.n1 = ru_n_cap(g.sen_n[row]);
            ru.n2 = ru_n_cap(g.hei_n[row]);
            ru.sen_k = 30;
            ru.sen_f = RU_SEN_SUNA;
        } else {
            ru.n1 = ru.n2 = 0.0;
            ru.sen_k = 8;
            ru.sen_f = RU_SEN_NEN;
        }
        ru.qd = uckm_qd(g, ru, row);
        ru.ru = ru.ru_oshi = r1(sum * s.u + ru.qd * s.a * ru.alpha);
        ru.ra = ru.ru / ru.fs;
    } else {
        ru.n1 = ru.n2 = 0.0;
        ru.sen_k = 0;
        ru.ru = sum * s.u;
        ru.ra = r1(ru.ru / ru.fs + ru.jiju.w_use + ru.cw.wc);
    }

    // Bearing-layer resistance against the negative skin friction. The drag
    // of a consolidating layer acts on the pile under its permanent load
    // whatever the governing case does, so the tip always resists with the
    // row's effective tip area, also when that case pulls the pile.
    const double shiji = ru.shiji_sn + ru.shiji_cl;
    const double a_tip = s.a * alpha;
    if (ru.nen_sen == 0) {
        ru.sen_v = r3((ru_n_cap(g.sen_n[row]) + ru_n_cap(g.hei_n[row])) / 2.0);
        ru.ru2 = r1(shiji * s.u + RU_SEN_SUNA * ru.sen_v * a_tip);
    } else {
        ru.sen_v = ru.c_sen;
        ru.ru2 = r1(shiji * s.u + RU_SEN_NEN * ru.c_sen * a_tip);
    }
    ru.pnf = r1((ru.neg_sn + ru.neg_cl) * s.u);

    ru_neg_f(nf, push_ra(g, ru, s, row, alpha), ru.ru2, ru.pnf, sa, s);
}
