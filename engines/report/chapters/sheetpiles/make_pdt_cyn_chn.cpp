// The sheet-pile chapter by Chang's method: the chapter document with the
// sheet-pile data, the corrosion-rate figure and the allowable stresses;
// then one document per load case and the embedment summary.
#include "sheetpiles.h"

void make_pdt_cyn_chn(Report& rp) {
    make_pfm_cyan(rp);
    const char* name = "CW_07CYN.PDT";
    FILE* fp = rep_create(name);
    put_cyn_open(rp, fp);
    pdt_end(fp);
    rep_close(fp, name);

    YNeireTable yn;
    make_pdt_han_chn(rp, yn);
    make_pdt_nir_chn(rp, yn);
}
