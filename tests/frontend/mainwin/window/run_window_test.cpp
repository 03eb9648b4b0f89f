// The calculation run, printing and help from the main window, offscreen,
// with stand-in programs (shell scripts) in a temporary program folder:
// the chain's order and where it stops, the progress window, the main
// window disabled while programs run, the wait that sleeps in the event
// loop, the print warning and the viewer's switches, and the help window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <QProcess>
#include <QTimer>
#include <QtTest/QTest>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "File_commands.h"
#include "Help_system.h"
#include "frmKek.h"
#include "frmMsg.h"
#include "Wait_program.h"
#include "main_window_fixture.h"

namespace fs = std::filesystem;

namespace {

using tqr::test::exists;
using tqr::test::read_bytes;
using tqr::test::write_bytes;

// A stand-in program: appends its name to run.log, then does `body`.
void Stand_in(const tqr::test::ProgramFolder& dir, const std::string& name, const std::string& body = "exit 0") {
    write_bytes(dir.file(name), "#!/bin/sh\necho " + name + " >> run.log\n" + body + "\n");
    fs::permissions(dir.file(name), fs::perms::owner_all);
}

struct Run_fixture : ::testing::Test {
    Main_window_fixture f;
    frmMain* w = nullptr;
    std::vector<QString> results;  // counters of the results windows opened

    void SetUp() override {
        w = &f.start();
        w->show();
        f.rt.exec_modal = [this](QDialog& d) {
            if (auto* kek = dynamic_cast<frmKek*>(&d)) results.push_back(kek->Txt_Kek->text());
            return 0;
        };
    }
    // The run leaves the temporary program folder current; it goes with the fixture.
    void TearDown() override { fs::current_path(fs::temp_directory_path()); }

