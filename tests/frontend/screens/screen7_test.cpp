// Screen 7, the soil conditions: the soil-layer grids through their working
// copies, the copy between the sides, the cohesion levels; and the rules of
// screen 1's calculation options, which reach the soil screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <filesystem>

#include "Cp932_text.h"
#include "File_io.h"
#include "Frontend_hooks.h"
#include "Input_grid.h"
#include "Screen1.h"
#include "Screen7.h"
#include "screens_fixture.h"
#include "test_support.h"

namespace {

using screens::Screen7;
using tqr::forms::Answer;

// Layer i of a side: values with no more decimals than the grid shows.
void fill_layers(Doso_rec& d, int n, double base) {
    d.Doso_n = static_cast<int16_t>(n);
    for (int i = 0; i < n; ++i) {
        d.Doso_elev[i] = base - 2 * i;
        d.Doso_c0[i] = 10 + i;
        d.Doso_k[i] = 1.5;
        d.Doso_fric[i] = static_cast<int16_t>(1 + i % 5);
        d.Doso_kmethod[i] = static_cast<int16_t>(1 + i % 6);
        d.Doso_nval[i] = 5 + i;
        d.Doso_kh[i] = 2000 + i;
        d.Doso_e0[i] = 2800 + i;
    }
}

struct Screen7Test : ::testing::Test {
    Screens_fixture fx;
    screens::Screens& s = *fx.s;
    Screen7& seven = *s.screen7;

    void SetUp() override {
        seven.install();
        s.screen1->install();
        s.prj.Ver_num = 10110;
    }
    tqr::grid::Input_grid& grid(int i) const { return *seven.OFLG_Doso[i]; }
    struct Outcome {
        bool changed;
        Project_input stored;
    };
    Outcome leave(const Project_input& in, const std::function<void()>& act = {}) {
        s.prj.inp = in;
        s.prj.Changed_calc = 0;
        s.prj.Changed_save = 0;
        s.Screen_load(7);
        if (act) act();
        s.Screen_changed(7);
        const bool changed = s.prj.Changed_calc != 0;
        s.Screen_store(7);
        return {changed, s.prj.inp};
    }
};

TEST_F(Screen7Test, RecordsRoundTripUnchanged) {
    for (int front : {0, 3, 15}) {
        for (int rows : {1, 2}) {
            Project record = s.prj;
            record.inp.Pile_rows = static_cast<int16_t>(rows);
            fill_layers(record.inp.Doso_data[0], front, 4.5);
            fill_layers(record.inp.Doso_data[1], 15 - front, -1.25);
            record.inp.Doso_data[0].Doso_cref = -3.125;
            record.inp.Doso_data[1].Doso_cref = 2.5;
            EXPECT_EQ(screens::round_trip_changes(s, 7, record), std::vector<std::string>{}) << front;
            EXPECT_TRUE(screens::untouched_compare_is_clean(s, 7, record)) << front;
        }
    }
}

TEST_F(Screen7Test, GridEdgeCases) {
    Project_input in = s.prj.inp;
    fill_layers(in.Doso_data[0], 0, 0);
    Outcome out = leave(in, [&] {
        for (int r = 1; r <= 15; ++r) EXPECT_EQ(grid(0).RowText(r), QString(8, '\t')) << r;
    });
    EXPECT_EQ(out.stored.Doso_data[0].Doso_n, 0);

    // Rows 1-3, an empty top in row 4 and row 5 filled: three layers, row 5
    // stays on the screen.
    fill_layers(in.Doso_data[0], 5, 3);
    out = leave(in, [&] { grid(0).CellText(4, 1, QString()); });
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Doso_data[0].Doso_n, 3);
    EXPECT_EQ(grid(0).CellText(5, 1), QStringLiteral("-5.000"));
    // Slots past the count keep what they held.
    EXPECT_EQ(out.stored.Doso_data[0].Doso_elev[4], -5);

