// Result files cut inside their last line, and values beyond the bound of
// their kind: the readers stop naming the file (and the line and field),
// where they used to read the shorter or the huge number as good.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "kernel/report_test_util.h"
#include "read_kuinkr.h"
#include "report.h"
#include "sik_fixture.h"

namespace {

using report_test::InFolder;
using tqr::test::u8s;

int line_count(const std::string& bytes) { return static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')); }

// The bytes with the n-th (from 1) value of line `line` (from 1) replaced.
std::string with_value(const std::string& bytes, int line, int n, const std::string& value) {
    size_t b = 0;
    for (int l = 1; l < line; ++l) b = bytes.find('\n', b) + 1;
    size_t p = b;
    for (int k = 1;; ++k) {
        p = bytes.find_first_not_of(' ', p);
        const size_t e = bytes.find_first_of(" \r\n", p);
        if (k == n) return bytes.substr(0, p) + value + bytes.substr(e);
        p = e;
    }
}

// Every writer of the calculation ends its last line: a file whose last
// line has no end was cut, and the number it ends with may be short
// ("4861119.109011" cut to "486" printed 486.000 on the rigid-body page).
TEST(ResultFileCut, ALastLineWithoutItsEndStopsTheRun) {
    const std::string kuinkr =
        "10.000000 1.500000 2.800000 24500000.000000 250000.000000 3.000000 61.250000 1.330000\r\n"
        "1.000000 2.000000 3.000000\r\n4.000000 5.000000 6.000000\r\n7.000000 8.000000 4861119.109011\r\n";
    struct Case {
        const char* file;
        std::string good;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"KUINKR.DAT", kuinkr, [] { read_kuinkr(); }},
        {"CWALL.SIK", sik_test::cwall_sik(),
         [] {
             Report rp;
             read_cwall_sik(rp);
         }},
        {"CWALL2.SIK", sik_test::cwall2_sik(),
         [] {
             Report rp;
             read_cwall_sik(rp);
             read_cwall2_sik(rp);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        InFolder dir;
        dir.put("CWALL.SIK", sik_test::cwall_sik());  // read before the second result file
        dir.put(c.file, c.good);
        c.read();  // the whole file is read
        const std::string cut_message = u8s(u8"報告書作成用ファイル\\(") + c.file +
                                        u8s(u8"\\)が途中で終わっています。") + std::to_string(line_count(c.good)) +
                                        u8s(u8" 行目に行の終わりがありません。");
        // The last line without its end, whether the reader uses it or not.
        dir.put(c.file, c.good.substr(0, c.good.size() - 2));
        EXPECT_EXIT(c.read(), ::testing::ExitedWithCode(1), cut_message);
    }
    // The reproducer: the last coefficient cut to "486".
    InFolder dir;
    dir.put("KUINKR.DAT", kuinkr.substr(0, kuinkr.rfind("4861119") + 3));
    EXPECT_EXIT(read_kuinkr(), ::testing::ExitedWithCode(1),
                u8s(u8"報告書作成用ファイル\\(KUINKR\\.DAT\\)が途中で終わっています。4 行目に行の終わりがありません。"));
}

// No calculation writes a level beyond 10 km or any value beyond 1e12
// (rep_kernel.h); read as good, such values hung the figure loops over
// levels and overflowed the sheet coordinates.
TEST(ResultFileBounds, ValuesNoCalculationWritesStopTheRun) {
    struct Case {
        int line, field;
        const char* value;
        const char8_t* bound;
    };
    // Line 5 is the levels line (jbu_taka, cw_kabu, mound, -, jiban,
    // dosit_ten); line 2 the first settings line (kijun_sw, kh_chiiki, ...).
    const Case cases[] = {
        {5, 2, "-1e9", u8"（絶対値 10000 以下）。"},
        {5, 2, "1e308", u8"（絶対値 10000 以下）。"},
        {5, 5, "-10000.5", u8"（絶対値 10000 以下）。"},
        {2, 2, "1e20", u8"（絶対値 1e\\+12 以下）。"},
        {2, 5, "-1e308", u8"（絶対値 1e\\+12 以下）。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        InFolder dir;
        dir.put("CWALL.SIK", with_value(sik_test::cwall_sik(), c.line, c.field, c.value));
        Report rp;
        EXPECT_EXIT(read_cwall_sik(rp), ::testing::ExitedWithCode(1),
                    u8s(u8"報告書作成用ファイル\\(CWALL\\.SIK\\)の ") + std::to_string(c.line) + u8s(u8" 行目の ") +
                        std::to_string(c.field) + u8s(u8" 番目の値 \"") + c.value + u8s(u8"\" が範囲外です") +
                        u8s(c.bound));
    }
    // At the bounds the values are read.
    InFolder dir;
    dir.put("CWALL.SIK", with_value(with_value(sik_test::cwall_sik(), 5, 2, "-10000"), 2, 2, "1e12"));
    Report rp;
    read_cwall_sik(rp);
    EXPECT_DOUBLE_EQ(rp.gaibu.cw_kabu, -10000.0);
    EXPECT_DOUBLE_EQ(rp.gaibu.kh_chiiki, 1e12);
}

}  // namespace
