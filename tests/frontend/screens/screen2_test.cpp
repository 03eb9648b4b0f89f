// Screen 2, the wave conditions: the binding through the working copy, the
// three wave grids and the formula and range options.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Default_input.h"
#include "File_io.h"
#include "Frontend_hooks.h"
#include "Input_grid.h"
#include "real_screens.h"
#include "screen2/Screen2.h"

namespace {

struct Waves : Real_screens {
    screens::Screen2& two() { return *s->screen2; }
    tqr::grid::Input_grid& grid(int g) { return *two().OFLG_WV[g]; }
};

Project synthetic(int16_t formula, int16_t struct_type = 0) {
    Project p;
    p.inp = Default_input();
    p.Ver_num = 10110;
    Project_input& d = p.inp;
    d.Struct_type = struct_type;
    d.Wave_formula = formula;
    d.Wave_range = 2;
    d.Goda_lambda1 = 0.85;
    d.Goda_lambda2 = 1.125;
    d.Tide_level = {2.1, 1.8, 0.2, 1.1, 9.9};
    for (int i = 0; i < 5; ++i) {
        d.Wave_h13[i] = 3.25 + i;
        d.Wave_h[i] = 5.5 + i;
        d.Wave_l[i] = 80.5 + i;
        d.Wave_t[i] = 9.5 + i;
        d.Wave_angle[i] = 15 + i;
        d.Wave_hb_ground[i] = -8.5 - i;
        d.Wave_lsw[i] = static_cast<int16_t>(1 + i % 2);
        d.Wave_back[i] = static_cast<int16_t>(2 - i % 2);
        d.Wave_uplift[i] = static_cast<int16_t>(1 + i % 2);
        d.Wave_break[i] = static_cast<int16_t>(2 - i % 2);
    }
    return p;
}

void expect_same_waves(const Project_input& a, const Project_input& b) {
    EXPECT_EQ(a.Wave_h13, b.Wave_h13);
    EXPECT_EQ(a.Wave_h, b.Wave_h);
    EXPECT_EQ(a.Wave_l, b.Wave_l);
    EXPECT_EQ(a.Wave_t, b.Wave_t);
    EXPECT_EQ(a.Wave_angle, b.Wave_angle);
    EXPECT_EQ(a.Wave_hb_ground, b.Wave_hb_ground);
    EXPECT_EQ(a.Wave_lsw, b.Wave_lsw);
    EXPECT_EQ(a.Wave_back, b.Wave_back);
    EXPECT_EQ(a.Wave_uplift, b.Wave_uplift);
    EXPECT_EQ(a.Wave_break, b.Wave_break);
}

TEST_F(Waves, RoundTripLeavesEveryRecordUnchangedUnderEachFormula) {
    std::vector<std::pair<std::string, Project>> records;
    // The screen's load builds the direct-load cases from the tides and names
    // the tables (the synthetic tides make other cases than the template's, a
    // sample's tables may be unnamed): the record takes those cases and
    // tables first; the waves stay as given.
    auto with_cases = [this](Project p) {
        s->prj = p;
        s->Screen_load(2);
        p.inp.GPow_n = s->prj.inp.GPow_n;
        p.inp.GPow_load = s->prj.inp.GPow_load;
        return p;
    };
    for (int16_t f = 1; f <= 3; ++f)
        records.emplace_back("synthetic, formula " + std::to_string(f), with_cases(synthetic(f)));
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/samples")) {
        if (entry.path().extension() != ".pxn") continue;
        Project p;
        Silent_hooks quiet;
        ASSERT_TRUE(File_io::ReadDocument(p, entry.path().string(), quiet)) << entry.path();
        p.Ver_num = 10110;
        for (int16_t f = 1; f <= 3; ++f) {
            p.inp.Wave_formula = f;
            // A document made for another formula may hold breaking code 0,
            // which the Goda grid stores as 2 (tested on its own).
            if (f == 1)
                for (int i = 0; i < 4; ++i)
                    if (p.inp.Wave_break[i] != 1) p.inp.Wave_break[i] = 2;
            records.emplace_back(entry.path().filename().string() + ", formula " + std::to_string(f), with_cases(p));
        }
    }
    for (const auto& [name, record] : records) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(screens::untouched_compare_is_clean(*s, 2, record));
        EXPECT_EQ(screens::round_trip_changes(*s, 2, record), std::vector<std::string>{});
        expect_same_waves(s->prj.inp, record.inp);
    }
}

