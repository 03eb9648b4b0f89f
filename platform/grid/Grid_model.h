// The cells of an input grid and the rules on its columns: the table of
// texts behind the view. Row 0 and the label columns are cells like the
// others (the screens write headers and row labels as cell texts), drawn as
// header cells and never editable. Code sets texts freely; the user's edits
// come through setData and obey the column rules (choice lists, number
// patterns, locks), and only they raise the change hook.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include "Typed_number.h"

#include <functional>
#include <vector>

namespace tqr::grid {

// What a row set from code came to: false when it was refused (a row
// before the first or at the maximum), else the row holds the text's cells
// and `dropped` counts those beyond the last column, which were not taken.
struct Row_result {
    bool set = false;
    int dropped = 0;
    explicit operator bool() const { return set; }
};

inline constexpr int Choice_kind = 1;    // ColKind of a column of choices
inline constexpr int Centre_align = 4;   // ColAlign of a centred column
inline constexpr int Default_col_width = 900;   // twips
inline constexpr int Default_row_height = 300;  // twips
// Without a maximum the grid never offers a row of its own and a row set
// from code past the last is always added.
inline constexpr int No_row_limit = 0;

class Grid_model : public QAbstractTableModel {
public:
    Grid_model() = default;

    // Sizes, counting the fixed rows and columns.
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void set_rows(int n);
    void set_cols(int n);
    int fixed_rows() const { return fixed_rows_; }
    int fixed_cols() const { return fixed_cols_; }
    void set_fixed_rows(int n);
    void set_fixed_cols(int n);
    int max_rows() const { return max_rows_; }
    void set_max_rows(int n);

    // Cell texts from code ("" when empty; false outside the grid).
    QString cell(int row, int col) const;
    bool set_cell(int row, int col, const QString& text);
    QString row_text(int row) const;
    Row_result set_row_text(int row, const QString& tab_joined);
    // Data rows from the first one down to the row before the first whose
    // non-fixed cells are all empty.
    int filled_rows() const;

    // Column rules; false (or a default) for a column outside the grid.
    int col_width(int col) const;
    bool set_col_width(int col, int twips);
    int row_height(int row) const;
    bool set_row_height(int row, int twips);
    QString col_format(int col) const;
    bool set_col_format(int col, const QString& pattern);
    int col_kind(int col) const;
    bool set_col_kind(int col, int kind);
    QString col_list(int col) const;
    bool set_col_list(int col, const QString& bar_joined);
    QStringList choices(int col) const;
    int col_align(int col) const;
    bool set_col_align(int col, int align);
    QString col_help(int col) const;
    bool set_col_help(int col, const QString& text);
    // The decimals the record keeps of a number column: those set, where it
    // keeps fewer than the pattern shows (a whole number: 0), else those the
    // pattern shows; -1 for a column of no number. A typed value finer than
    // that is refused, so no cell shows a value that the document does not
    // hold and none is rounded without a word.
    int col_digits(int col) const;
    bool set_col_digits(int col, int digits);

    // In rows whose column `col_b` shows `text`, column `col_a` takes no input.
    bool add_lock_rule(int col_a, int col_b, const QString& text);
    bool is_locked(int row, int col) const;
    // A locked cell of column `col` shows `text` (the value the record keeps
    // of a field its row does not use) in place of what was typed into it;
    // unlocked again, the cell shows its own text. Empty: its own text.
    bool set_locked_shows(int col, const QString& text);
    // Why a cell is locked, for a message: "「Kh値の計算方法」が「2」の行"
    // (empty for a cell no rule locks).
    QString lock_reason(int row, int col) const;
    bool is_fixed(int row, int col) const;
    bool is_editable(int row, int col) const;

    // Empties every cell and forgets the column rules and lock rules, so a
    // set-up for another layout starts from nothing; the sizes stay.
    void clear();

    // While suspended no change is signalled; resuming signals one reset
    // when anything changed.
    void suspend(bool on);
    bool suspended() const { return suspended_; }

    // The user's clearing of cells (the Delete key): editable cells only;
    // the change hook runs once when any cell changed.
    bool user_clear(const QModelIndexList& cells);

    // ---- The user's editing of the table; each is one step of the undo
    // history and raises the change hook once. A refused or cut step says
    // why in `message`; nothing in the grid is lost without one.
    struct Edit_result {
        bool done = false;
        QString message;
    };
    // A grid whose rows are a list (layers, points, zones) takes rows
    // inserted and deleted; a grid of fixed rows (one per tide) does not.
    bool row_list() const { return row_list_; }
    void set_row_list(bool on) { row_list_ = on; }
    // A list whose label column numbers its rows ("No"): after each of the
    // user's steps the rows down to the last one holding input carry their
    // number and the rows below none, as the screen's fill shows them.
    bool numbered_rows() const { return numbered_rows_; }
    void set_numbered_rows(bool on) { numbered_rows_ = on; }
    // An empty row before `row`; the rows from it move down one. Refused
    // when the last row holds input and the grid cannot grow.
    Edit_result user_insert_row(int row);
    // The rows first .. first + count - 1 go; the rows below move up.
    Edit_result user_delete_rows(int first, int count);
    // A block of tab-separated lines (as a spreadsheet copies it) written
    // from the cell (row, col) on. Refused whole when its lines differ in
    // length or a cell's text is not taken by its column; cut, with the
    // message, where it reaches past the grid.
    Edit_result user_paste(int row, int col, const QString& block);
    // The user's copy of every cell below the headers and right of the
    // labels of a grid of the same columns, its row count too: one step
    // of the undo history. False when the columns differ.
    bool user_copy(const Grid_model& from);
    // A value beside the cells that a step changes with them (the cohesion
    // level copied with the soil layers): read before the step, set again
    // by its undo and redo. Only the steps of user_copy carry it.
    std::function<QString()> side_value;
    std::function<void(const QString&)> set_side_value;
    // The cells of a rectangle as tab-separated lines.
    QString copy_text(int top, int left, int bottom, int right) const;
    // The undo history stays with the data the grid shows: a set-up afresh
    // (ClearGrid) keeps it while the grid names the same data by its key,
    // so a step on one screen can be undone after a visit to another;
    // another key, or none, starts a new history.
    void set_history_key(const QString& key);
    QString history_key() const { return history_key_; }
    void forget_history();
    bool can_undo() const { return !undo_.empty(); }
    bool can_redo() const { return !redo_.empty(); }
    bool undo();
    bool redo();

