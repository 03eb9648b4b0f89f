#include "report_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "tqr_text.h"
#include "vw_model.h"

namespace report_test {

// ---- the printed lines -------------------------------------------------------

namespace {

using tqr::viewer::Block;
using tqr::viewer::BlockKind;
using tqr::viewer::TextItem;

const std::string CELL_RULE = " \x1f ";
// The pile-head load-combination table (one row per pile and component).
const std::string LOAD_TABLE = "CW_CHK10.PFM";

// Page texts stand in full-size boxes (figure texts are smaller and drawn
// at their own sizes; they are drawings, not lines of the report).
bool is_page_text(const TextItem& t) {
    return t.angle == 0 && std::abs(t.ch - 100.0) < 1e-9 && t.style != tqr::viewer::TextStyle::Note;
}

std::string template_at(const tqr::viewer::Page& p, double y) {
    for (const Block& b : p.blocks) {
        if (b.kind != BlockKind::Template && b.kind != BlockKind::RunningHead) continue;
        if (y > b.top && y <= b.top + b.lines * tqr::viewer::LINE + 1e-6) return b.name;
    }
    return "";
}

// A table's column rule between two texts of a line parts them: what
// stands in two cells is never one formula.
bool rule_between(const std::vector<tqr::viewer::LineItem>& rules, double x0, double x1, double y) {
    for (const auto& r : rules) {
        if (r.x1 > x0 && r.x1 < x1 && y - 50 > std::min(r.y1, r.y2) && y - 50 < std::max(r.y1, r.y2)) return true;
    }
    return false;
}

}  // namespace

std::vector<PageExtent> page_extents(const std::string& folder) {
    const tqr::viewer::Report report = tqr::viewer::layout_report(folder);
    std::vector<PageExtent> out;
    for (const tqr::viewer::Page& page : report.pages) {
        PageExtent e{page.document, page.number, 1e18, -1e18, "", ""};
        for (size_t i = 0; i < page.items.size(); ++i) {
            double lo = 0, hi = 0;
            const auto& item = page.items[i];
            if (const auto* t = std::get_if<TextItem>(&item)) {
                if (t->text.empty() || t->angle != 0) continue;
                lo = t->x;
                hi = t->x + static_cast<double>(tqr::viewer::text_width(t->text)) * t->cw / 2.0;
                if (t->text.find_first_not_of(' ') == std::string::npos) continue;
            } else if (const auto* l = std::get_if<tqr::viewer::LineItem>(&item)) {
                lo = std::min(l->x1, l->x2);
                hi = std::max(l->x1, l->x2);
            } else {
                continue;  // arcs, circles and arrows stand inside their figures' frames
            }
            std::string by;
            for (const auto& g : page.groups)
                if (i >= g.begin && i < g.end) by = g.name;
            if (lo < e.left) e.left = lo, e.left_by = by;
            if (hi > e.right) e.right = hi, e.right_by = by;
        }
        out.push_back(e);
    }
    return out;
}

std::vector<PrintedLine> printed_lines(const std::string& folder) {
    const tqr::viewer::Report report = tqr::viewer::layout_report(folder);
    std::vector<PrintedLine> out;
    for (const tqr::viewer::Page& page : report.pages) {
        // Texts of one line share the bottom of their boxes.
        std::map<double, std::vector<const TextItem*>> by_line;
        std::vector<tqr::viewer::LineItem> rules;
        for (const auto& item : page.items) {
            const auto* t = std::get_if<TextItem>(&item);
            if (t && is_page_text(*t)) by_line[t->y].push_back(t);
            const auto* l = std::get_if<tqr::viewer::LineItem>(&item);
            if (l && std::abs(l->x1 - l->x2) < 1e-6) rules.push_back(*l);
        }
        for (auto& [y, items] : by_line) {
            std::stable_sort(items.begin(), items.end(),
                             [](const TextItem* a, const TextItem* b) { return a->x < b->x; });
            std::string cp932;
            double end = -1e9;
            for (const TextItem* t : items) {
                if (!cp932.empty() && rule_between(rules, end, t->x, y)) cp932 += CELL_RULE;
                else if (!cp932.empty() && t->x - end > 0.25 * tqr::viewer::COLUMN * t->cw / 100.0) cp932 += ' ';
                if (t->shift > 0) cp932 += "^{" + t->text + "}";
                else if (t->shift < 0) cp932 += "_{" + t->text + "}";
                else cp932 += t->text;
                end = t->x + static_cast<double>(t->text.size()) * t->cw / 2.0;
            }
            out.push_back({page.document, page.number, template_at(page, y), cp932});
        }
    }
    return out;
}

// ---- tokens --------------------------------------------------------------------

namespace {

enum class Tk { Num, Plus, Minus, Mul, Div, LPar, RPar, Sqrt, Pow, Eq, Cmp, Rule, Word };

struct Token {
    Tk kind = Tk::Word;
    std::string text;   // as printed
    double value = 0;   // Num
    int decimals = 0;   // Num
};

size_t cp_len(const std::string& s, size_t i) { return static_cast<size_t>(tqr::viewer::char_len(s, i)); }

std::optional<Tk> symbol_kind(const std::string& ch) {
    static const std::map<std::string, Tk> symbols = {
        {"+", Tk::Plus},  {"＋", Tk::Plus},  {"-", Tk::Minus}, {"－", Tk::Minus},
        {"×", Tk::Mul},   {"・", Tk::Mul},   {"*", Tk::Mul},   {"＊", Tk::Mul},
        {"/", Tk::Div},   {"／", Tk::Div},   {"÷", Tk::Div},   {"(", Tk::LPar},  {"（", Tk::LPar},  {"｛", Tk::LPar},  {"｝", Tk::RPar},  {"\x1f", Tk::Rule},
        {")", Tk::RPar},  {"）", Tk::RPar},  {"√", Tk::Sqrt},  {"=", Tk::Eq},    {"＝", Tk::Eq},
        {"＞", Tk::Cmp},  {">", Tk::Cmp},    {"＜", Tk::Cmp},  {"<", Tk::Cmp},   {"≧", Tk::Cmp},
        {"≦", Tk::Cmp},   
    };
    const auto it = symbols.find(ch);
    if (it == symbols.end()) return std::nullopt;
    return it->second;
}

bool is_number(const std::string& w, double* v, int* decimals) {
    if (w.empty()) return false;
    size_t i = 0, digits = 0;
    while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) ++i, ++digits;
    int dec = 0;
    if (i < w.size() && w[i] == '.') {
        ++i;
        while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) ++i, ++dec, ++digits;
    }
    if (i != w.size() || digits == 0) return false;
    *v = std::strtod(w.c_str(), nullptr);
    *decimals = dec;
    return true;
}

