// The report and the results window show the program folder's last run,
// which may be another document's: the window says whose they are.
#include <QAction>
#include <QApplication>
#include "frmKek.h"

#include <gtest/gtest.h>

#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

// The report and the results of the folder's last run are of the document
// run last: after Open of another one, printing and the results window say
// so naming both, and offer to run first; the results window names the
// document its results belong to.
TEST(ResultsOwner, PrintAndResultsAfterOpenOfAnotherDocumentWarnAndNameBoth) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.window->mnuRunCal_Click();
    EXPECT_EQ(w.results, (std::vector<QString>{QStringLiteral("計算結果 - SAMPLE")}));
    w.window->mnuFilePrint_Click();
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_NE(w.ran().find("VIEWOLM2"), std::string::npos) << w.ran();
    // The viewer is told where a PDF of the report belongs: beside its document.
    EXPECT_EQ(qEnvironmentVariable("TQR_REPORT_PDF").toStdString(), w.docs.file("SAMPLE.pdf"));

    w.open_sample("CHANG.pxn");
    fs::remove(w.folder.file("run.log"));
    w.sink.answers = {Answer::cancel};
    w.window->Toolbar1_buttons.at(6)->trigger();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    const QString named = QStringLiteral("計算結果は「SAMPLE」のもので、開いている「CHANG」のものではありません。");
    EXPECT_TRUE(w.sink.messages[0].text.startsWith(named)) << w.sink.messages[0].text.toStdString();
    EXPECT_EQ(w.sink.messages[0].buttons, tqr::forms::Buttons::yes_no_cancel);
    picture(w.sink.messages[0], QStringLiteral("results-owner-print-box"));
    EXPECT_EQ(w.ran(), "");

    // The results window: shown anyway, it names the document they are of.
    w.sink.messages.clear();
    w.results.clear();
    w.sink.answers = {Answer::no};
    w.window->mnuRunDisp->trigger();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.startsWith(named));
    EXPECT_EQ(w.results, (std::vector<QString>{QStringLiteral("計算結果 - SAMPLE")}));

    // Yes runs this document first, then prints its report.
    w.sink.messages.clear();
    w.results.clear();
    w.sink.answers = {Answer::yes};
    w.window->mnuFilePrint_Click();
    EXPECT_EQ(w.sink.messages.size(), 1u);  // the question alone
    EXPECT_EQ(w.ran(), "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\nVIEWOLM2\n");
    EXPECT_EQ(w.results, (std::vector<QString>{QStringLiteral("計算結果 - CHANG")}));
    w.sink.messages.clear();
    w.window->mnuFilePrint_Click();
    EXPECT_TRUE(w.sink.messages.empty());

    // New leaves the folder's results to the document run last.
    w.sink.answers = {Answer::no};  // not saved
    w.window->mnuFileNew_Click();
    w.sink.messages.clear();
    w.sink.answers = {Answer::cancel};
    w.window->mnuRunDisp_Click();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.startsWith(
        QStringLiteral("計算結果は「CHANG」のもので、開いている「無題」のものではありません。")));
}

// The folder's results of a run of the same name, made before this
// document was opened: said so, not that they are another document's of
// the same name; an unsaved document's run is named 無題 in the caption.
TEST(ResultsOwner, ResultsOfTheSameNameMadeBeforeOpeningAreSaidSo) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.window->mnuRunCal_Click();
    w.open_sample("SAMPLE.pxn");
    w.sink.answers = {Answer::cancel};
    w.window->mnuRunDisp_Click();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    const QString text = w.sink.messages[0].text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("計算結果は、このデータを開く前に実行された「SAMPLE」の計算のものです。")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("のものではありません")));

    w.sink.answers = {Answer::no};  // not saved
    w.window->mnuFileNew_Click();
    w.sink.messages.clear();
    w.results.clear();
    w.window->mnuRunCal_Click();
    EXPECT_EQ(w.results, (std::vector<QString>{QStringLiteral("計算結果 - 無題")}));
}

// A run that stopped leaves no results: its stop is said once, with the
// engine's own message, and the results window and the report then say
// that the run stopped instead of showing an empty window or a blank page.
TEST(ResultsOwner, AfterAStoppedRunTheResultsAndTheReportSayItStopped) {
    Window w;
    w.stand_in("tqrcal", "echo error >&2; echo 'pile section shorter than 0.0' >&2; exit 1");
    w.open_sample("SAMPLE.pxn");
    w.window->mnuRunCal_Click();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_EQ(w.sink.messages[0].caption, QStringLiteral("エラー"));
    EXPECT_TRUE(w.sink.messages[0].text.contains(QStringLiteral("pile section shorter than 0.0")));
    EXPECT_TRUE(w.results.empty());

    const QString stopped = QStringLiteral("前回の計算は途中で停止したため、計算結果はありません。");
    for (const auto& command : {&frmMain::mnuRunDisp_Click, &frmMain::mnuFilePrint_Click}) {
        w.sink.messages.clear();
        fs::remove(w.folder.file("run.log"));
        ((*w.window).*command)();
        ASSERT_EQ(w.sink.messages.size(), 1u);
        EXPECT_TRUE(w.sink.messages[0].text.startsWith(stopped)) << w.sink.messages[0].text.toStdString();
        EXPECT_TRUE(w.results.empty());
        EXPECT_EQ(w.ran(), "");  // no viewer
    }

    // Opened again (or in a later session) the folder still holds no result
    // cases of that run: said the same way.
    w.open_sample("SAMPLE.pxn");
    w.window->mnuRunDisp_Click();
    ASSERT_EQ(w.sink.messages.size(), 1u);
    EXPECT_TRUE(w.sink.messages[0].text.startsWith(stopped)) << w.sink.messages[0].text.toStdString();
    EXPECT_TRUE(w.results.empty());

    // A run that ends shows its results again.
    w.stand_in("tqrcal", "exit 0");
    w.sink.messages.clear();
    w.window->mnuRunCal_Click();
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(w.results, (std::vector<QString>{QStringLiteral("計算結果 - SAMPLE")}));
}

}  // namespace
