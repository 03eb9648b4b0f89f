/*
 * Tests related input values against each other and returns message text, empty when the rule
 * holds. The functions share no state and can run in any order, though Underside_width_rule
 * understands the -1 that Underside_width gives for no points. Messages that quote values append
 * them to a fixed sentence after a carriage return. Both ways of giving kh use one rounding
 * helper, so check and coefficient agree on what becomes 0.00.
 */
#include "Level_order.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Half_away.h"

namespace Input_ranges {

std::string Top_above_bottom(double top, double bottom) { return top > bottom ? "" : Top_above_bottom_text; }

std::string Mound_above_seabed(double mound, double seabed) {
    // Equal levels pass, so a mound flush with the seabed is accepted; 0.0 is tested first because
    // it means no mound, even over a seabed above 0.
    return mound == 0.0 || !(mound < seabed) ? "" : Mound_above_seabed_text;
}

std::string Plate_above_mound(double plate_bottom, double mound, double seabed) {
    const double top = mound == 0.0 ? seabed : mound;
    return plate_bottom < top ? Plate_above_mound_text : "";
}

std::string Corrosion_start(int rows, int row, int zones, double first_top, double bottom) {
    // Without zones first_top is not looked at and the rule fails. With a bottom at 1.0, a start
    // at 1.00005 passes and 1.001 does not.
    if (zones > 0 && std::fabs(first_top - bottom) < 0.0001) return "";
    return rows != 2 ? Corrosion_start_text : row == 0 ? Corrosion_start_front_text : Corrosion_start_rear_text;
}

std::string Curtain_plate_size(int type, double a, double c, double n) {
    // n counts for type 1 only, so other types may leave it 0.
    const bool good = a > 0 && c > 0 && (type != 1 || n > 0);
    return good ? "" : Curtain_plate_size_text;
}

std::string Other_force_named(int k, bool named, double v, double h) {
    const bool has_force = v != 0 || h != 0;
    // Equal flags mean both given or both absent, and either is consistent.
    if (named == has_force) return "";
    // A force without its name, or a name without a force.
    const char* situation = k == 0 ? "波圧時" : "地震時";
    char detail[256];
    if (has_force) {
        std::snprintf(detail, sizeof detail, "%s：鉛直力 %.3f、水平力 %.3f が入力されていますが、名称がありません", situation,
                      v, h);
    } else {
        std::snprintf(detail, sizeof detail, "%s：名称が入力されていますが、鉛直力と水平力がともに 0 です", situation);
    }
    return std::string(Other_force_text) + "\r" + detail;
}

namespace {

// A length in metres to the millimetre, a tie away from zero (half of a
// 603 mm section is 0.302 m), as every printed number of the system.
std::string m3(double v) { return half_away::printed_text(v, 3); }

}  // namespace

std::string Pile_head_inside(int rows, int row, double x, double half, double width) {
    char detail[256];
    // A single row is both first and last, so it must pass this test and the rear one. With x =
    // 0.3 and half = 0.4 the edge lies at -0.1 and is refused.
    if (row == 0 && !(x - half > 0)) {
        std::snprintf(detail, sizeof detail, "\r杭中心の位置 ： %sm　杭の半幅 ： %sm\r杭間隔は杭の半幅より大きい値を入力して下さい",
                      m3(x).c_str(), m3(half).c_str());
        return std::string(Pile_head_front_text) + detail;
    }
    if (row == rows - 1 && !(width - x - half > 0)) {
        std::snprintf(detail, sizeof detail,
                      "\r杭中心の位置 ： %sm　杭の半幅 ： %sm　上部工下面の幅 ： %sm"
                      "\r杭間隔か上部工の形状（上部工）を確かめて下さい",
                      m3(x).c_str(), m3(half).c_str(), m3(width).c_str());
        return std::string(rows == 1 ? Pile_head_one_rear_text : Pile_head_rear_text) + detail;
    }
    return "";
}

double Underside_width(const double* x, const double* height, int n) {
    double lo = 0, hi = -1;
    bool any = false;
    for (int i = 0; i < n; ++i) {
        // Points at x = 0, 4, 4, 0 with heights 0, 0, 2, 2 give 4; a single point on the underside
        // gives 0, distinct from the -1 of none.
        if (!(std::fabs(height[i]) < 0.00001)) continue;
        lo = any ? std::min(lo, x[i]) : x[i];
        hi = any ? std::max(hi, x[i]) : x[i];
        any = true;
    }
    return any ? hi - lo : -1.0;
}

std::string Underside_width_rule(double width) {
    if (width > 0 && width <= Underside_width_max) return "";
    return std::string(Underside_width_text) + "\r上部工下面の幅 ： " + (width < 0 ? std::string("下面の点なし") : m3(width) + "m");
}

std::string Joint_within_pile(int rows, int row, double tchange, double embed, double len) {
    // Both bounds are exclusive: with embed 0.5 and len 20, a joint at 12 passes while 0.5 and 20
    // are refused.
    if (!(tchange > 0) || (tchange > embed && tchange < len)) return "";
    const char* side = rows != 2 ? "" : row == 0 ? "(前杭側)" : "(後杭側)";
    return std::string(Joint_within_pile_text) + "\r" + side + "杭厚変化位置 ： " + m3(tchange) + "m　埋込長 ： " +
           m3(embed) + "m　杭長 ： " + m3(len) + "m";
}

namespace {

// A seismic coefficient to two decimals, a tie away from zero: the kh the
// calculation takes from the factors and the one the report prints.
double kh_two_decimals(double kh) {
    const double v = half_away::nearest_whole(std::fabs(kh) * 100.0) / 100.0;
    return kh < 0 ? -v : v;
}

// The one rule of both ways of giving kh: above 0 at two decimals.
bool kh_above_zero(double kh) { return kh_two_decimals(kh) > 0; }

}  // namespace

double Kh_of_factors(double regional, double ground, double importance) {
    return kh_two_decimals(regional * ground * importance);
}

std::string Kh_direct(double kh) {
    if (kh_above_zero(kh)) return "";
    return std::string(Kh_direct_text) + "\r設計震度 " + half_away::printed_text(kh, 3) + " → kh = 0.00";
}

std::string Kh_product(double regional, double ground, double importance) {
    // Only the product is rounded, not the factors: 0.1 x 0.2 x 0.2 = 0.004 becomes 0.00 and is
    // refused. The message gives it six decimals to keep it visible.
    if (kh_above_zero(regional * ground * importance)) return "";
    char detail[256];
    std::snprintf(detail, sizeof detail, "\r地域別震度 %s × 地盤種別係数 %s × 重要度係数 %s = %s → kh = 0.00",
                  half_away::printed_text(regional, 3).c_str(), half_away::printed_text(ground, 3).c_str(),
                  half_away::printed_text(importance, 3).c_str(),
                  half_away::printed_text(regional * ground * importance, 6).c_str());
    return std::string(Kh_product_text) + detail;
}

std::string Method_for_structure(int structure, int method) {
    return structure == 0 && method >= 2 ? Method_for_structure_text : "";
}

}  // namespace Input_ranges
