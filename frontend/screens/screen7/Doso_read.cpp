#include <QStringList>

#include <stdexcept>

#include "Cp932_text.h"
#include "Input_grid.h"
#include "Screen7.h"
#include "Screens.h"
#include "Strtool.h"
#include "screen_numbers.h"

namespace screens {

// The layers run down to the first row whose layer top is empty; slots past
// them keep what they held, and a friction cell with none of the five texts
// keeps the slot's code.
void Screen7::Doso_read(tqr::grid::Input_grid& g, int16_t side) {
    Doso_rec& d = Wk_doso.at(side);
    g.Redraw(false);
    g.CommitEdit();
    // Empty rows between layers are closed up; layers after a blank top are
    // told of before they are left out.
    const int n = g.KeyRows(1, Doso_layer_rows, true);
    d.Doso_n = static_cast<int16_t>(n);
    const QStringList friction = QString::fromUtf8(Doso_friction_list).split(QLatin1Char('|'));
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        d.Doso_elev[i] = val_of(g.CellText(r, 1));
        d.Doso_c0[i] = val_of(g.CellText(r, 2));
        d.Doso_k[i] = val_of(g.CellText(r, 3));
        const int f = static_cast<int>(friction.indexOf(g.CellText(r, 4)));
        if (f >= 0) d.Doso_fric[i] = static_cast<int16_t>(f + 1);
        // A choice of "1" to "6" or nothing; anything past 16 bits keeps the code.
        try {
            d.Doso_kmethod[i] = Strtool::CInt(val_of(g.CellText(r, 5)));
        } catch (const std::overflow_error&) {
        }
        d.Doso_nval[i] = val_of(g.CellText(r, 6));
        // As the document keeps them: the value of the method's own field only.
        d.Doso_kh[i] = d.Doso_kmethod[i] == 1 ? val_of(g.CellText(r, 7)) : 0.0;
        d.Doso_e0[i] = d.Doso_kmethod[i] == 5 ? val_of(g.CellText(r, 8)) : 0.0;
    }
    g.Redraw(true);
}

}  // namespace screens
