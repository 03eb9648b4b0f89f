#include "Grid_delegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "Form_runtime.h"
#include "Input_grid.h"

namespace tqr::grid {

Grid_delegate::Grid_delegate(Input_grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

QWidget* Grid_delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    QWidget* editor;
    if (grid_.model_->col_kind(index.column()) == Choice_kind) {
        auto* box = new QComboBox(parent);
        box->setEditable(false);  // its entries only
        box->addItems(grid_.model_->choices(index.column()));
        editor = box;
    } else {
        auto* box = new QLineEdit(parent);
        box->setFrame(false);
        const QPersistentModelIndex at(index);
        grid_.rt_.guard_cp932(box, [this, at] { return at.isValid() ? grid_.CellPlace(at.row(), at.column()) : QString(); });
        editor = box;
    }
    grid_.open_editor_ = editor;
    return editor;
}

void Grid_delegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    if (grid_.open_editor_ == editor) grid_.open_editor_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void Grid_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->setCurrentIndex(box->findText(text));
        return;
    }
    auto* box = static_cast<QLineEdit*>(editor);
    // A key typed on a cell starts it afresh, as in a spreadsheet.
    box->setText(grid_.opening_trigger_ == QAbstractItemView::AnyKeyPressed ? QString() : text);
    box->end(false);
}

void Grid_delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // A change handler that reads the grid asks for the pending edit again:
    // it is the one entering now, and must not be closed under the view.
    grid_.committing_ = true;
    struct Done {
        Input_grid& g;
        ~Done() { g.committing_ = false; }
    } done{grid_};
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() >= 0) model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool Grid_delegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* editor = qobject_cast<QWidget*>(object);
        const bool next = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
        if (editor && next) {
            // A refused entry keeps the cursor on its cell; an accepted one
            // moves down (Return) or on to the next cell (Tab).
            grid_.entry_refused_ = false;
            emit commitData(editor);
            const bool refused = grid_.entry_refused_;
            const bool back = key == Qt::Key_Backtab || (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier);
            const auto hint = refused || key == Qt::Key_Return || key == Qt::Key_Enter ? QAbstractItemDelegate::NoHint
                              : back ? QAbstractItemDelegate::EditPreviousItem
                                     : QAbstractItemDelegate::EditNextItem;
            emit closeEditor(editor, hint);
            if (!refused && (key == Qt::Key_Return || key == Qt::Key_Enter)) grid_.move_down();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace tqr::grid
