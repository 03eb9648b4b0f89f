#include "Screen1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>

#include "Input_grid.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {

namespace {
// Room for the header and the five rows that a set-up offers (twips).
constexpr int Fsk_grid_height = 600 + 5 * 300 + 100;
// Numbers take a narrow box, so the inner tabs hold their frames side by side.
constexpr int Number_box_pixels = 58;
constexpr int Name_box_pixels = 110;
constexpr int Pattern_list_characters = 13;

// Frames packed tightly, each column's frames kept at the top.
void compact(tqr::forms::Form_controls& form, QWidget* screen) {
    for (const auto& c : form.all()) {
        QWidget* w = c->widget();
        if (!screen->isAncestorOf(w)) continue;
        if (c->kind() == tqr::forms::Kind::frame) {
            auto* grid = qobject_cast<QGridLayout*>(w->layout());
            if (!grid) continue;
            const auto& frame = static_cast<const tqr::forms::Frame&>(*c);
            grid->setVerticalSpacing(2);
            grid->setHorizontalSpacing(4);
            if (frame.border()) {
                // The caption stands inside the frame's contents: room for it above the rows.
                grid->setContentsMargins(6, w->fontMetrics().height() + 2, 6, 4);
            } else {
                grid->setContentsMargins(0, 0, 0, 0);
                grid->setRowStretch(grid->rowCount(), 1);
            }
        } else if (c->kind() == tqr::forms::Kind::text && !(c->array() == "txt_gm1" && c->index() == 0)) {
            const bool name = c->array() == "txt_gm1" && c->index() == 10;
            w->setFixedWidth(name ? Name_box_pixels : Number_box_pixels);
        } else if (c->kind() == tqr::forms::Kind::combo && c->array() == "cbo_gm1") {
            auto* list = static_cast<QComboBox*>(w);
            list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            list->setMinimumContentsLength(Pattern_list_characters);
        }
    }
}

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
    for (int16_t i = 0; i < 3; ++i)
        s.form.img("Img_gm1", i).setPicture(structure_figure_size(), [i] { return structure_figure(i); });
    // Until the option rules pick the figure of the loaded structure.
    s.form.img("Img_gm1", 1).setVisible(false);
    s.form.img("Img_gm1", 2).setVisible(false);
    compact(s.form, s.tab_gm(0).widget());
    s.form.on("Cbo_gm11").Click = [this](int16_t) { Cbo_gm11_Click(); };
    s.form.on("cbo_gm1").GotFocus = [this](int16_t i) { cbo_gm1_GotFocus(i); };
    install();
    // The basic option rules stay out of install(): a screen-1 test keeps
    // its double while it gets the real branch back.
    s.procs.opt_gm1_Click = [this](int16_t i) { opt_gm1_Click(i); };
    Fsk_sidelist();
    s.win.screens.Show_limit_state_controls = [this] { Show_limit_state_controls(); };
    s.win.screens.Option_rules = [this] {
        s_.procs.opt_gm1_Click(0);
        s_.procs.opt_gm2_Click(0);
    };
}

Screen1::~Screen1() {
    s_.win.screens.Show_limit_state_controls = [] {};
    s_.win.screens.Option_rules = [] {};
}

void Screen1::install() {
    s_.branch[1] = branch();
    s_.procs.cbo_gm1_Click = [this](int16_t i) { cbo_gm1_Click(i); };
    s_.procs.opt_gm2_Click = [this](int16_t i) { opt_gm2_Click(i); };
}

void Screen1::show_grid(int i, bool shown) {
    OFLG_Fsk[i]->setVisible(shown);
    OFLG_Fsk[i]->ShowGrid(shown);
}

}  // namespace screens
