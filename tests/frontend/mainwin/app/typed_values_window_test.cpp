// The window stores exactly what the engineer types, driven by the keys on
// the shown window: a cell reached by Tab is replaced by the keys typed
// into it, a number box refuses an entry that is no number whole (never a
// number made of the keys around a refused one), and a joint position past
// the pile's length is refused naming both fields, not cleared. A document
// saved after the typing reopens with every typed value.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

bool numbered(const Input_grid& g) { return g.NumberRows(); }

QWidget* focus() { return QApplication::focusWidget(); }

void click(Input_grid& g, int row, int col) {
    g.setFocus();
    g.selectionModel()->setCurrentIndex(g.cells().index(row, col), QItemSelectionModel::ClearAndSelect);
}

// The user's entry into a box: it takes the focus (all of its text
// selected), the keys, then Tab.
void type_into(tqr::forms::Text_box& box, const QString& keys) {
    auto* edit = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    ASSERT_EQ(focus(), edit);
    ASSERT_EQ(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// SAMPLE, screen 7, front-pile soil, row 1 (粘着力Co 0.000, 粘着勾配K
// 0.000): the engineer's keys 1, Tab, 2 (or 3.5), Return. The cell reached
// by Tab held "0.000"; it was left as "0.0002" (read 0.000) and "0.0003.5"
// (refused). Saved and reopened, the typed values are there.
TEST(TypedValues, TabIntoASoilCellReplacesItAndTheSavedDocumentKeepsIt) {
    for (const char* second : {"2", "3.5"}) {
        SCOPED_TRACE(second);
        Window w;
        w.open_sample("SAMPLE.pxn");
        w.show(7, 0);
        Input_grid* g = w.grid(7, 0, numbered);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->CellText(1, 2), QStringLiteral("0.000"));
        ASSERT_EQ(g->CellText(1, 3), QStringLiteral("0.000"));
        click(*g, 1, 2);
        QTest::keyClick(g, Qt::Key_1);
        QTest::keyClick(focus(), Qt::Key_Tab);
        QTest::keyClicks(focus(), QString::fromLatin1(second));
        QTest::keyClick(focus(), Qt::Key_Return);
        const QString k = QString::number(QString::fromLatin1(second).toDouble(), 'f', 3);
        EXPECT_EQ(g->CellText(1, 2), QStringLiteral("1.000"));
        EXPECT_EQ(g->CellText(1, 3), k);

        const std::string saved = w.docs.file("TYPED.pxn");
        w.sink.files.push_back(QString::fromStdString(saved));
        w.window->mnuFileSaveAs_Click();
        ASSERT_TRUE(exists(saved));
        EXPECT_EQ(w.window->prj.inp.Doso_data[0].Doso_c0[0], 1.0);
        EXPECT_EQ(w.window->prj.inp.Doso_data[0].Doso_k[0], QString::fromLatin1(second).toDouble());

        Window again;
        again.open_sample("SAMPLE.pxn");
        again.sink.files.push_back(QString::fromStdString(saved));
        again.window->mnuFileOpen_Click();
        again.show(7, 0);
        Input_grid* h = again.grid(7, 0, numbered);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->CellText(1, 2), QStringLiteral("1.000"));
        EXPECT_EQ(h->CellText(1, 3), k);
    }
}

// Screen 5, 前杭 杭長: every entry that is no number whole is refused whole,
// the box back at its value and the message, which names the entry and the
// field, still in the status bar after the Tab that left the box.
TEST(TypedValues, ANumberBoxRefusesAnEntryWholeAndTheMessageOutlivesTheTab) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(5, 0);
    tqr::forms::Text_box& length = w.s->form.txt("txt_gm8", 2);
    const QString before = length.Text();
    ASSERT_FALSE(before.isEmpty());
    for (const char* keys : {"2,50", "1,5", "1.2.3", "3a5", "3-", "1e3"}) {
        SCOPED_TRACE(keys);
        type_into(length, QString::fromLatin1(keys));
        EXPECT_EQ(length.Text(), before);
        const QString status = w.window->StatusBar1_panel1->text();
        EXPECT_TRUE(status.contains(QStringLiteral("：「%1」は数値ではありません。").arg(QString::fromLatin1(keys))))
            << status.toStdString();
        EXPECT_TRUE(status.contains(QStringLiteral("杭"))) << status.toStdString();
        if (std::string(keys) == "2,50") picture(*w.window, QStringLiteral("number-refused-screen5"));
    }
    // A number typed is taken as typed and stored.
    type_into(length, QStringLiteral("30.5"));
    EXPECT_EQ(length.Text(), QStringLiteral("30.500"));
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(w.window->prj.inp.Kui_len[0], 30.5);
}

