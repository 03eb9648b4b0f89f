// Screen 4, the curtain wall: the binding of its boxes and options, the two
// limit-state wave grids and the option rules, on the real screen with its
// own handlers (no doubles).
#include <QGridLayout>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Default_input.h"
#include "Dialog_sink.h"
#include "File_io.h"
#include "Form_runtime.h"
#include "Frontend_hooks.h"
#include "Input_grid.h"
#include "Project_input.h"
#include "Screens.h"
#include "frmMain.h"
#include "screen4/Screen4.h"
#include "test_support.h"

namespace {

using namespace screens;
using tqr::grid::Input_grid;

// Runs the curtain wall screen inside a real main window and checks what passes between record,
// boxes, grids and record again. A test loads a record, may edit cells or options, asks the
// compare whether anything changed, then stores and inspects the record. Most records come from
// one synthetic builder whose values differ from field to field, so a swapped binding shows up.
// The wave formula in the record decides the columns of both grids, so column numbers in a test
// hold for the formula it loaded.
struct Curtain : ::testing::Test {
    tqr::test::ProgramFolder folder;
    tqr::test::TempFolder home;
    // Declared before rt, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    std::unique_ptr<frmMain> window;
    std::unique_ptr<Screens> s;

    // The data files and the desktop folders are set up before the window is created, since the
    // window is given the program folder at construction.
    Curtain() {
        folder.add_all_data();
        tqr::test::use_own_desktop_folders(home);
        window = std::make_unique<frmMain>(rt, folder.path());
        s = std::make_unique<Screens>(*window);
    }
    // The screens were built on the window, so they go first.
    ~Curtain() override {
        s.reset();
        window.reset();
    }

    Screen4& four() { return *s->screen4; }
    Input_grid& sg() { return *four().OFLG_CWsg; }
    Input_grid& hg() { return *four().OFLG_CWhg; }
    tqr::forms::Text_box& txt(const char* a, int16_t i) { return s->form.txt(a, i); }
    tqr::forms::Option_button& opt(const char* a, int16_t i) { return s->form.opt(a, i); }
    Project_input& inp() { return s->prj.inp; }

