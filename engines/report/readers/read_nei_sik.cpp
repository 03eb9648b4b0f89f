#include <cmath>
#include <string>

#include "nei_rec.h"
#include "rep_kernel.h"
#include "sik_in.h"

namespace {

[[noreturn]] void nei_fail(SikIn& in, const std::string& what) {
    sik_close(in);
    const std::string msg = std::string("報告書作成用ファイル(") + in.file + ")" + what;
    err_stop(msg.c_str());
}

// The next data line; the end of the file inside a record names the line
// that is missing.
void nei_next(SikIn& in) {
    const LineFetch got = fetch_line(in.fp, in.line, LINE_LEN, in.line_no);
    in.field_no = 0;
    if (got == LineFetch::end)
        nei_fail(in, "が " + std::to_string(in.line_no + 1) + " 行目の前で終わっています。");
    if (got == LineFetch::cut) nei_fail(in, cut_text(in.line_no));
    if (got == LineFetch::damaged) nei_fail(in, "の " + std::to_string(in.line_no) + " 行目が壊れています。");
}

// A count of the file: not negative.
int nei_count(SikIn& in) {
    const int n = sik_i(in);
    if (n < 0) {
        sik_close(in);
        const std::string msg = "報告書作成用ファイル" + bad_value_text(in.file, in.line_no, in.field_no, in.tok);
        err_stop(msg.c_str());
    }
    return n;
}

// No value of these records comes near the bound of any real of a result
// file (E is some 2e8 kN/m2, rep_kernel.h); a larger one is damage, and its
// products would overflow the pages.
double nei_d(SikIn& in) { return sik_d(in); }

NeiRec read_record(SikIn& in) {
    NeiRec r;
    nei_next(in);
    r.nm = in.line;  // the tide name, whole
    nei_next(in);
    r.kind = sik_i(in);
    r.side = sik_i(in);
    r.kui = sik_i(in);
    r.lv = nei_d(in);  // the joint position after it is not used here
    nei_next(in);
    const int n = nei_count(in);
    r.l0 = nei_d(in);
    r.lreq = nei_d(in);
    r.d = nei_d(in);
    r.x = nei_d(in);
    r.e = nei_d(in);
    r.khm = nei_d(in);
    r.beta = nei_d(in);
    // The calculation ends the line with " 1" when the soil never reaches
    // the rule; no other value may stand there.
    if (sik_more(in)) r.short_of_x = sik_code(in, "根入れ長の未到達", 1, 1) == 1;
    for (int i = 0; i < n; ++i) {
        nei_next(in);
        NeiLayer l;
        l.li = nei_d(in);
        l.khi = nei_d(in);
        l.ii = nei_d(in);
        l.bi = nei_d(in);
        l.sbl = nei_d(in);
        r.layer.push_back(l);
    }
    return r;
}

}  // namespace

void read_nei_sik(const char* file, int kui_hon, NeiTable& t) {
    t = NeiTable{};
    if (kui_hon < 1) return;  // no pile rows: no record could be taken
    SikIn in;
    in.file = file;
    in.fp = eng_fopen(file, "rt");
    if (in.fp == nullptr) return;  // no records of this kind in this run

    nei_next(in);
    const int cases = nei_count(in);
    // Records are added as they are read: a damaged count ends the file
    // early and is reported, never allocated.
    for (int c = 0; c < cases; ++c) {
        std::vector<NeiRec> rows;
        for (int p = 0; p < kui_hon; ++p) rows.push_back(read_record(in));
        t.rec.push_back(std::move(rows));
    }
    char rest[LINE_LEN];
    int line_no = in.line_no;
    if (fetch_line(in.fp, rest, LINE_LEN, line_no) != LineFetch::end)
        nei_fail(in, "の " + std::to_string(line_no) + " 行目が 1 行目の記録数 " + std::to_string(cases) +
                         " より後にあります。");
    sik_close(in);
    t.has = true;
    select_nei_cases(t);
}

void select_nei_cases(NeiTable& t) {
    for (int p = 0; p < SIK_ROWS; ++p) {
        double best = 0.0;
        t.sel[p] = -1;
        for (size_t c = 0; c < t.rec.size(); ++c) {
            if (p >= static_cast<int>(t.rec[c].size())) continue;
            const NeiRec& r = t.rec[c][p];
            // A pile the soil never holds to the rule governs any other.
            const bool short_now = t.sel[p] >= 0 && t.rec[static_cast<size_t>(t.sel[p])][p].short_of_x;
            const bool better = r.short_of_x != short_now ? r.short_of_x : r.lreq > best;
            if (better && (r.short_of_x || r.lreq > 0.0)) {
                best = r.lreq;
                t.sel[p] = static_cast<int>(c);
            }
        }
    }
}
