// Opening and closing the report's output files with a check.
#include <cstdio>
#include <string>

#include "eng_shell.h"
#include "rep_kernel.h"

FILE* rep_create(const char* name) {
    FILE* fp = eng_fopen(name, "wt");
    if (fp == nullptr) {
        std::string msg = std::string("報告書作成用ファイル(") + name + ")を作成できません。";
        err_stop(msg.c_str());
    }
    return fp;
}

void rep_close(FILE* fp, const char* name) {
    const bool failed = std::ferror(fp) != 0;
    if (std::fclose(fp) != 0 || failed) {
        std::string msg = std::string("報告書作成用ファイル(") + name + ")に書き込めません。";
        err_stop(msg.c_str());
    }
}
