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
#include "control_events.h"

namespace tqr::forms {

namespace {

// Focus and mouse events of the controls' widgets, turned into the
// runtime's events.
class Event_filter : public QObject {
public:
    explicit Event_filter(Form_controls& form) : QObject(nullptr), form_(form) {}
    // Points at controls without owning them. Two widgets may lead to one control: an editable
    // combo is entered under both its box and its line edit.
    std::map<QObject*, Control*> owners;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto it = owners.find(watched);
        if (it == owners.end()) return false;
        Control* c = it->second;
        switch (event->type()) {
            // When a popup closes, the control is still the focused one, so move_focus returns at
            // once: no second GotFocus, and the selection stays.
            case QEvent::FocusIn:
                form_.move_focus(c);
                break;
            case QEvent::FocusOut: {
                // A popup of a list, the menu bar or leaving the program's
                // window is no change of focus between the controls: a menu
                // command reads a text box as it stands, with no LostFocus.
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                // The last test keeps a FocusOut from clearing the focus when code has already
                // moved it to another control.
                if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                    reason != Qt::MenuBarFocusReason &&
                    form_.focused() == c)
                    form_.move_focus(nullptr);
                break;
            }
            case QEvent::MouseMove:
                // Looking up the handlers creates an empty set for an array that has none, so the
                // handler is tested before the call.
                form_.on(c->array()).MouseMove ? form_.on(c->array()).MouseMove(c->index()) : void();
                break;
            default:
                break;
        }
        // False lets the widget handle the event as usual; the filter only observes.
        return false;
    }

private:
    Form_controls& form_;
};

}  // namespace

SSTab& Form_controls::adopt_tabs(const std::string& array, int16_t index, QTabWidget* existing) {
    auto c = std::make_unique<SSTab>(*this, array, index, existing);
    SSTab& ref = *c;
    adopt(std::move(c), nullptr);
    return ref;
}

Form_controls::Form_controls(Form_runtime& rt) : rt_(rt), filter_(new Event_filter(*this)) {}

Form_controls::~Form_controls() {
    // The widgets belong to their Qt parents; the filter must not outlive
    // this object while they still send events.
    // A deleted filter is skipped by the widgets that outlive it.
    delete filter_;
}

QWidget* Form_controls::frame_inner(Frame* f) const { return f->inner(); }

void Form_controls::adopt(std::unique_ptr<Control> c, Frame* frame) {
    const std::string& name = c->array();
    auto kind = kinds_.find(name);
    // Both checks come before the control is entered, so a refused one is destroyed with `c` and
    // no map is left pointing at it.
    if (kind != kinds_.end() && kind->second != c->kind())
        throw std::logic_error("control array " + name + ": a " + kind_name(c->kind()) + " among " +
                               kind_name(kind->second) + " elements");
    auto& elements = arrays_[name];
    if (elements.count(c->index()))
        throw std::logic_error("control " + name + "(" + std::to_string(c->index()) + ") made twice");
    kinds_[name] = c->kind();
    c->frame_ = frame;
    // The map holds a plain pointer and controls_ owns the object; the pointer stays good when the
    // vector grows, because only the unique_ptr moves.
    elements[c->index()] = c.get();
    install_filter(*c);
    controls_.push_back(std::move(c));
}

void Form_controls::install_filter(Control& c) {
    auto* f = static_cast<Event_filter*>(filter_);
    QWidget* w = c.widget();
    // The tab bar, not the tab widget around it, receives the user's focus and mouse events.
    if (c.kind() == Kind::tabs) w = static_cast<SSTab&>(c).tabs()->tabBar();
    // Without tracking, Qt reports mouse moves only while a button is held down.
    if (c.kind() == Kind::text) w->setMouseTracking(true);
    f->owners[w] = &c;
    w->installEventFilter(f);
    if (c.kind() == Kind::combo && static_cast<Combo_box&>(c).editable()) {
        QWidget* edit = static_cast<QComboBox*>(c.widget())->lineEdit();
        f->owners[edit] = &c;
        edit->installEventFilter(f);
    }
}

bool Form_controls::has(const std::string& array, int16_t index) const {
    auto it = arrays_.find(array);
    return it != arrays_.end() && it->second.count(index);
}

Control& Form_controls::at(const std::string& array, int16_t index) const {
    auto it = arrays_.find(array);
    if (it != arrays_.end()) {
        auto e = it->second.find(index);
        if (e != it->second.end()) return *e->second;
    }
    if (Control* c = stand_in(array, index)) return *c;
    if (it == arrays_.end()) throw std::out_of_range("no control array " + array);
    throw std::out_of_range("control array " + array + " has no element " + std::to_string(index));
}

void Form_controls::expect(const std::string& array, int16_t index, Stand_in_maker make) {
    expected_[{array, index}] = std::move(make);
}

Control* Form_controls::stand_in(const std::string& array, int16_t index) const {
    const Key key{array, index};
    if (auto made = stand_ins_.find(key); made != stand_ins_.end()) return made->second.get();
    auto e = expected_.find(key);
    if (e == expected_.end()) return nullptr;
    // Never shown, so a stand-in made visible maps no window.
    if (!holder_) holder_ = std::make_unique<QWidget>();
    auto& c = stand_ins_[key];
    c = e->second(const_cast<Form_controls&>(*this), holder_.get());
    return c.get();
}

void Form_controls::drop_stand_ins() {
    expected_.clear();
    stand_ins_.clear();
    holder_.reset();
}

std::vector<int16_t> Form_controls::indexes(const std::string& array) const {
    std::vector<int16_t> out;
    auto it = arrays_.find(array);
    if (it != arrays_.end())
        for (const auto& e : it->second) out.push_back(e.first);
    return out;
}

std::vector<Option_button*> Form_controls::group_of(const Option_button& o) const {
    std::vector<Option_button*> out;
    // Buttons belong together when their widgets share a direct parent; the result includes `o`
    // itself, in the order the buttons were made.
    QWidget* parent = o.widget()->parentWidget();
    for (const auto& c : controls_)
        if (c->kind() == Kind::option && c->widget()->parentWidget() == parent)
            out.push_back(static_cast<Option_button*>(c.get()));
    return out;
}

void Form_controls::move_focus(Control* c) {
    if (c == focused_) return;
    Control* old = focused_;
    // No control has the focus while LostFocus runs, so a nested move_focus(nullptr) does nothing
    // and LostFocus is not raised twice.
    focused_ = nullptr;
    // Settling comes first, so the LostFocus handler reads the text that remains after a refused
    // entry went back.
    if (old && old->kind() == Kind::text) static_cast<Text_box*>(old)->settle();
    if (old) raise(on(old->array()).LostFocus, old->index());
    // Set before GotFocus is raised, so the handler already finds `c` as the focused control.
    focused_ = c;
    if (!c) return;
    if (c->kind() == Kind::text) {
        // Select all, so the first key typed replaces the old value.
        auto& t = static_cast<Text_box&>(*c);
        t.setSelStart(0);
        t.setSelLength(t.Text().size());
    }
    raise(on(c->array()).GotFocus, c->index());
}

bool Form_controls::settle_numbers() {
    bool any = false;
    // The loop goes on after the first box that went back, so one call settles every text box of
    // the form.
    for (const auto& c : controls_)
        if (c->kind() == Kind::text && static_cast<Text_box&>(*c).settle()) any = true;
    return any;
}

}  // namespace tqr::forms
