#include "tqr_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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

RunResult run_program(const std::string& name, const std::vector<std::string>& args, bool capture_stderr) {
    return run_program_in(program_folder(), name, args, capture_stderr);
}

RunResult run_program_in(const std::string& folder, const std::string& name,
                         const std::vector<std::string>& args, bool capture_stderr) {
    RunResult result;
    std::string path = find_program(folder, name);
    if (path.empty()) {
        const bool present = !find_entry(folder, name, false).empty();
        result.failure = present ? StartFailure::not_executable : StartFailure::not_found;
        result.error = name + (present ? ": not an executable program in " : ": program not found in ") + folder;
        return result;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipefd[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (capture_stderr) {
        if (::pipe2(pipefd, O_CLOEXEC) != 0) {
            result.failure = StartFailure::cannot_start;
            result.start_errno = errno;
            result.error = name + ": cannot start: " + std::strerror(errno);
            posix_spawn_file_actions_destroy(&actions);
            return result;
        }
        posix_spawn_file_actions_adddup2(&actions, pipefd[1], 2);
        posix_spawn_file_actions_addclose(&actions, pipefd[0]);
        posix_spawn_file_actions_addclose(&actions, pipefd[1]);
    }
    pid_t pid;
    int rc = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (capture_stderr) ::close(pipefd[1]);
    if (rc != 0) {
        if (capture_stderr) ::close(pipefd[0]);
        result.failure = StartFailure::cannot_start;
        result.start_errno = rc;
        result.error = name + ": cannot start: " + std::strerror(rc);
        return result;
    }
    result.started = true;
    if (capture_stderr) {
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(pipefd[0], buf, sizeof buf);
            if (n > 0) {
                result.err_output.append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        ::close(pipefd[0]);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            result.error = name + ": cannot wait: " + std::strerror(errno);
            return result;
        }
    }
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return result;
}

}  // namespace tqr::process
