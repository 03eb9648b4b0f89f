// The one rule for a number a user types, in a text box of a screen and in
// a cell of a grid alike.
#pragma once

#include <QString>

namespace tqr::forms {

// A number whole, as an engineer types one into a field, nothing before or
// after it but blanks: sign, digits with at most one point (a digit on one
// side of it); within the range of a double. No exponent: "1e3" in a length
// or a load is a slip, not a thousand; "12abc" is text, not 12.
bool is_typed_number(const QString& typed);

}  // namespace tqr::forms
