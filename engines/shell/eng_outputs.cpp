// The outputs of one engine run are written beside their final names and
// take those names only when the run step has ended: a run that stops part
// way (a fatal stop, a full disk) leaves the outputs of the previous run as
// they were, never a mix of old files and new ones cut short. Readers of the
// same run see what it has written so far.
#include <dirent.h>
#include <fnmatch.h>
#include <unistd.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Run_set.h"
#include "eng_num.h"
#include "eng_shell.h"

namespace {

// Prefix of a file that a run is still writing.
constexpr const char* STAGE_PREFIX = ".~new.";

struct staged_output {
    std::string name;    // as the engine spelt it
    std::string staged;  // the file being written
};

// The state of the engine's outputs in this process.
struct output_state {
    bool staging = false;
    std::vector<staged_output> outputs;
    // Each output's place in `outputs`, by its name folded to lower case
    // (names are matched without regard to case): an engine of the report
    // writes hundreds of outputs and looks one up at every open.
    std::map<std::string, size_t> by_name;
    std::vector<std::string> deleted;  // patterns of previous outputs to remove at the end
    std::string kind = "報告書作成用ファイル";
    int open_errno = 0;
    eng_commit_seam seam = nullptr;
    std::vector<std::string> read_checked;  // run outputs read and found as the mark records them
};

output_state& outputs() {
    static output_state s;
    return s;
}

bool writes(const char* mode) { return std::strchr(mode, 'w') != nullptr || std::strchr(mode, 'a') != nullptr; }
bool appends(const char* mode) { return std::strchr(mode, 'a') != nullptr; }

// Only bare names of the program folder are outputs of the run; a name
// with a folder or a byte beyond ASCII is opened as it stands.
bool is_output_name(const char* name) {
    if (*name == '\0') return false;
    for (const char* p = name; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '/' || c >= 0x80) return false;
    }
    return true;
}

// A name as the folder compares it: ASCII letters without regard to case.
std::string folded(const char* name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void index_outputs(output_state& s) {
    s.by_name.clear();
    for (size_t i = 0; i < s.outputs.size(); ++i) s.by_name[folded(s.outputs[i].name.c_str())] = i;
}

staged_output* find_staged(const char* name) {
    output_state& s = outputs();
    const auto it = s.by_name.find(folded(name));
    return it == s.by_name.end() ? nullptr : &s.outputs[it->second];
}

bool deleted_in_run(const char* name) {
    for (const std::string& p : outputs().deleted)
        if (::fnmatch(p.c_str(), name, FNM_CASEFOLD) == 0) return true;
    return false;
}

// An append continues the previous file unless the run deleted it.
void start_from_previous(const char* name, const std::string& staged) {
    std::string bytes;
    const std::string prev = tqr::text::find_name(name);
    if (prev.empty() || deleted_in_run(name) || !tqr::text::read_bytes(prev, &bytes)) return;
    FILE* fp = std::fopen(staged.c_str(), "wb");
    if (fp == nullptr) return;
    std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::fclose(fp);
}

FILE* open_staged(const char* name, const char* mode) {
    staged_output* o = find_staged(name);
    if (o == nullptr) {
        output_state& s = outputs();
        s.outputs.push_back({name, std::string(STAGE_PREFIX) + name});
        s.by_name[folded(name)] = s.outputs.size() - 1;
        o = &s.outputs.back();
        // An append starts from the previous output, never from a staged
        // file left by a run that was killed (a write truncates it anyway).
        if (appends(mode)) {
            std::remove(o->staged.c_str());
            start_from_previous(name, o->staged);
        }
    }
    return tqr::text::open(o->staged, mode);
}

// What an engine asks of the user when an earlier program's files are not
// its whole outputs.
constexpr const char* STOPPED_BEFORE = "前の処理が途中で止まっています。計算をやり直してください。";

// What a run's file is called where a reader names it: the report's
// documents, the result-case file and the run's own inputs are the report's
// files, the rest the calculation's results.
const char* read_kind(const char* name) {
    for (const std::string& p : Run_set::RUN_FILES)
        if (::strcasecmp(p.c_str(), name) == 0) return "報告書作成用ファイル";
    for (const char* p : {"*.pdt", "*.pfm", "*.pzk", "CW_KEKKA.DAT"})
        if (::fnmatch(p, name, FNM_CASEFOLD) == 0) return "報告書作成用ファイル";
    return "計算結果ファイル";
}

// A run's output that the engine reads (an earlier engine's, or one of an
// earlier run that it reads before replacing) must be as the mark records
// it: a file changed since, or left by a commit that never ended, would
// pass its numbers into this engine's outputs as the run's. Each file is
// checked once, at its first read; the engine's own staged outputs are not
// read through here.
void require_as_recorded(const char* name) {
    output_state& s = outputs();
    for (const std::string& n : s.read_checked)
        if (::strcasecmp(n.c_str(), name) == 0) return;
    const std::string problem = Run_set::Read_problem(".", name, read_kind(name));
    if (!problem.empty()) {
        const std::string msg = Run_set::Summary({problem}, STOPPED_BEFORE);
        err_stop(msg.c_str());
    }
    s.read_checked.push_back(name);
}

}  // namespace

