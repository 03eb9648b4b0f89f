// Pile reactions of a case: the external forces, for the displacement method
// the equivalent nodal forces and the displacement of the origin, then the
// displacements and forces at each pile head.
#include "eng_shell.h"
#include "pile_pages.h"

void put_khan(const Report& rp, FILE* fp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.khs.size())) return;  // no reactions read for the case
    const Khs& k = rp.khs[kcase];
    const int rows = pile_rows(rp);
    // The frame calculation states H and M with the opposite sign convention.
    const double sign = rp.kei_sw == 1 ? -1.0 : 1.0;
    pdt_head(fp, 3, "杭反力及び杭頭作用力");
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_page(fp, false, "CW_KHAN00.PFM");
    pdt_value(fp, 0, "%10.3f", sign * k.h);
    pdt_value(fp, 1, "%10.3f", k.v);
    pdt_value(fp, 2, "%10.3f", sign * k.m);
    if (rp.kei_sw == 0) {
        pdt_page(fp, false, "CW_KHAN01.PFM");
        for (int r = 0; r < rows; ++r) {
            pdt_value(fp, 50 + r, "%s", rp.kozo.kui_nm2[r].c_str());
            pdt_value(fp, 3 * r + 3, "%10.3f", k.hs[r]);
            pdt_value(fp, 3 * r + 4, "%10.3f", k.vs[r]);
            pdt_value(fp, 3 * r + 5, "%10.3f", k.ms[r]);
        }
        pdt_page(fp, false, "CW_KHAN02.PFM");
        pdt_value(fp, 9, "%8.3f", k.dx);
        pdt_value(fp, 10, "%8.3f", k.dy);
        pdt_value(fp, 11, "%9.6f", k.alpha);
    }
    pdt_page(fp, false, "CW_KHAN03.PFM");
    for (int r = 0; r < rows; ++r) {
        pdt_value(fp, 50 + r, "%s", rp.kozo.kui_nm2[r].c_str());
        const double v[8] = {k.hen[r], k.hen_v[r], k.hx[r], k.vy[r], k.mo[r], k.pt[r], k.pn[r], k.pm[r]};
        for (int j = 0; j < 8; ++j) pdt_value(fp, 8 * r + 12 + j, "%10.3f", v[j]);
    }
}