void push_word(std::vector<Token>& out, const std::string& w) {
    if (w.empty()) return;
    Token t;
    t.text = w;
    if (is_number(w, &t.value, &t.decimals)) {
        t.kind = Tk::Num;
    } else if (w == "π") {
        // π stands for itself, to every digit a double holds.
        t.kind = Tk::Num;
        t.value = 3.141592653589793;
        t.decimals = 15;
    } else if (w == "x") {
        t.kind = Tk::Mul;
    } else {
        // "0.404x0.404", "0.5x1.03x" or "x3.000": a product written without
        // blanks, the numbers run into their signs; every piece between
        // the x's a number, the first and the last one possibly empty.
        std::vector<std::string> parts;
        for (size_t from = 0;;) {
            const size_t x = w.find('x', from);
            parts.push_back(w.substr(from, x == std::string::npos ? std::string::npos : x - from));
            if (x == std::string::npos) break;
            from = x + 1;
        }
        bool product = parts.size() > 1;
        for (size_t k = 0; product && k < parts.size(); ++k) {
            double v = 0;
            int d = 0;
            const bool end = k == 0 || k + 1 == parts.size();
            if (!(parts[k].empty() && end) && !is_number(parts[k], &v, &d)) product = false;
        }
        if (product) {
            for (size_t k = 0; k < parts.size(); ++k) {
                if (k > 0) out.push_back({Tk::Mul, "x"});
                push_word(out, parts[k]);
            }
            return;
        }
        t.kind = Tk::Word;
    }
    out.push_back(t);
}

