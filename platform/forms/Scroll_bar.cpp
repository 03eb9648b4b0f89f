/*
 * Keeps a scroll control's value, limits and steps in its own fields and mirrors them to a
 * QScrollBar. A move by the user arrives through valueChanged and takes the same setValue as a
 * call from code. The bar's signals are blocked while its value or range is written from here, so
 * those writes do not come back as further changes.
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

Scroll_bar::Scroll_bar(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool horizontal)
    : Control(form, Kind::scroll, std::move(array), index,
              new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, parent)) {
    auto* b = bar();
    b->setRange(min_, max_);
    QObject::connect(b, &QScrollBar::valueChanged, ctx(), [this](int v) { setValue(v); });
}

QScrollBar* Scroll_bar::bar() const { return static_cast<QScrollBar*>(widget()); }

void Scroll_bar::setValue(int v) {
    // The limits may stand reversed: min_ 100 and max_ 0 still clamp to 0 .. 100, as std::clamp
    // needs the lower bound first.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    {
        QSignalBlocker block(bar());
        bar()->setValue(v);
    }
    // Raised last, when value_ and the bar already agree, so a handler reads the new value.
    raise(events().Change, index());
}

void Scroll_bar::setMin(int v) {
    min_ = v;
    QSignalBlocker block(bar());
    bar()->setRange(std::min(min_, max_), std::max(min_, max_));
}

void Scroll_bar::setMax(int v) {
    max_ = v;
    QSignalBlocker block(bar());
    bar()->setRange(std::min(min_, max_), std::max(min_, max_));
}

void Scroll_bar::setSmallChange(int v) {
    small_ = v;
    bar()->setSingleStep(v);
}

void Scroll_bar::setLargeChange(int v) {
    large_ = v;
    bar()->setPageStep(v);
}

}  // namespace tqr::forms
