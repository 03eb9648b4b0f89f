#include "Form_controls.h"
#include "Form_runtime.h"
#include "Screen1.h"
#include "Screens.h"

namespace screens {
namespace {
constexpr int Quake_pattern = 1;  // list position of "2.波圧時＋地震時"
}

// The earthquake is studied at one tide only: a second list choosing it is
// refused and returns to the pattern it had when it got the focus (that
// return raises this rule again, which then finds nothing to refuse).
void Screen1::cbo_gm1_Click(int16_t index) {
    if (loading_patterns_) return;
    tqr::forms::Combo_box& list = s_.form.cbo("cbo_gm1", index);
    if (list.ListIndex() != Quake_pattern) return;
    int quake_tides = 0;
    for (int16_t k = 0; k < 4; ++k)
        if (s_.form.cbo("cbo_gm1", k).ListIndex() == Quake_pattern) ++quake_tides;
    if (quake_tides < 2) return;
    s_.form.runtime().message_box(QString::fromUtf8(One_quake_tide), QStringLiteral("確認"));
    // A remembered position that would keep the refused choice returns to none.
    int back = Tide_case_prev >= -1 && Tide_case_prev < list.ListCount() ? Tide_case_prev : -1;
    if (back == Quake_pattern) back = -1;
    list.setListIndex(back);
}

}  // namespace screens
