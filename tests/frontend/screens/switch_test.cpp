// The screen switch, the inner-tab rule and the binding frame with
// recording doubles for the screens' branches and the figure procedures.
#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Form_driver.h"
#include "screens_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so a test begins with a window that is built but
// not loaded. start() loads it and empties the log.
struct ScreenSwitch : ::testing::Test, Screens_fixture {
    tqr::forms::Frame& fra(const char* a, int16_t i) { return s->form.fra(a, i); }
    // Only screen n shown and enabled.
    void expect_only(int n) {
        // Control indexes start at 0 and screen numbers at 1: expect_only(5) wants tab_gm(4)
        // visible and enabled and the other eight neither.
        for (int16_t i = 0; i < 9; ++i) {
            EXPECT_EQ(s->tab_gm(i).Visible(), i == n - 1) << "tab_gm(" << i << ")";
            EXPECT_EQ(s->tab_gm(i).Enabled(), i == n - 1) << "tab_gm(" << i << ")";
        }
    }
};

TEST_F(ScreenSwitch, StartUpShowsScreen1StoringNothing) {
    // Called directly, because start() would clear the very log that is compared here.
    window->Form_Load();
    // The start-up lists of screen 5 select their first items (each a
    // change of selection), the series lists right after the fixed lists,
    // then screen 1 is loaded; the limit-state inputs shown after it get the
    // basic option rules once more.
    EXPECT_EQ(log, Lines({"cbo_gm8_Click(12)", "cbo_gm8_Click(13)", "cbo_gm8_Click(27)", "cbo_gm8_Click(15)",
                          "cbo_gm8_Click(14)", "cbo_gm8_Click(28)", "cbo_gm8_Click(16)", "cbo_gm8_Click(25)",
                          "cbo_gm8_Click(26)", "load(1) shown -1", "opt_gm1_Click(0)"}));
    EXPECT_EQ(window->prj.Cur_screen, 1);
    expect_only(1);
    // fra_gm1(4) goes with the first inner tab and fra_gm13(5) with the one at index 2;
    // InnerTabFramesAfterEachSwitchAndTabChoice sees the two change over.
    EXPECT_TRUE(fra("fra_gm1", 4).Enabled());
    EXPECT_FALSE(fra("fra_gm2", 5).Enabled());
    EXPECT_FALSE(fra("fra_gm13", 5).Enabled());
}

TEST_F(ScreenSwitch, LeavingAScreenStoresItBeforeTheNextIsLoaded) {
    start();
    window->Toolbar2_ButtonClick(2);
    log.clear();
    window->Toolbar2_ButtonClick(5);
    // Compare, store of the old screen; Cur_screen becomes 5 after the load.
    EXPECT_EQ(log, Lines({"changed(2) shown 2", "store(2) shown 2", "load(5) shown 2"}));
    EXPECT_EQ(window->prj.Cur_screen, 5);
    expect_only(5);
    EXPECT_TRUE(window->Toolbar2_buttons.at(5)->isChecked());
}

TEST_F(ScreenSwitch, NothingIsStoredFromNoScreenOrTheSchematicView) {
    start();
    window->prj.Cur_screen = -1;
    window->Toolbar2_ButtonClick(4);
    window->Toolbar2_ButtonClick(9);
    // Cur_screen is now 9, the schematic view, which has no branch to compare or store. That is
    // why the next switch logs a load alone.
    log.clear();
    window->Toolbar2_ButtonClick(2);
    EXPECT_EQ(log, Lines({"load(2) shown 9"}));
}

TEST_F(ScreenSwitch, TheShownScreensButtonStoresReloadsAndRedraws) {
    start();
    window->Toolbar2_ButtonClick(3);
    log.clear();
    // Old and new screen are both 3 here, so its compare, store and load run in that order. The
    // redraw at the end is extra: the switch from 2 to 5 above logs none.
    window->Toolbar2_ButtonClick(3);
    EXPECT_EQ(log, Lines({"changed(3) shown 3", "store(3) shown 3", "load(3) shown 3", "Jobuko_draw()"}));
    EXPECT_EQ(s->tab_gm(2).Tab(), 0);
}

