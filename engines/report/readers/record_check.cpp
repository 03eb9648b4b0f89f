// The log of the verdicts the chapters print, and its reduction to one row
// per check for the result-case file.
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
    int line = 1;
    long at = 0;
    int c = 0;
    while (at < pos - 1 && (c = std::fgetc(fp)) != EOF) {
        if (c == '\n') ++line;
        ++at;
    }
    std::fclose(fp);
    return at == (pos > 0 ? pos - 1 : 0) ? line : 0;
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

std::string check_place_text(const CheckEntry& e) {
    if (e.doc.empty()) return "-";
    return e.line > 0 ? e.doc + ":" + std::to_string(e.line) : e.doc;
}

std::string check_case_text(const std::string& nm, int jisin, int kind) {
    const char* side = jisin == 0 ? (kind == 1 ? "波の山" : "波の谷") : (kind == 1 ? "地震港外" : "地震港内");
    return nm + " " + side;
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
    const char* file = fp != nullptr ? rep_file_name(fp) : nullptr;
    if (file != nullptr) {
        e.doc = file;
        const size_t dot = e.doc.rfind('.');
        if (dot != std::string::npos) e.doc.erase(dot);
        // What the writer has put out so far ends on the verdict's line.
        std::fflush(fp);
        e.pos = std::ftell(fp);
    }
    e.value = value;
    e.limit = limit;
    e.sense = sense;
    e.ok = ok;
    e.print = print;
    rp.checks.entries.push_back(e);
}

void resolve_check_lines(CheckLog& log) {
    std::map<std::pair<std::string, long>, int> known;
    for (CheckEntry& e : log.entries) {
        if (e.doc.empty() || e.pos < 0) continue;
        const auto key = std::make_pair(e.doc, e.pos);
        auto it = known.find(key);
        if (it == known.end()) it = known.emplace(key, line_at(e.doc + ".PDT", e.pos)).first;
        e.line = it->second;
    }
}
