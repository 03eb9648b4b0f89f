// tqrcal on damaged calculation inputs: a code outside its codes, a number
// that is not a plain finite number and a value beyond its type stop the run
// with a message naming the line and the value; nothing runs on to a result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_input_util.h"
#include "loads_util.h"

namespace {

using calc_test::cal_bytes;
using calc_test::join_lines;
using calc_test::run_tqrcal;
using calc_test::split_lines;

// The calculation input of a sample document, as the calculation run writes it.
std::string sample_cal(const char* name) { return cal_bytes(loads_test::sample(name)); }

// Replaces field k (from 0) of the first line that contains label; the other
// fields and the label stay.
std::string set_field(const std::string& bytes, const std::string& label, int k, const std::string& value) {
    auto lines = split_lines(bytes);
    for (auto& l : lines) {
        if (l.find(label) == std::string::npos) continue;
        const std::size_t tail = l.find('$');
        std::string head = l.substr(0, tail);
        std::vector<std::string> tok;
        std::size_t p = 0;
        while (p < head.size()) {
            while (p < head.size() && head[p] == ' ') ++p;
            std::size_t e = head.find(' ', p);
            if (e == std::string::npos) e = head.size();
            if (e > p) tok.push_back(head.substr(p, e - p));
            p = e;
        }
        EXPECT_LT(k, static_cast<int>(tok.size())) << "field " << k;
        if (k >= static_cast<int>(tok.size())) return bytes;
        tok[k] = value;
        std::string out;
        for (const auto& t : tok) out += "  " + t;
        l = out + "    " + (tail == std::string::npos ? "" : l.substr(tail));
        return join_lines(lines);
    }
    ADD_FAILURE() << "no line with the label";
    return bytes;
}

// The line that follows the first line equal to heading, field k replaced.
std::string set_after(const std::string& bytes, const std::string& heading, int k, const std::string& value) {
    auto lines = split_lines(bytes);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != heading) continue;
        lines[i + 1] = "#MARK# " + lines[i + 1];
        return set_field(join_lines(lines), "#MARK#", k + 1, value);
    }
    ADD_FAILURE() << "no heading";
    return bytes;
}

// Drops the "#MARK#" token set_after put in.
std::string unmark(std::string bytes) {
    const std::size_t p = bytes.find("#MARK#");
    if (p != std::string::npos) bytes.erase(p, 6);
    return bytes;
}

void expect_refused(const std::string& bytes, const std::string& what, const std::string& part) {
    auto run = run_tqrcal(bytes);
    EXPECT_EQ(run.exit_code, 1) << what << "\n" << run.err;
    EXPECT_NE(run.err.find("error\n"), std::string::npos) << what;
    EXPECT_NE(run.err.find(part), std::string::npos) << what << "\n" << run.err;
}

// A wave-pressure formula outside 1..3 used to reach a null load record.
TEST(TqrcalBadInput, WaveFormulaOutsideItsCodesStops) {
    const std::string good = sample_cal("HSECTION.pxn");
    for (const char* v : {"0", "-1", "4", "9"}) {
        expect_refused(set_field(good, "$波圧公式", 0, v), v, tqr::test::u8s(u8"波圧式"));
    }
}

// A pile kind of 2 used to index the catalogue switches out of bounds.
TEST(TqrcalBadInput, PileKindTwoStops) {
    expect_refused(set_field(sample_cal("HSECTION.pxn"), "$設計構造物", 1, "2"), "pile kind 2",
                   tqr::test::u8s(u8"杭の種類"));
}

struct CodeCase {
    const char* label;  // a label of the line in the calculation input
    int field;
    const char* value;
    const char8_t* named;  // what the message names
};