    // The flags are cleared after the copy, because assigning the record brings its own flags
    // along.
    void load(const Project& record) {
        s->prj = record;
        s->prj.Changed_calc = 0;
        s->prj.Changed_save = 0;
        s->Screen_load(4);
    }
    // Runs the screen's compare from cleared flags, so an earlier result cannot leak in. The
    // result is true when both flags are raised; one alone gives false.
    bool changed() {
        s->prj.Changed_calc = 0;
        s->prj.Changed_save = 0;
        s->Screen_changed(4);
        return s->prj.Changed_calc != 0 && s->prj.Changed_save != 0;
    }
};

// Every field of the screen set to a value its pattern shows exactly, with
// distinct values in the fields a layout hides.
Project synthetic(int16_t formula) {
    Project p;
    p.inp = Default_input();
    p.Ver_num = 10110;
    Project_input& d = p.inp;
    d.Wave_formula = formula;
    d.CW_type = 4;
    d.CW_dim = {1.25, 0.5, 3.125, 1.75, 0.25, 0.125, 0.375};
    d.CW_gamma = {24.5, 14.5, 7.5};
    d.CW_pitch = {200, 150};
    d.CW_cover = {90, 70};
    d.CW_rebar_sa = 180.5;
    d.CW_rebar_fyk = 345.5;
    d.CW_rebar_fuk = 490.5;
    d.CW_pile_dist = 0.875;
    d.CW_sides = 1;
    d.CW_overhang_sw = 1;
    d.CW_overhang = 2.5;
    d.Tide_level = {2.1, 1.8, 0.2, 1.1, 9.9};
    CWhg_rec& h = d.CWhg_data;
    // Four waves are in use although the loop below fills all 21 elements. The surplus lets tests
    // see whether elements behind the count survive a store.
    h.Hg_n = 4;
    h.Hg_tide = 1.5;
    h.Hg_lambda1 = 0.85;
    h.Hg_lambda2 = 1.125;
    for (int i = 0; i < 21; ++i) {
        // Steps of 0.5 are exact in binary, so the tests can compare with ==. Element 14 is 5.5 -
        // 7 = -1.5.
        h.Hg_h[i] = 5.5 - 0.5 * i;
        h.Hg_h13[i] = 3.25 + i;
        h.Hg_l[i] = 80.5 + i;
        h.Hg_t[i] = 9.5 + i;
        h.Hg_angle[i] = 15 + i;
        h.Hg_hb_ground[i] = -8.5 - i;
        // Codes alternate 1, 2, 1 from the first row, and Hg_break runs 2, 1, 2. The other grid's
        // record uses the opposite phase, so row 1 of the two grids shows different texts.
        h.Hg_lsw[i] = static_cast<int16_t>(1 + i % 2);
        h.Hg_break[i] = static_cast<int16_t>(2 - i % 2);
        h.Hg_count[i] = 100 * (i + 1);
    }
    CWsg_rec& g = d.CWsg_data;
    for (int i = 0; i < 5; ++i) {
        g.Sg_h[i] = 4.5 + i;
        g.Sg_h13[i] = 2.75 + i;
        g.Sg_l[i] = 60.25 + i;
        g.Sg_t[i] = 8.5 + i;
        g.Sg_angle[i] = 10 + i;
        g.Sg_hb_ground[i] = -7.25 - i;
        g.Sg_lsw[i] = static_cast<int16_t>(2 - i % 2);
        g.Sg_aux[i] = static_cast<int16_t>(40 + i);
        g.Sg_break[i] = static_cast<int16_t>(1 + i % 2);
    }
    g.Crack_method = 2;
    g.Chloride_check = 2;
    g.Cl_clim = 1.2;
    g.Cl_co = 9.5;
    g.Cl_dk = 0.125;
    g.Cl_do = 400;
    return p;
}

// The two records field by field: the calculation input does not carry
// every element (Sg_aux is the screen's own, elements past Hg_n are not
// written), so the round trip compares them directly too.
void expect_same_limit_records(const Project_input& a, const Project_input& b) {
    const CWhg_rec &x = a.CWhg_data, &y = b.CWhg_data;
    // EXPECT carries on after a mismatch, so one run names every field that differs.
    EXPECT_EQ(x.Hg_n, y.Hg_n);
    EXPECT_EQ(x.Hg_tide, y.Hg_tide);
    EXPECT_EQ(x.Hg_lambda1, y.Hg_lambda1);
    EXPECT_EQ(x.Hg_lambda2, y.Hg_lambda2);
    EXPECT_EQ(x.Hg_h, y.Hg_h);
    EXPECT_EQ(x.Hg_h13, y.Hg_h13);
    EXPECT_EQ(x.Hg_l, y.Hg_l);
    EXPECT_EQ(x.Hg_t, y.Hg_t);
    EXPECT_EQ(x.Hg_angle, y.Hg_angle);
    EXPECT_EQ(x.Hg_hb_ground, y.Hg_hb_ground);
    EXPECT_EQ(x.Hg_lsw, y.Hg_lsw);
    EXPECT_EQ(x.Hg_break, y.Hg_break);
    EXPECT_EQ(x.Hg_count, y.Hg_count);
    const CWsg_rec &u = a.CWsg_data, &v = b.CWsg_data;
    EXPECT_EQ(u.Sg_h, v.Sg_h);
    EXPECT_EQ(u.Sg_h13, v.Sg_h13);
    EXPECT_EQ(u.Sg_l, v.Sg_l);
    EXPECT_EQ(u.Sg_t, v.Sg_t);
    EXPECT_EQ(u.Sg_angle, v.Sg_angle);
    EXPECT_EQ(u.Sg_hb_ground, v.Sg_hb_ground);
    EXPECT_EQ(u.Sg_lsw, v.Sg_lsw);
    EXPECT_EQ(u.Sg_aux, v.Sg_aux);
    EXPECT_EQ(u.Sg_break, v.Sg_break);
    EXPECT_EQ(u.Crack_method, v.Crack_method);
    EXPECT_EQ(u.Chloride_check, v.Chloride_check);
    EXPECT_EQ(u.Cl_clim, v.Cl_clim);
    EXPECT_EQ(u.Cl_co, v.Cl_co);
    EXPECT_EQ(u.Cl_dk, v.Cl_dk);
    EXPECT_EQ(u.Cl_do, v.Cl_do);
}

TEST_F(Curtain, RoundTripLeavesEveryRecordUnchangedUnderEachFormula) {
    std::vector<std::pair<std::string, Project>> records;
    for (int16_t f = 1; f <= 3; ++f) records.emplace_back("synthetic, formula " + std::to_string(f), synthetic(f));
    // Each sample document is tried under all three formulas, so every grid layout also meets
    // document data and not just the synthetic values.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TQR_SOURCE_DIR) + "/samples")) {
        if (entry.path().extension() != ".pxn") continue;
        Project p;
        Silent_hooks quiet;
        ASSERT_TRUE(File_io::ReadDocument(p, entry.path().string(), quiet)) << entry.path();
        p.Ver_num = 10110;  // the writer of the listing wants a current version
        for (int16_t f = 1; f <= 3; ++f) {
            p.inp.Wave_formula = f;
            // The document keeps no screen-only code: give it one to carry.
            p.inp.CWsg_data.Sg_aux = {3, 1, 4, 1, 5};
            records.emplace_back(entry.path().filename().string() + ", formula " + std::to_string(f), p);
        }
    }
    for (const auto& [name, record] : records) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(untouched_compare_is_clean(*s, 4, record));
        EXPECT_EQ(round_trip_changes(*s, 4, record), std::vector<std::string>{});
        // Looks at what the calls above left in the screen's project, so it has to come after
        // them.
        expect_same_limit_records(s->prj.inp, record.inp);
    }
}

