// Every value the range table takes runs to a result: each bounded field of
// the samples at its bounds (and, in the wider sweeps, around and between
// them), through the command-line calculation run. The slice here covers
// each row of the table at each of its finite bounds once, and the designs
// of several extremes; range_sweep.sh runs the wide sweep (TQR_SWEEP=wide:
// each row with every kind of value once) and the full one (TQR_SWEEP=full:
// every sample, every element, every kind).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "range_sweep.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using sweep::Outcome;
using sweep::Sweep_case;

std::vector<Sweep_case> Cases() {
    const std::string mode = std::getenv("TQR_SWEEP") ? std::getenv("TQR_SWEEP") : "";
    if (mode == "full") return sweep::Full_cases();
    if (mode == "wide") return sweep::Wide_cases();
    if (mode == "waves") return sweep::Wave_cases();
    return sweep::Slice_cases();
}

class RangeSweep : public ::testing::TestWithParam<Sweep_case> {};

TEST_P(RangeSweep, RunsToAVerdictOrIsRefusedNamingTheField) {
    const Sweep_case& c = GetParam();
    const sweep::Run_result r = sweep::Run_case(c);
    // The wider sweeps say what came of each case, for range_sweep.sh to count.
    if (std::getenv("TQR_SWEEP") != nullptr) {
        static const char* const names[] = {"verdict", "refused", "domain_stop", "no_result", "accepted_beyond", "tie_out"};
        std::printf("outcome %s %s\n", names[static_cast<int>(r.outcome)], c.name.c_str());
    }
    EXPECT_TRUE(r.outcome == Outcome::verdict || r.outcome == Outcome::refused || r.outcome == Outcome::domain_stop)
        << c.document << " " << c.field << " = \"" << c.text << "\" (line " << c.line << ", columns " << c.column
        << "-" << c.column + c.width - 1 << ", table row " << c.row << ", " << c.kind << "):\n"
        << r.detail;
}

INSTANTIATE_TEST_SUITE_P(Bounds, RangeSweep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Sweep_case>& info) { return info.param.name; });

