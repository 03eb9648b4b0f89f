// Stress pages below the joint: the rows with a joint, from kour, each at
// the joint with the reduction of its allowable stress or at the largest
// moment below it, whichever the check found to govern.
#include "eng_shell.h"
#include "kork.h"
#include "pile_pages.h"

void put_kork_joint(const Report& rp, FILE* fp, int kcase) {
    const SikGaibu& g = rp.gaibu;
    if (g.tugite_umu[0] + g.tugite_umu[1] == 0) return;
    if (kcase < 0 || kcase >= static_cast<int>(rp.kour.size())) return;
    const Kou& k = rp.kour[kcase];
    const int rows = pile_rows(rp);
    const bool reduced = g.tugite_teigen < 100.0;
    kork_case(rp, k);
    bool at_joint = false;
    for (int r = 0; r < rows; ++r) at_joint = at_joint || (g.tugite_umu[r] != 0 && k.strs[r].at_joint != 0);
    kork_where_lines(rp, fp, k, true, true);
    if (reduced && at_joint) {
        pdt_page(fp, false, "CW_KORK01.PFM");
        pdt_value(fp, 0, "  (継手位置の許容応力度は%4.1f%%とする)", g.tugite_teigen);
    }
    pdt_page(fp, false, "CW_KORK08.PFM");
    for (int r = 0; r < rows; ++r) {
        if (g.tugite_umu[r] != 0) kork_table(rp, fp, kork_of(rp, k, r), r, r, &rp.kozo.kui_nm2[r]);
    }
    if (rp.kozo_sw == 0 && g.cw_jyu_sw == 1) {
        pdt_page(fp, false, "CW_KORKB.PFM");
        pdt_value(fp, 0, "%s", rp.kozo.kui_nm[0].c_str());
        pdt_value(fp, 1, "%8.3f", k.strs[0].cw_w);
    }
    for (int r = 0; r < rows; ++r) {
        if (g.tugite_umu[r] != 0) kork_pull_note(rp, fp, kork_of(rp, k, r), r);
    }
    pdt_page(fp, false, "CW_KORK09.PFM");
    for (int r = 0; r < rows; ++r) {
        if (g.tugite_umu[r] == 0) continue;
        // The reduction shows where the check is the joint's.
        const double f = reduced && k.strs[r].at_joint != 0 ? g.tugite_teigen / 100.0 : -1.0;
        kork_sca_page(fp, kork_of(rp, k, r), kork_label(rp, r, kork_grade_below(rp, r), false), kork_ordinary(k), f);
    }
    kork_notes_gap(fp);
    for (int r = 0; r < rows; ++r) {
        if (g.tugite_umu[r] == 0) continue;
        const double f = reduced && k.strs[r].at_joint != 0 ? g.tugite_teigen / 100.0 : -1.0;
        kork_notes(rp, fp, kork_of(rp, k, r), r, !kork_ordinary(k), kork_part(rp, k, r, true), f, kork_uplift(k));
    }
}
