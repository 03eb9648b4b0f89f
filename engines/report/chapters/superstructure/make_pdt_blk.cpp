// The superstructure weight and buoyancy chapter "CW_04BLK.PDT": element by
// element the weight and its moment, the seismic force when the run has
// earthquake cases, and the buoyancy of every tide case, each table with
// its figure of the division.
#include <cstdio>
#include <string>

#include "blk_chapter.h"
#include "eng_shell.h"

namespace {

// The methods whose tables show moments (displacement method and frame).
bool with_moments(const Report& rp) { return rp.kei_sw == 0 || rp.kei_sw == 1; }

void put_blk_head(const Report& rp, FILE* fp) {
    pdt_head(fp, 1, "堤体重量・浮力の算定");
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_head(fp, 2, with_moments(rp) ? "上部工鉛直力及びモーメント" : "上部工鉛直力");
    pdt_page(fp, false, "BLANK00.PFM");
}

// The table of a division: header with the unit-weight caption, one row per
// element, the totals. The "1/2 x" prefix follows each element's own kind.
void put_blk_table(FILE* fp, const Blk& b, const char* gamma_cell) {
    pdt_page(fp, false, "CW_BLK01.PFM");
    pdt_value(fp, 0, "%s", gamma_cell);
    for (int i = 0; i < b.n; ++i) {
        pdt_page(fp, false, "CW_BLK02.PFM");
        pdt_value(fp, 0, "%2d", i + 1);
        pdt_value(fp, 1, "%s%6.3fx%6.3fx%7.3f", b.tri[i] == 1 ? "1/2 x" : "     ", b.base[i], b.height[i],
                  b.gamma[i]);
        pdt_value(fp, 2, "%8.3f", b.w[i]);
        pdt_value(fp, 3, "%8.3f", b.x[i]);
        pdt_value(fp, 4, "%10.3f", b.wx[i]);
    }
    pdt_page(fp, false, "CW_BLK03.PFM");
    pdt_value(fp, 0, "%8.3f", b.sum_w);
    pdt_value(fp, 1, "%10.3f", b.sum_wx);
}

void put_blk_jiju(const Report& rp, FILE* fp) {
    put_blk_table(fp, rp.blk[0], "       底辺 x 高さ x γ$S $Z    ");
    pdt_page(fp, false, "BLANK00.PFM");
}

void put_blk_suihei(const Report& rp, FILE* fp) {
    const Blk& b = rp.blk[0];
    pdt_keep(fp, b.n + 6);
    pdt_head(fp, 2, "上部工水平力及びモーメント");
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, "CW_BLK05.PFM");
    for (int i = 0; i < b.n; ++i) {
        pdt_page(fp, false, "CW_BLK06.PFM");
        pdt_value(fp, 0, "%2d", i + 1);
        pdt_value(fp, 1, "%8.3fx%6.3f", b.w[i], b.kh);
        pdt_value(fp, 2, "%10.3f", b.wh[i]);
        pdt_value(fp, 3, "%8.3f", b.y[i]);
        pdt_value(fp, 4, "%12.3f", b.why[i]);
    }
    pdt_page(fp, false, "CW_BLK07.PFM");
    pdt_value(fp, 0, "%10.3f", b.sum_wh);
    pdt_value(fp, 1, "%12.3f", b.sum_why);
    pdt_page(fp, false, "BLANK00.PFM");
}

void put_blk_fryk(Report& rp, FILE* fp) {
    for (int i = 0; i < rp.kozo.n_frk; ++i) {
        const Frk& f = rp.frk[i];
        if (i == 0) {
            pdt_head(fp, 2, (rp.kozo_sw == 0 || rp.kei_sw == 0) ? "浮力及びモーメント" : "浮力");
            pdt_page(fp, true, "BLANK00.PFM");
        }
        pdt_head(fp, 3, "%s時 (%+6.3fm)", f.nm.c_str(), f.lv);
        pdt_page(fp, false, "BLANK00.PFM");
        if (f.blk.n <= 0) {
            pdt_page(fp, false, "CW_BLK10.PFM");
            continue;
        }
        put_blk_table(fp, f.blk, "       底辺 x 高さ x γ$Sw$Z    ");
        make_zm_frkv(rp, fp, i);
    }
}

}  // namespace

void check_blk_counts(const Blk& b, const char* what) {
    if (b.n < 0 || b.n > SIK_BLK_MAX || b.nl < 0 || b.nl > SIK_BLK_MAX) {
        const std::string msg = std::string(what) + "の要素数が正しくありません。";
        err_stop(msg.c_str());
    }
}

void make_pdt_blk(Report& rp) {
    if (rp.blk.empty()) err_stop("上部工重量の記録がありません。");
    check_blk_counts(rp.blk[0], "上部工重量");
    if (rp.kozo.n_frk < 0 || rp.kozo.n_frk > static_cast<int>(rp.frk.size()))
        err_stop("浮力のケース数が正しくありません。");
    for (int i = 0; i < rp.kozo.n_frk; ++i) check_blk_counts(rp.frk[i].blk, "浮力");

    static const char* const name = "CW_04BLK.PDT";
    FILE* fp = rep_create(name);
    pdt_title(fp, "壁体重量の算定");
    put_pdt_head(fp, rp.head);
    put_blk_head(rp, fp);
    put_blk_jiju(rp, fp);
    get_blk_range(rp, 0, 0);
    set_blk_scale(rp, 0);
    make_zm_blkv(rp, fp);
    if (rp.n_jisin > 0) put_blk_suihei(rp, fp);
    // The buoyancy figures keep the weight figure's scale.
    put_blk_fryk(rp, fp);
    pdt_end(fp);
    rep_close(fp, name);
}
