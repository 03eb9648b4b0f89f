// The steel-catalogue lists of screen 5: the lists that replace the typed
// section boxes, the remembered choice, the handlers of the cbo_gm8 array
// and the catalogue rows of the screen's load, store and compare.
#include <gtest/gtest.h>

#include <QLabel>

#include <cstdio>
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

// Synthetic steel pipes: 318.5 with two thicknesses, 500 with three, 1000.25
// with one.
void pipes(Pile_catalogues& c) {
    c.Kt_n = 2;
    const std::pair<double, std::vector<double>> entries[] = {
        {318.5, {6.9, 10.3}}, {500, {9, 12, 14}}, {1000.25, {12.5}}};
    for (int k = 0; k < 3; ++k) {
        Kt_rec& e = c.Kt_tab[k];
        e.Kt_dia = entries[k].first;
        e.Kt_rows = static_cast<int16_t>(entries[k].second.size());
        e.Kt_col1 = entries[k].second;
        e.Kt_col1.push_back(0);
    }
}

// 35 synthetic H entries: entry j is named with 5, 7 or 9 characters by
// j % 3 and has three size rows when j is even, one when odd; row r holds
// H = 100 + 10 j + r, B = 200 + j + r / 2, t1 = 6.5 + r, t2 = 9 + j / 4.
std::string h_name(int j) {
    char buf[16];
    const char* form[] = {"H%04d", "HS-%04d", "HSec-%04d"};
    std::snprintf(buf, sizeof buf, form[j % 3], j);
    return buf;
}
void h_sections(Pile_catalogues& c) {
    c.Hk_n = 35;
    for (int j = 0; j < 35; ++j) {
        Hk_rec& e = c.Hk_tab[j];
        e.Hk_name = h_name(j);
        e.Hk_rows = j % 2 == 0 ? 3 : 1;
        for (int r = 0; r <= e.Hk_rows; ++r) {
            e.Hk_col1.push_back(100 + 10 * j + r);
            e.Hk_col2.push_back(200 + j + r * 0.5);
            e.Hk_col3.push_back(6.5 + r);
            e.Hk_col4.push_back(9 + j * 0.25);
        }
    }
}

struct Catalogue : ::testing::Test, Screens_fixture {
    QWidget basic_host;

    void SetUp() override {
        start();
        s->branch[5] = s5::screen5_branch(*s);
        s->procs.opt_gm8_Click = [this](int16_t i) { s5::opt_gm8_Click(*s, i); };
        s5::install_catalogue(*s);
        s5::Pile_gradelist(*s, 0);
        s5::Pile_lists(*s);
        if (!s->form.has("opt_gm1", 6)) {
            auto& f = s->form.add<tqr::forms::Frame>(nullptr, &basic_host, "fra_test5", 0, true);
            s->form.add<tqr::forms::Option_button>(&f, nullptr, "opt_gm1", 6);
            s->form.add<tqr::forms::Option_button>(&f, nullptr, "opt_gm1", 7);
        }
        piles(2);
    }
    void synthetic_catalogue() {
        window->catalogues = Pile_catalogues{};
        pipes(window->catalogues);
        h_sections(window->catalogues);
        s5::Hk_serieslist(*s);
    }
    void piles(int16_t rows) {
        window->prj.inp.Pile_rows = rows;
        s->form.opt("opt_gm1", rows == 2 ? 7 : 6).setValue(true);
    }
    tqr::forms::Text_box& txt(int16_t i) { return s->form.txt("txt_gm8", i); }
    tqr::forms::Combo_box& cbo(int16_t i) { return s->form.cbo("cbo_gm8", i); }
    void tick(int16_t k, bool on) { s->form.chk("Chk_gm8", k).setValue(on ? 1 : 0); }
    bool img(int16_t i) { return s->form.img("img_gm8", i).Visible(); }
    std::vector<QString> sizes(int i) {
        std::vector<QString> v;
        for (int base : {17, 19, 21, 23}) v.push_back(cbo(static_cast<int16_t>(base + i)).Text());
        return v;
    }
    Project sample(const char* name) { return read_sample_copy(folder, name, window->prj); }
    // A two-row record of the kind with the section of the synthetic lists.
    Project record(int16_t kind, int16_t catalogue) {
        Project prj = window->prj;
        Project_input& p = prj.inp;
        p.Pile_kind = kind;
        p.Pile_rows = 2;
        p.Kui_catalog = {catalogue, catalogue};
        for (int i = 0; i <= 1; ++i) {
            p.Kui_dia[i] = 500, p.Kui_t1[i] = 14, p.Kui_t2[i] = 12;
            // Entry 4, row 2: hand from the rule above.
            p.Hsec_h[i] = 141, p.Hsec_b[i] = 204.5, p.Hsec_tw[i] = 7.5, p.Hsec_tf[i] = 10;
            p.Hsec_series[i] = 0;
            p.Kui_grade[i] = p.Kui_grade2[i] = 1;
        }
        return prj;
    }
    size_t messages() const { return sink.messages.size(); }
};

