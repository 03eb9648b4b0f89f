// The document / calculation-input writer: byte-exact files for three
// records, the document state after a save, and failed writes that keep the
// previous file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <sstream>

#include "Field_label.h"
#include "File_io.h"
#include "recording_hooks.h"
#include "test_records.h"
#include "test_support.h"

using tqr::test::read_bytes;
using tqr::test::TempFolder;
using tqr::test::write_bytes;

namespace {

// EXPECT is used because the ASSERT macros cannot stand in a function that returns a value; after
// a failed build the caller still gets whatever bytes holds.
std::string build(const Project& prj) {
    std::string bytes, error;
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << error;
    return bytes;
}

// Splits without the CR LF. The terminator of the last line adds no empty entry, so "a\r\nb\r\n"
// gives two lines and size() can be compared with a line count; blank lines inside the text stay
// as empty strings.
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // Without this break, npos + 2 would wrap round to 1 and the scan would start again near
        // the beginning of the text.
        if (end == std::string::npos) break;
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Counts stand right-aligned in the first 10 columns. stoi skips the leading blanks, and throws if
// the field holds no number.
int count_at(const std::string& line) { return std::stoi(line.substr(0, 10)); }

}  // namespace

TEST(WriteCalcInput, ByteExactFiles) {
    struct Case {
        const char* name;
        Project prj;
        const char* fixture;
    };
    const Case cases[] = {{"Kuroda/Hiroi", kuroda_record(), "kuroda.cal.txt"},
                          {"wave along the wall", along_record(), "along.cal.txt"},
                          {"Goda, every table full", goda_full_record(), "goda_full.cal.txt"}};
    for (const Case& c : cases) {
        const std::string expected = expected_file(c.fixture);
        const std::string actual = build(c.prj);
        EXPECT_EQ(actual, expected) << c.name;
        // Where they differ, the first differing line is easier to read.
        const auto a = lines_of(actual), e = lines_of(expected);
        // The shorter length bounds the loop, so when one text is just the beginning of the other
        // only the comparison above reports it.
        for (size_t i = 0; i < std::min(a.size(), e.size()); ++i) {
            if (a[i] != e[i]) {
                ADD_FAILURE() << c.name << " line " << i + 1 << "\n  got      [" << a[i] << "]\n  expected [" << e[i]
                              << "]";
                // One missing line shifts all that follow, so only the first difference is worth
                // printing.
                break;
            }
        }
    }
}

TEST(WriteCalcInput, CountsEqualTheLinesThatFollowThem) {
    const auto lines = lines_of(build(goda_full_record()));
    // The corrosion blocks follow the heading, each count then its zones.
    size_t i = 0;
    while (lines[i] != "$腐食速度") ++i;
    // i always rests on the last line consumed. With the heading at h, the first count is at h+1
    // and its 9 zones end at h+10; the second count is at h+11 and its zones end at h+20, so
    // lines[i + 1] is then the line after both blocks.
    for (int r = 0; r < 2; ++r) {
        const int n = count_at(lines[++i]);
        EXPECT_EQ(n, 9);
        i += static_cast<size_t>(n);
    }
    EXPECT_EQ(lines[i + 1].substr(8, 5), "    $");  // the cathodic-protection line comes next
    // 51 outline points up to the next heading.
    while (lines[i] != "$上部工") ++i;
    EXPECT_EQ(count_at(lines[i + 1]), 51);
    EXPECT_EQ(lines[i + 2 + 51], "$上部工単位体積重量");
    // The direct loads end the file: 3 cases of 11 rows.
    while (lines[i] != "$等変分布荷重") ++i;
    size_t rows = 0;
    const int cases = count_at(lines[++i]);
    for (int c = 0; c < cases; ++c) {
        // Each case is a count line followed by that many rows, so the step over n rows leaves i
        // just before the next case's count.
        const int n = count_at(lines[++i]);
        EXPECT_EQ(n, 11);
        i += static_cast<size_t>(n);
        rows += static_cast<size_t>(n);
    }
    // i is on the last load row, so this proves that nothing is written after the direct loads.
    EXPECT_EQ(i + 1, lines.size());
    EXPECT_EQ(rows, 33u);
}

TEST(WriteCalcInput, DocumentAndCalculationInputAreIdentical) {
    TempFolder folder;
    Recording_hooks ui;
    Project prj = goda_full_record();
    ASSERT_TRUE(File_io::WriteCalcInput(prj, folder.file("plan.pxn"), 0, ui));
    ASSERT_TRUE(File_io::WriteCalcInput(prj, folder.file("DMV_WIN.CAL"), 1, ui));
    EXPECT_EQ(read_bytes(folder.file("plan.pxn")), read_bytes(folder.file("DMV_WIN.CAL")));
    // Comparing with the fixture as well catches a mistake that both kinds of write would share.
    EXPECT_EQ(read_bytes(folder.file("plan.pxn")), expected_file("goda_full.cal.txt"));
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(ui.cursor_on, 2);
    EXPECT_EQ(ui.cursor_off, 2);
}

