// The fatigue waves, one row per wave-height rank with its occurrences:
// CWhg_setup, CWhg_show, CWhg_read on the working copy Wk_CWhg.
#include <algorithm>
#include <stdexcept>

#include "Input_grid.h"
#include "Screen4.h"
#include "Screens.h"
#include "Strtool.h"
#include "frmMain.h"
#include "wave_columns.h"

namespace screens {

using namespace wave_cells;

namespace {

constexpr int Hg_record_waves = 21;

double& number(CWhg_rec& r, What what, int i) {
    switch (what) {
        case What::hd: return r.Hg_h[i];
        case What::h13: return r.Hg_h13[i];
        case What::t: return r.Hg_t[i];
        case What::l: return r.Hg_l[i];
        case What::angle: return r.Hg_angle[i];
        default: return r.Hg_hb_ground[i];
    }
}

int16_t& code(CWhg_rec& r, What what, int i) { return what == What::brk ? r.Hg_break[i] : r.Hg_lsw[i]; }

void tell_dropped(tqr::forms::Form_runtime& rt, int n) {
    rt.message_box(QStringLiteral("疲労限界用の波条件が %1 波あります。表示できるのは %2 波までのため、"
                                  "%3 波目から %1 波目は表示されず、保存すると削除されます。")
                       .arg(n)
                       .arg(CWhg_grid_waves)
                       .arg(CWhg_grid_waves + 1),
                   QStringLiteral("確認"), tqr::forms::Icon::information);
}

QString count_place(int wave) { return QStringLiteral("発生回数（%1 波目）").arg(wave); }

// A value typed or pasted is held to its field's range, and an occurrence
// count to the 32 bits the record keeps it in, in the store's words.
QString wave_refusal(const Project& prj, const std::vector<Column>& cols, int row, int col, double value,
                     const QString& typed) {
    const int k = col - 1;
    if (row < 1 || k < 0 || k >= static_cast<int>(cols.size())) return {};
    const std::string field = limit_field("Hg_", cols[static_cast<size_t>(k)].what);
    if (field.empty()) return {};
    const QString refused = field_refusal(prj, field + "(" + std::to_string(row - 1) + ")", value, typed);
    if (!refused.isEmpty() || cols[static_cast<size_t>(k)].what != What::count) return refused;
    try {
        Strtool::CLng(value);
    } catch (const std::overflow_error&) {
        return out_of_range_words({nullptr, QStringLiteral("カーテン版"), count_place(row)}, typed);
    }
    return {};
}

}  // namespace

void Screen4::CWhg_setup(tqr::grid::Input_grid& grid, int16_t f) {
    const std::vector<Column> cols = hg_columns(f);
    grid.Redraw(false);
    grid.ClearGrid();
    grid.HistoryKey(QStringLiteral("CWhg%1").arg(f));
    // Its rows are a list: the user inserts and deletes rows.
    grid.RowList(true);
    // The waves run down to the first empty HD.
    grid.KeyColumn(1, Hg_record_waves);
    grid.RequireNumbers(true);
    grid.Rows(1 + CWhg_grid_waves);
    grid.Cols(1 + static_cast<int>(cols.size()));
    grid.FixedCols(1);
    grid.FixedRows(1);
    grid.RowHeight(0, 600);
    grid.ColWidth(0, 800);
    for (int c = 1; c < grid.Cols(); ++c) grid.ColWidth(c, 900);
    grid.ColWidth(grid.Cols() - 1, 1100);  // the occurrences
    put_columns(grid, cols, 1);
    for (size_t k = 0; k < cols.size(); ++k) {
        const std::string field = limit_field("Hg_", cols[k].what);
        if (!field.empty()) keep_written_decimals(grid, 1 + static_cast<int>(k), field + "(0)");
    }
    grid.cells().check_value = [this, cols](int row, int col, double value, const QString& typed) {
        return wave_refusal(s.prj, cols, row, col, value, typed);
    };
    grid.HelpPanel(s.win.StatusBar1_panel1);
    grid.ShowHelp(true);
    grid.SetupValue(4);
    grid.ColAlign(0, 4);
    grid.SetupCall(true, 0);
    grid.LockRule(4, 3, QStringLiteral("直接入力"));
    grid.LockRule(5, 3, QStringLiteral("Ｔ→Ｌ"));
    grid.GridKey(QStringLiteral("CWhg"));
    // Messages name the grid of the two on the tab by the label above it.
    grid.Caption(QStringLiteral("波条件〔疲労限界用〕"));
    fit_to_cells(grid);
    show_every_column(grid, s.form.runtime(), true);
    grid.Redraw(true);
}

// A record may hold more waves than the grid has rows: the grid shows the
// first ones and the user is told once that the rest go at the next store.
void Screen4::CWhg_show(tqr::grid::Input_grid& grid, int16_t f) {
    CWhg_setup(grid, f);
    grid.Redraw(false);
    const std::vector<Column> cols = hg_columns(f);
    const int n = std::clamp<int>(Wk_CWhg.Hg_n, 0, Hg_record_waves);
    const int in_grid = std::min(n, CWhg_grid_waves);
    for (int i = 0; i < in_grid; ++i) {
        QStringList cells{QString()};
        for (const Column& c : cols) {
            if (c.what == What::count)
                cells << shown(Wk_CWhg.Hg_count[i], "#######0");
            else if (list_of(c.what))
                cells << code_text(c.what, code(Wk_CWhg, c.what, i));
            else
                cells << shown(number(Wk_CWhg, c.what, i), "##0.000");
        }
        grid.RowText(i + 1, cells.join(QLatin1Char('\t')));
    }
    grid.Redraw(true);
    if (Wk_CWhg.Hg_n > CWhg_grid_waves) tell_dropped(s.form.runtime(), std::min<int>(Wk_CWhg.Hg_n, Hg_record_waves));
}

// The waves run down to the first row with an empty HD cell; elements past
// them keep what they held.
void Screen4::CWhg_read(tqr::grid::Input_grid& grid, int16_t f, bool tell) {
    grid.Redraw(false);
    grid.CommitEdit();
    const std::vector<Column> cols = hg_columns(f);
    // Empty rows between waves are closed up; waves after a blank HD are
    // told of before they are left out.
    const int n = grid.KeyRows(1, Hg_record_waves, tell);
    Wk_CWhg.Hg_n = static_cast<int16_t>(n);
    for (int i = 0; i < n; ++i) {
        for (size_t k = 0; k < cols.size(); ++k) {
            const QString text = grid.CellText(i + 1, 1 + static_cast<int>(k));
            const What what = cols[k].what;
            if (what == What::count) {
                try {
                    Wk_CWhg.Hg_count[i] = Strtool::CLng(val_of(text));
                } catch (const std::overflow_error&) {
                    if (tell)
                        refuse_out_of_range({&s.form.runtime(), QStringLiteral("カーテン版"), count_place(i + 1)}, text);
                }
            } else if (list_of(what)) {
                code(Wk_CWhg, what, i) = code_of(what, text);
            } else {
                number(Wk_CWhg, what, i) = val_of(text);
            }
        }
    }
    grid.Redraw(true);
}

}  // namespace screens
