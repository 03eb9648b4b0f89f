/*
 * Runs a reader inside the test process and turns an EngineStop it throws into an InProcessResult:
 * a thread-local flag is raised around the read, and the open descriptors counted before and after
 * it show a file left open.
 */
#include "engine_stop.h"

#include <dirent.h>

#include "tqr_text.h"

namespace tqr::test {
namespace {

thread_local bool g_stop_throws = false;

// Open file descriptors of the process.
int open_files() {
    // The count takes in ".", ".." and the directory's own descriptor, the same surplus each time,
    // so only a difference between two counts means anything.
    int n = 0;
    if (DIR* d = ::opendir("/proc/self/fd")) {
        while (::readdir(d) != nullptr) ++n;
        ::closedir(d);
    }
    return n;
}

}  // namespace

bool stop_throws() { return g_stop_throws; }

InProcessResult read_catching_stop(const std::function<void()>& read) {
    const int before = open_files();
    InProcessResult r;
    g_stop_throws = true;
    try {
        read();
        r.accepted = true;
    } catch (const EngineStop& s) {
        r.message = text::cp932_to_utf8_lossy(s.message);
        if (r.message.empty()) r.message = "(no message)";
    }
    g_stop_throws = false;
    if (open_files() != before) {
        r.accepted = true;
        r.bad_values = true;
        r.message = "a file left open (" + r.message + ")";
    }
    return r;
}

}  // namespace tqr::test
