// Reader of "kui_nami.sik": the wave force on the piles, one record per wave
// case and pile row that stands in the water and takes the drag, or whose
// case says why it takes none.
#include <cstdio>

#include "Run_set.h"
#include "Kui_nami_record.h"
#include "eng_shell.h"
#include "report.h"
#include "sik_in.h"
#include "tqr_text.h"

namespace {

// One record's lines, field by field in the table's order and form.
KuiNami read_record(SikIn& in) {
    KuiNami k;
    int line = -1;
    // The late fields come all or none: a line that ends before the first
    // is a file of an earlier run, one that holds some of them is damaged.
    bool late_seen = false, late_absent = false;
    for (const Kui_nami_field& f : KUI_NAMI_FIELDS) {
        if (f.line != line) {
            if (line >= 0) sik_end(in);
            sik_next(in);
            line = f.line;
        }
        if (f.late) {
            if (!late_seen) late_absent = !sik_more(in);
            late_seen = true;
            if (late_absent) continue;
        }
        switch (f.kind) {
        case Nami_kind::code: k.*f.code = sik_code(in, f.what, f.lo, f.hi); break;
        case Nami_kind::real: k.*f.value = sik_d(in); break;
        case Nami_kind::length: k.*f.value = sik_m(in); break;
        }
    }
    sik_end(in);
    return k;
}

}  // namespace

void read_kui_nami(Report& rp) {
    rp.kui_nami.clear();
    // A result set of the older version, written before the engine gave
    // the piles their wave force, has no such file: its pages show none.
    // Only a folder every reader takes for that version's set is read so;
    // in any other the calculation always writes the file, so its absence
    // is a lost result and stops the run like every other. Any other
    // failure to open it stops the run too.
    if (tqr::text::find_name(KUI_NAMI_FILE).empty()) {
        if (Run_set::Read_as_older(".")) return;
        err_stop("報告書作成用ファイル(KUI_NAMI.SIK)が見つかりません。");
    }
    SikIn in;
    sik_open(in, KUI_NAMI_FILE);
    sik_next(in);
    const int n = sik_count(in, KUI_NAMI_WHAT, sik_i(in), KUI_NAMI_MAX);
    sik_end(in);
    for (int i = 0; i < n; ++i) rp.kui_nami.push_back(read_record(in));
    sik_done(in, true);
}