    // A row with only its top: zeros, method 0, the slot's friction code.
    fill_layers(in.Doso_data[0], 1, 3);
    in.Doso_data[0].Doso_fric[1] = 4;
    out = leave(in, [&] { grid(0).CellText(2, 1, QStringLiteral("-7")); });
    const Doso_rec& d = out.stored.Doso_data[0];
    EXPECT_EQ(d.Doso_n, 2);
    EXPECT_EQ(d.Doso_elev[1], -7);
    EXPECT_EQ(d.Doso_c0[1], 0);
    EXPECT_EQ(d.Doso_kmethod[1], 0);
    EXPECT_EQ(d.Doso_fric[1], 4);

    // A friction code outside 1-5 shows nothing and is kept.
    fill_layers(in.Doso_data[0], 2, 3);
    in.Doso_data[0].Doso_fric[1] = 9;
    out = leave(in, [&] { EXPECT_EQ(grid(0).CellText(2, 4), QString()); });
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(out.stored.Doso_data[0].Doso_fric[1], 9);
}

TEST_F(Screen7Test, LocksFollowTheKhMethod) {
    Project_input in = s.prj.inp;
    fill_layers(in.Doso_data[0], 6, 3);  // methods 1 .. 6 in rows 1 .. 6
    in.Doso_data[0].Doso_kmethod[5] = 0;
    s.prj.inp = in;
    s.Screen_load(7);
    auto& m = grid(0).cells();
    // Hand, from the rules: Kh (column 7) only for method 1, E0 (8) only for 5.
    struct Case {
        int row;
        bool kh, e0;
    };
    const Case cases[] = {{1, true, false}, {2, false, false}, {3, false, false},
                          {4, false, false}, {5, false, true},  {6, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(m.is_editable(c.row, 7), c.kh) << c.row;
        EXPECT_EQ(m.is_editable(c.row, 8), c.e0) << c.row;
    }
}

TEST_F(Screen7Test, CsMethodOutOfRangeIsTheThirdOption) {
    Project_input in = s.prj.inp;
    in.Cs_method = 7;
    const Outcome out = leave(in, [&] { EXPECT_TRUE(s.form.opt("opt_gm16", 2).Value()); });
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.stored.Cs_method, 2);
}

