// What the window shows is what the document keeps, driven by the keys
// and pasted blocks on the shown window: a value finer than the document
// keeps it, or outside its field's range, is refused when its box or cell
// is left (in the input checks' words, quoting what was typed); Tab and the
// arrows pass over locked cells; a spreadsheet block with 0 or blank in the
// locked cells pastes; a paste can be undone after a visit to another
// screen. Each is checked against the saved document's bytes.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Field_ranges.h"
#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

QWidget* focus() { return QApplication::focusWidget(); }
bool numbered(const Input_grid& g) { return g.NumberRows(); }
bool wave_grid(const Input_grid& g) { return g.GridKey().startsWith(QStringLiteral("Wave")); }
bool corrosion_grid(const Input_grid& g) { return g.GridKey() == QStringLiteral("FUSHOKU"); }
bool outline_grid(const Input_grid& g) { return g.GridKey() == QStringLiteral("Jobuko"); }
bool fatigue_grid(const Input_grid& g) { return g.GridKey() == QStringLiteral("CWhg"); }
bool serviceability_grid(const Input_grid& g) { return g.GridKey() == QStringLiteral("CWsg"); }

void click(Input_grid& g, int row, int col) {
    g.setFocus();
    g.selectionModel()->setCurrentIndex(g.cells().index(row, col), QItemSelectionModel::ClearAndSelect);
}

// Typed into a cell: the first key opens the editor, the rest go into it,
// `leave` leaves the cell.
void type_into(Input_grid& g, int row, int col, const QString& keys, Qt::Key leave = Qt::Key_Return) {
    click(g, row, col);
    QTest::keyClicks(&g, keys.left(1));
    QTest::keyClicks(focus(), keys.mid(1));
    QTest::keyClick(focus(), leave);
}

void type_into(tqr::forms::Text_box& box, const QString& keys) {
    auto* edit = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    ASSERT_EQ(focus(), edit);
    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, Qt::Key_Tab);
}

QString status(Window& w) { return w.window->StatusBar1_panel1->text(); }

std::string save(Window& w, const std::string& name) {
    const std::string path = w.docs.file(name);
    w.sink.files.push_back(QString::fromStdString(path));
    w.window->mnuFileSaveAs_Click();
    EXPECT_TRUE(exists(path)) << name;
    return exists(path) ? read_bytes(path) : std::string();
}

// The input checks' message for a value in the record, one line as the
// status bar shows it.
QString check_words(const Project& record, void (*set)(Project_input&)) {
    Project p = record;
    set(p.inp);
    const auto refused = File_io::Range_failure(p);
    if (!refused) return QStringLiteral("(taken)");
    return tqr::forms::to_qstring(refused->text).replace(QLatin1Char('\r'), QStringLiteral("　"));
}

