/*
 * Applies a column list to a wave grid's header row and column rules, and sizes the control to its
 * cells.
 */
#include "Input_grid.h"
#include "wave_columns.h"

namespace screens::wave_cells {

void put_columns(tqr::grid::Input_grid& grid, const std::vector<Column>& cols, int first) {
    for (size_t k = 0; k < cols.size(); ++k) {
        const int c = first + static_cast<int>(k);
        grid.CellText(0, c, QString::fromUtf8(cols[k].header));
        // A null list means a number column, which gets a pattern instead of choices.
        if (const char* list = list_of(cols[k].what)) {
            grid.ColFormat(c, QString());
            grid.ColKind(c, 1);
            grid.ColList(c, QString::fromUtf8(list));
        } else {
            grid.ColFormat(c, cols[k].what == What::count ? QStringLiteral("#######0") : QStringLiteral("#0.000"));
        }
        grid.ColHelp(c, QString::fromUtf8(cols[k].help));
    }
}

// Sums the widths and heights as they stand, header row included, so run it after they are set.
void fit_to_cells(tqr::grid::Input_grid& grid) {
    int width = 0, height = 0;
    for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
    for (int r = 0; r < grid.Rows(); ++r) height += grid.RowHeight(r);
    grid.ControlWidth(width + 110);
    grid.ControlHeight(height + 112);
}

}  // namespace screens::wave_cells
