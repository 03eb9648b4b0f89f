/*
 * Joins the user's keys, menu picks and edits to a Grid_model, which holds the cell texts, row and
 * column rules and undo history, and reports back through the message box and status bar of
 * Form_runtime. A table step such as a paste first commits an open editor where it must, then
 * notes the cursor in a Held_cursor, calls the model and passes the returned message to tell().
 * When the model resets, the handler connected in the constructor sizes rows and columns again and
 * restores that cursor. Refusals set refusal_shown_, which holds back the column help until the
 * next key press. Sizes are kept in twips in the model and turned into pixels here.
 */
#include "Input_grid.h"

#include <QComboBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QStringList>

#include <algorithm>
#include <set>

#include "Form_runtime.h"
#include "Grid_delegate.h"

namespace tqr::grid {

Input_grid::Input_grid(tqr::forms::Form_runtime& rt, QWidget* parent)
    : QTableView(parent), rt_(rt), model_(new Grid_model), delegate_(new Grid_delegate(*this)) {
    // Parented to the view, so the model outlives the view's own teardown.
    model_->setParent(this);
    model_->on_user_edit = [this] {
        if (GridChanged) GridChanged();
    };
    // A typed text is acceptable when accept_cp932 returns a value for it.
    model_->accept_text = [this](const QString& text) { return rt_.accept_cp932(text).has_value(); };
    // The model calls this when it turns a typed text down. The two-argument arg() fills %1 and %2
    // in one pass, so the place can stand first in the sentence although it is the second
    // argument.
    model_->on_refused = [this](const QString& typed, int row, int col, Grid_model::Refused why, const QString& message) {
        const QString t = typed.trimmed();
        QString text;
        // The place first: the status bar cuts a long text at its right
        // edge, and the pile or layer named must not be what is lost.
        switch (why) {
        case Grid_model::Refused::not_number:
            text = QStringLiteral("%2：「%1」は数値ではありません。数値を入力してください。").arg(t, CellPlace(row, col));
            break;
        case Grid_model::Refused::fraction:
            text = QStringLiteral("%2：「%1」は整数ではありません。整数を入力してください（小数は保存されません）。")
                       .arg(t, CellPlace(row, col));
            break;
        case Grid_model::Refused::finer:
            text = QStringLiteral("%2：「%1」は小数第%3位より細かい値です。小数第%3位までの数値を入力してください"
                                  "（それより下の桁は保存されません）。")
                       .arg(t, CellPlace(row, col))
                       .arg(model_->col_digits(col));
            break;
        case Grid_model::Refused::value:
            // The status bar shows one line, so line breaks in the message become wide spaces. The
            // replacement works on a copy because message is const.
            text = CellPlace(row, col) + QStringLiteral("：") + QString(message).replace(QLatin1Char('\r'), QStringLiteral("　"));
            break;
        }
        rt_.status_refusal(text);
        // The cursor stays on the cell (Return and Tab do not move it on),
        // and no other cell's help replaces the refusal.
        refusal_shown_ = true;
        entry_refused_ = true;
    };
    setModel(model_);
    setItemDelegate(delegate_);
    // The screens write headers and row labels into row 0 and column 0.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Without this the headers would raise narrow columns and low rows to the style's own minimum
    // size, and the widths asked for in twips would not be met.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rt_.to_pixels_y(Default_row_height));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A single click just moves the cursor; typing, the edit key or a double click opens an
    // editor.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);  // a cut text shows as cut, never with dots
    // Connected after setModel, so the view's own reset slots run first: they drop the current
    // cell and the section sizes, and this handler then puts both back. Connected earlier, its
    // work would be undone by them.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        apply_geometry();
        // After the user's own step the cursor stays where it was.
        if (held_row_ >= 0) {
            // The row is clamped to a table that got shorter: a cursor held on row 9 of a table
            // that now has 6 rows lands on row 5. A column that no longer exists gives an invalid
            // index and falls through to the first data cell.
            const QModelIndex at = model_->index(std::min(held_row_, model_->rowCount() - 1), held_col_);
            if (at.isValid()) {
                setCurrentIndex(at);
                return;
            }
        }
        // The cursor starts on the first data cell, not on a header.
        const QModelIndex first = model_->index(model_->fixed_rows(), model_->fixed_cols());
        if (first.isValid()) setCurrentIndex(first);
    });
}

