// The cohesion datum level of the soil and the rows of the direct loads, as
// tqrcal's reader holds them to the range table the front end's input checks
// take: a value beyond its bound stops tqrcal before any result is written,
// naming the line, the field and the range.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CheckInputs.h"
#include "Field_ranges.h"
#include "File_io.h"
#include "calc_input_util.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using calc_test::cal_bytes;
using calc_test::run_tqrcal;

struct Quiet_hooks : Frontend_hooks {
    std::string text;
    void message_box(const std::string& t, const std::string&, Icon) override {
        if (text.empty()) text = t;
    }
    void message_box_help(const std::string& t, const std::string&, Icon, const std::string&, int) override {
        if (text.empty()) text = t;
    }
    void set_title(const std::string&) override {}
    std::string title() const override { return {}; }
    void set_wait_cursor(bool) override {}
};

Project_input sample_record(const char* name) {
    Project prj;
    Quiet_hooks ui;
    EXPECT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(name), ui)) << name;
    return prj.inp;
}

// The front end's input checks on a calculation input read back as a
// document (the two share one layout): "" when they let it through.
std::string front_end_refusal(const std::string& bytes) {
    tqr::test::TempFolder folder;
    tqr::test::write_bytes(folder.file("sweep.pxn"), bytes);
    Project prj;
    prj.Doc_name = "sweep.pxn";
    prj.Ver_num = 10110;
    Quiet_hooks ui;
    if (!File_io::ReadDocument(prj, folder.file("sweep.pxn"), ui)) return ui.text.empty() ? "read" : ui.text;
    if (File_io::CheckInputs(prj, ui) != 0) return ui.text.empty() ? "checks" : ui.text;
    return {};
}

// One direct-load case of two rows on the sample: from the superstructure
// top to its underside, and from there one metre down (onto the curtain
// plate, or the free-standing wall, above every sample's ground).
void add_direct_loads(Project_input& d) {
    GPow_rec& g = d.GPow_load[0];
    g.GPow_rows = 2;
    g.GPow_x1[0] = d.Level[0], g.GPow_q1[0] = 10.0, g.GPow_x2[0] = d.Level[1], g.GPow_q2[0] = 8.0;
    g.GPow_x1[1] = d.Level[1], g.GPow_q1[1] = 8.0, g.GPow_x2[1] = d.Level[1] - 1.0, g.GPow_q2[1] = 5.0;
}

// The field's text replaced by `value`, right-aligned in its columns.
std::string with_value(const std::string& bytes, const File_io::Layout_field& f, const std::string& value) {
    std::vector<std::string> lines = tqr::test::lines_of_crlf_text(bytes);
    std::string& line = lines.at(static_cast<size_t>(f.line - 1));
    line.replace(static_cast<size_t>(f.column - 1), static_cast<size_t>(f.width),
                 std::string(static_cast<size_t>(f.width) - value.size(), ' ') + value);
    return tqr::test::crlf_text_of_lines(lines);
}

const char* const Samples[] = {"SAMPLE.pxn", "KURODA.pxn", "SOIHA.pxn", "HSECTION.pxn", "LIMIT2.pxn",
                               "CHANG.pxn",  "CSTYPE.pxn", "STYPE.pxn", "FRAME.pxn"};

// The fields of the two groups and the words a refusal names each by.
struct Group_field {
    const char* base;
    const char8_t* words;
};
const Group_field Fields[] = {{"Doso_cref", u8"粘着力基準高"},
                              {"GPow_x1", u8"作用位置"},
                              {"GPow_q1", u8"荷重上限"},
                              {"GPow_x2", u8"作用位置"},
                              {"GPow_q2", u8"荷重下限"}};

const Group_field* group_field(const std::string& field) {
    const std::string base = File_io::Field_base(field);
    for (const Group_field& g : Fields) {
        if (base == g.base) return &g;
    }
    return nullptr;
}

// Every sample, with a direct-load case added, and each value of the two
// groups set to 0, -1 and 1e6 in turn in its calculation input: tqrcal
// either computes what the front end's checks let through too, or stops
// with its message naming the field; it never crashes.
TEST(SoilLoadRanges, EverySampleSweptTqrcalComputesOnlyWhatTheFrontEndTakes) {
    for (const char* sample : Samples) {
        SCOPED_TRACE(sample);
        Project_input d = sample_record(sample);
        add_direct_loads(d);
        const std::string base = cal_bytes(d);
        ASSERT_EQ(front_end_refusal(base), "");
        Project prj;
        prj.inp = d;
        std::vector<File_io::Layout_field> fields;
        ASSERT_TRUE(File_io::Layout_fields(prj, &fields));
        for (const File_io::Layout_field& f : fields) {
            const Group_field* g = group_field(f.field);
            if (g == nullptr) continue;
            for (const char* value : {"0", "-1", "1000000"}) {
                SCOPED_TRACE(f.field + " = " + value);
                const std::string bytes = with_value(base, f, value);
                const std::string refused = front_end_refusal(bytes);
                const auto run = run_tqrcal(bytes);
                ASSERT_TRUE(run.exit_code == 0 || run.exit_code == 1) << run.err;
                if (run.exit_code == 1) {
                    EXPECT_EQ(run.err.rfind("error\n", 0), 0u) << run.err;
                    EXPECT_NE(run.err.find(tqr::test::u8s(g->words)), std::string::npos) << run.err;
                } else {
                    EXPECT_EQ(refused, "") << "tqrcal computed what the front end refuses: "
                                           << tqr::text::cp932_to_utf8_lossy(refused);
                }
            }
        }
    }
}

