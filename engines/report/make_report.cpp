// Run step of tqrprn: the run header, the grade-name switch, the result
// readers, the report constants, then every writer in the fixed order.
#include <cstdio>
#include <cstring>

#include "eng_shell.h"
#include "report.h"

void make_report() {
    Report rp;
    make_report(rp);
}

void make_report(Report& rp) {
    // The calculation's results of one whole commit, never a set that a
    // stopped calculation left half new.
    eng_require_committed({"*.sik", "*.qqq", "KJ_*.DAT"}, {}, "計算結果ファイル");
    read_cal_data(rp.head);
    read_timedate(rp.head);
    read_hko_name(rp);
    read_cwall_sik(rp);
    read_p_gairyk(rp);
    if (rp.kozo_sw == 0 && (rp.kei_sw == 0 || rp.kei_sw == 1)) read_kui_nami(rp);
    set_kou_nm(rp);
    rp.w0 = 10.1;  // the same for both design standards
    rp.es = 2.0;
    for (const ReportStep& step : report_steps()) {
        if (!step.when(rp)) continue;
        if (step.run != nullptr) {
            step.run(rp);
        } else {
            step_hook(step.hook);
        }
    }
}

void read_hko_name(Report& rp) {
    // An installed file: without it the grade names of H-section piles are
    // unknown, so its absence stops the run like any missing input.
    rp.hko_sw = read_hko_sw(63);
}

void set_kou_nm(Report& rp) {
    if (rp.kozo_sw != 0) {
        rp.kou_nm400 = "SKY400";
        rp.kou_nm490 = "SKY490";
    } else if (rp.hkui_sw == 0) {
        rp.kou_nm400 = "SKK400";
        rp.kou_nm490 = "SKK490";
    } else if (rp.hko_sw == 0) {
        rp.kou_nm400 = "SHK400M";
        rp.kou_nm490 = "SHK490M";
    } else {
        rp.kou_nm400 = "SS400";
        rp.kou_nm490 = "SS490";
    }
}

void step_hook(int) {}
