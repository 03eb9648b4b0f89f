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
    // The file's line number of the next line.
    size_t Next_line() const { return next_ + 1; }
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

// The hooks by which the shared record layout takes the head and the case
// blocks: the fields of a line split at single blanks, codes as 16-bit
// integers; a line missing or short, or a field beyond its type, ends the
// read. Of the head the window takes the counts, which lay out the file:
// it shows each case's own allowable displacement, not the head's.
struct Case_hooks {
    Line_reader& in;
    std::vector<std::string_view> f{};
    size_t next = 0;

    bool line(Kekka_line line, int fields) {
        next = 0;
        return in.Fields_of(static_cast<size_t>(line == Kekka_line::head ? kHeadCounts : fields), &f);
    }
    bool text(Kekka_line, std::string& out) { return in.Line(&out); }
    template <class R>
    bool field(const Kekka_field<R>& d, int& out) {
        if (Passed_over(d)) return true;
        int16_t v = 0;
        if (!Int16(f[next++], &v)) return false;
        out = v;
        return true;
    }
    template <class R>
    bool field(const Kekka_field<R>& d, double& out) {
        if (Passed_over(d)) return true;
        return Real(f[next++], &out);
    }

    static constexpr int kHeadCounts = kekka_line_counts(KEKKA_HEAD_FIELDS, Kekka_line::head);
    template <class R>
    static bool Passed_over(const Kekka_field<R>& d) {
        return d.line == Kekka_line::head && d.kind != Kekka_kind::count;
    }
};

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
        st.refused = "計算結果がそろっていないため、表示しません。\n" + Run_set::Summary(problems);
        return false;
    }
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(path, &lines)) return false;
    Line_reader in(std::move(lines));

    Case_hooks hooks{in};
    Kekka_head head;
    if (!get_kekka_head(head, hooks)) return false;
    const int cases = head.n_case, rows = head.n_kui;
    st.Kek_kui = static_cast<int16_t>(rows);
    // More pile rows than the window holds, or none at all: not one case can
    // be read (a case without its pile rows would show zeros as passed checks).
    if (cases > 0 && (rows > kMaxRows || rows < 1)) return false;
    const int row_count = rows > 0 ? rows : 0;

    for (int i = 0; i < cases; ++i) {
        if (i >= kMaxCases) return false;  // a case beyond the table
        Kekka_rec c;
        if (!get_kekka_case(c, row_count, hooks)) return false;
        st.Kek_data[i] = std::move(c);
        st.Kek_cnt = static_cast<int16_t>(i + 1);
    }
    if (!Kekka_read_checks(st, in.Rest(), in.Next_line())) return false;
    Kekka_find_pages(st, folder);
    return true;
}

}  // namespace Kekka
