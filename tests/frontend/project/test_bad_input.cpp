// Documents that no writer produces and inputs that make a formula
// meaningless: the readers stop on a damaged number or a code outside its
// field's codes, naming line, field and value and changing nothing; the
// input checks refuse well-formed values that the calculation divides by.
// The documents are the bundled samples and the test documents with one
// field changed.
#include <gtest/gtest.h>

#include <regex>

#include "CheckInputs.h"
#include "Field_label.h"
#include "File_io.h"
#include "Old_document.h"
#include "recording_hooks.h"
#include "test_records.h"
#include "test_support.h"

using tqr::test::TempFolder;
using tqr::test::write_bytes;

namespace {

std::string build(const Project& prj) {
    std::string bytes, error;
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << error;
    return bytes;
}

std::vector<std::string> split_lines(const std::string& bytes) { return tqr::test::lines_of_crlf_text(bytes); }
std::string join(const std::vector<std::string>& lines) { return tqr::test::crlf_text_of_lines(lines); }

// One row of H-section piles by inner excavation (Kuroda/Hiroi, the fishing-port
// standard): its line layout is the one the line numbers below name.
const char* const kHInner = "tests/fixtures/documents/h_section_one_row_inner_excavation.pxn";

std::vector<std::string> sample_lines(const std::string& name) {
    return split_lines(tqr::test::read_bytes(tqr::test::document_path(name)));
}

// The columns first..last of file line `line` (1-based) replaced by
// `text`, right-aligned in the field as the writer puts numbers.
void set_field(std::vector<std::string>& lines, size_t line, int first, int last, const std::string& text) {
    std::string& l = lines.at(line - 1);
    const size_t width = static_cast<size_t>(last - first + 1);
    std::string field = text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
    l.replace(static_cast<size_t>(first - 1), width, field);
}

struct Read {
    bool ok;
    std::string box;  // the first message shown, CP932
};

// Reads `bytes` as plan.pxn into a record that holds another document,
// and checks that a refused read left that record exactly as it was.
Read read_doc(const std::string& bytes, Project* out = nullptr) {
    Project prj = kuroda_record();
    prj.Doc_version = 77;
    prj.Changed_save = Flag_true;
    const std::string before = build(prj);
    TempFolder folder;
    write_bytes(folder.file("plan.pxn"), bytes);
    prj.Doc_name = "plan.pxn";
    Recording_hooks ui;
    Read r{File_io::ReadDocument(prj, folder.file("plan.pxn"), ui), ui.boxes.empty() ? "" : ui.boxes[0].text};
    if (!r.ok) {
        EXPECT_EQ(build(prj), before) << r.box;
        EXPECT_EQ(prj.Doc_version, 77);
        EXPECT_EQ(prj.Changed_save, Flag_true);
        EXPECT_EQ(ui.window_title, "old title");
        EXPECT_EQ(ui.boxes.size(), 1u);
    }
    if (out) *out = prj;
    return r;
}

// The messages name a field by its screen and label.
std::string bad_code(size_t line, const std::string& field, const std::string& text, const std::string& codes) {
    return "(" + std::to_string(line) + " 行目 " + File_io::Field_label(field) + " の値 \"" + text + "\" は使えません。使える値は " + codes + ")";
}

// Records the boxes of the input checks with their help context.
struct Check_hooks : Recording_hooks {
    int context = -1;
    void message_box_help(const std::string& text, const std::string& caption, Icon icon, const std::string&,
                          int help_context) override {
        message_box(text, caption, icon);
        context = help_context;
    }
};

}  // namespace

