// Page 土質条件: the soil layers of each pile side, the legend of the switch
// codes and, for the C-type and S-type ground methods, their coefficient.
#include "chk.h"

// Prints one table of soil layers per pile row, each closed by its cohesion reference level. A
// fixed legend follows that explains the two switch digits printed in those tables. Calculation
// methods 3 and 4 add one ground coefficient at the end, so for other methods the page stops at
// the legend.
void chk_dositsu(FILE* fp, const Chk& ck) {
    chk_page(fp, "@-7", "【土質条件】");
    for (int r = 0; r < chk_rows(ck); ++r) {
        if (ck.Pile_rows > 1) chk_put(fp, r == 0 ? "  ◇ 前杭側" : "  ◇ 後杭側");
        chk_put(fp, "  No    標 高      C$S0$Z       K     周面     K値の    N値  地盤反力係数(kN/m$U3$Z)");
        chk_put(fp, "         (m)    (kN/m$U2$Z)  (kN/m$U3$Z)  摩擦SW  計算法SW        or 弾性係数(kN/m$U2$Z)");
        // A row whose layer count is 0 still prints its headings and reference level.
        for (int j = 0; j < ck.Doso_n[r]; ++j) {
            chk_putf(fp, "  %2d  %8.3f %8.3f %8.3f     %1d        %1d    %4d    %8.1f", j + 1, ck.Doso_elev[r][j],
                     ck.Doso_c0[r][j], ck.Doso_k[r][j], ck.Doso_fric[r][j], ck.Doso_kmethod[r][j], ck.Doso_nval[r][j],
                     ck.Doso_kh_e0[r][j]);
        }
        chk_put(fp, "");
        // The plus sign stands before the value whatever its sign.
        chk_putf(fp, "          粘着力基準高    +%7.3f", ck.Doso_cref[r]);
        chk_put(fp, "");
    }
    chk_put(fp, "");
    chk_put(fp, "     周面摩擦 1:支持力○,負の周面×       K値の計算法 1:K値直接入力");
    chk_put(fp, "              2:支持力○,負の周面○                   2:K=1500・N");
    chk_put(fp, "              3:支持層                                3:N値→K値(横山の図)");
    chk_put(fp, "              4:支持力×,負の周面×                   4:N値→K値(道路橋示方書)");
    chk_put(fp, "              5:支持力×,負の周面○                   5:E→K値(道路橋示方書)");
    chk_put(fp, "                                                      6:粘性土 qu→E→K値");
    if (ck.Calc_method == 3 || ck.Calc_method == 4) {
        chk_put(fp, "");
        chk_put(fp, " ◎ C型地盤・S型地盤");
        // One of three stored values is printed, matching how it was obtained: Cs_method 1 takes
        // Cs_value2, and a code other than 0 or 1 falls to Cs_value3.
        if (ck.Cs_method == 0) {
            chk_lbl(fp, "  ◇ 直接入力", 26, "%8.3f", ck.Cs_value1);
        } else if (ck.Cs_method == 1) {
            chk_lbl(fp, "  ◇ 平均N値より計算", 26, "%8.3f", ck.Cs_value2);
        } else {
            chk_lbl(fp, "  ◇ N値の増加率より計算", 26, "%8.3f", ck.Cs_value3);
        }
    }
}