// The model checks the column and keeps the twips. With redraw off the view is left alone, and
// apply_geometry catches up when Redraw(true) is called.
bool Input_grid::ColWidth(int col, int twips) {
    if (!model_->set_col_width(col, twips)) return false;
    if (redraw_) setColumnWidth(col, rt_.to_pixels_x(twips));
    return true;
}

bool Input_grid::RowHeight(int row, int twips) {
    if (!model_->set_row_height(row, twips)) return false;
    if (redraw_) setRowHeight(row, rt_.to_pixels_y(twips));
    return true;
}

// Works from the twips in the model, so repeated calls add no rounding error. It runs to rows(),
// not rowCount(): the empty row offered below the data keeps the height the header gives it.
void Input_grid::apply_geometry() {
    for (int c = 0; c < model_->cols(); ++c) setColumnWidth(c, rt_.to_pixels_x(model_->col_width(c)));
    for (int r = 0; r < model_->rows(); ++r) setRowHeight(r, rt_.to_pixels_y(model_->row_height(r)));
}

// Calls do not nest: after two Redraw(false), one Redraw(true) turns everything on again.
void Input_grid::Redraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    if (!on) {
        setUpdatesEnabled(false);
        model_->suspend(true);
        return;
    }
    // The order matters: the model resumes first so that the view knows its present rows and
    // columns, then they are sized, and painting comes back last so the grid is drawn once at its
    // final sizes.
    model_->suspend(false);
    apply_geometry();
    setUpdatesEnabled(true);
}

void Input_grid::ClearGrid() {
    // The editor is closed without commitData, so its text is dropped instead of being written
    // into a table that is about to be emptied.
    if (open_editor_) closeEditor(open_editor_, QAbstractItemDelegate::RevertModelCache);
    model_->clear();
}

void Input_grid::CommitEdit() {
    // committing_ stops a second commit while the first still runs, for instance when a
    // GridChanged handler calls back into a method that commits.
    if (!open_editor_ || committing_) return;
    QWidget* editor = open_editor_;
    // The commit must come before the close, as closing alone would lose the typed text. The local
    // pointer keeps both calls on the same widget even if open_editor_ changes in between.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// A grid placed by its frame's layout takes the size the layout gives it:
// the layout is told to place it again, else the size set here would stay
// until something else moved it (over the controls beside it).
void Input_grid::ControlWidth(int twips) {
    // The twips are kept as given, so ControlWidth() reads back the same number and not one
    // rounded through pixels.
    width_twips_ = twips;
    resize(rt_.to_pixels_x(twips), height());
    relayout();
}

void Input_grid::ControlHeight(int twips) {
    height_twips_ = twips;
    resize(width(), rt_.to_pixels_y(twips));
    relayout();
}

void Input_grid::relayout() {
    QWidget* parent = parentWidget();
    // A grid that its parent's layout does not manage directly keeps the size just set.
    if (!parent || !parent->layout() || parent->layout()->indexOf(this) < 0) return;
    // activate() does nothing on a layout that counts as up to date, so it has to be invalidated
    // first.
    parent->layout()->invalidate();
    parent->layout()->activate();
}

// Return goes exactly one row down in the same column, even onto a locked cell, unlike the arrows
// in moveCursor. On the last row the index below is invalid and the cursor stays.
void Input_grid::move_down() {
    const QModelIndex at = currentIndex();
    if (!at.isValid()) return;
    const QModelIndex below = model_->index(at.row() + 1, at.column());
    if (below.isValid()) setCurrentIndex(below);
}

void Input_grid::key_pressed() {
    if (!refusal_shown_) return;
    // The flag has to be cleared before show_help, which returns at once while a refusal is shown.
    refusal_shown_ = false;
    show_help(currentIndex());
}

// While a cell is edited the keys go to the editor, so this filter, installed in edit(), is what
// ends a refusal then. It just watches: the key still reaches the editor.
bool Input_grid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == open_editor_.data()) key_pressed();
    return QTableView::eventFilter(watched, event);
}

// Notes the current cell for the modelReset handler; -1 means there was none, and a reset then
// goes to the first data cell. It has to be created before the model call it covers. Use one at a
// time, since the end of an inner one also releases the cell held by an outer one.
Input_grid::Held_cursor::Held_cursor(Input_grid& g) : g_(g) {
    const QModelIndex at = g.currentIndex();
    g.held_row_ = at.isValid() ? at.row() : -1;
    g.held_col_ = at.isValid() ? at.column() : -1;
}