std::vector<Token> tokens_of(const std::string& s) {
    std::vector<Token> out;
    std::string word;
    for (size_t i = 0; i < s.size();) {
        if ((s[i] == '^' || s[i] == '_') && i + 1 < s.size() && s[i + 1] == '{') {
            push_word(out, word);
            word.clear();
            const size_t close = s.find('}', i + 2);
            const std::string inner = s.substr(i + 2, close == std::string::npos ? std::string::npos : close - i - 2);
            out.push_back({s[i] == '^' ? Tk::Pow : Tk::Word, inner});
            i = close == std::string::npos ? s.size() : close + 1;
            continue;
        }
        const size_t n = cp_len(s, i);
        const std::string ch = s.substr(i, n);
        i += n;
        if (ch == " " || ch == "　") {
            push_word(out, word);
            word.clear();
            continue;
        }
        if (const auto k = symbol_kind(ch)) {
            push_word(out, word);
            word.clear();
            out.push_back({*k, ch});
            continue;
        }
        word += ch;
    }
    push_word(out, word);
    return out;
}

// ---- evaluation within the printed rounding -----------------------------------

// The printed value, and the range its unrounded value may lie in.
struct Range {
    double v = 0, lo = 0, hi = 0;
    bool op = false;   // made by an operation (not a bare number)
};

Range exact(double v) { return {v, v, v, false}; }

Range combine(const Range& a, const Range& b, double (*f)(double, double)) {
    const double c[4] = {f(a.lo, b.lo), f(a.lo, b.hi), f(a.hi, b.lo), f(a.hi, b.hi)};
    return {f(a.v, b.v), *std::min_element(c, c + 4), *std::max_element(c, c + 4), true};
}

class Parser {
public:
    Parser(const std::vector<Token>& t, size_t b, size_t e, bool rounding) : t_(t), i_(b), e_(e), rounding_(rounding) {}

    // The whole range as one expression, or nothing.
    std::optional<Range> all() {
        auto r = expr();
        if (!r || i_ != e_ || !ok_) return std::nullopt;
        return r;
    }

private:
    bool at(Tk k) const { return i_ < e_ && t_[i_].kind == k; }

