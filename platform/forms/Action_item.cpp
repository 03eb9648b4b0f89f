/*
 * Reads and sets the checked state, enabled state and text of a QAction. No copy of them is kept
 * here: the getters ask the action itself, so a change that Qt made is seen at the next call.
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

bool Action_item::Value() const { return action_->isChecked(); }
void Action_item::setValue(bool pressed) {
    // With its signals blocked the action changes silently, so slots connected to its toggled
    // signal do not run for a value set from code.
    QSignalBlocker block(action_);
    action_->setChecked(pressed);
}
bool Action_item::Enabled() const { return action_->isEnabled(); }
void Action_item::setEnabled(bool v) { action_->setEnabled(v); }
QString Action_item::Caption() const { return action_->text(); }
void Action_item::setCaption(const QString& c) { action_->setText(c); }

}  // namespace tqr::forms
