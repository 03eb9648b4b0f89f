// Huge finite values in the calculation's result files or in a hand-edited
// calculation input, one field at a time, as found by mutating the samples'
// runs: the report generator either makes a sound report (finite numbers,
// coordinates inside the sheet limit) or stops with a message, and never
// hangs on a curve without end, trips the undefined-behaviour sanitizer on a
// coordinate that overflows, or prints inf/nan.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "mutator.h"
#include "rep_kernel.h"
#include "support/chapter_harness.h"

namespace fs = std::filesystem;

namespace {

using report_test::SampleRun;

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string find_file(const std::string& folder, const std::string& name) {
    for (const auto& e : fs::directory_iterator(folder))
        if (upper(e.path().filename().string()) == upper(name)) return e.path().string();
    return "";
}

// One field of one file of a sample's run set to a huge value.
struct Mutation {
    const char* sample;
    const char* file;
    int line;         // 1-based
    int field;        // 1-based blank-separated value of the line
    const char* was;  // the value the sample's run writes there
    const char* value;
    bool recalculate;  // an input of tqrcal: the calculation runs again first
    const char* what;
};

// The overloaded sheet-pile walls the campaign mutated, kept as fixtures.
const std::string chang_wall = report_test::fixture_document("chang_one_row_driven_joint.pxn");
const std::string stype_wall = report_test::fixture_document("stype_fishing_port_inner_excavation.pxn");
const std::string cstype_wall = report_test::fixture_document("cstype_limit_state_mean_n.pxn");
// The frame design whose result lines the campaign named, kept as a fixture.
const char* const kFrame = "tests/fixtures/documents/frame_two_rows_batter_joint.pxn";

// The fields named by the mutation campaign, with the value each sample's
// run writes there.
const Mutation kMutations[] = {
    // The earthquake record of the harbour side: its three depths in turn
    // (the second is the depth H of the curve 2 a sqrt(lv - z)).
    {chang_wall.c_str(), "cwall.sik", 178, 5, "13.800000", "1e308", false, "a depth of the earthquake record"},
    {chang_wall.c_str(), "cwall.sik", 178, 6, "13.800000", "1e308", false, "depth of the dynamic-pressure curve"},
    {chang_wall.c_str(), "cwall.sik", 178, 7, "13.800000", "1e308", false, "a depth of the earthquake record"},
    {chang_wall.c_str(), "cwall.sik", 5, 2, nullptr, "-1e9", false, "a level of the dynamic-pressure figure"},
    {kFrame, "kuihan.sik", 573, 0, "676.815406", "-1e308", false, "a value of the depth diagram"},
    {kFrame, "FRM_DAT.SIK", 591, 4, nullptr, "-1e308", false, "a frame result of the moment figure"},
    {kFrame, "FRM_DAT.SIK", 554, 4, nullptr, "1e9", false, "a node of the frame model"},
    {"SAMPLE.pxn", "cwall.sik", 43, 1, "-22.500000", "-1e308", false, "a point of the section model"},
    {chang_wall.c_str(), "DMV_WIN.CAL", 20, 0, "0.000", "1e9", true, "L.W.L. of the superstructure figures"},
    {"tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn", "DMV_WIN.CAL", 50, 0, "-12.000",
     "-1e20", true, "a level of the section model"},
    {stype_wall.c_str(), "cwall2.sik", 15, 6, nullptr, "-1e308", false, "a pile-head value of CW_19KFK"},
    {cstype_wall.c_str(), "kuihan.sik", 279, 3, nullptr, "-1e308", false, "a pile value of CW_12HAN"},
};

std::vector<std::string> split_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Token k (1-based) of a line: its start and length; npos when absent.
std::pair<size_t, size_t> token_at(const std::string& line, int k) {
    size_t i = 0;
    for (int n = 1;; ++n) {
        i = line.find_first_not_of(" \r", i);
        if (i == std::string::npos) return {std::string::npos, 0};
        const size_t e = std::min(line.find_first_of(" \r", i), line.size());
        if (n == k) return {i, e - i};
        i = e;
    }
}

// The field to set: the given line and field when it holds `was` (or when
// no value is named); else the first line whose field holds it, so that a
// sample's run that moved its lines still mutates the same value. A field
// 0 means the token equal to `was` anywhere on the line.
bool locate(const std::vector<std::string>& lines, const Mutation& m, size_t& line, size_t& at, size_t& len) {
    auto try_line = [&](size_t l) {
        if (l >= lines.size()) return false;
        for (int k = 1; k < 64; ++k) {
            if (m.field != 0 && k != m.field) continue;
            const auto [b, n] = token_at(lines[l], k);
            if (b == std::string::npos) return false;
            if (m.was == nullptr || lines[l].compare(b, n, m.was) == 0) {
                line = l, at = b, len = n;
                return true;
            }
        }
        return false;
    };
    if (try_line(static_cast<size_t>(m.line - 1))) return true;
    if (m.was == nullptr) return false;
    for (size_t l = 0; l < lines.size(); ++l)
        if (try_line(l)) return true;
    return false;
}

// The largest magnitude of the integers of a figure's commands (the text
// line after each text command passed over).
long largest_coordinate(const std::string& pzk) {
    long most = 0;
    bool text_next = false;
    for (const std::string& line : split_lines(pzk)) {
        if (text_next) {
            text_next = false;
            continue;
        }
        if (line.size() < 2 || line[1] != ' ' || std::string("LKYPA").find(line[0]) == std::string::npos) continue;
        text_next = line[0] == 'K';
        std::istringstream in(line.substr(1));
        for (long v; in >> v;) most = std::max(most, std::labs(v));
    }
    return most;
}

// What a run may end with: a report with finite numbers and coordinates
// that never wrapped, or a stop with a message. A coordinate is a saturated
// conversion plus offsets within a page, so it stays within twice the limit.
void expect_sound_end(const tqr::test::ProgramFolder::Run& r, const std::string& dir, const std::string& what) {
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << what << "\n" << r.err;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << what << "\n" << r.err;
    if (r.exit_code == 1) {
        EXPECT_EQ(r.err.rfind("error\n", 0), 0u) << what << "\n" << r.err;
        EXPECT_GT(r.err.size(), 7u) << what << ": a stop without a message";
        return;
    }
    ASSERT_EQ(r.exit_code, 0) << what << "\n" << r.err;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = upper(e.path().filename().string());
        const std::string ext = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (ext != ".PDT" && ext != ".PFM" && ext != ".PZK" && ext != ".PLT") continue;
        EXPECT_FALSE(tqr::test::has_non_finite(tqr::test::read_bytes(e.path().string()))) << what << ": " << name;
        if (ext == ".PZK") {
            EXPECT_LE(largest_coordinate(tqr::test::read_bytes(e.path().string())), 2L * PZK_SHEET_LIMIT)
                << what << ": " << name;
        }
    }
}