Input_grid::Held_cursor::~Held_cursor() { g_.held_row_ = g_.held_col_ = -1; }

// The order of the checks decides who gets a key: Tab first, then the refusal on locked cells,
// then the table commands, and the view last. While an editor is open, all these are passed by and
// the key goes straight to the view.
void Input_grid::keyPressEvent(QKeyEvent* event) {
    key_pressed();
    // Tab and Shift+Tab go from one cell that takes input to the next;
    // past the last (before the first) they go on to the controls around
    // the grid.
    if (state() != EditingState && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        const QModelIndex next = next_editable(currentIndex(), !back);
        if (!next.isValid()) {
            // The widget's own step: the view's would send the key back here.
            QWidget::focusNextPrevChild(!back);
        } else {
            setCurrentIndex(next);
        }
        event->accept();
        return;
    }
    // A key typed on a cell that takes no input is not lost without a word.
    if (state() != EditingState && refuse_key_on_locked(event)) {
        event->accept();
        return;
    }
    if (state() != EditingState) {
        const auto is = [event](QKeySequence::StandardKey k) { return event->matches(k); };
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        bool handled = true;
        if (is(QKeySequence::Undo)) {
            Undo();
        } else if (is(QKeySequence::Redo) || (ctrl && event->key() == Qt::Key_Y)) {
            // Ctrl+Y is tested by itself because the platform's standard redo key may be another
            // one, such as Ctrl+Shift+Z.
            Redo();
        } else if (is(QKeySequence::Copy)) {
            Copy();
        } else if (is(QKeySequence::Cut)) {
            Cut();
        } else if (is(QKeySequence::Paste)) {
            Paste();
        } else if ((event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) ||
                   (ctrl && (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal))) {
            // Insert counts only without modifiers, as Shift+Insert and Ctrl+Insert are paste and
            // copy on some platforms. Ctrl+= is taken too, because on many keyboards plus is the
            // shifted equals key.
            InsertRow();
        } else if (ctrl && event->key() == Qt::Key_Minus) {
            DeleteRows();
        } else {
            handled = false;
        }
        // The key is used up even when the step changed nothing, such as an undo with an empty
        // history, so it does not travel on to the parent widget.
        if (handled) {
            event->accept();
            return;
        }
        // Alt+Down on a list cell opens its list, as on a list box; the
        // arrow alone moves the cursor.
        const bool alt_down = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
        if (alt_down && open_list(currentIndex())) {
            event->accept();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Delete: {
            QModelIndexList cells = selectedIndexes();
            // The cursor can stand on a cell with nothing selected, as after MarkCell; Delete then
            // clears that one cell.
            if (cells.isEmpty() && currentIndex().isValid()) cells.push_back(currentIndex());
            Held_cursor hold(*this);
            model_->user_clear(cells);
            event->accept();
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            move_down();
            event->accept();
            return;
        default:
            break;
        }
    }
    // What is left goes to the view: arrows come back through moveCursor, and a printable key
    // opens an editor through edit().
    QTableView::keyPressEvent(event);
}

bool Input_grid::open_list(const QModelIndex& at) {
    if (!at.isValid() || model_->choices(at.column()).isEmpty() || !model_->is_editable(at.row(), at.column()))
        return false;
    // Opened as if by the edit key. The result is true once an editor is open, whether or not it
    // is a combo box whose list can drop down.
    if (!edit(at, EditKeyPressed, nullptr)) return false;
    if (auto* box = qobject_cast<QComboBox*>(open_editor_.data())) box->showPopup();
    return true;
}

// Cells are numbered row by row, so one counter walks the table. With 4 columns, row 2 column 3 is
// 2 * 4 + 3 = 11; one step forward is 12, which is row 3 column 0. The offered empty row is
// included, since rowCount() is used.
QModelIndex Input_grid::next_editable(const QModelIndex& from, bool forward) const {
    const int rows = model_->rowCount(), cols = model_->cols();
    if (cols == 0 || rows == 0) return {};
    // Without a starting cell the count begins just outside the table, at -1 or rows * cols, so
    // the first step lands on the first or the last cell.
    int pos = from.isValid() ? from.row() * cols + from.column() : (forward ? -1 : rows * cols);
    for (pos += forward ? 1 : -1; pos >= 0 && pos < rows * cols; pos += forward ? 1 : -1)
        if (model_->is_editable(pos / cols, pos % cols)) return model_->index(pos / cols, pos % cols);
    return {};
}

// The arrows pass over the cells that take no input (labels, and cells a
// row's choice locks), as Tab does; where none lies that way the cursor
// stays. With Shift (a selection drawn) they move as the table's own.
QModelIndex Input_grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex at = currentIndex();
    // The view asks for these when Tab leaves an open editor. An invalid index past the last cell
    // means that no further editor is opened.
    if (action == MoveNext || action == MovePrevious) return next_editable(at, action == MoveNext);
    int dr = 0, dc = 0;
    switch (action) {
    case MoveUp: dr = -1; break;
    case MoveDown: dr = 1; break;
    case MoveLeft: dc = -1; break;
    case MoveRight: dc = 1; break;
    default: return QTableView::moveCursor(action, modifiers);
    }
    if (!at.isValid() || (modifiers & Qt::ShiftModifier)) return QTableView::moveCursor(action, modifiers);
    // Steps along one row or column until a cell takes input: going down from row 2 with row 3
    // locked gives row 4. Running off the edge returns the starting cell.
    for (int r = at.row() + dr, c = at.column() + dc; r >= 0 && r < model_->rowCount() && c >= 0 && c < model_->cols();
         r += dr, c += dc)
        if (model_->is_editable(r, c)) return model_->index(r, c);
    return at;
}

