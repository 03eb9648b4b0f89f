// Pile head by allowable stress through a whole run of tqrcal: the sign of
// the pile-head force as the analysis leaves it chooses the edge of the
// horizontal punching.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "loads_util.h"
#include "test_support.h"

namespace {

// The whole run: KURODA with its pile moved to 0.95 m from the front end
// (front edge 0.95 - 1.6 / 2 = 0.15 m). In the first H.H.W.L. crest case
// the waves push the footing harbour-ward and it pushes the pile so (H
// -209.718 kN, the case's whole horizontal load on the one row): the pile
// bears on the seaward concrete, and the front edge is checked:
// th = 209.723e3 / (150 x (2 x 1600 + 1600 + 2 x 150)) = 0.27 N/mm2.
TEST(KeiKuiTouRun, KurodaCrestChecksTheFrontEdge) {
    Project_input d = loads_test::sample("KURODA.pxn");
    d.Kui_pos[0] = 0.95;
    tqr::test::ProgramFolder pf;
    pf.add_program("tqrcal");
    pf.add_all_data();
    tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
    ASSERT_EQ(pf.run("tqrcal").exit_code, 0);
    const auto lines = calc_test::split_lines(tqr::test::read_bytes(pf.file("cwall2.sik")));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("$ケース番号  0", 0) != 0) ++at;
    ASSERT_LT(at + 6, lines.size());
    int oshi = 0, yoko = 0;
    ASSERT_EQ(std::sscanf(lines[at + 2].c_str(), "%d %d", &oshi, &yoko), 2);
    double tv0, tv1, th, ta, pv0, pv1, ph, pm, V, H, M, le, D, h, a;
    ASSERT_EQ(std::sscanf(lines[at + 4].c_str(), "%lf %lf %lf %lf", &tv0, &tv1, &th, &ta), 4);
    ASSERT_EQ(std::sscanf(lines[at + 5].c_str(), "%lf %lf %lf %lf %lf %lf %lf", &pv0, &pv1, &ph, &pm, &V, &H, &M), 7);
    ASSERT_EQ(std::sscanf(lines[at + 6].c_str(), "%lf %lf %lf %lf", &le, &D, &h, &a), 4);
    EXPECT_NEAR(H, -209.723, 1e-6);  // the crest's force on the head, the wave length from g 9.81
    EXPECT_EQ(yoko, 1);
    EXPECT_NEAR(a, 150.0, 1e-6);
    EXPECT_NEAR(le, 1600.0, 1e-6);
    EXPECT_NEAR(D, 1600.0, 1e-6);
    EXPECT_NEAR(th, 0.27, 1e-9);
}

}  // namespace
