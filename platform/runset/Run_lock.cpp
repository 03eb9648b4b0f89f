#include "Run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "tqr_text.h"

namespace Run_lock {

namespace {

int open_lock() {
    int fd = ::open(LOCK, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ELOOP && ::unlink(LOCK) == 0) fd = ::open(LOCK, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    return fd;
}

// The write lock of the whole file: its holder is named by F_GETLK.
struct flock whole_file(short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 0;
    return fl;
}

// The process that holds the run's write lock; 0 when none does, -1 when it
// cannot be asked.
pid_t holder(int fd) {
    struct flock fl = whole_file(F_WRLCK);
    if (::fcntl(fd, F_GETLK, &fl) != 0) return -1;
    return fl.l_type == F_UNLCK ? 0 : fl.l_pid;
}

std::string busy_text() {
    return std::string("このプログラムフォルダーでは別の計算が実行中です(") + LOCK +
           ")。その計算が終わってから実行してください。";
}

std::string failed_text(const std::string& cause) {
    return std::string("計算の実行管理ファイル(") + LOCK + ")を作成できません。(" + cause + ")";
}

}  // namespace

Taken Lock::Take(std::string* cause) {
    Release();
    fd_ = open_lock();
    if (fd_ < 0) {
        *cause = tqr::text::errno_text(errno);
        return Taken::failed;
    }
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int e = errno;
        Release();
        if (e == EWOULDBLOCK) return Taken::busy;
        *cause = tqr::text::errno_text(e);
        return Taken::failed;
    }
    struct flock fl = whole_file(F_WRLCK);
    while (::fcntl(fd_, F_SETLK, &fl) != 0) {
        if (errno == EINTR) continue;
        const int e = errno;
        Release();
        if (e == EACCES || e == EAGAIN) return Taken::busy;
        *cause = tqr::text::errno_text(e);
        return Taken::failed;
    }
    return Taken::yes;
}

void Lock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

std::string Join_run(Lock& own) {
    // Asked on a descriptor of its own, which is closed again at once: the
    // program holds no lock of the run it belongs to.
    const int fd = open_lock();
    if (fd < 0) return failed_text(tqr::text::errno_text(errno));
    const pid_t by = holder(fd);
    const int e = errno;
    ::close(fd);
    if (by < 0) return failed_text(tqr::text::errno_text(e));
    if (by > 0 && by == ::getppid()) return {};
    if (by != 0) return busy_text();
    std::string cause;
    switch (own.Take(&cause)) {
    case Taken::yes: return {};
    case Taken::busy: return busy_text();
    case Taken::failed: return failed_text(cause);
    }
    return busy_text();
}

}  // namespace Run_lock
