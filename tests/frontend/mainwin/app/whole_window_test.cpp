// The front end as TQR_Win assembles it (window, screens, figures), driven
// through its menus and tool bar on every sample: one window per sample.
// Visiting every screen and inner tab changes nothing that is saved; one
// edit per screen reaches the saved file and sets both flags; New and Open
// store the shown screen into the document they leave, never into the one
// they bring.
#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Cp932_text.h"
#include "Dan_draw.h"
#include "Picture_box.h"
#include "Section_view.h"
#include "Dialog_sink.h"
#include "File_io.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "frmMain.h"
#include "tqr_text.h"
#include "test_support.h"
#include "window_parts.h"

namespace {

namespace fs = std::filesystem;
using tqr::forms::Answer;

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}


// The window of TQR_Win in a temporary program folder with its own lock and
// settings folders and a scripted dialog sink.
struct Whole_window : Window_parts {
    Whole_window() { assemble(); }
    std::string doc(const std::string& name) const { return docs.path() + "/" + name; }
    Project& prj() { return window->prj; }

    void open(const std::string& path) {
        sink.files.push_back(QString::fromStdString(path));
        window->mnuFileOpen_Click();
    }
    void save_as(const std::string& path) {
        sink.files.push_back(QString::fromStdString(path));
        window->mnuFileSaveAs_Click();
    }
    // Every screen through the tool bar, then through the Data menu, each
    // inner tab chosen as the user chooses it.
    void visit_everything() {
        for (int n = 1; n <= 9; ++n) {
            window->Toolbar2_buttons.at(n)->trigger();
            visit_tabs(n);
        }
        for (int i = 8; i >= 0; --i) {
            window->mnuDataIn.at(i)->trigger();
            visit_tabs(i + 1);
        }
    }
    void visit_tabs(int n) {
        auto& tab = s->tab_gm(static_cast<int16_t>(n - 1));
        for (int t = 0; t < tab.Tabs(); ++t) tab.user_select(t);
        tab.user_select(0);
    }
    // The record as the document writer would save it.
    std::string record_bytes() {
        std::string bytes, error;
        const bool ok = File_io::BuildCalcInput(prj(), &bytes, &error);
        return (ok ? "ok\n" : "refused\n") + error + "\n" + bytes;
    }
};

// A number box on screen n that the user can reach, with the text it had.
struct Edit {
    tqr::forms::Text_box* box = nullptr;
    int tab = 0;
    QString before;
    QString after;
};

// The numeric boxes of screen n the user can reach, in the order made, with
// a changed value for each (one more in its last shown place).
std::vector<Edit> edit_candidates(Whole_window& w, int n) {
    std::vector<Edit> out;
    auto& tab = w.s->tab_gm(static_cast<int16_t>(n - 1));
    for (int t = 0; t < tab.Tabs(); ++t) {
        if (!tab.TabVisible(t) || !tab.TabEnabled(t)) continue;
        QWidget* page = tab.page(t);
        for (const auto& c : w.s->form.all()) {
            if (c->kind() != tqr::forms::Kind::text || !c->Seen() || !c->Usable()) continue;
            if (!page->isAncestorOf(c->widget())) continue;
            auto* box = static_cast<tqr::forms::Text_box*>(c.get());
            const QString text = box->Text().trimmed();
            bool number = false;
            const double v = text.toDouble(&number);
            if (!number || text.isEmpty()) continue;
            const int dot = text.indexOf(QLatin1Char('.'));
            const int places = dot < 0 ? 0 : static_cast<int>(text.size()) - dot - 1;
            const QString after = QString::number(v + 1, 'f', places);
            out.push_back({box, t, box->Text(), after});
        }
    }
    return out;
}

// Types `text` into the edit's box on the shown screen as the user does:
// focus in, type, focus out. False when the box refused the text.
bool type_into(Whole_window& w, const Edit& e, const QString& text) {
    w.s->tab_gm(static_cast<int16_t>(w.prj().Cur_screen - 1)).user_select(e.tab);
    w.s->form.move_focus(e.box);
    const bool taken = e.box->user_edit(text);
    w.s->form.move_focus(nullptr);
    return taken;
}

// Another screen than n (the switch stores screen n).
int other_screen(int n) { return n == 9 ? 1 : 9; }

class WholeWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(WholeWindow, VisitsChangeNothingEditsReachTheFileAndNewOrOpenKeepTheOldScreen) {
    Whole_window w;
    ASSERT_EQ(w.window->Form_Load(), frmMain::Start::shown);
    // A new document as the New command makes it, for the New checks below.
    w.window->mnuFileNew_Click();
    const std::string fresh = w.record_bytes();