TEST_F(Waves, CodesTheScreenMends) {
    // Formula 4 turns on "沿い波" and is stored 3; codes 0 show the other
    // text and are stored 2; a range outside 1 .. 3 selects no range option.
    Project p = synthetic(4);
    p.inp.Wave_range = 4;
    p.inp.Wave_lsw[0] = 0;
    p.inp.Wave_back[0] = 0;
    p.inp.Wave_uplift[0] = 0;
    load(2, p);
    EXPECT_TRUE(opt("opt_gm3", 5).Value());
    for (int16_t i : {2, 3, 4}) EXPECT_FALSE(opt("opt_gm3", i).Value()) << i;
    EXPECT_TRUE(grid(2).isVisibleTo(grid(2).parentWidget()));
    EXPECT_EQ(grid(2).CellText(1, 4), "直接入力");
    EXPECT_EQ(grid(2).CellText(1, 7), "検討せず");
    EXPECT_EQ(grid(2).CellText(1, 8), "考慮せず");
    EXPECT_TRUE(changed(2));
    s->Screen_store(2);
    EXPECT_EQ(inp().Wave_formula, 3);
    EXPECT_EQ(inp().Wave_range, 3);
    EXPECT_EQ(inp().Wave_lsw[0], 2);
    EXPECT_EQ(inp().Wave_back[0], 2);
    EXPECT_EQ(inp().Wave_uplift[0], 2);

    p = synthetic(1);
    p.inp.Wave_break[0] = 0;
    load(2, p);
    EXPECT_EQ(grid(0).CellText(1, 2), "受ける");
    s->Screen_store(2);
    EXPECT_EQ(inp().Wave_break[0], 2);

    // Formula 0 keeps the options as they are (Goda from the load before).
    p = synthetic(0);
    load(2, p);
    EXPECT_TRUE(opt("opt_gm3", 0).Value());
    s->Screen_store(2);
    EXPECT_EQ(inp().Wave_formula, 1);
}

TEST_F(Waves, OneCellEditAndTheFormulaSwitchKeepWhatWasTyped) {
    load(2, synthetic(1));
    grid(0).CellText(2, 3, "7.250");  // HD of H.W.L. under Goda
    EXPECT_TRUE(changed(2));
    opt("opt_gm3", 1).setValue(true);
    EXPECT_EQ(grid(1).CellText(2, 3), "7.250");
    opt("opt_gm3", 0).setValue(true);
    EXPECT_EQ(grid(0).CellText(2, 3), "7.250");
    s->Screen_store(2);
    EXPECT_EQ(inp().Wave_h[1], 7.25);
    EXPECT_EQ(inp().Wave_h13[1], 4.25) << "the Goda layout has no H1/3";
}

TEST_F(Waves, OptionRules) {
    struct Case {
        const char* what;
        int16_t struct_type, formula;
        bool range_frame, range[3], lambda;
        int grid;  // the one shown
    };
    const Case cases[] = {
        {"curtain, Goda", 0, 1, false, {false, false, false}, true, 0},
        {"curtain, Kuroda/Hiroi", 0, 2, true, {true, true, false}, false, 1},
        {"free-standing, Goda", 1, 1, true, {true, false, true}, true, 0},
        {"free-standing, along", 1, 3, true, {true, false, true}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(2, synthetic(c.formula, c.struct_type));
        EXPECT_EQ(s->form.fra("fra_gm3", 1).Enabled(), c.range_frame);
        for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(opt("opt_gm3", static_cast<int16_t>(i + 2)).Enabled(), c.range[i]) << i;
        EXPECT_EQ(txt("txt_gm4", 5).Enabled(), c.lambda);
        EXPECT_EQ(s->form.fra("fra_gm4", 6).Enabled(), c.lambda);
        EXPECT_EQ(txt("txt_gm14", 7).Enabled(), c.lambda) << "screen 4 follows";
        EXPECT_EQ(s->form.fra("fra_gm14", 4).Enabled(), c.lambda);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(grid(g).ShowGrid(), g == c.grid) << g;
    }
    // A range click changes only the figure and opt_gm3(3).
    load(2, synthetic(1, 1));
    grid(0).CellText(1, 3, "1.000");
    opt("opt_gm3", 4).setValue(true);
    EXPECT_TRUE(s->form.img("img_gm3", 2).Visible());
    EXPECT_FALSE(s->form.img("img_gm3", 0).Visible());
    EXPECT_EQ(grid(0).CellText(1, 3), "1.000") << "no refill";
    // No formula option: every grid hidden.
    for (int16_t i : {0, 1, 5}) opt("opt_gm3", i).setValue(false);
    two().opt_gm3_Click(0);
    for (int g = 0; g < 3; ++g) EXPECT_FALSE(grid(g).ShowGrid());
}

TEST_F(Waves, LockRulesOfTheWaveGrids) {
    Project p = synthetic(3);
    load(2, p);
    // Tide 0: switch 1 (Ｔ→Ｌ) locks the length, trough 2 (検討せず) the uplift.
    EXPECT_TRUE(grid(2).cells().is_locked(1, 6));
    EXPECT_FALSE(grid(2).cells().is_locked(1, 5));
    EXPECT_TRUE(grid(2).cells().is_locked(1, 8));
    EXPECT_EQ(grid(2).GridKey(), "Wave2");
    EXPECT_EQ(grid(2).Cols(), 9);
}

}  // namespace
