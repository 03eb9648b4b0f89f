// Strict reading of the result files the engines hand to each other: a value
// is taken only when its whole token is a well-formed, finite decimal number,
// because no writer of the chain ever prints anything else, and reading a
// damaged value as 0 would turn a damaged file into a silent wrong design.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "eng_num.h"
#include "rep_kernel.h"

// The engines' shared strict readers: the report readers take a token by the
// same rule as tqrcal's own reader.
bool tok_int(const char* tok, int& v) { return strict_int(tok, v); }

bool tok_real(const char* tok, double& v) { return strict_real(tok, v); }

LineFetch fetch_line(std::FILE* fp, char* buf, int len, int& line_no) {
    for (;;) {
        if (std::fgets(buf, len, fp) == nullptr) {
            buf[0] = '\0';
            return LineFetch::end;
        }
        ++line_no;
        const size_t n = std::strlen(buf);
        if (n == 0 || buf[n - 1] != '\n') {
            if (n + 1 < static_cast<size_t>(len)) {
                // Short of the buffer without a line end: a NUL byte that
                // hides the rest of the line, or the last line of the file.
                // Every writer of the chain ends its last line, so a last
                // line without its end is a cut file: "4861119.109" cut to
                // "486" would still read as a number.
                return std::feof(fp) ? LineFetch::cut : LineFetch::damaged;
            } else {
                // A full buffer: the rest would be taken for the next line,
                // and a number cut at the edge still reads as a number.
                const int ch = std::fgetc(fp);
                if (ch != EOF && ch != '\n') return LineFetch::damaged;
            }
        }
        if (buf[0] == '$') continue;
        buf[std::strcspn(buf, "\n")] = '\0';
        return LineFetch::data;
    }
}

std::string out_of_bound_text(const char* file, int line_no, int field_no, const char* tok, double bound) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", bound);
    const std::string t(tok, cp932_cut(tok, 40));
    return std::string("(") + file + ")の " + std::to_string(line_no) + " 行目の " + std::to_string(field_no) +
           " 番目の値 \"" + t + "\" が範囲外です（絶対値 " + b + " 以下）。";
}

std::string cut_text(int line_no) {
    return "が途中で終わっています。" + std::to_string(line_no) + " 行目に行の終わりがありません。";
}

std::string bad_value_text(const char* file, int line_no, int field_no, const char* tok) {
    std::string t(tok, cp932_cut(tok, 40));
    return std::string("(") + file + ")の " + std::to_string(line_no) + " 行目の " + std::to_string(field_no) +
           " 番目の値" + (t.empty() ? std::string("がありません。") : " \"" + t + "\" が正しくありません。");
}
