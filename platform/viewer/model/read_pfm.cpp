// Reader of a page template: a text page of N lines, or a table of R rows
// (align, cells and border line per row) of which the first C columns show.
// A text page may declare more lines than the file holds (the rest are
// empty lines); a table row may hold fewer cells than columns (the rest are
// empty); a row template may end with one further border line, which adds
// its rules to the last row. Rows listed past the declared count are not
// shown.
#include "vw_files.h"
#include "vw_model.h"

namespace tqr::viewer {

namespace {

bool border_code(const std::string& c) {
    if (c.size() != 4 && c.size() != 6) return false;
    for (char ch : c)
        if (ch != '0' && ch != '1') return false;
    return true;
}

bool border_line(const std::string& line) {
    for (const std::string& c : split_commas(line)) {
        const std::string t = trim(c);
        if (t != "@" && !border_code(t)) return false;
    }
    return true;
}

struct Reader {
    const std::string& name;
    const std::vector<std::string>& lines;
    Template* t;
    void note(int line_no, const std::string& text) { t->notes.push_back(at_line(name, line_no) + text); }
};

void read_text(Reader& r) {
    Template& t = *r.t;
    int n = 0;
    const int present = static_cast<int>(r.lines.size()) - 2;
    if (!parse_int(r.lines[1], &n) || n < 0 || n > 1000) {
        r.note(2, "行数が正しくありません「" + line_text(r.lines[1]) + "」");
        n = present;
    }
    t.lines.assign(n, std::string());
    for (int i = 0; i < n && i < present; ++i) t.lines[i] = r.lines[i + 2];
    if (present > n) r.note(n + 3, "宣言された行数を超える行は表示しません");
}

std::vector<std::string> codes(Reader& r, int line_no, bool border) {
    std::vector<std::string> out;
    for (const std::string& raw : split_commas(r.lines[line_no - 1])) {
        std::string c = trim(raw);
        const bool ok = c == "@" || (border ? border_code(c) : (c == "1" || c == "2" || c == "3"));
        if (!ok) {
            r.note(line_no, (border ? "罫線の指定が正しくありません「" : "配置の指定が正しくありません「") +
                                line_text(c) + "」");
            c = border ? "0000" : "2";
        }
        out.push_back(c);
    }
    return out;
}

void read_table(Reader& r) {
    Template& t = *r.t;
    t.table = true;
    const int size = static_cast<int>(r.lines.size());
    const auto head = split_commas(r.lines[1]);
    int v[4] = {0, 0, 0, 0};
    bool ok = head.size() == 3 || head.size() == 4;
    for (size_t i = 0; ok && i < head.size(); ++i) ok = parse_int(head[i], &v[i]);
    if (!ok || v[0] < 0 || v[0] > 1000 || v[1] < 0) {
        r.note(2, "表の行数・列数が正しくありません「" + line_text(r.lines[1]) + "」");
        v[0] = size > 3 ? (size - 3) / 3 : 0;
        v[1] = -1;
    }
    t.rows = v[0];
    t.group = v[2];
    t.flag = v[3];
    if (size < 3) {
        r.note(3, "列幅の行がありません");
    } else {
        for (const std::string& w : split_commas(r.lines[2])) {
            int width = 0;
            if (!parse_int(w, &width) || width < 0 || width > 200) {
                r.note(3, "列幅が正しくありません「" + line_text(w) + "」");
                width = 0;
            }
            t.widths.push_back(width);
        }
    }
    const int nw = static_cast<int>(t.widths.size());
    t.columns = v[1] < 0 ? nw : v[1];
    if (t.columns > nw) {
        r.note(2, "表示列数が列幅の数を超えています");
        t.columns = nw;
    }
    bool short_noted = false;
    for (int row = 0; row < t.rows; ++row) {
        TableRow tr;
        const int first = 4 + 3 * row;  // line number of the align line
        if (first + 2 <= size) {
            tr.align = codes(r, first, false);
            tr.cells = split_commas(r.lines[first]);
            tr.border = codes(r, first + 2, true);
        } else if (!short_noted) {
            r.note(first, "表の行が足りません");
            short_noted = true;
        }
        t.table_rows.push_back(tr);
    }
    int next = 3 + 3 * t.rows;  // index of the first line after the rows
    if (next < size && t.rows > 0 && border_line(r.lines[next])) {
        auto extra = codes(r, next + 1, true);
        auto& last = t.table_rows.back().border;
        for (size_t c = 0; c < extra.size() && c < last.size(); ++c) {
            std::string& b = last[c];
            const std::string& e = extra[c];
            if (b == "@" || e == "@") continue;
            // Compare the four rules (the diagonals stay with the row).
            for (int k = 0; k < 4; ++k)
                if (e[e.size() - 4 + k] == '1') b[b.size() - 4 + k] = '1';
        }
        ++next;
    }
    // A writer may list rows for the largest case and declare only the rows
    // this run fills: whole rows past the declared ones (align, cells and
    // border lines, then perhaps a closing border) are not shown.
    while (next + 2 < size && !border_line(r.lines[next]) && border_line(r.lines[next + 2])) next += 3;
    if (next < size && next + 1 == size && border_line(r.lines[next])) ++next;
    if (next < size) r.note(next + 1, "表の行のあとに余分な行があります");
}

}  // namespace

Template read_pfm(const std::string& folder, const std::string& name) {
    Template t;
    t.name = name;
    std::vector<std::string> lines;
    if (read_report_lines(folder, name, &lines) != FileRead::Ok) return t;
    t.found = true;
    if (lines.size() < 2) {
        t.notes.push_back(at_line(name, static_cast<int>(lines.size()) + 1) + "行数の行がありません");
        return t;
    }
    Reader r{name, lines, &t};
    if (lines[1].find(',') != std::string::npos) read_table(r);
    else read_text(r);
    return t;
}

}  // namespace tqr::viewer
