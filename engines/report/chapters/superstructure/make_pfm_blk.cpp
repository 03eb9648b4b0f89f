// Page templates of the superstructure weight and buoyancy chapter: the
// tables of the weight, the seismic force and the buoyancy, and two text
// pages. The sheet-pile methods show only the element number, the base x
// height x unit weight column and the weight.
#include <cstdio>

#include "report.h"

namespace {

constexpr const char* BLK_WIDTHS = "4,28,10,10,12";
constexpr const char* BLK_H_WIDTHS = "4,20,12,10,14";
constexpr const char* BLK_ALIGN_HEAD = "3,3,3,3,3";
constexpr const char* BLK_BORDER_TOP = "1011,1011,1011,1011,1011";
constexpr const char* BLK_BORDER_BOTTOM = "1110,1110,1110,1110,1110";
constexpr const char* BLK_ROW_ALIGN = "1,1,1,1,1";
constexpr const char* BLK_ROW_CELLS = "$00 ,$01 ,$02 ,$03 ,$04 ";
constexpr const char* BLK_ROW_BORDER = "1010,1010,1010,1010,1010";
constexpr const char* BLK_SUM_ALIGN = "3,3,1,3,1";
constexpr const char* BLK_SUM_CELLS = "計,,$00 ,,$01 ";
constexpr const char* BLK_SUM_BORDER = "1111,1111,1111,1111,1111";

// A header of two rows.
void header(const char* name, int cols, const char* widths, const char* cells1, const char* cells2) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 2, cols, 1, 0);
    pfm_widths(fp, widths);
    pfm_row(fp, BLK_ALIGN_HEAD, cells1, BLK_BORDER_TOP);
    pfm_row(fp, BLK_ALIGN_HEAD, cells2, BLK_BORDER_BOTTOM);
    rep_close(fp, name);
}

// One row whose border line is written twice.
void row(const char* name, int cols, const char* widths, const char* align, const char* cells, const char* border) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, 1, cols, 1);
    pfm_widths(fp, widths);
    pfm_row(fp, align, cells, border);
    pfm_border_line(fp, border);
    rep_close(fp, name);
}

}  // namespace

void make_pfm_blk(Report& rp) {
    const int c = (rp.kei_sw == 0 || rp.kei_sw == 1) ? 5 : 3;
    header("CW_BLK01.PFM", c, BLK_WIDTHS, "No,$00,重量 W,作用長さ,W・x", ",,(kN/m),x (m),(kN・m/m)");
    row("CW_BLK02.PFM", c, BLK_WIDTHS, BLK_ROW_ALIGN, BLK_ROW_CELLS, BLK_ROW_BORDER);
    row("CW_BLK03.PFM", c, BLK_WIDTHS, BLK_SUM_ALIGN, BLK_SUM_CELLS, BLK_SUM_BORDER);
    // The seismic table always shows its five columns.
    header("CW_BLK05.PFM", 5, BLK_H_WIDTHS, "No,      W       Kh    ,水平力,作用長さ,Wh・y",
           ",   (kN/m)           ,Wh(kN/m),y (m),(kN・m/m)");
    row("CW_BLK06.PFM", 5, BLK_H_WIDTHS, BLK_ROW_ALIGN, BLK_ROW_CELLS, BLK_ROW_BORDER);
    row("CW_BLK07.PFM", 5, BLK_H_WIDTHS, BLK_SUM_ALIGN, BLK_SUM_CELLS, BLK_SUM_BORDER);
    // Placed by no document; written all the same.
    pfm_text("CW_BLK09.PFM", {"", " $00 $01^^^^^^^^^^^^^^^^^^^^"});
    pfm_text("CW_BLK10.PFM", {"   上部工に浮力は作用しない", ""});
}
