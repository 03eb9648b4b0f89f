// Local buckling of the plates of a checked pile section on the stress
// pages: the width-thickness ratios of the corroded wall (a pipe's R/t, an
// H section's flange outstand b/t and web d/tw) against the road-bridge
// rule, the allowable stress for local buckling where a ratio passes the
// rule's knee, what it makes of sigma_ca and sigma_ba, and the check of
// the rule's upper limits, which admit no thinner section.
#include <algorithm>
#include <cmath>
#include <string>

#include "Local_buckling.h"
#include "kork.h"

namespace lb = Local_buckling;

namespace {


void note(FILE* fp, const char* text) {
    pdt_page(fp, false, "CW_KORK01.PFM");
    pdt_value(fp, 0, "%s", text);
}

double factor_of(bool quake, double f) { return (quake ? 1.5 : 1.0) * (f >= 0.0 ? f : 1.0); }

}  // namespace

std::string kork_factor_text(bool quake, double f) {
    char buf[48];
    if (quake && f >= 0.0) {
        rep_snprintf(buf, sizeof buf, " x 1.5 x %4.2f", f);
    } else if (quake) {
        rep_snprintf(buf, sizeof buf, " x 1.5");
    } else if (f >= 0.0) {
        rep_snprintf(buf, sizeof buf, " x %4.2f", f);
    } else {
        buf[0] = '\0';
    }
    return buf;
}

double kork_sba_ltb_case(const KorkCheck& c, bool quake, double f) {
    return half_away::printed(kork_sba_ltb(c) * factor_of(quake, f), 1);
}

namespace {

std::string factor_text(bool quake, double f) { return kork_factor_text(quake, f); }

}  // namespace

double kork_sca_column(const KorkCheck& c, bool quake, double f) {
    double s;
    if (c.lr <= c.lim1) {
        s = c.sca0;
    } else if (c.lr <= c.lim2) {
        s = c.sca1 - c.k * (c.lr - c.lim1);
    } else {
        s = c.c1 / (c.c2 + c.lr * c.lr);
    }
    return half_away::printed(s * factor_of(quake, f), 1);
}

KorkLocal kork_local(const KorkCheck& c, bool quake, double f) {
    KorkLocal l;
    if (!(c.dim[0] > 0.0) || !(c.dim[1] > 0.0) || c.sca0 <= 0) return l;
    l.known = true;
    const lb::Steel_class k = lb::class_of_base(c.sca0);
    if (c.h_section) {
        l.bt = half_away::printed(lb::flange_bt(c.dim[1], c.dim[3]), 3);
        l.dt = half_away::printed(lb::web_dt(c.dim[0], c.dim[3], c.dim[2]), 3);
        l.cal_b = half_away::printed(lb::flange_allowable(k, l.bt), 1);
        l.cal_c = std::min(l.cal_b, half_away::printed(lb::web_allowable(k, l.dt), 1));
        l.beyond = lb::beyond(lb::flange_rule(k), l.bt) || lb::beyond(lb::web_rule(k), l.dt);
    } else {
        l.rt = half_away::printed(lb::tube_rt(c.dim[0], c.dim[1]), 3);
        l.cal_c = l.cal_b = half_away::printed(lb::tube_allowable(k, l.rt), 1);
        l.beyond = lb::beyond(lb::tube_rule(k), l.rt);
    }
    l.reduced_c = l.cal_c < c.sca0;
    l.reduced_b = l.cal_b < c.sca0;
    l.sca_col = kork_sca_column(c, quake, f);
    return l;
}

