// Steel catalogues: the engine readers, the lookups and the ground-table line
// reader, on small catalogues written into a fresh program folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "cwdk.h"
#include "fatal_text.h"
#include "test_support.h"

namespace {

// Runs each test inside a fresh temporary folder, as the engine runs in its
// program folder.
class InFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    void write(const std::string& name, const std::string& bytes) {
        tqr::test::write_bytes(dir_.file(name), bytes);
    }

    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

// Two diameters for the engine and the further group that only the front end
// reads; a "$" line is skipped by the engine.
const char* const kKt =
    "          2\r\n"
    "$ 鋼管杭\r\n"
    "      800.0          2\r\n"
    "        9.0    223.651   174200.0    4355.00     27.908\r\n"
    "       12.0    297.067   229000.0    5725.00     27.765\r\n"
    "     1000.0          1\r\n"
    "       12.0    372.467   454541.0    9090.82     34.934\r\n"
    "     1200.0          1\r\n"
    "       14.0    521.620   917000.0   15283.33     41.928\r\n";

using KtKui = InFolder;

TEST_F(KtKui, ReadsTheCountedGroupsAndFindsPipes) {
    write("KT_S_JPN.KUI", kKt);  // names match without regard to case
    kt_kui t;
    read_kt_kui(t);
    ASSERT_EQ(t.n, 2);
    EXPECT_EQ(t.dia[0], 800.0);
    EXPECT_EQ(t.dia[1], 1000.0);
    EXPECT_EQ(t.cnt[0], 2);
    EXPECT_EQ(t.col1[0][1], 12.0);
    EXPECT_EQ(t.col2[0][1], 297.067);
    EXPECT_EQ(t.col3[1][0], 454541.0);
    EXPECT_EQ(t.col5[1][0], 34.934);

    EXPECT_EQ(srch_kt(t, 0.8, 0.012), 0);
    EXPECT_EQ(t.i_dia, 0);
    EXPECT_EQ(t.i_t, 1);
    EXPECT_EQ(srch_kt(t, 1.0, 0.012), 0);
    EXPECT_EQ(t.i_dia, 1);
    EXPECT_EQ(t.i_t, 0);
    // 1000 x 0.8001 = 800.1 differs from 800.0 by 0.1.
    EXPECT_EQ(srch_kt(t, 0.8001, 0.012), -1);
    EXPECT_EQ(t.i_dia, 2);
    // The diameter is there, the thickness is not: one past its rows.
    EXPECT_EQ(srch_kt(t, 0.8, 0.011), -1);
    EXPECT_EQ(t.i_dia, 0);
    EXPECT_EQ(t.i_t, 2);
    // The further group is the front end's only.
    EXPECT_EQ(srch_kt(t, 1.2, 0.014), -1);
}

TEST_F(KtKui, BadFilesStopNamingTheFile) {
    kt_kui t;
    EXPECT_EXIT(read_kt_kui(t), testing::ExitedWithCode(1),
                fatal(u8"ファイル[Kt_s_jpn.kui]がオープンできません (read_kt_kui)"));
    // Three rows announced, two present: never read as a repeated last line.
    write("Kt_s_jpn.kui", "1\r\n800.0 3\r\n9.0 1 2 3 4\r\n12.0 1 2 3 4\r\n");
    EXPECT_EXIT(read_kt_kui(t), testing::ExitedWithCode(1),
                fatal(u8"ファイル[Kt_s_jpn.kui]のデータが途中で終わっています (read_kt_kui)"));
    // The file ends in "$" lines.
    write("Kt_s_jpn.kui", "2\r\n800.0 1\r\n9.0 1 2 3 4\r\n$ end\r\n");
    EXPECT_EXIT(read_kt_kui(t), testing::ExitedWithCode(1),
                fatal(u8"ファイル[Kt_s_jpn.kui]のデータが途中で終わっています (read_kt_kui)"));
    write("Kt_s_jpn.kui", "1\r\n800.0 -2\r\n");
    EXPECT_EXIT(read_kt_kui(t), testing::ExitedWithCode(1),
                fatal(u8"ファイル[Kt_s_jpn.kui]の個数が正しくありません (read_kt_kui)"));
    // A huge count is a short file, not a huge allocation.
    write("Kt_s_jpn.kui", "2000000000\r\n");
    EXPECT_EXIT(read_kt_kui(t), testing::ExitedWithCode(1),
                fatal(u8"ファイル[Kt_s_jpn.kui]のデータが途中で終わっています (read_kt_kui)"));
}

// The pipe by the screen fields the user chose it with, and its row.
TEST(KtNotFound, NamesDiameterAndThickness) {
    EXPECT_EXIT(kt_not_found(1, 2, 0.8001, 0.012), testing::ExitedWithCode(1),
                fatal(u8"杭寸法「外径 (mm)」「厚さ (mm)」(後杭) の 外径 800.1 mm・板厚 12.0 mm の鋼管は鋼管杭の規格表[Kt_s_jpn.kui]に"
                      u8"ありません。規格表にある外径と厚さを選ぶか、「カタログ値を用いる」を外して下さい（基本条件－条件その１「鋼管種類」：鋼管杭）"));
}

// Two groups: two series, then one; the same size 300 x 300 x 10 x 15 in the
// first and the third series. Names as read, quotes included.
const char* const kHk =
    "         2         3\r\n"
    "         2\r\n"
    "     H-300         2\r\n"
    "     294.0     302.0      12.0      12.0      18.0   106.330   16900.0    5520.0   1150.00    365.00    12.600     7.200\r\n"
    "     300.0     300.0      10.0      15.0      18.0   117.000   19900.0    6750.0   1330.00    450.00    13.000     7.600\r\n"
    "     H-350         1\r\n"
    "     350.0     350.0      12.0      19.0      20.0   171.440   39800.0   13600.0   2280.00    776.00    15.200     8.900\r\n"
    "         1\r\n"
    "'HP 300'         1\r\n"
    "     300.0     300.0      10.0      15.0       0.0     1.000       2.0       3.0      4.00      5.00     6.000     7.000\r\n";

using HkKui = InFolder;

TEST_F(HkKui, ReadsSeriesAcrossGroupsAndFindsTheFirstMatch) {
    write("Hk_s_jpn.kui", kHk);
    hk_kui t;
    read_hk_kui(t);
    ASSERT_EQ(t.N, 3);
    EXPECT_EQ(t.name[0], "H-300");
    EXPECT_EQ(t.name[1], "H-350");
    EXPECT_EQ(t.name[2], "'HP 300'");  // a quoted name keeps its quotes and blank
    EXPECT_EQ(t.cnt[0], 2);
    EXPECT_EQ(t.H[0][1], 300.0);
    EXPECT_EQ(t.tf[1][0], 19.0);
    EXPECT_EQ(t.a[0][0], 106.33);  // the fifth value (18.0) is skipped
    EXPECT_EQ(t.i_x[0][1], 19900.0);
    EXPECT_EQ(t.i_y[0][1], 6750.0);
    EXPECT_EQ(t.z_x[1][0], 2280.0);
    EXPECT_EQ(t.z_y[1][0], 776.0);
    EXPECT_EQ(t.r_x[1][0], 15.2);
    EXPECT_EQ(t.r_y[1][0], 8.9);

    EXPECT_EQ(srch_hk(t, 0.3, 0.3, 0.01, 0.015), 0);  // in series 0 and 2: the first wins
    EXPECT_EQ(t.i_ser, 0);
    EXPECT_EQ(t.i_size, 1);
    EXPECT_EQ(srch_hk(t, 0.35, 0.35, 0.012, 0.019), 0);
    EXPECT_EQ(t.i_ser, 1);
    EXPECT_EQ(t.i_size, 0);
    EXPECT_EQ(srch_hk(t, 0.3, 0.3, 0.01, 0.016), -1);
    EXPECT_EQ(t.i_ser, -1);
    EXPECT_EQ(t.i_size, -1);

    // The check list passes millimetres and takes the series index.
    EXPECT_EQ(srch_hk_mm(t, 350.0, 350.0, 12.0, 19.0), 1);
    EXPECT_EQ(srch_hk_mm(t, 300.0, 300.0, 10.0, 15.0), 0);
    EXPECT_EQ(t.i_size, 1);
    EXPECT_EQ(srch_hk_mm(t, 0.3, 0.3, 0.01, 0.015), -1);  // metres are not scaled here
    EXPECT_EQ(srch_hk_mm(t, 400.0, 400.0, 13.0, 21.0), -1);
}

TEST_F(HkKui, BadFilesStopNamingTheFile) {
    hk_kui t;
    EXPECT_EXIT(read_hk_kui(t), testing::ExitedWithCode(1),
                fatal(u8"ファイル[Hk_s_jpn.kui]がオープンできません (read_hk_kui)"));
    write("Hk_s_jpn.kui", "1 1\r\n1\r\nH-300 2\r\n300 300 10 15 0 1 2 3 4 5 6 7\r\n");
    EXPECT_EXIT(read_hk_kui(t), testing::ExitedWithCode(1),
                fatal(u8"ファイル[Hk_s_jpn.kui]のデータが途中で終わっています (read_hk_kui)"));
    write("Hk_s_jpn.kui", "1 1\r\n2\r\nA 0\r\nB 0\r\n");
    EXPECT_EXIT(read_hk_kui(t), testing::ExitedWithCode(1),
                fatal(u8"ファイル[Hk_s_jpn.kui]のシリーズ数が合計を超えています (read_hk_kui)"));
}

TEST_F(HkKui, SeriesTheGroupsDoNotHoldStayEmpty) {
    write("Hk_s_jpn.kui", "1 3\r\n1\r\nH-300 1\r\n300 300 10 15 0 1 2 3 4 5 6 7\r\n");
    hk_kui t;
    read_hk_kui(t);
    ASSERT_EQ(t.N, 3);
    EXPECT_EQ(t.cnt[1], 0);
    EXPECT_EQ(t.cnt[2], 0);
    EXPECT_EQ(srch_hk_mm(t, 300, 300, 10, 15), 0);
}

TEST(HkNotFound, NamesTheDimensions) {
    EXPECT_EXIT(hk_not_found(0, 1, 0.3, 0.3, 0.01, 0.016), testing::ExitedWithCode(1),
                fatal(u8"杭寸法「Ｈ形鋼の寸法 (mm)」 の H300.0×B300.0×tw10.0×tf16.0 のＨ形鋼はＨ形鋼杭の規格表[Hk_s_jpn.kui]に"
                      u8"ありません。規格表にある寸法を選ぶか、「カタログ値を用いる」を外して下さい（基本条件－条件その１「鋼管種類」：Ｈ形鋼杭）"));
}

// get_mst_line over a file of the given bytes: the result of every call.
struct MstLine {
    int result;
    char fields[4][MST_FIELD_LEN];
    char texts[2][MST_TEXT_LEN];
};

class GetMstLine : public InFolder {
protected:
    // Reads `calls` lines of the file; the slots start as "old" so that
    // untouched slots show.
    std::vector<MstLine> read(const std::string& bytes, int calls) {
        write("T.MST", bytes);
        FILE* fp = eng_fopen("T.MST", "rt");
        EXPECT_NE(fp, nullptr);
        std::vector<MstLine> out;
        MstLine m;
        for (auto& f : m.fields) std::strcpy(f, "old");
        for (auto& t : m.texts) std::strcpy(t, "old");
        for (int i = 0; i < calls; ++i) {
            m.result = get_mst_line(fp, m.fields, 4, m.texts, 2);
            out.push_back(m);
        }
        std::fclose(fp);
        return out;
    }
};

TEST_F(GetMstLine, FieldsTextsCommentsAndTheEnd) {
    auto r = read("1.5,20,300\r\n"
                  "#,comment\r\n"
                  "7,\"a, b\",8\r\n"
                  "\"say \"\"hi\"\"\",9\r\n"
                  "12345678901,,x\r\n"
                  "last",
                  6);
    EXPECT_EQ(r[0].result, 0);
    EXPECT_STREQ(r[0].fields[0], "1.5");
    EXPECT_STREQ(r[0].fields[1], "20");
    EXPECT_STREQ(r[0].fields[2], "300");
    EXPECT_STREQ(r[0].fields[3], "old");  // not on the line: kept
    EXPECT_STREQ(r[0].texts[0], "old");

    EXPECT_EQ(r[1].result, 1);
    EXPECT_STREQ(r[1].fields[1], "20");  // a comment changes nothing

    EXPECT_EQ(r[2].result, 0);  // two fields and one text
    EXPECT_STREQ(r[2].fields[0], "7");
    EXPECT_STREQ(r[2].fields[1], "8");
    EXPECT_STREQ(r[2].texts[0], "a, b");
    EXPECT_STREQ(r[2].fields[2], "300");

    EXPECT_EQ(r[3].result, 0);  // doubled quotes give one; the text is no field
    EXPECT_STREQ(r[3].texts[0], "say \"hi\"");
    EXPECT_STREQ(r[3].fields[0], "9");

    EXPECT_EQ(r[4].result, 0);  // ten characters at most; an empty field
    EXPECT_STREQ(r[4].fields[0], "1234567890");
    EXPECT_STREQ(r[4].fields[1], "");
    EXPECT_STREQ(r[4].fields[2], "x");

    EXPECT_EQ(r[5].result, -1);  // the last line without a line feed is the end
    EXPECT_STREQ(r[5].fields[0], "1234567890");
}

TEST_F(GetMstLine, MoreFieldsOrTextsThanSlotsAndDoubleByteText) {
    auto r = read("1,2,3,4,5,6,7,8\r\n\"a\",\"b\",\"c\",\"d\",1\r\n\"表題\",ｱ表\r\n", 4);
    EXPECT_EQ(r[0].result, 0);
    EXPECT_STREQ(r[0].fields[3], "4");  // the rest has no slot and is dropped
    EXPECT_EQ(r[1].result, 0);
    EXPECT_STREQ(r[1].texts[0], "a");
    EXPECT_STREQ(r[1].texts[1], "b");
    EXPECT_STREQ(r[1].fields[0], "1");
    EXPECT_EQ(r[2].result, 0);
    EXPECT_STREQ(r[2].texts[0], "表題");
    EXPECT_STREQ(r[2].fields[0], "ｱ表");
    EXPECT_EQ(r[3].result, -1);
}

}  // namespace
