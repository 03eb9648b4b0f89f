/*
 * Formats a number for display through Strtool, stopping NaN and infinities before they reach the
 * formatter.
 */
#include <cmath>

#include "Cp932_text.h"
#include "Strtool.h"
#include "screen_numbers.h"

namespace screens {

QString shown(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return QString();
    return tqr::forms::to_qstring(Strtool::FormatNumber(value, pattern));
}

}  // namespace screens
