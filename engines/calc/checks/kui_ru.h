// Axial bearing capacity of one pile row in one load case: driven piles
// (stuckmra, stuckmra2) and piles installed by inner excavation (stnkbrra,
// stnkbrra2), with the negative skin friction check values of the same pile.
// The check driver clears the records, fills their layer table (set_kuiso)
// and, of a driven pile, the embedment of its tip into the bearing layer
// (kuiso_embed), and calls one routine per pile row and case; the pile
// result writers print the records.
//
// Units: m, kN, kN/m2 (unit resistances and stresses), m2, kN/m3. Depths are
// metres below the superstructure bottom; lengths along the pile axis from
// the pile head.
#pragma once

#include "Design_standards.h"
#include "gaibu.h"
#include "kui_elm.h"

// Layers a bearing record holds along the pile: as many as the soil data of
// a pile row may have, so that no layer of the input is lost.
constexpr int KUISO_MAX = DOSO_MAX;

// Layer kinds of the soil grid (the input choice minus 1): whether the
// layer's skin friction acts in the bearing check and in the negative skin
// friction check, and the bearing layer.
constexpr int SOU_SHI_O_FU_X = 0;  // "支○負×"
constexpr int SOU_SHI_O_FU_O = 1;  // "支○負○"
constexpr int SOU_SHIJI = 2;       // "支持地盤"
constexpr int SOU_SHI_X_FU_X = 3;  // "支×負×"
constexpr int SOU_SHI_X_FU_O = 4;  // "支×負○"

// The static bearing formulas of driven piles in the port standard
// (Technical Standards for Port and Harbour Facilities in Japan, axial
// resistance by static formulas) take N at most 50 in the tip resistance
// 300 N and in the skin friction 2 N of sandy soil. The drag of a
// negative-friction layer keeps its N, and the subgrade modulus its own.
constexpr double RU_N_MAX = standards::N_MAX_DRIVEN;
inline double ru_n_cap(double N) { return N > RU_N_MAX ? RU_N_MAX : N; }

// Layer table along the inclined pile axis, from the ground surface down to
// the tip. The driver fills cnt, l, n, c and sw (set_kuiso); the bearing
// routines round l, cap c and fill the friction terms.
struct ru_sou {
    int cnt = 0;                 // layers in use
    double l[KUISO_MAX]{};       // length along the axis (3 decimals after the check)
    double n[KUISO_MAX]{};       // N value (0 for a cohesive layer)
    double c[KUISO_MAX]{};       // mean cohesion, or the N value of a cohesive layer
                                 // in the fishing-port method (0 for a sandy layer)
    double c_lim[KUISO_MAX]{};   // limited cohesion (see the record)
    double f_sn[KUISO_MAX]{};    // positive skin friction, sand: 2 N L (kN/m)
    double f_cl[KUISO_MAX]{};    // positive skin friction, clay: c L (kN/m)
    double fn_sn[KUISO_MAX]{};   // bearing-layer or negative-friction term, sand (kN/m)
    double fn_cl[KUISO_MAX]{};   // bearing-layer or negative-friction term, clay (kN/m)
    int sw[KUISO_MAX]{};         // layer kind (SOU_...)
    int flg[KUISO_MAX]{};        // layer flag, always 0
    int flg_sum = 0;             // layer-flag summary, always 0
};

// Self weight of the pile below the superstructure, nominal and corroded.
struct ru_jiju {
    double w_st = 0;   // unit weight of steel, 77
    double w_w0 = 0;   // unit weight of sea water, w0
    double a1 = 0;     // section area above the joint (whole pile without one)
    double l1 = 0;     // length above the joint
    double l1w = 0;    // submerged length above the joint
    double w1 = 0;     // weight above the joint
    double a2 = 0;     // section area below the joint
    double l2 = 0;     // length below the joint
    double l2w = 0;    // submerged length below the joint
    double w2 = 0;     // weight below the joint
    double w_nom = 0;  // w1 + w2
    double w[2]{};     // [0] nominal section (w_nom), [1] corroded element model
    double w_use = 0;  // the one of w the check uses
    int jiju_sw = 0;   // index of w_use: jiju_oshi_sw pushed, jiju_hiki_sw pulled
    int tugite = 0;    // joint flag of the row (tugite_umu)
};

// Curtain-plate weight carried by the front pile; all 0 when not added.
struct ru_cw {
    double area = 0;   // cw_area
    double w_air = 0;  // cw_w_air
    double h = 0;      // plate height below the superstructure, cw_kabu
    double w0 = 0;     // unit weight of sea water
    double hw = 0;     // submerged plate height
    double wc = 0;     // weight Wc along the pile axis
};

