// "kui_nami.sik": the wave force on the piles, per wave case and pile row,
// with what it was computed from (or why the case has none), for the loads
// chapter of the report.
#include <cstdio>

#include "cwdk.h"
#include "eng_num.h"
#include "eng_shell.h"
#include "Kui_nami_record.h"
#include "kui_nami.h"
#include "p_cwall.h"

namespace {

// The record as the file holds it: levels as elevations, the force on the
// side of the plate's load.
Kui_nami_record record_of(const gaibu& g, const kui_nami& k) {
    Kui_nami_record r;
    r.kase = k.kase;
    r.row = k.row;
    r.phase = k.phase;
    r.h_sec = k.h_sec;
    r.src = k.src;
    r.top_kind = k.top_kind;
    r.H = k.H;
    r.T = k.T;
    r.L = k.L;
    r.h = k.h;
    r.swl = cnv_depth2(k.ht, g.ref_el);
    r.k = k.k;
    r.omega = k.omega;
    r.rho = k.rho;
    r.cd = k.cd;
    r.cm = k.cm;
    r.b = k.b;
    r.top = cnv_depth2(k.z1, g.ref_el);
    r.btm = cnv_depth2(k.z2, g.ref_el);
    r.u1 = k.u1;
    r.u2 = k.u2;
    r.f1 = k.f1;
    r.f2 = k.f2;
    r.F = k.F;
    r.zf = cnv_depth2(k.zf, g.ref_el);
    return r;
}

}  // namespace

void p_kui_nami(const gaibu& g, const std::vector<kui_nami>& nami) {
    std::FILE* fp = eng_fopen(KUI_NAMI_FILE, "wt");
    if (fp == nullptr) err_stop("ファイル[kui_nami.sik]をオープンできません");
    int n = 0;
    for (const kui_nami& k : nami) n += nami_shown(k) ? 1 : 0;
    sik_put(fp, "%s\n", KUI_NAMI_TITLE);
    sik_put(fp, "%d\n", n);
    for (const kui_nami& k : nami) {
        if (!nami_shown(k)) continue;
        put_kui_nami_record(record_of(g, k), [fp](const char* format, auto value) { sik_put(fp, format, value); });
    }
    close_result(fp, KUI_NAMI_FILE);
}
