// What every chapter test of the report needs: a whole calculation run on a
// bundled sample in a fresh program folder, documents and templates read
// back as UTF-8 lines, figure files taken apart into their commands, and
// the report's document names in the order the viewer takes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "test_support.h"

namespace report_test {

// A calculation run on samples/<sample> (or on the document at an absolute
// path, such as a test fixture) exactly as the front end's calculation
// command makes it (tqr_run, as run.sh calls it): the programs and installed
// data are copied into a fresh program folder, which the run leaves with
// every file it wrote.
class SampleRun {
public:
    explicit SampleRun(const std::string& sample);
    const tqr::test::ProgramFolder& folder() const { return *folder_; }
    std::string file(const std::string& name) const { return folder_->file(name); }
    int exit_code() const { return run_.exit_code; }
    // stdout and stderr of the run, for failure messages.
    std::string output() const { return run_.out + run_.err; }
    // stdout of the run alone.
    const std::string& out() const { return run_.out; }
    // Runs a program of the build in the run's folder, copied in first when
    // the run itself had no need of it (the viewer).
    tqr::test::ProgramFolder::Run run_program(const std::string& name, const std::vector<std::string>& args = {});

private:
    std::unique_ptr<tqr::test::ProgramFolder> folder_;
    tqr::test::ProgramFolder::Run run_;
};

// The absolute path of tests/fixtures/documents/<name>: the documents of
// failing designs whose numbers and verdicts the tests rely on.
std::string fixture_document(const std::string& name);

// The lines of a CP932 text file as UTF-8, without their CR LF. A line
// not ended by CR LF, a stray CR or a byte that is not CP932 fails the
// calling test (the lines read so far are returned).
std::vector<std::string> read_lines(const std::string& path);
// The same for bytes in hand.
std::vector<std::string> split_crlf(const std::string& cp932, const std::string& what);
// The lines as written (CP932 bytes, for byte-for-byte comparison with the
// tests' own CP932 literals), with the same line-end checks.
std::vector<std::string> read_cp932_lines(const std::string& path);

// One command of a figure file.
struct PzkCommand {
    char kind = 0;          // 'L', 'K', 'Y', 'P', 'A'
    std::vector<int> v;     // its integers in order
    std::string text;       // the text line after a K command, UTF-8
};

// A figure file: its name and size lines and the commands in order; the
// comment lines ("#...") are passed over. A command that does not parse
// (unknown letter, wrong count of integers, a K without its text line)
// fails the calling test.
struct PzkFile {
    std::string name_line;  // UTF-8
    int code = 0;           // layout code of the size line (46 or 45)
    int lines = 0;          // height in text lines
    std::string size_line;  // as written
    std::vector<PzkCommand> cmds;

    std::vector<PzkCommand> of_kind(char kind) const;
    // The texts whose line equals `text`.
    std::vector<PzkCommand> texts(const std::string& text) const;
};
PzkFile parse_pzk(const std::string& path);
PzkFile parse_pzk_bytes(const std::string& cp932);

// The "CW_*.PDT" files of a folder, in file-name order (names compared
// without regard to case, upper-cased in the result).
std::vector<std::string> pdt_names(const std::string& folder);

}  // namespace report_test