TEST(BadInput, EverySampleReadsAndPassesTheInputChecks) {
    for (const char* name : {"SAMPLE.pxn", "KURODA.pxn", "SOIHA.pxn", "HSECTION.pxn", "LIMIT2.pxn", "CHANG.pxn",
                             "CSTYPE.pxn", "STYPE.pxn", "FRAME.pxn",
                             "tests/fixtures/documents/overloaded_two_rows.pxn",
                             "tests/fixtures/documents/chang_one_row_driven_joint.pxn",
                             "tests/fixtures/documents/cstype_limit_state_mean_n.pxn",
                             "tests/fixtures/documents/frame_two_rows_batter_joint.pxn",
                             "tests/fixtures/documents/h_section_one_row_inner_excavation.pxn",
                             "tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn",
                             "tests/fixtures/documents/kuroda_fixed_and_pinned_moments.pxn",
                             "tests/fixtures/documents/kuroda_one_row_inner_excavation.pxn",
                             "tests/fixtures/documents/sample_fixed_and_pinned_moments.pxn",
                             "tests/fixtures/documents/sample_pile_head_connection_out.pxn",
                             "tests/fixtures/documents/soiha_along_wall_fatigue.pxn",
                             "tests/fixtures/documents/stype_fishing_port_inner_excavation.pxn"}) {
        Project prj;
        const Read r = read_doc(join(sample_lines(name)), &prj);
        ASSERT_TRUE(r.ok) << name << " " << r.box;
        Check_hooks ui;
        EXPECT_EQ(File_io::CheckInputs(prj, ui), 0) << name << " " << (ui.boxes.empty() ? "" : ui.boxes[0].text);
    }
}

TEST(BadInput, WaveFormulaOutsideItsCodesStopsTheRead) {
    // Line 8: the wave-pressure formula, codes 1 to 3.
    // 1000000, beyond the field's type, is a code outside the list too.
    for (const char* code : {"0", "-1", "4", "9", "1000000"}) {
        auto lines = sample_lines(kHInner);
        set_field(lines, 8, 1, 8, code);
        const Read r = read_doc(join(lines));
        EXPECT_FALSE(r.ok) << code;
        EXPECT_NE(r.box.find("plan.pxn ﾌｧｲﾙに使えない値があります"), std::string::npos) << r.box;
        EXPECT_NE(r.box.find(bad_code(8, "Wave_formula", std::string(8 - std::string(code).size(), ' ') + code,
                                      "1～3")),
                  std::string::npos)
            << r.box;
    }
}

TEST(BadInput, OptionCodesOutsideTheirCodesStopTheRead) {
    struct Case {
        const char* sample;
        size_t line;
        int first, last;
        const char* field;
        const char* codes;
    };
    // Lines of the documents as the writer lays them out (kHInner: H-section
    // piles, Kuroda/Hiroi, inner excavation; SOIHA: wave along the wall,
    // limit state, driven piles; SAMPLE: Goda).
    const Case cases[] = {
        {kHInner, 5, 9, 16, "Pile_kind", "0～1"},
        {kHInner, 5, 1, 8, "Struct_type", "0～1"},
        {kHInner, 7, 1, 8, "Design_code", "1～2"},
        {kHInner, 9, 1, 8, "Wave_range", "1～3"},
        {kHInner, 10, 1, 8, "Calc_method", "0～4"},
        {kHInner, 26, 9, 16, "Tide_case(1)", "1～4"},
        {kHInner, 29, 1, 8, "Wave_lsw(0)", "1～2"},
        {kHInner, 33, 17, 24, "Wave_back(2)", "1～2"},
        {kHInner, 34, 1, 8, "Wave_uplift(0)", "1～2"},
        {kHInner, 63, 1, 8, "CW_type", "1～5"},
        {kHInner, 78, 1, 8, "Head_cut", "0～1"},
        {kHInner, 80, 1, 8, "Stress_check", "0～1"},
        {kHInner, 81, 1, 8, "Kui_catalog(0)", "0～1"},
        {kHInner, 82, 1, 8, "Kui_grade(0)", "1～2"},
        {kHInner, 103, 1, 8, "Drive_method", "1～3"},
        {kHInner, 104, 1, 8, "Friction_spec", "0～1"},
        {kHInner, 109, 1, 8, "Tip_method", "1～6"},
        {kHInner, 117, 25, 28, "Doso_data(0).Doso_fric(0)", "1～5"},
        {kHInner, 118, 29, 32, "Doso_data(0).Doso_kmethod(1)", "1～6"},
        {kHInner, 120, 1, 8, "Section_change", "0～1"},
        {kHInner, 123, 1, 8, "Design_method", "0～1"},
        {"SAMPLE.pxn", 27, 1, 8, "Wave_break(0)", "1～2"},
        {"SOIHA.pxn", 52, 1, 8, "CW_inside_corr", "1～2"},
        {"SOIHA.pxn", 46, 21, 30, "Fsk_data(0).Fsk_prot(0)", "0～1"},
    };
    for (const Case& c : cases) {
        for (const char* code : {"-1", "9"}) {
            auto lines = sample_lines(c.sample);
            set_field(lines, c.line, c.first, c.last, code);
            const Read r = read_doc(join(lines));
            EXPECT_FALSE(r.ok) << c.field << " " << code;
            const std::string text = std::string(static_cast<size_t>(c.last - c.first + 1) - std::string(code).size(), ' ') + code;
            EXPECT_NE(r.box.find(bad_code(c.line, c.field, text, c.codes)), std::string::npos) << r.box;
        }
    }
    // At least one pile row: no row blocks would follow.
    auto lines = sample_lines(kHInner);
    set_field(lines, 6, 1, 8, "0");
    EXPECT_FALSE(read_doc(join(lines)).ok);
}

