// The limit-state wave grids in view across all their columns.
#include <QStyle>

#include "Form_runtime.h"
#include "Input_grid.h"
#include "Screen4.h"

namespace screens {

// Its frame's layout gives the grid at least the width of all its columns
// (and of the bar that scrolls its rows, where it has more rows than it
// shows), so the last ones ("hbでの地盤高", the occurrences) are in view
// without scrolling.
void show_every_column(tqr::grid::Input_grid& grid, const tqr::forms::Form_runtime& rt, bool row_scroll_bar) {
    int width = 2 * grid.frameWidth();
    if (row_scroll_bar) width += grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    for (int c = 0; c < grid.Cols(); ++c) width += rt.to_pixels_x(grid.ColWidth(c));
    grid.setMinimumWidth(width);
}

}  // namespace screens
