// The input grid: cells and rows set from code, the column rules the user's
// edits obey (choices, number patterns, locks), the edit keys, the change
// event, the filled rows, the offered row, the column help and Redraw.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <functional>

#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Input_grid.h"

namespace grid = tqr::grid;
using grid::Input_grid;
using grid::Row_result;

namespace {

// A grid as a corrosion-zone set-up leaves it: No, two number columns and
// a choice column, 6 rows of a record with room for 9 zones.
struct Grid_fixture {
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    Input_grid g{rt};
    int changes = 0;

    Grid_fixture() {
        g.Redraw(false);
        g.ClearGrid();
        g.Rows(6);
        g.Cols(4);
        g.FixedCols(1);
        g.FixedRows(1);
        g.MaxRows(10);
        g.RowHeight(0, 600);
        g.ColWidth(0, 400);
        for (int c = 1; c <= 3; ++c) g.ColWidth(c, 1100);
        g.CellText(0, 0, QStringLiteral("No"));
        g.CellText(0, 1, QStringLiteral("  範囲上限  (標高)"));
        g.CellText(0, 2, QStringLiteral("腐食速度(mm/年)"));
        g.CellText(0, 3, QStringLiteral("防食方法"));
        g.ColFormat(1, QStringLiteral("#0.000"));
        g.ColFormat(2, QStringLiteral("#0.000"));
        g.ColFormat(3, QString());
        g.ColKind(3, grid::Choice_kind);
        g.ColList(3, QStringLiteral("防食なし|電気防食"));
        g.ColAlign(0, grid::Centre_align);
        g.Redraw(true);
        g.GridChanged = [this] { ++changes; };
    }
    QModelIndex at(int row, int col) { return g.cells().index(row, col); }
    // The user's click on a cell: it alone is selected and current.
    void go(int row, int col) { g.selectionModel()->setCurrentIndex(at(row, col), QItemSelectionModel::ClearAndSelect); }
    // The user's entry into a cell, as the view's editor commits it.
    bool user_types(int row, int col, const QString& text) { return g.cells().setData(at(row, col), text, Qt::EditRole); }
    void show() {
        g.resize(500, 300);
        g.show();
        QApplication::setActiveWindow(&g);
        g.setFocus();
        QApplication::processEvents();
    }
};

TEST(GridRows, RowTextRoundTripsThroughTheCells) {
    Grid_fixture f;
    f.g.Cols(3);
    const Row_result set = f.g.RowText(1, QStringLiteral("1\t2.500\t3.000"));
    EXPECT_TRUE(set);
    EXPECT_EQ(set.dropped, 0);
    EXPECT_EQ(f.g.CellText(1, 0), QStringLiteral("1"));
    EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("2.500"));
    EXPECT_EQ(f.g.CellText(1, 2), QStringLiteral("3.000"));
    EXPECT_EQ(f.g.RowText(1), QStringLiteral("1\t2.500\t3.000"));
    EXPECT_EQ(f.g.RowText(2), QStringLiteral("\t\t"));  // "" when empty
}

TEST(GridRows, RowsPastTheLastAreAddedUpToTheMaximum) {
    struct Case {
        int row;
        bool set;
        int rows_after;
    };
    const Case cases[] = {
        {6, true, 7},    // the row past the last is added
        {9, true, 10},   // the last row the record has room for
        {10, false, 6},  // MaxRows itself is beyond the record
        {-1, false, 6},
    };
    for (const Case& c : cases) {
        Grid_fixture f;
        EXPECT_EQ(static_cast<bool>(f.g.RowText(c.row, QStringLiteral("9\t1.000\t0.100\t防食なし"))), c.set) << c.row;
        EXPECT_EQ(f.g.Rows(), c.rows_after) << c.row;
        if (c.set) {
            EXPECT_EQ(f.g.CellText(c.row, 1), QStringLiteral("1.000"));
        }
    }
}

TEST(GridRows, BadIndexesAndExtraCellsAreReportedNotFatal) {
    Grid_fixture f;
    // Five cells for four columns: the fifth is dropped, the caller told.
    const Row_result cut = f.g.RowText(1, QStringLiteral("1\t2\t3\t電気防食\textra\tmore"));
    EXPECT_TRUE(cut);
    EXPECT_EQ(cut.dropped, 2);
    EXPECT_EQ(f.g.RowText(1), QStringLiteral("1\t2\t3\t電気防食"));
    // A row with fewer cells than columns is set whole: the rest is emptied.
    EXPECT_EQ(f.g.RowText(1, QStringLiteral("1\t2")).dropped, 0);
    EXPECT_EQ(f.g.RowText(1), QStringLiteral("1\t2\t\t"));
    EXPECT_FALSE(f.g.CellText(6, 1, QStringLiteral("x")));
    EXPECT_FALSE(f.g.CellText(1, 4, QStringLiteral("x")));
    EXPECT_FALSE(f.g.CellText(-1, 0, QStringLiteral("x")));
    EXPECT_EQ(f.g.CellText(99, 99), QString());
    EXPECT_FALSE(f.g.ColWidth(4, 100));
    EXPECT_FALSE(f.g.LockRule(9, 3, QStringLiteral("x")));
    EXPECT_EQ(f.changes, 0);
}

TEST(GridRows, FilledRowsEndsAtTheFirstEmptyDataRow) {
    struct Case {
        std::vector<int> filled;
        int expected;
    };
    const Case cases[] = {
        {{}, 0},
        {{1, 2}, 2},
        {{1, 2, 4}, 2},  // row 3 is empty: row 4 does not count
        {{2}, 0},
        {{1, 2, 3, 4, 5}, 5},
    };
    for (const Case& c : cases) {
        Grid_fixture f;
        for (int r : c.filled) f.g.RowText(r, QStringLiteral("%1\t1.000\t0.100\t防食なし").arg(r));
        EXPECT_EQ(f.g.FilledRows(), c.expected) << c.filled.size();
    }
    // A row number alone is no input; a protection choice alone is.
    Grid_fixture f;
    f.g.CellText(1, 0, QStringLiteral("1"));
    EXPECT_EQ(f.g.FilledRows(), 0);
    f.g.CellText(1, 3, QStringLiteral("電気防食"));
    EXPECT_EQ(f.g.FilledRows(), 1);
}

