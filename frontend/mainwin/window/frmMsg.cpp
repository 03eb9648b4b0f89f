/*
 * Builds a fixed-size dialog with one centred label and puts it over the main window. Since close
 * events are refused here, the code that made the dialog has to hide or destroy it itself.
 */
#include "frmMsg.h"

#include <QCloseEvent>
#include <QLabel>

frmMsg::frmMsg(tqr::forms::Form_runtime& rt, QWidget* main_window)
    // A window of the main window: no task-bar entry of its own.
    : QDialog(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::MSWindowsFixedSizeDialogHint),
      main_(main_window) {
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("ネビラ"));
    setFixedSize(rt.to_pixels_x(2025), rt.to_pixels_y(930));
    Label1 = new QLabel(QStringLiteral("計  算  中"), this);
    Label1->setAlignment(Qt::AlignCenter);
    rt.place_twips(Label1, 180, 360, 1635, 195);
    tqr::forms::widen_to_text(Label1, QString(), 0, width());
    Form_Load();
}

void frmMsg::Form_Load() {
    if (!main_) return;
    const QRect outer = main_->frameGeometry();
    const QRect own = frameGeometry();
    // Centre on centre: an outer left of 100 and width of 800 put a 200-wide dialog at 100 + 400 -
    // 100 = 400.
    move(outer.left() + outer.width() / 2 - own.width() / 2, outer.top() + outer.height() / 2 - own.height() / 2);
}

void frmMsg::closeEvent(QCloseEvent* event) { event->ignore(); }
