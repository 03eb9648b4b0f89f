#include "tqr_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <iconv.h>
#include <strings.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include "gcc12_string_warnings.h"

namespace tqr::text {
namespace {

// Opening a converter (finding and loading its tables) costs far more than
// converting a short text, and the front end converts every text it shows:
// each thread keeps the converters it opened, reset before each use.
class Converters {
public:
    ~Converters() {
        for (auto& [names, cd] : open_) iconv_close(cd);
    }
    iconv_t get(const char* to, const char* from) {
        const std::pair<std::string, std::string> names{to, from};
        auto it = open_.find(names);
        if (it == open_.end()) {
            iconv_t cd = iconv_open(to, from);
            if (cd == reinterpret_cast<iconv_t>(-1))
                throw EncodingError(std::string("iconv cannot convert ") + from + " to " + to);
            it = open_.emplace(names, cd).first;
        }
        iconv(it->second, nullptr, nullptr, nullptr, nullptr);
        return it->second;
    }

private:
    std::map<std::pair<std::string, std::string>, iconv_t> open_;
};

std::string convert(std::string_view in, const char* to, const char* from) {
    thread_local Converters converters;
    iconv_t cd = converters.get(to, from);
    std::string out;
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char* dst = out.data();
    size_t dst_left = out.size();
    while (src_left > 0) {
        size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        if (r == static_cast<size_t>(-1)) {
            int e = errno;
            if (e == E2BIG) {
                size_t used = out.size() - dst_left;
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dst_left = out.size() - used;
                continue;
            }
            size_t offset = in.size() - src_left;
            char msg[160];
            std::snprintf(msg, sizeof msg, "invalid %s byte 0x%02X at offset %zu", from,
                          static_cast<unsigned char>(in[offset]), offset);
            throw EncodingError(msg);
        }
    }
    out.resize(out.size() - dst_left);
    return out;
}

// Splits a path into its folder ("." for a bare name) and its last part.
TQR_GCC12_STRING_WARNINGS_OFF
void split(const std::string& path, std::string* folder, std::string* name) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        *folder = ".";
        *name = path;
    } else {
        *folder = slash == 0 ? "/" : path.substr(0, slash);
        *name = path.substr(slash + 1);
    }
}
TQR_GCC12_STRING_WARNINGS_ON

// Paths inside the system are CP932 like every other text; the file system
// spells names in UTF-8. A path that is not valid CP932 is taken to be a
// file-system name already and used unchanged.
std::string fs(const std::string& path) {
    try {
        return convert(path, "UTF-8", "CP932");
    } catch (const EncodingError&) {
        return path;
    }
}

// A name read from the file system, back in CP932; empty when it has no
// CP932 form (such a file cannot be named by the system).
std::string from_fs(const char* name) {
    try {
        return convert(name, "CP932", "UTF-8");
    } catch (const EncodingError&) {
        return {};
    }
}

std::string join(const std::string& folder, const std::string& name, const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return name;
    (void)folder;
    return path.substr(0, slash + 1) + name;
}

// ---- text-mode streams -------------------------------------------------

struct TextStream {
    FILE* self = nullptr;  // the stream the program holds
    FILE* raw = nullptr;
    bool reading = false;
    // Read side: the raw bytes read ahead and not yet delivered, [at, end).
    // A CR that ends them waits for the next byte before it is delivered.
    std::vector<char> ahead;
    size_t at = 0, end = 0;
    bool raw_done = false;  // the raw file has no more bytes (or failed)
    off_t position = 0;  // logical bytes delivered or accepted
};

constexpr size_t READ_AHEAD = 65536;

// More raw bytes after those not yet delivered; false when there are none.
bool read_more(TextStream* s) {
    if (s->raw_done) return false;
    if (s->ahead.size() < READ_AHEAD + 1) s->ahead.resize(READ_AHEAD + 1);
    std::memmove(s->ahead.data(), s->ahead.data() + s->at, s->end - s->at);
    s->end -= s->at;
    s->at = 0;
    const size_t n = std::fread(s->ahead.data() + s->end, 1, s->ahead.size() - s->end, s->raw);
    s->end += n;
    if (n == 0) s->raw_done = true;
    return n > 0;
}