bool Input_grid::refuse_key_on_locked(QKeyEvent* event) {
    const QModelIndex at = currentIndex();
    // Label cells are left out here, so typing on them gives no message; the refusal is for data
    // cells that a lock rule closes.
    if (!at.isValid() || model_->is_fixed(at.row(), at.column()) || !model_->is_locked(at.row(), at.column()))
        return false;
    const QString text = event->text();
    // Counts as an attempt to type: F2, or a key whose text is printable and not pressed with
    // Ctrl. Arrows carry no text, and the text of Delete is not printable.
    const bool typing = event->key() == Qt::Key_F2 ||
                        (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier));
    if (!typing) return false;
    rt_.status_refusal(QStringLiteral("%1：%2では使わないため、入力できません。")
                           .arg(CellPlace(at.row(), at.column()), model_->lock_reason(at.row(), at.column())));
    // Set after keyPressEvent has already called key_pressed() for this key, so the message lasts
    // until the next one.
    refusal_shown_ = true;
    return true;
}

bool Input_grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The trigger is set just while the base call runs, because the editor is created inside it;
    // afterwards it goes back to NoEditTriggers.
    opening_trigger_ = trigger;
    const bool opened = QTableView::edit(index, trigger, event);
    opening_trigger_ = NoEditTriggers;
    // Installing the same filter again on one editor does not double it, so repeated calls do no
    // harm.
    if (opened && open_editor_) open_editor_->installEventFilter(this);
    // The view selects the whole text of a new line box, so a cell reached
    // by Tab (the view opens the next cell itself) is replaced by what is
    // typed, as in a spreadsheet; F2 and a double click edit the text
    // instead, the caret at its end.
    const bool edit_at_end = trigger == EditKeyPressed || trigger == DoubleClicked || trigger == SelectedClicked;
    if (opened && edit_at_end) {
        // A combo box has no caret to place here, so it is left as it opened.
        if (auto* box = qobject_cast<QLineEdit*>(open_editor_.data())) {
            box->deselect();
            box->end(false);
        }
    }
    return opened;
}

void Input_grid::show_help(const QModelIndex& current) {
    if (refusal_shown_ || !show_help_ || !current.isValid()) return;
    rt_.status_help(help_panel_, model_->col_help(current.column()));
}

// The panel shows the help of the field the user is in: the grid writes it
// while it has the focus (or its editor has), and when it gets the focus.
void Input_grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (hasFocus() || editing()) show_help(current);
}

void Input_grid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    show_help(currentIndex());
}

// ---- table editing ----------------------------------------------------

void Input_grid::tell(const QString& message) {
    // Callers hand over the message of a step without testing it; an empty one means there is
    // nothing to say.
    if (message.isEmpty()) return;
    const QString place = Place();
    rt_.message_box(place.isEmpty() ? message : place + QStringLiteral("：") + message, QString(),
                    tqr::forms::Icon::exclamation);
}