// A code is a whole number as the writer writes it; a fraction would pick
// the nearest code (the frame method for a calculation method of "0.600")
// without a word, so the read stops, naming line and field.
TEST(BadInput, CodeWithAFractionStopsTheRead) {
    struct Case {
        const char* sample;
        size_t line;
        int first, last;
        const char* field;
        const char* codes;
        const char* text;
    };
    const Case refused[] = {
        {"SAMPLE.pxn", 10, 1, 8, "Calc_method", "0～4", "0.600"},
        {"SAMPLE.pxn", 10, 1, 8, "Calc_method", "0～4", "1.300"},
        {"SAMPLE.pxn", 10, 1, 8, "Calc_method", "0～4", "0.5"},
        {"SAMPLE.pxn", 10, 1, 8, "Calc_method", "0～4", "1e-3"},
        {kHInner, 26, 9, 16, "Tide_case(1)", "1～4", "1.999"},
        {kHInner, 82, 1, 8, "Kui_grade(0)", "1～2", "1.5"},
    };
    for (const Case& c : refused) {
        auto lines = sample_lines(c.sample);
        set_field(lines, c.line, c.first, c.last, c.text);
        const Read r = read_doc(join(lines));
        EXPECT_FALSE(r.ok) << c.field << " " << c.text;
        // The field as the reader quotes it: the text right-aligned in its columns.
        const size_t width = static_cast<size_t>(c.last - c.first + 1), used = std::string(c.text).size();
        const std::string text = std::string(width > used ? width - used : 0, ' ') + c.text;
        EXPECT_NE(r.box.find("(" + std::to_string(c.line) + " 行目 " + File_io::Field_label(c.field) + " の値 \"" + text +
                             "\" は小数を含むため使えません。使える値は " + c.codes + " の整数)"),
                  std::string::npos)
            << r.box;
    }
    // Whole numbers in the writer's forms still read: "1", "1.000", "1."
    for (const char* text : {"1", "1.000", "1.", "1e0"}) {
        auto lines = sample_lines("SAMPLE.pxn");
        set_field(lines, 10, 1, 8, text);
        Project prj;
        const Read r = read_doc(join(lines), &prj);
        ASSERT_TRUE(r.ok) << text << " " << r.box;
        EXPECT_EQ(prj.inp.Calc_method, 1) << text;
    }
}

