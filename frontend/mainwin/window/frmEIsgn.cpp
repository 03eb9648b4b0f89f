/*
 * Builds a separate window with an editable combo box above a grid, both inside a group box, and
 * leaves the grid's setup to EI_setup, called through Form_Load.
 */
#include "frmEIsgn.h"

#include <QComboBox>
#include <QGroupBox>

#include "Input_grid.h"

namespace {

constexpr int Client_width = 4680;
constexpr int Client_height = 3195;

}  // namespace

// Qt::Window makes it a top-level window even with a parent, which still owns it.
frmEIsgn::frmEIsgn(tqr::forms::Form_runtime& rt, QWidget* parent) : QWidget(parent, Qt::Window), rt_(rt) {
    setObjectName(QStringLiteral("frmEIsgn"));
    setWindowTitle(QStringLiteral("杭の断面諸元"));
    resize(rt.to_pixels_x(Client_width), rt.to_pixels_y(Client_height));

    fra_gm = new QGroupBox(this);
    rt.place_twips(fra_gm, 0, -60, 4635, 3225);
    GridofEI = new tqr::grid::Input_grid(rt, fra_gm);
    GridofEI->setObjectName(QStringLiteral("GridofEI"));
    rt.place_twips(GridofEI, 120, 660, 4395, 1905);
    GridofEI->Rows(7);
    GridofEI->Cols(5);
    Combo1 = new QComboBox(fra_gm);
    Combo1->setEditable(true);
    Combo1->setEditText(QStringLiteral("Combo1"));
    rt.place_twips(Combo1, 90, 210, 1755, 300);

    // Comes last because Form_Load dereferences GridofEI.
    Form_Load();
}

void frmEIsgn::Form_Load() { EI_setup(*GridofEI); }
