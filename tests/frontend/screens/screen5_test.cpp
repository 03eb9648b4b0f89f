// Screen 5, pile dimensions: the binding against records, the fixed lists
// and the head-cut picture rule, on the real window with its screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "File_io.h"
#include "Frontend_hooks.h"
#include "screen5.h"
#include "sample_documents.h"
#include "screens_fixture.h"

namespace {

using namespace screens;
namespace s5 = screens::screen5;

struct Screen5 : ::testing::Test, Screens_fixture {
    QWidget basic_host;

    void SetUp() override {
        start();
        s->branch[5] = s5::screen5_branch(*s);
        s->procs.opt_gm8_Click = [this](int16_t i) { s5::opt_gm8_Click(*s, i); };
        // The catalogue lists of the installed catalogues, as at start-up.
        s5::install_catalogue(*s);
        s5::Hk_serieslist(*s);
        s5::Pile_gradelist(*s, 0);  // as the basic options do for the curtain type
        // The pile-count options of screen 1, which the picture rules read.
        if (!s->form.has("opt_gm1", 6)) {
            auto& f = s->form.add<tqr::forms::Frame>(nullptr, &basic_host, "fra_test5", 0, true);
            s->form.add<tqr::forms::Option_button>(&f, nullptr, "opt_gm1", 6);
            s->form.add<tqr::forms::Option_button>(&f, nullptr, "opt_gm1", 7);
        }
    }
    void piles(int16_t rows) {
        window->prj.inp.Pile_rows = rows;
        s->form.opt("opt_gm1", rows == 2 ? 7 : 6).setValue(true);
    }
    tqr::forms::Text_box& txt(int16_t i) { return s->form.txt("txt_gm8", i); }
    tqr::forms::Combo_box& cbo(int16_t i) { return s->form.cbo("cbo_gm8", i); }
    bool img(int16_t i) { return s->form.img("img_gm8", i).Visible(); }
    Project sample(const char* name) { return read_sample_copy(folder, name, window->prj); }
    // A synthetic record of the given kind and pile count, every field set.
    Project synthetic(int16_t kind, int16_t rows) {
        Project prj = window->prj;
        Project_input& p = prj.inp;
        p.Pile_kind = kind;
        p.Pile_rows = rows;
        for (int i = 0; i <= 1; ++i) {
            p.Kui_grade[i] = static_cast<int16_t>(1 + i);
            p.Kui_grade2[i] = 2;
            p.Kui_coating[i] = static_cast<int16_t>(i);
            p.Kui_pos[i] = 1.5 + i;
            p.Kui_len[i] = 25 + i;
            p.Kui_embed[i] = 1.2;
            p.Kui_angle[i] = i * 14.0;
            p.Kui_push_h[i] = 0.8;
            p.Kui_pull_h[i] = 0.6;
            p.Kui_dia[i] = 1000 + 100 * i;
            p.Kui_t1[i] = 14;
            p.Kui_t2[i] = 12;
            p.Kui_tchange[i] = 10.5;
            p.Hsec_h[i] = 400;
            p.Hsec_b[i] = 400;
            p.Hsec_tw[i] = 13;
            p.Hsec_tf[i] = 21;
            p.Hsec_dir[i] = static_cast<int16_t>(i);
            p.Kui_reduce1[i] = 100;
            p.Kui_reduce2[i] = 90;
            p.Kui_push_rebar[i] = 0.0123456;
            p.Kui_pull_rebar[i] = 0.0065432;
        }
        p.Kui_catalog = {0, 0};
        p.Pile_pitch = 3.5;
        p.Pile_tip = 2;
        p.Head_cut = 1;
        p.Buckling_method = 1;
        p.Stress_check = 1;
        p.Joint_reduce = 50;
        p.Neg_friction = 12.5;
        p.Kui_joint_type[0] = 3;
        p.Kui_joint_pitch[0] = 0.75;
        return prj;
    }
};

TEST_F(Screen5, SamplesAndSyntheticRecordsSurviveARoundTrip) {
    for (const char* name :
         {"CHANG.pxn", "HSECTION.pxn", "KURODA.pxn", "SAMPLE.pxn", "SOIHA.pxn",
          "tests/fixtures/documents/overloaded_two_rows.pxn"}) {
        const Project record = sample(name);
        piles(record.inp.Pile_rows);
        EXPECT_EQ(round_trip_changes(*s, 5, record), std::vector<std::string>{}) << name;
        EXPECT_TRUE(untouched_compare_is_clean(*s, 5, record)) << name;
    }
    for (int16_t kind : {0, 1})
        for (int16_t rows : {1, 2}) {
            const Project record = synthetic(kind, rows);
            piles(rows);
            EXPECT_EQ(round_trip_changes(*s, 5, record), std::vector<std::string>{}) << kind << rows;
            EXPECT_TRUE(untouched_compare_is_clean(*s, 5, record)) << kind << rows;
        }
}

// Each case: a record change, then what the screen shows or typing does.
TEST_F(Screen5, EdgeCasesOfTheBinding) {
    Project_input& inp = window->prj.inp;
    auto load = [&](std::function<void(Project_input&)> edit) {
        window->prj = synthetic(0, 2);
        piles(2);
        edit(inp);
        window->prj.Changed_calc = window->prj.Changed_save = 0;
        s->Screen_load(5);
    };
    auto changed = [&] {
        window->prj.Changed_calc = 0;
        s->Screen_changed(5);
        return window->prj.Changed_calc != 0;
    };
    // Grade 0: the first grade shown, 1 in the record, flags untouched.
    load([](Project_input& p) { p.Kui_grade[0] = 0; });
    EXPECT_EQ(cbo(0).ListIndex(), 0);
    EXPECT_EQ(inp.Kui_grade[0], 1);
    EXPECT_EQ(window->prj.Changed_calc, 0);
    EXPECT_FALSE(changed());

    // Joint: type 5 shows its spacing to three decimals.
    load([](Project_input& p) { p.Kui_joint_type[0] = 5, p.Kui_joint_pitch[0] = 1.25; });
    EXPECT_EQ(cbo(12).Text(), "1.250");
    struct Joint_case {
        const char* typed;
        int16_t type;
        double pitch;
        bool changed;
    };
    // Hand: a typed spacing is type 5 (the item count); an item keeps the spacing.
    for (const Joint_case& c : {Joint_case{"0.5", 5, 0.5, true}, Joint_case{"P-T型", 3, 1.25, true},
                                Joint_case{"1.250", 5, 1.25, false}}) {
        load([](Project_input& p) { p.Kui_joint_type[0] = 5, p.Kui_joint_pitch[0] = 1.25; });
        cbo(12).setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(changed(), c.changed) << c.typed;
        s->Screen_store(5);
        EXPECT_EQ(inp.Kui_joint_type[0], c.type) << c.typed;
        EXPECT_EQ(inp.Kui_joint_pitch[0], c.pitch) << c.typed;
    }
    // Type 2 with a typed "1.0": stored as type 5, so the compare sees it.
    load([](Project_input& p) { p.Kui_joint_type[0] = 2; });
    cbo(12).setText("1.0");
    EXPECT_TRUE(changed());

    // Joint reduction typed: clamped to 0 .. 100.
    for (auto [typed, stored] : {std::pair{"-5", 0.0}, {"150", 100.0}, {"0", 0.0}}) {
        load([](Project_input&) {});
        txt(25).setText(typed);
        EXPECT_TRUE(changed()) << typed;
        s->Screen_store(5);
        EXPECT_EQ(inp.Joint_reduce, stored) << typed;
    }
    // Length rule: a joint below the tip is none; at the tip it stays.
    for (auto [tchange, stored] : {std::pair{30.0, 0.0}, {25.0, 25.0}}) {
        load([t = tchange](Project_input& p) { p.Kui_len[0] = 25, p.Kui_tchange[0] = t; });
        EXPECT_EQ(changed(), stored != tchange) << tchange;
        s->Screen_store(5);
        EXPECT_EQ(inp.Kui_tchange[0], stored) << tchange;
    }
    // Stress check 2 selects the per-section check and stores 1.
    load([](Project_input& p) { p.Stress_check = 2; });
    EXPECT_TRUE(s->form.opt("opt_gm8", 6).Value());
    s->Screen_store(5);
    EXPECT_EQ(inp.Stress_check, 1);
    // Trailing letters: the leading number.
    load([](Project_input& p) { p.Hsec_h[0] = 12.5; });
    txt(27).setText("12.5mm");
    EXPECT_FALSE(changed());
    // More decimals than shown: rounded, so the compare reports it.
    load([](Project_input& p) { p.Kui_dia[0] = 318.55; });
    EXPECT_EQ(txt(12).Text(), "318.6");
    EXPECT_TRUE(changed());
    s->Screen_store(5);
    EXPECT_EQ(inp.Kui_dia[0], 318.6);
}

TEST_F(Screen5, OnePileRowKeepsTheRearRow) {
    const Project record = synthetic(1, 1);
    piles(1);
    s->prj = record;
    s->Screen_load(5);
    EXPECT_EQ(txt(1).Text(), "2.500");  // row 1 shown
    EXPECT_EQ(round_trip_changes(*s, 5, record), std::vector<std::string>{});
    // Only row 0 is compared.
    txt(1).setText("9");
    window->prj.Changed_calc = 0;
    s->Screen_changed(5);
    EXPECT_EQ(window->prj.Changed_calc, 0);
}

TEST_F(Screen5, PileHeadFigures) {
    struct Case {
        int16_t rows, head_cut;
        bool img0, img1, img2;
    };
    for (const Case& c : {Case{2, 1, false, true, false}, Case{2, 0, true, false, false}, Case{1, 0, false, false, true}}) {
        window->prj = synthetic(0, c.rows);
        window->prj.inp.Head_cut = c.head_cut;
        piles(c.rows);
        s->Screen_load(5);
        EXPECT_EQ(img(0), c.img0) << c.rows << c.head_cut;
        EXPECT_EQ(img(1), c.img1) << c.rows << c.head_cut;
        EXPECT_EQ(img(2), c.img2) << c.rows << c.head_cut;
    }
    // One pile: no call changes a picture.
    for (int16_t i = 0; i <= 7; ++i) s5::opt_gm8_Click(*s, i);
    EXPECT_FALSE(img(0) || img(1));
    EXPECT_TRUE(img(2));
    // Two piles: the tip and buckling options change nothing; a cut does.
    window->prj = synthetic(0, 2);
    window->prj.inp.Head_cut = 0;
    piles(2);
    s->Screen_load(5);
    s->form.opt("opt_gm8", 1).setValue(true);
    s->form.opt("opt_gm8", 5).setValue(true);
    EXPECT_TRUE(img(0));
    EXPECT_FALSE(img(1));
    s->form.opt("opt_gm8", 3).setValue(true);
    EXPECT_FALSE(img(0));
    EXPECT_TRUE(img(1));
    EXPECT_EQ(s->form.img("img_gm8", 0).Picture().size(), QSize(297, 335));
}

TEST_F(Screen5, FixedLists) {
    s5::Pile_gradelist(*s, 0);
    for (int16_t i = 0; i <= 3; ++i) {
        EXPECT_EQ(cbo(i).ListCount(), 2);
        EXPECT_EQ(cbo(i).ListIndex(), -1);
    }
    EXPECT_EQ(cbo(0).List(1), "SKK490");
    s5::Pile_gradelist(*s, 1);
    EXPECT_EQ(cbo(3).List(0), "SKY400");
    EXPECT_EQ(cbo(3).ListIndex(), -1);
    for (auto [flag, first, second] : {std::tuple{1, "SS400", "SS490"}, {0, "SHK400M", "SHK490M"}}) {
        window->prj.Hko_flag = static_cast<int16_t>(flag);
        s5::Pile_lists(*s);
        for (int16_t i : {13, 14, 27, 28}) {
            EXPECT_EQ(cbo(i).List(0), first);
            EXPECT_EQ(cbo(i).List(1), second);
            EXPECT_EQ(cbo(i).ListIndex(), 0);
        }
    }
    EXPECT_EQ(cbo(12).Text(), "L65x65x8");
    EXPECT_EQ(cbo(12).ListCount(), 5);
    EXPECT_EQ(cbo(16).List(1), "軸直角方向");
    for (int16_t i = 0; i <= 28; ++i) EXPECT_TRUE(s->form.has("cbo_gm8", i)) << i;
}

// Codes without an item or option, negative sizes: no crash, nothing shown
// for them, and the store follows the rule of an empty selection.
TEST_F(Screen5, OutOfRangeCodes) {
    Project record = synthetic(0, 2);
    Project_input& p = record.inp;
    p.Kui_grade = {3, -1, 0};
    p.Kui_grade2 = {7, 32767, 0};
    p.Kui_coating = {5, -3, 0};
    p.Hsec_dir = {2, -1, 0};
    p.Head_cut = 32767;
    p.Buckling_method = -4;
    p.Pile_tip = 9;
    p.Kui_joint_type[0] = -2;
    p.Kui_len[0] = -5;
    p.Kui_dia[0] = -1000;
    p.Kui_catalog = {4, -1};
    p.Pile_rows = 3;
    window->prj = record;
    piles(2);
    window->prj.inp.Pile_rows = 3;
    s->Screen_load(5);
    for (int16_t i : {0, 1, 2, 3, 4, 5, 15, 16}) EXPECT_EQ(cbo(i).ListIndex(), -1) << i;
    EXPECT_FALSE(s->form.opt("opt_gm8", 2).Value() || s->form.opt("opt_gm8", 3).Value());
    EXPECT_EQ(cbo(12).Text(), "");
    s->Screen_store(5);
    const Project_input& q = window->prj.inp;
    EXPECT_EQ(q.Kui_grade[0], 0);
    EXPECT_EQ(q.Kui_coating[0], -1);
    EXPECT_EQ(q.Head_cut, 1);
    EXPECT_EQ(q.Buckling_method, 1);
    EXPECT_EQ(q.Pile_tip, 2);
    EXPECT_EQ(q.Kui_joint_type[0], 5);
    EXPECT_EQ(q.Kui_catalog[0], 0);
    EXPECT_EQ(q.Kui_dia[0], -1000);
}

}  // namespace
