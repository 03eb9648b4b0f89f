#include "Design_standards.h"

namespace standards {
namespace {

// Elevations are typed to the millimetre: one within half of one of the
// level stands on it.
constexpr double LEVEL_EPS = 0.0005;

}  // namespace

bool cathodic_protection_acts(double elevation, double lwl) {
    return elevation <= cathodic_protection_level(lwl) + LEVEL_EPS;
}

Unprotected_part cathodic_unprotected_part(double top, double btm, double lwl) {
    if (cathodic_protection_acts(top, lwl)) return {};
    const double level = cathodic_protection_level(lwl);
    return {true, top, btm > level ? btm : level};
}

}  // namespace standards
