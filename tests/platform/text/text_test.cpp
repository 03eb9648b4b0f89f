// CP932 text files, CR LF, and the case-insensitive names of the program folder.
#include <gtest/gtest.h>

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

TEST(Names, MissingFileAndUncreatableFile) {
    TempFolder dir;
    EXPECT_EQ(text::open(dir.file("none.txt"), "r"), nullptr);
    EXPECT_EQ(text::open(dir.file("no/such/folder/x.txt"), "w"), nullptr);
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
