/*
 * Turns a click on a QPushButton into the Click event of its control array, passing the button's
 * index. The widget's signal and a call from code share press(), so handlers cannot tell them
 * apart.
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

Command_button::Command_button(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::button, std::move(array), index, new QPushButton(parent)) {
    QObject::connect(static_cast<QPushButton*>(widget()), &QPushButton::clicked, ctx(), [this] { press(); });
}

void Command_button::setCaption(const QString& c) {
    caption_ = c;
    static_cast<QPushButton*>(widget())->setText(c);
}

// Raises Click without looking at the enabled or visible state; Qt emits clicked only for an
// enabled button, but a direct call has no such check.
void Command_button::press() { raise(events().Click, index()); }

}  // namespace tqr::forms
