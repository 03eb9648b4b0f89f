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
    // Converting onto the plot file itself would lose the only copy of it.
    if (::strcasecmp(p.plot_name.c_str(), p.dxf_name.c_str()) == 0) bad_line(name, 2, "(入力と同じファイルです)");
    if (!parse_number(lines[2], &p.x_offset)) bad_line(name, 3, "(数値ではありません)");
    if (!parse_number(lines[3], &p.y_offset)) bad_line(name, 4, "(数値ではありません)");
    return p;
}

}  // namespace dxfconv
