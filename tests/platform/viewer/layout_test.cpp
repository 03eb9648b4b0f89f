// The page flow of the report, checked on the model without painting.
// Geometry: the body of a page starts at y 300 and holds 59 lines of 100
// units; a page text's character boxes end at the bottom of their line;
// column c (from 0) of a text starts at x = 50 c, a table at x = 100.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "viewer_fixture.h"

namespace tqr::viewer {
namespace {

using test::count_blocks;
using test::find_block;
using test::find_text;
using test::page_of_text;
using test::put;
using tqr::test::TempFolder;

// A document as the writers write it: title, date line, the body and its
// end "$E" (added when the body does not end with it).
std::vector<std::string> doc(const std::string& title, std::vector<std::string> body) {
    body.insert(body.begin(), {title, test::date_line()});
    if (body.back() != "$E") body.push_back("$E");
    return body;
}

class Layout : public ::testing::Test {
protected:
    TempFolder f;
    void SetUp() override {
        put(f, "BLANK00.PFM", {"BLANK00.PFM", "1", "$00" + std::string(55, '^')});
        put(f, "T2.PFM", {"T2.PFM", "2", "two line", "template"});
        put(f, "HEAD.PFM",
            {"HEAD.PFM", "2,2,3,0", "10,10", "3,3", "名称,値", "1011,1011", "3,3", ",(kN)", "1110,1110"});
        put(f, "ROW.PFM", {"ROW.PFM", "1,2,3", "10,10", "2,1", "$00,$01 ", "1010,1010", "1010,1010"});
    }
    Report run() { return layout_report(f.path()); }
    static std::vector<std::string> rows(int first, int n) {
        std::vector<std::string> out;
        for (int i = first; i < first + n; ++i) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "00  row%02d", i);
            out.insert(out.end(), {"$0  ROW.PFM", buf, "01  1.000"});
        }
        return out;
    }
};

TEST_F(Layout, PagesHeadingsAndTheirNumbersThroughTheReport) {
    put(f, "CW_00A.PDT",
        doc("入力条件", {"$M0 設計条件", "$1  BLANK00.PFM", "$M1 形状寸法", "$0  T2.PFM", "$M1 潮位", "$M2 朔望",
                        "$1  T2.PFM", "$E"}));
    put(f, "cw_01b.pdt", doc("波圧の算定", {"$M1 波圧の算定", "$0  T2.PFM", "$M3 波長", "$0  T2.PFM"}));
    Report r = run();
    ASSERT_EQ(r.pages.size(), 3u);
    EXPECT_EQ(page_of_text(r, "設計条件"), 1);  // "$1" on a fresh page starts no empty page
    EXPECT_EQ(page_of_text(r, "形状寸法"), 1);
    EXPECT_EQ(page_of_text(r, "潮位"), 2);      // the headings wait for their template and go with it
    EXPECT_EQ(page_of_text(r, "朔望"), 2);
    EXPECT_EQ(page_of_text(r, "波圧の算定"), 3);  // every document starts a page
    const Page& p1 = r.pages[0];
    const Block* h = find_block(p1, BlockKind::Heading, "1. 設計条件");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->top, BODY_TOP);
    EXPECT_EQ(find_block(p1, BlockKind::Heading, "1.1 形状寸法")->top, BODY_TOP + 2 * LINE);
    EXPECT_EQ(find_block(p1, BlockKind::Template, "T2.PFM")->top, BODY_TOP + 3 * LINE);
    EXPECT_TRUE(find_block(r.pages[1], BlockKind::Heading, "1.2 潮位"));
    EXPECT_TRUE(find_block(r.pages[1], BlockKind::Heading, "1.2.1 朔望"));
    // Numbering goes on across documents.
    EXPECT_TRUE(find_block(r.pages[2], BlockKind::Heading, "1.3 波圧の算定"));
    EXPECT_TRUE(find_block(r.pages[2], BlockKind::Heading, "(1) 波長"));
    // Title and date lines on every page, the page number at the foot.
    for (const Page& p : r.pages) {
        EXPECT_TRUE(find_text(p, p.number < 3 ? "入力条件" : "波圧の算定"));
        EXPECT_TRUE(find_text(p, "26/12/16"));
        EXPECT_TRUE(find_text(p, "TEST-1"));
        const TextItem* n = find_text(p, std::to_string(p.number));
        ASSERT_TRUE(n);
        EXPECT_EQ(n->y, PAGE_HEIGHT);
    }
    EXPECT_EQ(r.pages[2].document, "cw_01b.pdt");
}

TEST_F(Layout, RunningHeadIsRepeatedOnEveryFurtherPageOfItsTable) {
    std::vector<std::string> body = {"$0  HEAD.PFM", "$H  HEAD.PFM"};
    for (const auto& l : rows(1, 70)) body.push_back(l);
    body.insert(body.end(), {"$H", "$1  ROW.PFM", "00  after"});
    put(f, "CW_06GAI.PDT", doc("外力の集計", body));
    Report r = run();
    ASSERT_EQ(r.pages.size(), 3u);
    // Page 1: the head (2 lines) and 57 rows fill the 59 lines of the body.
    EXPECT_EQ(page_of_text(r, "row57"), 1);
    EXPECT_EQ(page_of_text(r, "row58"), 2);
    const Page& p2 = r.pages[1];
    const Block* head = find_block(p2, BlockKind::RunningHead);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->top, BODY_TOP);
    EXPECT_EQ(head->lines, 2);
    EXPECT_EQ(find_text(p2, "名称")->y, BODY_TOP + LINE);
    EXPECT_EQ(find_text(p2, "row58")->y, BODY_TOP + 3 * LINE);
    EXPECT_EQ(page_of_text(r, "row70"), 2);
    // After "$H" alone the head is no longer repeated.
    EXPECT_EQ(page_of_text(r, "after"), 3);
    EXPECT_EQ(count_blocks(r.pages[2], BlockKind::RunningHead), 0);
    EXPECT_FALSE(find_text(r.pages[2], "名称"));
}

