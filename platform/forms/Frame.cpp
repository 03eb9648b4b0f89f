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

namespace {

// A frame drawn without a border: only its caption, if any, and no room
// kept around its contents. Frames inside it are drawn the same way, with
// or without their own border. Drawn by the style itself rather than
// through a style sheet, which would bring every control inside the frame
// under the much slower style-sheet style.
class Borderless_frame : public QGroupBox {
public:
    explicit Borderless_frame(QWidget* parent) : QGroupBox(parent) {
        setFlat(true);
        no_margins();
    }
    // The group box sets its margins again whenever its caption, font or
    // style changes.
    void no_margins() { setContentsMargins(0, 0, 0, 0); }

    // Room for the caption and one blank, and for what the frame holds;
    // nothing for a border.
    QSize minimumSizeHint() const override {
        const QFontMetrics metrics = fontMetrics();
        const QSize caption(metrics.horizontalAdvance(title()) + metrics.horizontalAdvance(QLatin1Char(' ')),
                            metrics.height());
        return caption.expandedTo(QWidget::minimumSizeHint());
    }

protected:
    void changeEvent(QEvent* event) override {
        QGroupBox::changeEvent(event);
        no_margins();
    }
    // The caption stands where the style puts a caption, centred in the
    // width of the caption and one blank.
    void paintEvent(QPaintEvent*) override {
        if (title().isEmpty()) return;
        QPainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        QRect room = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        room.setWidth(fontMetrics().size(Qt::TextShowMnemonic, title() + QLatin1Char(' ')).width());
        int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) alignment |= Qt::TextHideMnemonic;
        style()->drawItemText(&painter, room, alignment, palette(), isEnabled(), title(), QPalette::WindowText);
    }
};

bool borderless_or_inside_one(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (dynamic_cast<const Borderless_frame*>(w)) return true;
    return false;
}

QGroupBox* make_frame(QWidget* parent, bool border) {
    if (!border || borderless_or_inside_one(parent)) return new Borderless_frame(parent);
    return new QGroupBox(parent);
}

}  // namespace

Frame::Frame(Form_controls& form, std::string array, int16_t index, QWidget* parent, bool border)
    : Control(form, Kind::frame, std::move(array), index, make_frame(parent, border)), border_(border) {}

void Frame::setCaption(const QString& c) {
    caption_ = c;
    static_cast<QGroupBox*>(widget())->setTitle(c);
    if (auto* borderless = dynamic_cast<Borderless_frame*>(widget())) borderless->no_margins();
}

}  // namespace tqr::forms
