// The DXF converter: plot commands to DXF entities, the parameter file, bad
// input refused without a partial drawing, and the drawing read back by a
// CAD library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dxfconv.h"
#include "test_support.h"

namespace {

using tqr::test::ProgramFolder;
using tqr::test::read_bytes;
using tqr::test::TempFolder;
using tqr::test::u8s;
using tqr::test::write_bytes;

const char* PARAM = "GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n0.0\r\n";

// One DXF entity or table entry: its type and its groups in file order.
struct Entry {
    std::string type;
    std::vector<std::pair<int, std::string>> groups;
    std::string get(int code) const {
        for (const auto& g : groups)
            if (g.first == code) return g.second;
        return "<none>";
    }
    double num(int code) const { return std::stod(get(code)); }
};

// The DXF read as group pairs; each section's entries by section name
// ("HEADER" entries are the variables, their type the name).
struct Dxf {
    std::map<std::string, std::vector<Entry>> sections;
    bool crlf = true;
    bool ends_with_eof = false;

    // Splits the bytes into lines, then takes the lines in twos as group code and value. A code
    // line that is not a number makes std::stoi throw, which fails the test.
    explicit Dxf(const std::string& bytes) {
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < bytes.size()) {
            size_t lf = bytes.find('\n', start);
            if (lf == std::string::npos) lf = bytes.size();
            std::string line = bytes.substr(start, lf - start);
            // A line with no CR before its end, an empty one included, clears crlf for the whole
            // file. The line is still kept, so the pairs stay in step.
            if (line.empty() || line.back() != '\r') crlf = false;
            else line.pop_back();
            lines.push_back(line);
            start = lf + 1;
        }
        std::string section;
        for (size_t i = 0; i + 1 < lines.size(); i += 2) {
            int code = std::stoi(lines[i]);
            const std::string& value = lines[i + 1];
            if (code == 0 && value == "SECTION") {
                // The pair 0/SECTION is followed by 2/name, so the name stands at i + 3. The extra
                // step of 2 together with the loop's own passes over both pairs.
                section = lines[i + 3];
                i += 2;
                continue;
            }
            // True when the EOF pair is the last thing in the file: with 10 lines it must be at i
            // = 8, as 8 + 2 == 10. Any line after it gives false.
            if (code == 0 && value == "EOF") ends_with_eof = i + 2 == lines.size();
            if (code == 0 && (value == "ENDSEC" || value == "EOF")) continue;
            auto& list = sections[section];
            // Header variables are opened by code 9, not 0, so both codes start an entry. Other
            // codes go to the entry opened last; those ahead of a section's first entry have no
            // owner and are dropped.
            if (code == 0 || code == 9) list.push_back({value, {}});
            else if (!list.empty()) list.back().groups.push_back({code, value});
        }
    }
    // Returns copies in file order. An unknown section or type gives an empty list, on which the
    // tests' at(0) throws instead of reading past the end.
    std::vector<Entry> of(const std::string& section, const std::string& type) const {
        std::vector<Entry> out;
        auto it = sections.find(section);
        if (it == sections.end()) return out;
        for (const auto& e : it->second)
            if (e.type == type) out.push_back(e);
        return out;
    }
};

// A program folder with the converter, a parameter file and a plot file.
struct Converter : ProgramFolder {
    // plot_name is the name on disk, while param holds the name the converter looks for; the two
    // are separate so that a test can let them differ in case. Nothing runs until convert() is
    // called.
    Converter(const std::string& plot, const std::string& param = PARAM, const char* plot_name = "GSNPLT.PLT") {
        add_program("DXF_PLT");
        write_bytes(file("DXF_CONV.TMP"), param);
        write_bytes(file(plot_name), plot);
    }
    Run convert() const { return run("DXF_PLT"); }
};

