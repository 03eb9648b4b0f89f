// Notes of the pile stress pages under the allowable-stress formulas: the
// allowable bending stress of H piles bent about their strong axis (the
// lateral-torsional buckling of the compression flange) and the
// slenderness of sections beyond the limit of the road-bridge standard
// for compression members.
#include <algorithm>
#include <cmath>
#include <string>

#include "Design_standards.h"
#include "kork.h"

namespace {

// Slenderness limit of main compression members of the Specifications for
// Highway Bridges, Part II (steel bridges): a warning only, no port rule
// makes it binding on piles.
constexpr double LR_MAX = standards::LR_MAX;

// The heading of the slenderness notes in the result summary: it names
// the rule once for all the rows it lists, and that no verdict follows it.
const char* const LR_TOPIC = "※ 道路橋示方書の圧縮部材の細長比の上限 120 を超える断面 (判定に含めない)";

void note(FILE* fp, const char* text) {
    pdt_page(fp, false, "CW_KORK01.PFM");
    pdt_value(fp, 0, "%s", text);
}

// The pile row's name without the blanks that centre it on the pages
// (" 杭 " of a single row), with the part of the pile the check is of.
std::string lr_subject(const std::string& nm, const std::string& part) {
    const size_t b = nm.find_first_not_of(' ');
    const size_t e = nm.find_last_not_of(' ');
    return (b == std::string::npos ? std::string() : nm.substr(b, e - b + 1)) + part;
}

}  // namespace

double kork_ltb_lb(const KorkCheck& c) { return ltb_lb(c.lk, c.ltb_b); }

bool kork_ltb_out(const KorkCheck& c) { return ltb_beyond(c.lk, c.ltb_b); }

bool kork_lr_over(const KorkCheck& c) { return c.lr > LR_MAX; }

namespace {

// The formula of the allowable bending stress with its operands: the
// 400 class (base 140) or the 490 class, the plain form where the web area
// is at most twice the flange's, else the form in K l/b; the value before
// the earthquake increase.
std::string ltb_formula(const KorkCheck& c, double sba) {
    const bool c400 = c.sca0 == 140;
    const double lb = std::min(kork_ltb_lb(c), LTB_LB_MAX);
    char buf[200];
    if (c.ltb_awac <= 2.0) {
        rep_snprintf(buf, sizeof buf, "    σba = %d - %.1f x (%.3f - %.1f) = %.1f N/mm2", c.sca0, c400 ? 2.4 : 3.8, lb,
                     c400 ? 4.5 : 4.0, sba);
    } else {
        const double K = rep_round(std::sqrt(3.0 + c.ltb_awac / 2.0), 3);
        rep_snprintf(buf, sizeof buf, "    σba = %d - %.1f x (%.3f x %.3f - %d) = %.1f N/mm2", c.sca0, c400 ? 1.2 : 1.9, K,
                     lb, c400 ? 9 : 8, sba);
    }
    return buf;
}

}  // namespace

void kork_notes(const Report& rp, FILE* fp, const KorkCheck& c, int pile, bool quake, const std::string& part) {
    const std::string& nm = rp.kozo.kui_nm[pile];
    char buf[200];
    if (c.ltb_b > 0.0) {
        const double lb = kork_ltb_lb(c);
        rep_snprintf(buf, sizeof buf, " ※%s σba : 強軸曲げの圧縮フランジの横ねじれ座屈 (道路橋示方書)", nm.c_str());
        note(fp, buf);
        rep_snprintf(buf, sizeof buf, "    l = %.3f m, b = %.3f m, l/b = %.3f %s 30", c.lk / 100.0, c.ltb_b, lb,
                     lb > LTB_LB_MAX ? ">" : "≦");
        note(fp, buf);
        if (c.ltb_awac > 2.0) {
            rep_snprintf(buf, sizeof buf, "    Aw/Ac = %.3f > 2 : K = √(3 + Aw/2Ac) = %.3f", c.ltb_awac,
                         rep_round(std::sqrt(3.0 + c.ltb_awac / 2.0), 3));
            note(fp, buf);
        }
        // The rule's value is kept to 0.1 N/mm2; an earthquake case takes
        // half as much again.
        const double base = rep_round(quake ? c.sba / 1.5 : c.sba, 1);
        note(fp, ltb_formula(c, base).c_str());
        if (quake) {
            rep_snprintf(buf, sizeof buf, "    地震時 σba = %.1f x 1.5 = %.1f N/mm2", base, rep_round(c.sba, 1));
            note(fp, buf);
        }
        if (lb > LTB_LB_MAX) {
            note(fp, "    l/b が 30 を超え適用範囲外 : 照査を満たさないものとする (σba は l/b = 30 の値)");
        }
    }
    if (kork_lr_over(c)) {
        rep_snprintf(buf, sizeof buf, " ※%s l/r = %.1f > 120 : 道路橋示方書の圧縮部材の細長比の上限を超える", nm.c_str(), c.lr);
        note(fp, buf);
        // The summary names the row once, with its most slender check.
        record_note(rp, fp, LR_TOPIC, lr_subject(nm, part) + " l/r", c.lr, LR_MAX);
    }
}

void kork_pull_note(const Report& rp, FILE* fp, const KorkCheck& c, int pile) {
    // A pulled H pile whose flange buckles laterally: the compression side
    // of the section against the reduced allowable bending stress, under
    // the table whose tension row holds the other side.
    if (!(c.n < 0.0 && c.ltb_b > 0.0 && c.ss > 0.0)) return;
    char buf[200];
    rep_snprintf(buf, sizeof buf, " ※%s 引張時の圧縮側 σbc-|σt| = %.1f-%.1f = %.1f %s σba %.1f",
                 rp.kozo.kui_nm[pile].c_str(), c.sbc, std::fabs(c.sc), c.ss, c.ss < c.sba ? "<" : "≧", c.sba);
    note(fp, buf);
}
