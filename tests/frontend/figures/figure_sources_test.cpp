// The figures on the real screens: the outline figure draws screen 3's
// working point list as the grid changes it, the load diagram draws screen
// 2's load grid and is cleared when the table check fails, and the
// schematic paints through the Refresh of pic_gm12.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "../screens/real_screens.h"
#include "Dan_draw.h"
#include "Default_input.h"
#include "Input_grid.h"
#include "Picture_box.h"
#include "figures_fixture.h"
#include "screen2/Direct_loads.h"
#include "screen3/Screen3.h"

using namespace figures_test;
using tqr::forms::Picture_box;
using tqr::forms::QBColor;

namespace {

struct Figures_on_screens : Real_screens {
    std::shared_ptr<figures::Section_state> section = figures::install_figures(*s);
    Picture_box& pic(const char* array) { return s->form.get<Picture_box>(array, 0); }
    Project record() {
        Project p;
        p.inp = Default_input();
        p.Ver_num = 10110;
        p.Font_pt = 9, p.Font_pix = 12;
        return p;
    }
};

TEST_F(Figures_on_screens, OutlineFollowsTheGridNotTheRecord) {
    Project p = record();
    p.inp.Jbk_n = 3;
    p.inp.Jbk_x = {0, 0, 4}, p.inp.Jbk_y = {0, 2, 2};
    load(3, p);
    s->procs.Jobuko_draw();
    EXPECT_EQ(of(pic("pic_gm6").commands(), Op::line, QBColor(11)).size(), 3u);
    // A fourth point typed into the grid: drawn before any store.
    tqr::grid::Input_grid& g = *s->screen3->OFLG_Jbk;
    g.CellText(4, 1, QStringLiteral("4"));
    g.CellText(4, 2, QStringLiteral("0"));
    s->screen3->OFLG_Jbk_Changed();
    EXPECT_EQ(of(pic("pic_gm6").commands(), Op::line, QBColor(11)).size(), 4u);
    EXPECT_EQ(inp().Jbk_n, 3);
}

TEST_F(Figures_on_screens, LoadDiagramFromTheLoadGridAlsoOnAFailedCheck) {
    Project p = record();
    p.inp.Level = {3.0, 1.5, -5.0, -8.0, -10.0, 0.0};
    p.inp.Tide_case = {0, 1, 3, 3, 0};
    load(2, p);
    screens::Direct_loads& dl = *s->direct_loads;
    tqr::grid::Input_grid& g = *dl.GridofGPow;
    const char* cells[4] = {"2.5", "20", "2.0", "10"};
    for (int c = 1; c <= 4; ++c) g.CellText(1, c, QString::fromUtf8(cells[c - 1]));
    dl.GridofGPow_Changed(0);
    const auto loads = of(pic("pic_gm3").commands(), Op::line, QBColor(11));
    ASSERT_GE(loads.size(), 2u);
    // hand: qmax 20 < 100 -> 36 twips per kN/m2: 20 x 36 = 720 twips.
    EXPECT_DOUBLE_EQ(loads[0].x2 - loads[0].x1, 720);
    // A reversed range fails the check: the picture is not blacked out but
    // shows the structure and the row as it stands (from 2.5 down to 2.8),
    // where the engineer sees it.
    g.CellText(1, 3, QStringLiteral("2.8"));
    dl.GridofGPow_Changed(0);
    EXPECT_GT(of(pic("pic_gm3").commands(), Op::line, QBColor(15)).size(), 4u);
    const auto reversed = of(pic("pic_gm3").commands(), Op::line, QBColor(11));
    ASSERT_GE(reversed.size(), 2u);
    EXPECT_DOUBLE_EQ(reversed[0].x2 - reversed[0].x1, 720);
}

TEST_F(Figures_on_screens, SchematicPaintsOnRefreshAndNewEmptiesIt) {
    Project p = record();
    s->prj = p;
    Project_input& d = s->prj.inp;
    d.Jbk_n = 4, d.Jbk_x = {0, 0, 6, 6}, d.Jbk_y = {0, 3, 3, 0};
    figures::BuildSectionOutline(section->model, d);
    section->view.Pic_width = 473, section->view.Pic_height = 385;
    figures::SectionExtents(section->view, section->model);
    figures::SectionScale(section->view);
    s->procs.pic_gm12_Refresh();
    EXPECT_EQ(of(pic("pic_gm12").commands(), Op::line, QBColor(15)).size() >= 4, true);
    window->screens.Section_clear();
    EXPECT_EQ(section->model.Sec_n, 0);
    s->procs.pic_gm12_Refresh();
    EXPECT_EQ(pic("pic_gm12").commands().size(), 1u);
}

TEST_F(Figures_on_screens, ScreenNineControlsAtTheirPlaces) {
    struct Place {
        const char* array;
        int16_t index;
        int left, top, width, height;  // twips
    };
    const Place places[] = {{"pic_gm12", 0, 1080, 660, 7095, 5775}, {"hsb_gm12", 0, 840, 660, 7575, 5775},
                            {"vsb_gm12", 0, 1080, 420, 7095, 6255}, {"opt_gm12", 0, 9540, 2160, 915, 495},
                            {"opt_gm12", 1, 9540, 2880, 915, 495},  {"cmd_gm12", 0, 9540, 3600, 915, 495}};
    for (const Place& p : places) {
        const tqr::forms::Control& c = s->form.at(p.array, p.index);
        EXPECT_EQ(c.Left(), p.left) << p.array;
        EXPECT_EQ(c.Top(), p.top) << p.array;
        // hand: 15 twips per pixel.
        EXPECT_EQ(c.widget()->size(), QSize(p.width / 15, p.height / 15)) << p.array;
    }
    EXPECT_EQ(s->form.opt("opt_gm12", 0).Caption(), QStringLiteral("拡  大"));
    EXPECT_EQ(s->form.opt("opt_gm12", 1).Caption(), QStringLiteral("縮  小"));
    EXPECT_EQ(s->form.get<tqr::forms::Command_button>("cmd_gm12", 0).Caption(), QStringLiteral("全  体"));
    EXPECT_EQ(s->form.get<tqr::forms::Command_button>("Cmd_Help", 13).Caption(), QStringLiteral("ヘルプ"));
    auto* h = qobject_cast<QScrollBar*>(s->form.at("hsb_gm12", 0).widget());
    auto* v = qobject_cast<QScrollBar*>(s->form.at("vsb_gm12", 0).widget());
    ASSERT_TRUE(h && v);
    EXPECT_EQ(h->orientation(), Qt::Horizontal);
    EXPECT_EQ(v->orientation(), Qt::Vertical);
    // The picture lies in front of both bars: made after them, so above.
    const QObjectList& order = pic("pic_gm12").widget()->parentWidget()->children();
    EXPECT_GT(order.indexOf(pic("pic_gm12").widget()), order.indexOf(h));
    EXPECT_GT(order.indexOf(pic("pic_gm12").widget()), order.indexOf(v));
}

}  // namespace
