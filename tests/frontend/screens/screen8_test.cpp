// Screen 8, the other external forces: ten boxes bound directly.
#include <gtest/gtest.h>

#include "Default_input.h"
#include "real_screens.h"

namespace {

using Forces = Real_screens;

// Checks that external forces pass between the record and their text boxes without loss, and that
// edits are noticed and stored. Each test loads a project built here, reads or edits boxes,
// compares, and stores last. The record holds three forces but the screen shows two, so the third
// reveals whether storing disturbs what is not displayed.
Project forces() {
    Project p;
    p.inp = Default_input();
    Project_input& d = p.inp;
    // The trailing space in "ship " matters: the name tests rely on it surviving display and
    // comparison.
    d.Gai_name = {"ship ", "quake", "spare"};
    d.Gai_v = {1.25, -3.5, 7.0};
    d.Gai_x = {2.5, 0.75, 8.0};
    d.Gai_h = {10.125, 4.0, 9.0};
    d.Gai_y = {-1.5, 2.0, 10.0};
    return p;
}

TEST_F(Forces, BoxesShowTheRecordAndStoreItUnchanged) {
    const Project p = forces();
    load(8, p);
    EXPECT_EQ(txt("txt_gm11", 0).Text(), "ship ");
    // The two forces sit five boxes apart: Gai_v[0] is box 1 and Gai_v[1] is box 6.
    EXPECT_EQ(txt("txt_gm11", 3).Text(), "10.125");
    EXPECT_EQ(txt("txt_gm11", 6).Text(), "-3.500");
    EXPECT_EQ(txt("txt_gm11", 9).Text(), "2.000");
    EXPECT_FALSE(changed(8));
    s->Screen_store(8);
    // Whole arrays are compared, so the undisplayed third element is covered too.
    EXPECT_EQ(inp().Gai_name, p.inp.Gai_name);
    EXPECT_EQ(inp().Gai_v, p.inp.Gai_v);
    EXPECT_EQ(inp().Gai_x, p.inp.Gai_x);
    EXPECT_EQ(inp().Gai_h, p.inp.Gai_h);
    EXPECT_EQ(inp().Gai_y, p.inp.Gai_y);
}

// hand: 1.23456 shown with "##0.000" is 1.235, which Val reads back.
TEST_F(Forces, AForceOfMoreDecimalsIsAChangeAndStoresAsShown) {
    Project p = forces();
    p.inp.Gai_v[0] = 1.23456;
    load(8, p);
    EXPECT_EQ(txt("txt_gm11", 1).Text(), "1.235");
    EXPECT_TRUE(changed(8));
    s->Screen_store(8);
    EXPECT_EQ(inp().Gai_v[0], 1.235);
    EXPECT_EQ(inp().Gai_v[2], 7.0);  // element 2 is not on the screen
}

TEST_F(Forces, NamesCompareExactly) {
    load(8, forces());
    txt("txt_gm11", 0).setText("ship");
    EXPECT_TRUE(changed(8));
    txt("txt_gm11", 0).setText("Ship ");
    EXPECT_TRUE(changed(8));
    // Nothing was stored in between, so typing the loaded name again clears the difference.
    txt("txt_gm11", 0).setText("ship ");
    EXPECT_FALSE(changed(8));
}

TEST_F(Forces, DisabledPositionsAreBoundLikeTheOthers) {
    // Disabled before loading, the boxes must still be filled, compared and stored.
    s->procs.Gai_x_Enabled(false);
    EXPECT_FALSE(txt("txt_gm11", 2).Enabled());
    EXPECT_FALSE(txt("txt_gm11", 7).Enabled());
    EXPECT_FALSE(s->form.lbl("lbl_gm11", 15).Enabled());
    load(8, forces());
    EXPECT_EQ(txt("txt_gm11", 7).Text(), "0.750");
    txt("txt_gm11", 7).setText("1.5");
    EXPECT_TRUE(changed(8));
    s->Screen_store(8);
    EXPECT_EQ(inp().Gai_x[1], 1.5);
    s->procs.Gai_x_Enabled(true);
    EXPECT_TRUE(txt("txt_gm11", 2).Enabled());
}

TEST_F(Forces, LoadRefreshesTheDirectLoadRangeHint) {
    Project p = forces();
    p.inp.Struct_type = 1;
    p.inp.Doso_data[0].Doso_elev[0] = -9.5;
    // Set before loading, because the hint takes its upper limit from this box and its lower one
    // from the first layer top, -9.5 shown as -9.500.
    txt("txt_gm1", 1).setText("3.000");
    load(8, p);
    EXPECT_EQ(s->form.lbl("Lbl_gm18", 0).Caption(), QStringLiteral("3.000 m ～ -9.500 m の範囲内で設定して下さい"));
    EXPECT_EQ(s->form.fra("fra_gm11", 8).Caption(), QStringLiteral("作用する荷重"));
}

}  // namespace