// SAMPLE, soil N of the front side's first layer, and number boxes whose
// document keeps fewer decimals than they show: what is finer than the
// document keeps is refused with the field named and the entry quoted,
// the old value stays, and the saved document is the one saved before.
TEST(KeptValues, AValueFinerThanTheDocumentKeepsIsRefusedWhereItIsTyped) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    const std::string before = save(w, "BEFORE.pxn");

    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, numbered);
    ASSERT_NE(g, nullptr);
    const QString n = g->CellText(1, 6);
    click(*g, 1, 6);
    QTest::keyClicks(g, QStringLiteral("1"));
    QTest::keyClicks(focus(), QStringLiteral("2.7"));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(g->CellText(1, 6), n);
    // The place first, then what is refused.
    EXPECT_TRUE(status(w).contains(QStringLiteral("1行目：N値(回)：「12.7」は整数ではありません。整数を入力してください")))
        << status(w).toStdString();
    picture(*w.window, QStringLiteral("soil-n-fraction-refused"));

    // Boxes: 打設条件 N1 (the document keeps one decimal of the two shown)
    // and 電気防食有効年数 (whole years).
    struct Box_case {
        int screen, tab;
        const char* array;
        int16_t index;
        const char* typed;
        const char* says;
    };
    const Box_case boxes[] = {
        {6, 0, "txt_gm9", 0, "12.35", "「12.35」は小数第1位より細かい値です。"},
        {1, 1, "txt_gm2", 3, "2.5", "「2.5」は整数ではありません。"},
    };
    for (const Box_case& c : boxes) {
        SCOPED_TRACE(c.typed);
        w.show(c.screen, c.tab);
        tqr::forms::Text_box& box = w.s->form.txt(c.array, c.index);
        const QString was = box.Text();
        type_into(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.Text(), was);
        EXPECT_TRUE(status(w).startsWith(box.field_name() + QStringLiteral("："))) << status(w).toStdString();
        EXPECT_TRUE(status(w).contains(QString::fromUtf8(c.says))) << status(w).toStdString();
    }
    w.window->Toolbar2_buttons.at(8)->trigger();
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(save(w, "AFTER.pxn"), before);

    // A whole N is taken, saved and shown again as typed.
    w.show(7, 0);
    g = w.grid(7, 0, numbered);
    click(*g, 1, 6);
    QTest::keyClicks(g, QStringLiteral("1"));
    QTest::keyClicks(focus(), QStringLiteral("3"));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(g->CellText(1, 6), QStringLiteral("13.0"));
    save(w, "N13.pxn");
    Window again;
    again.open_sample("SAMPLE.pxn");
    again.sink.files.push_back(QString::fromStdString(w.docs.file("N13.pxn")));
    again.window->mnuFileOpen_Click();
    again.show(7, 0);
    Input_grid* h = again.grid(7, 0, numbered);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->CellText(1, 6), QStringLiteral("13.0"));
    EXPECT_EQ(again.window->prj.inp.Doso_data[0].Doso_nval[0], 13.0);

    // LIMIT2's fatigue waves: the document keeps the occurrences as whole
    // numbers (the grid would show 2.5 as 3 and store 2).
    Window limit;
    limit.open_sample("LIMIT2.pxn");
    const std::string limit_before = save(limit, "LIMIT2_BEFORE.pxn");
    limit.show(4, 2);
    Input_grid* waves = limit.grid(4, 2, fatigue_grid);
    ASSERT_NE(waves, nullptr);
    const int count = waves->Cols() - 1;
    ASSERT_EQ(waves->CellText(0, count).simplified(), QStringLiteral("発生回数 (回)"));
    const QString occurrences = waves->CellText(1, count);
    type_into(*waves, 1, count, QStringLiteral("2.5"));
    EXPECT_EQ(waves->CellText(1, count), occurrences);
    EXPECT_TRUE(status(limit).contains(QStringLiteral("1行目：発生回数 (回)：「2.5」は整数ではありません。整数を入力してください")))
        << status(limit).toStdString();
    picture(*limit.window, QStringLiteral("fatigue-count-fraction-refused"));
    limit.window->Toolbar2_buttons.at(8)->trigger();
    EXPECT_TRUE(limit.sink.messages.empty());
    EXPECT_EQ(save(limit, "LIMIT2_AFTER.pxn"), limit_before);
}

