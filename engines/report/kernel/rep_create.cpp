// Opening and closing the report's output files with a check.
#include <cstdio>
#include <map>
#include <string>

#include "eng_num.h"
#include "eng_shell.h"
#include "rep_kernel.h"

namespace {

// The report files open for writing, by stream: the writers print through
// the stream alone, and a value that cannot be printed must be reported
// with the name of the file it was meant for. An entry lives from the
// file's creation to its close.
std::map<FILE*, std::string>& open_files() {
    static std::map<FILE*, std::string> files;
    return files;
}

}  // namespace

FILE* rep_create(const char* name) {
    FILE* fp = eng_create(name, "wt");
    open_files()[fp] = name;
    return fp;
}

void rep_close(FILE* fp, const char* name) {
    open_files().erase(fp);
    close_result(fp, name);
}

const char* rep_file_name(FILE* fp) {
    const auto it = open_files().find(fp);
    return it == open_files().end() ? nullptr : it->second.c_str();
}
