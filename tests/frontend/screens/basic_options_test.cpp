// The rules of the basic options: each structure combination against its
// state file (written by hand), the edge cases one by one, the nested order
// of the forced selections, repeat runs, out-of-range records and the round
// trip of the samples with the rules applied.
#include <QAction>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "File_io.h"
#include "Form_driver.h"
#include "Frontend_hooks.h"
#include "Input_grid.h"
#include "Screen1.h"
#include "basic_state.h"
#include "real_screens.h"
#include "sample_documents.h"

namespace {

std::vector<std::string> sample_paths() {
    std::vector<std::string> paths;
    for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/samples"))
        if (e.path().extension() == ".pxn") paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// The basic options by index.
enum : int16_t {
    Port = 0, Fishing_port, Allowable_stress, Limit_state, Curtain, Free_standing, One_pile, Two_piles,
    Steel_pipe, H_section
};
// The calculation methods of inner tab 2.
enum : int16_t { Displacement = 8, Chang = 9, C_type = 10, S_type = 11, Frame_calc = 12 };

struct Basic_options : Real_screens {
    tqr::forms::Form_driver driver{s->form};

    // Start-up with the template document, which shows screen 1.
    void SetUp() override { ASSERT_EQ(window->Form_Load(), frmMain::Start::shown); }

    tqr::forms::Option_button& basic(int16_t i) { return s->form.opt("opt_gm1", i); }
    tqr::forms::Option_button& method(int16_t i) { return s->form.opt("opt_gm2", i); }
    // The user's clicks, in order; each must reach a usable option.
    void choose(std::vector<int16_t> options) {
        for (int16_t i : options) ASSERT_TRUE(driver.click(basic(i))) << "opt_gm1(" << i << ")";
    }
    void choose_method(int16_t i) {
        // The method group lies on inner tab 2, whose frame the inner-tab rule enables.
        ASSERT_TRUE(driver.choose_tab(s->tab_gm(0), 1));
        ASSERT_TRUE(driver.click(method(i))) << "opt_gm2(" << i << ")";
        ASSERT_TRUE(driver.choose_tab(s->tab_gm(0), 0));
    }
    std::vector<std::string> state() const { return basic_state(*s); }
    QAction* toolbar(int n) const { return window->Toolbar2_buttons.at(n); }
    QAction* menu(int i) const { return window->mnuDataIn.at(i); }
    bool enabled(const char* a, int16_t i) const { return s->form.at(a, i).Enabled(); }
    bool visible(const char* a, int16_t i) const { return s->form.at(a, i).Visible(); }
    tqr::grid::Input_grid& grid(int i) const { return *s->screen1->OFLG_Fsk[i]; }
};

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// ---- The five structure combinations ----

struct Combination {
    const char* file;
    std::vector<int16_t> clicks;
};

struct Structure_combination : Basic_options, ::testing::WithParamInterface<Combination> {};

// From start-up with the template (a curtain type with one steel pipe pile),
// the user's clicks; the lines the rules leave alone ("not moved", the front
// grid kept) follow from that history.
TEST_P(Structure_combination, MatchesItsStateFile) {
    const Combination& c = GetParam();
    choose(c.clicks);
    const auto expected = read_state_file(std::string(TQR_FIXTURES) + "/basic_options/" + c.file + ".state");
    ASSERT_FALSE(expected.empty()) << c.file;
    const auto actual = state();
    EXPECT_EQ(state_diff(expected, actual), "");
    EXPECT_EQ(sorted(expected).size(), actual.size());
}

INSTANTIATE_TEST_SUITE_P(
    Basic, Structure_combination,
    ::testing::Values(Combination{"curtain_one_steel_asd", {Allowable_stress, Curtain, One_pile, Steel_pipe}},
                      Combination{"curtain_one_h_limit", {Limit_state, Curtain, One_pile, H_section}},
                      Combination{"curtain_two_steel_limit", {Limit_state, Curtain, Two_piles, Steel_pipe}},
                      Combination{"curtain_two_h_asd", {Allowable_stress, Curtain, Two_piles, H_section}},
                      Combination{"free_standing_limit",
                                  {Limit_state, Curtain, Two_piles, H_section, Free_standing}}),
    [](const ::testing::TestParamInfo<Combination>& info) { return std::string(info.param.file); });

TEST_P(Structure_combination, RunningTheRulesAgainChangesNothing) {
    choose(GetParam().clicks);
    const auto once = state();
    // The clicked index is not read: any element, any number of times.
    s->procs.opt_gm1_Click(0);
    EXPECT_EQ(state(), once);
    s->procs.opt_gm1_Click(7);
    EXPECT_EQ(state(), once);
}

// "港湾基準" and "漁港基準" change nothing on any screen.
TEST_P(Structure_combination, TheDesignStandardChangesNothing) {
    choose(GetParam().clicks);
    const auto before = state();
    choose({Fishing_port});
    EXPECT_EQ(state(), before);
    choose({Port});
    EXPECT_EQ(state(), before);
}

// ---- Forced selections ----

// Each handler's entry and exit, to see the nesting; the handlers are
// given back when the log ends.
struct Call_log {
    std::vector<std::string> lines;
    std::vector<std::pair<std::function<void(int16_t)>*, std::function<void(int16_t)>>> saved;
    Call_log() = default;
    Call_log(const Call_log&) = delete;
    Call_log& operator=(const Call_log&) = delete;
    ~Call_log() {
        for (auto& [handler, real] : saved) *handler = real;
    }
    void wrap(std::function<void(int16_t)>& handler, const std::string& name) {
        auto real = handler;
        saved.emplace_back(&handler, real);
        handler = [this, real, name](int16_t i) {
            const std::string call = name + "(" + std::to_string(i) + ")";
            lines.push_back(call + " begin");
            real(i);
            lines.push_back(call + " end");
        };
    }
};

TEST_F(Basic_options, FreeStandingSelectsOnePileAndSteelPipeEachNestedBeforeTheRulesGoOn) {
    choose({Limit_state, Two_piles, H_section});
    Call_log calls;
    calls.wrap(s->procs.opt_gm1_Click, "opt_gm1_Click");
    calls.wrap(s->procs.opt_gm2_Click, "opt_gm2_Click");
    calls.wrap(s->form.on("Cbo_gm11").Click, "Cbo_gm11_Click");
    choose({Free_standing});
    // "１本" raises the rules again; inside that pass "鋼管杭" raises them a
    // third time; each ends before the pass that selected it goes on.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{
                               "opt_gm1_Click(5) begin", "opt_gm1_Click(6) begin", "opt_gm1_Click(8) begin",
                               "opt_gm1_Click(8) end", "opt_gm1_Click(6) end", "opt_gm1_Click(5) end"}));
    // The record gets one steel pipe sheet pile, never an H-section pile.
    s->Screen_store(1);
    EXPECT_EQ(inp().Struct_type, 1);
    EXPECT_EQ(inp().Pile_rows, 1);
    EXPECT_EQ(inp().Pile_kind, 0);
    // No way into the curtain-wall screen.
    toolbar(4)->trigger();
    menu(3)->trigger();
    EXPECT_EQ(s->prj.Cur_screen, 1);
}

