#include <string>
#include <vector>

#include "dxfconv.h"
#include "tqr_text.h"

namespace dxfconv {
namespace {

// Pens become layers "PEN1" ... and colour numbers, which go up to 255.
constexpr int PEN_MAX = 255;

struct LineReader {
    const std::string& file;
    int line_no;

    [[noreturn]] void fail(const std::string& what) const {
        throw ConvError("プロットファイル(" + file + ")の" + std::to_string(line_no) + "行目が正しくありません。(" +
                        what + ")");
    }
};

std::vector<std::string> split_commas(const std::string& s, size_t max_fields) {
    std::vector<std::string> out;
    size_t start = 0;
    while (out.size() + 1 < max_fields) {
        size_t comma = s.find(',', start);
        if (comma == std::string::npos) break;
        out.push_back(s.substr(start, comma - start));
        start = comma + 1;
    }
    out.push_back(s.substr(start));
    return out;
}

double number(const LineReader& r, const std::string& field) {
    double v;
    if (!parse_number(field, &v)) r.fail("数値ではない項目 \"" + field + "\"");
    return v;
}

int integer(const LineReader& r, const std::string& field) {
    int v;
    if (!parse_int(field, &v)) r.fail("整数ではない項目 \"" + field + "\"");
    return v;
}

int pen(const LineReader& r, const std::string& field) {
    int p = integer(r, field);
    if (p < 1 || p > PEN_MAX) r.fail("ペン番号 " + field + " は 1 から 255 の範囲外");
    return p;
}

std::vector<std::string> fields(const LineReader& r, const std::string& body, size_t count) {
    auto f = split_commas(body, count + 1);
    if (f.size() != count) r.fail("項目の数が " + std::to_string(count) + " ではない");
    return f;
}

// "DL" X1,Y1,X2,Y2,style,style,pen,1
PlotLine read_dl(const LineReader& r, const std::string& body) {
    auto f = fields(r, body, 8);
    PlotLine l;
    l.x1 = number(r, f[0]);
    l.y1 = number(r, f[1]);
    l.x2 = number(r, f[2]);
    l.y2 = number(r, f[3]);
    double a = number(r, f[4]), b = number(r, f[5]);
    if (!line_style_of(a, b, &l.style)) r.fail("線種 " + f[4] + "," + f[5] + " は未対応");
    l.pen = pen(r, f[6]);
    integer(r, f[7]);
    return l;
}

// "VJ" X,Y,height,width,angle,pen, then the text to the end of the line.
PlotText read_vj(const LineReader& r, const std::string& body) {
    auto f = split_commas(body, 7);
    if (f.size() != 7) r.fail("文字の前の項目が 6 個ない");
    PlotText t;
    t.x = number(r, f[0]);
    t.y = number(r, f[1]);
    t.height = number(r, f[2]);
    t.width = number(r, f[3]);
    t.angle = number(r, f[4]);
    t.pen = pen(r, f[5]);
    if (t.height <= 0 || t.width <= 0) r.fail("文字の高さと幅は正の値");
    t.text = f[6];
    // A control byte would break the DXF's line structure; it can never be
    // the second byte of a CP932 character, so a byte test is enough.
    for (unsigned char c : t.text) {
        if (c < 0x20 || c == 0x7F) r.fail("文字に制御コードがある");
    }
    try {
        tqr::text::cp932_to_utf8(t.text);
    } catch (const tqr::text::EncodingError&) {
        r.fail("文字が Shift-JIS ではない");
    }
    return t;
}

// "PS" and "PL" carry three numbers that only a pen plotter used.
void read_constants(const LineReader& r, const std::string& body) {
    for (const auto& f : fields(r, body, 3)) number(r, f);
}

}  // namespace

Plot read_plot(const std::string& name) {
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(name, &lines)) throw ConvError("プロットファイル(" + name + ")が見つかりません。");

    // "PS" opens the plot and "PL" closes it: a file without its "PL" was
    // cut short and is refused rather than drawn in part.
    Plot plot;
    bool started = false, ended = false;
    int last = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& s = lines[i];
        LineReader r{name, static_cast<int>(i) + 1};
        // The plot writer writes no blank line: one is a damaged file.
        if (s.find_first_not_of(" \t") == std::string::npos) r.fail("空行がある");
        last = r.line_no;
        std::string cmd = s.substr(0, 2), body = s.size() > 2 ? s.substr(2) : std::string();
        if (ended) r.fail("PL の後に行がある");
        if (!started) {
            if (cmd != "PS") r.fail("PS で始まっていない");
            read_constants(r, body);
            started = true;
        } else if (cmd == "PS") {
            r.fail("PS が二度ある");
        } else if (cmd == "DL") {
            plot.items.emplace_back(read_dl(r, body));
        } else if (cmd == "VJ") {
            plot.items.emplace_back(read_vj(r, body));
        } else if (cmd == "PL") {
            read_constants(r, body);
            ended = true;
        } else {
            r.fail("未知の命令 \"" + cmd + "\"");
        }
    }
    if (!started) LineReader{name, 1}.fail("PS で始まっていない");
    if (!ended) LineReader{name, last + 1}.fail("PL で終わっていない");
    return plot;
}

}  // namespace dxfconv