namespace {

// What a killed run of an engine was still writing is no output of anyone:
// it goes before this run writes, so it can never be taken for (or appended
// to as) a file of this run. A killed run leaves files; anything else of
// such a name is not its to remove.
void remove_stale_staged() {
    DIR* dir = ::opendir(".");
    if (dir == nullptr) return;
    std::vector<std::string> stale;
    while (dirent* e = ::readdir(dir)) {
        if (std::strncmp(e->d_name, STAGE_PREFIX, std::strlen(STAGE_PREFIX)) != 0) continue;
        struct stat st;
        if (::lstat(e->d_name, &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) stale.push_back(e->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) ::unlink(name.c_str());
}

}  // namespace

void eng_stage_outputs() {
    remove_stale_staged();
    outputs().staging = true;
}

void eng_set_commit_seam(eng_commit_seam seam) { outputs().seam = seam; }

void eng_output_kind(const char* kind) { outputs().kind = kind; }

const std::string& eng_output_kind_text() { return outputs().kind; }

FILE* eng_fopen(const char* name, const char* mode) {
    output_state& s = outputs();
    FILE* fp = nullptr;
    if (s.staging && is_output_name(name)) {
        if (writes(mode)) {
            fp = open_staged(name, mode);
        } else if (const staged_output* o = find_staged(name)) {
            fp = tqr::text::open(o->staged, mode);
        } else if (!deleted_in_run(name)) {
            require_as_recorded(name);
            fp = tqr::text::open(name, mode);
        } else {
            errno = ENOENT;
        }
    } else {
        fp = tqr::text::open(name, mode);
    }
    if (fp == nullptr) s.open_errno = errno;
    return fp;
}

std::string eng_open_cause() {
    const int e = outputs().open_errno;
    return e == 0 ? std::string() : "(" + tqr::text::errno_text(e) + ")";
}

[[noreturn]] void eng_output_stop(const char* name) {
    const std::string msg = eng_output_kind_text() + "(" + name + ")を作成できません。" + eng_open_cause();
    err_stop(msg.c_str());
}

FILE* eng_create(const char* name, const char* mode) {
    FILE* fp = eng_fopen(name, mode);
    if (fp == nullptr) eng_output_stop(name);
    return fp;
}

bool eng_read_lines(const char* name, std::vector<std::string>* lines) {
    const output_state& s = outputs();
    if (s.staging && is_output_name(name)) {
        if (const staged_output* o = find_staged(name)) return tqr::text::read_lines(o->staged, lines);
        if (deleted_in_run(name)) return false;
        require_as_recorded(name);
    }
    return tqr::text::read_lines(name, lines);
}

bool eng_write_output(const char* name, const std::string& bytes, std::string* error) {
    output_state& s = outputs();
    if (!s.staging || !is_output_name(name)) return tqr::text::write_output_atomic(name, bytes, error);
    FILE* fp = open_staged(name, "wb");
    if (fp == nullptr) {
        s.open_errno = errno;
        if (error) *error = eng_output_kind_text() + "(" + name + ")を作成できません。" + eng_open_cause();
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    const int e = errno;
    if (std::fclose(fp) != 0 || !ok) {
        if (error) *error = eng_output_kind_text() + "(" + name + ")に書き込めません。(" + tqr::text::errno_text(e) + ")";
        return false;
    }
    return true;
}

int eng_delete_outputs(const char* pattern) {
    output_state& s = outputs();
    if (!s.staging) return tqr::text::delete_pattern(".", pattern);
    int n = 0;
    for (auto it = s.outputs.begin(); it != s.outputs.end();) {
        if (::fnmatch(pattern, it->name.c_str(), FNM_CASEFOLD) == 0) {
            std::remove(it->staged.c_str());
            it = s.outputs.erase(it);
            ++n;
        } else {
            ++it;
        }
    }
    index_outputs(s);
    s.deleted.push_back(pattern);
    return n;
}

void eng_discard_outputs() {
    output_state& s = outputs();
    for (const staged_output& o : s.outputs) std::remove(o.staged.c_str());
    s.outputs.clear();
    s.by_name.clear();
    s.deleted.clear();
}

namespace {

[[noreturn]] void commit_stop(const std::string& name, const std::string& cause) {
    const std::string msg = eng_output_kind_text() + "(" + name + ")を作成できません。(" + cause + ")";
    err_stop(msg.c_str());
}

// Every output must be able to take its name before the first one does: a
// folder of that name (or anything else that is no file) refuses the rename,
// and a set renamed up to it would be half new and half old.
void check_targets(const std::vector<staged_output>& outs) {
    for (const staged_output& o : outs) {
        struct stat st;
        if (::lstat(o.staged.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            commit_stop(o.name, tqr::text::errno_text(ENOENT));
        const std::string target = tqr::text::name_for_write(o.name);
        if (::lstat(target.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) commit_stop(o.name, tqr::text::errno_text(EISDIR));
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) commit_stop(o.name, "ファイルではない同じ名前のものがあります");
    }
}

std::vector<std::string> names_of(const std::vector<staged_output>& outs) {
    std::vector<std::string> names;
    for (const staged_output& o : outs) names.push_back(o.name);
    return names;
}

}  // namespace

void eng_commit_outputs() {
    output_state& s = outputs();
    if (!s.staging) return;
    // Streams the run step left open reach their files first.
    if (std::fflush(nullptr) != 0) {
        const std::string msg = eng_output_kind_text() + "に書き込めません。(" + tqr::text::errno_text(errno) + ")";
        err_stop(msg.c_str());
    }
    check_targets(s.outputs);
    // The finished mark stops vouching for what this commit replaces before
    // the first file changes, and vouches for the new files only after the
    // last one has its name: a commit cut short at any step leaves a set
    // that every reader can tell is not whole.
    const std::vector<std::string> names = names_of(s.outputs);
    std::string error;
    if (!Run_set::Begin_change(".", names, s.deleted, &error)) err_stop(error.c_str());
    for (const std::string& p : s.deleted) tqr::text::delete_pattern(".", p);
    std::vector<staged_output> done = std::move(s.outputs);
    s.outputs.clear();
    s.by_name.clear();
    for (size_t i = 0; i < done.size(); ++i) {
        if (s.seam) s.seam(i);
        // The rename replaces a symbolic link of the name, never writes
        // through it.
        const std::string target = tqr::text::name_for_write(done[i].name);
        if (std::rename(done[i].staged.c_str(), target.c_str()) != 0) {
            const int e = errno;
            // What is not renamed yet is discarded with the run.
            s.outputs.assign(done.begin() + static_cast<long>(i) + 1, done.end());
            index_outputs(s);
            std::remove(done[i].staged.c_str());
            commit_stop(done[i].name, tqr::text::errno_text(e));
        }
    }
    if (s.seam) s.seam(done.size());
    s.deleted.clear();
    if (!Run_set::Record(".", names, &error)) err_stop(error.c_str());
}

void eng_require_committed(const std::vector<std::string>& patterns, const std::vector<std::string>& own,
                           const char* kind) {
    const std::vector<std::string> problems = Run_set::Committed_problems(".", patterns, own, kind);
    if (problems.empty()) return;
    const std::string msg = Run_set::Summary(problems, STOPPED_BEFORE);
    err_stop(msg.c_str());
}
