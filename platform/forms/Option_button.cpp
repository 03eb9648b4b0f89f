/*
 * Keeps an option button's value in value_ and makes the QRadioButton follow it. User clicks and
 * program changes both go through setValue, which turns off the other options of the group and
 * then raises Click. The widget is written with its signals blocked, so showing a value does not
 * start another change.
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

Option_button::Option_button(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::option, std::move(array), index, new QRadioButton(parent)) {
    auto* b = static_cast<QRadioButton*>(widget());
    // Qt's own exclusion is off because setValue decides, through group_of, which options go off
    // together.
    b->setAutoExclusive(false);
    // A user's click comes through the setter; the widget shows the value
    // the setter leaves (a click on an option already on changes nothing).
    QObject::connect(b, &QAbstractButton::clicked, ctx(), [this] {
        show_value();
        setValue(true);
    });
}

void Option_button::show_value() {
    QSignalBlocker block(widget());
    static_cast<QRadioButton*>(widget())->setChecked(value_);
}

void Option_button::setValue(bool v) {
    if (v == value_) return;
    value_ = v;
    show_value();
    // Turning an option off neither touches the group nor raises Click.
    if (!v) return;
    for (Option_button* o : form_.group_of(*this)) {
        if (o != this && o->value_) {
            // Written directly, not through setValue, as only the widget has to follow here.
            o->value_ = false;
            o->show_value();
        }
    }
    // Raised last, so a handler that reads the group finds just this option on.
    raise(events().Click, index());
}

QString Option_button::Caption() const { return static_cast<QRadioButton*>(widget())->text(); }
void Option_button::setCaption(const QString& c) { static_cast<QRadioButton*>(widget())->setText(c); }

}  // namespace tqr::forms
