// Damaged result-case files: the summary engine must either write the
// summary with finite numbers or stop with a message, never crash, hang or
// trip a sanitizer. The good files are what the report generator wrote for
// the sample (two pile rows) and its free-standing variant (one row).
#include <gtest/gtest.h>

#include <iostream>

#include "mutator.h"

namespace {

std::string summary_outputs(const tqr::test::ProgramFolder& pf) {
    const std::string doc = pf.file("CW_32KEK.PDT");
    if (!tqr::test::exists(doc)) return "exit 0 without CW_32KEK.PDT";
    if (tqr::test::has_non_finite(tqr::test::read_bytes(doc))) return "non-finite number in CW_32KEK.PDT";
    return "";
}

TEST(KekkaMutation, TqrrltOnDamagedResultCases) {
    tqr::test::MutationTally total;
    std::uint32_t seed = 21;
    for (const char* fixture : {"kekka_two_rows.dat", "kekka_one_row.dat"}) {
        SCOPED_TRACE(fixture);
        const std::string good = tqr::test::read_bytes(std::string(TQR_FIXTURES) + "/" + fixture);
        ASSERT_FALSE(good.empty());
        tqr::test::ProgramFolder pf;
        pf.add_program("tqrrlt");
        tqr::test::write_bytes(pf.file("CAL_DATA"), "SAMPLE\r\n");
        tqr::test::write_bytes(pf.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
        tqr::test::write_bytes(pf.file("CW_KEKKA.DAT"), good);
        const auto clean = pf.run("tqrrlt");
        ASSERT_EQ(clean.exit_code, 0) << clean.err;
        std::remove(pf.file("CW_32KEK.PDT").c_str());
        const auto t = tqr::test::run_mutants(pf, "tqrrlt", {}, "CW_KEKKA.DAT",
                                              tqr::test::mutate(good, 100, seed++), summary_outputs);
        std::cout << tqr::test::tally_line(std::string("tqrrlt on CW_KEKKA.DAT (") + fixture + ")", t) << "\n";
        total.runs += t.runs;
        total.clean_errors += t.clean_errors;
        total.exit0 += t.exit0;
        total.failures.insert(total.failures.end(), t.failures.begin(), t.failures.end());
    }
    std::cout << tqr::test::tally_line("tqrrlt on CW_KEKKA.DAT", total) << "\n";
    for (const auto& f : total.failures) ADD_FAILURE() << f;
}

}  // namespace
