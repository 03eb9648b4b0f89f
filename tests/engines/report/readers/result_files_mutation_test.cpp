// Damaged result files of the calculation engine: the report generator must
// either make the report with finite numbers or stop with a message, never
// crash, hang or trip a sanitizer. Each result file the generator reads is
// taken from real runs of tqrcal on the sample (one per layout the file has)
// and mutated with a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "mutator.h"

namespace {

namespace fs = std::filesystem;

// A calculation of the sample in one of the layouts of the result files.
struct Layout {
    const char* what;
    int struct_type, rows, calc_method, design_method;
};

const Layout kLayouts[] = {
    {"curtain wall, displacement method, allowable stress", 0, 2, 0, 0},
    {"curtain wall, frame method, limit state", 0, 2, 1, 1},
    {"free-standing, Chang's method", 1, 1, 2, 0},
    {"free-standing, C-type method, limit state", 1, 1, 3, 1},
};

// A program folder where tqrcal has run on the layout and tqrprn runs clean.
struct Chain {
    tqr::test::ProgramFolder pf;
    bool ok = false;
    std::string why;
};

std::unique_ptr<Chain> calculate(const Layout& l) {
    auto c = std::make_unique<Chain>();
    Project_input d = loads_test::sample("SAMPLE.pxn");
    d.Struct_type = l.struct_type;
    d.Pile_rows = l.rows;
    d.Calc_method = l.calc_method;
    d.Design_method = l.design_method;
    if (l.design_method == 1) calc_test::limit_state(d);
    if (l.struct_type == 1) d.Joint_reduce = 100.0;
    if (l.calc_method >= 3) {  // the ground coefficient of the C-type method given
        d.Cs_method = 0;
        d.Cs_value1 = 3000.0;
    }
    c->pf.add_program("tqrcal");
    c->pf.add_program("tqrprn");
    c->pf.add_all_data();
    tqr::test::write_bytes(c->pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
    tqr::test::write_bytes(c->pf.file("CAL_DATA"), "SAMPLE\r\n");
    tqr::test::write_bytes(c->pf.file("TIMEDATE"), "24/05/07\r\n09:03:58\r\n");
    const auto cal = c->pf.run("tqrcal");
    if (cal.exit_code != 0) {
        c->why = "tqrcal: " + cal.err;
        return c;
    }
    // The good run, so that a mutant's fault is the mutant's.
    const auto prn = c->pf.run("tqrprn");
    if (prn.exit_code != 0) {
        c->why = "tqrprn on the good files: " + prn.err;
        return c;
    }
    // Its outputs go: each mutant's run must make its own.
    for (const auto& e : fs::directory_iterator(c->pf.path())) {
        std::string ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
        if (ext == ".pdt" || ext == ".pfm" || ext == ".pzk" || ext == ".plt" || ext == ".dat") {
            std::string name = e.path().filename().string();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::toupper(ch); });
            // The installed data files stay.
            if (ext == ".dat" && name != "CW_KEKKA.DAT") continue;
            fs::remove(e.path());
        }
    }
    c->ok = true;
    return c;
}

// The report documents of a run hold finite numbers only.
std::string finite_reports(const tqr::test::ProgramFolder& pf) {
    for (const auto& e : fs::directory_iterator(pf.path())) {
        std::string ext = e.path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char ch) { return std::tolower(ch); });
        if (ext != ".pdt" && ext != ".pfm" && ext != ".pzk" && ext != ".dat") continue;
        if (tqr::test::has_non_finite(tqr::test::read_bytes(e.path().string())))
            return "non-finite number in " + e.path().filename().string();
    }
    return "";
}

// The result file as tqrcal spelt it in the folder ("" when not written).
std::string written_name(const tqr::test::ProgramFolder& pf, const std::string& file) {
    for (const auto& e : fs::directory_iterator(pf.path())) {
        const std::string name = e.path().filename().string();
        if (name.size() == file.size() &&
            std::equal(name.begin(), name.end(), file.begin(),
                       [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); }))
            return name;
    }
    return "";
}