TEST_F(Layout, KeepHoldsTheNextRowsTogether) {
    std::vector<std::string> filler = {"F54.PFM", "54"};
    for (int i = 0; i < 54; ++i) filler.push_back("filler");
    put(f, "F54.PFM", filler);
    auto body = [&](const std::string& keep, int n) {
        std::vector<std::string> b = {"$0  F54.PFM"};
        if (!keep.empty()) b.push_back(keep);
        for (const auto& l : rows(1, n)) b.push_back(l);
        return b;
    };
    put(f, "CW_01A.PDT", doc("a", body("", 6)));
    Report plain = run();
    EXPECT_EQ(page_of_text(plain, "row05"), 1);  // 54 + 5 lines fill the page
    EXPECT_EQ(page_of_text(plain, "row06"), 2);

    put(f, "CW_01A.PDT", doc("a", body("$R  6", 6)));
    Report kept = run();
    EXPECT_EQ(page_of_text(kept, "row01"), 2);
    EXPECT_EQ(page_of_text(kept, "row06"), 2);
    EXPECT_EQ(find_text(kept.pages[1], "row01")->y, BODY_TOP + LINE);

    put(f, "CW_01A.PDT", doc("a", body("$R   5", 5)));
    EXPECT_EQ(page_of_text(run(), "row01"), 1);  // five lines still fit
}

TEST_F(Layout, SlotTextsStandInTheirFieldsAtTheirColumns) {
    put(f, "S.PFM", {"S.PFM", "2", "   A$00^^^^B$01  $00", "  $02  kN/m$U2$Z γ$Sw$Z"});
    put(f, "CW_01A.PDT", doc("a", {"$0  S.PFM", "00  123456789", "01  xy", "02  あいう"}));
    Report r = run();
    const Page& p = r.pages[0];
    const double y1 = BODY_TOP + LINE, y2 = BODY_TOP + 2 * LINE;
    struct Case {
        const char* text;
        double x, y;
        int shift;
    };
    const Case cases[] = {
        {"A", 3 * COLUMN, y1, 0},
        {"B", 13 * COLUMN, y1, 0},        // after the seven columns of "$00^^^^", pushed two (below)
        {"xy", 14 * COLUMN, y1, 0},       // "$01" alone is three columns
        {"kN/m", 7 * COLUMN, y2, 0},
        {"2", 11 * COLUMN, y2, 1},        // the codes take no room
        {"γ", 13 * COLUMN, y2, 0},
        {"w", 15 * COLUMN, y2, -1},
    };
    for (const Case& c : cases) {
        const TextItem* t = find_text(p, c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->x, c.x) << c.text;
        EXPECT_EQ(t->y, c.y) << c.text;
        EXPECT_EQ(t->shift, c.shift) << c.text;
    }
    // Values wider than their fields are shown whole: "$00^^^^" is seven
    // columns, "$00" and "$02" three. "123456789" has no blanks to take
    // beside its field and the run of blanks after it gives back only one
    // column: the rest of the line moves right, as the page has room;
    // "あいう" takes the two blanks before its field and one of the two
    // after it.
    struct Whole {
        const char* text;
        double x, y;
    };
    const Whole whole[] = {
        {"123456789", 4 * COLUMN, y1},
        {"あいう", 0, y2},
    };
    for (const Whole& c : whole) {
        const TextItem* t = find_text(p, c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->x, c.x) << c.text;
        EXPECT_EQ(t->y, c.y) << c.text;
        EXPECT_DOUBLE_EQ(t->cw, 100.0) << c.text;
    }
    int shown = 0;
    for (const Item& item : p.items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == "123456789") {
            ++shown;
            EXPECT_DOUBLE_EQ(t->cw, 100.0);
            // The same slot again at the line's end, in its narrower field:
            // a number is never cut to fit, it runs on after the one blank
            // that the run before it keeps.
            if (t->x != 4 * COLUMN) {
                EXPECT_DOUBLE_EQ(t->x, 18 * COLUMN);
            }
        }
    for (const Block& b : p.blocks) EXPECT_NE(b.kind, BlockKind::Note) << b.name;
    EXPECT_EQ(shown, 2);
}

