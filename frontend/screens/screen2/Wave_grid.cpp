// The three wave grids of screen 2, one per formula: Wave_setup, Wave_show
// and Wave_read on the working copy.
#include "Input_grid.h"
#include "Project_input.h"
#include "Screen2.h"
#include "Screens.h"
#include "frmMain.h"
#include "wave_columns.h"

namespace screens {

using namespace wave_cells;

namespace {

constexpr int Tides = 4;
constexpr int First_column = 2;

double& number(Screen2& w, What what, int i) {
    switch (what) {
        case What::hd: return w.Wk_wave_h[i];
        case What::h13: return w.Wk_wave_h13[i];
        case What::t: return w.Wk_wave_t[i];
        case What::l: return w.Wk_wave_l[i];
        case What::angle: return w.Wk_wave_angle[i];
        default: return w.Wk_wave_hb_ground[i];
    }
}

int16_t& code(Screen2& w, What what, int i) {
    switch (what) {
        case What::brk: return w.Wk_wave_break[i];
        case What::lsw: return w.Wk_wave_lsw[i];
        case What::back: return w.Wk_wave_back[i];
        default: return w.Wk_wave_uplift[i];
    }
}

Tide_row_fields fields(Screen2& w) {
    return {[&w](What what, int i) -> double& { return number(w, what, i); },
            [&w](What what, int i) -> int16_t& { return code(w, what, i); }};
}

}  // namespace

void Screen2::Wave_setup(tqr::grid::Input_grid& grid, int16_t f) {
    const std::vector<Column> cols = wave_columns(f);
    grid.Redraw(false);
    grid.ClearGrid();
    // The waves of the tides are one history across visits of the screen
    // (while the formula's columns stand).
    grid.HistoryKey(QStringLiteral("Wave%1").arg(f));
    grid.RequireNumbers(true);
    grid.Rows(1 + Tides);
    grid.Cols(First_column + static_cast<int>(cols.size()));
    grid.FixedCols(2);
    grid.FixedRows(1);
    grid.RowHeight(0, 600);
    grid.ColWidth(0, 1000);
    for (int c = 1; c < grid.Cols(); ++c) grid.ColWidth(c, 900);
    grid.CellText(0, 1, QStringLiteral("潮位(m)"));
    grid.ColFormat(1, QStringLiteral("#0.000"));
    put_columns(grid, cols, First_column);
    // A value typed or pasted is held to its field's range for its tide.
    grid.cells().check_value = [this, cols](int row, int col, double value, const QString& typed) {
        const int k = col - First_column;
        const char* field = k >= 0 && k < static_cast<int>(cols.size()) ? wave_field(cols[static_cast<size_t>(k)].what) : nullptr;
        if (!field || row < 1) return QString();
        return field_refusal(s.prj, std::string(field) + "(" + std::to_string(row - 1) + ")", value, typed);
    };
    // The trough study locks the uplift when it is not made.
    if (f == 0 || f == 1)
        grid.LockRule(9, 8, QStringLiteral("検討せず"));
    else
        grid.LockRule(8, 7, QStringLiteral("検討せず"));
    grid.HelpPanel(s.win.StatusBar1_panel1);
    grid.ShowHelp(true);
    grid.SetupValue(4);
    grid.ColAlign(0, 4);
    grid.LockRule(5, 4, QStringLiteral("直接入力"));
    grid.LockRule(6, 4, QStringLiteral("Ｔ→Ｌ"));
    grid.GridKey(QStringLiteral("Wave%1").arg(f));
    fit_to_cells(grid);
    grid.Redraw(true);
}

void Screen2::Wave_show(tqr::grid::Input_grid& grid, int16_t f) {
    Wave_setup(grid, f);
    grid.Redraw(false);
    show_tide_rows(grid, wave_columns(f), s.prj.inp.Tide_level, fields(*this));
    grid.Redraw(true);
    for (int g = 0; g < 3; ++g)
        if (OFLG_WV[g] == &grid) shown_formula_ = static_cast<int16_t>(g);
}

// Columns 0 and 1 are never read; arrays the layout lacks keep their values.
void Screen2::Wave_read(tqr::grid::Input_grid& grid, int16_t f) {
    grid.Redraw(false);
    grid.CommitEdit();
    read_tide_rows(grid, wave_columns(f), First_column, fields(*this));
    grid.Redraw(true);
}

}  // namespace screens
