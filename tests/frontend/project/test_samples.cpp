// The installed template "NEWFILE.PXN" and the bundled sample documents are
// written by the document writer from the records of sample_records.cpp; this test keeps
// the committed files equal to them. TQR_WRITE_SAMPLES=1 rewrites them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Default_input.h"
#include "File_io.h"
#include "recording_hooks.h"
#include "sample_records.h"
#include "test_support.h"

namespace {

// The wave height Hmax a pressure formula takes from a typed one: Goda's
// formula raises a wave not affected by breaking (code 1) from the H1/3
// typed to Hmax = 1.8 H1/3 itself; otherwise the height typed is the one.
double design_wave(const Project_input& d, int16_t breaking, double typed) {
    constexpr double Hmax_per_h13 = 1.8;
    return d.Wave_formula == 1 && breaking == 1 ? Hmax_per_h13 * typed : typed;
}

std::string bytes_of(Project_input (*record)()) {
    Project prj;
    prj.inp = record();
    prj.Ver_num = Sample_version;
    std::string bytes, error;
    EXPECT_TRUE(File_io::BuildCalcInput(prj, &bytes, &error)) << error;
    return bytes;
}

}  // namespace

TEST(Samples, CommittedFilesAreTheWritersOutput) {
    const bool rewrite = std::getenv("TQR_WRITE_SAMPLES") != nullptr;
    for (const Sample& s : samples) {
        const std::string path = std::string(TQR_SOURCE_DIR) + "/" + s.path;
        const std::string bytes = bytes_of(s.record);
        if (rewrite) tqr::test::write_bytes(path, bytes);
        EXPECT_EQ(tqr::test::read_bytes(path), bytes) << s.path;
    }
}

TEST(Samples, ReadBackAndKeepTheConsistencyRules) {
    for (const Sample& s : samples) {
        Project prj;
        prj.Doc_name = "SAMPLE.pxn";
        Recording_hooks ui;
        ASSERT_TRUE(File_io::ReadDocument(prj, std::string(TQR_SOURCE_DIR) + "/" + s.path, ui)) << s.path;
        EXPECT_TRUE(ui.boxes.empty()) << s.path;
        // The title field takes 60 half-width characters (CP932 bytes).
        EXPECT_LE(prj.inp.Project_title.size(), 60u) << s.path;
        EXPECT_EQ(ui.window_title, "ネビラ - SAMPLE");
        const Project_input& d = prj.inp;
        // The conditions a calculation needs of the document: a curtain
        // wall goes with the pile methods, a free-standing wall with the
        // sheet-pile methods.
        bool origin = false;
        for (int p = 0; p < d.Jbk_n; ++p) origin = origin || d.Jbk_y[p] == 0;
        EXPECT_TRUE(origin) << s.path;
        if (d.Struct_type == 0) {
            EXPECT_LT(d.Calc_method, 2) << s.path;
        } else {
            EXPECT_EQ(d.Struct_type, 1) << s.path;
            EXPECT_GE(d.Calc_method, 2) << s.path;
        }
        for (int r = 0; r < d.Pile_rows; ++r) {
            EXPECT_GT(d.Fsk_data[r].Fsk_n, 0);
            EXPECT_LT(std::fabs(d.Fsk_data[r].Fsk_top[0] - d.Level[1]), 0.0001) << s.path;
            // No wall corrodes away in the service life (one thickness per zone here).
            for (int z = 0; z < d.Fsk_data[r].Fsk_n; ++z) {
                EXPECT_GT(std::min(d.Kui_t1[r], d.Kui_t2[r]) - d.Service_life * d.Fsk_data[r].Fsk_rate[z], 0)
                    << s.path;
            }
        }
        EXPECT_LE(d.Doso_data[0].Doso_elev[0], d.Level[3]) << s.path;
        EXPECT_GE(d.Level[2], d.Level[3]) << s.path;
        EXPECT_TRUE(d.Tide_case[0] <= 2 || d.Tide_case[1] <= 2 || d.Tide_case[2] <= 2);
        // A curtain plate's limit-state waves stay within its design wave:
        // the serviceability wave of each tide studied and every fatigue
        // rank, each as its formula takes it.
        if (d.Design_method == 1 && d.Struct_type == 0) {
            double design = 0;
            for (int t = 0; t < 4; ++t) {
                if (d.Tide_case[t] <= 2) design = std::max(design, design_wave(d, d.Wave_break[t], d.Wave_h[t]));
            }
            for (int t = 0; t < 4; ++t) {
                if (d.Tide_case[t] > 2) continue;
                EXPECT_LE(design_wave(d, d.CWsg_data.Sg_break[t], d.CWsg_data.Sg_h[t]), design + 1e-9)
                    << s.path << " serviceability wave of tide " << t;
            }
            for (int w = 0; w < d.CWhg_data.Hg_n; ++w) {
                EXPECT_LE(design_wave(d, d.CWhg_data.Hg_break[w], d.CWhg_data.Hg_h[w]), design + 1e-9)
                    << s.path << " fatigue wave " << w + 1;
            }
        }
        // The fatigue grid takes its ranks from the highest wave down.
        if (std::string(s.path).rfind("samples/", 0) == 0) {
            for (int w = 1; w < d.CWhg_data.Hg_n; ++w) {
                EXPECT_GE(d.CWhg_data.Hg_h[w - 1], d.CWhg_data.Hg_h[w]) << s.path << " fatigue wave " << w + 1;
            }
        }
        // Every pile reaches its bearing layer.
        for (int r = 0; r < d.Pile_rows; ++r) {
            const Doso_rec& soil = d.Doso_data[r];
            const double tip = d.Level[1] + d.Kui_embed[r] - d.Kui_len[r];
            EXPECT_EQ(soil.Doso_fric[soil.Doso_n - 1], 3) << s.path;
            EXPECT_LT(tip, soil.Doso_elev[soil.Doso_n - 1]) << s.path;
        }
    }
}
