// A new document on the shown window: one word for it everywhere (無題),
// its save dialog and its report PDF proposed in the documents' folder with
// a separator (the user's documents folder on a first-run machine), Save of
// it entering the recent list as Save As does; nothing of the document
// shown before is in it, and a rear pile given to it starts from its front
// pile.
#include <QAction>
#include <QApplication>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Field_ranges.h"
#include "File_io.h"

#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

// After a document of the documents' folder, New, then Save: the dialog
// proposes 無題.pxn in that folder (never the program folder); the saved
// document tops the recent list. New again and print: the viewer is told a
// PDF named 無題.pdf in that folder, and the run header it and the report
// pages take the name from says 無題.
TEST(NewDocument, ItsNameFolderAndRecentEntryAreTheDocuments) {
    Window w;
    w.stand_in("VIEWOLM2", "cat CAL_DATA > viewer_name.txt");
    w.open_sample("SAMPLE.pxn");
    w.window->mnuFileNew_Click();
    ASSERT_EQ(w.window->windowTitle(), QStringLiteral("ネビラ - 無題"));
    const std::string saved = w.docs.file("NEW1.pxn");
    w.sink.files.push_back(QString::fromStdString(saved));
    w.sink.requests.clear();
    w.window->mnuFileOver_Click();
    ASSERT_TRUE(exists(saved));
    ASSERT_EQ(w.sink.requests.size(), 1u);
    EXPECT_TRUE(w.sink.requests[0].save);
    EXPECT_EQ(w.sink.requests[0].request.file_name, QStringLiteral("無題.pxn"));
    const QString docs = QString::fromStdString(w.docs.path());
    EXPECT_TRUE(w.sink.requests[0].request.folder == docs || w.sink.requests[0].request.folder == docs + QLatin1Char('/'))
        << w.sink.requests[0].request.folder.toStdString();
    EXPECT_EQ(w.window->recent_caption(1), saved);
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("ネビラ - NEW1"));

    w.window->mnuFileNew_Click();
    w.window->mnuRunCal_Click();
    w.sink.messages.clear();
    w.window->mnuFilePrint_Click();
    EXPECT_TRUE(w.sink.messages.empty()) << w.sink.messages.front().text.toStdString();
    EXPECT_EQ(qEnvironmentVariable("TQR_REPORT_PDF").toStdString(), w.docs.file("無題.pdf"));
    // The run header is CP932: 無題 and CR LF.
    EXPECT_EQ(read_bytes(w.folder.file("viewer_name.txt")), "\x96\xb3\x91\xe8\r\n");
    EXPECT_EQ(w.results, (std::vector<QString>{QStringLiteral("計算結果 - 無題")}));
}

}  // namespace

namespace {

// A new document (one pile row) given two rows on 基本条件: the pile screen
// starts the rear pile from the front pile's catalogue section, says so
// naming the rear pile, keeps both catalogue choices, and the saved
// document holds the rear section.
TEST(NewDocument, ARearPileStartsFromTheFrontPilesSection) {
    Window w;
    w.window->mnuFileNew_Click();
    const Project_input& inp = w.window->prj.inp;
    ASSERT_EQ(inp.Pile_rows, 1);
    ASSERT_GT(inp.Kui_dia[0], 0.0);
    ASSERT_EQ(inp.Kui_dia[1], 0.0);
    w.show(1, 0);
    w.s->form.opt("opt_gm1", 7).setValue(true);
    w.sink.messages.clear();
    w.show(5, 0);
    ASSERT_EQ(w.sink.messages.size(), 1u);
    const QString text = w.sink.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("杭寸法：後杭の断面が入力されていません。"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("前杭と同じ断面（外径 "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("カタログにありません")));
    picture(w.sink.messages[0], QStringLiteral("rear-pile-from-front-box"));
    EXPECT_EQ(w.s->form.chk("Chk_gm8", 0).Value(), 1);
    for (int16_t list : {6, 8, 10}) {
        EXPECT_GE(w.s->form.cbo("cbo_gm8", list).ListIndex(), 0) << list;
        EXPECT_EQ(w.s->form.cbo("cbo_gm8", list + 1).Text(), w.s->form.cbo("cbo_gm8", list).Text()) << list;
    }
    picture(*w.window, QStringLiteral("rear-pile-from-front"));
    w.window->Toolbar2_buttons.at(1)->trigger();
    EXPECT_EQ(inp.Kui_dia[1], inp.Kui_dia[0]);
    EXPECT_EQ(inp.Kui_t1[1], inp.Kui_t1[0]);
    EXPECT_EQ(inp.Kui_t2[1], inp.Kui_t2[0]);
    EXPECT_EQ(inp.Kui_reduce1[1], inp.Kui_reduce1[0]);
    EXPECT_EQ(inp.Kui_reduce2[1], inp.Kui_reduce2[0]);
    EXPECT_EQ(w.window->prj.Changed_save, Flag_true);
    // Shown again, nothing more is said.
    w.sink.messages.clear();
    w.show(5, 0);
    EXPECT_TRUE(w.sink.messages.empty());
}

}  // namespace

