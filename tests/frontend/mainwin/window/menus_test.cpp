// The menu bar, the tool bars and their handlers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolTip>
#include <QtTest/QTest>

#include <filesystem>

#include "Recent_files.h"
#include "main_window_fixture.h"

namespace fs = std::filesystem;

namespace {

// One expected row of a menu, compared by position. The name alone can't tell rows apart: the nine
// entries of the data menu share "mnuDataIn", and the recent-file separator and its five entries
// share "mnuRecentFile".
struct Entry {
    const char* name;
    QString caption;  // "-" a separator
    bool visible;
    // An entry that leaves this out is still checked: the empty sequence must equal the action's
    // shortcut, so a shortcut given to such an entry by mistake fails the test.
    QKeySequence keys = {};  // none for most entries
};

// Walks the menu and the expected rows side by side, so a swapped, added or dropped entry fails. A
// failed ASSERT leaves this helper but not the calling test, which then goes on to its next menu.
void expect_menu(const QMenu* menu, const std::vector<Entry>& expected) {
    const auto actions = menu->actions();
    // The loop below indexes the actions by the expected rows, so the counts must agree before it
    // starts.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(expected.size())) << menu->title().toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        const QAction* a = actions[static_cast<qsizetype>(i)];
        const auto& e = expected[i];
        EXPECT_EQ(a->objectName(), QString::fromLatin1(e.name)) << i;
        // A separator is known by its flag and its text is not compared; "-" is only the mark used
        // in the expected tables.
        if (e.caption == QStringLiteral("-"))
            EXPECT_TRUE(a->isSeparator()) << e.name;
        else
            EXPECT_EQ(a->text(), e.caption) << e.name;
        // This is the action's own flag, which can be read while the menu is closed, so the test
        // never has to pop a menu up.
        EXPECT_EQ(a->isVisible(), e.visible) << e.name;
        EXPECT_EQ(a->shortcut(), e.keys) << e.name;
    }
}

