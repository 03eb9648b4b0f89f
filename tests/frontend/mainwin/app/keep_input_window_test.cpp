// Nothing the user entered is lost or becomes a value never typed when the
// shown screen is stored: one Delete in a grid never drops the rows below
// it, and an emptied number stops the save and the run, named, before the
// previous run's files go.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>

#include "File_commands.h"
#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

bool keyed(const Input_grid& g) { return g.KeyColumn() > 0; }
bool numbers(const Input_grid& g) { return g.RequireNumbers(); }

void delete_cell(Input_grid& g, int row, int col) {
    g.setFocus();
    g.selectionModel()->setCurrentIndex(g.cells().index(row, col), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&g, Qt::Key_Delete);
}

// Every grid whose read runs down to the first empty key cell (the direct
// loads: to the first row not complete): Delete on the key cell of row 2,
// then the screen switch and Save As. The user stays on the cell with every
// row kept; Yes deletes the row, which the undo brings back; with the key
// given again the switch stores every row.
TEST(KeepRows, OneDeleteInAKeyCellDropsNoRowOnASwitchOrASave) {
    struct Case {
        const char* sample;
        int screen, tab;
        const char* field;          // the key column
        const char* rows = nullptr;  // pasted first, when the sample has too few
        const char* place = nullptr;  // where the question says the row is, when it says more than the tab
    };
    const Case cases[] = {
        {"SAMPLE.pxn", 7, 0, "層上限の標高(m)"},  // front-pile soil layers
        {"SAMPLE.pxn", 7, 1, "層上限の標高(m)"},  // rear-pile soil layers
        {"SAMPLE.pxn", 3, 0, "X(m)"},            // superstructure outline points
        {"LIMIT2.pxn", 4, 2, "波高HD", nullptr, "波条件〔疲労限界用〕：2行目"},  // fatigue waves, named among the tab's two grids
        // The H.H.W.L. crest loads given directly, three rows downwards.
        {"SAMPLE.pxn", 2, 1, "作用位置 上限 (標高 m)",
         "3.000\t24.940\t2.800\t25.899\n2.800\t25.899\t-1.000\t22.000\n-1.000\t22.000\t-5.000\t20.157\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " screen " + std::to_string(c.screen) + " tab " + std::to_string(c.tab));
        Window w;
        w.open_sample(c.sample);
        w.show(c.screen, c.tab);
        Input_grid* g = w.grid(c.screen, c.tab, keyed);
        ASSERT_NE(g, nullptr);
        if (c.rows) {
            const QString block = QString::fromUtf8(c.rows);
            g->setCurrentIndex(g->cells().index(1, 1));
            ASSERT_TRUE(g->Paste(&block));
            w.sink.messages.clear();
        }
        ASSERT_FALSE(g->CellText(3, g->KeyColumn()).isEmpty()) << "the case needs three rows";
        const int key = g->KeyColumn();
        const QString level = g->CellText(2, key);
        delete_cell(*g, 2, key);
        const auto after_delete = w.rows(*g);

        // Go back: nothing moves, the user is on the cell.
        w.sink.answers = {Answer::no};
        w.window->Toolbar2_buttons.at(8)->trigger();
        EXPECT_EQ(w.window->prj.Cur_screen, c.screen);
        EXPECT_TRUE(w.window->Toolbar2_buttons.at(c.screen)->isChecked());
        ASSERT_EQ(w.sink.messages.size(), 1u);
        EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("2行目の「%1").arg(QString::fromUtf8(c.field))))
            << w.sink.messages[0].text.toStdString();
        if (c.place) {
            EXPECT_TRUE(w.sink.messages[0].text.contains(QString::fromUtf8(c.place))) << w.sink.messages[0].text.toStdString();
        }
        EXPECT_EQ(w.rows(*g), after_delete);
        EXPECT_EQ(g->currentIndex(), g->cells().index(2, key));
        if (c.screen == 7 && c.tab == 0) {
            picture(w.sink.messages[0], QStringLiteral("keep-rows-box"));
            picture(*w.window, QStringLiteral("keep-rows-screen7"));
        }

        // A save stops the same way, before its dialog.
        w.sink.messages.clear();
        w.sink.answers = {Answer::no};
        w.sink.files.push_back(QString::fromStdString(w.docs.file("LOST.pxn")));
        w.window->mnuFileSaveAs_Click();
        EXPECT_FALSE(exists(w.docs.file("LOST.pxn")));
        EXPECT_TRUE(w.sink.requests.empty());
        EXPECT_EQ(w.rows(*g), after_delete);
        w.sink.files.clear();

        // Delete the row: the rows below move up, the undo brings it back.
        w.sink.answers = {Answer::yes};
        w.window->Toolbar2_buttons.at(8)->trigger();
        EXPECT_EQ(w.window->prj.Cur_screen, c.screen);
        EXPECT_EQ(g->RowText(2).section('\t', 1), after_delete[2].section('\t', 1));
        QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(w.rows(*g), after_delete);

        // The key given again: the switch stores every row.
        ASSERT_TRUE(g->cells().setData(g->cells().index(2, key), level, Qt::EditRole));
        const auto whole = w.rows(*g);
        w.sink.messages.clear();
        w.window->Toolbar2_buttons.at(8)->trigger();
        EXPECT_EQ(w.window->prj.Cur_screen, 8);
        EXPECT_TRUE(w.sink.messages.empty());
        w.show(c.screen, c.tab);
        EXPECT_EQ(w.rows(*g), whole);
    }
}