// Screen 5: a 杭長 shorter than the 継手位置 (measured from the pile head) is
// refused at the screen switch with both fields and values named, the user
// on the joint position; the joint is never cleared, and with the length
// typed back the switch stores both as they were.
TEST(TypedValues, AJointPastThePileTipIsRefusedNamingBothNotCleared) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(5, 0);
    const Project_input& inp = w.window->prj.inp;
    const double joint = inp.Kui_tchange[0];
    const double length = inp.Kui_len[0];
    ASSERT_GT(joint, 0.0) << "SAMPLE's front pile has a joint";
    tqr::forms::Text_box& length_box = w.s->form.txt("txt_gm8", 2);
    tqr::forms::Text_box& joint_box = w.s->form.txt("txt_gm8", inp.Pile_kind != 0 ? 35 : 18);
    const QString joint_text = joint_box.Text();
    const QString short_length = QString::number(joint - 1.0, 'f', 3);
    type_into(length_box, short_length);

    w.sink.messages.clear();
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(w.window->prj.Cur_screen, 5);
    ASSERT_EQ(w.sink.messages.size(), 1u);
    const QString text = w.sink.messages[0].text;
    // Both fields of the front pile, with the values as they stand.
    EXPECT_TRUE(text.startsWith(QStringLiteral("杭寸法：継手位置（前杭） %1 m が 杭寸法：形状寸法：杭 長（前杭） %2 m より長く")
                                    .arg(joint_text.trimmed(), short_length)))
        << text.toStdString();
    const tqr::forms::Message refusal = w.sink.messages[0];
    EXPECT_EQ(focus(), joint_box.widget());
    EXPECT_EQ(joint_box.Text(), joint_text);
    EXPECT_EQ(inp.Kui_tchange[0], joint);
    // A save stops the same way, before its dialog.
    w.sink.messages.clear();
    w.sink.files.push_back(QString::fromStdString(w.docs.file("LOST.pxn")));
    w.window->mnuFileSaveAs_Click();
    EXPECT_FALSE(exists(w.docs.file("LOST.pxn")));
    EXPECT_EQ(w.sink.messages.size(), 1u);
    w.sink.files.clear();

    type_into(length_box, QString::number(length, 'f', 3));
    w.sink.messages.clear();
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(w.window->prj.Cur_screen, 1);
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(inp.Kui_len[0], length);
    EXPECT_EQ(inp.Kui_tchange[0], joint);
    picture(refusal, QStringLiteral("joint-past-tip-box"));  // a box shown takes the focus: last
}