// Values the save and the run refuse are refused when the box or cell is
// left, the old value kept, in the words of the save's check after the
// place of the box or cell (the status bar cuts its right end); 25 nines
// are quoted as typed.
TEST(KeptValues, ARangeTheSaveRefusesIsSaidWhenTheFieldIsLeft) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    const std::string before = save(w, "BEFORE.pxn");
    const Project record = w.window->prj;
    struct Box_case {
        int screen, tab;
        const char* array;
        int16_t index;
        const char* typed;
        void (*set)(Project_input&);
    };
    const Box_case boxes[] = {
        {1, 1, "txt_gm2", 0, "-1", [](Project_input& p) { p.Kh_alpha[0] = -1; }},
        {5, 0, "txt_gm8", 2, "99999999999", [](Project_input& p) { p.Kui_len[0] = 99999999999.0; }},
    };
    for (const Box_case& c : boxes) {
        SCOPED_TRACE(c.typed);
        w.show(c.screen, c.tab);
        tqr::forms::Text_box& box = w.s->form.txt(c.array, c.index);
        const QString was = box.Text();
        type_into(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.Text(), was);
        EXPECT_EQ(status(w), box.field_name() + QStringLiteral("：") + check_words(record, c.set));
    }
    picture(*w.window, QStringLiteral("pile-length-range-refused"));
    // 杭長 with 25 nines: quoted as typed, not as the double prints.
    tqr::forms::Text_box& length = w.s->form.txt("txt_gm8", 2);
    type_into(length, QString(25, QLatin1Char('9')));
    EXPECT_TRUE(status(w).contains(QStringLiteral("入力値 %1 は使えません").arg(QString(25, QLatin1Char('9')))))
        << status(w).toStdString();

    // N of a soil cell: -5 and 99999999.
    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, numbered);
    ASSERT_NE(g, nullptr);
    const QString n = g->CellText(1, 6);
    for (const char* typed : {"-5", "99999999"}) {
        SCOPED_TRACE(typed);
        click(*g, 1, 6);
        QTest::keyClicks(g, QString::fromLatin1(typed).left(1));
        QTest::keyClicks(focus(), QString::fromLatin1(typed).mid(1));
        QTest::keyClick(focus(), Qt::Key_Tab);
        EXPECT_EQ(g->CellText(1, 6), n);
        const double v = QString::fromLatin1(typed).toDouble();
        Project p = record;
        p.inp.Doso_data[0].Doso_nval[0] = v;
        const auto refused = File_io::Range_failure(p);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(status(w), g->CellPlace(1, 6) + QStringLiteral("：") +
                                 tqr::forms::to_qstring(refused->text).replace(QLatin1Char('\r'), QStringLiteral("　")));
    }
    // The waves' period (0 .. 30 s) and a corrosion rate (not negative).
    struct Cell_case {
        int screen, tab;
        bool (*pick)(const Input_grid&);
        int row, col;
        const char* typed;
        void (*set)(Project_input&, int side);  // side: the pile row of a grid of one
    };
    const Cell_case cells[] = {
        {2, 0, wave_grid, 1, 5, "40", [](Project_input& p, int) { p.Wave_t[0] = 40; }},
        {1, 1, corrosion_grid, 1, 2, "-0.1", [](Project_input& p, int side) { p.Fsk_data[side].Fsk_rate[0] = -0.1; }},
        {3, 0, outline_grid, 2, 1, "250", [](Project_input& p, int) { p.Jbk_x[1] = 250; }},
    };
    for (const Cell_case& c : cells) {
        SCOPED_TRACE(c.typed);
        w.show(c.screen, c.tab);
        Input_grid* cg = w.grid(c.screen, c.tab, c.pick);
        ASSERT_NE(cg, nullptr);
        ASSERT_TRUE(cg->cells().is_editable(c.row, c.col));
        const QString was = cg->CellText(c.row, c.col);
        click(*cg, c.row, c.col);
        QTest::keyClicks(cg, QString::fromLatin1(c.typed).left(1));
        QTest::keyClicks(focus(), QString::fromLatin1(c.typed).mid(1));
        QTest::keyClick(focus(), Qt::Key_Return);
        EXPECT_EQ(cg->CellText(c.row, c.col), was);
        // The corrosion grid shown is the front or the rear pile's.
        const int side = cg->objectName().endsWith(QStringLiteral("_1")) ? 1 : 0;
        Project p = record;
        c.set(p.inp, side);
        const auto refused = File_io::Range_failure(p);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(status(w), cg->CellPlace(c.row, c.col) + QStringLiteral("：") +
                                 tqr::forms::to_qstring(refused->text).replace(QLatin1Char('\r'), QStringLiteral("　")));
    }
    // An outline point's Y is typed above the superstructure's underside
    // (b = 3 m in SAMPLE); the document holds its elevation, which the range
    // bounds: 98 is refused as the elevation 101 the save would refuse.
    ASSERT_EQ(record.inp.Level[1], 3.0);
    Input_grid* outline = w.grid(3, 0, outline_grid);
    ASSERT_NE(outline, nullptr);
    const QString y = outline->CellText(2, 2);
    type_into(*outline, 2, 2, QStringLiteral("98"));
    EXPECT_EQ(outline->CellText(2, 2), y);
    EXPECT_EQ(status(w), outline->CellPlace(2, 2) + QStringLiteral("：") +
                             check_words(record, [](Project_input& p) { p.Jbk_y[1] = 98; })
                             .replace(QStringLiteral("入力値 101 "), QStringLiteral("入力値 98（標高 101） ")));
    picture(*w.window, QStringLiteral("outline-y-range-refused"));
    w.window->Toolbar2_buttons.at(8)->trigger();
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(save(w, "AFTER.pxn"), before);
}

