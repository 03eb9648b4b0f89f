// The plot file "GSNPLT.PLT": a true-scale drawing of the cross-section for
// the outside DXF converter, at the scale and character size of the
// installed settings file "GSNPLT.DAT".
#include <cstdio>
#include <cstring>
#include <string>

#include "eng_shell.h"
#include "report.h"

namespace {

constexpr int GSNPLT_LINE_LEN = 128;

// The level lines' lead of 10 mm before the drawing, and the paper's edge
// kept left of the level labels and the front soil texts.
constexpr double PLT_LEVEL_LEAD = 10.0;
constexpr double PLT_SOIL_X0 = 5.0;

// One setting of the file with the range it may take. The bounds are those
// of any drawing this plot can be: a scale denominator beyond 1:100000 or
// below full size, or letters outside 0.1 to 100 mm of paper, is no plot
// setting but a damaged or mistyped file, and would make coordinates or
// text sizes overflow or vanish in the plot.
struct PlotSetting {
    const char* what;
    double lo, hi;
};
constexpr PlotSetting GSNPLT_SCALE{"縮尺", 1.0, 100000.0};
// Letters up to 20 mm, the largest lettering height of ISO 3098-1 for
// technical drawings: a larger one is no drawing's text but a misplaced
// scale (the two lines swapped).
constexpr PlotSetting GSNPLT_CSIZE{"文字の大きさ", 0.1, 20.0};

[[noreturn]] void bad_setting(const PlotSetting& s, int line_no, const std::string& detail) {
    const std::string msg = std::string("報告書作成用ファイル(GSNPLT.DAT)の") + s.what + "が正しくありません。" +
                            std::to_string(line_no) + " 行目" + detail;
    err_stop(msg.c_str());
}

// The value of one line: a plain decimal number (blanks around it allowed,
// the file is edited by hand) within the setting's range. A line longer
// than the reading limit would leave its rest to be read as the next line.
double read_setting(FILE* fp, int line_no, const PlotSetting& s) {
    char line[GSNPLT_LINE_LEN + 1] = {};
    if (std::fgets(line, GSNPLT_LINE_LEN, fp) == nullptr) line[0] = '\0';
    const bool whole = std::strchr(line, '\n') != nullptr || std::feof(fp);
    cut_nl(line, GSNPLT_LINE_LEN);
    std::string text(line);
    const size_t b = text.find_first_not_of(" \t\r");
    text = b == std::string::npos ? "" : text.substr(b, text.find_last_not_of(" \t\r") - b + 1);
    if (!whole) bad_setting(s, line_no, "が長すぎます。");
    if (text.empty()) bad_setting(s, line_no, "に値がありません。");
    double v = 0.0;
    if (!tok_real(text.c_str(), v) || v < s.lo || v > s.hi) {
        char range[64];
        std::snprintf(range, sizeof range, "%g 以上 %g 以下", s.lo, s.hi);
        bad_setting(s, line_no,
                    "の値 \"" + text.substr(0, cp932_cut(text.c_str(), 40)) + "\" は " + range + "の数値ではありません。");
    }
    return v;
}

// The file holds its two settings and nothing else: a third value would be
// a setting this plot does not know, most likely a hand edit gone wrong.
void refuse_more_lines(FILE* fp) {
    char line[GSNPLT_LINE_LEN + 1] = {};
    for (int line_no = 3; std::fgets(line, GSNPLT_LINE_LEN, fp) != nullptr; ++line_no) {
        cut_nl(line, GSNPLT_LINE_LEN);
        const std::string text(line);
        const size_t b = text.find_first_not_of(" \t\r");
        if (b == std::string::npos) continue;
        const std::string shown = text.substr(b, cp932_cut(text.c_str() + b, 40));
        const std::string msg = "報告書作成用ファイル(GSNPLT.DAT)は縮尺と文字の大きさの 2 行です。" +
                                std::to_string(line_no) + " 行目 \"" + shown + "\" は余分です。";
        err_stop(msg.c_str());
    }
}

void read_gsnplt_dat(Report& rp) {
    FILE* fp = eng_fopen("GSNPLT.DAT", "rt");
    if (fp == nullptr) err_stop("報告書作成用ファイル(GSNPLT.DAT)が見つかりません。");
    const double scale = read_setting(fp, 1, GSNPLT_SCALE);
    const double csize = read_setting(fp, 2, GSNPLT_CSIZE);
    refuse_more_lines(fp);
    std::fclose(fp);
    rp.dan_model.dan_scale = scale;
    rp.plt_csize = csize;
}

// The title above the drawing: its scale, its unit and the elevation of
// y = 0, e.g. "断面図  縮尺 1:100 (単位 mm, 1 m = 10 mm)  y = 0 は標高 -31.000 m".
void put_plt_title(const Report& rp, FILE* fp) {
    const DanModel& dm = rp.dan_model;
    const double cs = rp.plt_csize;
    char text[160];
    std::snprintf(text, sizeof text, "断面図  縮尺 1:%g (単位 mm, 1 m = %g mm)  y = 0 は標高 %.3f m", dm.dan_scale,
                  1000.0 / dm.dan_scale, dm.dan_ymin + 0.0);
    plt_vj(fp, 5.0, plt_y(dm, dm.dan_ymax, 0.0) + 2.0 * cs, cs, text);
}

}  // namespace

void make_gsnplt(Report& rp) {
    read_gsnplt_dat(rp);
    DanModel& dm = rp.dan_model;
    get_dan_range(dm, 0);
    // Nothing to draw, or a drawing that is a single point.
    if (dm.dan_xmin > dm.dan_xmax || (dm.dan_xmax - dm.dan_xmin <= 0.0 && dm.dan_ymax - dm.dan_ymin <= 0.0)) {
        err_stop("断面図の範囲がありません。(GSNPLT.PLT)");
    }
    // The drawing stands right of the level labels' margin, further where
    // the front soil texts need the room to keep clear of the piles.
    double xo = PLT_SOIL_X0 + plt_level_room(rp) + PLT_LEVEL_LEAD;
    xo += plt_soil_margin(rp, PLT_SOIL_X0, xo);
    FILE* fp = rep_create("GSNPLT.PLT");
    plt_ps(fp);
    put_plt_outline(rp, fp, xo, 0.0);
    put_plt_level(rp, fp, xo - PLT_LEVEL_LEAD);
    const SikKozo& k = rp.kozo;
    const double xc = xo + ((k.kui_x[0] + k.kui_x[1]) / 2.0 + k.jbu_x[0] - dm.dan_xmin) * 1000.0 / dm.dan_scale;
    put_plt_soil(rp, fp, PLT_SOIL_X0, xo, xc);
    put_plt_title(rp, fp);
    plt_pl(fp);
    rep_close(fp, "GSNPLT.PLT");
}
