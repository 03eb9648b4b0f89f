// The stress checks at every section of every pile row ("KUIHAN2.SIK"), and
// the merge of neighbouring sections of one cross-section into one segment.
#include <algorithm>
#include <cmath>

#include "kuihan_in.h"

namespace {

// Room of the section tables: ten load cases, or every case of the run.
constexpr int KH2_CASES = 10;

void read_section(KuiIn& in, Kh2Kui& k, Kh2Sec& s, int j) {
    in.next();
    in.i();
    s.n = in.r();
    s.m = in.r();
    s.l = k.l[j] = in.r();
    k.r[j] = in.r();
    s.lr = k.lr[j] = in.r();
    s.sba = in.r();
    s.sca = in.r();
    in.next();
    k.a[j] = in.r();
    k.z[j] = in.r();
    in.r();
    k.len[j] = in.r();
    s.sc = in.r();
    s.sbc = in.r();
    in.next();
    s.hi = in.r();
    s.st = in.r();
    s.sta_t = in.r();
    s.ss = in.r();
    in.next();
    for (int& v : s.ca_c) v = in.i();
    s.ca_k = in.r();
    in.next();
    s.ca_a = in.r();
    s.wcw = in.r();
    // A file of an earlier run names no flange.
    if (in.more()) {
        s.ltb_b = in.m();
        s.ltb_awac = in.r();
    }
    // ... nor the flange's lateral-torsional length, the protrusion and 1/beta.
    if (in.more()) {
        s.ax.ltb_l = in.m() * 100.0;
        s.ax.h = in.m();
        s.ax.depth = in.m();
    }
}

// Adjacent sections of one area become one segment: the lengths add up and,
// per case, the check of the section with the larger moment stands (the
// first on a tie).
void merge_sections(Kh2Kui& k) {
    if (k.n == 0) return;  // a row without sections stays without
    int w = 0;
    for (int j = 1; j < k.n; ++j) {
        if (std::fabs(k.a[w] - k.a[j]) >= 1e-6) {
            ++w;
            k.l[w] = k.l[j];
            k.r[w] = k.r[j];
            k.lr[w] = k.lr[j];
            k.a[w] = k.a[j];
            k.z[w] = k.z[j];
            k.len[w] = k.len[j];
            for (auto& sec : k.sec) sec[w] = sec[j];
        } else {
            k.len[w] += k.len[j];
            for (auto& sec : k.sec) {
                if (sec[j].m > sec[w].m) sec[w] = sec[j];
            }
        }
    }
    k.n = w + 1;
    for (auto* v : {&k.a, &k.z, &k.l, &k.r, &k.lr, &k.len}) v->resize(k.n);
    for (auto& sec : k.sec) sec.resize(k.n);
}

}  // namespace

void read_kuihan2_sik(Report& rp) {
    KuiIn in("KUIHAN2.SIK", "報告書作成用ファイル(KUIHAN2.SIK)が見つかりません");
    if (rp.kui_hon < 1 || rp.kui_hon > KUI_ROWS) in.bad("杭列数", rp.kui_hon, 1, KUI_ROWS);
    in.next();
    rp.kh2_sw = in.i();
    in.i();  // the loops run over the cases of the pile result file
    const int rows = in.i();
    if (rows < rp.kui_hon || rows > KUI_ROWS) in.bad("杭本数", rows, rp.kui_hon, KUI_ROWS);
    in.alloc(rp.kh2_kui, rows, "kh2_kui");
    const int cases = std::max(KH2_CASES, rp.n_case);
    for (Kh2Kui& k : rp.kh2_kui) {
        in.next();
        k.n = in.count("断面数", KUI_LIST_MAX);
        for (auto* v : {&k.a, &k.z, &k.l, &k.r, &k.lr, &k.len}) in.alloc(*v, k.n, "kh2_kui");
        in.alloc(k.sec, cases, "kh2_kui");
        for (auto& sec : k.sec) in.alloc(sec, k.n, "kh2_kui");
    }
    for (int c = 0; c < rp.n_case; ++c) {
        for (int r = 0; r < rp.kui_hon; ++r) {
            Kh2Kui& k = rp.kh2_kui[r];
            for (int j = 0; j < k.n; ++j) read_section(in, k, k.sec[c][j], j);
        }
    }
    in.done();
    for (int r = 0; r < rp.kui_hon; ++r) merge_sections(rp.kh2_kui[r]);
}
