// The input screens of the main window: the nine tab controls with their
// controls (built once at start-up; the program builds screen 1 first and
// the others once screen 1 shows, see build_rest), the binding of the
// record to them (Screen_load, Screen_store, Screen_changed,
// Screen_store_current), the screen switch and the inner-tab rule. Each
// screen's branch and the procedures that the branches, the switch and the
// rules call are hooks that the screens, figures and option rules fill as
// they arrive.
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Binders.h"
#include "Form_controls.h"
#include "Screen_table.h"

class frmMain;
struct Project;

namespace tqr::grid {
class Input_grid;
}

namespace screens {

class Screen1;
class Screen7;
struct Screen2;
struct Screen3;
struct Screen4;
struct Direct_loads;

// One screen's part of the three binding procedures.
struct Branch {
    std::function<void()> load;
    std::function<void()> store;
    std::function<bool()> changed;  // true when the screen differs from the record
};
// A branch that is one list of rows.
Branch from_rows(Rows rows);

// The procedures of the other screen parts that the binding, the switch and
// the inner-tab rule call; no-ops until their parts fill them.
struct Procs {
    // Figures.
    std::function<void()> Jobuko_draw = [] {};
    std::function<void()> SetupSection = [] {};
    std::function<void()> pic_gm12_Refresh = [] {};
    std::function<void()> Curtain_draw = [] {};
    std::function<void(int16_t)> GPow_draw = [](int16_t) {};
    // Option and list handlers raised by the loads (the arrays' Click).
    std::function<void(int16_t)> opt_gm1_Click = [](int16_t) {};
    std::function<void(int16_t)> opt_gm2_Click = [](int16_t) {};
    std::function<void(int16_t)> opt_gm3_Click = [](int16_t) {};
    std::function<void(int16_t)> opt_gm7_Click = [](int16_t) {};
    std::function<void(int16_t)> opt_gm71_Click = [](int16_t) {};
    std::function<void(int16_t)> opt_gm72_Click = [](int16_t) {};
    std::function<void(int16_t)> opt_gm8_Click = [](int16_t) {};
    std::function<void(int16_t)> opt_gm9_Click = [](int16_t) {};
    std::function<void(int16_t)> opt_gm15_Click = [](int16_t) {};
    std::function<void(int16_t)> Chk_gm8_Click = [](int16_t) {};
    std::function<void(int16_t)> cbo_gm1_Click = [](int16_t) {};
    std::function<void(int16_t)> cbo_gm8_Click = [](int16_t) {};
    std::function<void(int16_t)> cbo_gm8_LostFocus = [](int16_t) {};
    // Direct loads of screen 2.
    std::function<void()> GPow_range = [] {};
    std::function<void()> GPow_caselist = [] {};
    std::function<void(int16_t)> GPow_show = [](int16_t) {};
    std::function<void(int16_t, int16_t&)> GPow_check = [](int16_t, int16_t& err) { err = 0; };
    std::function<void(int16_t)> GPow_lock = [](int16_t) {};
    std::function<void(int16_t)> GPow_read = [](int16_t) {};
    // True when the shown table differs from the record (the compare).
    std::function<bool()> GPow_changed = [] { return false; };
    // Wave grids of screen 2: grid 0..2, formula index 0..2.
    std::function<void(int16_t, int16_t)> Wave_show = [](int16_t, int16_t) {};
    std::function<void(int16_t)> Wave_read = [](int16_t) {};
    // Screen 8: Enabled of the horizontal positions of the vertical forces
    // (labels, units and boxes of both load situations), set by the
    // calculation-method rules of screen 1.
    std::function<void(bool)> Gai_x_Enabled = [](bool) {};
};

// Fills every hook of `procs` with a double that appends its call, as
// "Name(args)", to `log`.
void record_procs(Procs& procs, std::vector<std::string>& log);

// The nine screen tables: tab control tab_gm(n - 1) of screen n.
const std::vector<tqr::forms::Screen_table>& screen_tables();

class Screens {
public:
    // What the constructor builds: every screen, or screen 1 alone, the
    // others left to build_rest.
    enum class Build { all, first_screen };
    // Builds the screens onto the window's tab controls and plugs the
    // binding and the switch into the window's screen hooks; the window's
    // start-up then shows screen 1 through the switch.
    explicit Screens(frmMain& win, Build build = Build::all);
    ~Screens();
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    frmMain& win;
    Project& prj;
    tqr::forms::Form_controls form;
    std::array<Branch, 9> branch;  // 1 .. 8; 0 unused
    Procs procs;
    // Screen 1's grids, side list and study-pattern rule.
    std::unique_ptr<Screen1> screen1;
    // Screen 7's soil-layer grids, working copies and copy command.
    std::unique_ptr<Screen7> screen7;
    // Screens 2, 3 and 4 (waves, superstructure, curtain wall): their grids
    // and working copies.
    std::shared_ptr<Screen2> screen2;
    std::shared_ptr<Screen3> screen3;
    std::shared_ptr<Screen4> screen4;
    // Inner tab 1 of screen 2: the direct loads.
    std::shared_ptr<Direct_loads> direct_loads;

