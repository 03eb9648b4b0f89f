// The mutator must give every reader the same damaged inputs on every run
// (a failure must be reproducible), and the non-finite scan must catch what
// printf writes for NaN and inf without tripping on ordinary words.
#include <gtest/gtest.h>

#include <set>

#include "mutator.h"

using namespace tqr::test;

namespace {
const std::string kGood = "TITLE line\r\n1 2 3\r\n  12.500   -3.25  7\r\n0.000 1e-3\r\nend\r\n";
}

TEST(Mutator, SameSeedSameMutantsOtherSeedOthers) {
    const auto a = mutate(kGood, 200, 7), b = mutate(kGood, 200, 7), c = mutate(kGood, 200, 8);
    ASSERT_EQ(a.size(), 200u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].bytes, b[i].bytes);
        EXPECT_EQ(a[i].what, b[i].what);
    }
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ += a[i].bytes != c[i].bytes;
    EXPECT_GT(differ, 100);
}

TEST(Mutator, CoversEveryKindOfDamage) {
    std::set<std::string> kinds;
    bool nan = false, overflow = false, long_line = false, empty = false;
    for (const auto& m : mutate(kGood, 300)) {
        for (const char* k : {"number", "truncated", "flipped", "deleted", "duplicated", "swapped", "5000-byte",
                              "CP932", "count"})
            if (m.what.find(k) != std::string::npos) kinds.insert(k);
        nan |= m.bytes.find("nan") != std::string::npos;
        overflow |= m.bytes.find("1e400") != std::string::npos;
        long_line |= m.bytes.size() > 5000;
        empty |= m.bytes.empty();
    }
    EXPECT_EQ(kinds.size(), 9u);
    EXPECT_TRUE(nan && overflow && long_line && empty);
}

TEST(Mutator, NonFiniteScan) {
    const struct {
        const char* text;
        bool non_finite;
    } cases[] = {
        {"1.000 2.500\r\n", false},       {"  -nan  3.0\r\n", true},   {"inf", true},
        {"x = -inf;", true},              {"NaN", true},               {"1.#INF", true},
        {"Infinity", true},               {"information nano", false}, {"上部工 infill", false},
    };
    for (const auto& c : cases) EXPECT_EQ(has_non_finite(c.text), c.non_finite) << c.text;
}

// Five huge values in every kind of number field; a record repeated under
// the same label with as many values is one kind. The cut file ends inside
// its last number or just after it, never with a line end.
TEST(Mutator, HugeValuesAndCutLastNumber) {
    const std::string good = "$ head\r\n1 2.5\r\n$ rows\r\n3 4.0\r\n5 6.0\r\n7\r\n";
    const auto huge = huge_value_mutants(good);
    // Kinds: two under "head", two under "rows" (the second row repeats the
    // first), one single value under "rows": 5 kinds x 5 values.
    ASSERT_EQ(huge.size(), 25u);
    EXPECT_EQ(huge[0].bytes, "$ head\r\n1e308 2.5\r\n$ rows\r\n3 4.0\r\n5 6.0\r\n7\r\n");
    EXPECT_EQ(huge[4].bytes, "$ head\r\n1e9 2.5\r\n$ rows\r\n3 4.0\r\n5 6.0\r\n7\r\n");
    EXPECT_EQ(huge[24].bytes, "$ head\r\n1 2.5\r\n$ rows\r\n3 4.0\r\n5 6.0\r\n1e9\r\n");
    const auto cut = cut_last_number_mutants("1 2\r\n3 4.25\r\n");
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_EQ(cut[0].bytes, "1 2\r\n3 4");
    EXPECT_EQ(cut[2].bytes, "1 2\r\n3 4.2");
    EXPECT_EQ(cut[3].bytes, "1 2\r\n3 4.25");
    EXPECT_TRUE(cut_last_number_mutants("no numbers\r\n").empty());
}