namespace {

// A corroded dimension (mm) as printed at d decimals.
double mm(double v, int d) { return half_away::printed(v, d); }

// The decimals of the dimensions of a ratio's line: 0.1 mm as a rule, more
// where the corrosion leaves a finer wall (0.45 mm printed 0.5 gave R/t =
// 1736.056 for 1735.944): the fewest at which the printed dimensions give
// the ratio printed (to 3 decimals).
template <class F>
int dim_decimals(F ratio, double printed_ratio) {
    return rep_operand_decimals(ratio, printed_ratio, 3, 1, 3);
}

// A ratio beyond the upper limit of its rule: the formula is worked at the
// limit, the end of the road-bridge standard's range (beyond it the standard
// gives no allowable stress: the verdict is the data page's limit check, the
// note gives none of its own).
template <class Note>
void cap_note(Note note, double ratio, double upper, const char* what) {
    if (!(ratio > upper)) return;
    char buf[200];
    rep_snprintf(buf, sizeof buf, "      %s = %.3f > %.1f : 式の適用範囲の上限 %.1f で計算 (上限を超える断面は不可)", what, ratio,
                 upper, upper);
    note(buf);
}

// The notes of local buckling, each line handed to `note` (counted or written).
template <class Note>
void local_notes_of(const Report& rp, Note note, const KorkCheck& c, int pile, bool quake, double f) {
    const KorkLocal l = kork_local(c, quake, f);
    if (!l.known) return;
    const lb::Steel_class k = lb::class_of_base(c.sca0);
    const std::string& nm = rp.kozo.kui_nm[pile];
    char buf[240];
    if (c.h_section) {
        rep_snprintf(buf, sizeof buf, " ※%s 局部座屈 (道路橋示方書 自由突出板・両縁支持板、腐食後)", nm.c_str());
        note(buf);
        const int bd = dim_decimals([&](int d) { return lb::flange_bt(mm(c.dim[1], d), mm(c.dim[3], d)); }, l.bt);
        rep_snprintf(buf, sizeof buf, "    b/t = B/(2tf) = %.*f/(2 x %.*f) = %.3f %s %.1f", bd, c.dim[1], bd, c.dim[3], l.bt,
                     l.bt > lb::flange_rule(k).knee ? ">" : "≦", lb::flange_rule(k).knee);
        note(buf);
        const int wd =
            dim_decimals([&](int d) { return lb::web_dt(mm(c.dim[0], d), mm(c.dim[3], d), mm(c.dim[2], d)); }, l.dt);
        rep_snprintf(buf, sizeof buf, "    d/tw = (H-2tf)/tw = (%.*f-2 x %.*f)/%.*f = %.3f %s %.1f", wd, c.dim[0], wd,
                     c.dim[3], wd, c.dim[2], l.dt, l.dt > lb::web_rule(k).knee ? ">" : "≦", lb::web_rule(k).knee);
        note(buf);
        if (l.bt > lb::flange_rule(k).knee) {
            rep_snprintf(buf, sizeof buf, "    σcal (フランジ) = 23000 x (1/%.3f)^2 = %.1f N/mm$U2$Z", std::min(l.bt, lb::flange_rule(k).upper),
                         half_away::printed(lb::flange_allowable(k, l.bt), 1));
            note(buf);
            cap_note(note, l.bt, lb::flange_rule(k).upper, "b/t");
        }
        if (l.dt > lb::web_rule(k).knee) {
            rep_snprintf(buf, sizeof buf, "    σcal (ウェブ) = 210000 x (1/%.3f)^2 = %.1f N/mm$U2$Z", std::min(l.dt, lb::web_rule(k).upper),
                         half_away::printed(lb::web_allowable(k, l.dt), 1));
            note(buf);
            cap_note(note, l.dt, lb::web_rule(k).upper, "d/tw");
        }
    } else {
        rep_snprintf(buf, sizeof buf, " ※%s 局部座屈 (道路橋示方書 鋼管、腐食後、R は板厚中心まで)", nm.c_str());
        note(buf);
        const int td = dim_decimals([&](int d) { return lb::tube_rt(mm(c.dim[0], d), mm(c.dim[1], d)); }, l.rt);
        rep_snprintf(buf, sizeof buf, "    R/t = (D-t)/(2t) = (%.*f-%.*f)/(2 x %.*f) = %.3f %s %.0f", td, c.dim[0], td,
                     c.dim[1], td, c.dim[1], l.rt, l.rt > lb::tube_rule(k).knee ? ">" : "≦", lb::tube_rule(k).knee);
        note(buf);
        if (l.reduced_c) {
            note(("    " + lb::tube_formula(k, l.rt, l.cal_c) + " N/mm$U2$Z").c_str());
        }
    }
    if (!l.reduced_b && !l.reduced_c) {
        note("    局部座屈による許容応力度の低減なし");
    } else {
        const std::string fx = factor_text(quake, f);
        if (l.reduced_c) {
            rep_snprintf(buf, sizeof buf, "    σca = σcag x σcal/%d = %.1f x %.1f/%d = %.1f N/mm$U2$Z", c.sca0,
                         l.sca_col, l.cal_c, c.sca0, half_away::printed(c.sca, 1));
            note(buf);
        }
        if (l.reduced_b && c.h_section) {
            // The smaller of the flange's lateral-torsional buckling (of a
            // strong-axis bending, else the base) and its local buckling.
            const std::string first = c.ltb_b > 0.0 ? "σbal" : std::to_string(c.sca0) + fx;
            const double v = c.ltb_b > 0.0 ? kork_sba_ltb_case(c, quake, f) : half_away::printed(c.sca0 * factor_of(quake, f), 1);
            rep_snprintf(buf, sizeof buf, "    σba = min(%s, σcal%s) = min(%.1f, %.1f) = %.1f N/mm$U2$Z", first.c_str(),
                         fx.c_str(), v, half_away::printed(l.cal_b * factor_of(quake, f), 1), half_away::printed(c.sba, 1));
            note(buf);
        } else if (l.reduced_b) {
            rep_snprintf(buf, sizeof buf, "    σba = σcal%s = %.1f N/mm$U2$Z", fx.c_str(), half_away::printed(c.sba, 1));
            note(buf);
        }
    }
    if (l.beyond) {
        // The section-constants page checks every corroded layer against the
        // upper limits; the checked section names it here.
        const char* page = rp.kozo_sw != 0 ? "鋼管矢板の諸元" : "杭の諸元";
        rep_snprintf(buf, sizeof buf, "    ※%s 幅厚比が局部座屈の規定の上限を超える (%sの頁の照査)", nm.c_str(), page);
        note(buf);
    }
}

}  // namespace

void kork_local_notes(const Report& rp, FILE* fp, const KorkCheck& c, int pile, bool quake, double f) {
    // The heading stays with its ratios and their verdict: the lines are
    // counted first and kept on one page, then written.
    int lines = 0;
    local_notes_of(rp, [&](const char*) { lines += KORK01_LINES; }, c, pile, quake, f);
    if (lines > 0) pdt_keep(fp, lines);
    local_notes_of(rp, [&](const char* text) { note(fp, text); }, c, pile, quake, f);
}
