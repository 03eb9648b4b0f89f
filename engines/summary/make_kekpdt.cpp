// The result-summary chapter: the cases grouped by tide, the wave cases of
// a tide side by side, then its earthquake pair.
#include <cstdio>

#include "rlt.h"

namespace {

const char* const KEKPDT = "CW_32KEK.PDT";

// Page lines of a group, kept on one page: the group heading (2), the
// result table (10 with two pile rows, 6 with one), a blank line (1).
// The crest with the uplift adds a table of its own (and its blank line).
int group_lines(bool with_quake, bool with_uplift, int n_kui) {
    const int table = n_kui == 2 ? 11 : 7;
    const int extra = with_uplift ? table : 0;
    if (with_quake) return (n_kui == 2 ? 23 : 15) + extra;
    return (n_kui == 2 ? 12 : 8) + extra;
}

void put_group(const Rlt& rt, const int* idx, FILE* fp) {
    const int a = idx[0], s = idx[1], q = idx[2], p = idx[3], u = idx[KEK_SLOT_CREST_UPLIFT];
    const bool quake = q >= 0 && p >= 0;
    if (a >= 0 || s >= 0 || u >= 0) {
        pdt_keep(fp, group_lines(quake, u >= 0, rt.n_kui));
        const Kek& head = rt.kek[a >= 0 ? a : (s >= 0 ? s : u)];
        pdt_page(fp, false, "CW_KEK01.PFM");
        pdt_value(fp, 0, "〔 %s  %-6.3fm 〕", head.nm.c_str(), head.lv);
        if (a >= 0 && s >= 0) {
            pdt_page(fp, false, "CW_KEK02.PFM");
            put_kekcase(rt, a, 0, fp);
            put_kekcase(rt, s, 1, fp);
        } else if (a >= 0 || s >= 0) {
            pdt_page(fp, false, "CW_KEK03.PFM");
            put_kekcase(rt, a >= 0 ? a : s, 0, fp);
        }
        // The crest with the uplift, under the plain crest of its tide.
        if (u >= 0) {
            if (a >= 0 || s >= 0) pdt_page(fp, false, "BLANK00.PFM");
            pdt_page(fp, false, "CW_KEK03.PFM");
            put_kekcase(rt, u, 0, fp);
        }
    }
    // The calculation gives earthquake cases in pairs only; a lone one is not written.
    if (quake) {
        pdt_page(fp, false, "BLANK00.PFM");
        pdt_page(fp, false, "CW_KEK02.PFM");
        put_kekcase(rt, q, 0, fp);
        put_kekcase(rt, p, 1, fp);
    }
}

}  // namespace

void make_kekpdt(const Rlt& rt) {
    FILE* fp = rep_create(KEKPDT);
    pdt_title(fp, "計算結果一覧");
    // This chapter's date line right-aligns the title in 15 columns.
    const int* t = rt.head.pdt_ymd;
    rep_printf(fp, "%4d%4d%4d%4d%4d%4d%15s\n", t[0], t[1], t[2], t[3], t[4], t[5], rt.head.pdt_title_txt.c_str());
    pdt_head(fp, 0, "計算結果一覧");
    pdt_page(fp, false, "BLANK00.PFM");
    for (const auto& group : rt.kek_idx) put_group(rt, group, fp);
    put_kekchk(rt, fp);
    pdt_end(fp);
    rep_close(fp, KEKPDT);
}
