// Screen 1, the basic conditions: the binding of its three inner tabs, the
// corrosion-zone grids and the rule of one earthquake tide.
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CheckInputs.h"
#include "Cp932_text.h"
#include "File_io.h"
#include "Form_driver.h"
#include "Frontend_hooks.h"
#include "Input_grid.h"
#include "Screen1.h"
#include "sample_documents.h"
#include "screens_fixture.h"

namespace {

using screens::Screen1;
using tqr::forms::Answer;

// Puts records on screen 1, lets an optional action touch the controls, then compares and stores,
// and checks the shown text, the change marks and the stored record. Most tests take this path
// through leave, where the compare has to come before the store because the store writes into the
// very record compared against. Tests of user entry and focus use the grid model and the form
// driver. Within one test the loads share the same controls, so a selection can last from one load
// to the next.
std::string cp932(const char* utf8) { return tqr::forms::to_cp932(QString::fromUtf8(utf8)).value(); }

// A record with every screen-1 field set to its own value, each with no
// more decimals than its box shows.
Project_input distinct_record(Project_input p) {
    // The trailing blank is deliberate: a trim on the way in or out would show up as a changed
    // title.
    p.Project_title = cp932("防波堤 設計 A ");
    for (int k = 0; k < 5; ++k) p.Level[k] = 5.125 - 2.5 * k;
    for (int k = 0; k < 4; ++k) p.Tide_level[k] = 2.375 - 0.5 * k;
    p.Tide_name = cp932("既往最高");
    // The four bound boxes get four different codes, so two boxes bound the wrong way round would
    // be noticed.
    p.Tide_case = {1, 2, 3, 4, 0};
    p.Design_code = 2;
    p.Design_method = 1;
    p.Struct_type = 0;
    p.Pile_rows = 2;
    p.Pile_kind = 1;
    p.Service_life = 50;
    p.Cp_rate = 0.9;
    p.Cp_years = 30;
    p.Kh_switch = 1;
    p.Kh_factor = {0.15, 1.2, 1.1, 0};
    p.Kh_value = 0.12;
    p.Concrete_fck = {24.5, 30.5, 0};
    p.Section_change = 1;
    p.CW_weight_in_pile = 1;
    p.X_divisor = 55.5;
    p.Spring_method = 1;
    p.Calc_method = 1;
    p.Embed_check = 1;
    p.Embed_x = {2.5, 1.75};
    p.Head_disp = {5.5, 7.5};
    p.Kh_alpha = {1.1, 2.2};
    // The loop below fills three zones on both sides, so the rear side also holds values in a slot
    // past its count of 2.
    p.Fsk_data[0].Fsk_n = 3;
    p.Fsk_data[1].Fsk_n = 2;
    for (int z = 0; z < 3; ++z) {
        p.Fsk_data[0].Fsk_top[z] = 1.5 - z;
        // Gives 0.10, 0.15 and 0.20 by dividing whole numbers, which yields the same doubles as
        // reading those texts.
        p.Fsk_data[0].Fsk_rate[z] = (10 + 5 * z) / 100.0;
        p.Fsk_data[0].Fsk_prot[z] = static_cast<int16_t>(z % 2);
        p.Fsk_data[1].Fsk_top[z] = -0.25 - z;
        p.Fsk_data[1].Fsk_rate[z] = 0.3;
        p.Fsk_data[1].Fsk_prot[z] = 1;
    }
    // Hundredths counted as whole numbers, so each value is the double that
    // its two-decimal text reads back as.
    int hundredths = 101;
    // The count is raised before the division, so the first value is 1.02; the 38 calls below end
    // at 1.39 and no two values are alike.
    auto next = [&hundredths] { return ++hundredths / 100.0; };
    for (int i = 0; i < 3; ++i) p.Gm_concrete[i] = next(), p.Gm_rebar[i] = next();
    // Each table gets the four cells that the tab binds: the first three rows of column 0, and row
    // 0 of column 1.
    for (Ls_cells* a : {&p.Gf_self, &p.Gf_wave, &p.Gf_quake, &p.Gf_gai_wave, &p.Gf_gai_quake, &p.Gb_bend,
                        &p.Gb_shear, &p.Gi_struct}) {
        (*a)[0][0] = next(), (*a)[1][0] = next(), (*a)[2][0] = next(), (*a)[0][1] = next();
    }
    p.Head_chk = {1, 0, 1, 1, 0};
    p.Head_gb = {1.15, 1.2, 1.25, 1.3, 0};
    p.Gcl = 1.3;
    return p;
}

// The order of the members matters: s, one and driver are bound from fx or from each other, so fx
// has to be declared first.
struct Screen1Test : ::testing::Test {
    Screens_fixture fx;
    screens::Screens& s = *fx.s;
    Screen1& one = *s.screen1;
    tqr::forms::Form_driver driver{s.form};

