// The check lines of the result-case file "CW_KEKKA.DAT" that two readers
// share: the result summary engine and the front end's results window read
// a check's name line and work the ratio of its row by the same rule.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Kekka_limits.h"

namespace Kekka_lines {

// The situation code of a case block ("level jisin kind"): of a wave case
// (jisin 0) 1 the crest, 2 the trough, 3 the crest with the uplift on the
// superstructure bottom; of an earthquake case 1 the seaward side, 2 the
// harbour side.
constexpr int CASE_CREST = 1;
constexpr int CASE_TROUGH = 2;
constexpr int CASE_CREST_UPLIFT = 3;

// The most decimals a page prints a checked value with (a crack width in
// cm to six), and the longest unit (kg/m3 with its raised 3).
constexpr int MAX_DECIMALS = 6;
constexpr std::size_t MAX_UNIT = 16;

struct Check_name {
    std::string name;
    std::string unit;                  // "" for a ratio
    int value_dec = -1, limit_dec = -1;  // -1 where the file does not say
    bool count = false;                // counts in 10^6 cycles, printed in their power-of-ten form
};

// "name<TAB>unit<TAB>value decimals<TAB>limit decimals" (the unit "-" for a
// ratio; "e3", "e1" for counts in 10^6 cycles, both or neither), or the
// name alone. False for anything else: the name is still set.
bool Read_check_name(const std::string& line, Check_name& out);
// The name line as the report writes it (without its line end): the form
// Read_check_name takes, so that writer and readers hold one layout.
std::string Check_name_line(const Check_name& c);

// A note's subject line: "subject<TAB>value decimals<TAB>limit decimals",
// the decimals its page prints the value and the limit with, or the subject
// alone (decimals -1: the file does not say).
struct Note_subject {
    std::string subject;
    int value_dec = -1, limit_dec = -1;
};
bool Read_note_subject(const std::string& line, Note_subject& out);
std::string Note_subject_line(const Note_subject& s);

// The rule of a number field of a line of numbers, as the writer puts it:
// a code or a count an integer ("-12"), a real a decimal number ("." as the
// decimal point, an optional sign and exponent: "-1.250000", "4.2e-05"),
// finite and within the file's bound (KEKKA_REAL_BOUND); the whole field.
// False for anything else ("NaN", "inf", "abc", "12.5kN", an empty field).
bool Read_int_field(std::string_view f, int& out);
bool Read_real_field(std::string_view f, double& out);

// A text line of the file (a check's place, a note's topic and subject, the
// name before its tab): printable CP932 without a tab or a control byte, and
// not empty. A line of another kind read in its place (a name line with its
// tabs, a line of numbers cut short, free bytes) is not one.
bool Is_text_line(const std::string& line);

// A count given in 10^6 cycles as its page prints it: mantissa and power
// of ten, the exponent the common logarithm truncated (5722 is 5.722 x 10^9).
struct Count_form {
    double m = 0;
    int e = 0;
};
Count_form Count_of(double mega);

// The value as the row prints it, in the file's units: rounded to `dec`
// decimals as printed (half_away::printed; a count on its mantissa).
double Printed_value(double value, int dec, bool count);

// The report pages of the checks' places, "CW_KEKPG.DAT", as the summary
// engine found them when it laid the report out for its own list: the count
// of checks, then one line a check in the file's order, the page of its
// governing verdict and those of its OUT verdicts, 0 where the page is not
// known. The results window and the run's last lines take their pages from
// it rather than laying the report out again.
constexpr const char* PAGES_FILE = "CW_KEKPG.DAT";
constexpr int MAX_PAGE = 99999;
std::string Pages_line(int governing, const std::vector<int>& outs);
// The pages of one check's line: the governing page and `outs` pages after
// it. False unless the line holds exactly 1 + outs whole numbers from 0 to
// MAX_PAGE; `pages` is then left empty.
bool Read_pages_line(const std::string& line, std::size_t outs, std::vector<int>& pages);

// The ratio of a row worked from its value and limit as printed (sense 0:
// the value passes at most the limit, 1 at least), so that the row
// recomputes from itself; the file's ratio where the printed divisor is not
// above 0 or the quotient is not below `shown_max`.
double Printed_ratio(double value, double limit, int sense, double file_ratio, double shown_max);

// The ratio an OUT row is shown with: never one that reads 1.000. Where the
// printed value ties the limit (185.0 against 185.0 for a stress of 185.04)
// the file's own ratio is taken, and a ratio that would still print 1.000
// at three decimals is shown as 1.001, the next step above: an exceedance
// is rounded to the side of the fault. A check that fails by a rule beside
// its ratio (a flange beyond its l/b, 0.765) keeps the ratio it has.
double Out_ratio(double shown, double file_ratio);

// The decimals a ratio is printed with in the summary's five columns:
// three as far as they fit (12.75, 103.4). The run's last line prints the
// governing ratio with the same digits.
int Ratio_decimals(double ratio);

}  // namespace Kekka_lines

// A text the writer may put on line `line`: within its room and a text line
// of the file (Kekka_lines::Is_text_line). A name line is checked with its
// tabs: its name is the text line.
bool kekka_text_fits(Kekka_line line, const std::string& text);
