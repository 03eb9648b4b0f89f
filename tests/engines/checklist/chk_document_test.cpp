// The check-list document: the page list cut at its markers into counted
// page templates, and the document list that places them under captions.
#include <unistd.h>

#include <cstdio>

#include <string>
#include <vector>

#include "chk.h"
#include "chk_test_util.h"

namespace {

using chk_test::ChkFolder;
using chk_test::join_crlf;
using chk_test::split_crlf;

// In-process: count_chklst and make_chkpdt on a page list written by hand.
class PageSplit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    std::string get(const std::string& name) { return tqr::test::read_bytes(dir_.file(name)); }

    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

TEST_F(PageSplit, APageOfKLinesCountsKPlus4AndItsTemplateHasKPlus6Lines) {
    // Pages of k = 2, 0 and 1 lines after their heading; the third marker's
    // digit is not a page kind of the writers and the fourth is no digit.
    tqr::test::write_bytes(dir_.file("CHKLIST.TMP"), join_crlf({
                                                         "@-1", "", "", "【基本条件1】", "", "line a", "line b",
                                                         "@-2", "", "", "【波条件】", "",
                                                         "@-9", "", "", "【その他】", "", "x",
                                                         "@-x", "", "", "【?】", "",
                                                     }));
    Chk ck;
    ck.head.pdt_title_txt = "SAMPLE";
    ck.head.pdt_ymd[0] = 5;
    count_chklst(ck);
    EXPECT_EQ(get("CHKCNT.TMP"), join_crlf({"6", "4", "5", "4"}));
    EXPECT_EQ(ck.chk_kind, (std::vector<int>{0, 1, 8, 9}));
    make_chkpdt(ck);
    EXPECT_EQ(get("CHKLST0.PFM"), join_crlf({"CHKLST0.PFM", "6", "", "", "【基本条件1】", "", "line a", "line b"}));
    EXPECT_EQ(get("CHKLST1.PFM"), join_crlf({"CHKLST1.PFM", "4", "", "", "【波条件】", ""}));
    EXPECT_EQ(get("CHKLST2.PFM"), join_crlf({"CHKLST2.PFM", "5", "", "", "【その他】", "", "x"}));
    EXPECT_EQ(get("CHKLST3.PFM"), join_crlf({"CHKLST3.PFM", "4", "", "", "【?】", ""}));
    // Kinds 8 and 9 have no caption; the wave-kind page after a basic page
    // is the wave page. No end line.
    EXPECT_EQ(get("CW_00CHK.PDT"), join_crlf({
                                       "入力データチェックリスト",
                                       "   5   0   0   0   0   0        SAMPLE",
                                       "$N0 入力データチェックリスト",
                                       "$0  BLANK00.PFM",
                                       "$N1 基本条件1",
                                       "$0  CHKLST0.PFM",
                                       "$N1 波条件",
                                       "$0  CHKLST1.PFM",
                                       "$0  CHKLST2.PFM",
                                       "$0  CHKLST3.PFM",
                                   }));
}

// The document of a whole run: page order, captions and the run header.
std::vector<std::string> document(const Project_input& d, const std::string& cal_data = "SAMPLE\r\n") {
    ChkFolder f;
    f.put("CAL_DATA", cal_data);
    f.put_input(d);
    const auto r = f.run();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    return split_crlf(f.get("CW_00CHK.PDT"));
}

std::vector<std::string> pages(std::initializer_list<const char*> captions) {
    std::vector<std::string> v = {"入力データチェックリスト", "   5   7   9   8   3   1        SAMPLE",
                                  "$N0 入力データチェックリスト", "$0  BLANK00.PFM"};
    int n = 0;
    for (const char* c : captions) {
        v.push_back(std::string("$N1 ") + c);
        v.push_back("$0  CHKLST" + std::to_string(n++) + ".PFM");
    }
    return v;
}

TEST(CheckListDocument, PagesAndCaptionsFollowTheDesignAndTheStructure) {
    // Allowable stress, curtain type, no direct-input loads: nine pages.
    Project_input d = Default_input();
    chk_test::expect_lines(pages({"基本条件1", "基本条件2", "波条件", "上部工", "カーテン版", "杭寸法", "打設条件",
                                  "土質条件", "その他外力"}),
                           document(d));

    // Direct-input loads on the H.W.L. crest case: their page follows the waves.
    d.GPow_load[2].GPow_rows = 1;
    chk_test::expect_lines(pages({"基本条件1", "基本条件2", "波条件", "直接入力", "上部工", "カーテン版", "杭寸法",
                                  "打設条件", "土質条件", "その他外力"}),
                           document(d));

    // Limit-state design adds the third basic page.
    d = Default_input();
    d.Design_method = 1;
    chk_test::expect_lines(pages({"基本条件1", "基本条件2", "基本条件3", "波条件", "上部工", "カーテン版", "杭寸法",
                                  "打設条件", "土質条件", "その他外力"}),
                           document(d));

    // A free-standing wall has no curtain-wall page.
    d = Default_input();
    d.Struct_type = 1;
    chk_test::expect_lines(
        pages({"基本条件1", "基本条件2", "波条件", "上部工", "杭寸法", "打設条件", "土質条件", "その他外力"}),
        document(d));
}

TEST(CheckListDocument, TheRunHeaderGivesDateTimeAndTitle) {
    // TIMEDATE 05/07/09 08:03:01 gives 5 7 9 8 3 1 (the fixture's header).
    // A 70-byte document name keeps its first 63 bytes, or 62 when the 63rd
    // byte would split a kanji.
    std::string kanji34, kanji35;
    for (int i = 0; i < 34; ++i) kanji34 += "港";
    kanji35 = kanji34 + "港";
    std::string title31, title62;
    for (int i = 0; i < 31; ++i) title31 += "港";
    struct Case {
        std::string cal_data, shown;
    };
    const Case cases[] = {
        {"A" + kanji34 + "B\r\n", "A" + title31},  // 70 bytes: 63 end on a boundary
        {kanji35 + "\r\n", title31},               // 70 bytes: the 32nd kanji would end at 64
    };
    for (const Case& c : cases) {
        const std::vector<std::string> doc = document(Default_input(), c.cal_data);
        ASSERT_GE(doc.size(), 2u);
        EXPECT_EQ(doc[1], "   5   7   9   8   3   1        " + c.shown);
    }
}

TEST(CheckListDocument, EachTemplateHoldsItsPageOfTheList) {
    // The superstructure page of the template record: the outline heading,
    // its column heading, four points and two unit weights (k = 8) give the
    // count 12 and a template of 14 lines.
    ChkFolder f;
    f.put_input(Default_input());
    ASSERT_EQ(f.run().exit_code, 0);
    const std::vector<std::string> counts = split_crlf(f.get("CHKCNT.TMP"));
    ASSERT_EQ(counts.size(), 9u);
    EXPECT_EQ(counts[3], "12");
    EXPECT_EQ(split_crlf(f.get("CHKLST3.PFM")).size(), 14u);
    // Every template: its name, its count, then its page without the marker.
    const std::vector<std::string> list = split_crlf(f.get("CHKLIST.TMP"));
    size_t at = 0;
    for (size_t n = 0; n < counts.size(); ++n) {
        SCOPED_TRACE("page " + std::to_string(n));
        const std::string name = "CHKLST" + std::to_string(n) + ".PFM";
        const std::vector<std::string> pfm = split_crlf(f.get(name));
        const int m = std::stoi(counts[n]);
        ASSERT_EQ(pfm.size(), static_cast<size_t>(m) + 2);
        EXPECT_EQ(pfm[0], name);
        EXPECT_EQ(pfm[1], counts[n]);
        ASSERT_LT(at, list.size());
        EXPECT_EQ(list[at].substr(0, 2), "@-");
        ++at;
        for (int i = 0; i < m; ++i) EXPECT_EQ(pfm[2 + i], list[at++]);
    }
    EXPECT_EQ(at, list.size());
}

}  // namespace