// A slot shown twice with different widths: the narrower field holds the
// value's first words (the length of an embedment, "L = 15.976 m"), the
// wider one the whole expression; a value with no blank to cut at is shown
// whole in both, never shortened to a wrong number.
TEST_F(Layout, ANarrowerFieldOfASlotShownTwiceHoldsTheValuesFirstWords) {
    put(f, "NE.PFM", {"NE.PFM", "2", "  L  = $03^^^^^ m", "  EL = $01^^^^^ -$03^^^^^^^^^^^^^^^^^^^^"});
    put(f, "CW_01A.PDT", doc("a", {"$0  NE.PFM", "01     2.000", "03    15.976 =  -13.976 m"}));
    Report r = run();
    const Page& p = r.pages[0];
    const double y1 = BODY_TOP + LINE, y2 = BODY_TOP + 2 * LINE;
    const TextItem* l = find_text(p, "15.976");
    ASSERT_TRUE(l);
    EXPECT_DOUBLE_EQ(l->x, 9 * COLUMN);  // "  15.976" of the eight columns from 7
    EXPECT_DOUBLE_EQ(l->y, y1);
    EXPECT_DOUBLE_EQ(l->cw, 100.0);
    EXPECT_DOUBLE_EQ(find_text(p, "m")->x, 16 * COLUMN);
    const TextItem* el = find_text(p, "-13.976");
    ASSERT_TRUE(el);
    EXPECT_DOUBLE_EQ(el->y, y2);
    for (const Block& b : p.blocks) EXPECT_NE(b.kind, BlockKind::Note) << b.name;

    put(f, "CW_01A.PDT", doc("a", {"$0  NE.PFM", "01     2.000", "03  12345.678"}));
    Report n = run();
    int shown = 0;
    for (const Item& item : n.pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == "12345.678") ++shown;
    EXPECT_EQ(shown, 2);
}

TEST_F(Layout, TableCellsAlignInTheirBoxesWithTheirRules) {
    // Columns of 8, 8, 18 and 8; the third cell joined to the second.
    put(f, "TB.PFM", {"TB.PFM", "1,4,0", "8,8,18,8", "3,1,@,2", "ab,$00 ,@,$01", "1111,101011,@,0000"});
    put(f, "CW_01A.PDT", doc("a", {"$0  TB.PFM", "00    12.5", "01    left  "}));
    Report r = run();
    const Page& p = r.pages[0];
    const double top = BODY_TOP, bottom = BODY_TOP + LINE;
    const double x0 = TABLE_LEFT, x1 = x0 + 8 * COLUMN, x3 = x1 + 26 * COLUMN, x4 = x3 + 8 * COLUMN;
    EXPECT_EQ(find_text(p, "ab")->x, x0 + 3 * COLUMN);     // centred in 8 columns
    // Right-aligned over the joined width, half a column clear of the rule.
    EXPECT_EQ(find_text(p, "12.5")->x, x3 - 4.5 * COLUMN);
    // Left-aligned after the rule, its leading blanks kept, half a column clear.
    EXPECT_EQ(find_text(p, "left")->x, x3 + 2.5 * COLUMN);
    EXPECT_EQ(find_text(p, "ab")->y, bottom);
    // "1111": the box of the first cell.
    EXPECT_TRUE(test::has_line(p, x0, top, x0, bottom));
    EXPECT_TRUE(test::has_line(p, x0, bottom, x1, bottom));
    EXPECT_TRUE(test::has_line(p, x1, top, x1, bottom));
    EXPECT_TRUE(test::has_line(p, x0, top, x1, top));
    // "101011" over the joined cells: a diagonal from the top left, left,
    // right and top rules, no bottom rule.
    EXPECT_TRUE(test::has_line(p, x1, top, x3, bottom));
    EXPECT_FALSE(test::has_line(p, x1, bottom, x3, top));
    EXPECT_TRUE(test::has_line(p, x3, top, x3, bottom));
    EXPECT_TRUE(test::has_line(p, x1, top, x3, top));
    EXPECT_FALSE(test::has_line(p, x1, bottom, x3, bottom));
    // "0000": no rules of its own.
    EXPECT_FALSE(test::has_line(p, x4, top, x4, bottom));
    EXPECT_FALSE(test::has_line(p, x3, bottom, x4, bottom));
}

TEST_F(Layout, FiguresBelowOverAloneAndOnAFullPage) {
    put(f, "FB.PZK", {"FB.PZK", "46  12", "L    0    0  100  100 0 2"});
    put(f, "FO.PZK", {"FO.PZK", "45  12", "L    0  150  100  150 0 3"});
    put(f, "FA.PZK", {"fa.pzk   図", "46   5", "A  200  250   50 2"});
    put(f, "ZM_KNT.PZK", {"zm_knt.pzk      検討条件図", "46  64", "L  100  300 4000  300 0 3",
                          "K  300  460  120  120    0 2", "《 検 討 条 件 図 》"});
    put(f, "CW_00A.PDT",
        doc("a", {"$0  T2.PFM    FB.PZK", "$0  T2.PFM    FO.PZK", "$0                  FA.PZK", "$N1 検討条件図",
                  "$1                  ZM_KNT.PZK"}));
    Report r = run();
    ASSERT_EQ(r.pages.size(), 2u);
    const Page& p = r.pages[0];
    // Below the text (46): the figure's 12 lines count, its origin the template's top.
    EXPECT_EQ(find_block(p, BlockKind::Template, "T2.PFM")->lines, 12);
    EXPECT_TRUE(test::has_line(p, 0, BODY_TOP, 100, BODY_TOP + 100));
    // Over the text (45): only the template's two lines count.
    const double over = BODY_TOP + 12 * LINE;
    EXPECT_TRUE(test::has_line(p, 0, over + 150, 100, over + 150));
    const double alone = over + 2 * LINE;
    const Block* a = find_block(p, BlockKind::Figure, "FA.PZK");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->top, alone);
    EXPECT_EQ(a->lines, 5);
    bool circle = false;
    for (const Item& item : p.items)
        if (const auto* c = std::get_if<CircleItem>(&item)) circle = c->cx == 200 && c->cy == alone + 250;
    EXPECT_TRUE(circle);
    // A full-page figure is drawn from the page's top, its frame around the
    // body, its caption on line 3.
    const Page& full = r.pages[1];
    EXPECT_EQ(find_block(full, BlockKind::Figure, "ZM_KNT.PZK")->top, 0);
    EXPECT_TRUE(test::has_line(full, 100, 300, 4000, 300));
    EXPECT_EQ(find_block(full, BlockKind::Caption, "検討条件図")->top, BODY_TOP - LINE);
    EXPECT_EQ(find_text(full, "《")->y, 460);
}

