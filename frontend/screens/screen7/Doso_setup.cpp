#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

#include "Input_grid.h"
#include "Screen7.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {

const char* const Doso_headers[Doso_cols] = {
    "No",    "層上限の標高(m)", "粘着力Co (kN/m2)", "粘着勾配K (kN/m3)", "周面摩擦", " Kh値の計算方法",
    "N値(回)", "地盤反力係数 Kh (kN/m3)", "変形係数 E0 (kN/m2)"};
const char* const Doso_help[Doso_cols] = {
    "",
    "土層の上限の標高を入力します",
    "粘土層の粘着基準線(DL)での粘着力（C0:kN/m2）を入力します　入力値より土層の上・下限の粘着力を計算します",
    "粘土層の粘着勾配（kN/m3）を入力します　入力値より土層の上・下限の粘着力を計算します",
    "支持力検討時／負の周面摩擦検討時の周面摩擦の作用を指定します　最後の層は必ず｢支持地盤｣を指定して下さい",
    "地盤反力係数の計算方法を指定します",
    "土層のN値を入力します",
    "横方向地盤反力係数（kN/m3）を入力します（kh値直接入力を指定した場合に使用）",
    "地盤の変形係数（kN/m2）を入力します（E0→kh値（道路橋示方書）を指定した場合に使用",
};

// The record's field of each value column (the layer is the row).
const char* const Fields[Doso_cols] = {nullptr,  "Doso_elev", "Doso_c0",   "Doso_k",   nullptr,
                                       nullptr,  "Doso_nval", "Doso_kh",   "Doso_e0"};

std::string layer_field(int side, int col, int row) {
    return "Doso_data(" + std::to_string(side) + ")." + Fields[col] + "(" + std::to_string(row - 1) + ")";
}

// A value typed or pasted into a cell is held to the field's range and to
// the decimals the document keeps of it (N: a whole number).
void check_cells(Screens& s, tqr::grid::Input_grid& g, int side) {
    for (int c = 1; c < Doso_cols; ++c)
        if (Fields[c]) keep_written_decimals(g, c, layer_field(side, c, 1));
    g.cells().check_value = [&s, side](int row, int col, double value, const QString& typed) {
        if (col <= 0 || col >= Doso_cols || !Fields[col]) return QString();
        return field_refusal(s.prj, layer_field(side, col, row), value, typed);
    };
}

namespace {

constexpr int Header_height = 600;
constexpr int Header_lines = 3;
constexpr int Header_margins_px = 4;
constexpr int Label_width = 400;
constexpr int Value_width = 900;
constexpr int Width_margin = 110;
constexpr int Height_margin = 112;

}  // namespace

// Kh takes input only in rows of method 1 and E0 only in rows of method 5;
// a row without a method takes both.
void Screen7::Doso_setup(tqr::grid::Input_grid& g) {
    g.Redraw(false);
    g.ClearGrid();
    // Its rows are a numbered list: the user inserts and deletes rows.
    g.RowList(true);
    g.NumberRows(true);
    // The layers run down to the first empty layer top.
    g.KeyColumn(1, Doso_layer_rows);
    g.RequireNumbers(true);
    g.Rows(Doso_rows);
    g.Cols(Doso_cols);
    g.FixedCols(1);
    g.FixedRows(1);
    // The headers with their units take up to three lines of the grid's
    // font: the row grows to them rather than cut a unit.
    const int header_px = Header_lines * QFontMetrics(g.font()).lineSpacing() + Header_margins_px;
    g.RowHeight(0, std::max(Header_height, header_px * s_.form.runtime().Twips_per_pixel_y()));
    g.ColWidth(0, Label_width);
    for (int c = 1; c < Doso_cols; ++c) g.ColWidth(c, Value_width);
    for (int c = 0; c < Doso_cols; ++c) g.CellText(0, c, QString::fromUtf8(Doso_headers[c]));
    for (int c = 1; c <= 3; ++c) g.ColFormat(c, QStringLiteral("#0.000"));
    g.ColFormat(4, QString());
    g.ColFormat(5, QString());
    for (int c = 6; c <= 8; ++c) g.ColFormat(c, QStringLiteral("#0.0"));
    g.SetupValue(4);
    g.ColAlign(0, tqr::grid::Centre_align);
    g.ColKind(4, tqr::grid::Choice_kind);
    g.ColKind(5, tqr::grid::Choice_kind);
    g.ColList(4, QString::fromUtf8(Doso_friction_list));
    g.ColList(5, QString::fromUtf8(Doso_method_list));
    for (int c = 1; c < Doso_cols; ++c) g.ColHelp(c, QString::fromUtf8(Doso_help[c]));
    g.HelpPanel(s_.win.StatusBar1_panel1);
    g.ShowHelp(true);
    for (const char* m : {"2", "3", "4", "5", "6"}) g.LockRule(7, 5, QString::fromLatin1(m));
    for (const char* m : {"1", "2", "3", "4", "6"}) g.LockRule(8, 5, QString::fromLatin1(m));
    // The document keeps Kh for method 1 and E0 for method 5 only: a locked
    // cell shows the 0 that the record then holds, not what was typed.
    g.LockedShows(7, QStringLiteral("0.0"));
    g.LockedShows(8, QStringLiteral("0.0"));
    g.SetupCall(true, 0);
    g.GridKey(QStringLiteral("Doso"));
    const int side = &g == OFLG_Doso[1] ? 1 : 0;
    // The layers of one side are one history across visits of the screen.
    g.HistoryKey(QStringLiteral("Doso%1").arg(side));
    check_cells(s_, g, side);
    int width = Width_margin;
    for (int c = 0; c < Doso_cols; ++c) width += g.ColWidth(c);
    int height = Height_margin;
    for (int r = 0; r < Doso_rows; ++r) height += g.RowHeight(r);
    g.ControlWidth(width);
    g.ControlHeight(height);
    // The columns are wider than the grid in our font: the horizontal
    // scroll bar below them would cover the last layer row.
    g.setFixedHeight(s_.form.runtime().to_pixels_y(height) + g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &g));
    g.Redraw(true);
}

}  // namespace screens
