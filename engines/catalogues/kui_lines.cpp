#include "eng_num.h"
#include "kui_lines.h"

#include <cstdio>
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
    // Lines beginning with "$" are headings; a file that ends before the
    // counts it announces is short.
    fld_ = 0;
    do {
        if (std::fgets(line_, LINE_LEN, fp_) == nullptr) fail("のデータが途中で終わっています");
        ++lno_;
    } while (line_[0] == '$');
    // A line longer than the buffer would have its rest taken for the next
    // line; the installed catalogues have none.
    if (std::strchr(line_, '\n') == nullptr && !std::feof(fp_)) fail_at("が長すぎます");
    cut_nl(line_, LINE_LEN);
}

void KuiLines::fail_at(const char* what) {
    char where[64];
    std::snprintf(where, sizeof where, "の %d 行目", lno_);
    std::string msg = where;
    if (fld_ > 0) {
        std::snprintf(where, sizeof where, "の %d 番目の値", fld_);
        msg += where;
        tok_[std::strcspn(tok_, "\r\n")] = '\0';
        msg += std::string(what) + " [" + tok_ + "]";
    } else {
        msg += what;
    }
    fail(msg.c_str());
}

int KuiLines::integer() {
    get_token(line_, tok_);
    ++fld_;
    int v = 0;
    if (!strict_int(tok_, v)) fail_at("が正しくありません");
    return v;
}

double KuiLines::real() {
    get_token(line_, tok_);
    ++fld_;
    double v = 0.0;
    if (!strict_real(tok_, v)) fail_at("が正しくありません");
    return v;
}

std::string KuiLines::text() {
    get_token(line_, tok_);
    ++fld_;
    return tok_;
}

int KuiLines::count() {
    int n = integer();
    if (n < 0) fail("の個数が正しくありません");
    return n;
}