// Walks up the parents and takes the innermost group box with a title, passing over untitled ones.
// It stops at the first tab widget, so outer tabs and the frames around them are not named. The
// caption stands in when no frame has a title. Tab "T" and frame "F" with no subject give "T：F".
QString Input_grid::Place() const {
    QString frame, tab;
    for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(w); box && frame.isEmpty())
            frame = box->title().simplified();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count() && tab.isEmpty(); ++i)
                if (tabs->widget(i)->isAncestorOf(this)) tab = tabs->tabText(i).simplified();
            break;
        }
    }
    if (frame.isEmpty()) frame = caption_;
    QStringList parts;
    for (const QString& p : {tab, frame, subject_})
        if (!p.isEmpty()) parts << p;
    return parts.join(QStringLiteral("："));
}

// An empty or purely numeric label is replaced by the row's position below the header rows: with 1
// fixed row, row 3 gives 3 - 1 + 1 = 3, "3行目". Other labels are used as they stand.
QString Input_grid::RowName(int row) const {
    const QString label = model_->fixed_cols() > 0 ? model_->cell(row, 0).simplified() : QString();
    bool numbered = false;
    label.toInt(&numbered);
    if (label.isEmpty() || numbered) return QStringLiteral("%1行目").arg(row - model_->fixed_rows() + 1);
    return label;
}

QString Input_grid::CellPlace(int row, int col) const {
    QStringList parts;
    if (const QString place = Place(); !place.isEmpty()) parts << place;
    parts << RowName(row) << model_->column_name(col);
    return parts.join(QStringLiteral("："));
}

void Input_grid::go_to(int row, int col) {
    const QModelIndex at = model_->index(row, col);
    if (!at.isValid()) return;
    setCurrentIndex(at);
    scrollTo(at);
    setFocus();
}

// The cursor on the cell without selecting it, so the mark shows.
void Input_grid::MarkCell(int row, int col) {
    model_->mark(row, col);
    go_to(row, col);
    // go_to selects the cell, so the selection is cleared afterwards; NoUpdate then sets the
    // cursor without selecting again.
    if (selectionModel()) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::NoUpdate);
    }
}

// A number column is one that has a format and is not a choice list. Locked cells are passed over,
// since the user could not fill them. The two outputs are written only when the result is true.
bool Input_grid::EmptyNumberCell(int* row, int* col) const {
    for (int r = model_->fixed_rows(); r < model_->rows(); ++r) {
        if (!model_->row_has_input(r)) continue;
        for (int c = model_->fixed_cols(); c < model_->cols(); ++c) {
            const bool number = model_->col_kind(c) != Choice_kind && !model_->col_format(c).isEmpty();
            if (number && model_->is_editable(r, c) && model_->cell(r, c).trimmed().isEmpty()) {
                *row = r, *col = c;
                return true;
            }
        }
    }
    return false;
}

// Unlike RowsLeftOut, this may move rows, because the close-up runs before anything is asked. The
// pending edit is committed first, as it may be the very key text that is missing.
bool Input_grid::KeepRows() {
    if (key_cols_.empty()) return true;
    CommitEdit();
    const auto k = model_->close_up_and_count(key_cols_, key_limit_);
    // Rows past the record's room are told by the read itself.
    if (k.partial_row < 0 || k.count >= key_limit_) return true;
    // After the close-up the k.count complete rows lie directly under the header rows: with 1
    // fixed row and 4 complete rows the faulty one is row 5, shown to the user as number 4 + 1 =
    // 5.
    const int row = model_->fixed_rows() + k.count;  // the empty key cell, the gaps closed up
    // If no empty key cell is reported, the result is negative and max() falls back to the first
    // key column.
    const int key_col = std::max(model_->empty_key_cell(row, key_cols_), key_cols_.front());
    const int n = k.count + 1;
    const QString field = model_->column_name(key_col);
    const QString place = Place();
    const QString text =
        QStringLiteral("%1行目の「%2」が空欄です。このままでは%1行目から後の入力は読み込まれません。\r\r"
                       "%1行目を削除して、下の行を詰めますか？\r"
                       "　はい　：%1行目を削除します（元に戻す Ctrl+Z で戻せます）\r"
                       "　いいえ：%1行目の「%2」に戻って入力します")
            .arg(n)
            .arg(field);
    const auto answer = rt_.message_box(place.isEmpty() ? text : place + QStringLiteral("：") + text,
                                        QStringLiteral("入力エラー"), tqr::forms::Icon::exclamation,
                                        tqr::forms::Buttons::yes_no, 1);
    if (answer == tqr::forms::Answer::yes) {
        Held_cursor hold(*this);
        const auto r = model_->user_delete_rows(row, 1);
        tell(r.message);
        // The same row number now shows the row that moved up, and the cursor goes there for the
        // user to check.
        go_to(row, key_col);
        return false;
    }
    // Any answer other than yes leaves the rows in place and marks the cell to be filled.
    MarkCell(row, key_col);
    return false;
}

