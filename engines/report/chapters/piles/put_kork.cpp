// Pile stress pages of a case from the check at the maximum moment of each
// row (kou), then below the joint (kour).
#include "eng_shell.h"
#include "kork.h"
#include "pile_pages.h"
#include "uplift_note.h"

void put_kork(const Report& rp, FILE* fp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kou.size())) return;  // no checks read for the case
    const Kou& k = rp.kou[kcase];
    const int rows = pile_rows(rp);
    pdt_head(fp, 3, "%s", (kork_member(rp) + "応力の算定").c_str());
    pdt_page(fp, true, "BLANK00.PFM");
    kork_where_lines(rp, fp, k, false, false);
    pdt_page(fp, false, "CW_KORK08.PFM");
    kork_case(rp, k);
    for (int r = 0; r < rows; ++r) kork_table(rp, fp, kork_of(rp, k, r), r, r, &rp.kozo.kui_nm2[r]);
    if (rp.kozo_sw == 0 && rp.gaibu.cw_jyu_sw == 1) {
        pdt_page(fp, false, "CW_KORKA.PFM");
        pdt_value(fp, 0, "%s", rp.kozo.kui_nm[0].c_str());
        pdt_value(fp, 1, "%8.3f", k.strs[0].cw_w);
    }
    for (int r = 0; r < rows; ++r) kork_pull_note(rp, fp, kork_of(rp, k, r), r);
    pdt_page(fp, false, "CW_KORK09.PFM");
    for (int r = 0; r < rows; ++r) {
        kork_sca_page(fp, kork_of(rp, k, r), kork_label(rp, r, kork_grade_checked(rp, k, r), false), kork_ordinary(k), -1.0);
    }
    kork_notes_gap(fp);
    for (int r = 0; r < rows; ++r) {
        kork_notes(rp, fp, kork_of(rp, k, r), r, !kork_ordinary(k), kork_part(rp, k, r, false), -1.0, kork_uplift(k));
    }
    uplift_note(fp, k.jisin, k.kbn, UpliftCheck::stress);
    put_kork_joint(rp, fp, kcase);
}