TEST_F(Screen7Test, CopyBetweenTheSides) {
    Project_input in = s.prj.inp;
    fill_layers(in.Doso_data[0], 5, 3);
    fill_layers(in.Doso_data[1], 3, -1);
    s.prj.inp = in;
    s.Screen_load(7);
    fx.sink.answers.push_back(Answer::no);
    s.form.cmd("cmd_gm17", 1).press();
    ASSERT_EQ(fx.sink.messages.size(), 1u);
    const auto& q = fx.sink.messages[0];
    EXPECT_EQ(q.text, QStringLiteral("コピー元：前杭側の土層データ\rコピー先：後杭側の土層データ\r\rコピーを開始してよろしいですか？"));
    EXPECT_EQ(q.caption, QStringLiteral("確認"));
    EXPECT_EQ(q.buttons, tqr::forms::Buttons::yes_no);
    EXPECT_EQ(q.icon, tqr::forms::Icon::question);
    EXPECT_EQ(q.default_button, 0);
    EXPECT_EQ(grid(1).CellText(4, 1), QString());

    // Yes over the rear side: five layers over three, numbered 1 to 5, and
    // the cohesion level the layers' cohesion is measured from.
    s.form.txt("txt_gm10", 6).setText(QStringLiteral("-3.000"));
    s.form.txt("txt_gm16", 6).setText(QStringLiteral("1.000"));
    fx.sink.answers.push_back(Answer::yes);
    s.form.cmd("cmd_gm17", 1).press();
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c < 9; ++c) EXPECT_EQ(grid(1).CellText(r, c), grid(0).CellText(r, c));
    EXPECT_EQ(grid(1).CellText(5, 0), QStringLiteral("5"));
    EXPECT_EQ(grid(1).CellText(6, 0), QString());
    EXPECT_EQ(s.form.txt("txt_gm16", 6).Text(), QStringLiteral("-3.000"));
    EXPECT_EQ(s.screen7->Wk_doso[1].Doso_cref, -3.0);
    // One undo in the grid takes the copied layers and the level back.
    const std::vector<QString> copied = [&] {
        std::vector<QString> rows;
        for (int r = 1; r <= 5; ++r) rows.push_back(grid(1).RowText(r));
        return rows;
    }();
    EXPECT_TRUE(grid(1).Undo());
    EXPECT_EQ(grid(1).CellText(4, 1), QString());
    EXPECT_EQ(s.form.txt("txt_gm16", 6).Text(), QStringLiteral("1.000"));
    EXPECT_EQ(s.screen7->Wk_doso[1].Doso_cref, 1.0);
    EXPECT_TRUE(grid(1).Redo());
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid(1).RowText(r), copied[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(s.form.txt("txt_gm16", 6).Text(), QStringLiteral("-3.000"));
    // A later cell edit and its undo leave the level as it stands.
    ASSERT_TRUE(grid(1).cells().setData(grid(1).cells().index(1, 2), QStringLiteral("7"), Qt::EditRole));
    s.form.txt("txt_gm16", 6).setText(QStringLiteral("2.000"));
    EXPECT_TRUE(grid(1).Undo());
    EXPECT_EQ(s.form.txt("txt_gm16", 6).Text(), QStringLiteral("2.000"));
    s.Screen_changed(7);
    EXPECT_NE(s.prj.Changed_calc, 0);
    s.Screen_store(7);
    EXPECT_EQ(s.prj.inp.Doso_data[1].Doso_n, 5);

    // Three over five: the copy empties rows 4 and 5, and their numbers.
    fill_layers(in.Doso_data[1], 3, -1);
    s.prj.inp = in;
    s.Screen_load(7);
    fx.sink.answers.push_back(Answer::yes);
    s.form.cmd("cmd_gm17", 0).press();
    EXPECT_EQ(grid(0).CellText(4, 1), QString());
    EXPECT_EQ(grid(0).CellText(3, 0), QStringLiteral("3"));
    EXPECT_EQ(grid(0).CellText(4, 0), QString());
}

TEST_F(Screen7Test, CohesionLevelFollowsItsBox) {
    s.Screen_load(7);
    struct Case {
        const char* array;
        int side;
        const char* typed;
        double level;
    };
    const Case cases[] = {{"txt_gm10", 0, "1.23456", 1.23456}, {"txt_gm16", 1, "abc", 0}, {"txt_gm16", 1, "-2.5m", -2.5}};
    for (const Case& c : cases) {
        s.form.txt(c.array, 6).setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(seven.Wk_doso[c.side].Doso_cref, c.level) << c.typed;
    }
    // Other boxes of the front side never touch the working record.
    const double before = seven.Wk_doso[0].Doso_cref;
    s.form.txt("txt_gm10", 1).setText(QStringLiteral("77"));
    EXPECT_EQ(seven.Wk_doso[0].Doso_cref, before);
    // While a focus handler re-formats, the level keeps the typed value.
    fx.window->Format_sw = 1;
    s.form.txt("txt_gm10", 6).setText(QStringLiteral("1.235"));
    fx.window->Format_sw = 0;
    EXPECT_EQ(seven.Wk_doso[0].Doso_cref, 1.23456);
    s.Screen_store(7);
    EXPECT_EQ(s.prj.inp.Doso_data[0].Doso_cref, 1.23456);
}

TEST_F(Screen7Test, SixteenthLayerIsNamedOnceAndNotKept) {
    Project_input in = s.prj.inp;
    fill_layers(in.Doso_data[0], 15, 3);
    in.Doso_data[0].Doso_n = 16;
    in.Doso_data[1].Doso_n = 16;
    fx.sink.messages.clear();
    const Outcome out = leave(in);
    EXPECT_EQ(fx.sink.messages.size(), 1u);
    EXPECT_EQ(out.stored.Doso_data[0].Doso_n, 15);
    EXPECT_EQ(out.stored.Doso_data[1].Doso_n, 15);
}

