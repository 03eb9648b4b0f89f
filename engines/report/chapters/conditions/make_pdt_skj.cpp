// The design-conditions chapter: the document "CW_00SKJ.PDT" and its eight
// pre-filled text pages. The values are printed straight into the page
// text; labels are padded to a fixed byte column so the values line up.
// It also leaves the grade names of the pile rows and the service life for
// the later chapters.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Design_standards.h"
#include "Half_away.h"
#include "report.h"

namespace {

// Byte column where the values of the dimension and tide pages start.
constexpr int SKJ_LABEL_BYTES = 60;
// Below this difference the mound lies at the ground and is not listed.
constexpr double SKJ_MOUND_EPS = 0.00001;

std::string sp(int n) { return std::string(n > 0 ? n : 0, ' '); }

std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...) {
    va_list ap;
    va_start(ap, f);
    const std::string s = rep_vformat(nullptr, f, ap);
    va_end(ap);
    return s.substr(0, 255);  // the line buffer of the page
}

// A page of text lines with its declared count.
struct Page {
    int count = 0;
    std::vector<std::string> lines;
    void add(const std::string& l) { lines.push_back(l); }
};

void write_page(const char* name, const Page& pg) {
    FILE* fp = pfm_create(name);
    pfm_text_count(fp, pg.count);
    for (const auto& l : pg.lines) pfm_line(fp, l.c_str());
    rep_close(fp, name);
}

// A label: leading blanks, the text, blanks up to the value column.
struct Label {
    int lead;
    const char* text;
    int trail;
};
std::string label(const Label& l) { return sp(l.lead) + l.text + sp(l.trail); }

// ---- document ---------------------------------------------------------------

struct Section {
    const char* heading;
    const char* page;
};

void write_document(const Report& rp) {
    static const char* const name = "CW_00SKJ.PDT";
    FILE* fp = rep_create(name);
    pdt_title(fp, "入力条件");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 0, "設計条件");
    pdt_page(fp, true, "BLANK00.PFM");
    static const Section sections[] = {
        {"形状寸法", "CW_SKJ00.PFM"}, {"潮位", "CW_SKJ01.PFM"},     {"設計震度", "CW_SKJ02.PFM"},
        {"許容応力度", "CW_SKJ03.PFM"}, {"腐食速度", "CW_SKJ04.PFM"}, {"耐用年数", "CW_SKJ05.PFM"},
        {"電気防食率", "CW_SKJ06.PFM"}, {"電気防食有効年数", "CW_SKJ07.PFM"},
    };
    for (const Section& s : sections) {
        // The seismic page is written in every run but placed only with
        // the earthquake cases.
        if (s.page == sections[2].page && rp.n_jisin <= 0) continue;
        pdt_head(fp, 1, "%s", s.heading);
        pdt_page(fp, false, s.page);
    }
    pdt_caption(fp, 1, "検討条件図");
    pdt_fig(fp, true, "ZM_KNT.PZK");
    pdt_end(fp);
    rep_close(fp, name);
}

// ---- CW_SKJ00: dimensions ------------------------------------------------

void page_dimensions(const Report& rp) {
    static const Label ten{3, "天端高", 51}, kmen{3, "上部工下端高", 45}, kabu{3, "カーテン版下端高", 41},
        mound{3, "マウンド天端高", 43}, jiban{3, "地盤高", 51};
    const SikGaibu& g = rp.gaibu;
    const bool curtain = rp.kozo_sw == 0;
    const bool has_mound = std::fabs(g.mound - g.jiban) >= SKJ_MOUND_EPS;
    Page pg;
    auto value = [&pg](const Label& l, double v) {
        pg.add("");
        pg.add(label(l) + fmt("%+7.3f m", v));
    };
    value(ten, g.jbu_ten);
    value(kmen, g.jbu_kmen);
    if (curtain) value(kabu, g.cw_kabu);
    if (has_mound) value(mound, g.mound);
    value(jiban, g.jiban);
    pg.add("");
    pg.add("");
    if (curtain) {
        pg.count = has_mound ? 12 : 10;
    } else {
        pg.count = has_mound ? 10 : 8;
    }
    write_page("CW_SKJ00.PFM", pg);
}

// ---- CW_SKJ01: tide levels -----------------------------------------------

// The tide is not studied and not shown.
constexpr int KENTO_NONE = 3;

void page_tides(const Report& rp) {
    static const Label tides[3] = {{3, "H.H.W.L.", 49}, {3, "H.W.L.", 51}, {3, "L.W.L.", 51}};
    const SikGaibu& g = rp.gaibu;
    Page pg;
    int listed = 0;
    for (int k = 0; k < SIK_TIDES; ++k) {
        if (g.kento_sw0[k] == KENTO_NONE) continue;
        const std::string lbl = k < 3 ? label(tides[k]) : sp(3) + fmt("%-8s", g.nini_nm.c_str()) + sp(49);
        pg.add("");
        pg.add(lbl + fmt("%+7.3f m", g.choi_el[k]));
        ++listed;
    }
    pg.add("");
    pg.add("");
    pg.count = 2 * listed + 2;
    write_page("CW_SKJ01.PFM", pg);
}