namespace {

using File_io::Layout_field;

// The user's choice of an option button of the shown screen: the focus on
// it, then Space.
void click_option(Window& w, const char* array, int16_t index) {
    QWidget* button = w.s->form.opt(array, index).widget();
    ASSERT_TRUE(button->isVisible()) << array << index;
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_TRUE(w.s->form.opt(array, index).Value()) << array << index;
}

// Save As under `name` in the documents' folder; the saved path.
std::string save_as(Window& w, const std::string& name) {
    const std::string path = w.docs.file(name);
    w.sink.files.push_back(QString::fromStdString(path));
    w.window->mnuFileSaveAs_Click();
    EXPECT_TRUE(exists(path)) << name;
    return path;
}

// Every numeric field of a saved document as the reader reads it back, by
// its name in the record ("Kui_embed(1)", "Doso_data(1).Doso_n").
std::map<std::string, double> fields_of(Window& w, const std::string& path) {
    Project p;
    p.Ver_num = w.window->prj.Ver_num;
    p.Doc_name = "read.pxn";
    EXPECT_TRUE(File_io::ReadDocument(p, path, *w.window)) << path;
    std::vector<Layout_field> fields;
    EXPECT_TRUE(File_io::Layout_fields(p, &fields));
    std::map<std::string, double> out;
    for (const Layout_field& f : fields) out[f.field] = f.value;
    return out;
}

void expect_same_fields(const std::map<std::string, double>& got, const std::map<std::string, double>& want) {
    EXPECT_EQ(got.size(), want.size());
    for (const auto& [field, value] : want) {
        const auto it = got.find(field);
        if (it == got.end()) {
            ADD_FAILURE() << field << " missing";
            continue;
        }
        EXPECT_EQ(it->second, value) << field;
    }
}

// 新規, 2本 on 基本条件 (clicked), Save As: the saved path.
std::string new_two_rows_saved(Window& w, const std::string& name) {
    w.window->mnuFileNew_Click();
    w.show(1, 0);
    click_option(w, "opt_gm1", 7);
    w.sink.messages.clear();
    return save_as(w, name);
}

// Open SAMPLE (two rows: a 1600 mm rear pile, its corrosion, driving N and
// four soil layers), 新規, 2本, save: the document holds nothing of
// SAMPLE, field by field the one the same steps save after a fresh start.
// The rear pile starts from the new front pile, every field from a value
// the checks take, its place behind the front pile told.
TEST(NewDocument, TwoRowsAfterAnotherDocumentAreTwoRowsAfterAFreshStart) {
    Window fresh;
    const std::string fresh_doc = new_two_rows_saved(fresh, "FRESH.pxn");
    ASSERT_EQ(fresh.sink.messages.size(), 1u);  // the rear pile started: said once
    // Behind the front pile (1.5 m from the front end of the 3 m underside)
    // as far as the underside holds the 800 mm head on a 0.1 m step:
    // hand: 3.0 - 1.5 - 0.4 = 1.1, strictly inside: 1.0.
    EXPECT_TRUE(fresh.sink.messages[0].text.contains(QStringLiteral("杭頭が収まる 1.000 m")))
        << fresh.sink.messages[0].text.toStdString();

    Window after;
    after.open_sample("SAMPLE.pxn");
    ASSERT_EQ(after.window->prj.inp.Pile_rows, 2);
    ASSERT_EQ(after.window->prj.inp.Kui_dia[1], 1600.0);
    const std::string after_doc = new_two_rows_saved(after, "AFTER.pxn");
    ASSERT_EQ(after.sink.messages.size(), 1u);

    const auto want = fields_of(fresh, fresh_doc);
    expect_same_fields(fields_of(after, after_doc), want);
    EXPECT_EQ(read_bytes(after_doc), read_bytes(fresh_doc));

    // The rear row from the front row: 埋込長, d, e, rebar ratios, the
    // section, α, corrosion and soil (the template's 1.0/1.8/1.8/0.005,
    // 800/14/12, α 1.00, 3 zones, 4 layers).
    const Project_input& d = after.window->prj.inp;
    ASSERT_EQ(d.Pile_rows, 2);
    for (const char* f : {"Kui_embed", "Kui_push_h", "Kui_pull_h", "Kui_push_rebar", "Kui_pull_rebar", "Kui_dia",
                          "Kui_t1", "Kui_t2", "Kui_len", "Drv_n1", "Drv_n2", "Drv_alpha"}) {
        const std::string front = std::string(f) + "(0)", rear = std::string(f) + "(1)";
        ASSERT_TRUE(want.count(rear)) << rear;
        EXPECT_EQ(want.at(rear), want.at(front)) << f;
        EXPECT_GT(want.at(rear), 0.0) << f;
    }
    EXPECT_EQ(want.at("Kui_embed(1)"), 1.0);
    EXPECT_EQ(want.at("Drv_alpha(1)"), 1.0);
    EXPECT_EQ(want.at("Kui_push_rebar(1)"), 0.005);
    EXPECT_EQ(d.Fsk_data[1].Fsk_n, 3);
    EXPECT_EQ(d.Doso_data[1].Doso_n, 4);
    EXPECT_EQ(d.Doso_data[1].Doso_elev, d.Doso_data[0].Doso_elev);
    EXPECT_EQ(want.at("Kui_pos(1)"), 1.0);
    // Every field within its range, and the save's input checks passed.
    for (const auto& [field, value] : want) {
        const auto refused = File_io::Value_refusal(d, field, value, std::to_string(value));
        EXPECT_FALSE(refused) << field << ": " << (refused ? refused->text : std::string());
    }
}

// A one-row document opened after a two-row one and given two rows: its
// rear pile is the front pile's, never SAMPLE's 1600 mm with its joint.
TEST(NewDocument, ARearPileOfAnOpenedOneRowDocumentIsNotThePreviousDocuments) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.open_sample("KURODA.pxn");
    const Project_input& d = w.window->prj.inp;
    ASSERT_EQ(d.Pile_rows, 1);
    EXPECT_EQ(d.Kui_dia[1], 0.0);
    EXPECT_EQ(d.Doso_data[1].Doso_n, 0);
    EXPECT_EQ(d.Fsk_data[1].Fsk_n, 0);
    w.show(1, 0);
    click_option(w, "opt_gm1", 7);
    w.show(5, 0);
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.startsWith(QStringLiteral("杭寸法：後杭の断面が入力されていません。")));
    // KURODA's 3.0 m underside holds a second 1600 mm head 0.7 m behind the
    // first (1.4 m from the front end), inside it: two upright piles need
    // 0.8 + 0.8 = 1.6 m. No spacing is proposed, and the box says why.
    EXPECT_EQ(d.Kui_pos[1], 0.0);
    EXPECT_TRUE(w.sink.messages[0].text.contains(
        QStringLiteral("杭間隔は 0 のままです（上部工下面の幅が、前杭と離して後杭を並べるには足りません）。")))
        << w.sink.messages[0].text.toStdString();
    EXPECT_EQ(d.Kui_dia[1], d.Kui_dia[0]);
    EXPECT_EQ(d.Kui_len[1], d.Kui_len[0]);
    EXPECT_EQ(d.Kui_tchange[1], d.Kui_tchange[0]);
    EXPECT_EQ(d.Doso_data[1].Doso_n, d.Doso_data[0].Doso_n);
}