// Bearing record of a driven pile (one per pile row and case).
struct p_ru_uckm {
    int hiki = 0;       // 0 pushed, 1 pulled
    int nen_sen = 0;    // 1 when the (last) bearing layer is cohesive
    int shiji_no = 0;   // index of the first bearing layer (0 when there is none)
    int sen_k = 0;      // tip coefficient: 30 sandy tip, 8 cohesive tip, 0 pulled
    double n2 = 0;      // mean N over four diameters above the tip (hei_n); 0 clay tip or pulled
    double n1 = 0;      // N at the tip (sen_n); 0 clay tip or pulled
    double alpha = 0;   // the closure ratio taken (pushed pile only): uckm_alpha of the row,
                        // of an open pipe at most what its embedment supports
    double alpha_in = 0;  // uckm_alpha of the row as typed
    double alpha_tip = 0; // the closure ratio of Ru', also for a pulled pile
    double embed = 0;   // embedment along the pile into the bearing layer at the tip: the
                        // driver fills it with the layer table (kuiso_embed)
    double c_sen = 0;   // cohesion of the bearing layer, 3 decimals (clay tip)
    double len = 0;     // pile length below the superstructure
    ru_sou sou;         // layers; c_lim is the cohesion capped for bearing layers
    ru_jiju jiju;       // self weight
    ru_cw cw;           // curtain-plate weight
    double d_sen = 0;   // tip diameter D (pipe) or flange width B (H-section)
    double a_sen = 0;   // closed tip area A
    double w_sen = 0;   // tip width: D (pipe) or height H (H-section)
    double u = 0;       // perimeter U
    double neg_sn = 0;  // sum of the negative-friction terms, sand
    double neg_cl = 0;  // sum of the negative-friction terms, clay
    double u_neg = 0;   // U (copy)
    double pnf = 0;     // negative skin friction PNF
    double qd = 0;      // tip resistance intensity (kN/m2)
    double a_qd = 0;    // A (copy)
    double sum_sn = 0;  // sum of the positive friction terms, sand
    double sum_cl = 0;  // sum of the positive friction terms, clay
    double a_eff = 0;   // A alpha (pushed pile)
    double ru = 0;      // Ru pushed, friction resistance pulled
    double ru_oshi = 0; // Ru (pushed pile only)
    double fs_ra = 0;   // Fs (copy)
    double ra = 0;      // Ra pushed, Ta pulled
    double p = 0;       // acting axial force P at the pile head
    double sen_f = 0;   // tip factor 300 or 8 (pushed pile only)
    double sen_v = 0;   // mean tip N (sandy tip) or tip cohesion (clay tip) of Ru'
    double a_ru2 = 0;   // A (second copy)
    double shiji_v = 0; // N or limited cohesion of the last bearing layer, 3 decimals
    double shiji_l = 0; // length of the last bearing layer
    double u_ru2 = 0;   // U (second copy)
    double ru2 = 0;     // Ru': bearing-layer friction plus tip
    double shiji_sn = 0;  // sum of the bearing-layer terms, sand
    double shiji_cl = 0;  // sum of the bearing-layer terms, clay
    double fs = 0;      // safety factor Fs
};

// Bearing record of a pile installed by inner excavation (one per pile row
// and case).
struct p_ru_nkbr {
    int shiji_no = 0;   // index of the first bearing layer (0 when there is none)
    int hiki = 0;       // 0 pushed, 1 pulled
    int sri = 0;        // tip treatment (nkbr_sri)
    int n_sen = 0;      // 1 for tip treatments 1 to 3, else 0 (and for dasetu_sw 3)
    double v1 = 0;      // first tip value as used (after the caps; dasetu_sw 3: 3 decimals)
    double v2 = 0;      // second tip value as given
    double len = 0;     // pile length below the superstructure
    ru_sou sou;         // layers; c_lim is the cohesion after the cap
    ru_jiju jiju;       // self weight
    ru_cw cw;           // curtain-plate weight
    double sen_ref = 0; // tip reference value: 1 mean N; 2, 3 tip N; 4 3000; 5 qu; 6 5000
    double qd_kei = 0;  // computed tip resistance (treatments 1, 2, 3, 5, dasetu_sw 3)
    double d_sen = 0;   // tip diameter D (pipe) or flange width B (H-section)
    double a_sen = 0;   // tip area A (pushed pile only)
    double w_sen = 0;   // D (pipe) or height H (H-section)
    double u = 0;       // perimeter U
    double neg_sn = 0;  // sum of the negative-friction terms, sand
    double neg_cl = 0;  // sum of the negative-friction terms, clay
    double u_neg = 0;   // U (copy)
    double pnf = 0;     // negative skin friction PNF
    double qd = 0;      // tip resistance intensity (pushed pile only)
    double a_qd = 0;    // A (copy, pushed pile only)
    double sum_sn = 0;  // sum of the positive friction terms, sand
    double sum_cl = 0;  // sum of the positive friction terms, clay
    double u_ru = 0;    // U (second copy)
    double ru_oshi = 0; // Ru (pushed pile only)
    double ru = 0;      // Ru pushed, friction resistance pulled
    double fs = 0;      // safety factor Fs
    double ra = 0;      // Ra pushed, Ta pulled
    double p = 0;       // acting axial force P at the pile head
    double qd_c = 0;    // qd as computed, pushed or pulled
    double a_ru2 = 0;   // tip area A' of Ru'
    double ru2 = 0;     // Ru': bearing-layer friction plus tip
    double shiji_sn = 0;  // sum of the bearing-layer terms, sand
    double shiji_cl = 0;  // sum of the bearing-layer terms, clay
    double fs2 = 0;     // Fs (copy)
};

