// The help procedures of the input screens, one per screen area, as the
// fields' events call them with the element index and the control kind.
#include <QLabel>

#include <map>
#include <utility>

#include "Field_help.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {
namespace {

using Name = std::pair<std::string, int16_t>;

const tqr::forms::Screen_row* row_of(const std::string& array, int16_t index) {
    static const std::map<Name, const tqr::forms::Screen_row*> rows = [] {
        std::map<Name, const tqr::forms::Screen_row*> out;
        for (const auto& table : screen_tables())
            for (const auto& r : table.rows) out[{r.array, r.index}] = &r;
        return out;
    }();
    auto it = rows.find({array, index});
    return it == rows.end() ? nullptr : it->second;
}

const std::string& none() {
    static const std::string empty;
    return empty;
}

// The sentence of array(index) into the panel, written also when the panel
// holds it already; false when the control has none.
bool show(Screens& s, const char* array, int16_t index) {
    const std::string& sentence = field_help(array, index);
    if (sentence.empty()) return false;
    // A refused entry's sentence stays until the user's next key.
    s.form.runtime().status_help(s.win.StatusBar1_panel1, QString::fromStdString(sentence));
    return true;
}

// A procedure of a text table and an option table.
void text_and_option(Screens& s, const char* text, const char* option, int16_t Index, int16_t IsText,
                     int16_t IsOption) {
    if (IsText == 1 && text) show(s, text, Index);
    if (IsOption == 1 && option) show(s, option, Index);
}

}  // namespace

const std::string& field_pattern(const std::string& array, int16_t index) {
    const auto* r = row_of(array, index);
    return r ? r->pattern : none();
}

const std::string& field_help(const std::string& array, int16_t index) {
    const auto* r = row_of(array, index);
    return r ? r->help : none();
}

void Help_gm1(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption) {
    text_and_option(s, "txt_gm1", "opt_gm1", Index, IsText, IsOption);
}
void Help_gm2(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption) {
    text_and_option(s, "txt_gm2", "opt_gm2", Index, IsText, IsOption);
}
void Help_gm3(Screens& s, int16_t Index, int16_t /*IsText*/, int16_t IsOption) {
    text_and_option(s, nullptr, "opt_gm3", Index, 0, IsOption);
}
void Help_gm4(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption) {
    text_and_option(s, "txt_gm4", nullptr, Index, IsText, IsOption);
}
void Help_gm6(Screens& s, int16_t Index) { show(s, "txt_gm6", Index); }
void Help_gm7(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption) {
    text_and_option(s, "txt_gm7", "opt_gm7", Index, IsText, IsOption);
}
void Help_gm8(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption, int16_t IsCombo) {
    text_and_option(s, "txt_gm8", "opt_gm8", Index, IsText, IsOption);
    if (IsCombo == 1) show(s, "cbo_gm8", Index);
}
void Help_gm9(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption) {
    text_and_option(s, "txt_gm9", "opt_gm9", Index, IsText, IsOption);
}
void Help_gm10(Screens& s, int16_t Index, int16_t IsText, int16_t /*IsOption*/) {
    if (IsText == 1 && !show(s, "txt_gm10", Index)) show(s, "txt_gm16", Index);
}
void Help_gm11(Screens& s, int16_t Index) { show(s, "txt_gm11", Index); }
void Help_gm13(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption) {
    text_and_option(s, "txt_gm13", "chk_gm13", Index, IsText, IsOption);
}
void Help_gm14(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption) {
    text_and_option(s, "txt_gm14", nullptr, Index, IsText, IsOption);
}
void Help_gm15(Screens& s, int16_t Index, int16_t IsText, int16_t IsOption) {
    text_and_option(s, "txt_gm15", "opt_gm15", Index, IsText, IsOption);
}

}  // namespace screens
