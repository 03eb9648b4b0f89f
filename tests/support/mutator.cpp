/*
 * Makes damaged copies of a good file and counts how a program or a reader takes them. The
 * generators return mutants that pair the changed bytes with a text saying what was changed;
 * mutate draws from a seeded generator, the other two walk the number fields without chance.
 * run_mutants writes each mutant into a program folder, runs the program as a child process with a
 * time limit and puts the data files back between runs, while judge_in_process hands the bytes to
 * a callback. Both fill a MutationTally, where a run ends as a clean error, an accepted file or a
 * failure.
 */
#include "mutator.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <time.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace tqr::test {
namespace {

// Values put in place of a number field: codes just outside every usual code
// range, counts that overflow or are negative, and numbers no writer makes.
const char* const kBadNumbers[] = {
    "-1", "0", "2", "4", "9", "99", "-99999", "99999999", "2147483648", "-2147483649",
    "32768", "1e9", "nan", "NaN", "inf", "-inf", "1e400", "-1e400", "abc", "0x1F", "1e", "",
    "1.5", "-0.001", "1,5", "+", "."};

// Invalid CP932: bytes that are never a lead byte, and lead bytes without a
// valid trail byte.
const char* const kBadCp932[] = {"\x80", "\xA0", "\xFD", "\xFF", "\x81", "\x81\x7F", "\x9F\x0D", "\xE0"};

// The engine must not depend on std::uniform_int_distribution, whose results
// differ between standard libraries: a plain modulo of mt19937 is the same
// everywhere.
struct Rng {
    // One generator serves a whole mutate call, so adding, removing or reordering a draw shifts
    // the draws of the mutants after it, and the same seed then gives other files.
    std::mt19937 gen;
    explicit Rng(std::uint32_t seed) : gen(seed) {}
    // Gives 0 to n - 1. For n = 0 it gives 0 without a draw, so an empty list must be ruled out
    // before the result is used as an index.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(gen() % n); }
};

struct Line {
    std::size_t begin, end;  // [begin, end) including the line end
};

// The lines joined together give the input back byte for byte: "a\nb" gives [0, 2) and [2, 3), the
// last one without a line end. An empty string gives no lines.
std::vector<Line> split_lines(const std::string& s) {
    std::vector<Line> lines;
    std::size_t b = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') {
            lines.push_back({b, i + 1});
            b = i + 1;
        }
    if (b < s.size()) lines.push_back({b, s.size()});
    return lines;
}

struct Token {
    std::size_t begin, end;
};

// Number fields: maximal runs of digits, signs, points and exponents that
// hold at least one digit.
std::vector<Token> number_tokens(const std::string& s) {
    std::vector<Token> toks;
    auto numch = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
               c == 'E';
    };
    std::size_t i = 0;
    while (i < s.size()) {
        // Looking back at the character before keeps letters of a word from starting a number:
        // without it the "e3" of "line3" would pass as a field.
        if (!numch(s[i]) || (i > 0 && std::isalpha(static_cast<unsigned char>(s[i - 1])))) {
            ++i;
            continue;
        }
        std::size_t j = i;
        bool digit = false;
        while (j < s.size() && numch(s[j])) digit |= std::isdigit(static_cast<unsigned char>(s[j++])) != 0;
        // A run without a digit, such as a lone "-", is no field, nor is one with a letter right
        // behind it, such as the 5 of "5m".
        if (digit && (j == s.size() || !std::isalpha(static_cast<unsigned char>(s[j])))) toks.push_back({i, j});
        i = j;
    }
    return toks;
}

// Counts the line feeds before pos, starting from 1, so a line feed still belongs to the line it
// ends.
std::string line_no(const std::string& s, std::size_t pos) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < pos && i < s.size(); ++i) n += s[i] == '\n';
    return "line " + std::to_string(n);
}