TEST(GridRows, AFullGridUnderItsMaximumOffersOneRowMore) {
    Grid_fixture f;
    for (int r = 1; r <= 2; ++r) f.g.RowText(r, QStringLiteral("%1\t1.000\t0.100\t防食なし").arg(r));
    EXPECT_EQ(f.g.cells().rowCount(), 6);  // empty rows are left: nothing offered
    for (int r = 3; r <= 5; ++r) f.g.RowText(r, QStringLiteral("%1\t1.000\t0.100\t防食なし").arg(r));
    EXPECT_EQ(f.g.cells().rowCount(), 7);
    EXPECT_EQ(f.g.Rows(), 6);
    // Zone 6 entered into the offered row makes it a row of the grid.
    EXPECT_TRUE(f.user_types(6, 1, QStringLiteral("-3")));
    EXPECT_EQ(f.g.Rows(), 7);
    EXPECT_EQ(f.g.FilledRows(), 6);
    EXPECT_EQ(f.g.CellText(6, 1), QStringLiteral("-3.000"));
    EXPECT_EQ(f.changes, 1);
    // At the record's capacity no row is offered.
    for (int r = 7; r <= 9; ++r) f.g.RowText(r, QStringLiteral("%1\t1.000\t0.100\t防食なし").arg(r));
    EXPECT_EQ(f.g.Rows(), 10);
    EXPECT_EQ(f.g.cells().rowCount(), 10);
    // Nothing typed into an offered row adds nothing.
    Grid_fixture g;
    for (int r = 1; r <= 5; ++r) g.g.RowText(r, QStringLiteral("%1\t1\t1\t").arg(r));
    EXPECT_TRUE(g.user_types(6, 2, QString()));
    EXPECT_EQ(g.g.Rows(), 6);
    EXPECT_EQ(g.changes, 0);
}

TEST(GridRules, ChoiceAndNumberColumnsKeepTheirForm) {
    struct Case {
        int col;
        QString typed;
        bool accepted;
        QString shown;
    };
    const Case cases[] = {
        {3, QStringLiteral("電気防食"), true, QStringLiteral("電気防食")},
        {3, QStringLiteral("abc"), false, QString()},  // not an entry of the list
        {1, QStringLiteral("12.5"), true, QStringLiteral("12.500")},
        // A number column refuses letters: they would be read as 0.
        {1, QStringLiteral("abc"), false, QString()},
        {1, QStringLiteral("12abc"), false, QString()},  // not a number whole
        {1, QStringLiteral("1e400"), false, QString()},  // beyond a double
        {1, QStringLiteral(""), true, QString()},
        {1, QStringLiteral(" -0.5 "), true, QStringLiteral("-0.500")},
        // Finer than the column shows: refused, never rounded to it.
        {1, QStringLiteral(" -0.0005 "), false, QString()},
        {1, QStringLiteral("-11.0004"), false, QString()},
        {1, QStringLiteral("-11.0000"), true, QStringLiteral("-11.000")},  // trailing zeros are no decimals
        // Widths fold, words do not: half-width katakana is no kanji entry.
        {3, QStringLiteral("ﾃﾞﾝｷﾎﾞｳｼｮｸ"), false, QString()},
        {2, QStringLiteral("1e2"), false, QString()},  // an exponent is a slip, not 100
        {2, QStringLiteral(".5"), true, QStringLiteral("0.500")},
        {0, QStringLiteral("7"), false, QString()},  // the label column takes no input
    };
    for (const Case& c : cases) {
        Grid_fixture f;
        EXPECT_EQ(f.user_types(1, c.col, c.typed), c.accepted) << c.typed.toStdString();
        EXPECT_EQ(f.g.CellText(1, c.col), c.shown) << c.typed.toStdString();
        EXPECT_EQ(f.changes, c.accepted && !c.shown.isEmpty() ? 1 : 0) << c.typed.toStdString();
    }
}

// A refused number names the grid's column in the status bar.
TEST(GridRules, LettersInANumberCellSayWhyInTheStatusBar) {
    Grid_fixture f;
    QString status;
    f.rt.status_hook = [&](const QString& t) { status = t; };
    f.g.CellText(1, 1, QStringLiteral("3.000"));
    EXPECT_FALSE(f.user_types(1, 1, QStringLiteral("6.00abc0")));
    EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("3.000"));
    EXPECT_TRUE(status.contains(QStringLiteral("「6.00abc0」は数値ではありません"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("範囲上限"))) << status.toStdString();

    // A cell takes a number whole or keeps its value: no comma, second
    // point, letter or exponent ("1e3" is a slip in a level, not 1000).
    for (const char* typed : {"2,5", "1.2.3", "3a5", "3-", "1e3", "1E-3", "."}) {
        status.clear();
        EXPECT_FALSE(f.user_types(1, 1, QString::fromLatin1(typed))) << typed;
        EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("3.000")) << typed;
        EXPECT_TRUE(status.contains(QStringLiteral("は数値ではありません"))) << typed;
    }
    for (const auto& [typed, shown] : {std::pair{"-.5", "-0.500"}, {"+12", "12.000"}, {" 7. ", "7.000"}}) {
        EXPECT_TRUE(f.user_types(1, 1, QString::fromLatin1(typed))) << typed;
        EXPECT_EQ(f.g.CellText(1, 1), QString::fromLatin1(shown)) << typed;
    }
}

// ---- table editing --------------------------------------------------------

