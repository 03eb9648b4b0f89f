// The result-case file "CW_KEKKA.DAT": per load case and pile row the
// governing stress ratio, the pile-head displacement and the axial bearing
// check, for the result summary and the results window; after the cases,
// every check the report prints, one line group per check, and the notes
// the summary repeats under its list of checks. It is written
// after the last chapter, so that it holds every verdict of the report, and
// a report that stopped on its way leaves none.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Kekka_lines.h"
#include "Kekka_record.h"
#include "report.h"

static_assert(KUI_ROWS <= KEKKA_ROWS, "a case block of CW_KEKKA.DAT holds every pile row");

namespace {

const char* const KEKKA = KEKKA_FILE;

// The file's pieces as the shared record layout puts them.
auto file_put(FILE* fp) {
    return [fp](const char* format, auto value) { std::fprintf(fp, format, value); };
}

// Safety factor written when the pile carries no net load in the checked
// direction (a pull-out force no larger than the weights that hold the pile
// down): nothing to fail, shown as satisfied instead of a negative or
// infinite quotient.
constexpr double SJ_FS_NONE = 999.999;

double safety(double ru, double load) { return load > 0.0 ? ru / load : SJ_FS_NONE; }

struct Stress {
    double hi = 0, t = 0, ta = 0;
    bool compression = false;  // of a pulled row: its compression side governs
};

double pull_use(const PullSide& t) { return t.sa > 0.0 ? t.s / t.sa : 0.0; }

// The governing section of the row in case j: the largest ratio, the first
// of equal maxima. A pulled row lists the side of the section that uses
// the most of its allowable stress, tension or compression side.
bool section_stress(const Report& rp, int j, int k, bool pulled, Stress& out) {
    if (k >= static_cast<int>(rp.kh2_kui.size())) return false;
    const Kh2Kui& row = rp.kh2_kui[k];
    if (j >= static_cast<int>(row.sec.size())) return false;
    double best = -999.0, best_t = -1.0;
    const Kh2Sec* pick = nullptr;
    PullSide tension{};
    for (int s = 0; s < row.n; ++s) {
        const Kh2Sec& sec = row.sec[j][s];
        if (sec.hi > best) {
            best = sec.hi;
            pick = &sec;
        }
        const PullSide t = pull_side(sec.st, sec.sta_t, sec.ss, sec.sba);
        if (pull_use(t) > best_t) {
            best_t = pull_use(t);
            tension = t;
        }
    }
    if (pick == nullptr) return false;
    const PullSide t = pulled ? tension : pull_side(pick->st, pick->sta_t, pick->ss, pick->sba);
    out = {pick->hi, t.s, t.sa, t.compression};
    return true;
}

// Share of the allowable stress a check of row k uses, as the summary judges
// it: under a pull the side that uses more (tension side over the allowable
// tensile stress, compression side over the allowable bending stress), the
// combined ratio otherwise.
double used(const Kou& c, int k) {
    if (c.strs[k].N < 0.0) {
        const PullSide t = pull_side(c.strs[k].st, c.strs[k].sta_t, c.strs[k].ss, c.strs[k].sta);
        return pull_use(t);
    }
    return c.strs[k].hi;
}

// Of a row with a joint, the part whose check uses more of its allowable
// stress: the thinner section below the joint can govern.
const Kou& governing_part(const Report& rp, int j, int k) {
    const Kou& up = rp.kou[j];
    if (rp.gaibu.tugite_umu[k] == 0 || j >= static_cast<int>(rp.kour.size())) return up;
    const Kou& low = rp.kour[j];
    return used(low, k) > used(up, k) ? low : up;
}

// Row k's stress check of case j, as the case table shows it.
void case_stress(Kekka_case& c, const Report& rp, int j, int k) {
    const bool pulled = rp.kou[j].strs[k].N < 0.0;
    Stress s;
    // A row without sections is reported from the pile stress check.
    if (rp.kh2_sw == 0 || !section_stress(rp, j, k, pulled, s)) {
        const bool cs_types = rp.kei_sw == 3 || rp.kei_sw == 4;
        const Kou& src = cs_types ? rp.kour[j] : governing_part(rp, j, k);
        const PullSide t = pull_side(src.strs[k].st, src.strs[k].sta_t, src.strs[k].ss, src.strs[k].sta);
        s = {src.strs[k].hi, t.s, t.sa, t.compression};
    }
    // The row follows its ratios: the l/b limit of lateral-torsional
    // buckling and the width-thickness limits of local buckling are checks
    // of their own in the list of checks. A pulled row is named by the side that governs and keeps that side's
    // ratio: its combined ratio has no meaning (negative where the axial
    // term outweighs the bending one).
    const std::size_t r = static_cast<std::size_t>(k);
    c.st_kind[r] = !pulled ? KEKKA_ST_COMPRESSION : (s.compression ? KEKKA_ST_PULLED_COMPRESSION : KEKKA_ST_TENSION);
    c.st_hi[r] = pulled ? pull_use({s.t, s.ta, s.compression}) : s.hi;
    c.st_hi_a[r] = 1.0;
    c.st_t[r] = s.t;
    c.st_ta[r] = s.ta;
}

// The bearing page prints Ru to 0.1 kN and the axial force, the pile's and
// the curtain plate's weights to 0.001 kN: the case table's safety factor
// is worked from those printed values, so that it recomputes from the page
// (SAMPLE's pull-out Ru 4778.2 kN, not the 4778.24 behind it).
constexpr int SJ_RU_DEC = 1;
constexpr int SJ_LOAD_DEC = 3;

// Row k's axial bearing check of case j.
void case_bearing(Kekka_case& c, const Report& rp, int j, int k) {
    const Ksj& sj = rp.ksj[j];
    const double n = half_away::printed(sj.n[k], SJ_LOAD_DEC), w = half_away::printed(sj.weight[k].used, SJ_LOAD_DEC);
    const double ru = half_away::printed(sj.ru[k], SJ_RU_DEC);
    const bool push = sj.sj_kind[k] == 0;
    // The curtain-plate weight is part of the axial force when the engine
    // carried it; installation method 3 adds it in the same place.
    const double wcw = rp.gaibu.cw_jyu_sw == 1 ? half_away::printed(sj.cw[k].wc, SJ_LOAD_DEC) : 0.0;
    double r, fs;
    if (rp.gaibu.dasetu_sw == 1 || rp.gaibu.dasetu_sw == 2) {
        r = push ? n + w + wcw : std::fabs(n);
    } else {
        r = std::fabs(n);
    }
    fs = push ? safety(ru, n + w + wcw) : safety(ru, std::fabs(n) - w - wcw);
    const std::size_t row = static_cast<std::size_t>(k);
    c.sj_kind[row] = sj.sj_kind[k];
    c.sj_ra[row] = sj.ra[k];
    c.sj_r[row] = r;
    c.sj_fa[row] = sj.fa[k];
    // The safety factor is shown in the case table, not judged again: F >= Fa
    // is the inequality Ra >= R of the bearing page, whose verdict counts.
    c.sj_ru[row] = ru;
    c.sj_fs[row] = fs;
    c.sj_w[row] = w;
}

// A text line within its room of the file's record, else the run stops
// here, naming the text: a summary cannot read it back.
void need_room(Kekka_line line, const std::string& text, const char* what) {
    if (kekka_text_fits(line, text)) return;
    const std::string msg = std::string("結果ファイル(") + KEKKA + ")に書く" + what + "「" + text + "」が、" +
                            std::to_string(kekka_text_room(line)) +
                            " バイトの枠に収まらないか、書けない文字を含みます。";
    err_stop(msg.c_str());
}

// The checks after the cases: their count, then per check its name line,
// its governing case line and "ok sense n n_out value limit ratio place"
// followed by the places of its failures; a place is the document and the
// verdict's line in it ("CW_19KFK:412"), or the document alone for a check
// judged by a table of another page. The name line carries after a tab
// how the page prints the values: "name<TAB>unit<TAB>value decimals<TAB>
// limit decimals", the unit "-" for a ratio, the decimals of a count in
// 10^6 cycles printed in its power-of-ten form with an "e" before them
// ("e3": 5722 prints 5.722 x 10^9); the readers take the name up to the tab.
void put_checks(FILE* fp, const Report& rp) {
    resolve_check_lines(rp.checks);
    const std::vector<CheckGroup> groups = check_groups(rp.checks.entries);
    put_kekka_count(static_cast<int>(groups.size()), file_put(fp));
    for (const CheckGroup& g : groups) {
        const CheckPrint& p = g.gov.print;
        const Kekka_lines::Check_name name{g.gov.name, p.unit, p.value_dec, p.limit_dec, p.mega_count};
        need_room(Kekka_line::check_name, Kekka_lines::Check_name_line(name), "検討項目名");
        need_room(Kekka_line::check_where, g.gov.where.empty() ? "-" : g.gov.where, "検討項目の照査箇所");
        const Kekka_verdict v{g.n_out == 0 ? 1 : 0, static_cast<int>(g.gov.sense), g.n, g.n_out,
                              g.gov.value,          g.gov.limit,                   g.ratio};
        put_kekka_check(name, g.gov.where.empty() ? "-" : g.gov.where, v, check_place_text(g.gov), g.out_places,
                        file_put(fp));
    }
}

// The notes after the checks: their count, then per note its topic line,
// its subject line and "value limit place", one per pile row, part and
// quantity with the worst value of the run. The count is written when there
// is none, so that a file cut after its checks is never read as one
// without notes.
void put_notes(FILE* fp, const Report& rp) {
    const std::vector<CheckNote> notes = check_note_lines(rp.checks.notes);
    put_kekka_count(static_cast<int>(notes.size()), file_put(fp));
    for (const CheckNote& n : notes) {
        const Kekka_lines::Note_subject subject{n.subject, n.print.value_dec, n.print.limit_dec};
        need_room(Kekka_line::note_topic, n.topic, "注記の見出し");
        need_room(Kekka_line::note_subject, Kekka_lines::Note_subject_line(subject), "注記の対象");
        put_kekka_note(n.topic, subject, Kekka_note_values{n.value, n.limit}, check_note_place_text(n),
                       file_put(fp));
    }
}

}  // namespace

