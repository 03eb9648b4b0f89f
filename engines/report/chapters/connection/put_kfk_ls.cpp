// The pile-head connection chapter of limit-state design: the method pages,
// the load tables of every pattern, the design values, the standard
// pile-head drawing with the dimension table and the checks of every
// situation and pile row. The sheet-pile structures (ws) have no bending
// and no horizontal checks.
#include <cstdio>

#include "gkt.h"
#include "kj_max.h"

namespace {

struct MethodPage {
    const char* pfm;
    const char* pzk;  // nullptr: none
};

void method_pages(FILE* fp, bool ws) {
    static const MethodPage pages[] = {
        {"CW_GKT00.PFM", nullptr},
        {"CW_GKT01.PFM", nullptr},
        {"CW_GKT02.PFM", "CW_GKT00.PZK"},
        {"CW_GKT03.PFM", nullptr},
    };
    const int n = ws ? 2 : 4;
    for (int i = 0; i < n; ++i) {
        if (pages[i].pzk != nullptr) {
            pdt_page_fig(fp, false, pages[i].pfm, pages[i].pzk);
        } else {
            pdt_page(fp, false, pages[i].pfm);
        }
        pdt_value(fp, 0, "%d) ", i + 1);
    }
}

}  // namespace

void put_kfk_ls(Report& rp, bool ws) {
    // The check pages name the pattern of every design force; a damaged
    // pattern file stops the run before the document is begun.
    rp.kj_org.assign(1, read_kj_origins(read_kj_max()));
    char name[32];
    rep_snprintf(name, sizeof name, "CW_%02dKFK.PDT", rp.n_case + 11);
    FILE* fp = rep_create(name);
    pdt_title(fp, "杭とﾌｰﾁﾝｸﾞの結合計算");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 0, "%s", chapter_heading(rp, "杭とフーチングの結合計算", true).c_str());
    pdt_page(fp, true, "BLANK00.PFM");
    method_pages(fp, ws);

    pdt_head(fp, 1, "検討パターン毎の荷重と荷重係数の組み合わせ");
    pdt_page(fp, true, "BLANK00.PFM");
    put_chk_max(rp, fp, 0, ws);
    put_chk_max(rp, fp, 1, ws);

    pdt_head(fp, 1, "設計用値のまとめ");
    pdt_page(fp, true, "BLANK00.PFM");
    put_gkt_syo(rp, fp);
    make_gkt_zu(rp);
    pdt_fig(fp, false, "GKT_ZU.PZK");
    put_gkt_snp(rp, fp);

    pdt_head(fp, 1, "各検討ケース毎の杭頭部の検討");
    pdt_page(fp, true, "BLANK00.PFM");
    const int situations = rp.n_jisin > 0 ? 2 : 1;
    for (int q = 0; q < situations; ++q) {
        for (int p = 0; p < rp.kui_hon; ++p) {
            if (ws) {
                put_gkt_case_ws(rp, fp, q, p);
            } else {
                put_gkt_case(rp, fp, q, p);
            }
        }
    }
    pdt_end(fp);
    rep_close(fp, name);
}
