// The document reader: the mirror of the writer, the rules for earlier
// versions, and documents that are damaged.
#include <gtest/gtest.h>

#include <random>

#include "File_io.h"
#include "recording_hooks.h"
#include "test_records.h"
#include "test_support.h"
#include "tqr_text.h"

using tqr::test::read_bytes;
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

// Index of the first line that begins with `head`.
size_t find_line(const std::vector<std::string>& lines, const std::string& head, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].compare(0, head.size(), head) == 0) return i;
    }
    ADD_FAILURE() << "no line " << head;
    return lines.size();
}

// Reads bytes as a document named name into prj.
bool read_into(Project& prj, const std::string& bytes, Recording_hooks& ui, const std::string& name = "plan.pxn") {
    TempFolder folder;
    write_bytes(folder.file(name), bytes);
    prj.Doc_name = name;
    return File_io::ReadDocument(prj, folder.file(name), ui);
}

// A record filled with marks, to see which fields the reader leaves alone.
Project marked() {
    Project prj = goda_full_record();
    prj.inp.Wave_h13 = {7, 7, 7, 7, 7};
    prj.inp.Kui_coating = {1, 1, 1};
    prj.inp.Neg_friction = 5.5;
    prj.inp.CWsg_data.Sg_aux = {3, 3, 3, 3, 3};
    prj.Doc_version = 1;
    return prj;
}

}  // namespace

TEST(ReadDocument, Val) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"  12.5", 12.5}, {"1 2.5", 12.5}, {"-3.5e2", -350}, {"1D3", 1000}, {"abc", 0},
                          {"", 0},          {"1.2.3", 1.2},  {"+.5", 0.5},     {"1E", 1},     {"\t7x", 7},
                          {"- 5", -5},      {".", 0},        {"   2.500", 2.5}, {"1e-2", 0.01}};
    for (const Case& c : cases) {
        double v = -99;
        EXPECT_TRUE(File_io::Val(c.text, &v)) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
    double v = 42;
    EXPECT_FALSE(File_io::Val("1e400", &v));
    EXPECT_EQ(v, 42);
}

TEST(ReadDocument, WriteReadWriteIsByteIdentical) {
    for (Project original : {kuroda_record(), along_record(), goda_full_record()}) {
        const std::string first = build(original);
        Project prj;
        Recording_hooks ui;
        ASSERT_TRUE(read_into(prj, first, ui));
        EXPECT_TRUE(ui.boxes.empty());
        // The case names are read back as written, empty ones too.
        for (int c = 0; c < prj.inp.GPow_n; ++c) {
            EXPECT_EQ(prj.inp.GPow_load[c].GPow_name, original.inp.GPow_load[c].GPow_name) << c;
        }
        prj.Ver_num = original.Ver_num;
        EXPECT_EQ(build(prj), first);
        EXPECT_EQ(prj.Doc_version, 10110);
        EXPECT_EQ(prj.inp.GPow_load.size(), static_cast<size_t>(original.inp.GPow_n) + 1);
    }
}

