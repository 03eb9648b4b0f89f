// The sheet-pile chapter by Chang's method: the chapter document with the
// specification, the corrosion-rate figure and the allowable stresses;
// then one document per load case and the embedment summary.
#include "sheetpiles.h"

void make_pdt_cyn_chn(Report& rp) {
    make_pfm_cyan(rp);
    const char* name = "CW_07CYN.PDT";
    FILE* fp = rep_create(name);
    pdt_title(fp, "矢板の算出");
    put_pdt_head(fp, rp.head);
    put_ksho_chn(rp, fp);
    pdt_caption(fp, 3, "腐食速度図");
    pdt_fig(fp, true, "ZM_FSK.PZK");
    make_zm_fsk(rp);
    pdt_head(fp, 1, "矢板の算出");
    pdt_page(fp, true, "CW_KSHO1.PFM");
    pdt_page(fp, false, "CW_KSHO4.PFM");
    pdt_page(fp, false, "CW_KSHO8.PFM");
    pdt_end(fp);
    rep_close(fp, name);

    YNeireTable yn;
    make_pdt_han_chn(rp, yn);
    make_pdt_nir_chn(rp, yn);
}
