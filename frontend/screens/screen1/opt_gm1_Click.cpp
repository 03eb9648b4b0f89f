// The basic options decide which inputs of the whole program apply: a
// free-standing wall has no curtain wall, no rear pile and no H-section
// piles; one pile has no rear-pile column; allowable-stress design has no
// limit-state factors. The handler applies all its rules from the options as
// they stand, in a fixed order, so it may run any number of times.
#include <QAction>
#include <QString>

#include <initializer_list>
#include <utility>

#include "Form_controls.h"
#include "Input_grid.h"
#include "Screen1.h"
#include "Screens.h"
#include "frmMain.h"
#include "screen5.h"

namespace screens {
namespace {

using tqr::forms::Form_controls;

// The options the rules read, as they stand when a step runs: a forced
// selection changes them for the steps after it.
struct Basic {
    bool curtain, free_standing, limit_state, one_pile, two_piles, steel_pipe, h_section;
    bool displacement, frame, chang, c_type, s_type;
};

Basic read_options(const Form_controls& f) {
    auto basic = [&f](int16_t i) { return f.opt("opt_gm1", i).Value(); };
    auto method = [&f](int16_t i) { return f.opt("opt_gm2", i).Value(); };
    return Basic{basic(4),  basic(5),  basic(3),  basic(6),  basic(7),  basic(8),
                 basic(9),  method(8), method(12), method(9), method(10), method(11)};
}

void enable(Form_controls& f, const char* array, std::initializer_list<int16_t> indexes, bool v) {
    for (int16_t i : indexes) f.at(array, i).setEnabled(v);
}

void show(Form_controls& f, const char* array, std::initializer_list<int16_t> indexes, bool v) {
    for (int16_t i : indexes) f.at(array, i).Show_with(v);
}

// Step 2 and step 20: exactly one figure of each set is visible.
void structure_figures(Form_controls& f, const char* array, const Basic& o) {
    f.img(array, 0).setVisible(o.curtain && o.two_piles);
    f.img(array, 1).setVisible(o.curtain && o.one_pile);
    f.img(array, 2).setVisible(o.free_standing);
}

void limit_state_inputs(Form_controls& f, const Basic& o) {
    f.tab("tab_gm", 0).setTabEnabled(2, o.limit_state);
    enable(f, "lbl_gm8", {30, 31}, o.limit_state);
    enable(f, "txt_gm8", {21, 22, 23, 24}, o.limit_state);
    f.tab("tab_gm", 3).setTabEnabled(2, o.limit_state);
}

// A free-standing design has no curtain wall to enter.
void curtain_screen_access(frmMain& win, const Basic& o) {
    tqr::forms::Action_item(win.mnuDataIn.at(3)).setEnabled(o.curtain);
    tqr::forms::Action_item(win.Toolbar2_buttons.at(4)).setEnabled(o.curtain);
}

// A free-standing wall stands on one row of steel pipe sheet piles. The
// engine treats it as steel pipe whatever the pile-type option says, so the
// pile type is selected to match: the record then never holds H-section
// piles for it, and the lists and figures follow the steel-pipe fields.
// Each selection runs this handler again, nested, before this pass goes on.
void free_standing_selections(Form_controls& f, const Basic& o) {
    if (!o.free_standing) return;
    f.opt("opt_gm1", 6).setValue(true);
    f.opt("opt_gm1", 8).setValue(true);
}

void structure_type_inputs(Form_controls& f, const Basic& o) {
    f.opt("opt_gm1", 7).setEnabled(o.curtain);
    f.lbl("lbl_gm1", 2).setEnabled(o.curtain);
    f.txt("txt_gm1", 3).setEnabled(o.curtain);
    f.lbl("lbl_gm2", 11).setEnabled(o.curtain);
    f.txt("txt_gm2", 12).setEnabled(o.curtain);
    f.fra("fra_gm2", 7).setEnabled(o.curtain);
    enable(f, "opt_gm2", {6, 7}, o.curtain);
    enable(f, "opt_gm2", {9, 10, 11}, o.free_standing);
    f.fra("fra_gm1", 8).setEnabled(o.curtain);
    enable(f, "opt_gm1", {8, 9}, o.curtain);
}

// Chang's method and the C-type and S-type ground methods are offered for
// the free-standing type only (the selection runs opt_gm2_Click, nested).
void curtain_calculation_method(Form_controls& f, const Basic& o) {
    if (o.curtain && !o.displacement && !o.frame) f.opt("opt_gm2", 8).setValue(true);
}

// One curtain-type pile has only the front-pile corrosion zones.
void corrosion_side_front(Form_controls& f, const Basic& o) {
    if (!o.curtain || o.two_piles) return;
    tqr::forms::Combo_box& side = f.cbo("Cbo_gm11", 0);
    side.setText(side.List(0));
}

void pile_head_checks(Form_controls& f, const Basic& o) {
    const bool usable = o.curtain || !(o.chang || o.c_type || o.s_type);
    enable(f, "chk_gm13", {2, 3}, usable);
    enable(f, "txt_gm13", {40, 41}, usable);
}

void sheet_pile_joint(Form_controls& f, const Basic& o) {
    f.cbo("cbo_gm8", 12).setEnabled(o.free_standing);
    f.lbl("lbl_gm8", 35).setEnabled(o.free_standing);
}

// The curtain type speaks of piles, the free-standing type of sheet piles:
// the window's menu entry and tool button of screen 5, then the screen.
QString pile_word(const Basic& o, const char* pile, const char* sheet_pile) {
    return QString::fromUtf8(o.curtain ? pile : sheet_pile);
}

void pile_screen_entries(frmMain& win, const Basic& o) {
    // The menu entry keeps its access key (E, as built), the tool button has none.
    tqr::forms::Action_item(win.mnuDataIn.at(4)).setCaption(pile_word(o, "杭寸法(&E)", "矢板寸法(&E)"));
    tqr::forms::Action_item(win.Toolbar2_buttons.at(5)).setCaption(pile_word(o, "杭寸法", "矢板寸法"));
}

void pile_wording(Screens& s, const Basic& o) {
    Form_controls& f = s.form;
    auto say = [&o](const char* pile, const char* sheet_pile) { return pile_word(o, pile, sheet_pile); };
    pile_screen_entries(s.win, o);
    f.tab("tab_gm", 4).setCaption(say("杭寸法", "矢板寸法"));
    f.lbl("lbl_gm8", 0).setCaption(say("杭の種類", "矢板の種類"));
    f.lbl("lbl_gm8", 1).setCaption(say("杭間隔", "矢板間隔"));
    f.lbl("lbl_gm8", 2).setCaption(say("杭　長", "矢板長"));
    f.lbl("lbl_gm8", 32).setCaption(say("杭の種類", "矢板の種類"));
    f.fra("fra_gm8", 3).setCaption(say("杭先端支持条件", "矢板先端支持条件"));
    f.fra("fra_gm8", 6).setCaption(say("杭の応力照査", "矢板の応力照査"));
}

// Frame places of screen 5 in twips: "形状寸法" stands higher over the
// taller H-section frame.
constexpr int Section_left = 4920;
constexpr int Dimension_top_pipe = 780;
constexpr int Pipe_frame_top = 3810;
constexpr int Dimension_top_h = 540;
constexpr int H_frame_top = 3570;

void section_layout(Form_controls& f, const Basic& o) {
    const bool pipe = o.steel_pipe || o.free_standing;
    f.fra("fra_gm8", 1).Show_with(pipe);
    f.fra("fra_gm8", 7).Show_with(!pipe);
    tqr::forms::Frame& dimensions = f.fra("fra_gm8", 0);
    dimensions.setLeft(Section_left);
    dimensions.setTop(pipe ? Dimension_top_pipe : Dimension_top_h);
    // Both section frames stand at their places, the hidden one too: the
    // frame that a later choice shows is where it belongs, whatever the
    // options were on the way.
    for (const auto& [index, top] : {std::pair<int16_t, int>{1, Pipe_frame_top}, {7, H_frame_top}}) {
        tqr::forms::Frame& section = f.fra("fra_gm8", index);
        section.setLeft(Section_left);
        section.setTop(top);
    }
    show(f, "cbo_gm8", {0, 1}, pipe);
    show(f, "cbo_gm8", {27, 28}, !pipe);
}

void spacing_along_breakwater(Form_controls& f, const Basic& o) {
    f.fra("fra_gm8", 2).setEnabled(o.curtain);
    f.txt("txt_gm8", 20).setEnabled(o.curtain);
    f.lbl("lbl_gm8", 29).setEnabled(o.curtain);
}

void two_pile_inputs(Form_controls& f, const Basic& o) {
    enable(f, "lbl_gm8", {5, 19, 26}, o.two_piles);
    f.txt("txt_gm8", 6).setEnabled(o.two_piles);
    f.fra("fra_gm8", 4).setEnabled(o.two_piles);
    enable(f, "opt_gm8", {2, 3}, o.two_piles);
}

// The rear-pile column of screens 5 and 6, one control after the other.
// With one pile the front values stand in a column without heading.
void rear_pile_column(Form_controls& f, const Basic& o) {
    const bool rear = o.curtain && o.two_piles;
    show(f, "lbl_gm8", {11, 12, 54, 55}, rear);
    f.cbo("cbo_gm8", 1).Show_with(rear && o.steel_pipe);
    show(f, "cbo_gm8", {3, 7, 9, 11, 14, 16, 18, 20, 22, 24, 26}, rear);
    f.cbo("cbo_gm8", 28).Show_with(rear && o.h_section);
    show(f, "txt_gm8", {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, rear);
    for (int16_t i : {22, 24}) {
        f.txt("txt_gm8", i).setVisible(rear);
        f.txt("txt_gm8", i).setEnabled(o.limit_state && rear);
    }
    show(f, "txt_gm8", {28, 30, 32, 34, 36, 39, 41}, rear);
    show(f, "lbl_gm9", {14, 15, 16, 17, 18, 19}, rear);
    show(f, "txt_gm9", {9, 10, 11, 12, 13, 14, 15, 16, 17, 19}, rear);
}

void soil_wording(Form_controls& f, const Basic& o) {
    f.tab("tab_gm", 6).setTabCaption(0, QString::fromUtf8(o.curtain && o.two_piles ? "土質条件(前杭側)" : "土質条件"));
}

void rear_pile_soil(Form_controls& f, const Basic& o) {
    const bool rear = o.curtain && o.two_piles;
    tqr::forms::SSTab& soil = f.tab("tab_gm", 6);
    soil.setTabVisible(1, rear);
    soil.setTabEnabled(1, rear);
    f.cmd("cmd_gm17", 0).Show_with(rear);
}

// Visible and ShowGrid of a corrosion grid go together.
void show_grid(tqr::grid::Input_grid& grid, bool shown) {
    grid.setVisible(shown);
    grid.ShowGrid(shown);
}

void one_pile_corrosion(Screen1& one, const Basic& o) {
    if (!o.one_pile) return;
    show_grid(*one.OFLG_Fsk[0], true);
    show_grid(*one.OFLG_Fsk[1], false);
}

// Two curtain-type piles: the side list and the rear-pile grid. Both grids
// lie on one place and the front-pile grid keeps its state; while both are
// visible the front one lies on top, so the side list's "前　杭" names the
// grid seen until the user picks a side.
void corrosion_side(Form_controls& f, Screen1& one, const Basic& o) {
    const bool both = o.curtain && o.two_piles;
    f.cbo("Cbo_gm11", 0).Show_with(both);
    show_grid(*one.OFLG_Fsk[1], both);
    one.OFLG_Fsk[0]->raise();
}

}  // namespace

void Screen1::opt_gm1_Click(int16_t /*index*/) {
    Form_controls& f = s_.form;
    one_pile_corrosion(*this, read_options(f));                    // 1.
    structure_figures(f, "Img_gm1", read_options(f));              // 2.
    limit_state_inputs(f, read_options(f));                        // 3.
    curtain_screen_access(s_.win, read_options(f));                // 4.
    free_standing_selections(f, read_options(f));                  // 5.
    structure_type_inputs(f, read_options(f));                     // 6.
    curtain_calculation_method(f, read_options(f));                // 7.
    corrosion_side_front(f, read_options(f));                      // 8.
    show(f, "lbl_gm2", {0, 1}, false);                             // 9.
    corrosion_side(f, *this, read_options(f));                     // 10.
    pile_head_checks(f, read_options(f));                          // 11.
    // The steps from 12 on set screens 5 to 9 (but for screen 5's menu
    // entry and tool button). A start-up that builds them after screen 1
    // shows runs these rules again then: until they are built, only the
    // window's entries follow.
    if (!s_.rest_built()) {
        pile_screen_entries(s_.win, read_options(f));              // 13. (the window's part)
        return;
    }
    sheet_pile_joint(f, read_options(f));                          // 12.
    pile_wording(s_, read_options(f));                             // 13.
    screen5::Pile_gradelist(s_, read_options(f).curtain ? 0 : 1);  // 14.
    section_layout(f, read_options(f));                            // 15.
    spacing_along_breakwater(f, read_options(f));                  // 16.
    two_pile_inputs(f, read_options(f));                           // 17.
    rear_pile_column(f, read_options(f));                          // 18.
    soil_wording(f, read_options(f));                              // 19.
    structure_figures(f, "Img_gm11", read_options(f));             // 20.
    rear_pile_soil(f, read_options(f));                            // 21.
}

}  // namespace screens
