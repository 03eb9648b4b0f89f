// CP932 text files, CR LF, and the case-insensitive names of the program folder.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "test_support.h"
#include "tqr_text.h"

namespace {

using tqr::test::TempFolder;
namespace text = tqr::text;

TEST(Cp932, LiteralsAreCp932AndConvertBothWays) {
    // "帳票" in CP932 is 92 A0 95 5B.
    EXPECT_EQ(std::string("帳票"), std::string("\x92\xA0\x95\x5B"));
    EXPECT_EQ(text::cp932_to_utf8("帳票"), tqr::test::u8s(u8"帳票"));
    EXPECT_EQ(text::utf8_to_cp932(tqr::test::u8s(u8"帳票")), "帳票");
    // Half-width katakana is one byte in CP932.
    EXPECT_EQ(text::utf8_to_cp932(tqr::test::u8s(u8"ﾌｧｲﾙ")), "\xCC\xA7\xB2\xD9");
}

TEST(Cp932, InvalidBytesAreReportedNotDropped) {
    EXPECT_THROW(text::cp932_to_utf8("ab\x81"), text::EncodingError);  // lead byte without trail
    EXPECT_THROW(text::utf8_to_cp932("\xC3"), text::EncodingError);
    EXPECT_EQ(text::cp932_to_utf8_lossy("a\xFF" "b"), "a\\xFFb");
    // A failed conversion leaves nothing behind for the next one.
    EXPECT_EQ(text::cp932_to_utf8("帳票"), tqr::test::u8s(u8"帳票"));
    EXPECT_EQ(text::cp932_to_utf8_lossy("帳\x81"), tqr::test::u8s(u8"帳") + "\\x81");
    EXPECT_EQ(text::cp932_to_utf8_lossy("ﾌｧｲﾙ帳票"), tqr::test::u8s(u8"ﾌｧｲﾙ帳票"));
}

TEST(TextStream, WritesCrLfAndReadsBackWithoutCr) {
    TempFolder dir;
    std::string p = dir.file("out.txt");
    FILE* fp = text::open(p, "w");
    ASSERT_NE(fp, nullptr);
    std::fprintf(fp, "帳票\n%d\n", 12);
    std::fclose(fp);
    EXPECT_EQ(tqr::test::read_bytes(p), "\x92\xA0\x95\x5B\r\n12\r\n");

    fp = text::open(p, "r");
    char buf[64];
    ASSERT_NE(std::fgets(buf, sizeof buf, fp), nullptr);
    EXPECT_STREQ(buf, "帳票\n");
    ASSERT_NE(std::fgets(buf, sizeof buf, fp), nullptr);
    EXPECT_STREQ(buf, "12\n");
    EXPECT_EQ(std::fgets(buf, sizeof buf, fp), nullptr);
    std::fclose(fp);
}

TEST(TextStream, FlushReachesTheFileWhileItStaysOpen) {
    // A writer that reads back what it has written so far (a figure that
    // places its labels against its own lines) sees it all after a flush.
    TempFolder dir;
    std::string p = dir.file("out.txt");
    FILE* fp = text::open(p, "w");
    ASSERT_NE(fp, nullptr);
    std::fprintf(fp, "L 1 2\n");
    ASSERT_EQ(std::fflush(fp), 0);
    EXPECT_EQ(tqr::test::read_bytes(p), "L 1 2\r\n");
    std::fprintf(fp, "K\n");
    std::fclose(fp);
    EXPECT_EQ(tqr::test::read_bytes(p), "L 1 2\r\nK\r\n");
}

TEST(TextStream, LoneCrIsKeptAndAppendAddsCrLf) {
    TempFolder dir;
    std::string p = dir.file("a.txt");
    tqr::test::write_bytes(p, "a\rb\r\n");
    FILE* fp = text::open(p, "a");
    std::fprintf(fp, "c\n");
    std::fclose(fp);
    EXPECT_EQ(tqr::test::read_bytes(p), "a\rb\r\nc\r\n");
    fp = text::open(p, "rt");
    char buf[64];
    std::fgets(buf, sizeof buf, fp);
    EXPECT_STREQ(buf, "a\rb\n");
    std::rewind(fp);
    std::fgets(buf, sizeof buf, fp);
    EXPECT_STREQ(buf, "a\rb\n");
    std::fclose(fp);
}

// A text read takes the file in blocks of 64 KiB: a CR LF that a block
// boundary parts is still one line end, a CR before anything but a LF stays,
// and a CR that ends the file stays too. Each case puts its line end across
// the first boundary (the expected text is the file with every CR LF made LF).
TEST(TextStream, LineEndsAcrossTheReadBlocksReadAsWritten) {
    constexpr size_t BLOCK = 65536;
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"CR LF parted by the boundary", std::string(BLOCK - 1, 'x') + "\r\ny"},
        {"lone CR just before the boundary", std::string(BLOCK - 1, 'x') + "\ry\r\n"},
        {"CR CR LF across the boundary", std::string(BLOCK - 2, 'x') + "\r\r\nz"},
        {"CR LF right after the boundary", std::string(BLOCK, 'x') + "\r\n"},
        {"CR ending the file at the boundary", std::string(BLOCK - 1, 'x') + "\r"},
        {"CR ending a short file", "ab\r"},
        {"empty file", ""},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        std::string want;
        for (size_t i = 0; i < c.file.size(); ++i) {
            if (c.file[i] == '\r' && i + 1 < c.file.size() && c.file[i + 1] == '\n') continue;
            want += c.file[i];
        }
        const std::string p = dir.file("blocks.txt");
        tqr::test::write_bytes(p, c.file);
        // Read whole by fread, and line by line by fgets.
        FILE* fp = text::open(p, "rt");
        ASSERT_NE(fp, nullptr) << c.name;
        std::string got(want.size() + 16, '\0');
        got.resize(std::fread(got.data(), 1, got.size(), fp));
        EXPECT_EQ(got, want) << c.name;
        std::rewind(fp);
        std::string by_lines;
        char buf[1024];
        while (std::fgets(buf, sizeof buf, fp) != nullptr) by_lines += buf;
        EXPECT_EQ(by_lines, want) << c.name;
        std::fclose(fp);
    }
}