TEST(Menus, EveryEntryWithCaptionOrderVisibilityAndShortcut) {
    Main_window_fixture f;
    frmMain& w = f.start();
    const auto menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ﾌｧｲﾙ(&F)"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("ﾃﾞｰﾀ入力(&I)"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("計算(&C)"));
    EXPECT_EQ(menus[3]->text(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    // With no recent file stored, the separator and the five entries of "mnuRecentFile" exist but
    // are hidden, and the entries still carry their placeholder captions. They keep their places
    // in the list, so hidden rows count towards the expected size of 14.
    expect_menu(w.mnuFile, {{"mnuFileNew", QStringLiteral("新規(&N)"), true, QKeySequence(QStringLiteral("Ctrl+N"))},
                            {"mnuFileOpen", QStringLiteral("開く(&O)..."), true, QKeySequence(QStringLiteral("Ctrl+O"))},
                            {"mnuFileOver", QStringLiteral("上書き保存(&S)"), true, QKeySequence(QStringLiteral("Ctrl+S"))},
                            {"mnuFileSaveAs", QStringLiteral("名前を付けて保存(&A)..."), true},
                            {"mnuSepa1", QStringLiteral("-"), true},
                            {"mnuFilePrint", QStringLiteral("帳票印刷(&P)..."), true},
                            {"mnuRecentFile", QStringLiteral("-"), false},
                            {"mnuRecentFile", QStringLiteral("RecentFile1"), false},
                            {"mnuRecentFile", QStringLiteral("RecentFile2"), false},
                            {"mnuRecentFile", QStringLiteral("RecentFile3"), false},
                            {"mnuRecentFile", QStringLiteral("RecentFile4"), false},
                            {"mnuRecentFile", QStringLiteral("RecentFile5"), false},
                            {"mnuSepa3", QStringLiteral("-"), true},
                            {"mnuEnd", QStringLiteral("ネビラの終了(&X)"), true}});
    // Row order matters here beyond looks: the handler takes the row's index from 0 and shows the
    // screen numbered one higher, so the third row, index 2, opens screen 3.
    expect_menu(w.mnuData, {{"mnuDataIn", QStringLiteral("基本条件(&A)"), true},
                            {"mnuDataIn", QStringLiteral("波条件(&B)"), true},
                            {"mnuDataIn", QStringLiteral("上部工(&C)"), true},
                            {"mnuDataIn", QStringLiteral("ｶｰﾃﾝ版(&D)"), true},
                            {"mnuDataIn", QStringLiteral("杭寸法(&E)"), true},
                            {"mnuDataIn", QStringLiteral("打設条件(&F)"), true},
                            {"mnuDataIn", QStringLiteral("土質条件(&G)"), true},
                            {"mnuDataIn", QStringLiteral("その他外力(&H)"), true},
                            {"mnuDataIn", QStringLiteral("検討模式図(&I)"), true}});
    expect_menu(w.mnuRun, {{"mnuRunCal", QStringLiteral("実行(&S)"), true},
                           {"mnuRunDisp", QStringLiteral("結果表示(&D)"), true}});
    expect_menu(w.mnuHelp, {{"mnuHelpH", QStringLiteral("ネビラ ﾍﾙﾌﾟ(&M)"), true},
                            {"mnuSepa4", QStringLiteral("-"), true},
                            {"mnuHelpV", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"), true}});
}

// Each entry shows its number as access key and the file name, its tip the
// whole path; two of one file name show their paths.
TEST(Menus, RecentEntriesShowTheStoredPathsNewestFirst) {
    Main_window_fixture f;
    // The paths are stored before start() builds and loads the window, so the menu must pick them
    // up from the settings at start-up.
    File_io::Settings_store store(f.settings_file());
    store.SaveSetting(File_io::Recent_section, "RecentFile1", "/d/new & improved.pxn");
    store.SaveSetting(File_io::Recent_section, "RecentFile2", "/d/old.pxn");
    store.SaveSetting(File_io::Recent_section, "RecentFile3", "/e/old.pxn");
    frmMain& w = f.start();
    // Index 0 is the separator above the entries; it is hidden without recent files and must
    // appear once there is one. The entries themselves run from index 1.
    EXPECT_TRUE(w.mnuRecentFile.at(0)->isVisible());
    // recent_caption() gives the path as stored, while the action's text is dressed for display
    // with the number, the short name and the doubled "&".
    EXPECT_EQ(w.recent_caption(1), "/d/new & improved.pxn");
    EXPECT_EQ(w.mnuRecentFile.at(1)->text(), QStringLiteral("&1 new && improved.pxn"));  // "&" shown, not a mnemonic
    EXPECT_EQ(w.mnuRecentFile.at(1)->toolTip(), QStringLiteral("/d/new & improved.pxn"));
    EXPECT_EQ(w.recent_caption(2), "/d/old.pxn");
    // Entries 2 and 3 both end in "old.pxn", so the name alone would not tell them apart and both
    // fall back to the whole path; entry 1 has a name of its own and shows just that.
    EXPECT_EQ(w.mnuRecentFile.at(2)->text(), QStringLiteral("&2 /d/old.pxn"));
    EXPECT_EQ(w.mnuRecentFile.at(3)->text(), QStringLiteral("&3 /e/old.pxn"));
    EXPECT_TRUE(w.mnuRecentFile.at(3)->isVisible());
    // Three paths were stored, so the fourth entry has nothing to show and stays hidden.
    EXPECT_FALSE(w.mnuRecentFile.at(4)->isVisible());
}

TEST(Toolbars, CommandButtonsTipsSeparatorsAndScreenButtons) {
    Main_window_fixture f;
    frmMain& w = f.start();
    const auto a = w.Toolbar1->actions();
    ASSERT_EQ(a.size(), 8);
    // nullptr marks a separator. The separators stand at indexes 3 and 6 here, which are buttons 4
    // and 7 in the numbering the click handler uses.
    const char* keys[] = {"newopen", "open", "save", nullptr, "keisan", "print", nullptr, "help"};
    const QString tips[] = {QStringLiteral("新規"), QStringLiteral("開く"), QStringLiteral("上書き保存"), {},
                            QStringLiteral("計算実行"), QStringLiteral("帳票印刷"), {}, QStringLiteral("ﾍﾙﾌﾟ")};
    for (int i = 0; i < 8; ++i) {
        // Toolbar1_buttons counts from 1 and includes the separators, the action list counts from
        // 0: "help" is button 8 and a[7].
        EXPECT_EQ(w.Toolbar1_buttons.at(i + 1), a[i]) << i;
        if (!keys[i]) {
            EXPECT_TRUE(a[i]->isSeparator()) << i;
            // A separator has no key, tip or icon in the tables, so the checks below don't apply
            // to it.
            continue;
        }
        EXPECT_EQ(a[i]->objectName(), QString::fromLatin1(keys[i]));
        EXPECT_EQ(a[i]->toolTip(), tips[i]);
        EXPECT_FALSE(a[i]->icon().isNull());
    }
    const char* screen_keys[] = {"kihon", "nami", "jyoubu", "ka-ten", "kui_sun", "dasetu", "dosou", "gairyoku", "moshikizu"};
    const QString captions[] = {QStringLiteral("基本条件"), QStringLiteral("波条件"), QStringLiteral("上部工"),
                                QStringLiteral("ｶｰﾃﾝ版"),   QStringLiteral("杭寸法"), QStringLiteral("打設条件"),
                                QStringLiteral("土質条件"), QStringLiteral("他外力"), QStringLiteral("模式図")};
    // The buttons are numbered like the screens, 1 to 9, and the two tables above from 0, hence n
    // - 1.
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(w.Toolbar2_buttons.at(n)->objectName(), QString::fromLatin1(screen_keys[n - 1]));
        EXPECT_EQ(w.Toolbar2_buttons.at(n)->text(), captions[n - 1]);
        EXPECT_TRUE(w.Toolbar2_buttons.at(n)->isCheckable());
    }
    // One group: pressing a button releases the other.
    w.Toolbar2_buttons.at(4)->trigger();
    // Button 4 selects screen 4, whose tab widget is tab_gm index 3. The same shift by one holds
    // for the other screens.
    EXPECT_EQ(w.prj.Cur_screen, 4);
    EXPECT_FALSE(w.Toolbar2_buttons.at(1)->isChecked());
    // The window is never shown in this test, so isVisible() would be false for both tab widgets;
    // isVisibleTo() tells whether each would appear if the window were shown.
    EXPECT_TRUE(w.tab_gm.at(3)->isVisibleTo(&w));
    EXPECT_FALSE(w.tab_gm.at(0)->isVisibleTo(&w));
}

TEST(Screens, InnerTabCaptions) {
    Main_window_fixture f;
    frmMain& w = f.start();
    const std::vector<std::vector<QString>> tabs = {
        {QStringLiteral("条件その１"), QStringLiteral("条件その２"), QStringLiteral("条件その３")},
        {QStringLiteral("波条件"), QStringLiteral("直接入力")},
        {QStringLiteral("上部工")},
        {QStringLiteral("カーテン版"), QStringLiteral("形状チェック"), QStringLiteral("波条件〔限界状態用〕")},
        {QStringLiteral("杭寸法")},
        {QStringLiteral("打設条件")},
        {QStringLiteral("土質条件(前杭側)"), QStringLiteral("土質条件(後杭側)")},
        {QStringLiteral("その他外力")},
        {QStringLiteral("検討模式図")}};
    // The outer index is the screen number less one. The tab count is asserted first, because the
    // inner loop runs to the widget's count and indexes the expected captions with it.
    for (int i = 0; i < 9; ++i) {
        QTabWidget* t = w.tab_gm.at(i);
        ASSERT_EQ(t->count(), static_cast<int>(tabs[i].size())) << i;
        for (int k = 0; k < t->count(); ++k) EXPECT_EQ(t->tabText(k), tabs[i][k]);
    }
}

TEST(Handlers, DataMenuOfTheShownScreenDoesNothingOtherwiseSwitches) {
    Main_window_fixture f;
    frmMain& w = f.start();
    int stored = 0, loaded = 0;
    // The hooks are replaced after start(), so the load at start-up is not counted. They only
    // count and do no screen work, which leaves the handler's own decision to be tested.
    w.screens.Screen_store_current = [&] { ++stored; };
    w.screens.Screen_load = [&](int16_t) { ++loaded; };
    // Index 0 means screen 1, the one shown after start, so there is nothing to store or load.
    w.mnuDataIn_Click(0);
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(loaded, 0);
    // Index 2 means screen 3: the screen being left is stored once and the new one loaded once,
    // and the tool bar button follows although the switch came from the menu.
    w.mnuDataIn_Click(2);
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(w.prj.Cur_screen, 3);
    EXPECT_TRUE(w.Toolbar2_buttons.at(3)->isChecked());
}

TEST(Handlers, NewEndsOnScreenOneAndStoresFirst) {
    Main_window_fixture f;
    frmMain& w = f.start();
    // Moves to screen 2, so that ending on screen 1 below is a real change.
    w.mnuDataIn_Click(1);
    // Any value but -1 would do; it lets the check below prove that New resets it.
    w.prj.GPow_cur = 3;
    int cleared = 0;
    w.screens.Section_clear = [&] { ++cleared; };
    // The store acts on screens 1 .. 8 only, as the screens' own store does.
    int stored = 0;
    // The comparison adds 1 when the current screen is within range and 0 otherwise, so a call
    // made while Cur_screen is -1 leaves the count alone. The hook is set after the move to screen
    // 2, which therefore isn't counted.
    w.screens.Screen_store_current = [&] { stored += w.prj.Cur_screen >= 1 && w.prj.Cur_screen <= 8; };
    w.Toolbar1_ButtonClick(1);
    EXPECT_EQ(stored, 1);  // New stores screen 2; the switch from -1 stores nothing
    EXPECT_EQ(w.prj.Cur_screen, 1);
    EXPECT_EQ(w.prj.GPow_cur, -1);
    EXPECT_EQ(cleared, 1);  // the schematic's model emptied
    EXPECT_TRUE(w.Toolbar2_buttons.at(1)->isChecked());
}

// A schematic of the document left is never shown for the next one.
TEST(Handlers, OpenAndRecentFileEmptyTheSchematic) {
    Main_window_fixture f;
    frmMain& w = f.start();
    int cleared = 0;
    w.screens.Section_clear = [&] { ++cleared; };
    // No file is scripted in the sink yet, so the dialog returns as if the user had cancelled.
    w.mnuFileOpen_Click();  // cancelled: the document and its schematic stay
    EXPECT_EQ(cleared, 0);
    const std::filesystem::path doc = std::filesystem::path(f.home.path()) / "open.pxn";
    // The sample is copied into the temporary home folder, so the document opened is a throwaway
    // and the one in the source tree stays untouched.
    std::filesystem::copy_file(std::filesystem::path(TQR_SOURCE_DIR) / "samples/SAMPLE.pxn", doc);
    f.sink.files = {QString::fromStdString(doc.string())};
    w.mnuFileOpen_Click();
    EXPECT_EQ(cleared, 1);
    // The fixture stored no recent files, so entry 1 is the document just opened; choosing it
    // opens the same file again and must empty the schematic a second time.
    w.mnuRecentFile_Click(1);
    EXPECT_EQ(cleared, 2);
}

TEST(Handlers, SeparatorButtonsAndCancelledOpenDoNothing) {
    Main_window_fixture f;
    frmMain& w = f.start();
    // Index 4 shows screen 5, which the last check expects to find unchanged.
    w.mnuDataIn_Click(4);
    w.Toolbar1_ButtonClick(4);
    w.Toolbar1_ButtonClick(7);
    // Neither a message nor a file dialog may come from buttons 4 and 7, the separators.
    EXPECT_TRUE(f.sink.messages.empty());
    EXPECT_TRUE(f.sink.requests.empty());
    w.Toolbar1_ButtonClick(2);  // the open dialog, cancelled
    // One request proves that the dialog was reached; the next lines index it, so the test stops
    // here if it is absent.
    ASSERT_EQ(f.sink.requests.size(), 1u);
    EXPECT_FALSE(f.sink.requests[0].save);
    EXPECT_EQ(f.sink.requests[0].request.folder, QString::fromStdString(tqr::test::own_documents_folder(f.home)));
    EXPECT_EQ(w.prj.Cur_screen, 5);  // Open cancelled: nothing more
}

TEST(Handlers, HelpButtonsCallTheHelpHookWithTheirContext) {
    Main_window_fixture f;
    frmMain& w = f.start();
    std::vector<int> contexts;
    // The hook belongs to the form runtime, so the same recorder catches the menu entry and the
    // tool bar button; both must ask for context 1.
    f.rt.help_hook = [&](int c) { contexts.push_back(c); };
    w.mnuHelpH_Click();
    w.Toolbar1_ButtonClick(8);
    EXPECT_EQ(contexts, (std::vector<int>{1, 1}));
}

// F1 opens the topic of the shown screen's inner tab, the one its help
// button opens (both soil tabs one topic).
TEST(Handlers, F1OpensTheHelpOfTheShownInnerTab) {
    struct Case {
        int screen, tab, context;
    };
    // The tab counts from 0. The values fit a count through the inner tabs that starts at 2:
    // screen 1 has three tabs, so its third is 4; screen 2 has two, so its second is 6; screen 3
    // follows with 7. The two soil tabs of screen 7 count as one topic, 13, which puts screen 8 at
    // 14.
    const Case cases[] = {{1, 0, 2}, {1, 2, 4}, {2, 1, 6}, {3, 0, 7}, {4, 2, 10},
                          {5, 0, 11}, {7, 1, 13}, {8, 0, 14}, {9, 0, 15}};
    Main_window_fixture f;
    frmMain& w = f.start();
    w.show();
    // Qt matches a window's shortcuts only while that window is active, so it is shown and
    // activated before keys are sent.
    QApplication::setActiveWindow(&w);
    std::vector<int> opened;
    f.rt.help_hook = [&opened](int c) { opened.push_back(c); };
    for (const Case& c : cases) {
        w.Toolbar2_ButtonClick(c.screen);
        w.tab_gm.at(c.screen - 1)->setCurrentIndex(c.tab);
        // Emptied after the switch of screen and tab, so what remains is the answer to F1 alone.
        // Comparing whole vectors below also rejects a second call.
        opened.clear();
        QTest::keyClick(&w, Qt::Key_F1);
        EXPECT_EQ(opened, std::vector<int>{c.context}) << c.screen << "/" << c.tab;
    }
    // With no screen current there is no tab to look up, and the context falls back to 1, the one
    // the help menu uses.
    w.prj.Cur_screen = -1;
    EXPECT_EQ(w.Help_context_shown(), 1);
}

// A help sentence the status bar cuts shows whole as its tool tip; one that
// fits has none.
TEST(Handlers, StatusBarShowsACutHelpSentenceWholeAsItsToolTip) {
    Main_window_fixture f;
    frmMain& w = f.start();
    w.show();
    QLabel* bar = w.StatusBar1_panel1;
    // The cut text comes first, so the second pass also proves that a text that fits doesn't
    // inherit the earlier tip.
    for (const bool cut : {true, false}) {
        const QString text = cut ? QString(400, QChar(0x3042)) : QStringLiteral("短い説明");
        bar->setText(text);
        // The event is sent by hand, so the test needs neither a mouse nor the hover delay.
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bar, &tip);
        // Text is read only while a tip is visible; a hidden tip counts as an empty string, which
        // is what the fitting text must give.
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), cut ? text : QString());
        QToolTip::hideText();
        QApplication::processEvents();
    }
}

TEST(Handlers, RecentEntryOfAMissingFileIsReportedAndScreenOneShown) {
    Main_window_fixture f;
    // The name lies in the temporary home folder and no such file is created, so the stored entry
    // points at nothing.
    File_io::Settings_store(f.settings_file()).SaveSetting(File_io::Recent_section, "RecentFile1", f.home.file("gone.pxn"));
    frmMain& w = f.start();
    // Index 6 shows screen 7, so the return to screen 1 after the failed open can be seen.
    w.mnuDataIn_Click(6);
    // Triggers the action itself instead of calling its handler, so the connection between them is
    // tested too.
    w.mnuRecentFile.at(1)->trigger();
    ASSERT_FALSE(f.sink.messages.empty());
    EXPECT_TRUE(f.sink.messages.back().text.contains(QStringLiteral("gone.pxn")));
    EXPECT_EQ(w.prj.Cur_screen, 1);
    // The title of an unnamed document: the missing file's name must not stay in it.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ネビラ - 無題"));
}

TEST(Handlers, DropOnAFrameClearsTheStatusBarHelp) {
    Main_window_fixture f;
    frmMain& w = f.start();
    w.StatusBar1_panel1->setText(QStringLiteral("波高"));
    // The text set above stands for the help of a field; the drop must clear it.
    w.Frame_DragDrop(3);
    EXPECT_TRUE(w.StatusBar1_panel1->text().isEmpty());
}

}  // namespace
