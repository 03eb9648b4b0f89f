// The vertex grid of the superstructure outline: Jobuko_setup, Jobuko_show,
// Jobuko_read and its change event.
#include "Form_runtime.h"
#include "Input_ranges.h"
#include "Input_grid.h"
#include "Project_input.h"
#include "Screen3.h"
#include "Screens.h"
#include "frmMain.h"
#include "wave_columns.h"

namespace screens {

const char* const Jbk_headers[Jbk_cols] = {"", "X(m)", "Y(m)"};
const char* const Jbk_help =
    "上部工構成点座標を入力します。開始点は必ず[0.000,0.000]の点を指定し、右回りで入力します（最大２０点）";

namespace {

// A value typed or pasted is held to its field's range. Y is measured from
// the superstructure's underside; the document holds, and the range bounds,
// its elevation Y + b, which the message gives beside what was typed.
QString point_refusal(const Project& prj, int row, int col, double value, const QString& typed) {
    if (row < 1 || col < 1 || col >= Jbk_cols) return {};
    const std::string point = "(" + std::to_string(row - 1) + ")";
    if (col == 1) return field_refusal(prj, "Jbk_x" + point, value, typed);
    const double elevation = value + prj.inp.Level[1];
    return field_refusal(prj, "Jbk_y" + point, elevation,
                         QStringLiteral("%1（標高 %2）").arg(typed, QString::fromStdString(Input_ranges::Shown(elevation))));
}

}  // namespace

void Screen3::Jobuko_setup(tqr::grid::Input_grid& grid) {
    grid.Redraw(false);
    grid.ClearGrid();
    grid.HistoryKey(QStringLiteral("Jbk"));
    // Its rows are a numbered list: the user inserts and deletes rows.
    grid.RowList(true);
    grid.NumberRows(true);
    // The points run down to the first empty X.
    grid.KeyColumn(1, Jbk_grid_points);
    grid.RequireNumbers(true);
    grid.Cols(Jbk_cols);
    grid.Rows(1 + Jbk_grid_points);
    grid.ColWidth(0, 500);
    for (int c = 1; c < grid.Cols(); ++c) grid.ColWidth(c, 900);
    for (int c = 1; c < Jbk_cols; ++c) {
        grid.CellText(0, c, QString::fromUtf8(Jbk_headers[c]));
        grid.ColFormat(c, QStringLiteral("#0.000"));
        grid.ColHelp(c, QString::fromUtf8(Jbk_help));
    }
    keep_written_decimals(grid, 1, "Jbk_x(0)");
    keep_written_decimals(grid, 2, "Jbk_y(0)");
    grid.cells().check_value = [this](int row, int col, double value, const QString& typed) {
        return point_refusal(s.prj, row, col, value, typed);
    };
    grid.HelpPanel(s.win.StatusBar1_panel1);
    grid.ShowHelp(true);
    grid.SetupValue(4);
    grid.ColAlign(0, 4);
    grid.SetupCall(true, 0);
    grid.GridKey(QStringLiteral("Jobuko"));
    int width = 0, height = 0;
    for (int c = 0; c < grid.Cols(); ++c) width += grid.ColWidth(c);
    for (int r = 0; r <= 20; ++r) height += grid.RowHeight(r);  // the header and 20 points in view
    grid.ControlWidth(width + 358);
    grid.ControlHeight(height + 100);
    // The point frame's layout keeps that size: it neither squeezes the
    // twenty points nor stretches the grid over the notes.
    const tqr::forms::Form_runtime& rt = s.form.runtime();
    grid.setFixedSize(rt.to_pixels_x(grid.ControlWidth()), rt.to_pixels_y(grid.ControlHeight()));
    grid.Redraw(true);
}

void Screen3::Jobuko_show(tqr::grid::Input_grid& grid) {
    Jobuko_setup(grid);
    grid.Redraw(false);
    for (int i = 0; i < Wk_jbk_n; ++i)
        grid.RowText(i + 1, QString::number(i + 1) + '\t' + shown(Wk_jbk_x[i], "##0.000") + '\t' +
                                shown(Wk_jbk_y[i], "##0.000"));
    for (int r = Wk_jbk_n + 1; r <= 20; ++r) grid.RowText(r, QStringLiteral("\t\t"));
    grid.Redraw(true);
}

// The points run down to the first row with an empty X cell.
void Screen3::Jobuko_read(tqr::grid::Input_grid& grid) {
    grid.CommitEdit();
    int n = 0;
    while (n + 1 < grid.Rows() && n < Jbk_grid_points && !grid.CellText(n + 1, 1).isEmpty()) ++n;
    Wk_jbk_n = static_cast<int16_t>(n);
    for (int i = 0; i < n; ++i) {
        Wk_jbk_x[i] = val_of(grid.CellText(i + 1, 1));
        Wk_jbk_y[i] = val_of(grid.CellText(i + 1, 2));
    }
}

// Before the list is compared or stored, empty rows between points are
// closed up (the working list follows the grid then), and points after a
// blank X are told of, never dropped unsaid. Untouched points keep every
// decimal of the record: the list is read from the grid only when it moved.
void Screen3::Jobuko_check() {
    bool closed_up = false;
    OFLG_Jbk->CommitEdit();
    OFLG_Jbk->KeyRows(1, Jbk_grid_points, true, &closed_up);
    if (closed_up) OFLG_Jbk_Changed();
}

void Screen3::OFLG_Jbk_Changed() {
    Jobuko_read(*OFLG_Jbk);
    s.procs.Jobuko_draw();
}

}  // namespace screens
