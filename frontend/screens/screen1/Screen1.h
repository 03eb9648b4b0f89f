// Screen 1, the basic conditions: its three inner tabs as table rows, its
// branch of load, store and compare, the corrosion-zone grids of both pile
// sides with their side list, and the study-pattern rule of the tide lists.
#pragma once

#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "Screen_table.h"

namespace tqr::grid {
class Input_grid;
}

namespace screens {

class Screens;
struct Branch;

// The rows of screen 1 (tab control tab_gm(0)) inside the frames that carry
// its inner tabs; the frames themselves are rows of the screen table.
std::vector<tqr::forms::Screen_row> screen1_rows();

// The corrosion-zone grid layout and its texts.
inline constexpr int Fsk_cols = 4;
inline constexpr int Fsk_initial_rows = 6;  // the header and five empty rows
// The corrosion grids' headers and column help sentences (the help set lists them too).
extern const char* const Fsk_headers[Fsk_cols];
extern const char* const Fsk_help[Fsk_cols];
inline constexpr char Fsk_no_protection[] = "防食なし";
inline constexpr char Fsk_cathodic[] = "電気防食";
inline constexpr char Fsk_front_side[] = "前　杭";
inline constexpr char Fsk_rear_side[] = "後　杭";
inline constexpr char Study_pattern_help[] = "検討パターンを選択します。地震時の検討は１潮位のみ指定可能です";
inline constexpr char One_quake_tide[] = "地震時の検討は１潮位のみ指定可能です";

// The structure figure i of the first inner tab: 0 curtain type with two
// piles, 1 curtain type with one pile, 2 free-standing type.
QPixmap structure_figure(int i);
// The size of every structure figure.
QSize structure_figure_size();

class Screen1 {
public:
    // Makes the two corrosion grids in their frame, wires the events of the
    // screen's own lists, fills the side list and installs the branch and
    // the rule (see install).
    explicit Screen1(Screens& s);
    ~Screen1();
    Screen1(const Screen1&) = delete;
    Screen1& operator=(const Screen1&) = delete;

    // Puts screen 1's branch and the study-pattern rule into the screens
    // (again after a test replaced them with doubles).
    void install();
    Branch branch();

    // Corrosion zones (grid 0 front pile, 1 rear pile).
    void Fsk_sidelist();
    void Cbo_gm11_Click();
    void Fsk_setup();
    void Fsk_read();
    bool Fsk_changed();  // the compare of the grids of the record's pile rows

    // Enabled rules of the calculation options (inner tab 2).
    void opt_gm2_Click(int16_t index);

    // The rules of the basic options: what every screen offers for the
    // structure, pile count, pile type and design method chosen (the index
    // is not read).
    void opt_gm1_Click(int16_t index);
    // Start-up: the limit-state inputs are visible from now on; the basic
    // option rules decide whether they are usable.
    void Show_limit_state_controls();

    // Study pattern of the tide levels.
    void cbo_gm1_GotFocus(int16_t index);
    void cbo_gm1_Click(int16_t index);

    // The load's own selections of the study patterns (see loading_patterns_).
    void loading_patterns(bool on) { loading_patterns_ = on; }

    std::array<tqr::grid::Input_grid*, 2> OFLG_Fsk{};
    // The list position a study-pattern list had when it got the focus.
    int16_t Tide_case_prev = 0;

private:
    void show_grid(int i, bool shown);
    Screens& s_;
    // True while the load sets the study-pattern lists: the rule weighs the
    // user's choices only, the run's input check weighs the record.
    bool loading_patterns_ = false;
};

}  // namespace screens