TEST_F(ScreenSwitch, ComparedDifferenceSetsBothFlagsAndNoSwitchClearsThem) {
    start();
    // Cleared by hand, so that the checks below depend on the switches alone and not on what
    // start-up left.
    window->prj.Changed_calc = 0;
    window->prj.Changed_save = 0;
    window->Toolbar2_ButtonClick(2);
    window->Toolbar2_ButtonClick(3);
    // Two screens have been stored by now, but their compares returned false. A store by itself
    // does not raise the flag.
    EXPECT_EQ(window->prj.Changed_calc, 0);
    differs[3] = true;
    window->Toolbar2_ButtonClick(4);
    EXPECT_EQ(window->prj.Changed_calc, Flag_true);
    EXPECT_EQ(window->prj.Changed_save, Flag_true);
    // From here the compare finds nothing again, yet the flag has to stay up: a change made on
    // screen 3 still needs saving after the user has passed through other screens.
    differs[3] = false;
    window->Toolbar2_ButtonClick(3);
    window->Toolbar2_ButtonClick(4);
    EXPECT_EQ(window->prj.Changed_save, Flag_true);
}

TEST_F(ScreenSwitch, InnerTabFramesAfterEachSwitchAndTabChoice) {
    start();
    tqr::forms::Form_driver user(s->form);
    window->show();
    window->Toolbar2_ButtonClick(2);
    // choose_tab returns false for a tab that is not on view, as the last check of this test
    // shows, so the assertion also tells that screen 2 is up.
    ASSERT_TRUE(user.choose_tab(s->tab_gm(1), 1));
    EXPECT_FALSE(fra("fra_gm3", 2).Enabled());
    EXPECT_TRUE(fra("fra_gm3", 3).Enabled());
    // Leaving the screen and coming back puts its inner tab at 0 again. The frames must follow
    // although no tab was chosen, or the visible tab would hold a disabled frame.
    window->Toolbar2_ButtonClick(1);
    window->Toolbar2_ButtonClick(2);
    EXPECT_EQ(s->tab_gm(1).Tab(), 0);
    EXPECT_TRUE(fra("fra_gm3", 2).Enabled());
    EXPECT_FALSE(fra("fra_gm3", 3).Enabled());

    window->Toolbar2_ButtonClick(7);
    EXPECT_TRUE(fra("fra_gm10", 5).Enabled());
    EXPECT_FALSE(fra("fra_gm16", 5).Enabled());
    ASSERT_TRUE(user.choose_tab(s->tab_gm(6), 1));
    EXPECT_FALSE(fra("fra_gm10", 5).Enabled());
    EXPECT_TRUE(fra("fra_gm16", 5).Enabled());

    window->Toolbar2_ButtonClick(4);
    log.clear();
    ASSERT_TRUE(user.choose_tab(s->tab_gm(3), 1));
    // fra_gm7(3) goes with tab 0 and fra_gm15(0) with tab 2, so both are off while tab 1 is in
    // front.
    EXPECT_FALSE(fra("fra_gm7", 3).Enabled());
    EXPECT_FALSE(fra("fra_gm15", 0).Enabled());
    // The exact log also shows that this tab choice compares, stores and loads nothing; it just
    // redraws.
    EXPECT_EQ(log, Lines({"Curtain_draw()"}));
    ASSERT_TRUE(user.choose_tab(s->tab_gm(3), 2));
    EXPECT_TRUE(fra("fra_gm15", 0).Enabled());
    ASSERT_TRUE(user.choose_tab(s->tab_gm(3), 0));
    EXPECT_TRUE(fra("fra_gm7", 3).Enabled());
    EXPECT_FALSE(fra("fra_gm15", 0).Enabled());

    window->Toolbar2_ButtonClick(1);
    ASSERT_TRUE(user.choose_tab(s->tab_gm(0), 2));
    EXPECT_FALSE(fra("fra_gm1", 4).Enabled());
    EXPECT_TRUE(fra("fra_gm13", 5).Enabled());
    // Hidden screens' tabs cannot be chosen.
    EXPECT_FALSE(user.choose_tab(s->tab_gm(6), 0));
}

TEST_F(ScreenSwitch, EnteringTheSchematicViewPreparesAndRepaintsItEveryTime) {
    start();
    // The second round proves that the preparation is repeated on a later entry. Each round sets
    // another option button, 0 and then 1, so both are seen to be cleared.
    for (int round = 0; round < 2; ++round) {
        s->form.opt("opt_gm12", round).setValue(true);
        // Both values differ from the -1 expected below, so the checks cannot pass on state left
        // from before.
        window->Mouse_sw = 1;
        window->Disp_mode = 0;
        log.clear();
        window->Toolbar2_ButtonClick(9);
        EXPECT_EQ(log, Lines({"changed(1) shown 1", "store(1) shown 1", "SetupSection()", "pic_gm12.Refresh()"}));
        EXPECT_FALSE(s->form.opt("opt_gm12", 0).Value());
        EXPECT_FALSE(s->form.opt("opt_gm12", 1).Value());
        EXPECT_EQ(window->Mouse_sw, -1);
        EXPECT_EQ(window->Disp_mode, -1);
        EXPECT_EQ(window->prj.Cur_screen, 9);
        // Back to screen 1, so that the next round again begins with changed(1) and store(1).
        window->Toolbar2_ButtonClick(1);
    }
}

