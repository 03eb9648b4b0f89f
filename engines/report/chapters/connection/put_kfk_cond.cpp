// The design conditions of the allowable-stress connection chapter: the
// design forces of every case and pile row, the pile-head dimensions and
// the allowable stresses of the footing concrete.
#include <cstdio>
#include <cstring>

#include "kfk.h"

namespace {

// Width of the case-name cell text; a longer text is printed as it is.
constexpr int KFK_NAME_BYTES = 18;

void case_forces(const Report& rp, FILE* fp, const Kfk& k) {
    pdt_page(fp, false, "CW_KFK07.PFM");
    pdt_value(fp, 97, "%s", k.jisin == 0 ? "波圧作用時          " : "地震時              ");
    char name[128];
    rep_snprintf(name, sizeof name, "%s (%+7.3fm)", k.nm.c_str(), k.lv);
    // Bytes of the CP932 text: a kanji counts two.
    const int n = static_cast<int>(std::strlen(name));
    const int pad = n < KFK_NAME_BYTES ? KFK_NAME_BYTES - n : 0;
    pdt_value(fp, 98, "  %s%*s", name, pad, "");
    if (k.jisin == 0) {
        pdt_value(fp, 99, "%s", k.kind == 1 ? "    波の山が作用    " : "    波の谷が作用    ");
    } else {
        pdt_value(fp, 99, "%s", k.kind == 1 ? "    港外側から作用  " : "    港内側から作用  ");
    }
    for (int r = 0; r < rp.kui_hon; ++r) {
        pdt_value(fp, 3 * r + 1, "%10.3f", k.r[r][KFK_DV]);
        pdt_value(fp, 3 * r + 2, "%10.3f", k.r[r][KFK_DH]);
        pdt_value(fp, 3 * r + 3, "%10.3f", k.r[r][KFK_DM]);
    }
}

void dimensions(const Report& rp, FILE* fp) {
    const KfkJk& jk = rp.kfk_jk;
    for (int r = 0; r < rp.kui_hon; ++r) {
        pdt_value(fp, 50 + r, "%s", rp.kozo.kui_nm[r].c_str());
        pdt_value(fp, 10 * r + 1, "%8.0f", jk.v[KJK_D][r] * 1000.0);
        pdt_value(fp, 10 * r + 2, "%8.1f", jk.v[KJK_L][r] * 1000.0);
        pdt_value(fp, 10 * r + 3, "%8.1f", jk.v[KJK_H][r] * 1000.0);
        pdt_value(fp, 10 * r + 4, "%8.1f", jk.v[KJK_HT][r] * 1000.0);
        pdt_value(fp, 10 * r + 5, "%8.1f", jk.v[KJK_H2][r] * 1000.0);
    }
}

// The allowable stresses are those of the front row of the first case;
// without a case there is nothing to print and the table is left out.
void allowables(const Report& rp, FILE* fp) {
    if (rp.kfk.empty()) return;
    const double* v = rp.kfk[0].r[0];
    pdt_page(fp, false, "CW_KFK10.PFM");
    pdt_value(fp, 0, "σ$Sck$Z = %6.2f N/mm$U2$Z", rp.gaibu.fck_jbu);
    pdt_value(fp, 1, "σ$Sca$Z = %6.2f N/mm$U2$Z", v[KFK_SIG_CA]);
    pdt_value(fp, 2, "τ$Sa$Z  = %6.2f N/mm$U2$Z", v[KFK_TAU_A]);
    pdt_value(fp, 3, "τ$Sat$Z = %6.2f N/mm$U2$Z", v[KFK_TAU_AT]);
}

}  // namespace

void put_kfk_cond(const Report& rp, FILE* fp) {
    pdt_head(fp, 1, "設計条件");
    pdt_page(fp, true, "CW_KFK08.PFM");
    if (rp.kui_hon > 1) {
        pdt_page(fp, false, "CW_KFK06.PFM");
        pdt_value(fp, 0, "%s", rp.kozo.kui_nm[0].c_str());
        pdt_value(fp, 1, "%s", rp.kozo.kui_nm[1].c_str());
    }
    for (const Kfk& k : rp.kfk) case_forces(rp, fp, k);
    pdt_page(fp, false, "CW_KFK08.PFM");
    pdt_fig(fp, false, "CW_KFK.PZK");
    pdt_page(fp, false, "CW_KFK08.PFM");
    pdt_page(fp, false, "CW_KFK09.PFM");
    dimensions(rp, fp);
    pdt_page(fp, false, "CW_KFK08.PFM");
    allowables(rp, fp);
    pdt_page(fp, false, "CW_KFK11.PFM");
}