TEST_F(Catalogue, SteelPipeListsAndTheRememberedChoice) {
    synthetic_catalogue();
    tick(0, true);
    for (int16_t i : {6, 7, 8, 9, 10, 11}) EXPECT_TRUE(cbo(i).Visible() && cbo(i).Enabled()) << i;
    for (int16_t i : {12, 13, 14, 15, 16, 17}) EXPECT_FALSE(txt(i).Visible() || txt(i).Enabled()) << i;
    // First tick: the first diameter and its first thickness in both lists.
    for (int16_t i : {0, 1}) {
        EXPECT_EQ(cbo(6 + i).Text(), "318.5");
        EXPECT_EQ(cbo(8 + i).Text(), "6.9");
        EXPECT_EQ(cbo(10 + i).Text(), "6.9");
        EXPECT_EQ(cbo(8 + i).ListCount(), 2);
    }
    // Another diameter refills both thickness lists, shortest texts.
    cbo(6).setListIndex(1);
    EXPECT_EQ(cbo(6).Text(), "500.0");
    ASSERT_EQ(cbo(8).ListCount(), 3);
    EXPECT_EQ(cbo(8).List(0), "9");
    EXPECT_EQ(cbo(10).List(2), "14");
    EXPECT_EQ(cbo(9).ListCount(), 2);  // the rear row keeps its diameter
    cbo(8).setText("14");
    cbo(10).setText("12");
    // Untick, change nothing, tick: the same choice.
    tick(0, false);
    EXPECT_TRUE(txt(12).Visible());
    EXPECT_FALSE(cbo(6).Visible());
    tick(0, true);
    EXPECT_EQ(cbo(6).Text(), "500.0");
    EXPECT_EQ(cbo(8).Text(), "14");
    EXPECT_EQ(cbo(10).Text(), "12");
    EXPECT_EQ(cbo(7).Text(), "318.5");
    // The diameter of more decimals than its text shows stays its own entry.
    cbo(6).setListIndex(2);
    EXPECT_EQ(cbo(6).Text(), "1000.3");
    EXPECT_EQ(cbo(8).Text(), "12.5");
}

TEST_F(Catalogue, OnePileRowLeavesTheRearControls) {
    synthetic_catalogue();
    piles(1);
    tick(0, true);
    tick(1, true);
    EXPECT_EQ(cbo(6).ListCount(), 3);
    EXPECT_EQ(cbo(7).ListCount(), 0);
    EXPECT_TRUE(txt(13).Visible());
    EXPECT_TRUE(txt(28).Visible());
}

