/*
 * Holds what the controls of a form share: array name and index, the widget, the visible and
 * enabled flags, the enclosing frame and the position in twips. Setters store the value here first
 * and then pass it to the widget.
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

const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::option: return "option";
        case Kind::check: return "check";
        case Kind::text: return "text";
        case Kind::combo: return "combo";
        case Kind::label: return "label";
        case Kind::frame: return "frame";
        case Kind::button: return "button";
        case Kind::image: return "image";
        case Kind::scroll: return "scroll";
        case Kind::tabs: return "tabs";
        case Kind::picture: return "picture";
    }
    return "?";
}

// The derived classes cast widget() back to its Qt type without a check, so the widget given here
// must be of the type they expect.
Control::Control(Form_controls& form, Kind kind, std::string array, int16_t index, QWidget* widget)
    : form_(form), kind_(kind), array_(std::move(array)), index_(index), widget_(widget), ctx_(new QObject) {}

Control::~Control() = default;

// The handlers are looked up by array name, so elements of one array share them and are told apart
// by the index passed to raise.
Array_events& Control::events() const { return form_.on(array_); }

void Control::setVisible(bool v) {
    visible_ = v;
    widget_->setVisible(v);
}

void Control::setEnabled(bool v) {
    enabled_ = v;
    widget_->setEnabled(v);
}

// Walks from the control outwards through its frames, so one hidden frame is enough for false. A
// control with visible_ true inside a hidden frame keeps its own flag and is still not seen.
bool Control::Seen() const {
    for (const Control* c = this; c; c = c->frame_)
        if (!c->visible_) return false;
    return true;
}

bool Control::Usable() const {
    for (const Control* c = this; c; c = c->frame_)
        if (!c->enabled_) return false;
    return true;
}

void Control::setLeft(int twips) { place(twips, top_, width_, height_); }
void Control::setTop(int twips) { place(left_, twips, width_, height_); }

// The twips are stored as given and not read back from the widget. At (150, 120, 900, 300),
// setLeft(300) calls place(300, 120, 900, 300), so the other three values stay exact.
void Control::place(int left, int top, int width, int height) {
    left_ = left, top_ = top, width_ = width, height_ = height;
    form_.runtime().place_twips(widget_, left, top, width, height);
}

}  // namespace tqr::forms
