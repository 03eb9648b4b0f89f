// Lines of the pile stress pages: the stress table of one check with its
// judgement, and the page of the allowable axial compressive stress.
#include <cmath>

#include "kork.h"
#include "pile_pfm.h"

std::string kork_member(const Report& rp) { return rp.kozo_sw != 0 ? "矢板" : "杭"; }
std::string combined_check(const Report& rp) { return kork_member(rp) + "の応力度 (合成)"; }
std::string pull_check(const Report& rp) { return kork_member(rp) + "の応力度 (引張)"; }
std::string pull_comp_check(const Report& rp) { return "引張" + kork_member(rp) + "の圧縮側応力度"; }

KorkCheck kork_of(const Kou& k, int r) {
    KorkCheck c;
    c.n = k.strs[r].N, c.m = k.strs[r].M, c.lk = k.strs[r].lk, c.rg = k.strs[r].r, c.lr = k.strs[r].lr;
    c.sba = k.strs[r].sta, c.sca = k.strs[r].sca, c.a = k.strs[r].A, c.z = k.strs[r].Z;
    c.sc = k.strs[r].sc, c.sbc = k.strs[r].sb, c.hi = k.strs[r].hi, c.st = k.strs[r].st;
    c.sta_t = k.strs[r].sta_t, c.ss = k.strs[r].ss;
    const int* kt = k.strs[r].kt;
    c.lim1 = kt[KUI_STRS_KT_LR_LOW], c.sca0 = kt[KUI_STRS_KT_SA], c.lim2 = kt[KUI_STRS_KT_LR_UP];
    c.sca1 = kt[KUI_STRS_KT_SA_OFS], c.c2 = kt[KUI_STRS_KT_DEN];
    c.k = k.strs[r].ka, c.c1 = k.strs[r].kb;
    c.ltb_b = k.strs[r].ltb_b;
    c.ltb_awac = k.strs[r].ltb_awac;
    for (int i = 0; i < 4; ++i) c.dim[i] = k.strs[r].dim[i];
    c.ax = buckle_axes(k.strs[r]);
    return c;
}

KorkCheck kork_of(const Report& rp, const Kou& k, int r) {
    KorkCheck c = kork_of(k, r);
    c.h_section = rp.hkui_sw == 1;
    return c;
}

KorkCheck kork_of(const Kh2Kui& t, const Kh2Sec& s, int j) {
    KorkCheck c;
    // The buckling length and l/r are those of the case, as its allowable.
    c.n = s.n, c.m = s.m, c.lk = s.l, c.rg = t.r[j], c.lr = s.lr;
    c.sba = s.sba, c.sca = s.sca, c.a = t.a[j], c.z = t.z[j];
    c.sc = s.sc, c.sbc = s.sbc, c.hi = s.hi, c.st = s.st;
    c.sta_t = s.sta_t, c.ss = s.ss;
    c.ltb_b = s.ltb_b, c.ltb_awac = s.ltb_awac;
    c.lim1 = s.ca_c[KUI_STRS_KT_LR_LOW], c.sca0 = s.ca_c[KUI_STRS_KT_SA], c.lim2 = s.ca_c[KUI_STRS_KT_LR_UP];
    c.sca1 = s.ca_c[KUI_STRS_KT_SA_OFS], c.c2 = s.ca_c[KUI_STRS_KT_DEN];
    c.ax = s.ax;
    c.k = s.ca_k, c.c1 = s.ca_a;
    return c;
}

void kork_case(const Report& rp, const Kou& k) { set_check_where(rp, check_case_text(k.nm, k.jisin, k.kind, k.kbn)); }

