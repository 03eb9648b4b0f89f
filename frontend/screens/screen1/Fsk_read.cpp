#include <algorithm>

#include "Cp932_text.h"
#include "Input_grid.h"
#include "Project_input.h"
#include "Screen1.h"
#include "Screens.h"
#include "Strtool.h"
#include "screen_numbers.h"

namespace screens {

// The filled rows, never more than the record's zones (the grid offers none
// past them).
int fsk_rows(const tqr::grid::Input_grid& g) { return std::min(g.FilledRows(), Max_corr_zones); }

// Zones from the new count on keep what they held; a protection cell with
// another text than the two choices keeps the zone's code.
void Screen1::Fsk_read() {
    for (int i = 0; i < 2; ++i) {
        tqr::grid::Input_grid& g = *OFLG_Fsk[i];
        Fsk_rec& side = s_.prj.inp.Fsk_data[i];
        g.CommitEdit();
        // Empty rows between zones are closed up, so no zone below one is lost.
        g.cells().close_up_and_count(1, Max_corr_zones);
        side.Fsk_n = static_cast<int16_t>(fsk_rows(g));
        for (int r = 1; r <= side.Fsk_n; ++r) {
            const int z = r - 1;
            side.Fsk_top[z] = val_of(g.CellText(r, 1));
            side.Fsk_rate[z] = val_of(g.CellText(r, 2));
            const QString prot = g.CellText(r, 3);
            if (prot == QString::fromUtf8(Fsk_no_protection)) side.Fsk_prot[z] = 0;
            if (prot == QString::fromUtf8(Fsk_cathodic)) side.Fsk_prot[z] = 1;
        }
    }
}

}  // namespace screens
