// The frame-method sample FRAME: the model figure and lists in the pile
// chapter, and per case the load diagram with its list and the moment
// diagram.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;
using Lines = std::vector<std::string>;

class FrameSample : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new SampleRun("FRAME.pxn"); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static SampleRun* run_;
};
SampleRun* FrameSample::run_ = nullptr;

size_t find(const Lines& l, const std::string& s, size_t from = 0) {
    auto it = std::find(l.begin() + std::min(from, l.size()), l.end(), s);
    return it == l.end() ? std::string::npos : static_cast<size_t>(it - l.begin());
}

// The frame files of the run read as the report reads them.
Report frame_records(const SampleRun& run) {
    Report rp;
    char old[4096];
    if (::getcwd(old, sizeof old) == nullptr) return rp;
    if (::chdir(run.folder().path().c_str()) != 0) return rp;
    read_cwall_sik(rp);
    read_kuihan_frm(rp);
    read_frm_sgn(rp);
    read_frm_dat(rp);
    if (::chdir(old) != 0) return rp;
    return rp;
}

TEST_F(FrameSample, ModelFigureAndListsInThePileChapter) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const Lines doc = report_test::read_lines(run_->file("CW_07KUI.PDT"));
    const size_t fig = find(doc, "$1                  ZM_FRMD.PZK");
    ASSERT_NE(fig, std::string::npos);
    EXPECT_EQ(doc[fig - 1], u8s(u8"$N2 解析モデル図"));
    const size_t nodes = find(doc, u8s(u8"$M2 節点座標リスト"), fig);
    const size_t members = find(doc, u8s(u8"$M2 部材諸元リスト"), fig);
    ASSERT_NE(nodes, std::string::npos);
    ASSERT_NE(members, std::string::npos);
    EXPECT_LT(nodes, members);
    const Report rp = frame_records(*run_);
    ASSERT_GT(rp.frm_nn, 0);
    // Every node of the frame file is listed with its coordinates.
    for (int i = 0; i < rp.frm_nn; ++i) {
        char x[32];
        // As the report prints it: a node at x = -0.0 reads 0.000.
        rep_snprintf(x, sizeof x, "%02d  %8.3f", i % 2 == 0 ? 1 : 4, rp.frm_node[i].x);
        EXPECT_NE(find(doc, x, nodes), std::string::npos) << i;
    }
    // The pile heads stand at the superstructure bottom of the document.
    const double top = std::max_element(rp.frm_node.begin(), rp.frm_node.end(), [](const FrmNode& a, const FrmNode& b) {
                           return a.y < b.y;
                       })->y;
    EXPECT_NEAR(top, rp.gaibu.jbu_kmen, 0.001);
    const auto f = report_test::parse_pzk(run_->file("ZM_FRMD.PZK"));
    EXPECT_EQ(f.size_line, "46  64");
    EXPECT_FALSE(f.texts("(1)").empty());
}

TEST_F(FrameSample, EveryCaseHasLoadDiagramListAndMomentDiagram) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const Report rp = frame_records(*run_);
    ASSERT_GT(rp.n_case, 0);
    for (int c = 0; c < rp.n_case; ++c) {
        char name[32];
        std::snprintf(name, sizeof name, "CW_%02dHAN.PDT", c + 8);
        const Lines doc = report_test::read_lines(run_->file(name));
        char frmk[64], fmd[64];
        std::snprintf(frmk, sizeof frmk, "$1                  ZM_FRMK%d.PZK", c);
        std::snprintf(fmd, sizeof fmd, "$1                  ZM_FMD%d.PZK", c);
        const size_t k = find(doc, frmk);
        ASSERT_NE(k, std::string::npos) << name;
        ASSERT_EQ(doc[k + 1], u8s(u8"$M3 荷重リスト")) << name;
        // As the report prints it: half away from zero at the last digit.
        const std::string h = rep_format("01  %.3f", -rp.khs[c].h);
        EXPECT_EQ(doc[k + 5], h) << name;
        EXPECT_NE(find(doc, fmd, k), std::string::npos) << name;
    }
    // The largest moment label of case 0 is its largest |M|: the extreme
    // moments of the file, which lie between the listed points.
    double largest = 0.0;
    for (int r = 0; r < rp.kui_hon; ++r) {
        const FrmRes& f0 = rp.frm_res[0][r];
        largest = std::max({largest, std::fabs(f0.m1), std::fabs(f0.m2)});
        for (double m : f0.mom) EXPECT_LE(std::fabs(m), std::max(std::fabs(f0.m1), std::fabs(f0.m2)) + 0.0005);
    }
    const auto f = report_test::parse_pzk(run_->file("ZM_FMD0.PZK"));
    double label = 0.0;
    for (const auto& t : f.of_kind('K')) {
        if (t.text.find("m)") != std::string::npos) continue;  // the title
        label = std::max(label, std::fabs(std::atof(t.text.c_str())));
    }
    EXPECT_NEAR(label, largest, 0.0005);
}

}  // namespace
