/*
 * Connects the input screens' picture boxes and procedure hooks to the code that draws the
 * figures. install_figures fills in missing data sources, then sets the hooks. The outline, load
 * and curtain hooks gather their data anew at each call, while the schematic paints from a
 * Section_state shared with its controls and the caller. The hooks keep the screens by reference,
 * so the screens must outlive them.
 */
#include <QString>

#include "Cp932_text.h"
#include "Curtain_draw.h"
#include "Section_controls.h"
#include "Dan_draw.h"
#include "Input_grid.h"
#include "Project_input.h"
#include "Screens.h"
#include "frmMain.h"
#include "screen2/Direct_loads.h"
#include "screen3/Screen3.h"

namespace figures {

namespace {

using tqr::forms::Picture_box;

// The schematic's fixed font size, points.
constexpr double Section_font_pt = 9;

// Null when the control does not exist or is not a Picture_box; callers then draw or install
// nothing.
Picture_box* picture(screens::Screens& s, const char* array, int16_t index) {
    if (!s.form.has(array, index)) return nullptr;
    return dynamic_cast<Picture_box*>(&s.form.at(array, index));
}

// Screen 3's working point list, which its grid keeps up to date.
std::vector<std::array<double, 2>> screen_outline(const screens::Screens& s) {
    std::vector<std::array<double, 2>> p;
    if (!s.screen3) return p;
    const screens::Screen3& w = *s.screen3;
    // The count is held to 0 up to the array's size, so a count of -1 gives an empty outline.
    const int n = std::clamp<int>(w.Wk_jbk_n, 0, static_cast<int>(w.Wk_jbk_x.size()));
    for (int i = 0; i < n; ++i) p.push_back({w.Wk_jbk_x[i], w.Wk_jbk_y[i]});
    return p;
}

void install_section(screens::Screens& s, const std::shared_ptr<Section_state>& state) {
    Picture_box* pic = picture(s, "pic_gm12", 0);
    if (!pic) return;
    pic->setBackColor(QColor(0, 0, 0));
    pic->setFontSize(Section_font_pt);
    pic->Paint = [pic, state, &s](int16_t) {
        PaintSection(*pic, state->model, state->view, s.prj.inp, s.prj.Font_pix);
    };
    // Paint owns the state, so this callback, stored inside the state, captures only the picture;
    // capturing the state would make it own itself.
    state->view.repaint = [pic] { pic->Refresh(); };
    s.procs.pic_gm12_Refresh = [pic] { pic->Refresh(); };
}

// The curtain-wall figure on pic_gm13, in pixels with the figure font at 9
// points, whose labels the width rule measures by Font_pix.
void install_curtain(screens::Screens& s) {
    Picture_box* pic = picture(s, "pic_gm13", 0);
    if (!pic) return;
    pic->setBackColor(QColor(0, 0, 0));
    pic->setForeColor(tqr::forms::QBColor(15));
    pic->setFontSize(Section_font_pt);
    s.procs.Curtain_draw = [pic, &s] { Curtain_draw(*pic, curtain_input(s), s.prj.Font_pix); };
}

}  // namespace

Load_diagram screen_loads(screens::Screens& s) {
    Load_diagram d;
    for (int i = 0; i < 5; ++i) d.level[i] = s.prj.inp.Level[i];
    d.struct_type = s.prj.inp.Struct_type;
    if (s.form.has("Cbo_gm18", 0)) d.case_name = s.form.cbo("Cbo_gm18", 0).Text().toStdString();
    // Without the grid the diagram still carries levels and case name, only no rows.
    if (!s.direct_loads || !s.direct_loads->GridofGPow) return d;
    // The cells as the table check has just read them.
    const tqr::grid::Input_grid& g = *s.direct_loads->GridofGPow;
    // Row 0 and column 0 are skipped: cell (1, 1) becomes element 0 of the first row. Text that
    // CP932 cannot hold becomes an empty string.
    for (int r = 1; r < g.Rows(); ++r) {
        Load_row row;
        for (int c = 1; c <= 4; ++c) row[c - 1] = tqr::forms::to_cp932(g.CellText(r, c)).value_or(std::string());
        d.rows.push_back(row);
    }
    return d;
}

std::shared_ptr<Section_state> install_figures(screens::Screens& s, Figure_sources sources) {
    // Only an empty source gets the default, so a caller can supply its own data.
    if (!sources.outline_points) sources.outline_points = [&s] { return screen_outline(s); };
    if (!sources.load_table) sources.load_table = [&s](int16_t) { return screen_loads(s); };
    s.procs.Jobuko_draw = [&s, get = sources.outline_points] {
        Picture_box* pic = picture(s, "pic_gm6", 0);
        if (!pic) return;
        const auto pts = get();
        std::vector<double> x, y;
        for (const auto& p : pts) x.push_back(p[0]), y.push_back(p[1]);
        // The count is capped while still a size_t, before it narrows; x and y keep all points.
        Jobuko_draw(*pic, static_cast<int16_t>(std::min<size_t>(pts.size(), Max_jbk_points)), x, y, s.prj.Font_pt,
                    s.prj.Font_pix);
    };
    s.procs.GPow_draw = [&s, get = sources.load_table](int16_t index) {
        if (Picture_box* pic = picture(s, "pic_gm3", index)) GPow_draw(*pic, get(index));
    };
    install_curtain(s);
    auto state = std::make_shared<Section_state>();
    install_section(s, state);
    install_section_controls(s, state);
    // Only the two counts are reset; no repaint is requested here.
    s.win.screens.Section_clear = [state] { state->model.Sec_np = state->model.Sec_n = 0; };
    return state;
}

}  // namespace figures
