// Tab on the pile screen visits what the user sees, in the order seen: the
// catalogue check box at the top of its frame before the rows below it, and
// never the "工法" lists that the frame's height keeps out of sight.
#include <QAction>
#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <vector>

#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

TEST(TabOrder, PileScreenTabsOverWhatTheUserSees) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(5, 0);
    QWidget* reduction = w.s->form.txt("txt_gm8", 25).widget();
    QWidget* catalogue = w.s->form.chk("Chk_gm8", 0).widget();
    const std::vector<QWidget*> hidden = {w.s->form.cbo("cbo_gm8", 4).widget(), w.s->form.cbo("cbo_gm8", 5).widget()};
    ASSERT_TRUE(reduction->isVisible());
    reduction->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), reduction);
    QTest::keyClick(reduction, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), catalogue) << "the check box above came after the row below it";
    bool catalogue_seen = false;
    for (int i = 0; i < 120; ++i) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        for (QWidget* h : hidden) EXPECT_NE(at, h) << "Tab reached a list out of sight";
        if (at == catalogue) catalogue_seen = true;
        QTest::keyClick(at, Qt::Key_Tab);
    }
    EXPECT_TRUE(catalogue_seen);
}

}  // namespace