    void SetUp() override { one.install(); }

    static const Project& sample() {
        // Read once and shared by the tests of the run, hence const: a test copies its inp before
        // changing a field.
        static const Project prj = read_sample(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn");
        return prj;
    }

    struct Outcome {
        bool changed;
        Project_input stored;
    };
    // The record shown on screen 1, an optional user action, then leaving
    // the screen: compare, then store.
    Outcome leave(const Project_input& in, const std::function<void()>& act = {}) {
        // Only the input part is replaced; the rest of the project stays as the previous step left
        // it.
        s.prj.inp = in;
        s.prj.Changed_calc = 0;
        s.prj.Changed_save = 0;
        s.Screen_load(1);
        if (act) act();
        s.Screen_changed(1);
        // Taken before the store, so the result speaks for the compare alone.
        const bool changed = s.prj.Changed_calc != 0 && s.prj.Changed_save != 0;
        s.Screen_store(1);
        return {changed, s.prj.inp};
    }
    QString text(const char* array, int16_t i) const { return s.form.txt(array, i).Text(); }
    tqr::grid::Input_grid& grid(int i) const { return *one.OFLG_Fsk[i]; }
    // A user's entry into a grid cell (row and column of the model).
    bool user_cell(int i, int row, int col, const char* typed) const {
        // Returns the model's own answer, so an entry that the model refuses comes back as false.
        auto& m = grid(i).cells();
        return m.setData(m.index(row, col), QString::fromUtf8(typed), Qt::EditRole);
    }
};

TEST_F(Screen1Test, SamplesAndADistinctRecordRoundTripUnchanged) {
    std::vector<Project> records;
    for (const auto& e : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/samples"))
        if (e.path().extension() == ".pxn") records.push_back(read_sample(e.path().string()));
    // Checked before the synthetic record is added, so a missing set of samples cannot let the
    // loop pass on that record alone.
    ASSERT_GE(records.size(), 2u);
    Project synthetic = sample();
    synthetic.inp = distinct_record(sample().inp);
    records.push_back(synthetic);
    for (const Project& r : records) {
        // Two separate demands: the stored record equals the loaded one, and the compare on an
        // untouched screen raises no change.
        EXPECT_EQ(screens::round_trip_changes(s, 1, r), std::vector<std::string>{}) << r.inp.Project_title;
        EXPECT_TRUE(screens::untouched_compare_is_clean(s, 1, r)) << r.inp.Project_title;
    }
    // Fields the calculation input does not list, and the rear zones.
    const Outcome out = leave(synthetic.inp);
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(out.stored.Project_title, synthetic.inp.Project_title);
    EXPECT_EQ(out.stored.Tide_name, synthetic.inp.Tide_name);
    EXPECT_EQ(out.stored.Head_chk, synthetic.inp.Head_chk);
    EXPECT_EQ(out.stored.Fsk_data[1].Fsk_n, 2);
    // The second rear zone: -0.25 - 1.
    EXPECT_EQ(out.stored.Fsk_data[1].Fsk_top[1], -1.25);
}

TEST_F(Screen1Test, LoadEndsWithTheBasicOptionRules) {
    fx.log.clear();
    s.prj = sample();
    s.Screen_load(1);
    ASSERT_FALSE(fx.log.empty());
    // The option rules depend on the values already shown, so their call has to be the last one
    // logged by the load.
    EXPECT_EQ(fx.log.back(), "opt_gm1_Click(0)");
    // Loading must not rebuild the case list; the store does it, exactly once. The log is cleared
    // in between so that the second check sees the store's calls alone.
    EXPECT_EQ(std::count(fx.log.begin(), fx.log.end(), "GPow_caselist()"), 0);
    fx.log.clear();
    s.Screen_store(1);
    EXPECT_EQ(fx.log, std::vector<std::string>{"GPow_caselist()"});
}

TEST_F(Screen1Test, FirstTabEdgeCases) {
    // One row is one edited field. shown runs between load and compare, so it can either check the
    // controls or act as the user; changed is what the compare should then report.
    struct Case {
        const char* what;
        std::function<void(Project_input&)> set;
        std::function<void(Screen1Test&)> shown;
        std::function<bool(const Project_input&)> stored;
        bool changed;
    };
    auto on = [](Screen1Test& t, int16_t i) { return t.s.form.opt("opt_gm1", i).Value(); };
    // A code without an option is stored as a valid one and so counts as a change: design code 0
    // leaves options 0 and 1 off and is stored as 2. Tide codes are the list index plus one, so
    // code 0 shows index -1 and returns as 0, unchanged. Level boxes hold three decimals: 2.71828
    // shows as 2.718 and is stored so, while -12.5 survives exactly.
    const Case cases[] = {
        {"design code 0", [](Project_input& p) { p.Design_code = 0; },
         [&](Screen1Test& t) { EXPECT_FALSE(on(t, 0) || on(t, 1)); },
         [](const Project_input& p) { return p.Design_code == 2; }, true},
        {"design method 5", [](Project_input& p) { p.Design_method = 5; },
         [&](Screen1Test& t) { EXPECT_FALSE(on(t, 2) || on(t, 3)); },
         [](const Project_input& p) { return p.Design_method == 1; }, true},
        {"structure 7", [](Project_input& p) { p.Struct_type = 7; }, [&](Screen1Test& t) { EXPECT_TRUE(on(t, 5)); },
         [](const Project_input& p) { return p.Struct_type == 1; }, true},
        {"pile kind 3", [](Project_input& p) { p.Pile_kind = 3; }, [&](Screen1Test& t) { EXPECT_TRUE(on(t, 9)); },
         [](const Project_input& p) { return p.Pile_kind == 1; }, true},
        {"pile rows 0", [](Project_input& p) { p.Pile_rows = 0; }, [&](Screen1Test& t) { EXPECT_TRUE(on(t, 7)); },
         [](const Project_input& p) { return p.Pile_rows == 2; }, true},
        {"tide case 0", [](Project_input& p) { p.Tide_case[2] = 0; },
         [](Screen1Test& t) { EXPECT_EQ(t.s.form.cbo("cbo_gm1", 2).ListIndex(), -1); },
         [](const Project_input& p) { return p.Tide_case[2] == 0; }, false},
        {"level 2.71828", [](Project_input& p) { p.Level[0] = 2.71828; },
         [](Screen1Test& t) { EXPECT_EQ(t.text("txt_gm1", 1), "2.718"); },
         [](const Project_input& p) { return p.Level[0] == 2.718; }, true},
        {"tide level -12.5", [](Project_input& p) { p.Tide_level[3] = -12.5; },
         [](Screen1Test& t) { EXPECT_EQ(t.text("txt_gm1", 9), "-12.500"); },
         [](const Project_input& p) { return p.Tide_level[3] == -12.5; }, false},
        {"title with a trailing blank typed", [](Project_input& p) { p.Project_title = "KOWA"; },
         [](Screen1Test& t) { t.s.form.txt("txt_gm1", 0).setText(QStringLiteral("KOWA ")); },
         [](const Project_input& p) { return p.Project_title == "KOWA "; }, true},
        {"an emptied level box", [](Project_input& p) { p.Level[4] = -8; },
         [](Screen1Test& t) { t.s.form.txt("txt_gm1", 5).setText(QString()); },
         [](const Project_input& p) { return p.Level[4] == 0; }, true},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row, so that one row's edit does not reach the next.
        Project_input in = sample().inp;
        c.set(in);
        const Outcome out = leave(in, [&] { c.shown(*this); });
        EXPECT_EQ(out.changed, c.changed) << c.what;
        EXPECT_TRUE(c.stored(out.stored)) << c.what;
    }
}

TEST_F(Screen1Test, LimitStateTab) {
    Project_input in = sample().inp;
    in.Design_method = 0;  // allowable stress: the tab is disabled, still bound
    // One decimal more than the box shows: the text becomes 1.23, which differs from 1.234, so
    // even an untouched screen reports a change.
    in.Gf_wave[1][0] = 1.234;
    Outcome out = leave(in);
    EXPECT_EQ(text("txt_gm13", 11), "1.23");
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Gf_wave[1][0], 1.23);

    // Cells outside the four bound ones keep their values through many
    // loads and stores; a check box alone is a change.
    in = out.stored;
    // These four values sit in cells without a control, so a store that rebuilt whole tables
    // instead of writing single cells would lose them.
    in.Gb_shear[1][1] = 7.77;
    in.Gi_struct[3][2] = -4.5;
    in.Gm_concrete[3] = 9.25;
    in.Head_gb[4] = 3.5;
    // Each round feeds the stored record into the next load, so a small drift would add up and be
    // caught.
    for (int i = 0; i < 10; ++i) {
        out = leave(in);
        EXPECT_FALSE(out.changed);
        in = out.stored;
    }
    EXPECT_EQ(in.Gb_shear[1][1], 7.77);
    EXPECT_EQ(in.Gi_struct[3][2], -4.5);
    EXPECT_EQ(in.Gm_concrete[3], 9.25);
    EXPECT_EQ(in.Head_gb[4], 3.5);
    const int16_t before = in.Head_chk[1];
    out = leave(in, [this] {
        auto& box = s.form.chk("chk_gm13", 1);
        // Flips whatever the sample holds, so the test does not depend on the sample's own
        // setting.
        box.setValue(box.Value() ? 0 : 1);
    });
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Head_chk[1], before ? 0 : 1);
}

TEST_F(Screen1Test, SecondTabEdgeCases) {
    auto on = [this](int16_t i) { return s.form.opt("opt_gm2", i).Value(); };
    Project_input in = sample().inp;
    // Both codes are beyond the known ones, yet an option is selected for each: 3 for the switch,
    // stored as 1, and 13 for the spring method, stored as 2.
    in.Kh_switch = 2;
    in.Spring_method = 9;
    Outcome out = leave(in, [&] {
        EXPECT_TRUE(on(3));
        EXPECT_TRUE(on(13));
    });
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Kh_switch, 1);
    EXPECT_EQ(out.stored.Spring_method, 2);

