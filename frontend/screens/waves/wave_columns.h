// The column layouts of the wave grids (screen 2) and the two limit-state
// wave grids (screen 4) by the wave formula index, and the cell conversions
// they share: numbers shown through their pattern (and read back with the
// screens' val_of), the two-state code columns through their fixed text.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Project_input.h"
#include "screen_numbers.h"

namespace tqr::grid {
class Input_grid;
}

namespace screens::wave_cells {

enum class What { hd, h13, brk, lsw, t, l, angle, hb_ground, count, back, uplift };

struct Column {
    What what;
    const char* header;
    const char* help;  // "" for none
};

// Columns 2 .. of the wave grid OFLG_WV1/2/3 of formula index f (0, 1,
// any other: 2); 0 is the tide name, 1 the tide level.
std::vector<Column> wave_columns(int16_t f);

// Columns 2 .. of OFLG_CWsg (0 is the tide name, 1 the tide level).
std::vector<Column> sg_columns(int16_t f);
// Columns 1 .. of OFLG_CWhg (0 is empty).
std::vector<Column> hg_columns(int16_t f);

// Row labels of the per-tide grids.
extern const char* const Tide_rows[4];

const char* list_of(What what);  // ColList text of a code column, else nullptr
// The record's field of a number column of the per-tide wave grids
// ("Wave_t"), nullptr for a code column or the counts.
const char* wave_field(What what);
// The record's field of a number column of a limit-state wave grid: the
// record's prefix and the value ("Hg_" and the period give "Hg_t"); empty
// for a code column.
std::string limit_field(const char* prefix, What what);
// Code 1 is the fixed text; any other code the other entry.
QString code_text(What what, int16_t code);
int16_t code_of(What what, const QString& text);

// Headers and column rules (choice list, or the number pattern: whole
// numbers for the occurrence counts) of columns first .. of a wave grid.
void put_columns(tqr::grid::Input_grid& grid, const std::vector<Column>& cols, int first);
// The control sized to the sum of its column widths and row heights.
void fit_to_cells(tqr::grid::Input_grid& grid);

// The working-copy fields behind the columns of one tide row i: a number
// column's value, a code column's code.
struct Tide_row_fields {
    std::function<double&(What, int)> number;
    std::function<int16_t&(What, int)> code;
};
// Rows 1 .. of the per-tide grids (one per tide of Tide_rows): the tide, its
// level, then the columns, numbers through "##0.000", codes through their
// fixed text.
void show_tide_rows(tqr::grid::Input_grid& grid, const std::vector<Column>& cols, const Arr<double, 5>& levels,
                    const Tide_row_fields& f);
// The columns, from column `first` on, read back into the fields; the tide
// and its level are never read.
void read_tide_rows(tqr::grid::Input_grid& grid, const std::vector<Column>& cols, int first,
                    const Tide_row_fields& f);

}  // namespace screens::wave_cells
