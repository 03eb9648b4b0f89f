// Hand-filled records of the limit-state curtain-wall chapter: the
// curtain-wall record of a side, the serviceability records written with
// the calculation engine's writer, and the document read back.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cw_genkai.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace cwd_test {

using report_test::InFolder;
using report_test::read_cp932_lines;
using Lines = std::vector<std::string>;

// The governing case at H.W.L with the crest acting; every value is
// distinct so that a value in the wrong slot shows.
inline CwKg record() {
    CwKg c;
    c.nm = "H.W.L";
    c.lv = 1.8;
    c.phase = 0;
    c.jisin = 1;
    c.pw_u = 50.0, c.gf_u = 1.2, c.p_u = 60.0;
    c.h_cm = 40.0, c.gam = 24.0, c.kh = 0.2, c.p1_e = 1.92, c.p2_e = 12.34, c.gf_e = 1.0, c.p_e = 14.26;
    c.pw_s = 40.0, c.gf_s = 1.0, c.p_s = 40.0;
    c.l_cw = 2.5;
    c.md[0] = 187.5, c.vd[0] = 150.0, c.md[1] = 44.5, c.vd[1] = 35.6, c.md[2] = 125.0, c.vd[2] = 100.0;
    return c;
}

inline Report report(int ryomen) {
    Report rp;
    rp.head.pdt_title_txt = "LIMIT";
    rp.sekkei_sw = 1;
    rp.n_case = 8;
    rp.gaibu.cw_ryomen_sw = ryomen;
    rp.cw_kg.assign(ryomen == 0 ? 1 : 2, record());
    return rp;
}

// One checked tide of the Goda form at tide index i, its values offset by
// `shift` so that columns and sides tell apart.
inline void goda_tide(cw_siyou_rec& r, int i, const char* name, double shift) {
    r.chk[i] = 1;
    std::strncpy(r.tide_nm[i], name, SIYOU_NM_LEN - 1);
    r.tide[i] = 1.8 + shift;
    r.hd[i] = 3.2, r.t[i] = 8.5, r.l[i] = 70.25, r.hb[i] = 10.0;
    r.alpha1[i] = 0.9, r.alpha2[i] = 0.1, r.alpha3[i] = 0.8, r.eta[i] = 4.8;
    r.p1[i] = 30.0, r.p2[i] = 15.0, r.p3[i] = 24.0, r.pt[i] = 12.0;
    r.p_cw[i][0] = 28.5, r.p_cw[i][1] = 12.5;
}

inline cw_siyou_rec goda(double shift = 0.0) {
    cw_siyou_rec r;
    r.hats_sw = 1;
    goda_tide(r, 0, "H.W.L", shift);
    return r;
}

// A fatigue record without waves, of the Goda form.
inline cw_hirou_rec no_waves() {
    cw_hirou_rec f;
    f.hats_sw = 1;
    return f;
}

inline void put_hirou(const InFolder& dir, const std::string& name, const cw_hirou_rec& f, const cw_hirou2_rec& f2) {
    dir.put(name, cw_hirou_image(f, f2));
}

// The serviceability record of a side, with the side's fatigue record
// ("CW_HIROU..." of the same number) unless one is there already.
inline void put_siyou(const InFolder& dir, const char* name, const cw_siyou_rec& r) {
    dir.put(name, cw_siyou_image(r));
    std::string hirou = name;
    hirou.replace(hirou.find("SIYOU"), 5, "HIROU");
    if (!std::filesystem::exists(dir.file(hirou))) put_hirou(dir, hirou, no_waves(), cw_hirou2_rec{});
}

// The document without its title and date lines.
inline Lines body(const InFolder& dir) {
    const Lines l = read_cp932_lines(dir.file("CW_20CWD.PDT"));
    return l.size() < 2 ? Lines{} : Lines(l.begin() + 2, l.end());
}

// The value lines after the first placing of `page`, up to the next page line.
inline Lines values_of(const Lines& doc, const std::string& page, int nth = 0) {
    auto it = doc.begin();
    for (int k = 0; k <= nth; ++k) {
        it = std::find(k == 0 ? doc.begin() : it + 1, doc.end(), page);
        if (it == doc.end()) return {};
    }
    Lines out;
    for (++it; it != doc.end() && (*it)[0] != '$'; ++it) out.push_back(*it);
    return out;
}

}  // namespace cwd_test