    // A calculation method no option stands for keeps the one selected
    // before (here the frame calculation of the previous load).
    in = sample().inp;
    in.Calc_method = 1;
    // The result is dropped on purpose; this pass is there to leave option 12 selected for the
    // next load.
    leave(in);
    in.Calc_method = 5;
    out = leave(in, [&] { EXPECT_TRUE(on(12)); });
    // The kept option is selected, so the store writes its code, and the
    // compare finds that code against the 5 of the record.
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Calc_method, 1);

    // Whole years: rounded halves to even (hand: 30.4 -> 30, 30.5 -> 30, 31.5 -> 32).
    const std::pair<const char*, int16_t> years[] = {{"30.4", 30}, {"30.5", 30}, {"31.5", 32}};
    // The pair of halves is needed: 30.5 -> 30 alone would also fit rounding down, and 31.5 -> 32
    // rules that out.
    for (const auto& [typed, stored] : years) {
        const char* text = typed;  // a lambda cannot take a structured binding before clang 16
        out = leave(sample().inp, [&] { s.form.txt("txt_gm2", 6).setText(QString::fromUtf8(text)); });
        EXPECT_EQ(out.stored.Service_life, stored) << typed;
    }
    // A value past 16 bits is refused with a message; the field keeps its value.
    fx.sink.messages.clear();
    // 40000 is above 32767, the largest 16-bit value. The single message counted below covers
    // load, compare and store together, so the refusal must not be reported twice.
    out = leave(sample().inp, [&] { s.form.txt("txt_gm2", 3).setText(QStringLiteral("40000")); });
    EXPECT_EQ(out.stored.Cp_years, sample().inp.Cp_years);
    EXPECT_EQ(fx.sink.messages.size(), 1u);
}

