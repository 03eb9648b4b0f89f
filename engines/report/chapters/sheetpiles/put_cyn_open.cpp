// The opening of the sheet-pile chapter document, the same for every
// method: title, headings, the sheet-pile data, the corrosion-rate figure and
// the allowable stresses.
#include "sheetpiles.h"

void put_cyn_open(Report& rp, FILE* fp) {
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
}
