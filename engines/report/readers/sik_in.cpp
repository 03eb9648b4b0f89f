#include "sik_in.h"

#include <cmath>
#include <cstring>

#include "rep_kernel.h"

namespace {

[[noreturn]] void sik_fail(const SikIn& in, const char* what) {
    std::string msg = std::string("報告書作成用ファイル(") + in.file + ")" + what;
    err_stop(msg.c_str());
}

// The rest of a line longer than the buffer: left on the stream it would be
// taken for the next line.
void drop_rest(std::FILE* fp) {
    int ch;
    while ((ch = std::fgetc(fp)) != EOF && ch != '\n') {
    }
}

}  // namespace

void sik_open(SikIn& in, const char* file) {
    in.file = file;
    in.fp = eng_fopen(file, "rt");
    if (in.fp == nullptr) sik_fail(in, "が見つかりません。");
}

void sik_close(SikIn& in) {
    if (in.fp != nullptr) std::fclose(in.fp);
    in.fp = nullptr;
}

void sik_next(SikIn& in) {
    in.line[0] = '\0';
    read_line(in.line, in.fp);
    // At the end of the file the buffer keeps nothing or a "$" line.
    if (in.line[0] == '\0' || in.line[0] == '$') {
        sik_close(in);
        sik_fail(in, "が途中で終わっています。");
    }
    if (std::strchr(in.line, '\n') == nullptr) drop_rest(in.fp);
    cut_nl(in.line, LINE_LEN);
}

std::string sik_text_line(SikIn& in, size_t max_bytes) {
    sik_next(in);
    const char* p = in.line;
    if (p[0] == ' ' && p[1] == '$') ++p;
    return std::string(p, cp932_cut(p, max_bytes));
}

int sik_i(SikIn& in) {
    get_token(in.line, in.tok);
    return to_int(in.tok);
}

double sik_d(SikIn& in) {
    get_token(in.line, in.tok);
    double v = to_real(in.tok);
    // "nan" and "inf" convert, but no writer of the engine prints them.
    if (!std::isfinite(v)) {
        sik_close(in);
        sik_fail(in, "の数値が正しくありません。");
    }
    return v;
}

std::string sik_s(SikIn& in, size_t max_bytes) {
    get_token(in.line, in.tok);
    return std::string(in.tok, cp932_cut(in.tok, max_bytes));
}

int sik_count(SikIn& in, const char* what, int n, int max, int min) {
    if (n < min || n > max) {
        sik_close(in);
        std::string msg = std::string("報告書作成用ファイル(") + in.file + ")の" + what + "の数 " + std::to_string(n) +
                          " が範囲外です（" + std::to_string(min) + " 以上 " + std::to_string(max) + " 以下）";
        err_stop(msg.c_str());
    }
    return n;
}
