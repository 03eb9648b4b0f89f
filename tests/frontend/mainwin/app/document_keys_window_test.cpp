// The window's state belongs to the document it shows, and the file
// commands answer the keys a desktop user tries first: a direct-load table
// typed out of order locks the window (screens, data, run), and New or Open
// by Ctrl+N or Ctrl+O ends the lock with its document; a document's own
// wrong table locks it again when its screen shows it. Ctrl+S saves; the recent files open by Alt+F and their number. Driven by the
// keys on the shown window.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen2/Direct_loads.h"
#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

// The first key opens the cell's editor with it; the rest go to the editor.
void type_cell(Input_grid& g, int row, int col, const QString& text) {
    g.setFocus();
    g.selectionModel()->setCurrentIndex(g.cells().index(row, col), QItemSelectionModel::ClearAndSelect);
    QTest::keyClicks(&g, text.left(1));
    ASSERT_TRUE(g.editing()) << row << "," << col;
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// 波条件 > 直接入力, the rows typed cell by cell.
void type_direct_rows(Window& w, const std::vector<std::vector<QString>>& rows) {
    w.show(2, 1);
    Input_grid& g = *w.s->direct_loads->GridofGPow;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) type_cell(g, static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
}

// The commands a wrong table locks: the run button, the screen buttons, the
// case list, the other inner tab of 波条件, the Data and Run menus.
std::vector<bool> lockable(Window& w) {
    frmMain& m = *w.window;
    return {m.Toolbar1_buttons.at(5)->isEnabled(), m.Toolbar2->isEnabled(),
            w.s->form.cbo("Cbo_gm18", 0).Enabled(), w.s->tab_gm(1).TabEnabled(0),
            m.mnuData->menuAction()->isEnabled(), m.mnuRun->menuAction()->isEnabled()};
}
const std::vector<bool> Free(6, true), Locked(6, false);

// The key pressed where the user stands: the widget with the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, key, modifiers);
}

// Rows (-1, 10, -2, 5) and (2, 20, 1, 15): the second range lies above the
// first, against the order the table asks for (upper positions falling).
const std::vector<std::vector<QString>> Out_of_order = {
    {QStringLiteral("-1"), QStringLiteral("10"), QStringLiteral("-2"), QStringLiteral("5")},
    {QStringLiteral("2"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("15")}};

TEST(DocumentState, NewOrOpenByItsKeyEndsTheLockOfTheTableBefore) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "Ctrl+O another document" : "Ctrl+N, いいえ");
        Window w;
        w.open_sample("SAMPLE.pxn");
        type_direct_rows(w, Out_of_order);
        ASSERT_NE(w.box(QStringLiteral("入力値エラー")), nullptr);
        ASSERT_EQ(lockable(w), Locked);
        picture(*w.window, open ? QStringLiteral("locked-before-open") : QStringLiteral("locked-before-new"));
        w.sink.messages.clear();
        if (open) {
            const std::string other = w.docs.file("KURODA.pxn");
            std::filesystem::copy_file(std::string(TQR_SOURCE_DIR) + "/samples/KURODA.pxn", other);
            w.sink.answers = {Answer::no};  // データは更新されています。保存しますか？
            w.sink.files.push_back(QString::fromStdString(other));
            press(Qt::Key_O, Qt::ControlModifier);
            ASSERT_EQ(w.window->prj.Doc_name, "KURODA.pxn");
        } else {
            w.sink.answers = {Answer::no};
            press(Qt::Key_N, Qt::ControlModifier);
            ASSERT_EQ(w.window->windowTitle(), QStringLiteral("ネビラ - 無題"));
        }
        EXPECT_EQ(w.window->prj.Cur_screen, 1);
        EXPECT_EQ(lockable(w), Free);
        // The new document's own table passes: its screen locks nothing.
        w.show(2, 1);
        EXPECT_EQ(lockable(w), Free);
        EXPECT_EQ(w.box(QStringLiteral("入力値エラー")), nullptr);
        picture(*w.window, open ? QStringLiteral("free-after-open") : QStringLiteral("free-after-new"));
    }
}

// New cancelled at its save question keeps the document, its wrong table
// stored as it stands; the command ends on screen 1 as always, the window
// free, and the table's screen locks it again, saying why, with the rows.
TEST(DocumentState, ADocumentsOwnWrongTableLocksWhenItsScreenShowsAgain) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    type_direct_rows(w, Out_of_order);
    ASSERT_EQ(lockable(w), Locked);
    const std::vector<QString> rows = w.rows(*w.s->direct_loads->GridofGPow);
    w.sink.messages.clear();
    w.sink.answers = {Answer::cancel};
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w.window->prj.Doc_name, "SAMPLE.pxn");
    EXPECT_EQ(w.window->prj.Cur_screen, 1);
    EXPECT_EQ(lockable(w), Free);
    w.sink.messages.clear();
    w.show(2, 1);
    EXPECT_EQ(lockable(w), Locked);
    EXPECT_NE(w.box(QStringLiteral("入力値エラー")), nullptr);
    EXPECT_EQ(w.rows(*w.s->direct_loads->GridofGPow), rows);
}

// The file menu names its keys; Ctrl+S saves the document under its name
// from a grid cell, Ctrl+N starts a new one, and the recent list opens by
// Alt+F and the entry's number, showing the file's name.
TEST(DocumentKeys, FileCommandsAndRecentEntriesByTheirKeys) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    EXPECT_EQ(w.window->mnuFileNew->shortcut().toString(), QStringLiteral("Ctrl+N"));
    EXPECT_EQ(w.window->mnuFileOpen->shortcut().toString(), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(w.window->mnuFileOver->shortcut().toString(), QStringLiteral("Ctrl+S"));
    EXPECT_EQ(w.window->mnuRecentFile.at(1)->text(), QStringLiteral("&1 SAMPLE.pxn"));
    EXPECT_EQ(w.window->mnuRecentFile.at(1)->toolTip().toStdString(), w.docs.file("SAMPLE.pxn"));

    // A value typed on the soil grid, then Ctrl+S: saved under its name.
    w.show(7, 0);
    Input_grid& soil = *w.grid(7, 0, [](const Input_grid& g) { return g.NumberRows(); });
    type_cell(soil, 1, 2, QStringLiteral("1.5"));
    const std::string before = read_bytes(w.docs.file("SAMPLE.pxn"));
    w.sink.requests.clear();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w.sink.requests.empty());  // no dialog: the document has its name
    EXPECT_EQ(w.window->prj.Changed_save, 0);
    EXPECT_NE(read_bytes(w.docs.file("SAMPLE.pxn")), before);

    press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(w.window->windowTitle(), QStringLiteral("ネビラ - 無題"));
    // Alt+F opens the file menu; "1" chooses the newest recent document.
    QTest::keyClick(w.window.get(), Qt::Key_F, Qt::AltModifier);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(menu, w.window->mnuFile);
    picture(*menu, QStringLiteral("file-menu-recent"));
    QTest::keyClick(menu, Qt::Key_1);
    QApplication::processEvents();
    EXPECT_EQ(w.window->prj.Doc_name, "SAMPLE.pxn");
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("ネビラ - SAMPLE"));
}

}  // namespace
