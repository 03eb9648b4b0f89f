#include "tqr_text.h"

#include <dirent.h>
#include <fnmatch.h>
#include <iconv.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace tqr::text {
namespace {

std::string convert(std::string_view in, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        throw EncodingError(std::string("iconv cannot convert ") + from + " to " + to);
    }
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
            iconv_close(cd);
            char msg[160];
            std::snprintf(msg, sizeof msg, "invalid %s byte 0x%02X at offset %zu", from,
                          static_cast<unsigned char>(in[offset]), offset);
            throw EncodingError(msg);
        }
    }
    iconv_close(cd);
    out.resize(out.size() - dst_left);
    return out;
}

// Splits a path into its folder ("." for a bare name) and its last part.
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
    FILE* raw = nullptr;
    bool reading = false;
    // Read side: one byte of look-ahead for a CR that ends a raw chunk.
    bool pending_cr = false;
    bool eof = false;
    off_t position = 0;  // logical bytes delivered or accepted
};

ssize_t text_read(void* cookie, char* buf, size_t size) {
    auto* s = static_cast<TextStream*>(cookie);
    size_t n = 0;
    while (n < size) {
        int c;
        if (s->pending_cr) {
            c = '\r';
            s->pending_cr = false;
        } else {
            c = std::fgetc(s->raw);
            if (c == EOF) break;
        }
        if (c == '\r') {
            int next = std::fgetc(s->raw);
            if (next == '\n') {
                c = '\n';
            } else if (next != EOF) {
                std::ungetc(next, s->raw);
            }
        }
        buf[n++] = static_cast<char>(c);
        if (c == '\n') break;  // lets fgets see line ends promptly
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
        s->pending_cr = false;
        s->position = 0;
        return 0;
    }
    errno = EINVAL;
    return -1;
}

int text_close(void* cookie) {
    auto* s = static_cast<TextStream*>(cookie);
    int r = std::fclose(s->raw);
    delete s;
    return r == 0 ? 0 : -1;
}

}  // namespace

std::string cp932_to_utf8(std::string_view cp932) { return convert(cp932, "UTF-8", "CP932"); }
std::string utf8_to_cp932(std::string_view utf8) { return convert(utf8, "CP932", "UTF-8"); }

std::string cp932_to_utf8_lossy(std::string_view cp932) {
    std::string out;
    size_t i = 0;
    while (i < cp932.size()) {
        unsigned char c = static_cast<unsigned char>(cp932[i]);
        size_t len = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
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

std::string find_name(const std::string& path) {
    if (::access(fs(path).c_str(), F_OK) == 0) return path;
    std::string folder, name;
    split(path, &folder, &name);
    DIR* dir = ::opendir(fs(folder).c_str());
    if (!dir) return {};
    // Compared in UTF-8: there every byte of a multi-byte character is above
    // 0x7F, so the case folding touches only the ASCII letters (a CP932 trail
    // byte can look like a letter).
    const std::string fs_name = fs(name);
    std::string found;
    while (dirent* e = ::readdir(dir)) {
        if (::strcasecmp(e->d_name, fs_name.c_str()) == 0) {
            const std::string own = from_fs(e->d_name);
            if (own.empty()) continue;
            found = join(folder, own, path);
            break;
        }
    }
    ::closedir(dir);
    return found;
}

std::string name_for_write(const std::string& path) {
    std::string found = find_name(path);
    return found.empty() ? path : found;
}

FILE* open(const std::string& path, const char* mode) {
    const bool binary = std::strchr(mode, 'b') != nullptr;
    const bool read = mode[0] == 'r';
    const std::string actual = read ? find_name(path) : name_for_write(path);
    if (actual.empty()) {
        errno = ENOENT;
        return nullptr;
    }
    if (binary) return std::fopen(fs(actual).c_str(), mode);

    const char* raw_mode = mode[0] == 'r' ? "rb" : mode[0] == 'w' ? "wb" : "ab";
    FILE* raw = std::fopen(fs(actual).c_str(), raw_mode);
    if (!raw) return nullptr;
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
    }
    return fp;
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

bool write_file_atomic(const std::string& path, std::string_view bytes, std::string* error) {
    const std::string target = name_for_write(path);
    std::string folder, name;
    split(target, &folder, &name);
    std::string tmp = (folder == "." ? std::string() : fs(folder) + "/") + "." + fs(name) + ".tmpXXXXXX";
    std::vector<char> tmpl(tmp.begin(), tmp.end());
    tmpl.push_back('\0');
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        if (error) *error = "cannot create a file in the folder of " + target + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            if (error) *error = "cannot write " + target + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmpl.data());
            return false;
        }
        done += static_cast<size_t>(w);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        if (error) *error = "cannot write " + target + ": " + std::strerror(errno);
        ::unlink(tmpl.data());
        return false;
    }
    ::chmod(tmpl.data(), 0644);
    if (std::rename(tmpl.data(), fs(target).c_str()) != 0) {
        if (error) *error = "cannot replace " + target + ": " + std::strerror(errno);
        ::unlink(tmpl.data());
        return false;
    }
    return true;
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
