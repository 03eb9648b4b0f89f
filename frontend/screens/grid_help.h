// The columns of the input grids for the help set: each grid's columns with
// their units, the values the input checks take (the range table the checks
// and the calculation's reader use) and the rules of the column (the
// decimals the document keeps, the rows where a cell takes no input, the
// rules between rows).
#pragma once

#include <QString>

#include <vector>

namespace screens {

struct Grid_column_help {
    QString header;  // as the grid's header row shows it
    QString unit;    // "" when the value has none
    QString values;  // the values taken, with the bounds' sources; "" for a choice
    QString rules;   // help sentence and rules, "\r" between
};

struct Grid_help {
    int screen;  // 0 .. 8, as the screens' tables are
    int tab;     // the inner tab's page index
    QString grid;
    std::vector<Grid_column_help> columns;
    QString rows;  // the rules between rows
};

std::vector<Grid_help> grid_help();

}  // namespace screens
