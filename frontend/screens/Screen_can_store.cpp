// Before the shown screen is stored (a screen switch, a save, a run, a
// print, New, Open, closing): nothing the user entered may be lost or
// become a value never typed. Rows of input below an empty key cell would
// not be read, and an emptied number would be read as 0; either stops the
// command with the place named, the user on the cell.
#include <QLineEdit>
#include <QPointer>

#include "Form_runtime.h"
#include "Input_grid.h"
#include "Project_input.h"
#include "Screens.h"
#include "frmMain.h"
#include "screen5.h"

namespace screens {
namespace {

// Number boxes whose empty text means 0 by the design: the other external
// forces of screen 8 (no force given).
bool empty_means_zero(const tqr::forms::Text_box& box) { return box.array() == "txt_gm11"; }

const QColor Marked_background(0xFF, 0xC8, 0xC8);

// The box shows it must be filled until its text changes.
void mark_box(QLineEdit* edit) {
    if (edit->property("tqr_marked").toBool()) return;
    edit->setProperty("tqr_marked", true);
    const QPalette before = edit->palette();
    QPalette marked = before;
    marked.setColor(QPalette::Base, Marked_background);
    edit->setPalette(marked);
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, before, once] {
        edit->setPalette(before);
        edit->setProperty("tqr_marked", false);
        QObject::disconnect(*once);
    });
}

}  // namespace

bool Screens::Screen_can_store(bool tell) {
    const int16_t n = prj.Cur_screen;
    if (n < 1 || n > 8) return true;
    tqr::forms::SSTab& tabs = tab_gm(static_cast<int16_t>(n - 1));
    const QString screen = Screen_captions().at(static_cast<size_t>(n - 1)).menu;
    const auto reachable_page = [&tabs](int t) { return tabs.TabVisible(t) && tabs.TabEnabled(t); };
    const auto show_page = [&tabs](int t) {
        if (tabs.Tab() != t) tabs.user_select(t);
    };
    tqr::forms::Form_runtime& rt = form.runtime();

    for (int t = 0; t < tabs.Tabs(); ++t) {
        if (!reachable_page(t)) continue;
        QWidget* page = tabs.page(t);
        for (tqr::grid::Input_grid* g : page->findChildren<tqr::grid::Input_grid*>()) {
            if (!g->isVisibleTo(page) || !g->isEnabledTo(page)) continue;
            if (!tell) {
                int row = 0, col = 0;
                if (g->RowsLeftOut() || (g->RequireNumbers() && g->EmptyNumberCell(&row, &col))) return false;
                continue;
            }
            show_page(t);
            if (!g->KeepRows()) return false;
            int row = 0, col = 0;
            if (g->RequireNumbers() && g->EmptyNumberCell(&row, &col)) {
                g->MarkCell(row, col);
                rt.message_box(QStringLiteral("%1：%2 が空欄です。\r数値を入力してください。")
                                   .arg(screen, g->CellPlace(row, col)),
                               QStringLiteral("入力エラー"), tqr::forms::Icon::exclamation);
                return false;
            }
        }
        for (const auto& c : form.all()) {
            if (c->kind() != tqr::forms::Kind::text) continue;
            auto& box = static_cast<tqr::forms::Text_box&>(*c);
            if (!box.is_number() || empty_means_zero(box) || !box.Seen() || !box.Usable()) continue;
            if (!page->isAncestorOf(box.widget()) || !box.Emptied()) continue;
            if (!tell) return false;
            show_page(t);
            auto* edit = qobject_cast<QLineEdit*>(box.widget());
            // The field's name begins with its screen; the inner tab goes after it.
            QString field = box.field_name();
            const QString tab = tabs.TabCaption(t);
            if (field.startsWith(screen + QStringLiteral("：")) && tab != screen)
                field.insert(screen.size() + 1, tab + QStringLiteral("："));
            if (edit) mark_box(edit);
            rt.message_box(QStringLiteral("%1 が空欄です。\r数値を入力してください。").arg(field),
                           QStringLiteral("入力エラー"), tqr::forms::Icon::exclamation);
            form.move_focus(&box);
            if (edit) edit->setFocus();
            return false;
        }
    }
    if (n == 5 && !screen5::detail::joints_within_piles(*this, tell)) return false;
    return true;
}

}  // namespace screens
