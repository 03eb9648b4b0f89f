// The section-property window of the pile screen: a grid of the pile
// sections' area, second moment, section modulus and radius of gyration.
// Its opener stays hidden, so only tests and the picture tool show it.
#pragma once

#include <QWidget>

#include "Form_runtime.h"

class QComboBox;
class QGroupBox;

namespace tqr::grid {
class Input_grid;
}

class frmEIsgn : public QWidget {
public:
    frmEIsgn(tqr::forms::Form_runtime& rt, QWidget* parent);

    void Form_Load();

    QGroupBox* fra_gm = nullptr;
    tqr::grid::Input_grid* GridofEI = nullptr;
    QComboBox* Combo1 = nullptr;

private:
    tqr::forms::Form_runtime& rt_;
};

// Sets up the section-property grid: 5 columns, 7 rows, the four headers,
// and the control sized to its columns and rows.
void EI_setup(tqr::grid::Input_grid& grid);