    std::optional<Range> expr() {
        auto a = term();
        while (a && (at(Tk::Plus) || at(Tk::Minus))) {
            const bool plus = at(Tk::Plus);
            ++i_;
            auto b = term();
            if (!b) return std::nullopt;
            a = plus ? combine(*a, *b, [](double x, double y) { return x + y; })
                     : combine(*a, *b, [](double x, double y) { return x - y; });
        }
        return a;
    }
    std::optional<Range> term() {
        auto a = unary();
        while (a && (at(Tk::Mul) || at(Tk::Div))) {
            const bool mul = at(Tk::Mul);
            ++i_;
            auto b = unary();
            if (!b) return std::nullopt;
            if (!mul && b->lo <= 0 && b->hi >= 0) ok_ = false;   // a divisor that may be 0
            a = mul ? combine(*a, *b, [](double x, double y) { return x * y; })
                    : combine(*a, *b, [](double x, double y) { return x / y; });
        }
        return a;
    }
    std::optional<Range> unary() {
        if (at(Tk::Minus) || at(Tk::Plus)) {
            const bool minus = at(Tk::Minus);
            ++i_;
            auto a = unary();
            if (!a) return std::nullopt;
            // A printed negative number is still a printed number, not a
            // result: only a sign in front of a calculation makes one.
            if (minus) *a = {-a->v, -a->hi, -a->lo, a->op};
            return a;
        }
        return power();
    }
    std::optional<Range> power() {
        auto a = primary();
        if (!a || !at(Tk::Pow)) return a;
        const std::vector<Token> inner = tokens_of(t_[i_].text);
        ++i_;
        Parser p(inner, 0, inner.size(), false);
        const auto n = p.all();
        if (!n) return std::nullopt;
        if (a->lo <= 0 && std::floor(n->v) != n->v) ok_ = false;
        return combine(*a, *n, [](double x, double y) { return std::pow(x, y); });
    }
    std::optional<Range> primary() {
        if (at(Tk::Num)) {
            const Token& t = t_[i_++];
            if (!rounding_) return exact(t.value);
            // Small whole numbers are the formulas' own constants.
            const double half = t.decimals > 0 ? 0.5 * std::pow(10.0, -t.decimals) : (t.value >= 100 ? 0.5 : 0.0);
            return Range{t.value, t.value - half, t.value + half, false};
        }
        if (at(Tk::LPar)) {
            ++i_;
            auto a = expr();
            if (!a || !at(Tk::RPar)) return std::nullopt;
            ++i_;
            a->op = true;
            return a;
        }
        if (at(Tk::Sqrt)) {
            ++i_;
            auto a = power();
            if (!a || a->lo < 0) return std::nullopt;
            return Range{std::sqrt(a->v), std::sqrt(a->lo), std::sqrt(a->hi), true};
        }
        return std::nullopt;
    }

    const std::vector<Token>& t_;
    size_t i_, e_;
    bool rounding_;
    bool ok_ = true;
};

std::optional<Range> eval(const std::vector<Token>& t, size_t b, size_t e) {
    if (b >= e) return std::nullopt;
    return Parser(t, b, e, true).all();
}

// The printed operands taken as they stand: the value the line's own
// arithmetic gives.
std::optional<double> exact_value(const std::vector<Token>& t, size_t b, size_t e) {
    if (b >= e) return std::nullopt;
    const auto r = Parser(t, b, e, false).all();
    if (!r) return std::nullopt;
    return r->v;
}

// The decimals of the one number a bare side prints ("-2.251": 3).
int decimals_of(const std::vector<Token>& t, size_t b, size_t e) {
    for (size_t i = b; i < e; ++i)
        if (t[i].kind == Tk::Num) return t[i].decimals;
    return 0;
}

// x rounded half away from zero to d decimals, as the report prints: a
// value within a billionth of a half counts as the half it stands for.
double printed_at(double x, int d) {
    const double scale = std::pow(10.0, d);
    const double q = std::fabs(x) * scale;
    const double n = std::floor(q + 0.5 + 1e-9 * std::max(1.0, q));
    return std::copysign(n / scale, x);
}

bool is_operator(Tk k) { return k == Tk::Plus || k == Tk::Minus || k == Tk::Mul || k == Tk::Div || k == Tk::Sqrt; }

// The longest run of tokens ending at e (starting at b) that is a whole
// expression: not the tail of a longer one ("kh x 3.0", "10 0.5") nor the
// argument of a function ("cos(10.00)").
std::optional<std::pair<size_t, Range>> numeric_suffix(const std::vector<Token>& t, size_t b, size_t e) {
    for (size_t s = b; s < e; ++s) {
        if (s > b) {
            const Tk before = t[s - 1].kind;
            if (before != Tk::Word || t[s].kind == Tk::LPar) continue;
        }
        if (auto r = eval(t, s, e)) return std::make_pair(s, *r);
    }
    return std::nullopt;
}

