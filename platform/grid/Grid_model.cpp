/*
 * Keeps a grid's texts, column settings and locks, and presents them to Qt views as a table model.
 * Setters called from code store directly, while the user's edits are checked first, then recorded
 * by remember(), stored, renumbered and reported through on_user_edit(). rows_ and cols_ size the
 * cell, column and height vectors, so resize_cells() must follow a change of either before a cell
 * is stored. Views learn of changes through structure_changed() or cells_changed(); while
 * suspended these set dirty_, and resuming sends one reset. The offered row, one past the last,
 * has no cells until the user writes into it.
 */
#include "Grid_model.h"

#include "Form_controls.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tqr::grid {

namespace {

const QColor Locked_background(0xE0, 0xE0, 0xE0);
const QColor Locked_text(0x80, 0x80, 0x80);
const QColor Marked_background(0xFF, 0xC8, 0xC8);

}  // namespace

// Shrinking drops the texts of the rows cut off; growing again brings them back empty. A negative
// count becomes 0.
void Grid_model::set_rows(int n) {
    rows_ = std::max(0, n);
    resize_cells();
    structure_changed();
}

void Grid_model::set_cols(int n) {
    cols_ = std::max(0, n);
    resize_cells();
    structure_changed();
}

// Not limited by rows_, so there can be more fixed rows than rows. Loops over the header rows
// therefore need their own bounds check or have to read through cell().
void Grid_model::set_fixed_rows(int n) {
    fixed_rows_ = std::max(0, n);
    structure_changed();
}

void Grid_model::set_fixed_cols(int n) {
    fixed_cols_ = std::max(0, n);
    structure_changed();
}

// The maximum counts the fixed rows too: 21 with one header row leaves 20 rows for input. Anything
// below No_row_limit is taken as No_row_limit. Rows already beyond a new maximum stay.
void Grid_model::set_max_rows(int n) {
    max_rows_ = std::max(No_row_limit, n);
    sync_offered_row();
}

// Existing entries are kept; new rows get the default height and new columns default settings.
void Grid_model::resize_cells() {
    cells_.resize(static_cast<size_t>(rows_));
    for (auto& row : cells_) row.resize(static_cast<size_t>(cols_));
    columns_.resize(static_cast<size_t>(cols_));
    row_heights_.resize(static_cast<size_t>(rows_), Default_row_height);
}

// A position outside the grid reads as empty text. The offered row relies on this, as it has no
// entry in cells_.
QString Grid_model::cell(int row, int col) const {
    return in_grid(row, col) ? cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] : QString();
}

// The way in for code: no lock, format or value check, no undo step and no on_user_edit().
bool Grid_model::set_cell(int row, int col, const QString& text) {
    if (!in_grid(row, col)) return false;
    store(row, col, text);
    cells_changed(row, col);
    return true;
}

QString Grid_model::row_text(int row) const {
    if (row < 0 || row >= rows_) return {};
    return QStringList(cells_[static_cast<size_t>(row)].begin(), cells_[static_cast<size_t>(row)].end())
        .join(QLatin1Char('\t'));
}

// Grows the grid up to `row` when needed, but not past the maximum. The result also carries the
// number of parts that found no column: five parts in a grid of three columns give 2.
Row_result Grid_model::set_row_text(int row, const QString& tab_joined) {
    if (row < 0 || (max_rows_ != No_row_limit && row >= max_rows_)) return {};
    if (row >= rows_) {
        rows_ = row + 1;
        resize_cells();
        structure_changed();
    }
    const QStringList parts = tab_joined.split(QLatin1Char('\t'));
    // The row is set whole: cells the text does not reach are emptied.
    for (int c = 0; c < cols_; ++c) store(row, c, c < parts.size() ? parts[c] : QString());
    if (suspended_) {
        dirty_ = true;
    } else if (cols_ > 0) {
        emit dataChanged(index(row, 0), index(row, cols_ - 1));
    }
    sync_offered_row();
    return {true, std::max(0, static_cast<int>(parts.size()) - cols_)};
}

// Fixed columns are left out, so a row that holds nothing but its row number counts as empty.
bool Grid_model::row_has_input(int row) const {
    if (row < 0 || row >= rows_) return false;
    for (int c = fixed_cols_; c < cols_; ++c) {
        if (!cells_[static_cast<size_t>(row)][static_cast<size_t>(c)].isEmpty()) return true;
    }
    return false;
}

// Counts up to the first empty row and stops there: with input in data rows 1, 2 and 4 the result
// is 2.
int Grid_model::filled_rows() const {
    int n = 0;
    for (int r = fixed_rows_; r < rows_ && row_has_input(r); ++r) ++n;
    return n;
}

