// The pile-head dimensions of every pile row: D, the embedment l, the
// effective heights d, d' and the reinforcement ratios p, p' of the
// punching and pull-out sections.
#include "gkt.h"
#include "kfk.h"

void put_gkt_snp(const Report& rp, FILE* fp) {
    const KfkJk& jk = rp.kfk_jk;
    pdt_page(fp, false, "GKT_SNP1.PFM");
    for (int r = 0; r < rp.kui_hon; ++r) {
        pdt_page(fp, false, "GKT_SNP2.PFM");
        pdt_value(fp, 0, "%s", rp.kozo.kui_nm[r].c_str());
        pdt_value(fp, 1, "%8.0f", rp.kozo.kui_d[r] * 1000.0);
        pdt_value(fp, 2, "%8.0f", jk.v[KJK_L][r] * 1000.0);
        pdt_value(fp, 3, "%8.0f", jk.v[KJK_H][r] * 1000.0);
        pdt_value(fp, 4, "%8.6f", jk.v[KJK_P][r]);
        pdt_value(fp, 5, "%8.0f", jk.v[KJK_HT][r] * 1000.0);
        pdt_value(fp, 6, "%8.6f", jk.v[KJK_PT][r]);
    }
    pdt_page(fp, false, "BLANK00.PFM");
}
