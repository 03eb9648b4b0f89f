// The page list "CHKLIST.TMP" of whole runs, compared line by line with
// expected page lists written by hand from the page descriptions (the
// fixtures), for six configurations of the design input. Every input is
// written by the front end's own calculation-input writer.
#include <string>

#include "chk_test_util.h"

namespace {

using chk_test::ChkFolder;

void expect_pages(const Project_input& d, const std::string& fixture, const char* hko_name = "0\r\n") {
    ChkFolder f;
    f.put("Hko_name.dat", hko_name);
    f.put_input(d);
    const auto r = f.run();
    ASSERT_EQ(r.exit_code, 0) << r.err;
    chk_test::expect_lines(chk_test::fixture(fixture), chk_test::split_crlf(f.get("CHKLIST.TMP")));
}

void set_load(GPow_rec& g, std::initializer_list<std::array<double, 4>> rows) {
    g.GPow_rows = 0;
    for (const auto& r : rows) {
        g.GPow_x1[g.GPow_rows] = r[0];
        g.GPow_q1[g.GPow_rows] = r[1];
        g.GPow_x2[g.GPow_rows] = r[2];
        g.GPow_q2[g.GPow_rows] = r[3];
        ++g.GPow_rows;
    }
}

// Allowable stress, curtain type, steel pipes in two rows, Goda's formula,
// driven piles, direct-input loads on the H.H.W.L. crest and the H.W.L.
// sea-side earthquake cases.
TEST(CheckListPages, AllowableCurtainSteelPipeTwoRowsGoda) {
    Project_input d = Default_input();
    d.Pile_rows = 2;
    d.Kui_pos[1] = 4.5;
    d.Kui_len[1] = 32.5;
    d.Kui_angle[1] = 15.0;
    d.Kui_grade[1] = 1;
    d.Kui_grade2[1] = 1;
    Fsk_rec& z = d.Fsk_data[1];
    z.Fsk_n = 2;
    z.Fsk_top = {2.0, -5.0};
    z.Fsk_rate = {0.3, 0.02};
    z.Fsk_prot = {0, 1};
    Doso_rec& s = d.Doso_data[1];
    s.Doso_n = 2;
    s.Doso_cref = -18.0;
    s.Doso_elev = {-10.0, -18.0};
    s.Doso_c0 = {0.0, 40.0};
    s.Doso_k = {0.0, 2.0};
    s.Doso_fric = {4, 3};
    s.Doso_kmethod = {1, 5};
    s.Doso_nval = {10, 30};
    s.Doso_kh = {12000.0, 0.0};
    s.Doso_e0 = {0.0, 28000.0};
    d.Drv_n1 = {50.0, 40.0, 0.0};
    d.Drv_n2 = {45.0, 38.0, 0.0};
    set_load(d.GPow_load[0], {{5.0, 10.0, 3.0, 20.0}, {3.0, 20.0, 2.0, 25.0}});
    set_load(d.GPow_load[6], {{4.0, 5.0, 2.0, 5.0}});
    d.Gai_name = {"係船力", "地震時外力", ""};
    d.Gai_v = {10.0, 0.0, 0.0};
    d.Gai_x = {1.5, 0.0, 0.0};
    d.Gai_h = {5.0, 8.25, 0.0};
    d.Gai_y = {3.0, 2.5, 0.0};
    expect_pages(d, "allowable_pipe_2rows_goda.txt");
}

}  // namespace
