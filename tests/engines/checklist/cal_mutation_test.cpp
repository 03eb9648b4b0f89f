// tqrchk on damaged copies of the calculation input: every run ends with
// exit 0 or with exit 1 and a message; never a signal, a sanitizer report or
// a hang. The mutants are fixed by the seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>
#include <string>

#include "chk_test_util.h"
#include "mutator.h"

namespace {

// The pages of an accepted run hold no NaN or inf.
std::string finite_pages(const tqr::test::ProgramFolder& pf) {
    for (const char* name : {"CHKLIST.TMP", "CW_00CHK.PDT"}) {
        const std::string path = pf.file(name);
        if (tqr::test::exists(path) && tqr::test::has_non_finite(tqr::test::read_bytes(path))) {
            return std::string(name) + " holds a non-finite number";
        }
    }
    return "";
}

// The first line holding label, its first value replaced.
std::string first_value(const std::string& bytes, const std::string& label, const std::string& value) {
    const std::size_t at = bytes.find(label);
    if (at == std::string::npos) return bytes;
    const std::size_t start = bytes.rfind('\n', at) + 1;
    std::size_t p = start;
    while (bytes[p] == ' ') ++p;
    std::size_t e = p;
    while (bytes[e] != ' ') ++e;
    return bytes.substr(0, p) + value + bytes.substr(e);
}

// A damaged number or a code outside its codes stops the check list with the
// line and the value; read the atoi way, "0x1F" was 0 and "1e" was 1.
TEST(TqrchkBadInput, DamagedValuesStopNamingTheLine) {
    const std::string good = chk_test::cal_bytes(Default_input());
    const struct {
        const char* label;
        const char* value;
    } cases[] = {
        {"$波圧公式", "0x1F"}, {"$波圧公式", "9"},   {"$波圧公式", "1e"},  {"$鋼管本数", "1.0"},
        {"$上部工天端", "abc"}, {"$上部工天端", "nan"}, {"$地盤高", "1e400"},
        {"$耐用年数", "-50"},
    };
    for (const auto& c : cases) {
        chk_test::ChkFolder f;
        const std::string bad = first_value(good, c.label, c.value);
        ASSERT_NE(bad, good) << c.label;
        f.put("DMV_WIN.CAL", bad);
        const auto r = f.run();
        EXPECT_EQ(r.exit_code, 1) << c.label << " " << c.value;
        EXPECT_NE(r.err.find(tqr::test::u8s(u8"報告書作成用ファイル(DMV_WIN.CAL)の ")), std::string::npos) << r.err;
        EXPECT_FALSE(f.has("CW_00CHK.PDT")) << c.label;
    }
}

// 200 mutants in slices of 25, each its own test, so that they run side by
// side and each stays short.
class CalMutants : public testing::TestWithParam<int> {};
TEST_P(CalMutants, TqrchkOnTheCalculationInput) {
    chk_test::ChkFolder f;
    const std::string good = chk_test::cal_bytes(Default_input());
    f.put("DMV_WIN.CAL", good);
    const auto all = tqr::test::mutate(good, 200, 1);
    const std::size_t from = std::min(all.size(), static_cast<std::size_t>(GetParam()) * 25);
    const std::vector<tqr::test::Mutant> part(all.begin() + from, all.begin() + std::min(all.size(), from + 25));
    const auto t = tqr::test::run_mutants(f.folder, "tqrchk", {}, "DMV_WIN.CAL", part, finite_pages);
    std::cout << tqr::test::tally_line("tqrchk DMV_WIN.CAL slice " + std::to_string(GetParam()), t) << "\n";
    std::string failures;
    for (std::size_t i = 0; i < t.failures.size() && i < 20; ++i) failures += t.failures[i] + "\n";
    EXPECT_TRUE(t.failures.empty()) << failures;
    EXPECT_EQ(t.runs, t.clean_errors + t.exit0);
}
INSTANTIATE_TEST_SUITE_P(ReaderMutation, CalMutants, testing::Range(0, 8));

}  // namespace
