#include "Screens.h"

#include <QTabWidget>

#include "Field_help.h"
#include "Input_grid.h"
#include "Screen1.h"
#include "Screen7.h"
#include "field_list.h"
#include "frmMain.h"
#include "screen5.h"
#include "screen6.h"
#include "screen2/Direct_loads.h"
#include "screen2/Screen2.h"
#include "screen3/Screen3.h"
#include "screen4/Screen4.h"
#include "screen8/Screen8.h"

namespace screens {

Branch from_rows(Rows rows) {
    auto shared = std::make_shared<Rows>(std::move(rows));
    return Branch{[shared] { load_rows(*shared); }, [shared] { store_rows(*shared); },
                  [shared] { return rows_differ(*shared); }};
}

Screens::Screens(frmMain& w, Build build) : win(w), prj(w.prj), form(w.runtime()) {
    for (const tqr::forms::Screen_table& table : screen_tables()) {
        tqr::forms::SSTab& tabs = form.adopt_tabs(table.tabs_array, table.tabs_index,
                                                  win.tab_gm.at(table.tabs_index));
        // Start-up hides every screen; the switch shows one.
        tabs.setVisible(false);
        tabs.setEnabled(false);
    }
    wire_handlers();
    build_table(First_screen);
    screen1 = std::make_unique<Screen1>(*this);
    win.screens.Screen_store_current = [this] { Screen_store_current(); };
    win.screens.Screen_can_store = [this] { return Screen_can_store(); };
    win.screens.Screen_would_store = [this] { return Screen_can_store(false); };
    win.screens.Screen_load = [this](int16_t n) { Screen_load(n); };
    win.screens.Toolbar2_ButtonClick = [this](int n) { Toolbar2_ButtonClick(n); };
    win.screens.Forget_edits = [this] {
        for (int16_t i : form.indexes("tab_gm"))
            for (tqr::grid::Input_grid* g : tab_gm(i).widget()->findChildren<tqr::grid::Input_grid*>()) g->ForgetHistory();
    };
    win.screens.Release_locks = [this] { procs.GPow_lock(0); };
    if (build == Build::all) {
        build_rest();
        return;
    }
    for (const tqr::forms::Screen_table& table : screen_tables())
        if (table.tabs_index != First_screen) tqr::forms::expect_rows(form, table);
}

void Screens::build_table(int16_t tabs_index) {
    for (const tqr::forms::Screen_table& table : screen_tables()) {
        if (table.tabs_index != tabs_index) continue;
        build_rows(form, table, tab_gm(tabs_index));
        mark_number_fields(table);
    }
}

bool Screens::build_rest() {
    if (rest_built_) return false;
    rest_built_ = true;
    for (const tqr::forms::Screen_table& table : screen_tables())
        if (table.tabs_index != First_screen) build_table(table.tabs_index);
    form.drop_stand_ins();
    screen7 = std::make_unique<Screen7>(*this);
    // Screen 5, pile dimensions.
    screen5::setup_screen5(*this);
    win.screens.Pile_lists = [this] { screen5::Pile_lists(*this); };
    // Screen 6, installation conditions.
    screen6::setup_screen6(*this);
    install_screen2(*this);
    install_direct_loads(*this);
    install_screen3(*this);
    install_screen4(*this);
    install_screen8(*this);
    // After the parts: a field's help comes before a handler of its own.
    install_field_events(*this);
    install_field_checks(*this);
    return true;
}

// A box with a display pattern holds a number: an entry that is no number
// whole is refused when the box is left, so no text ever reaches a field
// as 0 and no number is made of the keys around a refused one.
// The field's name (screen, frame and caption) is read from the table when
// a message first needs it; the screens' tables live as long as the program.
void Screens::mark_number_fields(const tqr::forms::Screen_table& table) {
    const QString screen = Screen_captions().at(static_cast<size_t>(table.tabs_index)).menu;
    for (const tqr::forms::Screen_row& r : table.rows) {
        if (r.kind != tqr::forms::Kind::text || r.pattern.empty()) continue;
        form.txt(r.array, r.index).setNumber([&table, &r, screen] {
            const QString caption = field_name(table, r);
            return caption.isEmpty() ? screen : screen + QStringLiteral("：") + caption;
        });
    }
}

Screens::~Screens() {
    // The grids belong to the window, which outlives the screens: an edit
    // still open when it closes must not reach the screens' checks.
    for (int16_t i : form.indexes("tab_gm"))
        for (tqr::grid::Input_grid* g : tab_gm(i).widget()->findChildren<tqr::grid::Input_grid*>())
            g->cells().check_value = nullptr;
    win.screens.Screen_store_current = [] {};
    win.screens.Screen_can_store = [] { return true; };
    win.screens.Screen_would_store = [] { return true; };
    win.screens.Screen_load = [](int16_t) {};
    win.screens.Toolbar2_ButtonClick = nullptr;
    win.screens.Forget_edits = [] {};
    win.screens.Release_locks = [] {};
    win.screens.Pile_lists = [] {};
    win.screens.Hk_serieslist = [] {};
}

// Each array's events go to the procedure of its part, looked up when the
// event comes, so a part (or a test double) may fill it at any time.
void Screens::wire_handlers() {
    auto click = [this](const char* array, std::function<void(int16_t)> Procs::*proc) {
        form.on(array).Click = [this, proc](int16_t i) { (procs.*proc)(i); };
    };
    click("opt_gm1", &Procs::opt_gm1_Click);
    click("opt_gm2", &Procs::opt_gm2_Click);
    click("opt_gm3", &Procs::opt_gm3_Click);
    click("opt_gm7", &Procs::opt_gm7_Click);
    click("opt_gm71", &Procs::opt_gm71_Click);
    click("opt_gm72", &Procs::opt_gm72_Click);
    click("opt_gm8", &Procs::opt_gm8_Click);
    click("opt_gm9", &Procs::opt_gm9_Click);
    click("opt_gm15", &Procs::opt_gm15_Click);
    click("Chk_gm8", &Procs::Chk_gm8_Click);
    click("cbo_gm1", &Procs::cbo_gm1_Click);
    click("cbo_gm8", &Procs::cbo_gm8_Click);
    form.on("cbo_gm8").LostFocus = [this](int16_t i) { procs.cbo_gm8_LostFocus(i); };
    form.on("tab_gm").Tab_click = [this](int16_t i, int16_t previous) { tab_gm_Click(i, previous); };
    form.on("tab_gm").MouseMove = [this](int16_t i) { tab_gm_MouseMove(i); };
}

}  // namespace screens
