#include "run_cache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace report_test {

namespace {

// The parts of an entry besides the run's files.
const char* const kFiles = "files";
const char* const kExitCode = "exit_code";
const char* const kStdout = "stdout";
const char* const kStderr = "stderr";
// The folder the run was made in: its path in the run's output is the
// copy's own path in the copy.
const char* const kMadeIn = "made_in";

std::string cache_root() {
    const fs::path root = fs::path(tqr::test::build_program_folder()).parent_path() / "sample_run_cache";
    fs::create_directories(root);
    return root.string();
}

std::string source_dir() { return fs::weakly_canonical(TQR_SOURCE_DIR).string(); }

// The document's path below the source folder as one file name
// ("tests/fixtures/documents/a.pxn" -> "tests_fixtures_documents_a.pxn"):
// two kept documents may share a file name in different folders.
std::string entry_name(const std::string& document_path) {
    std::string rel = fs::weakly_canonical(document_path).lexically_relative(source_dir()).string();
    for (char& c : rel)
        if (c == '/') c = '_';
    return rel;
}

// FNV-1a, 64 bits: a key, not a safeguard against anyone.
struct Fnv {
    std::uint64_t h = 14695981039346656037ull;
    void add(const std::string& s) {
        for (unsigned char c : s) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= 0xff;  // ends the field, so that "ab"+"c" differs from "a"+"bc"
        h *= 1099511628211ull;
    }
    std::string hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        return buf;
    }
};

// Programs are linked into a run's folder from the build (not copied into
// the cache); everything else of the folder is the run's.
bool is_build_program(const std::string& name) {
    const std::string p = tqr::test::build_program_folder() + "/" + name;
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

// Copies the folder `from` into `to`, file by file (real copies, never
// links), keeping each file's mode and change time; programs of the build
// are left out when `skip_programs`.
void copy_tree(const fs::path& from, const fs::path& to, bool skip_programs) {
    fs::create_directories(to);
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path rel = it->path().lexically_relative(from);
        const fs::path dst = to / rel;
        if (it->is_directory()) {
            fs::create_directories(dst);
        } else if (it->is_regular_file()) {
            if (skip_programs && it.depth() == 0 && is_build_program(rel.string())) continue;
            fs::copy_file(it->path(), dst, fs::copy_options::overwrite_existing);
            fs::permissions(dst, fs::status(it->path()).permissions());
            fs::last_write_time(dst, fs::last_write_time(it->path()));
        }
    }
}

void replace_all(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

}  // namespace

bool is_kept_document(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    const std::string doc = fs::weakly_canonical(path, ec).string();
    if (ec) return false;
    const std::string src = source_dir();
    for (const char* kept : {"/samples/", "/tests/fixtures/"}) {
        if (doc.rfind(src + kept, 0) == 0) return true;
    }
    return false;
}

std::string run_key(const std::string& document_path) {
    Fnv key;
    key.add(fs::path(document_path).filename().string());
    key.add(tqr::test::read_bytes(document_path));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(tqr::test::build_program_folder())) {
        if (e.is_regular_file()) names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& n : names) {
        struct stat st {};
        if (::stat((tqr::test::build_program_folder() + "/" + n).c_str(), &st) != 0) continue;
        key.add(n);
        key.add(std::to_string(st.st_size));
        key.add(std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec));
    }
    return key.hex();
}

CachedRun::CachedRun(const std::string& document_path) : name_(entry_name(document_path)) {
    const std::string root = cache_root();
    entry_ = root + "/" + name_ + "." + run_key(document_path);
    const std::string lock = root + "/" + name_ + ".lock";
    lock_fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_fd_ < 0) throw std::runtime_error("cannot open " + lock);
    while (::flock(lock_fd_, LOCK_EX) != 0) {
        if (errno != EINTR) throw std::runtime_error("cannot lock " + lock);
    }
}

CachedRun::~CachedRun() {
    if (lock_fd_ >= 0) ::close(lock_fd_);  // closing releases the lock
}

bool CachedRun::fill(const tqr::test::ProgramFolder& folder, tqr::test::ProgramFolder::Run* run) const {
    std::error_code ec;
    if (!fs::is_directory(entry_, ec)) return false;
    try {
        copy_tree(fs::path(entry_) / kFiles, folder.path(), false);
        tqr::test::ProgramFolder::Run r;
        r.exit_code = std::stoi(tqr::test::read_bytes(entry_ + "/" + kExitCode));
        r.out = tqr::test::read_bytes(entry_ + "/" + kStdout);
        r.err = tqr::test::read_bytes(entry_ + "/" + kStderr);
        const std::string made_in = tqr::test::read_bytes(entry_ + "/" + kMadeIn);
        replace_all(r.out, made_in, folder.path());
        replace_all(r.err, made_in, folder.path());
        *run = r;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CachedRun::keep(const tqr::test::ProgramFolder& folder, const tqr::test::ProgramFolder::Run& run) const {
    if (run.exit_code < 0) return;
    const fs::path root = fs::path(entry_).parent_path();
    std::string tmpl = (root / (".tmp." + name_ + ".XXXXXX")).string();
    if (!::mkdtemp(tmpl.data())) return;
    std::error_code ec;
    try {
        copy_tree(folder.path(), fs::path(tmpl) / kFiles, true);
        tqr::test::write_bytes(tmpl + "/" + kExitCode, std::to_string(run.exit_code));
        tqr::test::write_bytes(tmpl + "/" + kStdout, run.out);
        tqr::test::write_bytes(tmpl + "/" + kStderr, run.err);
        tqr::test::write_bytes(tmpl + "/" + kMadeIn, folder.path());
        // Entries of the document's other keys (and what a process that
        // died while keeping one left) can never be used again.
        for (const auto& e : fs::directory_iterator(root)) {
            const std::string n = e.path().filename().string();
            const bool ours = n.rfind(name_ + ".", 0) == 0 || n.rfind(".tmp." + name_ + ".", 0) == 0;
            if (ours && e.path() != fs::path(tmpl) && n != name_ + ".lock") fs::remove_all(e.path(), ec);
        }
        fs::rename(tmpl, entry_);
    } catch (const std::exception&) {
        fs::remove_all(tmpl, ec);
    }
}

void log_run(const std::string& what, const std::string& document_path) {
    const std::string log = cache_root() + "/runs.log";
    const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    const std::string line = what + " " + document_path + "\n";
    const ssize_t n = ::write(fd, line.data(), line.size());  // one write: lines of parallel tests stay whole
    (void)n;
    ::close(fd);
}

}  // namespace report_test
