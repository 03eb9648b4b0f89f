#include "Input_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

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
    model_->accept_text = [this](const QString& text) { return rt_.accept_cp932(text).has_value(); };
    setModel(model_);
    setItemDelegate(delegate_);
    // The screens write headers and row labels into row 0 and column 0.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rt_.to_pixels_y(Default_row_height));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);  // a cut text shows as cut, never with dots
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        apply_geometry();
        // The cursor starts on the first data cell, not on a header.
        const QModelIndex first = model_->index(model_->fixed_rows(), model_->fixed_cols());
        if (first.isValid()) setCurrentIndex(first);
    });
}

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

void Input_grid::apply_geometry() {
    for (int c = 0; c < model_->cols(); ++c) setColumnWidth(c, rt_.to_pixels_x(model_->col_width(c)));
    for (int r = 0; r < model_->rows(); ++r) setRowHeight(r, rt_.to_pixels_y(model_->row_height(r)));
}

void Input_grid::Redraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    if (!on) {
        setUpdatesEnabled(false);
        model_->suspend(true);
        return;
    }
    model_->suspend(false);
    apply_geometry();
    setUpdatesEnabled(true);
}

void Input_grid::ClearGrid() {
    if (open_editor_) closeEditor(open_editor_, QAbstractItemDelegate::RevertModelCache);
    model_->clear();
}

void Input_grid::CommitEdit() {
    if (!open_editor_) return;
    QWidget* editor = open_editor_;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Input_grid::ControlWidth(int twips) {
    width_twips_ = twips;
    resize(rt_.to_pixels_x(twips), height());
}

void Input_grid::ControlHeight(int twips) {
    height_twips_ = twips;
    resize(width(), rt_.to_pixels_y(twips));
}

void Input_grid::move_down() {
    const QModelIndex at = currentIndex();
    if (!at.isValid()) return;
    const QModelIndex below = model_->index(at.row() + 1, at.column());
    if (below.isValid()) setCurrentIndex(below);
}

void Input_grid::keyPressEvent(QKeyEvent* event) {
    if (state() != EditingState) {
        switch (event->key()) {
        case Qt::Key_Delete: {
            QModelIndexList cells = selectedIndexes();
            if (cells.isEmpty() && currentIndex().isValid()) cells.push_back(currentIndex());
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
    QTableView::keyPressEvent(event);
}

bool Input_grid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    opening_trigger_ = trigger;
    const bool opened = QTableView::edit(index, trigger, event);
    opening_trigger_ = NoEditTriggers;
    // The view selects the whole text of a new line box; F2 and a double
    // click edit the text instead, the caret at its end.
    if (opened && trigger != AnyKeyPressed) {
        if (auto* box = qobject_cast<QLineEdit*>(open_editor_.data())) {
            box->deselect();
            box->end(false);
        }
    }
    return opened;
}

void Input_grid::show_help(const QModelIndex& current) {
    if (show_help_ && help_panel_ && current.isValid()) help_panel_->setText(model_->col_help(current.column()));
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

}  // namespace tqr::grid