// Rows 1 .. n of the fixture filled with "r.000" in column 1 and "0.r00"
// in column 2 (hand-made values that show where each row went).
void fill(Grid_fixture& f, int n) {
    for (int r = 1; r <= n; ++r) {
        f.g.CellText(r, 0, QString::number(r));
        f.g.CellText(r, 1, QStringLiteral("%1.000").arg(r));
        f.g.CellText(r, 2, QStringLiteral("0.") + QString::number(r) + QStringLiteral("00"));
    }
}

QStringList column(const Grid_fixture& f, int col) {
    QStringList out;
    for (int r = 1; r < f.g.Rows(); ++r) out << f.g.CellText(r, col);
    return out;
}

TEST(GridTable, InsertAndDeleteRowsMoveTheRowsBelowAndUndoTakesThemBack) {
    Grid_fixture f;
    fill(f, 3);
    f.g.RowList(true);
    f.show();
    f.go(2, 1);
    ASSERT_TRUE(f.g.InsertRow());
    EXPECT_EQ(column(f, 1), (QStringList{"1.000", "", "2.000", "3.000", ""}));
    // Labels stay with their rows.
    EXPECT_EQ(f.g.CellText(2, 0), QStringLiteral("2"));
    EXPECT_EQ(f.changes, 1);
    f.go(1, 1);
    ASSERT_TRUE(f.g.DeleteRows());
    EXPECT_EQ(column(f, 1), (QStringList{"", "2.000", "3.000", "", ""}));
    EXPECT_EQ(f.changes, 2);
    ASSERT_TRUE(f.g.Undo());
    EXPECT_EQ(column(f, 1), (QStringList{"1.000", "", "2.000", "3.000", ""}));
    ASSERT_TRUE(f.g.Undo());
    EXPECT_EQ(column(f, 1), (QStringList{"1.000", "2.000", "3.000", "", ""}));
    EXPECT_FALSE(f.g.Undo());
    ASSERT_TRUE(f.g.Redo());
    EXPECT_EQ(column(f, 1), (QStringList{"1.000", "", "2.000", "3.000", ""}));
    EXPECT_EQ(f.changes, 5);
    EXPECT_TRUE(f.sink.messages.empty());
}

// After a row inserted or deleted, an undo, a redo or a paste the cursor
// stays on its cell, never jumps back to row 1.
TEST(GridTable, TheCursorStaysOnItsCellAfterRowEdits) {
    struct Case {
        const char* step;
        std::function<bool(Input_grid&)> run;
    };
    const QString block = QStringLiteral("0.7\n");
    const Case cases[] = {
        {"insert", [](Input_grid& g) { return g.InsertRow(); }},
        {"delete", [](Input_grid& g) { return g.DeleteRows(); }},
        {"undo", [](Input_grid& g) { return g.DeleteRows() && g.Undo(); }},
        {"redo", [](Input_grid& g) { return g.DeleteRows() && g.Undo() && g.Redo(); }},
        {"paste", [&block](Input_grid& g) { return g.Paste(&block); }},
    };
    for (const Case& c : cases) {
        Grid_fixture f;
        fill(f, 4);
        f.g.RowList(true);
        f.show();
        f.go(3, 2);
        ASSERT_TRUE(c.run(f.g)) << c.step;
        EXPECT_EQ(f.g.currentIndex(), f.at(3, 2)) << c.step;
    }
}

// Tab moves from cell to cell and, from the last cell, on to the next
// control; Shift+Tab from the first cell back to the one before.
TEST(GridKeys, TabLeavesTheGridAtItsEnds) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    auto* g = new Input_grid(rt, &window);
    auto* after = new QLineEdit(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(g);
    layout->addWidget(after);
    g->Rows(3);
    g->Cols(3);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    g->setFocus();
    g->setCurrentIndex(g->cells().index(1, 1));
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(g->currentIndex(), g->cells().index(1, 2));
    EXPECT_TRUE(g->hasFocus());
    g->setCurrentIndex(g->cells().index(2, 2));
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    g->setFocus();
    g->setCurrentIndex(g->cells().index(1, 1));
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
}

TEST(GridTable, KeysAndUndoOfACellEdit) {
    Grid_fixture f;
    fill(f, 2);
    f.g.RowList(true);
    f.show();
    ASSERT_TRUE(f.user_types(1, 1, QStringLiteral("9")));
    EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("9.000"));
    f.g.setFocus();
    QTest::keyClick(&f.g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("1.000"));
    QTest::keyClick(&f.g, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("9.000"));
    f.go(1, 1);
    QTest::keyClick(&f.g, Qt::Key_Insert);
    EXPECT_EQ(column(f, 1), (QStringList{"", "9.000", "2.000", "", ""}));
    QTest::keyClick(&f.g, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(column(f, 1), (QStringList{"9.000", "2.000", "", "", ""}));
    // Copy and paste through the clipboard: row 1 onto row 3.
    f.g.selectionModel()->select(QItemSelection(f.at(1, 1), f.at(1, 2)), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&f.g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("9.000\t0.100\n"));
    f.g.selectionModel()->clearSelection();
    f.go(3, 1);
    QTest::keyClick(&f.g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.g.CellText(3, 1), QStringLiteral("9.000"));
    EXPECT_EQ(f.g.CellText(3, 2), QStringLiteral("0.100"));
}

// A grid of fixed rows (one per tide) takes no rows inserted or deleted.
TEST(GridTable, FixedRowsRefuseInsertAndDeleteWithAMessage) {
    Grid_fixture f;
    fill(f, 2);
    f.show();
    f.go(1, 1);
    EXPECT_FALSE(f.g.InsertRow());
    EXPECT_FALSE(f.g.DeleteRows());
    EXPECT_EQ(column(f, 1), (QStringList{"1.000", "2.000", "", "", ""}));
    EXPECT_EQ(f.sink.messages.size(), 2u);
    EXPECT_EQ(f.changes, 0);
}

