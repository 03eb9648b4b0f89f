// show_tide_rows and read_tide_rows: the rows of the per-tide wave grids of
// screens 2 and 4, each screen giving the working copy behind the columns.
#include <QStringList>

#include "Input_grid.h"
#include "wave_columns.h"

namespace screens::wave_cells {

namespace {
constexpr int Tides = 4;
}

void show_tide_rows(tqr::grid::Input_grid& grid, const std::vector<Column>& cols, const Arr<double, 5>& levels,
                    const Tide_row_fields& f) {
    for (int i = 0; i < Tides; ++i) {
        QStringList cells{QString::fromUtf8(Tide_rows[i]), shown(levels[i], "##0.000")};
        for (const Column& c : cols)
            cells << (list_of(c.what) ? code_text(c.what, f.code(c.what, i)) : shown(f.number(c.what, i), "##0.000"));
        grid.RowText(i + 1, cells.join(QLatin1Char('\t')));
    }
}

void read_tide_rows(tqr::grid::Input_grid& grid, const std::vector<Column>& cols, int first,
                    const Tide_row_fields& f) {
    for (int i = 0; i < Tides; ++i) {
        for (size_t k = 0; k < cols.size(); ++k) {
            const QString text = grid.CellText(i + 1, first + static_cast<int>(k));
            if (list_of(cols[k].what))
                f.code(cols[k].what, i) = code_of(cols[k].what, text);
            else
                f.number(cols[k].what, i) = val_of(text);
        }
    }
}

}  // namespace screens::wave_cells