// k picks the kind of damage, rng the place and the value, so the kinds come round in turn
// whatever the seed. A kind that finds nothing to work on (no number field, no line, fewer than
// two lines) breaks out of the switch and gives the empty file instead. Places in the description
// are those of the good file, before the damage.
Mutant one_mutant(const std::string& good, Rng& rng, std::size_t k) {
    const auto lines = split_lines(good);
    const auto toks = number_tokens(good);
    Mutant m;
    switch (k % 9) {
        case 0: {  // a number field replaced (the commonest damage, so twice as often)
        // This label stands ahead of the block's declarations, so entering here jumps past no
        // initialisation and both cases share the code below.
        case 1:
            if (toks.empty()) break;
            const Token t = toks[rng.below(toks.size())];
            const char* v = kBadNumbers[rng.below(std::size(kBadNumbers))];
            m.what = line_no(good, t.begin) + ": number \"" + good.substr(t.begin, t.end - t.begin) + "\" -> \"" +
                     v + "\"";
            m.bytes = good.substr(0, t.begin) + v + good.substr(t.end);
            return m;
        }
        case 2: {  // truncated anywhere
            // The cut lies between 0 and size - 1, so a file that is not empty loses at least its
            // last byte.
            const std::size_t at = rng.below(good.size());
            m.what = "truncated at byte " + std::to_string(at);
            m.bytes = good.substr(0, at);
            return m;
        }
        case 3: {  // one byte flipped
            if (good.empty()) break;
            const std::size_t at = rng.below(good.size());
            m.bytes = good;
            // The mask runs from 1 to 255; a mask of 0 would leave the byte, and so the file,
            // unchanged.
            m.bytes[at] = static_cast<char>(m.bytes[at] ^ static_cast<char>(1 + rng.below(255)));
            m.what = line_no(good, at) + ": byte " + std::to_string(at) + " flipped";
            return m;
        }
        case 4: {  // a line deleted or duplicated
            if (lines.empty()) break;
            const Line l = lines[rng.below(lines.size())];
            const bool dup = rng.below(2) == 1;
            const std::string line = good.substr(l.begin, l.end - l.begin);
            m.what = line_no(good, l.begin) + (dup ? " duplicated" : " deleted");
            m.bytes = good.substr(0, l.begin) + (dup ? line + line : "") + good.substr(l.end);
            return m;
        }
        case 5: {  // two lines swapped
            if (lines.size() < 2) break;
            std::size_t a = rng.below(lines.size()), b = rng.below(lines.size());
            // Equal picks would swap a line with itself, so the next line is taken, wrapping at
            // the end: with 3 lines and a = b = 2, b becomes 0, and the swap below makes them 0
            // and 2. The splicing needs the earlier line first.
            if (a == b) b = (a + 1) % lines.size();
            if (a > b) std::swap(a, b);
            const Line la = lines[a], lb = lines[b];
            m.what = line_no(good, la.begin) + " swapped with " + line_no(good, lb.begin);
            m.bytes = good.substr(0, la.begin) + good.substr(lb.begin, lb.end - lb.begin) +
                      good.substr(la.end, lb.begin - la.end) + good.substr(la.begin, la.end - la.begin) +
                      good.substr(lb.end);
            return m;
        }
        case 6: {  // a 5000-byte line in place of one
            if (lines.empty()) break;
            const Line l = lines[rng.below(lines.size())];
            m.what = line_no(good, l.begin) + " replaced by a 5000-byte line";
            // The old line's end goes with the line, so a CR LF is added on top of the 5000
            // characters, which are either one long run of digits or plain letters.
            m.bytes = good.substr(0, l.begin) + std::string(5000, rng.below(2) ? '9' : 'X') + "\r\n" + good.substr(l.end);
            return m;
        }
        case 7: {  // invalid CP932 bytes inserted
            // One more than the size, so the bytes can also land after the last byte of the file.
            const std::size_t at = rng.below(good.size() + 1);
            const char* b = kBadCp932[rng.below(std::size(kBadCp932))];
            m.what = line_no(good, at) + ": invalid CP932 bytes inserted at " + std::to_string(at);
            m.bytes = good.substr(0, at) + b + good.substr(at);
            return m;
        }
        case 8: {  // a number field made huge or negative (counts)
            if (toks.empty()) break;
            const Token t = toks[rng.below(toks.size())];
            const char* v = rng.below(2) ? "-5" : "100000";
            m.what = line_no(good, t.begin) + ": count \"" + good.substr(t.begin, t.end - t.begin) + "\" -> " + v;
            m.bytes = good.substr(0, t.begin) + v + good.substr(t.end);
            return m;
        }
    }
    m.what = "truncated to nothing";
    m.bytes.clear();
    return m;
}