// LIMIT2, a limit-state design: the load and structure factors and the
// limit-state waves are held to their ranges when left, in the save's
// words (γf above 0 and γi from 1 in a limit-state design); an occurrence
// count beyond the 32 bits the record keeps it in is refused in the
// store's words. The saved document is the one saved before.
TEST(KeptValues, TheLimitStateFactorsAndWavesAreHeldToTheirRangesWhenLeft) {
    Window w;
    w.open_sample("LIMIT2.pxn");
    const std::string before = save(w, "BEFORE.pxn");
    const Project record = w.window->prj;
    ASSERT_EQ(record.inp.Design_method, 1);
    struct Box_case {
        int16_t index;
        const char* typed;
        void (*set)(Project_input&);
    };
    const Box_case boxes[] = {
        {6, "0", [](Project_input& p) { p.Gf_self[0][0] = 0; }},
        {21, "11", [](Project_input& p) { p.Gf_gai_wave[0][1] = 11; }},
        {34, "0.9", [](Project_input& p) { p.Gi_struct[0][0] = 0.9; }},
    };
    w.show(1, 2);
    for (const Box_case& c : boxes) {
        SCOPED_TRACE(c.typed);
        tqr::forms::Text_box& box = w.s->form.txt("txt_gm13", c.index);
        const QString was = box.Text();
        type_into(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.Text(), was);
        EXPECT_EQ(status(w), box.field_name() + QStringLiteral("：") + check_words(record, c.set));
    }
    struct Cell_case {
        bool (*pick)(const Input_grid&);
        int row, col;
        const char* typed;
        void (*set)(Project_input&);
    };
    // Goda's layouts: fatigue HD, 砕波, 波長ＳＷ, T, L, β, hb, count;
    // serviceability (after the tide and its level) 砕波, HD, 波長ＳＷ, T, L, β, hb.
    const Cell_case cells[] = {
        {fatigue_grid, 2, 4, "40", [](Project_input& p) { p.CWhg_data.Hg_t[1] = 40; }},
        {fatigue_grid, 1, 8, "-1", [](Project_input& p) { p.CWhg_data.Hg_count[0] = -1; }},
        {serviceability_grid, 3, 7, "100", [](Project_input& p) { p.CWsg_data.Sg_angle[2] = 100; }},
        {serviceability_grid, 1, 3, "31", [](Project_input& p) { p.CWsg_data.Sg_h[0] = 31; }},
    };
    w.show(4, 2);
    for (const Cell_case& c : cells) {
        SCOPED_TRACE(c.typed);
        Input_grid* g = w.grid(4, 2, c.pick);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->cells().is_editable(c.row, c.col));
        const QString was = g->CellText(c.row, c.col);
        type_into(*g, c.row, c.col, QString::fromLatin1(c.typed), Qt::Key_Tab);
        EXPECT_EQ(g->CellText(c.row, c.col), was);
        EXPECT_EQ(status(w), g->CellPlace(c.row, c.col) + QStringLiteral("：") + check_words(record, c.set));
    }
    Input_grid* fatigue = w.grid(4, 2, fatigue_grid);
    type_into(*fatigue, 3, 8, QStringLiteral("3000000000"));
    EXPECT_EQ(status(w), fatigue->CellPlace(3, 8) + QStringLiteral("：") +
                             QStringLiteral("カーテン版の「発生回数（3 波目）」の値 3000000000 は整数の範囲を超えるため、設定できません。"));
    picture(*w.window, QStringLiteral("fatigue-count-range-refused"));
    w.window->Toolbar2_buttons.at(8)->trigger();
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(save(w, "AFTER.pxn"), before);
}

