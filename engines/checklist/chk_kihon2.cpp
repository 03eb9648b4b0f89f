// Page 基本条件2: corrosion, seismic coefficient, calculation method and the
// switches of the pile checks, concrete strength and soil coefficients.
#include <cstdio>
#include <string>

#include "Design_standards.h"
#include "Half_away.h"
#include "chk.h"

namespace {

const char* prot_text(int v) {
    switch (v) {
        case 0: return "防食なし";
        case 1: return "電気防食";
        default: return "";
    }
}

const char* calc_text(int v) {
    switch (v) {
        case 0: return "変位法";
        case 1: return "フレーム計算";
        case 2: return "チャンの方法";
        case 3: return "C型地盤";
        case 4: return "S型地盤";
        default: return "";
    }
}

const char* spring_text(int v) {
    switch (v) {
        case 0: return "　　　平成 8年　道路橋示方書";
        case 1: return "　　　平成14年　道路橋示方書";
        default: return "　　　作用しない";
    }
}

const char* zone_head(const Chk& ck, int r) {
    if (ck.Struct_type != 0) return "  ◇ 鋼管矢板                   範囲上限   腐食速度   防食方法";
    // One row of the curtain type is named by its member, as its pile pages
    // name it.
    if (ck.Pile_rows != 2)
        return ck.Pile_kind != 0 ? "  ◇ H形鋼杭                    範囲上限   腐食速度   防食方法"
                                 : "  ◇ 鋼管杭                     範囲上限   腐食速度   防食方法";
    return r == 0 ? "  ◇ 前  杭                     範囲上限   腐食速度   防食方法"
                  : "  ◇ 後  杭                     範囲上限   腐食速度   防食方法";
}

// The table's rate of a level: one value, or its least and most.
std::string standard_rates(const standards::Corrosion_standard& s) {
    char buf[64];
    if (s.least == s.most) {
        std::snprintf(buf, sizeof buf, "%5.3f", s.least);
    } else {
        std::snprintf(buf, sizeof buf, "%5.3f～%5.3f", s.least, s.most);
    }
    return buf;
}

// An unprotected zone whose rate is below the port standard's for the level
// of its top: a note under its line (the design may count a coating's life,
// so the run goes on), with the years of the standard's rate that the loss
// typed over the service life amounts to (a coating's: the years after it).
void below_standard_note(FILE* fp, const Chk& ck, int r, int z) {
    if (ck.Fsk_prot[r][z] != 0) return;
    const standards::Corrosion_standard s =
        standards::corrosion_standard(ck.Fsk_top[r][z], ck.Tide_level[1], ck.Tide_level[2], ck.Level[4]);
    if (!standards::corrosion_rate_below_standard(ck.Fsk_rate[r][z], s)) return;
    // The rate is no bare steel's: it counts a protection, the years of
    // which the last line gives.
    const double bare_years = half_away::printed(ck.Fsk_rate[r][z] * ck.Service_life / s.least, 1);
    chk_put(fp, "                                 ※ 港湾基準の無防食の標準値を下回る");
    chk_putf(fp, "                                    標準値 %s mm/年 (%s)", standard_rates(s).c_str(), s.name);
    chk_putf(fp, "                                    %5.3f × %d 年 = %5.3f × %4.1f 年", ck.Fsk_rate[r][z], ck.Service_life,
             s.least, bare_years);
    chk_putf(fp, "                                    → %4.1f 年の防食を見込んだ速度", ck.Service_life - bare_years);
}

// A zone coded as protected whose top stands above the level where the
// cathodic protection acts (1 m below the L.W.L.): a note under its line
// that the part above the level corrodes at its rate undivided, as the
// calculation takes it.
void protection_level_note(FILE* fp, const Chk& ck, int r, int z) {
    if (ck.Fsk_prot[r][z] != 1) return;
    const double lwl = ck.Tide_level[2];
    const double btm = z + 1 < ck.Fsk_n[r] ? ck.Fsk_top[r][z + 1] : standards::cathodic_protection_level(lwl);
    const standards::Unprotected_part part = standards::cathodic_unprotected_part(ck.Fsk_top[r][z], btm, lwl);
    if (!part.any) return;
    chk_putf(fp, "                                 ※ 電気防食は L.W.L.-1m (%+.3f) 以深で有効", standards::cathodic_protection_level(lwl));
    chk_putf(fp, "                                    %+.3f ～ %+.3f は防食なしとして計算", part.top, part.btm);
}

void corrosion(FILE* fp, const Chk& ck) {
    chk_put(fp, " ◎ 腐食速度(mm/年)");
    for (int r = 0; r < chk_rows(ck); ++r) {
        chk_put(fp, zone_head(ck, r));
        for (int z = 0; z < ck.Fsk_n[r]; ++z) {
            chk_putf(fp, "                                 %7.3f      %5.3f   %s", ck.Fsk_top[r][z], ck.Fsk_rate[r][z],
                     prot_text(ck.Fsk_prot[r][z]));
            below_standard_note(fp, ck, r, z);
            protection_level_note(fp, ck, r, z);
        }
        chk_put(fp, "");
    }
}

void seismic(FILE* fp, const Chk& ck) {
    if (ck.Kh_switch == 1) {
        chk_put(fp, " ◎ 設計震度");
        chk_lbl(fp, "  ◇ 地域別震度", 43, "%8.2f", ck.Kh_factor[0]);
        chk_lbl(fp, "  ◇ 地盤種別係数", 43, "%8.2f", ck.Kh_factor[1]);
        chk_lbl(fp, "  ◇ 重要度係数", 43, "%8.2f", ck.Kh_factor[2]);
    } else {
        chk_lbl(fp, " ◎ 設計震度", 43, "%8.2f", ck.Kh_value);
    }
}

void method_blocks(FILE* fp, const Chk& ck) {
    chk_lbl(fp, " ◎ 計算方法", 43, "%s", calc_text(ck.Calc_method));
    if (ck.Calc_method < 3) {
        chk_put(fp, "");
        chk_lbl(fp, " ◎ 根入れ長の検討", 47, "%s", ck.Embed_check == 0 ? "ΣβiLi≧Xで検討" : "L≧X/βで検討");
    }
    if (ck.Calc_method == 0) {
        chk_put(fp, "");
        chk_put(fp, " ◎ 曲げモーメント表");
        chk_put(fp, ck.Section_change == 0 ? "  ◇ 杭頭固定のみ" : "  ◇ 杭頭固定 /杭頭ピン");
    }
    if (ck.Calc_method < 2) {
        chk_put(fp, "");
        chk_lbl(fp, " ◎ 杭の軸垂直方向バネ定数の算定方法", 36, "%s", spring_text(ck.Spring_method));
    }
    if (ck.Struct_type == 0) {
        chk_put(fp, "");
        chk_put(fp, " ◎ 杭の断面計算 /支持力計算");
        chk_put(fp, ck.CW_weight_in_pile == 0 ? "  ◇ カーテン版重量を考慮しない" : "  ◇ カーテン版重量を考慮する");
    }
}

}  // namespace

