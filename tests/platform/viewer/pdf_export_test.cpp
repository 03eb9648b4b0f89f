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
#include <set>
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
        // The export as from a shell without a runtime folder, under the
        // settings of an engineer who has set an author.
        settings_ = std::make_unique<tqr::test::TempFolder>();
        fs::create_directories(settings_->path() + "/PXN_SI");
        tqr::test::write_bytes(settings_->path() + "/PXN_SI/PXN_SI.conf",
                               "[Report]\nAuthor=" + u8s(u8"港湾 設計") + "\n");
        if (run_.exit_code == 0) export_ = export_with(settings_->path(), "report.pdf");
    }
    static void TearDownTestSuite() {
        folder_.reset();
        settings_.reset();
    }
    // VIEWOLM2 --pdf under the settings folder `config` and without
    // XDG_RUNTIME_DIR; the environment is restored afterwards.
    static ProgramFolder::Run export_with(const std::string& config, const std::string& pdf) {
        const char* was_runtime = std::getenv("XDG_RUNTIME_DIR");
        const char* was_config = std::getenv("XDG_CONFIG_HOME");
        const std::string runtime = was_runtime ? was_runtime : "", old_config = was_config ? was_config : "";
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        ProgramFolder::Run r = folder_->run("VIEWOLM2", {"--pdf", pdf});
        if (was_runtime) ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        if (was_config) ::setenv("XDG_CONFIG_HOME", old_config.c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        return r;
    }
    void SetUp() override {
        ASSERT_EQ(run_.exit_code, 0) << run_.err;
        ASSERT_EQ(export_.exit_code, 0) << export_.err;
        pdf_.processFile(folder_->file("report.pdf").c_str());
    }
    static std::string file(const std::string& name) { return folder_->file(name); }

    static std::unique_ptr<ProgramFolder> folder_;
    static std::unique_ptr<tqr::test::TempFolder> settings_;
    static ProgramFolder::Run run_, export_;
    QPDF pdf_;
};
std::unique_ptr<ProgramFolder> SamplePdf::folder_;
std::unique_ptr<tqr::test::TempFolder> SamplePdf::settings_;
ProgramFolder::Run SamplePdf::run_, SamplePdf::export_;

std::string without_blanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n' && c != '\r') out += c;
    return out;
}

// The title is the project's name (業務名称, samples/SAMPLE.pxn line 3) and
// the sample's name; the creator is the program with its version (1.1.0,
// data/SYSVER.DAT); the author the engineer's of the settings.
TEST_F(SamplePdf, TitleCreatorAndAuthor) {
    QPDFObjectHandle info = pdf_.getTrailer().getKey("/Info");
    ASSERT_TRUE(info.isDictionary());
    EXPECT_EQ(info.getKey("/Title").getUTF8Value(), u8s(u8"北浜港　カーテン式防波堤（２列杭）　被覆防食30年・電気防食 - SAMPLE"));
    EXPECT_EQ(info.getKey("/Creator").getUTF8Value(), u8s(u8"ネビラシステム 1.1.0"));
    EXPECT_EQ(info.getKey("/Author").getUTF8Value(), u8s(u8"港湾 設計"));
}

// Without a runtime folder the export makes its own: only its own line
// (the PDF's path) reaches the terminal, and no Qt notice.
TEST_F(SamplePdf, AnExportWithoutARuntimeFolderPrintsOnlyItsOwnLines) {
    EXPECT_EQ(export_.err, "");
    EXPECT_EQ(export_.out, folder_->file("report.pdf") + "\n");
}

// Settings without an author: the PDF names none (no author is made up).
TEST_F(SamplePdf, NoAuthorWithoutOneInTheSettings) {
    const tqr::test::TempFolder empty;
    const ProgramFolder::Run r = export_with(empty.path(), "plain.pdf");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    QPDF plain;
    plain.processFile(file("plain.pdf").c_str());
    QPDFObjectHandle info = plain.getTrailer().getKey("/Info");
    ASSERT_TRUE(info.isDictionary());
    EXPECT_FALSE(info.hasKey("/Author"));
    EXPECT_EQ(info.getKey("/Creator").getUTF8Value(), u8s(u8"ネビラシステム 1.1.0"));
}

