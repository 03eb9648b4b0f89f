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

namespace {

struct Quiet_hooks : Frontend_hooks {
    void message_box(const std::string&, const std::string&, Icon) override {}
    void set_title(const std::string&) override {}
    std::string title() const override { return {}; }
    void set_wait_cursor(bool) override {}
};

Project read_sample(const std::string& path) {
    Project prj;
    prj.Ver_num = 10110;
    Quiet_hooks hooks;
    EXPECT_TRUE(File_io::ReadDocument(prj, path, hooks)) << path;
    return prj;
}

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
enum : int16_t { Displacement = 8, Chang = 9, C_type = 10, Frame_calc = 12 };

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

}  // namespace
