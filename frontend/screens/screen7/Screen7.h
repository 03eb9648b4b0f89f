// Screen 7, the soil conditions: one soil-layer grid per pile side on its
// two inner tabs, the cohesion reference level of each side, the C-type /
// S-type ground coefficient, the copy of a side's layers to the other, and
// the working copies of both soil records that the grids and boxes edit
// while the screen is shown.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Project_input.h"
#include "Screen_table.h"

namespace tqr::grid {
class Input_grid;
}

namespace screens {

class Screens;
struct Branch;

// The rows of screen 7 (tab control tab_gm(6)) inside its two inner frames.
std::vector<tqr::forms::Screen_row> screen7_rows();

inline constexpr int Doso_rows = 16;  // the header and 15 layer rows
inline constexpr int Doso_cols = 9;
inline constexpr int Doso_layer_rows = Doso_rows - 1;
// The grid's headers and column help sentences (the help set lists them too).
extern const char* const Doso_headers[Doso_cols];
extern const char* const Doso_help[Doso_cols];
inline constexpr char Doso_friction_list[] = "支○負×|支○負○|支持地盤|支×負×|支×負○";
inline constexpr char Doso_method_list[] = "1|2|3|4|5|6";

class Screen7 {
public:
    explicit Screen7(Screens& s);
    ~Screen7();
    Screen7(const Screen7&) = delete;
    Screen7& operator=(const Screen7&) = delete;

    // Puts screen 7's branch into the screens (again after a test replaced
    // it with a double).
    void install();
    Branch branch();

    void Doso_setup(tqr::grid::Input_grid& grid);
    void Doso_show(tqr::grid::Input_grid& grid, int16_t side);
    void Doso_read(tqr::grid::Input_grid& grid, int16_t side);
    void cmd_gm17_Click(int16_t index);
    // The cohesion reference level follows every change of its box.
    void txt_gm10_Change(int16_t index);
    void txt_gm16_Change(int16_t index);

    std::array<tqr::grid::Input_grid*, 2> OFLG_Doso{};
    std::array<Doso_rec, 3> Wk_doso{};

private:
    bool soil_differs();
    // Txt_gmd(0) "2.5" and (1) "3.5", small and raised after the first and
    // the second "kN/m" of opt_gm16(0)'s caption, fixed texts.
    void place_exponents();
    Screens& s_;
};

}  // namespace screens
