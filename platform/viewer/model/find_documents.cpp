// The report's files in the program folder: the document lists found by
// their name pattern, the templates and figures by the names the documents
// give, all without regard to case.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "tqr_text.h"
#include "vw_files.h"
#include "vw_model.h"

namespace tqr::viewer {

namespace {

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::vector<std::string> find_documents(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code fe;
        if (!e.is_regular_file(fe)) continue;
        const std::string name = e.path().filename().string();
        const std::string u = upper(name);
        if (u.size() > 7 && u.compare(0, 3, "CW_") == 0 && u.compare(u.size() - 4, 4, ".PDT") == 0)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = upper(a), ub = upper(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

std::string upper_name(const std::string& name) { return upper(name); }

bool bare_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

FileRead read_report_lines(const std::string& folder, const std::string& name, std::vector<std::string>* lines) {
    lines->clear();
    // A name from a document is a file of the program folder and nothing
    // else: a path in it is refused rather than followed.
    if (!bare_name(name)) return FileRead::BadName;
    const std::string path = text::find_name(folder + "/" + name);
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return FileRead::Missing;
    std::vector<std::string> all;
    if (!text::read_lines(path, &all)) return FileRead::Missing;
    for (std::string& line : all) {
        // An end-of-file mark, as a control character or written out as
        // "^Z", ends the file.
        const size_t eof = line.find('\x1a');
        if (eof != std::string::npos) {
            line.resize(eof);
            if (!line.empty()) lines->push_back(line);
            break;
        }
        size_t end = line.find_last_not_of(' ');
        if (end != std::string::npos && line.compare(0, end + 1, "^Z") == 0) break;
        lines->push_back(line);
    }
    return FileRead::Ok;
}

std::string line_text(const std::string& line) {
    // Shown in a note: long lines cut at a character boundary.
    std::string out;
    for (size_t i = 0; i < line.size();) {
        const int n = char_len(line, i);
        if (out.size() + n > 40) {
            out += "...";
            break;
        }
        out += line.substr(i, n);
        i += n;
    }
    return out;
}

std::string at_line(const std::string& name, int line_no) {
    return name + " " + std::to_string(line_no) + "行目: ";
}

bool parse_int(const std::string& token, int* value) {
    size_t b = token.find_first_not_of(' ');
    size_t e = token.find_last_not_of(' ');
    if (b == std::string::npos) return false;
    std::string t = token.substr(b, e - b + 1);
    size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    if (i >= t.size() || t.size() - i > 9) return false;
    for (size_t k = i; k < t.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
    *value = std::stoi(t);
    return true;
}

// A plain decimal number: sign, digits with at most one point, an optional
// exponent. strtod alone would also take "0x1F" (31), "inf" and "nan".
static bool decimal_text(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    }
    return i == t.size();
}

bool parse_number(std::string_view token, double* value) {
    if (!decimal_text(token)) return false;
    // from_chars reads a decimal exactly as strtod does in the "C" locale
    // (both round to the nearest double), only faster; a sign it does not
    // take ("+") or a value beyond its range goes to strtod.
    double v = 0;
    const auto quick = std::from_chars(token.data(), token.data() + token.size(), v);
    if (quick.ec != std::errc() || quick.ptr != token.data() + token.size()) {
        const std::string text(token);
        char* end = nullptr;
        v = std::strtod(text.c_str(), &end);
        if (end != text.c_str() + text.size()) return false;
    }
    if (v != v || v > 1e7 || v < -1e7) return false;
    *value = v;
    return true;
}

std::vector<std::string> split_blanks(const std::string& line) {
    std::vector<std::string> out;
    // A figure's command has up to eight: room for them at once.
    out.reserve(8);
    for (auto t = next_blank_token(line, 0); t.first < line.size(); t = next_blank_token(line, t.second))
        out.push_back(line.substr(t.first, t.second - t.first));
    return out;
}

std::pair<size_t, size_t> next_blank_token(const std::string& line, size_t i) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') j += char_len(line, j);
    return {i, j};
}

std::vector<std::string> split_commas(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0;; ) {
        if (i >= line.size()) {
            out.push_back(line.substr(start));
            break;
        }
        if (line[i] == ',') {
            out.push_back(line.substr(start, i - start));
            start = ++i;
            continue;
        }
        i += char_len(line, i);
    }
    return out;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

}  // namespace tqr::viewer
