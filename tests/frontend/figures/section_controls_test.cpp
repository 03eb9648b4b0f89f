// Screen 9's controls on the real screens: preparing the view on entering
// the screen, the rubber band driven by mouse events on the picture, the
// whole view, the arrow strips and the status hints.
#include <gtest/gtest.h>

#include <QLabel>

#include "../screens/real_screens.h"
#include "Dan_draw.h"
#include "Default_input.h"
#include "Picture_box.h"
#include "Section_controls.h"
#include "figures_fixture.h"

using namespace figures_test;
using tqr::forms::Button_left;
using tqr::forms::Button_middle;
using tqr::forms::Button_right;
using tqr::forms::Picture_box;
using tqr::forms::QBColor;

namespace {

// A record with a complete cross-section: a 6 x 3 m superstructure on one
// vertical steel pipe.
Project_input ready_input() {
    // Fields not set below keep their defaults. The pile is 20 m long with 1 m embedded, which
    // leaves 19 m below the superstructure. The H-section sizes are 0 on purpose: a test that only
    // switches Pile_kind to 1 then has a pile without a section.
    Project_input d = Default_input();
    d.Struct_type = 0;
    d.Jbk_n = 4, d.Jbk_x = {0, 0, 6, 6}, d.Jbk_y = {0, 3, 3, 0};
    d.Level = {4.5, 1.5, -5, -8, -10, 0};
    d.Pile_rows = 1, d.Pile_kind = 0;
    d.Kui_pos = {2, 3, 0}, d.Kui_len = {20, 20, 0}, d.Kui_embed = {1, 1, 0}, d.Kui_angle = {0, 0, 0};
    d.Kui_dia = {800, 800, 0}, d.Hsec_h = {0, 0, 0}, d.Hsec_b = {0, 0, 0};
    return d;
}

// Drives the screen through its real controls and reads the results from three places: the shared
// section state, the main window's mouse fields and the picture's recorded commands. Nearly every
// test must call enter() first, because until then no model is fitted and the view's scale is 0.
struct Schematic : Real_screens {
    // The base class is constructed before this member, so s already exists here. Holding the
    // shared state lets a test see what the installed handlers change.
    std::shared_ptr<figures::Section_state> section = figures::install_figures(*s);
    figures::Section_view& view() { return section->view; }
    Picture_box& pic() { return s->form.get<Picture_box>("pic_gm12", 0); }
    tqr::forms::Scroll_bar& bar(const char* a) { return s->form.scr(a, 0); }
    frmMain& w() { return *window; }