TEST_F(Screen1Test, ZeroSeismicCoefficientRebuildsTheCaseListAtStore) {
    Project_input in = sample().inp;
    in.Kh_switch = 0;
    in.Kh_value = 0;
    // Cleared just before the pass, so the one rebuild counted below belongs to it. A coefficient
    // of zero must neither skip the rebuild nor cause a second one.
    fx.log.clear();
    const Outcome out = leave(in);
    EXPECT_EQ(out.stored.Kh_value, 0);
    EXPECT_EQ(std::count(fx.log.begin(), fx.log.end(), "GPow_caselist()"), 1);
}

TEST_F(Screen1Test, CorrosionGrids) {
    Project_input in = sample().inp;
    in.Pile_rows = 2;
    // No zones: the header and five empty rows, read back as none.
    in.Fsk_data[0].Fsk_n = 0;
    Outcome out = leave(in, [&] {
        // Row 0 is the header, so an empty grid still has 1 + 5 rows. An empty row of four columns
        // reads as three tabs.
        EXPECT_EQ(grid(0).Rows(), 6);
        EXPECT_EQ(grid(0).CellText(0, 2), QStringLiteral("腐食速度(mm/年)"));
        EXPECT_EQ(grid(0).RowText(1), QStringLiteral("\t\t\t"));
    });
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_n, 0);

    // Nine zones fill rows 1 to 9; a protection code 2 shows as cathodic.
    in.Fsk_data[0].Fsk_n = 9;
    // Tops run from 2.0 down to 2.0 - 8 = -6.0, the value expected in row 9 below.
    for (int z = 0; z < 9; ++z) {
        in.Fsk_data[0].Fsk_top[z] = 2.0 - z;
        in.Fsk_data[0].Fsk_rate[z] = 0.1;
        in.Fsk_data[0].Fsk_prot[z] = 0;
    }
    in.Fsk_data[0].Fsk_prot[8] = 2;
    out = leave(in, [&] {
        EXPECT_EQ(grid(0).RowText(9), QStringLiteral("9\t-6.000\t0.100\t電気防食"));
    });
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_n, 9);
    // The cell text knows only one cathodic state, so code 2 comes back as 1, and that difference
    // is what the compare reported.
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_prot[8], 1);

    // Zone 3 of four emptied: zone 4 moves up into its place (it is not
    // dropped), the slot after the three keeps what it held; an emptied
    // protection cell keeps the code and is not compared.
    in = out.stored;
    // The four tops are now 2, 1, 0 and -1; row 3 of the grid, top 0, is the one emptied.
    in.Fsk_data[0].Fsk_n = 4;
    in.Fsk_data[0].Fsk_prot[1] = 1;
    out = leave(in, [&] {
        grid(0).CellText(1, 3, QString());
        // Column 0 holds the zone number and is left alone; emptying columns 1 to 3 is enough to
        // make the row count as no zone.
        for (int c = 1; c < 4; ++c) grid(0).CellText(3, c, QString());
    });
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_n, 3);
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_top[2], in.Fsk_data[0].Fsk_top[3]);  // 2.0 - 3
    // Slots 2 and 3 both hold -1 now: the first by the move, the second because slots past the new
    // count of 3 are not cleared.
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_top[3], in.Fsk_data[0].Fsk_top[3]);
    in.Fsk_data[0].Fsk_n = 2;
    // With only the protection cell empty the row is still a zone: its old code 1 stays and no
    // change is reported.
    out = leave(in, [&] { grid(0).CellText(2, 3, QString()); });
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_prot[1], 1);

    // One pile row: the rear grid is read but not compared.
    in.Pile_rows = 1;
    // The edit is stored even though no change is reported; with two pile rows, as below, the same
    // kind of edit does count.
    out = leave(in, [&] { grid(1).CellText(1, 1, QStringLiteral("9.5")); });
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(out.stored.Fsk_data[1].Fsk_top[0], 9.5);
    in.Pile_rows = 2;
    out = leave(in, [&] { grid(1).CellText(1, 1, QStringLiteral("8.5")); });
    EXPECT_TRUE(out.changed);
}

