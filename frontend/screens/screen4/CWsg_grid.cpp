// The serviceability waves, one row per tide: CWsg_setup, CWsg_show,
// CWsg_read on the working copy Wk_CWsg.
#include "Input_grid.h"
#include "Screen4.h"
#include "Screens.h"
#include "frmMain.h"
#include "wave_columns.h"

namespace screens {

using namespace wave_cells;

namespace {

constexpr int Sg_tides = 4;
constexpr int Sg_first_column = 2;

double& number(CWsg_rec& r, What what, int i) {
    switch (what) {
        case What::hd: return r.Sg_h[i];
        case What::h13: return r.Sg_h13[i];
        case What::t: return r.Sg_t[i];
        case What::l: return r.Sg_l[i];
        case What::angle: return r.Sg_angle[i];
        default: return r.Sg_hb_ground[i];
    }
}

int16_t& code(CWsg_rec& r, What what, int i) { return what == What::brk ? r.Sg_break[i] : r.Sg_lsw[i]; }

Tide_row_fields fields(CWsg_rec& r) {
    return {[&r](What what, int i) -> double& { return number(r, what, i); },
            [&r](What what, int i) -> int16_t& { return code(r, what, i); }};
}

}  // namespace

void Screen4::CWsg_setup(tqr::grid::Input_grid& grid, int16_t f) {
    const std::vector<Column> cols = sg_columns(f);
    grid.Redraw(false);
    grid.ClearGrid();
    grid.HistoryKey(QStringLiteral("CWsg%1").arg(f));
    grid.RequireNumbers(true);
    grid.Rows(1 + Sg_tides);
    grid.Cols(Sg_first_column + static_cast<int>(cols.size()));
    grid.FixedCols(2);
    grid.FixedRows(1);
    grid.RowHeight(0, 600);
    grid.ColWidth(0, 1000);
    for (int c = 1; c < grid.Cols(); ++c) grid.ColWidth(c, 900);
    grid.CellText(0, 1, QStringLiteral("潮位(m)"));
    grid.ColFormat(1, QStringLiteral("#0.000"));
    put_columns(grid, cols, Sg_first_column);
    for (size_t k = 0; k < cols.size(); ++k) {
        const std::string field = limit_field("Sg_", cols[k].what);
        if (!field.empty()) keep_written_decimals(grid, Sg_first_column + static_cast<int>(k), field + "(0)");
    }
    // A value typed or pasted is held to its field's range for its tide.
    grid.cells().check_value = [this, cols](int row, int col, double value, const QString& typed) {
        const int k = col - Sg_first_column;
        const std::string field =
            k >= 0 && k < static_cast<int>(cols.size()) ? limit_field("Sg_", cols[static_cast<size_t>(k)].what) : std::string();
        if (field.empty() || row < 1 || row > Sg_tides) return QString();
        return field_refusal(s.prj, field + "(" + std::to_string(row - 1) + ")", value, typed);
    };
    grid.HelpPanel(s.win.StatusBar1_panel1);
    grid.ShowHelp(true);
    grid.SetupValue(4);
    grid.ColAlign(0, 4);
    // The same switch column in every layout: its texts lock period or length.
    grid.LockRule(5, 4, QStringLiteral("直接入力"));
    grid.LockRule(6, 4, QStringLiteral("Ｔ→Ｌ"));
    grid.GridKey(QStringLiteral("CWsg"));
    // Messages name the grid of the two on the tab by the label above it.
    grid.Caption(QStringLiteral("波条件〔使用限界用〕"));
    fit_to_cells(grid);
    show_every_column(grid, s.form.runtime(), false);  // its four tides are all in view
    grid.Redraw(true);
}

void Screen4::CWsg_show(tqr::grid::Input_grid& grid, int16_t f) {
    CWsg_setup(grid, f);
    grid.Redraw(false);
    show_tide_rows(grid, sg_columns(f), s.prj.inp.Tide_level, fields(Wk_CWsg));
    grid.Redraw(true);
}

// Columns 0 and 1 (the tide and its level) are never read.
void Screen4::CWsg_read(tqr::grid::Input_grid& grid, int16_t f) {
    grid.Redraw(false);
    grid.CommitEdit();
    read_tide_rows(grid, sg_columns(f), Sg_first_column, fields(Wk_CWsg));
    grid.Redraw(true);
}

}  // namespace screens
