// Reader of the load patterns of the pile-head design values, KJ_MAXP.DAT.
#include <cmath>
#include <string>

#include "kj_max.h"
#include "rep_kernel.h"

namespace {

// A sum and its terms as the file prints them, to three decimals each.
constexpr double KJ_HALF_UNIT = 0.0005;
// Two printings of the same design value read back alike.
constexpr double KJ_SAME = 1e-9;
// A partial load factor is never negative and far below this.
constexpr double KJ_FACTOR_MAX = 10.0;

[[noreturn]] void fail(SikIn& in, const std::string& what) {
    sik_close(in);
    const std::string msg = std::string("報告書作成用ファイル(") + in.file + ")の " + std::to_string(in.line_no) +
                            " 行目" + what;
    err_stop(msg.c_str());
}

// The sum of the printed terms, and how far their rounding may move it.
bool terms_give_sum(const KjOrigin& o) {
    double sum = 0.0, slack = KJ_HALF_UNIT;
    for (int t = 0; t < KJ_ORIGIN_TERMS; ++t) {
        sum += o.factor[t] * o.load[t];
        slack += (std::fabs(o.factor[t]) + std::fabs(o.load[t]) + KJ_HALF_UNIT) * KJ_HALF_UNIT;
    }
    return std::fabs(sum - o.value) <= slack;
}

void read_line(SikIn& in, int e, int n, int k, const KjMax& m, KjOrigin& o) {
    sik_next(in);
    const int place[3] = {e, n, k};
    for (int want : place) {
        if (sik_i(in) != want) fail(in, "の状態・杭・設計用値の番号が設計用値の並びと合いません。");
    }
    o.tide = sik_code(in, "潮位番号", 0, 3);
    o.side = sik_code(in, "作用方向番号", 0, 1);
    o.terms = sik_code(in, "項数", 0, KJ_ORIGIN_TERMS);
    for (int t = 0; t < KJ_ORIGIN_TERMS; ++t) {
        o.load[t] = sik_d(in);
        o.factor[t] = sik_d(in);
        if (o.factor[t] < 0.0 || o.factor[t] > KJ_FACTOR_MAX) fail(in, "の荷重係数が範囲外です（0 以上 10 以下）。");
    }
    o.value = sik_d(in);
    if (sik_more(in)) fail(in, "に 15 個より多くの値があります。");
    if (std::fabs(o.value - m.v[2 * e][4 * n + k]) > KJ_SAME) {
        fail(in, "の値が KJ_MAX.DAT の設計用値と合いません。");
    }
    for (int t = o.terms; t < KJ_ORIGIN_TERMS; ++t) {
        if (o.load[t] != 0.0 || o.factor[t] != 0.0) fail(in, "に項数より後の荷重があります。");
    }
    // A pattern may sum to 0 (its loads cancel); no pattern means no value.
    if (o.terms == 0 && o.value != 0.0) fail(in, "の項数と設計用値が合いません。");
    if (!terms_give_sum(o)) fail(in, "の荷重と荷重係数の和が設計用値になりません。");
}

}  // namespace

KjOrigins read_kj_origins(const KjMax& m) {
    SikIn in;
    sik_open(in, "KJ_MAXP.DAT");
    KjOrigins out;
    for (int e = 0; e < 2; ++e)
        for (int n = 0; n < 2; ++n)
            for (int k = 0; k < 4; ++k) read_line(in, e, n, k, m, out.o[e][n][k]);
    // The engine writes the sixteen lines and nothing after them.
    char rest[LINE_LEN];
    int line_no = in.line_no;
    if (fetch_line(in.fp, rest, LINE_LEN, line_no) != LineFetch::end) {
        in.line_no = line_no;
        fail(in, "が 16 行目より後にあります。");
    }
    sik_close(in);
    return out;
}
