// The pile screen's button "杭断面諸元の設定" and the window it opens.
#include <gtest/gtest.h>

#include <QPointer>

#include "Input_grid.h"
#include "frmEIsgn.h"
#include "real_screens.h"

namespace {

struct SectionButton : Real_screens {};

TEST_F(SectionButton, OpensTheSectionPropertyWindowBesideTheMainWindowOnce) {
    auto& button = s->form.cmd("Cmd_gm8", 0);
    // Start-up's state: hidden and disabled.
    EXPECT_FALSE(button.Visible());
    EXPECT_FALSE(button.Enabled());
    EXPECT_TRUE(s->EIsgn_window.isNull());

    button.press();
    ASSERT_FALSE(s->EIsgn_window.isNull());
    auto* w = dynamic_cast<frmEIsgn*>(s->EIsgn_window.data());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("杭の断面諸元"));
    // Its load has set the grid up: 5 columns, 7 rows, the four headers.
    EXPECT_EQ(w->GridofEI->Cols(), 5);
    EXPECT_EQ(w->GridofEI->Rows(), 7);
    EXPECT_EQ(w->GridofEI->CellText(0, 1), QStringLiteral("A(cm2)"));
    EXPECT_EQ(w->GridofEI->CellText(0, 4), QStringLiteral("r(cm)"));
    // The main window stays usable.
    EXPECT_TRUE(window->isEnabled());

    // Closed and clicked again: the same window shows again.
    const QPointer<QWidget> first = s->EIsgn_window;
    w->close();
    button.press();
    EXPECT_EQ(s->EIsgn_window.data(), first.data());
    EXPECT_TRUE(s->EIsgn_window->isVisible());
}

}  // namespace
