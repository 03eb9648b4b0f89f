// Small makers of description-table rows shared by the screens' tables.
#pragma once

#include <utility>

#include "Screen_table.h"

namespace screens {

inline tqr::forms::Screen_row row(const char* array, int16_t index, tqr::forms::Kind kind, const char* caption,
                                  tqr::forms::Parent parent, tqr::forms::Cell cell) {
    tqr::forms::Screen_row r;
    r.array = array;
    r.index = index;
    r.kind = kind;
    r.caption = caption;
    r.parent = std::move(parent);
    r.cell = cell;
    return r;
}

// The borderless frame without caption that carries an inner tab's inputs,
// so the inner-tab rule enables the tab's inputs by enabling its frame.
inline tqr::forms::Screen_row inner_frame(const char* array, int16_t index, int page) {
    tqr::forms::Screen_row r = row(array, index, tqr::forms::Kind::frame, "", tqr::forms::Parent{"", 0, page}, {});
    r.border = false;
    return r;
}

}  // namespace screens
