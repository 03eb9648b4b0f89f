#include <cstdio>

#include "Field_labels.h"
#include "cwdk.h"
#include "kui_elm.h"

namespace {

// The transfer matrices of an embedded element grow as cosh(beta l): over a
// pile of sum(beta l) = 30 they reach about e^30 = 1e13, leaving a few of a
// double's sixteen digits to the state at the head that the boundary
// conditions at the tip are solved for. A longer pile gives a head state,
// and a profile below it, of rounding errors (the sample's front pile at
// 140 m, sum 33, printed moments ten times those at 110 m, sum 29; at
// 200 m, sum 40, 10^12 kN m at its tip). Beyond beta l of about 3 a pile
// acts as semi-infinite: a shorter one gives the same head response.
constexpr double Max_beta_l = 30.0;

}  // namespace

void make_trnsf(const kui_elm& r, tmat& t) {
    double beta_l = 0.0;
    for (int i = 0; i < r.n; ++i) beta_l += r.bt[i] * r.hh[i];
    if (beta_l > Max_beta_l) {
        // beta = (kh D / 4 EI)^(1/4) grows as the section's EI shrinks: a
        // small section or a section-reduction rate far below 100 % reaches
        // the bound on a pile of ordinary length, and the length is then not
        // what to change.
        char text[900];
        std::snprintf(text, sizeof text,
                      "杭の根入れ部が長すぎて変位の計算の精度が保てません（Σβl = %.1f ＞ %.1f、β = (kh D / 4EI)^(1/4)）。"
                      "Σβl が 3 以上の杭は半無限長として働き、それより長くしても杭頭の応答は変わりません。"
                      "%sを短くするか、β を大きくしている入力（小さな断面（杭径・杭厚、Ｈ形鋼の寸法）や %s・「%s」で小さくした EI、%s）を見直して下さい",
                      beta_l, Max_beta_l, Input_ranges::Field_label("Kui_len").c_str(),
                      Input_ranges::Field_label("Kui_reduce1").c_str(), Input_ranges::Field_caption("Kui_reduce2").c_str(),
                      Input_ranges::Field_label("Doso_kh").c_str());
        err_stop(text);
    }
    t.n = r.n;
    t.sentan = r.sentan;
    t.tosyutu = r.tosyutu;
    t.zentyo = r.zentyo;
    t.trnsf.assign(static_cast<std::size_t>(r.n), {});
    t.vmat.assign(static_cast<std::size_t>(r.n) + 1, {});
    for (int i = 0; i < r.n; ++i) set_tmat(r.bt[i], r.hh[i], r.e[i] * r.ii[i], t.trnsf[i]);
}