    // For a read that runs down to the first row whose `key_col` is empty:
    // empty rows between rows of input are closed up first (the rows below
    // move up, nothing is lost), then the rows are counted, at most `limit`.
    // `partial_row` is the first row after them that still holds input
    // (its key cell is empty), -1 when there is none.
    struct Key_rows {
        int count = 0;
        int partial_row = -1;
        bool closed_up = false;  // rows moved up over empty ones
    };
    Key_rows close_up_and_count(int key_col, int limit) { return close_up_and_count(std::vector<int>{key_col}, limit); }
    // The same for a read that takes a row only while every one of
    // `key_cols` holds text (a row of the direct loads needs all four).
    Key_rows close_up_and_count(const std::vector<int>& key_cols, int limit);
    // The first of `key_cols` that is empty in `row`; -1 when none is.
    int empty_key_cell(int row, const std::vector<int>& key_cols) const;
    bool row_has_input(int row) const;

    // A cell the user must fill, shown marked until the user's next step.
    void mark(int row, int col);
    bool is_marked(int row, int col) const { return row == marked_row_ && col == marked_col_; }

    // A text typed into a number column was refused: not a number, or finer
    // than the record keeps it, or (`message` given) a value the field's
    // check refuses.
    enum class Refused { not_number, fraction, finer, value };
    std::function<void(const QString& typed, int row, int col, Refused why, const QString& message)> on_refused =
        [](const QString&, int, int, Refused, const QString&) {};
    // The field's own check of a number the user enters into a cell (the
    // range of the value, as the input checks hold it): the message that
    // refuses it, empty when it is taken. Pastes are held to it too.
    std::function<QString(int row, int col, double value, const QString& typed)> check_value;
    // True when a typed number has more decimals than the record keeps of
    // its column; `why` then says fraction (a whole-number column) or finer.
    bool finer_than_kept(int col, const QString& typed, Refused* why) const;
    // The name of a column for a message: its header text.
    QString column_name(int col) const;

    // Runs after each edit of the user, once the cell holds its new text.
    std::function<void()> on_user_edit = [] {};
    // Accepts a text the user typed; the view refuses one without a CP932
    // form with its message.
    std::function<bool(const QString&)> accept_text = [](const QString&) { return true; };

    // The table for the view: the grid's rows, and one empty row offered
    // below them while the grid is under its maximum and its last row holds input.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    struct Column {
        int width = Default_col_width;
        QString format;
        int kind = 0;
        QString list;
        int align = 0;
        QString help;
        int digits = -1;
        QString locked_shows;  // what a locked cell of the column shows; empty: its text
    };
    struct Lock_rule {
        int col_a;
        int col_b;
        QString text;
    };

    struct Snapshot {
        int rows;
        std::vector<std::vector<QString>> cells;
        bool has_side = false;
        QString side;
    };
    Snapshot now(bool with_side) const;
    void remember(bool with_side = false);  // the state before a user's step, for undo
    void restore(const Snapshot& s);
    void shift_rows(int from, int to);  // non-fixed cells of row `from` into row `to`
    // The label column renumbered after a user's step; true when a label changed.
    bool renumber();
    // A step that moved no row: only the labels that changed are redrawn.
    void renumber_cells();
    // The lock of a cell as the row will stand once `texts` (column -> text)
    // are written into it.
    bool locked_with(int row, int col, const std::vector<std::pair<int, QString>>& texts) const;
    void empty_row(int row);

    bool in_grid(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    bool offers_row() const;
    // The text a user's entry leaves in the cell; nullopt-like false when refused.
    bool user_text(int col, const QString& typed, QString* stored) const;
    void store(int row, int col, const QString& text);
    void resize_cells();
    void structure_changed();
    void cells_changed(int row, int col);
    void sync_offered_row();

    int rows_ = 0;
    int cols_ = 0;
    int fixed_rows_ = 1;
    int fixed_cols_ = 1;
    int max_rows_ = No_row_limit;
    std::vector<std::vector<QString>> cells_;
    std::vector<Column> columns_;
    std::vector<int> row_heights_;
    std::vector<Lock_rule> locks_;
    bool suspended_ = false;
    bool dirty_ = false;
    int marked_row_ = -1;
    int marked_col_ = -1;
    bool offered_ = false;  // the offered row as the view knows it
    bool row_list_ = false;
    bool numbered_rows_ = false;
    std::vector<Snapshot> undo_, redo_;
    QString history_key_;
    // A step taken back restores the rows only into the layout it was taken
    // in (the same columns and headers).
    bool fits_layout(const Snapshot& s) const;
};

// A text a user typed into a number column: the screens' one rule.
using tqr::forms::is_typed_number;

// A typed text in a number column's pattern; a text that is not a number
// whole (or a pattern the formatter does not know) stays as typed.
QString format_typed_number(const QString& typed, const QString& pattern);

}  // namespace tqr::grid
