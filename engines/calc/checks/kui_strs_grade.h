// Grade constants and allowable stresses shared by the section checks and
// the profile-point checks of the pile stresses.
#pragma once

#include "Design_standards.h"
#include "Kui_strs_record.h"
#include "kui_strs.h"

// The constants of the input's steel grade code (KUI_GRADE_400 the 400
// grade, every other value the 490 grade).
kui_grade kui_grade_of(int grade);

// The grade line of the result files (Kui_strs_record::kt): the limits and
// stresses in their given order, the two limits again at 5 and 6, 0 at 7,
// the long-column constant at 8.
void kui_grade_line(const kui_grade& k, int kt[KUI_STRS_KT]);

// Allowable bending stress sta and axial compressive stress sca (kN/m2, not
// rounded) at slenderness lr; eq 1 raises both by half.
void kui_allowables(const kui_grade& k, double lr, int eq, double& sta, double& sca);

// force / section. A zero section gives 0 without a force and stops the run
// naming the pile row (what names the section, who names the routine) under
// a force.
double kui_stress(double force, double section, int row, const char* what, const char* who);

// sc / sca + sb / sta; KUI_HI_NO_ALLOW when a stress has no allowable.
double kui_ratio(double sc, double sca, double sb, double sta);

// Allowable stresses are used as the stress pages print them, to 0.1 N/mm2
// (100 kN/m2): a whole N/mm2 would move a ratio by up to 1 % and could turn
// its trend as the section or the buckling length changes.
double kui_allow_rounded(double sa);

// Section area and modulus as the stress tables print them (cm2 and cm3 to
// 0.01): the stresses N / A and M / Z are computed from these, so that the
// printed operands give the printed stress to its last digit (Z to 0.1 cm3
// left M / Z = 367.45 for a printed 367.5).
double kui_area_printed(double A);
double kui_modulus_printed(double Z);

// The flange of element i of an element model with H dimensions (h_h, h_b,
// h_tw, h_tf), when it bends about its strong axis; b 0 otherwise.
kui_ltb kui_ltb_of(const kui_elm& e, int i, bool strong);

// The same at length x from the pile head (the element get_iad takes).
kui_ltb kui_ltb_at(const kui_elm& e, double x, bool strong);

// The flange the rule takes for a section with flange `own` over the
// buckling length l from the head: the narrowest of the elements that the
// length reaches (the flange is unrestrained all along it), the section's
// own where none is narrower; a section without flange keeps none.
kui_ltb kui_ltb_over(const kui_elm& e, double l, const kui_ltb& own);

// Upper end of l/b that the allowable bending stress of the rule covers.
constexpr double KUI_LTB_LB_MAX = standards::LTB_LB_MAX;

// Allowable bending stress (N/mm2, to 0.1) of the compression flange at
// l/b for the grade of base allowable stress `base` (140 the 400 class,
// else the 490 class); l/b beyond the rule's range takes its value at the
// end of the range (the check then fails, see kui_ltb_beyond).
double kui_sba_ltb(int base, double lb, double aw_ac);

// l/b of the flange over the buckling length l, to 3 decimals as l/r is
// (0 without a flange).
double kui_ltb_lb(double l, const kui_ltb& f);

// True when l/b lies beyond the range of the rule: the standard gives no
// allowable bending stress there and the check fails.
bool kui_ltb_beyond(double l, const kui_ltb& f);

// Local buckling of the plates of a corroded section: a pipe's wall by its
// R/t, an H section's flange outstand by b/t and its web by d/tw (dim as the
// check sections name them: a pipe's diameter and wall, an H section's
// depth, flange width, web and flange thickness). cal_c is the allowable
// stress for local buckling that reduces the allowable axial compressive
// stress, cal_b the one that bounds the allowable bending stress (N/mm2, to
// 0.1); both the base stress where the plates are stocky enough. beyond
// marks a plate beyond the upper limit of its rule: the section fails.
struct kui_local {
    double cal_c = 0.0, cal_b = 0.0;
    bool beyond = false;
};
kui_local kui_local_of(int base, bool h_section, const double dim[4]);
// Applies it to the allowables sta and sca (kN/m2) that already carry the
// factor fe (the earthquake increase and the joint's share): sca takes the
// share cal_c / base of its value as the pages print it, sta is at most
// cal_b x fe; unchanged where the plates are stocky enough.
void kui_local_apply(const kui_local& l, int base, double fe, double& sta, double& sca);
// The same for the corroded section of element u of a pile row.
kui_local kui_pt_local(const kui_jyosu& jy, int u, int base);

// sta of a section with flange f over buckling length l (kN/m2): the rule's
// value in place of the base allowable stress, with the earthquake
// increase when eq is 1. A section without flange keeps sta.
void kui_sta_ltb(const kui_grade& k, double l, const kui_ltb& f, int eq, double& sta);
