// The pile-head connection chapter of allowable-stress design: the method
// page, the design conditions and the checks of every case and pile row.
// Every value comes from the engine's joint-check records.
#include <cstdio>

#include "kfk.h"

void make_pdt_kfk(Report& rp) {
    char name[32];
    rep_snprintf(name, sizeof name, "CW_%02dKFK.PDT", rp.n_case + 11);
    FILE* fp = rep_create(name);
    pdt_title(fp, "杭とﾌｰﾁﾝｸﾞの結合計算");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 0, "%s", chapter_heading(rp, "杭とフーチングの結合計算", false).c_str());
    pdt_page(fp, false, "CW_KFK01.PFM");
    put_kfk_cond(rp, fp);
    pdt_head(fp, 1, "各検討ケース毎の杭頭部の検討");
    pdt_page(fp, true, "BLANK00.PFM");
    const bool piles = rp.kei_sw == 0 || rp.kei_sw == 1;
    for (int c = 0; c < static_cast<int>(rp.kfk.size()); ++c) {
        if (piles) {
            put_kfk_case(rp, fp, c);
        } else {
            put_kfk_case_ws(rp, fp, c);
        }
    }
    pdt_end(fp);
    rep_close(fp, name);
}
