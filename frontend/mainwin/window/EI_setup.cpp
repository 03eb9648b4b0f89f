/*
 * Lays out a section-property grid with unit headings in row 0 and sizes the control to its cells.
 */
#include "Input_grid.h"
#include "frmEIsgn.h"

void EI_setup(tqr::grid::Input_grid& grid) {
    grid.Cols(5);
    grid.Rows(7);
    grid.ColWidth(0, 300);
    // Starting at 100 leaves the control that much larger than its summed cells.
    int width = 100, height = 100;
    for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
    for (int r = 0; r < grid.Rows(); ++r) height += grid.RowHeight(r);
    grid.ControlWidth(width);
    grid.ControlHeight(height);
    grid.CellText(0, 1, QStringLiteral("A(cm2)"));
    grid.CellText(0, 2, QStringLiteral("I(cm4)"));
    grid.CellText(0, 3, QStringLiteral("Z(cm3)"));
    grid.CellText(0, 4, QStringLiteral("r(cm)"));
}
