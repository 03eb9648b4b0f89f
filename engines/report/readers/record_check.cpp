// The log of the verdicts and notes the chapters print, and their
// reduction to one row per check and one line per note subject for the
// result-case file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <map>

#include "eng_shell.h"
#include "report.h"

namespace {

// The line holding the character before text place `pos` of a document
// (lines counted from 1, a line end counting one character), or 0 where the
// document cannot be read back or is shorter.
int line_at(const std::string& file, long pos) {
    FILE* fp = eng_fopen(file.c_str(), "rt");
    if (fp == nullptr) return 0;
    const long before = pos > 0 ? pos - 1 : 0;
    int line = 1;
    long at = 0;
    char buf[16384];
    while (at < before) {
        const size_t want = static_cast<size_t>(std::min<long>(static_cast<long>(sizeof buf), before - at));
        const size_t got = std::fread(buf, 1, want, fp);
        if (got == 0) break;
        line += static_cast<int>(std::count(buf, buf + got, '\n'));
        at += static_cast<long>(got);
    }
    std::fclose(fp);
    return at == before ? line : 0;
}

// The document `fp` writes (without ".PDT") and the stream place of what
// the writer has put out so far, which ends on the line just printed.
void place_of(FILE* fp, std::string& doc, long& pos) {
    const char* file = fp != nullptr ? rep_file_name(fp) : nullptr;
    if (file == nullptr) return;
    doc = file;
    const size_t dot = doc.rfind('.');
    if (dot != std::string::npos) doc.erase(dot);
    std::fflush(fp);
    pos = std::ftell(fp);
}

std::string place_text(const std::string& doc, int line) {
    if (doc.empty()) return "-";
    return line > 0 ? doc + ":" + std::to_string(line) : doc;
}

// The line of text place `pos` of `doc`, each place read once.
int known_line(std::map<std::pair<std::string, long>, int>& known, const std::string& doc, long pos) {
    const auto key = std::make_pair(doc, pos);
    auto it = known.find(key);
    if (it == known.end()) it = known.emplace(key, line_at(doc + ".PDT", pos)).first;
    return it->second;
}

}  // namespace

double check_ratio(const CheckEntry& e) {
    const double num = e.sense == CheckSense::at_most ? e.value : e.limit;
    const double den = e.sense == CheckSense::at_most ? e.limit : e.value;
    if (den > 0.0 && std::isfinite(num / den)) {
        const double r = num / den;
        return r > CHECK_RATIO_NONE ? CHECK_RATIO_NONE : r;
    }
    return e.ok ? 0.0 : CHECK_RATIO_NONE;
}

std::vector<CheckGroup> check_groups(const std::vector<CheckEntry>& entries) {
    std::vector<CheckGroup> out;
    for (const CheckEntry& e : entries) {
        CheckGroup* g = nullptr;
        for (CheckGroup& x : out) {
            if (x.gov.name == e.name) g = &x;
        }
        const double r = check_ratio(e);
        if (g == nullptr) {
            out.push_back({e, r, 0, 0, {}});
            g = &out.back();
        } else if ((!e.ok && g->gov.ok) || (e.ok == g->gov.ok && r > g->ratio)) {
            // A failure governs over any pass; among equals the larger ratio.
            g->gov = e;
            g->ratio = r;
        }
        ++g->n;
        if (!e.ok) {
            ++g->n_out;
            const std::string place = check_place_text(e);
            bool seen = false;
            for (const std::string& d : g->out_places) seen = seen || d == place;
            if (!seen && g->out_places.size() < CHECK_OUT_PLACES) g->out_places.push_back(place);
        }
    }
    return out;
}

std::string check_place_text(const CheckEntry& e) { return place_text(e.doc, e.line); }

std::string check_note_place_text(const CheckNote& n) { return place_text(n.doc, n.line); }

std::vector<CheckNote> check_note_lines(const std::vector<CheckNote>& notes) {
    std::vector<CheckNote> out;
    for (const CheckNote& n : notes) {
        CheckNote* kept = nullptr;
        for (CheckNote& x : out) {
            if (x.topic == n.topic && x.subject == n.subject) kept = &x;
        }
        if (kept == nullptr) {
            out.push_back(n);
        } else if (n.value > kept->value) {
            *kept = n;
        }
    }
    return out;
}

std::string check_case_text(const std::string& nm, int jisin, int kind, int kbn) {
    const char* side = jisin == 0 ? (kind == 1 ? "波の山" : "波の谷") : (kind == 1 ? "地震港外" : "地震港内");
    // The crest that carries the uplift is a case of its own beside the
    // plain crest: the summary tells them apart.
    return nm + " " + (jisin == 0 && kbn == UPLIFT_CREST ? "山+揚圧" : side);
}

const char* check_row_text(int kui_hon, int row) {
    if (kui_hon < 2) return "";
    return row == 0 ? " 前杭" : " 後杭";
}

const char* check_pile_text(int kui_hon, int row) { return check_row_text(kui_hon, row) + (kui_hon < 2 ? 0 : 1); }

void set_check_where(const Report& rp, const std::string& where) { rp.checks.where = where; }

void record_check(const Report& rp, FILE* fp, const char* name, double value, double limit, CheckSense sense,
                  bool ok, const CheckPrint& print) {
    record_check_at(rp, fp, rp.checks.where, name, value, limit, sense, ok, print);
}

void record_check_at(const Report& rp, FILE* fp, const std::string& where, const char* name, double value,
                     double limit, CheckSense sense, bool ok, const CheckPrint& print) {
    CheckEntry e;
    e.name = name;
    e.where = where;
    place_of(fp, e.doc, e.pos);
    e.value = value;
    e.limit = limit;
    e.sense = sense;
    e.ok = ok;
    e.print = print;
    rp.checks.entries.push_back(e);
}

void record_note(const Report& rp, FILE* fp, const std::string& topic, const std::string& subject, double value,
                 double limit, const NotePrint& print) {
    CheckNote n;
    n.topic = topic;
    n.subject = subject;
    n.value = value;
    n.limit = limit;
    n.print = print;
    place_of(fp, n.doc, n.pos);
    rp.checks.notes.push_back(n);
}

void resolve_check_lines(CheckLog& log) {
    std::map<std::pair<std::string, long>, int> known;
    for (CheckEntry& e : log.entries) {
        if (!e.doc.empty() && e.pos >= 0) e.line = known_line(known, e.doc, e.pos);
    }
    for (CheckNote& n : log.notes) {
        if (!n.doc.empty() && n.pos >= 0) n.line = known_line(known, n.doc, n.pos);
    }
}
