// The fields' focus and mouse events: a text box selects its whole text
// and shows its help when it gets the focus, and is rewritten in its
// display pattern when it loses it; an option button, a pile-head check box
// or a pile-screen list shows its help on the focus and under the mouse.
// Each entry below stands for the handlers of one array as the design names
// them (txt_gm1_GotFocus, txt_gm1_LostFocus, txt_gm1_MouseMove, ...).
#include <functional>
#include <utility>

#include "Cp932_text.h"
#include "Field_help.h"
#include "Screens.h"
#include "Strtool.h"
#include "frmMain.h"

namespace screens {
namespace {

using Help = void (*)(Screens&, int16_t);

struct Text_array {
    const char* array;
    Help help;
    // Its rewrite on leaving runs with Format_sw set, so the Change handlers
    // that copy a box into a working record let it pass.
    bool guarded;
};

const Text_array Text_arrays[] = {
    {"txt_gm1", [](Screens& s, int16_t i) { Help_gm1(s, i, 1, 0); }, false},
    {"txt_gm2", [](Screens& s, int16_t i) { Help_gm2(s, i, 1, 0); }, false},
    {"txt_gm4", [](Screens& s, int16_t i) { Help_gm4(s, i, 1, 0); }, true},
    {"txt_gm6", [](Screens& s, int16_t i) { Help_gm6(s, i); }, false},
    {"txt_gm7", [](Screens& s, int16_t i) { Help_gm7(s, i, 1, 0); }, false},
    {"txt_gm8", [](Screens& s, int16_t i) { Help_gm8(s, i, 1, 0, 0); }, false},
    {"txt_gm9", [](Screens& s, int16_t i) { Help_gm9(s, i, 1, 0); }, false},
    {"txt_gm10", [](Screens& s, int16_t i) { Help_gm10(s, i, 1, 0); }, true},
    {"txt_gm11", [](Screens& s, int16_t i) { Help_gm11(s, i); }, false},
    {"txt_gm13", [](Screens& s, int16_t i) { Help_gm13(s, i, 1, 0); }, false},
    {"txt_gm14", [](Screens& s, int16_t i) { Help_gm14(s, i, 1, 0); }, true},
    {"txt_gm15", [](Screens& s, int16_t i) { Help_gm15(s, i, 1, 0); }, true},
    {"txt_gm16", [](Screens& s, int16_t i) { Help_gm10(s, i, 1, 0); }, true},
};

// Option groups, the pile-head check boxes and the pile screen's lists:
// their help on the focus and under the mouse.
struct Choice_array {
    const char* array;
    Help help;
};

const Choice_array Choice_arrays[] = {
    {"opt_gm1", [](Screens& s, int16_t i) { Help_gm1(s, i, 0, 1); }},
    {"opt_gm2", [](Screens& s, int16_t i) { Help_gm2(s, i, 0, 1); }},
    {"opt_gm3", [](Screens& s, int16_t i) { Help_gm3(s, i, 0, 1); }},
    {"opt_gm7", [](Screens& s, int16_t i) { Help_gm7(s, i, 0, 1); }},
    {"opt_gm8", [](Screens& s, int16_t i) { Help_gm8(s, i, 0, 1, 0); }},
    {"opt_gm9", [](Screens& s, int16_t i) { Help_gm9(s, i, 0, 1); }},
    {"opt_gm15", [](Screens& s, int16_t i) { Help_gm15(s, i, 0, 1); }},
    {"chk_gm13", [](Screens& s, int16_t i) { Help_gm13(s, i, 0, 1); }},
    {"cbo_gm8", [](Screens& s, int16_t i) { Help_gm8(s, i, 0, 0, 1); }},
};

void txt_gm_GotFocus(Screens& s, const Text_array& a, int16_t Index) {
    auto& box = s.form.txt(a.array, Index);
    box.setSelStart(0);
    box.setSelLength(static_cast<int>(box.Text().size()));
    a.help(s, Index);
}

void txt_gm_LostFocus(Screens& s, const Text_array& a, int16_t Index) {
    if (a.guarded) s.win.Format_sw = 1;
    const std::string& pattern = field_pattern(a.array, Index);
    if (!pattern.empty()) {
        auto& box = s.form.txt(a.array, Index);
        box.setText(shown_in_pattern(box.Text(), pattern));
    }
    if (a.guarded) s.win.Format_sw = 0;
}

// The field's own handler, then one the array had already (a list's focus
// handler that also shows a picture keeps working, after the help).
void first(std::function<void(int16_t)>& event, std::function<void(int16_t)> mine) {
    if (event) {
        event = [mine = std::move(mine), theirs = std::move(event)](int16_t i) {
            mine(i);
            theirs(i);
        };
    } else {
        event = std::move(mine);
    }
}

// Mouse moves reach an option button, a check box or a list only while it
// tracks the mouse (text boxes track it already).
void track_mouse(Screens& s, const char* array) {
    for (int16_t i : s.form.indexes(array)) s.form.at(array, i).widget()->setMouseTracking(true);
}

}  // namespace

QString shown_in_pattern(const QString& text, const std::string& pattern) {
    const auto bytes = tqr::forms::to_cp932(text);
    if (!bytes) return text;
    return tqr::forms::to_qstring(Strtool::Format(*bytes, pattern));
}

void install_field_events(Screens& s) {
    for (const Text_array& a : Text_arrays) {
        auto& ev = s.form.on(a.array);
        first(ev.GotFocus, [&s, &a](int16_t i) { txt_gm_GotFocus(s, a, i); });
        first(ev.LostFocus, [&s, &a](int16_t i) { txt_gm_LostFocus(s, a, i); });
        first(ev.MouseMove, [&s, &a](int16_t i) { a.help(s, i); });
    }
    for (const Choice_array& a : Choice_arrays) {
        auto& ev = s.form.on(a.array);
        first(ev.GotFocus, [&s, &a](int16_t i) { a.help(s, i); });
        first(ev.MouseMove, [&s, &a](int16_t i) { a.help(s, i); });
        track_mouse(s, a.array);
    }
    // The help buttons of the inner tabs open their help topics.
    s.form.on("Cmd_Help").Click = [&s](int16_t i) { s.win.Cmd_Help_Click(i); };
    s.form.on("Cmd_Help2").Click = [&s](int16_t i) { s.win.Cmd_Help2_Click(i); };
}

}  // namespace screens
