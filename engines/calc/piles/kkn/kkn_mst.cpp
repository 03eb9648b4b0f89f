#include <cmath>
#include <cstdio>
#include <string>

#include "cwdk.h"
#include "eng_num.h"
#include "kkn.h"
#include "tqr_text.h"

namespace {

// Fields 0, 2, 3, 4, 6 and 7 of a data line: decimal logarithms.
constexpr int kFields = 8;
constexpr int kRead = 6;
struct Row {
    double v[kRead];
};

// The tables step log P0 evenly; a row missing or doubled breaks the step,
// and the pair around the load would then not be neighbours of the table.
constexpr double STEP_TOL = 1e-6;
// A logarithm beyond this has no place in the tables; 10 to its power, and
// the sums of such powers, would overflow to inf.
constexpr double LOG_MAX = 100.0;

[[noreturn]] void fail(FILE* fp, const char* name, const char* what) {
    if (fp != nullptr) std::fclose(fp);
    err_stop((std::string(name) + what).c_str());
}

// " の N 行目<what>": the place of a damaged line in a message.
[[noreturn]] void fail_at(FILE* fp, const char* name, int line_no, const std::string& what) {
    fail(fp, name, (" の " + std::to_string(line_no) + " 行目" + what).c_str());
}

// Field k (from 0) of line line_no: a whole decimal number, finite, as the
// generator writes it. "0x1F", "nan", "inf" or a number with text after it
// is damage, never a value to read.
double number(FILE* fp, const char* name, int line_no, const char (*fields)[MST_FIELD_LEN], int k) {
    double v = 0.0;
    if (!strict_real(fields[k], v)) {
        fail_at(fp, name, line_no,
                "の " + std::to_string(k + 1) + " 番目の値が読めません [" + fields[k] + "]");
    }
    return v;
}

// The line reader takes a last line without its line feed for the end of
// the file, drops characters beyond a field's slot and leaves a field the
// line lacks as the previous line had it: on a damaged table each of these
// would give a wrong row silently. The table's lines are checked whole first.
void check_lines(FILE* fp, const char* name) {
    std::string line;
    int c;
    bool any = false;
    int line_no = 1;
    while ((c = std::fgetc(fp)) != EOF) {
        any = true;
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (line.size() >= LINE_LEN - 1) fail_at(fp, name, line_no, "が長すぎます");
        if (!line.empty() && line[0] != '#') {
            int fields = 1;
            std::size_t len = 0;
            for (char ch : line) {
                if (ch == ',') {
                    ++fields;
                    len = 0;
                } else if (++len > MST_FIELD_LEN - 1 || ch == '"') {
                    fail_at(fp, name, line_no, "の " + std::to_string(fields) + " 番目の値が読めません");
                }
            }
            if (fields != kFields) fail_at(fp, name, line_no, "の項目数が正しくありません");
        }
        line.clear();
        ++line_no;
    }
    if (any && !line.empty()) fail_at(fp, name, line_no, "で途中で終わっています");
}

}  // namespace

int kkn_mst(int type, double x, double p[2], double m[2], double l[2], double y[2], double i[2],
            double l1[2]) {
    const char* name = type == KKN_C ? "CGATA.MST" : "SGATA.MST";
    FILE* fp = tqr::text::open(name, "rt");
    if (fp == nullptr) fail(nullptr, name, " がありません");
    check_lines(fp, name);
    std::fclose(fp);
    fp = tqr::text::open(name, "rt");
    if (fp == nullptr) fail(nullptr, name, " がありません");

    char fields[kFields][MST_FIELD_LEN] = {};
    char texts[1][MST_TEXT_LEN] = {};
    Row a{}, b{};
    int rows = 0;
    int above = 0;  // rows at or above the load
    double prev = 0.0, first = 0.0, step = 0.0;
    bool found_b = false;
    int line_no = 0;
    // The whole table is read and checked, not only up to the bracketing
    // pair: a damaged table stops the run whatever the load.
    for (;;) {
        const int st = get_mst_line(fp, fields, kFields, texts, 1);
        if (st < 0) break;
        ++line_no;
        if (st == 1) continue;
        Row r{};
        const int col[kRead] = {0, 2, 3, 4, 6, 7};
        for (int c = 0; c < kRead; ++c) {
            r.v[c] = number(fp, name, line_no, fields, col[c]);
            if (std::fabs(r.v[c]) > LOG_MAX) {
                fail_at(fp, name, line_no,
                        "の " + std::to_string(col[c] + 1) + " 番目の値が範囲外です [" + fields[col[c]] + "]");
            }
        }
        // Rows must fall strictly, or the bracketing pair is not a pair.
        if (rows > 0 && !(r.v[0] < prev)) fail_at(fp, name, line_no, "の荷重が降順ではありません");
        prev = r.v[0];
        if (rows == 1) step = first - r.v[0];
        if (rows > 1 && std::fabs((first - r.v[0]) - rows * step) > STEP_TOL) {
            fail_at(fp, name, line_no, "の荷重の行が正しくありません");
        }
        if (rows == 0) first = r.v[0];
        ++rows;
        if (found_b) continue;
        if (r.v[0] < x) {
            b = r;
            found_b = true;
        } else {
            a = r;
            ++above;
        }
    }
    std::fclose(fp);
    if (rows == 0) err_stop((std::string(name) + " にデータがありません").c_str());
    // No row at or above the load: the load is beyond the largest of the table.
    if (above == 0) err_stop((std::string("荷重が ") + name + " の範囲を超えています").c_str());
    // No row below it: the load is at or below the smallest of the table.
    if (!found_b) err_stop((std::string("荷重が ") + name + " の範囲より小さすぎます").c_str());

    double* out[kRead] = {p, m, l, y, i, l1};
    for (int c = 0; c < kRead; ++c) {
        out[c][0] = a.v[c];
        out[c][1] = b.v[c];
    }
    return 0;
}