void kork_table(const Report& rp, FILE* fp, const KorkCheck& c, int r, int pile, const std::string* header,
                bool wide_stress) {
    const std::string where = rp.checks.where + check_row_text(rp.kui_hon, pile);
    const int b = 16 * r;
    if (header != nullptr) pdt_value(fp, 50 + r, "%s", header->c_str());
    pdt_value(fp, b + 1, "%10.3f", c.n);
    pdt_value(fp, b + 2, "%10.3f", c.m);
    pdt_value(fp, b + 3, "%10.1f", c.lk);
    pdt_value(fp, b + 4, "%10.2f", c.rg);
    // l/r, A and Z with the digits the allowables and stresses are
    // computed from, so that each printed value recomputes from the table.
    pdt_value(fp, b + 5, "%10.3f", c.lr);
    pdt_value(fp, b + 6, "%10.1f", c.sba);
    pdt_value(fp, b + 7, "%10.1f", c.sca);
    pdt_value(fp, b + 8, "%10.2f", c.a);
    pdt_value(fp, b + 9, "%10.2f", c.z);
    pdt_value(fp, b + 10, wide_stress ? "%10.0f" : "%10.1f", c.sc);
    pdt_value(fp, b + 11, wide_stress ? "%10.0f" : "%10.1f", c.sbc);
    // No axial force counts as compression; a ratio of exactly 1 fails.
    // The verdict follows the ratio: the l/b limit of lateral-torsional
    // buckling and the width-thickness limits of local buckling are checks
    // of their own, in the notes.
    if (c.n >= 0.0) {
        const bool ok = c.hi < 1.0;
        pdt_value(fp, b + 12, "%6.3f", c.hi);
        pdt_value(fp, b + 13, "%s", c.hi < 1.0 ? "< " : "≧");
        // Every check ends in its verdict.
        pdt_value(fp, b + 14, "%s", ok ? "1.000  OK " : "1.000  OUT");
        record_check_at(rp, fp, where, combined_check(rp).c_str(), c.hi, 1.0, CheckSense::at_most, ok, {"", 3, 3});
        pdt_value(fp, b + 15, "%s", "");
        pdt_value(fp, b + 16, "%s", "");
    } else {
        pdt_value(fp, b + 12, "%s", "");
        pdt_value(fp, b + 13, "%s", "");
        pdt_value(fp, b + 14, "%s", "");
        // The tension side against the allowable tensile stress; the
        // compression side against the allowable bending stress, printed in
        // the notes where the two allowables differ. A line whose tension
        // side holds but whose verdict another rule decides names it.
        pdt_value(fp, b + 15, "%5.1f", c.st);
        const bool comp_out = c.ss > 0.0 && c.ss >= c.sba;
        const bool ok = c.st < c.sta_t && !comp_out;
        if (c.st < c.sta_t) {
            // Where the compression side decides, the relation of the cell
            // holds: the cell points to the note under the table, which
            // names the pile and gives the verdict of that side.
            pdt_value(fp, b + 16, ok ? "< %5.1f  OK" : "< %5.1f ※", c.sta_t);
        } else {
            pdt_value(fp, b + 16, "≧%5.1f OUT", c.sta_t);
        }
        // The verdict goes to the check of the side that governs, by its
        // name: the compression side's values stand in the note under the
        // table, which its cell points to.
        const PullSide t = pull_side(c.st, c.sta_t, c.ss, c.sba);
        record_check_at(rp, fp, where, (t.compression ? pull_comp_check(rp) : pull_check(rp)).c_str(), t.s, t.sa, CheckSense::at_most,
                        ok, {"N/mm$U2$Z", 1, 1});
    }
}

std::string kork_sca_pfm(bool global, int n) {
    return std::string(global ? "CW_KORKC" : "CW_KORK0") + static_cast<char>('0' + n) + ".PFM";
}

