// Reader of "kui_nami.sik": the wave force on the piles, one record per wave
// case and pile row that stands in the water and takes the drag, or whose
// case says why it takes none.
#include <cstdio>

#include "Run_set.h"
#include "eng_shell.h"
#include "report.h"
#include "sik_in.h"
#include "tqr_text.h"

namespace {

// Records a run can hold: every wave case of the four tides, both rows.
constexpr int KUI_NAMI_MAX = 40;

}  // namespace

void read_kui_nami(Report& rp) {
    rp.kui_nami.clear();
    // A result set written before the engine gave the piles their wave
    // force has no such file: its pages show none. Such a set carries no
    // run's mark either; in a set of this version (marked) the calculation
    // always writes the file, so its absence is a lost result and stops the
    // run like every other. Any other failure to open it stops the run too.
    if (tqr::text::find_name("kui_nami.sik").empty()) {
        if (!Run_set::Read(".").present) return;
        err_stop("報告書作成用ファイル(KUI_NAMI.SIK)が見つかりません。");
    }
    SikIn in;
    sik_open(in, "kui_nami.sik");
    sik_next(in);
    const int n = sik_count(in, "杭に作用する波力", sik_i(in), KUI_NAMI_MAX);
    sik_end(in);
    for (int i = 0; i < n; ++i) {
        KuiNami k;
        sik_next(in);
        k.kase = sik_code(in, "荷重ケース", 0, KUI_NAMI_MAX - 1);
        k.row = sik_code(in, "杭列", 0, 1);
        k.phase = sik_code(in, "位相", 1, 2);
        k.h_sec = sik_code(in, "杭種", 0, 1);
        // A run before the cases without their own drag were recorded ends
        // the line here: a formula case loaded from the plate bottom.
        if (sik_more(in)) {
            k.src = sik_code(in, "波力の根拠", 0, 3);
            k.top_kind = sik_code(in, "作用範囲の上端", 0, 2);
        }
        sik_end(in);
        sik_next(in);
        k.H = sik_m(in);
        k.T = sik_d(in);
        k.L = sik_m(in);
        k.h = sik_m(in);
        k.swl = sik_m(in);
        k.k = sik_d(in);
        k.omega = sik_d(in);
        sik_end(in);
        sik_next(in);
        k.rho = sik_d(in);
        k.cd = sik_d(in);
        k.cm = sik_d(in);
        k.b = sik_m(in);
        k.top = sik_m(in);
        k.btm = sik_m(in);
        sik_end(in);
        sik_next(in);
        k.u1 = sik_d(in);
        k.u2 = sik_d(in);
        k.f1 = sik_d(in);
        k.f2 = sik_d(in);
        k.F = sik_d(in);
        k.zf = sik_m(in);
        sik_end(in);
        rp.kui_nami.push_back(k);
    }
    sik_done(in, true);
}
