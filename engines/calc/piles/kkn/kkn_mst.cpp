#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cwdk.h"
#include "kkn.h"
#include "tqr_text.h"

namespace {

// Fields 0, 2, 3, 4, 6 and 7 of a data line.
constexpr int kFields = 8;
constexpr int kRead = 6;
struct Row {
    double v[kRead];
};

bool number(const char* s, double& v) {
    char* end = nullptr;
    errno = 0;
    v = std::strtod(s, &end);
    if (end == s || errno == ERANGE) return false;
    while (*end == ' ') ++end;
    return *end == '\0';
}

[[noreturn]] void fail(FILE* fp, const char* name, const char* what) {
    if (fp != nullptr) std::fclose(fp);
    err_stop((std::string(name) + what).c_str());
}

}  // namespace

int kkn_mst(int type, double x, double p[2], double m[2], double l[2], double y[2], double i[2],
            double l1[2]) {
    const char* name = type == KKN_C ? "CGATA.MST" : "SGATA.MST";
    FILE* fp = tqr::text::open(name, "rt");
    if (fp == nullptr) fail(nullptr, name, " がありません (kkn_mst)");

    char fields[kFields][MST_FIELD_LEN] = {};
    char texts[1][MST_TEXT_LEN] = {};
    Row a{}, b{};
    int rows = 0;
    bool found_b = false;
    for (;;) {
        const int st = get_mst_line(fp, fields, kFields, texts, 1);
        if (st < 0) break;
        if (st == 1) continue;
        Row r{};
        const int col[kRead] = {0, 2, 3, 4, 6, 7};
        for (int c = 0; c < kRead; ++c)
            if (!number(fields[col[c]], r.v[c])) fail(fp, name, " の数値が読めません (kkn_mst)");
        // Rows must fall strictly, or the bracketing pair is not a pair.
        if (rows > 0 && !(r.v[0] < a.v[0])) fail(fp, name, " の荷重が降順ではありません (kkn_mst)");
        if (r.v[0] < x) {
            b = r;
            found_b = true;
            break;
        }
        a = r;
        ++rows;
    }
    std::fclose(fp);
    if (rows == 0 && !found_b) err_stop((std::string(name) + " にデータがありません (kkn_mst)").c_str());
    // No row at or above the load: the load is beyond the largest of the table.
    if (rows == 0) err_stop((std::string("荷重が ") + name + " の範囲を超えています (kkn_mst)").c_str());
    // No row below it: the load is at or below the smallest of the table.
    if (!found_b) err_stop((std::string("荷重が ") + name + " の範囲より小さすぎます (kkn_mst)").c_str());

    double* out[kRead] = {p, m, l, y, i, l1};
    for (int c = 0; c < kRead; ++c) {
        out[c][0] = a.v[c];
        out[c][1] = b.v[c];
    }
    return 0;
}
