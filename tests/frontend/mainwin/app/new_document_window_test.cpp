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