// `count` mutants of the file as the layout writes it. Each test runs one
// file of one layout, so that a run stays well under a minute under the
// sanitizer build; over the layouts a file gets up to a hundred mutants.
void mutate_result_file(const std::string& file, int layout, std::size_t count, std::uint32_t seed) {
    const Layout& l = kLayouts[layout];
    auto chain = calculate(l);
    ASSERT_TRUE(chain->ok) << chain->why;
    const std::string name = written_name(chain->pf, file);
    ASSERT_FALSE(name.empty()) << file << " is not written by " << l.what;
    const std::string good = tqr::test::read_bytes(chain->pf.file(name));
    const auto t = tqr::test::run_mutants(chain->pf, "tqrprn", {}, name, tqr::test::mutate(good, count, seed),
                                          finite_reports);
    std::cout << tqr::test::tally_line(std::string("tqrprn on ") + file + " (" + l.what + ")", t) << "\n";
    for (const auto& f : t.failures) ADD_FAILURE() << f;
}

// A code outside its set stops the run naming the file, the line and the
// field: read as it stands it would choose the layout of the other files
// (the method) or a chapter that does not fit the calculation.
TEST(ResultFilesCodes, MethodOutsideItsCodesStops) {
    auto chain = calculate(kLayouts[0]);
    ASSERT_TRUE(chain->ok) << chain->why;
    const std::string name = written_name(chain->pf, "cwall.sik");
    std::string good = tqr::test::read_bytes(chain->pf.file(name));
    // The settings line: the second line, after its label; the method is its
    // ninth value.
    const size_t b = good.find('\n') + 1, e = good.find('\n', b);
    std::vector<std::string> v;
    std::istringstream fields(good.substr(b, e - b));
    for (std::string f; fields >> f;) v.push_back(f);
    ASSERT_GT(v.size(), 9u);
    for (const char* bad : {"9", "-1", "5"}) {
        v[8] = bad;
        std::string line;
        for (const auto& f : v) line += (line.empty() ? "" : " ") + f;
        tqr::test::write_bytes(chain->pf.file(name), good.substr(0, b) + line + "\r" + good.substr(e));
        const auto r = chain->pf.run("tqrprn");
        EXPECT_EQ(r.exit_code, 1) << bad;
        EXPECT_EQ(r.err, tqr::test::u8s(u8"error\n報告書作成用ファイル(CWALL.SIK)の 2 行目の計算方法 ") + bad +
                             tqr::test::u8s(u8" が範囲外です（0 以上 4 以下）\n"));
    }
}

// Layouts: 0 displacement, 1 frame and limit state, 2 Chang, 3 C-type.
// 24 mutants a file and layout keep the suite within its time on two cores
// (each mutant is a whole report under the sanitizers); over its layouts a
// file gets up to a hundred.
constexpr std::size_t kMutants = 24;