// A field the document does not hold starts as at start-up (0), never from
// the document read before: the marked record's rear row, its unused tide
// and cells, the tip data of another method are gone.
TEST(ReadDocument, FieldsTheFormatDoesNotCarry) {
    Project prj = marked();
    prj.Changed_save = Flag_true;
    prj.Changed_calc = Flag_true;
    Project doc = kuroda_record();  // one pile row, Kuroda/Hiroi
    Recording_hooks ui;
    ASSERT_TRUE(read_into(prj, build(doc), ui, "SAMPLE.pxn"));
    const Project_input& d = prj.inp;
    EXPECT_EQ(ui.window_title, "ネビラ - SAMPLE");
    EXPECT_EQ(prj.Changed_save, 0);
    EXPECT_EQ(prj.Changed_calc, Flag_true);
    EXPECT_EQ(d.Wave_h13[0], 2.5);                 // line 20 holds them for Kuroda/Hiroi
    EXPECT_EQ(d.Wave_break[0], 0);                 // not in a Kuroda/Hiroi document
    EXPECT_EQ(d.Wave_hb_ground[0], 0);             // no line 28: zero
    EXPECT_EQ(d.Wave_hb_ground[4], 0);             // tide index 4: never in a document
    EXPECT_EQ(d.Kui_coating[0], 0);                // reset for the row read
    EXPECT_EQ(d.Kui_coating[1], 0);                // no rear row: nothing of the one before
    EXPECT_EQ(d.Kui_dia[1], 0);
    EXPECT_EQ(d.Kui_embed[1], 0);
    EXPECT_EQ(d.Drv_n1[1], 0);
    EXPECT_EQ(d.Fsk_data[1].Fsk_n, 0);
    EXPECT_EQ(d.Doso_data[1].Doso_n, 0);
    EXPECT_EQ(d.Neg_friction, 0);
    EXPECT_EQ(d.CWsg_data.Sg_aux[0], 0);
    EXPECT_EQ(d.Jbk_n, 6);
    EXPECT_DOUBLE_EQ(d.Jbk_y[1], 3.0);             // elevation 4.5 less the bottom 1.5
    EXPECT_EQ(d.Jbk_x[10], 0);                     // beyond the count
    EXPECT_EQ(d.Doso_data[0].Doso_kh[0], 12000.0); // method 1
    EXPECT_EQ(d.Doso_data[0].Doso_e0[0], 0);
    EXPECT_EQ(d.Doso_data[0].Doso_kh[1], 0);       // method 5
    EXPECT_EQ(d.Doso_data[0].Doso_e0[1], 2800.5);
    EXPECT_EQ(d.Doso_data[0].Doso_kh[2], 0);       // method 3: both zero
    EXPECT_EQ(d.Doso_data[0].Doso_e0[2], 0);
    EXPECT_EQ(d.Drv_n1[0], 0);                     // not the selected installation method
    EXPECT_EQ(d.Gf_self[1][1], 0);                 // cells no line carries
    EXPECT_EQ(d.Level[5], 0);
    EXPECT_EQ(d.Cs_value3, 2.68);                  // as written with two decimals
    EXPECT_EQ(d.Kui_push_rebar[0], 0.0123456);
    EXPECT_EQ(d.GPow_load[0].GPow_q1[0], 10.0);

    // Wave along the wall: no line 25, the angles become 0.
    Project along = marked();
    Recording_hooks ui2;
    ASSERT_TRUE(read_into(along, build(along_record()), ui2));
    for (int t = 0; t < 4; ++t) EXPECT_EQ(along.inp.Wave_angle[t], 0);
    EXPECT_EQ(along.inp.Wave_angle[4], 0);
    EXPECT_EQ(along.inp.GPow_n, 0);
    EXPECT_EQ(along.inp.GPow_load.size(), 1u);
    EXPECT_EQ(along.inp.Fsk_data[0].Fsk_n, 0);
}

TEST(ReadDocument, VersionRules) {
    const std::string doc = build(goda_full_record());  // driven piles, alpha 1.00 and 0.85
    struct Case {
        const char* version_line;
        int16_t version;
        double alpha1;
        int32_t count0, count20;
    };
    const Case cases[] = {
        {" 10107 ", 10107, 0.85, 10000000, 1000000},
        {" 10106 ", 10106, 1.0, 10000000, 1000000},
        {" 10000 ", 10000, 1.0, 10000000, 1000000},
        // Below 10000 the counts are thousands; 10000000 x 1000 leaves the
        // 32-bit range and stays as read.
        {" 9999 ", 9999, 1.0, 10000000, 1000000000},
        {" 0 ", 0, 1.0, 10000000, 1000000000},
    };
    for (const Case& c : cases) {
        auto lines = split_lines(doc);
        lines[0] = c.version_line;
        Project prj;
        Recording_hooks ui;
        ASSERT_TRUE(read_into(prj, join(lines), ui)) << c.version_line;
        EXPECT_EQ(prj.Doc_version, c.version);
        EXPECT_EQ(prj.inp.Drv_alpha[0], 1.0);
        EXPECT_EQ(prj.inp.Drv_alpha[1], c.alpha1) << c.version_line;
        EXPECT_EQ(prj.inp.CWhg_data.Hg_count[0], c.count0) << c.version_line;
        EXPECT_EQ(prj.inp.CWhg_data.Hg_count[20], c.count20) << c.version_line;
    }
}

