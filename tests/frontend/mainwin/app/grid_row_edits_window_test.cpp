// Row edits in the screens' grids show their whole effect at once: after a
// row inserted or deleted, an undo, a paste or a row typed below the last,
// the "No" column numbers the rows that hold input and the cells that a
// row's Kh method locks or unlocks follow the row, in the same event, with
// no screen switch between. Driven by the keys on the shown window.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

constexpr int Shown_rows = 6;  // the rows of each grid the cases look at

bool numbered(const Input_grid& g) { return g.NumberRows(); }

// The "No" cells of rows 1 .. Shown_rows, joined by commas.
std::string labels(const Input_grid& g) {
    QStringList out;
    for (int r = 1; r <= Shown_rows && r < g.Rows(); ++r) out << g.CellText(r, 0);
    return out.join(QLatin1Char(',')).toStdString();
}

// Of each soil row, "k" where Kh (column 7) takes input and "e" where E0
// (column 8) does, "-" where the row's method locks it.
std::string soil_locks(Input_grid& g) {
    std::string out;
    for (int r = 1; r <= Shown_rows; ++r) {
        if (r > 1) out += ' ';
        out += g.cells().is_editable(r, 7) ? 'k' : '-';
        out += g.cells().is_editable(r, 8) ? 'e' : '-';
    }
    return out;
}

void click(Input_grid& g, int row, int col) {
    g.setFocus();
    g.selectionModel()->setCurrentIndex(g.cells().index(row, col), QItemSelectionModel::ClearAndSelect);
}

void insert_at(Input_grid& g, int row) {
    click(g, row, 1);
    QTest::keyClick(&g, Qt::Key_Insert);
}

void delete_at(Input_grid& g, int row) {
    click(g, row, 1);
    QTest::keyClick(&g, Qt::Key_Minus, Qt::ControlModifier);
}

void undo(Input_grid& g) { QTest::keyClick(&g, Qt::Key_Z, Qt::ControlModifier); }

void paste_at(Input_grid& g, int row, const QString& block) {
    QGuiApplication::clipboard()->setText(block);
    click(g, row, 1);
    QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
}

// The first key opens the cell's editor with it; the rest go to the editor.
void type_at(Input_grid& g, int row, const QString& text) {
    click(g, row, 1);
    QTest::keyClicks(&g, text.left(1));
    ASSERT_TRUE(g.editing());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// SAMPLE's front-pile soil: four layers, methods 4, 6, 4, 4 (N値→Kh値 and
// the clay rule), which lock both Kh and E0. Method 1 (Kh直接入力) opens Kh
// alone, method 5 (E0値→Kh値) E0 alone, an empty row both; the hand
// expectations below follow those rules row by row.
TEST(GridRowEdits, TheSoilGridNumbersAndLocksItsRowsAtOnce) {
    const QString direct_kh = QStringLiteral("-34.000\t0.000\t0.000\t支持地盤\t1\t50.0\t30000.0\t0.0");
    const QString from_e0 = QStringLiteral("-28.000\t0.000\t0.000\t支持地盤\t5\t50.0\t0.0\t28000.0");
    struct Case {
        const char* step;
        std::function<void(Input_grid&)> run;
        const char* labels;
        const char* locks;
    };
    const Case cases[] = {
        {"insert before row 2", [](Input_grid& g) { insert_at(g, 2); }, "1,2,3,4,5,", "-- ke -- -- -- ke"},
        {"delete row 1", [](Input_grid& g) { delete_at(g, 1); }, "1,2,3,,,", "-- -- -- ke ke ke"},
        {"undo of an insert", [](Input_grid& g) { insert_at(g, 2), undo(g); }, "1,2,3,4,,", "-- -- -- -- ke ke"},
        {"undo of a delete", [](Input_grid& g) { delete_at(g, 3), undo(g); }, "1,2,3,4,,", "-- -- -- -- ke ke"},
        {"paste a method-1 row below", [&](Input_grid& g) { paste_at(g, 5, direct_kh); }, "1,2,3,4,5,", "-- -- -- -- k- ke"},
        {"paste a method-5 row over row 4", [&](Input_grid& g) { paste_at(g, 4, from_e0); }, "1,2,3,4,,", "-- -- -- -e ke ke"},
        {"type a layer top two rows below", [](Input_grid& g) { type_at(g, 6, QStringLiteral("-40")); }, "1,2,3,4,5,6",
         "-- -- -- -- ke ke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Window w;
        w.open_sample("SAMPLE.pxn");
        w.show(7, 0);
        Input_grid* g = w.grid(7, 0, numbered);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(labels(*g), "1,2,3,4,,");
        ASSERT_EQ(soil_locks(*g), "-- -- -- -- ke ke");
        c.run(*g);
        EXPECT_TRUE(w.sink.messages.empty()) << w.sink.messages.front().text.toStdString();
        EXPECT_EQ(w.window->prj.Cur_screen, 7);
        EXPECT_EQ(labels(*g), c.labels);
        EXPECT_EQ(soil_locks(*g), c.locks);
        if (std::string(c.step) == "insert before row 2") picture(*w.window, QStringLiteral("row-edits-screen7-insert"));
    }
    // The pasted cells themselves: the Kh the new method 1 opens, the E0
    // that method 5 opens in place of the row's method 4.
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, numbered);
    ASSERT_NE(g, nullptr);
    paste_at(*g, 4, from_e0);
    EXPECT_EQ(g->RowText(4).toStdString(), ("4\t" + from_e0).toStdString());
    paste_at(*g, 5, direct_kh);
    EXPECT_EQ(g->RowText(5).toStdString(), ("5\t" + direct_kh).toStdString());
    picture(*w.window, QStringLiteral("row-edits-screen7-paste"));
}

// Every numbered list of the screens: a row typed below the last, a row
// inserted at the top, the first row deleted and the delete undone; the
// numbers run down to the last row of input after each step. SAMPLE's
// counts: 3 corrosion zones, no direct load, 6 outline points, 4 rear soil
// layers.
TEST(GridRowEdits, EveryNumberedListRenumbersAfterEachStep) {
    struct Grid_case {
        int screen, tab;
        const char* name;  // the grid's object name where a tab holds two
        int rows;          // rows of input in SAMPLE
    };
    const Grid_case grids[] = {
        {1, 1, "OFLG_Fsk_0", 3},
        {2, 1, "", 0},
        {3, 0, "", 6},
        {7, 1, "OFLG_Doso_1", 4},
    };
    const auto numbers = [](const Input_grid& g, int n) {
        QStringList out;
        for (int r = 1; r <= Shown_rows && r < g.Rows(); ++r) out << (r <= n ? QString::number(r) : QString());
        return out.join(QLatin1Char(',')).toStdString();
    };
    for (const Grid_case& c : grids) {
        SCOPED_TRACE("screen " + std::to_string(c.screen) + " tab " + std::to_string(c.tab));
        Window w;
        w.open_sample("SAMPLE.pxn");
        w.show(c.screen, c.tab);
        Input_grid* g = nullptr;
        for (Input_grid* each : w.s->tab_gm(static_cast<int16_t>(c.screen - 1)).page(c.tab)->findChildren<Input_grid*>())
            if (each->NumberRows() && (*c.name == '\0' || each->objectName() == QString::fromUtf8(c.name))) g = each;
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->FilledRows(), c.rows);
        EXPECT_EQ(labels(*g), numbers(*g, c.rows));
        type_at(*g, c.rows + 1, QStringLiteral("-1"));
        EXPECT_EQ(labels(*g), numbers(*g, c.rows + 1)) << "typed";
        insert_at(*g, 1);
        EXPECT_EQ(labels(*g), numbers(*g, c.rows + 2)) << "inserted";
        delete_at(*g, 1);
        EXPECT_EQ(labels(*g), numbers(*g, c.rows + 1)) << "deleted";
        undo(*g);
        EXPECT_EQ(labels(*g), numbers(*g, c.rows + 2)) << "undone";
        EXPECT_TRUE(w.sink.messages.empty());
    }
}

