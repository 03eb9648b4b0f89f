// Screen 3, the superstructure: two unit weights and the outline as a list
// of points in the vertex grid, kept in the working list `Wk_jbk_*` that
// the grid's change event updates and the figure draws from. The store
// normalises the list: it starts at (0, 0) and runs clockwise.
#pragma once

#include <array>
#include <cstdint>

#include "Binders.h"
#include "Screen_table.h"

namespace tqr::grid {
class Input_grid;
}

namespace screens {

class Screens;

std::vector<tqr::forms::Screen_row> screen3_rows();

// Points the grid holds (the record has room for 51).
constexpr int Jbk_grid_points = 50;

// The vertex grid's columns: the point's number, X, Y; their headers and
// the help of X and Y.
constexpr int Jbk_cols = 3;
extern const char* const Jbk_headers[Jbk_cols];
extern const char* const Jbk_help;

struct Screen3 {
    explicit Screen3(Screens& s);
    Screen3(const Screen3&) = delete;
    Screen3& operator=(const Screen3&) = delete;

    Screens& s;
    int16_t Wk_jbk_n = 0;
    std::array<double, 51> Wk_jbk_x{}, Wk_jbk_y{};
    tqr::grid::Input_grid* OFLG_Jbk = nullptr;

    void Screen_load();
    void Screen_store();
    bool Screen_changed();

    void Jobuko_setup(tqr::grid::Input_grid& grid);
    void Jobuko_show(tqr::grid::Input_grid& grid);
    void Jobuko_read(tqr::grid::Input_grid& grid);
    void Jobuko_check();
    void OFLG_Jbk_Changed();
    void Jobuko_clockwise();

private:
    Rows gamma_;
};

void install_screen3(Screens& s);

}  // namespace screens
