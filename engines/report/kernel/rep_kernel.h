// The report file formats shared by the report generator and the two small
// engines that add documents to the report (check list and result summary).
// Everything here is free of any engine's state: the writers take the open
// file and the values they print, nothing else.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "Half_away.h"
#include "Result_bounds.h"

// ---- run header ----------------------------------------------------------

// The run header the calculation run writes before the engines start.
struct RunHeader {
    std::string pdt_title_txt;  // document name, at most 63 bytes
    int pdt_ymd[6] = {};        // year, month, day, hour, minute, second
};

// Reads the first line of "CAL_DATA" into pdt_title_txt; fatal when missing.
void read_cal_data(RunHeader& head);
// Reads the date and time lines of "TIMEDATE" into pdt_ymd; fatal when missing.
void read_timedate(RunHeader& head);

// Decimal conversions of the line-file convention: a text that does not
// begin with a number gives 0; an integer out of range is clamped.
int to_int(const char* text);
double to_real(const char* text);

// Length of the longest prefix of text of at most max_bytes bytes that does
// not split a double-byte CP932 character.
size_t cp932_cut(const char* text, size_t max_bytes);

// Strict conversions for the files the engines hand to each other: true only
// when the whole token is a finite decimal number (an integer within int);
// v is left as it was otherwise.
bool tok_int(const char* tok, int& v);
bool tok_real(const char* tok, double& v);

// Bounds of the reals of the result files the engines hand to each other,
// by kind of field. A value beyond its bound is no result of a calculation
// but damage, and would overflow the figures' coordinates or run their
// loops over lengths without end.
// Any real: the bound the input checks size the inputs by (Result_bounds.h).
constexpr double RES_REAL_MAX = SIK_REAL_MAX;
// Levels, depths, lengths and coordinates in m: a pile-type breakwater
// stands in water of some tens of metres on piles of at most a hundred or
// so; no level or length of the calculation comes near 10 km.
constexpr double RES_LEVEL_MAX = 1.0e4;

// "(file)の N 行目の K 番目の値 "tok" が範囲外です（絶対値 B 以下）。": the tail of
// a reader's message for a value beyond its bound.
std::string out_of_bound_text(const char* file, int line_no, int field_no, const char* tok, double bound);

// Next line that does not begin with "$" into buf (line end dropped),
// counting every line read in line_no. A line longer than the buffer or
// holding a NUL byte is damaged: no writer makes one. A last line without
// its line end (a "$" line too) is a cut file: every writer ends its lines.
enum class LineFetch { data, end, damaged, cut };
LineFetch fetch_line(std::FILE* fp, char* buf, int len, int& line_no);

// The first token of "Hko_name.dat" (its first line read up to max_chars
// characters) as an integer; a missing file or a token that is not a plain
// integer stops the engine naming the file, the line and the value.
int read_hko_sw(int max_chars);

// "が途中で終わっています。N 行目に行の終わりがありません。": the tail of a
// reader's message for a cut file.
std::string cut_text(int line_no);

// "(file)の N 行目の K 番目の値 "tok" が正しくありません。" (or "がありません。"
// for a value that is not there): the tail of a reader's message.
std::string bad_value_text(const char* file, int line_no, int field_no, const char* tok);

// ---- output files --------------------------------------------------------

// Creates a report file in text mode ("wt"); a file that cannot be created
// stops the engine with a message naming it.
FILE* rep_create(const char* name);
// Closes a report file; a write that failed stops the engine with a message
// naming the file, so a partly written file is never taken as complete.
void rep_close(FILE* fp, const char* name);
// The name a report file was created with, while it is open (nullptr for a
// stream that rep_create did not open).
const char* rep_file_name(FILE* fp);

// ---- numbers in report files ---------------------------------------------