// A pasted row brings its own method: the cell its method opens takes the
// pasted value although the row's former method locked it, and the cell
// the new method locks is locked at once. SAMPLE's soil row 4 (method 4
// locks Kh and E0) takes method 5 (E0 opens); LIMIT2's curtain and fatigue
// wave rows (Ｔ→Ｌ locks L) take 直接入力 (L opens, T locks).
TEST(GridRowEdits, APastedRowBringsItsOwnLocks) {
    struct Case {
        const char* sample;
        int screen, tab, key;  // the grid by its key column
        int row;
        const char* block;
        int opened, locked;  // columns
    };
    const Case cases[] = {
        {"SAMPLE.pxn", 7, 0, 1, 4, "-28.000\t0.000\t0.000\t支持地盤\t5\t50.0\t0.0\t28000.0", 8, 7},
        {"LIMIT2.pxn", 4, 2, 0, 1, "2.000\t受けず\t1.000\t直接入力\t0.000\t40.000\t0.000\t-9.500", 6, 5},
        {"LIMIT2.pxn", 4, 2, 1, 1, "0.250\t受けず\t直接入力\t0.000\t12.000\t0.000\t-9.500\t3000000", 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " screen " + std::to_string(c.screen) + " key " + std::to_string(c.key));
        Window w;
        w.open_sample(c.sample);
        w.show(c.screen, c.tab);
        Input_grid* g = nullptr;
        for (Input_grid* each : w.s->tab_gm(static_cast<int16_t>(c.screen - 1)).page(c.tab)->findChildren<Input_grid*>())
            if (each->isVisible() && each->KeyColumn() == c.key) g = each;
        ASSERT_NE(g, nullptr);
        ASSERT_FALSE(g->cells().is_editable(c.row, c.opened)) << "the row's method locks it before";
        paste_at(*g, c.row, QString::fromUtf8(c.block));
        EXPECT_TRUE(w.sink.messages.empty()) << w.sink.messages.front().text.toStdString();
        EXPECT_EQ(g->RowText(c.row).section(QLatin1Char('\t'), 1).toStdString(), c.block);
        EXPECT_TRUE(g->cells().is_editable(c.row, c.opened));
        EXPECT_FALSE(g->cells().is_editable(c.row, c.locked));
    }
}

}  // namespace
