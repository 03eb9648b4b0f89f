#include "Cp932_text.h"
#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {

// One item per size row: the bare name for an entry of one row, "name (r)"
// for each row of a longer one; the item carries its entry and row, so a
// name of any length and any row number maps back.
void Hk_serieslist(Screens& s) {
    const int n = catalogue::hk_entries(s);
    for (int16_t side = 0; side <= 1; ++side) {
        tqr::forms::Combo_box& list = s.form.cbo("cbo_gm8", static_cast<int16_t>(25 + side));
        list.Clear();
        for (int j = 0; j < n; ++j) {
            const Hk_rec& e = s.win.catalogues.Hk_tab[j];
            const QString name = tqr::forms::to_qstring(e.Hk_name);
            const int rows = catalogue::hk_rows(e);
            for (int r = 0; r < rows; ++r) {
                list.AddItem(rows == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(r + 1));
                list.setItemData(list.ListCount() - 1, catalogue::series_data(j, r));
            }
        }
        if (list.ListCount() > 0)
            list.setListIndex(0);
        else
            Hk_sizelist(s, side);  // an empty catalogue leaves no old sizes behind
    }
}

}  // namespace screens::screen5
