/*
 * Keeps settings in an INI text file that is handled as a list of lines. Nothing is held between
 * calls: a lookup reads the file again, finds the section's lines, and unescapes and converts each
 * entry. A save reads the same list, changes or adds one entry and writes the whole list back, so
 * lines it does not understand pass through it. The escaping and unescaping functions are pairs
 * and must be changed together, or saved texts no longer read back as they were.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Settings_store.h"
#include "tqr_text.h"
#include "gcc12_string_warnings.h"

namespace tqr::settings {
namespace {

// Application (and organisation) name of the settings.
constexpr const char* App_settings = "PXN_SI";

using Lines = std::vector<std::string>;

// A final line end makes no empty last line: "a\nb\n" gives two lines. SaveSetting relies on this,
// as it ends each line with "\n" and would otherwise lengthen the file at each save.
Lines read_file(const std::string& path) {
    Lines lines;
    std::string bytes;
    if (path.empty() || !tqr::text::read_bytes(path, &bytes)) return lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    // Without this return a blank text would reach substr with npos as its start, which throws.
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Section and key names: letters, digits, "_", "-" and "." stand as they
// are, "/" becomes "\", any other byte "%XX".
std::string escaped_key(const std::string& key) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a UTF-8 byte such as 0xC3 then gives the digits 12 and 3, "%C3",
    // where a negative char would index outside the table.
    for (unsigned char c : key) {
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                   c == '-' || c == '.') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// A "%" without two hexadecimal digits after it stays as it is, so "50%" reads as "50%" while
// "a%20b" gives "a b".
std::string unescaped_key(const std::string& key) {
    std::string out;
    for (size_t i = 0; i < key.size(); ++i) {
        if (key[i] == '\\') {
            out += '/';
        } else if (key[i] == '%' && i + 2 < key.size() && hex_value(key[i + 1]) >= 0 && hex_value(key[i + 2]) >= 0) {
            out += static_cast<char>(hex_value(key[i + 1]) * 16 + hex_value(key[i + 2]));
            i += 2;
        } else {
            out += key[i];
        }
    }
    return out;
}

// A text value (UTF-8) as QSettings writes it: "@" doubled at the start,
// controls, quotes and backslashes escaped, the whole quoted when it holds
// ";", "," or "=" or begins or ends with a blank.
std::string escaped_value(const std::string& v) {
    std::string out = !v.empty() && v[0] == '@' ? "@" : "";
    bool quotes = false, hex_follows = false;
    for (unsigned char c : v) {
        if (c == ';' || c == ',' || c == '=') quotes = true;
        // The reader takes as many digits after "\x" or "\0" as it finds, so a digit that follows
        // such an escape must be escaped too. Byte 0x01 before "a" becomes "\x01\x61"; a plain "a"
        // would be read as part of the number. The flag stays set here because this escape has the
        // same open end.
        if (hex_follows && hex_value(static_cast<char>(c)) >= 0) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
            continue;
        }
        hex_follows = false;
        switch (c) {
        case '\0': out += "\\0"; hex_follows = true; break;
        case '\a': out += "\\a"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\v': out += "\\v"; break;
        case '"':
        case '\\':
            out += '\\';
            out += static_cast<char>(c);
            break;
        default:
            if (c <= 0x1F) {
                static const char* hex = "0123456789abcdef";
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
                hex_follows = true;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    // The reader trims blanks before it looks at quotes, so a blank at either end survives only
    // inside them. Tabs need no test, being "\t" by now.
    if (quotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
    return out;
}

std::string unescaped_value(const std::string& raw) {
    const std::string v = trim(raw);
    std::string out;
    bool in_quotes = false;
    for (size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c == '"') {
            in_quotes = !in_quotes;
            continue;
        }
        // A backslash that ends the text has nothing to escape and is kept.
        if (c != '\\' || i + 1 >= v.size()) {
            out += c;
            continue;
        }
        const char e = v[++i];
        switch (e) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x': {
            int n = 0;
            while (i + 1 < v.size() && hex_value(v[i + 1]) >= 0) n = n * 16 + hex_value(v[++i]);
            out += static_cast<char>(n);
            break;
        }
        case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': {
            int n = e - '0';
            while (i + 1 < v.size() && v[i + 1] >= '0' && v[i + 1] <= '7') n = n * 8 + (v[++i] - '0');
            out += static_cast<char>(n);
            break;
        }
        default: out += e; break;  // \" \' \? \\ and the rest stand for themselves
        }
    }
    // Undoes the doubling by escaped_value: "@@home" gives "@home". This test comes before the
    // next one, so a saved text "@Invalid()", stored as "@@Invalid()", comes back as text, while
    // the bare form, a QSettings null value, reads as empty.
    if (out.rfind("@@", 0) == 0) return out.substr(1);
    if (out == "@Invalid()") return {};
    return out;
}

bool is_header(const std::string& line) { return !line.empty() && line[0] == '['; }

std::string header_name(const std::string& line) {
    const auto close = line.find(']');
    // For "[ab]" the bracket is at 3 and the name has 3 - 1 = 2 characters; without a bracket the
    // rest of the line is the name.
    return unescaped_key(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
}

// The key of a "key=value" line, unescaped; none for other lines.
std::optional<std::string> key_of(const std::string& line) {
    if (line.empty() || line[0] == ';' || line[0] == '#' || is_header(line)) return std::nullopt;
    // The first "=" ends the key, since escaped_key writes one inside a key as "%3D"; later ones
    // belong to the value.
    const auto eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return unescaped_key(trim(line.substr(0, eq)));
}

// The lines [first, last) of a section's entries; first == npos when absent.
struct Range {
    size_t first = std::string::npos, last = 0;
};

// The range ends at the next header of whatever name. With the lines "[A]", "x=1", "[B]", section
// A is [1, 2) and B is the empty but present [3, 3).
Range section_range(const Lines& lines, const std::string& section) {
    Range r;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!is_header(lines[i])) continue;
        if (r.first != std::string::npos) {
            r.last = i;
            return r;
        }
        if (header_name(lines[i]) == section) r.first = i + 1;
    }
    if (r.first != std::string::npos) r.last = lines.size();
    return r;
}

// The stored texts are UTF-8; the program's are CP932. A text that does not
// convert is not a setting of this program.
std::optional<std::string> to_cp932(const std::string& utf8) {
    try {
        return tqr::text::utf8_to_cp932(utf8);
    } catch (const tqr::text::EncodingError&) {
        return std::nullopt;
    }
}

}  // namespace

std::string Default_settings_file() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative path counts as unset; it would tie the file to the current folder.
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else if (home && home[0] == '/') {
        base = std::string(home) + "/.config";
    } else {
        return {};
    }
    return base + "/" + App_settings + "/" + App_settings + ".conf";
}

std::string Settings_store::GetSetting(const std::string& section, const std::string& key) const {
    for (const auto& [k, v] : GetAllSettings(section)) {
        if (k == key) return v;
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> Settings_store::GetAllSettings(const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> out;
    const Lines lines = read_file(path_);
    const Range r = section_range(lines, section);
    if (r.first == std::string::npos) return out;
    for (size_t i = r.first; i < r.last; ++i) {
        const auto key = key_of(lines[i]);
        if (!key) continue;
        // key_of gave a key, so the line has an "=" and find cannot fail here.
        const auto value = to_cp932(unescaped_value(lines[i].substr(lines[i].find('=') + 1)));
        const auto name = to_cp932(*key);
        if (value && name) out.emplace_back(*name, *value);
    }
    return out;
}

// All three texts are converted before the file is touched, so one that does not convert leaves it
// unchanged.
TQR_GCC12_STRING_WARNINGS_OFF
void Settings_store::SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
    if (path_.empty()) return;
    std::string utf8_section, utf8_key, utf8_value;
    try {
        utf8_section = tqr::text::cp932_to_utf8(section);
        utf8_key = tqr::text::cp932_to_utf8(key);
        utf8_value = tqr::text::cp932_to_utf8(value);
    } catch (const tqr::text::EncodingError&) {
        return;
    }
    Lines lines = read_file(path_);
    const std::string entry = escaped_key(utf8_key) + "=" + escaped_value(utf8_value);
    const Range r = section_range(lines, utf8_section);
    if (r.first == std::string::npos) {
        // One blank line sets a new section off from what precedes it, unless the file is empty or
        // already ends in one.
        if (!lines.empty() && !lines.back().empty()) lines.push_back("");
        lines.push_back("[" + escaped_key(utf8_section) + "]");
        lines.push_back(entry);
    } else {
        size_t insert_at = r.first;  // after the section's last entry: keys keep their creation order
        bool replaced = false;
        for (size_t i = r.first; i < r.last; ++i) {
            // Comments and blank lines have no key and so never match. The first match is
            // replaced, the same one GetSetting returns.
            if (key_of(lines[i]) == utf8_key) {
                lines[i] = entry;
                replaced = true;
                break;
            }
            // Blank lines do not move the place: in "[A]", "a=1", "", "[B]" a new key goes in at
            // 2, before the blank line that separates the sections.
            if (!trim(lines[i]).empty()) insert_at = i + 1;
        }
        if (!replaced) lines.insert(lines.begin() + static_cast<long>(insert_at), entry);
    }
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\n";
    std::error_code ec;
    // The folder may not exist before the first save. Its error is ignored because the write below
    // then fails as well.
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    std::string error;
    // A settings file that is a symbolic link stays one: this write follows it and replaces its
    // target.
    tqr::text::write_file_atomic(path_, bytes, &error);
}
TQR_GCC12_STRING_WARNINGS_ON

}  // namespace tqr::settings