int Grid_model::col_width(int col) const {
    return col >= 0 && col < cols_ ? columns_[static_cast<size_t>(col)].width : 0;
}

// Stores the width and sends no signal to the views; 0 is accepted, a negative width is refused.
bool Grid_model::set_col_width(int col, int twips) {
    if (col < 0 || col >= cols_ || twips < 0) return false;
    columns_[static_cast<size_t>(col)].width = twips;
    return true;
}

int Grid_model::row_height(int row) const {
    return row >= 0 && row < rows_ ? row_heights_[static_cast<size_t>(row)] : 0;
}

bool Grid_model::set_row_height(int row, int twips) {
    if (row < 0 || row >= rows_ || twips < 0) return false;
    row_heights_[static_cast<size_t>(row)] = twips;
    return true;
}

QString Grid_model::col_format(int col) const {
    return col >= 0 && col < cols_ ? columns_[static_cast<size_t>(col)].format : QString();
}

// Alignment in data() depends on the format, hence the reset.
bool Grid_model::set_col_format(int col, const QString& pattern) {
    if (col < 0 || col >= cols_) return false;
    columns_[static_cast<size_t>(col)].format = pattern;
    structure_changed();
    return true;
}

int Grid_model::col_kind(int col) const {
    return col >= 0 && col < cols_ ? columns_[static_cast<size_t>(col)].kind : 0;
}

bool Grid_model::set_col_kind(int col, int kind) {
    if (col < 0 || col >= cols_) return false;
    columns_[static_cast<size_t>(col)].kind = kind;
    structure_changed();
    return true;
}

QString Grid_model::col_list(int col) const {
    return col >= 0 && col < cols_ ? columns_[static_cast<size_t>(col)].list : QString();
}

// No reset is needed: no role in data() shows the list, and the cell editor asks choices() when it
// is created.
bool Grid_model::set_col_list(int col, const QString& bar_joined) {
    if (col < 0 || col >= cols_) return false;
    columns_[static_cast<size_t>(col)].list = bar_joined;
    return true;
}

// Splitting an empty string would give one empty entry, so an empty list is answered separately.
QStringList Grid_model::choices(int col) const {
    const QString list = col_list(col);
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char('|'));
}

int Grid_model::col_align(int col) const {
    return col >= 0 && col < cols_ ? columns_[static_cast<size_t>(col)].align : 0;
}

bool Grid_model::set_col_align(int col, int align) {
    if (col < 0 || col >= cols_) return false;
    columns_[static_cast<size_t>(col)].align = align;
    structure_changed();
    return true;
}

QString Grid_model::col_help(int col) const {
    return col >= 0 && col < cols_ ? columns_[static_cast<size_t>(col)].help : QString();
}

bool Grid_model::set_col_help(int col, const QString& text) {
    if (col < 0 || col >= cols_) return false;
    columns_[static_cast<size_t>(col)].help = text;
    return true;
}

// The decimals a typed number may have, -1 for no limit. A count set for the column comes first;
// otherwise the pattern decides: "0.00" has 4 characters with the point at 1, giving 2, and a
// pattern without a point gives 0, whole numbers.
int Grid_model::col_digits(int col) const {
    if (col < 0 || col >= cols_) return -1;
    const Column& c = columns_[static_cast<size_t>(col)];
    if (c.digits >= 0 || c.kind == Choice_kind || c.format.isEmpty()) return c.digits;
    // Without decimals of its own a number column keeps those its pattern
    // shows: a finer digit would be rounded away in the cell.
    const qsizetype point = c.format.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(c.format.size() - point - 1);
}

// Any negative value becomes -1, which hands the decision back to the column's pattern.
bool Grid_model::set_col_digits(int col, int digits) {
    if (col < 0 || col >= cols_) return false;
    columns_[static_cast<size_t>(col)].digits = std::max(-1, digits);
    return true;
}

// Locks col_a in every row where col_b holds exactly `text`. Rules add up until clear(), and one
// match is enough to lock a cell.
bool Grid_model::add_lock_rule(int col_a, int col_b, const QString& text) {
    if (col_a < 0 || col_a >= cols_ || col_b < 0 || col_b >= cols_) return false;
    locks_.push_back({col_a, col_b, text});
    structure_changed();
    return true;
}

bool Grid_model::is_fixed(int row, int col) const { return row < fixed_rows_ || col < fixed_cols_; }

bool Grid_model::is_locked(int row, int col) const {
    return std::any_of(locks_.begin(), locks_.end(), [&](const Lock_rule& r) {
        return r.col_a == col && cell(row, r.col_b) == r.text;
    });
}

