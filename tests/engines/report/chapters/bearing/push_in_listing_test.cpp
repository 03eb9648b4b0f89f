// The fishing-port formula judges every row as Ra against |P| (its Ra
// already holds the pile weight), on one page for both directions: a pushed
// row is still the push-in check and is listed as 杭の支持力 (押込み), a
// pulled one as 杭の支持力 (引抜き). STYPE (steel-pipe sheet piles installed
// by the fishing-port rules) as shipped and with a vertical other force of
// 8000 kN/m that overloads the push-in bearing of every wave case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "support/chapter_harness.h"

namespace {

struct Listed {
    int n = 0, n_out = 0;
};

// The checks of "CW_KEKKA.DAT" by name: the section after the cases, a name
// line with its print fields after a tab, the governing case, then "ok
// sense n n_out ...".
std::map<std::string, Listed> checks_of(const std::vector<std::string>& lines) {
    std::map<std::string, Listed> out;
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
        const size_t tab = lines[i].find('\t');
        if (tab == std::string::npos) continue;
        const auto v = tqr::test::reals(lines[i + 2]);
        if (v.size() < 4) continue;
        out[lines[i].substr(0, tab)] = {static_cast<int>(v[2]), static_cast<int>(v[3])};
    }
    return out;
}

std::map<std::string, Listed> run_checks(const Project_input& d) {
    tqr::test::ProgramFolder pf;
    calc_test::run_report_engines(pf, d, "STYPE");
    return checks_of(report_test::read_lines(pf.file("CW_KEKKA.DAT")));
}

const std::string kPush = tqr::test::u8s(u8"杭の支持力 (押込み)");
const std::string kPull = tqr::test::u8s(u8"杭の支持力 (引抜き)");

TEST(FishingPortListing, APushedRowIsThePushInCheck) {
    Project_input d = loads_test::sample("STYPE.pxn");
    ASSERT_EQ(d.Drive_method, 3);
    // As shipped: nine push-in pages and two pull-out pages, all OK: at
    // H.H.W.L. the trough and the crest, each with the uplift, pull the
    // wall; the other crests with the uplift still push it.
    auto c = run_checks(d);
    ASSERT_EQ(c.count(kPush), 1u);
    ASSERT_EQ(c.count(kPull), 1u);
    EXPECT_EQ(c[kPush].n, 9);
    EXPECT_EQ(c[kPush].n_out, 0);
    EXPECT_EQ(c[kPull].n, 2);
    // V 8000 kN/m under waves: the pushed rows fail their push-in check, and
    // no pull-out check fails.
    d.Gai_name[0] = "上載荷重";
    d.Gai_v[0] = 8000.0;
    c = run_checks(d);
    ASSERT_EQ(c.count(kPush), 1u);
    EXPECT_GT(c[kPush].n_out, 0);
    if (c.count(kPull) != 0) {
        EXPECT_EQ(c[kPull].n_out, 0);
    }
}

}  // namespace
