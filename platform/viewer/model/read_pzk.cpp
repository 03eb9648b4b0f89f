// Reader of a figure: name line, size line (layout code and height in
// lines), then one command per line in drawing order. Labels ("#"), empty
// lines and a repeated size line between groups of commands are passed
// over; a command that cannot be drawn becomes a note and the rest of the
// figure is still drawn.
#include <cctype>
#include <cmath>
#include <string_view>

#include "vw_files.h"
#include "vw_model.h"

namespace tqr::viewer {

namespace {

constexpr double PI = 3.14159265358979323846;

struct Reader {
    const std::string& name;
    Figure* f;
    void note(int line_no, const std::string& text) { f->notes.push_back(at_line(name, line_no) + text); }
};

bool size_line(const std::vector<std::string>& tok, int* code, int* lines) {
    return tok.size() == 2 && parse_int(tok[0], code) && parse_int(tok[1], lines);
}

// The blank-separated tokens of a command line, as split_blanks takes
// them, without a copy of each: the first MAX_TOKENS of them and how many
// there are. A figure has a command on each of its many lines.
constexpr size_t MAX_TOKENS = 8;
struct Tokens {
    std::string_view at[MAX_TOKENS];
    size_t count = 0;
};

Tokens tokens_of(const std::string& line) {
    Tokens t;
    for (auto k = next_blank_token(line, 0); k.first < line.size(); k = next_blank_token(line, k.second)) {
        if (t.count < MAX_TOKENS) t.at[t.count] = std::string_view(line).substr(k.first, k.second - k.first);
        ++t.count;
    }
    return t;
}

// The command letter of a token, without regard to case; 0 for any other token.
char command_of(std::string_view token) {
    if (token.size() != 1) return 0;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
    return c == 'L' || c == 'K' || c == 'Y' || c == 'P' || c == 'A' ? c : 0;
}

// A figure text: "\U" raises and "\D" lowers the one character after it.
void add_text(Figure* f, const double v[6], const std::string& text) {
    const double x0 = v[0], y0 = v[1], w = v[2], h = v[3], a = v[4];
    const double c = std::cos(a * PI / 180), s = std::sin(a * PI / 180);
    double adv = 0;
    TextItem run;
    auto flush = [&]() {
        if (!run.text.empty()) f->items.push_back(run);
        run.text.clear();
    };
    int shift = 0;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'D')) {
            shift = text[i + 1] == 'U' ? 1 : -1;
            i += 2;
            continue;
        }
        const int n = char_len(text, i);
        const std::string ch = text.substr(i, n);
        i += n;
        if (ch == " " || shift != run.shift) flush();
        if (ch != " ") {
            if (run.text.empty()) {
                run.x = x0 + adv * c;
                run.y = y0 - adv * s;
                run.cw = w;
                run.ch = h;
                run.angle = a;
                run.pen = static_cast<int>(v[5]);
                run.shift = shift;
            }
            run.text += ch;
        }
        adv += n == 2 ? w : w / 2;
        if (shift != 0) {
            flush();
            shift = 0;
        }
    }
    flush();
}

void add_arc(Reader& r, int no, const double v[7]) {
    const double rad = std::hypot(v[0] - v[2], v[1] - v[3]);
    if (rad <= 0) {
        r.note(no, "円弧の半径が 0 です");
        return;
    }
    ArcItem a;
    a.cx = v[2];
    a.cy = v[3];
    a.r = rad;
    // Angles as seen on the sheet, whose y runs downward.
    a.start = std::atan2(-(v[1] - v[3]), v[0] - v[2]) * 180 / PI;
    const double end = std::atan2(-(v[5] - v[3]), v[4] - v[2]) * 180 / PI;
    double sweep = std::fmod(end - a.start, 360.0);
    if (sweep <= 1e-9) sweep += 360;
    a.sweep = sweep;
    a.pen = static_cast<int>(v[6]);
    r.f->items.push_back(a);
}

}  // namespace

Figure read_pzk(const std::string& folder, const std::string& name) {
    Figure f;
    f.name = name;
    std::vector<std::string> lines;
    if (read_report_lines(folder, name, &lines) != FileRead::Ok) return f;
    f.found = true;
    Reader r{name, &f};
    size_t first = 2;
    if (lines.size() < 2 || !size_line(split_blanks(lines[1]), &f.code, &f.lines) || f.lines < 0 ||
        f.lines > 1000) {
        // Without its size line the figure takes no lines of its own; a
        // command standing in its place is still drawn.
        r.note(2, "大きさの行が正しくありません");
        f.code = FIG_BELOW;
        f.lines = 0;
        first = 1;
    } else if (f.code != FIG_BELOW && f.code != FIG_OVER) {
        r.note(2, "配置の区分が正しくありません「" + line_text(lines[1]) + "」");
        f.code = FIG_BELOW;
    }
    for (size_t i = first; i < lines.size(); ++i) {
        const int no = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        const Tokens tok = tokens_of(line);
        if (tok.count == 0 || tok.at[0][0] == '#') continue;
        int code = 0, n = 0;
        if (tok.count == 2 && size_line({std::string(tok.at[0]), std::string(tok.at[1])}, &code, &n) &&
            (code == FIG_BELOW || code == FIG_OVER))
            continue;
        const char cmd = command_of(tok.at[0]);
        size_t need = cmd == 'L' ? 6 : cmd == 'K' ? 6 : cmd == 'Y' ? 7 : cmd == 'P' ? 7 : cmd == 'A' ? 4 : 0;
        if (need == 0) {
            r.note(no, "不明な命令です「" + line_text(line) + "」");
            continue;
        }
        double v[7] = {0, 0, 0, 0, 0, 0, 0};
        bool ok = tok.count >= need + 1;
        for (size_t k = 0; ok && k < need; ++k) ok = parse_number(tok.at[k + 1], &v[k]);
        if (cmd == 'K') {
            // The text line belongs to the command even when its numbers are bad.
            if (i + 1 >= lines.size()) {
                r.note(no, "文字の行がありません");
                break;
            }
            const std::string& text = lines[++i];
            if (!ok) {
                r.note(no, "数値が正しくありません「" + line_text(line) + "」");
                continue;
            }
            add_text(&f, v, text);
            continue;
        }
        if (!ok) {
            r.note(no, "数値が正しくありません「" + line_text(line) + "」");
            continue;
        }
        if (cmd == 'L') {
            f.items.push_back(LineItem{v[0], v[1], v[2], v[3], static_cast<int>(v[4]), static_cast<int>(v[5])});
        } else if (cmd == 'Y') {
            f.items.push_back(ArrowItem{v[0], v[1], v[2], v[3], v[4], v[5], static_cast<int>(v[6])});
        } else if (cmd == 'P') {
            add_arc(r, no, v);
        } else if (v[2] <= 0) {
            r.note(no, "円の半径が正しくありません「" + line_text(line) + "」");
        } else {
            f.items.push_back(CircleItem{v[0], v[1], v[2], static_cast<int>(v[3])});
        }
    }
    return f;
}

}  // namespace tqr::viewer
