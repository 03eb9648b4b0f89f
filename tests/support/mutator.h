// A deterministic mutator of good inputs, for the readers' damaged-input
// tests: every reader must either accept a mutant (with finite outputs) or
// stop with a message, never crash, hang or trip a sanitizer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "test_support.h"

namespace tqr::test {

struct Mutant {
    std::string what;   // how the good input was damaged, for the failure list
    std::string bytes;  // the damaged input
};

// `count` mutants of `good`; the same seed always gives the same list. The
// kinds: truncation, byte flips, deleted / duplicated / swapped lines, number
// fields replaced by out-of-range codes, huge and negative counts, NaN / inf /
// 1e400 / text / hex, a 5000-byte line, invalid CP932 bytes, an empty file.
std::vector<Mutant> mutate(const std::string& good, std::size_t count, std::uint32_t seed = 1);

// Huge values no calculation writes, each put in place of every number
// field in turn: "1e308", "-1e308", "1e20", "-1e20" and "1e9" (5 mutants a
// field). A field is taken once per kind: where records repeat (per case,
// pile row or point) under the same "$" label with the same number of
// values, the first record's fields stand for the others. Extra kinds
// beside `mutate`, whose lists stay as they are.
std::vector<Mutant> huge_value_mutants(const std::string& good);

// The file cut inside the number that ends it, at every byte of that
// number: the last line is left without its line end, as a file cut by a
// full disk or a stopped copy is.
std::vector<Mutant> cut_last_number_mutants(const std::string& good);

// True when a text holds a non-finite number as printf writes one ("nan",
// "inf", "-nan", "NaN", "INF", ... as a whole token).
bool has_non_finite(const std::string& text);

struct MutationTally {
    int runs = 0;
    int clean_errors = 0;  // exit 1 with a message on stderr
    int exit0 = 0;         // accepted, outputs checked
    std::vector<std::string> failures;  // one line per bad run: mutant and what went wrong
};

// Writes each mutant to `file` in the program folder, runs `program` there
// (killed after `timeout_s`) and judges it: exit 0 whose outputs pass
// `check_outputs` (empty string = fine, else the fault), or exit 1 with a
// message on stderr. A signal, a sanitizer report, a timeout or any other
// exit code is a failure. Other files of the folder are restored to their
// state before each run (so one mutant's outputs never feed the next).
MutationTally run_mutants(const ProgramFolder& folder, const std::string& program,
                          const std::vector<std::string>& args, const std::string& file,
                          const std::vector<Mutant>& mutants,
                          std::function<std::string(const ProgramFolder&)> check_outputs = {},
                          int timeout_s = 60);

// The same judgement for a reader called in-process: `read` returns an empty
// string when the mutant was read, or the reader's message when it refused it
// (an empty message on refusal counts as a failure; use a placeholder like
// "(no message)" to make that visible).
struct InProcessResult {
    bool accepted = false;
    std::string message;  // the error message when refused; the fault when accepted with bad values
    bool bad_values = false;  // accepted, but holds a non-finite or otherwise impossible value
};
MutationTally judge_in_process(const std::vector<Mutant>& mutants,
                               const std::function<InProcessResult(const std::string& bytes)>& read);

// A summary line for the test log: "reader: N runs, E clean errors, A accepted".
std::string tally_line(const std::string& reader, const MutationTally& t);

}  // namespace tqr::test
