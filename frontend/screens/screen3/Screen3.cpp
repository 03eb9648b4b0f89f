#include "Screen3.h"
#include "place_unit_superscript.h"

#include <QGridLayout>

#include <algorithm>

#include "Input_grid.h"
#include "Project_input.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {

Screen3::Screen3(Screens& screens) : s(screens) {
    QWidget* inner = s.form.fra("fra_gm6", 0).inner();
    OFLG_Jbk = new tqr::grid::Input_grid(s.form.runtime(), inner);
    // The grid down the frame's left, the notes at the top of its right.
    if (auto* layout = qobject_cast<QGridLayout*>(inner->layout())) {
        layout->addWidget(OFLG_Jbk, 0, 0, 3, 1, Qt::AlignTop);
        layout->setRowStretch(2, 1);
    }
    // The outline figure takes the room the grid leaves.
    if (auto* page = qobject_cast<QGridLayout*>(s.form.fra("fra_gm6", 0).widget()->parentWidget()->layout()))
        page->setColumnStretch(1, 1);
    OFLG_Jbk->GridChanged = [this] { OFLG_Jbk_Changed(); };
    // 6360 x 5910 twips.
    s.form.at("pic_gm6", 0).widget()->setMinimumSize(424, 394);
    tqr::forms::Frame& unit = s.form.fra("fra_gm6", 1);
    place_unit_superscript(s.form.lbl("lbl_gm6", 1).widget(), unit.inner(), QStringLiteral("単位体積重量 (kN/m"));
    Project_input& d = s.prj.inp;
    gamma_ = {real_box(s.form.txt("txt_gm6", 2), d.Jbk_gamma[0], "##0.000"),
              real_box(s.form.txt("txt_gm6", 3), d.Jbk_gamma[1], "##0.000")};
}

// A record with more points than the grid has rows shows the first ones and
// says once that the rest go at the next store.
void Screen3::Screen_load() {
    const Project_input& d = s.prj.inp;
    load_rows(gamma_);
    Wk_jbk_n = static_cast<int16_t>(std::clamp<int>(d.Jbk_n, 0, Jbk_grid_points));
    for (int i = 0; i < Wk_jbk_n; ++i) {
        Wk_jbk_x[i] = d.Jbk_x[i];
        Wk_jbk_y[i] = d.Jbk_y[i];
    }
    Jobuko_show(*OFLG_Jbk);
    if (d.Jbk_n > Jbk_grid_points)
        s.form.runtime().message_box(
            QStringLiteral("上部工の構成点が %1 点あります。表示できるのは %2 点までのため、%3 点目以降は保存すると削除されます。")
                .arg(d.Jbk_n)
                .arg(Jbk_grid_points)
                .arg(Jbk_grid_points + 1),
            QStringLiteral("確認"), tqr::forms::Icon::information);
}

void Screen3::Screen_store() {
    Jobuko_check();
    Jobuko_clockwise();
    store_rows(gamma_);
    Project_input& d = s.prj.inp;
    d.Jbk_n = Wk_jbk_n;
    for (int i = 0; i < Wk_jbk_n; ++i) {
        d.Jbk_x[i] = Wk_jbk_x[i];
        d.Jbk_y[i] = Wk_jbk_y[i];
    }
}

// The list as entered, before the normalisation: a list that the store
// would turn into the record's still counts as changed.
bool Screen3::Screen_changed() {
    Jobuko_check();
    const Project_input& d = s.prj.inp;
    bool differs = rows_differ(gamma_);
    if (d.Jbk_n != Wk_jbk_n) differs = true;
    for (int i = 0; i < Wk_jbk_n; ++i)
        if (d.Jbk_x[i] != Wk_jbk_x[i] || d.Jbk_y[i] != Wk_jbk_y[i]) differs = true;
    return differs;
}

void install_screen3(Screens& s) {
    auto part = std::make_shared<Screen3>(s);
    Screen3* p = part.get();
    s.screen3 = part;
    s.branch[3] = Branch{[p] { p->Screen_load(); }, [p] { p->Screen_store(); }, [p] { return p->Screen_changed(); }};
}

}  // namespace screens
