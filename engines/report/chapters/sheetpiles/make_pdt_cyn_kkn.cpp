// The sheet-pile chapter of the C-type and S-type ground methods (kei_sw 3
// and 4): the chapter document with the specification, the corrosion rates,
// the allowable stresses and the ground coefficient; then one document per
// load case and the embedment summary.
#include "kokn.h"

void make_pdt_cyn_kkn(Report& rp) {
    make_pfm_kokn(rp);
    const char* name = "CW_07CYN.PDT";
    FILE* fp = rep_create(name);
    pdt_title(fp, "矢板の算出");
    put_pdt_head(fp, rp.head);
    put_ksho_chn(rp, fp);  // the specification pages of both sheet-pile chapters
    pdt_caption(fp, 3, "腐食速度図");
    pdt_fig(fp, true, "ZM_FSK.PZK");
    make_zm_fsk(rp);
    pdt_head(fp, 1, "矢板の算出");
    pdt_page(fp, true, "CW_KSHO1.PFM");
    pdt_page(fp, false, "CW_KSHO4.PFM");
    pdt_page(fp, false, "CW_KSHO8.PFM");
    put_khkskc(rp, fp);
    pdt_end(fp);
    rep_close(fp, name);
    make_pdt_han_kkn(rp);
    make_pdt_nir_kkn(rp);
}
