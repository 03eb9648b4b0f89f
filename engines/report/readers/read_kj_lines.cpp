// Reader of a pile-head load-pattern file (KJ_MAXA.DAT or KJ_MAXB.DAT).
#include <string>

#include "kj_max.h"
#include "rep_kernel.h"

namespace {

[[noreturn]] void fail(SikIn& in, const std::string& what) {
    sik_close(in);
    const std::string msg = std::string("報告書作成用ファイル(") + in.file + ")" + what;
    err_stop(msg.c_str());
}

// The indexes choose the tables and their slots.
int index_of(SikIn& in, const char* what, int hi) {
    const int v = kj_int(in);
    if (v < 0 || v > hi) {
        fail(in, "の " + std::to_string(in.line_no) + " 行目の" + what + " " + std::to_string(v) +
                     " が範囲外です（0 以上 " + std::to_string(hi) + " 以下）");
    }
    return v;
}

}  // namespace

std::vector<KjLine> read_kj_lines(const char* file) {
    SikIn in;
    sik_open(in, file);
    std::vector<KjLine> lines;
    for (;;) {
        const LineFetch got = fetch_line(in.fp, in.line, LINE_LEN, in.line_no);
        in.field_no = 0;
        if (got == LineFetch::end) break;
        if (got == LineFetch::damaged) fail(in, "の " + std::to_string(in.line_no) + " 行目が壊れています。");
        if (static_cast<int>(lines.size()) == KJ_LINE_MAX) {
            fail(in, "の行数が " + std::to_string(KJ_LINE_MAX) + " を超えています。");
        }
        KjLine k;
        k.tide = index_of(in, "潮位番号", 3);
        k.side = index_of(in, "作用方向番号", 1);
        k.pile = index_of(in, "杭番号", 1);
        k.comp = index_of(in, "成分番号", 2);
        for (double& r : k.r) r = kj_real(in);
        lines.push_back(k);
    }
    sik_close(in);
    return lines;
}
