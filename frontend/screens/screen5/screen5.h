// Screen 5, pile dimensions: its table, its branch of the binding, the fixed
// lists of cbo_gm8 and the pile-check option rule. The controls are bound
// whether they are visible or not; which frame shows is the basic options'.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "Project_input.h"
#include "Screen_table.h"
#include "Screens.h"

namespace screens::screen5 {

// The rows of tab_gm(4), frames first, at their places in twips.
std::vector<tqr::forms::Screen_row> screen5_rows();

// The screen-5 branch: Screen_load, Screen_store and Screen_changed.
void Screen_load5(Screens& s);
void Screen_store5(Screens& s);
bool Screen_changed5(Screens& s);
Branch screen5_branch(Screens& s);

// Pictures, the hidden button, the branch and the option rule of screen 5.
void setup_screen5(Screens& s);

// Steel grades of steel pipes (flag 0) or sheet piles (any other flag) in
// cbo_gm8(0..3), none selected.
void Pile_gradelist(Screens& s, int16_t flag);
// The joint list, the H-section grades (names by Hko_flag) and the setting
// directions, built once at start-up.
void Pile_lists(Screens& s);
// The head-cut rule: with two piles the pile-head picture of the selected
// head-cut option.
void opt_gm8_Click(Screens& s, int16_t index);

// The five explanatory pictures, 297 x 335 pixels: 0/1 two pile heads (cut
// square / horizontally), 2 one pile head, 3/4 an H-section along / across.
QPixmap pile_figure(int16_t index);

// Small helpers shared by the branch files.
namespace detail {
double val_of(const QString& text);
QString shown(double value, const char* pattern);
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
}  // namespace detail

}  // namespace screens::screen5
