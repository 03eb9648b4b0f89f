// Under the section constants of the piles after corrosion: what the
// standards ask of the sections and their arrangement besides the stress
// checks. The width-thickness ratios of every corroded layer against the
// upper limits of the road-bridge rule of local buckling (a check of its own
// per pile row), a nominal pipe wall below the handling minimum of the
// pipe-pile standards, pile centre spacings below 2.5 D, and that the ground
// is taken as typed, without an allowance for scour.
#include <algorithm>
#include <cmath>
#include <string>

#include "Local_buckling.h"
#include "kork.h"
#include "ksho_pages.h"
#include "kork.h"
#include "report.h"

namespace lb = Local_buckling;

namespace {

// Least centre spacing of the road-bridge substructure specifications, in
// pile diameters.
constexpr double SPACING_MIN_D = 2.5;

const char* const WALL_TOPIC = "※ 鋼管杭の最小板厚 (9 mm 以上かつ外径の 1 % 以上) を下回る (判定に含めない)";
const char* const SPACING_TOPIC = "※ 道路橋示方書の杭の最小中心間隔 2.5D を下回る (群杭の低減は含めない)";


void line(FILE* fp, const char* text) {
    pdt_page(fp, false, "CW_KORK01.PFM");
    pdt_value(fp, 0, "%s", text);
}

std::string row_name(const Report& rp, int r) {
    const std::string& nm = rp.kozo.kui_nm[r];
    const size_t b = nm.find_first_not_of(' ');
    const size_t e = nm.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : nm.substr(b, e - b + 1);
}

// The largest ratio over the layers of row r and the layer it is at.
struct Worst {
    double v = 0;
    int layer = -1;
};

void worst_of(Worst& w, double v, int j) {
    if (w.layer < 0 || v > w.v) w = {v, j};
}

void limit_line(const Report& rp, FILE* fp, int r, const char* name, const char* what, const Worst& w,
                double upper, const char* rule) {
    if (w.layer < 0) return;
    const double v = half_away::printed(w.v, 3);
    const bool ok = !(v > upper);
    char buf[200];
    rep_snprintf(buf, sizeof buf, "    %s %s = %.3f (第%d層) %s %.0f (%s) : %s", row_name(rp, r).c_str(), what, v,
                 w.layer + 1, ok ? "≦" : ">", upper, rule, ok ? "OK" : "OUT");
    line(fp, buf);
    if (!ok) line(fp, "      上限を超える断面は道路橋示方書の認めない断面");
    record_check_at(rp, fp, row_name(rp, r), name, v, upper, CheckSense::at_most, ok, {"", 3, 0});
}

// The local-buckling limits of every corroded layer of each row.
void put_local_limits(const Report& rp, FILE* fp, int rows) {
    // The heading stays with its lines.
    pdt_keep(fp, KORK01_LINES * (1 + rows * (rp.hkui_sw == 1 ? 2 : 1)));
    line(fp, " ※局部座屈の幅厚比の上限 (道路橋示方書、腐食後の各層のうち最大)");
    for (int r = 0; r < rows && r < static_cast<int>(rp.kub.size()); ++r) {
        const Kub& k = rp.kub[r];
        const SikGaibu& g = rp.gaibu;
        Worst rt, bt, dt;
        const size_t n = std::min({static_cast<size_t>(std::max(k.n, 0)), k.d.size(), k.t.size(), k.tw.size(),
                                   k.tf.size(), k.top.size()});
        // The weaker grade of the row rules where the grade changes.
        const int type = g.kui_type[r] == 1 && g.kui_type2[r] == 1 ? 1 : 2;
        const lb::Steel_class c = type == 1 ? lb::Steel_class::c400 : lb::Steel_class::c490;
        for (size_t j = 0; j < n; ++j) {
            if (rp.hkui_sw == 1) {
                worst_of(bt, lb::flange_bt(k.t[j], k.tf[j]), static_cast<int>(j));
                worst_of(dt, lb::web_dt(k.d[j], k.tf[j], k.tw[j]), static_cast<int>(j));
            } else {
                worst_of(rt, lb::tube_rt(k.d[j], k.t[j]), static_cast<int>(j));
            }
        }
        // The check is named by the member, as the wall's stress checks are
        // ("矢板の応力度"): a sheet-pile wall's tubes are no piles.
        const std::string member = rp.kozo_sw != 0 ? "矢板" : "杭";
        if (rp.hkui_sw == 1) {
            limit_line(rp, fp, r, (member + "の局部座屈 (b/t)").c_str(), "b/t", bt, lb::flange_rule(c).upper, "自由突出板");
            limit_line(rp, fp, r, (member + "の局部座屈 (d/tw)").c_str(), "d/tw", dt, lb::web_rule(c).upper, "両縁支持板");
        } else {
            limit_line(rp, fp, r, (member + "の局部座屈 (R/t)").c_str(), "R/t", rt, lb::tube_rule(c).upper, "鋼管");
        }
    }
}

// A nominal pipe wall below the handling minimum: noted, not refused (the
// catalogue holds such sections).
void put_wall_minimum(const Report& rp, FILE* fp, int rows) {
    for (int r = 0; r < rows; ++r) {
        const double d = rp.kozo.kui_d[r] * 1000.0;
        const bool joint = rp.gaibu.tugite_umu[r] != 0;
        for (int part = 0; part < (joint ? 2 : 1); ++part) {
            const double t = part == 0 ? rp.kozo.kui_t1[r] : rp.kozo.kui_t2[r];
            const double need = lb::pile_wall_minimum(d, t);
            if (need <= 0.0) continue;
            const std::string subject = row_name(rp, r) + (part == 0 ? " t1 (mm)" : " t2 (mm)");
            char buf[200];
            rep_snprintf(buf, sizeof buf, " ※%s = %.1f < %.1f : 鋼管杭の最小板厚を下回る", subject.c_str(), t, need);
            line(fp, buf);
            line(fp, "    最小板厚 9 mm 以上かつ D/100 以上 (取扱い上の最小板厚、照査は続ける)");
            line(fp, "    (港湾の施設の技術上の基準、道路橋示方書 下部構造編)");
            record_note(rp, fp, WALL_TOPIC, subject, t, need, {1, 1});
        }
    }
}

// The outer dimension of row r that its spacing is measured in (m).
double pile_width(const Report& rp, int r) {
    if (rp.hkui_sw == 1) return std::max(rp.kozo.kui_h1[r], rp.kozo.kui_h2[r]) / 1000.0;
    return rp.kozo.kui_d[r];
}

void spacing_line(const Report& rp, FILE* fp, const std::string& where, double s, double d) {
    if (!(d > 0.0) || !(s > 0.0)) return;
    const double ratio = half_away::printed(s / d, 2);
    if (!(ratio < SPACING_MIN_D)) return;
    char buf[200];
    rep_snprintf(buf, sizeof buf, "    %s s = %.3f m = %.2f D < 2.5 D (D = %.3f m)", where.c_str(), s, ratio, d);
    line(fp, buf);
    record_note(rp, fp, SPACING_TOPIC, where + " s/D", ratio, SPACING_MIN_D, {2, 1});
}

// The centre distance of the two rows at elevation `level`, signed (the
// rear row's axis less the front row's): the axes pass the outline's
// reference point level at their positions kui_x and run down at their
// inclinations (degrees from the vertical, the section drawing's sense), so
// batter piles that lean towards each other come closer below their heads.
double across_at(const Report& rp, double level) {
    const SikKozo& k = rp.kozo;
    const double depth = k.jbu_y[0] - level;
    const double deg = M_PI / 180.0;
    const double lean = std::tan(k.kui_kaku[1] * deg) - std::tan(k.kui_kaku[0] * deg);
    return (k.kui_x[1] - k.kui_x[0]) - depth * lean;
}

// Elevation of row r's tip: its length below the head along the axis.
double tip_level(const Report& rp, int r) {
    const SikKozo& k = rp.kozo;
    return k.jbu_y[0] - (k.kui_len[r] - k.kui_umekomi[r]) * std::cos(k.kui_kaku[r] * M_PI / 180.0);
}

// The least centre distance of the rows in the ground, from the ground to
// the higher tip: a linear distance is least at an end, or nil where the
// axes cross between them.
struct Ground_gap {
    double s = 0.0;      // m
    double level = 0.0;  // elevation where it is least
    bool at_ground = true;
    bool crossed = false;
};

Ground_gap least_gap_in_ground(const Report& rp) {
    Ground_gap g;
    const double top = rp.gaibu.jiban;
    const double btm = std::min(top, std::max(tip_level(rp, 0), tip_level(rp, 1)));
    const double s_top = across_at(rp, top), s_btm = across_at(rp, btm);
    if ((s_top > 0.0) != (s_btm > 0.0) && s_top != s_btm) {
        g.crossed = true;
        g.at_ground = false;
        g.level = top + (btm - top) * s_top / (s_top - s_btm);
        return g;
    }
    g.s = std::fabs(s_top);
    g.level = top;
    if (std::fabs(s_btm) < g.s) {
        g.s = std::fabs(s_btm);
        g.level = btm;
        g.at_ground = false;
    }
    return g;
}

bool close(double s, double d) { return d > 0.0 && half_away::printed(s / d, 2) < SPACING_MIN_D; }

// The rows' axes cross in the ground: no spacing at all there.
void crossing_line(const Report& rp, FILE* fp, double level) {
    char where[96], buf[200];
    rep_snprintf(where, sizeof where, "列間 (前杭-後杭、標高 %.3f m で交差)", level);
    rep_snprintf(buf, sizeof buf, "    %s s = 0.000 m < 2.5 D", where);
    line(fp, buf);
    record_note(rp, fp, SPACING_TOPIC, std::string(where) + " s/D", 0.0, SPACING_MIN_D, {2, 1});
}

// Centre spacings below 2.5 D, between the rows at the pile heads and,
// where they lean towards each other, in the ground, and along the
// structure: the road-bridge specifications reduce the lateral subgrade
// reaction of such a group, which the analysis does not.
void put_spacing(const Report& rp, FILE* fp, int rows) {
    double d = 0.0;
    for (int r = 0; r < rows; ++r) d = std::max(d, pile_width(rp, r));
    const double along = rp.gaibu.kui_kan;
    const double across = rows == 2 ? std::fabs(across_at(rp, rp.kozo.jbu_y[0])) : 0.0;
    const Ground_gap ground = rows == 2 ? least_gap_in_ground(rp) : Ground_gap{};
    const bool close_along = close(along, d);
    const bool close_across = rows == 2 && close(across, d);
    const bool close_ground = rows == 2 && (ground.crossed || (ground.s < across && close(ground.s, d)));
    if (!close_along && !close_across && !close_ground) return;
    pdt_keep(fp, KORK01_LINES * (2 + (close_along ? 1 : 0) + (close_across ? 1 : 0) + (close_ground ? 1 : 0)));
    line(fp, " ※杭の中心間隔が 2.5D 未満 (道路橋示方書 下部構造編 : 最小中心間隔 2.5D)");
    line(fp, "    群杭としての水平地盤反力係数の低減は計算に含めていない");
    if (close_across) spacing_line(rp, fp, "列間 (前杭-後杭、杭頭)", across, d);
    if (close_ground && ground.crossed) {
        crossing_line(rp, fp, ground.level);
    } else if (close_ground) {
        char where[96];
        if (ground.at_ground) {
            rep_snprintf(where, sizeof where, "列間 (前杭-後杭、地盤面)");
        } else {
            rep_snprintf(where, sizeof where, "列間 (前杭-後杭、先端側 標高 %.3f m)", ground.level);
        }
        spacing_line(rp, fp, where, ground.s, d);
    }
    spacing_line(rp, fp, "法線方向 (杭間隔)", along, d);
}

}  // namespace

void put_ksho_local_limits(const Report& rp, FILE* fp, int rows) {
    pdt_page(fp, false, "BLANK00.PFM");
    put_local_limits(rp, fp, rows);
}

void put_ksho_limits(const Report& rp, FILE* fp, int rows) {
    put_ksho_local_limits(rp, fp, rows);
    // A sheet-pile wall stands contiguous by design and its walls have a
    // minimum of their own: these notes are of the pile types.
    if (rp.kozo_sw == 0) {
        if (rp.hkui_sw != 1) put_wall_minimum(rp, fp, rows);
        put_spacing(rp, fp, rows);
    }
    line(fp, " ※地盤は入力のとおり : 洗掘に対する余裕 (地盤面の低下) は含めていない");
}

std::vector<std::string> ksho_note_topics() { return {WALL_TOPIC, SPACING_TOPIC}; }
