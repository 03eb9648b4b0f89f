/*
 * Writes one document line from the run header: six date numbers, then the title.
 */
#include <cstdio>

#include "rep_kernel.h"

void put_pdt_head(FILE* fp, const RunHeader& head) {
    const int* t = head.pdt_ymd;
    std::fprintf(fp, "%4d%4d%4d%4d%4d%4d        %s\n", t[0], t[1], t[2], t[3], t[4], t[5], head.pdt_title_txt.c_str());
}