TEST_F(Layout, AFormulaPageWithItsFigureTallerThanThePageIsDrawnSmaller) {
    put(f, "F60.PZK", {"F60.PZK", "46 60", "L    0 6000  100 6000 0 2"});
    put(f, "CW_01A.PDT", doc("a", {"$M1 式", "$1  T2.PFM    F60.PZK"}));
    Report r = run();
    ASSERT_EQ(r.pages.size(), 1u);
    // 58 lines are left under the heading: 60 lines at 58/60 of their size.
    const double top = BODY_TOP + LINE;
    EXPECT_TRUE(test::has_line(r.pages[0], PAGE_WIDTH / 2 - PAGE_WIDTH / 2 * 58 / 60, top + 6000 * 58.0 / 60,
                               PAGE_WIDTH / 2 + (100 - PAGE_WIDTH / 2) * 58 / 60, top + 6000 * 58.0 / 60));
}

TEST_F(Layout, ATextPageTallerThanAPageIsCutBetweenLines) {
    std::vector<std::string> t = {"CHKLST0.PFM", "70"};
    for (int i = 1; i <= 70; ++i) {
        char line[16];
        std::snprintf(line, sizeof line, "L%d", i);
        t.push_back(line);
    }
    put(f, "CHKLST0.PFM", t);
    put(f, "CW_00CHK.PDT", doc("入力データチェックリスト", {"$N0 入力データチェックリスト", "$0  BLANK00.PFM",
                                                           "$N1 基本条件1", "$0  CHKLST0.PFM"}));
    Report r = run();
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(page_of_text(r, "L56"), 1);  // 3 lines before it, 56 of its own
    EXPECT_EQ(find_text(r.pages[1], "L57")->y, BODY_TOP + LINE);
    EXPECT_EQ(page_of_text(r, "L70"), 2);
}

TEST_F(Layout, MalformedFilesAreReportedOnThePageWhereTheyOccur) {
    put(f, "BADFIG.PZK", {"badfig.pzk", "46  3", "L 0 0 10 10 0 2", "X 1 2", "L 0 0 zz 1 0 2"});
    put(f, "CW_01A.PDT", doc("a", {"$0  T2.PFM", "$1  MISSING.PFM", "$0  ../CW_01A.PDT", "$Z strange",
                                    "$0                  BADFIG.PZK", "$0  T2.PFM    NOFIG.PZK"}));
    Report r = run();
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_EQ(count_blocks(r.pages[0], BlockKind::Note), 0);
    const Page& p = r.pages[1];
    std::vector<std::string> notes;
    for (const Block& b : p.blocks)
        if (b.kind == BlockKind::Note) notes.push_back(b.name);
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[0], "様式ファイル(MISSING.PFM)が見つかりません。");
    EXPECT_EQ(notes[1], "様式ファイルの名前が正しくありません(../CW_01A.PDT)");
    EXPECT_EQ(notes[2].rfind("CW_01A.PDT 6行目: 不明な行です", 0), 0u) << notes[2];
    EXPECT_EQ(notes[3].rfind("BADFIG.PZK 4行目: ", 0), 0u) << notes[3];
    EXPECT_EQ(notes[4].rfind("BADFIG.PZK 5行目: ", 0), 0u) << notes[4];
    EXPECT_EQ(notes[5], "図形ファイル(NOFIG.PZK)が見つかりません。");
    // The good parts are drawn all the same.
    EXPECT_TRUE(find_block(p, BlockKind::Template, "T2.PFM"));
    EXPECT_TRUE(test::has_line(p, 0, 0 + find_block(p, BlockKind::Figure, "BADFIG.PZK")->top, 10,
                               10 + find_block(p, BlockKind::Figure, "BADFIG.PZK")->top));
}

TEST_F(Layout, GarbageAndTruncatedFilesNeverStopTheLayout) {
    const std::string garbage[] = {
        std::string("\x81"), std::string("$1  T2.PFM\r\n\x00\xff\xfe$M", 15), "t\r\n", "",
        "t\r\nd\r\n$0  CUT.PFM\r\n$0  CUT2.PFM\r\n$0                  CUT.PZK\r\n00  x",
    };
    int n = 0;
    for (const std::string& g : garbage) tqr::test::write_bytes(f.file("CW_0" + std::to_string(n++) + "G.PDT"), g);
    tqr::test::write_bytes(f.file("CUT.PFM"), "CUT.PFM\r\n3,");
    tqr::test::write_bytes(f.file("CUT2.PFM"), "CUT2.PFM\r\n99999999999999,3,1\r\n4,x\r\n");
    tqr::test::write_bytes(f.file("CUT.PZK"), "CUT.PZK\r\n46 2\r\nK 1 2 3");
    Report r = run();
    EXPECT_EQ(r.documents.size(), 5u);
    EXPECT_GE(r.pages.size(), 5u);  // every document shows at least its title
}

