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

// Draws a pending picture as the image is first painted, so that a figure
// of the first screen is drawn once its window is on the screen.
class Image::Show_filter : public QObject {
public:
    explicit Show_filter(const Image& image) : image_(image) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o == image_.widget()) image_.draw_pending();
        return false;
    }

private:
    const Image& image_;
};

namespace {

// The label of an image. While its picture waits to be drawn it asks the
// layout for the picture's room, as the drawn picture will, without holding
// any pixels: a blank of that size would cost its memory and its filling for
// every figure of every screen at start-up.
class Image_label : public QLabel {
public:
    using QLabel::QLabel;
    void hold_room(QSize room) {
        room_ = room;
        updateGeometry();
    }
    QSize sizeHint() const override { return room_.isValid() ? room_ : QLabel::sizeHint(); }
    QSize minimumSizeHint() const override { return room_.isValid() ? room_ : QLabel::minimumSizeHint(); }

private:
    QSize room_;
};

}  // namespace

Image::Image(Form_controls& form, std::string array, int16_t index, QWidget* parent, Kind kind)
    : Control(form, kind, std::move(array), index, new Image_label(parent)), filter_(std::make_unique<Show_filter>(*this)) {
    auto* l = static_cast<QLabel*>(widget());
    l->setScaledContents(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->installEventFilter(filter_.get());
}

// Qt forgets a filter object when it goes.
Image::~Image() = default;

const QPixmap& Image::Picture() const {
    draw_pending();
    return picture_;
}

void Image::setPicture(const QPixmap& p) {
    pending_ = nullptr;
    picture_ = p;
    auto* l = static_cast<Image_label*>(widget());
    l->hold_room(QSize());
    l->setPixmap(p);
}

void Image::setPicture(QSize size, std::function<QPixmap()> draw) {
    picture_ = QPixmap();
    auto* l = static_cast<Image_label*>(widget());
    l->clear();
    l->hold_room(size);
    pending_ = std::move(draw);
    if (widget()->isVisible()) draw_pending();
}

void Image::draw_pending() const {
    if (!pending_) return;
    const std::function<QPixmap()> draw = std::move(pending_);
    pending_ = nullptr;
    picture_ = draw();
    auto* l = static_cast<Image_label*>(widget());
    l->hold_room(QSize());
    l->setPixmap(picture_);
}

}  // namespace tqr::forms
