// The constants of a steel grade's allowable axial compressive stress, as
// each check section and profile point keeps them for its page.
#pragma once

// sca at slenderness l/r (N/mm2, Specifications for Highway Bridges, Part
// II, the allowable axial compressive stress of a member): the base stress
// sa up to lr_low; the straight line sa_ofs - ka (l/r - lr_ofs) up to lr_up;
// beyond it the long-column formula kb / (den + (l/r)^2).
struct kui_grade {
    int lr_low = 0;    // lower slenderness limit
    int sa = 0;        // base allowable stress (N/mm2)
    int lr_ofs = 0;    // slenderness offset of the linear formula
    int lr_up = 0;     // upper slenderness limit
    int sa_ofs = 0;    // allowable stress at the offset (N/mm2)
    int den = 0;       // constant of the long-column denominator
    double ka = 0.0;   // slope of the linear formula
    double kb = 0.0;   // numerator of the long-column formula
};

// The input's steel grade code: 1 the 400 grade, any other the 490 grade.
constexpr int KUI_GRADE_400 = 1;
