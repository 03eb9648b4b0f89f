// Line-by-line reading of a result file of the calculation engine: "$" lines
// are passed over wherever they stand and every value is taken by its place
// in its line. A file that ends early or a count beyond its table stops the
// run with a message naming the file, so no report is made from a damaged
// result file.
#pragma once

#include <cstdio>
#include <string>

#include "eng_shell.h"

struct SikIn {
    std::FILE* fp = nullptr;
    const char* file = "";  // name as the messages show it
    char line[LINE_LEN] = {};
    char tok[LINE_LEN] = {};
    int line_no = 0;   // of the current line, counting every line of the file
    int field_no = 0;  // of the last value taken from it

    SikIn() = default;
    SikIn(const SikIn&) = delete;
    SikIn& operator=(const SikIn&) = delete;
    // The file is closed however the reading ends.
    ~SikIn() {
        if (fp != nullptr) std::fclose(fp);
    }
};

// Opens the file for reading; a missing file stops the run with the
// generator's message for a missing input, a folder of the name with its
// own message.
void sik_open(SikIn& in, const char* file);
void sik_close(SikIn& in);
// The end of a reading: the lines after the reader's last value are not
// used, but a last line without its line end (a cut file) or a damaged one
// stops the run all the same; then the file is closed.
// With nothing_after, a data line after the last one read stops the run
// too: a file whose every line is read holds no line more.
void sik_done(SikIn& in, bool nothing_after = false);
// The current line holds no value beyond those taken: a value more means a
// line of another kind, or of another place in the file, was read as this
// one. It stops the run naming the file, the line and the field.
void sik_end(SikIn& in);

// Next line that does not begin with "$"; the end of the file stops the run.
void sik_next(SikIn& in);
// The next line as it stands (a name line), cut to max_bytes at a character
// boundary; a blank put before a leading "$" by the writer is dropped.
std::string sik_text_line(SikIn& in, size_t max_bytes);

// Next value of the current line; a value that is not there or not a
// well-formed finite number (an integer within int for sik_i) stops the run
// with a message naming the file, the line and the value's place in it.
// A real is also refused beyond the bound of its kind (rep_kernel.h):
// sik_d for any real, sik_m for a level, depth, length or coordinate in m.
int sik_i(SikIn& in);
double sik_d(SikIn& in);
double sik_m(SikIn& in);
// Next token, cut to max_bytes at a character boundary.
std::string sik_s(SikIn& in, size_t max_bytes);

// Whether the current line holds another value.
bool sik_more(const SikIn& in);

// Next value as a code the report branches on: an integer from lo to hi;
// another value stops the run naming the file, the line and the field.
int sik_code(SikIn& in, const char* what, int lo, int hi);

// "がファイルではなくフォルダです。": the tail of a reader's message for a
// folder that stands where its file should be.
const char* folder_text();
// "の N 行目の K 番目の値 [tok] は余分です（この行の値は K-1 個）。" and
// "の N 行目は余分な行です（L 行目で終わるはずです）。": the tails of a
// reader's message for a line that holds more than its fields and for a
// line after the last one a file holds.
std::string extra_value_text(int line_no, int field_no, const char* tok);
std::string extra_line_text(int line_no, int last_line_no);

// A count read from the file must fit its table.
int sik_count(SikIn& in, const char* what, int n, int max, int min = 0);