namespace {

void first_band(FILE* fp, const KorkCheck& c, const std::string& label, bool ordinary, double f, bool global) {
    if (ordinary && f < 0.0) {
        pdt_page(fp, false, kork_sca_pfm(global, 2).c_str());
        pdt_value(fp, 0, "%s", label.c_str());
        pdt_value(fp, 1, "%7.3f", c.lr);
        pdt_value(fp, 2, "%3d", c.lim1);
        pdt_value(fp, 3, "%5.1f", c.sca);
        return;
    }
    // The page with a factor: 1.5, the joint reduction, or both.
    pdt_page(fp, false, kork_sca_pfm(global, 5).c_str());
    pdt_value(fp, 0, "%s", label.c_str());
    pdt_value(fp, 1, "%7.3f", c.lr);
    pdt_value(fp, 2, "%3d", c.lim1);
    pdt_value(fp, 3, "%4d", c.sca0);
    pdt_value(fp, 4, "%5.1f", c.sca);
    if (ordinary) {
        pdt_value(fp, 8, "x %4.2f", f);
    } else if (f < 0.0) {
        pdt_value(fp, 8, "x 1.5");
    } else {
        pdt_value(fp, 8, "x 1.5 x %4.2f", f);
    }
}

}  // namespace

void kork_sca_page(FILE* fp, const KorkCheck& checked, const std::string& label, bool ordinary, double f) {
    // The formula's own value; the notes reduce it for local buckling.
    KorkCheck c = checked;
    const KorkLocal l = kork_local(checked, !ordinary, f);
    if (l.reduced_c) c.sca = l.sca_col;
    if (c.lr <= c.lim1) {
        first_band(fp, c, label, ordinary, f, l.reduced_c);
        return;
    }
    if (c.lr <= c.lim2) {
        pdt_page(fp, false, kork_sca_pfm(l.reduced_c, ordinary ? 3 : 6).c_str());
        pdt_value(fp, 0, "%s", label.c_str());
        pdt_value(fp, 1, "%3d", c.lim1);
        pdt_value(fp, 2, "%7.3f", c.lr);
        pdt_value(fp, 3, "%3d", c.lim2);
        pdt_value(fp, 4, "%4d", c.sca1);
        pdt_value(fp, 5, "%4.2f", c.k);
        pdt_value(fp, 6, "%2d)", c.lim1);
        pdt_value(fp, 7, "%5.1f", c.sca);
    } else {
        pdt_page(fp, false, kork_sca_pfm(l.reduced_c, ordinary ? 4 : 7).c_str());
        pdt_value(fp, 0, "%s", label.c_str());
        pdt_value(fp, 1, "%7.3f", c.lr);
        pdt_value(fp, 2, "%3d", c.lim2);
        pdt_value(fp, 3, "%8.0f", c.c1);
        pdt_value(fp, 4, "%4d", c.c2);
        pdt_value(fp, 5, "%5.1f", c.sca);
    }
    if (f >= 0.0) pdt_value(fp, 8, "・%4.2f", f);
}

void kork_notes_gap(FILE* fp) { pdt_page(fp, false, "BLANK00.PFM"); }

bool kork_ordinary(const Kou& k) { return k.jisin == 0 && k.kbn != UPLIFT_TROUGH; }

bool kork_uplift(const Kou& k) { return k.jisin == 0 && k.kbn == 1; }

std::string kork_label(const Report& rp, int r, const std::string& grade, bool section_page) {
    const char* fmt;
    if (rp.kozo_sw != 0) {
        fmt = section_page ? " 鋼管矢板(%s)" : "鋼管矢板(%s)";
    } else if (rp.kui_hon == 2) {
        fmt = r == 0 ? "前 杭(%s)" : "後 杭(%s)";
    } else {
        fmt = " 杭  (%s)";
    }
    char buf[96];
    rep_snprintf(buf, sizeof buf, fmt, grade.c_str());
    return buf;
}

const std::string& kork_grade_below(const Report& rp, int r) {
    return rp.gaibu.kui_type2[r] == 1 ? rp.kou_nm400 : rp.kou_nm490;
}

// Base allowable stress of a grade (N/mm2): the 400 grade and the others.
constexpr int BASE_400 = 140, BASE_490 = 185;