// The user corrects a value on a screen: messages name the screen and the
// field's label there, never the record's identifiers.
TEST(BadInput, MessagesNameTheScreenAndTheLabel) {
    const struct {
        const char* field;
        const char* shown;
    } cases[] = {
        {"Wave_formula", "波条件「波圧算定式」"},
        {"Calc_method", "基本条件－条件その２「計算方法」"},
        {"Kui_grade(0)", "杭寸法「杭の種類」(前杭)"},
        {"Kui_dia(1)", "杭寸法「外径 (mm)」(後杭)"},
        {"Doso_data(0).Doso_cref", "土質条件「粘着力基準高(m)」(前杭)"},
        {"Doso_data(1).Doso_elev(3)", "土質条件「層上限の標高(m)」(後杭・第4層)"},
        {"Tide_case(1)", "基本条件－条件その１「検討潮位の検討パターン」(Ｈ．Ｗ．Ｌ)"},
        {"Gf_wave(0, 1)", "基本条件－条件その３「荷重係数 γf（波圧）」(終局限界・地震時)"},
        {"Gb_shear(1,0)", "基本条件－条件その３「部材係数 γb（せん断耐力）」(使用限界)"},
        {"GPow_load(0).GPow_x1(2)", "波条件－直接入力「作用位置 上限 (m)」(ケース1・第3行)"},
        {"Fsk_data(1).Fsk_top(0)", "基本条件－条件その２「腐食速度の範囲上限 (標高)」(後杭・第1区間)"},
        {"CW_dim(6)", "カーテン版「寸法 (m)」(g)"},
        {"Level(2)", "基本条件－条件その１「形状高さ (m)」(ｃ：ｶｰﾃﾝ版下端)"},
    };
    for (const auto& c : cases) EXPECT_EQ(File_io::Field_label(c.field), c.shown) << c.field;

    auto lines = sample_lines("SAMPLE.pxn");
    set_field(lines, 10, 1, 8, "0.600");
    const Read r = read_doc(join(lines));
    EXPECT_NE(r.box.find("(10 行目 基本条件－条件その２「計算方法」 の値 \"   0.600\" は小数を含むため使えません。使える値は "
                         "0～4 の整数)"),
              std::string::npos)
        << r.box;
}

// Every field of every sample, damaged in turn: the message that stops the
// read names no record identifier.
TEST(BadInput, NoMessageNamesARecordIdentifier) {
    const std::regex identifier("[A-Za-z0-9]_[A-Za-z]|version");
    TempFolder folder;
    size_t refused = 0;
    // Between them: one and two rows, H-sections, limit state with its waves,
    // each installation method (H-sections by inner excavation too), a
    // sheet-pile wall by the ground method.
    for (const char* name : {"SOIHA.pxn", "HSECTION.pxn", "STYPE.pxn", "LIMIT2.pxn", kHInner,
                             "tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn"}) {
        const auto base = sample_lines(name);
        for (size_t i = 0; i < base.size(); ++i) {
            const size_t lead = base[i].find_first_not_of(' ');
            if (lead == std::string::npos || base[i][lead] == '$') continue;
            // The fields stand before the line's label.
            const int end = static_cast<int>(std::min(base[i].find('$'), std::min<size_t>(base[i].size(), 72)));
            for (int first = 1; first + 7 <= end; first += 8) {
                auto lines = base;
                set_field(lines, i + 1, first, first + 7, "x");
                write_bytes(folder.file("plan.pxn"), join(lines));
                Project prj;
                prj.Doc_name = "plan.pxn";
                Recording_hooks ui;
                if (File_io::ReadDocument(prj, folder.file("plan.pxn"), ui)) continue;
                ++refused;
                ASSERT_FALSE(ui.boxes.empty());
                std::string text = ui.boxes[0].text;
                text.erase(0, text.find(" ﾌｧｲﾙが壊れています"));  // the path may hold anything
                EXPECT_FALSE(std::regex_search(text, identifier)) << name << " " << ui.boxes[0].text;
            }
        }
    }
    EXPECT_GT(refused, 500u);
}