TEST(WriteCalcInput, SavingMakesTheDocumentCurrent) {
    TempFolder folder;
    Recording_hooks ui;
    Project prj = kuroda_record();
    prj.Changed_save = Flag_true;
    prj.Changed_calc = Flag_true;
    ASSERT_TRUE(File_io::WriteCalcInput(prj, folder.file("SAMPLE.pxn"), 0, ui));
    EXPECT_EQ(prj.Doc_folder, folder.path() + "/");
    EXPECT_EQ(prj.Doc_name, "SAMPLE.pxn");
    EXPECT_EQ(ui.window_title, "ネビラ - SAMPLE");
    EXPECT_EQ(prj.Changed_save, 0);
    // Both flags were raised before the save, so this one shows that a save clears Changed_save
    // alone.
    EXPECT_EQ(prj.Changed_calc, Flag_true);  // only a calculation clears it

    // The calculation input changes no document state.
    Project calc = kuroda_record();
    calc.Changed_save = Flag_true;
    // A fresh recorder is needed, because the save above has already changed the title held in the
    // first one.
    Recording_hooks ui2;
    ASSERT_TRUE(File_io::WriteCalcInput(calc, folder.file("DMV_WIN.CAL"), 1, ui2));
    EXPECT_EQ(calc.Doc_name, "");
    EXPECT_EQ(calc.Changed_save, Flag_true);
    EXPECT_EQ(ui2.window_title, "old title");
}

TEST(WriteCalcInput, FailedWritesKeepThePreviousFileAndTheDocumentState) {
    TempFolder folder;
    const std::string old_bytes = "previous document\r\n";
    write_bytes(folder.file("plan.pxn"), old_bytes);

    struct Case {
        const char* name;
        void (*spoil)(Project&);
        const char* message_part;
    };
    // Each entry spoils one value of an otherwise valid record. Counts of 52, 17 and 12 are one
    // past the capacities of 51, 16 and 11. GPow_n = 5 fails for the length of GPow_load:
    // CaseNamesAreWrittenAsHeld writes 8 cases after enlarging that table. Line breaks and a
    // leading $ are refused in texts because the file is made of lines and its headings begin with
    // $.
    const Case cases[] = {
        {"over-wide level", [](Project& p) { p.inp.Level[0] = 123456.5; }, "Level(0)"},
        {"over-wide soil switch", [](Project& p) { p.inp.Doso_data[0].Doso_fric[1] = 12345; },
         "Doso_data(0).Doso_fric(1)"},
        {"not a number", [](Project& p) { p.inp.Kui_len[0] = std::numeric_limits<double>::quiet_NaN(); },
         "Kui_len(0)"},
        {"title that looks like a heading", [](Project& p) { p.inp.Project_title = "$設計条件"; },
         "Project_title"},
        {"tide name with a line break", [](Project& p) { p.inp.Tide_name = "a\r\nb"; }, "Tide_name"},
        {"force name with a line break", [](Project& p) { p.inp.Gai_name[1] = "x\ny"; }, "Gai_name(1)"},
        {"load-case name with a line break", [](Project& p) { p.inp.GPow_load[0].GPow_name = "a\nb"; },
         "GPow_load(0).GPow_name"},
        {"too many outline points", [](Project& p) { p.inp.Jbk_n = 52; }, "Jbk_n"},
        {"too many soil layers", [](Project& p) { p.inp.Doso_data[0].Doso_n = 17; }, "Doso_data(0).Doso_n"},
        {"too many load rows", [](Project& p) { p.inp.GPow_load[0].GPow_rows = 12; }, "GPow_load(0).GPow_rows"},
        {"load cases beyond the table", [](Project& p) { p.inp.GPow_n = 5; }, "GPow_n"},
        {"three pile rows", [](Project& p) { p.inp.Pile_rows = 3; }, "Pile_rows"},
        {"no version number", [](Project& p) { p.Ver_num = 0; }, "バージョン番号"},
    };
    for (const Case& c : cases) {
        Project prj = kuroda_record();
        // These values differ from those a successful save would set, so the checks below notice a
        // change made before the write failed.
        prj.Doc_name = "old.pxn";
        prj.Doc_folder = "/old/";
        prj.Changed_save = Flag_true;
        c.spoil(prj);
        Recording_hooks ui;
        EXPECT_FALSE(File_io::WriteCalcInput(prj, folder.file("plan.pxn"), 0, ui)) << c.name;
        EXPECT_EQ(read_bytes(folder.file("plan.pxn")), old_bytes) << c.name;
        // This must be an ASSERT, since boxes[0] is read next; a failure ends the whole test, with
        // the cases still to come.
        ASSERT_EQ(ui.boxes.size(), 1u) << c.name;
        // The field is named by its screen and label (the version has none).
        const std::string part = c.name == std::string("no version number") ? c.message_part
                                                                             : File_io::Field_label(c.message_part);
        EXPECT_NE(ui.boxes[0].text.find(part), std::string::npos) << c.name << ": " << ui.boxes[0].text;
        EXPECT_EQ(ui.boxes[0].caption, App_title);
        EXPECT_EQ(ui.boxes[0].icon, Frontend_hooks::Icon::exclamation);
        EXPECT_EQ(prj.Doc_name, "old.pxn");
        EXPECT_EQ(prj.Doc_folder, "/old/");
        EXPECT_EQ(prj.Changed_save, Flag_true);
        EXPECT_EQ(ui.window_title, "old title");
        // A refused write must also restore the cursor as often as it changed it.
        EXPECT_EQ(ui.cursor_on, ui.cursor_off);
    }
}

