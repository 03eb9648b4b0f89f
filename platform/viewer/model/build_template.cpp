// A placed page template: its text lines or table rows filled with the
// document's values, as items on the element's own lines. A text slot shows
// its value in the field of its code and "^" marks, cut to that width; a
// table cell shows its text aligned in the width of the cell (and of the
// cells joined to it), with the rules its border code asks for.
#include <cctype>

#include "vw_files.h"
#include "vw_model.h"

namespace tqr::viewer {

namespace {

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

void text_line(const std::string& line, const std::map<int, std::string>& values, int index,
               std::vector<Placed>* out) {
    const double y = (index + 1) * LINE;
    std::string lit;
    int lit_col = 0;
    for (size_t i = 0; i < line.size();) {
        int slot = 0;
        if (slot_at(line, i, &slot)) {
            text_runs(lit, lit_col * COLUMN, y, TextStyle::Normal, -1, out, index);
            const int col = lit_col + text_width(lit);
            const size_t j = marks_end(line, i + 3);
            const int width = static_cast<int>(j - i);
            text_runs(value_of(values, slot), col * COLUMN, y, TextStyle::Normal, width, out, index);
            lit.clear();
            lit_col = col + width;
            i = j;
            continue;
        }
        const int n = char_len(line, i);
        lit += line.substr(i, n);
        i += n;
    }
    text_runs(lit, lit_col * COLUMN, y, TextStyle::Normal, -1, out, index);
}

std::string fill_cell(const std::string& cell, const std::map<int, std::string>& values) {
    std::string out;
    for (size_t i = 0; i < cell.size();) {
        int slot = 0;
        if (slot_at(cell, i, &slot)) {
            out += value_of(values, slot);
            i = marks_end(cell, i + 3);
            continue;
        }
        const int n = char_len(cell, i);
        out += cell.substr(i, n);
        i += n;
    }
    return out;
}

std::string strip_front(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

std::string strip_back(const std::string& s) {
    size_t e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The cell's text and its offset in columns within a span of w columns.
std::string aligned(std::string t, const std::string& align, int w, double* offset) {
    // Blanks a writer put around a value give way first when the text does
    // not fit; a text still too wide is cut at the cell's right edge.
    if (align == "1") {
        t = strip_front(t);
        if (text_width(t) > w) t = strip_back(t);
    } else if (align == "3") {
        t = trim(t);
    } else {
        t = strip_back(t);
        if (text_width(t) > w) t = strip_front(t);
    }
    const int tw = std::min(text_width(t), w);
    *offset = align == "1" ? w - tw : align == "3" ? (w - tw) / 2.0 : 0;
    return t;
}

const std::string& at(const std::vector<std::string>& v, size_t i, const std::string& fallback) {
    return i < v.size() ? v[i] : fallback;
}

void rule(std::vector<Placed>* out, int line, double x1, double y1, double x2, double y2) {
    out->emplace_back(line, std::in_place_type<LineItem>, x1, y1, x2, y2, 0, 1);
}

void table_row(const Template& t, const TableRow& row, const std::map<int, std::string>& values, int index,
               std::vector<Placed>* out) {
    static const std::string none, left = "2", no_rules = "0000";
    const double top = index * LINE, bottom = top + LINE;
    std::vector<double> x(t.columns + 1, TABLE_LEFT);
    for (int c = 0; c < t.columns; ++c) x[c + 1] = x[c] + t.widths[c] * COLUMN;
    auto joined = [&](int c) { return c > 0 && (at(row.align, c, none) == "@" || at(row.cells, c, none) == "@"); };
    for (int s = 0; s < t.columns;) {
        int e = s;
        while (e + 1 < t.columns && joined(e + 1)) ++e;
        const int w = static_cast<int>((x[e + 1] - x[s]) / COLUMN + 0.5);
        std::string align = at(row.align, s, left);
        if (align == "@") align = left;
        double off = 0;
        const std::string text = aligned(fill_cell(at(row.cells, s, none), values), align, w, &off);
        text_runs(text, x[s] + off * COLUMN, bottom, TextStyle::Normal, w, out, index);

        std::string b = at(row.border, s, no_rules);
        if (b == "@") b = no_rules;
        const std::string diag = b.size() == 6 ? b.substr(0, 2) : "00";
        const std::string r = b.substr(b.size() - 4);
        if (r[0] == '1') rule(out, index, x[s], top, x[s], bottom);
        if (r[1] == '1') rule(out, index, x[s], bottom, x[e + 1], bottom);
        if (r[2] == '1') rule(out, index, x[e + 1], top, x[e + 1], bottom);
        if (r[3] == '1') rule(out, index, x[s], top, x[e + 1], top);
        // Diagonals: the first digit from the top left, the second from the bottom left.
        if (diag[0] == '1') rule(out, index, x[s], top, x[e + 1], bottom);
        if (diag[1] == '1') rule(out, index, x[s], bottom, x[e + 1], top);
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
    if (t.table) {
        e.lines = t.rows;
        for (int r = 0; r < t.rows; ++r) table_row(t, t.table_rows[r], values, r, &e.items);
    } else {
        e.lines = static_cast<int>(t.lines.size());
        for (int i = 0; i < e.lines; ++i) text_line(t.lines[i], values, i, &e.items);
    }
    return e;
}

Element build_figure(const Figure& f) {
    Element e;
    e.notes = f.notes;
    e.lines = f.lines;
    for (const Item& item : f.items) {
        // A figure item goes with the line its top lies on, so that a cut
        // between pages keeps each item whole.
        const int line = std::max(0, static_cast<int>(item_top(item) / LINE));
        e.items.push_back({line, item});
    }
    return e;
}

}  // namespace tqr::viewer
