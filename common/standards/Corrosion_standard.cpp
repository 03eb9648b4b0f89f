#include "Design_standards.h"

namespace standards {
namespace {

// Elevations are typed to the millimetre: a top within half of one of a
// boundary stands on it.
constexpr double LEVEL_EPS = 0.0005;

bool above(double top, double boundary) { return top > boundary + LEVEL_EPS; }

}  // namespace

Corrosion_standard corrosion_standard(double zone_top, double hwl, double lwl, double sea_bed) {
    if (!above(zone_top, sea_bed)) return {Corrosion_level::sea_bed, CORR_RATE_MUD, CORR_RATE_MUD, "海底泥層中"};
    if (above(zone_top, hwl)) return {Corrosion_level::splash, CORR_RATE_SPLASH, CORR_RATE_SPLASH, "H.W.L.以上"};
    if (above(zone_top, lwl - CORR_TIDAL_BELOW_LWL)) {
        return {Corrosion_level::tidal, CORR_RATE_TIDAL_LEAST, CORR_RATE_TIDAL_MOST, "H.W.L.～L.W.L.-1m"};
    }
    return {Corrosion_level::sea_water, CORR_RATE_SEA_LEAST, CORR_RATE_SEA_MOST, "L.W.L.-1m～海底"};
}

bool corrosion_rate_below_standard(double rate, const Corrosion_standard& s) {
    // Rates are typed to 0.001 mm/year.
    return rate < s.least - 0.0005;
}

}  // namespace standards