TEST(BadInput, DamagedNumbersStopTheRead) {
    // kHInner line 117: the level of the first soil layer (1-8); line
    // 7: the design code, an integer field.
    const char* damaged[] = {"abc", "NaN", "inf", "-inf", "1e400", "1e", "0x1F", "1.2.3", "12 5", "",
                             "   \x85\x40", "1,5", "5-"};
    for (const char* text : damaged) {
        auto lines = sample_lines(kHInner);
        set_field(lines, 117, 1, 8, text);
        const Read r = read_doc(join(lines));
        EXPECT_FALSE(r.ok) << text;
        EXPECT_NE(r.box.find("(117 行目 土質条件「層上限の標高(m)」(前杭・第1層) の値 \""), std::string::npos) << r.box;
        EXPECT_NE(r.box.find("は正しい数値ではありません)"), std::string::npos) << r.box;
    }
    for (const char* text : {"1e", "0x1F", "abc"}) {
        auto lines = sample_lines(kHInner);
        set_field(lines, 7, 1, 8, text);
        const Read r = read_doc(join(lines));
        EXPECT_FALSE(r.ok) << text;
        EXPECT_NE(r.box.find(" 行目 基本条件－条件その１「設計基準」 の値"), std::string::npos) << r.box;
    }
    // A value cut by a shifted column: "-11.000" moved two columns right
    // leaves "   -11.0" in 1-8 and "00" before the cohesion: the level runs
    // past its columns, and is named (it used to be the cohesion, "damaged").
    auto lines = sample_lines(kHInner);
    lines[117].insert(0, "  ");
    const Read r = read_doc(join(lines));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.box.find("plan.pxn ﾌｧｲﾙに使えない値があります (118 行目 土質条件「層上限の標高(m)」(前杭・第2層) の値 "
                         "\"-11.000\" は欄の幅 (8 桁) を超えています。8 桁以内の値にして下さい)"),
              std::string::npos)
        << r.box;
    // A value is quoted as text: a byte that is no CP932 character shows as
    // "？" (never as its code), the characters around it as they are.
    lines = sample_lines(kHInner);
    set_field(lines, 117, 1, 8, "\x85\x40");
    EXPECT_NE(read_doc(join(lines)).box.find("\"      ？@\""), std::string::npos);
    set_field(lines, 117, 1, 8, "1.0\x93\xFA\t");
    EXPECT_NE(read_doc(join(lines)).box.find("\"  1.0日？\""), std::string::npos) << read_doc(join(lines)).box;

    // The writer's own forms still read: exponents, D exponents, a point first.
    for (const char* text : {"-6.5e0", "-65D-1", " -6.500", "-6.5", "-.65e1"}) {
        auto good = sample_lines(kHInner);
        set_field(good, 117, 1, 8, text);
        Project prj;
        const Read ok = read_doc(join(good), &prj);
        ASSERT_TRUE(ok.ok) << text << " " << ok.box;
        EXPECT_DOUBLE_EQ(prj.inp.Doso_data[0].Doso_elev[0], -6.5) << text;
    }
}

TEST(BadInput, DamagedNumbersInTheOlderFormatsStopTheImport) {
    // old_2145.hv2: the front-pile soil layers follow their count line.
    const auto base = split_lines(expected_file("old_2145.hv2.txt"));
    size_t layer = 0;
    for (size_t i = 0; i < base.size(); ++i) {
        if (base[i].rfind("$ 標高", 0) == 0) {
            layer = i + 1;
            break;
        }
    }
    ASSERT_GT(layer, 0u);
    for (const char* text : {"abc", "NaN", "inf", "1e400", "", "1 2"}) {
        auto lines = base;
        set_field(lines, layer + 1, 1, 8, text);
        Project prj = kuroda_record();
        prj.Doc_name = "plan.hv2";
        prj.Doc_version = 77;
        const std::string before = build(prj);
        TempFolder folder;
        write_bytes(folder.file("plan.hv2"), join(lines));
        Recording_hooks ui;
        EXPECT_FALSE(File_io::ReadOldDocument(prj, folder.file("plan.hv2"), ui)) << text;
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_NE(ui.boxes[0].text.find("(" + std::to_string(layer + 1) + " 行目 土質条件「層上限の標高(m)」(前杭・第1層) の値"),
                  std::string::npos)
            << ui.boxes[0].text;
        EXPECT_EQ(build(prj), before);
        EXPECT_EQ(prj.Doc_version, 77);
    }
    // A code outside its codes: the wave formula is the sixth line.
    auto lines = base;
    set_field(lines, 6, 1, 8, "0");
    Project prj;
    prj.Doc_name = "plan.hv2";
    TempFolder folder;
    write_bytes(folder.file("plan.hv2"), join(lines));
    Recording_hooks ui;
    EXPECT_FALSE(File_io::ReadOldDocument(prj, folder.file("plan.hv2"), ui));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find(bad_code(6, "Wave_formula", "       0", "1～3")), std::string::npos)
        << ui.boxes[0].text;
}