// A full list refuses a row more rather than push its last row out.
TEST(GridTable, InsertIntoAFullListIsRefusedNotPushedOut) {
    Grid_fixture f;
    f.g.MaxRows(6);  // the 5 rows it has
    fill(f, 5);
    f.g.RowList(true);
    f.show();
    f.go(1, 1);
    EXPECT_FALSE(f.g.InsertRow());
    EXPECT_EQ(column(f, 1), (QStringList{"1.000", "2.000", "3.000", "4.000", "5.000"}));
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_TRUE(f.sink.messages[0].text.contains(QStringLiteral("最大 5 行"))) << f.sink.messages[0].text.toStdString();
    // With room under the maximum, the grid grows a row and numbers it.
    f.g.MaxRows(10);
    EXPECT_TRUE(f.g.InsertRow());
    EXPECT_EQ(f.g.Rows(), 7);
    EXPECT_EQ(f.g.CellText(6, 0), QStringLiteral("6"));
    EXPECT_EQ(f.g.CellText(6, 1), QStringLiteral("5.000"));
}

TEST(GridTable, PastedBlocksFillTheCellsOrAreRefusedWithAMessage) {
    struct Case {
        const char* what;
        int row, col;
        QString block;
        bool done;
        int messages;
        QStringList col1, col2;  // rows 1 .. 5 after the paste
    };
    const QStringList before1{"1.000", "2.000", "", "", ""}, before2{"0.100", "0.200", "", "", ""};
    const Case cases[] = {
        {"a spreadsheet block, CR LF lines", 2, 1, QStringLiteral("5\t0.5\r\n6.25\t.75\r\n"), true, 0,
         {"1.000", "5.000", "6.250", "", ""}, {"0.100", "0.500", "0.750", "", ""}},
        {"letters in a number column", 1, 1, QStringLiteral("5\t0.5\nabc\t1\n"), false, 1, before1, before2},
        {"a ragged block", 1, 1, QStringLiteral("5\t0.5\n6\n"), false, 1, before1, before2},
        {"wider than the grid: cut with a message", 1, 2, QStringLiteral("0.7\t防食なし\t9\n"), true, 1,
         before1, {"0.700", "0.200", "", "", ""}},
        {"a choice not in the list", 1, 3, QStringLiteral("何か\n"), false, 1, before1, before2},
        {"into the label column", 1, 0, QStringLiteral("7\t8\n"), false, 1, before1, before2},
    };
    for (const Case& c : cases) {
        Grid_fixture f;
        fill(f, 2);
        f.show();
        f.go(c.row, c.col);
        EXPECT_EQ(f.g.Paste(&c.block), c.done) << c.what;
        EXPECT_EQ(static_cast<int>(f.sink.messages.size()), c.messages) << c.what;
        EXPECT_EQ(column(f, 1).mid(0, 5), c.col1) << c.what;
        EXPECT_EQ(column(f, 2).mid(0, 5), c.col2) << c.what;
        EXPECT_EQ(f.changes, c.done ? 1 : 0) << c.what;
    }
}

// More rows than the grid holds: what fits is pasted, the rest is told.
TEST(GridTable, APasteLongerThanTheGridIsCutWithAMessage) {
    Grid_fixture f;  // 5 rows, room for 9
    f.show();
    QString block;
    for (int i = 1; i <= 12; ++i) block += QStringLiteral("%1\t0\n").arg(i);
    f.go(1, 1);
    EXPECT_TRUE(f.g.Paste(&block));
    EXPECT_EQ(f.g.Rows(), 10);
    EXPECT_EQ(f.g.CellText(9, 1), QStringLiteral("9.000"));
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_TRUE(f.sink.messages[0].text.contains(QStringLiteral("3 行"))) << f.sink.messages[0].text.toStdString();
    EXPECT_TRUE(f.g.Undo());
    EXPECT_EQ(f.g.Rows(), 6);
    EXPECT_EQ(f.g.CellText(1, 1), QString());
}

// The read rule stops at the first empty key cell: empty rows between
// rows are closed up, and input after a blank key is told, once.
TEST(GridTable, KeyRowsCloseUpGapsAndTellOfRowsNotRead) {
    Grid_fixture f;
    fill(f, 5);
    for (int c = 1; c <= 2; ++c) f.g.CellText(2, c, QString());  // row 2 emptied
    EXPECT_EQ(f.g.KeyRows(1, 9, true), 4);
    EXPECT_EQ(column(f, 1), (QStringList{"1.000", "3.000", "4.000", "5.000", ""}));
    EXPECT_TRUE(f.sink.messages.empty());
    // Row 2 keeps its rate but loses its level: rows 2 on are not read.
    f.g.CellText(2, 1, QString());
    EXPECT_EQ(f.g.KeyRows(1, 9, true), 1);
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_TRUE(f.sink.messages[0].text.contains(QStringLiteral("2行目"))) << f.sink.messages[0].text.toStdString();
    EXPECT_EQ(column(f, 2), (QStringList{"0.100", "0.300", "0.400", "0.500", ""}));  // kept in the grid
    EXPECT_EQ(f.g.KeyRows(1, 9, true), 1);
    EXPECT_EQ(f.sink.messages.size(), 1u);  // the same cells are told once
}