    const std::string sample = std::string(TQR_SOURCE_DIR) + "/samples/" + GetParam();
    const std::string a = w.doc("A.pxn"), b = w.doc("B.pxn"), c = w.doc("C.pxn");
    w.open(sample);
    ASSERT_EQ(w.prj().Doc_name, GetParam());
    w.save_as(a);
    ASSERT_TRUE(fs::exists(a));
    w.open(a);
    ASSERT_EQ(w.prj().Doc_name, "A.pxn");
    w.visit_everything();
    EXPECT_EQ(w.prj().Changed_save, 0);
    w.save_as(b);
    ASSERT_TRUE(fs::exists(b));
    const std::string saved = bytes_of(a);
    EXPECT_EQ(bytes_of(b), saved) << "visiting the screens changed the document";
    for (const auto& m : w.sink.messages) ADD_FAILURE() << "unexpected box: " << m.caption.toStdString() << ": " << m.text.toStdString();
    w.sink.messages.clear();

    // One edit per screen, kept when the save takes it (an edit that the
    // input checks refuse is undone and the next box tried).
    w.save_as(c);
    std::vector<Edit> kept(9);
    for (int n = 1; n <= 8; ++n) {
        w.window->mnuDataIn.at(n - 1)->trigger();
        // A screen the structure does not use (the curtain wall of a
        // free-standing wall), or whose numbers are all in grids, has none.
        const auto candidates = edit_candidates(w, n);
        if (candidates.empty()) continue;
        for (const Edit& e : candidates) {
            const std::string before = bytes_of(c);
            w.prj().Changed_calc = 0;
            w.prj().Changed_save = 0;
            if (!type_into(w, e, e.after)) continue;
            w.window->mnuDataIn.at(other_screen(n) - 1)->trigger();
            if (w.prj().Changed_calc == 0 || w.prj().Changed_save == 0) {
                // A box the store ignores here (its value not saved in this
                // configuration): try the next.
                w.window->mnuDataIn.at(n - 1)->trigger();
                type_into(w, e, e.before);
                continue;
            }
            const auto boxes = w.sink.messages.size();
            w.window->mnuFileOver_Click();
            if (w.sink.messages.size() != boxes) {
                w.sink.messages.resize(boxes);
                w.window->mnuDataIn.at(n - 1)->trigger();
                type_into(w, e, e.before);
                continue;
            }
            EXPECT_NE(bytes_of(c), before) << "screen " << n << " edit not saved";
            kept[n] = e;
            break;
        }
        w.window->mnuDataIn.at(n - 1)->trigger();
        EXPECT_NE(kept[n].box, nullptr) << "no edit of screen " << n << " could be saved";
    }
    // An edit not saved yet: closing offers to save; Cancel keeps the window.
    if (kept[1].box) {
        w.window->mnuDataIn.at(0)->trigger();
        type_into(w, kept[1], kept[1].before);
        w.sink.answers.push_back(Answer::cancel);
        const auto boxes = w.sink.messages.size();
        bool cancel = false;
        w.window->Form_QueryUnload(cancel, 0);
        EXPECT_TRUE(cancel);
        ASSERT_EQ(w.sink.messages.size(), boxes + 1);
        EXPECT_EQ(w.sink.messages.back().buttons, tqr::forms::Buttons::yes_no_cancel);
        w.window->mnuFileOver_Click();
    }

    // New and Open on each screen: the shown screen goes into the document
    // being left (saved on Yes, dropped on No), never into the one brought.
    for (int n = 1; n <= 8; ++n) {
        if (!kept[n].box) continue;
        const std::string old_doc = w.doc("old" + std::to_string(n) + ".pxn");
        fs::copy_file(a, old_doc);
        w.open(old_doc);
        w.window->mnuDataIn.at(n - 1)->trigger();
        type_into(w, kept[n], kept[n].after);
        w.sink.answers.push_back(Answer::no);
        w.window->mnuFileNew_Click();
        EXPECT_EQ(w.record_bytes(), fresh) << "New took screen " << n << " of the old document";
        EXPECT_EQ(bytes_of(old_doc), saved) << "New without saving wrote the old document";

        w.open(old_doc);
        w.window->mnuDataIn.at(n - 1)->trigger();
        type_into(w, kept[n], kept[n].after);
        w.sink.answers.push_back(Answer::yes);
        w.open(a);
        EXPECT_NE(bytes_of(old_doc), saved) << "Open did not save screen " << n << " into the old document";
        const std::string d = w.doc("D" + std::to_string(n) + ".pxn");
        w.save_as(d);
        EXPECT_EQ(bytes_of(d), saved) << "Open took screen " << n << " of the old document";
    }
}

