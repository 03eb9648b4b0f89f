// The run header as the report engines read it, and the report generator's
// start: its fatal stops and the files it writes in every run.
#include <gtest/gtest.h>

#include <filesystem>

#include "report.h"
#include "kernel/report_test_util.h"
#include "kuihan_fixture.h"
#include "sik_fixture.h"

namespace {

using report_test::crlf;
using report_test::InFolder;
using tqr::test::u8s;

// Returns the title that read_cal_data leaves in the header for a CAL_DATA of exactly these bytes.
// The reader is given no path, so the file must be put in the folder before it is called.
std::string title_of(const std::string& cal_data) {
    InFolder dir;
    dir.put("CAL_DATA", cal_data);
    RunHeader h;
    read_cal_data(h);
    return h.pdt_title_txt;
}

// The limit counts bytes, not characters, and a kanji takes two: after 62 letters it would end at
// byte 64, so it is dropped whole rather than split.
TEST(RunHeader, TitleCutAt63BytesOnCharacterBoundary) {
    EXPECT_EQ(title_of(std::string(70, 'A') + "\r\n"), std::string(63, 'A'));
    EXPECT_EQ(title_of("SAMPLE01\r\n"), "SAMPLE01");
    EXPECT_EQ(title_of("SAMPLE01"), "SAMPLE01");  // no line end
    EXPECT_EQ(title_of(""), "");
    // Byte 63 would be the first byte of a kanji: the kanji goes whole.
    EXPECT_EQ(title_of(std::string(62, 'A') + "護岸\r\n"), std::string(62, 'A'));
    // 61 + 2 = 63: the first kanji just fits, the second would end at byte 65 and is left out.
    EXPECT_EQ(title_of(std::string(61, 'A') + "護岸\r\n"), std::string(61, 'A') + "護");
}

// Gives the six header fields in the order year, month, day, hour, minute, second, copied out as a
// vector so that one comparison covers them all.
std::vector<int> ymd_of(const std::string& timedate) {
    InFolder dir;
    dir.put("TIMEDATE", timedate);
    RunHeader h;
    read_timedate(h);
    return std::vector<int>(h.pdt_ymd, h.pdt_ymd + 6);
}

TEST(RunHeader, DateAndTimeByColumns) {
    EXPECT_EQ(ymd_of("24/05/07\r\n09:03:58\r\n"), (std::vector<int>{24, 5, 7, 9, 3, 58}));
    // A bare line feed ends a line as well as CR LF does.
    EXPECT_EQ(ymd_of("05/07/09\n08:03:01\n"), (std::vector<int>{5, 7, 9, 8, 3, 1}));
    // Short and empty lines give 0 for the fields they lack.
    EXPECT_EQ(ymd_of("24/05\r\n\r\n"), (std::vector<int>{24, 5, 0, 0, 0, 0}));
    EXPECT_EQ(ymd_of(""), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // A field without a leading digit reads as 0, one with a digit before a letter keeps the
    // digit: "1x" gives 1.
    EXPECT_EQ(ymd_of("ab/cd/ef\r\n1x:2y:3z\r\n"), (std::vector<int>{0, 0, 0, 1, 2, 3}));
    // An over-long date line does not shift the time line.
    EXPECT_EQ(ymd_of("24/05/07" + std::string(60, ' ') + "\r\n09:03:58\r\n"), (std::vector<int>{24, 5, 7, 9, 3, 58}));
}

TEST(RunHeader, DateLineOfTheDocuments) {
    InFolder dir;
    dir.put("CAL_DATA", "護岸設計\r\n");
    dir.put("timedate", "24/05/07\r\n09:03:58\r\n");  // any case of the name
    RunHeader h;
    read_cal_data(h);
    read_timedate(h);
    std::string line = report_test::written([&](FILE* f) { put_pdt_head(f, h); });
    // Six numbers right-aligned in four columns each, then eight blanks and the title: the title
    // starts after 24 + 8 = 32 columns.
    EXPECT_EQ(line, "  24   5   7   9   3  58" + std::string(8, ' ') + "護岸設計\r\n");
}

// The report generator as a program.
class Tqrprn : public ::testing::Test {
protected:
    tqr::test::ProgramFolder folder;
    void SetUp() override { folder.add_program("tqrprn"); }
    void put(const std::string& name, const std::string& bytes) { tqr::test::write_bytes(folder.file(name), bytes); }
    // A complete set of inputs for a run that ends with 0. Tests call it first and then spoil one
    // thing, so a stop can only come from that.
    void put_all_inputs() {
        put("CAL_DATA", "SAMPLE\r\n");
        put("TIMEDATE", "24/05/07\r\n09:03:58\r\n");
        put("Hko_name.dat", "0\r\n");
        put("GSNPLT.DAT", "100\r\n3.5\r\n");
        put("CWALL.SIK", sik_test::cwall_sik());
        put("p_gairyk.sik", sik_test::p_gairyk_sik());
        put("CWALL2.SIK", sik_test::cwall2_sik());
        for (const auto& [name, bytes] : kuihan_fixture::run_files(1, 0)) put(name, bytes);
    }
};

TEST_F(Tqrprn, MissingRunHeaderOrSwitchFileStopsBeforeWriting) {
    struct {
        const char* missing;
        const char8_t* message;
    } cases[] = {
        {"CAL_DATA", u8"error\n報告書作成用ファイル(CAL_DATA)が見つかりません。\n"},
        {"TIMEDATE", u8"error\n報告書作成用ファイル(TIMEDATE)が見つかりません。\n"},
        {"Hko_name.dat", u8"error\n報告書作成用ファイル(Hko_name.dat)が見つかりません。\n"},
    };
    for (const auto& c : cases) {
        // Puts back the file the previous pass removed, so that just one is missing in each pass.
        put_all_inputs();
        std::remove(folder.file(c.missing).c_str());
        // Cleared before the run, so that finding it afterwards would mean this run wrote it ahead
        // of the stop.
        std::remove(folder.file("BLANK00.PFM").c_str());
        auto r = folder.run("tqrprn");
        EXPECT_EQ(r.exit_code, 1) << c.missing;
        EXPECT_EQ(r.err, u8s(c.message));
        EXPECT_FALSE(tqr::test::exists(folder.file("BLANK00.PFM"))) << c.missing;
    }
}

TEST_F(Tqrprn, WritesTheBlankTemplates) {
    put_all_inputs();
    auto r = folder.run("tqrprn");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string slot = std::string(55, '^');
    // The second line of a template is its number of slots, and as many "$nn" lines follow,
    // numbered from 00: none here, then one, then two.
    EXPECT_EQ(tqr::test::read_bytes(folder.file("BLNK000.PFM")), crlf({"BLNK000.PFM", "0"}));
    EXPECT_EQ(tqr::test::read_bytes(folder.file("BLANK00.PFM")), crlf({"BLANK00.PFM", "1", "$00" + slot}));
    EXPECT_EQ(tqr::test::read_bytes(folder.file("BLANK01.PFM")),
              crlf({"BLANK01.PFM", "2", "$00" + slot, "$01" + slot}));
    // For these templates the test asks just that the run leaves them in the folder, not what they
    // hold.
    for (const char* name : {"CW_KEK00.PFM", "CW_KEK01.PFM", "CW_KEK02.PFM", "CW_KEK03.PFM", "WS_KJU01.PFM"}) {
        EXPECT_TRUE(tqr::test::exists(folder.file(name))) << name;
    }
}

TEST_F(Tqrprn, UnwritableTemplateStopsNamingIt) {
    put_all_inputs();
    // A folder in the way of a template: the file cannot be created.
    std::filesystem::create_directory(folder.file("BLANK00.PFM"));
    // The other inputs are complete, so the stop comes from the blocked name, and the message must
    // give both the file and the reason.
    auto r = folder.run("tqrprn");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, u8s(u8"error\n報告書作成用ファイル(BLANK00.PFM)を作成できません。(同じ名前のフォルダーがあります)\n"));
}

}  // namespace
