// Every value the range table takes runs to a result: each bounded field of
// the samples at its bounds (and, in the full sweep, between them), through
// the command-line calculation run. The slice here covers each row of the
// table at each of its finite bounds once; range_sweep.sh runs the full
// sweep (TQR_SWEEP=full: every sample, every element, three values).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "range_sweep.h"
#include "tqr_text.h"

namespace {

using sweep::Outcome;
using sweep::Sweep_case;

std::vector<Sweep_case> Cases() {
    const char* mode = std::getenv("TQR_SWEEP");
    return mode && std::string(mode) == "full" ? sweep::Full_cases() : sweep::Slice_cases();
}

class RangeSweep : public ::testing::TestWithParam<Sweep_case> {};

TEST_P(RangeSweep, RunsToAVerdictOrIsRefusedNamingTheField) {
    const Sweep_case& c = GetParam();
    const sweep::Run_result r = sweep::Run_case(c);
    EXPECT_NE(r.outcome, Outcome::no_result)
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
