// Saving a document onto what is already there: a read-only document, a
// symbolic link, a read-only folder and a full disk. A failed save keeps
// the previous file byte for byte and says which file and why; a save that
// works keeps the file's mode and writes through a link to its target.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "File_io.h"
#include "recording_hooks.h"
#include "test_records.h"
#include "test_support.h"

using tqr::test::read_bytes;
using tqr::test::TempFolder;
using tqr::test::write_bytes;

namespace {

namespace fs = std::filesystem;

const std::string old_bytes = "previous document\r\n";

mode_t mode_of(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// A save of a document that had a name: the state a failed save must keep.
struct Save {
    Project prj = kuroda_record();
    Recording_hooks ui;
    Save() {
        prj.Doc_name = "old.pxn";
        prj.Doc_folder = "/old/";
        prj.Changed_save = Flag_true;
    }
    bool to(const std::string& path) { return File_io::WriteCalcInput(prj, path, 0, ui); }
    void expect_refused(const std::string& message) {
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, message);
        EXPECT_EQ(ui.boxes[0].caption, App_title);
        EXPECT_EQ(ui.boxes[0].icon, Frontend_hooks::Icon::exclamation);
        EXPECT_EQ(prj.Doc_name, "old.pxn");
        EXPECT_EQ(prj.Changed_save, Flag_true);
        EXPECT_EQ(ui.window_title, "old title");
    }
};

TEST(SaveTarget, ReadOnlyDocumentIsKept) {
    TempFolder folder;
    const std::string doc = folder.file("plan.pxn");
    write_bytes(doc, old_bytes);
    ASSERT_EQ(::chmod(doc.c_str(), 0444), 0);
    Save s;
    EXPECT_FALSE(s.to(doc));
    EXPECT_EQ(read_bytes(doc), old_bytes);
    EXPECT_EQ(mode_of(doc), 0444u);
    s.expect_refused("ファイル(" + doc + ")は読み取り専用のため上書きできません。");
}

TEST(SaveTarget, ReplacedDocumentKeepsItsMode) {
    TempFolder folder;
    const std::string doc = folder.file("plan.pxn");
    write_bytes(doc, old_bytes);
    ASSERT_EQ(::chmod(doc.c_str(), 0600), 0);
    Save s;
    ASSERT_TRUE(s.to(doc));
    EXPECT_NE(read_bytes(doc), old_bytes);
    EXPECT_EQ(mode_of(doc), 0600u);
    EXPECT_EQ(s.prj.Doc_name, "plan.pxn");
}

TEST(SaveTarget, SymbolicLinkWritesItsTarget) {
    TempFolder folder;
    fs::create_directory(folder.file("shared"));
    const std::string target = folder.file("shared/plan.pxn");
    write_bytes(target, old_bytes);
    fs::create_symlink("shared/plan.pxn", folder.file("plan.pxn"));
    Save s;
    ASSERT_TRUE(s.to(folder.file("plan.pxn")));
    EXPECT_TRUE(fs::is_symlink(folder.file("plan.pxn")));
    EXPECT_EQ(read_bytes(target), read_bytes(folder.file("plan.pxn")));
    std::string written, error;
    ASSERT_TRUE(File_io::BuildCalcInput(s.prj, &written, &error)) << error;
    EXPECT_EQ(read_bytes(target), written);
    // The document is the one the user named, the link.
    EXPECT_EQ(s.prj.Doc_folder, folder.path() + "/");
}

// The save is tried in a child without root's privilege over file modes,
// so that the folder's mode holds for root (CI) as for any user.
TEST(SaveTarget, ReadOnlyFolderKeepsThePreviousFile) {
    TempFolder folder;
    const std::string doc = folder.file("plan.pxn");
    write_bytes(doc, old_bytes);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    EXPECT_EQ(tqr::test::run_without_file_privileges([&] {
        Save s;
        EXPECT_FALSE(s.to(doc));
        s.expect_refused("ファイル(" + doc + ")を書き込めません。(書き込みが許可されていません)");
    }), "");
    ::chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(read_bytes(doc), old_bytes);
}

// A small file system of its own, filled to the last block.
class FullDisk : public ::testing::Test {
protected:
    TempFolder folder;
    bool mounted = false;
    void SetUp() override {
        if (geteuid() != 0) GTEST_SKIP() << "a full file system needs a tmpfs mount, which needs root";
        if (::mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override {
        if (mounted) ::umount2(folder.path().c_str(), MNT_DETACH);
    }
    void fill() {
        FILE* f = std::fopen(folder.file("filler").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
    }
};

TEST_F(FullDisk, SaveKeepsThePreviousFile) {
    const std::string doc = folder.file("plan.pxn");
    write_bytes(doc, old_bytes);
    fill();
    Save s;
    EXPECT_FALSE(s.to(doc));
    EXPECT_EQ(read_bytes(doc), old_bytes);
    s.expect_refused("ファイル(" + doc + ")を書き込めません。(ディスクの空き領域が足りません)");
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(folder.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 2u) << "a temporary file was left";
}

}  // namespace
