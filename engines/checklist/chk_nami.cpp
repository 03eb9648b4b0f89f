// Page 波条件: wave formula and range, the correction factors and the wave
// table of the four tide levels.
#include <string>

#include "chk.h"

namespace {

// Cell of a tide level that is not studied.
const char* const NONE = "  ──────";

// Filled to 14 bytes by the caller.
const char* formula_text(int v) {
    switch (v) {
        case 1: return "合田式";
        case 2: return "黒田/広井式";
        default: return "沿い波";
    }
}

const char* range_text(int v) {
    switch (v) {
        case 1: return "仮想海底面まで作用 ";
        case 2: return "マウンド天端上まで作用(水深dを使用)";
        case 3: return "マウンド天端上まで作用(水深hを使用)";
        default: return "";
    }
}

// One row of the table: the label in 22 bytes and a 14-byte cell per tide.
template <typename Cell>
void wave_row(FILE* fp, const Chk& ck, const char* label, Cell cell) {
    std::string cells;
    for (int t = 0; t < CHK_TIDES; ++t) cells += ck.Tide_case[t] == 3 ? std::string(NONE) : cell(t);
    chk_lbl(fp, label, 22, "%s", cells.c_str());
}

std::string real_cell(double v) { return chk_fmt("  %12.3f", v); }

}  // namespace

void chk_nami(FILE* fp, const Chk& ck) {
    const int f = ck.Wave_formula;
    chk_page(fp, "@-2", "【波条件】");
    chk_lbl(fp, " ◎ 波圧公式", 40, "%-14s", formula_text(f));
    chk_put(fp, "");
    chk_lbl(fp, " ◎ 波圧作用範囲", 40, "%s", range_text(ck.Wave_range));
    chk_put(fp, "");
    chk_lbl(fp, " ◎ 波圧の補正係数 λ1", 40, "%4.2f", ck.Goda_lambda1);
    chk_lbl(fp, " ◎ 波圧の補正係数 λ2", 40, "%4.2f", ck.Goda_lambda2);
    chk_put(fp, "");
    chk_put(fp, "                           H.H.W.L         H.W.L         L.W.L      任意潮位面 ");
    if (f == 1) {
        wave_row(fp, ck, "    砕波影響", [&](int t) -> std::string {
            return ck.Wave_break[t] == 1 ? "      受けない" : "        受ける";
        });
    } else {
        wave_row(fp, ck, "    有義波高", [&](int t) { return real_cell(ck.Wave_h13[t]); });
    }
    wave_row(fp, ck, "    波  高", [&](int t) { return real_cell(ck.Wave_h[t]); });
    wave_row(fp, ck, "    波  長 SW", [&](int t) -> std::string {
        return ck.Wave_lsw[t] == 1 ? "        計算値" : "        入力値";
    });
    wave_row(fp, ck, "    周期    T", [&](int t) {
        return ck.Wave_lsw[t] == 1 ? real_cell(ck.Wave_t[t]) : std::string(NONE);
    });
    wave_row(fp, ck, "    波長    L", [&](int t) {
        return ck.Wave_lsw[t] == 1 ? std::string(NONE) : real_cell(ck.Wave_l[t]);
    });
    // The input holds no incident angle for the wave along the wall.
    if (f != 3) wave_row(fp, ck, "    入射角 β", [&](int t) { return real_cell(ck.Wave_angle[t]); });
    wave_row(fp, ck, "    引き波 SW", [&](int t) -> std::string {
        return ck.Wave_back[t] == 1 ? "      検討する" : "    検討しない";
    });
    wave_row(fp, ck, "    揚圧力 SW", [&](int t) -> std::string {
        return ck.Wave_uplift[t] == 1 ? "      考慮する" : "    考慮しない";
    });
    if (f == 1) wave_row(fp, ck, "     Hbでの地盤高", [&](int t) { return real_cell(ck.Wave_hb_ground[t]); });
}
