#include "tqr_process.h"

#include <dirent.h>
#include <spawn.h>
#include <strings.h>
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

std::string find_program(const std::string& folder, const std::string& name) {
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
            if (::access(p.c_str(), X_OK) == 0) {
                found = p;
                if (std::strcmp(e->d_name, bare.c_str()) == 0) break;
            }
        }
    }
    ::closedir(dir);
    return found;
}

RunResult run_program(const std::string& name, const std::vector<std::string>& args) {
    RunResult result;
    std::string path = find_program(program_folder(), name);
    if (path.empty()) {
        result.error = name + ": program not found in the program folder";
        return result;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int rc = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        result.error = name + ": cannot start: " + std::strerror(rc);
        return result;
    }
    result.started = true;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            result.error = name + ": cannot wait: " + std::strerror(errno);
            return result;
        }
    }
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace tqr::process