// ---- CW_SKJ02: design seismic coefficient --------------------------------

void page_seismic(const Report& rp) {
    const SikGaibu& g = rp.gaibu;
    Page pg;
    if (g.kh_sw == 1) {
        // The product is shown cut to three decimals, then the coefficient
        // the calculation used, which it rounded on its own.
        const double product = rnd_tani(g.kh_chiiki * g.kh_jiban * g.kh_juyo, 0.001, 1);
        pg.add("");
        pg.add(sp(47) + "地域別震度" + sp(4) + fmt("%5.2f", g.kh_chiiki));
        pg.add(sp(45) + "地盤種別震度" + sp(4) + fmt("%5.2f", g.kh_jiban));
        pg.add(sp(47) + "重要度係数" + sp(4) + fmt("%5.2f", g.kh_juyo));
        pg.add(sp(31) + fmt("%5.2f x%5.2f x%5.2f =%6.3f", g.kh_chiiki, g.kh_jiban, g.kh_juyo, product) + sp(2) +
               fmt("=%5.2f", g.kh));
        pg.count = 7;
    } else {
        pg.add(sp(61) + fmt("%5.2f", g.kh));
        pg.count = 3;
    }
    pg.add("");
    pg.add("");
    write_page("CW_SKJ02.PFM", pg);
}

// ---- CW_SKJ03: allowable stresses ----------------------------------------

// Allowable stresses of the wave situation (N/mm2); the earthquake values
// are half as much again.
using standards::SA_QUAKE_FACTOR;
using standards::SA_STEEL_400;
using standards::SA_STEEL_490;
// The grade class code of the 400 class.
constexpr int GRADE_400 = 1;
constexpr int GRADE_490 = 2;
// A pile row has a joint when its lower thickness is given.
constexpr double JOINT_T_EPS = 0.0001;

double steel_sa(int grade) { return grade == GRADE_400 ? SA_STEEL_400 : SA_STEEL_490; }

struct Stress {
    double wave = 0, quake = 0;
};

Stress stress(double wave, bool quake) { return {wave, quake ? wave * SA_QUAKE_FACTOR : 0.0}; }

const char* const N_MM2 = " N/mm$U2$Z";

// The value part of a stress line: both situations, or the wave alone.
std::string stress_cols(const Stress& s, bool quake, int gap_both, int gap_wave, const char* wave_fmt) {
    if (quake) return sp(gap_both) + fmt("%5.1f", s.wave) + N_MM2 + sp(3) + fmt("%5.1f", s.quake) + N_MM2;
    return sp(gap_wave) + fmt(wave_fmt, s.wave) + N_MM2;
}

// The pile lines' values stand in the concrete lines' columns (byte 48
// with both situations, 62 with the wave alone), which the layout's blanks
// reach from a 25-byte label: the steel-pipe and sheet-pile names
// ("鋼管杭", "SKK490"). A longer kind or grade name ("H形鋼杭", "SHK490M")
// would push its values right of the others and a shorter one ("SS400")
// left, so the blanks take up the difference (one blank at least).
constexpr int PILE_LABEL_BYTES = 25;

std::string pile_line(const std::string& label, const Stress& s, bool quake) {
    const int extra = static_cast<int>(label.size()) - PILE_LABEL_BYTES;
    return label + stress_cols(s, quake, std::max(1, 23 - extra), std::max(1, 37 - extra), "%5.1f");
}

// The grade name below the joint by its class code.
std::string lower_grade_name(const Report& rp, int grade) {
    if (grade == GRADE_400) return rp.kou_nm400;
    if (grade == GRADE_490) return rp.kou_nm490;
    return "";
}

void set_grade_names(Report& rp) {
    for (int r = 0; r < SIK_ROWS; ++r)
        rp.kui_kou_nm[r] = rp.gaibu.kui_type[r] == GRADE_400 ? rp.kou_nm400 : rp.kou_nm490;
}

// The joint line of a row: only for a row that has a joint and whose
// grade changes there (without a joint the lower class is not given).
void joint_line(const Report& rp, int r, bool quake, Page& pg) {
    const SikGaibu& g = rp.gaibu;
    if (std::fabs(rp.kozo.kui_t2[r]) < JOINT_T_EPS || g.kui_type[r] == g.kui_type2[r]) return;
    const Stress s = stress(steel_sa(g.kui_type2[r]), quake);
    pg.add(pile_line(sp(17) + "(" + lower_grade_name(rp, g.kui_type2[r]) + ")", s, quake));
}

