#include <cstdio>
#include <string>

#include "eng_num.h"
#include "eng_shell.h"

void close_result(std::FILE* fp, const char* name) {
    // A full disk or a failed device shows as the stream's error flag after
    // a write, or as the close that flushes the last buffer failing: the run
    // stops, so that a cut result file is never passed on as complete.
    const bool failed = std::ferror(fp) != 0;
    if (std::fclose(fp) != 0 || failed) {
        const std::string msg = std::string("報告書作成用ファイル(") + name + ")に書き込めません。";
        err_stop(msg.c_str());
    }
}
