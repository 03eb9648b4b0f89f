/*
 * Picks the level below which a horizontal force may not act, by calculation method, and builds
 * the refusal message around that level's name and height.
 */
#include "Gai_y_floor.h"

#include <cstdio>

namespace Input_ranges {
namespace {

// Levels and positions are written to the calculation input to 3 decimals.
constexpr double Same_level = 0.0005;

}  // namespace

Gai_y_floor_level Gai_y_floor(const Gai_y_levels& lv) {
    if (lv.sheet_pile_method) return {lv.ground, "地盤面（前面の土層最上限）"};
    // A plate bottom within half a millimetre of the superstructure's counts as level with it:
    // 0.9996 against 1.000 gives 1.000.
    if (lv.plate_bottom < lv.super_bottom - Same_level) return {lv.plate_bottom, "カーテン版下端"};
    return {lv.super_bottom, "上部工下面"};
}

std::string Gai_y_error(double y, double h, const Gai_y_levels& lv) {
    if (h == 0) return {};
    const Gai_y_floor_level f = Gai_y_floor(lv);
    // Half a millimetre of slack absorbs the rounding to 3 decimals: with the floor at 2.000,
    // 1.9996 is taken and 1.999 refused.
    if (!(y < f.level - Same_level)) return {};
    char buf[512];
    if (lv.sheet_pile_method) {
        std::snprintf(buf, sizeof buf,
                      "水平力の作用位置 Y %.3f m が%s %.3f m より下にあります。矢板の計算方法は地盤面より下に作用する"
                      "外力を扱えません。地盤面より上で矢板に作用する荷重は波条件－直接入力の荷重で与えて下さい",
                      y, f.name, f.level);
    } else {
        std::snprintf(buf, sizeof buf,
                      "水平力の作用位置 Y %.3f m が%s %.3f m より下にあります。その下には外力を上部工に伝える部材が"
                      "ありません。杭に作用する荷重は波条件－直接入力の荷重（作用位置と荷重強度）で与えて下さい",
                      y, f.name, f.level);
    }
    return buf;
}

}  // namespace Input_ranges
