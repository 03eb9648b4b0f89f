// Pile reactions of a case: the external forces, for the displacement method
// the equivalent nodal forces and the displacement of the origin, then the
// displacements and forces at each pile head.
#include <cmath>

#include "eng_shell.h"
#include "pile_pages.h"

void put_khan(const Report& rp, FILE* fp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.khs.size())) return;  // no reactions read for the case
    const Khs& k = rp.khs[kcase];
    const int rows = pile_rows(rp);
    // Both calculation methods give H and M in one convention (the sum of
    // the rows' head forces below is H); they are printed as given, so the
    // same load reads the same in either method.
    pdt_head(fp, 3, "杭反力及び杭頭作用力");
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_page(fp, false, "CW_KHAN00.PFM");
    pdt_value(fp, 0, "%10.3f", k.h);
    pdt_value(fp, 1, "%10.3f", k.v);
    pdt_value(fp, 2, "%10.3f", k.m);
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
        const double v[8] = {head_displacement(rp, k, r), k.hen_v[r], k.hx[r], k.vy[r], k.mo[r], k.pt[r], k.pn[r], k.pm[r]};
        for (int j = 0; j < 8; ++j) pdt_value(fp, 8 * r + 12 + j, "%10.3f", v[j]);
    }
    put_khan_check(rp, fp, kcase);
}

double head_displacement(const Report& rp, const Khs& k, int r) {
    // The frame calculation gives the head's horizontal displacement with
    // the opposite sign of its own moment pages and of the displacement
    // method; printed in one convention, the same head moves the same way
    // on every page.
    return rp.kei_sw == 1 ? -k.hen[r] : k.hen[r];
}

void put_khan_check(const Report& rp, FILE* fp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.khs.size())) return;
    const Khs& k = rp.khs[kcase];
    const int rows = pile_rows(rp);
    pdt_page(fp, false, "CW_KHAN04.PFM");
    for (int r = 0; r < rows; ++r) {
        const double d = std::fabs(k.hen[r]);
        // A displacement equal to the allowable one passes.
        const bool ok = d <= k.hen_a;
        pdt_value(fp, 50 + r, "%s", rows == 2 ? rp.kozo.kui_nm2[r].c_str() : "");
        pdt_value(fp, 4 * r + 0, "%6.3f", d);
        pdt_value(fp, 4 * r + 1, "%s", ok ? " ≦ " : " ＞ ");
        pdt_value(fp, 4 * r + 2, "%6.3f", k.hen_a);
        pdt_value(fp, 4 * r + 3, "%s", ok ? "OK " : "OUT");
        if (kcase < static_cast<int>(rp.kou.size())) {
            const Kou& kou = rp.kou[kcase];
            record_check_at(rp, fp, check_case_text(kou.nm, kou.jisin, kou.kind, kou.kbn) + check_row_text(rp.kui_hon, r),
                            "杭頭変位量", d, k.hen_a, CheckSense::at_most, ok, {"cm", 3, 3});
        }
    }
    // A wave trough with uplift is judged by the earthquake allowable
    // displacement (the calculation takes it as a temporary load); the page
    // says so, since its situation reads as a wave case.
    const bool wave = kcase < static_cast<int>(rp.kuh.size()) && rp.kuh[kcase].jisin == 0;
    if (wave && k.hen_a != rp.gaibu.hen_a0 && k.hen_a == rp.gaibu.hen_a1)
        pdt_value(fp, 8, "※ 揚圧力を考慮する波の谷は、地震時の許容変位量 %.3f cm による", k.hen_a);
    // The crest with the uplift is the design wave itself: the ordinary
    // allowable, said since the case carries the uplift the trough's raised
    // allowable goes with.
    const bool crest_up = wave && kcase < static_cast<int>(rp.kou.size()) && rp.kou[kcase].kbn == UPLIFT_CREST;
    if (crest_up)
        pdt_value(fp, 8, "※ 揚圧力を伴う波の山は、常時の許容変位量 %.3f cm による", k.hen_a);
}
