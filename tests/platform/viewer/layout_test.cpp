// The page flow of the report, checked on the model without painting.
// Geometry: the body of a page starts at y 300 and holds 59 lines of 100
// units; a page text's character boxes end at the bottom of their line;
// column c (from 0) of a text starts at x = 50 c, a table at x = 100.
#include <gtest/gtest.h>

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

std::vector<std::string> doc(const std::string& title, std::vector<std::string> body) {
    body.insert(body.begin(), {title, test::date_line()});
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
        {"1234567", 4 * COLUMN, y1, 0},   // "$00^^^^" is seven columns: the value is cut to them
        {"B", 11 * COLUMN, y1, 0},
        {"xy", 12 * COLUMN, y1, 0},       // "$01" alone is three columns
        {"123", 17 * COLUMN, y1, 0},      // the same slot again, cut to its own width
        {"あ", 2 * COLUMN, y2, 0},        // a full-width character takes two of the three columns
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
    EXPECT_FALSE(find_text(p, "あい"));
    EXPECT_FALSE(find_text(p, "1234567B"));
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
    EXPECT_EQ(find_text(p, "12.5")->x, x3 - 5 * COLUMN);   // right-aligned over the joined width, its blank kept
    EXPECT_EQ(find_text(p, "left")->x, x3 + 2 * COLUMN);   // left-aligned, its leading blanks kept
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

}  // namespace
}  // namespace tqr::viewer
