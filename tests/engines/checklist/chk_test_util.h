// Shared helpers of the check-list tests: calculation inputs written by the
// front end's own writer, a program folder with tqrchk and its installed
// files, and hand-written expected pages.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Default_input.h"
#include "File_io.h"
#include "test_support.h"
#include "tqr_text.h"

namespace chk_test {

// A project as the front end holds it, from the template document's record.
inline Project project(const Project_input& inp = Default_input()) {
    Project prj;
    prj.Ver_num = 10103;
    prj.inp = inp;
    return prj;
}

// The calculation input of a record, exactly as the calculation run writes it.
inline std::string cal_bytes(const Project_input& inp) {
    std::string bytes, error;
    const Project prj = project(inp);
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << tqr::text::cp932_to_utf8_lossy(error);
    return bytes;
}

// The lines of a CP932 text with CR LF, without their line ends.
inline std::vector<std::string> split_crlf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string join_crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// A program folder holding tqrchk, the installed catalogue and grade-name
// switch, the run header and a calculation input.
struct ChkFolder {
    tqr::test::ProgramFolder folder;

    ChkFolder() {
        folder.add_program("tqrchk");
        folder.add_data("Hk_s_jpn.kui");
        folder.add_data("Hko_name.dat");
        put("CAL_DATA", "SAMPLE\r\n");
        put("TIMEDATE", "05/07/09\r\n08:03:01\r\n");
    }
    void put(const std::string& name, const std::string& bytes) const {
        tqr::test::write_bytes(folder.file(name), bytes);
    }
    std::string get(const std::string& name) const { return tqr::test::read_bytes(folder.file(name)); }
    bool has(const std::string& name) const { return tqr::test::exists(folder.file(name)); }
    void put_input(const Project_input& inp) const { put("DMV_WIN.CAL", cal_bytes(inp)); }
    // Runs the engine; stderr is UTF-8.
    tqr::test::ProgramFolder::Run run() const { return folder.run("tqrchk"); }
};

// An expected page list written by hand: a UTF-8 file of the fixtures folder
// whose every line ends with "|" (so that trailing blanks stay visible), and
// where a line "#include NAME" stands for the lines of the fixture NAME.
// Returned as the CP932 bytes with CR LF that the engine writes.
inline std::string fixture_lines(const std::string& name, std::vector<std::string>& out) {
    std::ifstream f(std::string(TQR_FIXTURES) + "/" + name);
    if (!f) return "cannot open fixture " + name;
    std::string line;
    int no = 0;
    while (std::getline(f, line)) {
        ++no;
        if (line.rfind("#include ", 0) == 0) {
            std::string err = fixture_lines(line.substr(9), out);
            if (!err.empty()) return err;
            continue;
        }
        if (line.empty() || line.back() != '|') return name + ":" + std::to_string(no) + " does not end with |";
        out.push_back(tqr::text::utf8_to_cp932(line.substr(0, line.size() - 1)));
    }
    return "";
}

inline std::vector<std::string> fixture(const std::string& name) {
    std::vector<std::string> lines;
    const std::string err = fixture_lines(name, lines);
    EXPECT_EQ(err, "");
    return lines;
}

// Compares two line lists and names the first line that differs (shown in
// UTF-8), so that a failure points at the label or value that is wrong.
inline void expect_lines(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    const size_t n = std::max(expected.size(), actual.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string e = i < expected.size() ? expected[i] : "<none>";
        const std::string a = i < actual.size() ? actual[i] : "<none>";
        if (e != a) {
            ADD_FAILURE() << "line " << i + 1 << " differs\n  expected [" << tqr::text::cp932_to_utf8_lossy(e)
                          << "]\n  actual   [" << tqr::text::cp932_to_utf8_lossy(a) << "]";
            return;
        }
    }
}

}  // namespace chk_test
