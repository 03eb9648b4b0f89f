#include "kajyu_set.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "eng_shell.h"
#include "Wave_domain.h"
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
            // than twice the significant wave height; at equality it breaks
            // (the trough judges by the same rule).
            if (Input_ranges::Standing_wave(g.mound - g.choi[t], g.h13[t])) {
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

// The crest above the still water level at the wall of wave case c, as its
// formula record gives it: Goda's eta*, the breaking crest 1.25 H, the
// standing wave's rise of the mean level plus H, the wave along the wall
// 0.75 H. False when the case has no formula record (the user's own pressure).
bool crest_height(const kajyu_rec& k, int c, double& eta) {
    if (k.aid[c]) {
        eta = k.aid[c]->eta;
    } else if (k.sih[c]) {
        eta = k.sih[c]->eta_c;
    } else if (k.gyo_nami[c]) {
        eta = k.gyo_nami[c]->d0 + k.gyo_nami[c]->H;
    } else if (k.soi[c]) {
        eta = k.soi[c]->H75;
    } else {
        return false;
    }
    return true;
}

// Opens case slot `at` for a new wave case: the later cases (the earthquake
// pair, not yet built) move up one slot with their user lists.
void open_case(gaibu& g, inp_rec& r, int at) {
    const int last = std::max(g.case_cnt, g.nami_cnt + 2);
    if (last >= CASE_MAX) {
        char msg[96];
        std::snprintf(msg, sizeof msg, "上部工の荷重ケースの数が %d を超えます (cwall)", CASE_MAX);
        err_stop(msg);
    }
    for (int j = last; j > at; --j) {
        g.case_kind[j] = g.case_kind[j - 1];
        g.case_choi[j] = g.case_choi[j - 1];
        g.case_up[j] = g.case_up[j - 1];
        r.tohen[j][0] = r.tohen[j - 1][0];
        r.tohen[j][1] = r.tohen[j - 1][1];
    }
    ++g.nami_cnt;
    ++g.case_cnt;
}

// The uplift on the superstructure bottom acts when the water under it
// rises, that is with the crest. Whether the crest of case c (a crest case
// at a tide with uplift) reaches the bottom: the tide level plus the crest
// height at or above it. A pressure the user gives has no crest height to
// test: the uplift is taken with it. The test is kept per tide for the page.
bool crest_takes_uplift(gaibu& g, const kajyu_rec& k, int c) {
    const int kind = g.case_kind[c];
    const int t = g.case_choi[c];
    if (kind != 1 && kind != 3) return false;
    if (g.kento_sw[t] == 0 || g.yoatu_sw[t] != 1) return false;
    double eta = 0.0;
    if (crest_height(k, c, eta)) {
        g.crest_eta[t] = eta;
        // Depths are positive downward from the bottom: the crest stands
        // eta - choi[t] above it.
        g.crest_up[t] = eta - g.choi[t] >= 0.0 ? CREST_UP_REACHES : CREST_UP_BELOW;
    } else {
        g.crest_eta[t] = 0.0;
        g.crest_up[t] = CREST_UP_USER;
    }
    return g.crest_up[t] != CREST_UP_BELOW;
}

// The crest cases with the uplift follow the plain wave cases, one per
// crest that takes the uplift, before the earthquake pair: the plain crest
// stays, since the uplift lessens the push on a pushed pile. Each is built
// as its crest is, with the crest's user lists.
void crest_uplift_cases(gaibu& g, inp_rec& r, kajyu_rec& k) {
    const int plain = g.nami_cnt;
    for (int c = 0; c < plain; ++c) {
        if (!crest_takes_uplift(g, k, c)) continue;
        const int n = g.nami_cnt;
        open_case(g, r, n);
        g.case_kind[n] = 1;  // built as a crest again (a breaking crest turns 3 again)
        g.case_choi[n] = g.case_choi[c];
        g.case_up[n] = 1;
        r.tohen[n][0] = r.tohen[c][0];
        r.tohen[n][1] = r.tohen[c][1];
        wave_case(g, n, r, k);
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
    for (int t = 0; t < TIDE_CNT; ++t) {
        g.crest_eta[t] = 0.0;
        g.crest_up[t] = CREST_UP_NONE;
    }
    for (int c = 0; c < g.nami_cnt; ++c) wave_case(g, c, r, k);
    crest_uplift_cases(g, r, k);
    quake_pair(g, r, k);
    stability_groups(g, k.an_jy);
    kei_jijyu(g, r.xy, k.an_jy, 0, r.brk_name, &r.pxy, k.c_jijyu, KEI_JIJYU_SELF, k.j_bnkt,
              r.chwrite);
    buoyancy(g, r, k);
    uplift(g, k);
    g.case_cnt = g.nami_cnt + (g.kh != 0.0 ? 2 : 0);
    curtain_plate(g, r.hich, hk);
}