// Uses the same test as is_locked(), so a locked cell has a reason; when several rules match, the
// first one added is named.
QString Grid_model::lock_reason(int row, int col) const {
    for (const Lock_rule& r : locks_)
        if (r.col_a == col && cell(row, r.col_b) == r.text)
            return QStringLiteral("「%1」が「%2」の行").arg(column_name(r.col_b), r.text);
    return {};
}

// True for the offered row as well, where nothing can be stored yet. Code that goes on to store()
// has to grow the grid first or check in_grid() itself.
bool Grid_model::is_editable(int row, int col) const {
    const bool offered = offered_ && row == rows_;
    if (!(in_grid(row, col) || (offered && col >= 0 && col < cols_))) return false;
    return !is_fixed(row, col) && !is_locked(row, col);
}

// Empties texts, column settings, heights and locks but keeps the row, column and fixed counts.
// The history key in force at the time of this call decides whether the undo steps survive.
void Grid_model::clear() {
    marked_row_ = marked_col_ = -1;
    // A grid set up afresh shows other data, unless its key says it shows
    // the same: then its steps can still be undone.
    if (history_key_.isEmpty()) forget_history();
    for (auto& row : cells_) std::fill(row.begin(), row.end(), QString());
    std::fill(columns_.begin(), columns_.end(), Column{});
    std::fill(row_heights_.begin(), row_heights_.end(), Default_row_height);
    locks_.clear();
    structure_changed();
}

// A plain switch, not a counter: a second suspend(true) changes nothing, and the first
// suspend(false) resumes.
void Grid_model::suspend(bool on) {
    if (on == suspended_) return;
    suspended_ = on;
    if (!on && dirty_) {
        dirty_ = false;
        beginResetModel();
        // Recomputed inside the reset because rowCount() depends on it.
        offered_ = offers_row();
        endResetModel();
    }
}

// Clears what it can of a selection and passes over cells that are locked, fixed or already empty.
bool Grid_model::user_clear(const QModelIndexList& cells) {
    bool changed = false;
    for (const QModelIndex& i : cells) {
        if (!i.isValid() || !in_grid(i.row(), i.column()) || !is_editable(i.row(), i.column())) continue;
        if (cell(i.row(), i.column()).isEmpty()) continue;
        // Recorded at the first cell that really changes, so the whole selection is one undo step
        // and a clear without effect leaves none.
        if (!changed) remember();
        store(i.row(), i.column(), QString());
        cells_changed(i.row(), i.column());
        changed = true;
    }
    if (!changed) return false;
    renumber_cells();
    on_user_edit();
    return true;
}

// With a maximum of 10 and 4 rows, a fifth is offered once row 3, the last, has input. A grid with
// nothing but fixed rows gets one at once, so there is somewhere to type. Without a maximum none
// is offered.
bool Grid_model::offers_row() const {
    if (max_rows_ == No_row_limit || rows_ >= max_rows_ || cols_ == 0) return false;
    return rows_ <= fixed_rows_ || row_has_input(rows_ - 1);
}

int Grid_model::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : rows_ + (offered_ ? 1 : 0);
}

int Grid_model::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant Grid_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= cols_ || index.row() >= rowCount()) return {};
    const int row = index.row(), col = index.column();
    switch (role) {
    case Qt::DisplayRole:
        // The replacement text is for display alone: EditRole and cell() still give the stored
        // text, which shows again when the lock goes.
        if (col < cols_ && !columns_[static_cast<size_t>(col)].locked_shows.isEmpty() && !is_fixed(row, col) &&
            is_locked(row, col))
            return columns_[static_cast<size_t>(col)].locked_shows;
        return cell(row, col);
    case Qt::EditRole:
        return cell(row, col);
    case Qt::TextAlignmentRole: {
        if (row < fixed_rows_ || col_align(col) == Centre_align) return int(Qt::AlignCenter);
        // A column with a pattern that is not a choice column is a number column; user_text() and
        // setData() draw the same line.
        const bool number = col_kind(col) != Choice_kind && !col_format(col).isEmpty();
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // The order sets the priority: a marked cell that is also locked keeps the locked colour.
    case Qt::BackgroundRole:
        if (is_fixed(row, col)) return QGuiApplication::palette().color(QPalette::Button);
        if (is_locked(row, col)) return Locked_background;
        if (is_marked(row, col)) return Marked_background;
        return {};
    case Qt::ForegroundRole:
        if (!is_fixed(row, col) && is_locked(row, col)) return Locked_text;
        return {};
    default:
        return {};
    }
}

// Fixed cells cannot even be selected; locked ones can be selected but not edited.
Qt::ItemFlags Grid_model::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    if (is_fixed(index.row(), index.column())) return Qt::ItemIsEnabled;
    if (!is_editable(index.row(), index.column())) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Turns typed text into the text to store. On false `*stored` is left untouched and the caller
