// Screen 7's part of load, store and compare. The layers and cohesion
// levels travel through the working copies; the compare reads the grids
// into them first, so an edit made only in a grid counts.
#include <algorithm>

#include "Binders.h"
#include "Cp932_text.h"
#include "Form_runtime.h"
#include "Input_grid.h"
#include "Screen7.h"
#include "Screens.h"
#include "Strtool.h"

namespace screens {
namespace {

// Said once per load when a record brings more layers than a grid has rows.
void say_layers_not_shown(Screens& s, const std::array<Doso_rec, 3>& wk) {
    if (std::max(wk[0].Doso_n, wk[1].Doso_n) <= Doso_layer_rows) return;
    s.form.runtime().message_box(QStringLiteral("土層は 15 層まで表示します。16 層目は表示されず、保存もされません。"),
                                 QStringLiteral("土質条件"), tqr::forms::Icon::exclamation);
}

bool layers_differ(const Doso_rec& wk, const Doso_rec& rec) {
    if (wk.Doso_n != rec.Doso_n || wk.Doso_cref != rec.Doso_cref) return true;
    const int n = std::clamp<int>(rec.Doso_n, 0, Max_soil_layers);
    for (int i = 0; i < n; ++i) {
        if (wk.Doso_elev[i] != rec.Doso_elev[i] || wk.Doso_c0[i] != rec.Doso_c0[i] || wk.Doso_k[i] != rec.Doso_k[i] ||
            wk.Doso_fric[i] != rec.Doso_fric[i] || wk.Doso_kmethod[i] != rec.Doso_kmethod[i] ||
            wk.Doso_nval[i] != rec.Doso_nval[i])
            return true;
        // Kh and E0 count for the methods that use them, as the document keeps them.
        const int16_t method = rec.Doso_kmethod[i];
        if ((method == 1 && wk.Doso_kh[i] != rec.Doso_kh[i]) || (method == 5 && wk.Doso_e0[i] != rec.Doso_e0[i]))
            return true;
    }
    return false;
}

}  // namespace

bool Screen7::soil_differs() {
    Doso_read(*OFLG_Doso[0], 0);
    Doso_read(*OFLG_Doso[1], 1);
    bool differs = false;
    for (int side = 0; side < 2; ++side)
        if (layers_differ(Wk_doso[side], s_.prj.inp.Doso_data[side])) differs = true;
    return differs;
}

Branch Screen7::branch() {
    tqr::forms::Form_controls& f = s_.form;
    Project_input& p = s_.prj.inp;
    Rows rows;
    Bind layers;
    layers.load = [this] {
        Wk_doso[0] = s_.prj.inp.Doso_data[0];
        Wk_doso[1] = s_.prj.inp.Doso_data[1];
        say_layers_not_shown(s_, Wk_doso);
        Doso_setup(*OFLG_Doso[0]);
        Doso_setup(*OFLG_Doso[1]);
        Doso_show(*OFLG_Doso[0], 0);
        Doso_show(*OFLG_Doso[1], 1);
        // A changed text writes its value into the working level (the
        // boxes' Change handlers).
        s_.form.txt("txt_gm10", 6).setText(
            tqr::forms::to_qstring(Strtool::FormatNumber(Wk_doso[0].Doso_cref, "##0.000")));
        s_.form.txt("txt_gm16", 6).setText(
            tqr::forms::to_qstring(Strtool::FormatNumber(Wk_doso[1].Doso_cref, "##0.000")));
    };
    layers.store = [this] {
        Doso_read(*OFLG_Doso[0], 0);
        Doso_read(*OFLG_Doso[1], 1);
        s_.prj.inp.Doso_data[0] = Wk_doso[0];
        s_.prj.inp.Doso_data[1] = Wk_doso[1];
    };
    layers.differs = [this] { return soil_differs(); };
    rows.push_back(layers);
    rows.push_back(option_code({{&f.opt("opt_gm16", 0), 0}, {&f.opt("opt_gm16", 1), 1}, {&f.opt("opt_gm16", 2), 2}},
                               p.Cs_method, Option_load::last_takes_rest, Option_none::last_code));
    rows.push_back(real_box(f.txt("txt_gm10", 0), p.Cs_value1, "#0.0"));
    rows.push_back(real_box(f.txt("txt_gm10", 1), p.Cs_value2, "#0.0"));
    rows.push_back(real_box(f.txt("txt_gm10", 2), p.Cs_value3, "0.00"));
    return from_rows(std::move(rows));
}

}  // namespace screens