TEST_F(Basic_options, CurtainTypeTurnsTheFreeStandingMethodsToDisplacement) {
    struct Case {
        int16_t method;
        int16_t afterwards;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {Chang, Displacement,
         {"opt_gm1_Click(4) begin", "opt_gm2_Click(8) begin", "opt_gm2_Click(8) end", "opt_gm1_Click(4) end"}},
        {C_type, Displacement,
         {"opt_gm1_Click(4) begin", "opt_gm2_Click(8) begin", "opt_gm2_Click(8) end", "opt_gm1_Click(4) end"}},
        // Frame calculation is a method of the curtain type too: nothing changes.
        {Frame_calc, Frame_calc, {"opt_gm1_Click(4) begin", "opt_gm1_Click(4) end"}},
    };
    for (const Case& c : cases) {
        choose({Free_standing});
        choose_method(c.method);
        Call_log calls;
        calls.wrap(s->procs.opt_gm1_Click, "opt_gm1_Click");
        calls.wrap(s->procs.opt_gm2_Click, "opt_gm2_Click");
        choose({Curtain});
        EXPECT_EQ(calls.lines, c.calls) << c.method;
        EXPECT_TRUE(method(c.afterwards).Value()) << c.method;
        for (int16_t m : {Chang, C_type, S_type}) EXPECT_FALSE(enabled("opt_gm2", m)) << c.method << " " << m;
    }
}