// The schematic of screen 9 built from the record, fitted to its picture
// and painted.
void paint_schematic(Whole_window& w) {
    w.window->mnuDataIn.at(8)->trigger();
    auto& pic = w.s->form.get<tqr::forms::Picture_box>("pic_gm12", 0);
    figures::Section_state& st = *w.section;
    figures::BuildSectionOutline(st.model, w.prj().inp);
    st.view.Pic_left = static_cast<int16_t>(pic.ScaleLeft());
    st.view.Pic_width = static_cast<int16_t>(pic.ScaleWidth());
    st.view.Pic_top = static_cast<int16_t>(pic.ScaleTop());
    st.view.Pic_height = static_cast<int16_t>(pic.ScaleHeight());
    figures::SectionExtents(st.view, st.model);
    figures::SectionScale(st.view);
    pic.Refresh();
    (void)pic.widget()->grab();
}

// The names of the files below `dir` with their sizes.
std::vector<std::pair<std::string, std::uintmax_t>> listing(const std::string& dir) {
    std::vector<std::pair<std::string, std::uintmax_t>> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out.emplace_back(e.path().string(), e.file_size());
    std::sort(out.begin(), out.end());
    return out;
}

// Records that no reader makes, put straight into the window: every screen
// and inner tab shows them and the schematic paints them without a crash or
// an out-of-range read; each box that comes up has its caption and text; and
// nothing is written until the user saves.
TEST(WholeWindowBadRecords, EveryScreenAndTheSchematicShowThemAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<void(Project_input&)> set;
    };
    const Case cases[] = {
        {"every code out of range",
         [](Project_input& p) {
             p.Struct_type = -1, p.Pile_rows = 9, p.Design_code = -3, p.Design_method = 32767, p.Pile_kind = -7;
             p.Tide_case = {5, -1, 32767, 9, 0};
             p.Spring_method = -1, p.Calc_method = 99, p.Embed_check = 3, p.Cs_method = -5, p.Kh_switch = -2;
             p.CW_inside_corr = 7, p.Wave_formula = 9, p.Wave_range = -7;
             p.Wave_lsw = {9, -1, 0, 3, 32767}, p.Wave_back = {0, 9, -9, 3, 3}, p.Wave_uplift = {7, 7, 7, 7, 7};
             p.Wave_break = {-1, 0, 3, 4, 5};
             p.CW_type = 17, p.CW_sides = 5, p.CW_overhang_sw = -1;
             p.Kui_grade = {7, -2, 0}, p.Kui_grade2 = {0, 9, -1}, p.Pile_tip = 9, p.Head_cut = 3;
             p.Buckling_method = 4, p.Stress_check = -1, p.Kui_joint_type = {9, -9, 0}, p.Kui_catalog = {5, -1};
             p.Hsec_dir = {3, -1, 7}, p.Hsec_series = {99, -4, 0};
             p.Drive_method = 9, p.Drive_tech = 5, p.Tip_method = 12, p.Pile_weight = {7, -7, 0}, p.Friction_spec = 5;
             for (auto& d : p.Doso_data) d.Doso_fric.fill(9), d.Doso_kmethod.fill(-3);
             for (auto& f : p.Fsk_data) f.Fsk_prot.fill(5);
             p.CWhg_data.Hg_lsw.fill(8), p.CWhg_data.Hg_break.fill(-8);
             p.CWsg_data.Sg_lsw.fill(8), p.CWsg_data.Sg_break.fill(-8);
             p.Section_change = 4, p.CW_weight_in_pile = -9, p.Head_chk = {2, -1, 0, 1, 9};
         }},
        {"counts beyond the grids",
         [](Project_input& p) {
             for (auto& d : p.Doso_data) d.Doso_n = 40;
             p.Doso_data[1].Doso_n = -4;
             p.Fsk_data[0].Fsk_n = 40, p.Fsk_data[1].Fsk_n = -4;
             p.CWhg_data.Hg_n = 99;
             p.Jbk_n = 200;
             p.GPow_n = 300;
             p.GPow_load.resize(301);
         }},
        {"negative counts",
         [](Project_input& p) {
             for (auto& d : p.Doso_data) d.Doso_n = -1;
             p.Fsk_data[0].Fsk_n = -1, p.CWhg_data.Hg_n = -1, p.Jbk_n = -1, p.GPow_n = -1;
             p.GPow_load.clear();
         }},
        // The readers refuse what is not a finite number; a finite number
        // may be as large as its field's text allows.
        {"numbers far out of scale",
         [](Project_input& p) {
             p.Level.fill(1e300), p.Tide_level = {1e300, -1e300, 1e-300, 1e30, -1e30};
             p.Jbk_x.fill(1e300), p.Jbk_y.fill(-1e300);
             p.Kui_dia = {1e300, -1e300, 0}, p.Kui_len = {-1e300, 1e300, 0}, p.Kui_angle = {1e300, 90, -90};
             p.Kui_pos = {1e300, 1e300, -1e300}, p.Pile_pitch = 1e-300;
             p.Wave_h.fill(1e300), p.Wave_t.fill(-1e300), p.CW_dim.fill(-1e300);
             for (auto& d : p.Doso_data) d.Doso_elev.fill(1e300);
             for (auto& f : p.Fsk_data) f.Fsk_top.fill(-1e300);
             for (auto& g : p.GPow_load) g.GPow_x1.fill(1e300), g.GPow_q1.fill(-1e300), g.GPow_rows = 3;
             p.Gai_v.fill(1e300), p.Gai_x.fill(-1e300);
         }},
        {"texts past their boxes",
         [](Project_input& p) {
             p.Project_title = std::string(300, 'T');
             p.Tide_name = std::string(200, 'N') + "\x82";  // a lead byte without its trail
             p.Gai_name = {std::string(120, 'G'), "\x81", std::string(5, '\xff')};
             for (auto& g : p.GPow_load) g.GPow_name = std::string(90, 'L');
         }},
    };
    Whole_window w;
    ASSERT_EQ(w.window->Form_Load(), frmMain::Start::shown);
    const std::string sample = std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn";
    const std::string copy = w.doc("SAMPLE.pxn");
    fs::copy_file(sample, copy);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.prj().Changed_save = 0;
        w.open(copy);
        ASSERT_EQ(w.prj().Doc_name, "SAMPLE.pxn");
        const auto docs_before = listing(w.docs.path());
        const auto folder_before = listing(w.folder.path());
        w.sink.messages.clear();
        c.set(w.prj().inp);
        // Shown afresh from the record, as after opening it.
        w.prj().GPow_cur = -1;
        w.prj().Cur_screen = -1;
        w.window->mnuDataIn_Click(0);
        w.visit_everything();
        paint_schematic(w);
        (void)w.window->grab();
        for (const auto& m : w.sink.messages) {
            EXPECT_FALSE(m.text.trimmed().isEmpty()) << "a box without text";
            EXPECT_NE(m.icon, tqr::forms::Icon::none) << m.text.toStdString();
        }
        // Closing without saving writes nothing.
        w.sink.answers.push_back(Answer::no);
        bool cancel = true;
        w.window->Form_QueryUnload(cancel, 0);
        EXPECT_FALSE(cancel);
        EXPECT_EQ(listing(w.docs.path()), docs_before);
        EXPECT_EQ(listing(w.folder.path()), folder_before);
        EXPECT_EQ(bytes_of(copy), bytes_of(sample));
        w.sink.answers.clear();
    }
}