    // The record and the font sizes must be stored before the button click, since the click
    // prepares and paints the screen from them. A second call enters the screen again over the
    // same section state, so the earlier view and model are still there.
    void enter(const Project_input& d) {
        s->prj.inp = d;
        s->prj.Font_pt = 9, s->prj.Font_pix = 12;
        s->Toolbar2_ButtonClick(9);
    }
    void down(int16_t button, double x, double y) { pic().mouse_down(button, 0, x, y); }
    // Passes 0 as the button: the band follows the mouse between two clicks, not while a button is
    // held.
    void move(double x, double y) { pic().mouse_move(0, 0, x, y); }
    // A repaint begins with a clearing that restarts the recorded commands, so this returns only
    // the boxes drawn since the last repaint. The const_cast is needed because pic() is not const;
    // the commands are only read.
    std::vector<Draw_command> boxes() const {
        std::vector<Draw_command> r;
        for (const Draw_command& d : const_cast<Schematic*>(this)->pic().commands())
            if (d.op == Op::box) r.push_back(d);
        return r;
    }
    // A copy of the view's numbers, so that a later zoom or pan cannot change the values a test
    // compares with.
    struct Window {
        double xmin, xmax, ymin, ymax, scale;
    };
    Window window_now() {
        const auto& v = view();
        return {v.View_xmin, v.View_xmax, v.View_ymin, v.View_ymax, v.View_scale};
    }
    // Compares to within a few units in the last place. A view that was merely panned back may
    // miss this by rounding, which is why the pan test uses a tolerance instead.
    static void expect_same(const Window& a, const Window& b, const char* what) {
        EXPECT_DOUBLE_EQ(a.xmin, b.xmin) << what;
        EXPECT_DOUBLE_EQ(a.xmax, b.xmax) << what;
        EXPECT_DOUBLE_EQ(a.ymin, b.ymin) << what;
        EXPECT_DOUBLE_EQ(a.ymax, b.ymax) << what;
        EXPECT_DOUBLE_EQ(a.scale, b.scale) << what;
    }
};

// Each case makes one change to a complete record. Several stand on either side of a limit: an
// angle of -90 is refused and -89.9 accepted, a length of 1 equals the embedment and leaves 0 m of
// pile, and a rear row of length 0 matters only when Pile_rows is 2.
TEST(SectionReady, EveryPileRowInUseNeedsItsGeometry) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(Project_input&);
        bool ready;
    };
    const Case cases[] = {
        {"complete", [](Project_input&) {}, true},
        {"no outline", [](Project_input& d) { d.Jbk_n = 0; }, false},
        {"position 0", [](Project_input& d) { d.Kui_pos[0] = 0; }, false},
        {"length 0", [](Project_input& d) { d.Kui_len[0] = 0; }, false},
        {"embedment 0", [](Project_input& d) { d.Kui_embed[0] = 0; }, false},
        {"steel pipe of diameter 0", [](Project_input& d) { d.Kui_dia[0] = 0; }, false},
        {"H-section of height and width 0", [](Project_input& d) { d.Pile_kind = 1; }, false},
        {"H-section with a width only", [](Project_input& d) { d.Pile_kind = 1, d.Hsec_b[0] = 300; }, true},
        {"nothing below the embedment", [](Project_input& d) { d.Kui_len[0] = 1; }, false},
        {"flat to the right", [](Project_input& d) { d.Kui_angle[0] = 90; }, false},
        {"flat to the left", [](Project_input& d) { d.Kui_angle[0] = -90; }, false},
        {"steep batter", [](Project_input& d) { d.Kui_angle[0] = -89.9; }, true},
        {"rear row in use without length", [](Project_input& d) { d.Pile_rows = 2, d.Kui_len[1] = 0; }, false},
        {"rear row not in use", [](Project_input& d) { d.Kui_len[1] = 0; }, true},
        {"rear row complete", [](Project_input& d) { d.Pile_rows = 2; }, true},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so that the changes do not add up.
        Project_input d = ready_input();
        c.change(d);
        EXPECT_EQ(figures::section_ready(d), c.ready) << c.what;
    }
}

TEST(SectionReady, PictureSizesRoundHalvesToEven) {
    // 472.5 and 473.5 both lie midway between two integers; each goes to its even neighbour, 472
    // and 474. A size too large for int16_t stops at 32767.
    EXPECT_EQ(figures::picture_size(472.5), 472);
    EXPECT_EQ(figures::picture_size(473.5), 474);
    EXPECT_EQ(figures::picture_size(1e9), 32767);
}

TEST_F(Schematic, EnteringScreenNineFitsTheModelOrKeepsTheView) {
    enter(ready_input());
    ASSERT_GT(section->model.Sec_n, 0);
    // hand: 7095 x 5775 twips at 15 twips per pixel.
    EXPECT_EQ(view().Pic_width, 473);
    EXPECT_EQ(view().Pic_height, 385);
    ASSERT_GT(view().View_scale, 0);
    EXPECT_FALSE(of(pic().commands(), Op::line, QBColor(15)).empty());
    // -1 in both fields means that no zoom mode is chosen, so clicks on the picture have no effect
    // yet.
    EXPECT_EQ(w().Mouse_sw, -1);
    EXPECT_EQ(w().Disp_mode, -1);

    // An incomplete input builds nothing: the view keeps its content.
    const Window before = window_now();
    const int16_t segments = section->model.Sec_n;
    Project_input bad = ready_input();
    bad.Kui_embed[0] = 0;
    enter(bad);
    EXPECT_EQ(section->model.Sec_n, segments);
    expect_same(window_now(), before, "incomplete input");
    EXPECT_FALSE(of(pic().commands(), Op::line, QBColor(15)).empty());

    // After another document was opened the same input shows nothing.
    w().screens.Section_clear();
    // The same refused input kept the old drawing above. Now only the clearing is recorded, which
    // shows that the drawing came from the stored model and not from this record.
    enter(bad);
    ASSERT_EQ(pic().commands().size(), 1u);
    EXPECT_EQ(pic().commands()[0].op, Op::cls);
}

