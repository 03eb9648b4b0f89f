// Reader of the sheet-pile embedment records "Y_NEIRE.SIK".
#include <string>

#include "eng_shell.h"
#include "rep_kernel.h"
#include "sik_in.h"
#include "y_neire.h"

namespace {

constexpr const char* File = "Y_NEIRE.SIK";

[[noreturn]] void y_fail(SikIn& in, const std::string& what) {
    sik_close(in);
    const std::string msg = std::string("報告書作成用ファイル(") + File + ")" + what;
    err_stop(msg.c_str());
}

// The records of one pile row in one corrosion state.
YNeire read_record(SikIn& in) {
    YNeire y;
    y.nm = sik_text_line(in, KUI_NM_LEN);
    sik_next(in);
    for (int& v : y.iv) v = sik_i(in);
    y.lv = sik_d(in);  // the joint position after it is not used here
    sik_next(in);
    // The layer rows of a record are bounded only by the file; the ceiling
    // keeps a damaged count from exhausting the memory.
    const int n = sik_count(in, "層", sik_i(in), KUI_LIST_MAX);
    for (double& v : y.head) v = sik_d(in);
    // The calculation ends the line with " 1" when the soil never reaches
    // X; no other value may stand there.
    if (sik_more(in)) y.short_of_x = sik_code(in, "根入れ長の未到達", 1, 1) == 1;
    y.layer.resize(static_cast<size_t>(n));
    for (YNeireLayer& l : y.layer) {
        sik_next(in);
        l.l = sik_d(in);
        l.kh = sik_d(in);
        l.inertia = sik_d(in);
        l.beta = sik_d(in);
        l.beta_l = sik_d(in);
    }
    return y;
}

}  // namespace

void read_y_neire(int kui_hon, int n_case, YNeireTable& t) {
    t = YNeireTable{};
    const int rows = kui_hon < 1 ? 1 : (kui_hon > KUI_ROWS ? KUI_ROWS : kui_hon);
    SikIn in;
    sik_open(in, File);
    sik_next(in);
    const int cases = sik_count(in, "ケース", sik_i(in), KUIHAN_CASE_MAX);
    // A missing case would print its lengths as zeros: a calculation fault
    // the report must not hide.
    if (cases < n_case)
        y_fail(in, "に荷重ケース " + std::to_string(n_case) + " 件分の記録がありません(" + std::to_string(cases) +
                       " 件)。");
    // The engine writes, per case and pile row, the record before corrosion
    // and then the one after it.
    t.rec.resize(static_cast<size_t>(cases));
    for (auto& c : t.rec)
        for (int r = 0; r < rows; ++r)
            for (auto& state : c) state[r] = read_record(in);
    char rest[LINE_LEN];
    int line_no = in.line_no;
    if (fetch_line(in.fp, rest, LINE_LEN, line_no) != LineFetch::end)
        y_fail(in, "の " + std::to_string(line_no) + " 行目が 1 行目のケース数 " + std::to_string(cases) +
                       " より後にあります。");
    sik_close(in);
}