// The rules of the calculation options, control by control.
TEST_F(Screen7Test, CalculationOptionRules) {
    fx.start();
    auto& f = s.form;
    struct Case {
        const char* what;
        int16_t structure;  // opt_gm1 4 curtain, 5 free-standing
        int16_t method;     // opt_gm2 8, 12, 9, 10, 11
        int16_t seismic;    // opt_gm2 2 direct, 3 factors
        bool cs_frame, mean_n, n_increase, moment, embedment, spring, head;
    };
    const Case cases[] = {
        {"C-type ground", 5, 10, 2, true, true, false, false, false, false, false},
        {"S-type ground", 5, 11, 3, true, false, true, false, false, false, false},
        {"frame calculation", 4, 12, 2, false, false, false, false, true, true, true},
        {"Chang, free-standing", 5, 9, 2, false, false, false, false, true, false, false},
        {"Chang, curtain", 4, 9, 3, false, false, false, false, true, false, true},
        {"displacement", 4, 8, 3, false, false, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        for (int twice = 0; twice < 2; ++twice) {
            f.opt("opt_gm1", c.structure).setValue(true);
            f.opt("opt_gm2", c.method).setValue(true);
            f.opt("opt_gm2", c.seismic).setValue(true);
            s.screen1->opt_gm2_Click(0);
            SCOPED_TRACE(c.what);
            EXPECT_EQ(f.fra("fra_gm17", 0).Visible(), c.cs_frame);
            EXPECT_EQ(f.fra("fra_gm17", 0).Enabled(), c.cs_frame);
            EXPECT_EQ(f.opt("opt_gm16", 1).Enabled(), c.mean_n);
            EXPECT_EQ(f.txt("txt_gm10", 1).Enabled(), c.mean_n);
            EXPECT_EQ(f.opt("opt_gm16", 2).Enabled(), c.n_increase);
            EXPECT_EQ(f.txt("txt_gm10", 2).Enabled(), c.n_increase);
            EXPECT_EQ(f.fra("fra_gm2", 6).Enabled(), c.moment);
            EXPECT_EQ(f.opt("opt_gm2", 5).Enabled(), c.moment);
            EXPECT_EQ(f.fra("fra_gm2", 11).Enabled(), c.embedment);
            EXPECT_EQ(f.opt("opt_gm2", 14).Enabled(), c.embedment);
            EXPECT_EQ(f.fra("fra_gm2", 1).Enabled(), c.spring);
            EXPECT_EQ(f.opt("opt_gm2", 13).Enabled(), c.spring);
            EXPECT_EQ(f.chk("chk_gm13", 2).Enabled(), c.head);
            EXPECT_EQ(f.txt("txt_gm13", 41).Enabled(), c.head);
            const bool direct = c.seismic == 2;
            EXPECT_EQ(f.txt("txt_gm2", 7).Enabled(), direct);
            EXPECT_EQ(f.txt("txt_gm2", 9).Enabled(), !direct);
            EXPECT_EQ(f.lbl("lbl_gm2", 8).Enabled(), !direct);
            ASSERT_FALSE(fx.log.empty());
            EXPECT_EQ(fx.log.back(), c.head ? "Gai_x_Enabled(True)" : "Gai_x_Enabled(False)");
        }
    }
    // The curtain weight changes nothing else.
    std::vector<bool> before;
    for (const auto& c : f.all()) before.push_back(c->Enabled());
    f.opt("opt_gm2", 7).setValue(true);
    std::vector<bool> after;
    for (const auto& c : f.all()) after.push_back(c->Enabled());
    EXPECT_EQ(before, after);
}

TEST_F(Screen7Test, SamplesRoundTripUnchanged) {
    struct Quiet : Frontend_hooks {
        void message_box(const std::string&, const std::string&, Icon) override {}
        void set_title(const std::string&) override {}
        std::string title() const override { return {}; }
        void set_wait_cursor(bool) override {}
    } quiet;
    for (const char* name : {"CHANG.pxn", "CSTYPE.pxn", "FRAME.pxn", "HSECTION.pxn", "KURODA.pxn", "LIMIT2.pxn",
                             "SAMPLE.pxn", "SOIHA.pxn", "STYPE.pxn",
                             "tests/fixtures/documents/overloaded_two_rows.pxn"}) {
        Project prj = s.prj;
        const std::string path = fx.folder.path() + "/" + std::filesystem::path(name).filename().string();
        std::filesystem::copy_file(tqr::test::document_path(name), path,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(File_io::ReadDocument(prj, path, quiet)) << name;
        EXPECT_EQ(screens::round_trip_changes(s, 7, prj), std::vector<std::string>{}) << name;
        EXPECT_TRUE(screens::untouched_compare_is_clean(s, 7, prj)) << name;
    }
}

// Emptying the first layer top keeps every slot; the next load empties the
// rows past the count; a grid-only edit sets both flags.
TEST_F(Screen7Test, FirstTopEmptiedAndTheNextLoad) {
    Project_input in = s.prj.inp;
    fill_layers(in.Doso_data[1], 4, 2);
    const Outcome out = leave(in, [&] { grid(1).CellText(1, 1, QString()); });
    EXPECT_TRUE(out.changed);
    EXPECT_NE(s.prj.Changed_save, 0);
    const Doso_rec& d = out.stored.Doso_data[1];
    EXPECT_EQ(d.Doso_n, 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.Doso_elev[i], 2 - 2 * i) << i;
        EXPECT_EQ(d.Doso_kh[i], 2000 + i) << i;
    }
    // Three layers and a fifth row left on the screen: the next load of the
    // stored record empties row 5.
    fill_layers(in.Doso_data[0], 5, 3);
    leave(in, [&] { grid(0).CellText(4, 1, QString()); });
    EXPECT_EQ(grid(0).CellText(5, 1), QStringLiteral("-5.000"));
    s.Screen_load(7);
    EXPECT_EQ(grid(0).RowText(5), QString(8, '\t'));
    EXPECT_EQ(grid(0).CellText(3, 0), QStringLiteral("3"));
}

// Letters in number cells give their leading number (0 without one); an
// unknown friction text keeps the layer's code.
TEST_F(Screen7Test, LettersInTheGrid) {
    Project_input in = s.prj.inp;
    fill_layers(in.Doso_data[0], 2, 3);
    const Outcome out = leave(in, [&] {
        grid(0).CellText(1, 6, QStringLiteral("abc"));
        grid(0).CellText(1, 7, QStringLiteral("12.5kN"));
        grid(0).CellText(2, 2, QStringLiteral("-4.25 "));
        grid(0).CellText(2, 4, QStringLiteral("支?"));
    });
    const Doso_rec& d = out.stored.Doso_data[0];
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(d.Doso_nval[0], 0);
    EXPECT_EQ(d.Doso_kh[0], 12.5);
    EXPECT_EQ(d.Doso_c0[1], -4.25);
    EXPECT_EQ(d.Doso_fric[1], 2);  // the code fill_layers gave layer 1
}

// The exponents of the units in the first C-type / S-type option: fixed
// texts raised after each "kN/m", inside the option, never taking input.
TEST_F(Screen7Test, UnitExponentsOfTheDirectOption) {
    QWidget* option = s.form.opt("opt_gm16", 0).widget();
    int previous = -1;
    for (auto [i, text] : {std::pair{0, "2.5"}, {1, "3.5"}}) {
        tqr::forms::Text_box& box = s.form.txt("Txt_gmd", static_cast<int16_t>(i));
        EXPECT_EQ(box.Text(), text);
        EXPECT_EQ(box.widget()->parentWidget(), option);
        EXPECT_EQ(box.widget()->focusPolicy(), Qt::NoFocus);
        EXPECT_GT(box.widget()->x(), previous);
        previous = box.widget()->x() + box.widget()->width();
        EXPECT_EQ(box.frame(), &s.form.fra("fra_gm17", 0));
    }
}

}  // namespace