// Sound-looking values that used to slip through to a run without a result,
// or to a document read as another one: each is now refused where it is
// read, naming the field, by the input checks and the document reader.
struct Edit {
    const char* document;
    const char* field;
    int line, column, width;
    const char* text;
    const char8_t* words;  // in the refusal (UTF-8)
};
const Edit Refused_edits[] = {
    // kh = 0.001 x 1.0 x 1.0 = 0.001, 0.00 to two decimals: the earthquake
    // cases of the tide studied in earthquake would go without a word.
    {"LIMIT2.pxn", "Kh_factor(0)", 43, 9, 8, "   0.001", u8"地域別震度 0.001 × 地盤種別係数 1.000 × 重要度係数 1.000 = 0.001000 → kh = 0.00"},
    // 0.004 x 1.0 x 1.0 = 0.004 -> 0.00 as well; 0.005 would give 0.01.
    {"SAMPLE.pxn", "Kh_factor(0)", 43, 9, 8, "   0.004", u8"が小数 2 桁で 0.00 になります"},
    // A fraction in a count: 2.5 direct-load cases used to keep two and drop six.
    {"SAMPLE.pxn", "GPow_n", 194, 1, 10, "       2.5", u8"は小数を含むため使えません。この欄は整数です"},
    // The N value is kept as a whole number: 2.5 used to become N 3.
    {"SAMPLE.pxn", "Doso_data(0).Doso_nval(1)", 146, 33, 4, " 2.5", u8"は小数を含むため使えません。この欄は整数です"},
    // A negative count of fatigue waves used to read as 0, reported as a
    // count above its limit.
    {"SAMPLE.pxn", "Hg_n", 178, 1, 8, "      -1", u8"の値 \"-1\" は件数として使えません。件数は 0～21 の整数です"},
    // The section-change X: 0.01 put the change 0.06 m below the ground,
    // inside the depth 1/beta its beta is found over.
    {"SAMPLE.pxn", "Embed_x(1)", 88, 41, 8, "    0.01", u8"継手位置計算の X：1.0 以上"},
    // The superstructure's concrete: the pile-head punching allowables are
    // tabled from 18 to 40 N/mm2.
    {"SAMPLE.pxn", "Concrete_fck(0)", 80, 1, 10, "    45.000", u8"f'ck 18～40 N/mm2"},
    // A thickness change beyond the pile's tip (the calculation stopped on
    // the maximum moment's position).
    {"SAMPLE.pxn", "Kui_tchange(0)", 99, 1, 8, "  40.000", u8"杭厚変化位置は埋込長より大きく杭長より小さい値を入力して下さい"},
    // A period of 0.05 s under Hmax 3.6 m: L0 = 9.81 x 0.05^2 / 2 pi =
    // 0.0039 m, far below H / 0.17 = 21 m (the run stopped on a NaN).
    {"SAMPLE.pxn", "Wave_t(0)", 30, 1, 8, "   0.050", u8"波高 3.6 m が砕波限界 0.17 L0 = 0.000664 m を超えています"},
    // The same on a fatigue wave of the limit-state plate (2.7 m).
    {"SOIHA.pxn", "Hg_t(0)", 142, 25, 8, "   0.050", u8"波高 2.7 m が砕波限界 0.17 L0 = 0.000664 m を超えています"},
    // SOIHA's wave along the wall of 1 mm (port standard): its trough
    // e = r3(0.5 x 0.001) = 0.001 gives H - e = 0 (the run stopped in the
    // trough's pressure).
    {"SOIHA.pxn", "Wave_h(0)", 28, 1, 8, "   0.001", u8"引き波の深さ H-e = 0 m が 0 以下です"},
    // CHANG's L.W.L. on its ground at -5.0: no water (h = 0).
    {"CHANG.pxn", "Tide_level(2)", 20, 1, 8, "  -5.000", u8"水深 h = 0 m が 0 以下です"},
    // CHANG's mound top 0.5 m above its L.W.L. of 0.0: h = -0.5 m.
    {"CHANG.pxn", "Level(3)", 15, 1, 8, "   0.500", u8"水深 h = -0.5 m が 0 以下です"},
    // SOIHA's fatigue tide on its ground at -7.0.
    {"SOIHA.pxn", "Hg_tide", 139, 1, 8, "  -7.000", u8"水深 h = 0 m が 0 以下です"},
    // Limit-state concrete of 0.05 and 0.002 N/mm2 (the punching-shear
    // capacity came out 0, the plate's stress infinite).
    {"LIMIT2.pxn", "Concrete_fck(0)", 78, 1, 10, "     0.050", u8"18 以上、80 以下の値"},
    {"SOIHA.pxn", "Concrete_fck(1)", 72, 11, 10, "     0.002", u8"18 以上、80 以下の値"},
    // The deck's second point 160 m out: the side from (0, 3) to (160, 6)
    // crosses the back face x = 6 at y = 3.1125.
    {"SAMPLE.pxn", "Jbk_x(1)", 62, 1, 8, " 160.000", u8"上部工の外形の辺が交わっています（第 1 点～第 2 点の辺と第 5 点～第 6 点の辺）"},
    // A curtain plate 78 m thick: 1000 x 78000^2 / 6 = 1.014e12 mm3 past
    // the records' 1e12; sqrt(6e9) = 77459.7 mm is the most.
    {"LIMIT2.pxn", "CW_dim(0)", 69, 1, 8, "  78.000", u8"0 以上、77.459 以下の値"},
    // FRAME's push-in thickness of 35 m: a beam 1.5 + 35 = 36.5 m deep of
    // 2.5 m, I = 2.5 x 36.5^3 / 12 = 1.013e12 cm4; cbrt(12e4 / 2.5) = 36.342.
    {"FRAME.pxn", "Kui_push_h(0)", 95, 1, 8, "  35.000", u8"36.5 m が、杭縦断方向間隔 2.5 m の梁"},
};