// Each option code outside its codes, and negative years, stop the run
// instead of completing with other results.
TEST(TqrcalBadInput, OptionCodesOutsideTheirCodesStop) {
    const CodeCase cases[] = {
        {"$設計構造物", 0, "9", u8"設計構造物"},
        {"$設計基準", 0, "-1", u8"設計基準"},
        {"$波圧作用範囲", 0, "9", u8"波圧の作用範囲"},
        {"$鋼管矢板の計算方法", 0, "9", u8"計算方法"},
        {"$検討SW", 1, "9", u8"検討ケース"},
        {"$砕波影響", 2, "-1", u8"砕波の影響"},
        {"$波長SW", 0, "9", u8"波長の計算"},
        {"$引き波SW", 3, "9", u8"引き波の検討"},
        {"$揚圧力SW", 0, "-1", u8"揚圧力"},
        {"$ｶｰﾃﾝｳｵｰﾙ内の腐食", 0, "9", u8"カーテン版内部の腐食"},
        {"$タイプ 1:比率", 0, "9", u8"カーテン版の形状"},
        {"$杭頭部の水平カット", 0, "-1", u8"杭頭の水平カット"},
        {"$応力照査", 0, "9", u8"応力度の照査"},
        {"$カタログ値の使用", 0, "9", u8"カタログ値の使用"},
        {"$杭タイプ  1:SKK400", 0, "9", u8"鋼種"},
        {"$打設工法", 0, "9", u8"施工方法"},
        {"$杭周面に働く最大周面摩擦力度の推定", 0, "-1", u8"最大周面摩擦力度の推定"},
        {"$断面変化位置", 0, "9", u8"断面変化位置"},
        {"$設計手法", 0, "-1", u8"設計法"},
        {"$耐用年数", 0, "-1", u8"耐用年数"},
        {"$電気防食有効年数", 0, "-5", u8"電気防食有効年数"},
    };
    const std::string good = sample_cal("SAMPLE.pxn");
    for (const auto& c : cases) {
        expect_refused(set_field(good, c.label, c.field, c.value), c.label, tqr::test::u8s(c.named));
    }
}

// A damaged number is an error, never 0 or the field's previous value.
TEST(TqrcalBadInput, DamagedNumbersStopNamingTheLineAndValue) {
    const std::string good = sample_cal("SAMPLE.pxn");
    for (const char* v : {"abc", "NaN", "nan", "inf", "-inf", "1e400", "0x1F", "1e", "1.5x", "\x81"}) {
        const std::string bytes = unmark(set_after(good, "$ 標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh or E0", 0, v));
        expect_refused(bytes, v, tqr::test::u8s(u8"の 1 番目の値が正しくありません"));
    }
    // An integer field read the atoi way took "0x1F" as 0 and "1e" as 1.
    for (const char* v : {"0x1F", "1e", "1.0", "2147483648"}) {
        expect_refused(set_field(good, "$鋼管本数", 0, v), v, tqr::test::u8s(u8"値が正しくありません"));
    }
}

// The soil type used to overflow when 1 was taken from it.
TEST(TqrcalBadInput, SoilTypeBeyondTheIntRangeStops) {
    const std::string good = sample_cal("SAMPLE.pxn");
    const std::string heading = "$ 標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh or E0";
    for (const char* v : {"-2147483649", "-2147483648", "0", "6"}) {
        expect_refused(unmark(set_after(good, heading, 3, v)), v, tqr::test::u8s(u8"値"));
    }
}

// The message names the line of the file (headings counted) and the field.
TEST(TqrcalBadInput, MessageNamesLineAndField) {
    const std::string good = sample_cal("SAMPLE.pxn");
    auto lines = split_lines(good);
    int lno = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("$波圧公式") != std::string::npos) lno = static_cast<int>(i) + 1;
    }
    ASSERT_GT(lno, 0);
    auto run = run_tqrcal(set_field(good, "$波圧公式", 0, "7"));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(tqr::test::u8s(u8"計算データ(DMV_WIN.CAL)の ") + std::to_string(lno) +
                           tqr::test::u8s(u8" 行目（データ番号 6）の 1 番目の値 波圧式")),
              std::string::npos)
        << run.err;
}

}  // namespace
