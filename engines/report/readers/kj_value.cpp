// Values of the pile-head load files: a short line reads 0 for the values
// it lacks; a value that is there must be a well-formed number.
#include <cmath>
#include <string>

#include "kj_max.h"
#include "rep_kernel.h"

namespace {

[[noreturn]] void bad_value(SikIn& in) {
    sik_close(in);
    const std::string msg = "報告書作成用ファイル" + bad_value_text(in.file, in.line_no, in.field_no, in.tok);
    err_stop(msg.c_str());
}

// The next token, false when the line has no more.
bool next_token(SikIn& in) {
    get_token(in.line, in.tok);
    ++in.field_no;
    return in.tok[0] != '\0';
}

}  // namespace

int kj_int(SikIn& in) {
    int v = 0;
    if (next_token(in) && !tok_int(in.tok, v)) bad_value(in);
    return v;
}

double kj_real(SikIn& in) {
    double v = 0.0;
    if (next_token(in) && !tok_real(in.tok, v)) bad_value(in);
    if (std::fabs(v) > RES_REAL_MAX) {
        sik_close(in);
        const std::string msg =
            "報告書作成用ファイル" + out_of_bound_text(in.file, in.line_no, in.field_no, in.tok, RES_REAL_MAX);
        err_stop(msg.c_str());
    }
    return v;
}
