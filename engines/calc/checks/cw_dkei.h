// Curtain wall by allowable stress: the curtain plate as a cantilever strip
// 1 m wide over the overhang, one record per face. The check driver picks
// the governing case of each face and calls cw_dkei (curtain type) or
// ini_cw_kisnk (free-standing type); the writer of "cwall2.sik" prints the
// records as its "cwdk" block.
#pragma once

#include "cw_as_min.h"
#include "gaibu.h"
#include "ka_case.h"

constexpr int CW_KISNK_NM_LEN = 20;  // bytes of the tide name, NUL included

// Case index of a face on which no case loads the plate (two-sided check
// with no case of that sign): the record carries no tide and no case, and
// writers must not look the case up.
constexpr int CW_NO_LOAD = -1;

// Modular ratio of the section check.
constexpr double CW_N = 15.0;

// Load in kN/m2, strip lengths in m, section in mm, moment kN.m/m, shear
// kN/m, stresses N/mm2, steel areas mm2.
struct cw_kisnk {
    char choi_nm[CW_KISNK_NM_LEN]{};  // tide name of the governing case
    int case_no{};                    // governing case; CW_NO_LOAD when none
    int ki_kind{};                    // p_ki_case kind: 0 wave, 1 earthquake
    int case_kind{};                  // case_kind of the case
    double w{};                       // governing load
    double l{};                       // overhang cw_hari
    double M{};                       // w l^2 / 2
    double S{};                       // w l
    double h{};                       // plate thickness
    double d{};                       // effective depth h - cover
    int bar{};                        // nominal diameter of the chosen bar
    double bar_area{};                // area of one bar
    double pitch{};                   // bar pitch
    double as{};                      // steel area per m
    double p{};                       // steel ratio as / 1000 / d
    double k{};                       // neutral-axis ratio
    double j{};                       // lever-arm ratio 1 - k / 3
    double sig_c{};                   // concrete bending compressive stress
    double sig_s{};                   // steel tensile stress
    double tau{};                     // shear stress
    double sig_ca{};                  // allowable concrete stress
    double sig_sa{};                  // allowable steel stress cw_sa
    double tau_a{};                   // allowable beam shear stress tau_a1
    cw_as_min as_min{};               // minimum reinforcement (as_min 0: no face in tension)
};

// Checks face 0 (cw_cover, cw_pitch) or face 1 (cw_cover2, cw_pitch2) under
// the load w (kN/m2) of case c (or CW_NO_LOAD): picks the smallest bar from
// CW_MIN_BAR that holds the minimum reinforcement (a face that case c puts
// in tension) and keeps both bending stresses strictly below their
// allowables, and checks the
// shear stress tau against tau_a (the record keeps both; the section page
// judges them). f'ck below 18 or no bar up to D41 stops the run.
void cw_dkei(const gaibu& g, const p_ki_case& pk, cw_kisnk& rec, int c, double w, int face);

// Empty tide name, every other field 0.
void ini_cw_kisnk(cw_kisnk& rec);

// Allowable concrete bending stress and beam shear stress tau_a1 (N/mm2) of
// the curtain plate from f'ck (N/mm2); below 18 stops the run.
void cw_allow(double fck, double& sig_ca, double& tau_a);
