// Messages that name their place, driven on the shown window: the direct
// loads' order and gap messages name the load case and the row; a character
// outside CP932 names the field it was typed into; a run stopped by a
// damaged file of the program folder sends the engineer there, not to the
// input data.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

QWidget* focus() { return QApplication::focusWidget(); }

// The key of a character the test driver has no key code for, as a
// keyboard's input method delivers it.
void type_character(QWidget* w, const QString& ch) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
    QApplication::sendEvent(w, &press);
}

// The cell's open editor (the focus may lie with the window's own parts).
QWidget* editor_of(Input_grid& g) {
    if (focus() && g.isAncestorOf(focus())) return focus();
    // Editors closed before wait for their deletion: the shown one is open.
    for (QLineEdit* e : g.findChildren<QLineEdit*>())
        if (e->isVisible()) return e;
    return nullptr;
}
bool numbered(const Input_grid& g) { return g.NumberRows(); }

void click(Input_grid& g, int row, int col) {
    g.setFocus();
    g.selectionModel()->setCurrentIndex(g.cells().index(row, col), QItemSelectionModel::ClearAndSelect);
}

void type_cell(Input_grid& g, int row, int col, const QString& text) {
    click(g, row, col);
    QTest::keyClicks(&g, text.left(1));
    ASSERT_TRUE(g.editing()) << row << " " << col;
    QWidget* editor = editor_of(g);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
}

// SAMPLE's first direct-load case as two rows; row 2's upper position typed
// into row 1's range: the message names the screen, the case, the row and
// both rows' ranges, the cell is marked and the commands wait; the value
// typed right frees them. A gap then asks naming the case too.
TEST(PlacedMessages, TheDirectLoadsNameTheirCaseAndRow) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(2, 1);
    Input_grid* g = w.grid(2, 1, numbered);
    ASSERT_NE(g, nullptr);
    const QString rows = QStringLiteral("3.000\t24.940\t2.800\t25.899\n2.800\t25.899\t-5.000\t20.157\n");
    g->setCurrentIndex(g->cells().index(1, 1));
    ASSERT_TRUE(g->Paste(&rows));
    const QString case_name = w.s->form.cbo("Cbo_gm18", 0).Text();
    ASSERT_FALSE(case_name.isEmpty());
    w.sink.messages.clear();
    type_cell(*g, 2, 1, QStringLiteral("2.9"));
    ASSERT_EQ(w.sink.messages.size(), 1u);
    const QString text = w.sink.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("波条件－直接入力：荷重ケース「%1」：2行目").arg(case_name))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1行目 3.000 ～ 2.800 m\r2行目 2.900 ～ -5.000 m"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("作用位置は降順になるように設定して下さい"))) << text.toStdString();
    EXPECT_TRUE(g->cells().is_marked(2, 1));
    EXPECT_FALSE(w.window->Toolbar1_buttons.at(5)->isEnabled());  // the run, not the file commands
    picture(w.sink.messages[0], QStringLiteral("direct-load-order-box"));
    type_cell(*g, 2, 1, QStringLiteral("2.8"));
    EXPECT_EQ(g->CellText(2, 1), QStringLiteral("2.800"));
    EXPECT_TRUE(w.window->Toolbar1_buttons.at(5)->isEnabled());

    // The gap question.
    click(*g, 1, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    w.sink.messages.clear();
    w.sink.answers = {Answer::no};
    w.window->Toolbar2_buttons.at(1)->trigger();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("荷重ケース「%1」：1行目の「作用位置 上限 (標高 m)」が空欄です").arg(case_name)))
        << w.sink.messages[0].text.toStdString();
}

// A character without a CP932 form typed into a number box or a grid cell:
// the message names the character and the field.
TEST(PlacedMessages, ACharacterOutsideCp932NamesItsField) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(5, 0);
    tqr::forms::Text_box& length = w.s->form.txt("txt_gm8", 2);
    auto* edit = qobject_cast<QLineEdit*>(length.widget());
    ASSERT_NE(edit, nullptr);
    const QString before = length.Text();
    edit->setFocus();
    w.sink.messages.clear();
    QTest::keyClicks(edit, QStringLiteral("3"));
    type_character(edit, QStringLiteral("€"));
    ASSERT_FALSE(w.sink.messages.empty());
    EXPECT_TRUE(w.sink.messages.back().text.startsWith(length.field_name() + QStringLiteral("：文字「€」")))
        << w.sink.messages.back().text.toStdString();
    EXPECT_FALSE(length.Text().contains(QStringLiteral("€")));
    QTest::keyClick(edit, Qt::Key_Escape);
    length.setText(before);

    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, numbered);
    ASSERT_NE(g, nullptr);
    click(*g, 1, 6);
    QTest::keyClicks(g, QStringLiteral("1"));
    w.sink.messages.clear();
    ASSERT_NE(editor_of(*g), nullptr);
    type_character(editor_of(*g), QStringLiteral("€"));
    ASSERT_FALSE(w.sink.messages.empty());
    EXPECT_TRUE(w.sink.messages.back().text.startsWith(g->CellPlace(1, 6) + QStringLiteral("：文字「€」")))
        << w.sink.messages.back().text.toStdString();
}

// The calculation stopped on a damaged catalogue of the program folder:
// printing afterwards says why and sends the engineer to that file; a stop
// on the input sends to the input data, with the reason.
TEST(PlacedMessages, AStoppedRunSaysWhereToMendIt) {
    struct Case {
        const char* says;
        const char* mend;
    };
    const Case cases[] = {
        {"CGATA.MST の 12 行目の値が読めません", "プログラムフォルダのファイル CGATA.MST が読めません。"},
        {"杭長が根入れ長より短い", "入力データを確認して、計算を実行し直して下さい。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        Window w;
        w.stand_in("tqrcal", std::string("printf 'error\\n") + c.says + "\\n' >&2; exit 1");
        w.open_sample("SAMPLE.pxn");
        w.window->mnuRunCal_Click();
        ASSERT_NE(w.box(QStringLiteral("エラー")), nullptr);
        w.sink.messages.clear();
        w.window->mnuFilePrint_Click();
        ASSERT_EQ(w.sink.messages.size(), 1u);
        const QString text = w.sink.messages[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("停止の理由：%1").arg(QString::fromUtf8(c.says)))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.mend))) << text.toStdString();
        if (std::string(c.says).find("CGATA") != std::string::npos) {
            EXPECT_FALSE(text.contains(QStringLiteral("入力データ"))) << text.toStdString();
            picture(w.sink.messages[0], QStringLiteral("stopped-run-installed-file-box"));
        }
    }
}

}  // namespace
