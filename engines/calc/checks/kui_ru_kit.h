// Steps the four bearing routines share: the section values of the pile, the
// self weight before and after corrosion, the curtain-plate weight, the
// push/pull decision, the safety factor and the negative skin friction
// record. Only the bearing routines include this.
#pragma once

#include "cwdk.h"
#include "kui_ru.h"

// Unit weight of steel (kN/m3).
constexpr double RU_W_STEEL = 77.0;
// Tip-resistance factors: sandy bearing layer (on the mean N), cohesive
// bearing layer (on the cohesion).
constexpr double RU_SEN_SUNA = 300.0;
constexpr double RU_SEN_NEN = 8.0;
// Factor of the ultimate resistance and increase of the allowable steel
// stress in the negative skin friction check.
constexpr double RU_NEG_FS = 1.2;
constexpr double RU_NEG_SA = 1.5;

// Rounding to 1 and 3 decimals (the bearing routines name them by this namespace).
namespace ru_kit {
using ::r1;
using ::r3;
// A steel area (m2) to the square millimetre: the section as computed, to
// the digits its record and its printed line hold.
inline double area_mm2(double a) { return rnd_keta(a, 6); }
}  // namespace ru_kit

// Section values a bearing routine works with.
struct ru_dan {
    double a1 = 0, a2 = 0;  // nominal section above and below the joint
    double d_sen = 0;       // the record's tip diameter: D (pipe), B (H-section)
    double w_sen = 0;       // the record's tip width: D (pipe), H (H-section)
    double a = 0;           // closed tip area
    double u = 0;           // perimeter
    double dim1 = 0;        // first section dimension of the negative friction record
    double dim2 = 0;        // second section dimension
    double as = 0;          // steel area of the tip section
    double d_open = 0;      // outer diameter of an open-ended pipe as typed; 0 for an H-section
};

// Stops the run, naming the routine and the pile row, when the element model
// is empty or the pile lies horizontally (the lengths along the axis divide
// by the cosine). Returns the cosine of the inclination.
double ru_chk(const gaibu& g, const kui_elm& elm, double kakudo, int row, const char* who);

// Section values of a steel pipe of outer diameter D, wall t1 above and t2
// below the joint; the tip from the last element. A tip of no area stops
// the run.
ru_dan ru_dan_pipe(const gaibu& g, double D, double t1, double t2, int tugite_umu,
                   const kui_elm& elm, int row, const char* who);

// Section values of an H-section (H, B, tw, tf); round3 rounds the nominal
// area to 3 decimals. The tip from the last element; a tip of no area stops
// the run.
ru_dan ru_dan_h(double H, double B, double tw, double tf, bool round3, const kui_elm& elm,
                int row, const char* who);

// Nominal self weight from the two section areas, the pile length L, the
// length s_w from the head to the water line and the joint.
void ru_jiju0(const gaibu& g, double a1, double a2, double L, double s_w, double tugite,
              int tugite_umu, ru_jiju& j);

// Self weight of the corroded element model, buoyant below the water line.
double ru_jiju1(const gaibu& g, const kui_elm& elm, double s_w);

// Curtain-plate weight carried by the front pile of the curtain type.
void ru_cw_wt(const gaibu& g, int row, double choi, double cs, ru_cw& cw);

// 1 when the pile is pulled (P plus the corroded self weight plus Wc below
// 0), else 0; picks the self weight the check uses.
int ru_oshi_hiki(const gaibu& g, double P, double wc, ru_jiju& j, const char* who);

// Water line, both self weights, curtain-plate weight and the push/pull
// decision; returns the pull flag.
int ru_base(const gaibu& g, const ru_dan& s, double P, double L, double choi, int row,
            double tugite, int tugite_umu, const kui_elm& elm, double cs, ru_jiju& j, ru_cw& cw,
            const char* who);

// Safety factor: sw 0 ordinary, 1 extraordinary situation.
double ru_fs(int sw, int hiki);

// Stops the run when the layer count does not fit the layer table.
void ru_sou_chk(const ru_sou& t, int row, const char* who);

// The fifteen values of the negative skin friction check.
void ru_neg_f(p_neg_f& nf, double ra, double ru2, double pnf, double sa, const ru_dan& s);

// Steps of the driven pile after the section values.
void uckm_calc(const gaibu& g, int sw, const ru_dan& s, double sa, double P, double L,
               double choi, p_ru_uckm& ru, p_neg_f& nf, int row, double tugite, int tugite_umu,
               const kui_elm& elm, double cs, const char* who);

// Steps of the inner-excavated pile after the section values.
void nkbr_calc(gaibu& g, int sw, const ru_dan& s, double sa, double P, double L, double choi,
               p_ru_nkbr& ru, p_neg_f& nf, int row, double tugite, int tugite_umu,
               const kui_elm& elm, double cs);
