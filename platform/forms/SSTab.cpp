#include "Form_controls.h"
#include "Typed_number.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <cmath>
#include <stdexcept>

#include "Cp932_text.h"
#include "Form_runtime.h"

namespace tqr::forms {

SSTab::SSTab(Form_controls& form, std::string array, int16_t index, QWidget* parent, const QStringList& captions)
    : Control(form, Kind::tabs, std::move(array), index, new QTabWidget(parent)) {
    auto* w = tabs();
    for (const QString& c : captions) {
        tabs_.push_back({c, true, true});
        w->addTab(new QWidget, c);
    }
    connect_tabs();
}

SSTab::SSTab(Form_controls& form, std::string array, int16_t index, QTabWidget* existing)
    : Control(form, Kind::tabs, std::move(array), index, existing) {
    for (int t = 0; t < existing->count(); ++t) tabs_.push_back({existing->tabText(t), true, true});
    tab_ = std::max(0, existing->currentIndex());
    connect_tabs();
}

void SSTab::connect_tabs() {
    auto* w = tabs();
    w->tabBar()->setMouseTracking(true);
    QObject::connect(w, &QTabWidget::currentChanged, ctx(), [this](int t) {
        if (!user_select(t)) show_tabs();
    });
}

QTabWidget* SSTab::tabs() const { return static_cast<QTabWidget*>(widget()); }

const SSTab::Inner& SSTab::tab_at(int t) const {
    if (t < 0 || t >= Tabs())
        throw std::out_of_range("tab control " + array() + "(" + std::to_string(index()) + "): no inner tab " +
                                std::to_string(t));
    return tabs_[static_cast<size_t>(t)];
}

QWidget* SSTab::page(int t) const {
    tab_at(t);
    return tabs()->widget(t);
}

namespace {

// A tab bar keeps the width of a caption changed while the tab widget was
// hidden (a screen not shown), so a longer caption is cut when the screen
// comes up. The bar is measured afresh, at once or when the widget is shown.
class Tab_measure : public QObject {
public:
    explicit Tab_measure(QTabWidget* w) : QObject(w) {
        setObjectName(QStringLiteral("tqr_tab_measure"));
        w->installEventFilter(this);
    }

    static void after_rename(QTabWidget* w) {
        if (w->isVisible()) {
            measure(w);
            return;
        }
        auto* found = w->findChild<QObject*>(QStringLiteral("tqr_tab_measure"), Qt::FindDirectChildrenOnly);
        auto* m = found ? static_cast<Tab_measure*>(found) : new Tab_measure(w);
        m->pending_ = true;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (pending_ && e->type() == QEvent::Show && o == parent()) {
            pending_ = false;
            measure(static_cast<QTabWidget*>(o));
        }
        return false;
    }

private:
    static void measure(QTabWidget* w) {
        QEvent font(QEvent::FontChange);
        QCoreApplication::sendEvent(w->tabBar(), &font);
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(w, &layout);
    }

    bool pending_ = false;
};

}  // namespace

// Qt moves the selection away from a tab that is hidden or disabled; the
// runtime keeps it, so the widget is put back to Tab after every change.
// Only the tab widget's own signal is blocked: its tab bar's signal is what
// turns the page.
void SSTab::show_tabs() {
    auto* w = tabs();
    QSignalBlocker block(w);
    bool renamed = false;
    for (int t = 0; t < Tabs(); ++t) {
        if (w->tabText(t) != tabs_[t].caption) {
            w->setTabText(t, tabs_[t].caption);
            renamed = true;
        }
        w->setTabVisible(t, tabs_[t].visible || t == tab_);
        w->setTabEnabled(t, tabs_[t].enabled || t == tab_);
    }
    w->setCurrentIndex(tab_);
    if (renamed) Tab_measure::after_rename(w);
}

void SSTab::setTab(int t) {
    tab_at(t);
    tab_ = t;
    show_tabs();
}

void SSTab::setTabVisible(int t, bool v) {
    tab_at(t);
    tabs_[t].visible = v;
    show_tabs();
}

void SSTab::setTabEnabled(int t, bool v) {
    tab_at(t);
    tabs_[t].enabled = v;
    show_tabs();
}

void SSTab::setTabCaption(int t, const QString& c) {
    tab_at(t);
    tabs_[t].caption = c;
    show_tabs();
}

bool SSTab::user_select(int t) {
    if (t < 0 || t >= Tabs() || !tabs_[t].visible || !tabs_[t].enabled || !Usable()) return false;
    if (t == tab_) return true;
    const int previous = tab_;
    tab_ = t;
    show_tabs();
    if (events().Tab_click) events().Tab_click(index(), static_cast<int16_t>(previous));
    return true;
}

}  // namespace tqr::forms
