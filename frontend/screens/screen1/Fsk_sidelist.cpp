#include "Form_controls.h"
#include "Screen1.h"
#include "Screens.h"

namespace screens {

// Once at start-up: choosing the first entry raises the side list's Click as
// the user's choice would, so the front grid is shown and the rear one hidden.
void Screen1::Fsk_sidelist() {
    tqr::forms::Combo_box& side = s_.form.cbo("Cbo_gm11", 0);
    side.Clear();
    side.AddItem(QString::fromUtf8(Fsk_front_side));
    side.AddItem(QString::fromUtf8(Fsk_rear_side));
    side.setText(side.List(0));
}

}  // namespace screens
