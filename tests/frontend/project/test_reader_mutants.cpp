// The document reader and the import of the older formats on damaged
// copies of good documents: each mutant is either read, with a record that
// writes back without a non-finite number and passes through the input
// checks, or refused with a message; never a crash or a sanitizer report.
#include <gtest/gtest.h>

#include "CheckInputs.h"
#include "File_io.h"
#include "Old_document.h"
#include "mutator.h"
#include "recording_hooks.h"
#include "test_records.h"
#include "test_support.h"

using tqr::test::InProcessResult;
using tqr::test::Mutant;
using tqr::test::TempFolder;
using tqr::test::write_bytes;

namespace {

constexpr std::uint32_t Seed = 1;

// An accepted record is judged by what the program does with it next: the
// input checks run on it and the writer writes it without "nan" or "inf".
InProcessResult judge_record(Project& prj) {
    InProcessResult r;
    r.accepted = true;
    Recording_hooks checks;
    File_io::CheckInputs(prj, checks);
    prj.Ver_num = 10110;
    std::string bytes, error;
    if (File_io::BuildCalcInput(prj, &bytes, &error) && tqr::test::has_non_finite(bytes)) {
        r.bad_values = true;
        r.message = "a non-finite number written back";
    }
    return r;
}

InProcessResult read_current(const std::string& bytes) {
    TempFolder folder;
    write_bytes(folder.file("plan.pxn"), bytes);
    Project prj = kuroda_record();
    prj.Doc_name = "plan.pxn";
    Recording_hooks ui;
    if (!File_io::ReadDocument(prj, folder.file("plan.pxn"), ui)) {
        return {false, ui.boxes.empty() ? "" : ui.boxes[0].text, false};
    }
    return judge_record(prj);
}

InProcessResult read_old(const std::string& bytes, const std::string& name) {
    TempFolder folder;
    write_bytes(folder.file(name), bytes);
    Project prj = kuroda_record();
    prj.Doc_name = name;
    Recording_hooks ui;
    if (!File_io::ReadOldDocument(prj, folder.file(name), ui)) {
        return {false, ui.boxes.empty() ? "" : ui.boxes[0].text, false};
    }
    return judge_record(prj);
}

void expect_clean(const std::string& reader, const tqr::test::MutationTally& t) {
    std::cout << tqr::test::tally_line(reader, t) << "\n";
    EXPECT_TRUE(t.failures.empty()) << tqr::test::tally_line(reader, t) << "\n" << t.failures.front();
    // The mutants are damaged: most of them must be refused.
    EXPECT_GT(t.clean_errors, t.runs / 2) << tqr::test::tally_line(reader, t);
}

}  // namespace

TEST(ReaderMutants, DocumentReader) {
    const std::string good =
        tqr::test::read_bytes(std::string(TQR_SOURCE_DIR) + "/samples/SAMPLE.pxn");
    ASSERT_TRUE(read_current(good).accepted);
    const std::vector<Mutant> mutants = tqr::test::mutate(good, 300, Seed);
    expect_clean("ReadDocument (SAMPLE.pxn)", tqr::test::judge_in_process(mutants, read_current));
}

TEST(ReaderMutants, ImportOfTheSecondEdition) {
    const std::string good = expected_file("old_2145.hv2.txt");
    auto read = [](const std::string& bytes) { return read_old(bytes, "plan.hv2"); };
    ASSERT_TRUE(read(good).accepted);
    const std::vector<Mutant> mutants = tqr::test::mutate(good, 250, Seed);
    expect_clean("ReadOldDocument (version 2145)", tqr::test::judge_in_process(mutants, read));
}

TEST(ReaderMutants, ImportOfTheFirstEditionWithUnitConversion) {
    const std::string good = expected_file("old_1000.hvd.txt");
    auto read = [](const std::string& bytes) { return read_old(bytes, "plan.hvd"); };
    ASSERT_TRUE(read(good).accepted);
    const std::vector<Mutant> mutants = tqr::test::mutate(good, 150, Seed);
    expect_clean("ReadOldDocument (first edition)", tqr::test::judge_in_process(mutants, read));
}