// The longest run of tokens from b that is a whole expression, followed by
// nothing that would carry it on ("3 x cos(...)").
std::optional<std::pair<size_t, Range>> numeric_prefix(const std::vector<Token>& t, size_t b, size_t e) {
    for (size_t s = e; s > b; --s) {
        if (s < e && (is_operator(t[s].kind) || t[s].kind == Tk::Pow || t[s].kind == Tk::Num)) continue;
        if (auto r = eval(t, b, s)) return std::make_pair(s, *r);
    }
    return std::nullopt;
}

std::string text_of(const std::vector<Token>& t, size_t b, size_t e) {
    std::string s;
    for (size_t i = b; i < e; ++i) s += (s.empty() ? "" : " ") + (t[i].kind == Tk::Pow ? "^" + t[i].text : t[i].text);
    return s;
}

bool relation_holds(const std::string& sign, double a, double b) {
    const double eps = 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
    if (sign == "＞" || sign == ">") return a > b + eps;
    if (sign == "＜" || sign == "<") return a < b - eps;
    if (sign == "≧") return a >= b - eps;
    return a <= b + eps;   // ≦
}

std::string fmt(double v) {
    std::ostringstream o;
    o.precision(10);
    o << v;
    return o.str();
}

}  // namespace

std::vector<std::string> audit_line(const std::string& text) {
    std::vector<Token> t = tokens_of(text);
    // A sign that stands alone in its cell compares the cells on either side.
    for (size_t i = 1; i + 1 < t.size(); ++i) {
        if (t[i].kind == Tk::Cmp && t[i - 1].kind == Tk::Rule && t[i + 1].kind == Tk::Rule) {
            t.erase(t.begin() + static_cast<long>(i) + 1);
            t.erase(t.begin() + static_cast<long>(i) - 1);
            --i;
        }
    }
    std::vector<std::string> faults;
    // Bounds of the pieces between "=" and comparison signs.
    std::vector<size_t> marks;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == Tk::Eq || t[i].kind == Tk::Cmp || t[i].kind == Tk::Rule) marks.push_back(i);
    }
    for (size_t m = 0; m < marks.size(); ++m) {
        const size_t p = marks[m];
        if (t[p].kind == Tk::Rule) continue;
        const size_t lb = m == 0 ? 0 : marks[m - 1] + 1;
        const size_t re = m + 1 < marks.size() ? marks[m + 1] : t.size();
        const auto left = numeric_suffix(t, lb, p);
        const auto right = numeric_prefix(t, p + 1, re);
        if (!left || !right) continue;
        const Range& a = left->second;
        const Range& b = right->second;
        const std::string shown = text_of(t, left->first, p) + " " + t[p].text + " " + text_of(t, p + 1, right->first);
        if (t[p].kind == Tk::Eq) {
            if (!a.op && !b.op) continue;
            if (a.op != b.op) {
                // A calculation of printed operands and its printed result:
                // the operands as printed give the result to its last digit.
                const size_t cb = a.op ? left->first : p + 1, ce = a.op ? p : right->first;
                const size_t nb = a.op ? p + 1 : left->first, ne = a.op ? right->first : p;
                const auto x = exact_value(t, cb, ce);
                const double printed = a.op ? b.v : a.v;
                const int d = decimals_of(t, nb, ne);
                if (x && std::fabs(printed_at(*x, d) - printed) > 1e-3 * std::pow(10.0, -d))
                    faults.push_back("\"" + shown + "\": the printed operands give " + fmt(*x) + ", printed at " +
                                     std::to_string(d) + " decimals " + fmt(printed_at(*x, d)));
                continue;
            }
            const double slack = 1e-9 * std::max({1.0, std::abs(a.v), std::abs(b.v)});
            if (a.hi + slack < b.lo || b.hi + slack < a.lo)
                faults.push_back("\"" + shown + "\": the left side gives " + fmt(a.v) + " (" + fmt(a.lo) + " .. " +
                                 fmt(a.hi) + ")");
        } else if (!relation_holds(t[p].text, a.v, b.v)) {
            faults.push_back("\"" + shown + "\" does not hold for the printed values");
        }
    }
    return faults;
}

