// Reader of a report document list: title and date lines, then one command
// per body line. Every variant the report's writers produce is accepted (no
// "$E", value keys with a leading blank or one blank before the text, "$H"
// with trailing blanks, figure names at any column, "$R" counts with extra
// blanks); anything else becomes a note at its place.
#include <cctype>
#include <cstring>

#include "vw_files.h"
#include "vw_model.h"

namespace tqr::viewer {

namespace {

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

void note(Document* d, int line_no, const std::string& text, bool lacking = false) {
    Command c;
    c.kind = Command::Note;
    c.line = line_no;
    c.text = at_line(d->name, line_no) + text;
    c.lacking = lacking;
    d->commands.push_back(c);
}

void read_date(Document* d, const std::string& line) {
    d->date_line = line;
    d->date_ok = line.size() >= 24;
    for (int k = 0; k < 6 && d->date_ok; ++k) d->date_ok = parse_int(line.substr(4 * k, 4), &d->ymd[k]);
    if (d->date_ok) d->report_title = trim(line.substr(24));
}

// "NN  text", " N  text" or "NN text": the slot and its text.
bool value_line(const std::string& line, int* slot, std::string* text) {
    if (line.size() < 2 || !is_digit(line[1]) || !(is_digit(line[0]) || line[0] == ' ')) return false;
    if (line.size() > 2 && line[2] != ' ') return false;
    *slot = (line[0] == ' ' ? 0 : (line[0] - '0') * 10) + (line[1] - '0');
    if (line.size() <= 3) *text = "";
    else if (line[3] == ' ') *text = line.substr(4);
    else *text = line.substr(3);
    return true;
}

bool ends_with_pzk(const std::string& name) {
    return name.size() > 4 && upper_name(name.substr(name.size() - 4)) == ".PZK";
}

void read_place(Document* d, int line_no, const std::string& line) {
    Command c;
    c.kind = Command::Place;
    c.line = line_no;
    c.new_page = line[1] == '1';
    for (const std::string& tok : split_blanks(line.substr(2))) {
        if (ends_with_pzk(tok) || !c.templ.empty()) {
            if (c.figure.empty()) {
                c.figure = tok;
                continue;
            }
        } else if (c.templ.empty() && c.figure.empty()) {
            c.templ = tok;
            continue;
        }
        note(d, line_no, "余分な名前です「" + line_text(tok) + "」");
    }
    if (c.templ.empty() && c.figure.empty()) note(d, line_no, "様式も図形も指定されていません");
    d->commands.push_back(c);
}

// The command that value lines belong to: the last placing of a template.
Command* value_owner(Document* d) {
    for (auto it = d->commands.rbegin(); it != d->commands.rend(); ++it) {
        if (it->kind == Command::Place) return it->templ.empty() ? nullptr : &*it;
        if (it->kind == Command::HeadStart) return &*it;
    }
    return nullptr;
}

// The documents some writers end without "$E": the input check list, the
// other-forces chapter and the embedment summary of the sheet-pile methods
// ("CW_nnNIR.PDT"; of the pile methods too, as the name does not tell).
bool written_without_end(const std::string& name) {
    const std::string n = upper_name(name);
    if (n == "CW_00CHK.PDT" || n == "CW_05GAIP.PDT") return true;
    return n.size() == 12 && n.compare(0, 3, "CW_") == 0 && is_digit(n[3]) && is_digit(n[4]) &&
           n.compare(5, 7, "NIR.PDT") == 0;
}

}  // namespace

Document read_pdt(const std::string& folder, const std::string& name) {
    Document d;
    d.name = name;
    std::vector<std::string> lines;
    if (read_report_lines(folder, name, &lines) != FileRead::Ok) return d;
    d.found = true;
    if (lines.size() < 2) {
        note(&d, static_cast<int>(lines.size()) + 1, "表題行と日付行がありません");
        if (!lines.empty()) d.title = lines[0];
        return d;
    }
    d.title = lines[0];
    read_date(&d, lines[1]);
    if (!d.date_ok) note(&d, 2, "日付行が正しくありません「" + line_text(lines[1]) + "」");

    bool ended = false;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const int no = static_cast<int>(i) + 1;
        if (trim(line).empty()) continue;
        int slot = 0;
        std::string text;
        if (line[0] == '$' && line.size() >= 2) {
            const char k = line[1];
            const std::string rest = line.substr(2);
            if (k == 'E' && trim(rest).empty()) {
                ended = true;
                break;
            }
            if (k == 'M' || k == 'N') {
                const int top = k == 'M' ? 4 : 3;
                if (line.size() < 3 || !is_digit(line[2]) || line[2] - '0' > top ||
                    (line.size() > 3 && line[3] != ' ')) {
                    note(&d, no, "見出しの段階が正しくありません「" + line_text(line) + "」");
                    continue;
                }
                Command c;
                c.line = no;
                c.kind = k == 'M' ? Command::Head : Command::Caption;
                c.level = line[2] - '0';
                c.text = line.size() > 4 ? line.substr(4) : "";
                d.commands.push_back(c);
                continue;
            }
            if (k == '0' || k == '1') {
                read_place(&d, no, line);
                continue;
            }
            if (k == 'H') {
                const auto names = split_blanks(rest);
                Command c;
                c.line = no;
                c.kind = names.empty() ? Command::HeadEnd : Command::HeadStart;
                if (!names.empty()) c.templ = names[0];
                if (names.size() > 1) note(&d, no, "余分な名前です「" + line_text(names[1]) + "」");
                d.commands.push_back(c);
                continue;
            }
            if (k == 'R') {
                Command c;
                c.line = no;
                c.kind = Command::Keep;
                if (!parse_int(rest, &c.count) || c.count < 0) {
                    note(&d, no, "行数が正しくありません「" + line_text(line) + "」");
                    continue;
                }
                d.commands.push_back(c);
                continue;
            }
        } else if (value_line(line, &slot, &text)) {
            Command* owner = value_owner(&d);
            if (!owner) {
                note(&d, no, "値の行の前に様式がありません「" + line_text(line) + "」");
                continue;
            }
            owner->values[slot] = text;
            continue;
        }
        note(&d, no, "不明な行です「" + line_text(line) + "」");
    }
    // A document that should end with "$E" and does not was cut, and the
    // pages it shows are not all of it.
    if (!ended && !written_without_end(name))
        note(&d, static_cast<int>(lines.size()) + 1, "文書の終わり($E)がありません。文書が途中で切れています", true);
    return d;
}

}  // namespace tqr::viewer