void page_allowable(Report& rp) {
    const SikGaibu& g = rp.gaibu;
    const bool quake = rp.n_jisin > 0;
    set_grade_names(rp);
    const Stress jbu = stress(standards::concrete_allowables(g.fck_jbu).sigma_ca, quake);
    const Stress cw = stress(standards::concrete_allowables(g.fck_cw).sigma_ca, quake);
    const bool curtain_line = rp.kozo_sw == 0 && rp.kozo.cw_umu == 0;

    Page pg;
    // The count reckons with two pile rows and the curtain-wall line
    // whatever the structure has; the viewer takes the lines present.
    pg.count = 6 + (rp.kozo.cw_umu == 0 ? 1 : 0) - (rp.kozo_sw == 1 ? 1 : 0);
    for (int r = 0; r < SIK_ROWS; ++r)
        if (g.kui_type[r] != g.kui_type2[r]) ++pg.count;

    pg.add(quake ? sp(52) + "波圧時" + sp(8) + "地震時" : sp(66) + "波圧時");
    pg.add(sp(3) + "上部工コンクリート" + stress_cols(jbu, quake, 27, 41, "%5.0f"));
    if (curtain_line) pg.add(sp(3) + "カーテンウォールコンクリート" + stress_cols(cw, quake, 17, 31, "%5.0f"));
    const std::string& kind = rp.kozo.kui_kind_nm;
    auto upper = [&](int r) { return stress(steel_sa(g.kui_type[r]), quake); };
    if (rp.kui_hon >= 2) {
        pg.add(pile_line(sp(3) + kind + sp(3) + "前杭 (" + rp.kui_kou_nm[0] + ")", upper(0), quake));
        joint_line(rp, 0, quake, pg);
        pg.add(pile_line(sp(12) + "後杭 (" + rp.kui_kou_nm[1] + ")", upper(1), quake));
        joint_line(rp, 1, quake, pg);
    } else {
        const int gap = rp.kozo_sw == 0 ? 8 : 6;
        pg.add(pile_line(sp(3) + kind + sp(gap) + "(" + rp.kui_kou_nm[0] + ")", upper(0), quake));
        joint_line(rp, 0, quake, pg);
    }
    pg.add("");
    pg.add("");
    write_page("CW_SKJ03.PFM", pg);
}

// ---- CW_SKJ04: corrosion rates -------------------------------------------

int rows_of(const Report& rp) { return rp.kui_hon < 0 ? 0 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon); }

int ranges_of(const Report& rp, int r) {
    if (rp.fsk.empty()) return 0;
    const int n = rp.fsk[0].n[r];
    return n < 0 ? 0 : (n > SIK_ZONE_MAX ? SIK_ZONE_MAX : n);
}

// The heading the summary lists the corrosion notes under.
// A rate below the bare steel's of the standard is no bare rate: it counts
// a protection the zone's method does not name, and the notes say so.
const char* const CORR_TOPIC = "※ 無防食の標準値を下回る腐食速度 : 防食を見込んだ値 (判定に含めない)";

// The note's last line: the rate typed for a zone without protection is
// below the standard's bare rate, so it takes in a protection, for the
// years of the life that the bare rate leaves.
const char* const CORR_PROTECTED = "→ %4.1f 年の防食を見込んだ速度";

// The table's rate of a level: one value, or its least and most.
std::string standard_rates(const standards::Corrosion_standard& s) {
    return s.least == s.most ? fmt("%5.3f", s.least) : fmt("%5.3f～%5.3f", s.least, s.most);
}

// An unprotected zone whose rate is below the port standard's for the level
// of its top: three note lines under its own (a coating's life may be counted
// in the rate, so it is noted, not judged; the last gives the years of
// the standard's rate the loss typed amounts to), and the note the summary
// repeats.
void below_standard_note(const Report& rp, Page& pg, const std::string& row, int r, int i) {
    const Fsk& f = rp.fsk[0];
    if (f.zsw[r][i] != 0) return;
    const SikGaibu& g = rp.gaibu;
    const standards::Corrosion_standard s = standards::corrosion_standard(f.lv1[r][i], g.choi_el[1], g.choi_el[2], g.jiban);
    if (!standards::corrosion_rate_below_standard(f.rate[r][i], s)) return;
    pg.count += 4;
    pg.add(sp(29) + "※ 港湾基準の無防食の標準値を下回る");
    pg.add(sp(32) + "標準値 " + standard_rates(s) + " mm/年 (" + s.name + ")");
    const double bare_years = half_away::printed(f.rate[r][i] * g.taiyo_y / s.least, 1);
    pg.add(sp(32) + fmt("%5.3f × %.0f 年 = %5.3f × %4.1f 年", f.rate[r][i], g.taiyo_y, s.least, bare_years));
    // The years the loss typed leaves to a protection: the life less those of
    // the bare rate, as the line above prints them.
    pg.add(sp(32) + fmt(CORR_PROTECTED, g.taiyo_y - bare_years));
    CheckNote n;
    n.topic = CORR_TOPIC;
    n.subject = row + fmt(" %+.3f～%+.3f 腐食速度 (mm/年)", f.lv1[r][i], f.lv2[r][i]);
    n.value = f.rate[r][i];
    n.limit = s.least;
    // The rate as the page prints it, the standard's value with the digits
    // it carries (0.3, 0.03), as the standard's line above prints it.
    int least_dec = 1;
    while (least_dec < 3 && std::fabs(s.least * std::pow(10.0, least_dec) - std::round(s.least * std::pow(10.0, least_dec))) > 1e-9)
        ++least_dec;
    n.print = {3, least_dec};
    n.doc = "CW_00SKJ";
    rp.checks.notes.push_back(n);
}

