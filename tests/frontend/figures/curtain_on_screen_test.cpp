// The curtain-wall figure on screen 4: selecting inner tab 1 draws what the
// shape options and boxes hold at that moment, unsaved edits included.
#include <gtest/gtest.h>

#include "../screens/real_screens.h"
#include "Dan_draw.h"
#include "Default_input.h"
#include "Picture_box.h"
#include "figures_fixture.h"

using namespace figures_test;
using tqr::forms::Picture_box;
using tqr::forms::QBColor;

namespace {

struct Curtain_on_screen : Real_screens {
    std::shared_ptr<figures::Section_state> section = figures::install_figures(*s);
    Picture_box& pic() { return s->form.get<Picture_box>("pic_gm13", 0); }
    std::vector<std::string> labels() {
        std::vector<std::string> r;
        for (const Draw_command& d : of(pic().commands(), Op::print, QBColor(15))) r.push_back(d.text);
        return r;
    }
    void show_screen_4() {
        s->prj.inp = Default_input();
        s->prj.Ver_num = 10110;
        s->prj.Font_pt = 9, s->prj.Font_pix = 12;
        s->Toolbar2_ButtonClick(4);
    }
};

TEST_F(Curtain_on_screen, InnerTabOneDrawsTheBoxesAsTheyStand) {
    show_screen_4();
    EXPECT_TRUE(labels().empty());  // tab 0 is shown: nothing drawn yet
    opt("opt_gm7", 2).setValue(true);
    txt("txt_gm7", 0).setText(QStringLiteral("1"));
    txt("txt_gm7", 2).setText(QStringLiteral("2.375"));
    ASSERT_TRUE(s->tab_gm(3).user_select(1));
    EXPECT_EQ(labels(), (std::vector<std::string>{"2.375", "1.000"}));
    EXPECT_EQ(of(pic().commands(), Op::line, QBColor(15)).size(), 4u);
    // Editing the boxes draws nothing until tab 1 is chosen again; a box
    // made empty then leaves the figure as it was.
    ASSERT_TRUE(s->tab_gm(3).user_select(0));
    txt("txt_gm7", 0).setText(QString());
    ASSERT_TRUE(s->tab_gm(3).user_select(1));
    EXPECT_EQ(labels(), (std::vector<std::string>{"2.375", "1.000"}));
    EXPECT_NE(inp().CW_dim[2], 2.375);  // the figure stored nothing
}

}  // namespace