// SAMPLE's front-pile soil, the empty row 5, typed across by Tab as an
// engineer does: the method typed locks the cell that does not count at
// once (method 1: E0; method 5: Kh), so a value typed there never seems
// taken and then vanishes; the cell that counts keeps its value.
TEST(TypedValues, ANewSoilRowLocksKhOrE0AsItsMethodIsTyped) {
    struct Case {
        const char* method;
        int counts, locked;  // columns: Kh 7, E0 8
    };
    for (const Case& c : {Case{"1", 7, 8}, Case{"5", 8, 7}}) {
        SCOPED_TRACE(c.method);
        Window w;
        w.open_sample("SAMPLE.pxn");
        w.show(7, 0);
        Input_grid* g = w.grid(7, 0, numbered);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->RowText(5).section('\t', 1).remove('\t').isEmpty());
        click(*g, 5, 5);
        QTest::keyClick(g, c.method[0]);  // the method's list opens on its key
        QTest::keyClick(focus(), Qt::Key_Tab);
        EXPECT_EQ(g->CellText(5, 5), QString::fromLatin1(c.method));
        EXPECT_FALSE(g->cells().is_editable(5, c.locked));
        EXPECT_TRUE(g->cells().is_editable(5, c.counts));
        // N, then the cell that counts, then the locked one (clicked: the
        // key is refused there, and the status bar says why).
        for (int col = 6; col <= 8; ++col) {
            g->setCurrentIndex(g->cells().index(5, col));
            g->setFocus();
            QTest::keyClicks(g, QStringLiteral("5"));
            if (g->editing()) QTest::keyClicks(focus(), QStringLiteral("0"));
            EXPECT_EQ(g->editing(), col != c.locked) << col;
            if (col == c.locked) {
                const QString status = w.window->StatusBar1_panel1->text();
                EXPECT_TRUE(status.contains(QStringLiteral("5行目：%1：「Kh値の計算方法」が「%2」の行では使わないため、入力できません")
                                                .arg(g->cells().column_name(c.locked), QString::fromLatin1(c.method))))
                    << status.toStdString();
            }
            QTest::keyClick(focus(), Qt::Key_Return);
        }
        EXPECT_EQ(g->CellText(5, 6), QStringLiteral("50.0"));
        EXPECT_EQ(g->CellText(5, c.counts), QStringLiteral("50.0"));
        EXPECT_EQ(g->CellText(5, c.locked), QString());
    }
}

// SAMPLE, 波条件－直接入力, the H.H.W.L. crest given as two rows; Delete on
// row 1's 作用位置上限 left the read with no row at all (the saved document
// held 0 rows of the case). Now the screen switch and the case list ask
// first and keep the rows; with the value typed back both rows are stored,
// saved and read again.
TEST(TypedValues, TheDirectLoadRowsAreKeptByTheGapQuestion) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(2, 1);
    Input_grid* g = w.grid(2, 1, numbered);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(w.s->form.cbo("Cbo_gm18", 0).ListIndex(), 0);
    const QString rows = QStringLiteral("3.000\t24.940\t2.800\t25.899\n2.800\t25.899\t-5.000\t20.157\n");
    g->setCurrentIndex(g->cells().index(1, 1));
    ASSERT_TRUE(g->Paste(&rows));
    const auto typed = w.rows(*g);
    click(*g, 1, 1);
    QTest::keyClick(g, Qt::Key_Delete);

    // The switch to 基本条件: asked, No goes back to the cell.
    w.sink.messages.clear();
    w.sink.answers = {Answer::no};
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(w.window->prj.Cur_screen, 2);
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("1行目の「作用位置 上限 (標高 m)」が空欄です")))
        << w.sink.messages[0].text.toStdString();
    EXPECT_EQ(g->currentIndex(), g->cells().index(1, 1));
    // Another load case: asked the same way, the list stays on the case.
    tqr::forms::Combo_box& cases = w.s->form.cbo("Cbo_gm18", 0);
    ASSERT_GT(cases.ListCount(), 1);
    w.sink.messages.clear();
    w.sink.answers = {Answer::no};
    cases.setListIndex(1);
    EXPECT_EQ(cases.ListIndex(), 0);
    EXPECT_EQ(w.sink.messages.size(), 1u);
    EXPECT_EQ(w.rows(*g)[1], typed[1]);

    // The value typed back: both rows stored, saved and read again.
    click(*g, 1, 1);
    QTest::keyClick(g, Qt::Key_3);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(w.rows(*g), typed);
    w.sink.messages.clear();
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(w.window->prj.Cur_screen, 1);
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(w.window->prj.inp.GPow_load[0].GPow_rows, 2);
    const std::string saved = w.docs.file("LOADS.pxn");
    w.sink.files.push_back(QString::fromStdString(saved));
    w.window->mnuFileSaveAs_Click();
    ASSERT_TRUE(exists(saved));
    Window again;
    again.open_sample("SAMPLE.pxn");
    again.sink.files.push_back(QString::fromStdString(saved));
    again.window->mnuFileOpen_Click();
    again.show(2, 1);
    Input_grid* h = again.grid(2, 1, numbered);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(again.rows(*h), typed);
}