// The report's outputs go before each mutant, so that what is checked is
// what the mutant's run wrote.
void remove_outputs(const std::string& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = upper(e.path().filename().string());
        const std::string ext = name.size() > 4 ? name.substr(name.size() - 4) : "";
        if (ext == ".PDT" || ext == ".PFM" || ext == ".PZK" || ext == ".PLT" || name == "CW_KEKKA.DAT")
            fs::remove(e.path());
    }
}

TEST(HugeValues, ReportStopsOrStaysSound) {
    std::map<std::string, std::unique_ptr<SampleRun>> runs;
    for (const Mutation& m : kMutations) {
        const std::string what = std::string(m.sample) + " " + m.file + " line " + std::to_string(m.line) + " (" +
                                 m.what + ") = " + m.value;
        SCOPED_TRACE(what);
        auto& run = runs[m.sample];
        if (!run) run = std::make_unique<SampleRun>(m.sample);
        ASSERT_EQ(run->exit_code(), 0) << run->output();
        const std::string dir = run->folder().path();
        const std::string path = find_file(dir, m.file);
        ASSERT_FALSE(path.empty()) << "the run wrote no " << m.file;
        const std::string good = tqr::test::read_bytes(path);
        std::vector<std::string> lines = split_lines(good);
        size_t line = 0, at = 0, len = 0;
        if (!locate(lines, m, line, at, len)) {
            ADD_FAILURE() << "no field holds " << (m.was ? m.was : "a value");
            continue;
        }
        lines[line].replace(at, len, m.value);
        std::string bad;
        for (const auto& l : lines) bad += l + "\n";
        tqr::test::write_bytes(path, bad);
        remove_outputs(dir);
        tqr::test::ProgramFolder::Run r;
        if (m.recalculate) r = run->run_program("tqrcal");
        if (!m.recalculate || r.exit_code == 0) r = run->run_program("tqrprn");
        expect_sound_end(r, dir, what);
        std::cout << what << ": exit " << r.exit_code << (r.exit_code == 0 ? "" : " " + r.err.substr(6)) << std::endl;
        tqr::test::write_bytes(path, good);
        // A mutated calculation input leaves result files of its own: the
        // good ones come back before the sample's next mutation.
        if (m.recalculate) {
            const auto again = run->run_program("tqrcal");
            ASSERT_EQ(again.exit_code, 0) << again.err;
        }
    }
}

}  // namespace