TEST_F(Catalogue, SeriesItemsMapBackToTheirEntryAndRow) {
    synthetic_catalogue();
    // 18 entries of three rows and 17 of one: 71 items per row.
    EXPECT_EQ(cbo(25).ListCount(), 18 * 3 + 17);
    EXPECT_EQ(cbo(25).List(0), "H0000 (1)");
    EXPECT_EQ(cbo(25).List(3), "HS-0001");
    // Start-up fills the size boxes from the first item: entry 0, row 1.
    EXPECT_EQ(sizes(0), (std::vector<QString>{"100", "200", "6.5", "9"}));
    tick(1, true);
    struct Case {
        const char* item;
        std::vector<QString> sizes;  // hand from the rule of the fixture
    };
    const Case cases[] = {
        {"H0000 (2)", {"101", "200.5", "7.5", "9"}},             // 5 characters, row 2
        {"HSec-0002 (3)", {"122", "203", "8.5", "9.5"}},         // 9 characters, row 3
        {"HS-0031", {"410", "231", "6.5", "16.75"}},             // the 32nd entry
        {"HS-0034 (3)", {"442", "235", "8.5", "17.5"}},          // the 35th entry
        {"H0033", {"430", "233", "6.5", "17.25"}},               // 5 characters, one row
    };
    for (const Case& c : cases) {
        for (int16_t i : {0, 1}) {
            cbo(25 + i).setText(QString::fromUtf8(c.item));
            ASSERT_EQ(cbo(25 + i).Text(), c.item);
            EXPECT_EQ(sizes(i), c.sizes) << c.item << " row " << i;
            for (int base : {17, 19, 21, 23}) EXPECT_EQ(cbo(static_cast<int16_t>(base + i)).ListCount(), 1);
        }
    }
    // Untick and tick: the series chosen last comes back; unticked, the
    // series list stays visible but disabled.
    cbo(25).setText("HSec-0002 (3)");
    tick(1, false);
    EXPECT_TRUE(cbo(25).Visible());
    EXPECT_FALSE(cbo(25).Enabled());
    EXPECT_TRUE(txt(27).Visible());
    cbo(25).setListIndex(0);
    tick(1, true);
    EXPECT_EQ(cbo(25).Text(), "HSec-0002 (3)");
    EXPECT_EQ(sizes(0)[0], "122");
}

TEST_F(Catalogue, HandlersOfTheLists) {
    // Slip layer for either pile enables the negative skin friction.
    struct Slip {
        int front, rear;
        bool enabled;
    };
    for (const Slip& c : {Slip{1, 0, true}, Slip{0, 1, true}, Slip{1, 1, true}, Slip{0, 0, false}}) {
        cbo(4).setListIndex(c.front);
        cbo(5).setListIndex(c.rear);
        EXPECT_EQ(txt(26).Enabled(), c.enabled) << c.front << c.rear;
        EXPECT_EQ(s->form.lbl("lbl_gm8", 34).Enabled(), c.enabled);
    }
    // Focus on a direction box across the wave: only picture 4; leaving it
    // gives the pile-head picture of the piles and the head cut.
    struct Leave {
        int16_t rows;
        int16_t cut;  // opt_gm8 2 or 3
        int16_t picture;
    };
    for (const Leave& c : {Leave{2, 2, 0}, Leave{2, 3, 1}, Leave{1, 2, 2}}) {
        piles(c.rows);
        s->form.opt("opt_gm8", c.cut).setValue(true);
        cbo(16).setListIndex(1);
        s->form.move_focus(&cbo(16));
        for (int16_t p = 0; p <= 4; ++p) EXPECT_EQ(img(p), p == 4) << p;
        s->form.move_focus(nullptr);
        for (int16_t p = 0; p <= 4; ++p) EXPECT_EQ(img(p), p == c.picture) << c.rows << " cut " << c.cut << " " << p;
    }
    // The joint: a typed spacing in three decimals, a joint type as picked.
    for (auto [typed, shown] : {std::pair{"1.2", "1.200"}, {"P-T型", "P-T型"}, {" 0.5 ", "0.500"}, {"1.2m", "1.2m"}}) {
        cbo(12).setText(QString::fromUtf8(typed));
        s->form.move_focus(&cbo(12));
        s->form.move_focus(nullptr);
        EXPECT_EQ(cbo(12).Text(), QString::fromUtf8(shown)) << typed;
    }
}