// A working day of typing: in every grid of every screen of two samples,
// each row of input is typed over cell by cell with the value it shows,
// moving by Tab (a cell reached by Tab is typed over) and ending the row
// with Return; Tab stops on list cells and passes over locked ones. Nothing may
// change: every row reads as before, and the document saved afterwards is
// the document saved before, byte for byte.
TEST(TypedValues, TypingEveryGridOverByTabAndReturnChangesNothing) {
    const auto keys = [](const QString& text) {
        for (QChar ch : text) QTest::keyClicks(focus(), QString(ch));
    };
    for (const char* sample : {"SAMPLE.pxn", "LIMIT2.pxn"}) {
        SCOPED_TRACE(sample);
        Window w;
        w.open_sample(sample);
        const std::string before = w.docs.file("BEFORE.pxn");
        w.sink.files.push_back(QString::fromStdString(before));
        w.window->mnuFileSaveAs_Click();
        ASSERT_TRUE(exists(before));
        int typed_cells = 0;
        for (int screen = 1; screen <= 8; ++screen) {
            tqr::forms::SSTab& tabs = w.s->tab_gm(static_cast<int16_t>(screen - 1));
            for (int tab = 0; tab < tabs.Tabs(); ++tab) {
                if (!tabs.TabVisible(tab) || !tabs.TabEnabled(tab)) continue;
                w.show(screen, tab);
                QWidget* page = tabs.page(tab);
                for (Input_grid* g : page->findChildren<Input_grid*>()) {
                    if (!g->isVisibleTo(page) || !g->isEnabledTo(page)) continue;
                    const auto shown = w.rows(*g);
                    for (int r = g->FixedRows(); r < g->Rows() && g->cells().row_has_input(r); ++r) {
                        std::vector<int> cells;  // the cells of the row that take input: Tab stops on them alone
                        for (int c = g->FixedCols(); c < g->Cols(); ++c)
                            if (g->cells().is_editable(r, c)) cells.push_back(c);
                        if (cells.empty()) continue;
                        click(*g, r, cells.front());
                        for (size_t k = 0; k < cells.size(); ++k) {
                            const int c = cells[k];
                            EXPECT_EQ(g->currentIndex(), g->cells().index(r, c)) << "row " << r << " col " << c;
                            const bool number = g->ColKind(c) != tqr::grid::Choice_kind && !g->ColFormat(c).isEmpty();
                            const QString text = g->CellText(r, c);
                            if (number && !text.isEmpty()) {
                                if (!g->editing()) QTest::keyClicks(g, text.left(1)), keys(text.mid(1));
                                else keys(text);
                                ++typed_cells;
                            }
                            QTest::keyClick(focus(), k + 1 < cells.size() ? Qt::Key_Tab : Qt::Key_Return);
                        }
                        g->CommitEdit();
                    }
                    EXPECT_EQ(w.rows(*g), shown) << "screen " << screen << " tab " << tab << " " << g->GridKey().toStdString();
                }
            }
        }
        EXPECT_GT(typed_cells, 50);  // SAMPLE 72, every grid of its screens
        EXPECT_TRUE(w.sink.messages.empty()) << w.sink.messages.front().text.toStdString();
        w.window->Toolbar2_buttons.at(1)->trigger();
        const std::string after = w.docs.file("AFTER.pxn");
        w.sink.files.push_back(QString::fromStdString(after));
        w.window->mnuFileSaveAs_Click();
        ASSERT_TRUE(exists(after));
        EXPECT_EQ(read_bytes(after), read_bytes(before));
    }
}

}  // namespace
