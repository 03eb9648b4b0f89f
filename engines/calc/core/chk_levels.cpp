/*
 * Holds the levels, lengths and coordinates of the input within CAL_LEVEL_MAX, and the step counts
 * of loops within CAL_STEP_MAX. chk_levels makes four passes over the records and sends the values
 * through bound, which stops the run at the first one out of range and names the screen and field.
 * Depths are turned back into elevations with ref_el before the test, so the conversion to depths
 * must already be done. cal_steps stands apart and turns a real count into a loop bound.
 */
#include "chk_levels.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "eng_shell.h"
#include "inp_gaibu.h"

namespace {

const char* const BASIC1 = "基本条件－条件その１";
const char* const BASIC2 = "基本条件－条件その２";
const char* const WAVES = "波条件";
const char* const DIRECT = "波条件－直接入力";
const char* const SUPER = "上部工";
const char* const LS_WAVES = "カーテン版－波条件〔限界状態用〕";
const char* const PILES = "杭寸法";
const char* const SOIL = "土質条件";
const char* const OTHERS = "その他外力";

// Indexed by tide, so the order must match choi and the other per-tide arrays.
const char* const TIDE_NAMES[TIDE_CNT] = {"Ｈ．Ｈ．Ｗ．Ｌ", "Ｈ．Ｗ．Ｌ", "Ｌ．Ｗ．Ｌ", "任意潮位"};
const char* const ROW_NAMES[KUI_ROW_MAX] = {"前杭", "後杭"};

// Indices start at 0 but the user counts from 1: nth(2, "層") gives 第3層.
std::string nth(int i, const char* unit) { return "第" + std::to_string(i + 1) + unit; }

// A value far beyond the bound is shown in exponent form: fixed decimals of
// 1e300 would not fit the message.
std::string shown(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, std::fabs(v) < 1e12 ? "%.3f" : "%.6g", v);
    return buf;
}

void bound(double v, const char* screen, const char* field, const std::string& element) {
    // The limit itself passes. A NaN fails this comparison and so goes on to the stop.
    if (std::fabs(v) <= CAL_LEVEL_MAX) return;
    inp_err("（%s）%s%s%s の値 %s (m) が範囲外です。絶対値 %.0f m 以下で入力して下さい", screen, field,
            element.empty() ? "" : " ", element.c_str(), shown(v).c_str(), CAL_LEVEL_MAX);
}

// With ref_el = 2.0, a depth of 12.0 is tested as the elevation -10.0; ref_el and the corrosion
// range tops are elevations already and are tested as they are.
void site_levels(const gaibu& g) {
    // The depths below the superstructure bottom turned back into elevations.
    auto el = [&](double depth) { return g.ref_el - depth; };
    bound(el(g.jbu_ten), BASIC1, "形状高さ", "ａ：上部工天端");
    bound(g.ref_el, BASIC1, "形状高さ", "ｂ：上部工下面");
    bound(el(g.cw_kabu), BASIC1, "形状高さ", "ｃ：ｶｰﾃﾝ版下端");
    bound(el(g.mound), BASIC1, "形状高さ", "ｄ：ﾏｳﾝﾄﾞ天端");
    bound(el(g.jiban), BASIC1, "形状高さ", "ｅ：地盤");
    for (int t = 0; t < TIDE_CNT; ++t) {
        bound(el(g.choi[t]), BASIC1, "検討潮位の潮位", TIDE_NAMES[t]);
        // The ground level at hb is tested only under hats_sw 1.
        if (g.hats_sw == 1) bound(el(g.hb_jiban[t]), WAVES, "hbでの地盤高", TIDE_NAMES[t]);
    }
    for (int r = 0; r < g.kui_hon; ++r) {
        const fsk_tbl& f = g.fsk[r];
        for (int i = 0; i < f.n; ++i) {
            bound(f.top[i], BASIC2, "腐食速度の範囲上限 (標高)", std::string(ROW_NAMES[r]) + " " + nth(i, "区間"));
        }
    }
}

void input_lengths(const gaibu& g, const inp_rec& r) {
    for (int k = 0; k < 2; ++k) {
        const char* situation = k == 0 ? "波圧時" : "地震時";
        bound(r.gairyk.x[k], OTHERS, "作用位置 X", situation);
        bound(r.gairyk.y[k], OTHERS, "作用位置 Y", situation);
    }
    for (int i = 0; i < r.xy.n; ++i) {
        bound(r.xy.x[i], SUPER, "構成点座標 X", nth(i, "点"));
        bound(r.xy.y[i], SUPER, "構成点座標 Y（標高）", nth(i, "点"));
    }
    const hich& h = r.hich;
    for (int k = 0; k < g.kui_hon; ++k) {
        bound(h.x[k], PILES, "杭間隔（上部工左端からの距離）", ROW_NAMES[k]);
        bound(h.len[k], PILES, "杭長", ROW_NAMES[k]);
        bound(h.umekomi[k], PILES, "埋込長", ROW_NAMES[k]);
        // The joint position is tested as the sum of tugite and the embedded length, and only for
        // a row that has a joint.
        if (g.tugite_umu[k] != 0) bound(h.tugite[k] + h.umekomi[k], PILES, "継手位置", ROW_NAMES[k]);
        const dosit& s = r.dosit[k];
        bound(s.c_el, SOIL, "粘着力基準高", ROW_NAMES[k]);
        for (int i = 0; i < s.n; ++i) {
            // Layer tops are held as depths, unlike c_el above, which is tested as it stands.
            bound(g.ref_el - s.dep[i], SOIL, "層上限の標高", std::string(ROW_NAMES[k]) + " " + nth(i, "層"));
        }
    }
}

void wave_levels(const gaibu& g, const inp_rec& r) {
    if (g.sekkei_sw == 0) return;
    const cw_hirou_rec& f = r.cw_hirou;
    bound(f.tide, LS_WAVES, "検討潮位〔共通項目〕", "");
    for (int i = 0; i < f.n; ++i) bound(f.el_hb[i], LS_WAVES, "波条件〔疲労限界用〕のhbでの地盤高", nth(i, "波"));
    for (int t = 0; t < TIDE_CNT; ++t) {
        bound(r.cw_siyou.el_hb[t], LS_WAVES, "波条件〔使用限界用〕のhbでの地盤高", TIDE_NAMES[t]);
    }
}

void user_loads(const inp_rec& r) {
    for (int j = 0; j < TOHEN_MAX; ++j) {
        for (const kajyu& k : r.tohen[j]) {
            for (int i = 0; i < k.n; ++i) {
                const std::string where = "荷重ケース" + nth(j, "") + " " + nth(i, "行");
                bound(k.lev[i][0], DIRECT, "作用位置 上限", where);
                bound(k.lev[i][1], DIRECT, "作用位置 下限", where);
            }
        }
    }
}

}  // namespace

// The first bad value ends the run, so this order decides which of several is reported.
void chk_levels(const gaibu& g, const inp_rec& r) {
    site_levels(g);
    input_lengths(g, r);
    wave_levels(g, r);
    user_loads(r);
}

int cal_steps(double count, const char* what) {
    // Negated so that a NaN count stops here too instead of reaching the cast to int, which is
    // undefined for it.
    if (!(count <= CAL_STEP_MAX)) {
        inp_err("%sの計算の分割数が多すぎます（%s 分割、%.0f 分割以下）。高さや長さの入力を確かめて下さい", what,
                shown(count).c_str(), CAL_STEP_MAX);
    }
    // The fraction is dropped, so 12.9 gives 12; a zero or negative count gives no steps.
    return count > 0.0 ? static_cast<int>(count) : 0;
}
