// A placed page template: its text lines or table rows filled with the
// document's values, as items on the element's own lines. A text slot shows
// its value in the field of its code and "^" marks; a table cell shows its
// text aligned in the width of the cell (and of the cells joined to it),
// with the rules its border code asks for. A value is never cut: one wider
// than its field loses the blanks around it first, then takes blank columns
// of the page text before the field, then pushes the rest of its line right,
// which the line's next runs of blanks take back so that the texts further
// on keep their columns; what they cannot take back moves the line's end,
// which must stay inside the text area of the page. Only a value that even
// so has no room is drawn narrower to fit, with a note on the element naming
// the slot and the value, since a cut number on a report would read as a
// wrong one. The one exception is a slot that a text page shows more than
// once with different widths: a value too wide for a narrower field shows
// there its first words that fit (a page may show the start of a longer
// expression there, cut only at a blank), and the whole value in the widest
// field.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "vw_files.h"
#include "vw_model.h"

namespace tqr::viewer {

namespace {

// The columns of a text page's line: it starts at the page's left edge and
// ends, like the title band above it, at the frame's right edge.
constexpr int TEXT_COLUMNS = static_cast<int>(TEXT_RIGHT / COLUMN);

// "$NN" at i.
bool slot_at(const std::string& s, size_t i, int* slot) {
    if (s[i] != '$' || i + 2 >= s.size()) return false;
    if (!std::isdigit(static_cast<unsigned char>(s[i + 1])) || !std::isdigit(static_cast<unsigned char>(s[i + 2])))
        return false;
    *slot = (s[i + 1] - '0') * 10 + (s[i + 2] - '0');
    return true;
}

size_t marks_end(const std::string& s, size_t j) {
    while (j < s.size() && s[j] == '^') ++j;
    return j;
}

std::string value_of(const std::map<int, std::string>& values, int slot) {
    auto it = values.find(slot);
    return it == values.end() ? std::string() : it->second;
}

std::string strip_front(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

std::string strip_back(const std::string& s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string overflow_note(const Template& t, int slot, const std::string& value, int width) {
    char head[64];
    std::snprintf(head, sizeof head, " $%02d: 値「", slot);
    return t.name + head + trim(value) + "」が欄の幅(" + std::to_string(width) + "桁)を超えています";
}

// How a value is shown in a field of `width` columns.
struct Fitted {
    std::string text;
    double squeeze = 1.0;   // < 1: narrower than its own columns
    bool overflow = false;  // the value itself is wider than the field
};

double squeeze_to(int width, int text_cols) { return static_cast<double>(width) / text_cols; }

// A text slot: the value from the field's first column; a wider one first
// drops its trailing blanks, then as many leading blanks as it must, so a
// right-aligned printf number still ends at the field's end.
Fitted fit_field(const std::string& value, int width) {
    Fitted f{value};
    if (text_width(f.text) <= width) return f;
    f.text = strip_back(f.text);
    const std::string core = strip_front(f.text);
    const int core_w = text_width(core);
    if (core_w <= width) {
        const int lead = std::min(width - core_w, text_width(f.text) - core_w);
        f.text = std::string(lead, ' ') + core;
        return f;
    }
    f.text = core;
    f.squeeze = squeeze_to(width, core_w);
    f.overflow = true;
    return f;
}

// The widest field of each slot on a text page.
using SlotWidths = std::map<int, int>;

SlotWidths widest_fields(const Template& t) {
    SlotWidths widest;
    for (const std::string& line : t.lines)
        for (size_t i = 0; i < line.size();) {
            int slot = 0;
            if (slot_at(line, i, &slot)) {
                const size_t j = marks_end(line, i + 3);
                int& w = widest[slot];
                w = std::max(w, static_cast<int>(j - i));
                i = j;
                continue;
            }
            i += char_len(line, i);
        }
    return widest;
}

// The value's start that a narrower field of its slot shows: its first
// words that fit into `width` columns, cut only before a blank so that no
// number is ever shortened ("" when its first word alone is too wide).
std::string first_words(const std::string& value, int width) {
    size_t end = 0, cut = 0;
    while (end < value.size()) {
        const size_t next = end + char_len(value, end);
        if (text_width(value.substr(0, next)) > width) break;
        end = next;
        if (end < value.size() && value[end] == ' ' && value[end - 1] != ' ') cut = end;
    }
    if (end == value.size()) cut = end;
    return value.substr(0, cut);
}

// Blank columns at the end of the page text before a field that a wider
// value may take: all but one after any text of the line, so that the value
// never touches what stands before it.
int blanks_before(const std::string& lit, bool line_start) {
    int blanks = 0;
    bool text = !line_start;
    for (size_t i = 0; i < lit.size();) {
        const int n = char_len(lit, i);
        if (n == 1 && lit[i] == ' ') {
            ++blanks;
        } else {
            blanks = 0;
            text = true;
        }
        i += n;
    }
    return text ? std::max(0, blanks - 1) : blanks;
}

// The column after the last one a text line draws in, before any value
// pushes it: its last character that is not a blank, or the last column of
// a value in its field (the marks a short value leaves blank are not drawn;
// a value wider than its field counts with its field, the rest is what it
// pushes).
int drawn_end(const std::string& line, const std::map<int, std::string>& values) {
    int end = 0, col = 0;
    for (size_t i = 0; i < line.size();) {
        int slot = 0;
        if (slot_at(line, i, &slot)) {
            const size_t j = marks_end(line, i + 3);
            const int width = static_cast<int>(j - i);
            const int shown = std::min(width, text_width(strip_back(value_of(values, slot))));
            if (shown > 0) end = col + shown;
            col += width;
            i = j;
            continue;
        }
        // An inline code ("$U", "$S", "$Z") takes no column.
        const size_t n = text_width(line.substr(i, 2)) == 0 ? 2 : char_len(line, i);
        const int w = text_width(line.substr(i, n));
        col += w;
        if (w > 0 && line[i] != ' ') end = col;
        i += n;
    }
    return end;
}

// How far the rest of the line from `j` can move right: every run of blanks
// gives all but one of its columns, so that the texts after it keep their
// places, and the line's end (`end`, as drawn) may move as far as the text
// area reaches.
int room_after(const std::string& line, size_t j, int end) {
    int room = 0, run = 0;
    for (size_t i = j; i < line.size();) {
        int slot = 0;
        if (slot_at(line, i, &slot)) {
            room += std::max(0, run - 1);
            run = 0;
            i = marks_end(line, i + 3);
            continue;
        }
        if (line[i] == ' ') {
            ++run;
            ++i;
            continue;
        }
        room += std::max(0, run - 1);
        run = 0;
        i += char_len(line, i);
    }
    return room + std::max(0, TEXT_COLUMNS - end);
}

// A text line: page text and fields. A value wider than its field (without
// its blanks) first takes the blank columns before the field, then pushes
// the rest of the line right; the next runs of blanks give the columns back,
// so the texts further on keep their places, and what they cannot give back
// stays owed to the line's end. Only a value for which even the line's end
// would leave the text area is drawn narrower and noted.
void text_line(const Template& t, const SlotWidths& widest, const std::string& line,
               const std::map<int, std::string>& values, int index, Element* e) {
    std::vector<Placed>* out = &e->items;
    const double y = (index + 1) * LINE;
    std::string lit;
    int lit_col = 0;
    int owed = 0;  // columns the rest of the line is pushed right by
    const int end = drawn_end(line, values);
    for (size_t i = 0; i < line.size();) {
        int slot = 0;
        if (slot_at(line, i, &slot)) {
            const size_t j = marks_end(line, i + 3);
            const int width = static_cast<int>(j - i);
            const std::string& value = value_of(values, slot);
            Fitted f = fit_field(value, width);
            int left = 0, push = 0;
            const std::string start = f.overflow && width < widest.at(slot) ? first_words(value, width) : "";
            if (!start.empty()) {
                f = Fitted{start};
            } else if (f.overflow) {
                const int needed = text_width(f.text) - width;
                const int take = std::min(needed, blanks_before(lit, lit_col == 0));
                if (owed + needed - take <= room_after(line, j, end)) {
                    left = take;
                    push = needed - take;
                    f.squeeze = 1.0;
                    f.overflow = false;
                    lit.erase(lit.size() - left);
                }
            }
            text_runs(lit, lit_col * COLUMN, y, TextStyle::Normal, -1, out, index);
            const int col = lit_col + text_width(lit);
            text_runs(f.text, col * COLUMN, y, TextStyle::Normal, -1, out, index, f.squeeze);
            if (f.overflow) e->notes.push_back(overflow_note(t, slot, value, width));
            owed += push;
            lit.clear();
            lit_col = col + left + width + push;
            i = j;
            continue;
        }
        // A blank after a blank gives back a column the line owes.
        if (owed > 0 && line[i] == ' ' && !lit.empty() && lit.back() == ' ') {
            --owed;
            ++i;
            continue;
        }
        const int n = char_len(line, i);
        lit += line.substr(i, n);
        i += n;
    }
    text_runs(lit, lit_col * COLUMN, y, TextStyle::Normal, -1, out, index);
}

// The cell's text with its slots filled; `slot` gets the first slot of the
// cell (or -1). A slot's code may carry one trailing blank, which belongs
// to the code, not to the text: "$01 " and "$01" are the same cell.
std::string fill_cell(const std::string& cell, const std::map<int, std::string>& values, int* slot) {
    std::string out;
    *slot = -1;
    for (size_t i = 0; i < cell.size();) {
        int s = 0;
        if (slot_at(cell, i, &s)) {
            if (*slot < 0) *slot = s;
            out += value_of(values, s);
            i = marks_end(cell, i + 3);
            if (i + 1 == cell.size() && cell[i] == ' ') ++i;
            continue;
        }
        const int n = char_len(cell, i);
        out += cell.substr(i, n);
        i += n;
    }
    return out;
}

// Columns a text keeps from the rule it is aligned to, when its cell has
// them to spare: a number that touches its rule reads as one with a "1"
// more or less.
constexpr double CELL_PAD = 0.5;

// The cell's text, its offset in columns within a span of w columns and
// its squeeze when even without its blanks it is wider than the span. A
// right-aligned text ends, and a left-aligned one after a rule starts,
// CELL_PAD inside its cell, or as far inside as the cell has room for.
Fitted aligned(std::string t, const std::string& align, int w, bool rule_left, double* offset) {
    // Blanks a writer put around a value give way first when the text does
    // not fit.
    if (align == "1") {
        t = strip_front(t);
        if (text_width(t) > w) t = strip_back(t);
    } else if (align == "3") {
        t = trim(t);
    } else {
        t = strip_back(t);
        if (text_width(t) > w) t = strip_front(t);
    }
    Fitted f{t};
    const int tw = text_width(t);
    if (tw > w) {
        f.text = trim(t);
        f.squeeze = squeeze_to(w, text_width(f.text));
        f.overflow = true;
        *offset = 0;
        return f;
    }
    const double pad = std::min(CELL_PAD, (w - tw) / 2.0);
    *offset = align == "1" ? w - tw - pad : align == "3" ? (w - tw) / 2.0 : rule_left ? pad : 0;
    return f;
}

const std::string& at(const std::vector<std::string>& v, size_t i, const std::string& fallback) {
    return i < v.size() ? v[i] : fallback;
}

void rule(std::vector<Placed>* out, int line, double x1, double y1, double x2, double y2) {
    out->emplace_back(line, std::in_place_type<LineItem>, x1, y1, x2, y2, 0, 1);
}

void table_row(const Template& t, const TableRow& row, const std::map<int, std::string>& values, int index,
               Element* el) {
    std::vector<Placed>* out = &el->items;
    static const std::string none, left = "2", no_rules = "0000";
    const double top = index * LINE, bottom = top + LINE;
    std::vector<double> x(t.columns + 1, TABLE_LEFT);
    for (int c = 0; c < t.columns; ++c) x[c + 1] = x[c] + t.widths[c] * COLUMN;
    auto joined = [&](int c) { return c > 0 && (at(row.align, c, none) == "@" || at(row.cells, c, none) == "@"); };
    bool rule_before = false;  // the span before drew its right rule
    for (int s = 0; s < t.columns;) {
        int e = s;
        while (e + 1 < t.columns && joined(e + 1)) ++e;
        const int w = static_cast<int>((x[e + 1] - x[s]) / COLUMN + 0.5);
        std::string align = at(row.align, s, left);
        if (align == "@") align = left;
        double off = 0;
        int slot = -1;
        const std::string filled = fill_cell(at(row.cells, s, none), values, &slot);
        std::string b = at(row.border, s, no_rules);
        if (b == "@") b = no_rules;
        const std::string diag = b.size() == 6 ? b.substr(0, 2) : "00";
        const std::string r = b.substr(b.size() - 4);

        Fitted f = aligned(filled, align, w, r[0] == '1' || rule_before, &off);
        // A text across the whole row with no rule at either side (a line of
        // text under a table) may stand out past the table's edges.
        if (f.overflow && s == 0 && e + 1 == t.columns && r[0] == '0' && r[2] == '0') {
            const int tw = text_width(f.text);
            off = align == "1" ? w - tw : align == "3" ? (w - tw) / 2.0 : 0;
            f.squeeze = 1.0;
            f.overflow = false;
        }
        text_runs(f.text, x[s] + off * COLUMN, bottom, TextStyle::Normal, -1, out, index, f.squeeze);
        // A fixed text too wide is the template's own and shows as it is
        // drawn; a value too wide is the document's and gets its note.
        if (f.overflow && slot >= 0) el->notes.push_back(overflow_note(t, slot, filled, w));

        if (r[0] == '1') rule(out, index, x[s], top, x[s], bottom);
        if (r[1] == '1') rule(out, index, x[s], bottom, x[e + 1], bottom);
        if (r[2] == '1') rule(out, index, x[e + 1], top, x[e + 1], bottom);
        if (r[3] == '1') rule(out, index, x[s], top, x[e + 1], top);
        // Diagonals: the first digit from the top left, the second from the bottom left.
        if (diag[0] == '1') rule(out, index, x[s], top, x[e + 1], bottom);
        if (diag[1] == '1') rule(out, index, x[s], bottom, x[e + 1], top);
        rule_before = r[2] == '1';
        s = e + 1;
    }
}

double item_top(const Item& item) {
    struct V {
        double operator()(const TextItem& t) const { return t.y - t.ch; }
        double operator()(const LineItem& l) const { return std::min(l.y1, l.y2); }
        double operator()(const ArcItem& a) const { return a.cy - a.r; }
        double operator()(const CircleItem& c) const { return c.cy - c.r; }
        double operator()(const ArrowItem& a) const { return std::min(a.y1, a.y2); }
    };
    return std::visit(V{}, item);
}

}  // namespace

Element build_template(const Template& t, const std::map<int, std::string>& values) {
    Element e;
    e.notes = t.notes;
    e.templ = t.name;
    e.table = t.table;
    if (t.table) {
        e.lines = t.rows;
        for (int r = 0; r < t.rows; ++r) table_row(t, t.table_rows[r], values, r, &e);
    } else {
        e.lines = static_cast<int>(t.lines.size());
        const SlotWidths widest = widest_fields(t);
        for (int i = 0; i < e.lines; ++i) text_line(t, widest, t.lines[i], values, i, &e);
    }
    e.figure_from = e.items.size();
    return e;
}

Element build_figure(const Figure& f) {
    Element e;
    e.notes = f.notes;
    e.lines = f.lines;
    e.figure = f.name;
    e.figure_from = 0;
    // A full-page figure draws inside the sheet frame around the body, any
    // other across the page within its own lines.
    const bool full = f.lines == PAGE_LINES;
    e.frame_left = full ? FRAME_LEFT : 0;
    e.frame_right = full ? FRAME_RIGHT : PAGE_WIDTH;
    e.frame_top = full ? BODY_TOP : 0;
    e.frame_bottom = full ? BODY_BOTTOM : f.lines * LINE;
    e.items.reserve(f.items.size());
    for (const Item& item : f.items) {
        // A figure item goes with the line its top lies on, so that a cut
        // between pages keeps each item whole.
        const int line = std::max(0, static_cast<int>(item_top(item) / LINE));
        e.items.emplace_back(line, item);
    }
    return e;
}

}  // namespace tqr::viewer