bool continues_formula(const std::string& text) {
    const std::vector<Token> t = tokens_of(text);
    return !t.empty() && (t[0].kind == Tk::Plus || t[0].kind == Tk::Minus);
}

std::vector<std::string> audit_load_table_row(const std::string& text) {
    // The cells of the row, split at the column rules.
    std::vector<std::string> cells;
    for (size_t from = 0;;) {
        const size_t r = text.find(CELL_RULE, from);
        std::string c = text.substr(from, r == std::string::npos ? std::string::npos : r - from);
        const size_t b = c.find_first_not_of(' '), e = c.find_last_not_of(' ');
        cells.push_back(b == std::string::npos ? "" : c.substr(b, e - b + 1));
        if (r == std::string::npos) break;
        from = r + CELL_RULE.size();
    }
    if (cells.size() < 5) return {};
    double v[5];
    int d[5];
    for (size_t k = 0; k < 5; ++k) {
        const std::string& c = cells[cells.size() - 5 + k];
        const bool negative = !c.empty() && c[0] == '-';
        if (!is_number(negative ? c.substr(1) : c, &v[k], &d[k])) return {};
        if (negative) v[k] = -v[k];
    }
    const double sum = v[0] * v[1] + v[2] * v[3];
    if (std::fabs(printed_at(sum, d[4]) - v[4]) <= 1e-3 * std::pow(10.0, -d[4])) return {};
    return {"load table row: " + fmt(v[0]) + " x " + fmt(v[1]) + " + " + fmt(v[2]) + " x " + fmt(v[3]) + " = " +
            fmt(sum) + ", printed at " + std::to_string(d[4]) + " decimals " + fmt(printed_at(sum, d[4])) +
            ", not " + fmt(v[4])};
}

namespace {

const std::string BAR = "─";

// The last number a text prints ("Ru  5945.1" -> "5945.1"), empty without one.
std::string last_number(const std::string& text) {
    const std::vector<Token> t = tokens_of(text);
    for (size_t k = t.size(); k > 0; --k)
        if (t[k - 1].kind == Tk::Num) return t[k - 1].text;
    return "";
}

// The numerator a fraction's bar stands under: the whole expression that
// ends the line above ("π x 1.597^{2}" of a pipe's tip area, "5945.1" of
// "Ru 5945.1"), empty without one.
std::string numerator_of(const std::string& above) {
    const std::vector<Token> t = tokens_of(above);
    size_t from = t.size();
    for (size_t b = 0; b < t.size() && from == t.size(); ++b) {
        const bool opens = t[b].kind == Tk::Num || t[b].kind == Tk::LPar || t[b].kind == Tk::Sqrt;
        if (opens && eval(t, b, t.size())) from = b;
    }
    if (from == t.size()) return last_number(above);
    std::string s;
    for (size_t i = from; i < t.size(); ++i) {
        if (t[i].kind == Tk::Pow) s += "^{" + t[i].text + "}";
        else s += (s.empty() ? "" : " ") + t[i].text;
    }
    return s;
}

// The line of the same page and template next to line i (step -1 above,
// +1 below), if there is one.
const PrintedLine* beside(const std::vector<PrintedLine>& lines, size_t i, int step) {
    if ((step < 0 && i == 0) || (step > 0 && i + 1 >= lines.size())) return nullptr;
    const PrintedLine& b = lines[step < 0 ? i - 1 : i + 1];
    if (b.page != lines[i].page || b.templ != lines[i].templ) return nullptr;
    return &b;
}

}  // namespace

