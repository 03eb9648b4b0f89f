#include <utility>

#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5::detail {
namespace {

tqr::forms::Combo_box& cbo(Screens& s, int k) { return s.form.cbo("cbo_gm8", static_cast<int16_t>(k)); }

// The first item of a list whose value is `value`; -1 when none is.
template <class Value_of>
int find_item(const tqr::forms::Combo_box& list, double value, Value_of value_of) {
    for (int p = 0; p < list.ListCount(); ++p)
        if (value_of(list.ItemData(p)) == value) return p;
    return -1;
}

// Selects the stored diameter and thicknesses of row i; false when the
// catalogue does not hold one of them.
bool choose_pipe(Screens& s, const Project_input& inp, int i) {
    const Kt_table& kt = s.win.catalogues.Kt_tab;
    const int d = find_item(cbo(s, 6 + i), inp.Kui_dia[i], [&kt](int32_t k) { return kt[k].Kt_dia; });
    if (d < 0) return false;
    cbo(s, 6 + i).setListIndex(d);
    const int k = catalogue::selected_diameter(s, i);
    if (k < 0) return false;
    const Kt_rec& e = kt[k];
    auto thickness = [&e](int32_t r) { return e.Kt_col1[r]; };
    const int t1 = find_item(cbo(s, 8 + i), inp.Kui_t1[i], thickness);
    const int t2 = find_item(cbo(s, 10 + i), inp.Kui_t2[i], thickness);
    if (t1 < 0 || t2 < 0) return false;
    cbo(s, 8 + i).setListIndex(t1);
    cbo(s, 10 + i).setListIndex(t2);
    return true;
}

bool same_size(const Hk_rec& e, int r, const Project_input& inp, int i) {
    return e.Hk_col1[r] == inp.Hsec_h[i] && e.Hk_col2[r] == inp.Hsec_b[i] && e.Hk_col3[r] == inp.Hsec_tw[i] &&
           e.Hk_col4[r] == inp.Hsec_tf[i];
}

// The stored series item when it holds the stored size, else the first item
// that holds it: the size decides, as it does for the engines, so a stale
// series number never replaces the section.
bool choose_series(Screens& s, const Project_input& inp, int i) {
    tqr::forms::Combo_box& list = cbo(s, 25 + i);
    auto holds = [&](int p) {
        const int32_t data = list.ItemData(p);
        const int j = catalogue::series_entry(data), r = catalogue::series_row(data);
        return j < catalogue::hk_entries(s) && r < catalogue::hk_rows(s.win.catalogues.Hk_tab[j]) &&
               same_size(s.win.catalogues.Hk_tab[j], r, inp, i);
    };
    int chosen = inp.Hsec_series[i] >= 0 && inp.Hsec_series[i] < list.ListCount() && holds(inp.Hsec_series[i])
                     ? inp.Hsec_series[i]
                     : -1;
    for (int p = 0; p < list.ListCount() && chosen < 0; ++p)
        if (holds(p)) chosen = p;
    if (chosen < 0) return false;
    list.setListIndex(chosen);
    return true;
}

// The stored section in full in the typed boxes, so that storing them
// writes it back unchanged.
void show_typed(Screens& s, const Project_input& inp, int16_t kind) {
    for (int i = 0; i < loaded_rows(inp); ++i) {
        const std::pair<int, double> boxes[] = {
            {12, inp.Kui_dia[i]}, {14, inp.Kui_t1[i]}, {16, inp.Kui_t2[i]}, {27, inp.Hsec_h[i]},
            {29, inp.Hsec_b[i]},  {31, inp.Hsec_tw[i]}, {33, inp.Hsec_tf[i]}};
        for (auto [base, value] : boxes)
            if ((base < 27) == (kind == 0))
                s.form.txt("txt_gm8", static_cast<int16_t>(base + i)).setText(catalogue::value_text(value));
    }
}

// Whether the record holds a section of this kind at all: a switch of the
// pile kind made live brings a kind whose dimensions were never given.
bool section_stored(const Project_input& inp, int16_t kind) {
    for (int i = 0; i < loaded_rows(inp); ++i) {
        const double dims[] = {kind == 0 ? inp.Kui_dia[i] : inp.Hsec_h[i], kind == 0 ? inp.Kui_t1[i] : inp.Hsec_b[i],
                               kind == 0 ? inp.Kui_t2[i] : inp.Hsec_tw[i], kind == 0 ? 0.0 : inp.Hsec_tf[i]};
        for (double d : dims)
            if (d != 0) return true;
    }
    return false;
}

void say_not_in_catalogue(Screens& s, const Project_input& inp, int i) {
    s.form.runtime().message_box(QStringLiteral("杭寸法：%1の断面（%2）がカタログにありません。\r"
                                                "カタログ値を用いずに、記録された寸法を表示します。")
                                     .arg(i == 0 ? QStringLiteral("前杭") : QStringLiteral("後杭"), section_words(inp, i)),
                                 QStringLiteral("確認"), tqr::forms::Icon::information);
}

}  // namespace

QString section_words(const Project_input& inp, int i) {
    const auto mm = [](double v) { return catalogue::value_text(v) + QStringLiteral(" mm"); };
    if (inp.Pile_kind != 0)
        return QStringLiteral("H %1、B %2、t1 %3、t2 %4").arg(mm(inp.Hsec_h[i]), mm(inp.Hsec_b[i]), mm(inp.Hsec_tw[i]), mm(inp.Hsec_tf[i]));
    return QStringLiteral("外径 %1、厚さ１ %2、厚さ２ %3").arg(mm(inp.Kui_dia[i]), mm(inp.Kui_t1[i]), mm(inp.Kui_t2[i]));
}

void load_catalogue_switches(Screens& s, const Project_input& inp) {
    const int16_t kind = inp.Pile_kind != 0 ? 1 : 0;
    s.form.chk("Chk_gm8", kind).setValue(inp.Kui_catalog[0] == 1 ? 1 : 0);
    s.form.chk("Chk_gm8", static_cast<int16_t>(1 - kind)).setValue(0);
}

void load_catalogue_choice(Screens& s, const Project_input& inp) {
    const int16_t kind = inp.Pile_kind != 0 ? 1 : 0;
    tqr::forms::Check_box& box = s.form.chk("Chk_gm8", kind);
    if (box.Value() == 0) return;
    bool held = true;
    int missing = 0;
    for (int i = 0; i < loaded_rows(inp) && held; ++i) {
        held = kind == 0 ? choose_pipe(s, inp, i) : choose_series(s, inp, i);
        missing = i;
    }
    if (held) return;
    // Nothing of this kind to find: the lists wait for the user's choice,
    // and the catalogue switch stays as the record has it.
    if (!section_stored(inp, kind)) return;
    box.setValue(0);  // its Click shows the typed boxes again
    show_typed(s, inp, kind);
    say_not_in_catalogue(s, inp, missing);
}

}  // namespace screens::screen5::detail
