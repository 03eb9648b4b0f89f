// What the engineer reaches from the keyboard and the menus on the shown
// window: a direct-load table out of order keeps the engineer on it but
// leaves the file commands (save, quit) and the help, and its diagram shows
// the table as it stands; every screen of the data menu has its access
// key; Alt+Down opens a list cell's list.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QToolBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>

#include "Picture_box.h"
#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

QWidget* focus() { return QApplication::focusWidget(); }

bool load_grid(const Input_grid& g) { return g.GridKey() == QStringLiteral("GPow"); }
bool numbered(const Input_grid& g) { return g.NumberRows(); }

void click(Input_grid& g, int row, int col) {
    g.setFocus();
    g.selectionModel()->setCurrentIndex(g.cells().index(row, col), QItemSelectionModel::ClearAndSelect);
}

// Pixels of the picture that are not its black ground.
int drawn_pixels(QWidget* picture) {
    QApplication::processEvents();
    const QImage image = picture->grab().toImage();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) > 64) ++drawn;
    return drawn;
}

// SAMPLE's first direct-load case: a second row typed above the first
// (out of the descending order). The message stands; the run, the screens
// and the case list are locked, the file menu, the help and the tool bar's
// file and help buttons are not; the diagram still shows the structure and
// the rows. Save says what the checks refuse; quitting asks to save.
TEST(Reach, ADirectLoadOrderErrorLeavesTheFileCommandsAndTheHelp) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(2, 1);
    Input_grid* g = w.grid(2, 1, load_grid);
    ASSERT_NE(g, nullptr);
    QWidget* diagram = w.s->form.get<tqr::forms::Picture_box>("pic_gm3", 0).widget();
    const double top = w.window->prj.inp.Level[0];
    const QString rows = QStringLiteral("%1\t10\t%2\t10\r\n%3\t10\t%4\t10\r\n")
                             .arg(top - 1.0, 0, 'f', 3)
                             .arg(top - 2.0, 0, 'f', 3)
                             .arg(top - 0.5, 0, 'f', 3)
                             .arg(top - 1.5, 0, 'f', 3);
    w.sink.messages.clear();
    click(*g, 1, 1);
    ASSERT_TRUE(g->Paste(&rows));
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_EQ(w.sink.messages[0].caption, QStringLiteral("入力値エラー"));

    EXPECT_FALSE(w.window->Toolbar1_buttons.at(5)->isEnabled());
    EXPECT_FALSE(w.window->Toolbar2->isEnabled());
    EXPECT_FALSE(w.window->mnuData->menuAction()->isEnabled());
    EXPECT_FALSE(w.window->mnuRun->menuAction()->isEnabled());
    EXPECT_TRUE(w.window->mnuFile->menuAction()->isEnabled());
    EXPECT_TRUE(w.window->mnuHelp->menuAction()->isEnabled());
    for (QAction* a : {w.window->mnuFileOver, w.window->mnuFileSaveAs, w.window->mnuEnd, w.window->mnuHelpH})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    for (int b : {1, 2, 3, 6, 8}) EXPECT_TRUE(w.window->Toolbar1_buttons.at(b)->isEnabled()) << b;
    EXPECT_GT(drawn_pixels(diagram), 100) << "the diagram is blacked out";
    picture(*w.window, QStringLiteral("direct-load-order-error"));

    // Save answers as for any input the checks refuse: the table's place
    // is named, nothing is written. Quitting asks to save; No quits.
    const std::string saved = w.docs.file("ORDER.pxn");
    w.sink.files.push_back(QString::fromStdString(saved));
    w.sink.messages.clear();
    w.window->mnuFileSaveAs_Click();
    ASSERT_FALSE(w.sink.messages.empty());
    EXPECT_TRUE(w.sink.messages.back().text.contains(QStringLiteral("作用位置は降順になるように設定して下さい")))
        << w.sink.messages.back().text.toStdString();
    EXPECT_FALSE(exists(saved));
    EXPECT_EQ(w.window->prj.inp.GPow_load[0].GPow_rows, 2);
    EXPECT_EQ(w.window->prj.inp.GPow_load[0].GPow_x1[1], top - 0.5);
    w.sink.messages.clear();
    w.sink.answers.push_back(Answer::no);
    w.window->mnuEnd_Click();
    QApplication::processEvents();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_EQ(w.sink.messages[0].caption, QStringLiteral("保存確認"));
    EXPECT_FALSE(w.window->isVisible());
}

// The pile screen's menu entry keeps its access key after the basic
// option rules name it (杭寸法 or 矢板寸法): every entry of the data menu
// has one, each its own.
TEST(Reach, EveryDataMenuEntryHasItsAccessKey) {
    for (const char* sample : {"SAMPLE.pxn", "STYPE.pxn"}) {
        SCOPED_TRACE(sample);
        Window w;
        w.open_sample(sample);
        QString keys;
        for (QAction* a : w.window->mnuData->actions()) {
            if (a->isSeparator()) continue;
            const QString text = a->text();
            const auto amp = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(amp, 0) << text.toStdString();
            EXPECT_FALSE(keys.contains(text.at(amp + 1))) << text.toStdString();
            keys += text.at(amp + 1);
        }
        EXPECT_TRUE(w.window->mnuDataIn.at(4)->text().endsWith(QStringLiteral("寸法(&E)")))
            << w.window->mnuDataIn.at(4)->text().toStdString();
    }
}

// Alt+Down on a list cell (SAMPLE's soil, the method of the first layer)
// opens its list, the cursor staying in its row.
TEST(Reach, AltDownOpensAListCellsList) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, numbered);
    ASSERT_NE(g, nullptr);
    click(*g, 1, 5);
    QTest::keyClick(g, Qt::Key_Down, Qt::AltModifier);
    auto* list = g->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr) << "no list cell editor";
    EXPECT_TRUE(list->view()->isVisible());
    EXPECT_TRUE(list->view()->isAncestorOf(focus()) || list->view() == focus());
    EXPECT_EQ(g->currentIndex().row(), 1);
    picture(*w.window, QStringLiteral("soil-method-list-open"));
    list->hidePopup();
    QTest::keyClick(list, Qt::Key_Escape);
}

}  // namespace