TEST(ReadDocument, WholeNumbersTakeNoFractionAndOutOfRangeKeepsTheOldValue) {
    const auto base = split_lines(build(kuroda_record()));
    const size_t grade2 = find_line(base, "   2.000            $杭タイプ");
    const size_t tip = find_line(base, "       2                    $杭先端支持方法");
    struct Case {
        const char* text;
        int16_t expected;
    };
    // The pile type is a code written with three decimals: its whole
    // values read, a fraction is a damaged code and stops the read.
    for (const Case& c : {Case{"   2.000", 2}, Case{"   1.000", 1}, Case{"   2.500", 0}, Case{"   1.500", 0},
                          Case{"   0.501", 0}, Case{"   1.499", 0}}) {
        auto lines = base;
        lines[grade2] = std::string(c.text) + lines[grade2].substr(8);
        Project prj;
        Recording_hooks ui;
        ASSERT_EQ(read_into(prj, join(lines), ui), c.expected != 0) << c.text;
        if (c.expected != 0) {
            EXPECT_EQ(prj.inp.Kui_grade2[0], c.expected) << c.text;
        }
    }
    // A whole-number field without codes takes its whole values as written
    // ("-2.000" too); a fraction is damage, never rounded to a neighbour
    // (Embed_aux 2.5 used to read as 2).
    const size_t catalog = find_line(base, "       0       1       1       7");
    for (const Case& c : {Case{"  -2.000", -2}, Case{"       4", 4}, Case{"  -2.500", 0}, Case{"   3.500", 0},
                          Case{"   2.001", 0}}) {
        auto lines = base;
        lines[catalog].replace(24, 8, c.text);
        Project prj;
        prj.inp.Embed_aux = 9;
        Recording_hooks ui;
        ASSERT_EQ(read_into(prj, join(lines), ui), c.expected != 0) << c.text;
        if (c.expected != 0) {
            EXPECT_EQ(prj.inp.Embed_aux, c.expected) << c.text;
        } else {
            EXPECT_EQ(prj.inp.Embed_aux, 9) << c.text;
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_NE(ui.boxes[0].text.find("は小数を含むため使えません。この欄は整数です"), std::string::npos)
                << ui.boxes[0].text;
        }
    }
    // Beyond the 16-bit range the value is damaged: the read stops and the
    // field keeps its value.
    auto lines = base;
    lines[tip] = "   99999";
    Project prj;
    prj.inp.Pile_tip = 1;
    Recording_hooks ui;
    EXPECT_FALSE(read_into(prj, join(lines), ui));
    EXPECT_EQ(prj.inp.Pile_tip, 1);
}

TEST(ReadDocument, DefaultsForZeroEmbedmentAndReduction) {
    Project doc = kuroda_record();
    doc.inp.Embed_x = {0, 0};
    doc.inp.Kui_reduce1[0] = 0;
    doc.inp.Kui_reduce2[0] = 0;
    Project prj;
    Recording_hooks ui;
    ASSERT_TRUE(read_into(prj, build(doc), ui));
    EXPECT_EQ(prj.inp.Embed_x[0], 3.0);
    EXPECT_EQ(prj.inp.Embed_x[1], 2.0);
    EXPECT_EQ(prj.inp.Kui_reduce1[0], 100.0);
    EXPECT_EQ(prj.inp.Kui_reduce2[0], 100.0);
}

TEST(ReadDocument, ShortNameKeepsTheTitle) {
    Project prj;
    Recording_hooks ui;
    ASSERT_TRUE(read_into(prj, build(kuroda_record()), ui, "abc"));
    EXPECT_EQ(ui.window_title, "old title");
}