// A required number emptied on a screen (a box, or a cell of a row of
// input) stops the run before anything of the previous run is deleted and
// the save before its dialog, with a message naming the screen, the tab,
// the row and the field; the field is marked. A field whose empty value
// means 0 (an external force not given) stays as it is.
TEST(KeepNumbers, AnEmptiedRequiredFieldStopsTheRunAndTheSaveNamingIt) {
    struct Case {
        int screen, tab;
        const char* box;  // a number box of the screen, or
        int row, header;  // a cell of the grid of the tab: row, and the column whose header holds `named`
        const char* named;
        const char* place;  // what the message names
    };
    const Case cases[] = {
        {1, 0, "txt_gm1", 1, 0, "", "基本条件：条件その１：形状高さ (m)：ａ：上部工天端 "},
        {2, 0, nullptr, 1, 0, "HD", "波条件：波条件：H.H.W.L.：波高HD(m) "},
        {7, 0, nullptr, 1, 0, "粘着力", "土質条件：土質条件(前杭側)：1行目：粘着力Co "},
        // The rear pile's length: the pile named by its column's heading.
        {5, 0, "txt_gm8", 3, 0, "", "杭寸法：形状寸法：杭 長（後杭） "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        Window w;
        w.open_sample("SAMPLE.pxn");
        write_bytes(w.folder.file("CW_KEKKA.DAT"), "the previous run\r\n");
        w.show(c.screen, c.tab);
        bool marked = false;
        tqr::forms::Text_box* box = nullptr;
        Input_grid* g = nullptr;
        int col = 0;
        if (c.box) {
            box = &w.s->form.txt(c.box, static_cast<int16_t>(c.row));
            ASSERT_TRUE(box->user_edit(QString()));
        } else {
            g = w.grid(c.screen, c.tab, numbers);
            ASSERT_NE(g, nullptr);
            for (int k = 1; k < g->Cols() && col == 0; ++k)
                if (g->CellText(0, k).contains(QString::fromUtf8(c.named))) col = k;
            ASSERT_GT(col, 0);
            delete_cell(*g, c.row, col);
            ASSERT_TRUE(g->CellText(c.row, col).isEmpty());
        }
        w.window->mnuRunCal->trigger();
        EXPECT_EQ(w.ran(), "") << "an engine started";
        EXPECT_TRUE(exists(w.folder.file("CW_KEKKA.DAT"))) << "the previous run's results were deleted";
        const auto* m = w.box(QStringLiteral("入力エラー"));
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->text.startsWith(QString::fromUtf8(c.place))) << m->text.toStdString();
        EXPECT_TRUE(m->text.contains(QStringLiteral("が空欄です"))) << m->text.toStdString();
        if (box) {
            marked = static_cast<QLineEdit*>(box->widget())->palette().color(QPalette::Base) !=
                     QApplication::palette().color(QPalette::Base);
        } else {
            marked = g->cells().is_marked(c.row, col);
        }
        EXPECT_TRUE(marked);
        EXPECT_EQ(w.window->prj.Cur_screen, c.screen);
        picture(*m, QStringLiteral("empty-field-box-screen%1").arg(c.screen));
        picture(*w.window, QStringLiteral("empty-field-screen%1").arg(c.screen));

        w.sink.messages.clear();
        w.sink.files.push_back(QString::fromStdString(w.docs.file("ZERO.pxn")));
        w.window->mnuFileSaveAs_Click();
        EXPECT_FALSE(exists(w.docs.file("ZERO.pxn")));
        EXPECT_NE(w.box(QStringLiteral("入力エラー")), nullptr);
    }
    // An external force left empty is no force: the switch goes on.
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(8, 0);
    ASSERT_TRUE(w.s->form.txt("txt_gm11", 0).user_edit(QString()));
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(w.window->prj.Cur_screen, 1);
    EXPECT_TRUE(w.sink.messages.empty());
}