// Follows Mouse_sw through its states: -1 without a mode, 0 with a mode but no band, 1 while a
// band is open. The first left click fixes one corner, moves redraw the band, and the second left
// click zooms and returns to 0.
TEST_F(Schematic, RubberBandZoomsIntoItsRectangle) {
    enter(ready_input());
    // No mode yet: clicks do nothing.
    down(Button_left, 100, 100);
    move(200, 200);
    down(Button_left, 200, 200);
    EXPECT_EQ(w().Mouse_sw, -1);
    EXPECT_TRUE(boxes().empty());

    opt("opt_gm12", 0).setValue(true);
    EXPECT_EQ(w().Disp_mode, 0);
    down(Button_left, 100, 80);
    EXPECT_EQ(w().Mouse_sw, 1);
    EXPECT_TRUE(boxes().empty());  // nothing drawn on opening
    move(100, 80);
    EXPECT_TRUE(boxes().empty());  // no change of position: nothing
    move(300, 250);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].mode, tqr::forms::Mode_xor_pen);
    EXPECT_EQ(boxes()[0].color, QBColor(15));
    EXPECT_DOUBLE_EQ(boxes()[0].x2, 300);
    // The band is drawn with the xor pen, so drawing it again at the same place would erase it. A
    // move without a change of position must therefore record nothing.
    move(300, 250);
    EXPECT_EQ(boxes().size(), 1u);
    down(Button_middle, 300, 250);  // kept
    EXPECT_EQ(w().Mouse_sw, 1);

    double x1, y1, x2, y2;
    // Both corners are converted to metres before the closing click, because that click changes
    // the view used for the conversion.
    figures::ScreenToWorld(view(), 100, 80, x1, y1);
    figures::ScreenToWorld(view(), 300, 250, x2, y2);
    const double old_scale = view().View_scale;
    down(Button_left, 300, 250);
    EXPECT_EQ(w().Mouse_sw, 0);
    EXPECT_EQ(w().Disp_mode, 0);  // the mode stays
    // The window is the band about its centre, enlarged.
    EXPECT_NEAR((view().View_xmin + view().View_xmax) / 2, (x1 + x2) / 2, 1e-9);
    EXPECT_NEAR((view().View_ymin + view().View_ymax) / 2, (y1 + y2) / 2, 1e-9);
    // The band is 200 x 170 pixels in a picture of 473 x 385, smaller both ways, so fitting it
    // must raise the scale.
    EXPECT_GT(view().View_scale, old_scale);
    EXPECT_TRUE(boxes().empty());  // the repaint wiped the band
}

TEST_F(Schematic, RightClickCancelsWithoutATrace) {
    enter(ready_input());
    opt("opt_gm12", 0).setValue(true);
    const Window before = window_now();
    down(Button_right, 50, 50);  // no band: nothing
    EXPECT_EQ(w().Mouse_sw, 0);
    // The tests for a trace compare pixels, not commands: a band erased by a second xor stays in
    // the recorded commands but leaves the image as it was.
    const QImage clean = pic().image();
    for (auto corner : {std::pair{120.0, 90.0}, std::pair{250.0, 300.0}}) {
        down(Button_left, 60, 40);
        move(corner.first, corner.second);
        // The second move makes the handler erase one band and draw another before the cancel, so
        // a leftover from either step would show in the image.
        move(corner.first + 7, corner.second - 3);
        down(Button_right, corner.first + 7, corner.second - 3);
        EXPECT_EQ(w().Mouse_sw, 0);
        EXPECT_TRUE(pic().image() == clean);
    }
    // Opened and cancelled at once: no dot left at the corner.
    down(Button_left, 60, 40);
    // No move came in between, so no band was drawn. An erasing xor here would draw a dot instead
    // of removing one.
    down(Button_right, 60, 40);
    EXPECT_TRUE(pic().image() == clean);
    expect_same(window_now(), before, "cancelled");
}

TEST_F(Schematic, BandTooSmallToZoomLeavesNoTrace) {
    enter(ready_input());
    const QImage clean = pic().image();
    for (int16_t mode : {0, 1}) {
        opt("opt_gm12", mode).setValue(true);
        const Window before = window_now();
        // A band of no width: below both limits.
        down(Button_left, 100, 100);
        move(100, 104);
        // The band is 0 pixels wide and 4 high. The closing click must still erase it although the
        // window does not change, as no repaint would wipe it.
        down(Button_left, 100, 104);
        EXPECT_TRUE(pic().image() == clean) << mode;
        expect_same(window_now(), before, "too small");
    }
}