TEST_F(Screen1Test, UserAddsASixthZoneAndSwitchesSides) {
    fx.start();
    Project_input in = sample().inp;
    in.Pile_rows = 2;
    in.Fsk_data[0].Fsk_n = 5;
    const Outcome out = leave(in, [&] {
        // A failed ASSERT here leaves only the lambda; leave still goes on to compare and store.
        ASSERT_EQ(grid(0).cells().rowCount(), 7);  // rows 0-5 and one offered below
        // Row 6 is the sixth zone because of the header row, so it is stored at index 5. The rate
        // cell is left empty, and the row counts as a zone all the same.
        EXPECT_TRUE(user_cell(0, 6, 1, "-12.5"));
        EXPECT_TRUE(user_cell(0, 6, 3, "電気防食"));
    });
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_n, 6);
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_top[5], -12.5);
    EXPECT_EQ(out.stored.Fsk_data[0].Fsk_prot[5], 1);

    auto& side = s.form.cbo("Cbo_gm11", 0);
    ASSERT_EQ(side.ListCount(), 2);
    EXPECT_EQ(side.List(1), QStringLiteral("後　杭"));
    side.setListIndex(1);
    // The grid's own flag and the widget's hidden state are checked together, since the two could
    // disagree. Exactly one side is shown at a time.
    EXPECT_TRUE(grid(1).ShowGrid() && !grid(1).isHidden());
    EXPECT_TRUE(!grid(0).ShowGrid() && grid(0).isHidden());
    side.setListIndex(0);
    EXPECT_TRUE(grid(0).ShowGrid() && !grid(0).isHidden());
    EXPECT_TRUE(!grid(1).ShowGrid() && grid(1).isHidden());
}

