/*
 * Acts on a form's controls as a user would and logs the handler calls in order. The driver's
 * actions first turn down a control that is unseen or unusable, leaving the focus where it was,
 * and otherwise move the focus before they click, edit or choose.
 */
#include "Form_driver.h"

#include <QAbstractButton>

namespace tqr::forms {

bool Form_driver::click(Control& c) {
    if (!c.Seen() || !c.Usable()) return false;
    form_.move_focus(&c);
    auto* b = qobject_cast<QAbstractButton*>(c.widget());
    if (!b) return false;
    b->click();
    return true;
}

bool Form_driver::type(Text_box& box, const QString& text, bool then_leave) {
    if (!box.Seen() || !box.Usable()) return false;
    form_.move_focus(&box);
    // The selection made on focus is replaced by the first key.
    const bool all_selected = box.SelLength() == box.Text().size();
    QString now = all_selected ? QString() : box.Text();
    bool all_taken = true;
    // With no characters to type the loop below does not run, so replacing the selected text by
    // nothing needs this one edit.
    if (all_selected && !box.Text().isEmpty() && text.isEmpty()) all_taken = box.user_edit(QString());
    // A refused character is left out and typing goes on: if the box refuses the x of "1x2", the
    // edits tried are "1", "1x" and "12", and the result is false.
    for (QChar ch : text) {
        const QString next = now + ch;
        if (box.user_edit(next)) {
            now = next;
        } else {
            all_taken = false;
        }
    }
    if (then_leave) form_.move_focus(nullptr);
    return all_taken;
}

bool Form_driver::choose(Combo_box& box, int i) {
    if (!box.Seen() || !box.Usable() || i < 0 || i >= box.ListCount()) return false;
    form_.move_focus(&box);
    box.setListIndex(i);
    return true;
}

void Event_recorder::watch(Form_controls& form, const std::string& array) {
    auto& ev = form.on(array);
    // These lambdas hold a pointer to the recorder, so it must outlive their use by the form.
    ev.Click = [this, array](int16_t i) { add(array + "_Click(" + std::to_string(i) + ")"); };
    ev.Change = [this, array](int16_t i) { add(array + "_Change(" + std::to_string(i) + ")"); };
    ev.GotFocus = [this, array](int16_t i) { add(array + "_GotFocus(" + std::to_string(i) + ")"); };
    ev.LostFocus = [this, array](int16_t i) { add(array + "_LostFocus(" + std::to_string(i) + ")"); };
    ev.Tab_click = [this, array](int16_t i, int16_t prev) {
        add(array + "_Click(" + std::to_string(i) + ", " + std::to_string(prev) + ")");
    };
}

}  // namespace tqr::forms
