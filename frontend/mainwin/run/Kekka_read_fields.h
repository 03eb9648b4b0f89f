// The field conversion of the result-case file, shared by its readers.
#pragma once

#include <string_view>

namespace Kekka {

// The leading decimal number of a field; false when it is beyond a double.
bool Kekka_real(std::string_view f, double* out);

}  // namespace Kekka