// A curtain-type record naming a method of the free-standing type (Chang's
// method, the C-type or S-type ground method) is shown as the displacement
// method and stored as 0.
TEST_F(Basic_options, CurtainRecordWithAFreeStandingMethodLoadsAsDisplacement) {
    const Project sample = read_sample(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn");
    ASSERT_EQ(sample.inp.Struct_type, 0);
    for (const int16_t code : {2, 3, 4}) {
        Project record = sample;
        record.inp.Calc_method = code;
        load(1, record);
        EXPECT_TRUE(method(Displacement).Value()) << code;
        for (int16_t m : {Chang, C_type, S_type, Frame_calc}) EXPECT_FALSE(method(m).Value()) << code << " " << m;
        EXPECT_TRUE(changed(1)) << code;
        s->Screen_store(1);
        EXPECT_EQ(inp().Calc_method, 0) << code;
    }
}

// The pile-head moment and horizontal punching-shear checks of the third
// inner tab: always for the curtain type, for the free-standing type only
// with the pile methods.
TEST_F(Basic_options, FreeStandingPileHeadChecksFollowTheMethod) {
    const struct {
        int16_t method;
        bool usable;
    } cases[] = {{Displacement, true}, {Frame_calc, true}, {Chang, false}, {C_type, false}, {S_type, false}};
    choose({Free_standing});
    for (const auto& c : cases) {
        choose_method(c.method);
        choose({Fishing_port});  // the basic rules run after the method's own
        for (int16_t i : {2, 3}) EXPECT_EQ(enabled("chk_gm13", i), c.usable) << c.method;
        for (int16_t i : {40, 41}) EXPECT_EQ(enabled("txt_gm13", i), c.usable) << c.method;
        choose({Port});
    }
}

// ---- Limit state and pile count ----

TEST_F(Basic_options, LimitStateInputsFollowTheMethodAndTheRearBoxesThePileCount) {
    const struct {
        std::vector<int16_t> clicks;
        bool limit_tabs, front_ratios, rear_shown, rear_usable;
    } cases[] = {
        {{Allowable_stress, Two_piles}, false, false, true, false},
        {{Limit_state, One_pile}, true, true, false, false},
        {{Limit_state, Two_piles}, true, true, true, true},
        {{Allowable_stress, One_pile}, false, false, false, false},
    };
    for (const auto& c : cases) {
        choose(c.clicks);
        const std::string what = c.clicks[0] == Limit_state ? "limit state" : "allowable stress";
        EXPECT_EQ(s->tab_gm(0).TabEnabled(2), c.limit_tabs) << what;
        EXPECT_EQ(s->tab_gm(3).TabEnabled(2), c.limit_tabs) << what;
        for (int16_t i : {30, 31}) EXPECT_EQ(enabled("lbl_gm8", i), c.front_ratios) << what;
        for (int16_t i : {21, 23}) EXPECT_EQ(enabled("txt_gm8", i), c.front_ratios) << what;
        for (int16_t i : {22, 24}) {
            EXPECT_EQ(visible("txt_gm8", i), c.rear_shown) << what;
            EXPECT_EQ(enabled("txt_gm8", i), c.rear_usable) << what;
        }
        // A disabled inner tab cannot be chosen.
        EXPECT_EQ(driver.choose_tab(s->tab_gm(0), 2), c.limit_tabs) << what;
        ASSERT_TRUE(driver.choose_tab(s->tab_gm(0), 0));
    }
}

TEST_F(Basic_options, StartUpShowsTheLimitStateInputsAndTheRulesDecideTheirUse) {
    // The template: allowable-stress design, one pile.
    ASSERT_TRUE(basic(Allowable_stress).Value());
    ASSERT_TRUE(basic(One_pile).Value());
    const std::pair<const char*, int16_t> shown[] = {
        {"fra_gm1", 5},  {"opt_gm1", 2},  {"opt_gm1", 3},  {"fra_gm4", 6},  {"lbl_gm4", 20}, {"lbl_gm4", 21},
        {"txt_gm4", 5},  {"txt_gm4", 6},  {"lbl_gm7", 11}, {"lbl_gm7", 12}, {"txt_gm7", 11}, {"txt_gm7", 12},
        {"lbl_gm8", 30}, {"lbl_gm8", 31}, {"txt_gm8", 21}, {"txt_gm8", 23}};
    for (const auto& [a, i] : shown) EXPECT_TRUE(visible(a, i)) << a << "(" << i << ")";
    for (int16_t t : {0, 3}) {
        EXPECT_TRUE(s->tab_gm(t).TabVisible(2));
        EXPECT_FALSE(s->tab_gm(t).TabEnabled(2));
    }
    // The rear pile's ratios stay with the rest of the rear column.
    EXPECT_FALSE(visible("txt_gm8", 22));
    EXPECT_FALSE(visible("txt_gm8", 24));
    choose({Limit_state});
    for (int16_t t : {0, 3}) EXPECT_TRUE(s->tab_gm(t).TabEnabled(2));
}

// ---- Corrosion grids ----

TEST_F(Basic_options, SecondPileShowsTheRearInputsAndKeepsTheFrontGrid) {
    ASSERT_TRUE(basic(One_pile).Value());
    tqr::forms::Combo_box& side = s->form.cbo("Cbo_gm11", 0);
    EXPECT_FALSE(side.Visible());
    EXPECT_EQ(side.Text(), side.List(0));
    EXPECT_FALSE(grid(0).isHidden());
    EXPECT_TRUE(grid(1).isHidden());

    choose({Two_piles});
    EXPECT_TRUE(side.Visible() && side.Enabled());
    EXPECT_EQ(side.Text(), QStringLiteral("前　杭"));
    EXPECT_FALSE(grid(0).isHidden());
    EXPECT_TRUE(grid(0).ShowGrid());
    EXPECT_FALSE(grid(1).isHidden());
    EXPECT_TRUE(grid(1).ShowGrid());
    // Both on one place: the front-pile grid, which the side list names, is on top.
    const QObjectList stack = grid(0).parentWidget()->children();
    EXPECT_GT(stack.indexOf(&grid(0)), stack.indexOf(&grid(1)));
    for (auto [a, i] : {std::pair{"lbl_gm8", 12}, {"txt_gm8", 1}, {"cbo_gm8", 3}, {"lbl_gm9", 15}, {"txt_gm9", 10},
                        {"cmd_gm17", 0}})
        EXPECT_TRUE(visible(a, static_cast<int16_t>(i)) && enabled(a, static_cast<int16_t>(i))) << a << i;
    EXPECT_TRUE(enabled("txt_gm8", 6));
    EXPECT_TRUE(enabled("opt_gm8", 2) && enabled("opt_gm8", 3));
    EXPECT_TRUE(s->tab_gm(6).TabVisible(1) && s->tab_gm(6).TabEnabled(1));
    EXPECT_EQ(s->tab_gm(6).TabCaption(0), QStringLiteral("土質条件(前杭側)"));

    // The user's side stays picked while the rules run again.
    ASSERT_TRUE(driver.choose_tab(s->tab_gm(0), 1));
    ASSERT_TRUE(driver.choose(side, 1));
    ASSERT_TRUE(driver.choose_tab(s->tab_gm(0), 0));
    choose({Fishing_port});
    EXPECT_TRUE(grid(0).isHidden());
    EXPECT_FALSE(grid(1).isHidden());
    EXPECT_EQ(side.Text(), side.List(1));

    // Back to one pile: the front grid and its side again.
    choose({One_pile});
    EXPECT_FALSE(grid(0).isHidden());
    EXPECT_TRUE(grid(1).isHidden());
    EXPECT_EQ(side.Text(), side.List(0));
}

// ---- Loads ----

TEST_F(Basic_options, LoadingASampleTwiceGivesTheSameState) {
    for (const std::string& path : sample_paths()) {
        const Project record = read_sample(path);
        load(1, record);
        const auto once = state();
        load(1, record);
        EXPECT_EQ(state_diff(once, state()), "") << path;
    }
}

// Structure codes out of range: the load selects an option of each pair
// (the last one for the codes it does not know) and the rules follow it.
TEST_F(Basic_options, OutOfRangeStructureCodesGetTheStateOfTheOptionsLoaded) {
    const Project sample = read_sample(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn");
    const struct {
        const char* what;
        int16_t Project_input::*field;
        int16_t bad, as;
    } cases[] = {
        {"structure 7", &Project_input::Struct_type, 7, 1},
        {"structure -1", &Project_input::Struct_type, -1, 1},
        {"pile rows 0", &Project_input::Pile_rows, 0, 2},
        {"pile rows 9", &Project_input::Pile_rows, 9, 2},
        {"pile kind 3", &Project_input::Pile_kind, 3, 1},
    };
    for (const auto& c : cases) {
        Project bad = sample, good = sample;
        bad.inp.*c.field = c.bad;
        good.inp.*c.field = c.as;
        load(1, good);
        const auto expected = state();
        load(1, sample);
        load(1, bad);
        EXPECT_EQ(state_diff(expected, state()), "") << c.what;
    }
}

// The direct loads name a sample's unnamed load tables after the cases they
// build: the record takes them first (as the wave screen's own round trip
// does).
Project with_named_tables(Basic_options& t, Project record) {
    t.load(2, record);
    record.inp.GPow_n = t.inp().GPow_n;
    record.inp.GPow_load = t.inp().GPow_load;
    return record;
}

// With the rules applied by the screen-1 load, every screen still gives
// back what it loaded.
TEST_F(Basic_options, SamplesRoundTripOverAllEightScreensWithTheRulesApplied) {
    for (const std::string& path : sample_paths()) {
        const Project record = with_named_tables(*this, read_sample(path));
        load(1, record);
        for (int16_t n = 1; n <= 8; ++n)
            EXPECT_EQ(screens::round_trip_changes(*s, n, record), std::vector<std::string>{}) << path << " screen " << n;
    }
}

// A free-standing record that names two H-section piles comes back as one
// steel pipe sheet pile, and nothing else changes.
TEST_F(Basic_options, FreeStandingRecordOfTwoHSectionPilesIsStoredAsOneSteelPipe) {
    Project given = read_sample(std::string(TQR_SOURCE_DIR) + "/samples/CHANG.pxn");
    ASSERT_EQ(given.inp.Struct_type, 1);
    given.inp.Pile_rows = 2;
    given.inp.Pile_kind = 1;
    given = with_named_tables(*this, given);
    Project expected = given;
    expected.inp.Pile_rows = 1;
    expected.inp.Pile_kind = 0;
    load(1, given);
    s->Screen_store(1);
    std::string stored, wanted, error;
    ASSERT_TRUE(File_io::BuildCalcInput(s->prj, &stored, &error)) << error;
    ASSERT_TRUE(File_io::BuildCalcInput(expected, &wanted, &error)) << error;
    EXPECT_EQ(stored, wanted);
    EXPECT_TRUE(basic(H_section).Enabled() == false && basic(Steel_pipe).Value());
}

}  // namespace
