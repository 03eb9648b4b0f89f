// Grade constants and allowable stresses shared by the section checks and
// the profile-point checks of the pile stresses.
#pragma once

// Steel grade 1 is the 400 grade, every other value the 490 grade.
void kui_grade_consts(int grade, int kt[9], double& ka, double& kb);

// Allowable bending stress sta and axial compressive stress sca (kN/m2, not
// rounded) at slenderness lr; eq 1 raises both by half.
void kui_allowables(const int kt[9], double ka, double kb, double lr, int eq, double& sta,
                    double& sca);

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

// Section area and modulus as the stress tables print them (cm2 to 0.01, cm3
// to 0.1): the stresses N / A and M / Z are computed from these, so that the
// printed operands give the printed stress.
double kui_area_printed(double A);
double kui_modulus_printed(double Z);
