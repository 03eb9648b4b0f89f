/*
 * Wires paging keys into a print preview dialog, supplies its title, a PDF path and a missing
 * translation, and sizes a window to its screen. A key press goes through a shortcut owned by the
 * dialog to the dialog's own navigation action, or straight to the preview widget where no such
 * action is found. The other functions keep no state and can be called in any order.
 */
#include "preview_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPrintPreviewWidget>
#include <QRect>
#include <QScreen>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <utility>

namespace tqr::viewer {
namespace {

// The share of the screen's room a window may take: the rest is for the
// window manager's frame and title bar.
constexpr int Room_width_percent = 95;
constexpr int Room_height_percent = 90;

}  // namespace

// The preview's own navigation entry: turning the page through it keeps
// the page box and the arrows of the tool bar with the page shown.
QAction* navigation(QPrintPreviewDialog& dialog, const char* caption) {
    // The match is by displayed text, so the translators in force now must be those under which
    // the dialog made its actions; otherwise nothing matches.
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", caption);
    for (QAction* a : dialog.findChildren<QAction*>())
        if (a->text() == text) return a;
    // Callers take null as the sign to turn the page on the preview widget itself.
    return nullptr;
}

void page_keys(QPrintPreviewDialog& dialog) {
    auto* pages = dialog.findChild<QPrintPreviewWidget*>();
    if (!pages) return;
    QAction* next = navigation(dialog, "Next page");
    QAction* previous = navigation(dialog, "Previous page");
    const auto turn = [pages, next, previous](int by) {
        if (QAction* a = by > 0 ? next : previous) {
            if (a->isEnabled()) a->trigger();  // disabled on the last (first) page
            return;
        }
        // On page 5 of 5, a step of 1 gives 6, clamped back to 5. With a page count of 0 the inner
        // max keeps the upper bound at 1, since std::clamp needs its low bound not above its high
        // one.
        pages->setCurrentPage(std::clamp(pages->currentPage() + by, 1, std::max(1, pages->pageCount())));
    };
    for (const auto& [key, by] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), &dialog);
        shortcut->setContext(Qt::WindowShortcut);
        // The init-capture copies the step, as the structured binding ends with its loop pass
        // while the slot runs later.
        QObject::connect(shortcut, &QShortcut::activated, pages, [turn, by = by] { turn(by); });
    }
    // End and Ctrl+End show the last page, Home and Ctrl+Home the first, as
    // in every document window; in the page-number box they move its cursor.
    QAction* last = navigation(dialog, "Last page");
    QAction* first = navigation(dialog, "First page");
    const auto go_to_end = [pages, first, last](bool to_last) {
        if (QAction* a = to_last ? last : first) {
            a->trigger();
            return;
        }
        pages->setCurrentPage(to_last ? std::max(1, pages->pageCount()) : 1);
    };
    const std::pair<QKeySequence, bool> ends[] = {{QKeySequence(Qt::Key_End), true},
                                                  {QKeySequence(Qt::CTRL | Qt::Key_End), true},
                                                  {QKeySequence(Qt::Key_Home), false},
                                                  {QKeySequence(Qt::CTRL | Qt::Key_Home), false}};
    for (const auto& [keys, to_last] : ends) {
        auto* shortcut = new QShortcut(keys, &dialog);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, pages, [go_to_end, to_last = to_last] { go_to_end(to_last); });
    }
}

QString Print_dialog_texts::translate(const char* context, const char* source, const char*, int) const {
    struct Text {
        const char* context;
        const char* source;
        const char16_t* japanese;
    };
    static constexpr Text Texts[] = {{"QPrintSettingsOutput", "Pages", u"ページ指定"}};
    for (const Text& t : Texts)
        if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
            return QString::fromUtf16(t.japanese);
    // A null string tells Qt that this translator has no entry, so the lookup goes on to the other
    // installed translators.
    return {};
}

QString proposed_pdf(const QString& beside_document, const QString& document) {
    if (!beside_document.isEmpty()) return beside_document;
    // The suffix is appended, not exchanged: "a.b" becomes "a.b.pdf".
    return QDir::home().filePath((document.isEmpty() ? QStringLiteral("print") : document) + QStringLiteral(".pdf"));
}

QString report_title(const QString& document) {
    if (document.isEmpty()) return QStringLiteral("設計計算書 - VIEWOLM2");
    return QStringLiteral("設計計算書 - %1 - VIEWOLM2").arg(document);
}

void fit_to_screen(QWidget& window, QSize wanted) {
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        // Each side is bounded on its own, multiplying before the integer division: in a room of
        // 1920 x 1040 the bound is 1824 x 936, so a wanted 1200 x 1000 becomes 1200 x 936.
        wanted = wanted.boundedTo(
            QSize(room.width() * Room_width_percent / 100, room.height() * Room_height_percent / 100));
        window.resize(wanted);
        QRect frame(QPoint(), wanted);
        frame.moveCenter(room.center());
        window.move(frame.topLeft());
        return;
    }
    // Without any screen there is no room to measure, so the wanted size is applied unbounded and
    // the position is left alone.
    window.resize(wanted);
}

}  // namespace tqr::viewer