// The heading the summary lists the notes of a protection above its level
// under.
const char* const PROT_TOPIC = "※ 電気防食の範囲が L.W.L.-1m より上に及ぶ (その部分は防食なしとして腐食を計算)";

// A protected zone whose top stands above the level where the cathodic
// protection acts (1 m below the L.W.L.): two note lines under its own, the
// part above the level that the calculation corrodes at the zone's rate
// undivided, and the note the summary repeats (the zone's top against the
// level).
void protection_level_note(const Report& rp, Page& pg, const std::string& row, int r, int i) {
    const Fsk& f = rp.fsk[0];
    if (f.zsw[r][i] != 1) return;
    const double lwl = rp.gaibu.choi_el[2];
    const standards::Unprotected_part part = standards::cathodic_unprotected_part(f.lv1[r][i], f.lv2[r][i], lwl);
    if (!part.any) return;
    const double level = standards::cathodic_protection_level(lwl);
    pg.count += 2;
    pg.add(sp(29) + fmt("※ 電気防食は L.W.L.-1m (%+.3f) 以深で有効", level));
    pg.add(sp(32) + fmt("%+.3f ～ %+.3f は防食なしとして計算", part.top, part.btm));
    CheckNote n;
    n.topic = PROT_TOPIC;
    n.subject = row + fmt(" %+.3f～%+.3f 電気防食の上端 (m)", f.lv1[r][i], f.lv2[r][i]);
    n.value = f.lv1[r][i];
    n.limit = level;
    n.print = {3, 3};
    n.doc = "CW_00SKJ";
    rp.checks.notes.push_back(n);
}

void page_corrosion(const Report& rp) {
    const int rows = rows_of(rp);
    Page pg;
    pg.count = 5;
    pg.add("");
    for (int r = 0; r < rows; ++r) {
        pg.count += ranges_of(rp, r);
        std::string row;
        if (rows >= 2) {
            pg.add(sp(3) + (r == 0 ? "前" : "後") + sp(2) + "杭");
            row = r == 0 ? "前杭" : "後杭";
        } else {
            row = rp.kozo_sw != 0 ? "鋼管矢板" : rp.hkui_sw == 1 ? "H形鋼杭" : "鋼管杭";
            pg.add(sp(3) + row);
        }
        for (int i = 0; i < ranges_of(rp, r); ++i) {
            const Fsk& f = rp.fsk[0];
            const char* prot = f.zsw[r][i] == 1 ? "電気防食" : "防食なし";
            pg.add(sp(29) + prot + sp(4) + fmt("%+7.3f ～ %+7.3f", f.lv1[r][i], f.lv2[r][i]) + sp(3) +
                   fmt("%5.3f mm/年", f.rate[r][i]));
            below_standard_note(rp, pg, row, r, i);
            protection_level_note(rp, pg, row, r, i);
        }
        pg.add("");
    }
    write_page("CW_SKJ04.PFM", pg);
}

// ---- CW_SKJ05 to 07: service life and cathodic protection ----------------

void page_one(const char* name, const std::string& line) {
    Page pg;
    pg.count = 1;
    pg.add(line);
    write_page(name, pg);
}

}  // namespace

void make_pdt_skj(Report& rp) {
    write_document(rp);
    page_dimensions(rp);
    page_tides(rp);
    page_seismic(rp);
    page_allowable(rp);
    page_corrosion(rp);
    const SikGaibu& g = rp.gaibu;
    page_one("CW_SKJ05.PFM", sp(64) + fmt("%2.0f 年", g.taiyo_y));
    page_one("CW_SKJ06.PFM", sp(64) + fmt("%4.2f", g.boshoku_rt) + sp(3));
    page_one("CW_SKJ07.PFM", sp(64) + fmt("%2.0f 年", g.boshoku_y));
    rp.taiyo_nensu = g.taiyo_y;
}