TEST(Names, CaseInsensitiveOpenWriteAndDelete) {
    TempFolder dir;
    tqr::test::write_bytes(dir.file("cwall.sik"), "x\r\n");
    FILE* fp = text::open(dir.file("CWALL.SIK"), "r");
    ASSERT_NE(fp, nullptr);
    std::fclose(fp);

    tqr::test::write_bytes(dir.file("timedate"), "old\r\n");
    fp = text::open(dir.file("TIMEDATE"), "w");
    std::fprintf(fp, "24/05/07\n");
    std::fclose(fp);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.path().filename() != "cwall.sik";
    EXPECT_EQ(files, 1);
    EXPECT_EQ(tqr::test::read_bytes(dir.file("timedate")), "24/05/07\r\n");

    tqr::test::write_bytes(dir.file("A.SIK"), "");
    tqr::test::write_bytes(dir.file("b.sik"), "");
    tqr::test::write_bytes(dir.file("keep.pdt"), "");
    EXPECT_EQ(text::delete_pattern(dir.path(), "*.sik"), 3);
    EXPECT_FALSE(tqr::test::exists(dir.file("A.SIK")));
    EXPECT_FALSE(tqr::test::exists(dir.file("b.sik")));
    EXPECT_TRUE(tqr::test::exists(dir.file("keep.pdt")));
}