TEST(BadInput, InputChecksRefuseWhatTheCalculationDividesBy) {
    struct Case {
        const char* what;
        const char* sample;
        size_t line;
        int first, last;
        const char* value;
        const char* text;
        int context;
    };
    const char* plate = "カーテン版の高さと幅は 0 より大きい値を入力して下さい\r\rカーテン版";
    const char* footing = "埋込長、押し込み有効高と引き抜き有効高は 0 より大きい値を入力して下さい\r\r杭寸法";
    const char* pipe = "杭径と杭厚は 0 より大きく、杭厚は杭径の半分以下の値を入力して下さい\r\r杭寸法";
    const char* hsec = "Ｈ鋼の寸法は 0 より大きい値を入力して下さい\r\r杭寸法";
    // The message names the tide row whose period or length is missing.
    const char* waves_hwl = "検討する潮位の周期Ｔまたは波長Ｌは 0 より大きい値を入力して下さい\r潮位 ： H.W.L.\r\r波条件";
    const char* waves_hhwl = "検討する潮位の周期Ｔまたは波長Ｌは 0 より大きい値を入力して下さい\r潮位 ： H.H.W.L.\r\r波条件";
    // Negative values are refused by their ranges, naming the field.
    const char* negative_b = "「寸法 (m)」の入力値 -0.5 は使えません。0 以上、200 以下の値を入力して下さい\r（寸法・長さ：負の長さはない。200 m 以下（標高は ±100 m の範囲にあり、断面の寸法はその幅を超えない））"
                             "\r\rカーテン版「寸法 (m)」(ｂ)";
    const char* life = "「耐用年数 （年）」の入力値 -1 は使えません。0 以上の値を入力して下さい\r（年数：負の年数はない）"
                       "\r\r基本条件－条件その２「耐用年数 （年）」";
    const char* protection = "「電気防食有効年数（年）」の入力値 -50 は使えません。0 以上の値を入力して下さい\r（年数：負の年数はない）"
                             "\r\r基本条件－条件その２「電気防食有効年数（年）」";
    // The lines and the 800 mm pile of the along-wall design kept as a fixture.
    const char* soiha = "tests/fixtures/documents/soiha_along_wall_fatigue.pxn";
    const Case cases[] = {
        // Line 63: the curtain-plate height a; line 65: width c.
        {"zero curtain-plate height", soiha, 63, 1, 8, "0.000", plate, 8},
        {"zero curtain-plate width", soiha, 65, 1, 8, "0.000", plate, 8},
        {"negative curtain-plate height 2", soiha, 64, 1, 8, "-0.500", negative_b, 8},
        // Lines 84 to 90: embedment, diameter, push-in and pull-out heights,
        // thicknesses (a zero thickness already fails the remaining-thickness check).
        {"zero footing depth (push-in)", soiha, 87, 1, 8, "0.000", footing, 11},
        {"zero footing depth (pull-out)", soiha, 88, 1, 8, "0.000", footing, 11},
        {"zero embedment", soiha, 84, 1, 8, "0.000", footing, 11},
        {"zero diameter: no footing perimeter", soiha, 85, 1, 8, "0.0", pipe, 11},
        {"wall thicker than the radius", soiha, 90, 1, 8, "401.000", pipe, 11},
        {"zero H-section width", kHInner, 97, 1, 8, "0.0", hsec, 11},
        {"zero pile spacing", soiha, 74, 1, 8, "0.000", "杭縦断方向間隔は 0 より大きい値を入力して下さい\r\r杭寸法", 11},
        {"zero period, length from the period", soiha, 30, 9, 16, "0.000", waves_hwl, 5},
        {"zero length given", soiha, 29, 1, 8, "2", waves_hhwl, 5},
        {"negative service life", soiha, 51, 1, 8, "-1", life, 3},
        {"negative protection years", soiha, 50, 1, 8, "-50", protection, 3},
    };
    for (const Case& c : cases) {
        auto lines = sample_lines(c.sample);
        set_field(lines, c.line, c.first, c.last, c.value);
        Project prj;
        const Read r = read_doc(join(lines), &prj);
        ASSERT_TRUE(r.ok) << c.what << " " << r.box;
        Check_hooks ui;
        EXPECT_EQ(File_io::CheckInputs(prj, ui), 1) << c.what;
        ASSERT_EQ(ui.boxes.size(), 1u) << c.what;
        EXPECT_EQ(ui.boxes[0].text, c.text) << c.what;
        EXPECT_EQ(ui.boxes[0].caption, "入力エラー") << c.what;
        EXPECT_EQ(ui.context, c.context) << c.what;
    }
}

