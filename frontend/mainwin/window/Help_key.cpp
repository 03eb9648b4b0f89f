// F1 opens the help of what the user looks at: the topic of the shown
// screen's inner tab, as its "ヘルプ" button does; the contents when no
// input screen is shown. A help sentence the status bar cuts at the
// window's edge shows whole as the bar's tool tip.
#include <QEvent>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QToolTip>

#include <algorithm>

#include "frmMain.h"

namespace {

constexpr int Help_contents = 1;
// The context of inner tab 0 of each screen; the tabs after it follow in
// order, but both soil tabs share one topic.
constexpr int First_context[] = {2, 5, 7, 8, 11, 12, 13, 14, 15};
constexpr int Soil_screen = 7;

// Shows the whole text of a label that its width cuts.
class Cut_text_tip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QObject::eventFilter(watched, event);
        auto* label = static_cast<QLabel*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            QToolTip::showText(help->globalPos(), label->text(), label);
        else
            QToolTip::hideText();
        return true;
    }
};

}  // namespace

int frmMain::Help_context_shown() const {
    const int n = prj.Cur_screen;
    if (n < 1 || n > 9) return Help_contents;
    // A hidden inner tab keeps its place, so the index is the tab's own.
    const int tab = std::max(0, tab_gm.at(n - 1)->currentIndex());
    return First_context[n - 1] + (n == Soil_screen ? 0 : tab);
}

void frmMain::install_help_key() {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] { rt_.help_hook(Help_context_shown()); });
    StatusBar1_panel1->installEventFilter(new Cut_text_tip(StatusBar1_panel1));
}
