// The order rules of the section's levels, beside the range table: each
// level lies where the others leave it room. The run's input checks and the
// calculation engine's reader apply the same rules, with the same words, so
// a section turned upside down never reaches the calculation.
#pragma once

#include <string>

namespace Input_ranges {

// The rules' words (CP932), each naming what to enter.
inline constexpr const char* Top_above_bottom_text = "上部工天端高は上部工下面高より高い値を入力して下さい";
inline constexpr const char* Mound_above_seabed_text = "マウンド天端高は地盤高以上の値を入力して下さい（マウンドがないときは 0）";
inline constexpr const char* Plate_above_mound_text = "カーテン版の下端位置がマウンド高よりも低い位置に設定されています";

// Each rule on the levels as written (elevations, m): "" when it holds,
// else its words.
// The superstructure top above its bottom.
std::string Top_above_bottom(double top, double bottom);
// A mound top (0 for none) not below the seabed.
std::string Mound_above_seabed(double mound, double seabed);
// The curtain plate's bottom not below the mound top; without a mound (a
// top of 0) the seabed is its top, as the calculation takes it.
std::string Plate_above_mound(double plate_bottom, double mound, double seabed);

// Rules that a field keeps with its neighbours on its own screen.
inline constexpr const char* Corrosion_start_text = "腐食速度の開始位置が上部工下面高と一致しません";
inline constexpr const char* Corrosion_start_front_text = "腐食速度の開始位置(前杭側)が上部工下面高と一致しません";
inline constexpr const char* Corrosion_start_rear_text = "腐食速度の開始位置(後杭側)が上部工下面高と一致しません";
inline constexpr const char* Other_force_text = "その他外力の入力が正しくありません";
inline constexpr const char* Curtain_plate_size_text = "カーテン版の高さと幅は 0 より大きい値を入力して下さい";

// The corrosion zones of pile row `row` (of `rows`) start at the
// superstructure bottom (within 0.1 mm), and there is at least one.
std::string Corrosion_start(int rows, int row, int zones, double first_top, double bottom);

// The curtain plate's section is its height a times its width c, and the
// ratio type (type 1) divides its widths by the ratio n: each above 0.
std::string Curtain_plate_size(int type, double a, double c, double n);

// The other force of situation k (0 wave, 1 earthquake) has a name exactly
// when it has a force: the words with the situation and the values, or "".
std::string Other_force_named(int k, bool named, double v, double h);

// The head of a pile row, with its half width along the superstructure's
// underside, inside the underside: the pile-head checks take the edge
// distances to its front and rear ends, and a head outside the concrete has
// no embedment. The words name the end it leaves.
inline constexpr const char* Pile_head_front_text = "前杭の杭頭が上部工の前面からはみ出しています";
inline constexpr const char* Pile_head_rear_text = "後杭の杭頭が上部工の後面からはみ出しています";
inline constexpr const char* Pile_head_one_rear_text = "杭の杭頭が上部工の後面からはみ出しています";

// Row `row` of `rows`, its centre x from the underside's front end, its
// half width along the underside `half` (d / 2 / cos of its angle), the
// underside `width` long (m). The front row keeps clear of the front end,
// the last of the rear end: "" when it does, else the words with the values
// and what to change.
std::string Pile_head_inside(int rows, int row, double x, double half, double width);

// The sheet-pile methods (Chang's method, the C- and S-type ground) serve
// the free-standing steel pipe sheet pile only; the curtain-type breakwater
// (structure 0) takes the displacement method or the frame.
inline constexpr const char* Method_for_structure_text =
    "カーテン式防波堤の計算方法は変位法またはフレーム計算を選んで下さい（チャンの方法とＣ型地盤・Ｓ型地盤は自立鋼管矢板の計算方法です）";

// Structure `structure` (0 curtain type, 1 free-standing) with calculation
// method `method` (0 displacement, 1 frame, 2 Chang, 3 C-type, 4 S-type).
std::string Method_for_structure(int structure, int method);

// The superstructure's underside is the span of its outline points on the
// underside's elevation, from the leftmost to the rightmost: the pile rows
// stand within it and the calculation turns the outline to start at its
// leftmost point. Wider than 100 m is no superstructure of a breakwater's
// cross-section (the calculation stops there).
inline constexpr double Underside_width_max = 100.0;  // m
inline constexpr const char* Underside_width_text =
    "上部工の構成点で上部工下面の高さにある点の幅（x の最大－最小）が 0 より大きく 100 m 以下になりません";

// The underside's width from the outline points: x and the height above
// the underside (m) of each of `n` points; -1 when no point lies on it.
double Underside_width(const double* x, const double* height, int n);

// "" when the width is above 0 and at most 100 m, else the words with it.
std::string Underside_width_rule(double width);

// A joint (the wall's thickness change, given from the pile head) lies on
// the pile below its part embedded in the superstructure and above its
// tip: the pile's elements end at the tip, and a change beyond it has no
// element to take the thinner wall.
inline constexpr const char* Joint_within_pile_text = "杭厚変化位置は埋込長より大きく杭長より小さい値を入力して下さい";

// Row `row` of `rows`: "" when the joint `tchange` (0 for none) lies
// within (embed, len), else the words with the values (m).
std::string Joint_within_pile(int rows, int row, double tchange, double embed, double len);

// The design seismic coefficient as the product of its factors: the
// calculation takes kh = regional x ground type x importance to two decimals
// (half away from zero). A product that rounds to 0.00 would drop the
// earthquake cases of a tide studied in earthquake without a word, as a
// factor of 0 is refused for.
inline constexpr const char* Kh_product_text =
    "設計震度（地域別震度×地盤種別係数×重要度係数）が小数 2 桁で 0.00 になります。積が 0.005 以上になるように係数を入力して下さい";

// The seismic coefficient the factors give, as the calculation rounds it.
double Kh_of_factors(double regional, double ground, double importance);

// "" when the product of the three factors rounds to more than 0, else the
// words with the factors and the product.
std::string Kh_product(double regional, double ground, double importance);

// The seismic coefficient given directly is held to the same rule: the
// report prints kh to two decimals, and a kh that prints 0.00 would run an
// earthquake case the report says has none.
inline constexpr const char* Kh_direct_text =
    "設計震度（直接入力）が小数 2 桁で 0.00 になります。0.005 以上の値を入力して下さい";

// "" when kh, given directly, rounds to more than 0 at two decimals, else the
// words with the value.
std::string Kh_direct(double kh);

}  // namespace Input_ranges