TEST(BadInput, InputChecksNameThePileSideAndTheLimitStateGroups) {
    Project prj;
    ASSERT_TRUE(read_doc(join(sample_lines("SAMPLE.pxn")), &prj).ok);
    ASSERT_EQ(prj.inp.Pile_rows, 2);
    prj.inp.Kui_pull_h[1] = 0;
    Check_hooks ui;
    EXPECT_EQ(File_io::CheckInputs(prj, ui), 1);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "埋込長、押し込み有効高と引き抜き有効高(後杭側)は 0 より大きい値を入力して下さい\r\r杭寸法");

    // Limit state (SOIHA): a serviceability wave without a period, a
    // negative fatigue count, a zero material factor.
    Project soiha;
    ASSERT_TRUE(read_doc(join(sample_lines("SOIHA.pxn")), &soiha).ok);
    ASSERT_EQ(soiha.inp.Design_method, 1);
    struct Case {
        void (*change)(Project_input&);
        const char* text;
        int context;
    };
    const Case cases[] = {
        {[](Project_input& d) { d.CWsg_data.Sg_lsw[0] = 1, d.CWsg_data.Sg_t[0] = 0; },
         "限界状態用の波の周期Ｔまたは波長Ｌは 0 より大きい値を入力して下さい\r\rカーテン版－波条件〔限界状態用〕", 10},
        {[](Project_input& d) { d.CWhg_data.Hg_n = 1, d.CWhg_data.Hg_lsw[0] = 1, d.CWhg_data.Hg_t[0] = 6.0,
                                d.CWhg_data.Hg_count[0] = -1; },
         "「波条件〔疲労限界用〕の発生回数 (回)」の入力値 -1 は使えません。0 以上、10000000000 以下の値を入力して下さい\r（回数：負の回数はない。10^10 回以下"
         "（周期 3 s の波が 100 年間に寄せる回数 1.05×10^9 回を超える））\r\r"
         "カーテン版－波条件〔限界状態用〕「波条件〔疲労限界用〕の発生回数 (回)」(第1波)", 10},
        {[](Project_input& d) { d.Gm_concrete[0] = 0; },
         "材料係数と部材係数は 0 より大きい値を入力して下さい\r\r基本条件－条件その３", 4},
        {[](Project_input& d) { d.Doso_data[0].Doso_kmethod[1] = 6, d.X_divisor = 0; },
         "ｑｕ＝Ｎ／Ｘ の係数Ｘは 0 より大きい値を入力して下さい\r\r土質条件\r"
         "基本条件－条件その２「式 [ qu(N/mm2)=N/X ] の分母の値（X）」 ： 0.0", 13},
    };
    for (const Case& c : cases) {
        Project p = soiha;
        c.change(p.inp);
        Check_hooks box;
        EXPECT_EQ(File_io::CheckInputs(p, box), 1) << c.text;
        ASSERT_EQ(box.boxes.size(), 1u) << c.text;
        EXPECT_EQ(box.boxes[0].text, c.text);
        EXPECT_EQ(box.context, c.context);
    }
}

namespace {

// The first message of importing `lines` as an older document plan.hv2.
std::string import_box(const std::vector<std::string>& lines) {
    TempFolder folder;
    write_bytes(folder.file("plan.hv2"), join(lines));
    Project prj;
    prj.Doc_name = "plan.hv2";
    Recording_hooks ui;
    EXPECT_FALSE(File_io::ReadOldDocument(prj, folder.file("plan.hv2"), ui));
    return ui.boxes.empty() ? "" : ui.boxes[0].text;
}

size_t line_starting(const std::vector<std::string>& lines, const std::string& head) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(head, 0) == 0) return i + 1;
    ADD_FAILURE() << head;
    return 0;
}

}  // namespace