std::vector<std::string> notes_of(const Page& p) {
    std::vector<std::string> notes;
    for (const Block& b : p.blocks)
        if (b.kind == BlockKind::Note) notes.push_back(b.name);
    return notes;
}

// The right end of a text item's boxes (single-byte characters only).
double right_end(const TextItem& t) { return t.x + static_cast<double>(t.text.size()) * t.cw / 2; }

TEST_F(Layout, AValueWiderThanItsFieldIsShownWholeAndNoted) {
    // A text field of six columns on a line that ends at the text area's
    // right edge, so that a wider value has no room, then a table cell of
    // eight.
    const int lead = static_cast<int>(TEXT_RIGHT / COLUMN) - 15;  // "天端高 $00^^^ m" is 15 columns
    put(f, "OV.PFM", {"OV.PFM", "1", std::string(lead, ' ') + "天端高 $00^^^ m"});
    put(f, "OVT.PFM", {"OVT.PFM", "1,2,0", "12,8", "2,1", "軸力 N,$00 ", "1111,1111"});
    const double field = (lead + 7) * COLUMN, field_end = field + 6 * COLUMN;
    const double cell_end = TABLE_LEFT + 20 * COLUMN;
    struct Case {
        const char* value;
        const char* shown;   // the text item drawn
        double x;            // where it starts
        bool note;
    };
    const Case text_cases[] = {
        {"1234.567", "1234.567", field, true},     // two columns too wide: narrowed, not cut to "1234.5"
        {"  12.500", "12.500", field, false},      // only blanks too many: they give way, nothing is lost
        {"   1.5", "1.5", field + 3 * COLUMN, false},  // fits as written
    };
    for (const Case& c : text_cases) {
        put(f, "CW_01A.PDT", doc("a", {"$0  OV.PFM", std::string("00  ") + c.value}));
        Report r = run();
        const Page& p = r.pages[0];
        const TextItem* t = find_text(p, c.shown);
        ASSERT_TRUE(t) << c.value;
        EXPECT_DOUBLE_EQ(t->x, c.x) << c.value;
        EXPECT_LE(right_end(*t), field_end + 1e-9) << c.value;
        EXPECT_EQ(find_text(p, "m")->x, field_end + COLUMN) << c.value;  // what follows keeps its place
        const auto notes = notes_of(p);
        if (c.note) {
            EXPECT_DOUBLE_EQ(right_end(*t), field_end) << c.value;
            ASSERT_EQ(notes.size(), 1u) << c.value;
            EXPECT_EQ(notes[0], std::string("OV.PFM $00: 値「") + c.value + "」が欄の幅(6桁)を超えています");
        } else {
            EXPECT_TRUE(notes.empty()) << c.value << ": " << notes[0];
        }
    }
    const Case cell_cases[] = {
        {"-12345.678", "-12345.678", cell_end - 8 * COLUMN, true},  // not "-12345.6"
        {" -1234.56 ", "-1234.56", cell_end - 8 * COLUMN, false},
    };
    for (const Case& c : cell_cases) {
        put(f, "CW_01A.PDT", doc("a", {"$0  OVT.PFM", std::string("00  ") + c.value}));
        Report r = run();
        const Page& p = r.pages[0];
        const TextItem* t = find_text(p, c.shown);
        ASSERT_TRUE(t) << c.value;
        EXPECT_DOUBLE_EQ(t->x, c.x) << c.value;
        EXPECT_DOUBLE_EQ(right_end(*t), cell_end) << c.value;
        const auto notes = notes_of(p);
        ASSERT_EQ(notes.size(), c.note ? 1u : 0u) << c.value;
        if (c.note) {
            EXPECT_EQ(notes[0], std::string("OVT.PFM $00: 値「") + c.value + "」が欄の幅(8桁)を超えています");
        }
    }
}