    // Builds the screens that a first-screen build left out, with their
    // parts and lists; false when every screen was built already. Until
    // then the rules of screen 1 set stand-ins of the other screens'
    // controls, so the start-up's rules must run again after it.
    bool build_rest();
    // Whether screens 2 to 9 are built (always, but in a start-up that
    // leaves them for after screen 1 shows, until then).
    bool rest_built() const { return rest_built_; }

    void Screen_load(int16_t n);
    void Screen_store(int16_t n);
    void Screen_changed(int16_t n);
    void Screen_store_current();
    // Whether the shown screen can be stored as it stands: false, after a
    // message with the user on the cell, when rows of a grid would not be
    // read or a number the design needs was left empty.
    // With `tell` false nothing is said, marked or moved: whether the
    // shown screen could be stored as it stands.
    bool Screen_can_store(bool tell = true);

    // The screen switch, button n = 1 .. 9 (any other n is a programming
    // error: std::out_of_range).
    void Toolbar2_ButtonClick(int n);
    void tab_gm_Click(int16_t index, int16_t previous_tab);
    void tab_gm_MouseMove(int16_t index);

    tqr::forms::SSTab& tab_gm(int16_t i) const { return form.tab("tab_gm", i); }

    // The frmEIsgn window once the pile screen's button opened it.
    QPointer<QWidget> EIsgn_window;

private:
    static constexpr int16_t First_screen = 0;  // tab control of screen 1
    void wire_handlers();
    void build_table(int16_t tabs_index);
    void mark_number_fields(const tqr::forms::Screen_table& table);
    bool rest_built_ = false;
};

// The number boxes' checks when they are left: the range of the field and
// the decimals the document keeps (install_field_checks.cpp).
void install_field_checks(Screens& s);
// The record's field a number box fills ("Kui_len(1)"); empty for none.
std::string box_field(const std::string& array, int16_t index);
// The input checks' refusal of `value` typed as `typed` for `field`, as the
// record stands; empty when it is taken.
QString field_refusal(const Project& prj, const std::string& field, double value, const QString& typed);
// A number column of a grid refuses what is finer than the document keeps of
// `field` (its cells' field, "Hg_count(0)"): a whole-number field any fraction.
void keep_written_decimals(tqr::grid::Input_grid& grid, int col, const std::string& field);

// Round trip of screen n for the screen tests: the window's record becomes
// `record`, screen n is loaded from it and stored again; the result names
// every field (by its line of the calculation input) whose value changed.
std::vector<std::string> round_trip_changes(Screens& s, int16_t n, const Project& record);
// "Load, touch nothing, compare": true when both flags stay False.
bool untouched_compare_is_clean(Screens& s, int16_t n, const Project& record);

}  // namespace screens
