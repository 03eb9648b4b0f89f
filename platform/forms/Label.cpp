/*
 * Shows a caption through a QLabel that is created with the control and handed to the Control
 * base.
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

namespace tqr::forms {

Label::Label(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::label, std::move(array), index, new QLabel(parent)) {}

// The caption is held twice, in caption_ and in the widget, so a text set directly on the QLabel
// would leave caption_ behind.
void Label::setCaption(const QString& c) {
    caption_ = c;
    static_cast<QLabel*>(widget())->setText(c);
}

}  // namespace tqr::forms