TEST(ResultFilesMutation, CwallSikDisplacement) { mutate_result_file("cwall.sik", 0, kMutants, 101); }
TEST(ResultFilesMutation, CwallSikFrameLimitState) { mutate_result_file("cwall.sik", 1, kMutants, 102); }
TEST(ResultFilesMutation, CwallSikChang) { mutate_result_file("cwall.sik", 2, kMutants, 103); }
TEST(ResultFilesMutation, CwallSikCType) { mutate_result_file("cwall.sik", 3, kMutants, 104); }
TEST(ResultFilesMutation, Cwall2SikDisplacement) { mutate_result_file("cwall2.sik", 0, kMutants, 201); }
TEST(ResultFilesMutation, Cwall2SikFrameLimitState) { mutate_result_file("cwall2.sik", 1, kMutants, 202); }
TEST(ResultFilesMutation, Cwall2SikChang) { mutate_result_file("cwall2.sik", 2, kMutants, 203); }
TEST(ResultFilesMutation, PGairykSikDisplacement) { mutate_result_file("p_gairyk.sik", 0, kMutants, 301); }
TEST(ResultFilesMutation, PGairykSikFrameLimitState) { mutate_result_file("p_gairyk.sik", 1, kMutants, 302); }
TEST(ResultFilesMutation, PGairykSikCType) { mutate_result_file("p_gairyk.sik", 3, kMutants, 303); }
TEST(ResultFilesMutation, KuihanSikDisplacement) { mutate_result_file("kuihan.sik", 0, kMutants, 401); }
TEST(ResultFilesMutation, KuihanSikFrameLimitState) { mutate_result_file("kuihan.sik", 1, kMutants, 402); }
TEST(ResultFilesMutation, KuihanSikChang) { mutate_result_file("kuihan.sik", 2, kMutants, 403); }
TEST(ResultFilesMutation, KuihanSikCType) { mutate_result_file("kuihan.sik", 3, kMutants, 404); }
TEST(ResultFilesMutation, Kuihan2SikDisplacement) { mutate_result_file("kuihan2.sik", 0, kMutants, 501); }
TEST(ResultFilesMutation, Kuihan2SikFrameLimitState) { mutate_result_file("kuihan2.sik", 1, kMutants, 502); }
TEST(ResultFilesMutation, Kuihan2SikChang) { mutate_result_file("kuihan2.sik", 2, kMutants, 503); }
TEST(ResultFilesMutation, FrmSgnSik) { mutate_result_file("frm_sgn.sik", 1, kMutants, 601); }
TEST(ResultFilesMutation, FrmSgnSikMore) { mutate_result_file("frm_sgn.sik", 1, kMutants, 602); }
TEST(ResultFilesMutation, FrmSgnSikMore2) { mutate_result_file("frm_sgn.sik", 1, kMutants, 603); }
TEST(ResultFilesMutation, FrmDatSik) { mutate_result_file("frm_dat.sik", 1, kMutants, 701); }
TEST(ResultFilesMutation, FrmDatSikMore) { mutate_result_file("frm_dat.sik", 1, kMutants, 702); }
TEST(ResultFilesMutation, FrmDatSikMore2) { mutate_result_file("frm_dat.sik", 1, kMutants, 703); }
// The pile-head load files of limit-state design.
TEST(ResultFilesMutation, KjMaxaDatFrameLimitState) { mutate_result_file("KJ_MAXA.DAT", 1, kMutants, 801); }
TEST(ResultFilesMutation, KjMaxbDatCType) { mutate_result_file("KJ_MAXB.DAT", 3, kMutants, 802); }
TEST(ResultFilesMutation, KjMaxDatFrameLimitState) { mutate_result_file("KJ_MAX.DAT", 1, kMutants, 803); }
TEST(ResultFilesMutation, KjMaxpDatFrameLimitState) { mutate_result_file("KJ_MAXP.DAT", 1, kMutants, 804); }
TEST(ResultFilesMutation, KjMaxpDatCType) { mutate_result_file("KJ_MAXP.DAT", 3, kMutants, 805); }
TEST(ResultFilesMutation, KNeireSikDisplacement) { mutate_result_file("K_NEIRE.SIK", 0, kMutants, 811); }
TEST(ResultFilesMutation, KNeireSikFrameLimitState) { mutate_result_file("K_NEIRE.SIK", 1, kMutants, 812); }
TEST(ResultFilesMutation, KTugitSikDisplacement) { mutate_result_file("K_TUGIT.SIK", 0, kMutants, 813); }
TEST(ResultFilesMutation, YNeireSikChang) { mutate_result_file("Y_NEIRE.SIK", 2, kMutants, 821); }
// The pile wave force below the curtain plate.
TEST(ResultFilesMutation, KuiNamiSikDisplacement) { mutate_result_file("kui_nami.sik", 0, kMutants, 901); }
TEST(ResultFilesMutation, KuiNamiSikFrameLimitState) { mutate_result_file("kui_nami.sik", 1, kMutants, 902); }

}  // namespace
