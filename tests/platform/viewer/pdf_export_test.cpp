// The bundled sample's report as the engineer takes it away: the PDF's
// bookmarks, title and creator, its margins and its searchable text. The
// sample runs through the whole chain once; the PDF is read back with qpdf
// (the library) and poppler's command-line tools.
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "test_support.h"
#include "tqr_text.h"
#include "vw_model.h"

namespace {

namespace fs = std::filesystem;
using tqr::test::ProgramFolder;
using tqr::test::read_bytes;
using tqr::test::u8s;

bool have(const char* tool) { return std::system((std::string(tool) + " -v > /dev/null 2>&1").c_str()) == 0; }

// SAMPLE run once, its report exported.
class SamplePdf : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<ProgramFolder>();
        for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT", "VIEWOLM2"})
            folder_->add_program(p);
        folder_->add_all_data();
        run_ = folder_->run("tqr_run", {std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn"});
        if (run_.exit_code == 0) export_ = folder_->run("VIEWOLM2", {"--pdf", "report.pdf"});
    }
    static void TearDownTestSuite() { folder_.reset(); }
    void SetUp() override {
        ASSERT_EQ(run_.exit_code, 0) << run_.err;
        ASSERT_EQ(export_.exit_code, 0) << export_.err;
        pdf_.processFile(folder_->file("report.pdf").c_str());
    }
    static std::string file(const std::string& name) { return folder_->file(name); }

    static std::unique_ptr<ProgramFolder> folder_;
    static ProgramFolder::Run run_, export_;
    QPDF pdf_;
};
std::unique_ptr<ProgramFolder> SamplePdf::folder_;
ProgramFolder::Run SamplePdf::run_, SamplePdf::export_;

std::string without_blanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n' && c != '\r') out += c;
    return out;
}

// The title is the project's name (業務名称, samples/SAMPLE.pxn line 3) and
// the sample's name; the creator is the viewer.
TEST_F(SamplePdf, TitleAndCreator) {
    QPDFObjectHandle info = pdf_.getTrailer().getKey("/Info");
    ASSERT_TRUE(info.isDictionary());
    EXPECT_EQ(info.getKey("/Title").getUTF8Value(), u8s(u8"北浜港　カーテン式防波堤（２列杭） - SAMPLE"));
    EXPECT_EQ(info.getKey("/Creator").getUTF8Value(), "VIEWOLM2");
}

// One bookmark per document (its first line, at its first page) with the
// document's numbered headings under it, each pointing at the page that
// shows it; the seven chapters of the sample's report in order.
TEST_F(SamplePdf, OutlineHoldsEveryDocumentAndHeadingAtItsPage) {
    if (!have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const std::string cmd = "pdftotext -layout '" + file("report.pdf") + "' '" + file("report.txt") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::vector<std::string> page_text;
    const std::string text = read_bytes(file("report.txt"));
    for (size_t start = 0, ff; start < text.size(); start = ff + 1) {
        ff = text.find('\f', start);
        if (ff == std::string::npos) ff = text.size();
        page_text.push_back(without_blanks(text.substr(start, ff - start)));
    }
    std::vector<QPDFObjGen> pages;
    for (auto& p : QPDFPageDocumentHelper(pdf_).getAllPages()) pages.push_back(p.getObjectHandle().getObjGen());
    ASSERT_EQ(page_text.size(), pages.size());
    auto page_of = [&](QPDFOutlineObjectHelper& o) {
        const QPDFObjGen g = o.getDestPage().getObjGen();
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i] == g) return static_cast<int>(i);
        return -1;
    };

    std::vector<std::string> documents, chapters;
    int headings = 0;
    std::function<void(std::vector<QPDFOutlineObjectHelper>, int)> walk = [&](auto items, int depth) {
        for (auto& o : items) {
            const std::string title = o.getTitle();
            const int page = page_of(o);
            ASSERT_GE(page, 0) << title;
            EXPECT_NE(page_text[page].find(without_blanks(title)), std::string::npos) << title << " on page " << page + 1;
            if (depth == 0) documents.push_back(title);
            else ++headings;
            if (std::regex_search(title, std::regex("^[0-9]+\\. "))) chapters.push_back(title);
            walk(o.getKids(), depth + 1);
        }
    };
    walk(QPDFOutlineDocumentHelper(pdf_).getTopLevelOutlines(), 0);

    std::vector<std::string> first_lines;
    for (const auto& name : tqr::viewer::find_documents(folder_->path()))
        first_lines.push_back(tqr::text::cp932_to_utf8_lossy(tqr::viewer::read_pdt(folder_->path(), name).title));
    EXPECT_EQ(documents, first_lines);
    const std::vector<std::string> want_chapters = {
        u8s(u8"1. 設計条件"),         u8s(u8"2. 外力の算定"),
        u8s(u8"3. 杭反力の算定"),     u8s(u8"4. 支持力の検討"),
        u8s(u8"5. 負の周面摩擦力の検討"), u8s(u8"6. 杭とフーチングの結合計算"),
        u8s(u8"7. カーテンウォールの断面計算"), u8s(u8"8. 計算結果一覧"),
    };
    EXPECT_EQ(chapters, want_chapters);
    EXPECT_GT(headings, 100);  // sections and their parts, every page of the report reached
}

// The header and the page number stay at least 10 mm from the paper's edge
// (office printers leave up to about 6 mm unprinted): every page rendered
// at 72 dpi (10 mm = 28.3 pixels) is white in the bands along its edges.
TEST_F(SamplePdf, NothingWithinTenMillimetresOfTheEdge) {
    if (!have("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
    const std::string cmd = "pdftoppm -r 72 -gray '" + file("report.pdf") + "' '" + file("pg") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    constexpr int BAND = 28;
    int checked = 0;
    for (const auto& e : fs::directory_iterator(folder_->path())) {
        const std::string name = e.path().filename();
        if (name.rfind("pg-", 0) != 0) continue;
        const std::string pgm = read_bytes(e.path());
        int w = 0, h = 0, max = 0, used = 0;
        ASSERT_EQ(std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &w, &h, &max, &used), 3) << name;
        const unsigned char* px = reinterpret_cast<const unsigned char*>(pgm.data()) + used + 1;
        ASSERT_EQ(pgm.size(), static_cast<size_t>(used + 1 + w * h)) << name;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (y < BAND || y >= h - BAND || x < BAND || x >= w - BAND) {
                    ASSERT_GT(px[y * w + x], 250) << name << " ink at pixel " << x << ", " << y;
                }
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

// "～" (CP932 0x8160) is found as typed: U+FF5E, never the wave dash U+301C
// that the font's shared glyph would give.
TEST_F(SamplePdf, FullWidthTildeSearchesAsTyped) {
    if (!have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const std::string cmd = "pdftotext '" + file("report.pdf") + "' '" + file("tilde.txt") + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string text = read_bytes(file("tilde.txt"));
    EXPECT_NE(without_blanks(text).find(u8s(u8"+3.000～-1.000")), std::string::npos);  // a corrosion zone
    EXPECT_EQ(text.find(u8s(u8"〜")), std::string::npos);
}

}  // namespace