// A number one or two columns wider than its field (a pile-head
// displacement of over a metre in "%7.3f" for seven columns, a vertical
// force of over 1000 kN in "%8.3f" for eight) is shown whole at its own
// size: it takes the blanks before its field, keeping one after the text,
// or else pushes the rest of the line right, whose next run of blanks gives
// the columns back.
TEST_F(Layout, AWiderValueTakesTheBlanksNextToItsField) {
    put(f, "KM.PFM", {"KM.PFM", "2", "  変位       $01^^^^  (cm)", "  M = $07^^^^^ x $12^^^^^      T $10^^ (kN)"});
    put(f, "CW_01A.PDT", doc("a", {"$0  KM.PFM", "01  -114.861", "07  -1373.100", "12  ( 0.123)", "10  -169"}));
    Report r = run();
    const Page& p = r.pages[0];
    struct Case {
        const char* text;
        double x;  // columns
    };
    const Case cases[] = {
        {"-114.861", 12},  // the field starts at 13: one blank taken, one left after "変位"
        {"(cm)", 22},      // in its place
        {"-1373.100", 6},  // the field's own start, one column past its end
        {"x", 16},         // pushed one column right
        {"(", 18},         // the value of $12 with it
        {"T", 31},         // the blanks gave the column back
        {"-169", 33},
    };
    for (const Case& c : cases) {
        const TextItem* t = find_text(p, c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_DOUBLE_EQ(t->x, c.x * COLUMN) << c.text;
        EXPECT_DOUBLE_EQ(t->cw, 100.0) << c.text;  // at its own size
    }
    for (const Block& b : p.blocks) EXPECT_NE(b.kind, BlockKind::Note) << b.name;
}

// A wider value whose line has no run of blanks further on to give the
// columns back (a displacement of -26.121 cm or 164.878 cm in "%6.3f" for
// six columns, then its unit or the judgement's fields) moves the rest of
// its line right as a whole, as long as the line's end stays inside the
// text area; on a line that reaches the right edge it is narrowed and noted.
TEST_F(Layout, AWiderValueMovesTheRestOfItsLineWhileTheLineEndsInsideThePage) {
    const int edge = static_cast<int>(TEXT_RIGHT / COLUMN);
    struct Shown {
        const char* text;
        int col;
        double cw;
    };
    struct Case {
        const char* what;
        std::string line;
        std::vector<std::string> values;
        std::vector<Shown> shown;
        bool note;
    };
    const double narrowed = 100.0 * 6 / 7;
    const Case cases[] = {
        {"its unit after it", "     = $06^^^ cm", {"06  -26.121"}, {{"-26.121", 7, 100}, {"cm", 15, 100}}, false},
        {"further fields after it",
         "  d = $09^^^ cm$11^$12^^^ cm...$13",
         {"09  164.878", "11   <", "12   5.000", "13  NG"},
         {{"164.878", 6, 100}, {"cm", 14, 100}, {"<", 17, 100}, {"5.000", 21, 100}, {"cm...", 27, 100}, {"NG", 32, 100}},
         false},
        {"the line then ending at the edge",
         std::string(edge - 12, ' ') + "= $06^^^ cm",
         {"06  -26.121"},
         {{"-26.121", edge - 10, 100}, {"cm", edge - 2, 100}},
         false},
        {"a last field past the edge holding a short value",
         "  = $06^^^ x $07" + std::string(edge - 13 + 2, '^'),
         {"06  -26.121", "07  2.5"},
         {{"-26.121", 4, 100}, {"x", 12, 100}, {"2.5", 14, 100}},
         false},
        {"a line that reaches the edge",
         std::string(edge - 11, ' ') + "= $06^^^ cm",
         {"06  -26.121"},
         {{"-26.121", edge - 9, narrowed}, {"cm", edge - 2, 100}},
         true},
        {"a line that reaches the edge with the value",
         std::string(edge - 8, ' ') + "= $06^^^",
         {"06  -26.121"},
         {{"-26.121", edge - 6, narrowed}},
         true},
    };
    for (const Case& c : cases) {
        put(f, "D.PFM", {"D.PFM", "1", c.line});
        std::vector<std::string> body = {"$0  D.PFM"};
        body.insert(body.end(), c.values.begin(), c.values.end());
        put(f, "CW_01A.PDT", doc("a", body));
        Report r = run();
        const Page& p = r.pages[0];
        for (const Shown& s : c.shown) {
            const TextItem* t = find_text(p, s.text);
            ASSERT_TRUE(t) << c.what << ": " << s.text;
            EXPECT_DOUBLE_EQ(t->x, s.col * COLUMN) << c.what << ": " << s.text;
            EXPECT_DOUBLE_EQ(t->cw, s.cw) << c.what << ": " << s.text;
        }
        const auto notes = notes_of(p);
        if (c.note) {
            ASSERT_EQ(notes.size(), 1u) << c.what;
            EXPECT_EQ(notes[0], "D.PFM $06: 値「-26.121」が欄の幅(6桁)を超えています") << c.what;
        } else {
            EXPECT_TRUE(notes.empty()) << c.what << ": " << notes[0];
        }
    }
}

// A text that spans the whole row of a table without rules at its sides
// (a correction formula under a table) may stand out past the table's edges.
TEST_F(Layout, AWholeRowTextWithoutSideRulesStandsOutOfTheTable) {
    put(f, "KB.PFM", {"KB.PFM", "1,2,0", "4,6", "3,@", "$10,@", "0000,@"});
    put(f, "KR.PFM", {"KR.PFM", "1,2,0", "4,6", "3,@", "$10,@", "1111,@"});
    for (const char* name : {"KB.PFM", "KR.PFM"}) {
        put(f, "CW_01A.PDT", doc("a", {std::string("$0  ") + name, "10  abcdefghijkl"}));
        Report r = run();
        const Page& p = r.pages[0];
        const TextItem* t = find_text(p, "abcdefghijkl");
        ASSERT_TRUE(t) << name;
        int notes = 0;
        for (const Block& b : p.blocks) notes += b.kind == BlockKind::Note;
        if (std::string(name) == "KB.PFM") {
            EXPECT_DOUBLE_EQ(t->x, TABLE_LEFT - COLUMN) << name;  // centred on the ten columns
            EXPECT_DOUBLE_EQ(t->cw, 100.0);
            EXPECT_EQ(notes, 0);
        } else {
            EXPECT_LT(t->cw, 100.0);  // inside its box, narrowed and noted
            EXPECT_EQ(notes, 1);
        }
    }
}

TEST_F(Layout, ASlotWithItsTrailingBlankIsTheSameCellAsTheSlotAlone) {
    // Each row holds the same value under "$NN " and under "$NN", in columns of 10.
    put(f, "SL.PFM", {"SL.PFM", "3,4,0", "10,10,10,10",                       //
                      "1,1,1,1", "$00 ,$01,$02 ,$03", "1111,1111,1111,1111",  // right
                      "3,3,3,3", "$04 ,$05,$06 ,$07", "1111,1111,1111,1111",  // centred
                      "2,2,2,2", "$08 ,$09,$10 ,$11", "1111,1111,1111,1111"});  // left
    const char* values[] = {"12.5", "  12.5", "123", "12.500 "};
    std::vector<std::string> body = {"$0  SL.PFM"};
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 4; ++k) {
            char line[32];
            std::snprintf(line, sizeof line, "%02d  %s", row * 4 + k, values[k / 2 * 2 + (row + k / 2) % 2]);
            body.push_back(line);
        }
    put(f, "CW_01A.PDT", doc("a", body));
    Report r = run();
    const Page& p = r.pages[0];
    // The text items of each row, left to right.
    std::vector<const TextItem*> row_items[3];
    for (const Item& item : p.items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->y > BODY_TOP && t->y <= BODY_TOP + 3 * LINE)
            row_items[static_cast<int>((t->y - BODY_TOP) / LINE) - 1].push_back(t);
    for (int row = 0; row < 3; ++row) {
        ASSERT_EQ(row_items[row].size(), 4u) << row;
        for (int pair = 0; pair < 2; ++pair) {
            const TextItem* with_blank = row_items[row][pair * 2];
            const TextItem* alone = row_items[row][pair * 2 + 1];
            EXPECT_EQ(with_blank->text, alone->text);
            EXPECT_EQ(with_blank->x - (TABLE_LEFT + pair * 2 * 10 * COLUMN),
                      alone->x - (TABLE_LEFT + (pair * 2 + 1) * 10 * COLUMN))
                << "row " << row << " pair " << pair;
        }
    }
    // Right-aligned values end half a column before the cell's right rule.
    EXPECT_EQ(right_end(*row_items[0][0]), TABLE_LEFT + 9.5 * COLUMN);
    EXPECT_EQ(right_end(*row_items[0][1]), TABLE_LEFT + 19.5 * COLUMN);
    // Centred: "12.5" in 10 columns stands 3 columns in, "123" three and a half.
    EXPECT_EQ(row_items[1][0]->text, "12.5");
    EXPECT_EQ(row_items[1][0]->x, TABLE_LEFT + 3 * COLUMN);
    EXPECT_EQ(row_items[1][2]->text, "123");
    EXPECT_EQ(row_items[1][2]->x, TABLE_LEFT + 23.5 * COLUMN);
}