    // Short pauses let the test's timer see each program at work.
    void Chain(const std::map<std::string, std::string>& bodies = {}) {
        for (const char* p : {"tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) {
            auto it = bodies.find(p);
            // "running" names the program while it works.
            Stand_in(f.folder, p,
                     it != bodies.end() ? it->second
                                        : std::string("echo ") + p + " > running; sleep 0.2; rm -f running; exit 0");
        }
    }
    std::string log() const { return exists(f.folder.file("run.log")) ? read_bytes(f.folder.file("run.log")) : ""; }
    const tqr::forms::Message* box(const QString& caption) const {
        for (const auto& m : f.sink.messages)
            if (m.caption == caption) return &m;
        return nullptr;
    }
};

// What a timer sees while the run works.
struct Watch {
    std::map<std::string, std::set<QString>> labels;  // program running -> progress labels seen
    bool enabled_while_running = false;
    bool progress_dimmed = false;
    bool progress_off_centre = false;
    int ticks = 0;
    int ticks_running = 0;
};

QTimer* watch(frmMain& w, const std::string& log_path, Watch& seen, int interval_ms = 20) {
    auto* t = new QTimer(&w);
    QObject::connect(t, &QTimer::timeout, [&w, &seen, log_path] {
        ++seen.ticks;
        if (!w.Program_running) return;
        ++seen.ticks_running;
        if (w.isEnabled()) seen.enabled_while_running = true;
        // The program at work, as the stand-ins name it.
        const std::string running = log_path.substr(0, log_path.rfind('/') + 1) + "running";
        if (!exists(running)) return;
        std::string last = read_bytes(running);
        if (!last.empty() && last.back() == '\n') last.pop_back();
        if (auto* m = w.findChild<frmMsg*>()) {
            seen.labels[last].insert(m->Label1->text());
            if (!m->isEnabled()) seen.progress_dimmed = true;
            if ((m->frameGeometry().center() - w.frameGeometry().center()).manhattanLength() > 2)
                seen.progress_off_centre = true;
        }
    });
    t->start(interval_ms);
    return t;
}

TEST_F(Run_fixture, CompleteRunFromTheMenuInOrderWithProgressAndResults) {
    Chain();
    w->prj.Changed_calc = 1;
    Watch seen;
    watch(*w, f.folder.file("run.log"), seen);
    w->mnuRunCal->trigger();

    EXPECT_EQ(log(), "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\n");
    EXPECT_EQ(read_bytes(f.folder.file("DXF_CONV.TMP")), "GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n0.0\r\n");
    // A new document runs under the one word the window calls it (CP932).
    EXPECT_EQ(read_bytes(f.folder.file("CAL_DATA")), "\x96\xb3\x91\xe8\r\n");
    EXPECT_EQ(w->prj.Changed_calc, 0);
    // "計  算  中" while the check list and the calculation run, then
    // "帳票データ作成中" from the report generator on.
    const QString calc = QStringLiteral("計  算  中"), report = QStringLiteral("帳票データ作成中");
    EXPECT_EQ(seen.labels["tqrchk"], std::set<QString>{calc});
    EXPECT_EQ(seen.labels["tqrcal"], std::set<QString>{calc});
    EXPECT_EQ(seen.labels["tqrprn"], std::set<QString>{report});
    EXPECT_EQ(seen.labels["tqrrlt"], std::set<QString>{report});
    EXPECT_EQ(seen.labels["DXF_PLT"], std::set<QString>{report});
    EXPECT_FALSE(seen.enabled_while_running);
    EXPECT_FALSE(seen.progress_dimmed);
    EXPECT_FALSE(seen.progress_off_centre);
    // After the run: no progress window, the main window enabled, the
    // results window opened modally (on the stand-ins' empty results).
    EXPECT_EQ(w->findChild<frmMsg*>(), nullptr);
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(box(QStringLiteral("エラー")), nullptr);

    // The tool button runs the same command; each run has a fresh progress
    // window that starts with its design text.
    fs::remove(f.folder.file("run.log"));
    w->move(w->x() + 137, w->y() + 59);  // centred wherever the main window stands
    Watch again;
    watch(*w, f.folder.file("run.log"), again);
    w->Toolbar1_buttons.at(5)->trigger();
    EXPECT_EQ(log(), "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\n");
    EXPECT_EQ(again.labels["tqrchk"], std::set<QString>{calc});
    EXPECT_FALSE(again.progress_off_centre);
    EXPECT_EQ(results.size(), 2u);
}

TEST_F(Run_fixture, FailuresStopTheChainAndOpenNoResults) {
    struct Row {
        const char* what;
        std::map<std::string, std::string> bodies;
        const char* log;
        QString message;  // part of the "エラー" box; empty: no box
    };
    const std::vector<Row> rows = {
        {"tqrcal exits 1", {{"tqrcal", "printf 'error\\n入力データに誤りがあります\\n' >&2; exit 1"}}, "tqrchk\ntqrcal\n",
         QStringLiteral("入力データに誤りがあります")},
        {"tqrprn crashes", {{"tqrprn", "kill -SEGV $$"}}, "tqrchk\ntqrcal\ntqrprn\n", QStringLiteral("SIGSEGV")},
        {"tqrcal exits 3", {{"tqrcal", "exit 3"}}, "tqrchk\ntqrcal\n", QStringLiteral("終了コード 3")},
        {"converter exits 1", {{"DXF_PLT", "exit 1"}}, "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\n",
         QStringLiteral("DXF_PLT")},
    };
    for (const Row& r : rows) {
        Chain(r.bodies);
        fs::remove(f.folder.file("run.log"));
        f.sink.messages.clear();
        results.clear();
        w->prj.Changed_calc = 1;
        w->mnuRunCal_Click();
        EXPECT_EQ(log(), r.log) << r.what;
        const auto* m = box(QStringLiteral("エラー"));
        ASSERT_NE(m, nullptr) << r.what;
        EXPECT_TRUE(m->text.contains(r.message)) << r.what << " " << m->text.toStdString();
        EXPECT_FALSE(m->text.startsWith(QStringLiteral("error"))) << r.what;
        EXPECT_EQ(m->icon, tqr::forms::Icon::critical) << r.what;
        EXPECT_TRUE(results.empty()) << r.what;
        EXPECT_TRUE(w->isEnabled()) << r.what;
        EXPECT_EQ(w->findChild<frmMsg*>(), nullptr) << r.what;
        // The run counts as done for the print warning whatever the engines returned.
        EXPECT_EQ(w->prj.Changed_calc, 0) << r.what;
    }
}

// A program of the chain missing, not executable, or refused by the
// system: the error box names it and says why in Japanese, never in the
// words of the process library.
TEST_F(Run_fixture, ProgramsThatCannotStartAreNamedInJapanese) {
    struct Row {
        const char* what;
        std::function<void(const std::string&)> spoil;
        const char* log;  // a program that is not there to run is found out before any starts
        QString message;
    };
    const std::vector<Row> rows = {
        {"missing", [](const std::string& p) { fs::remove(p); }, "",
         QStringLiteral("プログラム(tqrcal)がプログラムフォルダーに見つかりません。")},
        {"not executable", [](const std::string& p) { fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write); },
         "", QStringLiteral("プログラム(tqrcal)はプログラムフォルダーにありますが、実行できるファイルではありません。")},
        {"empty file", [](const std::string& p) { write_bytes(p, ""); }, "tqrchk\n",
         QStringLiteral("プログラム(tqrcal)を起動できません。(実行できる形式ではありません)")},
        {"script of a missing interpreter", [](const std::string& p) { write_bytes(p, "#!/no/such/interpreter\n"); },
         "tqrchk\n", QStringLiteral("プログラム(tqrcal)を起動できません。(実行に必要なファイルが見つかりません)")},
    };
    for (const Row& r : rows) {
        Chain();
        r.spoil(f.folder.file("tqrcal"));
        fs::remove(f.folder.file("run.log"));
        f.sink.messages.clear();
        w->mnuRunCal_Click();
        EXPECT_EQ(log(), r.log) << r.what;
        const auto* m = box(QStringLiteral("エラー"));
        ASSERT_NE(m, nullptr) << r.what;
        EXPECT_EQ(m->text, r.message) << r.what;
        EXPECT_TRUE(results.empty()) << r.what;
        EXPECT_TRUE(w->isEnabled()) << r.what;
    }
}

// A program that hangs is killed at the limit of the user's settings and
// named in the error box; the window takes input again.
TEST_F(Run_fixture, HungProgramIsStoppedAtTheSettingsTimeLimit) {
    Chain({{"tqrprn", "exec sleep 600"}});
    write_bytes(f.settings_file(), "[Run]\nEngineTimeLimit=1\n");
    w->mnuRunCal_Click();
    EXPECT_EQ(log(), "tqrchk\ntqrcal\ntqrprn\n");
    const auto* m = box(QStringLiteral("エラー"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text, QStringLiteral("tqrprnが制限時間(1秒)を過ぎても終了しないため、強制終了しました。計算を中止します。"));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(exists(f.folder.file("DXF_CONV.TMP")));
}

TEST_F(Run_fixture, TheWaitSleepsInTheEventLoop) {
    Chain({{"tqrchk", "sleep 2; exit 0"}});
    Watch seen;
    // CPU time of this process over the wait, from the first to the last
    // tick that sees the program running.
    rusage start{}, end{};
    bool started = false;
    auto* t = new QTimer(w);
    int running_ticks = 0;
    QObject::connect(t, &QTimer::timeout, [&] {
        if (!w->Program_running || !exists(f.folder.file("run.log")) ||
            read_bytes(f.folder.file("run.log")) != "tqrchk\n")
            return;
        ++running_ticks;
        if (!started) ::getrusage(RUSAGE_SELF, &start), started = true;
        ::getrusage(RUSAGE_SELF, &end);
    });
    t->start(50);
    w->mnuRunCal_Click();
    EXPECT_GE(running_ticks, 10);
    const auto seconds = [](const rusage& u) {
        return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
    };
    EXPECT_LT(seconds(end) - seconds(start), 0.2);
}

TEST_F(Run_fixture, CloseRequestsAreRefusedWhileAProgramRuns) {
    Chain({{"tqrcal", "sleep 0.5; exit 0"}});
    int tries = 0;
    auto* t = new QTimer(w);
    QObject::connect(t, &QTimer::timeout, [&] {
        if (!w->Program_running) return;
        ++tries;
        w->close();
        if (auto* m = w->findChild<frmMsg*>()) m->close();
    });
    t->start(50);
    w->mnuRunCal_Click();
    EXPECT_GT(tries, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(log(), "tqrchk\ntqrcal\ntqrprn\ntqrrlt\nDXF_PLT\n");
}

// A program of a run ends with the front end however that ends: the
// front end here is a child run of this test program, which starts a
// program that would wait a minute and is then killed outright.
constexpr const char* Killed_front_end = "TQR_KILLED_FRONT_END";

TEST(RunProcess, FrontEndThatStartsTheProgram) {
    const QString folder = qEnvironmentVariable(Killed_front_end);
    if (folder.isEmpty()) GTEST_SKIP() << "runs in the child started by RunProcess.KillingTheFrontEndEndsItsProgram";
    Wait_program(folder.toStdString(), "tqrcal", {}, folder);
}

TEST(RunProcess, KillingTheFrontEndEndsItsProgram) {
    if (qEnvironmentVariableIsSet(Killed_front_end)) GTEST_SKIP() << "the child only starts the program";
    tqr::test::TempFolder dir;
    write_bytes(dir.file("tqrcal"), "#!/bin/sh\necho $$ > tqrcal.pid\nexec sleep 60\n");
    fs::permissions(dir.file("tqrcal"), fs::perms::owner_all);
    QProcess front_end;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Killed_front_end), QString::fromStdString(dir.path()));
    front_end.setProcessEnvironment(env);
    front_end.setWorkingDirectory(QCoreApplication::applicationDirPath());
    front_end.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RunProcess.FrontEndThatStartsTheProgram")});
    ASSERT_TRUE(front_end.waitForStarted());
    const auto waited = [](const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) QTest::qWait(50);
        return done();
    };
    ASSERT_TRUE(waited([&] { return exists(dir.file("tqrcal.pid")) && !read_bytes(dir.file("tqrcal.pid")).empty(); }));
    const std::string pid = read_bytes(dir.file("tqrcal.pid")).substr(0, read_bytes(dir.file("tqrcal.pid")).find('\n'));
    ::kill(static_cast<pid_t>(front_end.processId()), SIGKILL);
    front_end.waitForFinished();
    // Gone, or a zombie waiting for whoever adopted it.
    const auto ended = [&pid] {
        const std::string status = "/proc/" + pid + "/status";
        if (!exists(status)) return true;
        const std::string text = read_bytes(status);
        return text.find("State:\tZ") != std::string::npos;
    };
    EXPECT_TRUE(waited(ended)) << "the program " << pid << " outlived the front end";
}