// The formatter of every writer: printf's formats and text, except that a
// real that is not finite stops the engine with a message naming the file
// (fp, when given) and the value, and a real that prints as zero at its
// decimals prints without a minus ("-0.000" and -0.0004 at "%.3f" give
// "0.000"; "%+.3f" gives "+0.000"). line_start is what the writer already
// put on the line (a slot number), named in the message with the format.
std::string rep_vformat(FILE* fp, const char* fmt, va_list ap, const char* line_start = "");
std::string rep_format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// snprintf through the formatter: the same truncation and result.
int rep_snprintf(char* buf, size_t size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// fprintf through the formatter.
void rep_printf(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void rep_vprintf(FILE* fp, const char* fmt, va_list ap, const char* line_start = "");

// ---- document lists (PDT) ------------------------------------------------

// Column where the figure name of a placing line starts, as most writers put it.
constexpr int PDT_FIG_COL = 21;

void pdt_title(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The date line: six "%4d" numbers, eight blanks and the report title.
void put_pdt_head(FILE* fp, const RunHeader& head);
// "$Mk text": numbered heading of level k (0 to 4).
void pdt_head(FILE* fp, int level, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// "$Nk text": unnumbered heading or figure caption of level k (0 to 3).
void pdt_caption(FILE* fp, int level, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// "$1  NAME.PFM" (new page) or "$0  NAME.PFM": the template name at column 5.
void pdt_page(FILE* fp, bool new_page, const char* pfm);
// The same with a figure whose name starts at column fig_col (at least one
// blank after a long template name).
void pdt_page_fig(FILE* fp, bool new_page, const char* pfm, const char* pzk, int fig_col = PDT_FIG_COL);
// A figure alone: "$0" or "$1", blanks, the figure name at column 21.
void pdt_fig(FILE* fp, bool new_page, const char* pzk);
// "$H  NAME.PFM": the running table header starts with this template.
void pdt_hdr(FILE* fp, const char* pfm);
// "$H" with the given number of trailing blanks: the running header ends.
void pdt_hdr_end(FILE* fp, int trailing_blanks = 0);
// "$R  n": keep the next n rows on one page; n right-aligned in `width`.
void pdt_keep(FILE* fp, int n, int width = 2);
// "NN  text": the value of slot NN of the template placed last.
void pdt_value(FILE* fp, int key, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
void pdt_end(FILE* fp);

// ---- page templates (PFM) ------------------------------------------------

// Creates a template and writes its name line.
FILE* pfm_create(const char* name);
// Text layout: the count of text lines that follow.
void pfm_text_count(FILE* fp, int n);
// One line of fixed text, written as given.
void pfm_line(FILE* fp, const char* text);
// A whole text template: name, count (the number of lines unless given) and
// the lines; closed when written.
void pfm_text(const char* name, std::initializer_list<const char*> lines, int count = -1);
// Table layout: "R,C,k" or, with f >= 0, "R,C,k,f".
void pfm_table_head(FILE* fp, int rows, int cols, int group, int f = -1);
// The column widths, comma-separated as given ("4,28,10,10,12").
void pfm_widths(FILE* fp, const char* widths);
// One table row: alignment line, cell line and border line, each as given.
void pfm_row(FILE* fp, const char* align, const char* cells, const char* border);
// The further border line a row template may end with.
void pfm_border_line(FILE* fp, const char* border);

// ---- figures (PZK) -------------------------------------------------------

// Creates the figure file `name` and writes its name line (the file's name,
// in either case, optionally with blanks and a title).
FILE* pzk_create(const char* name, const char* name_line);
// Layout code, `gap` blanks and the height in lines right-aligned in `width`
// ("46  64", "46   8", "45 26" ...).
void pzk_size(FILE* fp, int code, int lines, int gap = 2, int width = 2);
// Line from (x1, y1) to (x2, y2), line type t, pen p.
void pzk_l(FILE* fp, int x1, int y1, int x2, int y2, int t, int p);
// Text with its base line starting at (x, y), character width w and height h,
// angle a (degrees, counterclockwise), pen p; the text line follows.
void pzk_k(FILE* fp, int x, int y, int w, int h, int a, int p, const char* fmt, ...)
    __attribute__((format(printf, 8, 9)));
// Arrow from (x1, y1) to its head at (x2, y2), head length a and width b.
void pzk_y(FILE* fp, int x1, int y1, int x2, int y2, int a, int b, int p);
// Circular arc about (xc, yc) from (x1, y1) to (x2, y2), counterclockwise on the sheet.
void pzk_p(FILE* fp, int x1, int y1, int xc, int yc, int x2, int y2, int p);
// Circle about (x, y) with radius r.
void pzk_a(FILE* fp, int x, int y, int r, int p);
// "#" and the text: names the group of commands that follows.
void pzk_label(FILE* fp, const char* text);
// Sheet frame, title band and title of a full-page figure drawn upright;
// the title's base line starts at x = title_x.
void pzk_frame_upright(FILE* fp, const char* title, int title_x = 300);
// The same for a figure turned along the sheet's x axis, with an optional
// subtitle (nullptr for none).
void pzk_frame_turned(FILE* fp, const char* title, const char* subtitle = nullptr);
// Sheet units from a real coordinate or length: truncated toward zero, and
// saturated at PZK_SHEET_LIMIT either way (not-a-number gives 0). Every
// figure writer converts through here, so a coordinate stays far inside the
// int range and the small sums and differences the writers form of
// coordinates (offsets, midpoints, label shifts) never overflow, however
// large the value it was drawn from. A page is 4000 x 6400 units.
constexpr int PZK_SHEET_LIMIT = 1000000;
int pzk_trunc(double v);

// The number of points a figure draws along a curve or a scale, from the
// real count it worked out (truncated toward zero; a negative count is 0).
// A count above max_steps, or one that is not finite, stops the engine with
// a message naming the figure file fp and what is drawn (`what`, CP932): the
// loop over it would not end in any reasonable time, or not at all.
int pzk_steps(FILE* fp, double count, int max_steps, const char* what);
// The most points a figure draws along one curve: 1000 m at the finest step
// (0.01 m), far beyond any structure, and still a file of a few megabytes.
constexpr int PZK_MAX_STEPS = 100000;

// ---- rounding ------------------------------------------------------------

// x rounded to a multiple of unit by mode (half_away::to_unit): 0 nearest,
// a tie away from zero, 1 toward zero, 2 away from zero (both with a
// tolerance of 0.001 units), 3 by the first decimal, half-up when more
// decimals follow, 9 unchanged, any other mode by the first decimal only.
double rnd_tani(double x, double unit, int mode);
// The value that "%.*f" with the given decimals prints is
// half_away::printed(v, decimals): a result computed from it recomputes from
// the printed operand.
// The fewest decimals, from `least` to `most`, at which an operand printed
// so makes the printed formula give its printed result: `result(d)` works
// the formula with the operand at d decimals, and it must print as `value`
// does at `decimals`. `most` where none does.
template <class F>
int rep_operand_decimals(F result, double value, int decimals, int least, int most) {
    for (int d = least; d < most; ++d)
        if (half_away::printed(result(d), decimals) == half_away::printed(value, decimals)) return d;
    return most;
}