// Before a store, one Delete on a key cell must not drop the rows below it:
// the user goes back to the cell (every row kept, the cell marked) or has
// the row deleted, which one undo brings back; either way the command that
// asked stops, so the user sees the rows before it is given again.
TEST(GridTable, KeepRowsGoesBackOrDeletesTheRowUndoably) {
    struct Case {
        tqr::forms::Answer answer;
        QStringList levels;  // column 1 after the answer
        QStringList rates;   // column 2
    };
    const Case cases[] = {
        {tqr::forms::Answer::no, {"1.000", "", "3.000", "4.000", ""}, {"0.100", "0.200", "0.300", "0.400", ""}},
        {tqr::forms::Answer::yes, {"1.000", "3.000", "4.000", "", ""}, {"0.100", "0.300", "0.400", "", ""}},
    };
    for (const Case& c : cases) {
        Grid_fixture f;
        fill(f, 4);
        f.g.RowList(true);
        f.g.KeyColumn(1, 5);
        f.show();
        f.go(2, 1);
        QTest::keyClick(&f.g, Qt::Key_Delete);
        f.sink.answers = {c.answer};
        EXPECT_FALSE(f.g.KeepRows());
        ASSERT_EQ(f.sink.messages.size(), 1u);
        const auto& m = f.sink.messages[0];
        EXPECT_TRUE(m.text.startsWith(QStringLiteral("2行目の「範囲上限 (標高)」が空欄です。"))) << m.text.toStdString();
        EXPECT_EQ(m.buttons, tqr::forms::Buttons::yes_no);
        EXPECT_EQ(m.default_button, 1);  // going back loses nothing
        EXPECT_EQ(column(f, 1), c.levels);
        EXPECT_EQ(column(f, 2), c.rates);
        EXPECT_EQ(f.g.currentIndex(), f.at(2, 1));
        EXPECT_EQ(f.g.cells().is_marked(2, 1), c.answer == tqr::forms::Answer::no);
        if (c.answer == tqr::forms::Answer::yes) {
            // The deleted row comes back with the undo, still without its level.
            EXPECT_TRUE(f.g.Undo());
            EXPECT_EQ(column(f, 2), (QStringList{"0.100", "0.200", "0.300", "0.400", ""}));
            EXPECT_EQ(f.g.CellText(2, 1), QString());
        }
        // Once the level is given again nothing stops the store.
        EXPECT_TRUE(f.user_types(2, 1, QStringLiteral("2")));
        EXPECT_FALSE(f.g.cells().is_marked(2, 1));
        f.sink.messages.clear();
        EXPECT_TRUE(f.g.KeepRows());
        EXPECT_TRUE(f.sink.messages.empty());
    }
}

// A grid whose read takes a row only while all its key cells hold text (the
// direct loads): an emptied cell of any of them in row 1 would leave every
// row unread; the question names that cell, and with the cell given again
// nothing stops the store.
TEST(GridTable, KeepRowsOfRowsReadOnlyWhenComplete) {
    for (const int emptied : {1, 2}) {
        SCOPED_TRACE(emptied);
        Grid_fixture f;
        fill(f, 2);
        f.g.RowList(true);
        f.g.KeyColumns({1, 2}, 5);
        f.show();
        f.go(1, emptied);
        QTest::keyClick(&f.g, Qt::Key_Delete);
        f.sink.answers = {tqr::forms::Answer::no};
        EXPECT_FALSE(f.g.KeepRows());
        ASSERT_EQ(f.sink.messages.size(), 1u);
        const QString field = emptied == 1 ? QStringLiteral("範囲上限 (標高)") : QStringLiteral("腐食速度(mm/年)");
        EXPECT_TRUE(f.sink.messages[0].text.startsWith(QStringLiteral("1行目の「%1」が空欄です。").arg(field)))
            << f.sink.messages[0].text.toStdString();
        EXPECT_TRUE(f.g.cells().is_marked(1, emptied));
        EXPECT_EQ(f.g.CellText(2, 1), QStringLiteral("2.000"));
        f.sink.messages.clear();
        EXPECT_TRUE(f.user_types(1, emptied, QStringLiteral("5")));
        EXPECT_TRUE(f.g.KeepRows());
        EXPECT_TRUE(f.sink.messages.empty());
    }
}

// The user's copy of another grid's cells is one step of the undo history,
// with the value beside the cells that the copy changes (set after it).
TEST(GridTable, ACopyOfAnotherGridIsUndoneByOneUndo) {
    Grid_fixture from, to;
    fill(from, 3);
    fill(to, 1);
    to.g.CellText(1, 3, QStringLiteral("電気防食"));
    QString side = QStringLiteral("old");
    to.g.cells().side_value = [&] { return side; };
    to.g.cells().set_side_value = [&](const QString& t) { side = t; };
    const QString before = to.g.RowText(1);
    EXPECT_TRUE(to.g.CopyFrom(from.g));
    side = QStringLiteral("copied");
    EXPECT_EQ(to.changes, 1);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(to.g.RowText(r).section('\t', 1), from.g.RowText(r).section('\t', 1));
    EXPECT_TRUE(to.g.Undo());
    EXPECT_EQ(to.g.RowText(1), before);
    EXPECT_EQ(to.g.CellText(2, 1), QString());
    EXPECT_EQ(side, QStringLiteral("old"));
    EXPECT_TRUE(to.g.Redo());
    EXPECT_EQ(side, QStringLiteral("copied"));
    EXPECT_EQ(to.g.CellText(2, 1), from.g.CellText(2, 1));
}

// A number cell left empty in a row of input is found (a locked one and
// the choice column are not numbers to give); rows are named by their label
// or their number.
TEST(GridTable, EmptyNumberCellsOfRowsOfInputAreFoundAndNamed) {
    Grid_fixture f;
    fill(f, 3);
    int row = 0, col = 0;
    EXPECT_FALSE(f.g.EmptyNumberCell(&row, &col));
    f.g.CellText(2, 2, QString());
    ASSERT_TRUE(f.g.EmptyNumberCell(&row, &col));
    EXPECT_EQ(std::pair(row, col), std::pair(2, 2));
    EXPECT_EQ(f.g.CellPlace(row, col), QStringLiteral("2行目：腐食速度(mm/年)"));
    f.g.LockRule(2, 3, QStringLiteral("電気防食"));
    f.g.CellText(2, 3, QStringLiteral("電気防食"));
    EXPECT_FALSE(f.g.EmptyNumberCell(&row, &col));
    f.g.CellText(2, 0, QStringLiteral("L.W.L."));
    EXPECT_EQ(f.g.RowName(2), QStringLiteral("L.W.L."));
}

