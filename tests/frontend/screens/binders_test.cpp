// The binding conventions, one test per binder kind: load shows, store
// writes, compare finds exactly what store would change.
#include <QWidget>

#include <gtest/gtest.h>

#include "Binders.h"
#include "Form_driver.h"
#include "Cp932_text.h"
#include "Dialog_sink.h"
#include "Form_controls.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "screens_fixture.h"

namespace {

using namespace screens;
using tqr::forms::Form_controls;

// Members are built in the order they are declared, and each needs earlier ones: rt takes the
// sink, form takes rt, and box is added to form with host as its widget. Moving a line would use
// an object before it exists. Each test gets a fresh set, so messages in the sink do not carry
// over.
struct Binders : ::testing::Test {
    tqr::forms::Scripted_sink sink;
    tqr::forms::Form_runtime rt{sink};
    QWidget host;
    Form_controls form{rt};
    tqr::forms::Text_box& box = form.add<tqr::forms::Text_box>(nullptr, &host, "txt", 0);
};

// Each case runs load, compare, store, compare. 1.23456 under "#0.000" shows as 1.235, so the
// untouched box already differs from the field; the store then writes 1.235 and the two agree.
// 12.5 survives its pattern and never differs.
TEST_F(Binders, RealNumberBox) {
    struct Case {
        double value;
        const char* pattern;
        const char* shown;
        bool differs;   // after the load, untouched
        double stored;
    };
    // Hand: the value rounded at the pattern's last place, halves away from zero.
    const Case cases[] = {
        {1.23456, "#0.000", "1.235", true, 1.235}, {12.5, "##0.000", "12.500", false, 12.5},
        {-3, "##0.000", "-3.000", false, -3},      {0.0005, "##0.000", "0.001", true, 0.001},
        {0, "+0.000", "+0.000", false, 0},         {2.5, "#0", "3", true, 3},
    };
    for (const Case& c : cases) {
        double field = c.value;
        Bind b = real_box(box, field, c.pattern);
        b.load();
        EXPECT_EQ(box.Text().toStdString(), c.shown) << c.value;
        EXPECT_EQ(b.differs(), c.differs) << c.value;
        b.store();
        EXPECT_EQ(field, c.stored) << c.value;
        EXPECT_FALSE(b.differs()) << c.value;
    }
    double field = 4;
    Bind b = real_box(box, field, "#0.000");
    // Only the last text decides the field: "24.5kN" is read up to the unit and gives 24.5. The
    // other two just have to pass through store before it.
    for (const char* text : {"", "abc", "24.5kN"}) {
        box.setText(QString::fromUtf8(text));
        b.store();
    }
    EXPECT_EQ(field, 24.5);
    box.setText("");
    EXPECT_TRUE(b.differs());
    b.store();
    EXPECT_EQ(field, 0);  // an empty box stores 0
}

// Halves go to the even neighbour: 30.5 gives 30, 31.5 gives 32 and -2.5 gives -2. The text is not
// rewritten by the store, so "30.5" still differs from the stored 30, while "7" matches.
TEST_F(Binders, WholeNumberBox) {
    struct Case {
        const char* text;
        int16_t stored;
        bool differs_after;  // compare unrounded against the stored value
    };
    const Case cases[] = {{"10.4", 10, true}, {"30.5", 30, true}, {"31.5", 32, true},
                          {"7", 7, false},    {"", 0, false},     {"-2.5", -2, true}};
    for (const Case& c : cases) {
        // 99 matches none of the texts, so the compare before the store must be true in every
        // case, also where 0 is stored.
        int16_t field = 99;
        Bind b = whole_box(box, field, "#0", {&rt, "基本条件", "供用年数"});
        box.setText(c.text);
        EXPECT_TRUE(b.differs());
        b.store();
        EXPECT_EQ(field, c.stored) << c.text;
        EXPECT_EQ(b.differs(), c.differs_after) << c.text;
    }
    // Beyond 16 bits: refused with a message, the field keeps its value.
    int16_t field = 50;
    Bind b = whole_box(box, field, "#0", {&rt, "基本条件", "供用年数"});
    b.load();
    EXPECT_EQ(box.Text(), "50");
    box.setText("40000");
    b.store();
    EXPECT_EQ(field, 50);
    // The sink is shared by the whole test, so exactly one message also shows that none of the
    // cases above raised one.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains("基本条件"));
    EXPECT_TRUE(sink.messages[0].text.contains("供用年数"));
    EXPECT_EQ(sink.messages[0].caption, "入力値エラー");
    // The refused text stays in the box, so 40000 is still compared with the kept 50.
    EXPECT_TRUE(b.differs());
    // A Long field takes it.
    int32_t count = 0;
    // No load here: it would replace the "40000" left in the box by the 0 in count.
    Bind l = long_box(box, count, "#0", {&rt, "カーテン版", "回数"});
    l.store();
    EXPECT_EQ(count, 40000);
}

// The field holds CP932 bytes and the box shows Unicode, so load and store convert in opposite
// directions. A single trailing space counts as a change and is stored, not trimmed.
TEST_F(Binders, TextBoxComparesByteForByte) {
    std::string title = tqr::forms::to_cp932(QStringLiteral("防波堤 設計")).value();
    Bind b = text_box(box, title);
    b.load();
    EXPECT_EQ(box.Text(), "防波堤 設計");
    EXPECT_FALSE(b.differs());
    box.setText("防波堤 設計 ");
    EXPECT_TRUE(b.differs());
    b.store();
    EXPECT_EQ(title, tqr::forms::to_cp932(QStringLiteral("防波堤 設計 ")).value());
    EXPECT_FALSE(b.differs());
}

// Three buttons carry the codes 1 to 3. Option_load decides what an unknown code shows, and
// Option_none what is stored when no button is on. Code 7 with equality shows "000" and stores 3
// under last_code but stays 7 under keep_field; with last_takes_rest it turns on the third button
// and stores 3.
TEST_F(Binders, OptionGroupForACode) {
    auto& f = form.add<tqr::forms::Frame>(nullptr, &host, "fra", 0, true);
    std::vector<Coded_option> group;
    for (int16_t i = 0; i < 3; ++i)
        group.push_back({&form.add<tqr::forms::Option_button>(&f, &host, "opt", i), static_cast<int16_t>(i + 1)});
    std::vector<int16_t> clicks;
    form.on("opt").Click = [&](int16_t i) { clicks.push_back(i); };
    // Writes the group as one digit per button, so "010" means that only the second is on.
    auto on = [&] {
        std::string s;
        for (auto& o : group) s += o.button->Value() ? '1' : '0';
        return s;
    };
    struct Case {
        int16_t code;
        Option_load load;
        Option_none none;
        const char* shown;
        int16_t stored;
    };
    const Case cases[] = {
        {2, Option_load::equality, Option_none::last_code, "010", 2},
        {7, Option_load::equality, Option_none::last_code, "000", 3},   // none set: the last code
        {7, Option_load::equality, Option_none::keep_field, "000", 7},  // none set: field kept
        {0, Option_load::equality, Option_none::keep_field, "000", 0},
        {7, Option_load::last_takes_rest, Option_none::last_code, "001", 3},
        {1, Option_load::last_takes_rest, Option_none::last_code, "100", 1},
    };
    for (const Case& c : cases) {
        // The case before may have left a button on. The clicks are cleared after this reset, so
        // that only those raised by the load are counted.
        for (auto& o : group) o.button->setValue(false);
        clicks.clear();
        int16_t field = c.code;
        Bind b = option_code(group, field, c.load, c.none);
        b.load();
        EXPECT_EQ(on(), c.shown) << c.code;
        // The load raised the click of the button it turned on, once.
        EXPECT_EQ(clicks.size(), std::string(c.shown).find('1') == std::string::npos ? 0u : 1u);
        EXPECT_EQ(b.differs(), c.stored != c.code) << c.code;
        b.store();
        EXPECT_EQ(field, c.stored) << c.code;
    }
    int16_t field = 1;
    Bind b = option_code(group, field, Option_load::equality, Option_none::last_code);
    b.load();
    // Stands for the user's choice: the load turned on the first button for code 1, and now the
    // second must win with code 2.
    group[1].button->setValue(true);
    EXPECT_TRUE(b.differs());
    b.store();
    EXPECT_EQ(field, 2);
}

// The shown index is the code minus the base, and the store adds the base again. Code 2 with base
// 1 shows index 1 and returns 2. A code outside the three items shows -1, which comes back as 0
// with base 1 but as -1 with base 0.
TEST_F(Binders, ListsForCodesAndCatalogueNumbers) {
    auto& list = form.add<tqr::forms::Combo_box>(nullptr, &host, "cbo", 0, false);
    for (const char* s : {"1.波圧時", "2.波圧時＋地震時", "3.検討しない"}) list.AddItem(QString::fromUtf8(s));
    struct Case {
        int16_t code;
        int base;
        int index;       // shown
        int16_t stored;  // stored back untouched
    };
    const Case cases[] = {{2, 1, 1, 2}, {0, 1, -1, 0}, {9, 1, -1, 0}, {-3, 1, -1, 0},
                          {0, 0, 0, 0}, {2, 0, 2, 2},  {3, 0, -1, -1}};
    for (const Case& c : cases) {
        int16_t field = c.code;
        Bind b = list_code(list, field, c.base);
        b.load();
        EXPECT_EQ(list.ListIndex(), c.index) << c.code << " base " << c.base;
        EXPECT_EQ(b.differs(), c.stored != c.code);
        b.store();
        EXPECT_EQ(field, c.stored);
    }

    auto& dia = form.add<tqr::forms::Combo_box>(nullptr, &host, "cbo", 6, false);
    for (const char* s : {"318.5", "355.6", "406.4"}) dia.AddItem(s);
    double value = 355.6;
    // Here the number itself is looked up among the items, not its position: 355.6 finds index 1.
    // 400 is not in the list, so nothing is selected and the store writes 0.
    Bind b = catalogue_list(dia, value);
    b.load();
    EXPECT_EQ(dia.ListIndex(), 1);
    EXPECT_FALSE(b.differs());
    value = 400;
    b.load();
    EXPECT_EQ(dia.ListIndex(), -1);
    EXPECT_TRUE(b.differs());
    b.store();
    EXPECT_EQ(value, 0);
}

// Only 1 ticks the box. 2 loads as unticked and is stored as 0, so it is the one code that differs
// untouched.
TEST_F(Binders, CheckBox) {
    auto& c = form.add<tqr::forms::Check_box>(nullptr, &host, "chk", 0);
    for (int16_t code : {0, 1, 2}) {
        int16_t field = code;
        Bind b = check_box(c, field);
        b.load();
        EXPECT_EQ(c.Value(), code == 1 ? 1 : 0);
        EXPECT_EQ(b.differs(), code == 2);
        b.store();
        EXPECT_EQ(field, code == 1 ? 1 : 0);
    }
}

// A screen branch of rows, with the round-trip harness and the flags.
struct BranchOfRows : ::testing::Test, Screens_fixture {};

TEST_F(BranchOfRows, RoundTripNamesTheChangedFieldAndStoreLeavesTheFlags) {
    // s and window are used only after start has run.
    start();
    auto& frame = s->form.fra("fra_gm18", 0);
    auto& v = s->form.txt("txt_gm11", 0);  // a box of screen 8 itself
    auto& name = s->form.add<tqr::forms::Text_box>(&frame, nullptr, "txt_gm11", 20);
    Project& prj = window->prj;
    std::vector<std::string> calls;
    // The rows are bound to the fields of the window's own project; record below is a separate
    // copy that the helpers take as input.
    s->branch[8] = from_rows({text_box(name, prj.inp.Gai_name[0]), real_box(v, prj.inp.Gai_v[0], "#0.00"),
                              call([&] { calls.push_back("GPow_range"); })});
    Project record = prj;
    record.inp.Gai_v[0] = 12.5;
    EXPECT_TRUE(round_trip_changes(*s, 8, record).empty());
    EXPECT_TRUE(untouched_compare_is_clean(*s, 8, record));
    EXPECT_EQ(calls.size(), 2u);

    // Two decimals turn 1.23456 into 1.23, so a round trip changes this one field, and the
    // untouched compare reports it as well.
    record.inp.Gai_v[0] = 1.23456;  // shown 1.23
    const auto changes = round_trip_changes(*s, 8, record);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NE(changes[0].find("1.23"), std::string::npos) << changes[0];
    EXPECT_FALSE(untouched_compare_is_clean(*s, 8, record));

    // Store alone never touches the flags.
    prj.Changed_calc = 0;
    prj.Changed_save = 0;
    // Both flags were set to 0 just before, so whatever the round trips did to them cannot hide a
    // change made by this call.
    s->Screen_store(8);
    EXPECT_EQ(prj.Changed_calc, 0);
    EXPECT_EQ(prj.Changed_save, 0);
}

// A menu command does not move the focus: the store reads the text as it
// stands, without the box's LostFocus, and a whole number rounds half to even.
TEST_F(BranchOfRows, AMenuCommandStoresTheTextAsTyped) {
    start();
    auto& years = s->form.txt("txt_gm11", 0);  // a box of screen 8 itself
    std::vector<std::string> focus_events;
    s->form.on("txt_gm11").LostFocus = [&](int16_t i) { focus_events.push_back("LostFocus " + std::to_string(i)); };
    Project& prj = window->prj;
    s->branch[8] = from_rows({whole_box(years, prj.inp.Service_life, "#0", {&rt, "その他外力", "供用年数"})});
    window->Toolbar2_ButtonClick(8);
    // A widget can take the keyboard focus only in a window that is shown.
    window->show();
    tqr::forms::Form_driver user(s->form);
    // Stops the test if the typing fails, since the checks below would then say nothing about the
    // typed text.
    ASSERT_TRUE(user.type(years, "30.5", false));
    window->mnuDataIn_Click(0);
    EXPECT_EQ(prj.inp.Service_life, 30);
    EXPECT_TRUE(focus_events.empty());
    // Screen_store alone leaves this flag at 0 in the test above; after the menu command it is
    // expected to be set.
    EXPECT_EQ(prj.Changed_save, Flag_true);
}

}  // namespace
