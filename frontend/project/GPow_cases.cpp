/*
 * Derives the direct-load cases from the tide, wave and seismic switches, and names a case by tide
 * label plus kind suffix. Cases follow tide order, crest before trough, with the earthquake pair
 * last.
 */
#include "GPow_cases.h"

namespace File_io {

std::vector<GPow_case> GPow_cases(const Project_input& d) {
    std::vector<GPow_case> cases;
    int16_t quake_tide = -1;
    for (int16_t i = 0; i < 4; ++i) {
        if (d.Tide_case[i] != 1 && d.Tide_case[i] != 2) continue;
        // A later tide with code 2 replaces an earlier one, so at most one earthquake pair is
        // added.
        if (d.Tide_case[i] == 2) quake_tide = i;
        cases.push_back({i, 0});
        if (d.Wave_back[i] != 2) cases.push_back({i, 1});
    }
    const bool seismic = d.Kh_switch == 1   ? d.Kh_factor[0] != 0 && d.Kh_factor[1] != 0 && d.Kh_factor[2] != 0
                         : d.Kh_switch == 0 ? d.Kh_value != 0
                                            : false;
    // Tide_case 1, 2, 3, 3 with Wave_back 2, 1 and a non-zero coefficient gives {0,0}, {1,0},
    // {1,1}, {1,10}, {1,11}.
    if (quake_tide != -1 && seismic) {
        cases.push_back({quake_tide, 10});
        cases.push_back({quake_tide, 11});
    }
    return cases;
}

std::string GPow_tide_label(const Project_input& d, int16_t tide) {
    static const char* const Labels[3] = {"H.H.W.L ", "H.W.L   ", "L.W.L   "};
    return tide >= 0 && tide < 3 ? Labels[tide] : d.Tide_name + " ";
}

const char* GPow_kind_suffix(int16_t kind) {
    switch (kind) {
        case 0: return " 波の山";
        case 1: return " 波の谷";
        case 10: return " 港外側";
        default: return " 港内側";
    }
}

std::string GPow_case_name(const Project_input& d, GPow_case c) {
    return GPow_tide_label(d, c.tide) + GPow_kind_suffix(c.kind);
}

}  // namespace File_io