// Letters refused in a number cell: the message names the row and stays in
// the status bar while the cursor moves on, until the next key press.
TEST(GridRules, ARefusalStaysUntilTheNextKeyAndNamesTheRow) {
    Grid_fixture f;
    QLabel panel;
    f.g.HelpPanel(&panel);
    f.g.ShowHelp(true);
    f.g.ColHelp(1, QStringLiteral("範囲の上限"));
    f.g.ColHelp(2, QStringLiteral("腐食の速度"));
    f.rt.status_hook = [&panel](const QString& t) { panel.setText(t); };
    fill(f, 3);
    f.g.CellText(3, 0, QStringLiteral("L.W.L."));
    f.show();
    f.go(3, 1);
    QTest::keyClick(&f.g, Qt::Key_A);  // the first key opens the editor
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &f.g) << "no editor opened";
    QTest::keyClicks(editor, QStringLiteral("bc"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    const QString refusal = QStringLiteral("L.W.L.：範囲上限 (標高)：「abc」は数値ではありません。数値を入力してください。");
    EXPECT_EQ(panel.text(), refusal);
    QTest::qWait(100);
    f.go(1, 2);
    EXPECT_EQ(panel.text(), refusal);
    QTest::keyClick(&f.g, Qt::Key_Left);
    EXPECT_EQ(panel.text(), QStringLiteral("範囲の上限"));
}

TEST(GridRules, AHeaderCellIsNeverEditable) {
    Grid_fixture f;
    EXPECT_FALSE(f.g.cells().flags(f.at(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(f.user_types(0, 1, QStringLiteral("x")));
    EXPECT_EQ(f.g.CellText(0, 1), QStringLiteral("  範囲上限  (標高)"));
}

TEST(GridRules, ATextWithoutCp932FormIsRefusedWithItsMessage) {
    Grid_fixture f;
    f.g.ColFormat(2, QString());
    EXPECT_FALSE(f.user_types(1, 2, QStringLiteral("a\U00020BB7")));  // U+20BB7 has no CP932 form
    EXPECT_EQ(f.g.CellText(1, 2), QString());
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_EQ(f.changes, 0);
}

// A wave grid's lock rules on its wave-length switch (column 4).
struct Wave_fixture : Grid_fixture {
    Wave_fixture() {
        g.Redraw(false);
        g.ClearGrid();
        g.Rows(5);
        g.Cols(7);
        g.FixedCols(2);
        g.MaxRows(5);
        g.ColKind(4, grid::Choice_kind);
        g.ColList(4, QStringLiteral("Ｔ→Ｌ|直接入力"));
        for (int c : {2, 3, 5, 6}) g.ColFormat(c, QStringLiteral("#0.000"));
        g.LockRule(5, 4, QStringLiteral("直接入力"));
        g.LockRule(6, 4, QStringLiteral("Ｔ→Ｌ"));
        g.RowText(1, QStringLiteral("H.H.W.L.\t1.000\t5.000\t1.000\t直接入力\t8.000\t90.000"));
        g.RowText(2, QStringLiteral("H.W.L.\t1.000\t5.000\t1.000\tＴ→Ｌ\t8.000\t90.000"));
        g.RowText(3, QStringLiteral("L.W.L.\t1.000\t5.000\t1.000\t\t8.000\t90.000"));
        g.Redraw(true);
    }
    bool editable(int row, int col) { return g.cells().flags(at(row, col)) & Qt::ItemIsEditable; }
};

TEST(GridLocks, EachRuleLocksItsColumnWhereColumnBShowsItsText) {
    Wave_fixture f;
    struct Case {
        int row;
        bool period_open, length_open;
    };
    const Case cases[] = {
        {1, false, true},  // "直接入力": the period takes no input
        {2, true, false},  // "Ｔ→Ｌ": the wave length takes no input
        {3, true, true},   // column 4 empty: nothing locked
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.editable(c.row, 5), c.period_open) << c.row;
        EXPECT_EQ(f.editable(c.row, 6), c.length_open) << c.row;
    }
    // A locked cell refuses the user's entry and is drawn greyed.
    EXPECT_FALSE(f.user_types(1, 5, QStringLiteral("9")));
    EXPECT_EQ(f.g.CellText(1, 5), QStringLiteral("8.000"));
    EXPECT_TRUE(f.g.cells().data(f.at(1, 5), Qt::BackgroundRole).isValid());
    EXPECT_FALSE(f.g.cells().data(f.at(1, 6), Qt::BackgroundRole).isValid());
    // From the view: neither a key nor F2 opens an editor on it.
    f.show();
    f.go(1, 5);
    QTest::keyClick(&f.g, Qt::Key_F2);
    QTest::keyClick(&f.g, Qt::Key_7);
    EXPECT_FALSE(f.g.editing());
    EXPECT_EQ(f.g.CellText(1, 5), QStringLiteral("8.000"));
    EXPECT_EQ(f.changes, 0);
}

TEST(GridLocks, TheLockFollowsTheUsersChangeOfColumnBAtOnce) {
    Wave_fixture f;
    QSignalSpy spy(&f.g.cells(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(f.user_types(1, 4, QStringLiteral("Ｔ→Ｌ")));
    EXPECT_TRUE(f.editable(1, 5));
    EXPECT_FALSE(f.editable(1, 6));
    EXPECT_TRUE(f.user_types(1, 5, QStringLiteral("9")));
    EXPECT_EQ(f.g.CellText(1, 5), QStringLiteral("9.000"));
    // The view is told of the whole row, so the grey moves with the lock.
    ASSERT_GE(spy.count(), 1);
    const auto first = spy.at(0);
    EXPECT_EQ(first.at(0).toModelIndex().column(), 0);
    EXPECT_EQ(first.at(1).toModelIndex().column(), 6);
    // Delete never clears a locked cell.
    f.g.cells().user_clear({f.at(1, 6), f.at(2, 6)});
    EXPECT_EQ(f.g.CellText(1, 6), QStringLiteral("90.000"));
    EXPECT_EQ(f.g.CellText(2, 6), QStringLiteral("90.000"));
}

TEST(GridLocks, ClearGridForgetsTheRulesOfTheFormerLayout) {
    Wave_fixture f;
    f.g.ClearGrid();
    f.g.CellText(1, 4, QStringLiteral("直接入力"));
    EXPECT_TRUE(f.editable(1, 5));
    EXPECT_EQ(f.g.CellText(1, 0), QString());
    EXPECT_EQ(f.g.ColFormat(2), QString());
    EXPECT_EQ(f.g.Rows(), 5);
}

TEST(GridEvents, GridChangedOnlyForTheUsersEdits) {
    Grid_fixture f;
    f.show();
    f.g.CellText(1, 1, QStringLiteral("1.000"));
    f.g.RowText(2, QStringLiteral("2\t2.000\t0.200\t防食なし"));
    f.g.RowText(3, QStringLiteral("3\t3.000\t0.300\t電気防食"));
    EXPECT_EQ(f.changes, 0);

    // A typed edit: once, after the cell holds its text.
    QString seen;
    f.g.GridChanged = [&] {
        ++f.changes;
        seen = f.g.CellText(1, 2);
    };
    f.go(1, 2);
    QTest::keyClick(&f.g, Qt::Key_0);  // opens the editor, which takes the rest
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(".05"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.changes, 1);
    EXPECT_EQ(seen, QStringLiteral("0.050"));

    // A Delete of three selected cells: once.
    f.g.selectionModel()->select(QItemSelection(f.at(2, 1), f.at(2, 3)), QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&f.g, Qt::Key_Delete);
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.g.RowText(2), QStringLiteral("2\t\t\t"));
    // A Delete that clears nothing raises nothing.
    QTest::keyClick(&f.g, Qt::Key_Delete);
    EXPECT_EQ(f.changes, 2);

    f.g.ClearGrid();
    EXPECT_EQ(f.changes, 2);
}

TEST(GridEditing, TypingReplacesF2EditsAndEnterMovesDown) {
    Grid_fixture f;
    f.g.ColFormat(2, QString());  // a text column for F2
    f.g.RowText(1, QStringLiteral("1\t3.000\tab\t防食なし"));
    f.show();

    f.go(1, 1);
    QTest::keyClicks(&f.g, QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("5.000"));
    EXPECT_EQ(f.g.currentIndex(), f.at(2, 1));

    f.go(1, 2);
    QTest::keyClick(&f.g, Qt::Key_F2);
    ASSERT_TRUE(f.g.editing());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(f.g.CellText(1, 2), QStringLiteral("abc"));

    // Tab enters the edit and moves to the next column.
    f.go(2, 1);
    QTest::keyClick(&f.g, Qt::Key_4);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f.g.CellText(2, 1), QStringLiteral("4.000"));
    EXPECT_EQ(f.g.currentIndex(), f.at(2, 2));
    f.g.CommitEdit();

    // Enter without an editor moves down too.
    f.go(1, 2);
    QTest::keyClick(&f.g, Qt::Key_Return);
    EXPECT_EQ(f.g.currentIndex(), f.at(2, 2));

    // A choice column edits with a drop-down of its entries only.
    f.go(1, 3);
    QTest::keyClick(&f.g, Qt::Key_F2);
    auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEditable());
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), QStringLiteral("電気防食"));
    EXPECT_EQ(box->currentText(), QStringLiteral("防食なし"));
    box->setCurrentIndex(1);
    f.g.CommitEdit();
    EXPECT_EQ(f.g.CellText(1, 3), QStringLiteral("電気防食"));
}

