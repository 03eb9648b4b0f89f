#include "ReadPileTable.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <string_view>

#include "tqr_text.h"

namespace {

// Characters first .. first + count - 1 (1-based) of a CP932 line, counted as
// characters (a double-byte character is one), fewer or none when the line is
// shorter.
std::string mid(const std::string& line, int first, int count) {
    std::size_t p = 0;
    int ch = 1;
    auto step = [&line](std::size_t at) {
        return tqr::text::cp932_lead(static_cast<unsigned char>(line[at])) && at + 1 < line.size() ? 2u : 1u;
    };
    while (p < line.size() && ch < first) {
        p += step(p);
        ++ch;
    }
    std::size_t end = p;
    for (int n = 0; end < line.size() && n < count; ++n) end += step(end);
    return line.substr(p, end - p);
}

std::string from(const std::string& line, int first) { return mid(line, first, 1 << 30); }

// The decimal-prefix rule of the document reader: blanks and tabs are skipped
// wherever they stand; an optional sign, digits with at most one decimal
// point and an optional exponent (E or D) form the number; the first other
// character ends it; no number gives 0.
double number(std::string_view text) {
    std::string s;
    bool digits = false, point = false;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) s += text[i++];
    for (;; ++i) {
        skip();
        if (i >= text.size()) break;
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            s += c;
            digits = true;
        } else if (c == '.' && !point) {
            s += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0.0;
    skip();
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string e = "e";
        std::size_t j = i + 1;
        while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) e += text[j++];
        bool exp_digits = false;
        for (;; ++j) {
            while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
            if (j >= text.size() || text[j] < '0' || text[j] > '9') break;
            e += text[j];
            exp_digits = true;
        }
        if (exp_digits) s += e;
    }
    // from_chars reads the point whatever the locale of the process.
    double v = 0.0;
    const char* b = s.c_str();
    if (*b == '+') ++b;
    const auto r = std::from_chars(b, s.c_str() + s.size(), v);
    return r.ec == std::errc() && std::isfinite(v) ? v : 0.0;
}

// The nearest integer, a tie to the even one; false outside the 16-bit range.
bool to_int16(double v, int16_t& out) {
    const double r = std::nearbyint(v);  // the default rounding: ties to even
    if (!(r >= -32768.0 && r <= 32767.0)) return false;
    out = static_cast<int16_t>(r);
    return true;
}

// The lines of one installed file, fetched in order; a read past the last
// line, or a count that cannot be held, is a malformed file.
class Lines {
public:
    explicit Lines(const std::string& path) : path_(path) {}