void chk_kihon2(FILE* fp, const Chk& ck) {
    chk_page(fp, "@-1", "【基本条件2】");
    corrosion(fp, ck);
    chk_lbl(fp, " ◎ 耐用年数(年)", 43, "%8d", ck.Service_life);
    chk_lbl(fp, " ◎ 電気防食率", 43, "%8.2f", ck.Cp_rate);
    chk_lbl(fp, " ◎ 電気防食有効年数(年)", 43, "%8d", ck.Cp_years);
    chk_put(fp, "");
    seismic(fp, ck);
    chk_put(fp, "");
    method_blocks(fp, ck);
    chk_put(fp, " ◎ 鋼管杭頭部の許容変位量 (cm)");
    chk_lbl(fp, "  ◇ 常時", 46, "%5.1f", ck.Head_disp[0]);
    chk_lbl(fp, "  ◇ 地震時", 46, "%5.1f", ck.Head_disp[1]);
    chk_put(fp, "");
    chk_put(fp, " ◎ コンクリート基準強度");
    chk_lbl(fp, "  ◇ 上 部 工   (N/mm$U2$Z)", 47, "%8.1f", ck.Concrete_fck[0]);
    if (ck.Struct_type == 0) chk_lbl(fp, "  ◇ カーテン版 (N/mm$U2$Z)", 47, "%8.1f", ck.Concrete_fck[1]);
    chk_put(fp, "");
    chk_put(fp, " ◎ 根入れ長の検討での分子Xの値");
    chk_lbl(fp, "  ◇ 根入れ長計算", 47, "%4.2f", ck.Embed_x[0]);
    chk_lbl(fp, "  ◇ 継手位置計算", 47, "%4.2f", ck.Embed_x[1]);
    chk_put(fp, "");
    chk_put(fp, " ◎ 地盤反力係数の推定に用いる係数α(道路橋示方書)");
    chk_lbl(fp, "　　　N 値→K値", 47, "%4.1f", ck.Kh_alpha[0]);
    chk_lbl(fp, "　　　E$S0$Z値→K値", 51, "%4.1f", ck.Kh_alpha[1]);
    chk_put(fp, "");
    chk_lbl(fp, " ◎ 粘性土 qu=N/X の分母値(X)", 43, "%8.1f", ck.X_divisor);
}