// The text of every page of a PDF without blanks (pdftotext -layout), for
// finding a bookmark's title on its page.
std::vector<std::string> page_texts(const std::string& pdf, const std::string& txt) {
    const std::string cmd = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    std::vector<std::string> out;
    const std::string text = read_bytes(txt);
    for (size_t start = 0, ff; start < text.size(); start = ff + 1) {
        ff = text.find('\f', start);
        if (ff == std::string::npos) ff = text.size();
        out.push_back(without_blanks(text.substr(start, ff - start)));
    }
    return out;
}

struct Bookmark {
    std::string title, parent;  // parent: empty at the top
    int page = -1;              // 0-based
};

// The outline in reading order (each item before its children).
std::vector<Bookmark> bookmarks(QPDF& pdf) {
    std::vector<QPDFObjGen> pages;
    for (auto& p : QPDFPageDocumentHelper(pdf).getAllPages()) pages.push_back(p.getObjectHandle().getObjGen());
    std::vector<Bookmark> out;
    std::function<void(std::vector<QPDFOutlineObjectHelper>, const std::string&)> walk = [&](auto items,
                                                                                             const std::string& parent) {
        for (auto& o : items) {
            Bookmark b{o.getTitle(), parent, -1};
            const QPDFObjGen g = o.getDestPage().getObjGen();
            for (size_t i = 0; i < pages.size(); ++i)
                if (pages[i] == g) b.page = static_cast<int>(i);
            out.push_back(b);
            walk(o.getKids(), b.title);
        }
    };
    walk(QPDFOutlineDocumentHelper(pdf).getTopLevelOutlines(), "");
    return out;
}

// The number a heading starts with ("2.", "2.3", "2.3.1", "(1)", "1)"),
// empty for a document's title.
std::string number_of(const std::string& title) {
    std::smatch m;
    static const std::regex number("^([0-9]+\\.([0-9]+(\\.[0-9]+)?)?|\\([0-9]+\\)|[0-9]+\\)) ");
    return std::regex_search(title, m, number) ? m[1].str() : "";
}

// A report's outline as a signer walks it, chapter by chapter: a chapter
// ("2.") at the top; a section ("2.3") under its chapter and a part
// ("2.3.1") under its section, whichever documents hold them; "(1)" under a
// numbered heading, "1)" under one of these or a numbered heading; a
// document without headings by its first line in the chapter where it
// comes (at the top before the first chapter: the input check list). Every
// heading of the laid-out report is there once, in report order (the
// outline read top to bottom), pointing at the page that shows it.
void expect_chapter_outline(const std::string& folder, const std::string& pdf_path) {
    QPDF pdf;
    pdf.processFile(pdf_path.c_str());
    const std::vector<std::string> page_text = page_texts(pdf_path, pdf_path + ".txt");
    ASSERT_EQ(page_text.size(), QPDFPageDocumentHelper(pdf).getAllPages().size());
    const std::vector<Bookmark> marks = bookmarks(pdf);

    // What the outline must hold, in report order: every heading, and the
    // first line of every document that has none.
    const tqr::viewer::Report report = tqr::viewer::layout_report(folder);
    std::vector<std::string> want;
    std::set<std::string> with_headings;
    for (const auto& page : report.pages)
        for (const auto& b : page.blocks)
            if (b.kind == tqr::viewer::BlockKind::Heading) with_headings.insert(page.document);
    std::string last;
    for (const auto& page : report.pages) {
        if (page.document != last && !with_headings.count(page.document)) {
            const auto d = tqr::viewer::read_pdt(folder, page.document);
            std::string title = tqr::text::cp932_to_utf8_lossy(d.title);
            while (!title.empty() && title.back() == ' ') title.pop_back();
            want.push_back(title);
        }
        last = page.document;
        for (const auto& b : page.blocks) {
            if (b.kind != tqr::viewer::BlockKind::Heading) continue;
            std::string title = tqr::text::cp932_to_utf8_lossy(b.name);
            while (!title.empty() && title.back() == ' ') title.pop_back();
            want.push_back(title);
        }
    }
    EXPECT_EQ(marks.size(), want.size());
    for (size_t i = 0; i < std::min(marks.size(), want.size()); ++i) {
        if (marks[i].title == want[i]) continue;
        ADD_FAILURE() << "bookmark " << i + 1 << " is \"" << marks[i].title << "\" where the report has \"" << want[i] << "\"";
        break;
    }

    int chapters = 0, nested = 0;
    for (const Bookmark& m : marks) {
        ASSERT_GE(m.page, 0) << m.title;
        EXPECT_NE(page_text[m.page].find(without_blanks(m.title)), std::string::npos)
            << m.title << " on page " << m.page + 1;
        const std::string n = number_of(m.title), up = number_of(m.parent);
        if (n.empty()) {
            // A document without headings: at the top or in a chapter.
            EXPECT_TRUE(m.parent.empty() || up.back() == '.') << m.title << " under " << m.parent;
        } else if (n.back() == '.') {
            EXPECT_EQ(m.parent, "") << m.title;
            ++chapters;
        } else if (n[0] == '(' || n.back() == ')') {
            // "(1)" under a numbered heading, "1)" also under a "(1)".
            const bool under_number = !up.empty() && up.back() != ')';
            const bool under_paren = !up.empty() && up[0] == '(';
            EXPECT_TRUE(under_number || (n[0] != '(' && under_paren)) << m.title << " under " << m.parent;
        } else {
            // "2.3" under "2.", "2.3.1" under "2.3".
            const std::string above = n.substr(0, n.rfind('.'));
            EXPECT_EQ(up, above.find('.') == std::string::npos ? above + "." : above) << m.title << " under " << m.parent;
            ++nested;
        }
    }
    EXPECT_GE(chapters, 4);
    EXPECT_GT(nested, 20);
}