// A DL line holds two end points, then a pair of style numbers, then the pen. The pair picks the
// line type: 0,0 is CONTINUOUS, 200,100 HIDDEN, 300,100 CENTER and 1,1 SOIL. The pen picks the
// layer, so pen 2 draws on PEN2. The PS and PL lines become no entity.
TEST(DxfConvert, OneOfEachCommandBecomesEntitiesLayersAndLineTypes) {
    // The plot file is found without regard to case, as the front end names it.
    Converter c(
        "PS2,2,5\r\n"
        "DL9050,1234,-500,0,0,0,1,1\r\n"
        "DL0,0,1000,0,200,100,2,1\r\n"
        "DL0,0,0,1000,300,100,3,1\r\n"
        "DL100,200,300,400,1,1,2,1\r\n"
        "VJ2400,11070,350,350,0,1,粘性土 C=1.5\r\n"
        "PL0,0,999\r\n",
        "GSNPLT.PLT\r\nGSNPLT.DXF\r\n10.0\r\n-2.5\r\n", "gsnplt.plt");
    auto r = c.convert();
    ASSERT_EQ(r.exit_code, 0) << r.err;
    Dxf dxf(read_bytes(c.file("GSNPLT.DXF")));
    EXPECT_TRUE(dxf.crlf);
    EXPECT_TRUE(dxf.ends_with_eof);

    EXPECT_EQ(dxf.of("HEADER", "$ACADVER").at(0).get(1), "AC1009");
    EXPECT_EQ(dxf.of("HEADER", "$DWGCODEPAGE").at(0).get(3), "ANSI_932");
    // R12 (AC1009) defines no unit variables: none is written.
    EXPECT_TRUE(dxf.of("HEADER", "$INSUNITS").empty());
    EXPECT_TRUE(dxf.of("HEADER", "$MEASUREMENT").empty());

    // Coordinates: hundredths of a mm plus the offsets (10.0, -2.5) mm.
    // Hand calculation: 9050 -> 90.5 + 10 = 100.5; 1234 -> 12.34 - 2.5 = 9.84.
    struct Want {
        double x1, y1, x2, y2;
        const char* layer;
        const char* ltype;
    };
    // The last row comes from DL100,200,300,400: 1 + 10 = 11, 2 - 2.5 = -0.5, 3 + 10 = 13 and 4 -
    // 2.5 = 1.5. Rows stand in the order of the plot lines, which the drawing must keep.
    const Want want[] = {
        {100.5, 9.84, 5.0, -2.5, "PEN1", "CONTINUOUS"},
        {10.0, -2.5, 20.0, -2.5, "PEN2", "HIDDEN"},
        {10.0, -2.5, 10.0, 7.5, "PEN3", "CENTER"},
        {11.0, -0.5, 13.0, 1.5, "PEN2", "SOIL"},
    };
    auto lines = dxf.of("ENTITIES", "LINE");
    // An assertion that stops the test, because the loop below reads four elements.
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(lines[i].num(10), want[i].x1);
        EXPECT_DOUBLE_EQ(lines[i].num(20), want[i].y1);
        EXPECT_DOUBLE_EQ(lines[i].num(11), want[i].x2);
        EXPECT_DOUBLE_EQ(lines[i].num(21), want[i].y2);
        EXPECT_EQ(lines[i].get(8), want[i].layer);
        EXPECT_EQ(lines[i].get(6), want[i].ltype);
    }

    auto texts = dxf.of("ENTITIES", "TEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].get(1), "粘性土 C=1.5");  // CP932 bytes, as in the plot file
    EXPECT_DOUBLE_EQ(texts[0].num(10), 34.0);     // 24.00 + 10
    EXPECT_DOUBLE_EQ(texts[0].num(20), 108.2);    // 110.70 - 2.5
    // Groups 40, 41 and 50 are height, width factor and rotation. The height field 350 becomes 3.5
    // mm without any offset, and a width equal to the height gives the factor 1.
    EXPECT_DOUBLE_EQ(texts[0].num(40), 3.5);
    EXPECT_DOUBLE_EQ(texts[0].num(41), 1.0);
    EXPECT_DOUBLE_EQ(texts[0].num(50), 0.0);
    EXPECT_EQ(texts[0].get(8), "PEN1");

    std::vector<std::string> layers, ltypes;
    for (const auto& e : dxf.of("TABLES", "LAYER")) layers.push_back(e.get(2));
    for (const auto& e : dxf.of("TABLES", "LTYPE")) ltypes.push_back(e.get(2));
    EXPECT_EQ(layers, (std::vector<std::string>{"0", "PEN1", "PEN2", "PEN3"}));
    // Entry 2 of the list just compared is PEN2, and its colour, group 62, is the pen number.
    // Layer 0 is declared although no entity here lies on it.
    EXPECT_EQ(dxf.of("TABLES", "LAYER").at(2).get(62), "2");
    EXPECT_EQ(ltypes, (std::vector<std::string>{"CONTINUOUS", "HIDDEN", "CENTER", "SOIL"}));
}