const std::string& kork_grade_checked(const Report& rp, const Kou& k, int r) {
    const SikGaibu& g = rp.gaibu;
    const int base_below = g.kui_type2[r] == 1 ? BASE_400 : BASE_490;
    const int base_above = g.kui_type[r] == 1 ? BASE_400 : BASE_490;
    // The governing section lies below the joint when the check carries the
    // constants of the lower part's grade and that grade differs.
    if (g.tugite_umu[r] != 0 && base_below != base_above && k.strs[r].kt[KUI_STRS_KT_SA] == base_below) return kork_grade_below(rp, r);
    return rp.kui_kou_nm[r];
}

std::string kork_where(const Report& rp, const Kou& k, bool below) {
    const SikGaibu& g = rp.gaibu;
    std::string line = below ? "〔継手より下 杭頭から〕" : "〔照査位置 杭頭から〕";
    const int rows = rp.kui_hon < KUI_ROWS ? rp.kui_hon : KUI_ROWS;
    for (int r = 0; r < rows; ++r) {
        const bool joint = g.tugite_umu[r] != 0;
        if (below && !joint) continue;
        char buf[64];
        rep_snprintf(buf, sizeof buf, " %s %.3fm", rp.kozo.kui_nm[r].c_str(), k.strs[r].x);
        line += buf;
        // Above a joint the part's own most used section (a method that gives
        // one maximum for the whole wall may find it below the joint); below
        // it the joint itself, checked with its reduction, or the lower
        // part's.
        if (!below) line += kork_part(rp, k, r, false);
        if (below && k.strs[r].at_joint != 0) line += "(継手位置)";
    }
    return line;
}

std::string kork_part(const Report& rp, const Kou& k, int r, bool below) {
    if (rp.gaibu.tugite_umu[r] == 0) return "";
    // A section exactly at the joint is checked as the side it names.
    if (!below && r < static_cast<int>(rp.kua.size()) && std::fabs(k.strs[r].x - rp.kua[r].tugite) < 0.0005) return "(継手位置)";
    const bool lower = below || (r < static_cast<int>(rp.kua.size()) && k.strs[r].x > rp.kua[r].tugite);
    return lower ? "(継手より下)" : "(継手より上)";
}

std::vector<std::string> kork_sections(const Report& rp, const Kou& k, bool below) {
    std::vector<std::string> lines;
    const SikGaibu& g = rp.gaibu;
    const int rows = rp.kui_hon < KUI_ROWS ? rp.kui_hon : KUI_ROWS;
    for (int r = 0; r < rows; ++r) {
        if (below && g.tugite_umu[r] == 0) continue;
        const double* d = k.strs[r].dim;
        if (d[0] <= 0.0 || d[1] <= 0.0) continue;  // the method names no section
        char sec[96];
        if (rp.hkui_sw == 1) {
            rep_snprintf(sec, sizeof sec, "H%.1f×%.1f×%.1f×%.1f", d[0], d[1], d[2], d[3]);
        } else {
            rep_snprintf(sec, sizeof sec, "φ%.1f×%.1f", d[0], d[1]);
        }
        const std::string& grade = below ? kork_grade_below(rp, r) : kork_grade_checked(rp, k, r);
        const char* head = lines.empty() ? "〔照査断面 腐食後(mm)〕" : "                       ";
        char buf[192];
        rep_snprintf(buf, sizeof buf, "%s %s %s (%s)", head, rp.kozo.kui_nm[r].c_str(), sec, grade.c_str());
        lines.emplace_back(buf);
    }
    return lines;
}

void kork_where_lines(const Report& rp, FILE* fp, const Kou& k, bool below, bool new_page) {
    const std::vector<std::string> sec = kork_sections(rp, k, below);
    // The last line of the block keeps the template with the blank line.
    pdt_page(fp, new_page, sec.empty() ? "CW_KORK01.PFM" : "CW_KORK0C.PFM");
    pdt_value(fp, 0, "%s", kork_where(rp, k, below).c_str());
    for (std::size_t i = 0; i < sec.size(); ++i) {
        pdt_page(fp, false, i + 1 == sec.size() ? "CW_KORK01.PFM" : "CW_KORK0C.PFM");
        pdt_value(fp, 0, "%s", sec[i].c_str());
    }
}