// Tab and the arrows pass over the locked cells: SAMPLE's wave grid, where
// 波長Ｌ is computed from the period (Ｔ→Ｌ), and a method-1 soil row, where
// E0 is not used. What is typed after the Tab lands in the cell after the
// locked one, and reaches the document.
TEST(KeptValues, TabAndTheArrowsPassOverLockedCells) {
    struct Case {
        int screen;
        bool (*pick)(const Input_grid&);
        int row, from;  // the cell before the locked one
        Qt::Key key;
        int lands;
    };
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(2, 0);
    Input_grid* waves = w.grid(2, 0, wave_grid);
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->CellText(1, 4), QStringLiteral("Ｔ→Ｌ"));
    ASSERT_FALSE(waves->cells().is_editable(1, 6));
    const Case cases[] = {
        {2, wave_grid, 1, 5, Qt::Key_Tab, 7},
        {2, wave_grid, 1, 5, Qt::Key_Right, 7},
        {2, wave_grid, 1, 7, Qt::Key_Left, 5},
        {2, wave_grid, 1, 7, Qt::Key_Backtab, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Input_grid* g = w.grid(c.screen, 0, c.pick);
        click(*g, c.row, c.from);
        QTest::keyClick(g, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(g->currentIndex(), g->cells().index(c.row, c.lands));
    }
    // Typed by Tab across the period into the angle: 12.5 s, then 10 degrees.
    click(*waves, 1, 5);
    QTest::keyClicks(waves, QStringLiteral("1"));
    QTest::keyClicks(focus(), QStringLiteral("2.5"));
    QTest::keyClick(focus(), Qt::Key_Tab);
    QTest::keyClicks(focus(), QStringLiteral("10"));
    QTest::keyClick(focus(), Qt::Key_Return);
    EXPECT_EQ(waves->CellText(1, 5), QStringLiteral("12.500"));
    EXPECT_EQ(waves->CellText(1, 7), QStringLiteral("10.000"));
    picture(*w.window, QStringLiteral("wave-tab-passes-length"));
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(w.window->prj.inp.Wave_t[0], 12.5);
    EXPECT_EQ(w.window->prj.inp.Wave_angle[0], 10.0);

    // Soil: a row whose method computes Kh from N locks both Kh and E0;
    // Tab from N goes on to the next layer's top.
    w.show(7, 0);
    Input_grid* soil = w.grid(7, 0, numbered);
    ASSERT_NE(soil, nullptr);
    int row = -1;
    for (int r = 1; r + 1 < soil->Rows() && row < 0; ++r) {
        const QString method = soil->CellText(r, 5);
        if (!method.isEmpty() && QStringLiteral("2346").contains(method) && soil->cells().row_has_input(r + 1)) row = r;
    }
    ASSERT_GT(row, 0) << "SAMPLE has a layer of method 2, 3, 4 or 6 above another";
    click(*soil, row, 6);
    QTest::keyClick(soil, Qt::Key_Tab);
    EXPECT_EQ(soil->currentIndex(), soil->cells().index(row + 1, 1));
    click(*soil, row + 1, 1);
    QTest::keyClick(soil, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(soil->currentIndex(), soil->cells().index(row, 6));
}

// A spreadsheet block of SAMPLE's soil layers with 0 (or blank) in every
// cell the row's method locks pastes and changes nothing; a non-zero value
// there is refused naming row and column and the value.
TEST(KeptValues, ASoilBlockWithZerosInLockedCellsPastes) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    const std::string before = save(w, "BEFORE.pxn");
    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, numbered);
    ASSERT_NE(g, nullptr);
    const auto shown = w.rows(*g);
    int locked_cells = 0;
    const auto block = [&](const QString& locked_text) {
        QString text;
        for (int r = 1; g->cells().row_has_input(r); ++r) {
            QStringList cells;
            for (int c = 1; c < g->Cols(); ++c) {
                const bool locked = g->cells().is_locked(r, c);
                locked_cells += locked ? 1 : 0;
                cells << (locked ? (r % 2 ? locked_text : QString()) : g->CellText(r, c));
            }
            text += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        }
        return text;
    };
    const QString zeros = block(QStringLiteral("0"));
    ASSERT_GT(locked_cells, 2);
    w.sink.messages.clear();
    click(*g, 1, 1);
    EXPECT_TRUE(g->Paste(&zeros));
    EXPECT_TRUE(w.sink.messages.empty()) << w.sink.messages.front().text.toStdString();
    EXPECT_EQ(w.rows(*g), shown);

    // 12.5 where a row's method locks the cell: refused whole.
    const QString value = block(QStringLiteral("12.5"));
    int r = 1, c = 1;
    while (!g->cells().is_locked(r, c)) (c + 1 < g->Cols() ? ++c : (c = 1, ++r));
    click(*g, 1, 1);
    EXPECT_FALSE(g->Paste(&value));
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.contains(
        QStringLiteral("%1行目の「%2」は").arg(r).arg(g->cells().column_name(c))))
        << w.sink.messages[0].text.toStdString();
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("（貼り付ける値「12.5」）"))) << w.sink.messages[0].text.toStdString();
    EXPECT_EQ(w.rows(*g), shown);
    picture(w.sink.messages[0], QStringLiteral("soil-paste-locked-value-box"));
    w.sink.messages.clear();
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(save(w, "AFTER.pxn"), before);
}