// Each case puts a value into the record that the screen cannot show as it is. The compare must
// report it at once though nothing was typed, the store must write the mended value, and a further
// compare must find nothing.
TEST_F(Curtain, RecordValuesTheScreenMends) {
    struct Case {
        const char* what;
        // Plain function pointers: the lambdas in the table convert to them because they capture
        // nothing.
        void (*set)(Project_input&);
        bool (*stored_ok)(const Project_input&);
    };
    const Case cases[] = {
        {"CW_type 0 shows Type-5, stores 5", [](Project_input& d) { d.CW_type = 0; },
         [](const Project_input& d) { return d.CW_type == 5; }},
        {"CW_type 9 shows Type-5, stores 5", [](Project_input& d) { d.CW_type = 9; },
         [](const Project_input& d) { return d.CW_type == 5; }},
        {"Crack_method 0 shows neither, stores 2", [](Project_input& d) { d.CWsg_data.Crack_method = 0; },
         [](const Project_input& d) { return d.CWsg_data.Crack_method == 2; }},
        {"Chloride_check 7 shows neither, stores 2", [](Project_input& d) { d.CWsg_data.Chloride_check = 7; },
         [](const Project_input& d) { return d.CWsg_data.Chloride_check == 2; }},
        // Hand: "##0" shows 1.5 as 2 (half away from zero), and 2 is stored.
        {"Cl_do 1.5 stores 2", [](Project_input& d) { d.CWsg_data.Cl_do = 1.5; },
         [](const Project_input& d) { return d.CWsg_data.Cl_do == 2 && d.CWsg_data.Crack_method == 2; }},
        {"CW_sides 5 stores 1", [](Project_input& d) { d.CW_sides = 5; },
         [](const Project_input& d) { return d.CW_sides == 1; }},
        {"Hg_tide 1.23456 stores 1.235", [](Project_input& d) { d.CWhg_data.Hg_tide = 1.23456; },
         [](const Project_input& d) { return d.CWhg_data.Hg_tide == 1.235; }},
        {"a negative Hg_n stores 0", [](Project_input& d) { d.CWhg_data.Hg_n = -3; },
         [](const Project_input& d) { return d.CWhg_data.Hg_n == 0 && d.CWhg_data.Hg_h[0] == 5.5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case, so one case's odd value does not carry into the next.
        Project p = synthetic(1);
        c.set(p.inp);
        load(p);
        EXPECT_TRUE(changed());
        s->Screen_store(4);
        EXPECT_TRUE(c.stored_ok(inp()));
        EXPECT_FALSE(changed()) << "a second store changes nothing";
    }
    // The same kind of values again, now looking at the boxes and options before any store.
    Project p = synthetic(1);
    p.inp.CW_type = 0;
    p.inp.CWsg_data.Crack_method = 0;
    p.inp.CWsg_data.Cl_do = 1.5;
    load(p);
    // Options count from 0 and CW_type from 1, so option 4 is Type-5.
    EXPECT_TRUE(opt("opt_gm7", 4).Value());
    EXPECT_FALSE(opt("opt_gm15", 4).Value());
    EXPECT_FALSE(opt("opt_gm15", 5).Value());
    EXPECT_EQ(txt("txt_gm15", 9).Text(), "2");
}

// The λ boxes show three decimals: one decimal would show 0.85 as 0.9 and
// write 0.9 back at the next store though nothing was typed.
TEST_F(Curtain, LambdaBoxesKeepTwoDecimalFactors) {
    load(synthetic(1));
    EXPECT_EQ(txt("txt_gm14", 7).Text(), "0.850");
    // 1.125 needs the third decimal; 0.850 alone would also pass with a two-decimal pattern.
    EXPECT_EQ(txt("txt_gm14", 8).Text(), "1.125");
    EXPECT_FALSE(changed());
}

// Element 0 of pitch and cover is what tqrcal reads as the land-side (and
// common) reinforcement `cw_pitch`, element 1 its sea-side `cw_pitch2`; the
// check list prints them as 陸側, 海側. The box under each heading holds
// that side's element.
TEST_F(Curtain, BoxUnderSeaSideHeadingReachesTheEnginesSeaSide) {
    QWidget* table = s->form.fra("fra_gm7", 5).inner();
    auto* layout = qobject_cast<QGridLayout*>(table->layout());
    ASSERT_NE(layout, nullptr);
    // Gives the grid column a widget sits in. indexOf finds widgets placed directly in this layout
    // and not those in nested ones.
    auto column_of = [layout](QWidget* w) {
        int row = 0, col = 0, rs = 0, cs = 0;
        layout->getItemPosition(layout->indexOf(w), &row, &col, &rs, &cs);
        return col;
    };
    // The headings are confirmed first, since the column comparison below takes labels 16 and 17
    // to be sea and land.
    ASSERT_EQ(s->form.lbl("lbl_gm7", 16).Caption(), "海側");
    ASSERT_EQ(s->form.lbl("lbl_gm7", 17).Caption(), "陸側");
    const int sea = column_of(s->form.lbl("lbl_gm7", 16).widget());
    const int land = column_of(s->form.lbl("lbl_gm7", 17).widget());
    EXPECT_EQ(column_of(txt("txt_gm7", 15).widget()), sea);
    EXPECT_EQ(column_of(txt("txt_gm7", 16).widget()), sea);
    EXPECT_EQ(column_of(txt("txt_gm7", 8).widget()), land);
    EXPECT_EQ(column_of(txt("txt_gm7", 10).widget()), land);

    load(synthetic(1));
    // 125 and 65 differ from the 150 and 70 of the loaded record, so they appear in the
    // calculation input only if the edits got through. The land values 200 and 90 stay as loaded.
    txt("txt_gm7", 15).user_edit("125");  // pitch under 海側
    txt("txt_gm7", 16).user_edit("65");   // cover under 海側
    s->Screen_store(4);
    std::string bytes, error;
    ASSERT_TRUE(File_io::BuildCalcInput(s->prj, &bytes, &error)) << error;
    // The rebar line: land pitch, land cover, sea pitch, sea cover, in that
    // order (tqrcal: cw_pitch, cw_cover, cw_pitch2, cw_cover2).
    const size_t at = bytes.find("200.000  90.000 125.000  65.000");
    EXPECT_NE(at, std::string::npos) << bytes;
    // Alike: the sea-side column goes unusable, the common (land) column stays.
    opt("opt_gm71", 1).setValue(true);
    // Setting the option is enough to apply the rule; the handler is not called here.
    EXPECT_FALSE(txt("txt_gm7", 15).Enabled());
    EXPECT_TRUE(txt("txt_gm7", 8).Enabled());
}

TEST_F(Curtain, FatigueGridCountsRowsToTheFirstEmptyHeight) {
    load(synthetic(2));  // Kuroda/Hiroi: HD in column 1, H1/3 in column 2
    EXPECT_EQ(hg().CellText(1, 1), "5.500");
    EXPECT_EQ(hg().CellText(1, 2), "3.250");
    // Column 0 holds the row headings, so eight columns make column 7 the last one, which carries
    // the occurrence count.
    EXPECT_EQ(hg().Cols(), 8);
    EXPECT_EQ(sg().Cols(), 8);
    // Grid rows count from 1 and record elements from 0: blanking row 3 leaves two waves, while
    // row 4 lies behind the gap and still goes to element 3.
    hg().CellText(3, 1, "");
    hg().CellText(4, 1, "4.000");
    // Hand: 7.5 and 8.5 round to the even neighbour, 8 both.
    hg().CellText(1, 7, "7.5");
    hg().CellText(2, 7, "8.5");
    s->Screen_store(4);
    const CWhg_rec& h = inp().CWhg_data;
    EXPECT_EQ(h.Hg_n, 2);
    EXPECT_EQ(h.Hg_count[0], 8);
    EXPECT_EQ(h.Hg_count[1], 8);
    EXPECT_EQ(h.Hg_h[3], 4.0) << "elements past the waves keep their values";
    // 400 is the value loaded for element 3, untouched by the shorter count.
    EXPECT_EQ(h.Hg_count[3], 400);
}

TEST_F(Curtain, GridLayoutsByFormula) {
    // Formula 1 has a breaking-wave code in column 2, and there the two grids differ because their
    // first codes are 1 and 2. The other layouts lack that column, so the H1/3 value moves up into
    // column 2.
    struct Case {
        int16_t formula;
        int sg_cols, hg_cols;
        const char* sg_col2;
        const char* hg_col2;
    };
    // Formula 0 in a record takes the third layout.
    const Case cases[] = {{1, 9, 9, "受けず", "受ける"},
                          {2, 8, 8, "2.750", "3.250"},
                          {3, 7, 7, "2.750", "3.250"},
                          {0, 7, 7, "2.750", "3.250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        load(synthetic(c.formula));
        EXPECT_EQ(sg().Cols(), c.sg_cols);
        EXPECT_EQ(hg().Cols(), c.hg_cols);
        EXPECT_EQ(sg().CellText(1, 2), c.sg_col2);
        EXPECT_EQ(hg().CellText(1, 2), c.hg_col2);
        EXPECT_EQ(sg().CellText(1, 0), "H.H.W.L.");
        EXPECT_EQ(sg().CellText(4, 0), "任意潮位");
        EXPECT_EQ(sg().CellText(1, 1), "2.100");
        // Addressed from the right-hand end, because the column number of the count changes with
        // the layout.
        EXPECT_EQ(hg().CellText(0, hg().Cols() - 1), "　発生回数　(回)");
        EXPECT_EQ(hg().ColWidth(hg().Cols() - 1), 1100);
    }
}

TEST_F(Curtain, CodeColumnsShowTheOtherTextForAnyOtherCode) {
    Project p = synthetic(1);
    // Code 0 has no text of its own: both columns show the text of code 2, and the store then
    // writes 2.
    p.inp.CWsg_data.Sg_break[0] = 0;
    p.inp.CWsg_data.Sg_lsw[0] = 0;
    load(p);
    EXPECT_EQ(sg().CellText(1, 2), "受ける");
    EXPECT_EQ(sg().CellText(1, 4), "直接入力");
    s->Screen_store(4);
    EXPECT_EQ(inp().CWsg_data.Sg_break[0], 2);
    EXPECT_EQ(inp().CWsg_data.Sg_lsw[0], 2);
}

TEST_F(Curtain, LockRulesAndTheFixedTideColumn) {
    load(synthetic(1));
    // Row 1 of each grid: switch code 2 in the serviceability grid (直接入力),
    // code 1 in the fatigue grid (Ｔ→Ｌ).
    ASSERT_EQ(sg().CellText(1, 4), "直接入力");
    // The two value columns follow the switch column, at 5 and 6 here. Code 2 locks the first and
    // leaves the second open.
    EXPECT_TRUE(sg().cells().is_locked(1, 5));
    EXPECT_FALSE(sg().cells().is_locked(1, 6));
    ASSERT_EQ(hg().CellText(1, 3), "Ｔ→Ｌ");
    // This grid has no tide column, so its value columns are 4 and 5. Code 1 does the reverse: the
    // second is locked and the first open.
    EXPECT_TRUE(hg().cells().is_locked(1, 5));
    EXPECT_FALSE(hg().cells().is_locked(1, 4));
    EXPECT_FALSE(sg().cells().is_editable(1, 1)) << "the tide level is fixed";
    // Written past the edit rule from code. Neither the compare nor the store takes the tide level
    // from the grid, so the record keeps 1.8.
    sg().CellText(2, 1, "55.000");
    EXPECT_FALSE(changed());
    s->Screen_store(4);
    EXPECT_EQ(inp().Tide_level[1], 1.8);
}

TEST_F(Curtain, OneCellEditInEitherGridSetsBothFlags) {
    for (bool fatigue : {false, true}) {
        SCOPED_TRACE(fatigue ? "fatigue" : "serviceability");
        load(synthetic(1));
        Input_grid& g = fatigue ? hg() : sg();
        g.CellText(1, fatigue ? 4 : 6, "99.000");  // cells the row's switch leaves open
        EXPECT_TRUE(changed());
        // After the store the record agrees with the screen, so the same compare finds nothing.
        s->Screen_store(4);
        EXPECT_FALSE(changed());
    }
}

TEST_F(Curtain, MoreThanFifteenFatigueWavesAreToldOnceAndKeptAtFifteen) {
    Project p = synthetic(1);
    p.inp.CWhg_data.Hg_n = 21;
    // Cleared before the load, because the load is what raises the message.
    sink.messages.clear();
    load(p);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "確認");
    EXPECT_TRUE(sink.messages[0].text.contains("16")) << sink.messages[0].text.toStdString();
    EXPECT_EQ(hg().CellText(15, 1), "-1.500");  // hand: 5.5 - 0.5 x 14
    // The record still says 21 waves while the screen holds 15, which counts as a change before
    // any edit.
    EXPECT_TRUE(changed());
    s->Screen_store(4);
    // The store must not repeat the message given at load.
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(inp().CWhg_data.Hg_n, 15);
}

TEST_F(Curtain, OccurrenceBeyond32BitsIsRefusedWithItsField) {
    load(synthetic(1));
    sink.messages.clear();
    // Column 8 is the occurrence count under formula 1. 3000000000 is above 2147483647, the
    // largest signed 32-bit value, though an unsigned one could hold it.
    hg().CellText(2, 8, "3000000000");
    s->Screen_store(4);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains("発生回数（2 波目）")) << sink.messages[0].text.toStdString();
    // The refused cell leaves the loaded count of wave 2 in place, 100 x 2 = 200.
    EXPECT_EQ(inp().CWhg_data.Hg_count[1], 200);
}

TEST_F(Curtain, NegativePitchLoadsAndStores) {
    Project p = synthetic(1);
    p.inp.CW_pitch[0] = -200;
    load(p);
    // If the sign were lost on display, the compare below would see 200 against -200.
    EXPECT_EQ(txt("txt_gm7", 8).Text(), "-200");
    EXPECT_FALSE(changed());
}

// The option rules, each applied twice to show they keep no state.
TEST_F(Curtain, ShapeOptionRules) {
    load(synthetic(1));
    struct Case {
        int16_t type;
        bool usable[7];  // a, b, c, d, e, n/f, g
        const char* sixth;
    };
    // The table ends with type 0 again, so boxes closed and captions changed by the types between
    // must come back.
    const Case cases[] = {{0, {1, 1, 1, 0, 0, 1, 0}, "ｎ"}, {1, {1, 1, 1, 1, 1, 0, 0}, "ｎ"},
                          {2, {1, 0, 1, 0, 0, 0, 0}, "ｎ"}, {3, {1, 1, 1, 1, 1, 1, 0}, "ｆ"},
                          {4, {1, 1, 1, 1, 1, 1, 1}, "ｆ"}, {0, {1, 1, 1, 0, 0, 1, 0}, "ｎ"}};
    const int16_t boxes[7] = {0, 1, 2, 3, 4, 5, 14};
    // Box and label numbers agree up to 5, but g has box 14 and label 15.
    const int16_t labels[7] = {0, 1, 2, 3, 4, 5, 15};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        for (int run = 0; run < 2; ++run) {
            opt("opt_gm7", c.type).setValue(true);
            // Setting an option that is already on need not raise a click, so the direct call
            // makes sure the rule really runs a second time.
            four().opt_gm7_Click(c.type);
            for (int k = 0; k < 7; ++k) {
                EXPECT_EQ(txt("txt_gm7", boxes[k]).Enabled(), c.usable[k]) << k;
                EXPECT_EQ(s->form.lbl("lbl_gm7", labels[k]).Enabled(), c.usable[k]) << k;
            }
            EXPECT_EQ(s->form.lbl("lbl_gm7", 5).Caption(), c.sixth);
            // The picture list counts from 1 and the options from 0. The pixmaps are compared as
            // images, since QPixmap has no equality operator.
            EXPECT_EQ(s->form.img("img_gm7", 0).Picture().toImage(), ImageList2(c.type + 1).toImage());
        }
    }
    EXPECT_EQ(ImageList2(3).size(), QSize(241, 169));
}

