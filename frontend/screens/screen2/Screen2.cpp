/*
 * Carries the wave conditions of one input screen between the project record, a working copy of
 * four-element arrays and the controls. Loading copies the record first, then sets the options,
 * the text boxes and the grid of the recorded formula, and ends with the direct loads. Storing and
 * the change test both read the chosen formula's grid before they use the working copy, but only
 * storing writes the record. The direct loads are reached through the callbacks in procs, so those
 * must be installed before a load, store or change test runs.
 */
#include "Screen2.h"

#include <QGridLayout>

#include <algorithm>

#include "Input_grid.h"
#include "Picture_box.h"
#include "Project_input.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {

Screen2::Screen2(Screens& screens) : s(screens) {
    QWidget* inner = s.form.fra("fra_gm3", 2).inner();
    auto* layout = qobject_cast<QGridLayout*>(inner->layout());
    // The three grids lie on one place; the formula rule shows one of them.
    for (int g = 0; g < 3; ++g) {
        OFLG_WV[g] = new tqr::grid::Input_grid(s.form.runtime(), inner);
        OFLG_WV[g]->setMinimumHeight(140);
        if (layout) layout->addWidget(OFLG_WV[g], 3, 0, 2, 2);
        OFLG_WV[g]->setVisible(false);
    }
    for (int16_t i = 0; i < 3; ++i) {
        tqr::forms::Image& img = s.form.img("img_gm3", i);
        // The index is captured by value, so each picture keeps its own figure after the loop has
        // ended.
        img.setPicture(range_figure_size(), [i] { return range_figure(i); });
        img.widget()->setMinimumSize(315, 270);
        img.setVisible(false);
    }
    Project_input& d = s.prj.inp;
    lambda_ = {real_box(s.form.txt("txt_gm4", 5), d.Goda_lambda1, "#0.000"),
               real_box(s.form.txt("txt_gm4", 6), d.Goda_lambda2, "#0.000")};
}

// Gives a grid index, 0 to 2. With neither of the first two options set the answer is 2, also when
// no option is set at all.
int16_t Screen2::chosen_formula() const {
    if (s.form.opt("opt_gm3", 0).Value()) return 0;
    if (s.form.opt("opt_gm3", 1).Value()) return 1;
    return 2;
}

// The record counts formulas from 1, the grids from 0: grid 2 is stored as 3.
int16_t Screen2::formula_code() const { return static_cast<int16_t>(chosen_formula() + 1); }

int16_t Screen2::range_code() const {
    if (s.form.opt("opt_gm3", 2).Value()) return 1;
    if (s.form.opt("opt_gm3", 3).Value()) return 2;
    return 3;
}

void Screen2::copy_from_record() {
    const Project_input& d = s.prj.inp;
    for (int i = 0; i < 4; ++i) {
        Wk_wave_lsw[i] = d.Wave_lsw[i];
        Wk_wave_back[i] = d.Wave_back[i];
        Wk_wave_uplift[i] = d.Wave_uplift[i];
        Wk_wave_break[i] = d.Wave_break[i];
        Wk_wave_h13[i] = d.Wave_h13[i];
        Wk_wave_h[i] = d.Wave_h[i];
        Wk_wave_l[i] = d.Wave_l[i];
        Wk_wave_t[i] = d.Wave_t[i];
        Wk_wave_angle[i] = d.Wave_angle[i];
        Wk_wave_hb_ground[i] = d.Wave_hb_ground[i];
    }
}

void Screen2::copy_to_record() {
    Project_input& d = s.prj.inp;
    for (int i = 0; i < 4; ++i) {
        d.Wave_lsw[i] = Wk_wave_lsw[i];
        d.Wave_back[i] = Wk_wave_back[i];
        d.Wave_uplift[i] = Wk_wave_uplift[i];
        d.Wave_break[i] = Wk_wave_break[i];
        d.Wave_h13[i] = Wk_wave_h13[i];
        d.Wave_h[i] = Wk_wave_h[i];
        d.Wave_l[i] = Wk_wave_l[i];
        d.Wave_t[i] = Wk_wave_t[i];
        d.Wave_angle[i] = Wk_wave_angle[i];
        d.Wave_hb_ground[i] = Wk_wave_hb_ground[i];
    }
}