// A cell reached by Tab, Shift+Tab or an arrow key is taken whole: the
// first key typed replaces its old text, as in a spreadsheet ("0.0002" from
// a cell that held 0.000 was the fault). F2 and a double click edit the text
// at its end instead.
TEST(GridEditing, ACellReachedByTabOrArrowIsReplacedByTyping) {
    const auto focus = [] { return QApplication::focusWidget(); };
    struct Case {
        const char* how;
        std::function<void(Grid_fixture&)> reach;  // from an edit of (1,1) to (1,2)
    };
    const Case cases[] = {
        {"Tab from an open edit", [&](Grid_fixture&) { QTest::keyClick(focus(), Qt::Key_Tab); }},
        {"Tab after Return",
         [&](Grid_fixture& f) {
             QTest::keyClick(focus(), Qt::Key_Return);
             f.go(1, 1);
             QTest::keyClick(&f.g, Qt::Key_Tab);
         }},
        {"an arrow key after Return",
         [&](Grid_fixture& f) {
             QTest::keyClick(focus(), Qt::Key_Return);
             f.go(1, 1);
             QTest::keyClick(&f.g, Qt::Key_Right);
         }},
    };
    // Each key to the widget that has the focus then, as the user's keys go:
    // the first one typed on a cell opens its editor.
    const auto keys = [&](const QString& text) {
        for (QChar ch : text) QTest::keyClicks(focus(), QString(ch));
    };
    for (const Case& c : cases) {
        Grid_fixture f;
        f.g.RowText(1, QStringLiteral("1\t0.000\t0.000\t防食なし"));
        f.show();
        f.go(1, 1);
        QTest::keyClick(&f.g, Qt::Key_1);
        c.reach(f);
        EXPECT_EQ(f.g.currentIndex(), f.at(1, 2)) << c.how;
        keys(QStringLiteral("3.5"));
        QTest::keyClick(focus(), Qt::Key_Return);
        EXPECT_EQ(f.g.RowText(1), QStringLiteral("1\t1.000\t3.500\t防食なし")) << c.how;
    }

    // Shift+Tab back over a cell, and Tab across a choice column onto the
    // number after it (the wave grid's period after its list column).
    Grid_fixture f;
    f.g.ColKind(2, grid::Choice_kind);
    f.g.ColFormat(2, QString());
    f.g.ColList(2, QStringLiteral("Ｔ→Ｌ|直接入力"));
    f.g.ColKind(3, 0);
    f.g.ColFormat(3, QStringLiteral("#0.000"));
    f.g.RowText(1, QStringLiteral("1\t7.000\tＴ→Ｌ\t8.000"));
    f.g.RowText(2, QStringLiteral("2\t3.000\tＴ→Ｌ\t9.000"));
    f.show();
    f.go(1, 3);
    QTest::keyClick(&f.g, Qt::Key_6);
    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);  // enters 6, back over the list
    QTest::keyClick(focus(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(f.g.currentIndex(), f.at(1, 1));
    keys(QStringLiteral("3.6"));
    QTest::keyClick(focus(), Qt::Key_Tab);  // enters 3.6, on to the list column
    ASSERT_EQ(f.g.currentIndex(), f.at(1, 2));
    QTest::keyClick(focus(), Qt::Key_Tab);  // on to the period
    ASSERT_EQ(f.g.currentIndex(), f.at(1, 3));
    ASSERT_TRUE(f.g.editing());
    QTest::keyClick(focus(), Qt::Key_9);
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(f.g.RowText(1), QStringLiteral("1\t3.600\tＴ→Ｌ\t9.000"));

    // F2 and a double click keep the text, the caret at its end.
    f.go(1, 3);
    QTest::keyClick(&f.g, Qt::Key_F2);
    QTest::keyClick(focus(), Qt::Key_5);
    auto* box = qobject_cast<QLineEdit*>(focus());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("9.0005"));
    QTest::keyClick(focus(), Qt::Key_Escape);
    const QRect cell = f.g.visualRect(f.at(2, 1));
    QTest::mouseClick(f.g.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(f.g.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    ASSERT_TRUE(f.g.editing());
    QTest::keyClick(focus(), Qt::Key_1);
    box = qobject_cast<QLineEdit*>(focus());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("3.0001"));
    QTest::keyClick(focus(), Qt::Key_Escape);
}

TEST(GridEditing, CommitEditEntersAnOpenEditOnly) {
    Grid_fixture f;
    f.g.RowText(1, QStringLiteral("1\t3.000\t0.100\t防食なし"));
    f.show();
    f.g.CommitEdit();  // no editor: nothing changes
    EXPECT_EQ(f.g.RowText(1), QStringLiteral("1\t3.000\t0.100\t防食なし"));
    EXPECT_EQ(f.changes, 0);

    f.go(1, 1);
    QTest::keyClicks(&f.g, QStringLiteral("7"));
    ASSERT_TRUE(f.g.editing());
    EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("3.000"));  // still pending
    f.g.CommitEdit();
    EXPECT_FALSE(f.g.editing());
    EXPECT_EQ(f.g.CellText(1, 1), QStringLiteral("7.000"));
    EXPECT_EQ(f.changes, 1);
    f.g.CommitEdit();
    EXPECT_EQ(f.changes, 1);
}

