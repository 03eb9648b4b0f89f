// Reader of the design values at the pile heads, KJ_MAX.DAT.
#include <string>

#include "kj_max.h"
#include "rep_kernel.h"

KjMax read_kj_max() {
    SikIn in;
    sik_open(in, "KJ_MAX.DAT");
    KjMax m;
    for (auto& line : m.v) {
        sik_next(in);
        for (double& v : line) v = kj_real(in);
    }
    // The engine writes the four lines and nothing after them.
    char rest[LINE_LEN];
    int line_no = in.line_no;
    if (fetch_line(in.fp, rest, LINE_LEN, line_no) != LineFetch::end) {
        sik_close(in);
        const std::string msg = std::string("報告書作成用ファイル(") + in.file + ")の " + std::to_string(line_no) +
                                " 行目が 4 行目より後にあります。";
        err_stop(msg.c_str());
    }
    sik_close(in);
    return m;
}
