// The checks after the cases of the result-case file, and the run's last
// two lines made from them.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Kekka_lines.h"
#include "Half_away.h"
#include "Kekka_read.h"
#include "Kekka_record.h"
#include "tqr_text.h"

namespace Kekka {
namespace {

constexpr int kMaxChecks = KEKKA_CHECK_MAX;
constexpr int kMaxNotes = KEKKA_NOTE_MAX;

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "CW_19KFK:412", the document alone, or "-" for none.
bool Read_place(const std::string& w, Kekka_place* p) {
    if (w == "-") return true;
    const size_t colon = w.find(':');
    p->doc = w.substr(0, colon);
    if (p->doc.empty()) return false;
    if (colon == std::string::npos) return true;
    const std::string num = w.substr(colon + 1);
    if (num.empty() || num.size() > 7) return false;
    for (char ch : num)
        if (ch < '0' || ch > '9') return false;
    p->line = std::stoi(num);
    return true;
}

// The places after a check's numbers: the governing verdict's, then those
// of its failures.
bool Read_places(const std::vector<std::string>& w, size_t from, Kekka_check& c) {
    if (!Read_place(w[from], &c.place)) return false;
    for (size_t k = from + 1; k < w.size(); ++k) {
        Kekka_place p;
        if (!Read_place(w[k], &p)) return false;
        c.outs.push_back(p);
    }
    return true;
}

// The verdict and its counts must agree: a list that says OK over failed
// verdicts is damage, never a pass.
bool Verdict_agrees(const Kekka_verdict& v) {
    return (v.ok == 0 || v.ok == 1) && (v.sense == 0 || v.sense == 1) && v.n >= 1 && v.n_out >= 0 &&
           v.n_out <= v.n && (v.ok == 1) == (v.n_out == 0);
}

bool Read_name(const std::string& line, Kekka_check& c);

// The hooks by which the shared record layout takes the checks and notes
// from the lines after the cases, which the caller has counted: the
// numbers of a values line are its words, followed by the one place of a
// note or the places of a check; text lines are printable texts.
struct List_hooks {
    const std::vector<std::string>& lines;
    size_t at;  // the next line
    size_t first_line = 1;  // the file's line number of lines[0]
    std::string* damage = nullptr;  // why a number was refused
    std::vector<std::string> w{};
    size_t next = 0;