// Load, compare and store with the switch of the pile kind on.
TEST_F(Catalogue, LoadChoosesTheStoredSection) {
    synthetic_catalogue();
    const Project pipe = record(0, 1);
    EXPECT_EQ(round_trip_changes(*s, 5, pipe), std::vector<std::string>{});
    EXPECT_TRUE(untouched_compare_is_clean(*s, 5, pipe));
    EXPECT_EQ(cbo(6).Text(), "500.0");
    EXPECT_EQ(cbo(8).Text(), "14");
    EXPECT_EQ(cbo(10).Text(), "12");
    // The H-section: the stored series 0 does not hold the stored size, the
    // item of entry 4, row 2 (position 9: after 3 + 1 + 3 + 1 items) does;
    // the size decides.
    const Project h = record(1, 1);
    window->prj = h;
    s->Screen_load(5);
    EXPECT_EQ(cbo(25).ListIndex(), 9);
    EXPECT_EQ(cbo(25).Text(), "HS-0004 (2)");
    s->Screen_store(5);
    EXPECT_EQ(window->prj.inp.Hsec_series[0], 9);
    EXPECT_EQ(window->prj.inp.Hsec_h[1], 141);
    EXPECT_EQ(messages(), 0u);
    // 318.5 is listed: chosen with the thicknesses of its own entry.
    Project small = pipe;
    small.inp.Kui_dia[0] = 318.5, small.inp.Kui_t1[0] = 10.3, small.inp.Kui_t2[0] = 6.9;
    EXPECT_EQ(round_trip_changes(*s, 5, small), std::vector<std::string>{});
    EXPECT_EQ(cbo(6).Text(), "318.5");
    EXPECT_EQ(cbo(8).Text(), "10.3");
    EXPECT_EQ(cbo(10).Text(), "6.9");
    EXPECT_EQ(cbo(8).ListCount(), 2);
    EXPECT_EQ(messages(), 0u);
    // A choice made in the lists is stored.
    window->prj = pipe;
    s->Screen_load(5);
    cbo(7).setListIndex(2);
    window->prj.Changed_calc = 0;
    s->Screen_changed(5);
    EXPECT_NE(window->prj.Changed_calc, 0);
    s->Screen_store(5);
    EXPECT_EQ(window->prj.inp.Kui_dia[1], 1000.25);  // the entry's own diameter
    EXPECT_EQ(window->prj.inp.Kui_t1[1], 12.5);
    EXPECT_EQ(window->prj.inp.Kui_dia[0], 500);
}

