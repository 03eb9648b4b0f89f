// Page texts shared by the bearing-capacity template writers: a text page
// built line by line, the legend lines of the driven and road-bridge sets,
// the weight block and the tables of the skin-friction layers.
#pragma once

#include <string>
#include <vector>

#include "report.h"

namespace sij {

using Lines = std::vector<std::string>;

inline void blank(Lines& l, int n = 1) { l.insert(l.end(), n, std::string()); }
inline void add(Lines& l, std::initializer_list<const char*> texts) {
    for (const char* t : texts) l.emplace_back(t);
}
inline void add(Lines& l, const Lines& more) { l.insert(l.end(), more.begin(), more.end()); }

// A text page whose count line is the number of its lines.
void write_text(const char* name, const Lines& lines);

// Legend lines of the driven and road-bridge sets.
inline constexpr const char* LG_RU = "   Ru : 杭の極限支持力                             (kN)";
// The legend names a capacity, in kN.
inline constexpr const char* LG_RA = "   Ra : 杭の許容支持力                             (kN)";
inline constexpr const char* LG_N = "   N  : 杭の先端地盤のN値                                 ";
inline constexpr const char* LG_ALPHA = "   α : 閉塞率";
inline constexpr const char* LG_QD = "   qd : 杭先端で支持する単位面積当たりの極限支持力 (kN/m$U2$Z)";
inline constexpr const char* LG_AP = "   Ap : 杭の先端面積                               (m$U2$Z)";
inline constexpr const char* LG_AS = "   As : 杭の周表面積      As = U・Li               (m$U2$Z)";
inline constexpr const char* LG_U_PIPE = "   U  : 杭の周長           U = π・B               (m)";
inline constexpr const char* LG_B_PIPE = "   B  : 杭径                                       (m)";
inline constexpr const char* LG_U_H = "   U  : 杭の周長           U = 2・( H + B )        (m)";
inline constexpr const char* LG_H_H = "   H  : H鋼の高さ                                  (m)";
inline constexpr const char* LG_B_H = "   B  : H鋼の幅                                    (m)";
inline constexpr const char* LG_LI = "   Li : 層の厚さ                                   (m)";
inline constexpr const char* LG_NI = "   Ni : 砂質土層内の平均N値                               ";
// The same with the cap of the static formulas, where the page does not say it elsewhere.
inline constexpr const char* LG_NI_CAP = "   Ni : 砂質土層内の平均N値 (50 を上限とする)";
inline constexpr const char* LG_CAI = "   Cai: 粘性土層内の平均付着力                     (kN/m$U2$Z)";
inline constexpr const char* LG_TAU = "   τi: スリップレイヤー工法による杭の周面摩擦力   (kN/m$U2$Z)";
inline constexpr const char* LG_W = "   W  : 杭の自重                                   (kN)";
inline constexpr const char* LG_F = "   F  : 安全率                                            ";

// The U and B lines of a steel pipe, or U, H and B of an H-section.
Lines pile_type_lines(bool h_section);
// Ra = Ru / F, and Ra = W + Ru / F.
Lines push_fraction();
Lines pull_fraction();
// How W is figured: eleven lines; `lead` blanks before "ただし" (3 or 1).
Lines weight_block(int lead);

// The skin-friction table head (CW_SIJ02 or CW_SIJ52) with the cells of its
// second and third rows, and the layer and totals rows CW_SIJ03, CW_SIJ04.
void write_layer_head(const char* name, const char* row2, const char* row3);
void write_layer_rows();

// A note on stderr that lets the run go on, in the form of the fatal stop's.
void warn(const std::string& text);
// Labels of a load case: the situation by jisin, the side by jisin and kind
// (empty for a side outside the four).
const char* situation(int jisin);
const char* side(int jisin, int kind);

// The formula sets by installation method.
// The fewest decimals, two to four, that carry a closure ratio as the
// calculation took it: a typed 1.00, the 0.375 of an open pipe 1.875 D in
// the bearing layer, the 0.3125 of 1.5625 D (taken to four decimals).
int alpha_decimals(double alpha);

// The fewest decimals, from `least` to `most`, that carry a value as the
// calculation holds it (a corroded 424.9 mm as 0.4249 m); `most` where
// none does.
int carried_decimals(double v, int least, int most);

// The decimals of the tip of a row on its Ru page: the width B (a pipe's
// diameter, an H-section's height H, slot 00), an H-section's flange width
// (slot 20), the perimeter U and the tip area Ap. A steel pipe's U and Ap
// are worked at three decimals, and its diameter takes the decimals from
// which both recompute (π x 1.598 = 5.020 where U is 5.019 of 1.5976). An
// H-section's U = 2 (H + B) and Ap = H x B are worked from the corroded H
// and B themselves: H, B and U are printed with the digits they carry, and
// Ap with the fewest from `ap_least` at which it and the formula of the
// page recompute (598.20 mm printed 0.598 gave U 2.393 and Ap 0.3578 for
// 2.3928 and 0.35784, and Ru 6386.2 from the page where it is 6385.8).
struct TipDigits {
    int width = 3, b = 3, u = 3, ap = 3;
};

inline constexpr int TIP_MOST = 6;   // a width in metres to the micrometre
inline constexpr int AREA_MOST = 8;  // an H x B of two such widths, to what Ru needs

inline constexpr double TIP_PI = 3.141592653589793;

// result(ap, u): the page's formula from Ap and U as printed; value, its
// result as the page prints it at `decimals` (none where ap is 0).
template <class F>
TipDigits tip_digits(bool h_section, double width, double b, double u, double ap, int ap_least, F result, double value,
                     int decimals) {
    TipDigits d;
    if (!h_section) {
        d.ap = 3;
        const int w = rep_operand_decimals(
            [&](int n) {
                const double bp = half_away::printed(width, n);
                const bool area = ap <= 0.0 || half_away::printed(TIP_PI * bp * bp / 4.0, 3) == half_away::printed(ap, 3);
                return area ? TIP_PI * bp : -1.0;
            },
            u, 3, 3, TIP_MOST + 1);
        d.width = d.b = w > TIP_MOST ? 3 : w;  // no decimals give it: the value as it stands
        return d;
    }
    d.u = carried_decimals(u, 3, TIP_MOST);
    const int w = rep_operand_decimals(
        [&](int n) { return 2.0 * (half_away::printed(width, n) + half_away::printed(b, n)); }, u, d.u, 3, TIP_MOST + 1);
    d.width = d.b = w > TIP_MOST ? 3 : w;  // no decimals give it: the values as they stand
    if (!(ap > 0.0)) return d;
    const double hp = half_away::printed(width, d.width), bp = half_away::printed(b, d.b);
    const double up = half_away::printed(u, d.u);
    const int a = rep_operand_decimals(
        [&](int n) {
            const double app = half_away::printed(ap, n);
            const bool area = half_away::printed(hp * bp, n) == app;
            return area ? result(app, up) : -1e30;
        },
        value, decimals, ap_least, AREA_MOST + 1);
    d.ap = a > AREA_MOST ? ap_least : a;
    return d;
}

void make_pfm_sij1(const Report& rp);
void make_pfm_sij2(const Report& rp);
void make_pfm_sij3(const Report& rp);

}  // namespace sij