bool Screen2::copy_differs() const {
    const Project_input& d = s.prj.inp;
    bool differs = false;
    for (int i = 0; i < 4; ++i) {
        if (d.Wave_lsw[i] != Wk_wave_lsw[i] || d.Wave_back[i] != Wk_wave_back[i] ||
            d.Wave_uplift[i] != Wk_wave_uplift[i] || d.Wave_break[i] != Wk_wave_break[i] ||
            d.Wave_h13[i] != Wk_wave_h13[i] || d.Wave_h[i] != Wk_wave_h[i] || d.Wave_l[i] != Wk_wave_l[i] ||
            d.Wave_t[i] != Wk_wave_t[i] || d.Wave_angle[i] != Wk_wave_angle[i] ||
            d.Wave_hb_ground[i] != Wk_wave_hb_ground[i])
            differs = true;
    }
    return differs;
}

// A range code outside 1 .. 3 selects no range option: element code + 1
// would be another option, 4 even the formula option "沿い波".
void Screen2::Screen_load() {
    const Project_input& d = s.prj.inp;
    shown_formula_ = -1;
    copy_from_record();
    Wk_wave_loading = 1;
    // Codes 1 and 2 select options 0 and 1, and a higher one selects option 5, because options 2
    // to 4 belong to the range.
    if (d.Wave_formula > 0) s.form.opt("opt_gm3", d.Wave_formula == 1 ? 0 : d.Wave_formula == 2 ? 1 : 5).setValue(true);
    if (d.Wave_range >= 1 && d.Wave_range <= 3) {
        s.form.opt("opt_gm3", static_cast<int16_t>(d.Wave_range + 1)).setValue(true);
    } else {
        for (int16_t i = 2; i <= 4; ++i) s.form.opt("opt_gm3", i).setValue(false);
    }
    Wk_wave_loading = 0;
    load_rows(lambda_);
    if (d.Wave_formula > 0) {
        // Capped to match the option chosen above: a code of 5 gives min(4, 2) = 2, the last grid.
        const int16_t f = static_cast<int16_t>(std::min<int>(d.Wave_formula - 1, 2));
        Wave_show(*OFLG_WV[f], f);
    }
    opt_gm3_Click(0);
    // The direct loads of inner tab 1.
    s.procs.GPow_range();
    s.procs.GPow_caselist();
    // Rebuilding the case list can leave no case current. Index 0 is harmless with an empty list,
    // since showing a case beyond the count fills no rows.
    if (s.prj.GPow_cur < 0) s.prj.GPow_cur = 0;
    s.procs.GPow_show(s.prj.GPow_cur);
    int16_t err = 0;
    // The check reads the rows from the grid, so it has to follow the show; its result then
    // decides the lock.
    s.procs.GPow_check(0, err);
    s.procs.GPow_lock(err != 0 ? 1 : 0);
    s.procs.GPow_draw(0);
}

void Screen2::Screen_store() {
    Project_input& d = s.prj.inp;
    d.Wave_formula = formula_code();
    d.Wave_range = range_code();
    const int16_t f = chosen_formula();
    Wave_read(*OFLG_WV[f], f);
    copy_to_record();
    store_rows(lambda_);
    // Rows are taken down to the first incomplete one: with rows 1, 2 and 4 filled and a blank
    // cell in row 3, two are stored.
    s.procs.GPow_read(s.prj.GPow_cur);
}

bool Screen2::Screen_changed() {
    const Project_input& d = s.prj.inp;
    bool differs = formula_code() != d.Wave_formula || range_code() != d.Wave_range;
    const int16_t f = chosen_formula();
    // This refreshes the working copy, not the record, so asking about changes stores nothing.
    Wave_read(*OFLG_WV[f], f);
    if (copy_differs()) differs = true;
    if (rows_differ(lambda_)) differs = true;
    if (s.procs.GPow_changed()) differs = true;
    return differs;
}

void install_screen2(Screens& s) {
    // The callbacks keep a plain pointer; the shared pointer in s.screen2 is what keeps the object
    // alive for them.
    auto part = std::make_shared<Screen2>(s);
    Screen2* p = part.get();
    s.screen2 = part;
    s.branch[2] = Branch{[p] { p->Screen_load(); }, [p] { p->Screen_store(); }, [p] { return p->Screen_changed(); }};
    s.procs.opt_gm3_Click = [p](int16_t i) { p->opt_gm3_Click(i); };
    s.procs.Wave_show = [p](int16_t grid, int16_t f) { p->Wave_show(*p->OFLG_WV.at(grid), f); };
    s.procs.Wave_read = [p](int16_t grid) { p->Wave_read(*p->OFLG_WV.at(grid), grid); };
}

}  // namespace screens
