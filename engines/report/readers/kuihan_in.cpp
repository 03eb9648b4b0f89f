#include "kuihan_in.h"

#include <cmath>
#include <cstring>

KuiIn::KuiIn(const char* name, const char* missing) : fp_(eng_fopen(name, "rt")), name_(name) {
    if (fp_ == nullptr) err_stop(missing);
}

KuiIn::~KuiIn() {
    if (fp_ != nullptr) std::fclose(fp_);
}

void KuiIn::stop(const std::string& msg) {
    std::fclose(fp_);
    fp_ = nullptr;
    err_stop(msg.c_str());
}

void KuiIn::bad(const char* what, long value, long lo, long hi) {
    stop("報告書作成用ファイル(" + name_ + ")の" + what + " " + std::to_string(value) + " が範囲外です（" +
         std::to_string(lo) + " 以上 " + std::to_string(hi) + " 以下）");
}

void KuiIn::next() {
    // read_line leaves the buffer as it was at the end of the file, so an
    // empty buffer (or a label line left in it) means there was no line.
    line_[0] = '\0';
    read_line(line_, fp_);
    if (line_[0] == '\0' || line_[0] == '$')
        stop("報告書作成用ファイル(" + name_ + ")が途中で終わっています。");
    cut_nl(line_, LINE_LEN);
}

void KuiIn::skip(int n) {
    for (int k = 0; k < n; ++k) next();
}

int KuiIn::i() {
    get_token(line_, tok_);
    return to_int(tok_);
}

double KuiIn::r() {
    get_token(line_, tok_);
    const double v = to_real(tok_);
    // "nan" and "inf" convert, but no result of the engine is one.
    if (!std::isfinite(v)) stop("報告書作成用ファイル(" + name_ + ")の数値が正しくありません。");
    return v;
}

std::string KuiIn::name() {
    get_token(line_, tok_);
    return std::string(tok_, cp932_cut(tok_, KUI_NM_LEN));
}

int KuiIn::count(const char* what, int hi) {
    const int v = i();
    if (v < 0 || v > hi) bad(what, v, 0, hi);
    return v;
}

std::string kui_arr_name(const char* rec, int c, const char* field, int r) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s[%02d].%s[%02d]", rec, c, field, r);
    return buf;
}
