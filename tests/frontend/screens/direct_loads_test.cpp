// Inner tab 1 of screen 2, the direct loads: the case list, the tables by
// case through switches, rebuilds and stores, the table check and the lock.
#include <gtest/gtest.h>

#include <QMenu>
#include <QToolBar>

#include <string>
#include <vector>

#include "Default_input.h"
#include "Cp932_text.h"
#include "Input_grid.h"
#include "real_screens.h"
#include "screen2/Direct_loads.h"

namespace {


// H.W.L. studied with earthquake and its trough, L.W.L. without trough; the
// cases are HWL crest, HWL trough, LWL crest, HWL sea side, HWL harbour side.
Project five_cases() {
    Project p;
    p.inp = Default_input();
    p.Ver_num = 10110;
    Project_input& d = p.inp;
    d.Level = {3.0, 1.5, -5.0, -8.0, -10.0, 0.0};
    d.Tide_case = {0, 2, 1, 0, 0};
    d.Wave_back = {2, 1, 2, 2, 2};
    d.Kh_switch = 0;
    d.Kh_value = 0.15;
    return p;
}

// Table of `rows` ranges descending from 2.5 in steps of 0.25, loads tagged
// by `tag`, so each table is told apart by its first load.
GPow_rec table(int rows, double tag) {
    GPow_rec t;
    t.GPow_rows = static_cast<int16_t>(rows);
    for (int r = 0; r < rows; ++r) {
        t.GPow_x1[r] = 2.5 - 0.25 * r;
        t.GPow_x2[r] = 2.25 - 0.25 * r;
        t.GPow_q1[r] = tag + r;
        t.GPow_q2[r] = tag + r + 0.5;
    }
    return t;
}

void give_tables(Project& p, int cases, int rows) {
    p.inp.GPow_n = static_cast<int16_t>(cases);
    p.inp.GPow_load.assign(cases + 1, GPow_rec{});
    for (int c = 0; c < cases; ++c) p.inp.GPow_load[c] = table(rows, 10.0 * (c + 1));
}

struct Direct : Real_screens {
    screens::Direct_loads& dl() { return *s->direct_loads; }
    tqr::grid::Input_grid& grid() { return *dl().GridofGPow; }
    tqr::forms::Combo_box& list() { return s->form.cbo("Cbo_gm18", 0); }
    std::vector<std::string> names() {
        std::vector<std::string> n;
        for (int i = 0; i < list().ListCount(); ++i) n.push_back(list().List(i).toStdString());
        return n;
    }
    void choose(int i) { list().setListIndex(i); }
    void type(int r, int c, const char* text) {
        grid().CellText(r, c, QString::fromUtf8(text));
        dl().GridofGPow_Changed(0);
    }
};

TEST_F(Direct, CaseListOrderAndNames) {
    Project p = five_cases();
    load(2, p);
    EXPECT_EQ(names(), (std::vector<std::string>{"H.W.L    波の山", "H.W.L    波の谷", "L.W.L    波の山",
                                                 "H.W.L    港外側", "H.W.L    港内側"}));
    EXPECT_EQ(inp().GPow_n, 5);
    EXPECT_EQ(inp().GPow_load.size(), 6u);
    EXPECT_EQ(tqr::forms::to_qstring(inp().GPow_load[3].GPow_name), QStringLiteral("H.W.L    港外側"));

    struct Seismic {
        int16_t sw;
        double value;
        std::array<double, 3> factors;
        size_t cases;
    };
    for (const Seismic& k : {Seismic{0, 0.0, {1, 1, 1}, 3}, Seismic{1, 0.2, {1, 0, 1}, 3},
                             Seismic{1, 0.0, {1, 1, 1}, 5}, Seismic{2, 0.2, {1, 1, 1}, 3}}) {
        Project q = five_cases();
        q.inp.Kh_switch = k.sw;
        q.inp.Kh_value = k.value;
        for (int i = 0; i < 3; ++i) q.inp.Kh_factor[i] = k.factors[i];
        load(2, q);
        EXPECT_EQ(names().size(), k.cases) << "Kh_switch " << k.sw << " Kh_value " << k.value;
    }
}

// An arbitrary tide named like H.W.L.: two equal names, each its own table.
TEST_F(Direct, EqualNamesSelectTheirOwnTables) {
    Project p = five_cases();
    p.inp.Tide_case = {0, 1, 0, 1, 0};
    p.inp.Wave_back = {2, 2, 2, 2, 2};
    p.inp.Tide_name = "H.W.L  ";
    give_tables(p, 2, 1);
    load(2, p);
    ASSERT_EQ(names(), (std::vector<std::string>{"H.W.L    波の山", "H.W.L    波の山"}));
    EXPECT_EQ(grid().CellText(1, 2), "10.000");
    choose(1);
    EXPECT_EQ(s->prj.GPow_cur, 1);
    EXPECT_EQ(grid().CellText(1, 2), "20.000");
    type(1, 2, "7");
    choose(0);
    EXPECT_EQ(inp().GPow_load[1].GPow_q1[0], 7.0);
    EXPECT_EQ(inp().GPow_load[0].GPow_q1[0], 10.0);
    EXPECT_EQ(grid().CellText(1, 2), "10.000");
}

TEST_F(Direct, TablesOf1_4_And11RowsRoundTrip) {
    for (int rows : {1, 4, 11}) {
        Project p = five_cases();
        give_tables(p, 5, rows);
        EXPECT_TRUE(screens::untouched_compare_is_clean(*s, 2, p)) << rows;
        for (int c = 0; c < 5; ++c) {
            choose(c);
            EXPECT_EQ(grid().CellText(rows, 4), QString::number(10.0 * (c + 1) + rows - 1 + 0.5, 'f', 3)) << rows;
        }
        s->Screen_store(2);
        for (int c = 0; c < 5; ++c) {
            const GPow_rec& a = inp().GPow_load[c];
            const GPow_rec& b = p.inp.GPow_load[c];
            EXPECT_EQ(a.GPow_rows, b.GPow_rows);
            EXPECT_EQ(a.GPow_x1, b.GPow_x1);
            EXPECT_EQ(a.GPow_x2, b.GPow_x2);
            EXPECT_EQ(a.GPow_q1, b.GPow_q1);
            EXPECT_EQ(a.GPow_q2, b.GPow_q2);
        }
    }
}

TEST_F(Direct, RowsInUseEndAtTheFirstIncompleteRow) {
    Project p = five_cases();
    give_tables(p, 5, 4);
    load(2, p);
    for (int c = 1; c <= 4; ++c) grid().CellText(3, c, QString());
    s->Screen_store(2);
    EXPECT_EQ(inp().GPow_load[0].GPow_rows, 2);
    s->Screen_load(2);
    EXPECT_EQ(grid().CellText(4, 1), "");
    // Letters store 0, an empty cell in the middle ends the rows; no crash.
    grid().CellText(1, 2, QStringLiteral("abc"));
    grid().CellText(2, 3, QString());
    s->Screen_store(2);
    EXPECT_EQ(inp().GPow_load[0].GPow_rows, 1);
    EXPECT_EQ(inp().GPow_load[0].GPow_q1[0], 0.0);
}

TEST_F(Direct, EditThenSwitchIsStoredEditThenLeaveFlags) {
    Project p = five_cases();
    give_tables(p, 5, 2);
    load(2, p);
    type(1, 2, "4.5");
    choose(1);
    EXPECT_EQ(inp().GPow_load[0].GPow_q1[0], 4.5);
    EXPECT_FALSE(changed(2));
    type(1, 2, "3.25");
    EXPECT_TRUE(changed(2));
}

// The trough study turned off, the screen left and shown again: the edit of
// case 0 made after the rebuild reaches case 0 at the next switch.
TEST_F(Direct, EditAfterARebuildIsKeptAtTheSwitch) {
    Project p = five_cases();
    give_tables(p, 5, 2);
    load(2, p);
    s->Screen_store(2);
    inp().Wave_back[1] = 2;
    s->Screen_load(2);
    ASSERT_EQ(names().size(), 4u);
    type(1, 2, "6.5");
    choose(1);
    EXPECT_EQ(inp().GPow_load[0].GPow_q1[0], 6.5);
}

// After New the list names equal the old ones: it shows entry 0 and the grid
// the new document's case 0, and case 0 is not renamed into another case.
TEST_F(Direct, NewDocumentWithIdenticalNamesShowsEntryZero) {
    Project p = five_cases();
    give_tables(p, 5, 1);
    load(2, p);
    choose(3);
    Project q = five_cases();
    give_tables(q, 5, 1);
    q.inp.GPow_load[0].GPow_q1[0] = 99.0;
    for (int c = 0; c < 5; ++c) q.inp.GPow_load[c].GPow_name = *tqr::forms::to_cp932(list().List(c));
    q.GPow_cur = -1;
    load(2, q);
    EXPECT_EQ(list().ListIndex(), 0);
    EXPECT_EQ(grid().CellText(1, 2), "99.000");
    s->Screen_store(2);
    EXPECT_EQ(inp().GPow_load[3].GPow_q1[0], 40.0);
    EXPECT_EQ(inp().GPow_load[0].GPow_name, q.inp.GPow_load[0].GPow_name);
}

// Turning the trough off: the trough's table goes only after a message that
// names it, and the L.W.L. crest keeps its own table.
TEST_F(Direct, TablesFollowTheirCaseAcrossARebuild) {
    Project p = five_cases();
    give_tables(p, 5, 1);
    load(2, p);
    s->Screen_store(2);
    sink.messages.clear();
    inp().Wave_back[1] = 2;
    s->Screen_load(2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("H.W.L    波の谷"))) << sink.messages[0].text.toStdString();
    EXPECT_EQ(sink.messages[0].caption, QStringLiteral("確認"));
    EXPECT_EQ(tqr::forms::to_qstring(inp().GPow_load[1].GPow_name), QStringLiteral("L.W.L    波の山"));
    EXPECT_EQ(inp().GPow_load[1].GPow_q1[0], 30.0);
    EXPECT_EQ(inp().GPow_load[2].GPow_q1[0], 40.0);
}

