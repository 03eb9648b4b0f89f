/*
 * Parses text into a number by way of its CP932 bytes.
 */
#include <string>

#include "Cp932_text.h"
#include "Strtool.h"
#include "screen_numbers.h"

namespace screens {

double val_of(const QString& text) { return Strtool::Val(tqr::forms::to_cp932(text).value_or(std::string())); }

}  // namespace screens
