// The chapter "杭の根入れ長" of pile structures (calculation methods 0 and
// 1): for every pile row the governing load case's required embedment
// length and, when the engine computed it, the section-change position,
// by the layer-sum rule or the 1/beta rule of the run.
#include <cstdio>

#include "embedment.h"

void make_pdt_nir(Report& rp) {
    NeiTable nei, tug;
    read_nei_sik("K_NEIRE.SIK", rp.kui_hon, nei);
    read_nei_sik("K_TUGIT.SIK", rp.kui_hon, tug);
    if (!nei.has && !tug.has) return;

    char name[32];
    rep_snprintf(name, sizeof name, "CW_%02dNIR.PDT", rp.n_case + 8);
    FILE* fp = rep_create(name);
    pdt_title(fp, "杭の根入れ長");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 1, "杭の根入れ長の算出");
    pdt_page(fp, false, "BLANK00.PFM");

    const bool layer_sum = rp.gaibu.neire_sw == 0;
    const auto put = layer_sum ? put_nei_layer_sum : put_nei_one_over_beta;
    // Without the embedment records the section-change part stands alone,
    // under its own heading.
    if (nei.has) put(rp, fp, nei, NeiPart::embedment, tug.has);
    if (tug.has) put(rp, fp, tug, NeiPart::section_change, true);
    // The sheet-pile embedment documents end the same way as the 1/beta one:
    // after the last value line.
    if (layer_sum) pdt_end(fp);
    rep_close(fp, name);
}
