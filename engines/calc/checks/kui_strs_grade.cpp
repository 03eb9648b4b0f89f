/*
 * Turns a steel grade code into allowable stresses and measures the working stresses of a pile
 * section against them. kui_grade_of picks one of two constant sets, from which kui_allowables
 * gives sta and sca in kN/m2. kui_local_of finds the plate limits in N/mm2, and kui_local_apply
 * then lowers sta and sca, so it comes after kui_allowables. kui_ratio adds up the compressive and
 * bending shares. No state is kept between calls.
 */
#include <algorithm>
#include <cstdio>

#include "cwdk.h"
#include "kui_strs.h"
#include "kui_strs_grade.h"
#include "Local_buckling.h"

namespace {

// Allowable stresses of the 400 and the 490 grade: the constant stress up to
// the lower slenderness limit, then the straight line down to the upper
// limit, then the long-column formula.
constexpr int SA_400 = static_cast<int>(standards::SA_STEEL_400), SA_490 = static_cast<int>(standards::SA_STEEL_490);
constexpr kui_grade GRADE_400{.lr_low = 18, .sa = SA_400, .lr_ofs = 18, .lr_up = 92, .sa_ofs = SA_400, .den = 6700,
                               .ka = 0.82, .kb = 1200000.0};
constexpr kui_grade GRADE_490{.lr_low = 16, .sa = SA_490, .lr_ofs = 16, .lr_up = 79, .sa_ofs = SA_490, .den = 5000,
                               .ka = 1.2, .kb = 1200000.0};

}  // namespace

kui_grade kui_grade_of(int grade) { return grade == KUI_GRADE_400 ? GRADE_400 : GRADE_490; }

void kui_grade_line(const kui_grade& k, int kt[KUI_STRS_KT]) {
    const int line[KUI_STRS_KT] = {k.lr_low, k.sa, k.lr_ofs, k.lr_up, k.sa_ofs, k.lr_low, k.lr_up, 0, k.den};
    for (int i = 0; i < KUI_STRS_KT; ++i) kt[i] = line[i];
}

void kui_allowables(const kui_grade& k, double lr, int eq, double& sta, double& sca) {
    sta = k.sa * 1000.0;
    if (k.lr_low >= lr) {
        sca = k.sa * 1000.0;
    } else if (lr <= k.lr_up) {
        // With the 400 grade at lr 50 the stress drops by (50 - 18) * 0.82 = 26.24 N/mm2.
        sca = (k.sa_ofs - (lr - k.lr_ofs) * k.ka) * 1000.0;
    } else {
        // With the 400 grade at lr 100: 1200000 / (6700 + 10000) = 71.856 N/mm2, so sca is about
        // 71856 kN/m2.
        sca = k.kb / (k.den + pow_i(lr, 2)) * 1000.0;
    }
    if (eq == 1) {
        sta *= standards::SA_QUAKE_FACTOR;
        sca *= standards::SA_QUAKE_FACTOR;
    }
}

double kui_stress(double force, double section, int row, const char* what, const char*) {
    if (section != 0.0) return force / section;
    if (force == 0.0) return 0.0;
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, "杭列%d の%sが 0 のため応力度を計算できません", row, what);
    err_stop(msg);
}

double kui_ratio(double sc, double sca, double sb, double sta) {
    // A zero allowable matters only under a stress; with no stress its share is 0 and nothing is
    // divided by zero.
    if ((sca == 0.0 && sc != 0.0) || (sta == 0.0 && sb != 0.0)) return KUI_HI_NO_ALLOW;
    return (sca == 0.0 ? 0.0 : sc / sca) + (sta == 0.0 ? 0.0 : sb / sta);
}

double kui_allow_rounded(double sa) { return rnd_keta(sa, -2); }

double kui_area_printed(double A) { return rnd_keta(A * 1e4, 2) / 1e4; }

double kui_modulus_printed(double Z) { return rnd_keta(Z * 1e6, 2) / 1e6; }

kui_local kui_local_of(int base, bool h_section, const double dim[4]) {
    namespace lb = Local_buckling;
    const lb::Steel_class c = lb::class_of_base(base);
    kui_local l;
    l.cal_c = l.cal_b = base;
    // The negated tests also catch NaN; both limits then stay at base.
    if (!(dim[0] > 0.0) || !(dim[1] > 0.0)) return l;  // no section named: nothing to check
    if (!h_section) {
        const double rt = lb::tube_rt(dim[0], dim[1]);
        l.cal_c = l.cal_b = rnd_keta(lb::tube_allowable(c, rt), 1);
        l.beyond = lb::beyond(lb::tube_rule(c), rt);
        return l;
    }
    const double bt = lb::flange_bt(dim[1], dim[3]);
    const double dt = lb::web_dt(dim[0], dim[3], dim[2]);
    // The flange in compression bounds the bending stress; the axial force
    // compresses the web as well, so the weaker plate bounds that.
    l.cal_b = rnd_keta(lb::flange_allowable(c, bt), 1);
    l.cal_c = std::min(l.cal_b, rnd_keta(lb::web_allowable(c, dt), 1));
    l.beyond = lb::beyond(lb::flange_rule(c), bt) || lb::beyond(lb::web_rule(c), dt);
    return l;
}

void kui_local_apply(const kui_local& l, int base, double fe, double& sta, double& sca) {
    if (base <= 0) return;
    // sca already carries fe, so only the ratio is applied: 113760 with 130 / 140 goes 113800,
    // 105671, 105700.
    if (l.cal_c < base) sca = kui_allow_rounded(kui_allow_rounded(sca) * l.cal_c / base);
    // cal_b does not contain fe yet, so it is multiplied in before the comparison with sta.
    if (l.cal_b < base) sta = std::min(sta, l.cal_b * fe * 1000.0);
}