TEST(GridHelp, TheCurrentColumnsHelpGoesToThePanelOnlyWhenOneIsSet) {
    QLabel panel(QStringLiteral("before"));
    Grid_fixture f;
    f.g.ColHelp(1, QStringLiteral("範囲上限位置を標高で入力します"));
    f.g.ColHelp(2, QStringLiteral("腐食率を入力します"));
    f.g.ShowHelp(true);
    f.show();
    f.go(1, 2);
    EXPECT_EQ(panel.text(), QStringLiteral("before"));  // no HelpPanel: nothing written

    f.g.HelpPanel(&panel);
    f.go(2, 1);
    EXPECT_EQ(panel.text(), QStringLiteral("範囲上限位置を標高で入力します"));
    f.go(2, 2);
    EXPECT_EQ(panel.text(), QStringLiteral("腐食率を入力します"));
    f.go(2, 3);  // a column without help clears the panel
    EXPECT_EQ(panel.text(), QString());

    f.g.ShowHelp(false);
    f.go(3, 1);
    EXPECT_EQ(panel.text(), QString());

    // A grid the user is not in writes nothing; it writes when it gets the focus.
    QLineEdit other;
    other.show();
    QApplication::setActiveWindow(&other);
    other.setFocus();
    QApplication::processEvents();
    f.g.ShowHelp(true);
    f.go(3, 2);
    EXPECT_EQ(panel.text(), QString());
    QApplication::setActiveWindow(&f.g);
    f.g.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(panel.text(), QStringLiteral("腐食率を入力します"));
}

TEST(GridRedraw, AFillWithRedrawOffSignalsOnceAtTheEnd) {
    Grid_fixture f;
    QSignalSpy changed(&f.g.cells(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&f.g.cells(), &QAbstractItemModel::modelReset);
    f.g.Redraw(false);
    for (int r = 1; r <= 9; ++r) f.g.RowText(r, QStringLiteral("%1\t1.000\t0.100\t防食なし").arg(r));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    f.g.Redraw(true);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(f.g.cells().rowCount(), 10);
    // The widths and heights given in twips reach the view (15 twips a pixel).
    EXPECT_EQ(f.g.columnWidth(1), 73);  // 1100 / 15 = 73.3
    EXPECT_EQ(f.g.rowHeight(0), 40);    // 600 / 15
}

}  // namespace
