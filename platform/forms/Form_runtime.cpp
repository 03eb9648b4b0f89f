/*
 * Converts twips to pixels, sends message boxes to the current sink, checks text for a CP932 form,
 * and keeps the status bar hold and the wait cursor. A refusal sets a flag that silences
 * status_help until an application-wide event filter sees the next press. Both CP932 checks report
 * through message_box, so a replaced sink receives their messages too.
 */
#include "Form_runtime.h"

#include <QLabel>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <memory>

#include "Cp932_text.h"

namespace tqr::forms {

// Ends the hold of a refusal at the user's next key or mouse press,
// wherever it goes.
class Refusal_release : public QObject {
public:
    explicit Refusal_release(bool& held) : held_(held) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto t = event->type();
        if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
            held_ = false;
        // False lets the press go on to its receiver; the filter only watches.
        return false;
    }

private:
    bool& held_;
};

Form_runtime::Form_runtime(Dialog_sink& sink) : sink_(&sink) {
    exec_modal = [](QDialog& d) { return d.exec(); };
}

// Defined here because the unique_ptr needs the complete Refusal_release to delete it, and the
// header only declares that class.
Form_runtime::~Form_runtime() = default;

void Form_runtime::status_refusal(const QString& text) {
    status_hook(text);
    status_held_ = true;
    // The filter is made once, at the first refusal that finds an application object, and then
    // stays installed.
    if (!status_release_ && QCoreApplication::instance()) {
        status_release_ = std::make_unique<Refusal_release>(status_held_);
        QCoreApplication::instance()->installEventFilter(status_release_.get());
    }
}

void Form_runtime::status_help(QLabel* panel, const QString& text) const {
    if (panel && !status_held_) panel->setText(text);
}

// Under the default rounding mode a half goes to the even side: at 12 twips per pixel, 18 twips
// are 1.5 and give 2, and 30 are 2.5 and also give 2.
int round_even(double value) { return static_cast<int>(std::nearbyint(value)); }

int Form_runtime::to_pixels_x(int twips) const { return round_even(static_cast<double>(twips) / twips_x_); }
int Form_runtime::to_pixels_y(int twips) const { return round_even(static_cast<double>(twips) / twips_y_); }

QRect Form_runtime::to_pixels(const QRect& twips) const {
    return {to_pixels_x(twips.left()), to_pixels_y(twips.top()), to_pixels_x(twips.width()),
            to_pixels_y(twips.height())};
}

void Form_runtime::place_twips(QWidget* w, int left, int top, int width, int height) const {
    w->setGeometry(to_pixels(QRect(left, top, width, height)));
}

Answer Form_runtime::message_box(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                                 int default_button, int help_context) {
    return sink_->message_box({text, caption, icon, buttons, default_button, help_context});
}

namespace {

QString placed(const QString& place, const QString& text) {
    return place.isEmpty() ? text : place + QStringLiteral("：") + text;
}

}  // namespace

std::optional<std::string> Form_runtime::accept_cp932(const QString& text, const QString& place) {
    QString refused;
    auto bytes = to_cp932(text, &refused);
    if (!bytes) message_box(placed(place, refusal_text(refused)), {}, Icon::exclamation);
    return bytes;
}

void Form_runtime::guard_cp932(QLineEdit* box, std::function<QString()> place) {
    // The text already in the box is taken as good without a check.
    auto last_good = std::make_shared<QString>(box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [this, box, last_good, place](const QString& text) {
        QString refused;
        if (to_cp932(text, &refused)) {
            *last_good = text;
            return;
        }
        // setText fires textChanged again, and the nested call returns early once the restored
        // text converts. Restoring first keeps the refused character out of the box while the
        // message is open.
        box->setText(*last_good);
        message_box(placed(place ? place() : QString(), refusal_text(refused)), {}, Icon::exclamation);
    });
}

void Form_runtime::set_wait_cursor(bool on) {
    if (on) {
        // Only the outermost pair of calls touches Qt's cursor stack; an off without an on is
        // ignored.
        if (wait_depth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (wait_depth_ > 0) {
        if (--wait_depth_ == 0) QApplication::restoreOverrideCursor();
    }
}

}  // namespace tqr::forms