void make_kekka_dat(Report& rp) {
    FILE* fp = rep_create(KEKKA);
    put_kekka_head(Kekka_head{rp.n_case, rp.n_kui, rp.gaibu.hen_a0, rp.gaibu.hen_a1}, file_put(fp));
    const int rows = rp.kui_hon < KUI_ROWS ? rp.kui_hon : KUI_ROWS;
    for (int j = 0; j < rp.n_case; ++j) {
        const Kou& kou = rp.kou[j];
        Kekka_case c;
        c.nm = kou.nm;
        c.lv = kou.lv;
        c.jisin = kou.jisin;
        // The crest with the uplift is a situation of its own beside the
        // plain crest of its tide.
        c.kind = kou.jisin == 0 && kou.kbn == UPLIFT_CREST ? Kekka_lines::CASE_CREST_UPLIFT : kou.kind;
        c.hen_a = rp.khs[j].hen_a;
        for (int k = 0; k < rows; ++k) {
            case_stress(c, rp, j, k);
            c.hen[static_cast<std::size_t>(k)] = rp.khs[j].hen[k];
            case_bearing(c, rp, j, k);
        }
        put_kekka_case(c, rows, file_put(fp));
    }
    put_checks(fp, rp);
    put_notes(fp, rp);
    rep_close(fp, KEKKA);
}