// A first-run machine (no recent file): the dialogs propose the user's
// documents folder; the report PDF goes there, the folder made when it is
// missing, also for a document kept among the program's files; where the
// folder cannot be made, printing says so and starts nothing.
TEST(NewDocument, OnAFirstRunMachineDocumentsAndReportGoToTheUsersDocuments) {
    Window w;
    const std::string docs = tqr::test::own_documents_folder(w.home);
    EXPECT_EQ(w.window->prj.Doc_folder, docs);
    w.sink.files.push_back(std::nullopt);
    w.window->mnuFileOpen_Click();
    ASSERT_EQ(w.sink.requests.size(), 1u);
    EXPECT_EQ(w.sink.requests[0].request.folder.toStdString(), docs);

    fs::remove_all(docs);
    w.window->mnuRunCal_Click();
    w.sink.messages.clear();
    w.window->mnuFilePrint_Click();
    EXPECT_TRUE(w.sink.messages.empty()) << w.sink.messages.front().text.toStdString();
    EXPECT_EQ(qEnvironmentVariable("TQR_REPORT_PDF").toStdString(), docs + "無題.pdf");
    EXPECT_TRUE(fs::is_directory(docs));

    // A document of the program folder's DATA: its report is not put there.
    fs::create_directories(w.folder.file("DATA"));
    const std::string kept = w.folder.file("DATA/SAMPLE.pxn");
    fs::copy_file(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn", kept);
    w.sink.files.push_back(QString::fromStdString(kept));
    w.window->mnuFileOpen_Click();
    ASSERT_EQ(w.window->prj.Doc_name, "SAMPLE.pxn");
    w.window->mnuRunCal_Click();
    w.sink.messages.clear();
    w.window->mnuFilePrint_Click();
    EXPECT_EQ(qEnvironmentVariable("TQR_REPORT_PDF").toStdString(), docs + "SAMPLE.pdf");

    // The folder cannot be made: a file stands in its place.
    fs::remove_all(docs);
    write_bytes(docs.substr(0, docs.size() - 1), "not a folder");
    const std::string ran = w.ran();
    w.sink.messages.clear();
    w.window->mnuFilePrint_Click();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("PDF の保存先フォルダ"))) << w.sink.messages[0].text.toStdString();
    EXPECT_EQ(w.ran(), ran);  // the viewer was not started
}

}  // namespace
