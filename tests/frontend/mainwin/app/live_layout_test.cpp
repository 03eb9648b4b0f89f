// The screens laid out after the options are changed while the document is
// open (not only after a load): every control of every screen lies whole
// inside its container, and none lies under another visible one.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Dan_draw.h"
#include "Dialog_sink.h"
#include "File_io.h"
#include "Input_grid.h"
#include "screen2/Screen2.h"
#include "screen3/Screen3.h"
#include "screen4/Screen4.h"
#include "screen7/Screen7.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "frmMain.h"
#include "started_window.h"
#include "test_support.h"

namespace {

struct Live_window : Started_window {
    explicit Live_window(const std::string& sample) {
        EXPECT_TRUE(started);
        sink.files.push_back(QString::fromStdString(std::string(TQR_SOURCE_DIR) + "/samples/" + sample));
        window->mnuFileOpen_Click();
        window->show();
        QApplication::processEvents();
    }
    ~Live_window() { window->prj.Changed_save = 0; }
    // The user's click on an option of screen 1.
    void click(const char* array, int16_t index, int tab) {
        window->mnuDataIn_Click(0);
        s->tab_gm(0).user_select(tab);
        static_cast<QAbstractButton*>(s->form.opt(array, index).widget())->click();
        QApplication::processEvents();
    }
};

// A raised unit digit ("3" of kN/m3) stands over its caption on purpose.
bool is_unit_digit(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && l->text().size() == 1 && l->text().front().isDigit();
}

// Alternatives at one place (the two corrosion grids, one chosen by the
// side list): the one on top covers the other whole.
bool stacked(const QWidget* a, const QWidget* b) { return a->geometry() == b->geometry(); }

// Inside these the widget's own parts are Qt's, not ours.
bool is_leaf(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w);
}

std::string name_of(const QWidget* w) {
    std::string n = w->metaObject()->className();
    if (!w->objectName().isEmpty()) n += " " + w->objectName().toStdString();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) n += " \"" + b->text().toStdString() + "\"";
    if (const auto* l = qobject_cast<const QLabel*>(w)) n += " \"" + l->text().left(20).toStdString() + "\"";
    return n;
}

std::string rect_of(const QRect& r) {
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + ")";
}

// Every fault of the layout under `parent`: a visible child partly outside
// it (cut), or two visible children over each other. A child wholly
// outside its frame is out of sight by design (a frame the options make
// taller shows it) and counts as not shown.
void layout_faults(const QWidget* parent, const std::string& where, std::vector<std::string>& faults) {
    if (is_leaf(parent)) return;
    std::vector<const QWidget*> shown;
    for (const QObject* o : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        if (!parent->rect().intersects(w->geometry())) continue;
        shown.push_back(w);
        if (!parent->rect().contains(w->geometry()) && !is_unit_digit(w))
            faults.push_back(where + ": " + name_of(w) + " " + rect_of(w->geometry()) + " lies outside " +
                             name_of(parent) + " " + rect_of(parent->rect()));
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t k = i + 1; k < shown.size(); ++k)
            if (shown[i]->geometry().intersects(shown[k]->geometry()) && !is_unit_digit(shown[i]) &&
                !is_unit_digit(shown[k]) && !stacked(shown[i], shown[k]))
                faults.push_back(where + ": " + name_of(shown[i]) + " " + rect_of(shown[i]->geometry()) + " and " +
                                 name_of(shown[k]) + " " + rect_of(shown[k]->geometry()) + " overlap");
    for (const QWidget* w : shown) layout_faults(w, where, faults);
}