TEST_F(Schematic, WholeViewDropsBandAndModeAndRepeats) {
    enter(ready_input());
    // Taken before any zoom. The button must come back to exactly these numbers from a zoomed view
    // with a band open, and again when the whole view is already shown.
    const Window fitted = window_now();
    opt("opt_gm12", 0).setValue(true);
    down(Button_left, 100, 100);
    move(300, 300);
    down(Button_left, 300, 300);  // zoomed
    down(Button_left, 50, 50);
    move(150, 120);  // a band open
    s->form.cmd("cmd_gm12", 0).press();
    EXPECT_EQ(w().Mouse_sw, -1);
    EXPECT_EQ(w().Disp_mode, -1);
    EXPECT_FALSE(opt("opt_gm12", 0).Value());
    EXPECT_FALSE(opt("opt_gm12", 1).Value());
    EXPECT_TRUE(boxes().empty());
    expect_same(window_now(), fitted, "whole view");
    s->form.cmd("cmd_gm12", 0).press();
    expect_same(window_now(), fitted, "whole view twice");
    // The mode is gone: a click does nothing now.
    down(Button_left, 50, 50);
    EXPECT_EQ(w().Mouse_sw, -1);
}

TEST_F(Schematic, ArrowStripsPanTenPixelsAndRestAtZero) {
    int changes = 0;
    for (const char* a : {"hsb_gm12", "vsb_gm12"}) {
        auto inner = s->form.on(a).Change;
        // Wraps the installed handler to count its calls. The old handler is captured by value,
        // because its slot is overwritten here. The handler sets the strip back to 0, which raises
        // Change once more inside the first call, so one step counts as 2.
        s->form.on(a).Change = [inner, &changes](int16_t i) { ++changes, inner(i); };
    }
    // Before any fit: only back to 0.
    bar("hsb_gm12").setValue(10);
    EXPECT_EQ(bar("hsb_gm12").Value(), 0);
    // With a scale of 0 a pan of 10 pixels has no length in metres (10 / 0), so the view must stay
    // untouched.
    EXPECT_EQ(view().View_scale, 0);

    enter(ready_input());
    EXPECT_EQ(bar("hsb_gm12").Min(), -100);
    EXPECT_EQ(bar("hsb_gm12").Max(), 100);
    EXPECT_EQ(bar("vsb_gm12").SmallChange(), 10);
    EXPECT_EQ(bar("vsb_gm12").LargeChange(), 10);
    const Window start = window_now();
    const double step = 10 / start.scale;  // 10 pixels in metres
    struct Case {
        const char* bar;
        int value;
        double dx, dy;  // window moves by these steps
    };
    // The right strip shows more to the right, the lower strip lower down.
    const Case cases[] = {{"hsb_gm12", 10, 1, 0}, {"hsb_gm12", -10, -1, 0}, {"vsb_gm12", 10, 0, -1},
                          {"vsb_gm12", -10, 0, 1}};
    for (const Case& c : cases) {
        const Window before = window_now();
        changes = 0;
        bar(c.bar).setValue(c.value);
        EXPECT_EQ(changes, 2) << c.bar << c.value;  // the pan, then the nested call at 0
        EXPECT_EQ(bar(c.bar).Value(), 0);
        EXPECT_NEAR(view().View_xmin - before.xmin, c.dx * step, 1e-9) << c.bar << c.value;
        EXPECT_NEAR(view().View_ymax - before.ymax, c.dy * step, 1e-9) << c.bar << c.value;
    }
    // Opposite pans restore the window.
    EXPECT_NEAR(view().View_xmin, start.xmin, 1e-9);
    EXPECT_NEAR(view().View_ymin, start.ymin, 1e-9);
}