TEST_F(Layout, AHeadingGoesWithTheCaptionedFullPageFigureThatFollowsIt) {
    std::vector<std::string> filler = {"F58.PFM", "58"};  // with the chapter heading, a full page
    for (int i = 0; i < 58; ++i) filler.push_back("filler");
    put(f, "F58.PFM", filler);
    put(f, "ZM_FULL.PZK", {"zm_full.pzk  図", "46  64", "L  100  300 4000  300 0 3", "L 4000 6200  100 6200 0 3"});
    for (const char* placing : {"$1", "$0"}) {
        put(f, "CW_01A.PDT", doc("a", {"$M0 計算", "$0  F58.PFM", "$M1 解析モデル", "$N1 解析モデル図",
                                        std::string(placing) + "                  ZM_FULL.PZK"}));
        Report r = run();
        ASSERT_EQ(r.pages.size(), 2u) << placing;
        const Page& p = r.pages[1];
        const Block* h = find_block(p, BlockKind::Heading, "1.1 解析モデル");
        ASSERT_TRUE(h) << placing << ": the heading is left on page 1";
        EXPECT_EQ(h->top, BODY_TOP - LINE);
        EXPECT_EQ(find_block(p, BlockKind::Caption, "解析モデル図")->top, BODY_TOP);
        // The frame's body gives up the heading's line: its top one line
        // lower, its bottom where it was.
        const double s = (BODY_BOTTOM - BODY_TOP - LINE) / (BODY_BOTTOM - BODY_TOP);
        const double x1 = PAGE_WIDTH / 2 + (100 - PAGE_WIDTH / 2) * s, x2 = PAGE_WIDTH / 2 + (4000 - PAGE_WIDTH / 2) * s;
        bool top = false, bottom = false;
        for (const Item& item : p.items)
            if (const auto* l = std::get_if<LineItem>(&item)) {
                top |= std::abs(l->y1 - (BODY_TOP + LINE)) < 1e-9 && std::abs(l->x1 - x1) < 1e-9 &&
                       std::abs(l->x2 - x2) < 1e-9;
                bottom |= std::abs(l->y1 - BODY_BOTTOM) < 1e-9;
            }
        EXPECT_TRUE(top) << placing;
        EXPECT_TRUE(bottom) << placing;
        EXPECT_EQ(count_blocks(r.pages[0], BlockKind::Heading), 1) << placing;  // the chapter's
    }
}

