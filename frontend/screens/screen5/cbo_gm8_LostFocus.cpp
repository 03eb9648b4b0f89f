#include <charconv>

#include "Cp932_text.h"
#include "screen5.h"

namespace screens::screen5 {
namespace {

// The whole text is one decimal number (blanks around it allowed).
bool reads_as_number(const QString& text) {
    const std::string t = text.trimmed().toStdString();
    if (t.empty()) return false;
    const char* first = t.data() + (t[0] == '+' ? 1 : 0);
    double v = 0;
    const auto r = std::from_chars(first, t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

void show_pile_head(Screens& s) {
    for (int16_t p : {3, 4}) s.form.img("img_gm8", p).Show_with(false);
    const bool two = detail::basic_option(s, 7);
    for (int16_t p : {0, 1}) s.form.img("img_gm8", p).Show_with(two);
    s.form.img("img_gm8", 2).Show_with(detail::basic_option(s, 6));
    s.procs.opt_gm8_Click(2);
}

}  // namespace

void cbo_gm8_LostFocus(Screens& s, int16_t index) {
    if (index == 12) {
        // A typed joint spacing in the form the list shows spacings; a
        // picked joint type stays as it is.
        tqr::forms::Combo_box& joint = s.form.cbo("cbo_gm8", 12);
        if (reads_as_number(joint.Text())) joint.setText(shown(val_of(joint.Text()), "0.000"));
    } else if (index == 15 || index == 16) {
        show_pile_head(s);
    }
}

}  // namespace screens::screen5
