// Start-up and shutdown of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QProcess>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <thread>

#include "Help_system.h"
#include "Recent_files.h"
#include "frmKek.h"
#include "main_window_fixture.h"
#include "tqr_text.h"

namespace fs = std::filesystem;

namespace {

TEST(Startup, NewDocumentOnScreenOneAtFifteenTwipsPerPixel) {
    Main_window_fixture f;
    frmMain& w = f.start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ネビラ - 無題"));
    EXPECT_EQ(w.prj.Doc_name, "\x96\xb3\x91\xe8.HVD");  // 無題 (CP932)
    EXPECT_EQ(w.prj.Changed_save, 0);
    EXPECT_EQ(w.prj.Changed_calc, 0);
    EXPECT_EQ(w.prj.Cur_screen, 1);
    EXPECT_TRUE(w.Toolbar2_buttons.at(1)->isChecked());
    for (int n = 2; n <= 9; ++n) EXPECT_FALSE(w.Toolbar2_buttons.at(n)->isChecked());
    EXPECT_TRUE(w.splash.isNull());
    EXPECT_TRUE(f.sink.messages.empty());
    // 800 x 600 pixels at 15 twips a pixel; 180 twips / 15 = 12 pixels.
    EXPECT_EQ(w.Width_twips, 12000);
    EXPECT_EQ(w.Height_twips, 9000);
    EXPECT_EQ(w.prj.Font_pix, 12);
    // 800 pixels wide, and as high as the designed 600 or as the screens
    // need below our bars: every screen shows whole, without scroll bars.
    EXPECT_EQ(w.width(), 800);
    EXPECT_GE(w.height(), 600);
    w.show();
    QApplication::processEvents();
    const QSize room = w.screen_area->viewport()->size(), canvas = w.screen_area->widget()->size();
    EXPECT_GE(room.width(), canvas.width());
    EXPECT_GE(room.height(), canvas.height());
    for (int i = 0; i < 9; ++i)
        EXPECT_LE(w.tab_gm.at(i)->geometry().bottom(), canvas.height()) << i;
    // The page below the strip of inner tabs holds 7080 twips: down to the
    // help button under the curtain-wall figure (6600 + 420) and a margin.
    EXPECT_GE(w.tab_gm.at(0)->currentWidget()->height(), 7080 / 15);
    // Only screen 1 is shown; the limit-state inner tabs are shown.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.tab_gm.at(i)->isVisibleTo(&w), i == 0) << i;
    EXPECT_TRUE(w.tab_gm.at(0)->isTabVisible(2));
    EXPECT_TRUE(w.tab_gm.at(3)->isTabVisible(2));
}

// The hourglass is for a window the user looks at: start-up reads its new
// document before the window shows and sets none; a wait begun while the
// window was hidden and ended after it showed leaves no hourglass behind.
TEST(Startup, WaitCursorOnlyOverTheShownWindow) {
    Main_window_fixture f;
    frmMain& w = f.start();
    ASSERT_FALSE(w.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    w.set_wait_cursor(true);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    w.show();
    w.set_wait_cursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    w.set_wait_cursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    w.set_wait_cursor(true);
    w.set_wait_cursor(false);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    w.set_wait_cursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Startup, TwelveTwipsPerPixel) {
    Main_window_fixture f;
    f.rt.set_twips_per_pixel(12, 12);
    frmMain& w = f.start();
    EXPECT_EQ(w.Width_twips, 9600);
    EXPECT_EQ(w.Height_twips, 7200);
    EXPECT_EQ(w.prj.Font_pix, 15);  // 180 / 12
}

TEST(Startup, DocumentFolderWithoutAndWithRecentFiles) {
    {
        Main_window_fixture f;
        frmMain& w = f.start();
        // A first-run machine: the user's documents folder, never the program's.
        EXPECT_EQ(w.prj.Doc_folder, tqr::test::own_documents_folder(f.home));
    }
    {
        Main_window_fixture f;
        // A folder that does not exist still gives the document folder.
        File_io::Settings_store(f.settings_file()).SaveSetting(File_io::Recent_section, "RecentFile1", "/x/y/a.pxn");
        frmMain& w = f.start();
        EXPECT_EQ(w.prj.Doc_folder, "/x/y/");
    }
}

TEST(Startup, SecondInstanceOnlySaysSoAndTouchesNothing) {
    Main_window_fixture f;
    f.start();
    const auto before = tqr::test::read_bytes(f.folder.file("NEWFILE.PXN"));
    tqr::forms::Scripted_sink sink2;
    tqr::forms::Form_runtime rt2(sink2);
    frmMain second(rt2, f.folder.path());
    EXPECT_EQ(second.Form_Load(), frmMain::Start::second_instance);
    EXPECT_EQ(second.exit_code(), 0);
    ASSERT_EQ(sink2.messages.size(), 1u);
    EXPECT_EQ(sink2.messages[0].text, QStringLiteral("このアプリケーションはすでに開かれています"));
    EXPECT_EQ(sink2.messages[0].caption, QStringLiteral("ﾛｰﾄﾞｴﾗｰ"));
    EXPECT_EQ(sink2.messages[0].icon, tqr::forms::Icon::exclamation);
    EXPECT_EQ(sink2.messages[0].buttons, tqr::forms::Buttons::ok);
    // Its close handlers do nothing.
    bool cancel = false;
    second.Form_QueryUnload(cancel, 0);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(sink2.messages.size(), 1u);
    EXPECT_FALSE(fs::exists(f.settings_file()));
    EXPECT_EQ(tqr::test::read_bytes(f.folder.file("NEWFILE.PXN")), before);
}

// A real TQR_Win holds the lock; a start beside it is refused; after the
// first is killed (no chance to clean up) a new start succeeds.
TEST(Startup, RunningProgramBlocksKilledProgramDoesNot) {
    Main_window_fixture f;
    f.folder.add_program("TQR_Win");
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    first.setProcessEnvironment(env);
    first.start(QString::fromStdString(f.folder.file("TQR_Win")), {});
    ASSERT_TRUE(first.waitForStarted());
    const std::string lock = f.home.path() + "/runtime/TQR_Win.lock";
    for (int i = 0; i < 600 && !fs::exists(lock); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(fs::exists(lock));
    {
        frmMain& second = f.make();
        EXPECT_EQ(second.Form_Load(), frmMain::Start::second_instance);
        EXPECT_EQ(second.exit_code(), 0);
    }
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished());
    EXPECT_TRUE(fs::exists(lock));  // left behind by the killed program
    f.sink.messages.clear();
    f.start();
    EXPECT_TRUE(f.sink.messages.empty());
}

TEST(Startup, MissingInstalledFileEndsWithItsNameAndTheFolder) {
    for (const char* file : {"SYSVER.DAT", "Hko_name.dat", "Kt_s_jpn.kui", "Hk_s_jpn.kui", "NEWFILE.PXN"}) {
        Main_window_fixture f;
        fs::remove(f.folder.file(file));
        frmMain& w = f.make();
        EXPECT_EQ(w.Form_Load(), frmMain::Start::failed) << file;
        EXPECT_EQ(w.exit_code(), 1);
        EXPECT_TRUE(w.splash.isNull());
        EXPECT_FALSE(w.isVisible());
        ASSERT_EQ(f.sink.messages.size(), 1u) << file;
        const auto& m = f.sink.messages[0];
        EXPECT_EQ(m.icon, tqr::forms::Icon::critical);
        EXPECT_TRUE(m.text.contains(QString::fromLatin1(file))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(QString::fromStdString(f.folder.path()))) << m.text.toStdString();
        // Nothing was loaded: closing asks nothing.
        bool cancel = false;
        w.Form_QueryUnload(cancel, 0);
        EXPECT_EQ(f.sink.messages.size(), 1u);
    }
}

TEST(Startup, DamagedTemplateIsReportedAndTheWindowComesUp) {
    Main_window_fixture f;
    tqr::test::write_bytes(f.folder.file("NEWFILE.PXN"), "1.1\r\n\"garbage\r\n");
    frmMain& w = f.make();
    EXPECT_EQ(w.Form_Load(), frmMain::Start::shown);
    ASSERT_FALSE(f.sink.messages.empty());
    EXPECT_TRUE(f.sink.messages[0].text.contains(QStringLiteral("NEWFILE.PXN")));
    EXPECT_EQ(w.prj.Cur_screen, 1);
}

TEST(Startup, UnreadableSettingsFileLeavesAnEmptyRecentList) {
    Main_window_fixture f;
    fs::create_directory(f.settings_file());  // a folder where the file should be
    frmMain& w = f.start();
    EXPECT_EQ(w.recent_caption(1), "RecentFile1");
    EXPECT_FALSE(w.mnuRecentFile.at(1)->isVisible());
}

// ---- close request -----------------------------------------------------

TEST(Shutdown, CloseAfterAnEditYesSavesNoDiscardsCancelKeeps) {
    {
        Main_window_fixture f;
        frmMain& w = f.start();
        w.prj.Changed_save = -1;
        f.sink.answers = {tqr::forms::Answer::cancel};
        w.show();
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.prj.Changed_save, -1);
        ASSERT_EQ(f.sink.messages.size(), 1u);
        EXPECT_EQ(f.sink.messages[0].caption, QStringLiteral("保存確認"));
        EXPECT_EQ(f.sink.messages[0].buttons, tqr::forms::Buttons::yes_no_cancel);
    }
    {
        Main_window_fixture f;
        frmMain& w = f.start();
        w.prj.Changed_save = -1;
        f.sink.answers = {tqr::forms::Answer::no};
        bool cancel = true;
        w.Form_QueryUnload(cancel, 0);
        EXPECT_FALSE(cancel);
        EXPECT_TRUE(f.sink.requests.empty());  // no save dialog
    }
    {
        Main_window_fixture f;
        frmMain& w = f.start();
        w.prj.Changed_save = -1;
        const std::string target = f.home.file("saved.pxn");
        f.sink.answers = {tqr::forms::Answer::yes};
        f.sink.files = {QString::fromStdString(target)};
        bool cancel = true;
        w.Form_QueryUnload(cancel, 0);
        EXPECT_FALSE(cancel);
        EXPECT_TRUE(fs::exists(target));
    }
}

TEST(Shutdown, CloseWithoutEditAsksNothingAndWritesNothing) {
    Main_window_fixture f;
    frmMain& w = f.start();
    std::vector<std::pair<std::string, fs::file_time_type>> before;
    for (auto& e : fs::recursive_directory_iterator(f.folder.path())) before.push_back({e.path(), e.last_write_time()});
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(f.sink.messages.empty());
    std::vector<std::pair<std::string, fs::file_time_type>> after;
    for (auto& e : fs::recursive_directory_iterator(f.folder.path())) after.push_back({e.path(), e.last_write_time()});
    EXPECT_EQ(before, after);
    EXPECT_FALSE(fs::exists(f.settings_file()));
}

// A help set of one page, so the help window opens.
void write_help_set(const tqr::test::ProgramFolder& folder) {
    fs::create_directory(folder.file("pxn_win.help"));
    tqr::test::write_bytes(folder.file("pxn_win.help/map.txt"), "1 index.html\n");
    tqr::test::write_bytes(folder.file("pxn_win.help/index.html"), "<html><title>t</title><body>x</body></html>");
}

// Runs `steps` inside the application's event loop; the loop must end by
// the window's close (a guard ends it with 99 if it does not).
int run_in_event_loop(const std::function<void()>& steps) {
    QTimer::singleShot(0, steps);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(60000);
    return QApplication::exec();
}

// Closing the main window ends the program whatever else of it is open:
// the help window and the results window close with it, the event loop
// ends, and a new start is not refused.
TEST(Shutdown, ClosingEndsTheProgramWithTheHelpAndResultsWindowsOpen) {
    Main_window_fixture f;
    write_help_set(f.folder);
    frmMain& w = f.start();
    w.show();
    QPointer<QWidget> help_window;
    bool results_shown = false;
    f.rt.exec_modal = [&](QDialog& d) {
        results_shown = true;
        QTimer::singleShot(0, &w, [&w] { w.close(); });
        return d.exec();
    };
    // The results of no run of this document, shown anyway.
    f.sink.answers = {tqr::forms::Answer::no};
    const int code = run_in_event_loop([&] {
        w.mnuHelpH_Click();
        help_window = w.help->window();
        w.mnuRunDisp_Click();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(results_shown);
    ASSERT_FALSE(help_window.isNull());
    EXPECT_FALSE(help_window->isVisible());
    EXPECT_FALSE(w.isVisible());
    for (QWidget* top : QApplication::topLevelWidgets()) EXPECT_FALSE(top->isVisible()) << top->objectName().toStdString();
    // A second start in the same session is not refused.
    f.sink.messages.clear();
    tqr::forms::Scripted_sink sink2;
    tqr::forms::Form_runtime rt2(sink2);
    frmMain again(rt2, f.folder.path());
    EXPECT_EQ(again.Form_Load(), frmMain::Start::shown);
    EXPECT_TRUE(sink2.messages.empty());
}

// The close box while the viewer shows the report: the viewer is ended,
// then the window closes as usual and the program ends.
TEST(Shutdown, ClosingWhileTheViewerShowsTheReportEndsBoth) {
    Main_window_fixture f;
    // A stand-in viewer that stays open until it is ended.
    const std::string viewer = f.folder.file("VIEWOLM2");
    tqr::test::write_bytes(viewer, "#!/bin/sh\nexec sleep 120\n");
    fs::permissions(viewer, fs::perms::owner_all);
    frmMain& w = f.start();
    w.show();
    // No run of this document made the report: printed anyway.
    f.sink.answers = {tqr::forms::Answer::no};
    bool viewer_seen = false;
    const int code = run_in_event_loop([&] {
        QTimer* poll = new QTimer(&w);
        QObject::connect(poll, &QTimer::timeout, &w, [&w, &viewer_seen, poll] {
            if (!w.Printing_viewer || w.Printing_viewer->state() != QProcess::Running) return;
            viewer_seen = true;
            poll->stop();
            w.close();
        });
        poll->start(10);
        w.mnuFilePrint_Click();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(viewer_seen);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Printing_viewer.isNull());
}

// A large scale factor makes the window larger than the screen's room: it is
// clamped to the room, with its menu bar at the room's top left where the
// user reaches it, never centred off the screen. The scale factor is read
// when the application starts, so the check runs in a child run of this test
// program at QT_SCALE_FACTOR=2 (the offscreen screen of 800 x 600 pixels
// then has a room of 400 x 300).
constexpr const char* Scaled_child = "TQR_SCALED_CHILD";

TEST(ScaledScreen, WindowLargerThanTheRoomKeepsItsMenuBarOnTheScreen) {
    if (!qEnvironmentVariableIsSet(Scaled_child))
        GTEST_SKIP() << "runs in the child started by ScaledScreen.ChildRunAtScaleFactorTwo";
    Main_window_fixture f;
    frmMain& w = f.start();
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The screens need more than the room (the case the clamp is for); the
    // window takes the room and they scroll inside it.
    ASSERT_GT(w.screen_area->widget()->width(), room.width());
    ASSERT_GT(w.screen_area->widget()->height(), room.height());
    EXPECT_TRUE(room.contains(w.frameGeometry())) << w.frameGeometry().width() << "x" << w.frameGeometry().height();
    EXPECT_EQ(w.frameGeometry().topLeft(), room.topLeft());
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(room.contains(w.menuBar()->mapToGlobal(QPoint(0, 0))));
}

TEST(ScaledScreen, ChildRunAtScaleFactorTwo) {
    if (qEnvironmentVariableIsSet(Scaled_child)) GTEST_SKIP() << "the child runs only the scaled check";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QString::fromLatin1(Scaled_child), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // An earlier test's program folder, current since its start-up, is gone.
    child.setWorkingDirectory(QCoreApplication::applicationDirPath());
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ScaledScreen.WindowLargerThanTheRoomKeepsItsMenuBarOnTheScreen")});
    ASSERT_TRUE(child.waitForFinished(240000));
    const QString out = QString::fromUtf8(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("[  SKIPPED ]"))) << out.toStdString();
}

}  // namespace
