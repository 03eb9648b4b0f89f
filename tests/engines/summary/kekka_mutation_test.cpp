// Damaged result-case files: the summary engine must either write the
// summary with finite numbers or stop with a message, never crash, hang or
// trip a sanitizer. The good files are what the report generator wrote for
// the sample (two pile rows) and its free-standing variant (one row).
#include <gtest/gtest.h>

#include <unistd.h>

#include <iostream>

#include "engine_stop.h"
#include "mutator.h"
#include "rlt.h"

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

// Values no calculation writes in every kind of field, and the file cut
// inside its last number: the reader, called in the test process with its
// stop caught, refuses
// the cut file always and the huge values where they exceed their bound.
TEST(KekkaMutation, HugeValuesAndCutLastNumber) {
    char buf[4096];
    const std::string old_dir = ::getcwd(buf, sizeof buf) ? buf : ".";
    for (const char* fixture : {"kekka_two_rows.dat", "kekka_one_row.dat"}) {
        SCOPED_TRACE(fixture);
        const std::string good = tqr::test::read_bytes(std::string(TQR_FIXTURES) + "/" + fixture);
        ASSERT_FALSE(good.empty());
        tqr::test::TempFolder dir;
        ASSERT_EQ(::chdir(dir.path().c_str()), 0);
        const auto read = [&](const std::string& bytes) {
            tqr::test::write_bytes(dir.file("CW_KEKKA.DAT"), bytes);
            return tqr::test::read_catching_stop([] {
                Rlt rt;
                read_kekka(rt);
            });
        };
        const auto as_is = read(good);
        EXPECT_TRUE(as_is.accepted && !as_is.bad_values) << as_is.message;
        const auto huge = tqr::test::judge_in_process(tqr::test::huge_value_mutants(good), read);
        const auto cut = tqr::test::judge_in_process(tqr::test::cut_last_number_mutants(good), read);
        ASSERT_EQ(::chdir(old_dir.c_str()), 0);
        std::cout << tqr::test::tally_line(std::string("read_kekka, huge values (") + fixture + ")", huge) << "\n"
                  << tqr::test::tally_line(std::string("read_kekka, cut in the last number (") + fixture + ")", cut)
                  << "\n";
        for (const auto& f : huge.failures) ADD_FAILURE() << f;
        for (const auto& f : cut.failures) ADD_FAILURE() << f;
        EXPECT_EQ(cut.exit0, 0) << "a file cut in its last number was read";
        EXPECT_GT(cut.runs, 1);
    }
}

}  // namespace