// The folder's names are read once and kept by the kernel's notices of its
// changes: whatever another program (here the file system calls of the
// test) does to the folder between two lookups, at any pace, the next
// lookup knows it, and a folder is known by itself, not by how it is named.
TEST(Names, FolderChangesByOthersAreSeenAtOnce) {
    TempFolder dir;
    namespace fs = std::filesystem;
    EXPECT_EQ(text::find_name(dir.file("CWALL.SIK")), "");  // the folder is read here
    tqr::test::write_bytes(dir.file("cwall.sik"), "");
    EXPECT_EQ(text::find_name(dir.file("CWALL.SIK")), dir.file("cwall.sik"));
    fs::rename(dir.file("cwall.sik"), dir.file("Cwall.Sik"));
    EXPECT_EQ(text::find_name(dir.file("CWALL.SIK")), dir.file("Cwall.Sik"));
    fs::remove(dir.file("Cwall.Sik"));
    EXPECT_EQ(text::find_name(dir.file("CWALL.SIK")), "");
    // A write after another made the name reuses it, never a second spelling.
    tqr::test::write_bytes(dir.file("timedate"), "old\r\n");
    FILE* fp = text::open(dir.file("TIMEDATE"), "w");
    ASSERT_NE(fp, nullptr);
    std::fclose(fp);
    EXPECT_FALSE(tqr::test::exists(dir.file("TIMEDATE")));
    EXPECT_EQ(tqr::test::read_bytes(dir.file("timedate")), "");

    // The same relative name in another current folder is that folder's.
    TempFolder other;
    tqr::test::write_bytes(other.file("kekka.dat"), "");
    const fs::path was = fs::current_path();
    fs::current_path(dir.path());
    EXPECT_EQ(text::find_name("KEKKA.DAT"), "");
    fs::current_path(other.path());
    EXPECT_EQ(text::find_name("KEKKA.DAT"), "kekka.dat");
    fs::current_path(was);

    // A folder removed and made again under its name is read anew.
    TempFolder parent;
    const std::string sub = parent.file("bin");
    fs::create_directory(sub);
    tqr::test::write_bytes(sub + "/a.pdt", "");
    EXPECT_EQ(text::find_name(sub + "/A.PDT"), sub + "/a.pdt");
    fs::remove_all(sub);
    fs::create_directory(sub);
    tqr::test::write_bytes(sub + "/b.pdt", "");
    EXPECT_EQ(text::find_name(sub + "/A.PDT"), "");
    EXPECT_EQ(text::find_name(sub + "/B.PDT"), sub + "/b.pdt");
}

TEST(Names, MissingFileAndUncreatableFile) {
    TempFolder dir;
    EXPECT_EQ(text::open(dir.file("none.txt"), "r"), nullptr);
    EXPECT_EQ(text::open(dir.file("no/such/folder/x.txt"), "w"), nullptr);
}

// A folder where a file is read is no file: it used to open and read as an
// empty file, which the readers took for a file cut short.
TEST(Names, AFolderOfTheNameIsNoFileToRead) {
    TempFolder dir;
    std::filesystem::create_directory(dir.file("KJ_MAXP.DAT"));
    for (const char* mode : {"r", "rt", "rb"}) {
        errno = 0;
        EXPECT_EQ(text::open(dir.file("kj_maxp.dat"), mode), nullptr) << mode;
        EXPECT_EQ(errno, EISDIR) << mode;
    }
}

TEST(AtomicWrite, FailureLeavesTheOldFile) {
    TempFolder dir;
    std::string p = dir.file("doc.pxn");
    std::string err;
    ASSERT_TRUE(text::write_file_atomic(p, "one\r\n", &err)) << err;
    EXPECT_EQ(tqr::test::read_bytes(p), "one\r\n");
    ASSERT_TRUE(text::write_file_atomic(dir.file("DOC.PXN"), "two\r\n", &err)) << err;
    EXPECT_EQ(tqr::test::read_bytes(p), "two\r\n");
    EXPECT_FALSE(text::write_file_atomic(dir.file("missing/doc.pxn"), "x", &err));
    EXPECT_NE(err.find("missing/doc.pxn"), std::string::npos);
    std::vector<std::string> lines;
    ASSERT_TRUE(text::read_lines(p, &lines));
    EXPECT_EQ(lines, std::vector<std::string>{"two"});
}


