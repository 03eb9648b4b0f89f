// Work left for after a window shows runs once: when the event loop turns,
// or before the first input event reaches any widget, whichever is first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

#include "Before_input.h"

namespace {

// A widget that notes, as each event of the user reaches it, whether the
// work had run by then.
struct Watching : QWidget {
    std::function<bool()> ran;
    std::vector<bool> ran_at_input;
    void keyPressEvent(QKeyEvent*) override { ran_at_input.push_back(ran()); }
    void mousePressEvent(QMouseEvent*) override { ran_at_input.push_back(ran()); }
};

void turn_event_loop_until(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(BeforeInput, RunsOnceWhenTheEventLoopTurnsAfterTheWindowShows) {
    Watching w;
    w.show();
    int runs = 0;
    Before_input later(&w, [&runs] { ++runs; });
    EXPECT_EQ(runs, 0);  // not before start-up returns to the event loop
    turn_event_loop_until([&runs] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(later.done());
    later.run();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(BeforeInput, TheFirstKeyOrClickWaitsForTheWork) {
    struct Case {
        const char* what;
        std::function<void(QWidget&)> send;
    };
    const Case cases[] = {
        {"key", [](QWidget& w) {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             QApplication::sendEvent(&w, &key);
         }},
        {"click", [](QWidget& w) {
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&w, &press);
         }},
    };
    for (const Case& c : cases) {
        Watching w;
        w.show();
        int runs = 0;
        w.ran = [&runs] { return runs > 0; };
        Before_input later(&w, [&runs] { ++runs; });
        c.send(w);
        c.send(w);
        EXPECT_EQ(w.ran_at_input, (std::vector<bool>{true, true})) << c.what;
        EXPECT_EQ(runs, 1) << c.what;
        QApplication::processEvents();
        EXPECT_EQ(runs, 1) << c.what;
    }
}

}  // namespace