// SAMPLE's outline: at the top the input check list and the eight
// chapters; the sections of chapter 2, written by six documents (wave
// pressure, uplift, dynamic water pressure, the two weights, the force
// summary), all stand under "2. 外力の算定"; the rigid-body check, a
// document without headings, in chapter 7 after its sections.
TEST_F(SamplePdf, OutlineNestsEveryHeadingUnderItsChapter) {
    if (!have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    expect_chapter_outline(folder_->path(), file("report.pdf"));
    std::vector<std::string> top, under_2, under_6;
    for (const Bookmark& m : bookmarks(pdf_)) {
        if (m.parent.empty()) top.push_back(m.title);
        if (m.parent == u8s(u8"2. 外力の算定")) under_2.push_back(m.title);
        if (m.parent == u8s(u8"7. カーテンウォールの断面計算")) under_6.push_back(m.title);
    }
    const std::vector<std::string> want_top = {
        u8s(u8"入力データチェックリスト"),    u8s(u8"1. 設計条件"),
        u8s(u8"2. 外力の算定"),               u8s(u8"3. 杭反力の算定"),
        u8s(u8"4. 支持力の検討"),             u8s(u8"5. 負の周面摩擦力の検討"),
        u8s(u8"6. 杭とフーチングの結合計算"), u8s(u8"7. カーテンウォールの断面計算"),
        u8s(u8"8. 計算結果一覧"),
    };
    EXPECT_EQ(top, want_top);
    const std::vector<std::string> want_2 = {
        u8s(u8"2.1 波圧の算定"),     u8s(u8"2.2 揚圧力の算定"),
        u8s(u8"2.3 動水圧の算定"),   u8s(u8"2.4 堤体重量・浮力の算定"),
        u8s(u8"2.5 カーテンウォール重量の算定"), u8s(u8"2.6 外力の集計"),
    };
    EXPECT_EQ(under_2, want_2);
    ASSERT_FALSE(under_6.empty());
    EXPECT_EQ(under_6.back(), u8s(u8"上部工剛体チェック"));
}

// The frame method's report (other external forces, negative skin
// friction, the frame model's figures) walks the same way.
TEST(OtherSamplePdf, OutlineNestsEveryHeadingUnderItsChapter) {
    if (!have("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    ProgramFolder folder;
    for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT", "VIEWOLM2"}) folder.add_program(p);
    folder.add_all_data();
    const auto run = folder.run("tqr_run", {std::string(TQR_SOURCE_DIR) + "/samples/FRAME.pxn"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const auto exported = folder.run("VIEWOLM2", {"--pdf", "report.pdf"});
    ASSERT_EQ(exported.exit_code, 0) << exported.err;
    expect_chapter_outline(folder.path(), folder.file("report.pdf"));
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