// Every screen and every inner tab that can be chosen, as the user goes
// through them after the change.
std::vector<std::string> faults_of_every_screen(Live_window& w, const std::string& after) {
    std::vector<std::string> faults;
    for (int n = 1; n <= 8; ++n) {
        w.window->mnuDataIn_Click(n - 1);
        QTabWidget* tab = w.window->tab_gm.at(n - 1);
        for (int t = 0; t < tab->count(); ++t) {
            if (!tab->isTabEnabled(t) || !tab->isTabVisible(t)) continue;
            w.s->tab_gm(static_cast<int16_t>(n - 1)).user_select(t);
            QApplication::processEvents();
            const std::string where = after + ", screen " + std::to_string(n) + " tab " + std::to_string(t);
            // The inner tab's caption whole in its tab.
            QTabBar* bar = tab->tabBar();
            const QRect r = bar->tabRect(t);
            // The width a new bar of the same font gives the caption.
            QTabBar fresh;
            fresh.setFont(bar->font());
            fresh.addTab(bar->tabText(t));
            const int needed = fresh.sizeHint().width();
            if (r.width() < needed || bar->width() <= r.right())
                faults.push_back(where + ": the caption of the inner tab is cut " + rect_of(r) + " needs " +
                                 std::to_string(needed) + " bar " + rect_of(bar->geometry()));
            layout_faults(tab->widget(t), where, faults);
        }
        // The screen whole inside the screen area, without scroll bars.
        const QWidget* canvas = w.window->screen_area->widget();
        if (!canvas->rect().contains(tab->geometry()))
            faults.push_back(after + ", screen " + std::to_string(n) + ": the screen is cut");
    }
    const QSize room = w.window->screen_area->viewport()->size();
    if (room.width() < w.window->screen_area->widget()->width() ||
        room.height() < w.window->screen_area->widget()->height())
        faults.push_back(after + ": the screen area needs scroll bars");
    return faults;
}

std::string joined(const std::vector<std::string>& faults) {
    std::string out;
    for (const auto& f : faults) out += f + "\n";
    return out;
}

TEST(LiveLayout, EveryControlWholeAfterEachLiveOptionChange) {
    Live_window w("SAMPLE.pxn");
    EXPECT_EQ(joined(faults_of_every_screen(w, "loaded")), "");
    struct Change {
        const char* what;
        const char* array;
        int16_t index;
        int tab;
    };
    const Change changes[] = {
        {"free-standing", "opt_gm1", 5, 0},
        {"Chang", "opt_gm2", 9, 1},
        {"C-type", "opt_gm2", 10, 1},
        {"S-type", "opt_gm2", 11, 1},
        {"limit state", "opt_gm1", 3, 0},
        {"allowable stress", "opt_gm1", 2, 0},
        {"curtain type", "opt_gm1", 4, 0},
    };
    for (const Change& c : changes) {
        w.click(c.array, c.index, c.tab);
        EXPECT_EQ(joined(faults_of_every_screen(w, c.what)), "") << c.what;
    }
}

// The rows of a grid shown whole at its current scroll position, and
// whether its last column ends inside its view.
int whole_rows(const tqr::grid::Input_grid& g) {
    int n = 0;
    for (int r = 0; r < g.Rows(); ++r) {
        const int top = g.rowViewportPosition(r);
        if (top >= 0 && top + g.rowHeight(r) <= g.viewport()->height()) ++n;
    }
    return n;
}
bool every_column_in_view(const tqr::grid::Input_grid& g) {
    const int last = g.Cols() - 1;
    return g.columnViewportPosition(0) == 0 &&
           g.columnViewportPosition(last) + g.columnWidth(last) <= g.viewport()->width();
}

// Screen 3's vertex grid is sized for its header and twenty points, and
// shows them (with both coordinate columns) beside the screen's other
// controls, which the whole-layout test keeps clear of it.
TEST(LiveLayout, VertexGridShowsItsHeaderAndTwentyPoints) {
    Live_window w("SAMPLE.pxn");
    w.window->mnuDataIn_Click(2);
    QApplication::processEvents();
    const tqr::grid::Input_grid& g = *w.s->screen3->OFLG_Jbk;
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(g.rowViewportPosition(0), 0);
    EXPECT_EQ(whole_rows(g), 1 + 20);
    EXPECT_TRUE(every_column_in_view(g));
    EXPECT_EQ(joined(faults_of_every_screen(w, "loaded")), "");
}

// Screen 4's limit-state wave grids show every column: the last ones
// ("hbでの地盤高", the occurrences) are not scrolled out of view.
TEST(LiveLayout, LimitStateWaveGridsShowEveryColumn) {
    Live_window w("LIMIT2.pxn");
    w.window->mnuDataIn_Click(3);
    w.s->tab_gm(3).user_select(2);
    QApplication::processEvents();
    for (const tqr::grid::Input_grid* g : {w.s->screen4->OFLG_CWsg, w.s->screen4->OFLG_CWhg}) {
        ASSERT_TRUE(g->isVisible());
        EXPECT_TRUE(every_column_in_view(*g)) << g->CellText(0, g->Cols() - 1).toStdString();
    }
}

