// The limit-state checks of one situation and pile row of a sheet-pile
// structure: punching and pull-out shear and the embedment length against
// the axial force on the steel-pipe page; these structures have no bending
// and no horizontal checks.
#include <cstdio>

#include "gkt.h"

void put_gkt_case_ws(const Report& rp, FILE* fp, int situation, int row) {
    GktRow g{};
    if (!gkt_row(rp, situation, row, g)) return;
    put_gkt_heading(rp, fp, situation, row);
    int n = 1;
    if (g.on(GKC_PUNCH)) put_gkt_shear(rp, fp, g, false, n++);
    if (g.on(GKC_PULL)) put_gkt_shear(rp, fp, g, true, n++);
    if (g.on(GKC_EMB_AXIAL)) {
        pdt_page(fp, false, "CW_GKT05.PFM");
        put_gkt_number(fp, n++);
        put_gkt_embed_slots(rp, fp, g, false);
    }
}
