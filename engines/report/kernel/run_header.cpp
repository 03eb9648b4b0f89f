// The run header: "CAL_DATA" (the report title) and "TIMEDATE" (the date
// and time of the run, read by fixed columns).
#include <cstdio>
#include <cstring>

#include "eng_shell.h"
#include "rep_kernel.h"

namespace {

// Reads one line of at most size - 1 bytes; the rest of a longer line is
// passed over, so the next read starts on the next line. Empty at the end
// of the file.
void read_short_line(FILE* fp, char* buf, int size) {
    buf[0] = '\0';
    if (std::fgets(buf, size, fp) == nullptr) {
        buf[0] = '\0';
        return;
    }
    if (std::strchr(buf, '\n') == nullptr) {
        int c;
        while ((c = std::fgetc(fp)) != EOF && c != '\n') {
        }
    }
}

// The three numbers of "yy/mm/dd" or "hh:nn:ss" at columns 1, 4 and 7. The
// field to the right is cut off before the next number to its left is read,
// so each number ends at its own separator or at the cut.
void read_columns(FILE* fp, int* first, int* second, int* third) {
    char buf[40];
    read_short_line(fp, buf, sizeof buf);
    const size_t len = std::strlen(buf);
    *third = len > 6 ? to_int(buf + 6) : 0;
    if (len > 6) buf[6] = '\0';
    *second = len > 3 ? to_int(buf + 3) : 0;
    if (len > 3) buf[3] = '\0';
    *first = to_int(buf);
}

}  // namespace

void read_cal_data(RunHeader& head) {
    FILE* fp = eng_fopen("CAL_DATA", "rt");
    if (fp == nullptr) err_stop("報告書作成用ファイル(CAL_DATA)が見つかりません。");
    char buf[64];
    read_short_line(fp, buf, sizeof buf);
    std::fclose(fp);
    cut_nl(buf, sizeof buf);
    // 63 bytes may end inside a double-byte character: keep whole characters.
    head.pdt_title_txt.assign(buf, cp932_cut(buf, 63));
}

void read_timedate(RunHeader& head) {
    FILE* fp = eng_fopen("timedate", "rt");
    if (fp == nullptr) err_stop("報告書作成用ファイル(TIMEDATE)が見つかりません。");
    int* ymd = head.pdt_ymd;
    read_columns(fp, &ymd[0], &ymd[1], &ymd[2]);
    read_columns(fp, &ymd[3], &ymd[4], &ymd[5]);
    std::fclose(fp);
}