TEST_F(Schematic, PanWithAnOpenBandKeepsItsFirstCornerOnTheDrawing) {
    enter(ready_input());
    opt("opt_gm12", 0).setValue(true);
    down(Button_left, 120, 100);
    move(260, 220);
    double kx, ky;
    // The corner's place in metres is taken before the pan and converted back after it; the stored
    // pixel corner must equal that result exactly.
    figures::ScreenToWorld(view(), 120, 100, kx, ky);
    bar("hsb_gm12").setValue(10);
    // The drawing moved 10 pixels left, and the corner with it.
    double px, py;
    figures::WorldToScreen(view(), kx, ky, px, py);
    EXPECT_EQ(w().Mouse_xa, px);
    EXPECT_EQ(w().Mouse_ya, py);
    // 120 - 10 = 110, with one pixel allowed for rounding to whole pixels.
    EXPECT_NEAR(w().Mouse_xa, 110, 1);
    EXPECT_EQ(w().Mouse_xb, 260);  // the mouse corner stays
    // The pan's repaint wiped the earlier band, so the single box is the one drawn afresh, from
    // the moved corner to the unmoved mouse position.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].mode, tqr::forms::Mode_copy_pen);
    EXPECT_DOUBLE_EQ(boxes()[0].x1, w().Mouse_xa);
    EXPECT_DOUBLE_EQ(boxes()[0].x2, 260);
    // The next move removes it and draws the band anew.
    move(270, 230);
    // The pan's box, then an xor box over the same corners to remove it, then the new band to 270.
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[1].mode, tqr::forms::Mode_xor_pen);
    EXPECT_DOUBLE_EQ(boxes()[1].x2, 260);
    EXPECT_DOUBLE_EQ(boxes()[2].x2, 270);
}

TEST_F(Schematic, StatusHintsOfTheButtons) {
    enter(ready_input());
    QLabel* panel = w().StatusBar1_panel1;
    ASSERT_NE(panel, nullptr);
    // Passing over a button raises its MouseMove without a button pressed.
    EXPECT_TRUE(s->form.at("cmd_gm12", 0).widget()->hasMouseTracking());
    EXPECT_TRUE(s->form.at("opt_gm12", 1).widget()->hasMouseTracking());
    s->form.on("cmd_gm12").MouseMove(0);
    EXPECT_EQ(panel->text(), QStringLiteral("断面全体を表示します"));
    s->form.on("opt_gm12").MouseMove(0);
    EXPECT_EQ(panel->text(), QStringLiteral("指定領域を拡大します"));
    s->form.on("opt_gm12").MouseMove(1);
    EXPECT_EQ(panel->text(), QStringLiteral("指定領域に縮小します"));
    // Index 2 gets the same hint as index 1.
    s->form.on("opt_gm12").MouseMove(2);
    EXPECT_EQ(panel->text(), QStringLiteral("指定領域に縮小します"));
}

// A refused entry's sentence outlasts the buttons' hints.
TEST_F(Schematic, StatusHintsLeaveARefusal) {
    enter(ready_input());
    QLabel* panel = w().StatusBar1_panel1;
    ASSERT_NE(panel, nullptr);
    // The refusal is set after entering the screen and before the hints, so the handlers find it
    // standing and must leave it.
    s->form.runtime().status_refusal(QStringLiteral("数値を入力して下さい"));
    s->form.on("cmd_gm12").MouseMove(0);
    s->form.on("opt_gm12").MouseMove(1);
    EXPECT_EQ(panel->text(), QStringLiteral("数値を入力して下さい"));
}

TEST_F(Schematic, ClicksMovesAndPansInAnyOrderStayInThePicture) {
    enter(ready_input());
    opt("opt_gm12", 1).setValue(true);
    const QSize size = pic().image().size();
    // The left edge, the last column of a picture 473 wide, a place left of it, one far outside,
    // and a half pixel.
    const double xs[] = {0, 472, -5, 1e6, 236.5};
    for (int round = 0; round < 3; ++round) {
        for (double x : xs) {
            down(Button_left, x, x / 2);
            move(x + 3, 400);
            // Rounds 0 and 2 pan sideways and round 1 pans vertically, each between two moves, so
            // a pan can meet an open band.
            bar(round % 2 ? "vsb_gm12" : "hsb_gm12").setValue(round % 2 ? -10 : 10);
            move(x, 0);
            down(round == 1 ? Button_right : Button_left, x + 50, x);
        }
    }
    EXPECT_EQ(pic().image().size(), size);
    // A band without width or height, or one far outside, could turn the scale into infinity or
    // NaN, and every later conversion would carry it on.
    EXPECT_TRUE(std::isfinite(view().View_scale));
}

}  // namespace
