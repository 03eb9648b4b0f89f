// The input grid control of the screens: a table of cell texts with rules on
// its columns (number pattern, choice list, help text, locks computed from
// another cell), on a QTableView over our own model. The members carry the
// names the screens use; a member written Name() reads, Name(value) sets.
// Sizes are in twips. Row 0 and the label columns are cells the screens
// fill; the view's own headers are hidden.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QTableView>

#include <functional>
#include <vector>

#include "Grid_model.h"



namespace tqr::forms {
class Form_runtime;
}

namespace tqr::grid {

class Grid_delegate;

class Input_grid : public QTableView {
public:
    explicit Input_grid(tqr::forms::Form_runtime& rt, QWidget* parent = nullptr);

    // Cells. A set from code never raises GridChanged; false for a cell
    // outside the grid.
    QString CellText(int row, int col) const { return model_->cell(row, col); }
    bool CellText(int row, int col, const QString& text) { return model_->set_cell(row, col, text); }
    // The cells from column 0 joined by TAB. Setting a row past the last adds
    // it, up to MaxRows; cells beyond the columns are dropped and reported.
    QString RowText(int row) const { return model_->row_text(row); }
    Row_result RowText(int row, const QString& tab_joined) { return model_->set_row_text(row, tab_joined); }

    int Rows() const { return model_->rows(); }
    void Rows(int n) { model_->set_rows(n); }
    int Cols() const { return model_->cols(); }
    void Cols(int n) { model_->set_cols(n); }
    int FixedRows() const { return model_->fixed_rows(); }
    void FixedRows(int n) { model_->set_fixed_rows(n); }
    int FixedCols() const { return model_->fixed_cols(); }
    void FixedCols(int n) { model_->set_fixed_cols(n); }
    // The capacity of the record behind the grid, in rows with the header
    // rows; below it the user is offered one empty row under the last one
    // that holds input.
    int MaxRows() const { return model_->max_rows(); }
    void MaxRows(int n) { model_->set_max_rows(n); }
    int FilledRows() const { return model_->filled_rows(); }

    int ColWidth(int col) const { return model_->col_width(col); }
    bool ColWidth(int col, int twips);
    int RowHeight(int row) const { return model_->row_height(row); }
    bool RowHeight(int row, int twips);
    QString ColFormat(int col) const { return model_->col_format(col); }
    bool ColFormat(int col, const QString& pattern) { return model_->set_col_format(col, pattern); }
    int ColKind(int col) const { return model_->col_kind(col); }
    bool ColKind(int col, int kind) { return model_->set_col_kind(col, kind); }
    QString ColList(int col) const { return model_->col_list(col); }
    bool ColList(int col, const QString& bar_joined) { return model_->set_col_list(col, bar_joined); }
    int ColAlign(int col) const { return model_->col_align(col); }
    bool ColAlign(int col, int align) { return model_->set_col_align(col, align); }
    QString ColHelp(int col) const { return model_->col_help(col); }
    bool ColHelp(int col, const QString& text) { return model_->set_col_help(col, text); }

    // The status-bar panel that shows the current column's help while
    // ShowHelp is true and the grid has the focus; a grid without one
    // writes nothing.
    QLabel* HelpPanel() const { return help_panel_; }
    void HelpPanel(QLabel* panel) { help_panel_ = panel; }
    bool ShowHelp() const { return show_help_; }
    void ShowHelp(bool on) { show_help_ = on; }
    QString GridKey() const { return grid_key_; }
    void GridKey(const QString& key) { grid_key_ = key; }
    // False suspends painting and change notifications; True repaints once.
    bool Redraw() const { return redraw_; }
    void Redraw(bool on);
    // Kept with the control's visibility by the screens.
    bool ShowGrid() const { return show_grid_; }
    void ShowGrid(bool on) { show_grid_ = on; }
    // Accepted for the set-ups; they change nothing in this control.
    void SetupValue(int value) { setup_value_ = value; }
    void SetupFlag(bool flag) { setup_flag_ = flag; }
    void SetupCall(bool flag, int value) { setup_call_ = {flag, value}; }

    // Empties every cell and forgets the column rules and lock rules; an
    // open editor is dropped.
    void ClearGrid();
    // A pending edit enters its cell (and counts as the user's edit);
    // without an open editor nothing happens.
    void CommitEdit();
    // In rows whose column B shows `text`, column A takes no input.
    bool LockRule(int col_a, int col_b, const QString& text) { return model_->add_lock_rule(col_a, col_b, text); }
    // What a locked cell of column `col` shows (see Grid_model).
    bool LockedShows(int col, const QString& text) { return model_->set_locked_shows(col, text); }
    // The decimals the record keeps of a number column (see Grid_model).
    bool ColDigits(int col, int digits) { return model_->set_col_digits(col, digits); }
    int ColDigits(int col) const { return model_->col_digits(col); }
    // The data the grid shows, for its undo history: a set-up afresh keeps
    // the history while the key stays the same (the document's soil layers
    // of one side, one load case), so a step can be undone after the screen
    // was left and shown again. Set after ClearGrid.
    void HistoryKey(const QString& key) { model_->set_history_key(key); }
    void ForgetHistory() { model_->forget_history(); }

    // Raised once after each edit of the user (a committed cell, a Delete,
    // a row inserted or deleted, a paste, an undo), when the cells hold the
    // new texts.
    std::function<void()> GridChanged;

