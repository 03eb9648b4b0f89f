// Inner tab 1 of screen 2, the loads given directly on the superstructure:
// one table per load case, the case list with its navigation buttons, the
// range hint, the table check and the lock of the window while the table is
// wrong. The case shown is always the list's chosen entry, by its index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tqr::grid {
class Input_grid;
}

namespace screens {

// The direct-load grid's value columns: header and help sentence (the help
// set lists them too).
inline constexpr int GPow_value_cols = 4;
struct GPow_column {
    const char* header;
    const char* help;
};
extern const GPow_column GPow_columns[GPow_value_cols];

class Screens;

struct Direct_loads {
    explicit Direct_loads(Screens& s);
    Direct_loads(const Direct_loads&) = delete;
    Direct_loads& operator=(const Direct_loads&) = delete;

    Screens& s;
    tqr::grid::Input_grid* GridofGPow = nullptr;  // element 0

    void GPow_caselist();
    void GPow_range();
    void GPow_setup(tqr::grid::Input_grid& grid);
    void GPow_show(tqr::grid::Input_grid& grid, int16_t c);
    void GPow_read(tqr::grid::Input_grid& grid, int16_t c);
    // True when the grid's rows in use differ from the table of case c.
    bool GPow_differs(tqr::grid::Input_grid& grid, int16_t c) const;
    void Cbo_gm18_Click();
    void Cmd_gm18_Click(int16_t index);
    void GridofGPow_Changed(int16_t index);
    void GPow_check(int16_t index, int16_t& err);
    void GPow_lock(int16_t flag);
    // Check, then lock and clear the figure, or unlock and draw it.
    void follow_up(int16_t index);

private:
    // Set while the code itself chooses a list entry: no case switch then.
    bool choosing_ = false;
    // Set while a rebuilt list chooses its first entry: the table is shown
    // without its check, which the screen's load makes when it shows it, so
    // a store of screen 1 neither locks the window nor shows a message.
    bool rebuilding_ = false;
    void choose_entry(int i);
};

void install_direct_loads(Screens& s);

}  // namespace screens
