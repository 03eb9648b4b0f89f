#include <algorithm>

#include "Input_grid.h"
#include "Project_input.h"
#include "Screen1.h"
#include "Screens.h"
#include "screen_numbers.h"

namespace screens {

int fsk_rows(const tqr::grid::Input_grid& g);

namespace {

bool side_differs(const tqr::grid::Input_grid& g, const Fsk_rec& side) {
    const int rows = fsk_rows(g);
    bool differs = rows != side.Fsk_n;
    for (int r = 1; r <= rows; ++r) {
        const int z = r - 1;
        if (val_of(g.CellText(r, 1)) != side.Fsk_top[z]) differs = true;
        if (val_of(g.CellText(r, 2)) != side.Fsk_rate[z]) differs = true;
        const QString prot = g.CellText(r, 3);
        if (prot == QString::fromUtf8(Fsk_no_protection) && side.Fsk_prot[z] != 0) differs = true;
        if (prot == QString::fromUtf8(Fsk_cathodic) && side.Fsk_prot[z] != 1) differs = true;
    }
    return differs;
}

}  // namespace

// Only the grids of the pile rows the record names (it still holds the
// count from before this store); the store reads both.
bool Screen1::Fsk_changed() {
    const int rows = std::clamp<int>(s_.prj.inp.Pile_rows, 0, Max_pile_rows);
    bool differs = false;
    for (int p = 0; p < rows; ++p) {
        OFLG_Fsk[p]->CommitEdit();
        if (side_differs(*OFLG_Fsk[p], s_.prj.inp.Fsk_data[p])) differs = true;
    }
    return differs;
}

}  // namespace screens
