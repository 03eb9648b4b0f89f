#include <cerrno>
#include <cstdio>
#include <string>

#include "eng_num.h"
#include "eng_shell.h"

namespace {

bool write_cause(int e) {
    return e == ENOSPC || e == EDQUOT || e == EFBIG || e == EIO || e == EROFS || e == EACCES || e == EPERM;
}

}  // namespace

void close_result(std::FILE* fp, const char* name) {
    // A full disk or a failed device shows as the stream's error flag after
    // a write, or as the close that flushes the last buffer failing: the run
    // stops, so that a cut result file is never passed on as complete.
    // The cause is the errno of the write that failed, where it is one that
    // a write sets; any other value may be left over from an earlier call.
    const bool failed = std::ferror(fp) != 0;
    int why = failed && write_cause(errno) ? errno : 0;
    const bool closed = std::fclose(fp) == 0;
    if (!closed && why == 0) why = errno;
    if (failed || !closed) {
        std::string msg = eng_output_kind_text() + "(" + name + ")に書き込めません。";
        if (why != 0) msg += "(" + tqr::text::errno_text(why) + ")";
        err_stop(msg.c_str());
    }
}
