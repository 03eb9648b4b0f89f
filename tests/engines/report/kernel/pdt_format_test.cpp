// Document-list lines: codes, column rules and byte-counted padding.
#include <gtest/gtest.h>

#include "report_test_util.h"

namespace {

using report_test::written;

// Gives each document-list writer a fresh report file through `written` and compares the bytes of
// the closed file with literal text. The first test takes one line kind at a time: the lambda of a
// case makes a single call, and the CR LF is added at the comparison. The second test writes a
// short chapter into one file, so the order of the lines and the ends between them are checked as
// well.
struct LineCase {
    const char* name;
    std::function<void(FILE*)> write;
    std::string expected;  // without the CR LF
};

TEST(PdtLines, TableOfLineKinds) {
    RunHeader head;
    head.pdt_title_txt = "護岸A";
    // Mostly one-digit values, so the padding shows: each number is right-aligned in four columns,
    // 5 giving three blanks and the digit.
    const int ymd[6] = {24, 5, 7, 9, 3, 58};
    std::copy(ymd, ymd + 6, head.pdt_ymd);
    // The date case holds `head` by reference, so `head` has to outlive the loop below. In the
    // figure cases "$0  CW_SIJ00.PFM" fills 16 columns, and four blanks bring the figure to column
    // 21; the long template already ends at column 23, so a single blank separates the names.
    const std::vector<LineCase> cases = {
        {"date line", [&](FILE* f) { put_pdt_head(f, head); }, "  24   5   7   9   3  58        護岸A"},
        {"title made by printf", [](FILE* f) { pdt_title(f, "杭反力/応力 %s %s %s", "H.W.L", "波の山", "前杭"); },
         "杭反力/応力 H.W.L 波の山 前杭"},
        {"heading with values", [](FILE* f) { pdt_head(f, 2, "%s時 (%+6.3fm) %sが作用", "H.W.L", 1.5, "波圧"); },
         "$M2 H.W.L時 (+1.500m) 波圧が作用"},
        {"caption", [](FILE* f) { pdt_caption(f, 3, "波圧強度図"); }, "$N3 波圧強度図"},
        {"new page", [](FILE* f) { pdt_page(f, true, "BLANK00.PFM"); }, "$1  BLANK00.PFM"},
        {"same page", [](FILE* f) { pdt_page(f, false, "CW_KEK01.PFM"); }, "$0  CW_KEK01.PFM"},
        {"figure at column 21", [](FILE* f) { pdt_page_fig(f, false, "CW_SIJ00.PFM", "CW_SIJ00.PZK"); },
         "$0  CW_SIJ00.PFM    CW_SIJ00.PZK"},
        {"figure at column 22", [](FILE* f) { pdt_page_fig(f, true, "CW_NEI01.PFM", "ZM_NEI.PZK", 22); },
         "$1  CW_NEI01.PFM     ZM_NEI.PZK"},
        {"figure at column 25", [](FILE* f) { pdt_page_fig(f, false, "CW_DKG1.PFM", "CW_DKG1.PZK", 25); },
         "$0  CW_DKG1.PFM         CW_DKG1.PZK"},
        {"long template keeps one blank", [](FILE* f) { pdt_page_fig(f, false, "CW_LONGNAME0001.PFM", "Z.PZK"); },
         "$0  CW_LONGNAME0001.PFM Z.PZK"},
        {"figure alone", [](FILE* f) { pdt_fig(f, true, "ZM_KNT.PZK"); }, "$1                  ZM_KNT.PZK"},
        {"running header", [](FILE* f) { pdt_hdr(f, "CW_KMS00.PFM"); }, "$H  CW_KMS00.PFM"},
        {"header end", [](FILE* f) { pdt_hdr_end(f); }, "$H"},
        {"header end with blanks", [](FILE* f) { pdt_hdr_end(f, 2); }, "$H  "},
        {"keep two digits", [](FILE* f) { pdt_keep(f, 8); }, "$R   8"},
        {"keep 23", [](FILE* f) { pdt_keep(f, 23); }, "$R  23"},
        {"keep plain", [](FILE* f) { pdt_keep(f, 5, 1); }, "$R  5"},
        {"value key with zero", [](FILE* f) { pdt_value(f, 3, "%s", "  1.500"); }, "03    1.500"},
        {"value with kanji", [](FILE* f) { pdt_value(f, 21, "%7.3f ≧ %7.3f", 10.0, 10.0); }, "21   10.000 ≧  10.000"},
        {"end", [](FILE* f) { pdt_end(f); }, "$E"},
    };
    for (const auto& c : cases) EXPECT_EQ(written(c.write), c.expected + "\r\n") << c.name;
}

TEST(PdtLines, ChapterSkeletonInOrder) {
    // The date is left unset here, so the six zeros expected below rest on RunHeader starting them
    // at zero.
    RunHeader head;
    head.pdt_title_txt = "SAMPLE";
    std::string got = written([&](FILE* f) {
        pdt_title(f, "入力条件");
        put_pdt_head(f, head);
        pdt_head(f, 0, "入力条件");
        pdt_page(f, true, "BLANK00.PFM");
        pdt_keep(f, 3);
        pdt_page(f, false, "CW_BLK01.PFM");
        pdt_value(f, 0, "%s", "部位");
        pdt_hdr(f, "CW_BLK01.PFM");
        pdt_value(f, 0, "%s", "部位");
        pdt_page(f, false, "CW_BLK02.PFM");
        // The key and its blanks take four columns and "%2d" adds a blank of its own, hence "00
        // 1".
        pdt_value(f, 0, "%2d", 1);
        pdt_hdr_end(f);
        pdt_end(f);
    });
    EXPECT_EQ(got, report_test::crlf({"入力条件", "   0   0   0   0   0   0        SAMPLE", "$M0 入力条件",
                                      "$1  BLANK00.PFM", "$R   3", "$0  CW_BLK01.PFM", "00  部位",
                                      "$H  CW_BLK01.PFM", "00  部位", "$0  CW_BLK02.PFM", "00   1", "$H", "$E"}));
}

}  // namespace
