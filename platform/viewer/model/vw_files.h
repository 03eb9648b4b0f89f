// Reading helpers shared by the three readers of the report's files.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tqr::viewer {

enum class FileRead { Ok, Missing, BadName };

// The lines of a report file of `folder` found by `name` without regard to
// case, up to an end-of-file mark (a control-Z or a "^Z" line).
FileRead read_report_lines(const std::string& folder, const std::string& name, std::vector<std::string>* lines);

bool bare_name(const std::string& name);
std::string upper_name(const std::string& name);

// Note helpers: "NAME n行目: " and a line shortened for showing.
std::string at_line(const std::string& name, int line_no);
std::string line_text(const std::string& line);

// Strict number parsing: the whole token (blanks around it allowed for
// integers) must be the number.
bool parse_int(const std::string& token, int* value);
bool parse_number(std::string_view token, double* value);

std::vector<std::string> split_blanks(const std::string& line);
// The next blank-separated token of line from i on, as [begin, end) (both
// line.size() when none is left): the one walk split_blanks and the
// figures' command reader share.
std::pair<size_t, size_t> next_blank_token(const std::string& line, size_t i);
std::vector<std::string> split_commas(const std::string& line);
std::string trim(const std::string& s);

}  // namespace tqr::viewer