TEST_F(Run_fixture, PrintWarnsOnlyAfterAnEditAndStartsTheViewerWithItsSwitches) {
    Stand_in(f.folder, "VIEWOLM2", "echo \"$@\" > view.log; pwd -P >> view.log; sleep 0.2");
    const std::string folder = fs::canonical(f.folder.path()).string();
    const std::string view_log = f.folder.file("view.log");

    // A failed run leaves no report: printing afterwards says so once and
    // starts no viewer.
    Chain({{"tqrcal", "exit 1"}});
    w->prj.Changed_calc = 1;
    w->mnuRunCal_Click();
    f.sink.messages.clear();
    w->mnuFilePrint_Click();
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_TRUE(f.sink.messages[0].text.startsWith(QStringLiteral("前回の計算は途中で停止したため")));
    EXPECT_FALSE(exists(view_log));

    // A complete run clears the flag: printing afterwards does not warn.
    Chain();
    w->mnuRunCal_Click();
    f.sink.messages.clear();
    Watch seen;
    watch(*w, f.folder.file("run.log"), seen);
    w->mnuFilePrint_Click();
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_EQ(read_bytes(view_log), "/NOTEDIT /PDTOPEN\n" + folder + "\n");
    EXPECT_FALSE(seen.enabled_while_running);
    EXPECT_TRUE(w->isEnabled());

    // After an edit it says the report is of the input before it and offers
    // to run first; Cancel starts nothing, No prints the report as it is.
    fs::remove(view_log);
    w->prj.Changed_calc = 1;
    f.sink.answers = {tqr::forms::Answer::cancel};
    w->Toolbar1_buttons.at(6)->trigger();
    ASSERT_EQ(f.sink.messages.size(), 1u);
    const auto& m = f.sink.messages[0];
    EXPECT_EQ(m.text, QStringLiteral("データは更新されていますが、計算が実行されていません。\r計算結果は更新前の「無題」のものです。"
                                     "\r\r先に計算を実行しますか？\r　はい　：計算を実行します\r　いいえ：このまま帳票印刷します"));
    EXPECT_EQ(m.caption, QStringLiteral("確認"));
    EXPECT_EQ(m.buttons, tqr::forms::Buttons::yes_no_cancel);
    EXPECT_EQ(m.default_button, 0);
    EXPECT_EQ(m.icon, tqr::forms::Icon::exclamation);
    EXPECT_FALSE(exists(view_log));
    f.sink.answers = {tqr::forms::Answer::no};
    w->mnuFilePrint->trigger();
    EXPECT_TRUE(exists(view_log));

    // A viewer that is not there is named, and the window takes input again.
    fs::remove(f.folder.file("VIEWOLM2"));
    w->prj.Changed_calc = 0;
    f.sink.messages.clear();
    w->mnuFilePrint_Click();
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_TRUE(f.sink.messages[0].text.contains(QStringLiteral("VIEWOLM2")));
    EXPECT_TRUE(w->isEnabled());
}

