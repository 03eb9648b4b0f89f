// The dump of the whole window state: two windows started alike dump equal,
// also when their widgets were made in another order; every control has
// its line; and each single change of what the user could see or save
// shows in the dump, in the line of the item changed.
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Dan_draw.h"
#include "Dialog_sink.h"
#include "Form_runtime.h"
#include "Input_grid.h"
#include "Picture_box.h"
#include "Screens.h"
#include "frmMain.h"
#include "test_support.h"
#include "started_window.h"
#include "window_state.h"

namespace {

using Lines = std::vector<std::string>;

// A sample opened and every screen shown.
void open_and_visit(Started_window& w, const std::string& sample) {
    w.sink.files.push_back(QString::fromStdString(std::string(TQR_SOURCE_DIR) + "/samples/" + sample));
    w.window->mnuFileOpen_Click();
    QCoreApplication::processEvents();
    // The event loop runs between two commands of the user, as in the
    // program: each screen is laid out while it is shown.
    for (int n = 1; n <= 9; ++n) {
        w.window->Toolbar2_buttons.at(n)->trigger();
        QCoreApplication::processEvents();
    }
}

// Two plain labels on a page of screen 1, made in the given order: the
// first pair stand in one place and differ in their text only.
void add_labels(Started_window& w, bool reversed) {
    QWidget* page = w.s->tab_gm(0).page(0);
    const char* texts[] = {"first", "second"};
    for (int k = 0; k < 2; ++k) {
        const int i = reversed ? 1 - k : k;
        auto* same_place = new QLabel(QString::fromLatin1(texts[i]), page);
        same_place->setGeometry(3, 4, 50, 12);
        auto* own_place = new QLabel(QStringLiteral("x"), page);
        own_place->setGeometry(60 + 40 * i, 4, 30, 12);
    }
}

TEST(WindowState, TwoWindowsStartedAlikeDumpEqualWhicheverOrderTheirWidgetsWereMade) {
    Started_window a, b;
    ASSERT_TRUE(a.started && b.started);
    const Lines dump = a.state();
    EXPECT_EQ(differences(dump, b.state()), "");

    // Every control has its own line, named by array and index.
    std::set<std::string> heads;
    for (const auto& l : dump) heads.insert(l.substr(0, l.find(' ')));
    for (const auto& c : a.s->form.all()) {
        const std::string id = c->array() + "(" + std::to_string(c->index()) + ")";
        EXPECT_TRUE(heads.count(id)) << id << " has no line";
    }

    // Filled grids and drawn figures read alike too.
    open_and_visit(a, "SAMPLE.pxn");
    open_and_visit(b, "SAMPLE.pxn");
    EXPECT_EQ(differences(a.state(), b.state()), "");

    add_labels(a, false);
    add_labels(b, true);
    EXPECT_NE(widget_state_in_child_order(*a.window, *a.s), widget_state_in_child_order(*b.window, *b.s))
        << "the child order does not show the order the widgets were made";
    EXPECT_EQ(differences(a.state(), b.state()), "");
    const Lines with_labels = a.state();
    EXPECT_TRUE(std::any_of(with_labels.begin(), with_labels.end(), [](const std::string& l) {
        return l.rfind("widget ", 0) == 0 && l.find("text='second'") != std::string::npos;
    })) << "an added widget is not in the dump";
}

tqr::grid::Input_grid& a_grid(Started_window& w) {
    for (QTableView* v : w.window->findChildren<QTableView*>())
        if (auto* g = dynamic_cast<tqr::grid::Input_grid*>(v); g && g->Rows() > 1 && g->Cols() > 1) return *g;
    throw std::logic_error("no input grid with a cell below its header");
}

// Each change must make a line that starts with `head` and holds `holds`.
struct Change {
    const char* what;
    std::string head;
    std::string holds;
    std::function<void(Started_window&)> make;
};

TEST(WindowState, EachSingleChangeShowsInTheLineOfItsItem) {
    Started_window w;
    ASSERT_TRUE(w.started);
    const Change changes[] = {
        {"a text box's text", "txt_gm1(1) ", "text=",
         [](Started_window& w) {
             auto& t = w.s->form.txt("txt_gm1", 1);
             t.setText(t.Text() + "1");
         }},
        {"a control's Enabled", "opt_gm1(0) ", "Enabled=",
         [](Started_window& w) {
             auto& o = w.s->form.opt("opt_gm1", 0);
             o.setEnabled(!o.Enabled());
         }},
        {"an inner tab's Enabled", "tab_gm(0) tab 1 ", "enabled=",
         [](Started_window& w) { w.s->tab_gm(0).setTabEnabled(1, !w.s->tab_gm(0).TabEnabled(1)); }},
        {"a grid cell", "widget ", " row 1:",
         [](Started_window& w) {
             auto& g = a_grid(w);
             ASSERT_TRUE(g.CellText(1, 1, g.CellText(1, 1) + "9"));
         }},
        {"a grid shown or hidden", "widget ", " hidden=",
         [](Started_window& w) {
             auto& g = a_grid(w);
             g.setVisible(g.isHidden());
         }},
        {"a menu action's Enabled", "action menu/mnuRun#2/mnuRunDisp#1 ", "enabled=",
         [](Started_window& w) { w.window->mnuRunDisp->setEnabled(!w.window->mnuRunDisp->isEnabled()); }},
        {"a tool-bar button pressed", "action toolbar Toolbar2/", "checked=1",
         [](Started_window& w) { w.window->Toolbar2_buttons.at(5)->setChecked(true); }},
        {"the status bar's text", "status ", "panel1=",
         [](Started_window& w) { w.window->StatusBar1_panel1->setText(QStringLiteral("見出し")); }},
        {"the record after an edit stored", "record ", "",
         [](Started_window& w) {
             w.s->form.txt("txt_gm1", 0).setText(QStringLiteral("別の題"));
             w.s->Screen_store_current();
         }},
        {"Changed_save", "prj.Changed_save ", "", [](Started_window& w) { w.window->prj.Changed_save ^= 1; }},
        // A value that differs in its last bit only: fewer digits than a
        // double needs would print both alike.
        {"a picture's scale by its last bit", "pic_gm12(0) ", "scale=",
         [](Started_window& w) {
             auto& p = w.s->form.get<tqr::forms::Picture_box>("pic_gm12", 0);
             p.setScaleWidth(std::nextafter(p.ScaleWidth(), std::numeric_limits<double>::infinity()));
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const Lines before = w.state();
        c.make(w);
        bool found = false;
        for (const auto& l : new_lines(before, w.state()))
            found = found || (l.rfind(c.head, 0) == 0 && l.find(c.holds) != std::string::npos);
        EXPECT_TRUE(found) << "no changed line starts with '" << c.head << "' and holds '" << c.holds << "'";
    }
}

}  // namespace
