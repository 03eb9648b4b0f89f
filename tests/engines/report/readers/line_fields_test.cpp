// Result files whose lines hold more than their fields, or whose switches
// hold a value outside their list: a doubled line used to shift the
// rigid-body matrix or shorten the frame figures without a word, and a
// switch of 999999999 read as "off". The report generator stops naming the
// file, the line and the field. The files are those tqrcal writes for the
// sample, each damaged in one place.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"

namespace {

using calc_test::join_lines;
using calc_test::split_lines;
using tqr::test::u8s;

// tqrcal has run on the sample in the folder (displacement method and
// allowable stress, or the frame method in limit-state design).
struct Calculated {
    tqr::test::ProgramFolder pf;
    explicit Calculated(bool frame) {
        Project_input d = loads_test::sample("SAMPLE.pxn");
        if (frame) {
            d.Calc_method = 1;
            calc_test::limit_state(d);
        }
        calc_test::prepare_report_run(pf, d, "SAMPLE");
        const auto cal = pf.run("tqrcal");
        EXPECT_EQ(cal.exit_code, 0) << cal.err;
    }
};

// Field k (from 0) of the line that follows the first line equal to the
// label, set to value.
void set_after(std::vector<std::string>& lines, const std::string& label, int k, const std::string& value) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] != label) continue;
        std::string& l = lines[i + 1];
        std::size_t p = 0;
        for (int f = 0;; ++f) {
            p = l.find_first_not_of(' ', p);
            const std::size_t e = std::min(l.find(' ', p), l.size());
            if (f == k) {
                l = l.substr(0, p) + value + l.substr(e);
                return;
            }
            p = e;
        }
    }
    ADD_FAILURE() << "no label";
}

struct Case {
    const char* what;
    bool frame;
    const char* file;  // as tqrcal spells it
    std::function<void(std::vector<std::string>&)> damage;
    const char8_t* says;
};

TEST(ResultLineFields, ExtraValuesLinesAndSwitchesOutsideTheirListStopTheReport) {
    const Case cases[] = {
        {"first line of the pile-group stiffness doubled", false, "kuinkr.dat",
         [](std::vector<std::string>& l) { l.insert(l.begin(), l[0]); },
         u8"報告書作成用ファイル(KUINKR.DAT)の 2 行目の 4 番目の値 [25000000.000000] は余分です（この行の値は 3 個）。"},
        {"a line after the matrix", false, "kuinkr.dat", [](std::vector<std::string>& l) { l.push_back(l.back()); },
         u8"報告書作成用ファイル(KUINKR.DAT)の 5 行目は余分な行です（4 行目で終わるはずです）。"},
        {"pile-head case kind 999999999", false, "cwall2.sik",
         [](std::vector<std::string>& l) { set_after(l, "$ケース番号  0", 3, "999999999"); },
         u8"行目の波の山・谷の区分 999999999 が範囲外です（1 以上 2 以下）"},
        {"pile-head uplift switch 999999999", false, "cwall2.sik",
         [](std::vector<std::string>& l) { set_after(l, "$ケース番号  0", 4, "999999999"); },
         u8"行目の揚圧力の区分 999999999 が範囲外です（1 以上 3 以下）"},
        {"pile case kind 999999999", false, "kuihan.sik",
         [](std::vector<std::string>& l) { set_after(l, "$ka_case.h  杭群中心と合力の偏心距離 ", 3, "999999999"); },
         u8"行目の波の山・谷の区分 999999999 が範囲外です（1 以上 2 以下）"},
        {"frame point line doubled", true, "FRM_DAT.SIK",
         [](std::vector<std::string>& l) {
             // Line 1 is the case count, 2 the first row's ends, 3 its point
             // count, 4 its first point.
             l.insert(l.begin() + 3, l[3]);
         },
         u8"は余分です（この行の値は 4 個）。"},
    };
    std::unique_ptr<Calculated> runs[2];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& run = runs[c.frame ? 1 : 0];
        if (!run) run = std::make_unique<Calculated>(c.frame);
        const std::string path = run->pf.file(c.file);
        const std::string good = tqr::test::read_bytes(path);
        ASSERT_FALSE(good.empty());
        auto lines = split_lines(good);
        c.damage(lines);
        tqr::test::write_bytes(path, join_lines(lines));
        const auto prn = run->pf.run("tqrprn");
        tqr::test::write_bytes(path, good);
        EXPECT_EQ(prn.exit_code, 1) << prn.err;
        EXPECT_NE(prn.err.find(u8s(c.says)), std::string::npos) << prn.err;
    }
}

// A folder where a result file should be: the report names it as a folder,
// where it used to say that the file ends early.
TEST(ResultLineFields, AFolderInPlaceOfAResultFileIsNamedSo) {
    Calculated run(true);
    for (const char* file : {"KJ_MAXP.DAT", "kuihan.sik", "CW_SIYOU.SIK"}) {
        SCOPED_TRACE(file);
        const std::string path = run.pf.file(file);
        const std::string good = tqr::test::read_bytes(path);
        ASSERT_FALSE(good.empty());
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        const auto prn = run.pf.run("tqrprn");
        std::filesystem::remove(path);
        tqr::test::write_bytes(path, good);
        EXPECT_EQ(prn.exit_code, 1) << prn.err;
        EXPECT_NE(prn.err.find(u8s(u8")がファイルではなくフォルダです。")), std::string::npos) << prn.err;
        EXPECT_EQ(prn.err.find(u8s(u8"途中で終わっています")), std::string::npos) << prn.err;
    }
}

}  // namespace
