// Pile stress pages of a case section by section along the piles, from the
// section tables, then below the joint.
#include <algorithm>

#include "eng_shell.h"
#include "kork.h"
#include "pile_pages.h"
#include "uplift_note.h"

namespace {

// The section tables hold the case: every row has its sections' checks.
bool has_sections(const Report& rp, int kcase, int rows) {
    // Too few rows, or a case past the table of either row, gives false and the caller falls back
    // for the whole case. A case that is present but has lists shorter than its section count is a
    // fatal stop instead. kcase must not be negative here; put_kork_sec tests that first.
    if (static_cast<int>(rp.kh2_kui.size()) < rows) return false;
    for (int r = 0; r < rows; ++r) {
        const Kh2Kui& t = rp.kh2_kui[r];
        if (kcase >= static_cast<int>(t.sec.size())) return false;
        // A negative count is taken as 0 before the cast, which would otherwise turn it into a
        // huge size.
        const size_t n = static_cast<size_t>(std::max(t.n, 0));
        if (t.sec[kcase].size() < n || t.a.size() < n || t.z.size() < n || t.l.size() < n || t.r.size() < n ||
            t.lr.size() < n || t.len.size() < n) {
            err_stop("杭の断面の記録(kh2_kui)が足りません。");
        }
    }
    return true;
}

// Carried from the common sections into the extra ones, so each row's sections must be visited
// from 0 upwards, once each.
struct SecRun {
    double top[KUI_ROWS] = {};  // upper elevation of the next section, per row
};

// The elevations of section j of row r: upper, lower; the next starts below.
void next_range(const Report& rp, SecRun& run, int r, int j, double& up, double& low) {
    // With the top at 2.0 and a length of 3.5 the section runs from 2.0 to -1.5, and the next one
    // starts at -1.5.
    up = run.top[r];
    low = up - rp.kh2_kui[r].len[j];
    run.top[r] = low;
}

void curtain_note(const Report& rp, FILE* fp, const Kh2Sec& s0) {
    pdt_page(fp, false, "CW_KORKA.PFM");
    pdt_value(fp, 0, "%s", rp.kozo.kui_nm[0].c_str());
    pdt_value(fp, 1, "%8.3f", s0.wcw);
}

void common_section(const Report& rp, FILE* fp, int kcase, int rows, int j, SecRun& run) {
    const Kou& k = rp.kou[kcase];
    // Section 0 stays on the page put_kork_sec opened under the heading; each later section starts
    // its own.
    pdt_page(fp, j != 0, rows == 2 ? "CW_KORK00.PFM" : "CW_KORK10.PFM");
    for (int r = 0; r < rows; ++r) {
        double up = 0, low = 0;
        next_range(rp, run, r, j, up, low);
        pdt_value(fp, r, "[%s]", rp.kozo.kui_nm2[r].c_str());
        pdt_value(fp, 33 + 2 * r, "%+10.3f", up);
        pdt_value(fp, 34 + 2 * r, "%+10.3f", low);
    }
    pdt_page(fp, false, "CW_KORK08.PFM");
    for (int r = 0; r < rows; ++r) {
        const Kh2Kui& t = rp.kh2_kui[r];
        kork_table(rp, fp, kork_of(t, t.sec[kcase][j], j), r, r, &rp.kozo.kui_nm2[r]);
    }
    if (rp.kozo_sw == 0 && rp.gaibu.cw_jyu_sw == 1) curtain_note(rp, fp, rp.kh2_kui[0].sec[kcase][j]);
    for (int r = 0; r < rows; ++r) {
        const Kh2Kui& t = rp.kh2_kui[r];
        kork_pull_note(rp, fp, kork_of(t, t.sec[kcase][j], j), r);
    }
    pdt_page(fp, false, "CW_KORK09.PFM");
    for (int r = 0; r < rows; ++r) {
        const Kh2Kui& t = rp.kh2_kui[r];
        // The -1.0 means no joint reduction; put_kork_joint passes the reduced fraction in this
        // place.
        kork_sca_page(fp, kork_of(t, t.sec[kcase][j], j), kork_label(rp, r, rp.kui_kou_nm[r], true), kork_ordinary(k),
                      -1.0);
    }
    kork_notes_gap(fp);
    for (int r = 0; r < rows; ++r) {
        const Kh2Kui& t = rp.kh2_kui[r];
        kork_notes(rp, fp, kork_of(t, t.sec[kcase][j], j), r, !kork_ordinary(k), kork_part(rp, k, r, false), -1.0,
                   kork_uplift(k));
    }
    uplift_note(fp, k.jisin, k.kbn, UpliftCheck::stress);
}

// A section that only the longer row has, on a single-row page of its own. Its upper elevation
// follows from the common sections already run through.
void extra_section(const Report& rp, FILE* fp, int kcase, int r, int j, SecRun& run) {
    const Kh2Kui& t = rp.kh2_kui[r];
    const KorkCheck c = kork_of(t, t.sec[kcase][j], j);
    double up = 0, low = 0;
    next_range(rp, run, r, j, up, low);
    pdt_page(fp, true, "CW_KORK10.PFM");
    pdt_value(fp, 0, "[%s]", r == 0 ? "前  杭" : "後  杭");
    pdt_value(fp, 33, "%+10.3f", up);
    pdt_value(fp, 34, "%+10.3f", low);
    pdt_page(fp, false, "CW_KORK11.PFM");
    // The place in the table is 0 whichever row it is, while r still names the pile row: the back
    // row fills the first place too.
    kork_table(rp, fp, c, 0, r, nullptr, true);
    if (rp.gaibu.cw_jyu_sw == 1 && r == 0) curtain_note(rp, fp, t.sec[kcase][j]);
    kork_pull_note(rp, fp, c, r);
    pdt_page(fp, false, "CW_KORK09.PFM");
    const std::string label = kork_label(rp, r, rp.kui_kou_nm[r], false);
    kork_sca_page(fp, c, label, kork_ordinary(rp.kou[kcase]), -1.0);
    kork_notes_gap(fp);
    kork_notes(rp, fp, c, r, !kork_ordinary(rp.kou[kcase]), kork_part(rp, rp.kou[kcase], r, false), -1.0,
               kork_uplift(rp.kou[kcase]));
    uplift_note(fp, rp.kou[kcase].jisin, rp.kou[kcase].kbn, UpliftCheck::stress);
}

}  // namespace

