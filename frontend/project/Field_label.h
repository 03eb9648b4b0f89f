// The names of the record's fields as the user knows them: the input screen
// (with its inner tab) and the field's label there, for every message about
// a value of a document or of the calculation input.
#pragma once

#include <string>

namespace File_io {

// The screen and label of a field, with the element its indices name
// (CP932): "基本条件－条件その２「計算方法」", "杭寸法「杭の種類」(前杭)",
// "土質条件「層上限の標高(m)」(後杭・第4層)". `field` is the record's name
// with its indices as the readers and the writer give it: "Calc_method",
// "Kui_grade(0)", "Doso_data(1).Doso_elev(3)", "Gf_wave(0, 1)". A field
// that no screen shows is named by what it holds.
std::string Field_label(const std::string& field);

}  // namespace File_io
