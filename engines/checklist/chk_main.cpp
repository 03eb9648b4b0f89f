// Run step of tqrchk: the run header and the calculation input in, the input
// check list out.
#include <cstdio>

#include "chk.h"

void chk_main() {
    Chk ck;
    chk_main(ck);
}

void chk_main(Chk& ck) {
    read_cal_data(ck.head);
    read_cal(ck);
    read_timedate(ck.head);
    read_hko_name(ck);
    write_chklst(ck);
    count_chklst(ck);
    make_chkpdt(ck);
}

void read_hko_name(Chk& ck) {
    // An installed file: without it the grade names of H-section piles are
    // unknown, so its absence stops the run like any missing input.
    FILE* fp = eng_fopen("Hko_name.dat", "rt");
    if (fp == nullptr) err_stop("報告書作成用ファイル(Hko_name.dat)が見つかりません。");
    char line[LINE_LEN] = {};
    if (std::fgets(line, 40, fp) == nullptr) line[0] = '\0';
    std::fclose(fp);
    char tok[LINE_LEN];
    get_token(line, tok);
    ck.Hko_flag = to_int(tok);
}