// works out the reason for the user.
bool Grid_model::user_text(int col, const QString& typed, QString* stored) const {
    if (col_kind(col) == Choice_kind) {
        // The exact spelling is tried first, so a list that holds both widths of one text keeps
        // them apart. Empty text is accepted for any list.
        if (typed.isEmpty() || choices(col).contains(typed)) {
            *stored = typed;
            return true;
        }
        // A choice written in the other width ("T→L" from a spreadsheet for
        // the list's "Ｔ→Ｌ") is that choice; the cell holds the list's form.
        const QString folded = typed.trimmed().normalized(QString::NormalizationForm_KC);
        for (const QString& choice : choices(col)) {
            if (choice.normalized(QString::NormalizationForm_KC) == folded) {
                *stored = choice;
                return true;
            }
        }
        return false;
    } else if (!col_format(col).isEmpty()) {
        // A number column takes numbers only: letters never reach a read as 0.
        if (typed.trimmed().isEmpty()) {
            *stored = QString();
            return true;
        }
        if (!is_typed_number(typed)) return false;
        Refused why;
        // In a column of two decimals "2.505" is refused, not rounded, while "2.500" passes
        // because its trailing zeros do not count.
        if (finer_than_kept(col, typed, &why)) return false;
        *stored = format_typed_number(typed, col_format(col));
    } else {
        *stored = typed;
    }
    return true;
}

// The path of a single edit from a cell editor. Every refusal comes before remember(), so a
// refused entry leaves neither an undo step nor a changed cell.
bool Grid_model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid()) return false;
    const int row = index.row(), col = index.column();
    if (!is_editable(row, col)) return false;
    const QString typed = value.toString();
    QString text;
    if (!accept_text(typed)) return false;
    if (!user_text(col, typed, &text)) {
        if (col_kind(col) != Choice_kind) {
            // user_text() does not say why it refused. A text that is a number can have failed
            // only on its decimals, and finer_than_kept() then replaces this default.
            Refused why = Refused::not_number;
            if (is_typed_number(typed)) finer_than_kept(col, typed, &why);
            on_refused(typed, row, col, why, QString());
        }
        return false;
    }
    if (check_value && !text.isEmpty() && col_kind(col) != Choice_kind && !col_format(col).isEmpty()) {
        // The check receives the number as typed, not as the column's pattern formats it.
        const QString message = check_value(row, col, QLocale::c().toDouble(typed.trimmed()), typed.trimmed());
        if (!message.isEmpty()) {
            on_refused(typed, row, col, Refused::value, message);
            return false;
        }
    }
    if (text == cell(row, col)) return true;  // nothing changed: no event
    if (row == rows_ && text.isEmpty()) return true;
    // Has to come before the grid grows, so that undo goes back to the old number of rows.
    remember();
    if (row == rows_) {
        // The user wrote into the offered row: it becomes a row of the grid.
        ++rows_;
        resize_cells();
        // rowCount() stays the same: 4 rows and an offered one make 5, and so do 5 rows without
        // one. No insert signal is due here; cells_changed() below then offers the next row if
        // there is room.
        offered_ = false;
    }
    store(row, col, text);
    cells_changed(row, col);
    renumber_cells();
    on_user_edit();
    return true;
}

// No bounds check and no signal: callers make sure the cell exists and tell the views afterwards.
void Grid_model::store(int row, int col, const QString& text) {
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] = text;
}

// Resets the whole model, for changes of size, layout or many cells at once.
void Grid_model::structure_changed() {
    if (suspended_) {
        dirty_ = true;
        return;
    }
    beginResetModel();
    offered_ = offers_row();
    endResetModel();
}

void Grid_model::cells_changed(int row, int col) {
    if (suspended_) {
        dirty_ = true;
        return;
    }
    // A lock follows its column B at once: the whole row is redrawn.
    const bool drives_lock =
        std::any_of(locks_.begin(), locks_.end(), [col](const Lock_rule& r) { return r.col_b == col; });
    if (drives_lock)
        emit dataChanged(index(row, 0), index(row, cols_ - 1));
    else
        emit dataChanged(index(row, col), index(row, col));
    // Any change may have filled or emptied the last row, which decides whether another is
    // offered.
    sync_offered_row();
}

// Adds or withdraws the one row at position rows_; rows_ itself does not change, just what
// rowCount() reports.
void Grid_model::sync_offered_row() {
    if (suspended_) {
        dirty_ = true;
        return;
    }
    const bool want = offers_row();
    if (want == offered_) return;
    if (want) {
        beginInsertRows({}, rows_, rows_);
        offered_ = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows_, rows_);
        offered_ = false;
        endRemoveRows();
    }
}

