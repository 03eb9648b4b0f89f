#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {

// One item per catalogue diameter; each item knows its entry, so equal or
// finely differing diameters stay apart whatever their text shows. An entry
// that repeats an earlier one whole (the installed catalogue ends with its
// last diameter twice: the engine reads one group less) is not offered twice.
void Kt_diameterlist(Screens& s, int16_t i) {
    tqr::forms::Combo_box& list = s.form.cbo("cbo_gm8", static_cast<int16_t>(6 + i));
    list.Clear();
    const int n = catalogue::kt_entries(s);
    const auto& tab = s.win.catalogues.Kt_tab;
    const auto same = [&tab](int a, int b) {
        return tab[b].Kt_rows > 0 && tab[a].Kt_dia == tab[b].Kt_dia && tab[a].Kt_rows == tab[b].Kt_rows &&
               tab[a].Kt_col1 == tab[b].Kt_col1;
    };
    for (int k = 0; k < n; ++k) {
        bool repeated = false;
        for (int j = 0; j < k && !repeated; ++j) repeated = same(j, k);
        if (repeated) continue;
        list.AddItem(shown(tab[k].Kt_dia, "##0.0"));
        list.setItemData(list.ListCount() - 1, k);
    }
    if (list.ListCount() > 0) list.setListIndex(0);
}

}  // namespace screens::screen5
