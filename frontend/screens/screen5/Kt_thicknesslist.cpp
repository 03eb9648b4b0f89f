#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {

// Both thickness lists hold the wall thicknesses of the chosen diameter's
// entry; with no diameter chosen they are empty.
void Kt_thicknesslist(Screens& s, int16_t i) {
    const int k = catalogue::selected_diameter(s, i);
    for (int base : {8, 10}) {
        tqr::forms::Combo_box& list = s.form.cbo("cbo_gm8", static_cast<int16_t>(base + i));
        list.Clear();
        if (k < 0) continue;
        const Kt_rec& e = s.win.catalogues.Kt_tab[k];
        const int rows = catalogue::kt_rows(e);
        for (int r = 0; r < rows; ++r) {
            list.AddItem(catalogue::value_text(e.Kt_col1[r]));
            list.setItemData(r, r);
        }
        if (list.ListCount() > 0) list.setListIndex(0);
    }
}

}  // namespace screens::screen5
