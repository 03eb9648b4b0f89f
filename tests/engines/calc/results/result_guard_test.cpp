// The last guards of the result files: a write that fails stops the run, no
// NaN or inf is ever printed, and the ground tables are read whole, so that a
// damaged table never gives a row.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "calc_input_util.h"
#include "cwdk.h"
#include "fatal_text.h"
#include "kkn.h"
#include "loads_util.h"
#include "mutator.h"
#include "p_cwall.h"

namespace {

using calc_test::run_tqrcal;

// The printer writes finite values exactly as printf does, and stops on the
// first NaN or inf, naming its place on the line.
TEST(SikPut, FiniteValuesAsPrintfNonFiniteStops) {
    tqr::test::TempFolder tmp;
    std::FILE* fp = std::fopen(tmp.file("t.sik").c_str(), "w");
    ASSERT_NE(fp, nullptr);
    sik_put(fp, "%5d %*.*f %s %e %c %ld\n", 7, 8, 3, -1.25, "ab", 1e-300, 'x', 12L);
    std::fclose(fp);
    EXPECT_EQ(tqr::test::read_bytes(tmp.file("t.sik")), "    7   -1.250 ab 1.000000e-300 x 12\n");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto put = [&](double v) {
        std::FILE* f = std::fopen(tmp.file("u.sik").c_str(), "w");
        sik_put(f, "%d %s %8.3f %f\n", 1, "label", 2.0, v);
    };
    EXPECT_EXIT(put(nan), testing::ExitedWithCode(1), "4");
    EXPECT_EXIT(put(-inf), testing::ExitedWithCode(1), "sik_put");
    EXPECT_EXIT(put(inf), testing::ExitedWithCode(1), "label");
}

// A result file that cannot take its contents (a full disk) stops the run;
// it used to end with exit code 0 and empty result files.
TEST(TqrcalResultFiles, AFailedWriteStopsTheRun) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const char* name : {"cwall.sik", "kuihan.sik", "cwall2.sik", "kuihan2.sik"}) {
        tqr::test::ProgramFolder pf;
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(loads_test::sample("SAMPLE.pxn")));
        // The full-disk device itself under the name the run writes the
        // output by until it has ended (a link to it would be replaced by a
        // file, never written through).
        const std::string work = pf.file(std::string(".~new.") + name);
        if (::mknod(work.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) GTEST_SKIP() << "no mknod";
        const auto run = pf.run("tqrcal");
        EXPECT_EQ(run.exit_code, 1) << name;
        EXPECT_EQ(run.err, "error\n" + tqr::test::u8s(u8"計算結果ファイル(") + name +
                               tqr::test::u8s(u8")に書き込めません。(ディスクの空き領域が足りません)") + "\n")
            << name;
        EXPECT_FALSE(tqr::test::exists(pf.file(name))) << name << ": a cut result took its name";
    }
}

// A zero curtain-plate height used to print "-nan" into cwall2.sik with exit
// code 0. A plate without height is now no plate (the front end's input
// checks refuse the document before a run); either way nothing the engine
// wrote may hold a non-finite number, and a stop must say why.
TEST(TqrcalResultFiles, ZeroCurtainPlateHeightNeverPrintsNan) {
    Project_input d = loads_test::sample("SOIHA.pxn");
    d.CW_dim[0] = 0.0;
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
    const auto run = pf.run("tqrcal");
    EXPECT_TRUE(run.exit_code == 0 || (run.exit_code == 1 && run.err.rfind("error\n", 0) == 0u))
        << run.exit_code << " " << run.err;
    for (const auto& e : std::filesystem::directory_iterator(pf.path())) {
        const std::string n = e.path().filename().string();
        if (n.find(".sik") == std::string::npos && n.find(".SIK") == std::string::npos) continue;
        EXPECT_FALSE(tqr::test::has_non_finite(tqr::test::read_bytes(e.path().string()))) << n;
    }
}

// The ground tables, each damaged in one way that the line reader alone
// would pass over, looked up at a load the rows left still bracket.
class GroundTable : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        table_ = tqr::test::read_bytes(std::string(TQR_SOURCE_DIR) + "/data/CGATA.MST");
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    void lookup(const std::string& bytes) {
        tqr::test::write_bytes(dir_.file("CGATA.MST"), bytes);
        double p[2], m[2], l[2], y[2], i[2], l1[2];
        kkn_mst(KKN_C, 0.45, p, m, l, y, i, l1);
        std::exit(0);
    }
    tqr::test::TempFolder dir_;
    char old_[4096] = {};
    std::string table_;
};

TEST_F(GroundTable, TheInstalledTableIsRead) {
    EXPECT_EXIT(lookup(table_), testing::ExitedWithCode(0), "");
}

TEST_F(GroundTable, ATableCutOffStops) {
    // Cut inside the last row's last number: "-22.90142" would read "-22.9".
    const std::string cut = table_.substr(0, table_.size() - 5);
    EXPECT_EXIT(lookup(cut), testing::ExitedWithCode(1), fatal(u8"CGATA.MST の 309 行目で途中で終わっています"));
}

TEST_F(GroundTable, ARowMissingOrDoubledStops) {
    const std::size_t a = table_.find("\n13.00000,");
    ASSERT_NE(a, std::string::npos);
    const std::size_t b = table_.find('\n', a + 1);
    const std::string missing = table_.substr(0, a) + table_.substr(b);
    EXPECT_EXIT(lookup(missing), testing::ExitedWithCode(1),
                fatal(u8"CGATA.MST の 19 行目の荷重の行が正しくありません"));
}

TEST_F(GroundTable, ALogarithmBeyondTheTablesStops) {
    // 10 to the 32768th power is inf: it used to print as the result.
    std::string big = table_;
    const std::size_t a = big.find("\n13.00000,");
    const std::size_t c = big.find(',', big.find(',', a) + 1);  // field 2
    const std::size_t d = big.find(',', c + 1);
    big.replace(c + 1, d - c - 1, "32768");
    EXPECT_EXIT(lookup(big), testing::ExitedWithCode(1), fatal(u8"CGATA.MST の 19 行目の 3 番目の値が範囲外です [32768]"));
}

// A field is a whole decimal number and finite: strtod alone took "0x1F"
// for 31 and passed "nan" on to the results; "abc" stopped without a line.
TEST_F(GroundTable, AFieldThatIsNoPlainNumberStopsNamingLineAndField) {
    const std::size_t a = table_.find("\n13.00000,");
    const std::size_t c = table_.find(',', table_.find(',', a) + 1);  // before field 3
    const std::size_t d = table_.find(',', c + 1);
    for (const char* v : {"0x1F", "nan", "inf", "abc", "2.26008x", ""}) {
        std::string bad = table_;
        bad.replace(c + 1, d - c - 1, v);
        EXPECT_EXIT(lookup(bad), testing::ExitedWithCode(1),
                    fatal((u8"CGATA.MST の 19 行目の 3 番目の値が読めません [" + std::u8string(
                              reinterpret_cast<const char8_t*>(v)) + u8"]").c_str()))
            << v;
    }
}

TEST_F(GroundTable, ARowWithAFieldMissingStops) {
    // The line reader keeps a missing field as the row before had it.
    std::string shorter = table_;
    const std::size_t a = shorter.find("\n13.00000,");
    const std::size_t e = shorter.find('\r', a + 1);
    const std::size_t last = shorter.rfind(',', e);
    shorter.erase(last, e - last);
    EXPECT_EXIT(lookup(shorter), testing::ExitedWithCode(1),
                fatal(u8"CGATA.MST の 19 行目の項目数が正しくありません"));
}

}  // namespace
