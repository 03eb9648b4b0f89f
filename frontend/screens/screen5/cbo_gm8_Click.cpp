#include <QStringList>

#include "Form_runtime.h"
#include "screen5.h"

namespace screens::screen5 {

namespace detail {
// While a direction box is current only the picture of its direction shows.
void show_direction_picture(Screens& s, int16_t index) {
    const tqr::forms::Combo_box& box = s.form.cbo("cbo_gm8", index);
    int k = -1;
    for (int p = 0; p < box.ListCount() && k < 0; ++p)
        if (box.List(p) == box.Text()) k = p;
    for (int16_t p = 0; p <= 4; ++p) s.form.img("img_gm8", p).Show_with(false);
    if (k >= 0 && k + 3 <= 4) s.form.img("img_gm8", static_cast<int16_t>(k + 3)).Show_with(true);
}

// A new diameter brings its own thicknesses: each thickness chosen before
// stays where the new diameter has it. One it lacks becomes the new list's
// first, and the user who chose the diameter is told which, so no section
// changes without a word.
void follow_diameter(Screens& s, int16_t row) {
    auto cbo = [&s](int k) -> tqr::forms::Combo_box& { return s.form.cbo("cbo_gm8", static_cast<int16_t>(k)); };
    struct Thickness {
        int list;
        const char* name;
        QString before;
    };
    Thickness thickness[] = {{8 + row, "厚さ １", cbo(8 + row).Text()}, {10 + row, "厚さ ２", cbo(10 + row).Text()}};
    Kt_thicknesslist(s, row);
    // The diameter box has the focus while the user chooses in it; the
    // screen's own loads and swaps set it from elsewhere.
    QWidget* box = cbo(6 + row).widget();
    const bool chosen = box->window()->focusWidget() == box;
    QStringList changed;
    for (const Thickness& t : thickness) {
        tqr::forms::Combo_box& list = cbo(t.list);
        if (t.before.isEmpty() || list.ListCount() == 0) continue;
        int kept = -1;
        for (int p = 0; p < list.ListCount() && kept < 0; ++p)
            if (list.List(p) == t.before) kept = p;
        if (kept >= 0) {
            list.setListIndex(kept);
        } else if (chosen) {
            changed << QStringLiteral("%1 %2 mm → %3 mm").arg(QString::fromUtf8(t.name), t.before, list.Text());
        }
    }
    if (changed.isEmpty()) return;
    const QString pile = row == 0 ? QStringLiteral("前杭") : QStringLiteral("後杭");
    s.form.runtime().message_box(
        QStringLiteral("杭寸法：%1の外径 %2 mm のカタログにない厚さを、次のとおり変えました。\r\r%3")
            .arg(pile, cbo(6 + row).Text(), changed.join(QStringLiteral("\r"))),
        QStringLiteral("杭寸法"), tqr::forms::Icon::information);
}
}  // namespace detail

void cbo_gm8_Click(Screens& s, int16_t index) {
    if (index == 4 || index == 5) {
        // The negative skin friction applies only to piles with a slip layer.
        const bool slip = s.form.cbo("cbo_gm8", 4).ListIndex() == 1 || s.form.cbo("cbo_gm8", 5).ListIndex() == 1;
        s.form.txt("txt_gm8", 26).setEnabled(slip);
        s.form.lbl("lbl_gm8", 34).setEnabled(slip);
    } else if (index == 6 || index == 7) {
        detail::follow_diameter(s, static_cast<int16_t>(index - 6));
    } else if (index == 25 || index == 26) {
        Hk_sizelist(s, static_cast<int16_t>(index - 25));
    } else if (index == 15 || index == 16) {
        detail::show_direction_picture(s, index);
    }
}

}  // namespace screens::screen5