// The run header, the report and the window print names that the file
// system gives in UTF-8; they are CP932 text there, cut on a character.
TEST(FsName, ConvertedToCp932AndCutOnACharacter) {
    using tqr::test::u8s;
    // 40 times the kanji "設": 120 bytes of UTF-8, 80 of CP932.
    std::string utf8_40, cp932_40;
    for (int i = 0; i < 40; ++i) {
        utf8_40 += u8s(u8"設");
        cp932_40 += "設";
    }
    struct {
        const char* what;
        std::string name;
        size_t max_bytes;
        std::string cp932;  // expected bytes
    } cases[] = {
        {"kanji and a blank", u8s(u8"設計 例"), 63, "設計 例"},
        {"half-width katakana is one byte", u8s(u8"ｿﾙｶ"), 63, "\xBF\xD9\xB6"},
        {"no limit", utf8_40, 0, cp932_40},
        {"80 bytes cut to 31 kanji, not into the 32nd", utf8_40, 63, cp932_40.substr(0, 62)},
        {"one byte first: 63 bytes fit exactly", "a" + utf8_40, 63, "a" + cp932_40.substr(0, 62)},
        {"plain ASCII cut at 63", std::string(70, 'a'), 63, std::string(63, 'a')},
    };
    for (const auto& c : cases) {
        std::string out;
        ASSERT_TRUE(text::fs_name_to_cp932(c.name, c.max_bytes, &out)) << c.what;
        EXPECT_EQ(out, c.cp932) << c.what;
    }

    struct {
        const char* what;
        std::string name;
        const char* bad;
    } refused[] = {
        {"emoji", u8s(u8"設計😀例"), "U+1F600"},
        {"accented letter", u8s(u8"café"), "U+00E9"},
        {"bytes that are not UTF-8", "plan\xFF", "0xFF"},
    };
    for (const auto& c : refused) {
        std::string out = "unchanged", bad;
        EXPECT_FALSE(text::fs_name_to_cp932(c.name, 63, &out, &bad)) << c.what;
        EXPECT_EQ(bad, c.bad) << c.what;
        EXPECT_EQ(out, "unchanged") << c.what;
    }
    // Messages never fail: such a character shows as "?".
    const std::string with_emoji = u8s(u8"設計😀例");  // outside the macro, which quotes its text in CP932
    EXPECT_EQ(text::utf8_to_cp932_lossy(with_emoji), "設計?例");
    EXPECT_EQ(text::cut_cp932("帳票", 3), "帳");
}