// The first help sentence does not make the status bar taller, and no
// sentence stays after a screen switch.
TEST(LiveLayout, StatusBarKeepsItsHeightAndForgetsTheHelpOnASwitch) {
    Live_window w("SAMPLE.pxn");
    const int height = w.window->statusBar()->height();
    const QSize area = w.window->screen_area->viewport()->size();
    w.s->form.move_focus(&w.s->form.txt("txt_gm1", 1));
    QApplication::processEvents();
    EXPECT_FALSE(w.window->StatusBar1_panel1->text().isEmpty());
    EXPECT_EQ(w.window->statusBar()->height(), height);
    EXPECT_EQ(w.window->screen_area->viewport()->size(), area);
    w.s->form.move_focus(nullptr);
    w.window->mnuDataIn_Click(1);
    EXPECT_TRUE(w.window->StatusBar1_panel1->text().isEmpty());
}

// The calculation input the record would give now.
std::string calc_input(Live_window& w) {
    std::string bytes, error;
    EXPECT_TRUE(File_io::BuildCalcInput(w.window->prj, &bytes, &error)) << error;
    return bytes;
}

// The first editable number cell of a grid (its first data row).
int number_column(tqr::grid::Input_grid& g) {
    for (int c = g.FixedCols(); c < g.Cols(); ++c)
        if (!g.ColFormat(c).isEmpty() && g.ColKind(c) != tqr::grid::Choice_kind &&
            g.cells().is_editable(g.FixedRows(), c) && !g.CellText(g.FixedRows(), c).isEmpty())
            return c;
    return -1;
}

// Letters typed into a number box or a number cell never reach the
// calculation input (as 0 or otherwise); the status bar names the screen
// and the field.
TEST(TypedLetters, NeverReachTheCalculationInput) {
    Live_window w("SAMPLE.pxn");
    w.window->mnuDataIn_Click(0);
    const std::string before = calc_input(w);
    QLabel* status = w.window->StatusBar1_panel1;

    // A level box of screen 1.
    auto& level = w.s->form.txt("txt_gm1", 1);
    const QString shown = level.Text();
    w.s->form.move_focus(&level);
    level.user_edit(QStringLiteral("6.00abc0"));
    w.s->form.move_focus(nullptr);  // the entry is refused whole as the box is left
    EXPECT_EQ(level.Text(), shown);
    EXPECT_TRUE(status->text().contains(QStringLiteral("基本条件"))) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains(QStringLiteral("上部工天端"))) << status->text().toStdString();

    // The wave grid of screen 2: a wave height typed as "abc".
    w.window->mnuDataIn_Click(1);
    tqr::grid::Input_grid* waves = nullptr;
    for (auto* g : w.s->screen2->OFLG_WV)
        if (g && g->isVisible()) waves = g;
    ASSERT_NE(waves, nullptr);
    const int col = number_column(*waves);
    ASSERT_GE(col, 0);
    const QString cell = waves->CellText(1, col);
    status->clear();
    EXPECT_FALSE(waves->cells().setData(waves->cells().index(1, col), QStringLiteral("abc"), Qt::EditRole));
    EXPECT_EQ(waves->CellText(1, col), cell);
    EXPECT_TRUE(status->text().contains(QStringLiteral("波条件"))) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains(waves->cells().column_name(col))) << status->text().toStdString();

    // A soil layer's N value typed with its unit.
    w.window->mnuDataIn_Click(6);
    tqr::grid::Input_grid& soil = *w.s->screen7->OFLG_Doso[0];
    EXPECT_FALSE(soil.cells().setData(soil.cells().index(1, 6), QStringLiteral("12回"), Qt::EditRole));

    w.window->mnuDataIn_Click(0);  // every screen stored
    EXPECT_EQ(calc_input(w), before);
    EXPECT_EQ(w.window->prj.Changed_save, 0);
}