TEST(DxfConvert, BadInputExitsOneNamingFileAndLineAndKeepsThePreviousDrawing) {
    // A plot that converts without error, for the cases whose fault is in the parameter file; no
    // second fault can then be the cause of the exit.
    const std::string good_plot = "PS2,2,5\r\nDL0,0,100,100,0,0,1,1\r\nPL0,0,999\r\n";
    struct Case {
        const char* what;
        std::string param;  // empty: no parameter file
        std::string plot;   // empty: no plot file
        // A char8_t literal stays UTF-8 while the plain literals of this file are CP932. The
        // converter reports in UTF-8 and reads CP932, so the two kinds must not be mixed.
        const char8_t* message;
    };
    const Case cases[] = {
        {"no parameter file", "", good_plot, u8"DXF変換パラメータファイル(DXF_CONV.TMP)が見つかりません。"},
        {"parameter file short", "GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n", good_plot,
         u8"DXF変換パラメータファイル(DXF_CONV.TMP)の4行目が正しくありません。(行が足りません)"},
        {"offset not a number", "GSNPLT.PLT\r\nGSNPLT.DXF\r\nx\r\n0.0\r\n", good_plot,
         u8"DXF変換パラメータファイル(DXF_CONV.TMP)の3行目が正しくありません。(数値ではありません)"},
        {"output over the input", "GSNPLT.PLT\r\ngsnplt.plt\r\n0.0\r\n0.0\r\n", good_plot,
         u8"DXF変換パラメータファイル(DXF_CONV.TMP)の2行目が正しくありません。(入力と同じファイルです)"},
        {"no plot file", PARAM, "", u8"プロットファイル(GSNPLT.PLT)が見つかりません。"},
        {"empty plot file", PARAM, "\r\n", u8"プロットファイル(GSNPLT.PLT)の1行目が正しくありません。(空行がある)"},
        {"blank line", PARAM, "PS2,2,5\r\nDL0,0,100,100,0,0,1,1\r\n \r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の3行目が正しくありません。(空行がある)"},
        {"output name not Shift-JIS", "GSNPLT.PLT\r\nGSN\x81\xFF.DXF\r\n0.0\r\n0.0\r\n", good_plot,
         u8"DXF変換パラメータファイル(DXF_CONV.TMP)の2行目が正しくありません。(ファイル名に Shift-JIS の文字でないバイトがあります)"},
        {"plot name with a control byte", "GSNPLT.PLT\x01\r\nGSNPLT.DXF\r\n0.0\r\n0.0\r\n", good_plot,
         u8"DXF変換パラメータファイル(DXF_CONV.TMP)の1行目が正しくありません。(ファイル名に Shift-JIS の文字でないバイトがあります)"},
        {"cut short", PARAM, "PS2,2,5\r\nDL0,0,100,100,0,0,1,1\r\n",
         u8"プロットファイル(GSNPLT.PLT)の3行目が正しくありません。(PL で終わっていない)"},
        {"garbage line", PARAM, "PS2,2,5\r\nDL0,0,100,100,0,0,1,1\r\n#!garbage\r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の3行目が正しくありません。(未知の命令 \"#!\")"},
        {"missing field", PARAM, "PS2,2,5\r\nDL0,0,100,100,0,0,1\r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の2行目が正しくありません。(項目の数が 8 ではない)"},
        {"not a number", PARAM, "PS2,2,5\r\nDL0,0,1e3,100,0,0,1,1\r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の2行目が正しくありません。(数値ではない項目 \"1e3\")"},
        {"unknown style", PARAM, "PS2,2,5\r\nDL0,0,100,100,200,200,1,1\r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の2行目が正しくありません。(線種 200,200 は未対応)"},
        {"pen zero", PARAM, "PS2,2,5\r\nDL0,0,100,100,0,0,0,1\r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の2行目が正しくありません。(ペン番号 0 は 1 から 255 の範囲外)"},
        {"text height zero", PARAM, "PS2,2,5\r\nVJ0,0,0,350,0,1,abc\r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の2行目が正しくありません。(文字の高さと幅は正の値)"},
        {"text not Shift-JIS", PARAM, "PS2,2,5\r\nVJ0,0,350,350,0,1,ab\x81\r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の2行目が正しくありません。(文字が Shift-JIS ではない)"},
        {"text with a control byte", PARAM, "PS2,2,5\r\nVJ0,0,350,350,0,1,a\rb\r\nPL0,0,999\r\n",
         u8"プロットファイル(GSNPLT.PLT)の2行目が正しくありません。(文字に制御コードがある)"},
        {"line after PL", PARAM, "PS2,2,5\r\nPL0,0,999\r\nDL0,0,1,1,0,0,1,1\r\n",
         u8"プロットファイル(GSNPLT.PLT)の3行目が正しくありません。(PL の後に行がある)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder f;
        f.add_program("DXF_PLT");
        // An empty string means that the file is not written at all. This is why the "empty plot
        // file" case holds a line end: "" would test a missing file instead.
        if (!c.param.empty()) write_bytes(f.file("DXF_CONV.TMP"), c.param);
        if (!c.plot.empty()) write_bytes(f.file("GSNPLT.PLT"), c.plot);
        // A converter that opened its output before it had checked the whole input would cut this
        // file short, and the comparison below would show it.
        write_bytes(f.file("GSNPLT.DXF"), "previous drawing");
        auto r = f.run("DXF_PLT");
        EXPECT_EQ(r.exit_code, 1);
        // The whole error output is compared, so a change to the wording or to the line count in
        // the converter has to be made in the table too.
        EXPECT_EQ(r.err, "error\n" + u8s(c.message) + "\n");
        EXPECT_EQ(read_bytes(f.file("GSNPLT.DXF")), "previous drawing");
        // The plot must survive as well, above all in the case that names it as the output.
        if (!c.plot.empty()) {
            EXPECT_EQ(read_bytes(f.file("GSNPLT.PLT")), c.plot);
        }
        // The program, its inputs, the drawing and the run's lock, which the
        // converter run alone holds while it works.
        size_t files = 0;
        for (const auto& e : std::filesystem::directory_iterator(f.path()))
            files += e.is_regular_file() && e.path().filename() != "TQR_RUN.LCK";
        // Each negation counts as 0 or 1. With both inputs present the sum is 1 + 1 + 1 + 1 = 4
        // files; without the parameter file it is 3.
        EXPECT_EQ(files, 1u + !c.param.empty() + !c.plot.empty() + 1u) << "a temporary file was left";
    }
}

// The converter writes into its own folder only, whatever the parameter
// file names; the offsets must be plain numbers.
TEST(DxfConvert, ParameterFileNamesOnlyFilesOfTheProgramFolder) {
    const std::string good_plot = "PS2,2,5\r\nDL0,0,100,100,0,0,1,1\r\nPL0,0,999\r\n";
    TempFolder outside;
    // A real folder that can be written to, so that a file would appear there if the converter did
    // not refuse the name.
    const std::string away = outside.file("x.dxf");
    const std::string not_bare = u8s(u8"(フォルダーを含まないファイル名を指定してください)");
    const std::string not_number = u8s(u8"(数値ではありません)");
    // Every case has one bad line and a valid plot. The last offset is a 1 with 400 zeros: plain
    // digits, but beyond the largest double of about 1.8e308, so it is refused with the same
    // reason as a text that is no number.
    struct {
        const char* what;
        std::string param;
        int line;  // the line at fault
        std::string why;
    } cases[] = {
        {"up one folder", "GSNPLT.PLT\r\n../x.dxf\r\n0.0\r\n0.0\r\n", 2, not_bare},
        {"absolute path", "GSNPLT.PLT\r\n" + away + "\r\n0.0\r\n0.0\r\n", 2, not_bare},
        {"sub-folder", "GSNPLT.PLT\r\na/b.dxf\r\n0.0\r\n0.0\r\n", 2, not_bare},
        {"backslash path", "GSNPLT.PLT\r\n..\\x.dxf\r\n0.0\r\n0.0\r\n", 2, not_bare},
        {"plot file outside", "../GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n0.0\r\n", 1, not_bare},
        {"offset with an exponent", "GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n1e3\r\n", 4, not_number},
        {"offset empty", "GSNPLT.PLT\r\nGSNPLT.DXF\r\n\r\n0.0\r\n", 3, not_number},
        {"offset too large", "GSNPLT.PLT\r\nGSNPLT.DXF\r\n0.0\r\n1" + std::string(400, '0') + "\r\n", 4,
         not_number},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder f;
        f.add_program("DXF_PLT");
        write_bytes(f.file("DXF_CONV.TMP"), c.param);
        write_bytes(f.file("GSNPLT.PLT"), good_plot);
        auto r = f.run("DXF_PLT");
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(r.err, "error\n" + u8s(u8"DXF変換パラメータファイル(DXF_CONV.TMP)の") + std::to_string(c.line) +
                             u8s(u8"行目が正しくありません。") + c.why + "\n");
        EXPECT_FALSE(tqr::test::exists(away));
        // The folder "a" belongs to the case a/b.dxf: the refusal must come before any sub-folder
        // is made.
        EXPECT_FALSE(tqr::test::exists(f.file("a")));
        size_t files = 0;
        for (const auto& e : std::filesystem::directory_iterator(f.path()))
            files += e.is_regular_file() && e.path().filename() != "TQR_RUN.LCK";
        // No earlier drawing is put into the folder here, so a GSNPLT.DXF written in spite of the
        // error would make four files.
        EXPECT_EQ(files, 3u) << "nothing but the converter, its two inputs (and the run's lock)";
    }
    // A kanji whose second byte is the backslash byte is still a bare name.
    Converter kanji(good_plot, "GSNPLT.PLT\r\n表.dxf\r\n0.0\r\n0.0\r\n");
    // A search for the backslash byte by byte would refuse this name like ..\x.dxf above. The
    // check has to step over two-byte characters as a whole.
    EXPECT_EQ(kanji.convert().exit_code, 0);
}

// The whole field must be a sign, digits and at most one point, with at least one digit. A bare
// strtod would also take a leading blank, 1e3, 0x10, nan and inf, so it cannot stand in for this
// check.
TEST(DxfConvert, NumberFieldsAreStrict) {
    const std::pair<const char*, bool> cases[] = {
        {"0", true}, {"-0", true}, {"+12", true}, {"9050", true}, {"1.5", true}, {".5", true},
        {"", false}, {"-", false}, {" 1", false}, {"1 ", false}, {"1e3", false}, {"0x10", false},
        {"nan", false}, {"inf", false}, {"1.2.3", false}, {"1,2", false},
    };
    for (const auto& [field, ok] : cases) {
        double v = 1;
        EXPECT_EQ(dxfconv::parse_number(field, &v), ok) << '"' << field << '"';
    }
    double v = 1;
    ASSERT_TRUE(dxfconv::parse_number("-0", &v));
    // Negative zero compares equal to 0, so only its sign bit tells them apart. "-0" is accepted
    // but must come back as plain 0.
    EXPECT_FALSE(std::signbit(v));
    int n = 0;
    // A point is refused even when the value is whole, and so is a number beyond int: 99999999999
    // is above 2147483647.
    EXPECT_FALSE(dxfconv::parse_int("1.0", &n));
    EXPECT_FALSE(dxfconv::parse_int("99999999999", &n));
    EXPECT_TRUE(dxfconv::parse_int("-7", &n));
    EXPECT_EQ(n, -7);
}

// A Python with ezdxf: Debian's own first (a user's python3 on PATH may
// not see Debian's modules).
std::string python_with_ezdxf() {
    // Gives the first interpreter that can import the module, or an empty string if neither can,
    // which the callers take as the sign to skip. The output is thrown away, since a failed import
    // is an expected result here.
    for (const char* py : {"/usr/bin/python3", "python3"}) {
        std::string cmd = std::string(py) + " -c \"import ezdxf\" >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) return py;
    }
    return {};
}

TEST(DxfConvert, SectionPlotPassesTheEzdxfAudit) {
    std::string py = python_with_ezdxf();
    if (py.empty()) GTEST_SKIP() << "python3 with ezdxf is not installed";
    std::string plot = read_bytes(std::string(TQR_FIXTURES) + "/GSNPLT.PLT");
    Converter c(plot);
    auto r = c.convert();
    ASSERT_EQ(r.exit_code, 0) << r.err;

    size_t commands = 0;
    // Looks at the two characters after each line feed, so the plot's first line is not examined.
    // After the last line feed at + 1 equals the size, for which substr returns an empty string
    // and does not throw.
    for (size_t at = 0; (at = plot.find('\n', at)) != std::string::npos; ++at) {
        std::string head = plot.substr(at + 1, 2);
        commands += head == "DL" || head == "VJ";
    }
    // Fixes the count itself: were the loop to find nothing, a drawing without entities would
    // match it at the end.
    ASSERT_EQ(commands, 32u);  // the fixture's DL and VJ lines

    std::string script = c.file("audit.py");
    write_bytes(script,
                "import sys, ezdxf\n"
                "doc = ezdxf.readfile(sys.argv[1])\n"
                "auditor = doc.audit()\n"
                "for e in auditor.errors: print('audit error:', e.message)\n"
                "texts = [e.dxf.text for e in doc.modelspace() if e.dxftype() == 'TEXT']\n"
                "print(len(auditor.errors), len(doc.modelspace()), doc.encoding, doc.units, "
                "'\\u7c98\\u6027\\u571f' in texts)\n");
    std::string out = c.file("audit.txt");
    // Python's own error output goes to the same file. It is shown when the command fails, and a
    // stray warning breaks the exact comparison below.
    std::string cmd = py + " " + script + " " + c.file("GSNPLT.DXF") + " > " + out + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << read_bytes(out);
    // No audit error, one entity per drawing command, the Japanese text
    // decoded through the declared code page, no unit claimed (0).
    EXPECT_EQ(read_bytes(out), "0 " + std::to_string(commands) + " cp932 0 True\n");
}

}  // namespace

