// The plot file "GSNPLT.PLT": a true-scale drawing of the cross-section for
// the outside DXF converter, at the scale and character size of the
// installed settings file "GSNPLT.DAT".
#include <cstdio>

#include "eng_shell.h"
#include "report.h"

namespace {

constexpr int GSNPLT_LINE_LEN = 128;

// Both settings must be positive: the scale divides every coordinate, and
// the converter refuses texts without a size.
void read_gsnplt_dat(Report& rp) {
    FILE* fp = eng_fopen("GSNPLT.DAT", "rt");
    if (fp == nullptr) err_stop("報告書作成用ファイル(GSNPLT.DAT)が見つかりません。");
    double v[2] = {};
    for (double& value : v) {
        char line[GSNPLT_LINE_LEN + 1] = {};
        if (std::fgets(line, GSNPLT_LINE_LEN, fp) == nullptr) line[0] = '\0';
        cut_nl(line, GSNPLT_LINE_LEN);
        value = to_real(line);
    }
    std::fclose(fp);
    rp.dan_model.dan_scale = v[0];
    rp.plt_csize = v[1];
    if (!(rp.dan_model.dan_scale > 0.0)) err_stop("報告書作成用ファイル(GSNPLT.DAT)の縮尺が正しくありません。");
    if (!(rp.plt_csize > 0.0)) err_stop("報告書作成用ファイル(GSNPLT.DAT)の文字の大きさが正しくありません。");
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
    const double cs = rp.plt_csize;
    FILE* fp = rep_create("GSNPLT.PLT");
    plt_ps(fp);
    put_plt_outline(rp, fp, 13.0 * cs + 20.0, 0.0);
    put_plt_level(rp, fp, 13.0 * cs + 10.0);
    const SikKozo& k = rp.kozo;
    const double xc =
        13.0 * cs + 20.0 + ((k.kui_x[0] + k.kui_x[1]) / 2.0 + k.jbu_x[0] - dm.dan_xmin) * 1000.0 / dm.dan_scale;
    put_plt_soil(rp, fp, 5.0, xc);
    plt_pl(fp);
    rep_close(fp, "GSNPLT.PLT");
}
