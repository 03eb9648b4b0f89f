/*
 * Writes and parses single lines and number fields of the result files, and works the figures a
 * row is shown with. The code keeps no state: a parser gets one line or field, answers with a bool
 * and fills an out parameter, so the caller has to look at the bool first. The tab-separated
 * readers share Read_decimals, and the number fields share Digits. A row's figures go through
 * Printed_value, then Printed_ratio, and for an OUT row Out_ratio. kekka_text_fits runs the same
 * readers over a text before it is written, so writer and reader agree on what is allowed.
 */
#include "Kekka_lines.h"

#include "Kekka_limits.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "Half_away.h"

namespace Kekka_lines {

namespace {

// One decimals field: a digit, after "e" for a count in 10^6 cycles.
bool Read_decimals(std::string t, int& out, bool& count) {
    count = !t.empty() && t[0] == 'e';
    if (count) t.erase(0, 1);
    // "3" and "e3" both give 3; "7", "12" and an empty field are refused.
    if (t.size() != 1 || t[0] < '0' || t[0] > '0' + MAX_DECIMALS) return false;
    out = t[0] - '0';
    return true;
}

}  // namespace

// Both decimals must be set (0 to 6): an unset -1 would be written as "-1", which Read_check_name
// refuses.
std::string Check_name_line(const Check_name& c) {
    const std::string e = c.count ? "e" : "";
    return c.name + "\t" + (c.unit.empty() ? "-" : c.unit) + "\t" + e + std::to_string(c.value_dec) + "\t" + e +
           std::to_string(c.limit_dec);
}

bool Read_check_name(const std::string& line, Check_name& out) {
    const std::size_t tab = line.find('\t');
    out.name = line.substr(0, tab);
    // A name alone leaves unit, decimals and count as the caller passed them, so pass a fresh
    // record.
    if (tab == std::string::npos) return true;
    std::vector<std::string> f;
    // An empty field is kept, so a trailing tab makes a fourth field and the line is refused
    // below.
    for (std::size_t at = tab + 1;;) {
        const std::size_t next = line.find('\t', at);
        f.push_back(line.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    bool count[2] = {};
    // The size test comes first because the tests after it index f[0] to f[2].
    if (f.size() != 3 || f[0].empty() || f[0].size() > MAX_UNIT || f[0].find(' ') != std::string::npos ||
        !Read_decimals(f[1], out.value_dec, count[0]) || !Read_decimals(f[2], out.limit_dec, count[1]) ||
        count[0] != count[1])
        return false;
    out.unit = f[0] == "-" ? "" : f[0];
    out.count = count[0];
    return true;
}

std::string Note_subject_line(const Note_subject& s) {
    // One unknown decimals value drops both, and the line reads back with -1 for each.
    if (s.value_dec < 0 || s.limit_dec < 0) return s.subject;
    return s.subject + "\t" + std::to_string(s.value_dec) + "\t" + std::to_string(s.limit_dec);
}

bool Read_note_subject(const std::string& line, Note_subject& out) {
    const std::size_t tab = line.find('\t');
    out.subject = line.substr(0, tab);
    out.value_dec = out.limit_dec = -1;
    if (tab == std::string::npos) return true;
    const std::string rest = line.substr(tab + 1);
    const std::size_t second = rest.find('\t');
    bool count[2] = {};
    // A further tab stays in the last piece, which is then longer than one digit and fails.
    return second != std::string::npos && Read_decimals(rest.substr(0, second), out.value_dec, count[0]) &&
           Read_decimals(rest.substr(second + 1), out.limit_dec, count[1]) && !count[0] && !count[1];
}

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Digits from `at`; their count.
std::size_t Digits(std::string_view f, std::size_t& at) {
    const std::size_t from = at;
    while (at < f.size() && Digit(f[at])) ++at;
    return at - from;
}

}  // namespace

bool Read_int_field(std::string_view f, int& out) {
    std::size_t at = f.size() > 0 && f[0] == '-' ? 1 : 0;
    if (Digits(f, at) == 0 || at != f.size()) return false;
    long long v = 0;
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    if (r.ec != std::errc() || v < -KEKKA_INT_BOUND || v > KEKKA_INT_BOUND) return false;
    // The bound of 10^9 just tested fits a 32-bit int, so the cast loses nothing.
    out = static_cast<int>(v);
    return true;
}

bool Read_real_field(std::string_view f, double& out) {
    std::size_t at = f.size() > 0 && (f[0] == '-' || f[0] == '+') ? 1 : 0;
    // Digits on both sides of the point are summed: "5." and ".5" pass, "." alone does not.
    std::size_t digits = Digits(f, at);
    if (at < f.size() && f[at] == '.') digits += Digits(f, ++at);
    if (digits == 0) return false;
    if (at < f.size() && (f[at] == 'e' || f[at] == 'E')) {
        ++at;
        if (at < f.size() && (f[at] == '-' || f[at] == '+')) ++at;
        if (Digits(f, at) == 0) return false;
    }
    // The shape is settled here, so from_chars below needs only its error code and the range
    // checked.
    if (at != f.size()) return false;
    // from_chars takes no leading "+" and ignores the locale.
    const std::string_view text = f[0] == '+' ? f.substr(1) : f;
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v) || std::fabs(v) > KEKKA_REAL_BOUND) return false;
    out = v;
    return true;
}

