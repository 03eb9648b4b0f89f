#include "kui_lines.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

KuiLines::KuiLines(const char* file, const char* routine) : file_(file), routine_(routine) {
    fp_ = eng_fopen(file, "rt");
    if (fp_ == nullptr) fail("がオープンできません");
}

KuiLines::~KuiLines() {
    if (fp_ != nullptr) std::fclose(fp_);
}

void KuiLines::fail(const char* what) {
    // err_stop ends the process without unwinding: close the catalogue here.
    if (fp_ != nullptr) std::fclose(fp_);
    fp_ = nullptr;
    std::string msg = "ファイル[" + file_ + "]" + what + " (" + routine_ + ")";
    err_stop(msg.c_str());
}

void KuiLines::next() {
    // read_line leaves the buffer as it was at the end of the file; an empty
    // buffer (or the "$" line it last skipped) therefore means no line came.
    line_[0] = '\0';
    read_line(line_, fp_);
    if (line_[0] == '\0' || line_[0] == '$') fail("のデータが途中で終わっています");
    cut_nl(line_, LINE_LEN);
}

int KuiLines::integer() {
    get_token(line_, tok_);
    // atoi's value, without its undefined behaviour beyond the int range.
    errno = 0;
    long v = std::strtol(tok_, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double KuiLines::real() {
    get_token(line_, tok_);
    return std::atof(tok_);
}

std::string KuiLines::text() {
    get_token(line_, tok_);
    return tok_;
}

int KuiLines::count() {
    int n = integer();
    if (n < 0) fail("の個数が正しくありません");
    return n;
}