// Every sample of the samples folder.
std::vector<std::string> samples() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(std::string(TQR_SOURCE_DIR) + "/samples"))
        if (e.path().extension() == ".pxn") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The direct-load lines of a document, from their heading to the end.
std::string direct_loads(const std::string& bytes) {
    const std::string heading = tqr::text::utf8_to_cp932("$等変分布荷重");  // the file's bytes are CP932
    const std::size_t at = bytes.find(heading);
    return at == std::string::npos ? std::string() : bytes.substr(at);
}

// A document whose seven direct-load cases have no names (as an older
// version saved it): the window's Save writes back what was read, the
// seven empty names too, even after every screen was shown.
TEST(WholeWindowSave, EmptyDirectLoadCaseNamesStayEmpty) {
    Whole_window w;
    ASSERT_EQ(w.window->Form_Load(), frmMain::Start::shown);
    const std::string doc =
        std::string(TQR_SOURCE_DIR) + "/tests/fixtures/documents/h_section_one_row_inner_excavation.pxn";
    const std::string read = direct_loads(bytes_of(doc));
    ASSERT_NE(read.find("         7\r\n         0      \r\n"), std::string::npos);
    w.open(doc);
    const std::string a = w.doc("A.pxn"), b = w.doc("B.pxn");
    w.save_as(a);
    EXPECT_EQ(direct_loads(bytes_of(a)), read);
    w.visit_everything();
    w.save_as(b);
    EXPECT_EQ(direct_loads(bytes_of(b)), read);
}

INSTANTIATE_TEST_SUITE_P(Samples, WholeWindow, ::testing::ValuesIn(samples()),
                         [](const auto& info) {
                             std::string name = info.param.substr(0, info.param.find('.'));
                             return name;
                         });

}  // namespace
