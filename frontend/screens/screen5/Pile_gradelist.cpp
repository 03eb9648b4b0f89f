#include "screen5.h"

namespace screens::screen5 {

// Steel pipe piles and steel pipe sheet piles have their own grade names.
void Pile_gradelist(Screens& s, int16_t flag) {
    const QStringList grades = flag == 0 ? QStringList{"SKK400", "SKK490"} : QStringList{"SKY400", "SKY490"};
    for (int16_t i = 0; i <= 1; ++i) {
        for (int16_t k : {i, static_cast<int16_t>(i + 2)}) {
            tqr::forms::Combo_box& box = s.form.cbo("cbo_gm8", k);
            box.Clear();
            for (const QString& g : grades) box.AddItem(g);
        }
    }
}

}  // namespace screens::screen5
