// A new document on the shown window: one word for it everywhere (無題),
// its save dialog and its report PDF proposed in the documents' folder with
// a separator, and Save of it entering the recent list as Save As does.
#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <string>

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
