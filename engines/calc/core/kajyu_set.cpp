#include "kajyu_set.h"

#include <cstring>
#include <new>

#include "eng_shell.h"
#include "inp_gaibu.h"

namespace {

bool base_method(const gaibu& g) { return g.kei_sw == 0 || g.kei_sw == 1; }

int seg_count(const kajyu& k) { return k.n; }

// Calls the member of a pressure routine family that the calculation method
// and the lower user list of the case ask for.
template <class Base, class F, class FU>
void by_method(const gaibu& g, int n_low, Base base, F f, FU fu) {
    if (base_method(g)) {
        base();
    } else if (n_low == 0) {
        f();
    } else {
        fu();
    }
}

// One formula family, its member chosen by the calculation method: the base
// member, `_f`, or `_fu` when the lower user list holds segments.
template <typename Rec>
void by_family(gaibu& g, int c, int n_low, void (*base)(gaibu&, int, Rec[], kajyu_p[]),
               void (*f)(gaibu&, int, Rec[], kajyu_p[]), void (*fu)(gaibu&, int, Rec[], kajyu_p[], kj_user),
               Rec recs[], kajyu_p kaj[], kj_user tohen) {
    by_method(g, n_low, [&] { base(g, c, recs, kaj); }, [&] { f(g, c, recs, kaj); },
              [&] { fu(g, c, recs, kaj, tohen); });
}

void wave_case(gaibu& g, int c, inp_rec& r, kajyu_rec& k) {
    kj_user tohen = r.tohen;
    const int n_up = seg_count(r.tohen[c][0]);
    const int n_low = seg_count(r.tohen[c][1]);

    if (n_up != 0 && n_low != 0) {
        if (base_method(g)) {
            set_uhats(g, c, k.kajyu, tohen);
        } else {
            set_uhats_f(g, c, k.kajyu, tohen);
        }
        return;
    }

    const bool crest = g.case_kind[c] == 1;
    switch (g.hats_sw) {
    case 1:
        if (crest) {
            by_family(g, c, n_low, set_hats, set_hats_f, set_hats_fu, k.aid, k.kajyu, tohen);
        } else {
            by_family(g, c, n_low, set_thats, set_thats_f, set_thats_fu, k.aid, k.kajyu, tohen);
        }
        break;
    case 2:
        if (crest) {
            const int t = g.case_choi[c];
            // Standing wave only where the water over the mound is deeper
            // than twice the significant wave height; at equality it breaks.
            if ((g.mound - g.choi[t]) / 2.0 > g.h13[t]) {
                by_family(g, c, n_low, set_khats, set_khats_f, set_khats_fu, k.gyo_nami, k.kajyu, tohen);
            } else {
                g.case_kind[c] = 3;
                by_family(g, c, n_low, set_sihats, set_sihats_f, set_sihats_fu, k.sih, k.kajyu, tohen);
            }
        } else {
            by_family(g, c, n_low, sg_thats, sg_thats_f, sg_thats_fu, k.gyo_nami, k.kajyu, tohen);
        }
        break;
    case 3:
        if (crest) {
            by_family(g, c, n_low, set_shats, set_shats_f, set_shats_fu, k.soi, k.kajyu, tohen);
        } else {
            by_family(g, c, n_low, sg_thats, sg_thats_f, sg_thats_fu, k.gyo_nami, k.kajyu, tohen);
        }
        break;
    default:
        break;  // no formula: the case keeps no record
    }
}

// The two earthquake cases, built also when kh is 0.
void quake_pair(gaibu& g, inp_rec& r, kajyu_rec& k) {
    const int c0 = g.nami_cnt;
    kj_user tohen = r.tohen;
    for (int side = 0; side < 2; ++side) {
        const int c = c0 + side;
        if (base_method(g)) {
            if (seg_count(r.tohen[c][0]) == 0) {
                set_dsiat(g, c, k.dsiat[side], k.kajyu);
            } else {
                set_dsiat_u(g, c, k.dsiat[side], k.kajyu, tohen);
            }
        } else if (seg_count(r.tohen[c][1]) == 0) {
            set_dsiat_f(g, c, k.dsiat[side], k.kajyu, side);
        } else {
            set_dsiat_fu(g, c, k.dsiat[side], k.kajyu, tohen, side);
        }
    }
    if (g.kh != 0.0) g.hats_max[c0 + 1] = -g.hats_max[c0];
}

// One group per wave case, each the whole superstructure, block "a".
void stability_groups(const gaibu& g, ::an_jy& an) {
    an = ::an_jy{};
    an.n = g.nami_cnt;
    for (int gi = 0; gi < g.nami_cnt; ++gi) {
        an.sw[gi] = 0;
        an.b_n[gi] = 1;
        std::strcpy(an.name[gi][0], "a");
    }
}

template <class T>
std::unique_ptr<T> make_rec(const char* fail_text) {
    std::unique_ptr<T> p(new (std::nothrow) T{});
    if (!p) err_stop(fail_text);
    return p;
}

void buoyancy(gaibu& g, inp_rec& r, kajyu_rec& k) {
    k.fbrk_name = ::brk_name{};
    k.fpxy.clear();
    for (int c = 0; c < g.nami_cnt; ++c) {
        if (g.case_kind[c] == 2) continue;  // a standing trough has no buoyancy case
        const int t = g.case_choi[c];
        set_fpxy(g, r.xy, &r.pxy, k.an_jy, c, r.brk_name, g.choi[t], k.fpxy, k.fbrk_name);
        if (k.fbrk_name.n > 0) {
            k.frk[t] = make_rec<jijyu>("浮力用エリアを確保できません");
            k.f_bnkt[t] = make_rec<bnkt>("浮力分割線のエリアを確保できません");
            kei_jijyu(g, r.xy, k.an_jy, c, k.fbrk_name, k.fpxy.data(), *k.frk[t],
                      KEI_JIJYU_SUBMERGED, *k.f_bnkt[t]);
        } else {
            k.frk[t] = nullptr;
        }
    }
}

void uplift(const gaibu& g, kajyu_rec& k) {
    for (yat_p& y : k.yat) y = nullptr;
    for (int c = 0; c < g.nami_cnt; ++c) {
        const int t = g.case_choi[c];
        k.yat[t] = nullptr;
        if (g.kento_sw[t] == 0 || g.yoatu_sw[t] != 1) continue;
        k.yat[t] = make_rec<yat>("揚圧力のエリアを確保できません");
        yat& y = *k.yat[t];
        double H = g.nami_h[t];
        if (g.hats_sw == 1 && g.saiha_sw[t] != 1) H = 1.8 * g.nami_h[t];
        y.H = rnd_keta(H, 3);
        y.pu = rnd_keta(4.0 * y.H * g.w0, 3);
        y.B = g.jbu_taka;
        y.U = rnd_keta(y.B * y.pu, 3);
        y.a = y.B / 2.0;
        y.M = rnd_keta(y.U * y.a, 3);
    }
}

void curtain_plate(gaibu& g, const hich& h, hk_kui& hk) {
    if (g.kozo_sw != 0) {
        g.cw_area = g.cw_w_air = g.cw_w_wat = 0.0;
        g.cw_wt_air = g.cw_wt_wat = g.cw_khw = 0.0;
        return;
    }
    if (g.hkui_sw == 0) {
        k_cw_oms(g, h.d[0]);
        return;
    }
    double A = 0.0, I = 0.0;
    set_I_h(h.hh[0], h.hb[0], h.tw[0], h.tf[0], h.jiku[0], A, I);
    if (g.cat_sw[0] != 0 && srch_hk(hk, h.hh[0], h.hb[0], h.tw[0], h.tf[0]) == 0) {
        A = hk.a[hk.i_ser][hk.i_size] / 10000.0;
    }
    k_cw_oms(g, rnd_keta(A, 6));
}

}  // namespace

void kajyu_set(gaibu& g, inp_rec& r, hk_kui& hk, kajyu_rec& k) {
    for (int c = 0; c < g.nami_cnt; ++c) wave_case(g, c, r, k);
    quake_pair(g, r, k);
    stability_groups(g, k.an_jy);
    kei_jijyu(g, r.xy, k.an_jy, 0, r.brk_name, &r.pxy, k.c_jijyu, KEI_JIJYU_SELF, k.j_bnkt,
              r.chwrite);
    buoyancy(g, r, k);
    uplift(g, k);
    g.case_cnt = g.nami_cnt + (g.kh != 0.0 ? 2 : 0);
    curtain_plate(g, r.hich, hk);
}
