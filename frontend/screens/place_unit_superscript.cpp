/*
 * Keeps a small digit label over the blank in another widget's caption. The entry function shrinks
 * the digit and hands it to an event filter on the caption, which computes the place from the
 * caption's text origin plus the width of the text before the blank, at once and again on later
 * layout events.
 */
#include "place_unit_superscript.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace screens {
namespace {

// Where the caption's text begins, in the coordinates of the digit's parent.
QPoint caption_origin(QWidget* digit, QWidget* caption) {
    // The style places a frame's title, so it is asked; its answer already counts in the digit's
    // parent, which is this frame.
    if (auto* box = qobject_cast<QGroupBox*>(caption); box && digit->parentWidget() == box) {
        QStyleOptionGroupBox o;
        o.initFrom(box);
        o.text = box->title();
        o.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        o.lineWidth = 1;
        const QRect r = box->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, box);
        return r.topLeft();
    }
    // A label shows its one line in the middle of its height.
    const QRect inside = caption->contentsRect();
    const int line = QFontMetrics(caption->font()).height();
    // Contents 20 high with a line of 14 start the text 3 down. mapTo needs the digit's parent to
    // be an ancestor of the caption.
    return caption->mapTo(digit->parentWidget(), QPoint(inside.left(), inside.top() + (inside.height() - line) / 2));
}

class Follow_caption : public QObject {
public:
    // The digit owns this object, so the filter ends with it.
    Follow_caption(QWidget* digit, QWidget* caption, QString before)
        : QObject(digit), digit_(digit), caption_(caption), before_(std::move(before)) {
        caption_->installEventFilter(this);
        place();
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == caption_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                                    e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest))
            place();
        // False lets the caption still handle the event itself.
        return false;
    }

private:
    void place() {
        const QFontMetrics caption_font(caption_->font());
        const QFontMetrics digit_font(digit_->font());
        const QPoint origin = caption_origin(digit_, caption_);
        const int x = origin.x() + caption_font.horizontalAdvance(before_);
        // An ascent of 12 lifts the digit 4 pixels above the caption's top.
        const int y = origin.y() - caption_font.ascent() / 3;
        digit_->setGeometry(x, y, digit_font.horizontalAdvance(QStringLiteral("0")) + 2, digit_font.height());
        digit_->raise();
    }

    QWidget* digit_;
    QWidget* caption_;
    QString before_;
};

}  // namespace

void place_unit_superscript(QWidget* digit, QWidget* caption, const QString& before) {
    // Left in the layout, the digit would be moved back at the next layout pass.
    if (QWidget* parent = digit->parentWidget(); parent && parent->layout()) parent->layout()->removeWidget(digit);
    QFont small = digit->font();
    small.setPointSizeF(small.pointSizeF() * 0.75);
    digit->setFont(small);
    if (auto* l = qobject_cast<QLabel*>(digit)) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Comes last because the constructor already measures the digit's reduced font.
    new Follow_caption(digit, caption, before);
}

}  // namespace screens