// A gap row (or an emptied field) does not keep the user in: New, Open and
// closing ask the save question first. No leaves the document unsaved with
// no other question, Cancel stays, and only Yes checks the screen, which
// names the gap and stops before anything is saved.
TEST(KeepRows, LeavingTheDocumentAsksTheSaveQuestionBeforeTheGap) {
    struct Case {
        const char* how;
        std::function<bool(Window&)> leave;  // true when the document was left
    };
    const Case cases[] = {
        {"New",
         [](Window& w) {
             w.window->mnuFileNew_Click();
             return w.window->prj.Doc_name == File_io::Untitled_doc_name;
         }},
        {"close",
         [](Window& w) {
             bool cancel = true;
             w.window->Form_QueryUnload(cancel, 0);
             return !cancel;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        for (const Answer answer : {Answer::cancel, Answer::yes, Answer::no}) {
            Window w;
            w.open_sample("SAMPLE.pxn");
            w.show(7, 0);
            Input_grid* g = w.grid(7, 0, keyed);
            ASSERT_NE(g, nullptr);
            delete_cell(*g, 2, g->KeyColumn());
            const auto after_delete = w.rows(*g);
            w.sink.answers = {answer, Answer::no};
            const bool left = c.leave(w);
            ASSERT_FALSE(w.sink.messages.empty());
            EXPECT_EQ(w.sink.messages[0].text, QStringLiteral("データは更新されています。保存しますか？"));
            EXPECT_EQ(w.sink.messages[0].buttons, tqr::forms::Buttons::yes_no_cancel);
            EXPECT_EQ(left, answer == Answer::no);
            if (answer == Answer::no) {
                EXPECT_EQ(w.sink.messages.size(), 1u);  // no gap question after the choice not to save
                continue;
            }
            EXPECT_EQ(w.rows(*g), after_delete);
            EXPECT_EQ(w.window->prj.Cur_screen, 7);
            if (answer == Answer::yes) {
                // The gap is named; going back to it (No), nothing is saved.
                ASSERT_EQ(w.sink.messages.size(), 2u);
                EXPECT_TRUE(w.sink.messages[1].text.contains(QStringLiteral("2行目の「層上限の標高(m)」")));
                EXPECT_TRUE(w.sink.requests.empty());
            } else {
                EXPECT_EQ(w.sink.messages.size(), 1u);
            }
        }
    }
}

}  // namespace
