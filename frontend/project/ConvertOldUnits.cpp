#include <stdexcept>

#include "Marume.h"
#include "Old_document.h"

namespace File_io {
namespace {

// Gravity of the stresses and subgrade values per cm2 or cm3, of the unit
// weights, and of the forces and soil strengths per m2 and m3.
constexpr double G_stress = 9.8;
constexpr double G_weight = 9.81;
constexpr double G_force = 9.80665;

// The converted value rounded to its unit. The factors are applied one
// after the other, as the conversion was always made, since a rounding
// near a half may depend on it. A value too large for the rounding keeps
// its converted, unrounded value: never the old unit.
void round_to(double& field, double converted, double unit) {
    try {
        field = Marume::funMarume(converted, unit, 0);
    } catch (const std::overflow_error&) {
        field = converted;
    }
}

// kgf/cm2 to N/mm2.
void stress(double& v) { round_to(v, v / 100 * G_stress, 1); }
// tf/m3 to kN/m3.
void unit_weight(double& v) { round_to(v, v * G_weight, 0.1); }
// tf, tf/m2, tf/m3 to kN, kN/m2, kN/m3.
void force(double& v) { round_to(v, v * G_force, 0.001); }

}  // namespace

void ConvertOldUnits(Project_input& d) {
    for (int i = 0; i < 2; ++i) stress(d.Concrete_fck[i]);
    for (int i = 0; i < 2; ++i) unit_weight(d.Jbk_gamma[i]);
    for (int i = 0; i < 2; ++i) unit_weight(d.CW_gamma[i]);
    stress(d.CW_rebar_sa);
    // cm to mm; the older documents carry one pitch and cover for both faces.
    d.CW_pitch[0] *= 10;
    d.CW_cover[0] *= 10;
    d.CW_pitch[1] = d.CW_pitch[0];
    d.CW_cover[1] = d.CW_cover[0];
    force(d.Drv_qu[0]);
    d.Drv_qu[1] = d.Drv_qu[0];
    for (int r = 0; r < 2; ++r) {
        Doso_rec& s = d.Doso_data[r];
        const int n = s.Doso_n < 0 ? 0 : s.Doso_n > Max_soil_layers ? Max_soil_layers : s.Doso_n;
        for (int i = 0; i < n; ++i) {
            force(s.Doso_c0[i]);
            force(s.Doso_k[i]);
            round_to(s.Doso_kh[i], s.Doso_kh[i] * 1000 * G_stress, 1);  // kgf/cm3 to kN/m3
            round_to(s.Doso_e0[i], s.Doso_e0[i] * 10 * G_stress, 1);    // kgf/cm2 to kN/m2
        }
    }
    for (int i = 0; i < 2; ++i) force(d.Gai_v[i]);
    for (int i = 0; i < 2; ++i) force(d.Gai_h[i]);
}

}  // namespace File_io