    // The table editing an engineer expects, from the keys and the context
    // menu: Insert (or Ctrl++) inserts a row, Ctrl+- deletes the selected
    // rows (row lists only), Ctrl+Z / Ctrl+Y undo and redo, Ctrl+C / Ctrl+X
    // / Ctrl+V copy, cut and paste blocks of cells as tab-separated text.
    void RowList(bool on) { model_->set_row_list(on); }
    bool RowList() const { return model_->row_list(); }
    // The label column numbers the rows of the list ("No"), kept after
    // every one of the user's steps.
    void NumberRows(bool on) { model_->set_numbered_rows(on); }
    bool NumberRows() const { return model_->numbered_rows(); }
    // The user's copy of every data cell of another grid of the same
    // columns: one step of the undo history (Ctrl+Z takes it back).
    bool CopyFrom(Input_grid& other);
    bool InsertRow();
    bool DeleteRows();
    bool Undo();
    bool Redo();
    void Copy();
    bool Cut();
    // Pastes `text` (the clipboard's when null) at the current cell, or at
    // the top left of the selection.
    bool Paste(const QString* text = nullptr);

    // For the read procedures that run down to the first row whose
    // `key_col` is empty: closes up empty rows between rows of input and
    // counts the rows (at most `limit`). Rows of input after them would not
    // be read: with `tell`, a message says so, once for the same cells.
    // `closed_up`, when given, tells whether rows moved.
    int KeyRows(int key_col, int limit, bool tell, bool* closed_up = nullptr);

    // The read rule of a grid whose rows run down to the first row with an
    // empty `col` (0: the grid has none), at most `limit` rows.
    void KeyColumn(int col, int limit) { KeyColumns(col > 0 ? std::vector<int>{col} : std::vector<int>{}, limit); }
    int KeyColumn() const { return key_cols_.empty() ? 0 : key_cols_.front(); }
    // The read rule of a grid that takes a row only while every one of
    // `cols` holds text, at most `limit` rows.
    void KeyColumns(std::vector<int> cols, int limit) { key_cols_ = std::move(cols), key_limit_ = limit; }
    const std::vector<int>& KeyColumns() const { return key_cols_; }
    // Before the grid is stored: rows of input below an empty key cell
    // would not be read. The user is asked to go back to that cell (false,
    // the cursor on it) or to delete its row, the rows below moving up (a
    // step of the undo history; false too, so the user sees the rows before
    // the command is given again). True when no row would be left out.
    bool KeepRows();
    // The same question unasked: true when rows of input would be left
    // out by the read; nothing moves.
    bool RowsLeftOut() const;
    // Number cells of rows that hold input must not be left empty (the
    // read would take 0 for them); off for grids where empty means 0.
    void RequireNumbers(bool on) { require_numbers_ = on; }
    bool RequireNumbers() const { return require_numbers_; }
    // The first editable number cell left empty in a row of input, reading
    // row by row; false when there is none.
    bool EmptyNumberCell(int* row, int* col) const;
    // Marks the cell until the user's next step and puts the cursor on it.
    void MarkCell(int row, int col);

    // Where the grid stands, for messages: the inner tab and frame captions.
    QString Place() const;
    // The grid's own caption for messages, where a label above it names it
    // in place of a frame (two grids on one tab).
    void Caption(const QString& text) { caption_ = text; }
    // What the rows hold now, where one grid shows one of several tables
    // (the load case of the direct loads): named after the place.
    void Subject(const QString& text) { subject_ = text; }
    // A row for messages: its label ("L.W.L.") or, for a numbered row,
    // "3行目".
    QString RowName(int row) const;
    // A cell for messages: place, row and column, "：" between.
    QString CellPlace(int row, int col) const;

    // The control's size in twips.
    int ControlWidth() const { return width_twips_; }
    int ControlHeight() const { return height_twips_; }
    void ControlWidth(int twips);
    void ControlHeight(int twips);

    Grid_model& cells() { return *model_; }
    bool editing() const { return !open_editor_.isNull(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class Grid_delegate;

    void apply_geometry();
    void relayout();
    void tell(const QString& message);
    QModelIndex block_corner() const;
    void show_help(const QModelIndex& current);
    void move_down();
    // The next (or previous) cell that takes input in reading order; none
    // past the last (before the first).
    QModelIndex next_editable(const QModelIndex& from, bool forward) const;
    // A key typed on a locked cell: the status bar says why it is not
    // taken; true when it was such a key.
    bool refuse_key_on_locked(QKeyEvent* event);
    // Opens the list of a list cell that takes input; false for any other cell.
    bool open_list(const QModelIndex& at);
    void go_to(int row, int col);
    // While the user's step runs, a reset of the table leaves the cursor on
    // its cell (the last row when the table got shorter).
    class Held_cursor {
    public:
        explicit Held_cursor(Input_grid& g);
        ~Held_cursor();
    private:
        Input_grid& g_;
    };
    // A refusal stays in the status bar until the next key press.
    void key_pressed();

    tqr::forms::Form_runtime& rt_;
    Grid_model* model_;
    Grid_delegate* delegate_;
    QPointer<QWidget> open_editor_;
    bool committing_ = false;  // the open editor's text is entering its cell
    // The last text entered was refused: the cursor stays on its cell, so
    // the user types the value again where it belongs.
    bool entry_refused_ = false;
    EditTrigger opening_trigger_ = NoEditTriggers;
    QPointer<QLabel> help_panel_;
    bool show_help_ = false;
    bool redraw_ = true;
    bool show_grid_ = true;
    QString grid_key_;
    QString caption_;
    QString subject_;
    int setup_value_ = 0;
    bool setup_flag_ = true;
    std::pair<bool, int> setup_call_{false, 0};
    int width_twips_ = 0;
    int height_twips_ = 0;
    QString told_cells_;  // the cells when the rows not read were last told
    std::vector<int> key_cols_;
    int key_limit_ = 0;
    bool require_numbers_ = false;
    bool refusal_shown_ = false;
    int held_row_ = -1;
    int held_col_ = -1;
};

}  // namespace tqr::grid