TEST_F(ScreenSwitch, DataMenuPressesTheButtonUnlessItsScreenIsShown) {
    start();
    window->Toolbar2_ButtonClick(6);
    log.clear();
    // Menu indexes start at 0, so index 5 means screen 6, the one shown. The menu then does
    // nothing, whereas the toolbar button of a shown screen stores and reloads it.
    window->mnuDataIn_Click(5);
    EXPECT_TRUE(log.empty());
    window->mnuDataIn_Click(6);
    EXPECT_EQ(log, Lines({"changed(6) shown 6", "store(6) shown 6", "load(7) shown 6"}));
    EXPECT_TRUE(window->Toolbar2_buttons.at(7)->isChecked());
}

TEST_F(ScreenSwitch, AScreenNumberOutsideOneToNineIsRefused) {
    start();
    log.clear();
    // The number is checked before any work: after both throws nothing is logged and screen 1 is
    // still current.
    EXPECT_THROW(s->Toolbar2_ButtonClick(0), std::out_of_range);
    EXPECT_THROW(s->Toolbar2_ButtonClick(10), std::out_of_range);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(window->prj.Cur_screen, 1);
}

TEST_F(ScreenSwitch, BindingIgnoresScreensOutsideOneToEight) {
    start();
    // Cur_screen itself takes the values -1 and 9, so these calls must return quietly instead of
    // looking for a branch.
    for (int16_t n : {-1, 0, 9, 10}) {
        s->Screen_load(n);
        s->Screen_store(n);
        s->Screen_changed(n);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(ScreenSwitch, MouseOverTheTabsClearsTheHelpLine) {
    start();
    // Some text has to be there first, since an empty panel would pass without the mouse move
    // doing anything.
    window->StatusBar1_panel1->setText(QStringLiteral("天端高"));
    s->tab_gm_MouseMove(0);
    EXPECT_TRUE(window->StatusBar1_panel1->text().isEmpty());
}

// Open while screen 5 is shown: screen 5 goes into the old record before
// the save offer, and the old controls never reach the new record.
TEST_F(ScreenSwitch, OpenStoresTheShownScreenIntoTheOldRecordOnly) {
    start();
    const std::string sample = folder.path() + "/open.pxn";
    std::filesystem::copy_file(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn", sample);
    window->Toolbar2_ButtonClick(5);
    // The double stands for a pile-spacing box holding 9.75.
    s->branch[5].store = [this] {
        log.push_back(tag("store", 5));
        // This writes to whichever record is current when the store runs. A store that ran after
        // the new document was read would leave 9.75 in it, which the check near the end would
        // catch.
        window->prj.inp.Pile_pitch = 9.75;
    };
    differs[5] = true;
    window->prj.Changed_save = 0;
    log.clear();
    // Answer and file name are queued before the click, because the menu procedure asks for both
    // while it runs.
    sink.answers.push_back(tqr::forms::Answer::no);  // the save offer: do not save
    sink.files.push_back(QString::fromStdString(sample));
    window->mnuFileOpen_Click();
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "changed(5) shown 5");
    EXPECT_EQ(log[1], "store(5) shown 5");
    // The lock of a wrong load table ends with the document it belonged to.
    EXPECT_EQ(log[2], "GPow_lock(0)");
    // Cur_screen is -1 during this load, so the switch finds no screen to store. With 5 still
    // there, the old document's controls would be written into the new record.
    EXPECT_EQ(log[3], "load(1) shown -1");
    // Counted over the whole log, because a second store could come after the four lines checked
    // above.
    EXPECT_EQ(std::count(log.begin(), log.end(), "store(5) shown 5"), 1);
    // The save offer saw the stored screen.
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_NE(window->prj.inp.Pile_pitch, 9.75);
    EXPECT_EQ(window->prj.Cur_screen, 1);
}

}  // namespace
