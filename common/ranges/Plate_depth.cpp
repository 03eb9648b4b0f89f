/*
 * Refuses a curtain plate whose thickness, turned from metres to millimetres, leaves nothing
 * beyond the cover depth.
 */
#include "Plate_depth.h"

#include "Half_away.h"
#include "Input_ranges.h"

namespace Input_ranges {

std::string Plate_depth_error(double thickness, double cover, bool limit_state) {
    const double h = 1000.0 * half_away::printed(thickness, 3);
    const double c = half_away::printed(cover, 3) + (limit_state ? Lsd_bar_centroid_mm : 0.0);
    // 0.080 m with cover 70 in limit state leaves 80 - 80 = 0, refused.
    if (h - c > 0.0005) return "";
    return "カーテン版の版厚 ａ " + Shown(h) + " mm が" + (limit_state ? "かぶりと鉄筋の図心までの深さ " : "かぶり ") + Shown(c) +
           " mm 以下で、有効高さがありません。版厚はかぶりより厚い値を入力して下さい";
}

}  // namespace Input_ranges
