// The sheet-pile chapter of the C-type and S-type ground methods (kei_sw 3
// and 4): the chapter document with the sheet-pile data, the corrosion rates,
// the allowable stresses and the ground coefficient; then one document per
// load case and the embedment summary.
#include "kokn.h"

void make_pdt_cyn_kkn(Report& rp) {
    make_pfm_kokn(rp);
    const char* name = "CW_07CYN.PDT";
    FILE* fp = rep_create(name);
    put_cyn_open(rp, fp);
    put_khkskc(rp, fp);
    pdt_end(fp);
    rep_close(fp, name);
    make_pdt_han_kkn(rp);
    make_pdt_nir_kkn(rp);
}