// Negative skin friction check of one pile row and case: the fifteen values
// in the order the result file prints them. sa is the allowable steel
// stress passed to the bearing routine.
struct p_neg_f {
    double ra = 0;        // Ra, the allowable push-in capacity of the ordinary situation
    double ru2 = 0;       // Ru'
    double pnf = 0;       // PNF
    double ru2_pnf = 0;   // Ru' / 1.2 - PNF, 1 decimal
    double sa_n = 0;      // sa x 0.001 (N/mm2)
    double sa_n15 = 0;    // sa x 0.0015 (N/mm2)
    double sa15 = 0;      // 1.5 sa (kN/m2)
    double dim1 = 0;      // pipe: tip diameter D; H-section: tip height H
    double dim2 = 0;      // pipe: D - 2t of the lower part; H-section: tip flange width B
    double as = 0;        // steel area As
    double ra_2 = 0;      // Ra again
    double sa15_2 = 0;    // 1.5 sa again
    double as_2 = 0;      // As again
    double pnf_2 = 0;     // PNF again
    double sa_as_pnf = 0; // 1.5 sa As - PNF, 1 decimal
};

// Arguments common to the four routines:
//   g          settings (w0, pai, deg_rad, sen_n, hei_n, uckm_alpha, jiju_oshi_sw,
//              jiju_hiki_sw, cw_jyu_sw, kozo_sw, cw_area, cw_w_air, cw_kabu,
//              kijun_sw, dasetu_sw; inner excavation also nkbr_sri, nkbr_v1,
//              nkbr_v2, syumen_sw)
//   sw         1 extraordinary situation (earthquake, or a wave trough with
//              uplift), 0 ordinary: selects the safety factors
//   sa         allowable axial stress of the steel (kN/m2)
//   P          axial force at the pile head (kN, compression positive)
//   L          pile length below the superstructure (m)
//   choi       depth of the case's tide level (m)
//   row        pile row (0 front, 1 rear)
//   tugite     joint position: length of the part above the joint (m)
//   tugite_umu 1 when the row has a joint
//   elm        element model of the row in this case (section values less
//              corrosion; the last element is the tip)
//   kakudo     pile inclination (degrees)
// An element model without elements, a zero tip section or a pile lying
// horizontally stops the run with a message naming the pile row.

// Driven steel pipe pile: outer diameter D, wall thickness t1 from the head
// and t2 below the joint.
void stuckmra(const gaibu& g, int sw, double D, double t1, double sa, double P, double L,
              double choi, p_ru_uckm& ru, p_neg_f& nf, int row, double t2, double tugite,
              int tugite_umu, const kui_elm& elm, double kakudo);

// Driven H-section pile: height H, flange width B, web tw and flange tf.
void stuckmra2(const gaibu& g, int sw, double H, double B, double tw, double tf, double sa,
               double P, double L, double choi, p_ru_uckm& ru, p_neg_f& nf, int row,
               double tugite, int tugite_umu, const kui_elm& elm, double kakudo);

// Inner-excavated steel pipe pile. Caps the first tip value of the row in the
// settings (tip treatments 1 to 3), so that later cases and the printed
// settings use the capped value. A tip treatment outside 1 to 6 (road-bridge
// method) or a tip resistance of 0 for a pushed pile stops the run.
void stnkbrra(gaibu& g, int sw, double D, double t1, double sa, double P, double L, double choi,
              p_ru_nkbr& ru, p_neg_f& nf, int row, double t2, double tugite, int tugite_umu,
              const kui_elm& elm, double kakudo);

// Inner-excavated H-section pile; as stnkbrra.
void stnkbrra2(gaibu& g, int sw, double H, double B, double tw, double tf, double sa, double P,
               double L, double choi, p_ru_nkbr& ru, p_neg_f& nf, int row, double tugite,
               int tugite_umu, const kui_elm& elm, double kakudo);
