/*
 * Reads result files one line at a time and one value at a time, and ends the run on the first
 * fault. A reader opens the file, fetches a line with sik_next, takes its values in order and
 * finishes with sik_done. SikIn carries the state between these calls: the open file, the current
 * line, the last token and the line and field numbers the messages quote. The value readers work
 * on the line already fetched, so sik_next must come before them.
 */
#include "sik_in.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "rep_kernel.h"

namespace {

// Does not close the file itself: callers with an open file call sik_close first, while sik_open
// comes here with none.
[[noreturn]] void sik_fail(const SikIn& in, const char* what) {
    std::string msg = std::string("報告書作成用ファイル(") + in.file + ")" + what;
    err_stop(msg.c_str());
}

[[noreturn]] void sik_bad_value(SikIn& in) {
    // A value missing from a last line without its line end: the file was cut.
    const bool cut = in.tok[0] == '\0' && std::feof(in.fp);
    // The end-of-file test above must precede this close, which clears in.fp.
    sik_close(in);
    if (cut) sik_fail(in, "が途中で終わっています。");
    const std::string msg = "報告書作成用ファイル" + bad_value_text(in.file, in.line_no, in.field_no, in.tok);
    err_stop(msg.c_str());
}

// The next token of the current line, counted.
void sik_token(SikIn& in) {
    get_token(in.line, in.tok);
    ++in.field_no;
}

}  // namespace

const char* folder_text() { return "がファイルではなくフォルダです。"; }

std::string extra_value_text(int line_no, int field_no, const char* tok) {
    // At most 40 bytes of the token are quoted, so a long damaged value cannot swamp the message.
    const std::string t(tok, cp932_cut(tok, 40));
    // Fields count from 1, so an extra value at field 4 is reported on a line of 3 values.
    return "の " + std::to_string(line_no) + " 行目の " + std::to_string(field_no) + " 番目の値 [" + t +
           "] は余分です（この行の値は " + std::to_string(field_no - 1) + " 個）。";
}

std::string extra_line_text(int line_no, int last_line_no) {
    return "の " + std::to_string(line_no) + " 行目は余分な行です（" + std::to_string(last_line_no) +
           " 行目で終わるはずです）。";
}

void sik_open(SikIn& in, const char* file) {
    in.file = file;
    in.fp = eng_fopen(file, "rt");
    if (in.fp == nullptr) sik_fail(in, errno == EISDIR ? folder_text() : "が見つかりません。");
}

void sik_close(SikIn& in) {
    if (in.fp != nullptr) std::fclose(in.fp);
    in.fp = nullptr;
}

void sik_done(SikIn& in, bool nothing_after) {
    // Kept before the loop because fetch_line moves in.line_no on: with 4 lines used and a data
    // line at 6, the message names both.
    const int last = in.line_no;
    for (;;) {
        const LineFetch got = fetch_line(in.fp, in.line, LINE_LEN, in.line_no);
        if (got == LineFetch::end) break;
        // Without nothing_after a data line is passed over, and the loop still runs to the end to
        // find a cut or damaged line.
        if (got == LineFetch::data && nothing_after) {
            sik_close(in);
            sik_fail(in, extra_line_text(in.line_no, last).c_str());
        }
        if (got == LineFetch::cut) {
            sik_close(in);
            sik_fail(in, cut_text(in.line_no).c_str());
        }
        if (got == LineFetch::damaged) {
            sik_close(in);
            const std::string what = "の " + std::to_string(in.line_no) + " 行目が壊れています。";
            sik_fail(in, what.c_str());
        }
    }
    sik_close(in);
}

void sik_next(SikIn& in) {
    const LineFetch got = fetch_line(in.fp, in.line, LINE_LEN, in.line_no);
    // Restarts the field count, so the first value taken from the new line is field 1.
    in.field_no = 0;
    if (got == LineFetch::end) {
        sik_close(in);
        sik_fail(in, "が途中で終わっています。");
    }
    if (got == LineFetch::cut) {
        sik_close(in);
        sik_fail(in, cut_text(in.line_no).c_str());
    }
    if (got == LineFetch::damaged) {
        sik_close(in);
        const std::string what = "の " + std::to_string(in.line_no) + " 行目が壊れています。";
        sik_fail(in, what.c_str());
    }
}

void sik_end(SikIn& in) {
    if (!sik_more(in)) return;
    // Takes the surplus value so that the message can quote it with its field number.
    sik_token(in);
    sik_close(in);
    sik_fail(in, extra_value_text(in.line_no, in.field_no, in.tok).c_str());
}

bool sik_more(const SikIn& in) {
    // Scans from the start of in.line, so it relies on get_token having removed the values already
    // taken.
    for (const char* p = in.line; *p != '\0'; ++p)
        if (*p != ' ' && *p != '\n') return true;
    return false;
}

std::string sik_text_line(SikIn& in, size_t max_bytes) {
    sik_next(in);
    const char* p = in.line;
    // Only a blank directly before "$" goes: " $A" becomes "$A", while " A" keeps its blank.
    if (p[0] == ' ' && p[1] == '$') ++p;
    return std::string(p, cp932_cut(p, max_bytes));
}

int sik_i(SikIn& in) {
    sik_token(in);
    int v = 0;
    if (!tok_int(in.tok, v)) sik_bad_value(in);
    return v;
}

namespace {

double sik_bounded(SikIn& in, double bound) {
    sik_token(in);
    double v = 0.0;
    // "nan", "inf" and "0x1F" convert, but no writer of the engine prints them.
    if (!tok_real(in.tok, v)) sik_bad_value(in);
    // The bound applies to both signs, and a value exactly on it is accepted.
    if (std::fabs(v) > bound) {
        sik_close(in);
        const std::string msg =
            "報告書作成用ファイル" + out_of_bound_text(in.file, in.line_no, in.field_no, in.tok, bound);
        err_stop(msg.c_str());
    }
    return v;
}

}  // namespace

double sik_d(SikIn& in) { return sik_bounded(in, RES_REAL_MAX); }

double sik_m(SikIn& in) { return sik_bounded(in, RES_LEVEL_MAX); }

std::string sik_s(SikIn& in, size_t max_bytes) {
    sik_token(in);
    return std::string(in.tok, cp932_cut(in.tok, max_bytes));
}

int sik_count(SikIn& in, const char* what, int n, int max, int min) {
    // Both limits are allowed; with min 0 and max 3, a count of 3 passes and 4 stops the run.
    if (n < min || n > max) {
        sik_close(in);
        std::string msg = std::string("報告書作成用ファイル(") + in.file + ")の" + what + "の数 " + std::to_string(n) +
                          " が範囲外です（" + std::to_string(min) + " 以上 " + std::to_string(max) + " 以下）";
        err_stop(msg.c_str());
    }
    return n;
}

int sik_code(SikIn& in, const char* what, int lo, int hi) {
    // Text that is no integer already stops in sik_i, so only the range is left to test.
    const int v = sik_i(in);
    if (v < lo || v > hi) {
        sik_close(in);
        const std::string msg = std::string("報告書作成用ファイル(") + in.file + ")の " + std::to_string(in.line_no) +
                                " 行目の" + what + " " + std::to_string(v) + " が範囲外です（" + std::to_string(lo) +
                                " 以上 " + std::to_string(hi) + " 以下）";
        err_stop(msg.c_str());
    }
    return v;
}
