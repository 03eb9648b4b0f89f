// The whole-chain sweep of the range table: every numeric field that the
// table bounds is set, in a sample document, to values at and around its
// bounds and across its range, and the calculation run of the command line
// (tqr_run) is made on it. A value the table takes is either refused by the
// input checks, naming the field, or it runs to a verdict: a run that the
// checks let through and that then ends without a result is a fault, unless
// it is one of the listed stops that a method gives outside its domain. A
// value one printed digit beyond a bound is refused naming the field. No
// run ends on a NaN, and no OUT carries a ratio of 1.000. Designs at
// several extremes at once (thin, corroded, long piles in weak soil; a high
// wave on a low deck; two rows close against their diameters) are held to
// the same.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Field_ranges.h"

namespace sweep {

// One document edited in one field.
struct Sweep_case {
    std::string document;  // a sample's file name ("SAMPLE.pxn")
    std::string field;     // the element ("Doso_data(0).Doso_nval(2)")
    int row = 0;           // the range table's row
    // "lo", "hi", "mid"; "lo+1" / "hi-1" one printed digit inside a bound,
    // "lo-1" / "hi+1" one beyond it (to be refused); "p10", "p90" at 10 %
    // and 90 % of the range; "log" a log-uniform value in it; "combo" a
    // design of several extremes, run as it stands; "wave" a design wave's
    // height and period set together.
    std::string kind;
    std::string text;      // the value as written into its columns
    int line = 0, column = 0, width = 0;  // where the document holds it (1-based)
    std::string name;      // a test name: letters, digits and '_'
};

// How a case names itself in a test's output.
void PrintTo(const Sweep_case& c, std::ostream* os);

// The nine bundled samples, in the order the slice takes them.
const std::vector<std::string>& Sample_documents();

// The cases of the full sweep: every sample, every element of every bounded
// field, every kind of value of each row that applies to it, and the
// designs of several extremes.
std::vector<Sweep_case> Full_cases();

// The wide sweep: each row of the table with every kind of value once, on
// the first sample (and the first element) where it applies, and the
// designs of several extremes (some 1600 runs; range_sweep.sh wide).
std::vector<Sweep_case> Wide_cases();

// The designs of several extremes alone (part of the slice too).
std::vector<Sweep_case> Combo_cases();

// The design wave's height and period together, at their low and high ends,
// on a deep (SAMPLE) and a shallow sample (CHANG): each run as it stands
// (range_sweep.sh waves; a few of them are in the slice).
std::vector<Sweep_case> Wave_cases();

// The slice that CI runs: each row of the table at each of its finite
// bounds once, on the first sample (and the first element) where it applies.
std::vector<Sweep_case> Slice_cases();

// The rows of the table that apply in none of the samples (no case of the
// slice bounds them).
std::vector<int> Rows_without_case();

// The document's lines (CR LF), with the case's value in its columns.
std::string Edited_document(const Sweep_case& c);

// What came of a run.
// A value beyond a bound that runs is `accepted_beyond`; an OUT of ratio
// 1.000 on the governing line is `tie_out`; both are faults, as
// `no_result` is.
enum class Outcome { verdict, refused, domain_stop, no_result, accepted_beyond, tie_out };
struct Run_result {
    Outcome outcome;
    std::string detail;  // what the run printed last on stderr (UTF-8)
};

// Runs tqr_run on the edited document in a fresh program folder and judges
// what came of it.
Run_result Run_case(const Sweep_case& c);

}  // namespace sweep
