// Reads the result-case file written by the report generator: a head line
// with the case and pile-row counts, then per case a separator, the tide
// name, the case line and per pile row the stress, displacement and bearing
// lines. Values stand between single blanks and are taken by position.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "Run_set.h"
#include "Kekka_read.h"
#include "Kekka_read_fields.h"
#include "tqr_text.h"

namespace Kekka {
namespace {

// The fields of a line, split at each single blank as the file is written:
// two blanks in a row give an empty field between them.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t blank = line.find(' ', start);
        out.push_back(line.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) return out;
        start = blank + 1;
    }
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The leading decimal number of a field ("." as decimal point, an optional
// sign and exponent); 0 when the field does not begin with one. nullopt
// when the number is beyond a double: a value the window cannot hold is a
// read error, never an infinity on the screen.
std::optional<double> Leading_number(std::string_view f) {
    size_t i = 0;
    if (i < f.size() && (f[i] == '+' || f[i] == '-')) ++i;
    const size_t mantissa = i;
    while (i < f.size() && Digit(f[i])) ++i;
    if (i < f.size() && f[i] == '.') {
        ++i;
        while (i < f.size() && Digit(f[i])) ++i;
    }
    const std::string_view digits = f.substr(mantissa, i - mantissa);
    if (digits.empty() || digits == ".") return 0.0;
    if (i < f.size() && (f[i] == 'e' || f[i] == 'E')) {
        size_t j = i + 1;
        if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
        if (j < f.size() && Digit(f[j])) {
            while (j < f.size() && Digit(f[j])) ++j;
            i = j;
        }
    }
    // from_chars takes no leading "+" and ignores the locale.
    std::string_view text = f.substr(0, i);
    const bool minus = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v)) return std::nullopt;
    return minus ? -v : v;
}

// The file line by line; every read names how many fields it takes, and a
// line that is missing or shorter fails the read.
class Line_reader {
public:
    explicit Line_reader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    bool Line(std::string* out) {
        if (next_ >= lines_.size()) return false;
        *out = lines_[next_++];
        return true;
    }
    // The lines not read yet.
    std::vector<std::string> Rest() const {
        return std::vector<std::string>(lines_.begin() + static_cast<std::ptrdiff_t>(next_), lines_.end());
    }
    bool Fields_of(size_t count, std::vector<std::string_view>* out) {
        if (next_ >= lines_.size()) return false;
        *out = Fields(lines_[next_++]);
        return out->size() >= count;
    }

private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

}  // namespace

bool Kekka_real(std::string_view f, double* out) {
    const auto v = Leading_number(f);
    if (!v) return false;
    *out = *v;
    return true;
}

namespace {

bool Real(std::string_view f, double* out) {
    const auto v = Leading_number(f);
    if (!v) return false;
    *out = *v;
    return true;
}

// An integer field: the leading number rounded as the form runtime's
// integer conversion does (half to even); outside 16 bits is an error.
bool Int16(std::string_view f, int16_t* out) {
    const auto v = Leading_number(f);
    if (!v) return false;
    const double r = std::nearbyint(*v);
    if (r < -32768.0 || r > 32767.0) return false;
    *out = static_cast<int16_t>(r);
    return true;
}

// One case into `c`; false at the first line missing or damaged.
bool Read_case(Line_reader& in, int rows, Kekka_rec& c) {
    std::string line;
    std::vector<std::string_view> f;
    if (!in.Line(&line)) return false;  // the separator
    if (!in.Line(&c.nm)) return false;
    if (!in.Fields_of(3, &f) || !Real(f[0], &c.lv) || !Int16(f[1], &c.jisin) || !Int16(f[2], &c.kind)) return false;
    for (int j = 0; j < rows; ++j) {
        if (!in.Fields_of(5, &f) || !Int16(f[0], &c.st_kind[j]) || !Real(f[1], &c.st_hi[j]) ||
            !Real(f[2], &c.st_hi_a[j]) || !Real(f[3], &c.st_t[j]) || !Real(f[4], &c.st_ta[j]))
            return false;
    }
    if (!in.Fields_of(1, &f) || !Real(f[0], &c.hen_a)) return false;
    for (int j = 0; j < rows; ++j) {
        if (!in.Fields_of(1, &f) || !Real(f[0], &c.hen[j])) return false;
    }
    for (int j = 0; j < rows; ++j) {
        if (!in.Fields_of(7, &f) || !Int16(f[0], &c.sj_kind[j]) || !Real(f[1], &c.sj_ra[j]) ||
            !Real(f[2], &c.sj_r[j]) || !Real(f[3], &c.sj_fa[j]) || !Real(f[4], &c.sj_ru[j]) ||
            !Real(f[5], &c.sj_fs[j]) || !Real(f[6], &c.sj_w[j]))
            return false;
    }
    return true;
}

}  // namespace

bool Kekka_read(Kekka_state& st, const std::string& path) {
    st.Kek_cnt = 0;
    st.Kek_kui = 0;
    st.checks.clear();
    st.checks_read = false;
    st.refused.clear();
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    if (const auto problems = Run_set::Finished_problems(folder); !problems.empty()) {
        st.refused = "計算結果がそろっていないため、表示しません。\n" + Run_set::Joined(problems);
        return false;
    }
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(path, &lines)) return false;
    Line_reader in(std::move(lines));

    std::vector<std::string_view> f;
    int16_t cases = 0, rows = 0;
    if (!in.Fields_of(2, &f) || !Int16(f[0], &cases) || !Int16(f[1], &rows)) return false;
    st.Kek_kui = rows;
    // More pile rows than the window holds, or none at all: not one case can
    // be read (a case without its pile rows would show zeros as passed checks).
    if (cases > 0 && (rows > kMaxRows || rows < 1)) return false;
    const int row_count = rows > 0 ? rows : 0;

    for (int i = 0; i < cases; ++i) {
        if (i >= kMaxCases) return false;  // a case beyond the table
        Kekka_rec c;
        if (!Read_case(in, row_count, c)) return false;
        st.Kek_data[i] = std::move(c);
        st.Kek_cnt = static_cast<int16_t>(i + 1);
    }
    if (!Kekka_read_checks(st, in.Rest())) return false;
    Kekka_find_pages(st, folder);
    return true;
}

}  // namespace Kekka
