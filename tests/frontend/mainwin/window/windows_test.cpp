// The splash and version windows, a document with a Japanese name, and the
// refusal of a name without a CP932 form.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <sys/stat.h>

#include <filesystem>

#include "frmAbout.h"
#include "frmSplash.h"
#include "main_window_fixture.h"

namespace fs = std::filesystem;

namespace {

// Drives the small windows directly and the document commands through the main window's menu
// handlers, with each test building its own fixture. Hooks such as exec_modal and open_url stand
// in for what would block or leave the program, and the scripted sink supplies the chosen files
// and records the messages. The document tests then compare the window title, project fields,
// recent list and files on disk.
TEST(SmallWindows, SplashAndVersionShowTheVersionText) {
    Main_window_fixture f;
    // Written before start, which reads the version record; the quotes and the line end do not
    // become part of Sys_ver.
    tqr::test::write_bytes(f.folder.file("SYSVER.DAT"), "\"1.03\"\r\n");
    frmMain& w = f.start();
    EXPECT_EQ(w.prj.Sys_ver, "1.03");
    frmSplash splash(f.rt, QStringLiteral("ネビラ"), QStringLiteral("1.03"));
    EXPECT_EQ(splash.lblVersion->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.03"));
    EXPECT_EQ(splash.lblProductName->text(), QStringLiteral("ネビラ"));
    EXPECT_EQ(splash.size(), QSize(320, 200));  // 4800 x 3000 twips

    // The menu entry shows the version window modally, with the record's version.
    QString caption, version;
    // Replaces the modal loop, which would otherwise wait for a user. The texts are copied here,
    // while the dialog surely exists, and the cast holds only because this menu entry opens an
    // frmAbout.
    f.rt.exec_modal = [&](QDialog& d) {
        caption = d.windowTitle();
        version = static_cast<frmAbout&>(d).lblVersion->text();
        return 0;
    };
    w.mnuHelpV_Click();
    EXPECT_EQ(caption, QStringLiteral("ネビラのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(version, QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.03"));
}

TEST(SmallWindows, SplashGoesOnAKey) {
    Main_window_fixture f;
    // The splash deletes itself, so it must be on the heap; the QPointer turns null once that has
    // happened.
    QPointer<frmSplash> splash = new frmSplash(f.rt, QStringLiteral("ネビラ"), QStringLiteral("1.03"));
    splash->show();
    QTest::keyClick(splash.data(), Qt::Key_A);
    // A deferred delete waits for an event loop, and none runs here, so it is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
}

TEST(SmallWindows, VersionWindowClosesWithEnterAndEsc) {
    Main_window_fixture f;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // A new window for each key, as the key before has closed the last one.
        frmAbout about(f.rt, QStringLiteral("ネビラ"), QStringLiteral("1.03"), nullptr);
        EXPECT_EQ(about.size(), QSize(321, 254));  // 4815 x 3810 twips
        about.show();
        QApplication::setActiveWindow(&about);
        // Keys go to the focused widget as they would for a user, or to the window itself if
        // nothing has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &about, key);
        EXPECT_FALSE(about.isVisible()) << key;
    }
}

TEST(SmallWindows, AddressTurnsPurpleAndOpens) {
    Main_window_fixture f;
    frmAbout about(f.rt, QStringLiteral("ネビラ"), QStringLiteral("1.03"), nullptr);
    QString opened;
    // Catches the address instead of handing it on to be opened.
    about.open_url = [&](const QString& url) { opened = url; };
    about.show();
    QTest::mouseClick(about.Text5, Qt::LeftButton);
    EXPECT_EQ(opened, about.Text5->text());
    EXPECT_EQ(about.Text5->palette().color(QPalette::Text), QColor(128, 0, 128));
}

// Gives 0 when the path cannot be read, so a missing file also differs from an earlier inode; the
// caller's count of files settles that the document is still there.
ino_t inode(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(Documents, JapaneseNameOpensSavesAndIsRemembered) {
    Main_window_fixture f;
    frmMain& w = f.start();
    const fs::path folder = fs::path(f.home.path()) / fs::path(u8"設計資料");
    fs::create_directory(folder);
    const fs::path doc = folder / fs::path(u8"防波堤.pxn");
    fs::copy_file(fs::path(TQR_SOURCE_DIR) / "samples/SAMPLE.pxn", doc);
    const QString doc_q = QString::fromStdString(doc.string());

    f.sink.files = {doc_q};
    w.mnuFileOpen_Click();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ネビラ - 防波堤"));  // the name without its extension
    // The project holds names and folders as bytes in the document's code page, while the window
    // texts stay QString, so expected values for the former go through cp.
    EXPECT_EQ(w.prj.Doc_name, cp(QStringLiteral("防波堤.pxn")));
    EXPECT_EQ(w.prj.Doc_folder, cp(QString::fromStdString(folder.string()) + QStringLiteral("/")));
    EXPECT_EQ(w.recent_caption(1), cp(doc_q));
    EXPECT_EQ(w.mnuRecentFile.at(1)->text(), QStringLiteral("&1 防波堤.pxn"));
    EXPECT_EQ(w.mnuRecentFile.at(1)->toolTip(), doc_q);

    const ino_t before = inode(doc.string());
    // Marks the document as edited, so that the 0 below can only come from the save.
    w.prj.Changed_save = -1;
    w.mnuFileOver_Click();
    EXPECT_EQ(w.prj.Changed_save, 0);
    EXPECT_NE(inode(doc.string()), before);  // replaced by the save, under its own name
    int files = 0;
    // Adds 1 for each entry whose name does not begin with a dot; a total of 1 means the save left
    // no visible second file beside the document.
    for (auto& e : fs::directory_iterator(folder)) files += !e.path().filename().string().starts_with(".");
    EXPECT_EQ(files, 1);
}

TEST(Documents, ChosenNameWithoutCp932FormIsRefusedByName) {
    Main_window_fixture f;
    frmMain& w = f.start();
    // Hangul has no place in CP932, so this name cannot be converted; the file is never created.
    f.sink.files = {QString::fromStdString(f.home.file("")) + QStringLiteral("한글.pxn")};
    w.mnuFileOpen_Click();
    ASSERT_EQ(f.sink.messages.size(), 1u);
    EXPECT_TRUE(f.sink.messages[0].text.contains(QStringLiteral("한")));
    // The refusal leaves the untitled document in place, and the first recent entry keeps its
    // placeholder caption.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ネビラ - 無題"));
    EXPECT_EQ(w.recent_caption(1), "RecentFile1");
}

}  // namespace