    bool line(Kekka_line line, int fields) {
        w = Words(lines[at++]);
        next = 0;
        const size_t numbers = static_cast<size_t>(fields);
        return line == Kekka_line::note_values ? w.size() == numbers + 1 : w.size() >= numbers + 1;
    }
    bool text(Kekka_line line, std::string& out) {
        out = lines[at++];
        if (out.size() > kekka_text_room(line)) return false;
        // The name and subject lines are taken apart by their hooks.
        return line == Kekka_line::check_name || line == Kekka_line::note_subject || Kekka_lines::Is_text_line(out);
    }
    bool name(const std::string& line, Kekka_check& c) {
        return Read_name(line, c) && Kekka_lines::Is_text_line(c.name);
    }
    template <class Note>
    bool subject(const std::string& line, Note& n) {
        Kekka_lines::Note_subject s;
        if (!Kekka_lines::Read_note_subject(line, s) || !Kekka_lines::Is_text_line(s.subject)) return false;
        n.subject = s.subject;
        return true;
    }
    // Each number by the rule of its field in the record, the file's
    // line and the field named where it fails.
    template <class R>
    bool field(const Kekka_field<R>&, int& out) {
        return Taken(Kekka_lines::Read_int_field(w[next], out));
    }
    template <class R>
    bool field(const Kekka_field<R>&, double& out) {
        return Taken(Kekka_lines::Read_real_field(w[next], out));
    }
    bool Taken(bool good) {
        if (!good && damage != nullptr) {
            *damage = std::string("結果ファイル(") + KEKKA_FILE + ")の " + std::to_string(first_line + at - 1) +
                      " 行目の " + std::to_string(next + 1) + " 番目の値 \"" + w[next] + "\" が正しくありません。";
        }
        ++next;
        return good;
    }
};

// The notes after the checks, which the result summary lists and the
// window does not show: their count, then per note its topic, its subject
// and "value limit place". They are passed over, but only when they stand
// whole, so that a line written twice or cut is still found. A file that
// ends with its checks has none.
bool Skip_notes(const std::vector<std::string>& lines, size_t from, size_t first_line, std::string* damage) {
    if (from == lines.size()) return true;
    // The count in digits alone: a text read as a number would be 0 notes,
    // and a line written after the checks would pass unseen.
    const std::vector<std::string> head = Words(lines[from]);
    bool digits = head.size() == 1 && head[0].size() <= 3;
    for (size_t i = 0; digits && i < head[0].size(); ++i) digits = head[0][i] >= '0' && head[0][i] <= '9';
    int n = 0;
    if (!digits || !Kekka_lines::Read_int_field(head[0], n) || n > kMaxNotes ||
        lines.size() - from != 1 + KEKKA_NOTE_LINES * static_cast<size_t>(n))
        return false;
    List_hooks in{lines, from + 1, first_line, damage};
    for (int i = 0; i < n; ++i) {
        struct Note : Kekka_note_values {
            std::string topic, subject;
        } note;
        Kekka_place p;
        if (!get_kekka_note(note, in) || !Read_place(in.w[in.next], &p)) return false;
    }
    return true;
}

// Numbers of the list round half away from zero, as the summary page
// prints them (a ratio of 0.0625 reads 0.063 in both).
std::string Ratio_text(double r) { return half_away::printed_text(r, 3); }

// The summary prints ratios below this, as its page does.
constexpr double kRatioShownMax = 999.999;

// The name line with the unit and decimals of its page, by the rule the
// summary engine reads it with.
bool Read_name(const std::string& line, Kekka_check& c) {
    Kekka_lines::Check_name n;
    const bool good = Kekka_lines::Read_check_name(line, n);
    c.name = n.name;
    c.unit = n.unit;
    c.value_dec = n.value_dec;
    c.limit_dec = n.limit_dec;
    c.count = n.count;
    return good;
}

}  // namespace

bool Kekka_read_checks(Kekka_state& st, const std::vector<std::string>& lines, size_t first_line) {
    st.checks.clear();
    st.checks_read = false;
    // A file that ends with its cases carries no list: the cases stand, and
    // the overall verdict says that the other checks are not known.
    if (lines.empty()) return true;
    int m = 0;
    if (!Kekka_lines::Read_int_field(Words(lines[0]).empty() ? "" : Words(lines[0])[0], m) || m < 0 || m > kMaxChecks ||
        lines.size() < 1 + KEKKA_CHECK_LINES * static_cast<size_t>(m) ||
        !Skip_notes(lines, 1 + KEKKA_CHECK_LINES * static_cast<size_t>(m), first_line, &st.refused))
        return false;
    std::vector<Kekka_check> checks;
    List_hooks in{lines, 1, first_line, &st.refused};
    for (int i = 0; i < m; ++i) {
        Kekka_check c;
        if (!get_kekka_check(c, in) || !Verdict_agrees(c) || !Read_places(in.w, in.next, c)) return false;
        checks.push_back(std::move(c));
    }
    st.checks = std::move(checks);
    st.checks_read = true;
    return true;
}

namespace {

// The places of a check's failures, each once: "P.45 P.46", or the
// documents where the pages are not known.
std::string Out_places_text(const Kekka_check& c) {
    std::vector<std::string> seen;
    std::string out;
    for (const Kekka_place& p : c.outs) {
        const std::string t = Kekka_place_text(p);
        bool again = false;
        for (const std::string& s : seen) again = again || s == t;
        if (again) continue;
        seen.push_back(t);
        out += (out.empty() ? "" : " ") + t;
    }
    return out;
}

// The OUT verdicts of the list: how many of how many verdicts, and each
// failing check by `label` (its name and count) with the pages of its
// failures, `sep` between them.
struct Out_tally {
    int out = 0, verdicts = 0;
    std::string named;
};
template <class Label>
Out_tally Tally_outs(const Kekka_state& st, const char* sep, Label label) {
    Out_tally t;
    for (const Kekka_check& c : st.checks) {
        t.verdicts += c.n;
        if (c.n_out == 0) continue;
        t.out += c.n_out;
        t.named += (t.named.empty() ? "" : sep) + label(c) + " (" + Out_places_text(c) + ")";
    }
    return t;
}

}  // namespace

std::string Kekka_verdict_line(const Kekka_state& st) {
    if (!st.checks_read || st.checks.empty()) return "verdict: unknown (no list of checks in CW_KEKKA.DAT)";
    const Out_tally t =
        Tally_outs(st, "; ", [](const Kekka_check& c) { return c.name + " x" + std::to_string(c.n_out); });
    if (t.out == 0) {
        return "verdict: all checks OK (" + std::to_string(st.checks.size()) + " checks, " +
               std::to_string(t.verdicts) + " verdicts)";
    }
    return "verdict: " + std::to_string(t.out) + " OUT/NG: " + t.named;
}

namespace {
double Shown_ratio(const Kekka_check& c);
}  // namespace

// The ratio is the summary row's, worked from the row as printed, so that
// the last line and the summary give one ratio for one check. A design that
// is OUT is governed by a check that fails: a check can fail by a rule
// beside its ratio (a flange beyond the buckling rule's l/b) while another
// check has the larger ratio and passes.
std::string Kekka_governing_line(const Kekka_state& st) {
    bool any_out = false;
    for (const Kekka_check& c : st.checks) any_out = any_out || c.n_out > 0;
    const Kekka_check* gov = nullptr;
    for (const Kekka_check& c : st.checks) {
        if (any_out && c.n_out == 0) continue;
        if (gov == nullptr || Shown_ratio(c) > Shown_ratio(*gov)) gov = &c;
    }
    if (gov == nullptr) return "governing: none";
    return "governing: " + gov->name + ", " + gov->where + ", ratio " + half_away::printed_text(Shown_ratio(*gov), Kekka_lines::Ratio_decimals(Shown_ratio(*gov))) + " (" +
           Kekka_place_text(gov->place) + ")" + (gov->n_out > 0 ? " OUT" : "");
}

std::string Kekka_overall_text(const Kekka_state& st) {
    if (!st.checks_read || st.checks.empty()) return "総合判定 : 検討項目の判定がありません";
    const Out_tally t =
        Tally_outs(st, "、", [](const Kekka_check& c) { return c.name + " " + std::to_string(c.n_out) + " 箇所"; });
    if (t.out == 0) {
        return "総合判定 : OK  " + std::to_string(st.checks.size()) + " 項目 " + std::to_string(t.verdicts) +
               " 箇所の検討がすべて OK";
    }
    return "総合判定 : OUT  " + std::to_string(t.out) + " 箇所 : " + t.named;
}

namespace {

// A number as the report's summary prints it: with its page's decimals
// where the file gives them ("5.722E9" for a count), else by its size;
// beyond the file's bound as "> 10^12".
std::string Number_text(double v, int dec, bool count) {
    // A value at the bound of its kind stands for one beyond it.
    if (kekka_at_bound(v, count)) {
        if (count) return "> 10^" + std::to_string(Kekka_lines::Count_of(KEKKA_COUNT_BOUND).e);
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%.0e", v > 0.0 ? "> " : "< ", v > 0.0 ? KEKKA_REAL_BOUND : -KEKKA_REAL_BOUND);
        return std::string(buf);
    }
    if (dec >= 0 && count) {
        const Kekka_lines::Count_form c = Kekka_lines::Count_of(v);
        return half_away::printed_text(c.m, dec) + "E" + std::to_string(c.e);
    }
    if (dec >= 0) return half_away::printed_text(v, dec);
    const double a = std::fabs(v);
    if (a >= 100000.0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3e", v);
        return std::string(buf);
    }
    return half_away::printed_text(v, a >= 1000.0 ? 1 : (a >= 1.0 || a == 0.0 ? 3 : 5));
}

// The ratio as the summary lists it: from the row's printed value and
// limit where their digits are known (0.10 against 1.0 is 0.100), else the
// file's; an OUT never shows a ratio of 1.000 or below.
double Shown_ratio(const Kekka_check& c) {
    double r = c.ratio;
    if (c.value_dec >= 0 && c.limit_dec >= 0) {
        const double v = Kekka_lines::Printed_value(c.value, c.value_dec, c.count);
        const double l = Kekka_lines::Printed_value(c.limit, c.limit_dec, c.count);
        r = Kekka_lines::Printed_ratio(v, l, c.sense, c.ratio, kRatioShownMax);
    }
    return c.ok ? r : Kekka_lines::Out_ratio(r, c.ratio);
}

// The unit after a number, without the report's raised-text codes
// ("N/mm$U2$Z" reads "N/mm2").
std::string Unit_text(const std::string& unit) {
    if (unit.empty()) return "";
    std::string u;
    for (size_t i = 0; i < unit.size(); ++i) {
        if (unit[i] == '$' && i + 1 < unit.size() && (unit[i + 1] == 'U' || unit[i + 1] == 'Z' || unit[i + 1] == 'S')) {
            ++i;
            continue;
        }
        u += unit[i];
    }
    return " " + u;
}

}  // namespace

std::array<std::string, 7> Kekka_check_row(const Kekka_check& c) {
    const std::string unit = Unit_text(c.unit);
    return {c.name,
            c.where,
            Number_text(c.value, c.value_dec, c.count) + unit,
            Number_text(c.limit, c.limit_dec, c.count) + unit,
            Ratio_text(Shown_ratio(c)),
            c.ok ? "OK" : "OUT",
            Kekka_place_text(c.place)};
}

void Kekka_find_pages(Kekka_state& st, const std::string& folder) {
    if (st.checks.empty()) return;
    std::vector<std::string> lines;
    int m = 0;
    if (!tqr::text::read_lines(folder + "/" + Kekka_lines::PAGES_FILE, &lines) || lines.size() != 1 + st.checks.size() ||
        !Kekka_lines::Read_int_field(lines[0], m) || m != static_cast<int>(st.checks.size()))
        return;
    std::vector<std::vector<int>> pages(st.checks.size());
    for (size_t i = 0; i < st.checks.size(); ++i)
        if (!Kekka_lines::Read_pages_line(lines[1 + i], st.checks[i].outs.size(), pages[i])) return;
    for (size_t i = 0; i < st.checks.size(); ++i) {
        Kekka_check& c = st.checks[i];
        c.place.page = pages[i][0];
        for (size_t k = 0; k < c.outs.size(); ++k) c.outs[k].page = pages[i][1 + k];
    }
}

std::string Kekka_place_text(const Kekka_place& p) {
    if (p.page > 0) return "P." + std::to_string(p.page);
    return p.doc.empty() ? "-" : p.doc;
}

}  // namespace Kekka