struct stat stat_of(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

TEST(AtomicWrite, ReadOnlyFileIsNotReplaced) {
    TempFolder dir;
    const std::string p = dir.file("doc.pxn");
    tqr::test::write_bytes(p, "old\r\n");
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    std::string err;
    // Refused even for root, whom the folder would let rename over it.
    EXPECT_FALSE(text::write_file_atomic(p, "new\r\n", &err));
    EXPECT_EQ(tqr::test::read_bytes(p), "old\r\n");
    EXPECT_EQ(err, "ファイル(" + p + ")は読み取り専用のため上書きできません。");
    EXPECT_EQ(stat_of(p).st_mode & 07777, 0444u);
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "a temporary file was left";
}

TEST(AtomicWrite, ReplacedFileKeepsItsModeAndNewFileFollowsTheUmask) {
    TempFolder dir;
    const std::string p = dir.file("doc.pxn");
    tqr::test::write_bytes(p, "old\r\n");
    ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
    std::string err;
    ASSERT_TRUE(text::write_file_atomic(p, "new\r\n", &err)) << err;
    EXPECT_EQ(tqr::test::read_bytes(p), "new\r\n");
    EXPECT_EQ(stat_of(p).st_mode & 07777, 0640u);

    const mode_t mask = ::umask(027);
    ASSERT_TRUE(text::write_file_atomic(dir.file("fresh.pxn"), "x", &err)) << err;
    ::umask(mask);
    EXPECT_EQ(stat_of(dir.file("fresh.pxn")).st_mode & 07777, 0640u);
}

TEST(AtomicWrite, SymbolicLinkIsFollowedAndStaysALink) {
    TempFolder dir;
    namespace fs = std::filesystem;
    fs::create_directory(dir.file("real"));
    tqr::test::write_bytes(dir.file("real/doc.pxn"), "old\r\n");
    fs::create_symlink("real/doc.pxn", dir.file("link.pxn"));       // relative
    fs::create_symlink(dir.file("link.pxn"), dir.file("link2.pxn"));  // a link to the link
    std::string err;
    ASSERT_TRUE(text::write_file_atomic(dir.file("link2.pxn"), "new\r\n", &err)) << err;
    EXPECT_TRUE(fs::is_symlink(dir.file("link.pxn")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link2.pxn")));
    EXPECT_EQ(tqr::test::read_bytes(dir.file("real/doc.pxn")), "new\r\n");

    // A link to a file not there yet creates the target.
    fs::create_symlink("real/later.pxn", dir.file("later.pxn"));
    ASSERT_TRUE(text::write_file_atomic(dir.file("later.pxn"), "x", &err)) << err;
    EXPECT_TRUE(fs::is_symlink(dir.file("later.pxn")));
    EXPECT_EQ(tqr::test::read_bytes(dir.file("real/later.pxn")), "x");

    // Links in a circle: an error, nothing written.
    fs::create_symlink("b.pxn", dir.file("a.pxn"));
    fs::create_symlink("a.pxn", dir.file("b.pxn"));
    EXPECT_FALSE(text::write_file_atomic(dir.file("a.pxn"), "x", &err));
    EXPECT_NE(err.find("シンボリックリンクが循環しています"), std::string::npos) << err;
}

// Outputs of the programs never go through a link of their name: every way
// of writing one (stream in each write mode, the atomic output write)
// leaves the link's target untouched and a file of the folder in its place.
// A link to a folder and a dangling link are replaced alike.
TEST(Outputs, ALinkOfTheNameIsReplacedNeverWrittenThrough) {
    namespace fs = std::filesystem;
    TempFolder dir, outside;
    tqr::test::write_bytes(outside.file("kept.txt"), "outside\r\n");
    fs::create_directory(outside.file("sub"));
    const struct {
        const char* name;
        const char* target;  // in `outside`
        const char* mode;    // nullptr: write_output_atomic
    } cases[] = {
        {"cwall.sik", "kept.txt", "w"},       {"KJ_MAX.DAT", "kept.txt", "wt"},
        {"CW_SIYOU.DAT", "kept.txt", "wb"},   {"kui_elm2.csv", "kept.txt", "at"},
        {"GSNPLT.DXF", "kept.txt", nullptr},  {"CAL_DATA", "new.txt", nullptr},
        {"katamo.dat", "new.txt", "w"},       {"TIMEDATE", "sub", nullptr},
        {"err_p.sik", "sub", "wt"},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file(c.name);
        fs::create_symlink(outside.file(c.target), path);
        if (c.mode) {
            FILE* fp = text::open(path, c.mode);
            ASSERT_NE(fp, nullptr) << c.name;
            std::fputs("new\n", fp);
            ASSERT_EQ(std::fclose(fp), 0) << c.name;
        } else {
            std::string err;
            ASSERT_TRUE(text::write_output_atomic(path, "new\r\n", &err)) << c.name << " " << err;
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.name;
        const bool binary = c.mode && std::string(c.mode) == "wb";
        EXPECT_EQ(tqr::test::read_bytes(path), binary ? "new\n" : "new\r\n") << c.name;
    }
    EXPECT_EQ(tqr::test::read_bytes(outside.file("kept.txt")), "outside\r\n");
    EXPECT_FALSE(fs::exists(outside.file("new.txt")));
    EXPECT_TRUE(fs::is_empty(outside.file("sub")));
    // A document saved through a link the user made still keeps the link.
    fs::create_symlink(outside.file("kept.txt"), dir.file("doc.pxn"));
    std::string err;
    ASSERT_TRUE(text::write_file_atomic(dir.file("doc.pxn"), "doc\r\n", &err)) << err;
    EXPECT_TRUE(fs::is_symlink(dir.file("doc.pxn")));
    EXPECT_EQ(tqr::test::read_bytes(outside.file("kept.txt")), "doc\r\n");
}

// A file on a read-only file system is refused for the file system, not as
// a read-only file: the user must look at the mount, not at the file's
// mode. Needs a private mount namespace (root); skipped elsewhere.
TEST(AtomicWrite, ReadOnlyFileSystemIsToldAsSuch) {
    TempFolder dir;
    const std::string mnt = dir.file("mnt");
    std::filesystem::create_directory(mnt);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(out[0]);
        auto say = [&](const std::string& s) {
            (void)!::write(out[1], s.data(), s.size());
            _exit(0);
        };
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", mnt.c_str(), "tmpfs", 0, nullptr) != 0) {
            say("skip");
        }
        tqr::test::write_bytes(mnt + "/doc.pxn", "old\r\n");
        if (::mount(nullptr, mnt.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) say("skip");
        std::string a, b;
        const bool ok_a = text::write_file_atomic(mnt + "/doc.pxn", "new", &a);
        const bool ok_b = text::write_output_atomic(mnt + "/CAL_DATA", "new", &b);
        say(std::string(ok_a || ok_b ? "written" : "") + a + "\n" + b);
    }
    ::close(out[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (said == "skip") GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(said, "ファイル(" + mnt + "/doc.pxn)を書き込めません。(読み取り専用のファイルシステムです)\n" +
                        "ファイル(" + mnt + "/CAL_DATA)を書き込めません。(読み取り専用のファイルシステムです)");
}

TEST(ErrnoText, CommonErrorsInJapaneseOthersByTheirName) {
    EXPECT_EQ(text::errno_text(EROFS), "読み取り専用のファイルシステムです");
    EXPECT_EQ(text::errno_text(ENOSPC), "ディスクの空き領域が足りません");
    EXPECT_EQ(text::errno_text(EFBIG), "ファイルの大きさの上限を超えます");
    // A message's lines parted by bare CRs, for a terminal.
    EXPECT_EQ(text::cr_lines_to_lf("a\r\rb\r\nc\r"), "a\n\nb\r\nc\n");
    EXPECT_EQ(text::errno_text(EISDIR), "同じ名前のフォルダーがあります");
    EXPECT_EQ(text::errno_text(EXDEV), "システムのエラー EXDEV");
}

}  // namespace

// A path inside the system is CP932; on disk the names are UTF-8. The same
// file is found, written, replaced and deleted through its CP932 path.
TEST(Names, Cp932PathsNameTheUtf8FilesOnDisk) {
    TempFolder dir;
    const std::filesystem::path folder = std::filesystem::path(dir.path()) / std::filesystem::path(u8"資料");
    std::filesystem::create_directory(folder);
    tqr::test::write_bytes((folder / std::filesystem::path(u8"防波堤.pxn")).string(), "one\r\n");

    const std::string cp932_folder = dir.path() + "/資料";  // narrow literal: CP932 bytes
    const std::string cp932_path = cp932_folder + "/防波堤.PXN";
    EXPECT_EQ(text::find_name(cp932_path), cp932_folder + "/防波堤.pxn");
    std::vector<std::string> lines;
    ASSERT_TRUE(text::read_lines(cp932_path, &lines));
    EXPECT_EQ(lines, std::vector<std::string>{"one"});

    std::string error;
    ASSERT_TRUE(text::write_file_atomic(cp932_path, "two\r\n", &error)) << error;
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(folder)) {
        ++files;
        EXPECT_TRUE(e.path().filename().u8string() == u8"防波堤.pxn");
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(tqr::test::read_bytes((folder / std::filesystem::path(u8"防波堤.pxn")).string()), "two\r\n");
    EXPECT_EQ(text::delete_pattern(cp932_folder, "*.PXN"), 1);
}
