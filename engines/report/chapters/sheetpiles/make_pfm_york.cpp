// The stress table of the ground method, one template per pile row. The
// report places it with two columns: the labels and the row's values.
#include <cstdio>

#include "kokn.h"

namespace {

struct Row {
    const char* align;
    const char* cells;
    const char* border;
};

const Row york_head = {"3,3,3", ",$50,$51", "1111,1111,1111"};

const Row york_rows[] = {
    {"3,1,1", "軸方向力               N        (kN),$01 ,$17 ", "1111,1111,1111"},
    {"3,1,1", "曲げモーメント         M     (kN・m),$02 ,$18 ", "1111,1111,1111"},
    {"3,1,1", "座屈長                 L        (cm),$03 ,$19 ", "1111,1111,1111"},
    {"3,1,1", "断面二次半径           r        (cm),$04 ,$20 ", "1111,1111,1111"},
    {"3,1,1", "L/r                                 ,$05 ,$21 ", "1111,1111,1111"},
    {"3,1,1", "許容曲げ圧縮応力度    σ$Sba$Z   (N/mm$U2$Z),$06 ,$22 ", "1111,1111,1111"},
    {"3,1,1", "許容軸方向圧縮応力度  σ$Sca$Z   (N/mm$U2$Z),$07 ,$23 ", "1111,1111,1111"},
    {"3,1,1", "断面積                 A       (cm$U2$Z),$08 ,$24 ", "1111,1111,1111"},
    {"3,1,1", "断面係数               Z       (cm$U3$Z),$09 ,$25 ", "1111,1111,1111"},
    {"3,1,1", "σ   = N / A                 (N/mm$U2$Z),$10 ,$26 ", "1111,1111,1111"},
    {"3,1,1", "σ$Sbc$Z = M / Z                 (N/mm$U2$Z),$11 ,$27 ", "1111,1111,1111"},
    {"2,2,2", " 軸方向が圧縮,$12,$28", "1011,1011,1011"},
    {"3,3,3", "σ/σ$Sca$Z + σ$Sbc$Z/σ$Sba$Z,$13,$29", "1010,1010,1010"},
    {"3,1,1", ",$14,$30", "1110,1110,1110"},
    {"2,2,2", " 軸方向が引張, , ", "1011,1011,1011"},
    {"3,2,2", "| σ$St$Z - σ$Sbt$Z |,$15,$31", "1010,1010,1010"},
    {"3,1,1", "    許容引張応力度           (N/mm$U2$Z),$16,$32", "1110,1110,1110"},
};

}  // namespace

void make_pfm_york(int row, int b) {
    char name[32];
    std::snprintf(name, sizeof name, "CW_YORK%d%d.PFM", row, b);
    FILE* fp = pfm_create(name);
    // b + 16 rows with the head row of b = 2, the only width the report
    // uses; another b keeps the count the layout gives it.
    pfm_table_head(fp, b + 16, b, 1, 0);
    pfm_widths(fp, "38,12,12");
    if (b == 2) pfm_row(fp, york_head.align, york_head.cells, york_head.border);
    for (const Row& r : york_rows) pfm_row(fp, r.align, r.cells, r.border);
    rep_close(fp, name);
}
