#include "CheckPlateReach.h"

#include <cmath>
#include <cstdio>

#include "Half_away.h"
#include "tqr_text.h"

namespace File_io {
namespace {

// The calculation's tolerances: a plate bottom this close below the
// superstructure bottom is no plate, a tide this close above the plate
// bottom is not above it.
constexpr double Plate_tol = 0.0001;
// Bytes of a tide name in the calculation, the end mark included.
constexpr std::size_t Tide_name_bytes = 16;

// The arbitrary tide's name as the calculation keeps it: cut to its slot at
// a character boundary.
std::string Calc_tide_name(const std::string& name) {
    std::size_t i = 0;
    while (i < name.size()) {
        const std::size_t w = tqr::text::cp932_lead(static_cast<unsigned char>(name[i])) && i + 1 < name.size() ? 2 : 1;
        if (i + w > Tide_name_bytes - 1) break;
        i += w;
    }
    return name.substr(0, i);
}

std::string Tide_label(const Project_input& p, int t) {
    static const char* const fixed[] = {"H.H.W.L", "H.W.L", "L.W.L"};
    return t < 3 ? fixed[t] : Calc_tide_name(p.Tide_name);
}

}  // namespace

const char* const Plate_reach_tail =
    " 波の山：潮位 (m) がカーテン版下端 (m) より高くないため、波圧がカーテン版に届きません"
    "（カーテン版が波の届く範囲より上にあります）";

std::optional<std::string> Plate_reach_failure(const Project_input& p) {
    if (p.Struct_type != 0) return std::nullopt;
    const double bottom = half_away::printed(p.Level[1], 3), plate = half_away::printed(p.Level[2], 3);
    if (bottom - plate <= Plate_tol) return std::nullopt;
    for (int t = 0; t < 4; ++t) {
        if (p.Tide_case[t] != 1 && p.Tide_case[t] != 2) continue;
        // The crest case comes first among a tide's cases, and it is the
        // one the calculation names.
        if (half_away::printed(p.Tide_level[t], 3) - plate <= Plate_tol) {
            char levels[96];
            std::snprintf(levels, sizeof levels, "潮位 %.3f m がカーテン版下端 %.3f m", half_away::printed(p.Tide_level[t], 3),
                          plate);
            return Tide_label(p, t) + " 波の山：" + levels +
                   " より高くないため、波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）"
                   "\r\r基本条件－条件その１（潮位、形状高さ ｃ：ｶｰﾃﾝ版下端）";
        }
    }
    return std::nullopt;
}

}  // namespace File_io