TEST(ReadDocument, CountBeyondItsTableIsCutAndReported) {
    // 60 outline points: all 60 lines are consumed, the first 51 kept.
    auto lines = split_lines(build(goda_full_record()));
    const size_t count = find_line(lines, "      51");
    lines[count] = "      60";
    lines.insert(lines.begin() + static_cast<long>(count) + 52, 9, std::string("  99.000  99.000"));
    Project prj;
    Recording_hooks ui;
    ASSERT_TRUE(read_into(prj, join(lines), ui));
    EXPECT_EQ(prj.inp.Jbk_n, 51);
    EXPECT_EQ(prj.inp.Jbk_x[50], 0.0);
    EXPECT_EQ(prj.inp.Jbk_gamma[0], 24.0);              // the lines after the points are in step
    EXPECT_EQ(prj.inp.GPow_load[2].GPow_q2[10], -7.25);  // and so is the end of the file
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find("上部工「構成点座標の点数」 60 → 51"), std::string::npos);

    // A saved document with the cut count is a valid document again.
    prj.Ver_num = 10110;
    std::string bytes, error;
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << error;
}

// A count of -1 counts nothing the file can hold: a value out of its rule,
// refused naming the line and the field, as the calculation engine refuses
// the count; it used to load as an empty table.
TEST(ReadDocument, NegativeCountIsRefused) {
    auto lines = split_lines(build(goda_full_record()));
    const size_t count = find_line(lines, "      51");
    lines[count] = "      -1";
    Project prj = kuroda_record();
    const std::string before = build(prj);
    Recording_hooks ui;
    EXPECT_FALSE(read_into(prj, join(lines), ui));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find("ﾌｧｲﾙに使えない値があります (" + std::to_string(count + 1) +
                                    " 行目 上部工「構成点座標の点数」 の値 \"-1\" は件数として使えません。件数は 0～51 の整数です)"),
              std::string::npos)
        << tqr::text::cp932_to_utf8_lossy(ui.boxes[0].text);
    EXPECT_EQ(build(prj), before);
}

TEST(ReadDocument, OpenFailureChangesNothing) {
    TempFolder folder;
    Project prj = kuroda_record();
    prj.Doc_name = "old.pxn";
    prj.Doc_folder = "/old/";
    prj.Changed_save = Flag_true;
    const std::string before = build(prj);
    Recording_hooks ui;
    const std::string path = folder.file("missing.pxn");
    EXPECT_FALSE(File_io::ReadDocument(prj, path, ui));
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, path + " ﾌｧｲﾙを開けません");
    EXPECT_EQ(ui.boxes[0].caption, App_title);
    EXPECT_EQ(build(prj), before);
    EXPECT_EQ(prj.Doc_name, "old.pxn");
    EXPECT_EQ(prj.Doc_folder, "/old/");
    EXPECT_EQ(prj.Changed_save, Flag_true);
    EXPECT_EQ(ui.window_title, "old title");
    EXPECT_EQ(ui.cursor_on, 0);
}

