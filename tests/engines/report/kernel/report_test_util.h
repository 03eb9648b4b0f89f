// Helpers of the report tests: CR LF files from lines, a current folder of
// its own for routines that open bare names.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "rep_kernel.h"
#include "test_support.h"

namespace report_test {

// The lines joined with CR LF, each line ended.
inline std::string crlf(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// What a writer puts into a fresh report file.
inline std::string written(const std::function<void(FILE*)>& write) {
    tqr::test::TempFolder dir;
    const std::string path = dir.file("out.txt");
    FILE* fp = rep_create(path.c_str());
    write(fp);
    rep_close(fp, path.c_str());
    return tqr::test::read_bytes(path);
}

// Makes a temporary folder current for the life of the object.
class InFolder {
public:
    InFolder() {
        char buf[4096];
        old_ = ::getcwd(buf, sizeof buf) ? buf : ".";
        if (::chdir(dir_.path().c_str()) != 0) std::perror("chdir");
    }
    ~InFolder() {
        if (::chdir(old_.c_str()) != 0) std::perror("chdir");
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    std::string file(const std::string& name) const { return dir_.file(name); }
    void put(const std::string& name, const std::string& bytes) const { tqr::test::write_bytes(file(name), bytes); }
    std::string get(const std::string& name) const { return tqr::test::read_bytes(file(name)); }

private:
    tqr::test::TempFolder dir_;
    std::string old_;
};

// A template file the report writes against its approved copy, byte for
// byte: `golden` is the folder of the approved copies, below the source
// folder ("tests/engines/report/chapters/curtain/golden"). The copies were
// made once from the pages as laid out and checked, so a change of a
// template's text shows here as a difference instead of living in a second
// copy of the text. After a deliberate change, looked at on its page, the
// run with TQR_WRITE_GOLDEN=1 takes the files written as the new copies.
inline ::testing::AssertionResult matches_golden(const InFolder& dir, const std::string& golden,
                                                 const std::string& name) {
    const std::string approved = std::string(TQR_SOURCE_DIR) + "/" + golden + "/" + name;
    const std::string made = dir.get(name);
    if (std::getenv("TQR_WRITE_GOLDEN")) {
        std::filesystem::create_directories(std::string(TQR_SOURCE_DIR) + "/" + golden);
        tqr::test::write_bytes(approved, made);
    }
    if (!std::filesystem::exists(approved)) return ::testing::AssertionFailure() << name << ": no approved copy " << approved;
    const std::string want = tqr::test::read_bytes(approved);
    if (made == want) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < made.size() && at < want.size() && made[at] == want[at]) ++at;
    const size_t line = static_cast<size_t>(std::count(want.begin(), want.begin() + static_cast<long>(at), '\n')) + 1;
    return ::testing::AssertionFailure() << name << " differs from " << approved << " from line " << line << " (byte "
                                         << at << "; " << made.size() << " bytes written, " << want.size()
                                         << " approved)";
}

}  // namespace report_test
