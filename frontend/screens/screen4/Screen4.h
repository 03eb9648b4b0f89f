// Screen 4, the curtain wall: shape and reinforcement on inner tab 0, the
// section figure on inner tab 1, the limit-state waves, crack method and
// chloride check on inner tab 2. The two limit-state records travel whole
// through the working copies `Wk_CWhg` and `Wk_CWsg`, so that fields a
// grid layout lacks go back into the record as they came.
#pragma once

#include <QPixmap>

#include <cstdint>

#include "Binders.h"
#include "Project_input.h"
#include "Screen_table.h"

namespace tqr::grid {
class Input_grid;
}
namespace tqr::forms {
class Form_runtime;
}

namespace screens {

class Screens;

// The rows of tab_gm(3): the inner frames with their controls.
std::vector<tqr::forms::Screen_row> screen4_rows();

// Picture n = 1 .. 5 of `ImageList2`: the section of shape Type-n with its
// dimension letters (241 x 169 pixels); any other n gives an empty picture.
QPixmap ImageList2(int n);

// Makes `grid` at least as wide as all its columns, with the bar that
// scrolls its rows when `row_scroll_bar`.
void show_every_column(tqr::grid::Input_grid& grid, const tqr::forms::Form_runtime& rt, bool row_scroll_bar);

// The fatigue grid shows at most this many waves (the record holds 21).
constexpr int CWhg_grid_waves = 15;

struct Screen4 {
    explicit Screen4(Screens& s);
    Screen4(const Screen4&) = delete;
    Screen4& operator=(const Screen4&) = delete;

    Screens& s;
    CWhg_rec Wk_CWhg{};
    CWsg_rec Wk_CWsg{};
    tqr::grid::Input_grid* OFLG_CWsg = nullptr;
    tqr::grid::Input_grid* OFLG_CWhg = nullptr;

    void Screen_load();
    void Screen_store();
    bool Screen_changed();
    void Chloride_show();

    void CWsg_setup(tqr::grid::Input_grid& grid, int16_t f);
    void CWsg_show(tqr::grid::Input_grid& grid, int16_t f);
    void CWsg_read(tqr::grid::Input_grid& grid, int16_t f);
    void CWhg_setup(tqr::grid::Input_grid& grid, int16_t f);
    void CWhg_show(tqr::grid::Input_grid& grid, int16_t f);
    // `tell`: an occurrence beyond 32 bits is refused with a message (the
    // store); the compare reads the same cells silently.
    void CWhg_read(tqr::grid::Input_grid& grid, int16_t f, bool tell = true);

    void opt_gm7_Click(int16_t index);
    void opt_gm71_Click(int16_t index);
    void opt_gm72_Click(int16_t index);
    void opt_gm15_Click(int16_t index);

private:
    int16_t formula_index() const;
    void make_grids();
    void apply_option_rules();
    Rows shape_rows();      // inner tab 0, compared and stored by the Part's steps
    Rows limit_rows();      // txt_gm14 7..9 into CWhg_data after the whole copy
    Rows chloride_rows();   // txt_gm15 6..9 and opt_gm15 into CWsg_data after the whole copy
    bool grids_differ() const;

    Rows shape_;
    Rows limit_;
    Rows chloride_;
};

// Makes screen 4's part (held by the screens) and plugs it into the branch
// and the option hooks.
void install_screen4(Screens& s);

}  // namespace screens
