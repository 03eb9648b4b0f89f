// Page 打設条件: installation method, pile weight of the bearing check and the
// values of the method (and of the tip treatment of inner excavation).
#include <string>

#include "Design_standards.h"
#include "chk.h"

namespace {

// The soil table's code of the bearing layer ("支持地盤").
constexpr int BEARING_LAYER = 3;

// Column heading over the row cells when there are two pile rows.
const char* const H = "                                               前 杭    後 杭";
const char* const CELL = "%8.1f ";

// The member the method installs, in the pile pages' words: a driven
// H-section is no steel pipe.
const char* member(const Chk& ck) { return ck.Pile_kind == 0 ? "鋼管" : "H形鋼杭"; }

std::string method_text(const Chk& ck) {
    switch (ck.Drive_method) {
        case 1: return std::string("  打込み") + member(ck);
        case 2: return std::string("  中掘り") + member(ck) + " (道路橋) ";
        default: return std::string("  中掘り") + member(ck) + " (漁港) ";
    }
}

const char* weight_text(int v) { return v == 0 ? "腐食前を使用" : "腐食後を使用"; }

void head(FILE* fp, const Chk& ck) {
    if (ck.Pile_rows > 1) chk_put(fp, H);
}

// The embedment of a row's tip along the pile into the bearing layers the
// soil table ends with (the calculation stands every pile on them), by the
// rule the calculation takes it by.
double tip_embedment(const Chk& ck, int r) {
    const int n = ck.Doso_n[r];
    if (n <= 0 || n > CHK_DOSO) return 0.0;
    int first = n;
    while (first > 0 && ck.Doso_fric[r][first - 1] == BEARING_LAYER) --first;
    if (first == n) return 0.0;
    const double tip = standards::pile_tip_elevation(ck.Level[1], ck.Kui_len[r] - ck.Kui_embed[r], ck.Kui_angle[r]);
    return standards::open_pipe_tip_embedment(tip, ck.Doso_elev[r][first], ck.Kui_angle[r]);
}

// An open steel pipe whose typed closure ratio stands above what its
// embedment into the bearing layer supports: the calculation takes the
// smaller, and the note says which.
void plug_notes(FILE* fp, const Chk& ck) {
    if (ck.Pile_kind != 0) return;
    for (int r = 0; r < chk_rows(ck); ++r) {
        const double d = ck.Kui_dia[r] / 1000.0;
        if (!(d > 0.0)) continue;
        const double embed = tip_embedment(ck, r);
        if (!standards::open_pipe_alpha_above_supported(ck.Drv_alpha[r], embed, d)) continue;
        const double a = standards::open_pipe_plug_alpha(embed, d);
        const char* row = chk_rows(ck) > 1 ? (r == 0 ? "前杭" : "後杭") : (ck.Struct_type == 0 ? "鋼管杭" : "鋼管矢板");
        chk_putf(fp, "  ※%s 閉塞率 α %.2f > L/5D = %.4g (L/D = %.3f / %.3f = %.3f)", row, ck.Drv_alpha[r], a, embed, d,
                 embed / d);
        chk_putf(fp, "     L : 支持層への根入れ長、計算は α = %.4g (道路橋示方書 IV 開端杭)", a);
    }
}

void driven(FILE* fp, const Chk& ck) {
    chk_put(fp, (std::string(" ◎ 打込み") + member(ck)).c_str());
    chk_lbl(fp, "  ◇ 工法の選択", 44, "%s", ck.Drive_tech == 0 ? "打撃工法" : "バイブロハンマ工法");
    head(fp, ck);
    chk_row(fp, ck, "  ◇ 杭先端のN値", 44, CELL, ck.Drv_n1);
    chk_row(fp, ck, "  ◇ 杭先端上に杭径4倍高さの平均N値", 44, CELL, ck.Drv_n2);
    plug_notes(fp, ck);
}

void road_bridge(FILE* fp, const Chk& ck) {
    chk_put(fp, (std::string(" ◎ 中掘り") + member(ck) + " (道路橋) ").c_str());
    chk_put(fp, "  ◇ 支持力計算の算定式　                   ");
    chk_put(fp, ck.Friction_spec == 0 ? "　　 道路橋示方書　平成8年を使用　　　　" : "　　 道路橋示方書　平成14年を使用　　　");
    chk_put(fp, "");
    const char* const label = "  ◇ 先端処理方法";
    switch (ck.Tip_method) {
        case 1:
            chk_lbl(fp, label, 44, "%s", "  最終打撃");
            head(fp, ck);
            chk_row(fp, ck, "  ◇ 支持層への換算値入れ深さ / 杭径", 44, CELL, ck.Drv_a);
            chk_row(fp, ck, "  ◇ 先端地盤平均 N値", 44, CELL, ck.Drv_nmean);
            break;
        case 2:
            chk_lbl(fp, label, 44, "%s", "  セメントミルク噴出撹拌方式");
            chk_put(fp, "                                               (先端砂層) qd = 150・N");
            head(fp, ck);
            chk_row(fp, ck, "  ◇ 杭先端位置の N値", 44, CELL, ck.Drv_ntip2);
            break;
        case 3:
            chk_lbl(fp, label, 44, "%s", "  セメントミルク噴出撹拌方式");
            chk_put(fp, "                                               (先端砂礫層) qd = 200・N");
            head(fp, ck);
            chk_row(fp, ck, "  ◇ 杭先端位置のＮ値", 44, CELL, ck.Drv_ntip3);
            break;
        case 4:
            chk_lbl(fp, label, 44, "%s", "  コンクリート打設方式");
            chk_put(fp, "                                               (礫層及び砂層) qd = 3000 ");
            break;
        case 5:
            chk_lbl(fp, label, 44, "%s", "  コンクリート打設方式");
            chk_put(fp, "                                               (硬質粘性土層) qd = 3・qu");
            head(fp, ck);
            chk_row(fp, ck, "  ◇ 一軸圧縮強度 (kN/m$U2$Z)", 48, CELL, ck.Drv_qu);
            break;
        case 6:
            chk_lbl(fp, label, 44, "%s", "  コンクリート打設方式");
            chk_put(fp, "                                               (良質な砂礫層) qd = 5000 ");
            break;
        default:
            chk_lbl(fp, label, 44, "%s", "");
            break;
    }
}

void fishing_port(FILE* fp, const Chk& ck) {
    chk_put(fp, (std::string(" ◎ 中掘り") + member(ck) + " (漁港) ").c_str());
    head(fp, ck);
    chk_row(fp, ck, "  ◇ 開端くいの閉塞効力", 44, CELL, ck.Drv_eta);
    chk_row(fp, ck, "  ◇ 先端抵抗Ｎ値", 44, CELL, ck.Drv_nres);
}

}  // namespace

void chk_dasetsu(FILE* fp, const Chk& ck) {
    chk_page(fp, "@-6", "【打設条件】");
    chk_lbl(fp, " ◎ 打設工法", 44, "%s", method_text(ck).c_str());
    chk_put(fp, "");
    chk_put(fp, " ◎ 支持力計算で使用する杭自重");
    chk_lbl(fp, "  ◇ 押し込み杭", 44, "%s", weight_text(ck.Pile_weight[0]));
    chk_lbl(fp, "  ◇ 引き抜き杭", 44, "%s", weight_text(ck.Pile_weight[1]));
    chk_put(fp, "");
    switch (ck.Drive_method) {
        case 1: driven(fp, ck); break;
        case 2: road_bridge(fp, ck); break;
        case 3: fishing_port(fp, ck); break;
        default: break;
    }
}
