// The allocation helper, the allocators' failure texts and sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cwdk.h"
#include "fatal_text.h"

namespace {

// Checks the allocation helper and the functions built on it, from sizes and zero filling to the
// message and exit code when a count is impossible. The failing calls run in death tests, which
// expect exit code 1 and match the text. Those texts are also compared as constants, so a wording
// change shows without forcing a failure.
TEST(MalArray, SizesAndZeroesReplacingEarlierContents) {
    std::vector<double> x(3, 7.0);
    // Growing from three entries of 7.0 to 30 would leave the old values in front if the helper
    // merely resized.
    mal_array(x, 30, mal_text::mal_zhy);
    ASSERT_EQ(x.size(), 30u);
    for (double v : x) EXPECT_EQ(v, 0.0);
    std::vector<int> p;
    mal_array(p, 0, mal_text::mal_poi);
    EXPECT_TRUE(p.empty());
}

TEST(MalArrayDeathTest, ImpossibleCountsStopWithTheAllocatorsText) {
    // Each EXPECT_EXIT runs its call in a child process, so this vector is still empty for the
    // second one.
    std::vector<double> x;
    EXPECT_EXIT(mal_array(x, -1, mal_text::mlkuielm), testing::ExitedWithCode(1),
                fatal(u8"p_dblのエリアを確保できません"));
    // Beyond what a vector can address: the length check, not the allocator.
    EXPECT_EXIT(mal_array(x, 1LL << 61, mal_text::mltstbel), testing::ExitedWithCode(1),
                fatal(u8"tstb_elmのエリアを確保できません"));
}

TEST(MalText, EveryAllocatorsTextByteForByte) {
    struct Case {
        const char* got;
        const char8_t* want;
    };
    const Case cases[] = {
        {mal_text::mal_poi, u8"p_int のエリアを確保できません"},
        {mal_text::mal_zhy, u8"p_dbl のエリアを確保できません"},
        {mal_text::mlkajyu, u8"p_dbl のエリアを確保できません"},
        {mal_text::mal_tskj_sw, u8"突出部の荷重用のエリア(sw)を確保できません"},
        {mal_text::mal_tskj_x, u8"突出部の荷重用のエリア(x)を確保できません"},
        {mal_text::mal_tskj_q, u8"突出部の荷重用のエリア(q)を確保できません"},
        {mal_text::mlkacase_dbl, u8"p_dbl のエリアを確保できません"},
        {mal_text::mlkacase_int, u8"p_int のエリアを確保できません"},
        {mal_text::mlkacase_vhm, u8"vhm のエリアを確保できません"},
        {mal_text::mlkttwm_poi, u8"kt_twmのエリア(poi)を確保できません"},
        {mal_text::mlkttwm_x, u8"kt_twmのエリア(x)を確保できません"},
        {mal_text::mlkttwm_hen, u8"kt_twmのエリア(hen)を確保できません"},
        {mal_text::mlkuielm, u8"p_dblのエリアを確保できません"},
        {mal_text::mltstbel, u8"tstb_elmのエリアを確保できません"},
    };
    // The constants hold CP932 and are converted to UTF-8 before comparing; the blank after p_dbl
    // counts, since mlkuielm's text lacks it.
    for (const auto& c : cases) {
        EXPECT_EQ(tqr::text::cp932_to_utf8_lossy(c.got), tqr::test::u8s(c.want));
    }
}

TEST(AllocatorSizes, LoadListAndSubElementTable) {
    EXPECT_EQ(mal_tskj_size(0), 0);
    EXPECT_EQ(mal_tskj_size(-2), 0);
    EXPECT_EQ(mal_tskj_size(3), 8);
    EXPECT_EQ(mltstbel_size(10, 4.7), 15);  // arrays of 16 entries
    EXPECT_EQ(mltstbel_size(0, 0.0), 1);
}

TEST(Mlkttwm, AttachesThreeArraysAndKeepsTheCounts) {
    kt_twm r;
    // Both counts differ from the 24 passed below, so overwriting either would show.
    r.n = 4;
    r.n_poi = 9;
    mlkttwm(r, 24);
    EXPECT_EQ(r.poi.size(), 24u);
    EXPECT_EQ(r.x.size(), 26u);
    // 78 is three times the 26 entries of x.
    EXPECT_EQ(r.hen.size(), 78u);
    EXPECT_EQ(r.n, 4);
    EXPECT_EQ(r.n_poi, 9);
}

TEST(MlkttwmDeathTest, ImpossibleCountStopsNamingTheFirstArray) {
    kt_twm r;
    EXPECT_EXIT(mlkttwm(r, -5), testing::ExitedWithCode(1),
                fatal(u8"kt_twmのエリア(poi)を確保できません"));
}

TEST(FreeKaj2, ReleasesBothArrays) {
    std::vector<int> sw(8, 1);
    std::vector<double> x(16, 2.0);
    free_kaj2(sw, x);
    EXPECT_TRUE(sw.empty());
    EXPECT_TRUE(x.empty());
    // Capacity is checked because clear() alone would empty the vector yet keep its memory.
    EXPECT_EQ(x.capacity(), 0u);
}

}  // namespace
