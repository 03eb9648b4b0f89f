// A screen described once, as data: its tab control, its frames and its
// controls by array, index, kind, caption and parent, each placed either in
// a grid cell of its parent's layout (so captions in the Linux fonts never
// overlap) or at a rectangle in twips where the design gives positions. The
// same table builds the widgets, feeds the tests, the help pages and the
// screenshots. Texts are UTF-8.
#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Form_controls.h"

namespace tqr::forms {

struct Twips_rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Cell {
    int row = 0, column = 0, row_span = 1, column_span = 1;
};

// Where a row stands: in a frame (array and index), or, with no frame, on
// an inner tab page of the screen's tab control.
struct Parent {
    std::string frame;  // "" = the page
    int16_t index = 0;
    int page = 0;  // inner tab, for a row with no frame
};

struct Screen_row {
    std::string array;
    int16_t index = 0;
    // frame, option, check, text, combo, label, button, image, picture, scroll.
    Kind kind = Kind::label;
    std::string caption;
    Parent parent;
    Cell cell;
    std::optional<Twips_rect> rect;  // given position: placed absolutely
    QStringList list;                // entries of a list
    bool border = true;              // a frame's border
    bool editable = false;           // the editable drop-down box
    bool horizontal = true;          // a scroll bar's direction
    bool wrap = false;               // a label's caption breaks onto the lines its height holds
    // Filled by the field-help work: the display pattern, the MaxLength (0 =
    // none) with its unit, and the help sentence.
    std::string pattern;
    int max_length = 0;
    Length_unit length_unit = Length_unit::characters;
    std::string help;
};

struct Screen_table {
    std::string tabs_array;  // the tab control, e.g. "tab_gm"
    int16_t tabs_index = 0;
    QStringList tab_captions;
    std::vector<Screen_row> rows;
};

// Builds the tab control and every row of `table` into `form`, the tab
// control as a child of `host`. The rows are made in table order, which is
// also the tab order; a frame must come before its children. A row made
// twice, a parent frame not (yet) made, a page the tab control lacks or an
// array of mixed kinds is a programming error (std::logic_error), and
// nothing of the table is left half-registered for the caller to use.
SSTab& build_screen(Form_controls& form, const Screen_table& table, QWidget* host);
// The same onto a tab control that exists already (tabs_array and
// tabs_index of the table name it; its captions are the control's own).
void build_rows(Form_controls& form, const Screen_table& table, SSTab& tabs);
// The rows of `table` as expected controls of `form` (stand-ins until
// build_rows makes them).
void expect_rows(Form_controls& form, const Screen_table& table);

}  // namespace tqr::forms
