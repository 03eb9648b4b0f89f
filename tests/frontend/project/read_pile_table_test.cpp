// The front end's catalogue and switch readers: fixed columns, the one extra
// pipe group, series across groups, and every malformed file reported.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ReadPileTable.h"
#include "test_support.h"

namespace {

// Right-justified columns of the given width, then CR LF.
std::string row(int width, const std::vector<std::string>& values) {
    // A value wider than the column is not cut; it gets no padding and pushes the later columns
    // right. The size test comes first because the subtraction is unsigned and would wrap to a
    // huge count for such a value. With width 11, "406.4" gets six blanks in front.
    std::string s;
    for (const auto& v : values) s += std::string(v.size() < std::size_t(width) ? width - v.size() : 0, ' ') + v;
    return s + "\r\n";
}

class PileTables : public testing::Test {
protected:
    // Returns the full path, which the catalogue tests pass to the reader and then expect at the
    // front of its error message.
    std::string write(const std::string& name, const std::string& bytes) {
        tqr::test::write_bytes(dir_.file(name), bytes);
        return dir_.file(name);
    }
    tqr::test::TempFolder dir_;
};

// The count is the highest group index, not the number of groups: a count of 2 means groups 0, 1
// and 2 are read, and n still comes back as 2.
TEST_F(PileTables, PipeCatalogueReadsOneGroupMoreThanItsCount) {
    const std::string path = write(
        "Kt_s_jpn.kui", row(11, {"2"}) +                                           //
                            row(11, {"406.4", "3"}) +                              // group 0
                            row(11, {"6.4", "80.42", "15700", "773", "13.97"}) +  //
                            row(11, {"7.9", "98.90", "19100", "942", "13.90"}) +  //
                            row(11, {"9.5", "118.5", "22700", "1120", "13.84"}) +
                            row(11, {"500.0", "1"}) + row(11, {"9.0", "1", "2", "3", "4"}) +
                            // group 2: the one the count does not announce; blank
                            // and non-numeric fields read as 0, blanks inside a
                            // number are skipped
                            row(11, {"600.0", "1"}) + row(11, {"1 2.0", "", "x", "-3.5E1", "2D2"}));
    // Starts at a value the file cannot produce, so the check on n proves that the reader stored
    // it.
    int16_t n = -7;
    Kt_table tab;
    std::string error;
    ASSERT_TRUE(File_io::ReadPileTableKt(path, n, tab, error)) << error;
    EXPECT_EQ(n, 2);
    EXPECT_EQ(tab[0].Kt_dia, 406.4);
    EXPECT_EQ(tab[0].Kt_rows, 3);
    // Three rows give four elements: the data sits in 0 to 2 and the element at 3 stays 0. The
    // size is asserted because the checks below index up to 3.
    ASSERT_EQ(tab[0].Kt_col1.size(), 4u);  // 0 .. Kt_rows
    EXPECT_EQ(tab[0].Kt_col1[2], 9.5);
    EXPECT_EQ(tab[0].Kt_col3[1], 19100.0);
    EXPECT_EQ(tab[0].Kt_col5[0], 13.97);
    EXPECT_EQ(tab[0].Kt_col5[3], 0.0);
    EXPECT_EQ(tab[2].Kt_dia, 600.0);
    // "1 2.0" loses its inner blank and reads as 12. Further on, "2D2" reads as 200, since D is
    // accepted as an exponent letter like E.
    EXPECT_EQ(tab[2].Kt_col1[0], 12.0);
    EXPECT_EQ(tab[2].Kt_col2[0], 0.0);
    EXPECT_EQ(tab[2].Kt_col3[0], 0.0);
    EXPECT_EQ(tab[2].Kt_col4[0], -35.0);
    EXPECT_EQ(tab[2].Kt_col5[0], 200.0);
    EXPECT_EQ(tab[3].Kt_rows, 0);  // past the last in use
}

TEST_F(PileTables, HSectionSeriesAcrossGroupsAndSkippedColumns) {
    // The first record holds the number of groups and the total number of series; each group then
    // opens with its own series count, here 3 and later 2, which add up to 5.
    std::string text = row(10, {"2", "5"}) + row(10, {"3"});
    for (const char* name : {"H-200", "H-250", "H-300"}) {
        text += row(10, {name, "1"}) + row(10, {"200", "200", "8", "12", "13", "63.53", "4720",
                                                "1600", "472", "160", "8.62", "5.02"});
    }
    text += row(10, {"2"});
    // The name has blanks on both sides within its ten characters, so it matches "H-300" below
    // only if both ends are trimmed.
    text += "  H-300   " + row(10, {"2"});  // two blanks, H-300, three blanks
    text += row(10, {"300", "300", "10", "15", "99", "118.4", "20200", "6750", "1350", "450"});
    // The empty fifth field still takes up ten blanks, which keeps the later values in their
    // columns.
    text += row(10, {"294", "302", "12", "12", "", "106.3", "16900", "5520", "1150", "365"});
    text += row(10, {"H-350", "1"}) + row(10, {"350", "350", "12", "19", "20", "171.9", "39800",
                                               "13600", "2280", "776", "15.2", "8.89"});
    const std::string path = write("Hk_s_jpn.kui", text);
    int16_t n = 0;
    Hk_table tab;
    std::string error;
    ASSERT_TRUE(File_io::ReadPileTableHk(path, n, tab, error)) << error;
    // Unlike the pipe count, this is the real number of series, so the last index in use is 4.
    EXPECT_EQ(n, 5);
    // Indexes run on across groups: 0 to 2 come from the first, 3 and 4 from the second. The
    // repeated name makes a second entry and is not merged.
    EXPECT_EQ(tab[2].Hk_name, "H-300");
    EXPECT_EQ(tab[3].Hk_name, "H-300");
    EXPECT_EQ(tab[4].Hk_name, "H-350");
    EXPECT_EQ(tab[3].Hk_rows, 2);
    ASSERT_EQ(tab[3].Hk_col1.size(), 3u);
    EXPECT_EQ(tab[3].Hk_col4[0], 15.0);
    EXPECT_EQ(tab[3].Hk_col5[0], 118.4);  // characters 51-60; 99 in 41-50 is not read
    // Fields 1 to 4 fill Hk_col1 to Hk_col4, and fields 6 to 10 fill Hk_col5 to Hk_col9, so this
    // value is the tenth field.
    EXPECT_EQ(tab[3].Hk_col9[1], 365.0);
    EXPECT_EQ(tab[4].Hk_col6[0], 39800.0);
    EXPECT_EQ(tab[5].Hk_rows, 0);
}

TEST_F(PileTables, MalformedCataloguesAreReportedAndChangeNothing) {
    struct Case {
        const char* name;
        bool kt;
        std::string bytes;
        std::string message;  // after the path
    };
    // A count of 51 announces 52 groups, one over the limit. Each has zero rows, so the file is
    // complete and only the limit can reject it.
    std::string groups52 = row(11, {"51"});
    for (int i = 0; i < 52; ++i) groups52 += row(11, {"500.0", "0"});
    // Neither group exceeds 51 by itself; the limit applies to the sum, 30 + 22 = 52.
    std::string series52 = row(10, {"2", "52"}) + row(10, {"30"});
    for (int i = 0; i < 30; ++i) series52 += row(10, {"H", "0"});
    series52 += row(10, {"22"});
    for (int i = 0; i < 22; ++i) series52 += row(10, {"H", "0"});
    const Case cases[] = {
        {"pipe rows missing", true, row(11, {"0"}) + row(11, {"500.0", "2"}) + row(11, {"9.0"}),
         " ﾌｧｲﾙのデータが途中で終わっています"},
        {"the extra pipe group missing", true, row(11, {"1"}) + row(11, {"500.0", "0"}),
         " ﾌｧｲﾙのデータが途中で終わっています"},
        {"52 pipe groups", true, groups52, " ﾌｧｲﾙの鋼管径が51を超えています"},
        {"negative rows", true, row(11, {"0"}) + row(11, {"500.0", "-1"}),
         " ﾌｧｲﾙの2行目の個数が正しくありません"},
        {"count beyond 16 bits", true, row(11, {"40000"}), " ﾌｧｲﾙの1行目の個数が正しくありません"},
        {"52 H-section series", false, series52, " ﾌｧｲﾙのＨ形鋼のシリーズが51を超えています"},
        {"H-section rows missing", false, row(10, {"1", "1"}) + row(10, {"1"}) + row(10, {"H", "1"}),
         " ﾌｧｲﾙのデータが途中で終わっています"},
        {"empty file", false, "", " ﾌｧｲﾙのデータが途中で終わっています"},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.kt ? "Kt_s_jpn.kui" : "Hk_s_jpn.kui", c.bytes);
        // The count and both tables are filled beforehand, so a reader that stores anything before
        // it has accepted the whole file is caught below.
        int16_t n = 9;
        Kt_table kt;
        kt[0].Kt_dia = 1.5;
        Hk_table hk;
        hk[0].Hk_name = "kept";
        std::string error;
        const bool ok = c.kt ? File_io::ReadPileTableKt(path, n, kt, error)
                             : File_io::ReadPileTableHk(path, n, hk, error);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(error, path + c.message) << c.name;
        EXPECT_EQ(n, 9) << c.name;
        EXPECT_EQ(kt[0].Kt_dia, 1.5) << c.name;
        EXPECT_EQ(hk[0].Hk_name, "kept") << c.name;
    }
    int16_t n = 0;
    Kt_table kt;
    Hk_table hk;
    std::string error;
    const std::string missing = dir_.file("none.kui");
    EXPECT_FALSE(File_io::ReadPileTableKt(missing, n, kt, error));
    EXPECT_EQ(error, missing + " ﾌｧｲﾙを開けません");
    EXPECT_FALSE(File_io::ReadPileTableHk(missing, n, hk, error));
    EXPECT_EQ(error, missing + " ﾌｧｲﾙを開けません");
}