TEST_F(Curtain, SideOverhangAndChlorideRules) {
    load(synthetic(1));
    for (int run = 0; run < 2; ++run) {
        opt("opt_gm71", 1).setValue(true);
        four().opt_gm71_Click(1);
        // Both side headings go grey, because the values left in the land column then apply to the
        // two sides alike. Of the boxes, the sea-side pair closes and the land pair stays open.
        for (int16_t l : {16, 17}) EXPECT_FALSE(s->form.lbl("lbl_gm7", l).Enabled());
        for (int16_t b : {15, 16}) EXPECT_FALSE(txt("txt_gm7", b).Enabled());
        for (int16_t b : {8, 10}) EXPECT_TRUE(txt("txt_gm7", b).Enabled());
    }
    opt("opt_gm71", 0).setValue(true);
    for (int16_t b : {15, 16}) EXPECT_TRUE(txt("txt_gm7", b).Enabled());

    for (int run = 0; run < 2; ++run) {
        opt("opt_gm72", 0).setValue(true);
        four().opt_gm72_Click(0);
        EXPECT_FALSE(txt("txt_gm7", 17).Enabled());
        // Closing the box keeps its text, so the overhang length is still there when the option is
        // switched back.
        EXPECT_EQ(txt("txt_gm7", 17).Text(), "2.500");
    }
    opt("opt_gm72", 1).setValue(true);
    EXPECT_TRUE(txt("txt_gm7", 17).Enabled());

    // Twelve controls follow the chloride option: boxes 6 to 9, labels 16 to 19 and the four
    // labels listed last.
    auto twelve = [this](bool usable) {
        for (int16_t i = 6; i <= 9; ++i) {
            EXPECT_EQ(txt("txt_gm15", i).Enabled(), usable);
            EXPECT_EQ(s->form.lbl("lbl_gm15", static_cast<int16_t>(i + 10)).Enabled(), usable);
        }
        for (int16_t i : {9, 20, 21, 22}) EXPECT_EQ(s->form.lbl("lbl_gm15", i).Enabled(), usable);
    };
    for (int run = 0; run < 2; ++run) {
        opt("opt_gm15", 6).setValue(true);
        four().opt_gm15_Click(6);
        twelve(false);
    }
    opt("opt_gm15", 7).setValue(true);
    twelve(true);
    opt("opt_gm15", 4).setValue(true);  // the crack standard leaves the chloride rule as it is
    twelve(true);
}

// A reload with the same options raises no click; the rules still follow the record.
TEST_F(Curtain, ReloadAppliesTheRulesOfTheLoadedOptions) {
    Project p = synthetic(1);
    p.inp.CW_type = 3;  // Type-3: no d
    load(p);
    // The box and the caption are put into the wrong state by hand. The second load selects the
    // option that is already on, so they are right again only if the load itself applies the
    // rules.
    txt("txt_gm7", 3).setEnabled(true);
    s->form.lbl("lbl_gm7", 5).setCaption("ｆ");
    load(p);
    EXPECT_FALSE(txt("txt_gm7", 3).Enabled());
    EXPECT_EQ(s->form.lbl("lbl_gm7", 5).Caption(), "ｎ");
    // Code 1 is the chloride choice that closes the boxes; the same check is repeated for that
    // rule.
    p.inp.CWsg_data.Chloride_check = 1;
    load(p);
    txt("txt_gm15", 6).setEnabled(true);
    load(p);
    EXPECT_FALSE(txt("txt_gm15", 6).Enabled());
}

}  // namespace
