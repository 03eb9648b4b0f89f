// Damaged report files under the viewer: the page model must lay out every
// mutant with finite positions (a damaged line becomes a note on the page),
// and the program must export it or stop with a message, never crash, hang
// or trip a sanitizer. Each file of the small hand-written report is mutated
// with a fixed seed, one file per test.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <variant>

#include "mutator.h"
#include "test_support.h"
#include "vw_model.h"

namespace {

namespace fs = std::filesystem;
using tqr::test::Mutant;
using tqr::test::ProgramFolder;
using tqr::test::TempFolder;

const std::string kSample = std::string(TQR_FIXTURES) + "/sample";

void copy_sample(const TempFolder& folder) {
    for (const auto& e : fs::directory_iterator(kSample))
        fs::copy_file(e.path(), folder.file(e.path().filename().string()), fs::copy_options::overwrite_existing);
}

bool finite_all(std::initializer_list<double> v) {
    for (double d : v)
        if (!std::isfinite(d)) return false;
    return true;
}

// The first item of the laid-out report with a non-finite position or size.
std::string non_finite_item(const tqr::viewer::Report& r) {
    for (const auto& p : r.pages) {
        for (const auto& item : p.items) {
            const bool ok = std::visit(
                [](const auto& i) {
                    using T = std::decay_t<decltype(i)>;
                    using namespace tqr::viewer;
                    if constexpr (std::is_same_v<T, TextItem>)
                        return finite_all({i.x, i.y, i.cw, i.ch, i.fill, i.angle});
                    else if constexpr (std::is_same_v<T, LineItem>)
                        return finite_all({i.x1, i.y1, i.x2, i.y2});
                    else if constexpr (std::is_same_v<T, ArcItem>)
                        return finite_all({i.cx, i.cy, i.r, i.start, i.sweep});
                    else if constexpr (std::is_same_v<T, CircleItem>)
                        return finite_all({i.cx, i.cy, i.r});
                    else
                        return finite_all({i.x1, i.y1, i.x2, i.y2, i.len, i.width});
                },
                item);
            if (!ok) return "non-finite item on page " + std::to_string(p.number);
        }
        for (const auto& b : p.blocks)
            if (!std::isfinite(b.top)) return "non-finite block top on page " + std::to_string(p.number);
    }
    return "";
}

// Every mutant of the sample's `file` laid out in-process.
void lay_out_mutants(const std::string& file, std::size_t count, std::uint32_t seed) {
    const std::string good = tqr::test::read_bytes(kSample + "/" + file);
    ASSERT_FALSE(good.empty()) << file;
    TempFolder folder;
    copy_sample(folder);
    const auto mutants = tqr::test::mutate(good, count, seed);
    const auto tally = tqr::test::judge_in_process(mutants, [&](const std::string& bytes) {
        tqr::test::write_bytes(folder.file(file), bytes);
        tqr::test::InProcessResult r;
        try {
            const auto report = tqr::viewer::layout_report(folder.path());
            r.accepted = true;
            r.message = non_finite_item(report);
            r.bad_values = !r.message.empty();
        } catch (const std::exception& e) {
            r.message = std::string("(exception) ") + e.what();
            r.accepted = true;  // the model promises notes, never an exception
            r.bad_values = true;
        }
        return r;
    });
    std::cout << tally_line("layout of " + file, tally) << "\n";
    for (const auto& f : tally.failures) ADD_FAILURE() << file << " " << f;
}

// A PDF the run left of `name` in the folder: "" when it is one.
std::string pdf_fault(const ProgramFolder& pf, const std::string& name) {
    const std::string pdf = tqr::test::read_bytes(pf.file(name));
    return pdf.compare(0, 5, "%PDF-") == 0 ? "" : "exit 0 without a PDF";
}

// A smaller set of mutants through the program, exported to PDF, and
// printed from the print preview as a user prints (offscreen): the preview
// prints exactly the mutants the export takes and refuses the others with
// a message, never a report the export refuses.
void export_mutants(const std::string& file, std::size_t count, std::uint32_t seed) {
    const std::string good = tqr::test::read_bytes(kSample + "/" + file);
    ASSERT_FALSE(good.empty()) << file;
    ProgramFolder folder;
    copy_sample(folder);
    folder.add_program("VIEWOLM2");
    fs::copy_file(PREVIEW_PROBE, folder.file("preview_probe"));
    const auto mutants = tqr::test::mutate(good, count, seed);
    const auto tally = tqr::test::run_mutants(
        folder, "VIEWOLM2", {"--pdf", "report.pdf"}, file, mutants,
        [](const ProgramFolder& pf) { return pdf_fault(pf, "report.pdf"); }, 30);
    std::cout << tally_line("VIEWOLM2 on " + file, tally) << "\n";
    for (const auto& f : tally.failures) ADD_FAILURE() << file << " " << f;
    const auto printed = tqr::test::run_mutants(
        folder, "preview_probe", {"print.pdf"}, file, mutants,
        [](const ProgramFolder& pf) { return pdf_fault(pf, "print.pdf"); }, 30);
    std::cout << tally_line("preview on " + file, printed) << "\n";
    for (const auto& f : printed.failures) ADD_FAILURE() << file << " preview " << f;
    EXPECT_EQ(printed.exit0, tally.exit0) << file << ": the preview prints what the export refuses, or the reverse";
    EXPECT_GT(tally.exit0, 0) << file << ": no mutant exported; the fixture is not a whole report";
}

constexpr std::size_t kLayoutMutants = 150;
constexpr std::size_t kProgramMutants = 15;

TEST(ViewerMutation, DocumentList) { lay_out_mutants("CW_00SKJ.PDT", kLayoutMutants, 11); }
TEST(ViewerMutation, DocumentListWithRunningHeads) { lay_out_mutants("CW_06GAI.PDT", kLayoutMutants, 12); }
TEST(ViewerMutation, TextTemplate) { lay_out_mutants("CW_SKJ00.PFM", kLayoutMutants, 13); }
TEST(ViewerMutation, TableTemplate) { lay_out_mutants("CW_KEK02.PFM", kLayoutMutants, 14); }
TEST(ViewerMutation, DocumentListWithKeptRows) { lay_out_mutants("CW_32KEK.PDT", kLayoutMutants, 17); }
TEST(ViewerMutation, TextTemplateWithCodes) { lay_out_mutants("CW_DSA00.PFM", kLayoutMutants, 18); }
TEST(ViewerMutation, GroupedTableTemplate) { lay_out_mutants("CW_BLK01.PFM", kLayoutMutants, 19); }
TEST(ViewerMutation, OverlayFigure) { lay_out_mutants("ZM_BLKV.PZK", kLayoutMutants, 20); }
TEST(ViewerMutation, Figure) { lay_out_mutants("CW_DSA00.PZK", kLayoutMutants, 15); }
TEST(ViewerMutation, FullPageFigure) { lay_out_mutants("ZM_KNT.PZK", kLayoutMutants, 16); }

TEST(ViewerMutation, ProgramOnDocumentList) { export_mutants("CW_00SKJ.PDT", kProgramMutants, 21); }
TEST(ViewerMutation, ProgramOnTemplate) { export_mutants("CW_KEK02.PFM", kProgramMutants, 22); }
TEST(ViewerMutation, ProgramOnFigure) { export_mutants("ZM_KNT.PZK", kProgramMutants, 23); }

}  // namespace