// ---- the user's table editing ------------------------------------------

namespace {

constexpr size_t Undo_steps = 100;

}  // namespace

bool Grid_model::set_locked_shows(int col, const QString& text) {
    if (col < 0 || col >= cols_) return false;
    columns_[static_cast<size_t>(col)].locked_shows = text;
    cells_changed(0, col);
    return true;
}

// `*why` is set only on true. With no decimals kept "3.0" passes and "3.5" is a fraction; with two
// kept "1.234" is finer.
bool Grid_model::finer_than_kept(int col, const QString& typed, Refused* why) const {
    const int kept = col_digits(col);
    if (kept < 0 || tqr::forms::significant_decimals(typed) <= kept) return false;
    *why = kept == 0 ? Refused::fraction : Refused::finer;
    return true;
}

QString Grid_model::column_name(int col) const {
    // Searched from the lowest header row up, so with stacked headers the one nearest the data
    // names the column. Without any header text the column's index serves as its name.
    for (int r = fixed_rows_ - 1; r >= 0; --r) {
        const QString h = cell(r, col).simplified();
        if (!h.isEmpty()) return h;
    }
    return QStringLiteral("%1列目").arg(col);
}

// One cell at most is marked, and row -1 removes the mark. The fields change first, so that the
// old cell is redrawn without its colour.
void Grid_model::mark(int row, int col) {
    const int was_row = marked_row_, was_col = marked_col_;
    marked_row_ = row, marked_col_ = col;
    if (was_row >= 0) cells_changed(was_row, was_col);
    if (row >= 0) cells_changed(row, col);
}

// Copies rows and texts, not column settings, heights or locks, so undo does not bring those back.
// The side value is included when asked for and when a function for it is set.
Grid_model::Snapshot Grid_model::now(bool with_side) const {
    Snapshot snap{rows_, cells_, false, {}};
    if (with_side && side_value) snap.has_side = true, snap.side = side_value();
    return snap;
}

// Called once per user step, before the first change. A new step ends the redo line, and step 101
// pushes out the oldest.
void Grid_model::remember(bool with_side) {
    // The user's step answers the mark.
    if (marked_row_ >= 0) mark(-1, -1);
    undo_.push_back(now(with_side));
    if (undo_.size() > Undo_steps) undo_.erase(undo_.begin());
    redo_.clear();
}

// Setting the same key again keeps the steps; another key drops them.
void Grid_model::set_history_key(const QString& key) {
    if (key != history_key_) forget_history();
    history_key_ = key;
}

void Grid_model::forget_history() {
    undo_.clear();
    redo_.clear();
}

// A snapshot fits when it has the current column count and the same texts in the fixed rows. The
// column count is read from its first row, so the case without rows is settled first: both must
// then be empty.
bool Grid_model::fits_layout(const Snapshot& snap) const {
    if (snap.cells.empty() || cells_.empty()) return snap.cells.size() == cells_.size();
    if (snap.cells.front().size() != static_cast<size_t>(cols_)) return false;
    for (int r = 0; r < fixed_rows_ && r < rows_; ++r)
        if (static_cast<size_t>(r) >= snap.cells.size() || snap.cells[static_cast<size_t>(r)] != cells_[static_cast<size_t>(r)])
            return false;
    return true;
}

// Ends with on_user_edit() like any other edit, but does not call remember(), which would clear
// the redo steps that undo() has just added to.
void Grid_model::restore(const Snapshot& snap) {
    rows_ = snap.rows;
    cells_ = snap.cells;
    if (snap.has_side && set_side_value) set_side_value(snap.side);
    // The cells already have their size from the snapshot; this brings the row heights in line
    // with the restored row count.
    resize_cells();
    renumber();
    structure_changed();
    on_user_edit();
}

bool Grid_model::undo() {
    if (undo_.empty()) return false;
    // Steps of another layout (the grid set up for other columns since)
    // would put values under the wrong headers: they are forgotten.
    if (!fits_layout(undo_.back())) {
        forget_history();
        return false;
    }
    // The present state is saved before it is overwritten, with the side value if the step being
    // undone carries one.
    redo_.push_back(now(undo_.back().has_side));
    const Snapshot snap = undo_.back();
    undo_.pop_back();
    restore(snap);
    return true;
}

// The mirror of undo(). Steps only move between the two stacks, so together they stay within
// Undo_steps.
bool Grid_model::redo() {
    if (redo_.empty()) return false;
    if (!fits_layout(redo_.back())) {
        forget_history();
        return false;
    }
    undo_.push_back(now(redo_.back().has_side));
    const Snapshot snap = redo_.back();
    redo_.pop_back();
    restore(snap);
    return true;
}