TEST_F(PileTables, GradeNameSwitch) {
    struct Case {
        std::string bytes;
        bool ok;
        int16_t flag;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The value ends at a comma,
    // may be quoted and needs no line end. Unlike a catalogue field, text such as "abc" or "1x" is
    // an error, not 0, and so is a value beyond int16_t.
    const Case cases[] = {
        {"0\r\n", true, 0},        {"1\r\n", true, 1},         {"  1 ,x\r\n", true, 1},
        {"\"1\"\r\n", true, 1},    {"2.5\r\n", true, 2},       {"3.5\r\n", true, 4},
        {"1", true, 1},            {"abc\r\n", false, 0},      {"1x\r\n", false, 0},
        {"\r\n", false, 0},        {"", false, 0},             {"99999\r\n", false, 0},
    };
    for (const auto& c : cases) {
        write("Hko_name.dat", c.bytes);
        // No case expects 7, so finding it afterwards shows that a failed read left the flag
        // alone.
        int16_t flag = 7;
        std::string error;
        EXPECT_EQ(File_io::ReadHkoName(dir_.path(), flag, error), c.ok) << c.bytes;
        EXPECT_EQ(flag, c.ok ? c.flag : 7) << c.bytes;
        if (!c.ok) {
            EXPECT_NE(error.find("Hko_name.dat ﾌｧｲﾙ"), std::string::npos) << error;
        }
    }
    // The loop leaves its last file behind; it has to go before the failure to open can be tested.
    std::remove(dir_.file("Hko_name.dat").c_str());
    int16_t flag = 7;
    std::string error;
    // This reader takes the folder and adds the file name itself, as the expected message shows.
    EXPECT_FALSE(File_io::ReadHkoName(dir_.path(), flag, error));
    EXPECT_EQ(error, dir_.path() + "/Hko_name.dat ﾌｧｲﾙを開けません");
}

}  // namespace