Count_form Count_of(double mega) {
    const double x = mega * 1.0e6;
    // Zero, negatives and NaN have no usable logarithm and go back with exponent 0.
    if (!(x > 0.0)) return {x, 0};
    // Truncation goes toward zero, so a count below one keeps a mantissa below 1: 0.05 gives 0.5
    // and -1.
    const int e = static_cast<int>(std::trunc(std::log10(x)));
    return {x / std::pow(10.0, e), e};
}

double Printed_value(double value, int dec, bool count) {
    if (!count) return half_away::printed(value, dec);
    const Count_form c = Count_of(value);
    // 5722.4 to two decimals: mantissa 5.7224 becomes 5.72, times 10^9 over 10^6 is 5720.
    return half_away::printed(c.m, dec) * std::pow(10.0, c.e) / 1.0e6;
}

double Printed_ratio(double value, double limit, int sense, double file_ratio, double shown_max) {
    // The quotient is turned round for sense 1, so that up to 1 passes in both: 1.25 against at
    // least 1.2 gives 0.96.
    const double num = sense == 0 ? value : limit, den = sense == 0 ? limit : value;
    if (!(den > 0.0)) return file_ratio;
    const double r = num / den;
    return std::isfinite(r) && r < shown_max ? r : file_ratio;
}

double Out_ratio(double shown, double file_ratio) {
    // Three decimals, half away from zero: [0.9995, 1.0005) prints 1.000.
    constexpr double least_shown_one = 0.9995, least_shown_above = 1.0005, next_step = 1.001;
    if (!(shown >= least_shown_one && shown < least_shown_above)) return shown;
    // 185.04 over 185.0 is 1.0002, still printed 1.000, so 1.001 is returned; a file ratio of
    // 1.0007 would be kept.
    return std::isfinite(file_ratio) && file_ratio >= least_shown_above ? file_ratio : next_step;
}

std::string Pages_line(int governing, const std::vector<int>& outs) {
    std::string line = std::to_string(governing);
    for (const int p : outs) line += " " + std::to_string(p);
    return line;
}

bool Read_pages_line(const std::string& line, std::size_t outs, std::vector<int>& pages) {
    pages.clear();
    std::vector<int> got;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        long n = 0;
        std::size_t digits = 0;
        for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at, ++digits) {
            n = n * 10 + (line[at] - '0');
            // Tested after each digit, so n stays below 10^6 and a long run of digits cannot
            // overflow.
            if (n > MAX_PAGE) return false;
        }
        // No digit means a foreign character such as "-"; leaving here also keeps the loop from
        // standing still on it.
        if (digits == 0 || (at < line.size() && line[at] != ' ')) return false;
        got.push_back(static_cast<int>(n));
    }
    if (got.size() != outs + 1) return false;
    pages = std::move(got);
    return true;
}

int Ratio_decimals(double ratio) { return ratio < 10.0 ? 3 : (ratio < 100.0 ? 2 : 1); }

bool Is_text_line(const std::string& line) {
    if (line.empty()) return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) continue;  // ASCII, half-width kana
        // A CP932 lead byte and its trail byte; any other byte is free.
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        if (!lead || i + 1 >= line.size()) return false;
        // The trail byte is consumed with its lead, since it may lie in the ASCII range and would
        // be misread alone.
        const auto t = static_cast<unsigned char>(line[++i]);
        if (t < 0x40 || t == 0x7F || t > 0xFC) return false;
    }
    return true;
}

}  // namespace Kekka_lines

bool kekka_text_fits(Kekka_line line, const std::string& text) {
    // The room covers the whole line, tabs, unit and decimals included; a line of numbers has room
    // 0, so no text fits it.
    if (text.size() > kekka_text_room(line)) return false;
    if (line == Kekka_line::check_name) {
        Kekka_lines::Check_name n;
        return Kekka_lines::Read_check_name(text, n) && Kekka_lines::Is_text_line(n.name);
    }
    if (line == Kekka_line::note_subject) {
        Kekka_lines::Note_subject n;
        return Kekka_lines::Read_note_subject(text, n) && Kekka_lines::Is_text_line(n.subject);
    }
    return Kekka_lines::Is_text_line(text);
}