// Sanitizer and runtime reports that must never appear, whatever the exit.
bool sanitizer_report(const std::string& err) {
    // The text is searched because the exit code alone can hide a report:
    // UndefinedBehaviorSanitizer by default prints its error and lets the program run on, perhaps
    // to exit code 0.
    for (const char* s : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer",
                          "terminate called", "Segmentation fault"})
        if (err.find(s) != std::string::npos) return true;
    return false;
}

// exit_code stays -1 when a signal ended the program. A program killed for its time normally shows
// SIGKILL in signal as well, so timed_out has to be looked at first.
struct TimedRun {
    int exit_code = -1;
    int signal = 0;
    bool timed_out = false;
    std::string err;
};

// The child's stdout and stderr go to files, not pipes, so a program that prints a lot cannot
// block on a full pipe. The parent polls instead of waiting, since it has the time limit to watch.
TimedRun run_timed(const ProgramFolder& folder, const std::string& name, const std::vector<std::string>& args,
                   int timeout_s) {
    const std::string outp = folder.file(".stdout"), errp = folder.file(".stderr");
    pid_t pid = ::fork();
    if (pid == 0) {
        // A child that cannot be set up leaves through _exit, which skips the exit handlers
        // inherited from the test process. run_mutants reports the 127 as a failure, as it is
        // neither 0 nor 1.
        if (!std::freopen(outp.c_str(), "w", stdout) || !std::freopen(errp.c_str(), "w", stderr)) _exit(127);
        if (::chdir(folder.path().c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        std::string prog = folder.file(name);
        argv.push_back(prog.data());
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(prog.c_str(), argv.data());
        // Reached only when execv fails, since on success it does not return.
        _exit(127);
    }
    TimedRun r;
    int status = 0;
    // <chrono> does not compile under the CP932 execution charset; the
    // monotonic clock serves as well.
    timespec start{};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        const pid_t w = ::waitpid(pid, &status, WNOHANG);
        if (w == pid) break;
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        // Only whole seconds are compared, so the kill comes up to a second late: with a limit of
        // 10, a start at 100.9 is cut at 111.0, after 10.1 s, and a start at 100.0 after 11 s.
        if (now.tv_sec - start.tv_sec > timeout_s) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            r.timed_out = true;
            break;
        }
        ::usleep(2000);
    }
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    // Read before the file is unlinked; both capture files are gone by the time check_outputs
    // looks at the folder.
    r.err = read_bytes(errp);
    ::unlink(outp.c_str());
    ::unlink(errp.c_str());
    return r;
}

// The data files of a folder (not the programs), to put back after each run.
std::map<std::string, std::string> snapshot(const ProgramFolder& folder) {
    // Subfolders and files with execute permission are passed over. restore must use the same
    // test, or it would remove files that were never recorded here.
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder.path())) {
        if (!e.is_regular_file() || ::access(e.path().c_str(), X_OK) == 0) continue;
        files[e.path().filename().string()] = read_bytes(e.path().string());
    }
    return files;
}

