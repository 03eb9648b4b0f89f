// The viewer's preview window: PageDown and PageUp turn its pages, End and
// Home show its last and first, and it opens no larger than the screen's
// room.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTest>

#include "preview_window.h"

namespace {

constexpr int Pages = 3;

// A preview of three numbered A4 pages with the viewer's keys.
struct Preview {
    QPrinter printer;
    tqr::viewer::Report_preview dialog{&printer};
    QPrintPreviewWidget* pages = nullptr;

    Preview() {
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [](QPrinter* pr) {
            QPainter p(pr);
            for (int i = 1; i <= Pages; ++i) {
                if (i > 1) pr->newPage();
                p.drawText(100, 100, QString::number(i));
            }
        });
        tqr::viewer::page_keys(dialog);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        pages = dialog.findChild<QPrintPreviewWidget*>();
    }
};

TEST(PreviewKeys, PageDownAndPageUpTurnOnePageAndStopAtTheEnds) {
    Preview v;
    ASSERT_NE(v.pages, nullptr);
    ASSERT_EQ(v.pages->pageCount(), Pages);
    ASSERT_EQ(v.pages->currentPage(), 1);
    struct Step {
        Qt::Key key;
        int page;  // the page shown after the key
    };
    const Step steps[] = {
        {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 3},  // stays on the last
        {Qt::Key_PageUp, 2},   {Qt::Key_PageUp, 1},   {Qt::Key_PageUp, 1},    // stays on the first
    };
    // The page box of the tool bar (the box that shows the first page's
    // number; the other one holds the zoom) follows the page shown.
    QLineEdit* box = nullptr;
    for (auto* e : v.dialog.findChildren<QLineEdit*>())
        if (e->text() == QStringLiteral("1")) box = e;
    ASSERT_NE(box, nullptr);
    for (const Step& s : steps) {
        QTest::keyClick(&v.dialog, s.key);
        EXPECT_EQ(v.pages->currentPage(), s.page) << QKeySequence(s.key).toString().toStdString();
        EXPECT_EQ(box->text(), QString::number(s.page)) << QKeySequence(s.key).toString().toStdString();
    }
}

// End and Ctrl+End show the last page, Home and Ctrl+Home the first, from the
// window and from the pages themselves; the page box follows. In the page
// box the keys move its cursor and leave the page.
TEST(PreviewKeys, EndAndHomeShowTheLastAndTheFirstPage) {
    Preview v;
    ASSERT_NE(v.pages, nullptr);
    QLineEdit* box = nullptr;
    for (auto* e : v.dialog.findChildren<QLineEdit*>())
        if (e->text() == QStringLiteral("1")) box = e;
    ASSERT_NE(box, nullptr);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
    };
    const Step steps[] = {{Qt::Key_End, Qt::NoModifier, Pages},     {Qt::Key_Home, Qt::NoModifier, 1},
                          {Qt::Key_End, Qt::ControlModifier, Pages}, {Qt::Key_Home, Qt::ControlModifier, 1}};
    for (QWidget* target : {static_cast<QWidget*>(&v.dialog), static_cast<QWidget*>(v.pages)}) {
        target->setFocus();
        for (const Step& s : steps) {
            QTest::keyClick(target, s.key, s.modifiers);
            const std::string key = QKeySequence(s.modifiers | s.key).toString().toStdString();
            EXPECT_EQ(v.pages->currentPage(), s.page) << key;
            EXPECT_EQ(box->text(), QString::number(s.page)) << key;
        }
    }
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(v.pages->currentPage(), 1);
}

// The page-number box of the tool bar takes the focus when the user types a
// page; the keys still turn the pages from there.
TEST(PreviewKeys, PagesTurnWhileThePageNumberBoxHasTheFocus) {
    Preview v;
    ASSERT_NE(v.pages, nullptr);
    auto* box = v.dialog.findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_EQ(v.pages->currentPage(), 2);
    QTest::keyClick(box, Qt::Key_PageUp);
    EXPECT_EQ(v.pages->currentPage(), 1);
}

// The viewer asks for 900 x 1100 pixels for its A4 pages; a screen with
// less room gets a window of at most 95 % of its width and 90 % of its
// height, centred, so no part of it (the title bar least) lies off screen.
TEST(PreviewSize, WindowFitsTheRoomOfTheScreenAndIsCentred) {
    QWidget window;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        QSize wanted, expected;
    };
    const Case cases[] = {
        {QSize(900, 1100), QSize(std::min(900, room.width() * 95 / 100), std::min(1100, room.height() * 90 / 100))},
        {QSize(200, 150), QSize(200, 150)},  // smaller than the room: as asked
    };
    for (const Case& c : cases) {
        tqr::viewer::fit_to_screen(window, c.wanted);
        EXPECT_EQ(window.size(), c.expected);
        const QRect placed(window.pos(), window.size());
        EXPECT_TRUE(room.contains(placed)) << placed.x() << "," << placed.y();
        EXPECT_LE(std::abs(placed.center().x() - room.center().x()), 1);
        EXPECT_LE(std::abs(placed.center().y() - room.center().y()), 1);
    }
    // The check above is only a check if the room is smaller than the ask.
    EXPECT_LT(room.height() * 90 / 100, 1100);
}

// The title names the document the report was made from, when the run
// header names one.
TEST(PreviewTitle, NamesTheDocumentOfTheReport) {
    EXPECT_EQ(tqr::viewer::report_title(QStringLiteral("SAMPLE")), QStringLiteral("設計計算書 - SAMPLE - VIEWOLM2"));
    EXPECT_EQ(tqr::viewer::report_title(QString()), QStringLiteral("設計計算書 - VIEWOLM2"));
}

// The PDF proposed: beside the document when the front end names the file,
// else the document's name in the home folder.
TEST(PrintDialogTexts, ThePdfProposedIsNamedAfterTheDocument) {
    EXPECT_EQ(tqr::viewer::proposed_pdf(QStringLiteral("/work/docs/SAMPLE.pdf"), QStringLiteral("SAMPLE")),
              QStringLiteral("/work/docs/SAMPLE.pdf"));
    EXPECT_EQ(tqr::viewer::proposed_pdf(QString(), QStringLiteral("SAMPLE")), QDir::home().filePath(QStringLiteral("SAMPLE.pdf")));
    EXPECT_EQ(tqr::viewer::proposed_pdf(QString(), QString()), QDir::home().filePath(QStringLiteral("print.pdf")));
}

// The page-range choice of the print dialog, which Qt's translation leaves
// in English, is in Japanese; other texts are left to Qt's translation.
TEST(PrintDialogTexts, FillWhatQtsTranslationLacks) {
    const tqr::viewer::Print_dialog_texts texts;
    EXPECT_EQ(texts.translate("QPrintSettingsOutput", "Pages"), QStringLiteral("ページ指定"));
    EXPECT_EQ(texts.translate("QPrintSettingsOutput", "Copies"), QString());
}

}  // namespace
