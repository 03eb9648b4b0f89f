#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {

// The four size boxes of row i hold the one size row of the chosen series
// item, each as its only item, selected.
void Hk_sizelist(Screens& s, int16_t i) {
    const tqr::forms::Combo_box& series = s.form.cbo("cbo_gm8", static_cast<int16_t>(25 + i));
    const Hk_rec* entry = nullptr;
    int row = 0;
    if (series.ListIndex() >= 0) {
        const int32_t data = series.ItemData(series.ListIndex());
        const int j = catalogue::series_entry(data);
        row = catalogue::series_row(data);
        if (j >= 0 && j < catalogue::hk_entries(s) && row < catalogue::hk_rows(s.win.catalogues.Hk_tab[j]))
            entry = &s.win.catalogues.Hk_tab[j];
    }
    const std::vector<double> Hk_rec::*columns[] = {&Hk_rec::Hk_col1, &Hk_rec::Hk_col2, &Hk_rec::Hk_col3,
                                                    &Hk_rec::Hk_col4};
    for (int c = 0; c < 4; ++c) {
        tqr::forms::Combo_box& box = s.form.cbo("cbo_gm8", static_cast<int16_t>(17 + 2 * c + i));
        box.Clear();
        if (!entry) continue;
        box.AddItem(catalogue::value_text((entry->*columns[c])[row]));
        box.setListIndex(0);
    }
}

}  // namespace screens::screen5
