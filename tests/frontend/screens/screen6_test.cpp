// Screen 6, installation conditions: the binding and the method option rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "File_io.h"
#include "Frontend_hooks.h"
#include "screen6.h"
#include "screens_fixture.h"
#include "test_support.h"

namespace {

using namespace screens;
namespace s6 = screens::screen6;

// Drives the installation-conditions screen through its real load, compare and store steps and
// checks what reaches the controls and what returns to the record. The fixture starts the window
// and then binds the screen. Binding tests load a known record, look at the options and boxes, ask
// whether a difference is reported, and only then store, because storing overwrites the record
// being compared. Rule tests skip the record: they select options directly and check which
// controls become usable. All of them act on the one project held by the window.
struct Screen6 : ::testing::Test, Screens_fixture {
    void SetUp() override {
        start();
        s6::setup_screen6(*s);
    }
    Project record() {
        Project prj = window->prj;
        Project_input& p = prj.inp;
        // Index 2 is filled as well although the screen does not bind it: the 800 in Drv_qu[2] and
        // the 7 in Pile_weight[2] show later that storing leaves that element alone. No value has
        // more than one decimal, so none is lost to rounding on display; 1.234 in a later test
        // shows the other case.
        for (int r = 0; r <= 2; ++r) {
            p.Drv_n1[r] = 30 + r, p.Drv_n2[r] = 25 + r, p.Drv_alpha[r] = 0.5;
            p.Drv_a[r] = 2, p.Drv_nmean[r] = 40, p.Drv_ntip2[r] = 35, p.Drv_ntip3[r] = 45, p.Drv_qu[r] = 800;
            p.Drv_eta[r] = 1, p.Drv_nres[r] = 50;
        }
        p.Drive_method = 2, p.Drive_tech = 1, p.Tip_method = 3, p.Friction_spec = 1;
        p.Pile_weight = {1, 0, 7};
        return prj;
    }
    bool opt(int16_t i) { return s->form.opt("opt_gm9", i).Value(); }
    // The flag is cleared first, since a value left by an earlier comparison would read as a
    // change. Nothing is stored here, so a test can call this and then store from the same state.
    bool changed() {
        window->prj.Changed_calc = 0;
        s->Screen_changed(6);
        return window->prj.Changed_calc != 0;
    }
};

TEST_F(Screen6, RoundTripOfRecordsAndSamples) {
    const Project r = record();
    EXPECT_EQ(round_trip_changes(*s, 6, r), std::vector<std::string>{});
    EXPECT_TRUE(untouched_compare_is_clean(*s, 6, r));
    // Reading a document needs a hooks object; this one drops every message and title so the loop
    // runs without a user.
    struct Quiet : Frontend_hooks {
        void message_box(const std::string&, const std::string&, Icon) override {}
        void set_title(const std::string&) override {}
        std::string title() const override { return {}; }
        void set_wait_cursor(bool) override {}
    } quiet;
    // With the test documents kept for their paths: the overloaded first
    // design and the H-section piles by inner excavation.
    for (const char* name :
         {"CHANG.pxn", "HSECTION.pxn", "KURODA.pxn", "SAMPLE.pxn", "SOIHA.pxn",
          "tests/fixtures/documents/overloaded_two_rows.pxn",
          "tests/fixtures/documents/h_section_one_row_inner_excavation.pxn",
          "tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn"}) {
        // Each document is read over a fresh copy of the window's project, so one document's
        // values cannot carry into the next.
        Project prj = window->prj;
        const std::string path = folder.path() + "/" + std::filesystem::path(name).filename().string();
        // The document is read from a copy in the fixture's folder. Only the file name is kept, so
        // the fixture documents land flat beside the samples.
        std::filesystem::copy_file(tqr::test::document_path(name), path,
                                   std::filesystem::copy_options::overwrite_existing);
        // A failed read ends the test here, because the round trip below would otherwise run on a
        // project that was not filled.
        ASSERT_TRUE(File_io::ReadDocument(prj, path, quiet)) << name;
        EXPECT_EQ(round_trip_changes(*s, 6, prj), std::vector<std::string>{}) << name;
        EXPECT_TRUE(untouched_compare_is_clean(*s, 6, prj)) << name;
    }
}

TEST_F(Screen6, EdgeCasesOfTheBinding) {
    Project_input& inp = window->prj.inp;
    // Puts the standard record back, applies one edit and shows the result, so each case differs
    // from record() only by its edit. The reference inp stays valid because window->prj is
    // assigned to, not replaced by another object.
    auto load = [&](std::function<void(Project_input&)> edit) {
        window->prj = record();
        edit(inp);
        s->Screen_load(6);
    };
    // Method codes start at 1 and options at 0. Code 0 still selects the first option, so the
    // comparison reports a change and storing writes 1.
    load([](Project_input& p) { p.Drive_method = 0; });
    EXPECT_TRUE(opt(0));
    EXPECT_TRUE(changed());
    s->Screen_store(6);
    EXPECT_EQ(inp.Drive_method, 1);
    // Tip 0 with driven pipe: shown as the first treatment, neither stored nor compared.
    load([](Project_input& p) { p.Drive_method = 1, p.Tip_method = 0; });
    EXPECT_TRUE(opt(3));
    EXPECT_FALSE(changed());
    s->Screen_store(6);
    EXPECT_EQ(inp.Tip_method, 0);
    // Tip codes do not follow the option numbers: code 5 is option 7 and code 6 is option 12, so
    // the mapping cannot be a fixed offset.
    for (auto [code, element] : {std::pair{6, 12}, {5, 7}, {1, 3}, {2, 4}}) {
        load([c = code](Project_input& p) { p.Tip_method = static_cast<int16_t>(c); });
        EXPECT_TRUE(opt(static_cast<int16_t>(element))) << code;
        EXPECT_FALSE(changed()) << code;
    }
    load([](Project_input& p) { p.Friction_spec = 0; });
    EXPECT_TRUE(opt(14));
    EXPECT_FALSE(changed());
    // Embedded pile: tip and friction kept, and an untouched screen is clean.
    load([](Project_input& p) { p.Drive_method = 3, p.Tip_method = 0, p.Friction_spec = 5; });
    EXPECT_FALSE(changed());
    s->Screen_store(6);
    EXPECT_EQ(inp.Tip_method, 0);
    EXPECT_EQ(inp.Friction_spec, 5);
    // One decimal shown, the one the calculation input keeps: 1.234 -> 1.2,
    // reported and stored.
    load([](Project_input& p) { p.Drv_qu[1] = 1.234; });
    EXPECT_EQ(s->form.txt("txt_gm9", 17).Text(), "1.2");
    EXPECT_TRUE(changed());
    s->Screen_store(6);
    // Exact equality holds because the stored number is read from the text "1.2", not computed by
    // rounding 1.234.
    EXPECT_EQ(inp.Drv_qu[1], 1.2);
    EXPECT_EQ(inp.Drv_qu[2], 800);  // element 2 untouched
    EXPECT_EQ(inp.Pile_weight[2], 7);
    // Only the technique, or only a pile weight, changed.
    for (int16_t element : {15, 8, 11}) {
        // The empty edit reloads the plain record, so each pass changes a single option and the
        // previous pass cannot cause the reported change.
        load([](Project_input&) {});
        s->form.opt("opt_gm9", element).setValue(true);
        EXPECT_TRUE(changed()) << element;
    }
    // Codes addressing no option: none of the group selected.
    load([](Project_input& p) { p.Drive_method = 4, p.Tip_method = 9, p.Drive_tech = 2, p.Pile_weight[0] = -1; });
    // Options 13 and 14 are left out because the record still holds a valid friction code.
    for (int16_t i : {0, 1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 15, 16}) EXPECT_FALSE(opt(i)) << i;
    s->Screen_store(6);
    // With nothing selected the groups store differently: the method keeps its unknown code 4,
    // while the technique 2 and the weight -1 both become 1.
    EXPECT_EQ(inp.Drive_method, 4);
    EXPECT_EQ(inp.Drive_tech, 1);
    EXPECT_EQ(inp.Pile_weight[0], 1);
}

// Control by control: which method inputs are usable under each choice.
TEST_F(Screen6, MethodOptionRules) {
    auto usable_txt = [this](int16_t i) { return s->form.txt("txt_gm9", i).Usable(); };
    auto usable_lbl = [this](int16_t i) { return s->form.lbl("lbl_gm9", i).Usable(); };
    // Both numbers are elements of opt_gm9, not record codes: tip 12 here is what the record holds
    // as code 6.
    struct Case {
        int16_t method, tip;
        std::vector<int16_t> boxes, formulas;  // usable among the method inputs
    };
    // Every box is checked in every case, so one wrongly left usable fails as well as one wrongly
    // locked. Most boxes pair up nine apart, such as 6 and 15 for tip 4.
    const std::vector<int16_t> all_boxes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const std::vector<int16_t> all_formulas{9, 10, 11, 12, 13, 20};
    const Case cases[] = {
        {0, 3, {0, 1, 9, 10, 18, 19}, {}},
        {1, 3, {4, 5, 13, 14}, {9}},
        {1, 4, {6, 15}, {10}},
        {1, 5, {7, 16}, {11}},
        {1, 6, {}, {12}},
        {1, 12, {}, {20}},
        {1, 7, {8, 17}, {13}},
        {2, 7, {2, 3, 11, 12}, {}},
    };
    for (const Case& c : cases) {
        // The tip goes first so that the method choice comes last and has to leave the tip
        // selected, even under methods 0 and 2. Between neighbouring rows of method 1 only the tip
        // changes, and that alone must move the usable boxes.
        s->form.opt("opt_gm9", c.tip).setValue(true);
        s->form.opt("opt_gm9", c.method).setValue(true);
        for (int16_t b : all_boxes) {
            const bool want = std::find(c.boxes.begin(), c.boxes.end(), b) != c.boxes.end();
            EXPECT_EQ(usable_txt(b), want) << "method " << c.method << " tip " << c.tip << " box " << b;
        }
        for (int16_t f : all_formulas) {
            const bool want = std::find(c.formulas.begin(), c.formulas.end(), f) != c.formulas.end();
            EXPECT_EQ(usable_lbl(f), want) << "method " << c.method << " tip " << c.tip << " formula " << f;
        }
        EXPECT_EQ(s->form.opt("opt_gm9", 13).Usable(), c.method == 1);
        EXPECT_EQ(s->form.opt("opt_gm9", 15).Usable(), c.method == 0);
        EXPECT_TRUE(s->form.opt("opt_gm9", 8).Usable());
        EXPECT_TRUE(opt(c.tip));  // the tip treatment stays selected
    }
}

// The captions, headings and options of the method frames, control by
// control (hand, from the ten rules and the frames around each control).
TEST_F(Screen6, CaptionsAndOptionsOfTheMethodFrames) {
    struct Case {
        int16_t method, tip;
        std::vector<int16_t> labels, options;  // usable among those below
    };
    // Labels 9 to 13 and 20 are missing because the previous test covers them as formulas.
    const std::vector<int16_t> all_labels{0, 1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 16, 17, 18, 19, 21};
    const std::vector<int16_t> all_options{3, 4, 5, 6, 7, 12, 13, 14, 15, 16};
    const std::vector<int16_t> inner_options{3, 4, 5, 6, 7, 12, 13, 14};
    const Case cases[] = {
        {0, 4, {0, 1, 14, 15, 21}, {15, 16}},
        {1, 3, {4, 5, 18, 19}, inner_options},
        {1, 4, {6, 18, 19}, inner_options},
        {1, 5, {7, 18, 19}, inner_options},
        {1, 6, {18, 19}, inner_options},
        {1, 7, {8, 18, 19}, inner_options},
        {2, 3, {2, 3, 16, 17}, {}},
    };
    // On the second pass the first row is entered from the last one, method 2, so the result must
    // not depend on the state before it.
    for (int twice = 0; twice < 2; ++twice) {
        for (const Case& c : cases) {
            s->form.opt("opt_gm9", c.tip).setValue(true);
            s->form.opt("opt_gm9", c.method).setValue(true);
            // Runs the rules again with no choice changed. The argument stays 0 even where option
            // 1 or 2 is the selected method, so the outcome has to follow the selection and not
            // the index passed.
            s6::opt_gm9_Click(*s, 0);
            auto has = [](const std::vector<int16_t>& v, int16_t i) { return std::find(v.begin(), v.end(), i) != v.end(); };
            for (int16_t l : all_labels)
                EXPECT_EQ(s->form.lbl("lbl_gm9", l).Usable(), has(c.labels, l))
                    << "method " << c.method << " tip " << c.tip << " label " << l;
            for (int16_t o : all_options)
                EXPECT_EQ(s->form.opt("opt_gm9", o).Usable(), has(c.options, o))
                    << "method " << c.method << " tip " << c.tip << " option " << o;
            // The pile weight options stay usable under every method.
            for (int16_t o : {8, 9, 10, 11}) EXPECT_TRUE(s->form.opt("opt_gm9", o).Usable()) << o;
        }
    }
}

}  // namespace