// The file's text: a CR before a LF is dropped, any other CR kept.
ssize_t text_read(void* cookie, char* buf, size_t size) {
    auto* s = static_cast<TextStream*>(cookie);
    size_t n = 0;
    while (n < size) {
        if (s->at == s->end && !read_more(s)) break;
        // A CR at the end of what was read ahead: the next byte decides.
        if (s->ahead[s->end - 1] == '\r' && !s->raw_done) {
            if (s->end - s->at == 1) {
                if (!read_more(s) && s->end == s->at) break;
                continue;
            }
        }
        const char* from = s->ahead.data() + s->at;
        // Up to the last byte that can be delivered now: a trailing CR waits
        // unless the file has ended.
        size_t avail = s->end - s->at;
        if (!s->raw_done && from[avail - 1] == '\r') --avail;
        const size_t len = s->end - s->at;
        size_t i = 0;
        while (i < avail && n < size) {
            // The bytes up to the next CR go as they are.
            const void* cr = std::memchr(from + i, '\r', avail - i);
            size_t plain = cr ? static_cast<size_t>(static_cast<const char*>(cr) - (from + i)) : avail - i;
            plain = std::min(plain, size - n);
            std::memcpy(buf + n, from + i, plain);
            n += plain;
            i += plain;
            if (i == avail || n == size) break;
            if (i + 1 < len && from[i + 1] == '\n') {
                buf[n++] = '\n';
                i += 2;
            } else {
                buf[n++] = '\r';
                ++i;
            }
        }
        s->at += i;
    }
    if (n == 0 && std::ferror(s->raw)) return -1;
    s->position += static_cast<off_t>(n);
    return static_cast<ssize_t>(n);
}

ssize_t text_write(void* cookie, const char* buf, size_t size) {
    auto* s = static_cast<TextStream*>(cookie);
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (buf[i] == '\n') {
            if (i > start && std::fwrite(buf + start, 1, i - start, s->raw) != i - start) return -1;
            if (std::fwrite("\r\n", 1, 2, s->raw) != 2) return -1;
            start = i + 1;
        }
    }
    if (size > start && std::fwrite(buf + start, 1, size - start, s->raw) != size - start) return -1;
    // What the stream hands on reaches the file: a flush of the text stream
    // lets a reader of the file see all that was written so far.
    if (std::fflush(s->raw) != 0) return -1;
    s->position += static_cast<off_t>(size);
    return static_cast<ssize_t>(size);
}

int text_seek(void* cookie, off64_t* offset, int whence) {
    auto* s = static_cast<TextStream*>(cookie);
    if (whence == SEEK_CUR && *offset == 0) {
        *offset = s->position;
        return 0;
    }
    if (whence == SEEK_SET && *offset == 0) {  // rewind
        if (std::fseek(s->raw, 0, SEEK_SET) != 0) return -1;
        s->at = s->end = 0;
        s->raw_done = false;
        s->position = 0;
        return 0;
    }
    errno = EINVAL;
    return -1;
}

// The text streams open now, so that a program that stops part way can
// close what it still holds (its buffers reach the files, and nothing is
// left allocated at its end).
std::vector<TextStream*>& open_streams() {
    static std::vector<TextStream*> streams;
    return streams;
}

int text_close(void* cookie) {
    auto* s = static_cast<TextStream*>(cookie);
    auto& open = open_streams();
    open.erase(std::remove(open.begin(), open.end(), s), open.end());
    int r = std::fclose(s->raw);
    delete s;
    return r == 0 ? 0 : -1;
}

}  // namespace

std::string cp932_to_utf8(std::string_view cp932) { return convert(cp932, "UTF-8", "CP932"); }
std::string utf8_to_cp932(std::string_view utf8) { return convert(utf8, "CP932", "UTF-8"); }

std::string cp932_to_utf8_lossy(std::string_view cp932) {
    // Nearly every text is whole CP932: one conversion; only a text with a
    // byte outside it is taken character by character.
    try {
        return cp932_to_utf8(cp932);
    } catch (const EncodingError&) {
    }
    std::string out;
    size_t i = 0;
    while (i < cp932.size()) {
        unsigned char c = static_cast<unsigned char>(cp932[i]);
        size_t len = cp932_lead(c) ? 2 : 1;
        if (i + len > cp932.size()) len = 1;
        try {
            out += cp932_to_utf8(cp932.substr(i, len));
        } catch (const EncodingError&) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
            len = 1;
        }
        i += len;
    }
    return out;
}

