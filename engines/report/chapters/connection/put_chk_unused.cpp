// The nine-column load tables of the tide by tide layout: head and row
// templates that both table writers leave in the program folder, although
// no document of the report places them.
#include "gkt.h"

namespace {

const char* const WIDTHS = "8,4,4,4,10,4,10,4,10";

void write(const char* name, int rows, int f, const char* const lines[][3], int n) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, rows, 9, 1, f);
    pfm_widths(fp, WIDTHS);
    for (int i = 0; i < n; ++i) pfm_row(fp, lines[i][0], lines[i][1], lines[i][2]);
    rep_close(fp, name);
}

const char* const HEAD[2][3] = {
    {"3,3,3,3,3,@,3,@,3", "潮  位,,,,永久荷重,@,変動荷重,@,", "1011,1011,1011,1011,1111,@,1111,@,1011"},
    {"3,3,3,3,3,3,3,3,3", ",,,,,,,,", "1110,1110,1110,1110,1111,1111,1111,1111,1110"},
};
const char* const HEAD3[3][3] = {
    {"3,3,3,3,3,@,3,@,3", "潮  位,,,,永久荷重,@,変動荷重,@,", "1011,1011,1011,1011,1111,@,1111,@,1011"},
    {"3,3,3,3,3,3,3,3,3", ",,,,,,,,", "1010,1010,1010,1010,1111,1111,1111,1111,1010"},
    {"3,3,3,3,3,3,3,3,3", ",,,,,,,,", "1110,1110,1110,1110,1111,1111,1111,1111,1110"},
};
const char* const ROW1[1][3] = {
    {"3,3,3,3,1,1,1,1,1", "$00,$01,$02,$03,$04 ,$05 ,$06 ,$07 ,$08 ", "1111,1111,1111,1111,1111,1111,1111,1111,1111"},
};
const char* const ROW2[2][3] = {
    {"3,3,3,3,1,1,1,1,1", "$00,$01,$02,$03,$04 ,$05 ,$06 ,$07 ,$08 ", "1011,1011,1011,1011,1111,1111,1111,1111,1011"},
    {"3,3,3,3,1,1,1,1,1", ",,,,$09 ,$10 ,$11 ,$12 ,", "1110,1110,1110,1110,1111,1111,1111,1111,1110"},
};

}  // namespace

void put_chk_unused() {
    write("CW_CHK00.PFM", 2, 0, HEAD, 2);
    write("CW_CHK01.PFM", 1, -1, ROW1, 1);
    write("CW_CHK07.PFM", 3, 0, HEAD3, 3);
    write("CW_CHK08.PFM", 2, -1, ROW2, 2);
}
