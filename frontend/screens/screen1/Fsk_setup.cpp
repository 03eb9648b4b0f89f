#include <algorithm>

#include "Input_grid.h"
#include "Project_input.h"
#include "Screen1.h"
#include "Screens.h"
#include "Strtool.h"
#include "Cp932_text.h"
#include "frmMain.h"

namespace screens {

const char* const Fsk_headers[Fsk_cols] = {"No", "  範囲上限  (標高)", "腐食速度(mm/年)", "防食方法"};
const char* const Fsk_help[Fsk_cols] = {"", "範囲上限位置を標高で入力します", "腐食率を入力します", "防食方法を入力します"};
namespace {

constexpr int Header_height = 600;
constexpr int Label_width = 400;
constexpr int Value_width = 1100;
constexpr int Width_margin = 100;

QString formatted(double value, const char* pattern) {
    return tqr::forms::to_qstring(Strtool::FormatNumber(value, pattern));
}

void set_up(tqr::grid::Input_grid& g, QLabel* panel, const tqr::forms::Form_runtime& rt) {
    g.Redraw(false);
    g.ClearGrid();
    // Its rows are a numbered list: the user inserts and deletes rows.
    g.RowList(true);
    g.NumberRows(true);
    g.RequireNumbers(true);
    g.Rows(Fsk_initial_rows);
    g.Cols(Fsk_cols);
    g.FixedRows(1);
    g.FixedCols(1);
    // The record holds 9 zones: the grid offers no row past them.
    g.MaxRows(1 + Max_corr_zones);
    for (int c = 0; c < Fsk_cols; ++c) g.CellText(0, c, QString::fromUtf8(Fsk_headers[c]));
    g.SetupValue(4);
    g.RowHeight(0, Header_height);
    g.ColWidth(0, Label_width);
    for (int c = 1; c < Fsk_cols; ++c) g.ColWidth(c, Value_width);
    g.ColFormat(1, QStringLiteral("#0.000"));
    g.ColFormat(2, QStringLiteral("#0.000"));
    g.ColFormat(3, QString());
    g.ColKind(3, tqr::grid::Choice_kind);
    g.ColList(3, QString::fromUtf8(Fsk_no_protection) + QLatin1Char('|') + QString::fromUtf8(Fsk_cathodic));
    for (int c = 1; c < Fsk_cols; ++c) g.ColHelp(c, QString::fromUtf8(Fsk_help[c]));
    g.HelpPanel(panel);
    g.ShowHelp(true);
    g.SetupCall(true, 0);
    g.GridKey(QStringLiteral("FUSHOKU"));
    g.SetupFlag(false);
    int width = Width_margin;
    for (int c = 0; c < g.Cols(); ++c) width += g.ColWidth(c);
    g.ControlWidth(width);
    g.setFixedSize(rt.to_pixels_x(width), rt.to_pixels_y(g.ControlHeight()));
}

// At most the record's 9 zones, also for a count the record holds beyond.
void fill(tqr::grid::Input_grid& g, const Fsk_rec& side) {
    const int zones = std::clamp<int>(side.Fsk_n, 0, Max_corr_zones);
    for (int k = 0; k < zones; ++k) {
        const QString prot = QString::fromUtf8(side.Fsk_prot[k] != 0 ? Fsk_cathodic : Fsk_no_protection);
        g.RowText(k + 1, formatted(k + 1, "0") + '\t' + formatted(side.Fsk_top[k], "0.000") + '\t' +
                             formatted(side.Fsk_rate[k], "0.000") + '\t' + prot);
    }
}

}  // namespace

// Both grids are rebuilt and filled each time screen 1 is shown, the rear
// one from its record even with one pile row.
void Screen1::Fsk_setup() {
    for (int i = 0; i < 2; ++i) {
        tqr::grid::Input_grid& g = *OFLG_Fsk[i];
        set_up(g, s_.win.StatusBar1_panel1, s_.form.runtime());
        // The zones of one pile row are one history across visits of the screen.
        g.HistoryKey(QStringLiteral("Fsk%1").arg(i));
        // A value typed or pasted is held to its field's range.
        g.cells().check_value = [this, i](int row, int col, double value, const QString& typed) {
            const char* field = col == 1 ? "Fsk_top" : col == 2 ? "Fsk_rate" : nullptr;
            if (!field || row < 1) return QString();
            return field_refusal(s_.prj, "Fsk_data(" + std::to_string(i) + ")." + field + "(" + std::to_string(row - 1) + ")",
                                 value, typed);
        };
        fill(g, s_.prj.inp.Fsk_data[i]);
        g.Redraw(true);
    }
}

}  // namespace screens