// A stored section the lists do not hold: the switch is cleared, the
// stored values stay typed, one message.
TEST_F(Catalogue, StoredSectionNotInTheCatalogue) {
    synthetic_catalogue();
    struct Case {
        const char* what;
        int16_t kind;
        std::function<void(Project_input&)> edit;
        int16_t box;  // a typed box and what it shows
        const char* shown;
    };
    const Case cases[] = {
        {"diameter", 0, [](Project_input& p) { p.Kui_dia[0] = 318.55; }, 12, "318.55"},
        {"thickness 2 of the rear row", 0, [](Project_input& p) { p.Kui_t2[1] = 0; }, 17, "0"},
        {"series 99 of an unknown size", 1, [](Project_input& p) { p.Hsec_series[1] = 99, p.Hsec_tf[1] = 10.25; }, 34,
         "10.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project prj = record(c.kind, 1);
        c.edit(prj.inp);
        const Project_input before = prj.inp;
        window->prj = prj;
        sink.messages.clear();
        s->Screen_load(5);
        ASSERT_EQ(messages(), 1u);
        EXPECT_EQ(sink.messages[0].caption, QStringLiteral("確認"));
        EXPECT_EQ(s->form.chk("Chk_gm8", c.kind).Value(), 0);
        EXPECT_TRUE(txt(c.box).Visible());
        EXPECT_EQ(txt(c.box).Text(), c.shown);
        s->Screen_store(5);
        const Project_input& q = window->prj.inp;
        EXPECT_EQ(q.Kui_catalog[0], 0);
        EXPECT_EQ(q.Kui_catalog[1], 0);
        for (int i = 0; i <= 1; ++i) {
            EXPECT_EQ(q.Kui_dia[i], before.Kui_dia[i]);
            EXPECT_EQ(q.Kui_t1[i], before.Kui_t1[i]);
            EXPECT_EQ(q.Kui_t2[i], before.Kui_t2[i]);
            EXPECT_EQ(q.Hsec_h[i], before.Hsec_h[i]);
            EXPECT_EQ(q.Hsec_tf[i], before.Hsec_tf[i]);
        }
    }
}

// A switch of the pile kind made live on screen 1 brings a kind whose
// section was never given: no message that it is missing from the
// catalogue, the catalogue switch kept, so the way back finds it ticked.
TEST_F(Catalogue, ALiveSwitchToAKindWithoutSectionKeepsTheCatalogueSwitch) {
    synthetic_catalogue();
    Project prj = record(1, 1);
    for (int i = 0; i <= 1; ++i) prj.inp.Hsec_h[i] = prj.inp.Hsec_b[i] = prj.inp.Hsec_tw[i] = prj.inp.Hsec_tf[i] = 0;
    window->prj = prj;
    sink.messages.clear();
    s->Screen_load(5);
    EXPECT_EQ(messages(), 0u);
    EXPECT_EQ(s->form.chk("Chk_gm8", 1).Value(), 1);
    s->Screen_store(5);
    EXPECT_EQ(window->prj.inp.Kui_catalog[0], 1);
    window->prj.inp.Pile_kind = 0;  // and back to the steel pipe
    s->Screen_load(5);
    EXPECT_EQ(messages(), 0u);
    EXPECT_EQ(s->form.chk("Chk_gm8", 0).Value(), 1);
    EXPECT_EQ(cbo(6).Text(), QStringLiteral("500.0"));
}

// One switch per section kind on the screen, one flag per pile row in the
// record: the kind's switch goes into both rows, from row 0 back.
TEST_F(Catalogue, SwitchOfThePileKindForEveryRow) {
    synthetic_catalogue();
    struct Case {
        int16_t kind;
        Arr<int16_t, 2> flags;
        int16_t ticked;  // the box of the kind after the load
        Arr<int16_t, 2> stored;
    };
    for (const Case& c : {Case{1, {1, 0}, 1, {1, 1}}, Case{1, {0, 1}, 0, {0, 0}}, Case{0, {1, 0}, 1, {1, 1}}}) {
        Project prj = record(c.kind, 0);
        prj.inp.Kui_catalog = c.flags;
        window->prj = prj;
        s->Screen_load(5);
        EXPECT_EQ(s->form.chk("Chk_gm8", c.kind).Value(), c.ticked) << c.kind;
        EXPECT_EQ(s->form.chk("Chk_gm8", 1 - c.kind).Value(), 0) << c.kind;
        window->prj.Changed_calc = 0;
        s->Screen_changed(5);
        EXPECT_NE(window->prj.Changed_calc, 0);  // the flags differ from the one switch
        s->Screen_store(5);
        EXPECT_EQ(window->prj.inp.Kui_catalog[0], c.stored[0]);
        EXPECT_EQ(window->prj.inp.Kui_catalog[1], c.stored[1]);
    }
}

TEST_F(Catalogue, SamplesRoundTripWithTheInstalledCatalogue) {
    for (const char* name : {"CHANG.pxn", "CSTYPE.pxn", "FRAME.pxn", "HSECTION.pxn", "KURODA.pxn", "LIMIT2.pxn",
                             "SAMPLE.pxn", "SOIHA.pxn", "STYPE.pxn",
                             "tests/fixtures/documents/overloaded_two_rows.pxn"}) {
        const Project prj = sample(name);
        piles(prj.inp.Pile_rows);
        sink.messages.clear();
        EXPECT_EQ(round_trip_changes(*s, 5, prj), std::vector<std::string>{}) << name;
        EXPECT_TRUE(untouched_compare_is_clean(*s, 5, prj)) << name;
        EXPECT_EQ(messages(), 0u) << name;
        const int16_t kind = prj.inp.Pile_kind != 0 ? 1 : 0;
        EXPECT_EQ(s->form.chk("Chk_gm8", kind).Value(), prj.inp.Kui_catalog[0]) << name;
    }
}

// An empty catalogue, entries without rows: empty lists, the typed values.
TEST_F(Catalogue, EmptyTablesAndEntriesWithoutRows) {
    window->catalogues = Pile_catalogues{};
    window->catalogues.Kt_n = -1;
    s5::Hk_serieslist(*s);
    tick(0, true);
    tick(1, true);
    for (int16_t i : {6, 8, 10, 17, 19, 21, 23, 25}) EXPECT_EQ(cbo(i).ListCount(), 0) << i;
    txt(12).setText("700");
    window->prj.inp.Pile_kind = 0;
    s->Screen_store(5);
    EXPECT_EQ(window->prj.inp.Kui_dia[0], 700);  // no choice: the typed value

    // Entries without rows: a diameter without thicknesses, an H entry
    // without items; counts beyond the tables read nothing past them.
    pipes(window->catalogues);
    window->catalogues.Kt_tab[1].Kt_rows = 0;
    window->catalogues.Kt_tab[1].Kt_col1.clear();
    window->catalogues.Kt_tab[2].Kt_rows = 40;  // more rows than it holds
    h_sections(window->catalogues);
    window->catalogues.Hk_tab[0].Hk_rows = 0;
    window->catalogues.Hk_tab[1].Hk_rows = 9;
    window->catalogues.Hk_n = 300;
    s5::Hk_serieslist(*s);
    tick(0, false);
    tick(0, true);
    cbo(6).setListIndex(1);
    EXPECT_EQ(cbo(8).ListCount(), 0);
    cbo(6).setListIndex(2);
    EXPECT_EQ(cbo(8).ListCount(), 2);
    EXPECT_EQ(cbo(25).List(0), "HS-0001 (1)");  // nine rows named, two held
    EXPECT_EQ(cbo(25).List(2), "HSec-0002 (1)");
    window->catalogues.Kt_n = 32767;
    tick(0, false);
    tick(0, true);
    EXPECT_EQ(cbo(6).ListCount(), Pile_tab_len);
}

}  // namespace

namespace {

// The installed catalogue ends with the group of 2000.0 twice (the front
// end reads one group more than the engine): the list offers it once, and
// each diameter of the file once (hand count of the file's groups).
TEST_F(Catalogue, InstalledCatalogueOffersEachDiameterOnce) {
    std::string error;
    ASSERT_TRUE(File_io::ReadPileTableKt(folder.file("Kt_s_jpn.kui"), window->catalogues.Kt_n,
                                         window->catalogues.Kt_tab, error))
        << error;
    tick(0, true);
    tqr::forms::Combo_box& list = cbo(6);
    int twothousand = 0;
    for (int k = 0; k < list.ListCount(); ++k) {
        if (list.List(k) == QStringLiteral("2000.0")) ++twothousand;
        for (int j = 0; j < k; ++j) EXPECT_NE(list.List(j), list.List(k)) << k;
    }
    EXPECT_EQ(twothousand, 1);
    // The last item still maps to its catalogue entry: its thicknesses follow.
    list.setListIndex(list.ListCount() - 1);
    EXPECT_EQ(cbo(8).ListCount(), 3);
}

}  // namespace
