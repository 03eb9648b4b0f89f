// Page 基本条件3 (limit-state design): material, load, member and structure
// factors and the member factors of the pile-head checks.
#include "chk.h"

namespace {

// Prints the partial factors as tables under one shared pair of column headings. Load, member and
// structure factors have four values, the ultimate state being split into wave and earthquake;
// material factors have three. The helpers factor and material pad their labels so that both
// shapes fit the same headings, and chk_kihon3 calls them in page order. It does not test the
// design method, so that choice lies with its caller.
const char* const H1 = "                                          終局限界        使用限界    疲労限界";
const char* const H2 = "                                      波圧時    地震時";

void factor(FILE* fp, const char* label, const Ls4& f) {
    chk_lbl(fp, label, 40, "%4.2f      %4.2f      %4.2f        %4.2f", f[LS_ULT_WAVE], f[LS_ULT_QUAKE], f[LS_SERVICE],
            f[LS_FATIGUE]);
}

// The ultimate value starts at column 44, between the wave and earthquake columns at 40 and 50;
// the 12 blanks after it bring the serviceability value to column 60, as in factor.
void material(FILE* fp, const char* label, const Tab<double, 3>& g) {
    chk_lbl(fp, label, 44, "%4.2f            %4.2f        %4.2f", g[0], g[1], g[2]);
}

void factor_head(FILE* fp, const char* title) {
    chk_put(fp, "");
    chk_put(fp, "");
    chk_put(fp, title);
    chk_put(fp, H1);
    chk_put(fp, H2);
}

}  // namespace

void chk_kihon3(FILE* fp, const Chk& ck) {
    chk_page(fp, "@-1", "【基本条件3】");
    chk_put(fp, " ◎ 材料係数 γ$Sm$Z");
    chk_put(fp, H1);
    material(fp, "  ◇ コンクリート", ck.Gm_concrete);
    material(fp, "  ◇ 鉄  筋", ck.Gm_rebar);

    factor_head(fp, " ◎ 荷重係数 γ$Sf$Z");
    factor(fp, "  ◇ 自  重", ck.Gf_self);
    factor(fp, "  ◇ 波  圧", ck.Gf_wave);
    factor(fp, "  ◇ 地震力", ck.Gf_quake);
    factor(fp, "  ◇ その他外力(波圧時)", ck.Gf_gai_wave);
    factor(fp, "  ◇ その他外力(地震時)", ck.Gf_gai_quake);
    chk_put(fp, "");
    chk_put(fp, "◎ 鋼材位置における塩化物イオン濃度の");
    chk_lbl(fp, "   設計値のばらつきを考慮した安全係数 γ$Scl$Z", 51, "%4.2f", ck.Gcl);

    factor_head(fp, " ◎ 部材係数 γ$Sb$Z");
    factor(fp, "  ◇ 曲げ・軸方向耐力", ck.Gb_bend);
    factor(fp, "  ◇ せん断耐力", ck.Gb_shear);

    factor_head(fp, " ◎ 構造物係数 γ$Si$Z");
    // The empty label is still padded to 40 columns, which keeps the values under their headings.
    factor(fp, "", ck.Gi_struct);

    chk_put(fp, "");
    chk_put(fp, " ◎ 杭頭部の結合計算");
    chk_put(fp, "                                      部材係数");
    static const char* const head_labels[4] = {"  ◇ 押し抜きせん断の検討", "  ◇ 軸方向力に対する検討",
                                               "  ◇ 杭頭モーメントに対する検討",
                                               "  ◇ 水平方向押し抜きせん断応力度の検討"};
    for (int k = 0; k < 4; ++k) {
        // A pile-head check that is switched off leaves no line.
        if (ck.Head_chk[k] != 0) chk_lbl(fp, head_labels[k], 40, "%4.2f", ck.Head_gb[k]);
    }
}
