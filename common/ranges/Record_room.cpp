/*
 * Works back from the largest number a record holds to the largest plate thickness or beam depth
 * that fits, rounded down to the millimetre.
 */
#include "Record_room.h"

#include <cmath>
#include <cstdio>

#include "Half_away.h"
#include "Input_ranges.h"
#include "Result_bounds.h"

namespace Input_ranges {

double Plate_thickness_room() {
    const double a_mm = std::sqrt(6.0 * SIK_REAL_MAX / Plate_strip_mm);
    return std::floor(a_mm) / 1000.0;
}

std::string Frame_beam_error(double pitch, double embed, double push_h) {
    constexpr double cm4_per_m4 = 1.0e8;
    const double b = half_away::printed(pitch, 3);
    const double h = half_away::printed(embed, 3) + half_away::printed(push_h, 3);
    if (!(b > 0) || !(h > 0)) return "";
    if (b * h * h * h / 12.0 * cm4_per_m4 <= SIK_REAL_MAX) return "";
    // Solves b h^3 / 12 for h: a pitch of 3 m gives the cube root of 40000, 34.1995, cut to 34.199
    // m.
    const double room = std::floor(std::cbrt(12.0 * SIK_REAL_MAX / cm4_per_m4 / b) * 1000.0) / 1000.0;
    return "骨組計算の上部工の梁の高さ（前杭の埋込長＋押込み有効厚）" + Shown(h) + " m が、杭縦断方向間隔 " + Shown(b) +
           " m の梁の断面二次モーメントを結果ファイルの数値の範囲（1e12 cm4 以下）に収める " + Shown(room) +
           " m を超えています。埋込長と押込み有効厚は上部工の高さの中に入る値を入力して下さい";
}

}  // namespace Input_ranges
