// Screen 5, pile dimensions: its table, its branch of the binding, the fixed
// lists of cbo_gm8 and the pile-check option rule. The controls are bound
// whether they are visible or not; which frame shows is the basic options'.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Project_input.h"
#include "ReadPileTable.h"
#include "Screen_table.h"
#include "Screens.h"
#include "screen_numbers.h"

namespace screens::screen5 {

// The rows of tab_gm(4), frames first, at their places in twips.
std::vector<tqr::forms::Screen_row> screen5_rows();

// The screen-5 branch: Screen_load, Screen_store and Screen_changed.
void Screen_load5(Screens& s);
void Screen_store5(Screens& s);
bool Screen_changed5(Screens& s);
Branch screen5_branch(Screens& s);
// A rear pile counted but not given starts from the front pile, said in a
// box; after every store, so that no screen, save or run sees it empty.
void Start_rear_pile(Screens& s);

// Pictures, the hidden button, the branch and the option rule of screen 5.
void setup_screen5(Screens& s);
// The button "杭断面諸元の設定": opens the section-property window frmEIsgn.
void Cmd_gm8_Click(Screens& s);

// Steel grades of steel pipes (flag 0) or sheet piles (any other flag) in
// cbo_gm8(0..3), none selected.
void Pile_gradelist(Screens& s, int16_t flag);
// The joint list, the H-section grades (names by Hko_flag) and the setting
// directions, built once at start-up.
void Pile_lists(Screens& s);
// The head-cut rule: with two piles the pile-head picture of the selected
// head-cut option.
void opt_gm8_Click(Screens& s, int16_t index);

// The steel-catalogue side of the screen: the lists of catalogue values in
// place of the typed section boxes, and the handlers of the cbo_gm8 array.
// The choice made while a catalogue option was last on is remembered per
// pile row until it is ticked again.
struct Catalogue_choice {
    std::array<QString, 2> Cat_save1, Cat_save2, Cat_save3;  // diameter, thickness 1 and 2 texts
    std::array<int, 2> Cat_save4{0, 0};                      // series position
};
// Fills the catalogue procedures of `s.procs` (Chk_gm8_Click, cbo_gm8_Click,
// cbo_gm8_LostFocus), the focus handler of cbo_gm8 and the window's
// start-up hook Hk_serieslist, all sharing one remembered choice.
void install_catalogue(Screens& s);

void Kt_diameterlist(Screens& s, int16_t i);
void Kt_thicknesslist(Screens& s, int16_t i);
void Hk_serieslist(Screens& s);
void Hk_sizelist(Screens& s, int16_t i);
// index 0: the steel-pipe option; any other index: the H-section option.
void Chk_gm8_Click(Screens& s, Catalogue_choice& c, int16_t index);
void cbo_gm8_Click(Screens& s, int16_t index);
void cbo_gm8_GotFocus(Screens& s, int16_t index);
void cbo_gm8_LostFocus(Screens& s, int16_t index);

namespace catalogue {
// A catalogue value as an item: its shortest decimal text (no trailing
// zeros, no point for whole numbers, at most 15 significant digits).
QString value_text(double value);
// The entries and rows in use, never beyond the tables.
int kt_entries(const Screens& s);
int kt_rows(const Kt_rec& e);
int hk_entries(const Screens& s);
int hk_rows(const Hk_rec& e);
// A series item's data: the entry and its size row.
int32_t series_data(int entry, int row);
int series_entry(int32_t data);
int series_row(int32_t data);
// The catalogue entry of the diameter item selected in row i, -1 for none.
int selected_diameter(const Screens& s, int i);
}  // namespace catalogue

// The five explanatory pictures, 297 x 335 pixels: 0/1 two pile heads (cut
// square / horizontally), 2 one pile head, 3/4 an H-section along / across.
QPixmap pile_figure(int16_t index);
// The size of every pile picture.
QSize pile_figure_size();

// Small helpers shared by the branch files.
namespace detail {
// The list position of a code: the code when the list has it, else none.
void show_position(tqr::forms::Combo_box& list, int code);
// The number of pile rows the record counts, within the two rows the
// screen has.
int loaded_rows(const Project_input& inp);
// True when the basic option opt_gm1(i) exists and is selected.
bool basic_option(const Screens& s, int16_t i);
// Joint rule, store side: the position of the item equal to the text, the
// item count when none is.
int joint_position(const tqr::forms::Combo_box& joint);
double clamp_reduce(double value);
// Kui_tchange(i) as the store writes it, the length rule applied against
// the pile length `length` the store writes, and Joint_reduce likewise.
double joint_depth(Screens& s, const Project_input& inp, int i, double length);
double joint_reduce(Screens& s, const Project_input& inp);
// Before the screen is stored: a joint position (from the pile head) past
// the pile's length is refused, both fields and values named, the cursor
// on the joint position; false then (without a word when `tell` is
// false). The store would clear the joint, and the thinner lower section
// would go unchecked without a word.
bool joints_within_piles(Screens& s, bool tell = true);
// Only the picture of the box's setting direction.
void show_direction_picture(Screens& s, int16_t index);

// The section of row i as the store writes it: the typed boxes, or, with the
// catalogue switch of the pile kind ticked, the chosen catalogue values of
// the counted rows (a list without a choice keeps the typed value).
struct Section {
    double dia, t1, t2, h, b, tw, tf;
    int16_t series;
};
// The one switch of the pile kind, written into every pile row.
int16_t catalogue_switch(Screens& s, const Project_input& inp);
Section stored_section(Screens& s, const Project_input& inp, int i);
// The load's catalogue rows: the switch of the pile kind from row 0 (the
// other kind's switch clear), and with it on the stored section chosen in
// the lists of the counted rows. A section the lists do not hold clears the
// switch, leaves the stored values in the typed boxes and is said once.
void load_catalogue_switches(Screens& s, const Project_input& inp);
void load_catalogue_choice(Screens& s, const Project_input& inp);
// A pile row's section for a message: "外径 1500.0 mm、厚さ１ 22.0 mm、厚さ２ 19.0 mm".
QString section_words(const Project_input& inp, int i);
// The thickness lists of pile row `row` after its diameter changed.
void follow_diameter(Screens& s, int16_t row);
}  // namespace detail

}  // namespace screens::screen5
