// The whole calculation run (input checks, calculation input, tqrchk,
// tqrcal, tqrprn, tqrrlt and the DXF converter, started by tqr_run in a
// program folder) on documents whose tables are filled to the size of the
// project record: the check list must list them whole and no engine may
// refuse them.
#include <gtest/gtest.h>

#include <string>

#include "Default_input.h"
#include "File_io.h"
#include "Frontend_hooks.h"
#include "chk_test_util.h"
#include "test_support.h"

namespace {

Project_input sample(const char* name) {
    Project prj;
    prj.Doc_name = name;
    Silent_hooks ui;
    EXPECT_TRUE(File_io::ReadDocument(prj, std::string(TQR_SOURCE_DIR) + "/samples/" + name, ui));
    return prj.inp;
}

struct Chain {
    tqr::test::ProgramFolder pf;
    Chain() {
        for (const char* p : {"tqr_run", "tqrchk", "tqrcal", "tqrprn", "tqrrlt", "DXF_PLT"}) pf.add_program(p);
        pf.add_all_data();
    }
    // Saves the record as a document of the folder and runs the calculation on it.
    tqr::test::ProgramFolder::Run run(const Project_input& d) {
        Project prj;
        prj.Ver_num = 10110;
        prj.inp = d;
        Silent_hooks ui;
        const std::string doc = pf.file("CHAIN.pxn");
        EXPECT_TRUE(File_io::WriteCalcInput(prj, doc, 0, ui));
        return pf.run("tqr_run", {doc});
    }
    std::string chklist() const { return tqr::test::read_bytes(pf.file("CHKLIST.TMP")); }
};

// Count of the lines of a page text that start with `head`.
int lines_starting(const std::string& text, const std::string& head) {
    int n = 0;
    for (const std::string& l : chk_test::split_crlf(text)) n += l.rfind(head, 0) == 0 ? 1 : 0;
    return n;
}

TEST(CheckListChain, SixteenSoilLayersRunThroughTheWholeChain) {
    Project_input d = sample("SAMPLE.pxn");
    // Sixteen layers on every pile row: fifteen 1 m sand layers from the
    // first layer's top down, the sample's bearing layer last.
    for (int r = 0; r < d.Pile_rows; ++r) {
        Doso_rec& s = d.Doso_data[r];
        const int last = s.Doso_n - 1;
        const double top = s.Doso_elev[0];
        Doso_rec t = s;
        for (int j = 0; j < Max_soil_layers - 1; ++j) {
            t.Doso_elev[j] = top - j;
            t.Doso_c0[j] = 0.0;
            t.Doso_k[j] = 0.0;
            t.Doso_fric[j] = 1;
            t.Doso_kmethod[j] = 2;  // K = 1500 N
            t.Doso_nval[j] = 10 + j;
            t.Doso_kh[j] = t.Doso_e0[j] = 0.0;
        }
        const int b = Max_soil_layers - 1;
        t.Doso_elev[b] = std::min(s.Doso_elev[last], top - b);
        t.Doso_c0[b] = s.Doso_c0[last];
        t.Doso_k[b] = s.Doso_k[last];
        t.Doso_fric[b] = s.Doso_fric[last];
        t.Doso_kmethod[b] = s.Doso_kmethod[last];
        t.Doso_nval[b] = s.Doso_nval[last];
        t.Doso_kh[b] = s.Doso_kh[last];
        t.Doso_e0[b] = s.Doso_e0[last];
        t.Doso_n = Max_soil_layers;
        s = t;
    }
    Chain c;
    const auto out = c.run(d);
    ASSERT_EQ(out.exit_code, 0) << out.err;
    // The soil page lists layers 1 to 16 of every row ("  No" column).
    const std::string list = c.chklist();
    EXPECT_EQ(lines_starting(list, "  16  "), d.Pile_rows);
    EXPECT_EQ(lines_starting(list, "   1  "), d.Pile_rows);
}

TEST(CheckListChain, ElevenDirectLoadRowsRunThroughTheWholeChain) {
    Project_input d = sample("SAMPLE.pxn");
    // Eleven rows of 0.5 m from the superstructure top down on the first
    // load case (inside the curtain wall's height), with values that show
    // on the page.
    ASSERT_GT(d.GPow_n, 0);
    GPow_rec& g = d.GPow_load[0];
    g.GPow_rows = Max_load_rows;
    for (int k = 0; k < Max_load_rows; ++k) {
        g.GPow_x1[k] = d.Level[0] - 0.5 * k;
        g.GPow_x2[k] = d.Level[0] - 0.5 * (k + 1);
        g.GPow_q1[k] = 10.0 + k;
        g.GPow_q2[k] = 10.5 + k;
    }
    ASSERT_GE(g.GPow_x2[Max_load_rows - 1], d.Level[2]);
    Chain c;
    const auto out = c.run(d);
    ASSERT_EQ(out.exit_code, 0) << out.err;
    // The direct-input page lists all eleven rows, the last one too.
    const std::string list = c.chklist();
    char last[96];
    std::snprintf(last, sizeof last, "    %8.3f     %8.3f    %8.3f     %8.3f", g.GPow_x1[10], g.GPow_q1[10],
                  g.GPow_x2[10], g.GPow_q2[10]);
    EXPECT_EQ(lines_starting(list, last), 1) << last;
    int rows = 0;
    for (int k = 0; k < Max_load_rows; ++k) {
        char line[96];
        std::snprintf(line, sizeof line, "    %8.3f     %8.3f", g.GPow_x1[k], g.GPow_q1[k]);
        rows += lines_starting(list, line);
    }
    EXPECT_EQ(rows, Max_load_rows);
}

// The pile screen writes its one catalogue switch into every pile row: an
// H-section document of two rows with it on lists the series of both rows
// (the catalogue's H-400, fourth size row: 428 x 407 x 20 x 35), and the
// calculation, which takes the H-section switch, runs through.
TEST(CheckListChain, HSectionCatalogueSeriesOfBothRows) {
    Project_input d = sample("LIMIT2.pxn");
    ASSERT_EQ(d.Pile_kind, 1);
    ASSERT_EQ(d.Pile_rows, 2);
    d.Kui_catalog = {1, 1};
    for (int r = 0; r < 2; ++r) {
        d.Hsec_h[r] = 428, d.Hsec_b[r] = 407, d.Hsec_tw[r] = 20, d.Hsec_tf[r] = 35;
        d.Hsec_series[r] = 13;
    }
    Chain c;
    const auto out = c.run(d);
    ASSERT_EQ(out.exit_code, 0) << out.err;
    int series = 0;
    for (const std::string& l : chk_test::split_crlf(c.chklist()))
        if (l.rfind("  ◇ 系列", 0) == 0) {
            ++series;
            EXPECT_NE(l.find(" H-400    H-400   "), std::string::npos) << l;
        }
    EXPECT_EQ(series, 1);
}

}  // namespace
