// The binding conventions of the screens as reusable rows: a screen's load,
// store and compare are one list of rows in the screen's own order, each row
// one control and its field (or a call the screen makes at that place).
// Compare uses exactly the conversion of store.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Form_controls.h"

namespace screens {

struct Bind {
    std::function<void()> load;
    std::function<void()> store;
    std::function<bool()> differs;  // the value store would write <> the field
};
using Rows = std::vector<Bind>;

void load_rows(const Rows& rows);
void store_rows(const Rows& rows);
// Every row is compared (the read procedures among them all run).
bool rows_differ(const Rows& rows);

// Where a whole-number field sits, for the message that refuses a value
// beyond its range: the screen's name and the field's.
struct Field_place {
    tqr::forms::Form_runtime* rt = nullptr;
    QString screen;
    QString field;
};

// The message that refuses a whole number beyond its field's range, for
// whole-number cells of grids that their read procedures convert.
void refuse_out_of_range(const Field_place& place, const QString& text);
// Its words, for a check that says them in the status bar.
QString out_of_range_words(const Field_place& place, const QString& text);

// A real number: Format(value, pattern) / Val(Text) / exact compare.
Bind real_box(tqr::forms::Text_box& box, double& field, std::string pattern);
// A whole number (16 or 32 bits): stored rounded, halves to even; compared
// unrounded. A text that rounds outside the field's range is refused with a
// message naming the field and the screen, and the field keeps its value.
Bind whole_box(tqr::forms::Text_box& box, int16_t& field, std::string pattern, Field_place place);
Bind long_box(tqr::forms::Text_box& box, int32_t& field, std::string pattern, Field_place place);
// A text as typed (CP932 at the boundary), compared byte for byte.
Bind text_box(tqr::forms::Text_box& box, std::string& field);

// An option group for a code.
struct Coded_option {
    tqr::forms::Option_button* button;
    int16_t code;
};
enum class Option_load {
    equality,        // each button set to whether its code equals the value, in order
    last_takes_rest  // the first button whose code equals it; else the last button
};
enum class Option_none {
    last_code,   // no button set: the last button's code is written
    keep_field   // no button set: the field is left as it is
};
Bind option_code(std::vector<Coded_option> group, int16_t& field, Option_load load, Option_none none);

// A list for a code: code = ListIndex + base (base 1: no selection gives 0;
// base 0: the list index itself). A code the list has no entry for shows no
// selection.
Bind list_code(tqr::forms::Combo_box& list, int16_t& field, int base);
// A list whose entries are numbers: the entry of the value's number is
// chosen (none when no entry has it); store and compare Val(Text).
Bind catalogue_list(tqr::forms::Combo_box& list, double& field);
// A check box: Value := field (0 or 1; any other code shows unticked).
Bind check_box(tqr::forms::Check_box& box, int16_t& field);

// A call the screen makes at this place of its load or store (and, for the
// read procedures, of its compare, which then reports no difference itself).
Bind call(std::function<void()> on_load, std::function<void()> on_store = {},
          std::function<void()> on_compare = {});

}  // namespace screens
