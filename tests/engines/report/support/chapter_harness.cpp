/*
 * Runs the report's calculation on a document in a program folder and reads the files it wrote
 * back into lines and figure commands. A SampleRun either runs its document or fills its folder
 * from a kept run; later programs work in that same folder. File bytes pass through split_lines,
 * which checks the line ends and converts to UTF-8 on request, and the figure parser builds on
 * those lines. Bad input is reported as a non-fatal failure and reading goes on where it can, so a
 * caller must check sizes before indexing a result.
 */
#include "chapter_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "run_cache.h"
#include "tqr_text.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace report_test {

namespace {

// The programs of a calculation run: the front end's command-line run and
// the engines and converter it starts by bare name.
const char* const run_programs[] = {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"};

// The lossy text stands in after a failure, so the lines that follow are still read and checked.
std::string utf8(const std::string& cp932, const std::string& what) {
    try {
        return tqr::text::cp932_to_utf8(cp932);
    } catch (const tqr::text::EncodingError& e) {
        ADD_FAILURE() << what << ": " << e.what();
        return tqr::text::cp932_to_utf8_lossy(cp932);
    }
}

std::string upper(std::string s) {
    // A byte above 0x7F is negative in a signed char, a value std::toupper must not be given.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

namespace {

// A program folder holding the programs of a run, linked in from the build.
std::unique_ptr<tqr::test::ProgramFolder> folder_with_programs() {
    auto folder = std::make_unique<tqr::test::ProgramFolder>();
    for (const char* p : run_programs) {
        if (tqr::test::exists(tqr::test::build_program_folder() + "/" + p)) folder->add_program(p);
    }
    return folder;
}

// A run of the document at `source` of its own, in a fresh program folder.
std::unique_ptr<tqr::test::ProgramFolder> run_document(const std::string& source, tqr::test::ProgramFolder::Run* run) {
    auto folder = folder_with_programs();
    folder->add_all_data();
    // The document lies in a folder of its own, as a user's document would.
    const std::string doc_dir = folder->file("doc");
    fs::create_directory(doc_dir);
    const std::string doc = doc_dir + "/" + fs::path(source).filename().string();
    // The copy keeps the source's file name, because the name is printed in the run's results.
    tqr::test::write_bytes(doc, tqr::test::read_bytes(source));
    *run = folder->run("tqr_run", {doc});
    return folder;
}

}  // namespace

// A document of the tree read as it stands runs once per build: later runs
// are copies of the first (see run_cache.h). A document a test made runs
// on its own.
SampleRun::SampleRun(const std::string& sample) {
    const std::string source = tqr::test::document_path(sample);
    if (!is_kept_document(source)) {
        log_run("own", source);
        folder_ = run_document(source, &run_);
        return;
    }
    const CachedRun cached(source);
    auto copy = folder_with_programs();
    // When fill fails, its folder is dropped and the run below starts in another one, so nothing
    // half filled mixes with the new files.
    if (cached.fill(*copy, &run_)) {
        log_run("reused", source);
        folder_ = std::move(copy);
        return;
    }
    log_run("made", source);
    folder_ = run_document(source, &run_);
    // Kept here in the constructor, before a test can reach the folder and change its files.
    cached.keep(*folder_, run_);
}

std::string fixture_document(const std::string& name) {
    return std::string(TQR_SOURCE_DIR) + "/tests/fixtures/documents/" + name;
}

tqr::test::ProgramFolder::Run SampleRun::run_program(const std::string& name, const std::vector<std::string>& args) {
    if (!tqr::test::exists(folder_->file(name))) folder_->add_program(name);
    return folder_->run(name, args);
}

namespace {

std::vector<std::string> split_lines(const std::string& cp932, const std::string& what, bool to_utf8) {
    auto conv = [&](const std::string& l) { return to_utf8 ? utf8(l, what) : l; };
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < cp932.size()) {
        const size_t lf = cp932.find('\n', start);
        if (lf == std::string::npos) {
            ADD_FAILURE() << what << ": the last line has no line end";
            lines.push_back(conv(cp932.substr(start)));
            break;
        }
        // The test for an empty line comes first: with lf at 0, lf - 1 would wrap round.
        if (lf == start || cp932[lf - 1] != '\r') {
            ADD_FAILURE() << what << ": line " << lines.size() + 1 << " ends with LF alone";
            lines.push_back(conv(cp932.substr(start, lf - start)));
        } else {
            const std::string line = cp932.substr(start, lf - 1 - start);
            if (line.find('\r') != std::string::npos) ADD_FAILURE() << what << ": stray CR in line " << lines.size() + 1;
            lines.push_back(conv(line));
        }
        start = lf + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::string> split_crlf(const std::string& cp932, const std::string& what) {
    return split_lines(cp932, what, true);
}

std::vector<std::string> read_cp932_lines(const std::string& path) {
    if (!tqr::test::exists(path)) {
        ADD_FAILURE() << path << ": no such file";
        return {};
    }
    return split_lines(tqr::test::read_bytes(path), path, false);
}

std::vector<std::string> read_lines(const std::string& path) {
    if (!tqr::test::exists(path)) {
        ADD_FAILURE() << path << ": no such file";
        return {};
    }
    return split_crlf(tqr::test::read_bytes(path), path);
}

std::vector<PzkCommand> PzkFile::of_kind(char kind) const {
    std::vector<PzkCommand> out;
    for (const auto& c : cmds)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<PzkCommand> PzkFile::texts(const std::string& text) const {
    std::vector<PzkCommand> out;
    for (const auto& c : cmds)
        if (c.kind == 'K' && c.text == text) out.push_back(c);
    return out;
}

namespace {

// Integers each command letter carries.
int arity(char kind) {
    switch (kind) {
        case 'L': return 6;
        case 'K': return 6;
        case 'Y': return 7;
        case 'P': return 7;
        case 'A': return 4;
        default: return -1;
    }
}

}  // namespace

PzkFile parse_pzk_bytes(const std::string& cp932) {
    PzkFile f;
    const std::vector<std::string> lines = split_crlf(cp932, "figure");
    if (lines.size() < 2) {
        ADD_FAILURE() << "figure: no name and size lines";
        return f;
    }
    f.name_line = lines[0];
    f.size_line = lines[1];
    {
        std::istringstream in(lines[1]);
        if (!(in >> f.code >> f.lines)) ADD_FAILURE() << "figure: bad size line \"" << lines[1] << "\"";
    }
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        // Only a line in command position can be a comment; a K command's text line beginning with
        // '#' is taken further down and kept.
        if (!l.empty() && l[0] == '#') continue;
        PzkCommand c;
        c.kind = l.empty() ? '\0' : l[0];
        const int n = arity(c.kind);
        // An empty line has kind '\0', so its arity of -1 rejects it before l[1] is looked at.
        if (n < 0 || l.size() < 2 || l[1] != ' ') {
            ADD_FAILURE() << "figure line " << i + 1 << ": not a command: \"" << l << "\"";
            continue;
        }
        std::istringstream in(l.substr(1));
        int x;
        while (in >> x) c.v.push_back(x);
        // The integer loop ends with the stream in a failed state. Without the reset the rest
        // could not be read, and "L 1 2 3 4 5 6 x" would pass on its six integers.
        in.clear();
        std::string rest;
        in >> rest;
        if (static_cast<int>(c.v.size()) != n || !rest.empty())
            ADD_FAILURE() << "figure line " << i + 1 << ": " << n << " integers expected: \"" << l << "\"";
        if (c.kind == 'K') {
            if (i + 1 >= lines.size()) {
                ADD_FAILURE() << "figure line " << i + 1 << ": text command without its text line";
            } else {
                // Moving i on takes the text line out of the loop, which would otherwise parse it
                // as a command.
                c.text = lines[++i];
            }
        }
        // A command with a wrong count of integers is still added, so its v can be shorter than
        // its letter calls for.
        f.cmds.push_back(c);
    }
    return f;
}

PzkFile parse_pzk(const std::string& path) {
    if (!tqr::test::exists(path)) {
        ADD_FAILURE() << path << ": no such file";
        return {};
    }
    return parse_pzk_bytes(tqr::test::read_bytes(path));
}

std::vector<std::string> pdt_names(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const std::string name = upper(e.path().filename().string());
        // "CW_" and ".PDT" make up 7 characters, so a longer name has at least one between them.
        if (name.size() > 7 && name.rfind("CW_", 0) == 0 && name.substr(name.size() - 4) == ".PDT") out.push_back(name);
    }
    // Directory order is unspecified. Sorting the upper-cased names puts cw_00skj.pdt between
    // CW_00CHK.PDT and CW_01HAT.PDT instead of after all the capitals.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace report_test