namespace {

// The lines chk_dasetsu writes for a record (CP932, as the page list holds).
std::vector<std::string> dasetsu_lines(const Chk& ck) {
    tqr::test::TempFolder dir;
    const std::string path = dir.file("dasetsu.txt");
    FILE* fp = std::fopen(path.c_str(), "wb");
    chk_dasetsu(fp, ck);
    std::fclose(fp);
    std::vector<std::string> lines;
    std::string line;
    for (const char ch : tqr::test::read_bytes(path)) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += ch;
        }
    }
    return lines;
}

bool has_line(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines) {
        if (l == text) return true;
    }
    return false;
}

}  // namespace

// The installation page names the member the method installs, in the words
// of the pile pages ("打込みH形鋼杭", "中掘りH形鋼杭 (道路橋)"): a driven
// H-section is no steel pipe. Both the method's line and its block heading.
TEST(CheckListDasetsu, TheMethodNamesTheMemberItInstalls) {
    struct Case {
        int kind, method;
        const char *method_line, *heading;
    };
    for (const Case& c : {Case{0, 1, " ◎ 打設工法                                  打込み鋼管", " ◎ 打込み鋼管"},
                          Case{1, 1, " ◎ 打設工法                                  打込みH形鋼杭", " ◎ 打込みH形鋼杭"},
                          Case{0, 2, " ◎ 打設工法                                  中掘り鋼管 (道路橋) ",
                               " ◎ 中掘り鋼管 (道路橋) "},
                          Case{1, 2, " ◎ 打設工法                                  中掘りH形鋼杭 (道路橋) ",
                               " ◎ 中掘りH形鋼杭 (道路橋) "},
                          Case{1, 3, " ◎ 打設工法                                  中掘りH形鋼杭 (漁港) ",
                               " ◎ 中掘りH形鋼杭 (漁港) "}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.method));
        Chk ck;
        ck.Pile_kind = c.kind;
        ck.Pile_rows = 1;
        ck.Drive_method = c.method;
        ck.Tip_method = 4;
        const std::vector<std::string> lines = dasetsu_lines(ck);
        EXPECT_TRUE(has_line(lines, c.method_line));
        EXPECT_TRUE(has_line(lines, c.heading));
    }
}
