#include "screen5.h"

namespace screens::screen5 {
namespace {

tqr::forms::Combo_box& cbo(Screens& s, int k) { return s.form.cbo("cbo_gm8", static_cast<int16_t>(k)); }
tqr::forms::Text_box& txt(Screens& s, int k) { return s.form.txt("txt_gm8", static_cast<int16_t>(k)); }

// Typed boxes and catalogue lists of the steel-pipe section share places:
// one of the two is shown.
void steel_pipe(Screens& s, Catalogue_choice& c, int rows, bool ticked) {
    for (int i = 0; i < rows; ++i) {
        for (int base : {6, 8, 10}) cbo(s, base + i).Show_with(ticked);
        for (int base : {12, 14, 16}) txt(s, base + i).Show_with(!ticked);
    }
    for (int i = 0; i < rows; ++i) {
        if (!ticked) {
            c.Cat_save1[i] = cbo(s, 6 + i).Text();
            c.Cat_save2[i] = cbo(s, 8 + i).Text();
            c.Cat_save3[i] = cbo(s, 10 + i).Text();
            continue;
        }
        const auto row = static_cast<int16_t>(i);
        Kt_diameterlist(s, row);
        cbo(s, 6 + i).setText(c.Cat_save1[i]);
        Kt_thicknesslist(s, row);
        cbo(s, 8 + i).setText(c.Cat_save2[i]);
        cbo(s, 10 + i).setText(c.Cat_save3[i]);
    }
}

void h_section(Screens& s, Catalogue_choice& c, int rows, bool ticked) {
    for (int i = 0; i < rows; ++i) {
        for (int base : {27, 29, 31, 33}) txt(s, base + i).Show_with(!ticked);
        for (int base : {17, 19, 21, 23}) cbo(s, base + i).Show_with(ticked);
        tqr::forms::Combo_box& series = cbo(s, 25 + i);
        series.setEnabled(ticked);
        if (!ticked) {
            c.Cat_save4[i] = series.ListIndex();
        } else if (c.Cat_save4[i] >= 0 && c.Cat_save4[i] < series.ListCount()) {
            series.setListIndex(c.Cat_save4[i]);
        }
    }
}

}  // namespace

// Swaps the typed boxes and the catalogue lists of one section kind for the
// counted pile rows; neither side's content is copied into the other.
void Chk_gm8_Click(Screens& s, Catalogue_choice& c, int16_t index) {
    const int rows = detail::loaded_rows(s.prj.inp);
    const bool ticked = s.form.chk("Chk_gm8", index == 0 ? 0 : 1).Value() != 0;
    if (index == 0)
        steel_pipe(s, c, rows, ticked);
    else
        h_section(s, c, rows, ticked);
}

}  // namespace screens::screen5
