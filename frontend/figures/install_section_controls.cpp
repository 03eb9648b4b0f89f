/*
 * Routes the schematic's mouse, button and arrow-strip events to one Section_controls object. Each
 * hook shares ownership of it, so it lives on when the caller drops the returned pointer. The
 * screens are held by reference and must outlive the hooks.
 */
#include <QWidget>

#include <utility>

#include "Screens.h"
#include "Section_controls.h"
#include "frmMain.h"

namespace figures {

namespace {

// Small and large change are equal, so both kinds of step move the bar alike. The bar rests at 0,
// where the pan handler does nothing.
void set_pan_bar(tqr::forms::Scroll_bar& bar) {
    bar.setMin(Pan_bar_min);
    bar.setMax(Pan_bar_max);
    bar.setSmallChange(Pan_bar_step);
    bar.setLargeChange(Pan_bar_step);
    bar.setValue(0);
}

}  // namespace

// Returns null and sets no hook when the form has no schematic picture.
std::shared_ptr<Section_controls> install_section_controls(screens::Screens& s, std::shared_ptr<Section_state> st) {
    if (!s.form.has("pic_gm12", 0)) return nullptr;
    auto& pic = s.form.get<tqr::forms::Picture_box>("pic_gm12", 0);
    // The hooks hold the controls, which hold the state.
    auto p = std::make_shared<Section_controls>(Section_controls{s, *st, pic, st});
    s.procs.SetupSection = [p, &s] { SetupSection(p->st, s.prj.inp, p->pic); };
    pic.MouseDown = [p](int16_t, int16_t button, int16_t, double x, double y) { p->pic_gm12_MouseDown(button, x, y); };
    pic.MouseMove = [p](int16_t, int16_t, int16_t, double x, double y) { p->pic_gm12_MouseMove(x, y); };
    // The hints come as the mouse passes over the buttons, pressed or not.
    for (auto [array, index] : {std::pair{"cmd_gm12", 0}, std::pair{"opt_gm12", 0}, std::pair{"opt_gm12", 1}})
        if (s.form.has(array, static_cast<int16_t>(index)))
            s.form.at(array, static_cast<int16_t>(index)).widget()->setMouseTracking(true);
    s.form.on("cmd_gm12").Click = [p](int16_t) { p->cmd_gm12_Click(); };
    s.form.on("cmd_gm12").MouseMove = [p](int16_t) { p->cmd_gm12_MouseMove(); };
    s.form.on("opt_gm12").Click = [p](int16_t i) { p->opt_gm12_Click(i); };
    s.form.on("opt_gm12").MouseMove = [p](int16_t i) { p->opt_gm12_MouseMove(i); };
    // The bars are set up before their Change hooks below, so this first reset to 0 does not reach
    // those handlers.
    if (s.form.has("hsb_gm12", 0)) set_pan_bar(s.form.scr("hsb_gm12", 0));
    if (s.form.has("vsb_gm12", 0)) set_pan_bar(s.form.scr("vsb_gm12", 0));
    s.form.on("hsb_gm12").Change = [p](int16_t) { p->hsb_gm12_Change(); };
    s.form.on("vsb_gm12").Change = [p](int16_t) { p->vsb_gm12_Change(); };
    return p;
}

}  // namespace figures