TEST_F(Layout, AFigureTallerThanTheBodyIsShrunkIntoIt) {
    for (int n : {60, 61, 63, 70}) {
        const double bottom = n * LINE - 1;
        put(f, "TALL.PZK", {"tall.pzk", "46  " + std::to_string(n), "L  500    0 3000    0 0 2",
                            "L  500 " + std::to_string(static_cast<int>(bottom)) + " 3000 " +
                                std::to_string(static_cast<int>(bottom)) + " 0 2"});
        put(f, "CW_01A.PDT", doc("a", {"$0  T2.PFM", "$N1 図", "$0                  TALL.PZK"}));
        Report r = run();
        ASSERT_EQ(r.pages.size(), 2u) << n;
        const Page& p = r.pages[1];
        // The caption first, then the figure in the 58 lines left under it.
        EXPECT_EQ(find_block(p, BlockKind::Caption, "図")->top, BODY_TOP) << n;
        double lowest = 1e9, highest = -1e9;
        for (const Item& item : p.items)
            if (const auto* l = std::get_if<LineItem>(&item); l && l->x1 > FRAME_LEFT) {  // not the title rule
                lowest = std::min(lowest, l->y1);
                highest = std::max(highest, l->y1);
            }
        EXPECT_DOUBLE_EQ(lowest, BODY_TOP + LINE) << n << ": drawn over the title lines";
        EXPECT_DOUBLE_EQ(highest, BODY_TOP + LINE + bottom * 58 / n) << n;
        EXPECT_LE(highest, BODY_BOTTOM) << n;
    }
}

TEST_F(Layout, AKeepLargerThanAPageBreaksWhereItMustAndLeavesNoHeadingAlone) {
    // The node list: heading, blank line, a keep of n / 2 + 3 rows, the
    // two-line head and its rows.
    for (int keep : {58, 70}) {
        std::vector<std::string> body = {"$M2 節点座標リスト", "$1  BLANK00.PFM", "$R  " + std::to_string(keep),
                                         "$0  HEAD.PFM", "$H  HEAD.PFM"};
        for (const auto& l : rows(1, keep - 2)) body.push_back(l);
        body.push_back("$H");
        put(f, "CW_08HAN.PDT", doc("杭反力/応力", body));
        Report r = run();
        EXPECT_EQ(page_of_text(r, "節点座標リスト"), 1) << keep;
        EXPECT_EQ(page_of_text(r, "row01"), 1) << keep << ": a page with the heading alone";
        EXPECT_EQ(find_text(r.pages[0], "row01")->y, BODY_TOP + 5 * LINE) << keep;  // under heading, blank, head
        EXPECT_EQ(page_of_text(r, "row55"), 1) << keep;
        EXPECT_EQ(page_of_text(r, "row56"), 2) << keep;  // the break where the page is full
    }
    // On a page with other content, a keep that no page could hold does not
    // break either: the table starts where it stands.
    std::vector<std::string> body = {"$0  T2.PFM", "$R  70", "$0  HEAD.PFM", "$H  HEAD.PFM"};
    for (const auto& l : rows(1, 68)) body.push_back(l);
    put(f, "CW_08HAN.PDT", doc("杭反力/応力", body));
    Report r = run();
    EXPECT_EQ(page_of_text(r, "row01"), 1);
    EXPECT_EQ(page_of_text(r, "row55"), 1);
    EXPECT_EQ(page_of_text(r, "row56"), 2);
}

// The summary finds its pages from a layout that keeps no items: it must
// stand every block where the whole layout stands it, on the hand-written
// report (text and table templates, figures below and over their text, a
// full-page figure) and on the flows of the cases above that break pages
// (a keep, a running head, a cut table).
TEST_F(Layout, APagesOnlyLayoutStandsEveryBlockWhereTheWholeLayoutDoes) {
    std::vector<std::string> body = {"$M2 節点座標リスト", "$1  BLANK00.PFM", "$R  70", "$0  HEAD.PFM",
                                     "$H  HEAD.PFM"};
    for (const auto& l : rows(1, 120)) body.push_back(l);
    body.push_back("$H");
    put(f, "CW_08HAN.PDT", doc("杭反力/応力", body));
    for (const std::string& folder : {f.path(), std::string(TQR_FIXTURES) + "/sample"}) {
        SCOPED_TRACE(folder);
        const Report whole = layout_report(folder);
        const Report pages = layout_report(folder, Detail::pages);
        ASSERT_GT(whole.pages.size(), 1u);
        EXPECT_EQ(pages.documents, whole.documents);
        ASSERT_EQ(pages.pages.size(), whole.pages.size());
        for (size_t i = 0; i < whole.pages.size(); ++i) {
            const Page& a = whole.pages[i];
            const Page& b = pages.pages[i];
            EXPECT_EQ(b.number, a.number);
            EXPECT_EQ(b.document, a.document) << a.number;
            EXPECT_TRUE(b.items.empty()) << a.number;
            ASSERT_EQ(b.blocks.size(), a.blocks.size()) << a.number;
            for (size_t k = 0; k < a.blocks.size(); ++k) {
                const Block& x = a.blocks[k];
                const Block& y = b.blocks[k];
                EXPECT_TRUE(y.kind == x.kind && y.name == x.name && y.figure == x.figure && y.top == x.top &&
                            y.lines == x.lines && y.line == x.line && y.lacking == x.lacking)
                    << "page " << a.number << " block " << k << " " << x.name;
            }
        }
    }
}

}  // namespace
}  // namespace tqr::viewer
