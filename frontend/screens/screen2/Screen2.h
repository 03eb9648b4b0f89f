// Screen 2, the wave conditions: the formula and range options, Goda's
// correction factors and one wave grid per formula on inner tab 0; the
// direct loads of inner tab 1 are hooks of Procs. The per-tide wave values
// travel through the working copy `Wk_wave_*` while the screen is shown.
#pragma once

#include <QPixmap>

#include <array>
#include <cstdint>

#include "Binders.h"
#include "Screen_table.h"

namespace tqr::grid {
class Input_grid;
}

namespace screens {

class Screens;

// The rows of tab_gm(1): both inner frames, the controls of inner tab 0.
std::vector<tqr::forms::Screen_row> screen2_rows();

// Range figure n = 0 .. 2 (img_gm3): the pressure range of range option n + 2
// (315 x 270 pixels); any other n gives an empty picture.
QPixmap range_figure(int n);
// The size of every range figure.
QSize range_figure_size();

struct Screen2 {
    explicit Screen2(Screens& s);
    Screen2(const Screen2&) = delete;
    Screen2& operator=(const Screen2&) = delete;

    Screens& s;
    std::array<double, 5> Wk_wave_h13{}, Wk_wave_h{}, Wk_wave_l{}, Wk_wave_t{}, Wk_wave_angle{},
        Wk_wave_hb_ground{};
    std::array<int16_t, 5> Wk_wave_lsw{}, Wk_wave_back{}, Wk_wave_uplift{}, Wk_wave_break{};
    int16_t Wk_wave_loading = 0;
    std::array<tqr::grid::Input_grid*, 3> OFLG_WV{};  // OFLG_WV1, OFLG_WV2, OFLG_WV3

    void Screen_load();
    void Screen_store();
    bool Screen_changed();

    void Wave_setup(tqr::grid::Input_grid& grid, int16_t f);
    void Wave_show(tqr::grid::Input_grid& grid, int16_t f);
    void Wave_read(tqr::grid::Input_grid& grid, int16_t f);

    void opt_gm3_Click(int16_t index);

    // The formula index of the formula option that is on: 0, 1, else 2.
    int16_t chosen_formula() const;

private:
    void copy_from_record();
    void copy_to_record();
    bool copy_differs() const;
    int16_t formula_code() const;
    int16_t range_code() const;

    // The grid shown before the last formula switch, read back into the
    // working copy when the user turns to another formula.
    int16_t shown_formula_ = -1;
    Rows lambda_;
};

void install_screen2(Screens& s);

}  // namespace screens