void put_kork_sec(const Report& rp, FILE* fp, int kcase) {
    const int rows = pile_rows(rp);
    // A case beyond the section tables takes the check at the maximum moment.
    if (kcase < 0 || !has_sections(rp, kcase, rows)) {
        put_kork(rp, fp, kcase);
        return;
    }
    // The section writers index kou[kcase] unchecked, so a case without that record must leave
    // before anything is printed.
    if (kcase >= static_cast<int>(rp.kou.size())) return;
    SecRun run;
    // Elevations start from the first level of each row in fsk[0], or from 0 when fsk is empty.
    for (int r = 0; r < rows; ++r) run.top[r] = rp.fsk.empty() ? 0.0 : rp.fsk[0].lv1[r][0];
    const int n0 = std::max(rp.kh2_kui[0].n, 0);
    // A single row takes n0 for both counts, so common covers all its sections.
    const int n1 = rows == 2 ? std::max(rp.kh2_kui[1].n, 0) : n0;
    const int common = std::min(n0, n1);
    kork_case(rp, rp.kou[kcase]);
    pdt_head(fp, 3, "%s", (kork_member(rp) + "応力の算定").c_str());
    pdt_page(fp, true, "BLANK00.PFM");
    for (int j = 0; j < common; ++j) common_section(rp, fp, kcase, rows, j, run);
    // With 5 sections in front and 3 behind, sections 0 to 2 are printed for both rows together,
    // then 3 and 4 for the front row alone.
    if (rows == 2 && n0 != n1) {
        const int longer = n0 > n1 ? 0 : 1;
        for (int j = common; j < std::max(n0, n1); ++j) extra_section(rp, fp, kcase, longer, j, run);
    }
    put_kork_joint(rp, fp, kcase);
}
