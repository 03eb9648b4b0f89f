#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {

// One item per catalogue diameter; each item knows its entry, so equal or
// finely differing diameters stay apart whatever their text shows.
void Kt_diameterlist(Screens& s, int16_t i) {
    tqr::forms::Combo_box& list = s.form.cbo("cbo_gm8", static_cast<int16_t>(6 + i));
    list.Clear();
    const int n = catalogue::kt_entries(s);
    for (int k = 0; k < n; ++k) {
        list.AddItem(shown(s.win.catalogues.Kt_tab[k].Kt_dia, "##0.0"));
        list.setItemData(k, k);
    }
    if (list.ListCount() > 0) list.setListIndex(0);
}

}  // namespace screens::screen5