// A paste on the soil screen, noticed on the next screen: back on the soil
// screen Ctrl+Z takes it back and Ctrl+Y puts it again; the document saved
// after the undo is the one saved before. Opening a document ends the
// history.
TEST(KeptValues, APasteIsUndoneAfterAVisitToAnotherScreen) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    const std::string before = save(w, "BEFORE.pxn");
    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, numbered);
    ASSERT_NE(g, nullptr);
    const auto shown = w.rows(*g);
    const QString block = QStringLiteral("20\n21\n");
    click(*g, 1, 6);
    ASSERT_TRUE(g->Paste(&block));
    const auto pasted = w.rows(*g);
    ASSERT_NE(pasted, shown);
    w.show(8, 0);
    EXPECT_EQ(w.window->prj.inp.Doso_data[0].Doso_nval[0], 20.0);
    w.show(7, 0);
    g = w.grid(7, 0, numbered);
    EXPECT_EQ(w.rows(*g), pasted);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.rows(*g), shown);
    QTest::keyClick(g, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.rows(*g), pasted);
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(save(w, "AFTER.pxn"), before);

    // Another document: nothing of this one's history is undone into it.
    w.show(7, 0);
    g = w.grid(7, 0, numbered);
    click(*g, 1, 6);
    ASSERT_TRUE(g->Paste(&block));
    w.window->Toolbar2_buttons.at(1)->trigger();
    w.sink.answers = {Answer::no};
    w.sink.files.push_back(QString::fromStdString(w.docs.file("BEFORE.pxn")));
    w.window->mnuFileOpen_Click();
    w.show(7, 0);
    g = w.grid(7, 0, numbered);
    const auto opened = w.rows(*g);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.rows(*g), opened);
    EXPECT_EQ(opened, shown);
}

}  // namespace