TEST_F(Screen1Test, OneEarthquakeTide) {
    fx.start();
    Project_input in = sample().inp;
    // Code 1 is list index 0 in all four boxes, so no earthquake pattern is selected at the start.
    in.Tide_case = {1, 1, 1, 1, 0};
    s.prj.inp = in;
    s.Screen_load(1);
    auto& hwl = s.form.cbo("cbo_gm1", 1);
    auto& lwl = s.form.cbo("cbo_gm1", 2);
    fx.sink.messages.clear();
    // Index 1 is the earthquake pattern. The first tide to take it is accepted without a message.
    ASSERT_TRUE(driver.choose(hwl, 1));
    EXPECT_TRUE(fx.sink.messages.empty());
    EXPECT_EQ(fx.window->StatusBar1_panel1->text(), QString::fromUtf8(screens::Study_pattern_help));

    // The second tide to take it is refused: one message appears, this box goes back to index 0
    // and the first box keeps its choice.
    ASSERT_TRUE(driver.choose(lwl, 1));
    ASSERT_EQ(fx.sink.messages.size(), 1u);
    EXPECT_EQ(fx.sink.messages[0].text, QStringLiteral("地震時の検討は１潮位のみ指定可能です"));
    EXPECT_EQ(fx.sink.messages[0].caption, QStringLiteral("確認"));
    EXPECT_EQ(fx.sink.messages[0].buttons, tqr::forms::Buttons::ok);
    EXPECT_EQ(lwl.ListIndex(), 0);  // its pattern at focus time
    EXPECT_EQ(hwl.ListIndex(), 1);

    fx.sink.messages.clear();
    // The limit is for index 1 alone: the other patterns may be selected in all four boxes at
    // once. The loop ends with every box at index 3, which the focus check below relies on.
    for (int pattern : {2, 3}) {
        for (int16_t k = 0; k < 4; ++k) EXPECT_TRUE(driver.choose(s.form.cbo("cbo_gm1", k), pattern));
    }
    EXPECT_TRUE(fx.sink.messages.empty());

    // Focus alone writes the status text and changes nothing else.
    fx.window->StatusBar1_panel1->clear();
    driver.focus(&hwl);
    EXPECT_EQ(fx.window->StatusBar1_panel1->text(), QString::fromUtf8(screens::Study_pattern_help));
    EXPECT_EQ(hwl.ListIndex(), 3);
    EXPECT_TRUE(fx.sink.messages.empty());
}

