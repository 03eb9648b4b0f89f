#include "tqr_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cerrno>
#include <ctime>
#include <climits>
#include <cstring>

extern char** environ;

namespace tqr::process {

std::string program_folder() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = '\0';
    std::string path(buf);
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string enter_program_folder() {
    std::string folder = program_folder();
    if (::chdir(folder.c_str()) != 0) return ".";
    return folder;
}

namespace {

bool runnable(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The entry of `folder` that the name means, without regard to case and
// with or without ".EXE"; with `only_runnable` only an executable regular
// file. The exact bare name wins over other spellings.
std::string find_entry(const std::string& folder, const std::string& name, bool only_runnable) {
    if (name.empty() || name.find('/') != std::string::npos) return {};
    std::string bare = name;
    if (bare.size() > 4 && ::strcasecmp(bare.c_str() + bare.size() - 4, ".exe") == 0)
        bare.resize(bare.size() - 4);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return {};
    std::string found;
    while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0 || ::strcasecmp(e->d_name, bare.c_str()) == 0) {
            std::string p = folder + "/" + e->d_name;
            if (!only_runnable || runnable(p)) {
                found = p;
                if (std::strcmp(e->d_name, bare.c_str()) == 0) break;
            }
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

std::string find_program(const std::string& folder, const std::string& name) {
    return find_entry(folder, name, true);
}

StartFailure check_program(const std::string& folder, const std::string& name) {
    if (!find_program(folder, name).empty()) return StartFailure::none;
    return find_entry(folder, name, false).empty() ? StartFailure::not_found : StartFailure::not_executable;
}

namespace {

// The process group of the program being waited for (its pid: every program
// starts as the leader of a group of its own), 0 while none runs. What the
// program starts stays in its group, so one signal to the group ends the
// whole run. A plain sig_atomic_t: a signal handler reads it.
volatile std::sig_atomic_t running_pgid = 0;

// Milliseconds of the monotonic clock.
long long now_ms() {
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Waits for the started program `pid` to end, collecting what it writes to
// the pipe `err_fd` (-1 when stderr is not captured). A descriptor that
// becomes readable when the process ends (pidfd) lets one poll() wait for
// both its output and its end; without one, the wait looks at the process
// every tenth of a second. The output is read until the program has ended,
// not until the pipe closes: a child of the program that keeps the pipe
// open must not hold the run. With a limit the program is killed when it
// has not ended in time. False when the program's end cannot be learnt;
// `timed_out` tells a kill.
bool wait_for(pid_t pid, int err_fd, int time_limit_seconds, std::string* err_output, bool* timed_out,
              int* status) {
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    const bool limited = time_limit_seconds > 0;
    const long long deadline = now_ms() + (limited ? 1000LL * time_limit_seconds : 0);
    bool reaped = false;
    bool waited = true;
    auto read_some = [&]() {
        char buf[4096];
        const ssize_t n = ::read(err_fd, buf, sizeof buf);
        if (n > 0) {
            err_output->append(buf, static_cast<size_t>(n));
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            ::close(err_fd);
            err_fd = -1;
        }
    };
    for (;;) {
        if (pidfd < 0) {
            const pid_t w = ::waitpid(pid, status, WNOHANG);
            if (w == pid || (w < 0 && errno != EINTR)) {
                reaped = true;
                waited = w == pid;
                break;
            }
        }
        int timeout = -1;
        if (limited) {
            const long long left = deadline - now_ms();
            if (left <= 0) {
                // The whole group: the program and whatever it started. The
                // program is not reaped yet, so its group id is still its own.
                if (::kill(-pid, SIGKILL) != 0) ::kill(pid, SIGKILL);
                *timed_out = true;
                break;
            }
            timeout = static_cast<int>(std::min<long long>(left, INT_MAX));
        }
        if (pidfd < 0) timeout = timeout < 0 ? 100 : std::min(timeout, 100);
        pollfd fds[2];
        nfds_t n = 0;
        if (pidfd >= 0) fds[n++] = {pidfd, POLLIN, 0};
        const nfds_t err_slot = n;
        if (err_fd >= 0) fds[n++] = {err_fd, POLLIN, 0};
        if (n == 0) {
            ::poll(nullptr, 0, timeout);
            continue;
        }
        const int ready = ::poll(fds, n, timeout);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        if (err_fd >= 0 && fds[err_slot].revents != 0) read_some();
        if (pidfd >= 0 && fds[0].revents != 0) break;  // the program has ended
    }
    if (err_fd >= 0) {
        // What the program wrote before it ended is still in the pipe; what
        // is not there now never comes from the program.
        ::fcntl(err_fd, F_SETFL, ::fcntl(err_fd, F_GETFL) | O_NONBLOCK);
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(err_fd, buf, sizeof buf);
            if (n > 0) {
                err_output->append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        ::close(err_fd);
    }
    if (pidfd >= 0) ::close(pidfd);
    while (!reaped) {
        if (::waitpid(pid, status, 0) == pid) break;
        if (errno != EINTR) {
            waited = false;
            break;
        }
    }
    return waited;
}

}  // namespace

RunResult run_program(const std::string& name, const std::vector<std::string>& args, bool capture_stderr,
                      int time_limit_seconds) {
    return run_program_in(program_folder(), name, args, capture_stderr, time_limit_seconds);
}

RunResult run_program_in(const std::string& folder, const std::string& name,
                         const std::vector<std::string>& args, bool capture_stderr, int time_limit_seconds) {
    RunResult result;
    result.time_limit_seconds = time_limit_seconds > 0 ? time_limit_seconds : 0;
    std::string path = find_program(folder, name);
    if (path.empty()) {
        result.failure = check_program(folder, name);
        const bool present = result.failure == StartFailure::not_executable;
        result.error = name + (present ? ": not an executable program in " : ": program not found in ") + folder;
        return result;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipefd[2] = {-1, -1};
    if (capture_stderr && ::pipe2(pipefd, O_CLOEXEC) != 0) {
        result.failure = StartFailure::cannot_start;
        result.start_errno = errno;
        result.error = name + ": cannot start: " + std::strerror(errno);
        return result;
    }
    // The child tells a failed exec through this pipe (closed by a good one).
    int execfd[2] = {-1, -1};
    if (::pipe2(execfd, O_CLOEXEC) != 0) {
        const int e = errno;
        if (capture_stderr) {
            ::close(pipefd[0]);
            ::close(pipefd[1]);
        }
        result.failure = StartFailure::cannot_start;
        result.start_errno = e;
        result.error = name + ": cannot start: " + std::strerror(e);
        return result;
    }
    const pid_t starter = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec. The program leads
        // a process group of its own (see running_pgid), and it dies with
        // the program that started it: a run that is killed leaves no engine
        // writing the run's files with no one waiting for them.
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != starter) ::_exit(127);  // the starter ended before the rule took hold
        if (capture_stderr) ::dup2(pipefd[1], 2);
        ::execve(path.c_str(), argv.data(), environ);
        const int e = errno;
        ssize_t ignored = ::write(execfd[1], &e, sizeof e);
        (void)ignored;
        ::_exit(127);
    }
    const int fork_errno = errno;
    ::close(execfd[1]);
    if (capture_stderr) ::close(pipefd[1]);
    int rc = pid < 0 ? fork_errno : 0;
    if (pid > 0) {
        int child_errno = 0;
        ssize_t n;
        do {
            n = ::read(execfd[0], &child_errno, sizeof child_errno);
        } while (n < 0 && errno == EINTR);
        if (n == static_cast<ssize_t>(sizeof child_errno)) {
            rc = child_errno;
            int ignored = 0;
            while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
            }
        }
    }
    ::close(execfd[0]);
    if (rc != 0) {
        if (capture_stderr) ::close(pipefd[0]);
        result.failure = StartFailure::cannot_start;
        result.start_errno = rc;
        result.error = name + ": cannot start: " + std::strerror(rc);
        return result;
    }
    result.started = true;
    int status = 0;
    running_pgid = pid;
    const bool waited = wait_for(pid, capture_stderr ? pipefd[0] : -1, time_limit_seconds, &result.err_output,
                                 &result.timed_out, &status);
    running_pgid = 0;
    if (!waited) {
        result.error = name + ": cannot wait: " + std::strerror(errno);
        return result;
    }
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

bool kill_running_group() {
    const pid_t group = static_cast<pid_t>(running_pgid);
    return group > 0 && ::kill(-group, SIGKILL) == 0;
}

}  // namespace tqr::process
