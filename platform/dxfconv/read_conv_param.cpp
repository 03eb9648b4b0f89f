#include <strings.h>

#include <string>
#include <vector>

#include "dxfconv.h"
#include "tqr_text.h"

namespace dxfconv {
namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

[[noreturn]] void bad_line(const std::string& name, int line, const char* what) {
    throw ConvError("DXF変換パラメータファイル(" + name + ")の" + std::to_string(line) + "行目が正しくありません。" +
                    what);
}

// The converter reads and writes files of its own folder only: a name with
// a folder part ("/", or the backslash of the original platform) or a ".."
// could reach outside it. The file is CP932, where the backslash byte is
// also the second byte of some kanji, so the name is walked character by
// character.
bool bare_name(const std::string& s) {
    if (s == "." || s.find("..") != std::string::npos) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
            ++i;  // the second byte of a two-byte character
        } else if (c == '/' || c == '\\') {
            return false;
        }
    }
    return true;
}

// A name is CP932 text like every name of the system: bytes that are no
// CP932 character (or a control byte) would name some other file, or none
// that the user could find again.
bool cp932_name(const std::string& s) {
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7F) return false;
    }
    try {
        tqr::text::cp932_to_utf8(s);
    } catch (const tqr::text::EncodingError&) {
        return false;
    }
    return true;
}

}  // namespace

ConvParam read_conv_param(const std::string& name) {
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(name, &lines)) {
        throw ConvError("DXF変換パラメータファイル(" + name + ")が見つかりません。");
    }
    // Four lines: plot file, DXF file, X offset, Y offset; blank lines may
    // follow, nothing else.
    for (auto& l : lines) l = trim(l);
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.size() < 4) bad_line(name, static_cast<int>(lines.size()) + 1, "(行が足りません)");
    if (lines.size() > 4) bad_line(name, 5, "(余分な行があります)");

    ConvParam p;
    p.plot_name = lines[0];
    p.dxf_name = lines[1];
    if (p.plot_name.empty()) bad_line(name, 1, "(ファイル名がありません)");
    if (p.dxf_name.empty()) bad_line(name, 2, "(ファイル名がありません)");
    if (!cp932_name(p.plot_name)) bad_line(name, 1, "(ファイル名に Shift-JIS の文字でないバイトがあります)");
    if (!cp932_name(p.dxf_name)) bad_line(name, 2, "(ファイル名に Shift-JIS の文字でないバイトがあります)");
    if (!bare_name(p.plot_name)) bad_line(name, 1, "(フォルダーを含まないファイル名を指定してください)");
    if (!bare_name(p.dxf_name)) bad_line(name, 2, "(フォルダーを含まないファイル名を指定してください)");
    // Converting onto the plot file itself would lose the only copy of it.
    if (::strcasecmp(p.plot_name.c_str(), p.dxf_name.c_str()) == 0) bad_line(name, 2, "(入力と同じファイルです)");
    if (!parse_number(lines[2], &p.x_offset)) bad_line(name, 3, "(数値ではありません)");
    if (!parse_number(lines[3], &p.y_offset)) bad_line(name, 4, "(数値ではありません)");
    return p;
}

}  // namespace dxfconv
