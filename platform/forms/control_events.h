// An event of a control array raised to the form's handler of it, when
// the form has one: shared by the controls' sources.
#pragma once

#include <cstdint>
#include <functional>

namespace tqr::forms {

inline void raise(const std::function<void(int16_t)>& handler, int16_t index) {
    if (handler) handler(index);
}

}  // namespace tqr::forms
