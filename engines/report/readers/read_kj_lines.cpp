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

// The lines of one tide and side: piles 0 and 1, components 0 to 2 each.
constexpr int KJ_GROUP_LINES = 6;

// The lines must come as the engine writes them: in groups of one tide and
// side, each with its piles and components in order, the groups in
// increasing tide and side, at the tides and sides of the run.
void check_order(SikIn& in, const std::vector<KjLine>& lines, const std::vector<int>& line_nos,
                 const KjExpect& expect) {
    const int n = static_cast<int>(lines.size());
    if (n != expect.lines()) {
        fail(in, "の行数 " + std::to_string(n) + " が計算の検討ケースの " + std::to_string(expect.lines()) +
                     " 行と合いません。");
    }
    int prev_key = -1;
    bool first_side[4] = {};
    int second_sides = 0;
    for (int g = 0; g < n / KJ_GROUP_LINES; ++g) {
        const KjLine& head = lines[static_cast<size_t>(g) * KJ_GROUP_LINES];
        for (int j = 0; j < KJ_GROUP_LINES; ++j) {
            const size_t at = static_cast<size_t>(g) * KJ_GROUP_LINES + j;
            const KjLine& k = lines[at];
            const int key = k.tide * 2 + k.side;
            const bool in_place = k.tide == head.tide && k.side == head.side && k.pile == j / 3 && k.comp == j % 3;
            const bool new_group = j > 0 || key > prev_key;
            const bool listed = expect.tide[k.tide] && (k.side == 0 || expect.both_sides || expect.second_sides > 0);
            if (!in_place || !new_group || !listed) {
                fail(in, "の " + std::to_string(line_nos[at]) + " 行目の潮位・作用方向・杭・成分の番号が計算の" +
                             "検討ケースの並びと合いません。");
            }
        }
        prev_key = head.tide * 2 + head.side;
        if (head.side == 0) first_side[head.tide] = true;
        else ++second_sides;
    }
    bool all = true;
    for (int t = 0; t < 4; ++t) all = all && (!expect.tide[t] || first_side[t]);
    if (!all || (!expect.both_sides && second_sides != expect.second_sides)) {
        fail(in, "の潮位・作用方向の組が計算の検討ケースと合いません。");
    }
}

}  // namespace

int KjExpect::lines() const {
    int tides = 0;
    for (bool on : tide) tides += on ? 1 : 0;
    const int groups = both_sides ? 2 * tides : tides + second_sides;
    return groups * KJ_GROUP_LINES;
}

std::vector<KjLine> read_kj_lines(const char* file, const KjExpect& expect) {
    SikIn in;
    sik_open(in, file);
    std::vector<KjLine> lines;
    std::vector<int> line_nos;
    for (;;) {
        const LineFetch got = fetch_line(in.fp, in.line, LINE_LEN, in.line_no);
        in.field_no = 0;
        if (got == LineFetch::end) break;
        if (got == LineFetch::cut) fail(in, cut_text(in.line_no));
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
        line_nos.push_back(in.line_no);
    }
    // A folder in the file's place, or a read that failed, reads as an end.
    if (std::ferror(in.fp)) fail(in, "を読み込めません。");
    check_order(in, lines, line_nos, expect);
    sik_close(in);
    return lines;
}
