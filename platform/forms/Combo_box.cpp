/*
 * Keeps the list, its item data, the chosen index and the typed text in its own members and makes
 * the QComboBox show them. Picks by the user and changes by code meet in setListIndex, which
 * updates the members, redraws and then raises Click. An editable box also follows each edit of
 * its text. items_ and item_data_ must stay the same length, and list_index_ is -1 when no row is
 * chosen.
 */
#include "Form_controls.h"
#include "Typed_number.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <stdexcept>

#include "Cp932_text.h"
#include "Form_runtime.h"
#include "control_events.h"

namespace tqr::forms {

Combo_box::Combo_box(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool editable)
    : Control(form, Kind::combo, std::move(array), index, new QComboBox(parent)), editable_(editable) {
    auto* b = box();
    b->setEditable(editable);
    if (editable) b->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(b, &QComboBox::activated, ctx(), [this](int i) { setListIndex(i); });
    if (editable) {
        // The typed text holds only characters with a CP932 form.
        form.runtime().guard_cp932(b->lineEdit());
        // Each edit is compared with the whole list, first match first. With items "A" and "AB",
        // typing "AB" chooses row 0 at "A" and row 1 at "AB", with a Click for each; text that
        // matches no row sets -1 without a Click. A pick from the list may also arrive through
        // activated, where setListIndex finds the index already set and returns.
        QObject::connect(b, &QComboBox::editTextChanged, ctx(), [this](const QString& t) {
            edit_text_ = t;
            const int i = static_cast<int>(items_.indexOf(t));
            if (i != list_index_) {
                list_index_ = i;
                if (i >= 0) raise(events().Click, this->index());
            }
        });
    }
}

QComboBox* Combo_box::box() const { return static_cast<QComboBox*>(widget()); }

void Combo_box::show_state() {
    // The box is emptied and refilled here; unblocked, its signals would run the handlers above
    // and overwrite the very members being shown.
    QSignalBlocker block(box());
    box()->clear();
    box()->addItems(items_);
    box()->setCurrentIndex(list_index_);
    if (editable_) box()->setEditText(list_index_ >= 0 ? items_[list_index_] : edit_text_);
}

void Combo_box::Clear() {
    items_.clear();
    item_data_.clear();
    list_index_ = -1;
    edit_text_.clear();
    show_state();
}

void Combo_box::AddItem(const QString& item) {
    items_.append(item);
    item_data_.push_back(0);
    QSignalBlocker block(box());
    box()->addItem(item);
    // Qt selects the first row added to an empty box by itself; this restores the index held here.
    // Index -1 also blanks the edit line, so the typed text is put back next.
    box()->setCurrentIndex(list_index_);
    if (editable_ && list_index_ < 0) box()->setEditText(edit_text_);
}

QString Combo_box::List(int i) const { return i >= 0 && i < items_.size() ? items_[i] : QString(); }

int32_t Combo_box::ItemData(int i) const {
    return i >= 0 && i < static_cast<int>(item_data_.size()) ? item_data_[i] : 0;
}

void Combo_box::setItemData(int i, int32_t data) {
    if (i >= 0 && i < static_cast<int>(item_data_.size())) item_data_[i] = data;
}

// Accepts -1 up to the last row, so -1 to 2 for three items; anything else throws before a member
// changes. Moving to -1 raises Click too and leaves edit_text_ as it was.
void Combo_box::setListIndex(int i) {
    if (i < -1 || i >= items_.size())
        throw std::out_of_range("list " + array() + "(" + std::to_string(index()) + "): ListIndex " +
                                std::to_string(i) + " outside the list");
    if (i == list_index_) return;
    list_index_ = i;
    if (i >= 0) edit_text_ = items_[i];
    show_state();
    raise(events().Click, index());
}

QString Combo_box::Text() const {
    if (editable_) return edit_text_;
    return list_index_ >= 0 ? items_[list_index_] : QString();
}

// A text in the list selects its first matching row, with the Click that brings. Other text is
// ignored by a box that is not editable, and is taken without a Click by one that is.
void Combo_box::setText(const QString& t) {
    const int i = static_cast<int>(items_.indexOf(t));
    if (i >= 0) {
        setListIndex(i);
        return;
    }
    if (!editable_) return;
    edit_text_ = t;
    list_index_ = -1;
    show_state();
}

}  // namespace tqr::forms