// Copies the input columns and leaves row `from` as it was; row labels stay in place. Callers must
// choose an order in which no row is overwritten before it is read.
void Grid_model::shift_rows(int from, int to) {
    for (int c = fixed_cols_; c < cols_; ++c) store(to, c, cell(from, c));
}

void Grid_model::empty_row(int row) {
    for (int c = fixed_cols_; c < cols_; ++c) store(row, c, QString());
}

// Numbers the rows in column 0 down to the last one with input, empty rows in between included.
// With one header row and input in rows 1 and 3 of 5, rows 1 to 3 read 1, 2, 3 and row 4 is blank.
// Sends no signal; the result tells whether a label changed.
bool Grid_model::renumber() {
    if (!numbered_rows_ || fixed_cols_ == 0) return false;
    int last = fixed_rows_ - 1;
    for (int r = fixed_rows_; r < rows_; ++r)
        if (row_has_input(r)) last = r;
    bool changed = false;
    for (int r = fixed_rows_; r < rows_; ++r) {
        const QString label = r <= last ? QString::number(r - fixed_rows_ + 1) : QString();
        if (cell(r, 0) == label) continue;
        store(r, 0, label);
        changed = true;
    }
    return changed;
}

void Grid_model::renumber_cells() {
    if (!renumber()) return;
    if (suspended_) {
        dirty_ = true;
        return;
    }
    emit dataChanged(index(fixed_rows_, 0), index(std::max(fixed_rows_, rows_ - 1), 0));
}

// Tells whether the cell would be locked if `texts`, pairs of column and text, stood in its row;
// columns not among them are read from the grid.
bool Grid_model::locked_with(int row, int col, const std::vector<std::pair<int, QString>>& texts) const {
    const auto text_of = [&](int c) {
        for (const auto& [at, text] : texts)
            if (at == c) return text;
        return cell(row, c);
    };
    return std::any_of(locks_.begin(), locks_.end(),
                       [&](const Lock_rule& r) { return r.col_a == col && text_of(r.col_b) == r.text; });
}

Grid_model::Edit_result Grid_model::user_insert_row(int row) {
    if (!row_list_) return {false, QStringLiteral("この表には行を挿入できません。")};
    if (row < fixed_rows_ || row > rows_) return {};
    // If the last row is empty, the rows shift down into it and the count stays. Otherwise its
    // text would fall off the end, so the grid must get one row longer.
    const bool grows = row_has_input(rows_ - 1) || row == rows_;
    if (grows && max_rows_ != No_row_limit && rows_ >= max_rows_)
        return {false, QStringLiteral("最後の行に入力があるため、行を挿入できません（最大 %1 行）。")
                           .arg(max_rows_ - fixed_rows_)};
    // Without a maximum an insert cannot lengthen the grid, so the present row count is the limit
    // named to the user.
    if (grows && max_rows_ == No_row_limit)
        return {false, QStringLiteral("最後の行に入力があるため、行を挿入できません（最大 %1 行）。")
                           .arg(rows_ - fixed_rows_)};
    remember();
    if (grows) {
        ++rows_;
        resize_cells();
        // A label column numbers the new last row as the ones above it are.
        for (int c = 0; c < fixed_cols_; ++c) {
            // A label "12" above gives "13"; a label that is not a whole number leaves the new one
            // empty.
            bool ok = false;
            const int above = cell(rows_ - 2, c).toInt(&ok);
            if (ok) store(rows_ - 1, c, QString::number(above + 1));
        }
    }
    // From the bottom up, so each row is copied down before it is overwritten.
    for (int r = rows_ - 1; r > row; --r) shift_rows(r - 1, r);
    empty_row(row);
    renumber();
    structure_changed();
    on_user_edit();
    return {true, {}};
}

// The grid keeps its length: later rows move up and empty ones take their place at the end.
// Deleting 2 rows from row 2 in a grid of 6 moves rows 4 and 5 to 2 and 3, then empties 4 and 5.
Grid_model::Edit_result Grid_model::user_delete_rows(int first, int count) {
    if (!row_list_) return {false, QStringLiteral("この表の行は削除できません。")};
    first = std::max(first, fixed_rows_);
    const int last = std::min(first + count, rows_);  // one past
    if (first >= last) return {};
    remember();
    const int n = last - first;
    for (int r = first; r + n < rows_; ++r) shift_rows(r + n, r);
    for (int r = std::max(first, rows_ - n); r < rows_; ++r) empty_row(r);
    renumber();
    structure_changed();
    on_user_edit();
    return {true, {}};
}