namespace {

// Length of the UTF-8 sequence at `i` when it is well-formed (1 to 4), else 0.
size_t utf8_length(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    return len;
}

// The code point of a well-formed sequence, as "U+XXXX".
std::string code_point_name(std::string_view seq) {
    const unsigned char c = static_cast<unsigned char>(seq[0]);
    unsigned long cp = seq.size() == 1 ? c : seq.size() == 2 ? c & 0x1F : seq.size() == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < seq.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(seq[k]) & 0x3F);
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04lX", cp);
    return buf;
}

// Converts character by character; a character without a CP932 form
// becomes "?". `bad`, when given, receives the first such character's name.
std::string utf8_to_cp932_each(std::string_view utf8, std::string* bad) {
    std::string out;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t len = utf8_length(utf8, i);
        std::string piece;
        bool ok = len > 0;
        if (ok) {
            try {
                piece = utf8_to_cp932(utf8.substr(i, len));
            } catch (const EncodingError&) {
                ok = false;
            }
        }
        if (!ok) {
            if (bad && bad->empty()) {
                if (len > 0) {
                    *bad = code_point_name(utf8.substr(i, len));
                } else {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "0x%02X", static_cast<unsigned char>(utf8[i]));
                    *bad = buf;
                }
            }
            piece = "?";
            if (len == 0) len = 1;
        }
        out += piece;
        i += len;
    }
    return out;
}

}  // namespace

std::string utf8_to_cp932_lossy(std::string_view utf8) {
    try {
        return utf8_to_cp932(utf8);
    } catch (const EncodingError&) {
        return utf8_to_cp932_each(utf8, nullptr);
    }
}

std::string_view cut_cp932(std::string_view cp932, size_t max_bytes) {
    size_t i = 0;
    while (i < cp932.size()) {
        const unsigned char c = static_cast<unsigned char>(cp932[i]);
        const size_t len = cp932_lead(c) ? 2 : 1;
        if (i + len > max_bytes) break;
        i += len;
    }
    return cp932.substr(0, std::min(i, cp932.size()));
}

bool fs_name_to_cp932(std::string_view fs_name, size_t max_bytes, std::string* cp932, std::string* bad) {
    std::string text;
    try {
        text = utf8_to_cp932(fs_name);
    } catch (const EncodingError&) {
        std::string first;
        utf8_to_cp932_each(fs_name, &first);
        if (bad) *bad = first;
        return false;
    }
    *cp932 = std::string(max_bytes > 0 ? cut_cp932(text, max_bytes) : std::string_view(text));
    return true;
}