// First removes the data files the snapshot does not know, such as those a run has created, then
// writes back the ones that are missing or changed. Files that still match are read but not
// rewritten.
void restore(const ProgramFolder& folder, const std::map<std::string, std::string>& files) {
    for (const auto& e : fs::directory_iterator(folder.path())) {
        if (!e.is_regular_file() || ::access(e.path().c_str(), X_OK) == 0) continue;
        if (!files.count(e.path().filename().string())) fs::remove(e.path());
    }
    for (const auto& [name, bytes] : files) {
        const std::string p = folder.file(name);
        if (!exists(p) || read_bytes(p) != bytes) write_bytes(p, bytes);
    }
}

}  // namespace

std::vector<Mutant> mutate(const std::string& good, std::size_t count, std::uint32_t seed) {
    Rng rng(seed);
    std::vector<Mutant> out;
    out.reserve(count);
    // The empty file comes first and uses no draw, so one_mutant starts at k = 1. With a count of
    // 10, kinds 1 to 8 come once each and k = 9 gives kind 0, the second replaced number.
    for (std::size_t k = 0; k < count; ++k) out.push_back(k == 0 ? Mutant{"empty file", ""} : one_mutant(good, rng, k));
    return out;
}

// Puts each huge value into the first field of each kind only, which keeps the number of mutants
// down. For "$A\n1 2\n3 4\n" the first row gives two kinds and 10 mutants; the second row has the
// same label, count and positions and adds none.
std::vector<Mutant> huge_value_mutants(const std::string& good) {
    static const char* const kHuge[] = {"1e308", "-1e308", "1e20", "-1e20", "1e9"};
    std::vector<Mutant> out;
    std::set<std::string> kinds;
    std::string label;
    for (const Line& l : split_lines(good)) {
        const std::string line = good.substr(l.begin, l.end - l.begin);
        // A line starting with "$" sets the label for the lines below it, and its own numbers are
        // left alone.
        if (!line.empty() && line[0] == '$') {
            label = line;
            continue;
        }
        const auto toks = number_tokens(line);
        for (std::size_t k = 0; k < toks.size(); ++k) {
            // The field's kind: the records of a file repeat per case, row
            // or point under the same label with the same number of values.
            if (!kinds.insert(label + "#" + std::to_string(toks.size()) + "#" + std::to_string(k)).second) continue;
            // The tokens were found in the line alone, so the line's start is added to get
            // positions in the whole file.
            const std::size_t b = l.begin + toks[k].begin, e = l.begin + toks[k].end;
            const std::string was = good.substr(b, e - b);
            for (const char* v : kHuge) {
                out.push_back({line_no(good, b) + ": number \"" + was + "\" -> \"" + v + "\"",
                               good.substr(0, b) + v + good.substr(e)});
            }
        }
    }
    return out;
}

// Gives one mutant for each character of the file's last number, or none when the file has no
// number field.
std::vector<Mutant> cut_last_number_mutants(const std::string& good) {
    const auto toks = number_tokens(good);
    std::vector<Mutant> out;
    if (toks.empty()) return out;
    // The last number of the last line that has one; the lines after it
    // (comment lines) go with the cut.
    const Token t = toks.back();
    // Starts one past the beginning so that at least one character of the number stays: "12.5" is
    // cut to "1", "12" and "12.", and the whole number follows below.
    for (std::size_t at = t.begin + 1; at < t.end; ++at) {
        out.push_back({line_no(good, t.begin) + ": cut inside its last number \"" +
                           good.substr(t.begin, t.end - t.begin) + "\" after \"" + good.substr(t.begin, at - t.begin) +
                           "\"",
                       good.substr(0, at)});
    }
    // Cut just after it: the number whole, the line end missing.
    out.push_back({line_no(good, t.begin) + ": line end after the last number cut", good.substr(0, t.end)});
    return out;
}