TEST(WriteCalcInput, UnwritableTargetKeepsThePreviousFile) {
    TempFolder folder;
    Project prj = kuroda_record();
    // A folder that does not exist, and a target that is a folder itself.
    ASSERT_EQ(mkdir(folder.file("plan.pxn").c_str(), 0755), 0);
    // Both passes share one record, since a failed save must leave it as it was; the empty
    // Doc_name is checked after each.
    for (const std::string& path : {folder.file("no/such/folder/plan.pxn"), folder.file("plan.pxn")}) {
        Recording_hooks ui;
        EXPECT_FALSE(File_io::WriteCalcInput(prj, path, 0, ui)) << path;
        EXPECT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(prj.Doc_name, "");
        EXPECT_EQ(ui.window_title, "old title");
    }
}

// Tried in a child without root's privilege over file modes (CI runs as root).
TEST(WriteCalcInput, ReadOnlyFolderKeepsThePreviousFile) {
    TempFolder folder;
    const std::string old_bytes = "previous document\r\n";
    write_bytes(folder.file("plan.pxn"), old_bytes);
    // Mode 0555 forbids creating, renaming or removing entries in the folder, while plan.pxn
    // itself stays writable. The save must be refused all the same.
    ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
    EXPECT_EQ(tqr::test::run_without_file_privileges([&] {
        Project prj = kuroda_record();
        Recording_hooks ui;
        EXPECT_FALSE(File_io::WriteCalcInput(prj, folder.file("plan.pxn"), 0, ui));
        EXPECT_EQ(ui.boxes.size(), 1u);
    }), "");
    // Write permission has to come back before the test ends, or the entries of the temporary
    // folder could not be removed by an ordinary user.
    chmod(folder.path().c_str(), 0755);
    EXPECT_EQ(read_bytes(folder.file("plan.pxn")), old_bytes);
}

TEST(WriteCalcInput, SwitchesChooseTheLinesWritten) {
    // Inner excavation with tip treatment 4 or 6: the heading and the
    // treatment line only; an unknown installation method writes no block.
    for (int tip : {4, 6}) {
        Project prj = kuroda_record();
        prj.inp.Tip_method = static_cast<int16_t>(tip);
        const auto lines = lines_of(build(prj));
        size_t i = 0;
        while (lines[i] != "$中堀り鋼管（道路橋）") ++i;
        EXPECT_EQ(lines[i + 1].substr(0, 8), "       " + std::to_string(tip));
        // The next heading directly after the treatment line shows that no other line of the block
        // was written.
        EXPECT_EQ(lines[i + 2], "$ 土質常数");
    }
    Project none = kuroda_record();
    none.inp.Drive_method = 0;
    const auto lines = lines_of(build(none));
    size_t i = 0;
    while (lines[i].find("$杭支持層の勾配") == std::string::npos) ++i;
    EXPECT_EQ(lines[i + 1], "       1       1");
    // The soil heading follows the bearing-layer line at once, so no installation block stands
    // between them.
    EXPECT_EQ(lines[i + 2], "$ 土質常数");
}

TEST(WriteCalcInput, CaseNamesAreWrittenAsHeld) {
    // Eight tables, one with a name: the others keep their empty names (a
    // document whose cases have no names is saved as it was read), the named
    // one is written as held, after the count and six blanks.
    Project prj = kuroda_record();
    Project_input& d = prj.inp;
    d.GPow_n = 8;
    // The table holds 9 entries for 8 cases, and the line count below shows that the ninth is not
    // written. An empty GPow_rec has no rows, so each case takes a single line.
    d.GPow_load.assign(9, GPow_rec{});
    d.GPow_load[5].GPow_name = "held";
    const auto lines = lines_of(build(prj));
    size_t i = 0;
    while (lines[i] != "$等変分布荷重") ++i;
    // After the heading at i come the count line and 8 case lines, i + 10 lines in all. The ASSERT
    // also guards the indexing in the loop below.
    ASSERT_EQ(lines.size(), i + 2 + 8);
    // The expected prefix is 16 characters, the count in 10 columns and then six blanks. A case
    // without a name keeps those trailing blanks.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(lines[i + 2 + c], std::string("         0      ") + (c == 5 ? "held" : "")) << "case " << c;
}