TEST_F(Screen1Test, TwoEarthquakeTidesLoadAsTheyAreAndTheRunRefusesThem) {
    Project_input in = sample().inp;
    // Tides 0 and 2 both hold code 2, the earthquake pattern. Loading neither corrects this nor
    // shows a message, since the rule acts on the user's choice.
    in.Tide_case = {2, 1, 2, 3, 0};
    fx.sink.messages.clear();
    const Outcome out = leave(in);
    EXPECT_TRUE(fx.sink.messages.empty());
    EXPECT_EQ(s.form.cbo("cbo_gm1", 2).ListIndex(), 1);
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(out.stored.Tide_case, in.Tide_case);
    Quiet_hooks hooks;
    // Works on the project as the store left it, so the pair of tides has survived to reach this
    // check.
    EXPECT_EQ(File_io::CheckInputs(s.prj, hooks), 1);
    ASSERT_EQ(hooks.texts.size(), 1u);
    // rfind from position 0 tests for a prefix, so the message may go on after this sentence. The
    // hooks receive CP932 bytes, hence the converted text.
    EXPECT_EQ(hooks.texts[0].rfind(cp932("地震時を検討する潮位は 1 つだけ設定して下さい"), 0), 0u);
}

// Codes no control stands for, counts beyond the grids and a title past
// the box's limit: the screen loads, shows no selection for an unknown
// code and stores what the store rules give.
TEST_F(Screen1Test, RecordsWithCodesOutOfRange) {
    struct Case {
        const char* what;
        std::function<void(Project_input&)> set;
        std::function<void(const Project_input&)> check;
    };
    const std::string long_title(80, 'T');
    const Case cases[] = {
        {"every code out of range",
         [](Project_input& p) {
             p.Design_code = -3, p.Design_method = 32767, p.Struct_type = -1, p.Pile_rows = 9, p.Pile_kind = -7;
             // 5 is one past the last code 4, and 32767 is the largest 16-bit value, where adding
             // or subtracting one carelessly could overflow.
             p.Tide_case = {5, -1, 32767, 9, 0};
             p.Kh_switch = -2, p.Section_change = 4, p.CW_weight_in_pile = -9, p.Spring_method = -1;
             p.Embed_check = 3, p.Head_chk = {2, -1, 0, 1, 0};
         },
         [](const Project_input& p) {
             EXPECT_EQ(p.Design_code, 2);
             EXPECT_EQ(p.Design_method, 1);
             EXPECT_EQ(p.Struct_type, 1);
             EXPECT_EQ(p.Pile_rows, 2);
             EXPECT_EQ(p.Pile_kind, 1);
             // No selection is index -1, and -1 + 1 gives code 0 for each tide.
             EXPECT_EQ(p.Tide_case, (Arr<int16_t, 5>{0, 0, 0, 0, 0}));
             EXPECT_EQ(p.Kh_switch, 1);
             EXPECT_EQ(p.Section_change, 1);
             EXPECT_EQ(p.CW_weight_in_pile, 1);
             EXPECT_EQ(p.Spring_method, 2);
             EXPECT_EQ(p.Embed_check, 1);
             // Only 1 ticks a box: 2 and -1 load as unticked and are stored as 0.
             EXPECT_EQ(p.Head_chk, (Arr<int16_t, 5>{0, 0, 0, 1, 0}));
         }},

        {"zone counts past the grids",
         [](Project_input& p) {
             p.Pile_rows = 2;
             p.Fsk_data[0].Fsk_n = 40;
             p.Fsk_data[1].Fsk_n = -4;
         },
         [](const Project_input& p) {
             // 40 is cut to the nine zones the grid can hold, and -4 is read as no zones.
             EXPECT_EQ(p.Fsk_data[0].Fsk_n, 9);
             EXPECT_EQ(p.Fsk_data[1].Fsk_n, 0);
         }},
        {"a title longer than the box", [&](Project_input& p) { p.Project_title = long_title; },
         [&](const Project_input& p) { EXPECT_EQ(p.Project_title, long_title); }},
    };
    for (const Case& c : cases) {
        // The checks run inside lambdas shared by the loop, so the trace is what names the failing
        // case.
        SCOPED_TRACE(c.what);
        Project_input in = sample().inp;
        c.set(in);
        c.check(leave(in).stored);
    }
    // The table sees only stored values, so the empty selection itself is checked here while the
    // screen is still loaded.
    Project_input in = sample().inp;
    in.Tide_case = {5, -1, 32767, 0, 0};
    leave(in, [this] {
        for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(s.form.cbo("cbo_gm1", k).ListIndex(), -1) << k;
    });
}

}  // namespace