    bool open(std::string& error) {
        if (tqr::text::read_lines(path_, &lines_)) return true;
        error = path_ + " ﾌｧｲﾙを開けません";
        return false;
    }
    bool next(std::string& line, std::string& error) {
        if (at_ >= lines_.size()) {
            error = path_ + " ﾌｧｲﾙのデータが途中で終わっています";
            return false;
        }
        line = lines_[at_++];
        return true;
    }
    // A count of the file: a number that does not fit 16 bits, or (for rows)
    // is negative, cannot size a table.
    bool count(const std::string& field, bool may_be_negative, int16_t& out, std::string& error) {
        if (to_int16(number(field), out) && (may_be_negative || out >= 0)) return true;
        error = path_ + " ﾌｧｲﾙの" + std::to_string(at_) + "行目の個数が正しくありません";
        return false;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

void size_columns(std::vector<double>* const* cols, int n, int rows) {
    for (int c = 0; c < n; ++c) cols[c]->assign(static_cast<std::size_t>(rows) + 1, 0.0);
}

std::string trim_blanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

namespace File_io {

bool ReadPileTableKt(const std::string& path, int16_t& Kt_n, Kt_table& Kt_tab, std::string& error) {
    Lines in(path);
    std::string line;
    int16_t n = 0;
    if (!in.open(error) || !in.next(line, error) || !in.count(from(line, 1), true, n, error))
        return false;
    if (n > Pile_tab_len - 1) {
        error = path + " ﾌｧｲﾙの鋼管径が51を超えています";
        return false;
    }
    Kt_table tab;
    for (int i = 0; i <= n; ++i) {  // one group more than the engine reads
        Kt_rec& e = tab[i];
        if (!in.next(line, error) || !in.count(mid(line, 12, 11), false, e.Kt_rows, error))
            return false;
        e.Kt_dia = number(mid(line, 1, 11));
        std::vector<double>* cols[] = {&e.Kt_col1, &e.Kt_col2, &e.Kt_col3, &e.Kt_col4, &e.Kt_col5};
        size_columns(cols, 5, e.Kt_rows);
        for (int j = 0; j < e.Kt_rows; ++j) {
            if (!in.next(line, error)) return false;
            for (int c = 0; c < 5; ++c) (*cols[c])[j] = number(mid(line, 1 + 11 * c, 11));
        }
    }
    Kt_n = n;
    Kt_tab = std::move(tab);
    return true;
}

bool ReadPileTableHk(const std::string& path, int16_t& Hk_n, Hk_table& Hk_tab, std::string& error) {
    Lines in(path);
    std::string line;
    int16_t groups = 0;
    if (!in.open(error) || !in.next(line, error) || !in.count(mid(line, 1, 10), true, groups, error))
        return false;
    // Value columns of a size row; characters 41-50 (a value no program uses)
    // and the radii of gyration at the end of the row are not read.
    static constexpr int kFirst[9] = {1, 11, 21, 31, 51, 61, 71, 81, 91};
    Hk_table tab;
    int a = 0;
    for (int g = 1; g <= groups; ++g) {
        int16_t b = 0;
        if (!in.next(line, error) || !in.count(mid(line, 1, 10), false, b, error)) return false;
        if (b > Pile_tab_len - a) {
            error = path + " ﾌｧｲﾙのＨ形鋼のシリーズが51を超えています";
            return false;
        }
        for (int j = 0; j < b; ++j) {
            Hk_rec& e = tab[a + j];
            if (!in.next(line, error) || !in.count(mid(line, 11, 10), false, e.Hk_rows, error))
                return false;
            e.Hk_name = trim_blanks(mid(line, 1, 10));
            std::vector<double>* cols[] = {&e.Hk_col1, &e.Hk_col2, &e.Hk_col3, &e.Hk_col4, &e.Hk_col5,
                                           &e.Hk_col6, &e.Hk_col7, &e.Hk_col8, &e.Hk_col9};
            size_columns(cols, 9, e.Hk_rows);
            for (int k = 0; k < e.Hk_rows; ++k) {
                if (!in.next(line, error)) return false;
                for (int c = 0; c < 9; ++c) (*cols[c])[k] = number(mid(line, kFirst[c], 10));
            }
        }
        a += b;
    }
    Hk_n = static_cast<int16_t>(a);
    Hk_tab = std::move(tab);
    return true;
}

namespace {

// The first item of a line by the input-statement rules: leading blanks
// skipped; the item ends at a comma or at the line end; a quoted item loses
// its quotes.
std::string first_item(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return "";
    if (line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        return line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    }
    const std::size_t comma = line.find(',', i);
    return line.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
}

// Numeric text in full (surrounding blanks allowed): an optional sign, digits
// with at most one decimal point, an optional exponent.
bool numeric_text(const std::string& item, double& v) {
    const std::string t = trim_blanks(item);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digits = true;
        else if (t[i] == '.' && !point) point = true;
        else break;
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool exp_digits = false;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            exp_digits = true;
        }
        if (!exp_digits) return false;
    }
    if (i != t.size()) return false;
    v = number(t);
    return true;
}

}  // namespace

bool ReadHkoName(const std::string& prog_path, int16_t& Hko_flag, std::string& error) {
    const std::string path = prog_path + "/Hko_name.dat";
    Lines in(path);
    std::string line;
    if (!in.open(error) || !in.next(line, error)) return false;
    double v = 0.0;
    int16_t flag = 0;
    if (!numeric_text(mid(first_item(line), 1, 11), v) || !to_int16(v, flag)) {
        error = path + " ﾌｧｲﾙの値が数値ではありません";
        return false;
    }
    Hko_flag = flag;
    return true;
}

}  // namespace File_io
