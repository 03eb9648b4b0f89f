/*
 * Reads a text result file line by line and hands out its values by position, stopping the run at
 * the first line or value that breaks a rule. next() must load a line before values are taken from
 * it; token() then takes them one by one off line_, whose remainder more() and end() inspect. Once
 * the file is open, failures go through stop(), which closes it before the message.
 */
#include "kuihan_in.h"

#include "sik_in.h"

#include <cerrno>
#include <cmath>
#include <cstring>

KuiIn::KuiIn(const char* name, const char* missing) : fp_(eng_fopen(name, "rt")), name_(name) {
    // A folder under this name is told apart first, since the next test would report it as
    // missing.
    if (fp_ == nullptr && errno == EISDIR) err_stop(("報告書作成用ファイル(" + name_ + ")" + folder_text()).c_str());
    if (fp_ == nullptr) err_stop(missing);
}

KuiIn::~KuiIn() {
    if (fp_ != nullptr) std::fclose(fp_);
}

void KuiIn::stop(const std::string& msg) {
    std::fclose(fp_);
    // Cleared so that the destructor, if it still runs, does not close the file a second time.
    fp_ = nullptr;
    err_stop(msg.c_str());
}

void KuiIn::bad(const char* what, long value, long lo, long hi) {
    stop("報告書作成用ファイル(" + name_ + ")の" + what + " " + std::to_string(value) + " が範囲外です（" +
         std::to_string(lo) + " 以上 " + std::to_string(hi) + " 以下）");
}

void KuiIn::next() {
    const LineFetch got = fetch_line(fp_, line_, KUI_LINE_LEN, line_no_);
    // Places count per line, so the first value taken is field 1.
    field_no_ = 0;
    if (got == LineFetch::end) stop("報告書作成用ファイル(" + name_ + ")が途中で終わっています。");
    if (got == LineFetch::cut) stop("報告書作成用ファイル(" + name_ + ")" + cut_text(line_no_));
    if (got == LineFetch::damaged)
        stop("報告書作成用ファイル(" + name_ + ")の " + std::to_string(line_no_) + " 行目が壊れています。");
}

void KuiIn::done(bool nothing_after) {
    // Kept because fetch_line advances line_no_ and the extra-line message needs both numbers.
    const int last = line_no_;
    for (;;) {
        const LineFetch got = fetch_line(fp_, line_, KUI_LINE_LEN, line_no_);
        if (got == LineFetch::end) return;
        if (got == LineFetch::data && nothing_after)
            stop("報告書作成用ファイル(" + name_ + ")" + extra_line_text(line_no_, last));
        if (got == LineFetch::cut) stop("報告書作成用ファイル(" + name_ + ")" + cut_text(line_no_));
        if (got == LineFetch::damaged)
            stop("報告書作成用ファイル(" + name_ + ")の " + std::to_string(line_no_) + " 行目が壊れています。");
    }
}

void KuiIn::end() {
    for (const char* p = line_; *p != '\0'; ++p) {
        if (*p == ' ' || *p == '\n' || *p == '\r') continue;
        // Takes the extra value only so that the message can quote it: after three values taken,
        // it is field 4.
        token();
        stop("報告書作成用ファイル(" + name_ + ")" + extra_value_text(line_no_, field_no_, tok_));
    }
}

bool KuiIn::more() const {
    for (const char* p = line_; *p != '\0'; ++p)
        if (*p != ' ' && *p != '\n' && *p != '\r') return true;
    return false;
}

void KuiIn::skip(int n) {
    for (int k = 0; k < n; ++k) next();
}

void KuiIn::token() {
    get_token(line_, tok_);
    ++field_no_;
}

void KuiIn::bad_value() {
    // A value missing from a last line without its line end: the file was cut.
    if (tok_[0] == '\0' && std::feof(fp_)) stop("報告書作成用ファイル(" + name_ + ")が途中で終わっています。");
    stop("報告書作成用ファイル" + bad_value_text(name_.c_str(), line_no_, field_no_, tok_));
}

int KuiIn::code(const char* what, int lo, int hi) {
    const int v = i();
    if (v < lo || v > hi)
        stop("報告書作成用ファイル(" + name_ + ")の " + std::to_string(line_no_) + " 行目の" + what + " " +
             std::to_string(v) + " が範囲外です（" + std::to_string(lo) + " 以上 " + std::to_string(hi) + " 以下）");
    return v;
}

int KuiIn::i() {
    token();
    int v = 0;
    if (!tok_int(tok_, v)) bad_value();
    return v;
}

double KuiIn::bounded(double bound) {
    token();
    double v = 0.0;
    // "nan", "inf" and "0x1F" convert, but no result of the engine is one.
    if (!tok_real(tok_, v)) bad_value();
    // The bound itself is accepted, with either sign.
    if (std::fabs(v) > bound)
        stop("報告書作成用ファイル" + out_of_bound_text(name_.c_str(), line_no_, field_no_, tok_, bound));
    return v;
}

double KuiIn::r() { return bounded(RES_REAL_MAX); }

double KuiIn::m() { return bounded(RES_LEVEL_MAX); }

// A missing name gives an empty string, where a missing number stops the run.
std::string KuiIn::name() {
    token();
    return std::string(tok_, cp932_cut(tok_, KUI_NM_LEN));
}

int KuiIn::count(const char* what, int hi) {
    const int v = i();
    // Zero is a valid count; the message gives no line number, unlike that of code().
    if (v < 0 || v > hi) bad(what, v, 0, hi);
    return v;
}

// "kba", 2, "hh", 5 gives "kba[02].hh[05]"; text beyond 63 bytes is dropped.
std::string kui_arr_name(const char* rec, int c, const char* field, int r) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s[%02d].%s[%02d]", rec, c, field, r);
    return buf;
}
