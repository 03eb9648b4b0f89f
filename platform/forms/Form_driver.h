// Test support: a driver that acts as the user does (click, type with the
// focus moving in and out, choose a list entry, choose an inner tab) through
// the paths a user's action takes, and a recorder of handler calls in order.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "Form_controls.h"

namespace tqr::forms {

class Form_driver {
public:
    explicit Form_driver(Form_controls& form) : form_(form) {}

    // A click on an option button, check box or command button; false (and
    // nothing happens) when the control is not seen or not usable.
    bool click(Control& c);
    // Focus into the box (the previous control loses it), the text typed
    // character by character after select-all replaced the old one; false
    // when a character was refused. `then_leave` moves the focus away.
    bool type(Text_box& box, const QString& text, bool then_leave = true);
    // Focus to a control (nullptr: away from all).
    void focus(Control* c) { form_.move_focus(c); }
    // The user's choice of list entry i.
    bool choose(Combo_box& box, int i);
    // The user's choice of an inner tab.
    bool choose_tab(SSTab& tabs, int t) { return tabs.Seen() && tabs.Usable() && tabs.user_select(t); }

private:
    Form_controls& form_;
};

// Records handler calls as "array_Event(index)" lines. `watch` installs
// recording handlers; `enter` records "begin" now and "end" when the scope
// closes, for handlers that do more than record.
class Event_recorder {
public:
    std::vector<std::string> log;

    void watch(Form_controls& form, const std::string& array);
    void add(const std::string& line) { log.push_back(line); }

    class Scope {
    public:
        Scope(Event_recorder& r, std::string what) : r_(r), what_(std::move(what)) { r_.add(what_ + " begin"); }
        ~Scope() { r_.add(what_ + " end"); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Event_recorder& r_;
        std::string what_;
    };
    Scope enter(const std::string& what) { return Scope(*this, what); }
};

}  // namespace tqr::forms
