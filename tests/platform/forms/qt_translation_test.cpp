// Qt's own texts in Japanese. The window and the viewer install Qt's
// translation of its base module before their first widget; without it
// (the Debian package qt6-translations-l10n, which scripts/setup.sh
// installs) every message box's buttons and the open, save and print
// dialogs read "Yes", "Cancel", "Look in", "File name".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeView>
#include <QtTest/QTest>

#include <filesystem>

#include "Dialog_sink.h"
#include "Qt_translation.h"
#include "test_support.h"

namespace forms = tqr::forms;

namespace {

TEST(QtJapanese, TheWindowsTranslationIsThereAndTurnsQtsOwnTexts) {
    QMessageBox before;
    before.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    ASSERT_EQ(before.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
    {
        QTranslator japanese;
        ASSERT_TRUE(forms::install_qt_japanese(japanese))
            << forms::Qt_japanese << ".qm is not in " << forms::qt_translations_folder().toStdString()
            << " (Debian package qt6-translations-l10n)";
        // The buttons of a message box, as the window's questions show them.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
        // Qt's own file dialog (the one shown where the desktop has none).
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        const QLabel* look_in = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        const QLabel* file_name = files.findChild<QLabel*>(QStringLiteral("fileNameLabel"));
        ASSERT_TRUE(look_in && file_name);
        EXPECT_EQ(look_in->text(), QStringLiteral("アドレス:"));
        EXPECT_EQ(file_name->text(), QStringLiteral("ファイル名(&N):"));
    }
    // Removed with its translator: the other tests see Qt's own texts.
    QMessageBox after;
    after.setStandardButtons(QMessageBox::Cancel);
    EXPECT_EQ(after.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancel"));
}

}  // namespace

namespace {

// The open and save dialogs as the window shows them, whatever the desktop
// and without Qt's translation: Japanese labels, a folder's type フォルダ
// and a document's "PXN ファイル" (Qt says "Folder" and "pxn File"), the
// detail view's columns as wide as their texts, the proposed name given.
TEST(QtJapanese, TheFileDialogsSpeakJapanese) {
    QTranslator japanese;
    ASSERT_TRUE(forms::install_qt_japanese(japanese));
    tqr::test::TempFolder docs;
    std::filesystem::create_directory(docs.path() + "/計算書");
    tqr::test::write_bytes(docs.file("SAMPLE.pxn"), "x");
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        const forms::File_request request{QStringLiteral("無題.pxn"), QStringLiteral("ネビラ (*.pxn)|*.pxn"),
                                          QString::fromStdString(docs.path())};
        const auto d = forms::make_file_dialog(nullptr, request, save);
        EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_EQ(d->labelText(QFileDialog::LookIn), QStringLiteral("場所："));
        EXPECT_EQ(d->labelText(QFileDialog::FileName), QStringLiteral("ファイル名："));
        EXPECT_EQ(d->labelText(QFileDialog::FileType), QStringLiteral("ファイルの種類："));
        EXPECT_EQ(d->labelText(QFileDialog::Accept), save ? QStringLiteral("保存(&S)") : QStringLiteral("開く(&O)"));
        EXPECT_EQ(d->labelText(QFileDialog::Reject), QStringLiteral("キャンセル"));
        ASSERT_NE(d->iconProvider(), nullptr);
        EXPECT_EQ(d->iconProvider()->type(QFileInfo(QString::fromStdString(docs.path() + "/計算書"))),
                  QStringLiteral("フォルダ"));
        EXPECT_EQ(d->iconProvider()->type(QFileInfo(QString::fromStdString(docs.file("SAMPLE.pxn")))),
                  QStringLiteral("PXN ファイル"));
        d->show();
        QTest::qWait(300);  // the folder is listed in the background
        auto* list = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(list, nullptr);
        for (int c = 0; c < list->header()->count(); ++c)
            EXPECT_EQ(list->header()->sectionResizeMode(c), QHeaderView::ResizeToContents) << c;
        if (save) {
            const auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), QStringLiteral("無題.pxn"));
        }
        if (const QString shots = qEnvironmentVariable("TQR_SHOTS"); !shots.isEmpty())
            d->grab().save(shots + (save ? QStringLiteral("/save-dialog.png") : QStringLiteral("/open-dialog.png")));
    }
}

}  // namespace

namespace {

// The open command names no file: the dialog opens in the documents'
// folder with its name box empty, never proposing the folder's own name
// (a folder named like a document least of all).
TEST(QtJapanese, AnOpenWithoutANameProposesNone) {
    tqr::test::TempFolder home;
    const std::string folder = home.path() + "/設計資料";
    std::filesystem::create_directory(folder);
    tqr::test::write_bytes(folder + "/SAMPLE.pxn", "x");
    for (const QString& given : {QString::fromStdString(folder), QString::fromStdString(folder) + QLatin1Char('/')}) {
        SCOPED_TRACE(given.toStdString());
        const forms::File_request request{QString(), QStringLiteral("ネビラ (*.pxn)|*.pxn"), given};
        const auto d = forms::make_file_dialog(nullptr, request, false);
        d->show();
        QTest::qWait(100);
        const auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QString());
        EXPECT_EQ(d->directory().absolutePath(), QString::fromStdString(folder));
    }
}

}  // namespace
