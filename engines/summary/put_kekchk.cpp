// The list of every check of the report after the case tables: one row
// per check with its governing case, value, limit, ratio, verdict and the
// page it stands on, then the overall verdict, so that the summary passes
// only when every verdict of the report does, and for each check that
// failed the pages of its failures; last the notes of the report that
// decide no verdict (a pile row beyond a slenderness limit), each with the
// page it stands on.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Kekka_lines.h"
#include "rlt.h"

namespace {

// The largest ratio the list works out itself; the report's own stands
// beyond (it caps a ratio without meaning at 999.999).
constexpr double CHECK_RATIO_SHOWN_MAX = 999.999;

// A value of a file that does not say its page's digits, in 7 of the 8
// columns of its cell with the digits it needs: a crack width of some
// 0.0002 mm keeps its digits, a force of some thousand kN its unit's tenth,
// a fatigue life of millions of cycles its exponent.
std::string sized_text(double v) {
    const double a = std::fabs(v);
    const char* fmt = a >= 100000.0 ? "%7.1e" : a >= 1000.0 ? "%7.1f" : (a >= 1.0 || a == 0.0 ? "%7.3f" : (a >= 0.01 ? "%7.4f" : "%7.5f"));
    char buf[64];
    rep_snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// A value the file holds at the bound of its kind: beyond the bound, "> 10^12"
// for a count of cycles as its page prints it.
std::string beyond_text(double v, bool mega_count) {
    char buf[64];
    if (mega_count) {
        const Kekka_lines::Count_form p = Kekka_lines::Count_of(KEKKA_COUNT_BOUND);
        rep_snprintf(buf, sizeof buf, "> 10$U%d$Z", p.e);
    } else {
        rep_snprintf(buf, sizeof buf, "%s%.0e", v > 0.0 ? "> " : "< ", v > 0.0 ? KEKKA_REAL_BOUND : -KEKKA_REAL_BOUND);
    }
    return buf;
}

// A value with the decimals its page prints it with (rounded as the page
// rounds it, half away from zero), a count of cycles as "5.722E9", else by
// its size.
std::string value_text(double v, int dec, bool mega_count) {
    if (kekka_at_bound(v, mega_count)) return beyond_text(v, mega_count);
    if (dec < 0) return sized_text(v);
    char buf[64];
    if (mega_count) {
        const Kekka_lines::Count_form p = Kekka_lines::Count_of(v);
        rep_snprintf(buf, sizeof buf, "%.*fE%d", dec, p.m, p.e);
    } else {
        rep_snprintf(buf, sizeof buf, "%.*f", dec, v);
    }
    return buf;
}

// The ratio of a row whose page digits are known, worked from the value and
// limit as the row prints them, so that it recomputes from the row (an
// embedment of 0.617 m against 1.000 m is 0.617, a ratio printed 0.10
// against 1.0 is 0.100); the file's ratio where the digits are not known or
// the printed divisor is 0.
// An OUT never shows a ratio of 1.000 or below.
double shown_ratio(const KekChk& c) {
    double r = c.ratio;
    if (c.value_dec >= 0 && c.limit_dec >= 0) {
        const double v = Kekka_lines::Printed_value(c.value, c.value_dec, c.mega_count);
        const double l = Kekka_lines::Printed_value(c.limit, c.limit_dec, c.mega_count);
        r = Kekka_lines::Printed_ratio(v, l, c.sense, c.ratio, CHECK_RATIO_SHOWN_MAX);
    }
    return c.ok ? r : Kekka_lines::Out_ratio(r, c.ratio);
}

// The ratio in its 5 columns, three decimals as far as they fit.
std::string ratio_text(double r) {
    char buf[64];
    rep_snprintf(buf, sizeof buf, "%5.*f", Kekka_lines::Ratio_decimals(r), r);
    return buf;
}

std::string overall_text(const Rlt& rt) {
    int out = 0, checks_out = 0, verdicts = 0;
    for (const KekChk& c : rt.chk) {
        out += c.n_out;
        verdicts += c.n;
        if (c.ok == 0) ++checks_out;
    }
    char buf[128];
    // A report always checks something; a list without checks passes nothing.
    if (rt.chk.empty()) {
        std::snprintf(buf, sizeof buf, "総合判定 : 検討項目の判定がありません");
    } else if (out == 0) {
        std::snprintf(buf, sizeof buf, "総合判定 : OK（%d 項目 %d 箇所の検討がすべて OK）", static_cast<int>(rt.chk.size()),
                      verdicts);
    } else {
        std::snprintf(buf, sizeof buf, "総合判定 : OUT（%d 項目 %d 箇所が OUT）", checks_out, out);
    }
    return buf;
}

// Columns of the line that names the pages of one check's OUT verdicts.
constexpr size_t OUT_LINE_COLUMNS = 75;

// "OUT  杭頭 水平支圧応力度 : P.45, P.46, P.47": the pages of a check's
// failures, each once; where they do not all fit the line, the count of
// the others.
std::string out_pages_text(const KekChk& c) {
    std::vector<std::string> pages;
    for (const KekPlace& p : c.outs) {
        const std::string t = place_text(p);
        bool seen = false;
        for (const std::string& q : pages) seen = seen || q == t;
        if (!seen) pages.push_back(t);
    }
    std::string line = "OUT  " + c.name + " :";
    for (size_t i = 0; i < pages.size(); ++i) {
        std::string next = (i == 0 ? " " : ", ") + pages[i];
        const std::string rest = " ほか " + std::to_string(pages.size() - i) + " 頁";
        if (line.size() + next.size() + (i + 1 < pages.size() ? rest.size() : 0) > OUT_LINE_COLUMNS) {
            line += rest;
            break;
        }
        line += next;
    }
    return line;
}

// Columns a note line stands in from the start of its line, under its
// topic heading.
constexpr const char* NOTE_INDENT = "    ";

// "後杭 l/r = 143.057 > 120 : P.27": the value and the limit with the
// digits the page prints them with (a file that does not say them: three
// for the value, the limit as the rule gives it), the relation as the
// value lies (a spacing below its least value prints "<"); a note without
// a limit (0) gives its value alone.
std::string note_text(const KekNote& n) {
    int dec = 0;
    while (dec < 3 && std::fabs(n.limit * std::pow(10.0, dec) - std::round(n.limit * std::pow(10.0, dec))) > 1e-9) ++dec;
    char limit[64];
    // The page's decimals where the file says them, else the fewest (at
    // most three) that carry the limit: a standard's 0.03 mm/year must not
    // print as 0.0.
    rep_snprintf(limit, sizeof limit, "%.*f", n.limit_dec >= 0 ? n.limit_dec : dec, n.limit);
    char value[64];
    rep_snprintf(value, sizeof value, "%.*f", n.value_dec >= 0 ? n.value_dec : 3, n.value);
    char buf[256];
    if (n.limit == 0.0) {
        rep_snprintf(buf, sizeof buf, "%s%s = %s : %s", NOTE_INDENT, n.subject.c_str(), value,
                     place_text(n.place).c_str());
    } else {
        rep_snprintf(buf, sizeof buf, "%s%s = %s %s %s : %s", NOTE_INDENT, n.subject.c_str(), value,
                     n.value < n.limit ? "<" : ">", limit, place_text(n.place).c_str());
    }
    return buf;
}

// A topic in the lines of the note line's width, broken at the last blank
// that fits (else at a character), each line after the first indented
// under the topic's mark.
std::vector<std::string> topic_lines(const std::string& topic) {
    std::vector<std::string> out;
    std::string rest = topic;
    const std::string indent = "  ";
    for (;;) {
        const size_t width = KEKKA_NOTE_LINE - (out.empty() ? 0 : indent.size());
        if (rest.size() <= width) break;
        size_t cut = cp932_cut(rest.c_str(), width);
        const size_t blank = rest.rfind(' ', cut);
        if (blank != std::string::npos && blank > 0) cut = blank;
        out.push_back((out.empty() ? "" : indent) + rest.substr(0, cut));
        rest = rest.substr(cut);
        rest.erase(0, rest.find_first_not_of(' '));
    }
    out.push_back((out.empty() ? "" : indent) + rest);
    return out;
}

// Each topic heading once, over the lines of its notes with their pages,
// kept together on one page.
void put_notes(const Rlt& rt, FILE* fp) {
    for (size_t i = 0; i < rt.notes.size();) {
        size_t end = i;
        while (end < rt.notes.size() && rt.notes[end].topic == rt.notes[i].topic) ++end;
        const std::vector<std::string> heading = topic_lines(rt.notes[i].topic);
        pdt_keep(fp, static_cast<int>(heading.size() + end - i));
        for (const std::string& h : heading) {
            pdt_page(fp, false, "CW_KEK08.PFM");
            pdt_value(fp, 0, "%s", h.c_str());
        }
        for (; i < end; ++i) {
            pdt_page(fp, false, "CW_KEK08.PFM");
            pdt_value(fp, 0, "%s", note_text(rt.notes[i]).c_str());
        }
    }
}

}  // namespace

void put_kekchk(const Rlt& rt, FILE* fp) {
    pdt_keep(fp, 4);
    pdt_page(fp, false, "CW_KEK04.PFM");
    pdt_page(fp, false, "CW_KEK05.PFM");
    pdt_hdr(fp, "CW_KEK05.PFM");
    for (const KekChk& c : rt.chk) {
        pdt_page(fp, false, "CW_KEK06.PFM");
        pdt_value(fp, 0, "%s", c.name.c_str());
        pdt_value(fp, 1, "%s", c.where.c_str());
        pdt_value(fp, 2, "%s", value_text(c.value, c.value_dec, c.mega_count).c_str());
        pdt_value(fp, 3, "%s", value_text(c.limit, c.limit_dec, c.mega_count).c_str());
        pdt_value(fp, 4, "%s", ratio_text(shown_ratio(c)).c_str());
        pdt_value(fp, 5, "%s", c.ok != 0 ? "OK" : "OUT");
        pdt_value(fp, 6, "%s", place_text(c.place).c_str());
        pdt_value(fp, 7, "%s", c.unit.empty() ? "-" : c.unit.c_str());
    }
    pdt_hdr_end(fp);
    pdt_page(fp, false, "CW_KEK07.PFM");
    pdt_value(fp, 0, "%s", overall_text(rt).c_str());
    for (const KekChk& c : rt.chk) {
        if (c.n_out == 0) continue;
        pdt_page(fp, false, "CW_KEK08.PFM");
        pdt_value(fp, 0, "%s", out_pages_text(c).c_str());
    }
    for (const std::string& s : rt.skipped) {
        pdt_page(fp, false, "CW_KEK08.PFM");
        pdt_value(fp, 0, "%s", s.c_str());
    }
    put_notes(rt, fp);
}
