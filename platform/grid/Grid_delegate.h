// The cell editors of the input grid: a drop-down of its entries for a
// choice column, a line box for the others. A key that opens the editor
// replaces the cell's text; F2 and a double click edit it. Enter enters the
// edit and moves down.
#pragma once

#include <QStyledItemDelegate>

namespace tqr::grid {

class Input_grid;

class Grid_delegate : public QStyledItemDelegate {
public:
    explicit Grid_delegate(Input_grid& grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Input_grid& grid_;
};

}  // namespace tqr::grid