namespace {

bool subgrade_grid(const Input_grid& g) { return numbered(g); }

// The column of a list cell that offers `choice`.
int list_column(Input_grid& g, const QString& choice) {
    for (int c = 1; c < g.Cols(); ++c)
        if (g.cells().choices(c).contains(choice)) return c;
    return -1;
}

// Decimals finer than a box shows (the document keeping as many, or more)
// are refused as typed, never rounded behind the shown value: a level
// -12.0005 (shown and kept to 3 decimals), 5.0001, a load factor γf 1.005
// (shown to 2, written with 3), a pasted zone top -11.0004. The old value
// stays, the place is named first (the status bar cuts at its right edge),
// and the saved document is the one saved before.
TEST(KeptValues, DecimalsFinerThanShownAreRefusedNotRounded) {
    Window w;
    w.open_sample("LIMIT2.pxn");
    ASSERT_EQ(w.window->prj.inp.Design_method, 1);
    const std::string before = save(w, "BEFORE.pxn");
    struct Box_case {
        int screen, tab;
        const char* array;
        int16_t index;
        const char* typed;
        const char* says;
    };
    const Box_case boxes[] = {
        {1, 0, "txt_gm1", 5, "-12.0005", "：「-12.0005」は小数第3位より細かい値です。"},
        {1, 0, "txt_gm1", 1, "5.0001", "：「5.0001」は小数第3位より細かい値です。"},
        {1, 2, "txt_gm13", 10, "1.005", "：「1.005」は小数第2位より細かい値です。"},
    };
    for (const Box_case& c : boxes) {
        SCOPED_TRACE(c.typed);
        w.show(c.screen, c.tab);
        tqr::forms::Text_box& box = w.s->form.txt(c.array, c.index);
        ASSERT_TRUE(box.widget()->isEnabled());
        const QString was = box.Text();
        type_into(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box.Text(), was);
        ASSERT_FALSE(box.field_name().isEmpty());
        EXPECT_TRUE(status(w).startsWith(box.field_name() + QString::fromUtf8(c.says))) << status(w).toStdString();
    }
    w.show(1, 1);
    Input_grid* zones = w.grid(1, 1, corrosion_grid);
    ASSERT_NE(zones, nullptr);
    const auto shown = w.rows(*zones);
    click(*zones, 2, 1);
    w.sink.messages.clear();
    const QString finer = QStringLiteral("-11.0004");
    EXPECT_FALSE(zones->Paste(&finer));
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("「-11.0004」は小数第3位より細かい値です")))
        << w.sink.messages[0].text.toStdString();
    EXPECT_EQ(w.rows(*zones), shown);
    EXPECT_EQ(save(w, "AFTER.pxn"), before);
}

