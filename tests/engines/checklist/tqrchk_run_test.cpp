// tqrchk as a program: the inputs it needs and what it says when one is
// missing, ends early, holds more than the pages can show, or is garbage.
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "chk_test_util.h"

namespace {

using chk_test::ChkFolder;
using tqr::test::u8s;

std::string fatal(const char8_t* text) { return "error\n" + u8s(text) + "\n"; }

// No output of a run that stopped may pass for a check list.
void expect_no_output(const ChkFolder& f) {
    for (const char* name : {"CHKLIST.TMP", "CHKCNT.TMP", "CHKLST0.PFM", "CW_00CHK.PDT"}) {
        EXPECT_FALSE(f.has(name)) << name;
    }
}

TEST(Tqrchk, AMissingInputStopsTheRunNamingIt) {
    struct Case {
        const char* file;
        const char8_t* message;
    };
    const Case cases[] = {
        {"CAL_DATA", u8"報告書作成用ファイル(CAL_DATA)が見つかりません。"},
        {"DMV_WIN.CAL", u8"報告書作成用ファイル(DMV_WIN.CAL)が見つかりません。"},
        {"Hk_s_jpn.kui", u8"ファイル[Hk_s_jpn.kui]がオープンできません (read_hk_kui)"},
        {"TIMEDATE", u8"報告書作成用ファイル(TIMEDATE)が見つかりません。"},
        {"Hko_name.dat", u8"報告書作成用ファイル(Hko_name.dat)が見つかりません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ChkFolder f;
        f.put_input(Default_input());
        std::remove(f.folder.file(c.file).c_str());
        const auto r = f.run();
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, fatal(c.message));
        expect_no_output(f);
    }
}

TEST(Tqrchk, AllInputsPresentGiveTheCheckList) {
    ChkFolder f;
    f.put_input(Default_input());
    const auto r = f.run();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(f.has("CHKLIST.TMP"));
    EXPECT_TRUE(f.has("CW_00CHK.PDT"));
}

TEST(Tqrchk, AnOutputThatCannotBeWrittenStopsTheRunNamingIt) {
    // A folder in the place of an output file cannot be opened for writing.
    for (const char* name : {"CHKLIST.TMP", "CHKLST2.PFM", "CW_00CHK.PDT"}) {
        SCOPED_TRACE(name);
        ChkFolder f;
        f.put_input(Default_input());
        std::filesystem::create_directory(f.folder.file(name));
        const auto r = f.run();
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, "error\n" + u8s(u8"報告書作成用ファイル(") + name + u8s(u8")を作成できません。(同じ名前のフォルダーがあります)") + "\n");
    }
}

TEST(Tqrchk, AnInputThatEndsEarlyStopsTheRun) {
    // Cut after the version line, after the title, inside the pile rows,
    // and before the last line (the count of the direct-input cases): the
    // last line read must never stand in for the lines that are missing.
    Project_input d = Default_input();
    d.GPow_n = 0;
    const std::vector<std::string> lines = chk_test::split_crlf(chk_test::cal_bytes(d));
    const size_t keep[] = {1, 3, 80, lines.size() - 1};
    for (size_t n : keep) {
        SCOPED_TRACE("lines kept: " + std::to_string(n));
        ChkFolder f;
        f.put("DMV_WIN.CAL", chk_test::join_crlf({lines.begin(), lines.begin() + n}));
        const auto r = f.run();
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, fatal(u8"報告書作成用ファイル(DMV_WIN.CAL)のデータが途中で終わっています。"));
        expect_no_output(f);
    }
}

// The calculation input of a record whose count `set` puts at n, with that
// count's line rewritten to hold n + 1: an input no writer makes (the record
// holds no more), as a hand-edited file would be. The count's line is the
// first line that differs from the input with n - 1.
std::string one_beyond(void (*set)(Project_input&, int), int n) {
    Project_input at = Default_input(), below = Default_input();
    set(at, n);
    set(below, n - 1);
    std::vector<std::string> lines = chk_test::split_crlf(chk_test::cal_bytes(at));
    const std::vector<std::string> ref = chk_test::split_crlf(chk_test::cal_bytes(below));
    size_t i = 0;
    while (i < lines.size() && i < ref.size() && lines[i] == ref[i]) ++i;
    EXPECT_LT(i, lines.size());
    if (i >= lines.size()) return {};
    std::string& l = lines[i];
    const size_t b = l.find_first_not_of(' ');
    size_t e = l.find(' ', b);
    if (e == std::string::npos) e = l.size();
    const std::string count = std::to_string(n + 1);
    EXPECT_EQ(l.substr(b, e - b), std::to_string(n));
    EXPECT_GE(e, count.size());
    l.replace(e - count.size(), count.size(), count);
    return chk_test::join_crlf(lines);
}

