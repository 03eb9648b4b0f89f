// The frame figures of a whole calculation run on FRAME, a two-row frame
// with a raking rear row: the moment diagrams' values and the load
// diagrams' node symbols as the report prints them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fig_labels.h"
#include "support/chapter_harness.h"
#include "support/figure_geometry.h"

namespace {

using report_test::PzkCommand;
using report_test::PzkFile;
using report_test::SampleRun;

// The case figures the run wrote under a stem ("ZM_FMD0.PZK", ...).
std::vector<PzkFile> case_figures(const SampleRun& run, const std::string& stem) {
    std::vector<PzkFile> out;
    for (int c = 0; c < 10; ++c) {
        const std::string name = run.file(stem + std::to_string(c) + ".PZK");
        if (!std::filesystem::exists(name)) break;
        out.push_back(report_test::parse_pzk(name));
    }
    return out;
}

bool is_value(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

FigLabel label_of(const PzkCommand& k) {
    FigLabel t;
    t.x = k.v[0], t.y = k.v[1], t.cw = k.v[2], t.ch = k.v[3], t.angle = k.v[4], t.text = k.text;
    return t;
}

class FrameRun : public testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new SampleRun("FRAME.pxn"); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static SampleRun* run_;
};
SampleRun* FrameRun::run_ = nullptr;

}  // namespace

// Every two values of a moment diagram stand a full character apart at
// least: at the heads of the two rows the head moments stood a blank apart
// and read as one string ("-476.311 +34.294").
TEST_F(FrameRun, MomentValuesStandApart) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::vector<PzkFile> figs = case_figures(*run_, "ZM_FMD");
    ASSERT_GE(figs.size(), 10u);
    for (size_t c = 0; c < figs.size(); ++c) {
        std::vector<FigLabel> values;
        for (const PzkCommand& k : figs[c].of_kind('K'))
            if (is_value(k.text)) values.push_back(label_of(k));
        ASSERT_GE(values.size(), 4u) << "case " << c;  // two extremes of each row
        for (size_t i = 0; i < values.size(); ++i) {
            FigBox wide = fig_label_box(values[i], values[i].x, values[i].y);
            wide.s0 -= values[i].cw, wide.s1 += values[i].cw;
            for (size_t j = 0; j < values.size(); ++j) {
                if (j == i) continue;
                EXPECT_FALSE(fig_box_overlap(wide, fig_label_box(values[j], values[j].x, values[j].y)))
                    << "case " << c << ": \"" << values[i].text << "\" / \"" << values[j].text << "\"";
            }
        }
    }
}

// The moment's arc at the node of every load diagram meets no other line:
// V's arrowhead stood inside it and its shaft crossed it, and the arc's ends
// ran across the curtain wall's weight and its dimension line under the
// node.
TEST_F(FrameRun, NodeSymbolsCrossNoOther) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::vector<PzkFile> figs = case_figures(*run_, "ZM_FRMK");
    ASSERT_GE(figs.size(), 10u);
    for (size_t c = 0; c < figs.size(); ++c) {
        const auto arcs = figs[c].of_kind('P');
        ASSERT_EQ(arcs.size(), 1u) << "case " << c;
        const std::vector<FigSeg> arc = report_test::arc_chords(arcs[0]);
        for (const PzkCommand& l : figs[c].of_kind('L')) {
            const bool own_head = (l.v[0] == arcs[0].v[0] && l.v[1] == arcs[0].v[1]) ||
                                  (l.v[0] == arcs[0].v[4] && l.v[1] == arcs[0].v[5]);
            if (own_head) continue;
            const FigSeg g{double(l.v[0]), double(l.v[1]), double(l.v[2]), double(l.v[3])};
            for (const FigSeg& a : arc)
                EXPECT_FALSE(report_test::segments_meet(a, g))
                    << "case " << c << ": " << l.v[0] << "," << l.v[1] << "-" << l.v[2] << "," << l.v[3];
        }
    }
}
