// One document's pages of the laid-out report and the notes of the layout,
// as the single-chapter export and the check take them.
#include <gtest/gtest.h>

#include "viewer_fixture.h"
#include "vw_select.h"

namespace tqr::viewer {
namespace {

using test::put;
using tqr::test::TempFolder;

class Select : public ::testing::Test {
protected:
    TempFolder f;
    void SetUp() override {
        test::put_run_header(f);
        put(f, "T2.PFM", {"T2.PFM", "2", "two line", "template"});
        put(f, "CW_00A.PDT", {"入力条件", test::date_line(), "$M0 設計条件", "$0  T2.PFM", "$1  T2.PFM", "$E"});
        put(f, "CW_01B.PDT", {"波圧", test::date_line(), "$M0 波圧", "$0  T2.PFM", "$1  T2.PFM", "$E"});
        put(f, "CW_02C.PDT", {"揚圧力", test::date_line(), "$M0 揚圧力", "$0  T2.PFM", "$E"});
    }
};

TEST_F(Select, PagesOfOneDocumentKeepTheirNumbersInTheReport) {
    const Report r = layout_report(f.path());
    ASSERT_EQ(r.pages.size(), 5u);
    for (const char* asked : {"CW_01B", "CW_01B.PDT", "cw_01b.pdt"}) {
        SCOPED_TRACE(asked);
        const auto pages = document_pages(r, asked);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0]->number, 3);
        EXPECT_EQ(pages[1]->number, 4);
    }
    EXPECT_EQ(document_pages(r, "").size(), 5u);
    EXPECT_TRUE(document_pages(r, "CW_09X").empty());
    EXPECT_FALSE(is_document("CW_01B.PDT", "CW_01"));
}

// CW_01B: line 3 its heading, line 4 a template on page 3, line 5 one on a
// new page 4, line 6 a value line of that template.
TEST_F(Select, PageOfALineIsThatOfWhatTheLastPlacingAtOrBeforeItPlaced) {
    put(f, "CW_01B.PDT", {"波圧", test::date_line(), "$M0 波圧", "$0  T2.PFM", "$1  T2.PFM", "00  x", "$E"});
    const Report r = layout_report(f.path());
    const struct {
        const char* doc;
        int line;
        int page;
    } cases[] = {
        {"CW_01B", 4, 3},   {"CW_01B", 5, 4}, {"CW_01B", 6, 4}, {"CW_01B", 99, 4},
        {"CW_01B", 0, 3},   // no line: the document's first page
        {"CW_01B", 2, 3},   // before its first placing
        {"cw_01b.pdt", 5, 4},
        {"CW_02C", 4, 5},   {"CW_09X", 4, 0},  // not in the report
    };
    for (const auto& c : cases) EXPECT_EQ(page_of_line(r, c.doc, c.line), c.page) << c.doc << " " << c.line;
}

TEST_F(Select, NotesOfTheLayoutWithTheirPageAndFile) {
    // A missing template, a missing figure and a template whose count line
    // is not a number.
    put(f, "BAD.PFM", {"BAD.PFM", "x", "line"});
    put(f, "CW_03D.PDT", {"外力", test::date_line(), "$M0 外力", "$0  NONE.PFM", "$1  T2.PFM          NONE.PZK",
                          "$1  BAD.PFM", "$E"});
    const Report r = layout_report(f.path());
    EXPECT_TRUE(layout_notes(r, "CW_01B").empty());
    const auto notes = layout_notes(r, "CW_03D");
    ASSERT_GE(notes.size(), 3u);
    auto any = [&](const std::string& part) {
        for (const auto& n : notes)
            if (n.text.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(any("NONE.PFM"));
    EXPECT_TRUE(any("NONE.PZK"));
    EXPECT_TRUE(any("BAD.PFM"));
    for (const auto& n : notes) {
        EXPECT_EQ(n.document, "CW_03D.PDT");
        EXPECT_GE(n.page, 6);
    }
    EXPECT_EQ(layout_notes(r, "").size(), notes.size());
}

// What keeps the pages from being the whole report: the result-case file
// that the report generator writes last, a template or figure that is not
// there, a document cut before its "$E". A line that could not be read is a
// note on a page that still shows all that was written: not among them.
TEST_F(Select, UnfinishedReportNamesWhatIsNotThere) {
    const Report whole = layout_report(f.path());
    ASSERT_EQ(unfinished_notes(whole, f.path(), "").size(), 1u);
    EXPECT_EQ(unfinished_notes(whole, f.path(), "")[0].page, 0);
    EXPECT_NE(unfinished_notes(whole, f.path(), "")[0].text.find("CW_KEKKA.DAT"), std::string::npos);
    // One document of a run that stopped can still be whole.
    EXPECT_TRUE(unfinished_notes(whole, f.path(), "CW_01B").empty());
    put(f, "cw_kekka.dat", {"1 1 1.0 1.0"});
    EXPECT_TRUE(unfinished_notes(whole, f.path(), "").empty());

    put(f, "BAD.PFM", {"BAD.PFM", "x", "line"});
    put(f, "CW_01B.PDT", {"波圧", test::date_line(), "$M0 波圧", "$0  NONE.PFM", "$1  T2.PFM          NONE.PZK",
                          "$1  BAD.PFM", "不明な行", "$E"});
    put(f, "CW_02C.PDT", {"揚圧力", test::date_line(), "$M0 揚圧力", "$0  T2.PFM"});
    const Report r = layout_report(f.path());
    ASSERT_EQ(layout_notes(r, "CW_01B").size(), 4u);  // the two missing files among them
    std::vector<std::string> lacking;
    for (const auto& n : unfinished_notes(r, f.path(), "")) {
        EXPECT_GT(n.page, 0);
        lacking.push_back(n.document + ": " + n.text);
    }
    const std::vector<std::string> want = {
        "CW_01B.PDT: 様式ファイル(NONE.PFM)が見つかりません。",
        "CW_01B.PDT: 図形ファイル(NONE.PZK)が見つかりません。",
        "CW_02C.PDT: CW_02C.PDT 5行目: 文書の終わり($E)がありません。文書が途中で切れています",
    };
    EXPECT_EQ(lacking, want);
    EXPECT_EQ(unfinished_notes(r, f.path(), "CW_02C").size(), 1u);
}

}  // namespace
}  // namespace tqr::viewer
