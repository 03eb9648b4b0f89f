// Qt's own texts in Japanese. The window and the viewer install Qt's
// translation of its base module before their first widget; without it
// (the Debian package qt6-translations-l10n, which scripts/setup.sh
// installs) every message box's buttons and the open, save and print
// dialogs read "Yes", "Cancel", "Look in", "File name".
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>

#include "Qt_translation.h"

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