namespace {

// The numbers of the title text "縮尺 1:S" and "標高 E m" (CP932 bytes).
bool title_numbers(const std::string& title, double* scale, double* datum) {
    // With either label missing the result is false and the outputs keep their values. std::stod
    // stops at the first character that is not part of the number, so "1:100" gives 100 and the
    // unit after the elevation does no harm.
    const std::string s = "縮尺 1:", e = "標高 ";
    const size_t a = title.find(s), b = title.find(e);
    if (a == std::string::npos || b == std::string::npos) return false;
    *scale = std::stod(title.substr(a + s.size()));
    *datum = std::stod(title.substr(b + e.size()));
    return true;
}

}  // namespace

// The bundled sample through the whole run: its drawing, measured at the
// scale its title gives, shows the sample's structure. Hand values from
// samples/SAMPLE.pxn: pile head 3.000 + 1.600 (embedment) = 4.600 m, tip
// 4.600 - 35.600 = -31.000 m, the lowest point (y = 0); sea bed -12.000 m;
// pile diameter 1600 mm. The plot settings file gives 1:100.
TEST(DxfConvert, SampleDrawingMeasuresAtTheScaleOfItsTitle) {
    ProgramFolder f;
    // The test starts tqr_run alone; the other programs are put beside it for the run, whose
    // drawing is read below.
    for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) f.add_program(p);
    f.add_all_data();
    auto run = f.run("tqr_run", {std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    Dxf dxf(read_bytes(f.file("GSNPLT.DXF")));
    EXPECT_TRUE(dxf.of("HEADER", "$INSUNITS").empty());

    double scale = 0, datum = 0;
    int titles = 0;
    // rfind with position 0 tests just the start of the text. title_numbers runs only for a text
    // that passes, so other texts cannot overwrite the two values; a second title could, hence the
    // check for exactly one.
    for (const auto& t : dxf.of("ENTITIES", "TEXT"))
        if (t.get(1).rfind("断面図", 0) == 0 && title_numbers(t.get(1), &scale, &datum)) ++titles;
    ASSERT_EQ(titles, 1);
    EXPECT_DOUBLE_EQ(scale, 100.0);
    EXPECT_DOUBLE_EQ(datum, -31.0);
    // At 1:100 one mm of the drawing is 100 / 1000 = 0.1 m. The sea bed at -12 m therefore has to
    // lie (-12 + 31) / 0.1 = 190 mm above y = 0.
    const double m_per_unit = scale / 1000.0;  // drawing mm to metres of the structure

    // The sea bed: a horizontal line at its elevation, labelled with it.
    bool sea_bed = false;
    // Stays 0 when no line is found at the tip level, and the comparison with 1.6 then fails. With
    // several piles the last line found counts.
    double pile_width = 0;
    for (const auto& l : dxf.of("ENTITIES", "LINE")) {
        if (std::abs(l.num(20) - l.num(21)) > 1e-9) continue;
        const double level = datum + l.num(20) * m_per_unit;
        // The line must also be longer than 1 m of the structure, which is 10 mm on paper, so that
        // a short mark at the same level is not taken for the sea bed.
        sea_bed |= std::abs(level - -12.0) < 1e-9 && std::abs(l.num(11) - l.num(10)) * m_per_unit > 1.0;
        // The pile tips: the lines across a pile at y = 0.
        if (std::abs(l.num(20)) < 1e-9) pile_width = std::abs(l.num(11) - l.num(10)) * m_per_unit;
    }
    EXPECT_TRUE(sea_bed);
    // The 1600 mm pile is 16 mm wide on the drawing, 16 * 0.1 = 1.6 m. The tolerance allows for
    // rounding in the subtraction and the scaling.
    EXPECT_NEAR(pile_width, 1.6, 1e-9);

    // A CAD library finds nothing to mend in it.
    std::string py = python_with_ezdxf();
    // The skip stands after the measurements, so these still count on a machine without ezdxf.
    if (py.empty()) GTEST_SKIP() << "python3 with ezdxf is not installed";
    // Asks more than the audit of the section plot: the faults ezdxf could mend by itself must be
    // none as well. Messages come before the counts, so a failed comparison shows what was found.
    write_bytes(f.file("audit.py"),
                "import sys, ezdxf\n"
                "doc = ezdxf.readfile(sys.argv[1])\n"
                "a = doc.audit()\n"
                "for e in a.errors + a.fixes: print(e.message)\n"
                "print(len(a.errors), len(a.fixes))\n");
    const std::string out = f.file("audit.txt");
    const std::string cmd = py + " " + f.file("audit.py") + " " + f.file("GSNPLT.DXF") + " > " + out + " 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << read_bytes(out);
    EXPECT_EQ(read_bytes(out), "0 0\n");
}