// The soil grid edits like a table: a row deleted, inserted, undone, a
// block pasted from a spreadsheet; clearing a middle layer's top never
// drops the layers below without a message.
TEST(SoilGrid, DeleteInsertUndoPasteAndNoSilentLoss) {
    Live_window w("SAMPLE.pxn");
    w.window->mnuDataIn_Click(6);
    tqr::grid::Input_grid& g = *w.s->screen7->OFLG_Doso[0];
    const int layers = w.window->prj.inp.Doso_data[0].Doso_n;
    ASSERT_GE(layers, 3);
    const QString second = g.RowText(2), third = g.RowText(3);

    g.selectionModel()->setCurrentIndex(g.cells().index(2, 1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(g.DeleteRows());
    EXPECT_EQ(g.RowText(2).section(QLatin1Char('\t'), 1), third.section(QLatin1Char('\t'), 1));
    ASSERT_TRUE(g.Undo());
    EXPECT_EQ(g.RowText(2), second);
    g.selectionModel()->setCurrentIndex(g.cells().index(2, 1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(g.InsertRow());
    EXPECT_EQ(g.RowText(3).section(QLatin1Char('\t'), 1), second.section(QLatin1Char('\t'), 1));
    // The empty row inserted between layers is closed up when the screen is left.
    w.window->mnuDataIn_Click(0);
    EXPECT_EQ(w.window->prj.inp.Doso_data[0].Doso_n, layers);
    EXPECT_TRUE(w.sink.messages.empty());

    // A block of two layers from a spreadsheet onto rows 1 and 2: level, Co, K.
    w.window->mnuDataIn_Click(6);
    const QString block = QStringLiteral("-5.5\t0\t0\r\n-12.25\t10\t1.5\r\n");
    g.selectionModel()->setCurrentIndex(g.cells().index(1, 1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(g.Paste(&block));
    w.window->mnuDataIn_Click(0);
    const Doso_rec& d = w.window->prj.inp.Doso_data[0];
    EXPECT_DOUBLE_EQ(d.Doso_elev[0], -5.5);
    EXPECT_DOUBLE_EQ(d.Doso_elev[1], -12.25);
    EXPECT_DOUBLE_EQ(d.Doso_c0[1], 10.0);
    EXPECT_DOUBLE_EQ(d.Doso_k[1], 1.5);
    EXPECT_EQ(d.Doso_n, layers);

    // The top of layer 2 cleared: the layers below are not read, and the
    // user is told so, naming the row and the column.
    w.window->mnuDataIn_Click(6);
    g.CellText(2, 1, QString());
    w.sink.messages.clear();
    w.window->mnuDataIn_Click(0);
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("2行目"))) << w.sink.messages[0].text.toStdString();
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("層上限の標高"))) << w.sink.messages[0].text.toStdString();
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("土質条件"))) << w.sink.messages[0].text.toStdString();
}

// The limit-state wave grid of screen 4 (a list of wave ranks) edits the same way.
TEST(LimitStateWaveGrid, DeleteInsertUndoAndPaste) {
    Live_window w("LIMIT2.pxn");
    w.window->mnuDataIn_Click(3);
    tqr::grid::Input_grid& g = *w.s->screen4->OFLG_CWhg;
    const int waves = w.window->prj.inp.CWhg_data.Hg_n;
    ASSERT_GE(waves, 2);
    const QString first = g.RowText(1), second = g.RowText(2);
    g.selectionModel()->setCurrentIndex(g.cells().index(1, 1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(g.DeleteRows());
    EXPECT_EQ(g.RowText(1).section(QLatin1Char('\t'), 1), second.section(QLatin1Char('\t'), 1));
    ASSERT_TRUE(g.Undo());
    EXPECT_EQ(g.RowText(1), first);
    ASSERT_TRUE(g.Redo());
    ASSERT_TRUE(g.Undo());
    g.selectionModel()->setCurrentIndex(g.cells().index(1, 1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(g.InsertRow());
    EXPECT_EQ(g.RowText(2).section(QLatin1Char('\t'), 1), first.section(QLatin1Char('\t'), 1));
    ASSERT_TRUE(g.Undo());
    // Copy the first rank and paste it over the second.
    g.selectionModel()->select(QItemSelection(g.cells().index(1, 1), g.cells().index(1, g.Cols() - 1)),
                               QItemSelectionModel::ClearAndSelect);
    g.Copy();
    g.selectionModel()->clearSelection();
    g.selectionModel()->setCurrentIndex(g.cells().index(2, 1), QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(g.Paste());
    EXPECT_EQ(g.RowText(2).section(QLatin1Char('\t'), 1), first.section(QLatin1Char('\t'), 1));
    w.window->mnuDataIn_Click(0);
    EXPECT_EQ(w.window->prj.inp.CWhg_data.Hg_n, waves);
    EXPECT_TRUE(w.sink.messages.empty());
}

}  // namespace
