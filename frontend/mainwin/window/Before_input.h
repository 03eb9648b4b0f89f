// Work that must be done before the user's first input, but may wait until
// a window shows: it runs once, when the event loop turns after the window
// is first exposed (so it is drawn first), or before the first input event
// is delivered, whichever comes first; a window that is never exposed holds
// it back a bounded while only.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class Before_input : public QObject {
public:
    Before_input(QWidget* shown, std::function<void()> work);
    ~Before_input() override;
    Before_input(const Before_input&) = delete;
    Before_input& operator=(const Before_input&) = delete;

    // Runs the work now unless it ran already.
    void run();
    bool done() const { return !work_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run_soon();
    QPointer<QObject> exposed_;  // the shown window's native window, watched for its exposure
    std::function<void()> work_;
};
