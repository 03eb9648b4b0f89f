#include <QEvent>
#include <QWidget>

#include "screen5.h"

namespace screens::screen5 {
namespace {

// A control that its frame's height leaves wholly out of sight (the
// pipe frame's "工法" lists below its designed height) takes no focus:
// Tab never lands where the user cannot see. It takes it again once the
// frame shows it.
class Out_of_sight : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
            update(static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
    static void update(QWidget* frame) {
        for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool seen = frame->rect().intersects(w->geometry());
            if (!w->property("tqr_focus").isValid()) w->setProperty("tqr_focus", static_cast<int>(w->focusPolicy()));
            w->setFocusPolicy(seen ? static_cast<Qt::FocusPolicy>(w->property("tqr_focus").toInt()) : Qt::NoFocus);
        }
    }
};

}  // namespace

// Screen 5 once its controls exist: the pictures, the hidden section button,
// the branch, the option rule, the catalogue lists and their handlers.
void setup_screen5(Screens& s) {
    for (int16_t i = 0; i <= 4; ++i) s.form.img("img_gm8", i).setPicture(pile_figure_size(), [i] { return pile_figure(i); });
    s.form.cmd("Cmd_gm8", 0).Show_with(false);
    s.form.on("Cmd_gm8").Click = [&s](int16_t) { Cmd_gm8_Click(s); };
    s.branch[5] = screen5_branch(s);
    s.procs.opt_gm8_Click = [&s](int16_t i) { opt_gm8_Click(s, i); };
    install_catalogue(s);
    QWidget* pipe = s.form.fra("fra_gm8", 1).inner();
    pipe->installEventFilter(new Out_of_sight(pipe));
    Out_of_sight::update(pipe);
}

}  // namespace screens::screen5
