// Screen 8's part of load, store and compare: the ten boxes of both load
// situations, bound directly to the record whether enabled or not.
#include "Screen8.h"

#include <QWidget>

#include "Binders.h"
#include "Project_input.h"
#include "Screens.h"

namespace screens {
namespace {

constexpr const char* Force_format = "##0.000";
constexpr int Situations = 2;  // 0 wave pressure, 1 earthquake; element 2 is not shown

Rows screen8_binds(Screens& s) {
    Project_input& d = s.prj.inp;
    Rows rows;
    for (int16_t k = 0; k < Situations; ++k) {
        auto box = [&s, k](int j) -> tqr::forms::Text_box& { return s.form.txt("txt_gm11", static_cast<int16_t>(5 * k + j)); };
        rows.push_back(text_box(box(0), d.Gai_name[k]));
        rows.push_back(real_box(box(1), d.Gai_v[k], Force_format));
        rows.push_back(real_box(box(2), d.Gai_x[k], Force_format));
        rows.push_back(real_box(box(3), d.Gai_h[k], Force_format));
        rows.push_back(real_box(box(4), d.Gai_y[k], Force_format));
    }
    // The range hint of the direct loads follows the current input.
    rows.push_back(call([&s] { s.procs.GPow_range(); }));
    return rows;
}

}  // namespace

void install_screen8(Screens& s) {
    for (int16_t i = 0; i < 3; ++i) {
        tqr::forms::Image& img = s.form.img("Img_gm11", i);
        img.setPicture(external_force_figure_size(), [i] { return external_force_figure(i); });
        img.widget()->setMinimumSize(340, 370);
        img.setVisible(i == 0);
    }
    s.branch[8] = from_rows(screen8_binds(s));
    s.procs.Gai_x_Enabled = [&s](bool on) {
        for (int16_t i : {2, 7, 11, 15}) s.form.lbl("lbl_gm11", i).setEnabled(on);
        for (int16_t i : {2, 7}) s.form.txt("txt_gm11", i).setEnabled(on);
    };
}

}  // namespace screens
