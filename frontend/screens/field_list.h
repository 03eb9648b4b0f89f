// The fields of each inner tab of the input screens in screen order, with
// the caption the user sees beside each and its help sentence: the matter
// of the help set's screen pages.
#pragma once

#include <QString>

#include <vector>

#include "Screen_table.h"

namespace screens {

struct Field_entry {
    QString frame;     // caption of the nearest frame that has one
    QString own;       // the field's own caption, "" when it has none
    QString sentence;  // "" when the field has none
    // Frame and own caption, "：" between.
    QString caption() const;
};

// field_list()[screen][tab]: screen 0 .. 8 as the tables are, the tabs of
// each screen by their page index.
std::vector<std::vector<std::vector<Field_entry>>> field_list();

// The caption of one field of a table, as the list gives it.
QString field_caption(const tqr::forms::Screen_table& table, const tqr::forms::Screen_row& row);
// The field as a message names it: its caption, and the heading of its
// column where boxes of one caption stand side by side ("杭 長（前杭）").
QString field_name(const tqr::forms::Screen_table& table, const tqr::forms::Screen_row& row);

}  // namespace screens