namespace {

// The line with its last bar written as (numerator / denominator), the
// numbers over and under it; empty where either is missing.
std::string fraction_in_line(const std::string& above, const std::string& line, const std::string& below) {
    const size_t bar = line.rfind(BAR);
    if (bar == std::string::npos) return "";
    size_t first = bar;
    while (first >= BAR.size() && line.compare(first - BAR.size(), BAR.size(), BAR) == 0) first -= BAR.size();
    const std::string num = numerator_of(above), den = last_number(below);
    if (num.empty() || den.empty()) return "";
    return line.substr(0, first) + " ((" + num + ") / " + den + ")" + line.substr(bar + BAR.size());
}

}  // namespace

std::string bearing_fraction_formula(const std::string& above, const std::string& line, const std::string& below) {
    size_t ra = line.find("Ra =");
    if (ra == std::string::npos) ra = line.find("Ap =");
    const size_t bar = line.rfind(BAR);
    if (ra == std::string::npos || bar == std::string::npos || bar < ra) return "";
    size_t first = bar;
    while (first >= BAR.size() && line.compare(first - BAR.size(), BAR.size(), BAR) == 0) first -= BAR.size();
    const std::string num = numerator_of(above), den = last_number(below);
    if (num.empty() || den.empty()) return "";
    // The terms before the bar that add to it: the numbers after the last
    // "=" before the bar, or none when the fraction stands alone.
    std::string head = line.substr(0, first);
    const size_t eq = head.rfind('=');
    head = head.substr(eq == std::string::npos ? 0 : eq + 1);
    if (head.find(BAR) != std::string::npos) head.clear();  // "Ra = ─── = ─────": the symbols' bar
    return head + " ((" + num + ") / " + den + ")" + line.substr(bar + BAR.size());
}

std::vector<std::string> audit_report_line(const std::vector<PrintedLine>& lines, size_t i) {
    const PrintedLine& l = lines[i];
    // A row of the load-combination table: permanent load x its factor +
    // variable load x its factor = the design value.
    if (l.templ == LOAD_TABLE) return audit_load_table_row(l.text);
    // Ra = W + Wc + Ru / F of the bearing pages: the fraction's numbers
    // stand on the lines above and below the bar.
    if ((l.text.find("Ra =") != std::string::npos || l.text.find("Ap =") != std::string::npos) &&
        l.text.find(BAR) != std::string::npos) {
        const PrintedLine* above = beside(lines, i, -1);
        const PrintedLine* below = beside(lines, i, 1);
        if (above && below) {
            const std::string f = bearing_fraction_formula(above->text, l.text, below->text);
            if (!f.empty()) return audit_line(f);
        }
    }
    // "Ra ≦ ──・Rp - Rnf,max = ..." of the negative-friction check: the
    // factor 1 / 1.2 stands over and under its bar.
    if (l.document.size() > 7 && l.document.compare(l.document.size() - 7, 7, "SYM.PDT") == 0 &&
        l.text.find(BAR) != std::string::npos) {
        const PrintedLine* above = beside(lines, i, -1);
        const PrintedLine* below = beside(lines, i, 1);
        if (above && below) {
            const std::string f = fraction_in_line(above->text, l.text, below->text);
            if (!f.empty()) return audit_line(f);
        }
    }
    if (!continues_formula(l.text)) return audit_line(l.text);
    // A formula carried on from the nearest line above it that holds one.
    for (size_t k = i; k > 0 && i - k < 3; --k) {
        const PrintedLine& above = lines[k - 1];
        if (above.page != l.page || above.templ != l.templ) break;
        if (above.text.find('=') == std::string::npos) continue;
        // "Ra = ─── x { 200 x η x N x Ap" over F, carried on below: the
        // fraction with its numbers.
        std::string head = above.text;
        const PrintedLine* over = beside(lines, k - 1, -1);
        const PrintedLine* under = beside(lines, k - 1, 1);
        if (over && under && head.find(BAR) != std::string::npos) {
            const std::string f = bearing_fraction_formula(over->text, head, under->text);
            if (!f.empty()) head = f;
        }
        return audit_line(head + " " + l.text);
    }
    return audit_line(l.text);
}

}  // namespace report_test
