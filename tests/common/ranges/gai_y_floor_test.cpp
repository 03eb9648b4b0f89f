// The lowest position of the horizontal other external force: the pile
// methods put it into the superstructure's equilibrium, which only the
// superstructure and the curtain plate hanging from it carry (a force below
// the plate bottom would give the head a couple F·a that no member has);
// the sheet-pile methods load the wall above its ground only. The rule
// itself, and the input checks that apply it to a document.
#include <gtest/gtest.h>

#include <string>

#include "CheckInputs.h"
#include "File_io.h"
#include "Gai_y_floor.h"
#include "recording_hooks.h"
#include "test_support.h"

namespace {

using Input_ranges::Gai_y_error;
using Input_ranges::Gai_y_floor;
using Input_ranges::Gai_y_levels;

// Superstructure bottom +2.0, plate bottom -3.0, ground -4.5 (KURODA).
Gai_y_levels levels(bool sheet, double plate = -3.0) {
    Gai_y_levels lv;
    lv.sheet_pile_method = sheet;
    lv.super_bottom = 2.0;
    lv.plate_bottom = plate;
    lv.ground = -4.5;
    return lv;
}

TEST(GaiYFloor, TheLowestPositionByMethodAndPlate) {
    struct Case {
        const char* what;
        Gai_y_levels lv;
        double y, h;
        bool refused;
    };
    const Case cases[] = {
        {"on the plate", levels(false), -2.0, 100.0, false},
        {"at the plate bottom", levels(false), -3.0, 100.0, false},
        {"within the calculation input's millimetre", levels(false), -3.0004, 100.0, false},
        {"a millimetre below the plate", levels(false), -3.001, 100.0, true},
        {"below the plate, near the sea bed", levels(false), -3.846, 100.0, true},
        {"below the pile tip", levels(false), -30.0, -100.0, true},
        {"no horizontal force: its position is not used", levels(false), -30.0, 0.0, false},
        {"no plate: the superstructure bottom", levels(false, 2.0), 1.0, 100.0, true},
        {"no plate: at the superstructure bottom", levels(false, 2.0), 2.0, 100.0, false},
        {"a plate bottom above the superstructure bottom is no plate", levels(false, 2.5), 1.0, 100.0, true},
        {"sheet piles: between the plate and the ground", levels(true), -3.846, 100.0, false},
        {"sheet piles: at the ground", levels(true), -4.5, 100.0, false},
        {"sheet piles: below the ground", levels(true), -4.6, 100.0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!Gai_y_error(c.y, c.h, c.lv).empty(), c.refused) << c.what;
    }
    EXPECT_DOUBLE_EQ(Gai_y_floor(levels(false)).level, -3.0);
    EXPECT_EQ(std::string(Gai_y_floor(levels(false)).name), "カーテン版下端");
    EXPECT_EQ(std::string(Gai_y_floor(levels(false, 2.0)).name), "上部工下面");
    EXPECT_DOUBLE_EQ(Gai_y_floor(levels(true)).level, -4.5);
}

TEST(GaiYFloor, TheMessagePointsToTheDirectLoads) {
    EXPECT_EQ(Gai_y_error(-3.846, 100.0, levels(false)),
              "水平力の作用位置 Y -3.846 m がカーテン版下端 -3.000 m より下にあります。その下には外力を上部工に伝える部材が"
              "ありません。杭に作用する荷重は波条件－直接入力の荷重（作用位置と荷重強度）で与えて下さい");
    EXPECT_EQ(Gai_y_error(-30.0, 100.0, levels(true)),
              "水平力の作用位置 Y -30.000 m が地盤面（前面の土層最上限） -4.500 m より下にあります。矢板の計算方法は地盤面より"
              "下に作用する外力を扱えません。地盤面より上で矢板に作用する荷重は波条件－直接入力の荷重で与えて下さい");
}

struct Check_hooks : Recording_hooks {
    int context = -1;
    void message_box_help(const std::string& text, const std::string& caption, Icon icon, const std::string&,
                          int help_context) override {
        message_box(text, caption, icon);
        context = help_context;
    }
};

// KURODA with an other external force H 100 kN/m under waves (a name and the
// force, as the pair check asks) at y: refused below its plate bottom -3.0,
// naming the screen and its fields; taken at the plate bottom.
TEST(GaiYFloor, TheInputChecksRefuseAForceBelowThePlate) {
    struct Case {
        double y;
        bool refused;
    };
    for (const Case& c : {Case{-3.846, true}, Case{-30.0, true}, Case{-3.0, false}, Case{1.0, false}}) {
        Project prj;
        prj.Doc_name = "KURODA.pxn";
        Recording_hooks read_ui;
        ASSERT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path("KURODA.pxn"), read_ui));
        prj.inp.Gai_name[0] = "係船力";
        prj.inp.Gai_h[0] = 100.0;
        prj.inp.Gai_y[0] = c.y;
        Check_hooks ui;
        EXPECT_EQ(File_io::CheckInputs(prj, ui), c.refused ? 1 : 0) << c.y;
        if (!c.refused) continue;
        ASSERT_EQ(ui.boxes.size(), 1u);
        const std::string& t = ui.boxes[0].text;
        EXPECT_EQ(t.rfind("その他外力の入力が正しくありません\r波圧時：水平力の作用位置 Y ", 0), 0u) << t;
        EXPECT_NE(t.find("カーテン版下端 -3.000 m より下にあります"), std::string::npos) << t;
        EXPECT_NE(t.find("波条件－直接入力"), std::string::npos) << t;
        EXPECT_NE(t.find("その他外力「作用位置 Y」"), std::string::npos) << t;
        EXPECT_EQ(ui.boxes[0].caption, "入力エラー");
        EXPECT_EQ(ui.context, 29);
    }
}

}  // namespace
