/*
 * Right-aligns a formatted number in a fixed-width field and throws rather than cut digits.
 */
#include "Strtool.h"

namespace Strtool {

std::string FormatRight(double value, std::string_view pattern, int width) {
    std::string text = FormatNumber(value, pattern);
    const int n = static_cast<int>(text.size());
    if (n > width) {
        throw Format_error(text + " (" + std::to_string(n) + " > " + std::to_string(width) + ")");
    }
    // The check above keeps width - n from going negative and wrapping in the cast.
    return std::string(static_cast<size_t>(width - n), ' ') + text;
}

}  // namespace Strtool
