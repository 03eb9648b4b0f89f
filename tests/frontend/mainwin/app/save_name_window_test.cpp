// A document saved under a name typed without its extension is the file
// the title names, Save writes and Open reads back.
#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include "stand_in_window.h"

namespace {

using namespace stand_in_window;

// Save As with a name typed without its extension writes "EDIT4.pxn", the
// title names it, Save writes that same file and Open reads it back. A
// document that cannot be read is quoted as text, not as byte codes.
TEST(SaveName, ANameWithoutExtensionIsSavedAndReopenedWithPxn) {
    Window w;
    w.open_sample("SAMPLE.pxn");
    w.sink.files.push_back(QString::fromStdString(w.docs.file("EDIT4")));
    w.window->mnuFileSaveAs_Click();
    EXPECT_TRUE(exists(w.docs.file("EDIT4.pxn")));
    EXPECT_FALSE(exists(w.docs.file("EDIT4")));
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("ネビラ - EDIT4"));
    EXPECT_EQ(w.window->prj.Doc_name, "EDIT4.pxn");
    picture(*w.window, QStringLiteral("save-name-title"));
    fs::remove(w.docs.file("EDIT4.pxn"));
    w.window->mnuFileOver_Click();
    EXPECT_TRUE(exists(w.docs.file("EDIT4.pxn")));
    EXPECT_FALSE(exists(w.docs.file("E.pxn")));
    w.sink.messages.clear();
    w.sink.files.push_back(QString::fromStdString(w.docs.file("EDIT4.pxn")));
    w.window->mnuFileOpen_Click();
    EXPECT_TRUE(w.sink.messages.empty());
    EXPECT_EQ(w.window->windowTitle(), QStringLiteral("ネビラ - EDIT4"));

    // The same document without extension is read as an older one and
    // fails; the message quotes the line as text (a character cut by the
    // field's columns shows as "？").
    fs::copy_file(w.docs.file("EDIT4.pxn"), w.docs.file("EDIT5"));
    w.sink.files.push_back(QString::fromStdString(w.docs.file("EDIT5")));
    w.window->mnuFileOpen_Click();
    ASSERT_FALSE(w.sink.messages.empty());
    const QString text = w.sink.messages[0].text;
    picture(w.sink.messages[0], QStringLiteral("save-name-decoded-box"));
    EXPECT_FALSE(text.contains(QStringLiteral("\\x"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"$設計条"))) << text.toStdString();
}

}  // namespace
