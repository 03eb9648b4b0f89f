#include "Screen1.h"

#include <QGridLayout>

#include "Input_grid.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {

namespace {
// Room for the header and the five rows that a set-up offers (twips).
constexpr int Fsk_grid_height = 600 + 5 * 300 + 100;
}  // namespace

Screen1::Screen1(Screens& s) : s_(s) {
    tqr::forms::Frame& corrosion = s.form.fra("fra_gm2", 0);
    auto* layout = qobject_cast<QGridLayout*>(corrosion.inner()->layout());
    for (int i = 0; i < 2; ++i) {
        auto* grid = new tqr::grid::Input_grid(s.form.runtime(), corrosion.inner());
        grid->setObjectName(QStringLiteral("OFLG_Fsk_%1").arg(i));
        grid->ControlHeight(Fsk_grid_height);
        // Both grids lie on one place; the side list shows one.
        if (layout) layout->addWidget(grid, 4, 0, 1, 3);
        OFLG_Fsk[i] = grid;
    }
    for (int16_t i = 0; i < 3; ++i) s.form.img("Img_gm1", i).setPicture(structure_figure(i));
    s.form.on("Cbo_gm11").Click = [this](int16_t) { Cbo_gm11_Click(); };
    s.form.on("cbo_gm1").GotFocus = [this](int16_t i) { cbo_gm1_GotFocus(i); };
    install();
    Fsk_sidelist();
}

Screen1::~Screen1() = default;

void Screen1::install() {
    s_.branch[1] = branch();
    s_.procs.cbo_gm1_Click = [this](int16_t i) { cbo_gm1_Click(i); };
}

void Screen1::show_grid(int i, bool shown) {
    OFLG_Fsk[i]->setVisible(shown);
    OFLG_Fsk[i]->ShowGrid(shown);
}

}  // namespace screens