// Both ends of the range are included. Gives the stored texts, not what a locked cell displays,
// and ends with a line break as user_paste() expects of a copied block.
QString Grid_model::copy_text(int top, int left, int bottom, int right) const {
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) cells << cell(r, c);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Works in two passes: the first fills `stored` or returns with a message, the second writes. A
// paste is therefore taken whole, as one undo step, or not at all, apart from the part beyond the
// grid's edge, which is cut and reported.
Grid_model::Edit_result Grid_model::user_paste(int row, int col, const QString& block) {
    QString text = block;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // One closing line break ends the last row; kept, it would add a row with a single empty cell
    // and fail the width check below.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    if (text.isEmpty()) return {};
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<QStringList> cells;
    for (const QString& l : lines) cells.push_back(l.split(QLatin1Char('\t')));
    const qsizetype width = cells.front().size();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].size() != width)
            return {false, QStringLiteral("貼り付ける範囲の行によって列の数が違います（1行目 %1 列、%2行目 %3 列）。"
                                          "貼り付けませんでした。")
                               .arg(width)
                               .arg(i + 1)
                               .arg(cells[i].size())};
    // The rows the grid can hold from `row` on: its rows, and more up to its maximum.
    const int last_row = max_rows_ != No_row_limit ? max_rows_ - 1 : rows_ - 1;
    // With a maximum of 10, a block of 5 rows pasted at row 8 has room for 2, rows 8 and 9; the
    // other 3 are reported as cut.
    const int fit_rows = std::max(0, std::min<int>(static_cast<int>(cells.size()), last_row - row + 1));
    const int fit_cols = std::max(0, std::min<int>(static_cast<int>(width), cols_ - col));
    if (fit_rows == 0 || fit_cols == 0) return {false, QStringLiteral("貼り付ける場所がありません。")};
    // Every cell that is written must take its text, else nothing is written.
    std::vector<std::vector<QString>> stored(static_cast<size_t>(fit_rows));
    for (int i = 0; i < fit_rows; ++i) {
        // A pasted row brings its own choices: a cell its new choice unlocks
        // takes its text, as a cell unlocked before the paste does.
        std::vector<std::pair<int, QString>> brought;
        for (int k = 0; k < fit_cols; ++k) {
            QString value;
            const QString typed = cells[static_cast<size_t>(i)][k].trimmed();
            // Texts the column would refuse are left out here; the loop below meets them again and
            // returns the message.
            if (!is_fixed(row + i, col + k) && accept_text(typed) && user_text(col + k, typed, &value))
                brought.emplace_back(col + k, value);
        }
        for (int k = 0; k < fit_cols; ++k) {
            const int r = row + i, c = col + k;
            const QString typed = cells[static_cast<size_t>(i)][k].trimmed();
            QString value;
            // Locked means locked both now and with the pasted texts in place. A cell open now is
            // written even if the pasted choice locks it. Rows beyond the present end have no lock
            // yet.
            const bool locked = r < rows_ && is_locked(r, c) && locked_with(r, c, brought);
            const bool writable = !is_fixed(r, c) && !locked;
            if (!writable) {
                // A spreadsheet row carries 0 or nothing where the row's
                // choice locks the cell: nothing to take, so it is passed
                // over; a value there would be lost, so it stops the paste.
                const bool nothing = typed.isEmpty() || typed == cell(r, c) ||
                                     (!is_fixed(r, c) && is_typed_number(typed) && QLocale::c().toDouble(typed) == 0.0);
                if (!nothing) {
                    const QString why = is_fixed(r, c) ? QString() : lock_reason(r, c);
                    return {false, QStringLiteral("%1行目の「%2」は%3入力できない欄です（貼り付ける値「%4」）。"
                                                  "0 か空欄にしてください。貼り付けませんでした。")
                                       .arg(r - fixed_rows_ + 1)
                                       .arg(column_name(c), why.isEmpty() ? QString() : why + QStringLiteral("では"), typed)};
                }
                // The present text is put back in, so every row of `stored` has fit_cols entries
                // and the write loop can run without gaps.
                value = cell(r, c);
            } else if (!accept_text(typed) || !user_text(c, typed, &value)) {
                QString why = col_kind(c) == Choice_kind ? QStringLiteral("選択肢にない値です")
                                                          : QStringLiteral("数値ではありません");
                Refused finer;
                // Decimals get their own reason, found again here because user_text() returns just
                // false.
                if (col_kind(c) != Choice_kind && is_typed_number(typed) && finer_than_kept(c, typed, &finer))
                    why = finer == Refused::fraction ? QStringLiteral("整数ではありません（小数は保存されません）")
                                                     : QStringLiteral("小数第%1位より細かい値です（それより下の桁は保存されません）")
                                                           .arg(col_digits(c));
                return {false, QStringLiteral("%1行目の「%2」に貼り付ける「%3」は%4。貼り付けませんでした。")
                                   .arg(r - fixed_rows_ + 1)
                                   .arg(column_name(c), typed, why)};
            } else if (check_value && !value.isEmpty() && col_kind(c) != Choice_kind && !col_format(c).isEmpty()) {
                const QString message = check_value(r, c, QLocale::c().toDouble(typed), typed);
                if (!message.isEmpty())
                    return {false, QStringLiteral("%1行目の「%2」に貼り付ける「%3」は使えません。貼り付けませんでした。\r\r%4")
                                       .arg(r - fixed_rows_ + 1)
                                       .arg(column_name(c), typed, message)};
            }
            stored[static_cast<size_t>(i)].push_back(value);
        }
    }
    // All cells have passed by now; the step is recorded before rows_ grows, so undo also removes
    // the added rows.
    remember();
    if (row + fit_rows > rows_) {
        rows_ = row + fit_rows;
        resize_cells();
    }
    for (int i = 0; i < fit_rows; ++i)
        for (int k = 0; k < fit_cols; ++k) store(row + i, col + k, stored[static_cast<size_t>(i)][static_cast<size_t>(k)]);
    renumber();
    structure_changed();
    on_user_edit();
    // Success can carry a message too: it names the rows and columns that did not fit.
    Edit_result done{true, {}};
    const int cut_rows = static_cast<int>(cells.size()) - fit_rows;
    const int cut_cols = static_cast<int>(width) - fit_cols;
    if (cut_rows > 0 || cut_cols > 0)
        done.message = QStringLiteral("表に入りきらない部分（%1 行、%2 列）は貼り付けませんでした。")
                           .arg(cut_rows)
                           .arg(cut_cols);
    return done;
}

