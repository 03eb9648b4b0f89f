// The member stresses of a case: per pile row the stress table of the
// governing section (after corrosion, or before it where that uses more)
// with its judgement, then the allowable axial
// compressive stress of every row.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "kokn.h"
#include "kork.h"

namespace {

// The table's value lines have one blank after the key (the viewer takes
// them as any other value line).
__attribute__((format(printf, 3, 4))) void york_value(FILE* fp, int key, const char* fmt, ...) {
    char slot[16];
    rep_snprintf(slot, sizeof slot, "%02d ", key);
    std::fputs(slot, fp);
    va_list ap;
    va_start(ap, fmt);
    rep_vprintf(fp, fmt, ap, slot);
    va_end(ap);
    std::fputc('\n', fp);
}

void empty(FILE* fp, int key) { pdt_value(fp, key, "%s", ""); }

// The judgement follows the axial force above the joint (tension when it
// is negative); the values are those below it.
void judgement(const Report& rp, FILE* fp, double n_upper, const Kou& k, int r) {
    const std::string where = check_case_text(k.nm, k.jisin, k.kind, k.kbn) + check_row_text(rp.kui_hon, r);
    if (n_upper < 0.0) {
        empty(fp, 12);
        empty(fp, 13);
        empty(fp, 14);
        pdt_value(fp, 15, "%5.1f", k.strs[r].st);
        if (k.strs[r].st < k.strs[r].sta) {
            pdt_value(fp, 16, "< %5.1f  OK", k.strs[r].sta);
        } else {
            pdt_value(fp, 16, "≧%5.1f OUT", k.strs[r].sta);
        }
        record_check_at(rp, fp, where, "矢板の応力度 (引張)", k.strs[r].st, k.strs[r].sta, CheckSense::at_most, k.strs[r].st < k.strs[r].sta,
                        {"N/mm$U2$Z", 1, 1});
        return;
    }
    pdt_value(fp, 12, "%6.3f", k.strs[r].hi);
    pdt_value(fp, 13, "%s", k.strs[r].hi < 1.0 ? "< " : "≧");
    // Every check ends in its verdict.
    pdt_value(fp, 14, "%s", k.strs[r].hi < 1.0 ? "1.000  OK " : "1.000  OUT");
    record_check_at(rp, fp, where, "矢板の応力度 (合成)", k.strs[r].hi, 1.0, CheckSense::at_most, k.strs[r].hi < 1.0, {"", 3, 3});
    empty(fp, 15);
    empty(fp, 16);
}

void stress_table(const Report& rp, FILE* fp, const Kou& upper, const Kou& k, int r) {
    char name[32];
    rep_snprintf(name, sizeof name, "CW_YORK%d%d.PFM", r, 2);
    pdt_page(fp, false, name);
    pdt_value(fp, 50, "鋼管矢板");
    york_value(fp, 1, "%10.3f", k.strs[r].N);
    york_value(fp, 2, "%10.3f", k.strs[r].M);
    york_value(fp, 3, "%10.1f", k.strs[r].lk);
    york_value(fp, 4, "%10.2f", k.strs[r].r);
    // The digits the allowables and stresses are computed from, as the
    // pile chapter's stress table prints them.
    york_value(fp, 5, "%10.3f", k.strs[r].lr);
    york_value(fp, 6, "%10.1f", k.strs[r].sta);
    york_value(fp, 7, "%10.1f", k.strs[r].sca);
    york_value(fp, 8, "%10.2f", k.strs[r].A);
    york_value(fp, 9, "%10.2f", k.strs[r].Z);
    york_value(fp, 10, "%10.1f", k.strs[r].sc);
    york_value(fp, 11, "%10.1f", k.strs[r].sb);
    judgement(rp, fp, upper.strs[r].N, k, r);
}

// Where the governing section of row r lies and with which moment it is
// checked: the method's Mmax (below the ground) or the section's own; s is
// the corrosion state of the check (0 before corrosion: the section where
// Mmax lies).
std::string section_text(const Report& rp, int kcase, const Kou& k, int r, int s) {
    double mmax = -1.0;
    if (kcase < static_cast<int>(rp.kkn_kui.size()) && r < static_cast<int>(rp.kkn_kui[kcase].size())) {
        mmax = std::fabs(rp.kkn_kui[kcase][r].res[s][0]);
    }
    const bool below = s == 0 || (mmax >= 0.0 && std::fabs(k.strs[r].M - mmax) < 0.0005);
    // The section itself (mm) where the record names it.
    char sec[64] = "";
    if (k.strs[r].dim[0] > 0.0 && k.strs[r].dim[1] > 0.0) rep_snprintf(sec, sizeof sec, " φ%.1f×%.1f", k.strs[r].dim[0], k.strs[r].dim[1]);
    char buf[224];
    rep_snprintf(buf, sizeof buf, "   %s : %s杭頭から %.3fm の断面%s (%s)",
                 kork_label(rp, r, kork_grade_checked(rp, k, r), false).c_str(), s == 0 ? "腐食前 " : "", k.strs[r].x, sec,
                 below ? "地中部 : Mmax" : "地上部 : その位置の M");
    return buf;
}

// The share of its allowable stress a check uses: the combined ratio, or
// under a pull the tension side over its allowable.
double use_of(const Kou& k, int r) {
    if (k.strs[r].N >= 0.0) return k.strs[r].hi;
    return k.strs[r].sta > 0.0 ? k.strs[r].st / k.strs[r].sta : 0.0;
}

// The state whose check of row r uses more: the wall before corrosion
// carries the larger Mmax of the stiffer wall, and may govern.
int governing_state(const Kou& before, const Kou& after, int r) {
    return use_of(before, r) > use_of(after, r) ? 0 : 1;
}

}  // namespace

void put_york(const Report& rp, FILE* fp, int kcase) {
    const int n = static_cast<int>(std::min(rp.kou.size(), rp.kour.size()));
    if (kcase < 0 || kcase >= n) return;  // no checks read for the case
    const Kou& upper = rp.kou[kcase];
    const Kou& k = rp.kour[kcase];
    pdt_head(fp, 3, rp.kozo_sw != 0 ? "矢板応力の算定" : "杭応力の算定");
    pdt_page(fp, true, "BLANK00.PFM");
    // The method gives Mmax without its place along the wall: below the
    // ground it is checked on the weakest section down to the first zero of
    // the moment; above the ground each section carries its own moment.
    pdt_page(fp, false, "CW_KORK01.PFM");
    pdt_value(fp, 0, "%s", "〔照査断面〕 腐食後の各断面 : 地上部はその位置の M、地中部は Mmax で照査");
    auto checked = [&](int r) -> const Kou& { return governing_state(upper, k, r) == 0 ? upper : k; };
    for (int r = 0; r < sp_rows(rp); ++r) {
        pdt_page(fp, false, "CW_KORK01.PFM");
        pdt_value(fp, 0, "%s", section_text(rp, kcase, checked(r), r, governing_state(upper, k, r)).c_str());
    }
    for (int r = 0; r < sp_rows(rp); ++r) stress_table(rp, fp, upper, checked(r), r);
    pdt_page(fp, false, "CW_KORK09.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) {
        const Kou& c = checked(r);
        kork_sca_page(fp, kork_of(c, r), kork_label(rp, r, kork_grade_checked(rp, c, r), false), kork_ordinary(c), -1.0);
    }
    for (int r = 0; r < sp_rows(rp); ++r) kork_notes(rp, fp, kork_of(checked(r), r), r, !kork_ordinary(checked(r)), "");
}
