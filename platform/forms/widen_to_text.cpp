#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "Form_runtime.h"

namespace tqr::forms {
namespace {

// Room a control needs around its text: the line edit's frame and margins.
constexpr int Text_padding = 6;

}  // namespace

void widen_to_text(QWidget* w, const QString& text, int min_left, int max_right) {
    const QFontMetrics fm(w->font());
    const int needed = fm.horizontalAdvance(text) + Text_padding;
    QRect g = w->geometry();
    // Descenders need the font's full height.
    if (g.height() < fm.height()) g.setHeight(fm.height());
    if (needed <= w->width()) {
        w->setGeometry(g);
        return;
    }
    bool right_aligned = false;
    if (const auto* label = qobject_cast<const QLabel*>(w)) right_aligned = label->alignment() & Qt::AlignRight;
    if (right_aligned) {
        g.setLeft(std::max(min_left, g.right() + 1 - needed));
    } else {
        g.setWidth(std::min(needed, max_right - g.left()));
    }
    w->setGeometry(g);
}

}  // namespace tqr::forms