namespace {

// ---- the names of a folder, without regard to case ---------------------
//
// A name is found without regard to case by reading its folder. A run writes
// some hundreds of outputs into a program folder of some hundreds of files;
// read afresh for each of them, the folder cost more than all the run's
// writing, and the run's time grew with the square of its report. So each
// folder is read once into a map of its names folded to lower case, and the
// kernel's notices of the folder's changes (inotify: every name created,
// deleted or renamed there, by this program or any other, queued by the
// time the call that made the change returns) keep the map true: a lookup
// first takes the notices queued since the last one. Where no notices can
// be had (no inotify instance left), every lookup reads the folder.

// ASCII letters only: in UTF-8 every byte of a multi-byte character is
// above 0x7F, so nothing else is folded (as strcasecmp in the "C" locale).
std::string fold(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// One folder's names: each folded name with the names of the folder that
// fold to it, in the order the folder listed them (the first is found).
struct Folder_names {
    int watch = -1;
    std::map<std::string, std::vector<std::string>> by_fold;

    void add(const std::string& name) {
        std::vector<std::string>& names = by_fold[fold(name)];
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    void remove(const std::string& name) {
        auto it = by_fold.find(fold(name));
        if (it == by_fold.end()) return;
        std::erase(it->second, name);
        if (it->second.empty()) by_fold.erase(it);
    }
};

class Name_maps {
public:
    // The first name of `fs_folder` that folds as `fs_name` does, for which
    // `usable` holds; empty when there is none.
    template <typename Usable>
    std::string find(const std::string& fs_folder, const std::string& fs_name, Usable usable) {
        std::lock_guard<std::mutex> lock(mutex_);
        std::vector<std::string> listed;
        const std::vector<std::string>* names = nullptr;
        if (Folder_names* map = current(fs_folder)) {
            auto it = map->by_fold.find(fold(fs_name));
            if (it == map->by_fold.end()) return {};
            names = &it->second;
        } else {
            if (!read_folder(fs_folder, fs_name, &listed)) return {};
            names = &listed;
        }
        for (const std::string& n : *names)
            if (usable(n)) return n;
        return {};
    }

private:
    // The folder by its file (device and inode), so a name of it stays good
    // across a change of the current folder.
    using Folder_id = std::pair<dev_t, ino_t>;

    // The names of `fs_folder` that fold as `fs_name` does, read from it.
    static bool read_folder(const std::string& fs_folder, const std::string& fs_name, std::vector<std::string>* out) {
        DIR* dir = ::opendir(fs_folder.c_str());
        if (!dir) return false;
        const std::string wanted = fold(fs_name);
        while (dirent* e = ::readdir(dir))
            if (fold(e->d_name) == wanted) out->push_back(e->d_name);
        ::closedir(dir);
        return true;
    }

    // A process made by fork shares the notices of its parent, and what one
    // takes the other never sees: the child starts its own.
    void own_notices() {
        const pid_t pid = ::getpid();
        if (pid == owner_) return;
        maps_.clear();
        ids_.clear();
        if (notices_ >= 0) ::close(notices_);  // the parent's copy stays open in the parent
        notices_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        owner_ = pid;
    }

    // The notices queued since the last lookup, laid on the maps. A queue
    // that overflowed has lost some: every map is read afresh.
    void take_notices() {
        alignas(inotify_event) char buf[16384];
        for (;;) {
            const ssize_t n = ::read(notices_, buf, sizeof buf);
            if (n <= 0) return;
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
                if (ev->mask & IN_Q_OVERFLOW) {
                    forget_all();
                    continue;
                }
                auto id = ids_.find(ev->wd);
                if (id == ids_.end()) continue;
                auto it = maps_.find(id->second);
                if (ev->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                    // The folder itself went: its map with it.
                    if (it != maps_.end()) maps_.erase(it);
                    if (ev->mask & IN_IGNORED) ids_.erase(id);
                    continue;
                }
                if (it == maps_.end() || ev->len == 0) continue;
                const std::string name = ev->name;
                if (ev->mask & (IN_CREATE | IN_MOVED_TO)) it->second.add(name);
                if (ev->mask & (IN_DELETE | IN_MOVED_FROM)) it->second.remove(name);
            }
        }
    }

    void forget_all() {
        for (auto& [id, map] : maps_) ::inotify_rm_watch(notices_, map.watch);
        maps_.clear();
    }

    // The folder's map, brought up to date; null when the folder cannot be
    // watched (then it is read at each lookup).
    Folder_names* current(const std::string& fs_folder) {
        own_notices();
        if (notices_ < 0) return nullptr;
        take_notices();
        struct stat st;
        if (::stat(fs_folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
        const Folder_id id{st.st_dev, st.st_ino};
        if (auto it = maps_.find(id); it != maps_.end()) return &it->second;
        // Watched before it is read, so no change falls between the two (a
        // notice of a name already read changes nothing).
        const int watch = ::inotify_add_watch(
            notices_, fs_folder.c_str(),
            IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        if (watch < 0) return nullptr;
        struct stat again;
        DIR* dir = ::opendir(fs_folder.c_str());
        // The name must still be the folder that was watched.
        if (!dir || ::fstat(::dirfd(dir), &again) != 0 || again.st_dev != st.st_dev || again.st_ino != st.st_ino) {
            if (dir) ::closedir(dir);
            return nullptr;
        }
        Folder_names fresh;
        fresh.watch = watch;
        while (dirent* e = ::readdir(dir)) fresh.add(e->d_name);
        ::closedir(dir);
        ids_[watch] = id;
        return &(maps_[id] = std::move(fresh));
    }

    std::mutex mutex_;
    int notices_ = -1;
    pid_t owner_ = 0;
    std::map<Folder_id, Folder_names> maps_;
    std::map<int, Folder_id> ids_;  // watch -> folder
};

Name_maps& name_maps() {
    static Name_maps maps;
    return maps;
}

}  // namespace

std::string find_name(const std::string& path) {
    if (::access(fs(path).c_str(), F_OK) == 0) return path;
    std::string folder, name;
    split(path, &folder, &name);
    // A name of the folder without a CP932 form cannot be named by the
    // system: the next one of the same fold is taken.
    std::string own;
    const std::string found = name_maps().find(fs(folder), fs(name), [&own](const std::string& n) {
        own = from_fs(n.c_str());
        return !own.empty();
    });
    return found.empty() ? std::string() : join(folder, own, path);
}

std::string name_for_write(const std::string& path) {
    std::string found = find_name(path);
    return found.empty() ? path : found;
}

namespace {

// A descriptor for writing `path` (a file-system name) that never goes
// through a symbolic link: a link found there is removed, so the new file
// takes its place in the folder. A few tries, in case a link is planted
// again between the removal and the open.
int open_for_write(const std::string& path, bool append, bool update) {
    const int flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    for (int tries = 0; tries < 3; ++tries) {
        const int fd = ::open(path.c_str(), flags, 0666);
        if (fd >= 0 || errno != ELOOP) return fd;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            errno = ELOOP;  // links in a circle further up the path
            return -1;
        }
        if (::unlink(path.c_str()) != 0) return -1;
    }
    errno = ELOOP;
    return -1;
}

}  // namespace

FILE* open(const std::string& path, const char* mode) {
    const bool binary = std::strchr(mode, 'b') != nullptr;
    const bool read = mode[0] == 'r';
    const std::string actual = read ? find_name(path) : name_for_write(path);
    if (actual.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    FILE* raw = nullptr;
    if (read) {
        // A folder of the name opens, but reads as an empty file: a reader
        // would take it for a file cut short. It is no file to read.
        struct stat st {};
        if (::stat(fs(actual).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return nullptr;
        }
        raw = std::fopen(fs(actual).c_str(), binary ? mode : "rb");
    } else {
        const bool append = mode[0] == 'a';
        const int fd = open_for_write(fs(actual), append, std::strchr(mode, '+') != nullptr);
        if (fd < 0) return nullptr;
        raw = ::fdopen(fd, binary ? mode : (append ? "ab" : "wb"));
        if (!raw) {
            const int e = errno;
            ::close(fd);
            errno = e;
        }
    }
    if (!raw || binary) return raw;

    auto* s = new TextStream;
    s->raw = raw;
    s->reading = read;
    cookie_io_functions_t io{};
    io.read = read ? text_read : nullptr;
    io.write = read ? nullptr : text_write;
    io.seek = text_seek;
    io.close = text_close;
    FILE* fp = ::fopencookie(s, read ? "r" : (mode[0] == 'w' ? "w" : "a"), io);
    if (!fp) {
        std::fclose(raw);
        delete s;
        return nullptr;
    }
    s->self = fp;
    open_streams().push_back(s);
    return fp;
}

void close_open_streams() {
    // Each close takes its stream off the list.
    while (!open_streams().empty()) std::fclose(open_streams().back()->self);
}

int delete_pattern(const std::string& folder, const std::string& pattern) {
    DIR* dir = ::opendir(fs(folder).c_str());
    if (!dir) return 0;
    std::vector<std::string> victims;
    while (dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.' && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
            continue;
        if (::fnmatch(fs(pattern).c_str(), e->d_name, FNM_CASEFOLD) == 0) victims.push_back(e->d_name);
    }
    ::closedir(dir);
    int n = 0;
    for (const auto& v : victims) {
        std::string p = folder == "." ? v : fs(folder) + "/" + v;
        if (::unlink(p.c_str()) == 0) ++n;
    }
    return n;
}

std::string cr_lines_to_lf(std::string text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) text[i] = '\n';
    return text;
}

std::string errno_text(int e) {
    switch (e) {
    case ENOSPC:
    case EDQUOT:
        return "ディスクの空き領域が足りません";
    case EFBIG:
        return "ファイルの大きさの上限を超えます";
    case EACCES:
    case EPERM:
        return "書き込みが許可されていません";
    case EROFS:
        return "読み取り専用のファイルシステムです";
    case ENOENT:
    case ENOTDIR:
        return "フォルダーがありません";
    case EISDIR:
        return "同じ名前のフォルダーがあります";
    case ELOOP:
        return "シンボリックリンクが循環しています";
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎます";
    case ENOLCK:
        return "ファイルをロックできません";
    case EIO:
        return "ディスクの読み書きでエラーが起きました";
    case ENAMETOOLONG:
        return "名前が長すぎます";
    case ENOMEM:
        return "メモリーが足りません";
    case ETXTBSY:
        return "ファイルが使用中です";
    case ENOEXEC:
        return "実行できる形式ではありません";
    default: {
        const char* name = ::strerrorname_np(e);
        return std::string("システムのエラー ") + (name ? name : std::to_string(e));
    }
    }
}

namespace {

std::string write_reason(int e) { return errno_text(e); }

std::string write_failed(const std::string& target, const std::string& why) {
    return "ファイル(" + utf8_to_cp932_lossy(target) + ")を書き込めません。(" + why + ")";
}

std::string folder_of(const std::string& path) {
    std::string folder, name;
    split(path, &folder, &name);
    return folder;
}

// The file a write replaces: a symbolic link, and a link to a link, is
// followed to the file it names (which need not exist yet), so the save
// goes to the target and the link stays a link.
bool follow_links(std::string path, std::string* target, int* err) {
    constexpr int max_links = 40;  // as the kernel allows
    for (int hops = 0; hops < max_links; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *target = path;
            return true;
        }
        std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
        ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size() - 1);
        if (n < 0) {
            *err = errno;
            return false;
        }
        std::string link(buf.data(), static_cast<size_t>(n));
        if (link.empty() || link[0] != '/') {
            const std::string folder = folder_of(path);
            link = (folder == "." ? std::string() : folder == "/" ? "/" : folder + "/") + link;
        }
        path = link;
    }
    *err = ELOOP;
    return false;
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int open_folder(const std::string& folder) { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

// A folder whose renames wait for the batch's one sync, held open so that
// the sync reaches it wherever the process has gone since.
struct Pending_folder {
    dev_t dev;
    ino_t ino;
    int fd;
};

// The folders waiting while a batch lives, and whether the process leaves
// them to its run.
struct Folder_syncs {
    std::mutex mutex;
    int batches = 0;
    bool left_to_run = false;
    std::vector<Pending_folder> pending;
};

Folder_syncs& folder_syncs() {
    static Folder_syncs s;
    return s;
}

// The folder entry of the rename reaches the disk too, so a crash right
// after a save finds the new file under its name: at once, or once for the
// batch the save is part of.
void sync_folder(const std::string& path) {
    const int fd = open_folder(folder_of(path));
    if (fd < 0) return;
    bool now = false;
    {
        Folder_syncs& s = folder_syncs();
        std::lock_guard<std::mutex> lock(s.mutex);
        struct stat st;
        if (s.left_to_run) {
            ::close(fd);
            return;
        }
        now = s.batches == 0 || ::fstat(fd, &st) != 0;
        if (!now) {
            for (const Pending_folder& p : s.pending) {
                if (p.dev == st.st_dev && p.ino == st.st_ino) {
                    ::close(fd);
                    return;
                }
            }
            s.pending.push_back({st.st_dev, st.st_ino, fd});
            return;
        }
    }
    ::fsync(fd);
    ::close(fd);
}

// How a save treats a symbolic link at its name.
enum class Links { follow, replace };

bool write_atomic(const std::string& path, std::string_view bytes, std::string* error, Links links) {
    std::string target;
    int e = 0;
    // Everything below works on the file system's own name of the file.
    if (links == Links::replace) {
        target = fs(name_for_write(path));
    } else if (!follow_links(fs(name_for_write(path)), &target, &e)) {
        if (error) *error = write_failed(path, write_reason(e));
        return false;
    }
    struct stat old{};
    // A link that an output replaces is not a file whose mode it keeps.
    const bool replacing =
        links == Links::replace ? ::lstat(target.c_str(), &old) == 0 && !S_ISLNK(old.st_mode)
                                : ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (S_ISDIR(old.st_mode)) {
            if (error) *error = write_failed(target, write_reason(EISDIR));
            return false;
        }
        // A file marked read-only is not replaced, even where the folder
        // would let a rename do it (and even for root, who passes access()).
        if (!S_ISREG(old.st_mode)) {
            if (error) *error = write_failed(target, "通常のファイルではありません");
            return false;
        }
        const bool writable = (old.st_mode & 0222) != 0 && ::access(target.c_str(), W_OK) == 0;
        if (!writable) {
            // On a read-only file system every file refuses: that is what
            // the user must be told, not that this one file is read-only.
            const int why = (old.st_mode & 0222) == 0 ? EACCES : errno;
            if (error) {
                *error = why == EROFS ? write_failed(target, write_reason(EROFS))
                                      : "ファイル(" + utf8_to_cp932_lossy(target) + ")は読み取り専用のため上書きできません。";
            }
            return false;
        }
    }
    std::string folder, name;
    split(target, &folder, &name);
    std::string tmp = (folder == "." ? std::string() : folder == "/" ? "/" : folder + "/") + "." + name + ".tmpXXXXXX";
    std::vector<char> tmpl(tmp.begin(), tmp.end());
    tmpl.push_back('\0');
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (error) *error = write_failed(target, write_reason(errno));
        return false;
    }
    auto fail = [&](int err) {
        if (error) *error = write_failed(target, write_reason(err));
        ::close(fd);
        ::unlink(tmpl.data());
        return false;
    };
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<size_t>(w);
    }
    if (replacing) {
        // Owner and group first: changing them clears the set-id bits that
        // the mode then restores. A user who may not give the file away
        // keeps at least the group when a member of it.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
    if (::fchmod(fd, replacing ? (old.st_mode & 07777) : new_file_mode()) != 0) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmpl.data());
        if (error) *error = write_failed(target, write_reason(err));
        return false;
    }
    if (std::rename(tmpl.data(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.data());
        if (error) *error = write_failed(target, write_reason(err));
        return false;
    }
    sync_folder(target);
    return true;
}

}  // namespace

Folder_sync_batch::Folder_sync_batch() {
    Folder_syncs& s = folder_syncs();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.batches;
}

Folder_sync_batch::~Folder_sync_batch() {
    bool last = false;
    {
        Folder_syncs& s = folder_syncs();
        std::lock_guard<std::mutex> lock(s.mutex);
        last = --s.batches == 0;
    }
    if (last) Sync();
}

void Folder_sync_batch::Sync() {
    std::vector<Pending_folder> folders;
    {
        Folder_syncs& s = folder_syncs();
        std::lock_guard<std::mutex> lock(s.mutex);
        folders.swap(s.pending);
    }
    for (const Pending_folder& p : folders) {
        ::fsync(p.fd);
        ::close(p.fd);
    }
}

void leave_folder_syncs_to_run() {
    Folder_sync_batch::Sync();
    Folder_syncs& s = folder_syncs();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.left_to_run = true;
}

bool write_file_atomic(const std::string& path, std::string_view bytes, std::string* error) {
    return write_atomic(path, bytes, error, Links::follow);
}

bool write_output_atomic(const std::string& path, std::string_view bytes, std::string* error) {
    return write_atomic(path, bytes, error, Links::replace);
}

bool read_bytes(const std::string& path, std::string* bytes) {
    FILE* fp = open(path, "rb");
    if (!fp) return false;
    bytes->clear();
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) bytes->append(buf, n);
    bool ok = !std::ferror(fp);
    std::fclose(fp);
    return ok;
}

bool read_lines(const std::string& path, std::vector<std::string>* lines) {
    std::string bytes;
    if (!read_bytes(path, &bytes)) return false;
    lines->clear();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t lf = bytes.find('\n', start);
        size_t end = lf == std::string::npos ? bytes.size() : lf;
        size_t stop = end;
        if (lf != std::string::npos && stop > start && bytes[stop - 1] == '\r') --stop;
        lines->push_back(bytes.substr(start, stop - start));
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
    return true;
}

}  // namespace tqr::text
