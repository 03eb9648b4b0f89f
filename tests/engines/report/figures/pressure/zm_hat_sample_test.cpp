// The wave-pressure figures on whole calculation runs: the result files of
// a sample read back as the report does it, then one figure per wave case.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::PzkFile;
using report_test::SampleRun;
using tqr::test::u8s;

// Makes the run's program folder current for the life of the object.
class InRun {
public:
    explicit InRun(const SampleRun& run) {
        char buf[4096];
        old_ = ::getcwd(buf, sizeof buf) ? buf : ".";
        if (::chdir(run.folder().path().c_str()) != 0) std::perror("chdir");
    }
    ~InRun() {
        if (::chdir(old_.c_str()) != 0) std::perror("chdir");
    }
    InRun(const InRun&) = delete;
    InRun& operator=(const InRun&) = delete;

private:
    std::string old_;
};

double largest_label(const PzkFile& f) {
    double best = 0.0;
    for (const auto& c : f.of_kind('K')) {
        double v;
        if (std::sscanf(c.text.c_str(), "p=%lf", &v) == 1 && v > best) best = v;
    }
    return best;
}

TEST(HatSamples, OneFigurePerWaveCaseWithTheRunsLargestPressure) {
    for (const char* sample : {"SAMPLE.pxn", "KURODA.pxn", "CHANG.pxn"}) {
        SCOPED_TRACE(sample);
        SampleRun run(sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        InRun here(run);
        Report rp;
        read_cwall_sik(rp);
        make_dan_model(rp);
        ASSERT_GT(rp.kozo.n_ha, 0);
        FILE* doc = rep_create("HATTEST.PDT");
        for (int c = 0; c < rp.kozo.n_ha; ++c) make_zm_hat(rp, doc, c, 0, rp.ha[c].kind == 1 ? 0 : 1);
        rep_close(doc, "HATTEST.PDT");
        double run_max = 0.0, case0_max = 0.0;
        for (int c = 0; c < rp.kozo.n_ha; ++c)
            for (int j = 0; j < 2 * rp.hp[c].n; ++j) {
                run_max = std::max(run_max, std::fabs(rp.hp[c].p[j]));
                if (c == 0) case0_max = std::max(case0_max, std::fabs(rp.hp[c].p[j]));
            }
        for (int c = 0; c < rp.kozo.n_ha; ++c) {
            const PzkFile f = report_test::parse_pzk(run.file("ZM_HATJ" + std::to_string(c) + ".PZK"));
            EXPECT_EQ(f.size_line, "46  64");
            // Every pressure stays within the 800-unit band of the run's scale.
            for (const auto& l : f.of_kind('L')) {
                EXPECT_GE(l.v[1], 300);
                EXPECT_LE(l.v[1], 6200);
            }
        }
        const PzkFile f0 = report_test::parse_pzk(run.file("ZM_HATJ0.PZK"));
        EXPECT_NEAR(largest_label(f0), case0_max, 0.0005);
        EXPECT_DOUBLE_EQ(rp.hat_pmax, run_max);
        // The tides of the documents: H.H.W.L. +2.8 (SAMPLE, CHANG) or +2.0 (KURODA).
        const std::string hhwl = std::string(sample) == "KURODA.pxn" ? "H.H.W.L.   +2.000" : "H.H.W.L.   +2.800";
        EXPECT_EQ(f0.texts(hhwl).size(), 1u);
        EXPECT_EQ(f0.texts("L.W.L.     +0.000").size(), 1u);
        // The external-force summary of the run drew the curtain-wall figure
        // of every wave case.
        int waves = 0;
        for (const Zgai& z : rp.zgai) waves += z.kind == 0;
        for (int c = 0; c < waves; ++c)
            EXPECT_EQ(report_test::parse_pzk(run.file("ZM_HATC" + std::to_string(c) + ".PZK")).size_line, "46  64");
    }
}

}  // namespace
