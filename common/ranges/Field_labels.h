// The names of the record's fields as the user knows them: the input screen
// (with its inner tab) and the field's label there, for every message about
// a value of a document or of the calculation input: the front end's input
// checks and tqrcal's reader name a field alike, and the help pages can list
// them. One table of fields beside the range table, joined by the field's
// name (Input_ranges::Rows_of takes the same names).
#pragma once

#include <cstdint>
#include <string>

namespace Input_ranges {

// The screen and label of a field, with the element its indices name
// (CP932): "基本条件－条件その２「計算方法」", "杭寸法「杭の種類」(前杭)",
// "土質条件「層上限の標高(m)」(後杭・第4層)". `field` is the record's name
// with its indices as the readers and the writer give it: "Calc_method",
// "Kui_grade(0)", "Doso_data(1).Doso_elev(3)", "Gf_wave(0, 1)". A field
// that no screen shows is named by what it holds.
std::string Field_label(const std::string& field);

// The screen and the label of the field alone, without the element:
// "基本条件－条件その２" and "電気防食率"; both empty for a field of no screen.
std::string Field_screen(const std::string& field);
std::string Field_caption(const std::string& field);

// The help topic of the field's screen tab (the tab's help button opens the
// same one); 1, the contents, for a field of no screen.
int16_t Field_help_context(const std::string& field);

}  // namespace Input_ranges
