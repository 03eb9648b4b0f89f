#include <stdexcept>

#include "Strtool.h"

namespace Strtool {

// Texts are held as CP932 bytes already, so the byte count is the width.
int16_t AnsiLenB(std::string_view cp932) {
    if (cp932.size() > 32767) throw std::overflow_error("AnsiLenB: text longer than 32767 bytes");
    return static_cast<int16_t>(cp932.size());
}

}  // namespace Strtool
