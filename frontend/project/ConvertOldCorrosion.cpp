#include <cmath>
#include <vector>

#include "Old_document.h"

namespace File_io {
namespace {

// Bounds of the older fixed zone list above the first zone and below the last.
constexpr double Top_limit = 999;
constexpr double Bottom_bound = -999;
// Limits this close count as the same level.
constexpr double Same_level = 0.0001;

struct Fixed_zone {
    double limit;  // upper limit, m
    double lower;  // the next zone's limit, m
    double rate;   // mm/year
};

// The older zones of one pile side, from the top down: to the H.W.L., to
// 1 m below the L.W.L., to the first soil layer, then one or two in the soil.
std::vector<Fixed_zone> fixed_zones(const Project& prj, double soil_top) {
    const Project_input& d = prj.inp;
    const auto& r = prj.Old_corr_rate;
    std::vector<Fixed_zone> z = {{Top_limit, 0, r[0]}, {d.Tide_level[1], 0, r[1]}, {d.Tide_level[2] - 1.0, 0, r[2]}};
    if (prj.Old_corr_depth != 0) {
        z.push_back({soil_top, 0, r[3]});
        z.push_back({soil_top - prj.Old_corr_depth, 0, r[4]});
    } else {
        z.push_back({soil_top, 0, r[4]});
    }
    for (size_t k = 0; k < z.size(); ++k) z[k].lower = k + 1 < z.size() ? z[k + 1].limit : Bottom_bound;
    return z;
}

// The rate at a new zone's upper limit: the last fixed zone in list order
// that holds it. A limit outside every fixed zone (above the top or below
// the bottom) takes the rate of the nearest end of the list.
double rate_at(const std::vector<Fixed_zone>& fixed, double t) {
    double rate = t >= fixed.front().limit ? fixed.front().rate : fixed.back().rate;
    for (const Fixed_zone& f : fixed) {
        if (std::fabs(f.limit - t) < Same_level || (f.limit > t && t > f.lower)) rate = f.rate;
    }
    return rate;
}

Fsk_rec zones_of_side(const Project& prj, int side) {
    const Project_input& d = prj.inp;
    const std::vector<Fixed_zone> fixed = fixed_zones(prj, d.Doso_data[side].Doso_elev[0]);
    // On the front pile the curtain wall encloses the pile down to its
    // lower end; without corrosion inside it that part gets no rate.
    const bool enclosed = side == 0 && d.CW_inside_corr == 2;
    const double below = enclosed ? d.Level[2] : d.Level[1];
    std::vector<double> tops = {d.Level[1]};
    if (enclosed) tops.push_back(d.Level[2]);
    for (const Fixed_zone& f : fixed) {
        if (f.limit < below) tops.push_back(f.limit);
    }
    Fsk_rec z;
    z.Fsk_n = static_cast<int16_t>(tops.size());
    for (size_t k = 0; k < tops.size(); ++k) {
        z.Fsk_top[k] = tops[k];
        z.Fsk_rate[k] = enclosed && tops[k] > d.Level[2] ? 0.0 : rate_at(fixed, tops[k]);
        z.Fsk_prot[k] = 0;
    }
    return z;
}

}  // namespace

void ConvertOldCorrosion(Project& prj) {
    for (int side = 0; side < 2; ++side) prj.inp.Fsk_data[side] = zones_of_side(prj, side);
}

}  // namespace File_io