// Repeats the count of the close-up without moving anything, by skipping rows without input. With
// a limit of 10, one complete row followed by one lacking its key text sets stopped and gives
// true: that second row holds input itself, so nothing need follow it.
bool Input_grid::RowsLeftOut() const {
    if (key_cols_.empty()) return false;
    // The rows of input in order, as the close-up would leave them.
    int read = 0;
    bool stopped = false;
    for (int r = model_->fixed_rows(); r < model_->rows(); ++r) {
        if (!model_->row_has_input(r)) continue;
        if (stopped) return true;
        if (read >= key_limit_) return false;  // past the record's room: told by the read
        if (model_->empty_key_cell(r, key_cols_) >= 0) {
            stopped = true;
            continue;
        }
        ++read;
    }
    return stopped;
}

// The top left cell of the selection the current cell is in, else the
// current cell.
QModelIndex Input_grid::block_corner() const {
    const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // A selection that does not contain the cursor is ignored.
    if (cells.isEmpty() || !cells.contains(currentIndex())) return currentIndex();
    int top = cells.front().row(), left = cells.front().column();
    // Row and column are minimised separately: cells (3,2) and (5,1) give (3,1), which need not be
    // selected itself.
    for (const QModelIndex& i : cells) top = std::min(top, i.row()), left = std::min(left, i.column());
    return model_->index(top, left);
}

bool Input_grid::CopyFrom(Input_grid& other) {
    CommitEdit();
    // The source is committed as well, otherwise text still in its editor would be missing from
    // the copy.
    other.CommitEdit();
    Held_cursor hold(*this);
    return model_->user_copy(*other.model_);
}

bool Input_grid::InsertRow() {
    CommitEdit();
    const QModelIndex at = currentIndex();
    // Never above the header rows: with the cursor on a header, or nowhere, the row goes in as the
    // first data row.
    const int row = at.isValid() ? std::max(at.row(), model_->fixed_rows()) : model_->fixed_rows();
    Held_cursor hold(*this);
    const auto r = model_->user_insert_row(row);
    tell(r.message);
    // The cursor moves into the new row, but not onto a label column. Without a current cell,
    // column() is -1 and max() gives the first data column.
    if (r.done) setCurrentIndex(model_->index(row, std::max(at.column(), model_->fixed_cols())));
    return r.done;
}

bool Input_grid::DeleteRows() {
    CommitEdit();
    // A set, because several selected cells of one row must delete it once, and because its order
    // lets the loop below run from the bottom.
    std::set<int> rows;
    if (selectionModel())
        for (const QModelIndex& i : selectionModel()->selectedIndexes()) rows.insert(i.row());
    if (rows.empty() && currentIndex().isValid()) rows.insert(currentIndex().row());
    rows.erase(rows.lower_bound(model_->rows()), rows.end());  // the offered row holds nothing
    if (rows.empty()) return false;
    // Tested before the loop, so the user gets one message and not one for each selected row.
    if (!model_->row_list()) {
        tell(QStringLiteral("この表の行は削除できません。"));
        return false;
    }
    bool done = false;
    Held_cursor hold(*this);
    // From the bottom, so the rows above keep their numbers.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const auto r = model_->user_delete_rows(*it, 1);
        tell(r.message);
        // True as soon as one row went, even if others were refused.
        done = done || r.done;
    }
    return done;
}

bool Input_grid::Undo() {
    // Text still in the editor becomes an edit of the user before the history is stepped back.
    CommitEdit();
    Held_cursor hold(*this);
    return model_->undo();
}

bool Input_grid::Redo() {
    CommitEdit();
    Held_cursor hold(*this);
    return model_->redo();
}

// Copies the rectangle around the selection: cells (1,1) and (3,2) give rows 1 to 3 of columns 1
// and 2, including cells between them that are not selected.
void Input_grid::Copy() {
    const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    QModelIndexList use = cells;
    if (use.isEmpty() && currentIndex().isValid()) use.push_back(currentIndex());
    if (use.isEmpty()) return;
    int top = use.front().row(), left = use.front().column(), bottom = top, right = left;
    for (const QModelIndex& i : use) {
        top = std::min(top, i.row()), left = std::min(left, i.column());
        bottom = std::max(bottom, i.row()), right = std::max(right, i.column());
    }
    QGuiApplication::clipboard()->setText(model_->copy_text(top, left, bottom, right));
}

