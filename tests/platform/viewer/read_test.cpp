// The three readers of the report's files and the discovery of documents.
#include <gtest/gtest.h>

#include <cmath>

#include "viewer_fixture.h"

namespace tqr::viewer {
namespace {

using test::put;
using tqr::test::TempFolder;

TEST(FindDocuments, EveryReportDocumentInFileNameOrderWithoutRegardToCase) {
    TempFolder f;
    for (const char* name : {"cw_32kek.pdt", "CW_00SKJ.PDT", "CW_05GAIP.PDT", "CW_00CHK.PDT", "CW_05DMV.PDT",
                             "CW_01HAT.PFM", "XW_01HAT.PDT", "CW_.PDT"})
        put(f, name, {"x"});
    EXPECT_EQ(find_documents(f.path()),
              (std::vector<std::string>{"CW_00CHK.PDT", "CW_00SKJ.PDT", "CW_05DMV.PDT", "CW_05GAIP.PDT", "cw_32kek.pdt"}));
}

TEST(ReadPdt, AcceptsEveryVariantTheWritersProduce) {
    TempFolder f;
    put(f, "CW_01X.PDT",
        {"波圧の算定", test::date_line(), "$M2 H.W.L時 (+1.800m) 波の山が作用", "$N3 波圧強度図",
         "$1  A.PFM", "00  first", " 5  leading blank key", "07    12.345", "08 %10.3f", "09",
         "$0                  FIG.PZK", "$0  B.PFM           C.PZK", "$0  B.PFM            C.PZK",
         "$0  B.PFM               C.PZK", "$R   8", "$R  23", "$H  HEAD.PFM", "00  head value", "$H  ", "$H", "$E"});
    Document d = read_pdt(f.path(), "cw_01x.pdt");
    ASSERT_TRUE(d.found);
    EXPECT_EQ(d.title, "波圧の算定");
    ASSERT_TRUE(d.date_ok);
    EXPECT_EQ(d.ymd[0], 26);
    EXPECT_EQ(d.ymd[5], 36);
    EXPECT_EQ(d.report_title, "TEST-1");
    ASSERT_EQ(d.commands.size(), 12u);
    EXPECT_EQ(d.commands[0].kind, Command::Head);
    EXPECT_EQ(d.commands[0].level, 2);
    EXPECT_EQ(d.commands[0].text, "H.W.L時 (+1.800m) 波の山が作用");
    EXPECT_EQ(d.commands[1].kind, Command::Caption);
    EXPECT_EQ(d.commands[1].level, 3);
    const Command& a = d.commands[2];
    EXPECT_TRUE(a.new_page);
    EXPECT_EQ(a.templ, "A.PFM");
    EXPECT_EQ(a.values.at(0), "first");
    EXPECT_EQ(a.values.at(5), "leading blank key");
    EXPECT_EQ(a.values.at(7), "  12.345");  // blanks after the two of the separator belong to the text
    EXPECT_EQ(a.values.at(8), "%10.3f");    // one blank between key and text
    EXPECT_EQ(a.values.at(9), "");
    EXPECT_EQ(d.commands[3].figure, "FIG.PZK");
    EXPECT_TRUE(d.commands[3].templ.empty());
    for (int i = 4; i <= 6; ++i) {  // figure names at columns 21, 22 and 25
        EXPECT_EQ(d.commands[i].templ, "B.PFM");
        EXPECT_EQ(d.commands[i].figure, "C.PZK");
    }
    EXPECT_EQ(d.commands[7].count, 8);
    EXPECT_EQ(d.commands[8].count, 23);
    EXPECT_EQ(d.commands[9].kind, Command::HeadStart);
    EXPECT_EQ(d.commands[9].values.at(0), "head value");
    EXPECT_EQ(d.commands[10].kind, Command::HeadEnd);
    EXPECT_EQ(d.commands[11].kind, Command::HeadEnd);
}

TEST(ReadPdt, MalformedLinesBecomeNotesAtTheirPlace) {
    TempFolder f;
    put(f, "CW_01X.PDT",
        {"t", "no date here", "00  value before any template", "$M7 too deep", "$X  what", "$R  many",
         "$0  A.PFM", "$0                  F.PZK", "01  value after a figure alone", "plain text", "$E",
         "$Q after the end"});
    Document d = read_pdt(f.path(), "CW_01X.PDT");
    EXPECT_FALSE(d.date_ok);
    std::vector<std::string> notes;
    for (const Command& c : d.commands)
        if (c.kind == Command::Note) notes.push_back(c.text);
    ASSERT_EQ(notes.size(), 7u);
    EXPECT_EQ(notes[0].rfind("CW_01X.PDT 2行目: ", 0), 0u) << notes[0];
    EXPECT_EQ(notes[1].rfind("CW_01X.PDT 3行目: ", 0), 0u) << notes[1];
    EXPECT_NE(notes[3].find("$X  what"), std::string::npos);
    EXPECT_EQ(notes[6].rfind("CW_01X.PDT 10行目: ", 0), 0u) << notes[6];
    // Nothing after "$E" is read.
    EXPECT_EQ(d.commands.back().kind, Command::Note);
}

// Every writer ends its document with "$E": a document without it was cut,
// and the pages it shows are not all of it (CW_15HAN.PDT cut at byte 1376
// showed 2 of its 9 pages with nothing to say so).
TEST(ReadPdt, ADocumentCutBeforeItsEndIsNoted) {
    TempFolder f;
    put(f, "CW_15HAN.PDT", {"杭の応力", test::date_line(), "$M0 杭の応力", "$1  A.PFM", "00  value"});
    Document d = read_pdt(f.path(), "CW_15HAN.PDT");
    ASSERT_FALSE(d.commands.empty());
    EXPECT_EQ(d.commands.back().kind, Command::Note);
    EXPECT_EQ(d.commands.back().text, "CW_15HAN.PDT 6行目: 文書の終わり($E)がありません。文書が途中で切れています");
    // With its end the same document has no note.
    put(f, "CW_15HAN.PDT", {"杭の応力", test::date_line(), "$M0 杭の応力", "$1  A.PFM", "00  value", "$E"});
    for (const Command& c : read_pdt(f.path(), "CW_15HAN.PDT").commands) EXPECT_NE(c.kind, Command::Note) << c.text;
    // The input check list, the other-forces chapter and the sheet-pile
    // embedment summary are written without "$E".
    for (const char* name : {"cw_00chk.pdt", "CW_05GAIP.PDT", "CW_16NIR.PDT", "CW_09nir.pdt"}) {
        put(f, name, {"入力データ", test::date_line(), "$0  BLANK00.PFM", "$0  CHKLST0.PFM"});
        for (const Command& c : read_pdt(f.path(), name).commands) EXPECT_NE(c.kind, Command::Note) << c.text;
    }
}

TEST(ReadPfm, TextPageKeepsItsDeclaredLineCount) {
    TempFolder f;
    put(f, "T21.PFM", {"T21.PFM", "5", "line 1", "line 2"});
    put(f, "BLNK000.PFM", {"BLNK000.PFM", "0"});
    put(f, "BAD.PFM", {"BAD.PFM", "x5", "a", "b"});
    Template t = read_pfm(f.path(), "t21.pfm");
    ASSERT_TRUE(t.found);
    EXPECT_FALSE(t.table);
    EXPECT_EQ(t.lines, (std::vector<std::string>{"line 1", "line 2", "", "", ""}));
    EXPECT_TRUE(t.notes.empty());
    EXPECT_TRUE(read_pfm(f.path(), "BLNK000.PFM").lines.empty());
    Template bad = read_pfm(f.path(), "BAD.PFM");
    EXPECT_EQ(bad.lines.size(), 2u);  // shown all the same
    ASSERT_EQ(bad.notes.size(), 1u);
    EXPECT_FALSE(read_pfm(f.path(), "NONE.PFM").found);
    EXPECT_FALSE(read_pfm(f.path(), "../T21.PFM").found);
}

TEST(ReadPfm, TableRowsCellsAndTheFurtherBorderLine) {
    TempFolder f;
    // Five columns listed, three shown; the second row has fewer cells than
    // columns; the further border line closes the last row with a bottom rule.
    put(f, "TB.PFM",
        {"TB.PFM", "2,3,1,0", "4,28,10,10,12", "3,3,3,3,3", "No,$00,W,x,W・x", "1011,1011,1011,1011,1011", "1,1",
         "$00 ,$01 ", "1010,1010", "1110,1110,1110"});
    Template t = read_pfm(f.path(), "TB.PFM");
    ASSERT_TRUE(t.table);
    EXPECT_EQ(t.rows, 2);
    EXPECT_EQ(t.columns, 3);
    EXPECT_EQ(t.group, 1);
    EXPECT_EQ(t.widths, (std::vector<int>{4, 28, 10, 10, 12}));
    ASSERT_EQ(t.table_rows.size(), 2u);
    EXPECT_EQ(t.table_rows[1].cells.size(), 2u);
    EXPECT_EQ(t.table_rows[1].border, (std::vector<std::string>{"1110", "1110"}));
    EXPECT_TRUE(t.notes.empty());

    put(f, "BADT.PFM", {"BADT.PFM", "1,2,0", "10,10", "1,9", "a,b", "1111,11x1", "junk"});
    Template b = read_pfm(f.path(), "BADT.PFM");
    ASSERT_EQ(b.notes.size(), 3u);  // the align code, the border code and the extra line
    EXPECT_EQ(b.table_rows[0].align[1], "2");
    EXPECT_EQ(b.table_rows[0].border[1], "0000");

    // A writer that lists the rows of its largest case and declares the
    // rows this run fills: the further rows (and their closing border) are
    // not shown and are no fault; a line that is no row still is.
    put(f, "MORE.PFM", {"MORE.PFM", "2,2,0", "10,10", "3,3", "D,l", "1111,1111", "1,1", "$50,$01", "1111,1111",
                        "1,1", "$51,$11", "1111,1111", "1111,1111"});
    Template more = read_pfm(f.path(), "MORE.PFM");
    EXPECT_EQ(more.table_rows.size(), 2u);
    EXPECT_TRUE(more.notes.empty()) << more.notes[0];
    put(f, "MOREJ.PFM", {"MOREJ.PFM", "1,2,0", "10,10", "3,3", "D,l", "1111,1111", "1,1", "$50,$01", "1111,1111",
                         "junk"});
    EXPECT_EQ(read_pfm(f.path(), "MOREJ.PFM").notes.size(), 1u);

    put(f, "SHORT.PFM", {"SHORT.PFM", "3,2,0", "10,10", "1,1", "a,b", "1111,1111"});
    Template s = read_pfm(f.path(), "SHORT.PFM");
    EXPECT_EQ(s.table_rows.size(), 3u);
    EXPECT_EQ(s.notes.size(), 1u);
}

TEST(ReadPzk, CommandsLabelsBlankLinesAndTheControlZTail) {
    TempFolder f;
    std::string bytes =
        "CW_GKT00.PZK\r\n46 10\r\n# 特性値 (公式) ルート\r\nL  445 555  450  550 0 3\r\n\r\n45 25\r\n"
        "P  650  300  950  450  650  600 3\r\nA 2000 5800  100 2\r\nY  700 2150  700 2300   50   30 2\r\n"
        "K  300  460  120  100   90 2\r\nk\\Dc(kN/m\\U2)\r\n^Z";
    tqr::test::write_bytes(f.file("CW_GKT00.PZK"), bytes);
    Figure g = read_pzk(f.path(), "cw_gkt00.pzk");
    ASSERT_TRUE(g.found);
    EXPECT_TRUE(g.notes.empty()) << g.notes[0];
    EXPECT_EQ(g.code, 46);
    EXPECT_EQ(g.lines, 10);
    ASSERT_EQ(g.items.size(), 9u);
    const auto& l = std::get<LineItem>(g.items[0]);
    EXPECT_EQ(l.x1, 445);
    EXPECT_EQ(l.type, 0);
    EXPECT_EQ(l.pen, 3);
    // An opening bracket: from the top, counterclockwise about a centre to its right.
    const auto& a = std::get<ArcItem>(g.items[1]);
    EXPECT_NEAR(a.r, std::hypot(300, 150), 1e-9);
    EXPECT_NEAR(a.start, 180 - std::atan2(150, 300) * 180 / M_PI, 1e-9);
    EXPECT_NEAR(a.sweep, 2 * std::atan2(150, 300) * 180 / M_PI, 1e-9);
    EXPECT_EQ(std::get<CircleItem>(g.items[2]).r, 100);
    EXPECT_EQ(std::get<ArrowItem>(g.items[3]).len, 50);
    // "k\Dc(kN/m\U2)": the subscript c and the superscript 2 are one character each.
    const auto& k = std::get<TextItem>(g.items[4]);
    EXPECT_EQ(k.text, "k");
    EXPECT_EQ(k.angle, 90);
    const auto& c = std::get<TextItem>(g.items[5]);
    EXPECT_EQ(c.text, "c");
    EXPECT_EQ(c.shift, -1);
    // Turned by 90 degrees the text runs up the sheet: one half-width step is w / 2.
    EXPECT_NEAR(c.x, 300, 1e-9);
    EXPECT_NEAR(c.y, 460 - 60, 1e-9);
    EXPECT_EQ(std::get<TextItem>(g.items[6]).text, "(kN/m");
    EXPECT_EQ(std::get<TextItem>(g.items[7]).text, "2");
    EXPECT_EQ(std::get<TextItem>(g.items[7]).shift, 1);
    EXPECT_EQ(std::get<TextItem>(g.items[8]).text, ")");
    EXPECT_EQ(std::get<TextItem>(g.items[8]).shift, 0);
}

TEST(ReadPzk, BadCommandsAreNotedAndTheRestIsDrawn) {
    TempFolder f;
    put(f, "BAD.PZK",
        {"bad.pzk  壊れた図", "46  5", "L 1 2 3 4 0 2", "Q 1 2 3", "L 1 2 x 4 0 2", "L 1 2 3", "P 5 5 5 5 9 9 2",
         "A 10 10 -1 2", "K 1 2 3 4 0 2"});
    Figure g = read_pzk(f.path(), "BAD.PZK");
    ASSERT_EQ(g.items.size(), 1u);
    ASSERT_EQ(g.notes.size(), 6u);
    EXPECT_EQ(g.notes[0].rfind("BAD.PZK 4行目: 不明な命令です", 0), 0u) << g.notes[0];
    EXPECT_EQ(g.notes[5].rfind("BAD.PZK 9行目: ", 0), 0u) << g.notes[5];

    // A coordinate that is not a plain decimal number is noted, not drawn
    // where strtod would put it ("0x1F" at 31).
    for (const char* line : {"L 0x1F 2 3 4 0 2", "L 1 2 inf 4 0 2", "L 1 2 3 nan 0 2", "L 1 2 1e 4 0 2",
                             "L 1 2 1.2.3 4 0 2", "L +0x1p4 2 3 4 0 2"}) {
        SCOPED_TRACE(line);
        put(f, "HEX.PZK", {"hex.pzk", "46  5", line});
        Figure h = read_pzk(f.path(), "HEX.PZK");
        EXPECT_TRUE(h.items.empty());
        ASSERT_EQ(h.notes.size(), 1u);
        EXPECT_EQ(h.notes[0].rfind("HEX.PZK 3行目: 数値が正しくありません", 0), 0u) << h.notes[0];
    }
    put(f, "DEC.PZK", {"dec.pzk", "46  5", "L 31 -2.5 +3 4e1 0 2"});
    EXPECT_EQ(read_pzk(f.path(), "DEC.PZK").items.size(), 1u);

    put(f, "NOSIZE.PZK", {"nosize.pzk", "L 1 2 3 4 0 2"});
    Figure n = read_pzk(f.path(), "NOSIZE.PZK");
    EXPECT_EQ(n.notes.size(), 1u);
    EXPECT_EQ(n.items.size(), 1u);  // the command in the size line's place is drawn
}

}  // namespace
}  // namespace tqr::viewer
