// The parts of the per-case check pages that the pile structures and the
// sheet-pile structures share: the case heading, the pile label, the
// vertical checks and the judgement.
#include <cstdio>

#include "kfk.h"

namespace {

const char* side_text(const Kfk& k) {
    if (k.jisin == 0) return k.kind == 1 ? "波の山が作用" : "波の谷が作用";
    return k.kind == 1 ? "港外側から作用" : "港内側から作用";
}

// As long as the uplift text, so that every heading ends alike.
const char* const NO_UPLIFT = "                ";

// A stress and its allowable value with the judgement.
struct Check {
    const char* name;
    int value_slot;
    double value;
    int limit_slot;
    double limit;
    int judge_slot;
};

void put_check(const Report& rp, FILE* fp, const Check& ck) {
    pdt_value(fp, ck.value_slot, "%5.2f", ck.value);
    pdt_value(fp, ck.limit_slot, "%5.2f", ck.limit);
    put_kfk_judge(rp, fp, ck.judge_slot, ck.name, ck.value, ck.limit);
}

void put_width(const Report& rp, FILE* fp, const double* v, bool with_b) {
    if (with_b && rp.hkui_sw != 0) {
        pdt_value(fp, 2, "%6.1f", v[KFK_A]);
        pdt_value(fp, 20, "%6.1f", v[KFK_B]);
    } else {
        pdt_value(fp, 2, "%6.1f", v[KFK_D]);
    }
}

}  // namespace

void put_kfk_heading(const Report& rp, FILE* fp, int c) {
    const Kfk& k = rp.kfk[c];
    pdt_head(fp, 2, "%s  %s(%+7.3fm)  %s%s", k.jisin == 0 ? "波圧時" : "地震時", k.nm.c_str(), k.lv,
             side_text(k), k.kbn != UPLIFT_NONE ? "（揚圧力が作用）" : NO_UPLIFT);
    // Every case starts a page.
    pdt_page(fp, c > 0, "CW_KFK08.PFM");
}

const char* kfk_pile_label(const Report& rp, int row) {
    if (rp.kui_hon > 1) return row == 0 ? " 前  杭 " : " 後  杭 ";
    if (rp.kozo_sw != 0) return "鋼管矢板";
    return rp.hkui_sw == 0 ? " 鋼管杭 " : "H形鋼杭";
}

void put_kfk_judge(const Report& rp, FILE* fp, int k, const char* name, double value, double limit) {
    const bool out = value > limit;
    pdt_value(fp, k, "%s", out ? ">  " : "≦ ");
    pdt_value(fp, k + 1, "%s", out ? "OUT" : "OK ");
    // Every stress of these pages and its allowable one print "%5.2f".
    record_check(rp, fp, name, value, limit, CheckSense::at_most, !out, {"N/mm$U2$Z", 2, 2});
}

void put_kfk_vertical(const Report& rp, FILE* fp, int c, int row, bool with_b) {
    const double* v = rp.kfk[c].r[row];
    const Kfk& k = rp.kfk[c];
    set_check_where(rp, check_case_text(k.nm, k.jisin, k.kind, k.kbn) + check_row_text(rp.kui_hon, row));
    // The rear row's pages start a new page; the front row's follow the heading.
    const bool new_page = row >= 1;
    if (rp.kfk[c].i1[row] == KFK_PUSH_IN) {
        pdt_page(fp, new_page, "CW_KFK02.PFM");
        pdt_value(fp, 0, "%s", kfk_pile_label(rp, row));
        pdt_value(fp, 1, "%8.3f", v[KFK_P]);
        put_width(rp, fp, v, with_b);
        put_check(rp, fp, {"杭頭 垂直支圧応力度", 3, v[KFK_SIG_CV], 4, v[KFK_SIG_CA], 5});
        pdt_value(fp, 7, "%6.1f", v[KFK_EH]);
        put_check(rp, fp, {"杭頭 押抜きせん断", 8, v[KFK_TAU_V], 9, v[KFK_TAU_A], 10});
        return;
    }
    // Pull-out, and a row without axial force, whose values the engine left 0.
    pdt_page(fp, new_page, "CW_KFK03.PFM");
    pdt_value(fp, 0, "%s", kfk_pile_label(rp, row));
    pdt_value(fp, 1, "%8.3f", v[KFK_PT]);
    put_width(rp, fp, v, with_b);
    pdt_value(fp, 3, "%6.1f", v[KFK_EHT]);
    put_check(rp, fp, {"杭頭 引抜きせん断", 4, v[KFK_TAU_VT], 5, v[KFK_TAU_AT], 6});
}
