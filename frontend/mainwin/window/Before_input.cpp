#include "Before_input.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace {

// A window that the display does not expose by then (a start minimized, a
// display that maps late) waits no longer for the work.
constexpr int Max_wait_ms = 1000;

// The events by which the user acts on a window: the first of them waits
// for the work.
bool is_input(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

}  // namespace

Before_input::Before_input(QWidget* shown, std::function<void()> work) : work_(std::move(work)) {
    QCoreApplication::instance()->installEventFilter(this);
    QWindow* native = shown ? shown->windowHandle() : nullptr;
    if (native && !native->isExposed()) {
        exposed_ = native;
        QTimer::singleShot(Max_wait_ms, this, [this] { run(); });
    } else {
        run_soon();
    }
}

Before_input::~Before_input() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void Before_input::run_soon() {
    QTimer::singleShot(0, this, [this] { run(); });
}

void Before_input::run() {
    if (!work_) return;
    QCoreApplication::instance()->removeEventFilter(this);
    auto work = std::move(work_);
    work_ = nullptr;
    work();
}

bool Before_input::eventFilter(QObject* watched, QEvent* event) {
    if (!work_) return QObject::eventFilter(watched, event);
    if (is_input(event->type())) {
        run();
    } else if (watched == exposed_ && event->type() == QEvent::Expose) {
        // The window draws itself as this event is handled; the work comes
        // after that.
        exposed_ = nullptr;
        run_soon();
    }
    return QObject::eventFilter(watched, event);
}