// Takes over the other grid's row count and input cells, while this grid keeps its own headers and
// labels. Both must have the same columns and fixed counts, or nothing changes.
bool Grid_model::user_copy(const Grid_model& from) {
    if (from.cols_ != cols_ || from.fixed_rows_ != fixed_rows_ || from.fixed_cols_ != fixed_cols_) return false;
    // With the side value, so that undoing the copy also gives back the value that stood beside
    // the grid before it.
    remember(true);
    rows_ = from.rows_;
    resize_cells();
    for (int r = fixed_rows_; r < rows_; ++r)
        for (int c = fixed_cols_; c < cols_; ++c) store(r, c, from.cell(r, c));
    renumber();
    structure_changed();
    on_user_edit();
    return true;
}

// The first empty column in the order of `key_cols`, or -1 when all are filled. Column 0 is a
// valid answer, so callers compare with 0 and do not test for truth.
int Grid_model::empty_key_cell(int row, const std::vector<int>& key_cols) const {
    for (int c : key_cols)
        if (cell(row, c).isEmpty()) return c;
    return -1;
}

// Not a user step: it adds no undo step and does not call on_user_edit(), though it may move rows.
Grid_model::Key_rows Grid_model::close_up_and_count(const std::vector<int>& key_cols, int limit) {
    // Rows with input keep their order; the empty rows between them go.
    std::vector<int> filled;
    for (int r = fixed_rows_; r < rows_; ++r)
        if (row_has_input(r)) filled.push_back(r);
    bool moved = false;
    for (size_t i = 0; i < filled.size(); ++i) {
        const int to = fixed_rows_ + static_cast<int>(i);
        if (filled[i] == to) continue;
        // `to` is never below the row it takes from, and rows are handled from the top, so no
        // unread row is overwritten. Input in rows 1, 3 and 4 under one header row goes to 1, 2
        // and 3, and row 4 ends up empty.
        shift_rows(filled[i], to);
        empty_row(filled[i]);
        moved = true;
    }
    if (moved) {
        renumber();
        structure_changed();
    }
    Key_rows k;
    k.closed_up = moved;
    // Counts the leading rows whose key cells are all filled, up to `limit`.
    while (fixed_rows_ + k.count < rows_ && k.count < limit && empty_key_cell(fixed_rows_ + k.count, key_cols) < 0)
        ++k.count;
    // The first row with input after those counted: it lacks a key, or it is complete but lies
    // beyond the limit. With a limit of 3 and 5 complete rows under one header, that is row 4.
    for (int r = fixed_rows_ + k.count; r < rows_; ++r) {
        if (row_has_input(r)) {
            k.partial_row = r;
            break;
        }
    }
    return k;
}

}  // namespace tqr::grid
