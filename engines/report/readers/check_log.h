// The verdicts the report prints, gathered while the chapters print them,
// so that the result summary, the results window and the end of the run
// state every check of the report and not only the rows of the case table.
// Each chapter makes one call per verdict it prints, with the same values
// and the same judgement as the page.
#pragma once

#include "load_cases.h"

#include <string>
#include <vector>

// How a check passes: the value at most its limit (a stress against its
// allowable stress), or at least its limit (a provided embedment against
// the required one, a capacity against the load).
enum class CheckSense { at_most = 0, at_least = 1 };

// How the page prints a verdict's value and limit, so that the summary
// prints them alike: the unit (CP932, with the report's raised-text codes;
// empty for a ratio) and the decimals of each. A count of cycles (a fatigue
// life) is recorded in 10^6 cycles, as the result-case file bounds its
// numbers, and printed as its page does, mantissa and power of ten, the
// decimals those of the mantissa.
struct CheckPrint {
    std::string unit;
    int value_dec = 3;
    int limit_dec = 3;
    bool mega_count = false;
};

// One verdict as a page prints it.
struct CheckEntry {
    std::string name;   // the check, as the summary names it (CP932)
    std::string where;  // the case and pile row it stands for (CP932)
    std::string doc;    // the document it stands in, without ".PDT"
    // Where in the document: the line of the last character the writer
    // had put out when it recorded the verdict, that is the verdict's own
    // line (a writer records after printing it), from 1; 0 for a check
    // printed on no page of its own. `pos` is that place as the stream
    // told it while the document was being written; the line is found
    // from it once the documents are closed.
    int line = 0;
    long pos = -1;
    double value = 0.0;
    double limit = 0.0;
    CheckSense sense = CheckSense::at_most;
    bool ok = true;  // the page's own verdict, ties as the page takes them
    CheckPrint print;
};

// Ratio printed for a check whose value leaves no meaningful quotient
// (a limit or capacity of zero): large when failed, zero when passed.
constexpr double CHECK_RATIO_NONE = 999.999;

// Utilisation of one verdict: above 1 is beyond the limit.
double check_ratio(const CheckEntry& e);

// A verdict's place in the report: its document and line there, as the
// result-case file writes it, "CW_19KFK:412" (a line of 0 gives the
// document alone), so that the summary can name the page the viewer lays
// the line out on.
std::string check_place_text(const CheckEntry& e);

// All verdicts of one check, reduced for the summary: the governing one
// (the failed one with the largest ratio, else the largest ratio overall,
// the first of equals), how many there were and how many failed, and the
// places of the failures in the order met (one a line, the first
// CHECK_OUT_PLACES of them).
// The places of a check's failures the result-case file names: the
// summary shows a line of their pages, the run's last line all of them.
constexpr size_t CHECK_OUT_PLACES = 200;

struct CheckGroup {
    CheckEntry gov;
    double ratio = 0.0;
    int n = 0;
    int n_out = 0;
    std::vector<std::string> out_places;
};
std::vector<CheckGroup> check_groups(const std::vector<CheckEntry>& entries);

// A note a page prints beside its verdicts that decides none of them: a
// value above a limit that no rule of the design makes binding (a pile's
// slenderness above that of compression members of road bridges), so that
// the summary repeats it for the engineer who reads only the summary. The
// notes of one topic and subject (a pile row, its part and the quantity)
// reduce to the one with the largest value: the summary names each subject
// once, with its worst value and the page that prints it.
// The decimals the page prints a note's value and limit with, which the
// summary prints them with too.
struct NotePrint {
    int value_dec = 3;
    int limit_dec = 0;
};

struct CheckNote {
    std::string topic;    // the heading the summary lists the notes under (CP932)
    std::string subject;  // the pile row, its part and the quantity, "後杭(継手より下) l/r" (CP932)
    double value = 0.0;   // above the limit
    double limit = 0.0;
    NotePrint print;
    std::string doc;      // the document it stands in, as a verdict's
    int line = 0;
    long pos = -1;
};

// One note per topic and subject, the one with the largest value (the
// first of equals), in the order the subjects were first met.
std::vector<CheckNote> check_note_lines(const std::vector<CheckNote>& notes);
// A note's place as the result-case file writes it, as a verdict's.
std::string check_note_place_text(const CheckNote& n);

// The verdicts and notes of the run and the case and pile row that the
// chapter writing now is at, for the verdicts it records next.
struct CheckLog {
    std::string where;
    std::vector<CheckEntry> entries;
    std::vector<CheckNote> notes;
};

// Turns the stream places of the verdicts and notes into line numbers,
// reading each document once; called after the documents are closed.
void resolve_check_lines(CheckLog& log);

// "H.W.L 波の山", "L.W.L 地震港外", "H.H.W.L 山+揚圧": a load case as the
// summary names it; every caller gives the case's uplift code, so that the
// crest with the uplift is never named as the plain crest.
std::string check_case_text(const std::string& nm, int jisin, int kind, int kbn);
// The pile-row words after a case text: " 前杭", " 後杭", nothing with one row.
const char* check_row_text(int kui_hon, int row);
// The pile row alone: "前杭", "後杭", nothing with one row.
const char* check_pile_text(int kui_hon, int row);