class RefusedEdits : public ::testing::TestWithParam<Edit> {};

TEST_P(RefusedEdits, AreRefusedNamingTheFieldBeforeAnyEngineRuns) {
    const Edit& e = GetParam();
    Sweep_case c;
    c.document = e.document;
    c.field = e.field;
    c.line = e.line;
    c.column = e.column;
    c.width = e.width;
    c.text = e.text;
    const sweep::Run_result r = sweep::Run_case(c);
    EXPECT_EQ(r.outcome, Outcome::refused) << r.detail;
    EXPECT_NE(r.detail.find(reinterpret_cast<const char*>(e.words)), std::string::npos) << r.detail;
}

INSTANTIATE_TEST_SUITE_P(Items, RefusedEdits, ::testing::ValuesIn(Refused_edits),
                         [](const ::testing::TestParamInfo<Edit>& info) {
                             std::string name = std::string(info.param.document).substr(0, std::string(info.param.document).find('.')) + "_" + info.param.field;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A free-standing wall keeps the curtain data it does not use: the ratio
// type with a ratio of 0 used to stop the run ("勾配の入力値が0.0です").
TEST(WallCurtainData, AreNotDerivedAndTheRunGoesToItsVerdict) {
    Sweep_case c;
    c.document = "CHANG.pxn";
    c.field = "CW_type";
    c.line = 64, c.column = 1, c.width = 8, c.text = "       1";
    const sweep::Run_result r = sweep::Run_case(c);
    EXPECT_EQ(r.outcome, Outcome::verdict) << r.detail;
}

// A pile whose soil never reaches the layer rule is short by the rule, not
// at its limit: KURODA with X = 270.30 (its soil column gives a sum of
// 263.86 over 994.5 m). Over the pile's 18.7 m of embedment the layers give
// 2.0 x 0.206875 + 4.5 x 0.179684 + 9.0 x 0.206875 + 3.2 x 0.266370 =
// 0.41375 + 0.80858 + 1.86188 + 0.85238 = 3.937, and 270.30 / 3.937 =
// 68.66; the page says the required length is not found.
TEST(ShortEmbedment, IsJudgedByTheRuleWithARatioAboveOne) {
    Sweep_case c;
    c.document = "KURODA.pxn";
    c.field = "Embed_x(0)";
    c.line = 81, c.column = 33, c.width = 8, c.text = "  270.30";
    tqr::test::ProgramFolder folder;
    for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) folder.add_program(p);
    folder.add_all_data();
    tqr::test::TempFolder docs;
    const std::string doc = docs.file("KURODA.pxn");
    tqr::test::write_bytes(doc, sweep::Edited_document(c));
    const auto run = folder.run("tqr_run", {doc});
    EXPECT_NE(run.out.find(tqr::test::u8s(u8"governing: 根入れ長 (層の条件), -, ratio 68.66 ")), std::string::npos) << run.out;
    const std::string page = tqr::test::read_bytes(folder.file("CW_18NIR.PDT"));
    EXPECT_NE(page.find("KU_NEI7.PFM"), std::string::npos);
    EXPECT_NE(tqr::test::read_bytes(folder.file("KU_NEI7.PFM")).find("＜ 求まらない"), std::string::npos);
    EXPECT_NE(page.find("土層の全層厚 994.500 m でも Σβl = 263.86 ＜ 270.30 のため、求まらない"), std::string::npos);
}

// The slice reaches every row of the table that some sample uses; a row
// that none does is named here, so that a sample or fixture can be given
// for it.
TEST(RangeSweepSlice, EveryRowHasASampleWhereItApplies) {
    const std::vector<int> rows = sweep::Rows_without_case();
    std::string names;
    for (int r : rows) names += std::string(" ") + File_io::Field_ranges()[static_cast<size_t>(r)].field;
    RecordProperty("rows_without_case", names);
    std::printf("rows of the table that no sample reaches:%s\n", names.c_str());
}

}  // namespace