// A number that runs on past its field's columns would be read cut (LIMIT2's
// "  100.125" as 100.12, "       1e-320" as the code 1): refused naming the
// field, in the current format and the older ones. A neighbour that fills
// its own columns right after a field still reads as its own.
TEST(BadInput, ValuesWiderThanTheirColumnsAreRefused) {
    const std::string wide = "は欄の幅 (8 桁) を超えています。8 桁以内の値にして下さい)";
    struct Case {
        size_t line;
        const char* text;  // the line's start
        const char* field;
        const char* shown;
    };
    // LIMIT2 line 58: the curtain wall's inner corrosion (codes 1, 2), the
    // exponent past column 8 (it read as 1, the corrosion inside switched on).
    for (const Case& c : {Case{58, "       1e-320", "CW_inside_corr", "1e-320"}}) {
        auto lines = sample_lines("LIMIT2.pxn");
        const std::string& old = lines.at(c.line - 1);
        lines.at(c.line - 1) = c.text + std::string("    ") + old.substr(old.find('$'));
        const Read r = read_doc(join(lines));
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.box.find("plan.pxn ﾌｧｲﾙに使えない値があります (" + std::to_string(c.line) + " 行目 " +
                             File_io::Field_label(c.field) + " の値 \"" + c.shown + "\" " + wide),
                  std::string::npos)
            << r.box;
    }
    {
        auto lines = sample_lines("LIMIT2.pxn");
        lines.at(184).replace(0, 9, "  100.125");
        const Read r = read_doc(join(lines));
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.box.find("(185 行目 "), std::string::npos) << r.box;
        EXPECT_NE(r.box.find(" の値 \"100.125\" " + wide), std::string::npos) << r.box;
    }
    // The seismic factors of line 43 each filling their eight columns.
    {
        auto lines = sample_lines("LIMIT2.pxn");
        set_field(lines, 43, 9, 16, "0.150000");
        set_field(lines, 43, 17, 24, "1.000000");
        Project prj;
        const Read r = read_doc(join(lines), &prj);
        ASSERT_TRUE(r.ok) << r.box;
        EXPECT_EQ(prj.inp.Kh_factor[0], 0.15);
        EXPECT_EQ(prj.inp.Kh_factor[1], 1.0);
    }
    // An older document: a soil layer's level of nine characters.
    auto base = split_lines(expected_file("old_2145.hv2.txt"));
    const size_t layer = line_starting(base, "$ 標高") + 1;
    base.at(layer - 1).replace(0, 9, "-10.00001");
    EXPECT_NE(import_box(base).find("plan.hv2 ﾌｧｲﾙに使えない値があります (" + std::to_string(layer) +
                                    " 行目 土質条件「層上限の標高(m)」(前杭・第1層) の値 \"-10.00001\" " + wide),
              std::string::npos)
        << import_box(base);
}

// A fraction in a whole number and a negative count are values out of their
// rule, said so with the field on the line they stand on; a text that is no
// number stays a damaged file.
TEST(BadInput, AFractionOrANegativeCountIsAValueOutOfItsRule) {
    // kHInner: line 114 the front soil's layer count, line 115 its
    // reference level, line 116 the layers' heading.
    for (const char* text : {"-1", "2.5"}) {
        auto lines = sample_lines(kHInner);
        set_field(lines, 114, 1, 8, text);
        const Read r = read_doc(join(lines));
        EXPECT_FALSE(r.ok);
        const std::string why = std::string(text) == "-1" ? "は件数として使えません。件数は 0～16 の整数です)"
                                                          : "は小数を含むため使えません。この欄は整数です)";
        EXPECT_NE(r.box.find("plan.pxn ﾌｧｲﾙに使えない値があります (114 行目 " + File_io::Field_label("Doso_data(0).Doso_n") +
                             " の値 \"" + (std::string(text) == "-1" ? "-1" : "     2.5") + "\" " + why),
                  std::string::npos)
            << r.box;
    }
    // An older document's count -1 on its own line, not on the heading after it.
    auto base = split_lines(expected_file("old_2145.hv2.txt"));
    const size_t count = line_starting(base, "$ 標高") - 1;
    set_field(base, count, 1, 8, "-1");
    EXPECT_NE(import_box(base).find("plan.hv2 ﾌｧｲﾙに使えない値があります (" + std::to_string(count) + " 行目 " +
                                    File_io::Field_label("Doso_data(0).Doso_n") + " の値 \"-1\" は件数として使えません。"),
              std::string::npos)
        << import_box(base);
    // A damaged count is still a damaged file.
    auto lines = sample_lines(kHInner);
    set_field(lines, 114, 1, 8, "x");
    EXPECT_NE(read_doc(join(lines)).box.find("plan.pxn ﾌｧｲﾙが壊れています (114 行目 "), std::string::npos);
}