bool Input_grid::Cut() {
    // The copy has to come first, while the cells still hold their texts. Only the selected cells
    // are cleared, not the whole rectangle that Copy takes.
    Copy();
    QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty() && currentIndex().isValid()) cells.push_back(currentIndex());
    Held_cursor hold(*this);
    return model_->user_clear(cells);
}

bool Input_grid::Paste(const QString* text) {
    CommitEdit();
    const QString block = text ? *text : QGuiApplication::clipboard()->text();
    // Looked up after the commit, because committing can change the table and so the cursor.
    const QModelIndex at = block_corner();
    if (!at.isValid()) return false;
    Held_cursor hold(*this);
    const auto r = model_->user_paste(at.row(), at.column(), block);
    tell(r.message);
    return r.done;
}

void Input_grid::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex at = indexAt(event->pos());
    // A right click outside the selection moves the cursor there; inside it the selection stays,
    // so the menu acts on the whole block.
    if (at.isValid() && !selectionModel()->isSelected(at)) setCurrentIndex(at);
    QMenu menu(this);
    const auto add = [&menu](const QString& caption, const QKeySequence& keys, bool enabled, auto slot) {
        QAction* a = menu.addAction(caption);
        // The actions live as long as the menu is open, so at other times these keys are handled
        // in keyPressEvent. A new key has to be added in both places.
        a->setShortcut(keys);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, slot);
    };
    add(QStringLiteral("元に戻す"), QKeySequence::Undo, model_->can_undo(), [this] { Undo(); });
    add(QStringLiteral("やり直し"), QKeySequence(QStringLiteral("Ctrl+Y")), model_->can_redo(), [this] { Redo(); });
    menu.addSeparator();
    add(QStringLiteral("切り取り"), QKeySequence::Cut, true, [this] { Cut(); });
    add(QStringLiteral("コピー"), QKeySequence::Copy, true, [this] { Copy(); });
    add(QStringLiteral("貼り付け"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { Paste(); });
    menu.addSeparator();
    add(QStringLiteral("行の挿入"), QKeySequence(Qt::Key_Insert), model_->row_list(), [this] { InsertRow(); });
    add(QStringLiteral("行の削除"), QKeySequence(QStringLiteral("Ctrl+-")), model_->row_list(), [this] { DeleteRows(); });
    menu.exec(event->globalPos());
}

// closed_up is written before any return, so the caller learns of moved rows even when no message
// is shown.
int Input_grid::KeyRows(int key_col, int limit, bool tell_rows, bool* closed_up) {
    const auto k = model_->close_up_and_count(key_col, limit);
    if (closed_up) *closed_up = k.closed_up;
    if (k.partial_row < 0) {
        // Once no row is left out the memory is cleared, so the same fault coming back later is
        // told again.
        told_cells_.clear();
        return k.count;
    }
    if (!tell_rows) return k.count;
    QString cells;
    // The whole table is joined into one text and compared with that of the last message. Reading
    // the same cells again stays silent; changing any cell allows a new message.
    for (int r = 0; r < model_->rows(); ++r) cells += model_->row_text(r) + QLatin1Char('\n');
    if (cells == told_cells_) return k.count;
    told_cells_ = cells;
    const int row = k.partial_row - model_->fixed_rows() + 1;
    // The fixed rows cancel out, leaving k.count + 1: after 3 complete rows the message names row
    // 4.
    const int first = model_->fixed_rows() + k.count - model_->fixed_rows() + 1;
    // At the limit the rows are left out for lack of room and not because of an empty key cell, so
    // the message names the limit instead of a column.
    if (k.count >= limit) {
        tell(QStringLiteral("入力できるのは %1 行までです。%2行目から後の入力は読み込まれません。").arg(limit).arg(row));
    } else {
        tell(QStringLiteral("%1行目の「%2」が空欄です。\r%1行目から後の入力は読み込まれません。"
                            "%1行目の「%2」を入力するか、行を削除してください。")
                 .arg(first)
                 .arg(model_->column_name(key_col)));
    }
    return k.count;
}

}  // namespace tqr::grid