struct CountCase {
    void (*set)(Project_input&, int);
    int largest;  // the table size of the project record
    const char8_t* beyond;
};

const CountCase count_cases[] = {
    {[](Project_input& d, int n) { d.Fsk_data[0].Fsk_n = n; }, 9,
     u8"入力データ(DMV_WIN.CAL)の腐食範囲の数 10 が範囲(0～9)を外れています。"},
    {[](Project_input& d, int n) { d.Jbk_n = n; }, 51,
     u8"入力データ(DMV_WIN.CAL)の上部工の構成点の数 52 が範囲(0～51)を外れています。"},
    {[](Project_input& d, int n) { d.Doso_data[0].Doso_n = n; }, 16,
     u8"入力データ(DMV_WIN.CAL)の土層の数 17 が範囲(0～16)を外れています。"},
    {[](Project_input& d, int n) { d.CWhg_data.Hg_n = n; }, 21,
     u8"入力データ(DMV_WIN.CAL)の疲労限界状態検討用波浪の数 22 が範囲(0～21)を外れています。"},
    {[](Project_input& d, int n) { d.GPow_load[2].GPow_rows = n; }, 11,
     u8"入力データ(DMV_WIN.CAL)の直接入力の荷重の行の数 12 が範囲(0～11)を外れています。"},
};

TEST(Tqrchk, EveryCountTheDocumentHoldsIsListed) {
    // Each count at the largest the project record holds: the check list is
    // written, and its page shows the last entry (given a value of its own).
    struct Last {
        void (*mark)(Project_input&);
        const char* shown;  // nullptr: the page is not part of this document
    };
    const Last last[] = {
        {[](Project_input& d) { d.Fsk_data[0].Fsk_top[8] = -77.125; }, "-77.125      "},
        {[](Project_input& d) { d.Jbk_x[50] = 61.375; }, " 51   61.375 "},
        {[](Project_input& d) { d.Doso_data[0].Doso_elev[15] = -77.125; }, "  16   -77.125 "},
        {[](Project_input&) {}, nullptr},  // the fatigue page belongs to limit-state documents
        {[](Project_input& d) { d.GPow_load[2].GPow_x1[10] = -3.125; }, "      -3.125     "},
    };
    static_assert(std::size(last) == std::size(count_cases));
    for (size_t i = 0; i < std::size(count_cases); ++i) {
        const CountCase& c = count_cases[i];
        SCOPED_TRACE(c.largest);
        Project_input d = Default_input();
        c.set(d, c.largest);
        last[i].mark(d);
        ChkFolder f;
        f.put_input(d);
        const auto r = f.run();
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_TRUE(f.has("CW_00CHK.PDT"));
        if (last[i].shown) {
            EXPECT_NE(f.get("CHKLIST.TMP").find(last[i].shown), std::string::npos) << last[i].shown;
        }
    }
}

TEST(Tqrchk, ACountBeyondItsTableStopsTheRun) {
    for (const CountCase& c : count_cases) {
        ChkFolder f;
        f.put("DMV_WIN.CAL", one_beyond(c.set, c.largest));
        const auto r = f.run();
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, fatal(c.beyond));
        expect_no_output(f);
    }
    // The load cases: at most the ten that the case list of the front end makes.
    Project_input d = Default_input();
    d.GPow_n = 11;
    d.GPow_load.resize(12);
    ChkFolder f;
    f.put_input(d);
    const auto r = f.run();
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, fatal(u8"入力データ(DMV_WIN.CAL)の直接入力の荷重ケースの数 11 が範囲(0～10)を外れています。"));
    expect_no_output(f);
}

TEST(Tqrchk, GarbageInputEndsWithACodeNeverACrash) {
    // Random bytes, and a valid input with random bytes written over part of
    // it: the engine either reads something or stops with its message; the
    // sanitizers would report any overrun.
    std::mt19937 rng(20240507);
    const std::string valid = chk_test::cal_bytes(Default_input());
    for (int round = 0; round < 12; ++round) {
        std::string bytes = valid;
        if (round % 3 == 0) {
            bytes.assign(300 + rng() % 3000, '\0');
            for (char& b : bytes) b = static_cast<char>(rng() % 256);
        } else {
            const size_t from = rng() % bytes.size();
            for (size_t i = from; i < bytes.size() && i < from + 200; ++i) bytes[i] = static_cast<char>(rng() % 256);
        }
        ChkFolder f;
        f.put("DMV_WIN.CAL", bytes);
        const auto r = f.run();
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_TRUE(r.exit_code == 0 || r.exit_code == 1) << r.exit_code;
        EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
        if (r.exit_code == 1) {
            EXPECT_EQ(r.err.rfind("error\n", 0), 0u) << r.err;
        }
    }
}

}  // namespace
