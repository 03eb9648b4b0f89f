// Page 基本条件1: structure, design standard and method, levels and tides.
#include "chk.h"

namespace {

const char* struct_text(int v) { return v == 0 ? "カーテン式防波堤" : "自立鋼管矢板"; }

const char* code_text(int v) {
    switch (v) {
        case 1: return "港湾基準";
        case 2: return "漁港基準";
        default: return "";
    }
}

const char* method_text(double v) {
    if (v == 0.0) return "許容応力度法";
    if (v == 1.0) return "限界状態設計法";
    return "";
}

const char* pile_kind_text(int v) { return v == 0 ? "鋼管杭" : " H形鋼杭"; }

// The study pattern of a tide level, filled to 22 bytes.
const char* study_text(int v) {
    switch (v) {
        case 1: return "波圧時のみ";
        case 2: return "波圧時＋地震時";
        case 3: return "検討しない (作図なし)";
        case 4: return "検討しない (作図あり)";
        default: return "";
    }
}

void tide_line(FILE* fp, const Chk& ck, const char* label, int t) {
    chk_lbl(fp, label, 43, "%+8.3f  %-22s", ck.Tide_level[t], study_text(ck.Tide_case[t]));
}

}  // namespace

void chk_kihon1(FILE* fp, const Chk& ck) {
    const bool curtain = ck.Struct_type == 0;
    chk_page(fp, "@-1", "【基本条件1】");
    chk_putf(fp, " ◎ 業務名称 [%-64s]", ck.Project_title.c_str());
    chk_lbl(fp, " ◎ 設計構造物", 43, "%s", struct_text(ck.Struct_type));
    chk_lbl(fp, " ◎ 設計基準", 43, "%s", code_text(ck.Design_code));
    chk_lbl(fp, " ◎ 設計法", 43, "%s", method_text(ck.Design_method));
    // Limit-state design covers the pile-head joint and the curtain wall; the
    // piles' stresses and their bearing stay by allowable stress.
    if (ck.Design_method == 1.0) {
        chk_lbl(fp, "", 43, "%s", curtain ? "(杭頭結合部・カーテンウォール)" : "(杭頭結合部)");
        chk_lbl(fp, "", 43, "%s", curtain ? "杭の応力度・支持力は許容応力度法" : "矢板の応力度・支持力は許容応力度法");
    }
    if (curtain) {
        chk_lbl(fp, " ◎ 杭本数", 43, "%d 本", ck.Pile_rows);
        chk_lbl(fp, " ◎ 鋼管種類", 43, "%s", pile_kind_text(ck.Pile_kind));
    }
    chk_put(fp, " ◎ 形  状");
    chk_lbl(fp, "  ◇ 上部工天端", 43, "%+8.3f", ck.Level[0]);
    chk_lbl(fp, "  ◇ 上部工下面", 43, "%+8.3f", ck.Level[1]);
    if (curtain) chk_lbl(fp, "  ◇ カーテン版下端", 43, "%+8.3f", ck.Level[2]);
    chk_lbl(fp, "  ◇ マウンド天端", 43, "%+8.3f", ck.Level[3]);
    chk_lbl(fp, "  ◇ 地盤高", 43, "%+8.3f", ck.Level[4]);
    chk_put(fp, "");
    chk_put(fp, " ◎ 潮  位");
    tide_line(fp, ck, "  ◇ H.H.W.L.", 0);
    tide_line(fp, ck, "  ◇ H.W.L.", 1);
    tide_line(fp, ck, "  ◇ L.W.L.", 2);
    // The arbitrary tide's name in 8 columns; a longer one pushes the rest right.
    const std::string label = chk_fmt("  ◇ %-8s%30s", ck.Tide_name.c_str(), "");
    tide_line(fp, ck, label.c_str(), 3);
}
