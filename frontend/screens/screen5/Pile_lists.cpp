#include "screen5.h"

namespace screens::screen5 {
namespace {

void fill(tqr::forms::Combo_box& box, const QStringList& items) {
    box.Clear();
    for (const QString& item : items) box.AddItem(item);
}

}  // namespace

// The lists whose items the program fixes; the H-section grade names follow
// the installed grade-name switch read at start-up.
void Pile_lists(Screens& s) {
    tqr::forms::Combo_box& joint = s.form.cbo("cbo_gm8", 12);
    fill(joint, {"L65x65x8", "L75x75x9", "L100x75x10", "P-T型", "P-P型"});
    joint.setText(joint.List(0));
    const QStringList grades =
        s.prj.Hko_flag != 0 ? QStringList{"SS400", "SS490"} : QStringList{"SHK400M", "SHK490M"};
    for (int16_t i = 0; i <= 1; ++i) {
        for (int16_t k : {static_cast<int16_t>(13 + i), static_cast<int16_t>(27 + i)}) {
            tqr::forms::Combo_box& box = s.form.cbo("cbo_gm8", k);
            fill(box, grades);
            box.setListIndex(0);
        }
        tqr::forms::Combo_box& direction = s.form.cbo("cbo_gm8", static_cast<int16_t>(15 + i));
        fill(direction, {"軸方向", "軸直角方向"});
        direction.setListIndex(0);
    }
}

}  // namespace screens::screen5
