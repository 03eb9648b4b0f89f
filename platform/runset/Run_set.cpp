#include "Run_set.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>

#include <time.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "tqr_text.h"

namespace Run_set {

// By design: the calculation's result files, its limit-state and pile
// tables of some methods only, the check list's work files, the plot and
// its drawing, then the report's documents, the result-case file and the
// summary's pages of the checks.
const std::vector<std::string> RUN_OUTPUTS = {
    "*.sik",       "*.qqq",        "KJ_*.DAT",    "KJ_*.CSV",     "CW_HIROU*.CSV", "katamo.dat",
    "kuinkr.dat",  "ggg.csv",      "hhh.csv",     "kui_elm2.csv", "VHM_CHK.CSV",   "ERROR.DMV",
    "chwrite",     "CHKLIST.TMP",  "CHKCNT.TMP",  "GSNPLT.PLT",   "GSNPLT.DXF",    "*.pfm",
    "*.pzk",       "*.pdt",        "CW_KEKKA.DAT", "CW_KEKPG.DAT"};

const std::vector<std::string> RUN_FILES = {"DMV_WIN.CAL", "CAL_DATA", "TIMEDATE", "DXF_CONV.TMP"};

namespace {

// First line of a mark: the state of the set.
constexpr const char* FINISHED = "finished";
constexpr const char* UNFINISHED = "unfinished";

std::string path_in(const std::string& folder, const std::string& name) {
    return folder.empty() || folder == "." ? name : folder + "/" + name;
}

// FNV-1a over the file's bytes: a change of any byte shows; the mark tells a
// run's document from another run's, it guards against no one.
std::string digest_of(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, h);
    return buf;
}

// The digests this process has taken, by the file they were taken of. The
// run's readers check the same documents against the mark more than once
// (the run when it finishes and again when it reads its results, an engine
// at its start and at each read): a file is read again only when it may
// have changed since. Every write changes a file's change time, which no
// program can set, to the system's coarse clock at that moment, cut to the
// grain of the file system's times. A file system whose times show a finer
// grain than CHANGE_GRAIN keeps them at least that fine; so a file whose
// change time was more than CHANGE_GRAIN before that clock when its digest
// was taken has not been written since as long as its change time, size
// and modification time are the same. A file system of coarser times (whole
// seconds, two seconds) has each file read every time.
struct Known_digest {
    off_t size;
    timespec mtime, ctime;
    std::string digest;
};

std::map<std::pair<dev_t, ino_t>, Known_digest>& known_digests() {
    static std::map<std::pair<dev_t, ino_t>, Known_digest> known;
    return known;
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }
bool before(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

const Known_digest* known_digest(const struct stat& st) {
    const auto it = known_digests().find({st.st_dev, st.st_ino});
    if (it == known_digests().end()) return nullptr;
    const Known_digest& k = it->second;
    if (k.size != st.st_size || !same_time(k.mtime, st.st_mtim) || !same_time(k.ctime, st.st_ctim)) return nullptr;
    return &k;
}

// The coarsest grain of sub-second times that a file system keeps (exFAT's).
constexpr long CHANGE_GRAIN_NS = 10'000'000;

// `asked`: the coarse clock read before the file was looked at.
void remember_digest(const struct stat& st, const timespec& asked, const std::string& digest) {
    const std::pair<dev_t, ino_t> id{st.st_dev, st.st_ino};
    timespec settled = asked;  // the clock less one grain
    settled.tv_nsec -= CHANGE_GRAIN_NS;
    if (settled.tv_nsec < 0) {
        settled.tv_nsec += 1'000'000'000L;
        --settled.tv_sec;
    }
    if (st.st_ctim.tv_nsec % CHANGE_GRAIN_NS == 0 || !before(st.st_ctim, settled)) {
        known_digests().erase(id);
        return;
    }
    known_digests()[id] = Known_digest{st.st_size, st.st_mtim, st.st_ctim, digest};
}

bool same_name(const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) == 0; }

bool matches_any(const std::string& name, const std::vector<std::string>& patterns) {
    for (const std::string& p : patterns)
        if (::fnmatch(p.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    return false;
}

// The ordinary files of `folder` that match the patterns (CP932 names).
std::vector<std::string> files_matching(const std::string& folder, const std::vector<std::string>& patterns) {
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return out;
    while (dirent* e = ::readdir(dir)) {
        std::string name;
        if (!tqr::text::fs_name_to_cp932(e->d_name, 0, &name)) continue;
        // A file an engine was still writing (".~new.<name>") is no document.
        if (name.rfind(".~", 0) == 0 || !matches_any(name, patterns)) continue;
        struct stat st;
        if (::stat(path_in(folder, e->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(name);
    }
    ::closedir(dir);
    // In name order, so that a list of them reads as the folder does.
    std::sort(out.begin(), out.end(),
              [](const std::string& a, const std::string& b) { return ::strcasecmp(a.c_str(), b.c_str()) < 0; });
    return out;
}

// A name folded as same_name compares it (ASCII letters without regard to
// case, byte by byte).
std::string folded(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Which names a mark has entries for: a run's mark has hundreds, and each
// file of the folder is looked up in it.
class Entry_names {
public:
    explicit Entry_names(const Mark& m) {
        for (const Entry& e : m.entries) add(e.name);
    }
    bool has(const std::string& name) const { return names_.count(folded(name)) != 0; }
    void add(const std::string& name) { names_.insert(folded(name)); }

private:
    std::set<std::string> names_;
};

const Entry* find_entry(const Mark& mark, const std::string& name) {
    for (const Entry& e : mark.entries)
        if (same_name(e.name, name)) return &e;
    return nullptr;
}

bool read_unsigned(const std::string& text, std::uint64_t* out) {
    if (text.empty() || text.size() > 19) return false;
    std::uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    *out = v;
    return true;
}

bool read_entry(const std::string& line, Entry* out) {
    const size_t t1 = line.find('\t');
    const size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    if (t2 == std::string::npos || t1 == 0) return false;
    out->name = line.substr(0, t1);
    out->digest = line.substr(t2 + 1);
    if (out->digest.size() != 16 || out->digest.find_first_not_of("0123456789abcdef") != std::string::npos)
        return false;
    return read_unsigned(line.substr(t1 + 1, t2 - t1 - 1), &out->size);
}

// Whether the file is as its entry records it; `why` says how it is not.
enum class Fit { same, missing, changed };
Fit fit_of(const std::string& folder, const Entry& e) {
    Entry now;
    if (!Entry_of(folder, e.name, &now)) return Fit::missing;
    return now.size == e.size && now.digest == e.digest ? Fit::same : Fit::changed;
}

std::string mark_unreadable() {
    return std::string("計算の終了記録(") + MARK + ")が正しくありません。";
}

std::string mark_missing() {
    return std::string("計算の終了記録(") + MARK +
           ")がありません。計算結果と報告書の文書が一つの計算のものとしてそろっているか確かめられません。";
}

std::string trimmed(const std::string& text) {
    const size_t a = text.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    return text.substr(a, text.find_last_not_of(" \t") + 1 - a);
}

// The second line of a file, without its line end; false when the file
// cannot be read or has no second line. Only the file's start is read: a
// document is long, and each is asked for its stamp.
bool second_line(const std::string& path, std::string* line) {
    FILE* fp = tqr::text::open(path, "rb");
    if (fp == nullptr) return false;
    std::string head;
    char buf[4096];
    size_t n = 0, first_end = std::string::npos, second_end = std::string::npos;
    while (second_end == std::string::npos && (n = std::fread(buf, 1, sizeof buf, fp)) > 0) {
        const size_t from = head.size();
        head.append(buf, n);
        for (size_t i = from; i < head.size() && second_end == std::string::npos; ++i) {
            if (head[i] != '\n') continue;
            if (first_end == std::string::npos)
                first_end = i;
            else
                second_end = i;
        }
    }
    const bool ok = !std::ferror(fp);
    std::fclose(fp);
    // As read_lines takes it: a last line without its line end counts when
    // it holds anything, and a CR before the LF is dropped.
    if (!ok || first_end == std::string::npos || first_end + 1 >= head.size()) return false;
    size_t end = second_end == std::string::npos ? head.size() : second_end;
    if (second_end != std::string::npos && end > first_end + 1 && head[end - 1] == '\r') --end;
    *line = head.substr(first_end + 1, end - first_end - 1);
    return true;
}

// The run's stamp of a document (its second line: the run's date and time
// in six fields of four columns, then the report's name), read as the
// viewer reads it: each writer of the report spaces the name a little
// differently. Empty when it has none.
std::string stamp_of(const std::string& folder, const std::string& name) {
    constexpr size_t FIELD = 4, FIELDS = 6;
    std::string line;
    const std::string path = tqr::text::find_name(path_in(folder, name));
    if (path.empty() || !second_line(path, &line)) return {};
    if (line.size() < FIELD * FIELDS) return trimmed(line);
    std::string out;
    for (size_t k = 0; k < FIELDS; ++k) out += trimmed(line.substr(FIELD * k, FIELD)) + " ";
    return out + trimmed(line.substr(FIELD * FIELDS));
}

// The stamp most documents of the folder carry: that of the run whose set
// it is. Documents without one are the viewer's to note.
struct Stamps {
    std::vector<std::pair<std::string, std::string>> of;  // document, stamp
    std::string common;
};
Stamps stamps_of(const std::string& folder) {
    Stamps st;
    std::vector<std::pair<std::string, int>> counts;
    for (const std::string& name : files_matching(folder, {"*.pdt"})) {
        const std::string stamp = stamp_of(folder, name);
        if (stamp.empty()) continue;
        st.of.emplace_back(name, stamp);
        bool seen = false;
        for (auto& c : counts)
            if (c.first == stamp) {
                ++c.second;
                seen = true;
            }
        if (!seen) counts.emplace_back(stamp, 1);
    }
    int best = 0;
    for (const auto& c : counts)
        if (c.second > best) {
            best = c.second;
            st.common = c.first;
        }
    return st;
}

// Each document among `names` (all when empty) whose stamp is not the
// set's: a document of another run.
void stamp_problems(const std::string& folder, const std::vector<std::string>& names,
                    std::vector<std::string>& out) {
    const Stamps st = stamps_of(folder);
    for (const auto& [name, stamp] : st.of) {
        if (stamp == st.common) continue;
        bool asked = names.empty();
        for (const std::string& n : names) asked = asked || same_name(n, name);
        if (asked)
            out.push_back("文書(" + name + ")の計算日時と表題(" + stamp + ")が、ほかの文書(" + st.common +
                          ")と違います。ほかの計算の文書です。");
    }
}

// ---- Sets of the older version ----
//
// A folder without a mark, whose run header says nothing of one, is read
// as a set of the older version only when each of its files is one that
// version wrote, with the one stamp of its run header: whatever else it
// holds (a file only this version writes, a document of another run) or
// lacks (the run header, the result-case file that version always wrote)
// shows a set that is not an older version's whole set, and every reader
// says so alike. (Which chapters a set has depends on its design, and the
// report generator writes templates a design does not place: a document
// removed from a set is known only by what goes with it.)

// What only this version writes: the piles' wave force and the summary's
// pages of the checks.
const std::vector<std::string> THIS_VERSION_OUTPUTS = {"kui_nami.sik", "KJ_MAXP.DAT", "CW_KEKPG.DAT"};

// The name the result-case file (the report generator's last file) has.
constexpr const char* RESULT_CASES = "CW_KEKKA.DAT";

// The document's name the report reads of "CAL_DATA".
constexpr size_t TITLE_BYTES = 63;

// A number of the run header, as the report reads it: the decimal integer
// that starts at the column, ending at the first character that is not a
// digit; 0 for none.
int header_number(const std::string& line, size_t column, size_t end) {
    const std::string field = column < line.size() ? line.substr(column, end - column) : std::string();
    return std::atoi(field.c_str());
}

// The stamp that the run header of `folder` gives every document (in
// stamp_of's form): the date and time of "TIMEDATE" in the older form (two
// lines), the document's name of "CAL_DATA". The problem when the header
// cannot give it.
std::string header_stamp(const std::string& folder, std::string* stamp) {
    std::vector<std::string> date_time, title;
    const std::string td = tqr::text::find_name(path_in(folder, RUN_HEADER));
    if (td.empty() || !tqr::text::read_lines(td, &date_time))
        return std::string("報告書作成用ファイル(") + RUN_HEADER + ")が見つかりません。";
    if (date_time.size() != 2) return std::string("報告書作成用ファイル(") + RUN_HEADER + ")が正しくありません。";
    const std::string cd = tqr::text::find_name(path_in(folder, "CAL_DATA"));
    if (cd.empty() || !tqr::text::read_lines(cd, &title)) return "報告書作成用ファイル(CAL_DATA)が見つかりません。";
    std::string out;
    for (const std::string& line : date_time)
        for (size_t column : {size_t{0}, size_t{3}, size_t{6}})
            out += std::to_string(header_number(line, column, column == 6 ? std::string::npos : column + 3)) + " ";
    const std::string name = title.empty() ? std::string() : std::string(tqr::text::cut_cp932(title[0], TITLE_BYTES));
    *stamp = out + trimmed(name);
    return {};
}

// The files of the folder that only this version writes.
std::vector<std::string> this_version_files(const std::string& folder) {
    return files_matching(folder, THIS_VERSION_OUTPUTS);
}

std::string of_this_version_text(const std::string& name) {
    return "文書(" + name + ")は、この版の計算が書いたものです。";
}

// Each document among `names` (all when empty) whose stamp is not the run
// header's: a document of another run. Without a run header, the stamp
// most documents carry stands for it.
void stamp_problems_older(const std::string& folder, const std::vector<std::string>& names,
                          std::vector<std::string>& out) {
    std::string header;
    if (!header_stamp(folder, &header).empty()) {
        stamp_problems(folder, names, out);
        return;
    }
    for (const auto& [name, stamp] : stamps_of(folder).of) {
        if (stamp == header) continue;
        bool asked = names.empty();
        for (const std::string& n : names) asked = asked || same_name(n, name);
        if (asked)
            out.push_back("文書(" + name + ")の計算日時と表題(" + stamp + ")が、計算の実行記録(" + header +
                          ")と違います。ほかの計算の文書です。");
    }
}

// What keeps an unmarked folder of `names` (all its files when empty) from
// being the older version's: a file only this version writes, a document
// not of the run header's run. For the whole set also what that version
// always wrote: its run header and its result-case file.
std::vector<std::string> older_set_problems(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    // A folder without any output of a run holds no set: what is missing is
    // each reader's to name, as it names every file it needs.
    if (files_matching(folder, RUN_OUTPUTS).empty()) return out;
    const std::vector<std::string> own = this_version_files(folder);
    if (!own.empty()) {
        out.push_back(mark_missing());
        for (const std::string& name : own) out.push_back(of_this_version_text(name));
    }
    if (names.empty()) {
        std::string header;
        if (const std::string problem = header_stamp(folder, &header); !problem.empty()) out.push_back(problem);
        if (tqr::text::find_name(path_in(folder, RESULT_CASES)).empty())
            out.push_back(std::string("結果ケースファイル(") + RESULT_CASES +
                          ")がありません。計算が最後まで終わっていないため、報告書の章がそろっていません。");
    }
    stamp_problems_older(folder, names, out);
    return out;
}

}  // namespace

Mark Read(const std::string& folder) {
    Mark m;
    const std::string path = tqr::text::find_name(path_in(folder, MARK));
    if (path.empty()) return m;
    m.present = true;
    std::vector<std::string> lines;
    if (!tqr::text::read_lines(path, &lines) || lines.empty() ||
        (lines[0] != FINISHED && lines[0] != UNFINISHED)) {
        m.readable = false;
        return m;
    }
    m.finished = lines[0] == FINISHED;
    for (size_t i = 1; i < lines.size(); ++i) {
        Entry e;
        if (!read_entry(lines[i], &e)) {
            m.readable = false;
            m.finished = false;
            m.entries.clear();
            return m;
        }
        m.entries.push_back(e);
    }
    return m;
}

bool Of_this_version(const std::string& folder) {
    if (Read(folder).present) return true;
    std::vector<std::string> lines;
    const std::string path = tqr::text::find_name(path_in(folder, RUN_HEADER));
    return !path.empty() && tqr::text::read_lines(path, &lines) && lines.size() >= 3 && lines[2] == MARK;
}

bool Read_as_older(const std::string& folder) {
    if (Of_this_version(folder) || !this_version_files(folder).empty()) return false;
    std::string header;
    if (!header_stamp(folder, &header).empty()) return false;
    std::vector<std::string> other;
    stamp_problems_older(folder, {}, other);
    return other.empty();
}

bool Write(const std::string& folder, const Mark& mark, std::string* error) {
    std::string bytes = std::string(mark.finished ? FINISHED : UNFINISHED) + "\r\n";
    for (const Entry& e : mark.entries)
        bytes += e.name + "\t" + std::to_string(e.size) + "\t" + e.digest + "\r\n";
    return tqr::text::write_output_atomic(path_in(folder, MARK), bytes, error);
}

bool Entry_of(const std::string& folder, const std::string& name, Entry* out) {
    // Found without regard to case, as every reader finds it.
    FILE* fp = tqr::text::open(path_in(folder, name), "rb");
    if (fp == nullptr) return false;
    // The clock before the file is looked at: see Known_digest.
    timespec asked{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &asked);
    struct stat st {};
    const bool stated = ::fstat(::fileno(fp), &st) == 0 && S_ISREG(st.st_mode);
    if (stated) {
        if (const Known_digest* known = known_digest(st)) {
            std::fclose(fp);
            out->name = name;
            out->size = static_cast<std::uint64_t>(st.st_size);
            out->digest = known->digest;
            return true;
        }
    }
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) bytes.append(buf, n);
    const bool ok = !std::ferror(fp);
    std::fclose(fp);
    if (!ok) return false;
    out->name = name;
    out->size = bytes.size();
    out->digest = digest_of(bytes);
    if (stated && static_cast<std::uint64_t>(st.st_size) == bytes.size()) remember_digest(st, asked, out->digest);
    return true;
}

bool Begin_run(const std::string& folder, std::string* error) {
    return Write(folder, Mark{true, true, false, {}}, error);
}

bool Finish_run(const std::string& folder, std::string* error) {
    Mark m = Read(folder);
    if (!m.present || !m.readable) {
        *error = mark_unreadable();
        return false;
    }
    for (const Entry& e : m.entries) {
        if (fit_of(folder, e) != Fit::same) {
            *error = "計算結果の文書(" + e.name + ")が、書き込んだプログラムの終了後に変わっています。";
            return false;
        }
    }
    // What the run's programs left without recording (the drawing the
    // converter writes, the run's own inputs) is recorded as it is: the run
    // deleted every earlier output.
    std::vector<std::string> written = files_matching(folder, RUN_OUTPUTS);
    for (const std::string& name : files_matching(folder, RUN_FILES)) written.push_back(name);
    Entry_names recorded(m);
    for (const std::string& name : written) {
        if (recorded.has(name)) continue;
        Entry e;
        if (Entry_of(folder, name, &e)) {
            m.entries.push_back(e);
            recorded.add(name);
        }
    }
    m.finished = true;
    return Write(folder, m, error);
}

bool Begin_change(const std::string& folder, const std::vector<std::string>& names,
                  const std::vector<std::string>& patterns, std::string* error) {
    Mark m = Read(folder);
    if (!m.present) return true;
    if (!m.readable) m.entries.clear();
    std::vector<Entry> kept;
    for (const Entry& e : m.entries) {
        bool replaced = matches_any(e.name, patterns);
        for (const std::string& n : names) replaced = replaced || same_name(n, e.name);
        if (!replaced) kept.push_back(e);
    }
    // A mark that says so already (unfinished, vouching for none of these)
    // stays as it is: in a run, each engine's commit finds it so.
    if (m.readable && !m.finished && kept.size() == m.entries.size()) return true;
    m.entries = std::move(kept);
    m.readable = true;
    m.finished = false;
    return Write(folder, m, error);
}

bool Record(const std::string& folder, const std::vector<std::string>& names, std::string* error) {
    Mark m = Read(folder);
    if (!m.present) return true;
    if (!m.readable) {
        *error = mark_unreadable();
        return false;
    }
    // Each output recorded replaces any entry of its name; the entries kept
    // stay in their order, the new ones follow in the order recorded.
    std::vector<Entry> now;
    Entry_names recorded(Mark{});
    for (const std::string& n : names) {
        Entry e;
        if (!Entry_of(folder, n, &e)) continue;  // an output the run deleted again
        if (recorded.has(n)) std::erase_if(now, [&n](const Entry& old) { return same_name(old.name, n); });
        recorded.add(n);
        now.push_back(e);
    }
    std::erase_if(m.entries, [&recorded](const Entry& old) { return recorded.has(old.name); });
    m.entries.insert(m.entries.end(), now.begin(), now.end());
    return Write(folder, m, error);
}

namespace {

// The mark of the folder, for a reader that checks the set against it: no
// mark is a folder of an earlier version, where nothing can be checked
// against it, unless the run header says the run was of this version; a
// mark that cannot be read is the one problem said.
// Built once from its literal: a literal copied into the list where the
// list's growth is inlined meets GCC 12's false alarm of a read past it.
const std::string& not_finished_text() {
    static const std::string text =
        "計算が最後まで終わっていません。計算結果と報告書の文書は一つの計算のものとしてそろっていません。";
    return text;
}

bool checkable_mark(const std::string& folder, Mark& m, std::vector<std::string>& out) {
    m = Read(folder);
    if (!m.present) {
        if (Of_this_version(folder)) out.push_back(mark_missing());
        return false;
    }
    if (!m.readable) {
        out.push_back(mark_unreadable());
        return false;
    }
    return true;
}

// The documents among an engine's inputs in a set of the older version:
// each carries the run header's stamp, the one the engine writes on its
// own documents, or it is another run's. A folder without a run header is
// the engine's to name.
void older_committed_problems(const std::string& folder, const std::vector<std::string>& patterns,
                              const std::vector<std::string>& own, std::vector<std::string>& out) {
    std::string header;
    if (!header_stamp(folder, &header).empty()) return;
    std::vector<std::string> documents;
    for (const std::string& name : files_matching(folder, patterns))
        if (matches_any(name, {"*.pdt"}) && !matches_any(name, own)) documents.push_back(name);
    if (!documents.empty()) stamp_problems_older(folder, documents, out);
}

}  // namespace

std::vector<std::string> Finished_problems(const std::string& folder) {
    std::vector<std::string> out;
    Mark m;
    if (!checkable_mark(folder, m, out)) {
        if (!m.present && out.empty()) return older_set_problems(folder, {});
        stamp_problems(folder, {}, out);
        return out;
    }
    if (!m.finished)
        out.push_back(not_finished_text());
    for (const Entry& e : m.entries) {
        switch (fit_of(folder, e)) {
        case Fit::missing:
            out.push_back("文書(" + e.name + ")がありません。");
            break;
        case Fit::changed:
            out.push_back("文書(" + e.name + ")は、計算の終了後に書き換えられています。");
            break;
        case Fit::same:
            break;
        }
    }
    const Entry_names recorded(m);
    for (const std::string& name : files_matching(folder, RUN_OUTPUTS))
        if (!recorded.has(name))
            out.push_back("文書(" + name + ")は、最後まで終わった計算のものではありません。");
    stamp_problems(folder, {}, out);
    return out;
}

std::vector<std::string> Finished_problems_of(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    Mark m;
    if (checkable_mark(folder, m, out)) {
        if (!m.finished) out.push_back(not_finished_text());
        for (const std::string& name : names) {
            const Entry* e = find_entry(m, name);
            if (e == nullptr) {
                // A template the chapter places but the folder lacks is
                // the layout's to note; one that is there is not the run's.
                if (!tqr::text::find_name(path_in(folder, name)).empty())
                    out.push_back("文書(" + name + ")は、最後まで終わった計算のものではありません。");
                continue;
            }
            switch (fit_of(folder, *e)) {
            case Fit::missing:
                out.push_back("文書(" + e->name + ")がありません。");
                break;
            case Fit::changed:
                out.push_back("文書(" + e->name + ")は、計算の終了後に書き換えられています。");
                break;
            case Fit::same:
                break;
            }
        }
    } else if (!m.present && out.empty()) {
        return names.empty() ? out : older_set_problems(folder, names);
    }
    if (!names.empty()) stamp_problems(folder, names, out);
    return out;
}

std::string Read_problem(const std::string& folder, const std::string& name, const std::string& kind) {
    const bool output = matches_any(name, RUN_OUTPUTS);
    if (!output && !matches_any(name, RUN_FILES)) return {};
    std::vector<std::string> out;
    Mark m;
    if (!checkable_mark(folder, m, out)) return output && !out.empty() ? out.front() : std::string();
    const Entry* e = find_entry(m, name);
    // The run's own inputs are recorded only when it finishes: during the
    // run they are its own, after it as recorded.
    if (e == nullptr && !output) return {};
    if (e == nullptr)
        return tqr::text::find_name(path_in(folder, name)).empty()
                   ? std::string()
                   : kind + "(" + name + ")は、最後まで終わった書き込みのものではありません。";
    // A file that is gone is the reader's to name, as it names every input
    // it needs and does not find.
    if (fit_of(folder, *e) == Fit::changed)
        return kind + "(" + e->name + ")は、書き込んだプログラムの終了後に書き換えられています。";
    return {};
}

std::vector<std::string> Committed_problems(const std::string& folder, const std::vector<std::string>& patterns,
                                            const std::vector<std::string>& own, const std::string& kind) {
    std::vector<std::string> out;
    Mark m;
    if (!checkable_mark(folder, m, out)) {
        if (!m.present && out.empty()) older_committed_problems(folder, patterns, own, out);
        return out;
    }
    for (const Entry& e : m.entries) {
        if (!matches_any(e.name, patterns) || matches_any(e.name, own)) continue;
        // A file that is gone is the reader's to name, as it names every
        // input it needs and does not find.
        switch (fit_of(folder, e)) {
        case Fit::missing:
            break;
        case Fit::changed:
            out.push_back(kind + "(" + e.name + ")は、書き込んだプログラムの終了後に書き換えられています。");
            break;
        case Fit::same:
            break;
        }
    }
    const Entry_names recorded(m);
    for (const std::string& name : files_matching(folder, patterns))
        if (!recorded.has(name) && !matches_any(name, own))
            out.push_back(kind + "(" + name + ")は、最後まで終わった書き込みのものではありません。");
    return out;
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& p : problems) {
        if (!text.empty()) text += "\n";
        text += p;
    }
    return text;
}

std::string Summary(const std::vector<std::string>& problems, const std::string& reason) {
    if (problems.size() <= LISTED + 1) return Joined(problems) + (reason.empty() ? "" : "\n" + reason);
    // Without a reason of its own, the first problem (the set's, when there
    // is one) says what is wrong.
    const size_t first = reason.empty() ? 1 : 0;
    std::string text = "問題が " + std::to_string(problems.size()) + " 件あります。" +
                       (reason.empty() ? problems.front() : reason);
    for (size_t i = first; i < first + LISTED; ++i) text += "\n" + problems[i];
    text += "\nほか " + std::to_string(problems.size() - first - LISTED) + " 件";
    return text;
}

}  // namespace Run_set