// SAMPLE's first soil layer: Kh 60000 typed under method 1, then method 4
// chosen. The greyed Kh cell shows 0.0, what the record and the document
// then keep; saved and reopened it shows the same; method 1 again gives
// back the value typed.
TEST(KeptValues, ALockedCellShowsWhatTheDocumentKeeps) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(7, 0);
    Input_grid* g = w.grid(7, 0, subgrade_grid);
    ASSERT_NE(g, nullptr);
    constexpr int Method = 5, Kh = 7;
    const auto cell_shows = [g](int row, int col) { return g->cells().index(row, col).data(Qt::DisplayRole).toString(); };
    click(*g, 1, Method);
    const QString one = QStringLiteral("1"), four = QStringLiteral("4");
    ASSERT_TRUE(g->Paste(&one));
    type_into(*g, 1, Kh, QStringLiteral("60000"));
    EXPECT_EQ(cell_shows(1, Kh), QStringLiteral("60000.0"));
    click(*g, 1, Method);
    ASSERT_TRUE(g->Paste(&four));
    ASSERT_TRUE(g->cells().is_locked(1, Kh));
    EXPECT_EQ(cell_shows(1, Kh), QStringLiteral("0.0"));
    const std::string saved = w.docs.file("KH.pxn");
    w.sink.files.push_back(QString::fromStdString(saved));
    w.window->mnuFileSaveAs_Click();
    EXPECT_EQ(w.window->prj.inp.Doso_data[0].Doso_kh[0], 0.0);
    EXPECT_EQ(w.window->prj.inp.Doso_data[0].Doso_kmethod[0], 4);

    Window again;
    again.sink.files.push_back(QString::fromStdString(saved));
    again.window->mnuFileOpen_Click();
    again.show(7, 0);
    Input_grid* h = again.grid(7, 0, subgrade_grid);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->cells().index(1, Kh).data(Qt::DisplayRole).toString(), cell_shows(1, Kh));

    click(*g, 1, Method);
    ASSERT_TRUE(g->Paste(&one));
    EXPECT_EQ(cell_shows(1, Kh), QStringLiteral("60000.0"));
}

// "T→L" of a spreadsheet (half-width letters) pasted into 波長ＳＷ is the
// list's Ｔ→Ｌ: taken, the cell and the saved document hold the list's form.
TEST(KeptValues, AHalfWidthChoiceIsTheFullWidthOne) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    const std::string before = save(w, "BEFORE.pxn");
    w.show(2, 0);
    Input_grid* g = w.grid(2, 0, wave_grid);
    ASSERT_NE(g, nullptr);
    const int lsw = list_column(*g, QStringLiteral("Ｔ→Ｌ"));
    ASSERT_GT(lsw, 0);
    ASSERT_EQ(g->CellText(1, lsw), QStringLiteral("Ｔ→Ｌ"));
    const QString direct = QStringLiteral("直接入力"), half = QStringLiteral("T→L");
    click(*g, 1, lsw);
    ASSERT_TRUE(g->Paste(&direct));
    ASSERT_EQ(g->CellText(1, lsw), direct);
    w.sink.messages.clear();
    EXPECT_TRUE(g->Paste(&half));
    EXPECT_TRUE(w.sink.messages.empty()) << w.sink.messages.front().text.toStdString();
    EXPECT_EQ(g->CellText(1, lsw), QStringLiteral("Ｔ→Ｌ"));
    EXPECT_EQ(save(w, "AFTER.pxn"), before);
}

// A refusal in the status bar starts with its place: the rear pile's box,
// the rear side's first soil layer; the 800 px bar cuts the end, not them.
TEST(KeptValues, ARefusalNamesThePileAndTheLayerFirst) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.show(5, 0);
    tqr::forms::Text_box& embed = w.s->form.txt("txt_gm8", 5);
    ASSERT_TRUE(embed.field_name().contains(QStringLiteral("後杭"))) << embed.field_name().toStdString();
    type_into(embed, QStringLiteral("1.23456"));
    EXPECT_TRUE(status(w).startsWith(embed.field_name() + QStringLiteral("："))) << status(w).toStdString();

    w.show(7, 1);
    Input_grid* rear = w.grid(7, 1, numbered);
    ASSERT_NE(rear, nullptr);
    type_into(*rear, 1, 6, QStringLiteral("12.7"));
    EXPECT_TRUE(rear->CellPlace(1, 6).contains(QStringLiteral("後杭"))) << rear->CellPlace(1, 6).toStdString();
    EXPECT_TRUE(status(w).startsWith(rear->CellPlace(1, 6) + QStringLiteral("："))) << status(w).toStdString();
    picture(*w.window, QStringLiteral("refusal-place-first"));
}

}  // namespace