// The place of a field in the record's calculation input.
File_io::Layout_field place_of(const Project_input& d, const std::string& field) {
    Project prj;
    prj.inp = d;
    std::vector<File_io::Layout_field> fields;
    EXPECT_TRUE(File_io::Layout_fields(prj, &fields));
    for (const File_io::Layout_field& f : fields) {
        if (f.field == field) return f;
    }
    ADD_FAILURE() << "no field " << field;
    return {};
}

// A value beyond its bound, or a load row out of the screen's order or above
// the superstructure top, stops tqrcal naming the line, the field and what it
// takes; the results of the run before stay as they were.
TEST(SoilLoadRanges, TqrcalRefusesNamingLineFieldAndRange) {
    struct Case {
        const char* sample;
        const char* field;
        const char* value;
        const char8_t* message;  // a part of the message
    };
    const Case cases[] = {
        {"SAMPLE.pxn", "Doso_data(1).Doso_cref", "100",
         u8"151 行目（データ番号 90）の 土質条件「粘着力基準高(m)」(後杭) の値 100 が範囲外です。-99.999 以上、99.999 以下の値を"},
        // KURODA's single pile row is named without a side.
        {"KURODA.pxn", "Doso_data(0).Doso_cref", "-100",
         u8"115 行目（データ番号 90）の 土質条件「粘着力基準高(m)」 の値 -100 が範囲外です"},
        {"SAMPLE.pxn", "GPow_load(0).GPow_x1(1)", "100",
         u8"197 行目（データ番号 124）の 波条件－直接入力「作用位置 上限 (m)」(ケース1・第2行) の値 100 が範囲外です。"
         u8"-99.999 以上、99.999 以下の値を"},
        {"SAMPLE.pxn", "GPow_load(0).GPow_x2(0)", "-100.5",
         u8"196 行目（データ番号 124）の 波条件－直接入力「作用位置 下限 (m)」(ケース1・第1行) の値 -100.5 が範囲外です"},
        // The pressures as far as their field of 10 places holds them.
        {"SAMPLE.pxn", "GPow_load(0).GPow_q1(0)", "100000",
         u8"196 行目（データ番号 124）の 波条件－直接入力「荷重上限(kN/m2)」(ケース1・第1行) の値 100000 が範囲外です。"
         u8"-9999.999 以上、99999.999 以下の値を"},
        {"SAMPLE.pxn", "GPow_load(0).GPow_q2(1)", "-10000",
         u8"197 行目（データ番号 124）の 波条件－直接入力「荷重下限(kN/m2)」(ケース1・第2行) の値 -10000 が範囲外です"},
        // SAMPLE's rows from 6 to 3 m and 3 to 2 m: the first turned upward,
        // the second reaching up into the first, the second made a point.
        {"SAMPLE.pxn", "GPow_load(0).GPow_x2(0)", "7",
         u8"196 行目（データ番号 124）の 波条件－直接入力「作用位置 上限 (m)」「作用位置 下限 (m)」(ケース1・第1行) の 6.000 m・"
         u8"7.000 m：x2(m)はx1(m)よりも大きい値は設定できません"},
        {"SAMPLE.pxn", "GPow_load(0).GPow_x1(1)", "4",
         u8"197 行目（データ番号 124）の 波条件－直接入力「作用位置 上限 (m)」「作用位置 下限 (m)」(ケース1・第2行) の 4.000 m・"
         u8"2.000 m：作用位置は降順になるように設定して下さい"},
        {"SAMPLE.pxn", "GPow_load(0).GPow_x2(1)", "3.0004",
         u8"(ケース1・第2行) の 3.000 m・3.000 m：同じ作用位置は設定できません"},
        // Within the range of a level, but above the superstructure top at 6 m.
        {"SAMPLE.pxn", "GPow_load(0).GPow_x1(0)", "6.5",
         u8"196 行目（データ番号 124）の 波条件－直接入力「作用位置 上限 (m)」(ケース1・第1行) の 6.500 m が上部工天端高 6.000 m より"
         u8"高い位置にあります"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tqr::test::u8s(c.message));
        Project_input d = sample_record(c.sample);
        add_direct_loads(d);
        const std::string bytes = with_value(cal_bytes(d), place_of(d, c.field), c.value);
        tqr::test::ProgramFolder pf;
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), bytes);
        tqr::test::write_bytes(pf.file("chwrite"), "the run before\r\n");
        const auto run = pf.run("tqrcal");
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err.rfind(tqr::test::u8s(u8"error\n計算データ(DMV_WIN.CAL)の "), 0), 0u) << run.err;
        EXPECT_NE(run.err.find(tqr::test::u8s(c.message)), std::string::npos) << run.err;
        EXPECT_EQ(tqr::test::read_bytes(pf.file("chwrite")), "the run before\r\n");
        for (const auto& e : std::filesystem::directory_iterator(pf.path())) {
            EXPECT_NE(e.path().filename().string().rfind(".~new.", 0), 0u) << e.path();
        }
    }
}

}  // namespace
