// Helpers of the report tests: CR LF files from lines, a current folder of
// its own for routines that open bare names.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>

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

}  // namespace report_test
