#include "test_support.h"

#include "Run_set.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tqr_text.h"

namespace fs = std::filesystem;

namespace tqr::test {

namespace {

// The folders this process made and has not removed yet. A death test's
// child ends through exit() (an engine's fatal stop) without the
// destructors of the test's objects, and left behind every folder it made
// (a whole program folder each time); what is still here at exit goes.
// Only the folders of this process: a forked child also holds its parent's.
struct Made_folders {
    std::mutex lock;
    std::vector<std::pair<pid_t, std::string>> folders;
};

Made_folders& made_folders() {
    static auto* made = new Made_folders;  // never destroyed: used at exit
    return *made;
}

void remove_left_folders() {
    Made_folders& m = made_folders();
    const std::lock_guard<std::mutex> hold(m.lock);
    for (const auto& [pid, path] : m.folders) {
        std::error_code ec;
        if (pid == ::getpid()) fs::remove_all(path, ec);
    }
    m.folders.clear();
}

}  // namespace

TempFolder::TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "tqr_test_XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    owner_ = static_cast<int>(::getpid());
    static const bool at_exit = std::atexit(remove_left_folders) == 0;
    (void)at_exit;
    Made_folders& m = made_folders();
    const std::lock_guard<std::mutex> hold(m.lock);
    m.folders.emplace_back(::getpid(), path_);
}

// Only the process that made the folder removes it: a death test's forked
// child ends by running the destructors of the parent's folders (the
// sample runs kept for the whole test program among them), and must leave
// them to the parent.
TempFolder::~TempFolder() {
    if (static_cast<int>(::getpid()) != owner_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    Made_folders& m = made_folders();
    const std::lock_guard<std::mutex> hold(m.lock);
    std::erase_if(m.folders, [this](const auto& f) { return f.second == path_; });
}

void use_own_desktop_folders(const TempFolder& home) {
    fs::create_directory(home.path() + "/runtime");
    fs::permissions(home.path() + "/runtime", fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").c_str(), 1);
    fs::create_directories(home.path() + "/config/PXN_SI");
    ::setenv("XDG_CONFIG_HOME", (home.path() + "/config").c_str(), 1);
    fs::create_directories(home.path() + "/Documents");
    write_bytes(home.path() + "/config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + home.path() + "/Documents\"\n");
}

std::string own_documents_folder(const TempFolder& home) { return home.path() + "/Documents/"; }

std::string build_program_folder() { return TQR_PROGRAM_FOLDER; }

std::string document_path(const std::string& name) {
    const std::string source = TQR_SOURCE_DIR;
    if (!name.empty() && name.front() == '/') return name;
    return name.find('/') == std::string::npos ? source + "/samples/" + name : source + "/" + name;
}

// A program is linked into the folder where the two share a file system,
// copied where they do not: the sanitizer builds of the engines are tens of
// megabytes, and every calculation run of the tests makes a folder of them.
// A linked program runs from the folder like a copy (it finds its folder by
// the path it was started by); write_bytes never writes through the link.
void ProgramFolder::add_program(const std::string& name) {
    const std::string from = build_program_folder() + "/" + name;
    std::error_code ec;
    fs::remove(file(name), ec);
    fs::create_hard_link(from, file(name), ec);
    if (!ec) return;
    fs::copy_file(from, file(name), fs::copy_options::overwrite_existing);
    fs::permissions(file(name), fs::perms::owner_all, fs::perm_options::add);
}

void ProgramFolder::add_data(const std::string& name) {
    fs::copy_file(build_program_folder() + "/" + name, file(name), fs::copy_options::overwrite_existing);
}

void ProgramFolder::add_all_data() {
    for (const auto& e : fs::directory_iterator(build_program_folder())) {
        if (!e.is_regular_file()) continue;
        if (::access(e.path().c_str(), X_OK) == 0) continue;
        fs::copy_file(e.path(), file(e.path().filename().string()), fs::copy_options::overwrite_existing);
    }
}

ProgramFolder::Run ProgramFolder::run(const std::string& name, const std::vector<std::string>& args) const {
    std::string outp = file(".stdout"), errp = file(".stderr");
    pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen(outp.c_str(), "w", stdout) || !std::freopen(errp.c_str(), "w", stderr)) _exit(127);
        if (::chdir(path().c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        std::string prog = file(name);
        argv.push_back(prog.data());
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(prog.c_str(), argv.data());
        _exit(127);
    }
    Run r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_bytes(outp);
    r.err = read_bytes(errp);
    ::unlink(outp.c_str());
    ::unlink(errp.c_str());
    return r;
}

void mark_finished_run(const std::string& folder) {
    std::string error;
    if (!Run_set::Begin_run(folder, &error) || !Run_set::Finish_run(folder, &error))
        throw std::runtime_error("cannot mark the run in " + folder + ": " + error);
}

void write_bytes(const std::string& path, const std::string& bytes) {
    // A file with other links is a program linked in from the build (a test
    // putting a stand-in in its place): the link is replaced, the build's
    // program left as it is.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1) ::unlink(path.c_str());
    std::ofstream f(path, std::ios::binary);
    f << bytes;
    if (!f) throw std::runtime_error("cannot write " + path);
}

std::string read_bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> lines_of_crlf_text(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0, end;
    while ((end = bytes.find("\r\n", start)) != std::string::npos) {
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string crlf_text_of_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

bool exists(const std::string& path) { return fs::exists(path); }

std::vector<double> reals(const std::string& line) {
    std::vector<double> v;
    std::istringstream in(line);
    std::string tok;
    while (in >> tok) v.push_back(std::strtod(tok.c_str(), nullptr));
    return v;
}

std::string u8s(const char8_t* utf8) { return reinterpret_cast<const char*>(utf8); }

namespace {

// Drops the capabilities that let root past file modes from every set of
// this process (it cannot take them back); a process without them keeps
// its effective set as it is. False when the kernel refuses.
bool drop_file_capabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const unsigned bit = 1u << (cap % 32);
        data[cap / 32].effective &= ~bit;
        data[cap / 32].permitted &= ~bit;
        data[cap / 32].inheritable &= ~bit;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

// The failed assertions of the running test so far.
int failed_parts() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return 0;
    int n = 0;
    for (int i = 0; i < test->result()->total_part_count(); ++i) n += test->result()->GetTestPartResult(i).failed();
    return n;
}

}  // namespace

std::string run_without_file_privileges(const std::function<void()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        // The child's exit code: 0 passed, 1 an assertion failed, 2 the
        // privileges stayed. _exit: the parent's folders and objects are
        // the parent's to clean up.
        if (!drop_file_capabilities()) ::_exit(2);
        const int failed_before = failed_parts();
        body();
        std::fflush(stdout);
        ::_exit(failed_parts() > failed_before ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return "the child was lost";
    if (!WIFEXITED(status)) return "the child died by signal " + std::to_string(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
    case 0: return "";
    case 1: return "the child failed (its messages above)";
    case 2: return "the child could not drop its file privileges";
    default: return "the child ended with exit code " + std::to_string(WEXITSTATUS(status));
    }
}

}  // namespace tqr::test
