#include <QString>

#include "Dan_draw.h"
#include "Project_input.h"
#include "Screens.h"

namespace figures {

namespace {

using tqr::forms::Picture_box;

Picture_box* picture(screens::Screens& s, const char* array, int16_t index) {
    if (!s.form.has(array, index)) return nullptr;
    return dynamic_cast<Picture_box*>(&s.form.at(array, index));
}

// The record's outline, for as long as no screen keeps a working list.
std::vector<std::array<double, 2>> record_outline(const Project& prj) {
    std::vector<std::array<double, 2>> p;
    const int n = std::clamp<int>(prj.inp.Jbk_n, 0, static_cast<int>(prj.inp.Jbk_x.size()));
    for (int i = 0; i < n; ++i) p.push_back({prj.inp.Jbk_x[i], prj.inp.Jbk_y[i]});
    return p;
}

// The levels and type from the record, the name from the load-case list;
// the rows come from the load grid once it is on the screen.
Load_diagram record_loads(screens::Screens& s) {
    Load_diagram d;
    for (int i = 0; i < 5; ++i) d.level[i] = s.prj.inp.Level[i];
    d.struct_type = s.prj.inp.Struct_type;
    if (s.form.has("Cbo_gm18", 0)) d.case_name = s.form.cbo("Cbo_gm18", 0).Text().toStdString();
    return d;
}

}  // namespace

void install_figures(screens::Screens& s, Figure_sources sources) {
    if (!sources.outline_points) sources.outline_points = [&s] { return record_outline(s.prj); };
    if (!sources.load_table) sources.load_table = [&s](int16_t) { return record_loads(s); };
    s.procs.Jobuko_draw = [&s, get = sources.outline_points] {
        Picture_box* pic = picture(s, "pic_gm6", 0);
        if (!pic) return;
        const auto pts = get();
        std::vector<double> x, y;
        for (const auto& p : pts) x.push_back(p[0]), y.push_back(p[1]);
        Jobuko_draw(*pic, static_cast<int16_t>(std::min<size_t>(pts.size(), 51)), x, y, s.prj.Font_pt, s.prj.Font_pix);
    };
    s.procs.GPow_draw = [&s, get = sources.load_table](int16_t index) {
        if (Picture_box* pic = picture(s, "pic_gm3", index)) GPow_draw(*pic, get(index));
    };
}

}  // namespace figures
