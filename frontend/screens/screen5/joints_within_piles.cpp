/*
 * Checks the joint position of each counted pile row against the pile length, from the texts on
 * screen rather than the record, and stops at the first that lies too deep.
 */
#include <QLineEdit>

#include "Form_runtime.h"
#include "screen5.h"

namespace screens::screen5::detail {

namespace {

// The boxes of row i: the pile length, and the joint position of the pile
// kind shown.
tqr::forms::Text_box& length_box(Screens& s, int i) { return s.form.txt("txt_gm8", static_cast<int16_t>(2 + i)); }
tqr::forms::Text_box& joint_box(Screens& s, const Project_input& inp, int i) {
    return s.form.txt("txt_gm8", static_cast<int16_t>(inp.Pile_kind != 0 ? 35 + i : 18 + i));
}

QString shown(const tqr::forms::Text_box& box) { return box.Text().trimmed(); }

}  // namespace

// With tell false it only answers, without a message or a move of the focus.
bool joints_within_piles(Screens& s, bool tell) {
    const Project_input& inp = s.prj.inp;
    for (int i = 0; i < loaded_rows(inp); ++i) {
        tqr::forms::Text_box& length = length_box(s, i);
        tqr::forms::Text_box& joint = joint_box(s, inp, i);
        // A box that is not Seen is passed over. Equal values pass: length 20 accepts a joint at
        // 20 but not at 20.5.
        if (!joint.Seen() || val_of(joint.Text()) <= val_of(length.Text())) continue;
        if (!tell) return false;
        s.form.runtime().message_box(
            QStringLiteral("%1 %2 m が %3 %4 m より長くなっています。\r"
                           "継手位置は杭頭からの長さで、杭長以下の値を入力してください（継手がなければ 0.0）。")
                .arg(joint.field_name(), shown(joint), length.field_name(), shown(length)),
            QStringLiteral("入力エラー"), tqr::forms::Icon::exclamation);
        s.form.move_focus(&joint);
        if (auto* edit = qobject_cast<QLineEdit*>(joint.widget())) edit->setFocus();
        return false;
    }
    return true;
}

}  // namespace screens::screen5::detail
