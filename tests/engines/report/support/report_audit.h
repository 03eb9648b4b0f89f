// The report as an engineer rechecks it with a calculator: the pages laid
// out by the viewer's page model, read back line by line as they are
// printed, and every printed formula and comparison recomputed from the
// printed numbers alone.
#pragma once

#include <string>
#include <vector>

namespace report_test {

// One printed line of a page: its texts left to right (CP932, as every
// text of the report and of these tests), a blank
// where the page leaves room between them, " \x1f " where a table's column
// rule parts them, raised texts as "^{...}" and lowered ones as "_{...}". `templ` names the page template the line
// belongs to (empty for headings and figures).
struct PrintedLine {
    std::string document;
    int page = 0;
    std::string templ;
    std::string text;
};

// Every line of the report of a program folder, pages in order.
std::vector<PrintedLine> printed_lines(const std::string& folder);

// How far a page's ink reaches across the sheet, in sheet units, and the
// template or figure that reaches furthest to either side.
struct PageExtent {
    std::string document;
    int page = 0;
    double left = 0, right = 0;
    std::string left_by, right_by;
};
std::vector<PageExtent> page_extents(const std::string& folder);

// What does not hold on one printed line: each "<expression> = <number>"
// whose sides are made of printed numbers and + - x · / √ ( ) and powers,
// evaluated from the numbers as printed and rounded half away from zero to
// the decimals of the printed result, which it must give to its last digit
// (an exact half too: 5.5125 prints 5.513, never its even neighbour),
// and each comparison (＞ ＜ ≧ ≦ > <) between printed numbers.
// One text per fault; empty when the line holds.
std::vector<std::string> audit_line(const std::string& text);

// What does not hold on a row of the pile-head load-combination table
// ("V | 176.3776 | 1.00 | 292.8826 | 1.20 | 527.837", cells parted by " \x1f "):
// its last five cells, permanent load, factor, variable load, factor and
// design value, must give the value to its last digit.
std::vector<std::string> audit_load_table_row(const std::string& text);

// The formula of a bearing page's "Ra = W + Wc + ──── = Ra" whose fraction's
// numerator stands on the line above and its denominator on the line below:
// "W + Wc + (Ru / F) = Ra", the numbers as printed; empty for another line.
std::string bearing_fraction_formula(const std::string& above, const std::string& line, const std::string& below);

// The faults of line i of a report: a line that opens with "+" or "-"
// carries on the formula of the line above it, and is audited with it.
std::vector<std::string> audit_report_line(const std::vector<PrintedLine>& lines, size_t i);

}  // namespace report_test
