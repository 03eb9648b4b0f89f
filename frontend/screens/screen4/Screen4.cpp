#include "Screen4.h"

#include <QGridLayout>
#include <QPalette>

#include "Input_grid.h"
#include "Screens.h"
#include "frmMain.h"
#include "place_unit_superscript.h"

namespace screens {


namespace {

constexpr int Chloride_box_pixels = 64;

// A grid in a cell of its frame's layout, below the given heading row.
tqr::grid::Input_grid* grid_in(Screens& s, const char* frame, int16_t index, int row) {
    QWidget* inner = s.form.fra(frame, index).inner();
    auto* grid = new tqr::grid::Input_grid(s.form.runtime(), inner);
    if (auto* layout = qobject_cast<QGridLayout*>(inner->layout())) layout->addWidget(grid, row, 0, 1, 2);
    return grid;
}

}  // namespace

Screen4::Screen4(Screens& screens) : s(screens) {
    // The shape picture at its own size beside the dimension boxes.
    s.form.img("img_gm7", 0).widget()->setMinimumSize(241, 169);
    QWidget* figure = s.form.at("pic_gm13", 0).widget();
    figure->setAutoFillBackground(true);
    QPalette black = figure->palette();
    black.setColor(QPalette::Window, Qt::black);
    figure->setPalette(black);
    make_grids();
    shape_ = shape_rows();
    limit_ = limit_rows();
    chloride_ = chloride_rows();
    const int16_t captions[] = {16, 17, 18, 19}, digits[] = {9, 20, 21, 22};
    const char* before[] = {"Clim (kg/m", "Co   (kg/m", "Dk  (cm", "Do  (cm"};
    for (int i = 0; i < 4; ++i)
        place_unit_superscript(s.form.lbl("lbl_gm15", digits[i]).widget(), s.form.lbl("lbl_gm15", captions[i]).widget(),
                               QString::fromUtf8(before[i]));
}

void Screen4::make_grids() {
    OFLG_CWsg = grid_in(s, "fra_gm15", 0, 2);
    OFLG_CWhg = grid_in(s, "fra_gm15", 0, 4);
    // The serviceability grid shows its four tides without scrolling.
    OFLG_CWsg->setMinimumHeight(150);
    // Narrow chloride boxes leave the wave grids the width of their columns.
    for (int16_t i = 6; i <= 9; ++i) s.form.txt("txt_gm15", i).widget()->setFixedWidth(Chloride_box_pixels);
}

int16_t Screen4::formula_index() const { return static_cast<int16_t>(s.prj.inp.Wave_formula - 1); }

void install_screen4(Screens& s) {
    auto part = std::make_shared<Screen4>(s);
    Screen4* p = part.get();
    s.screen4 = part;
    s.branch[4] = Branch{[p] { p->Screen_load(); }, [p] { p->Screen_store(); }, [p] { return p->Screen_changed(); }};
    s.procs.opt_gm7_Click = [p](int16_t i) { p->opt_gm7_Click(i); };
    s.procs.opt_gm71_Click = [p](int16_t i) { p->opt_gm71_Click(i); };
    s.procs.opt_gm72_Click = [p](int16_t i) { p->opt_gm72_Click(i); };
    s.procs.opt_gm15_Click = [p](int16_t i) { p->opt_gm15_Click(i); };
}

}  // namespace screens
