/*
 * Drives a QCheckBox from value_, which holds 0 or 1 and decides what the box shows. A click by
 * the user and a value set by code both go through setValue, which raises the array's Click once
 * per real change.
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

Check_box::Check_box(Form_controls& form, std::string array, int16_t index, QWidget* parent)
    : Control(form, Kind::check, std::move(array), index, new QCheckBox(parent)) {
    auto* b = static_cast<QCheckBox*>(widget());
    QObject::connect(b, &QAbstractButton::clicked, ctx(), [this, b] {
        {
            // Qt has already toggled the box when clicked arrives, so it is put back to value_
            // first and setValue makes the change. With value_ 0: ticked by Qt, unticked here,
            // then setValue(1) ticks it and raises Click.
            QSignalBlocker block(b);
            b->setChecked(value_ != 0);
        }
        setValue(value_ ? 0 : 1);
    });
}

void Check_box::setValue(int16_t v) {
    const int16_t nv = v ? 1 : 0;
    // Any nonzero v counts as 1, so setValue(5) on a ticked box stops here. This also ends the
    // recursion when a Click handler sets the same value again.
    if (nv == value_) return;
    value_ = nv;
    {
        QSignalBlocker block(widget());
        static_cast<QCheckBox*>(widget())->setChecked(nv != 0);
    }
    raise(events().Click, index());
}

QString Check_box::Caption() const { return static_cast<QCheckBox*>(widget())->text(); }
void Check_box::setCaption(const QString& c) { static_cast<QCheckBox*>(widget())->setText(c); }

}  // namespace tqr::forms