TEST(ReadDocument, DamagedDocumentsAreReportedAndChangeNothing) {
    const std::string doc = build(goda_full_record());
    const auto lines = split_lines(doc);
    std::vector<std::pair<std::string, std::string>> damaged;  // what, bytes
    damaged.push_back({"empty", ""});
    for (size_t n = 1; n < lines.size(); ++n) {
        damaged.push_back({"cut after line " + std::to_string(n),
                           join(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(n)))});
    }
    auto long_title = lines;
    long_title[2] = std::string(300, 'x');
    damaged.push_back({"over-long line", join(long_title)});
    auto nul = lines;
    nul[2] = std::string("a\0b", 3);
    damaged.push_back({"NUL byte", join(nul)});
    auto many = lines;
    many[find_line(many, "         3", find_line(many, "$等変分布荷重"))] = "     30000";
    damaged.push_back({"count beyond the file", join(many)});

    for (const auto& [what, bytes] : damaged) {
        Project prj = kuroda_record();
        prj.Doc_version = 77;
        prj.Changed_save = Flag_true;
        const std::string before = build(prj);
        Recording_hooks ui;
        EXPECT_FALSE(read_into(prj, bytes, ui)) << what;
        ASSERT_EQ(ui.boxes.size(), 1u) << what;
        EXPECT_NE(ui.boxes[0].text.find("ﾌｧｲﾙが壊れています"), std::string::npos) << what;
        EXPECT_NE(ui.boxes[0].text.find("plan.pxn"), std::string::npos) << what;
        EXPECT_EQ(build(prj), before) << what;
        EXPECT_EQ(prj.Doc_version, 77) << what;
        EXPECT_EQ(prj.Changed_save, Flag_true) << what;
        EXPECT_EQ(ui.window_title, "old title") << what;
        EXPECT_EQ(ui.cursor_on, ui.cursor_off) << what;
    }
    // The line numbers: an empty file ends at line 1, a cut one right after its last line.
    Project prj;
    Recording_hooks ui;
    EXPECT_FALSE(read_into(prj, join({lines[0], lines[1]}), ui));
    EXPECT_NE(ui.boxes.at(0).text.find("(3 行目"), std::string::npos) << ui.boxes.at(0).text;
}

TEST(ReadDocument, BinaryGarbageNeverCrashes) {
    std::mt19937 gen(12345);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(static_cast<size_t>(gen() % 4000), '\0');
        for (char& c : bytes) {
            const unsigned r = gen() % 16;
            // Mostly digits, blanks and line ends, so that some garbage gets far.
            c = r < 6 ? static_cast<char>('0' + gen() % 10) : r < 9 ? ' ' : r < 12 ? '\n' : static_cast<char>(gen());
        }
        Project prj = kuroda_record();
        const std::string before = build(prj);
        Recording_hooks ui;
        if (!read_into(prj, bytes, ui)) {
            EXPECT_EQ(build(prj), before);
        } else {
            // Whatever was read keeps every count inside its table.
            EXPECT_LE(prj.inp.Jbk_n, Max_jbk_points);
            EXPECT_LE(prj.inp.Pile_rows, Max_pile_rows);
            EXPECT_GE(prj.inp.GPow_n, 0);
        }
    }
}

TEST(ReadDocument, PileRowsBeyondTheTableAreConsumedAndCut) {
    // A one-row document turned into three rows by repeating each row block.
    auto lines = split_lines(build(kuroda_record()));
    auto repeat = [&lines](size_t first, size_t count) {
        const std::vector<std::string> block(lines.begin() + static_cast<long>(first),
                                             lines.begin() + static_cast<long>(first + count));
        for (int copy = 0; copy < 2; ++copy)
            lines.insert(lines.begin() + static_cast<long>(first + count), block.begin(), block.end());
    };
    // From the end of the file backwards, so that earlier indices hold.
    repeat(find_line(lines, "$ 土質常数") + 2, 6);
    repeat(find_line(lines, "$中堀り鋼管（道路橋）"), 4);
    repeat(find_line(lines, "       0       1       1       7") + 1, 20);
    repeat(find_line(lines, "$腐食速度") + 1, 3);
    lines[find_line(lines, "       1    $鋼管本数")] = "       3    $鋼管本数      1:１本      2:２本";
    Project prj;
    Recording_hooks ui;
    ASSERT_TRUE(read_into(prj, join(lines), ui));
    EXPECT_EQ(prj.inp.Pile_rows, 2);
    EXPECT_EQ(prj.inp.Kui_dia[1], 711.2);
    EXPECT_EQ(prj.inp.Doso_data[1].Doso_n, 3);
    EXPECT_EQ(prj.inp.Fsk_data[1].Fsk_n, 2);
    EXPECT_EQ(prj.inp.Kui_dia[2], 0);  // the surplus row is not kept
    EXPECT_EQ(prj.inp.GPow_load[0].GPow_q1[0], 10.0);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find("基本条件－条件その１「鋼管本数」 3 → 2"), std::string::npos);
}