// A wrong table in the record: the message at load, the six commands that
// leave the table locked (the run, the screens, the case list, inner tab 0,
// the data and run menus), the file commands and the help kept; the
// corrected table unlocks them.
TEST_F(Direct, WrongTableLocksUntilCorrected) {
    Project p = five_cases();
    give_tables(p, 5, 2);
    p.inp.GPow_load[0].GPow_x1[1] = 2.4;  // reaches into the first range
    sink.messages.clear();
    load(2, p);
    ASSERT_EQ(sink.messages.size(), 1u);
    // The message names the screen, the case and the row that breaks the
    // order, with the rows' ranges; the row's upper position is marked.
    const QString text = sink.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("波条件－直接入力：荷重ケース「%1」：2行目\r\r").arg(list().Text())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\r2行目 2.400 ～ "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\r作用位置は降順になるように設定して下さい"))) << text.toStdString();
    EXPECT_TRUE(dl().GridofGPow->cells().is_marked(2, 1));
    EXPECT_EQ(sink.messages[0].caption, QStringLiteral("入力値エラー"));
    EXPECT_EQ(sink.messages[0].icon, tqr::forms::Icon::critical);
    auto enabled = [this] {
        std::vector<bool> e{window->Toolbar1_buttons.at(5)->isEnabled(), window->Toolbar2->isEnabled(),
                            list().Enabled(), s->tab_gm(1).TabEnabled(0),
                            window->mnuData->menuAction()->isEnabled(), window->mnuRun->menuAction()->isEnabled()};
        return e;
    };
    auto kept = [this] {
        std::vector<bool> e{window->Toolbar1->isEnabled(), window->mnuFile->menuAction()->isEnabled(),
                            window->mnuFile->isEnabled(), window->mnuHelp->menuAction()->isEnabled()};
        for (int b : {1, 2, 3, 6, 8}) e.push_back(window->Toolbar1_buttons.at(b)->isEnabled());
        return e;
    };
    EXPECT_EQ(enabled(), std::vector<bool>(6, false));
    EXPECT_EQ(kept(), std::vector<bool>(9, true));
    EXPECT_TRUE(s->tab_gm(1).TabEnabled(1));
    type(2, 1, "2.25");
    EXPECT_EQ(enabled(), std::vector<bool>(6, true));
    EXPECT_EQ(kept(), std::vector<bool>(9, true));
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(Direct, NavigationButtonsStopAtTheEnds) {
    Project p = five_cases();
    give_tables(p, 5, 1);
    load(2, p);
    auto press = [this](int16_t i) { dl().Cmd_gm18_Click(i); };
    press(1);
    EXPECT_EQ(list().ListIndex(), 0);
    press(3);
    EXPECT_EQ(list().ListIndex(), 4);
    press(2);
    EXPECT_EQ(list().ListIndex(), 4);
    press(1);
    EXPECT_EQ(list().ListIndex(), 3);
    EXPECT_EQ(grid().CellText(1, 2), "40.000");
    press(0);
    EXPECT_EQ(s->prj.GPow_cur, 0);
}

}  // namespace