bool has_non_finite(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto u = static_cast<unsigned char>(text[i]);
        if ((u >= 0x81 && u <= 0x9F) || (u >= 0xE0 && u <= 0xFC)) {  // a CP932 pair: its trail byte may be a letter
            // A lead byte at the very end takes i past the size, which simply ends the loop.
            i += 2;
            continue;
        }
        if (!std::isalpha(u)) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
        // The whole run of letters is compared, in lower case, so "INF" is found while
        // "information" is not.
        std::string w = text.substr(i, j - i);
        for (auto& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A word glued to a digit on either side ("1.#INF", "-nan", "inf0") or
        // standing alone counts; an ordinary word containing the letters does not.
        if (w == "nan" || w == "inf" || w == "infinity") return true;
        i = j;
    }
    return false;
}

// Each run adds to exactly one of clean_errors, exit0 and failures, so the three add up to runs.
// The order of the tests matters: a timeout comes before the signal that the kill causes, and a
// sanitizer report before the exit code, which may look normal. Exit code 1 counts as a clean
// error only with something on stderr.
MutationTally run_mutants(const ProgramFolder& folder, const std::string& program,
                          const std::vector<std::string>& args, const std::string& file,
                          const std::vector<Mutant>& mutants,
                          std::function<std::string(const ProgramFolder&)> check_outputs, int timeout_s) {
    MutationTally t;
    const auto before = snapshot(folder);
    for (const auto& m : mutants) {
        // Put back before the mutant is written, so that neither the last mutant nor files left by
        // its run reach this one.
        restore(folder, before);
        write_bytes(folder.file(file), m.bytes);
        const TimedRun r = run_timed(folder, program, args, timeout_s);
        ++t.runs;
        std::string fault;
        if (r.timed_out)
            fault = "timed out";
        else if (r.signal)
            fault = "signal " + std::to_string(r.signal);
        else if (sanitizer_report(r.err))
            fault = "sanitizer/runtime report: " + r.err.substr(0, 300);
        else if (r.exit_code == 1 && r.err.empty())
            fault = "exit 1 without a message";
        else if (r.exit_code == 1)
            ++t.clean_errors;
        else if (r.exit_code == 0) {
            // Without a check_outputs, exit code 0 is enough; with one, an empty string means it
            // found nothing wrong.
            fault = check_outputs ? check_outputs(folder) : std::string();
            if (fault.empty()) ++t.exit0;
        } else
            fault = "exit code " + std::to_string(r.exit_code) + ": " + r.err.substr(0, 200);
        if (!fault.empty()) t.failures.push_back(file + " [" + m.what + "]: " + fault);
    }
    // Leaves the folder's data files as they were found, after the last mutant too.
    restore(folder, before);
    return t;
}

// The same tally without a process for each file. Accepting a mutant is no failure in itself, as
// some damage still leaves a readable file; accepting it with bad values is, and so is a refusal
// without a message.
MutationTally judge_in_process(const std::vector<Mutant>& mutants,
                               const std::function<InProcessResult(const std::string& bytes)>& read) {
    MutationTally t;
    for (const auto& m : mutants) {
        ++t.runs;
        const InProcessResult r = read(m.bytes);
        if (r.accepted && !r.bad_values)
            ++t.exit0;
        else if (r.accepted)
            t.failures.push_back("[" + m.what + "]: accepted with bad values: " + r.message);
        else if (r.message.empty())
            t.failures.push_back("[" + m.what + "]: refused without a message");
        else
            ++t.clean_errors;
    }
    return t;
}

std::string tally_line(const std::string& reader, const MutationTally& t) {
    std::ostringstream s;
    s << reader << ": " << t.runs << " runs, " << t.clean_errors << " clean errors, " << t.exit0 << " accepted";
    // Failures are named only when there are some; their texts stay in the tally for the caller to
    // show.
    if (!t.failures.empty()) s << ", " << t.failures.size() << " FAILURES";
    return s.str();
}

}  // namespace tqr::test