// The real chain on the bundled sample, from the window.
TEST_F(Run_fixture, RealChainOnTheSampleOpensTheResults) {
    for (const char* p : {"tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) f.folder.add_program(p);
    ASSERT_GE(File_io::FileOpen(w->prj, 1, std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn", *w), 0);
    w->mnuRunCal_Click();
    const auto* m = box(QStringLiteral("エラー"));
    EXPECT_EQ(m, nullptr) << (m ? m->text.toStdString() : "");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0], QStringLiteral("0/0"));
    EXPECT_TRUE(exists(f.folder.file("GSNPLT.DXF")));
}

// ---- Help ----------------------------------------------------------------

struct Help_fixture : Run_fixture {
    void SetUp() override {
        Run_fixture::SetUp();
        fs::copy(tqr::test::build_program_folder() + "/pxn_win.help", f.folder.file("pxn_win.help"),
                 fs::copy_options::recursive);
    }
    QString shown() const {
        auto* h = w->help->window();
        return h ? h->browser->source().fileName() : QString();
    }
    std::map<int, std::string> map() const { return tqr::help::Read_help_map(f.folder.file("pxn_win.help")); }
};

TEST_F(Help_fixture, EveryContextHasAPageAndEachButtonOpensItsOwn) {
    const auto m = map();
    for (int c = 1; c <= 29; ++c) {
        ASSERT_TRUE(m.count(c)) << c;
        EXPECT_TRUE(exists(f.folder.file("pxn_win.help/" + m.at(c)))) << c;
    }
    for (int k = 0; k <= 13; ++k) {
        w->Cmd_Help_Click(k);
        EXPECT_EQ(shown(), QString::fromStdString(m.at(k + 2))) << k;
    }
    w->Cmd_Help2_Click(0);
    EXPECT_EQ(shown(), QString::fromStdString(m.at(13)));
    w->mnuHelpH_Click();
    EXPECT_EQ(shown(), QString::fromStdString(m.at(1)));
    w->Cmd_Help_Click(0);
    w->Toolbar1_ButtonClick(8);
    EXPECT_EQ(shown(), QString::fromStdString(m.at(1)));
    // One help window, reused.
    auto* first = w->help->window();
    w->Cmd_Help_Click(3);
    EXPECT_EQ(w->help->window(), first);
    EXPECT_FALSE(first->isModal());
    // Back and forward through the pages seen.
    first->back->click();
    EXPECT_EQ(shown(), QString::fromStdString(m.at(1)));
    first->forward->click();
    EXPECT_EQ(shown(), QString::fromStdString(m.at(5)));
    first->contents->click();
    EXPECT_EQ(shown(), QString::fromStdString(m.at(1)));
}

// The help window is closed from the keyboard: Esc, wherever in it the
// focus stands; opened again it shows.
TEST_F(Help_fixture, EscClosesTheHelpWindow) {
    w->help->Help_Show(1);
    tqr::help::Help_window* help = w->help->window();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    QApplication::setActiveWindow(help);
    help->browser->setFocus();
    QTest::keyClick(help->browser, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    w->help->Help_Show(5);
    EXPECT_TRUE(w->help->window()->isVisible());
}

TEST_F(Help_fixture, InputCheckBoxOpensThePageOfItsMessage) {
    // A check with context 22 (the superstructure outline off the origin).
    w->message_box_help(cp(QStringLiteral("上部工構成点と原点位置が一致しません")), cp(QStringLiteral("入力エラー")),
                        Frontend_hooks::Icon::critical, "PXN_WIN.chm", 22);
    ASSERT_EQ(f.sink.messages.size(), 1u);
    ASSERT_EQ(f.sink.messages[0].help_context, 22);
    f.rt.help_hook(f.sink.messages[0].help_context);  // the box's Help button
    EXPECT_TRUE(w->help->window()->browser->toPlainText().contains(QStringLiteral("上部工構成点と原点位置が一致しません")));
}

TEST_F(Help_fixture, PathRuleUnmappedContextAndMissingSet) {
    EXPECT_EQ(tqr::help::Help_path(f.folder.path() + "/"), f.folder.path() + "/pxn_win.help");
    EXPECT_EQ(tqr::help::Help_path(f.folder.path()), f.folder.path() + "/pxn_win.help");
    w->help->Help_Show(99);
    EXPECT_EQ(shown(), QStringLiteral("index.html"));

    fs::remove_all(f.folder.file("pxn_win.help"));
    EXPECT_EQ(tqr::help::Help_path(f.folder.path()), "pxn_win.help");
    fs::current_path(f.home.path());  // no help set under the bare name either
    f.sink.messages.clear();
    w->help->Help_Show(5);
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_TRUE(f.sink.messages[0].text.startsWith(QStringLiteral("ヘルプファイルが見つかりません")));
    EXPECT_TRUE(f.sink.messages[0].text.contains(QStringLiteral("pxn_win.help")));
}

}  // namespace
