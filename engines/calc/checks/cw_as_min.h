// Minimum tension reinforcement of the curtain plate: a member designed by
// bending keeps at least 0.2 % of its effective section in tension, and
// its bars carry the cracking moment of the gross section when they yield
// (As fyk z >= Mcr), or the first crack would yield them. Both bar searches
// (allowable stress and limit state) take the larger of the two and start
// at the smallest bar of marine practice.
#pragma once

// Smallest bar of the plate: D13, the least bar used in marine concrete
// members (thinner bars corrode through within the service life).
constexpr int CW_MIN_BAR = 13;

// Minimum tension reinforcement ratio of a member governed by bending,
// Standard Specifications for Concrete Structures (JSCE, structural
// details: minimum reinforcement), 0.2 % of b d.
constexpr double CW_AS_MIN_RATIO = 0.002;

// Largest size of the coarse aggregate (mm) in the fracture energy of the
// flexural cracking strength: 25 mm, the larger of the common sizes of
// marine concrete; a larger aggregate gives the larger cracking moment.
constexpr double CW_DMAX = 25.0;

// The minimum of one face and its terms (strip b = 1000 mm; mm, N/mm2,
// kN.m/m, mm2/m).
struct cw_as_min {
    double b{};      // strip width (mm)
    double h{};      // plate thickness (mm)
    double d{};      // effective depth (mm)
    double as_p{};   // CW_AS_MIN_RATIO b d
    double ftk{};    // tensile strength 0.23 f'ck^(2/3)
    double gf{};     // fracture energy 10 dmax^(1/3) f'ck^(1/3) (N/m)
    double ec{};     // Young's modulus of the concrete (kN/mm2)
    double lch{};    // characteristic length Gf Ec / ftk^2 (m)
    double k0b{};    // 1 + 1 / (0.85 + 4.5 h / lch)
    double k1b{};    // 0.55 / h^(1/4), at least 0.4 (h in m)
    double fbck{};   // flexural cracking strength k0b k1b ftk
    double zg{};     // section modulus of the gross strip b h^2 / 6 (mm3)
    double mcr{};    // cracking moment fbck Zg (kN.m/m)
    double fyk{};    // yield strength of the bars
    double z{};      // lever arm of the check the page prints (mm)
    double as_cr{};  // Mcr / (fyk z)
    double as_min{}; // the larger of as_p and as_cr
};

// The minimum of a face of thickness h and effective depth d (mm) with the
// lever arm z (mm) of the chosen bar, from f'ck (N/mm2), Ec (kN/mm2) and the
// bars' fyk (N/mm2).
cw_as_min cw_as_min_of(double fck, double ec, double fyk, double h, double d, double z);
