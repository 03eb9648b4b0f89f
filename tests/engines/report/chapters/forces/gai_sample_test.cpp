// The other-external-forces chapter and the external-force summary on whole
// calculation runs of the bundled samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

class GaiSamples : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* s : {"SAMPLE.pxn", "KURODA.pxn", "HSECTION.pxn", "SOIHA.pxn", "CHANG.pxn", "FRAME.pxn"})
            runs_[s] = std::make_unique<SampleRun>(s);
    }
    static void TearDownTestSuite() { runs_.clear(); }
    static std::map<std::string, std::unique_ptr<SampleRun>> runs_;
};
std::map<std::string, std::unique_ptr<SampleRun>> GaiSamples::runs_;

bool has_doc(const SampleRun& run, const std::string& name) {
    const auto names = report_test::pdt_names(run.folder().path());
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(GaiSamples, TheOtherForcesChapterOnlyForFrameAndTheSummaryForEverySample) {
    for (const auto& [name, run] : runs_) {
        SCOPED_TRACE(name);
        ASSERT_EQ(run->exit_code(), 0) << run->output();
        EXPECT_EQ(has_doc(*run, "CW_05GAIP.PDT"), name == "FRAME.pxn");
        ASSERT_TRUE(has_doc(*run, "CW_06GAI.PDT"));
        const auto doc = report_test::read_lines(run->file("CW_06GAI.PDT"));
        ASSERT_GE(doc.size(), 3u);
        EXPECT_EQ(doc[0], u8s(u8"外力の集計"));
        EXPECT_EQ(doc.back(), "$E");
    }
    // FRAME: the berthing force under waves, the fender reaction in the
    // earthquake: both figures.
    const auto doc = report_test::read_lines(runs_["FRAME.pxn"]->file("CW_05GAIP.PDT"));
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$1                  ZM_GAI0.PZK"), 1);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$1                  ZM_GAI1.PZK"), 1);
    const auto f0 = report_test::parse_pzk(runs_["FRAME.pxn"]->file("ZM_GAI0.PZK"));
    EXPECT_EQ(f0.texts("50.000 kN/m").size(), 1u);
    EXPECT_EQ(f0.texts("30.000 kN/m").size(), 1u);
    const auto f1 = report_test::parse_pzk(runs_["FRAME.pxn"]->file("ZM_GAI1.PZK"));
    EXPECT_EQ(f1.texts("20.000 kN/m").size(), 1u);
}

double value(const std::string& line) { return std::strtod(line.c_str() + 4, nullptr); }

TEST_F(GaiSamples, TheFirstCaseOfTheMainSampleAddsUp) {
    const auto doc = report_test::read_lines(runs_["SAMPLE.pxn"]->file("CW_06GAI.PDT"));
    // The document studies crest and trough at three tides and the
    // earthquake pair at H.W.L.
    EXPECT_EQ(std::count(doc.begin(), doc.end(), u8s(u8"$M2 波圧時  H.H.W.L(+2.800m)  波の谷が作用  ")), 1);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), u8s(u8"$M2 地震時  H.W.L(+1.800m)  港外側から作用")), 1);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), u8s(u8"$M2 地震時  H.W.L(+1.800m)  港内側から作用")), 1);
    // The first case: its force lines, then the totals.
    double col[4] = {0, 0, 0, 0};
    size_t i = 0;
    while (i < doc.size() && doc[i] != "$0  CW_GAI03.PFM") {
        if (doc[i] == "$0  CW_GAI02.PFM")
            for (int k = 0; k < 4; ++k) col[k] += value(doc[i + 2 + k]);
        ++i;
    }
    ASSERT_LT(i + 9, doc.size());
    // The width of the summary is the pile spacing, 2.5 m.
    EXPECT_EQ(doc[i + 9], u8s(u8"08  幅 2.500 m当たり"));
    for (int k = 0; k < 4; ++k) {
        const double per_m = value(doc[i + 1 + k]), per_w = value(doc[i + 5 + k]);
        // Printed to 0.001: the sum of up to ten lines within their rounding.
        EXPECT_NEAR(per_m, col[k], 0.006) << k;
        EXPECT_NEAR(per_w, per_m * 2.5, 0.003) << k;
    }
}

// The lines of the first block of a template after the case heading `head`.
std::vector<std::string> block_after(const std::vector<std::string>& doc, const std::string& head,
                                     const std::string& page, int nth = 0) {
    auto i = std::find(doc.begin(), doc.end(), head);
    std::vector<std::string> out;
    for (; i != doc.end(); ++i) {
        if (*i != "$0  " + page) continue;
        if (nth-- > 0) continue;
        for (++i; i != doc.end() && (*i)[0] != '$'; ++i) out.push_back(*i);
        break;
    }
    return out;
}

TEST_F(GaiSamples, TheSamplePrintsThePileWaveForceBelowThePlate) {
    // H.H.W.L. +2.8 under the crest: Hmax 3.6 m, T 8 s, h 14.8 m, L 81.441 m
    // (the dispersion relation with g 9.81); both rows of 1600 mm pipes below
    // the plate bottom -5.0 down to the bed -12.0. By hand (linear wave
    // theory, Morison's drag with CD 1.0): k = 2 pi / 81.441 = 0.077150,
    // kh = 1.141822, u = pi 3.6 / 8 cosh(k s) / sinh(1.141822) gives 1.155 m/s
    // at the plate and 1.005 at the bed; with rho = w0 / g = 10.100 / 9.81 =
    // 1.02956 t/m3 (the same g, printed beside it), f = 1/2 1.02956 x 1.0 x
    // 1.6 u^2 = 0.82365 u^2 gives 0.82365 x 1.15522^2 = 1.099 and 0.82365 x
    // 1.00505^2 = 0.832 kN/m; F = 6.424 kN a pile (6.023 kN of the 1500 mm
    // pipes x 1.6 / 1.5: the drag grows with the width), 3.667 m above the
    // bed (-8.333).
    const auto doc = report_test::read_lines(runs_["SAMPLE.pxn"]->file("CW_06GAI.PDT"));
    const std::string head = u8s(u8"$M2 波圧時  H.H.W.L(+2.800m)  波の山が作用  ");
    const auto wave = block_after(doc, head, "CW_GAI10.PFM");
    ASSERT_EQ(wave.size(), 11u);
    EXPECT_EQ(wave[0], "00   3.600");
    EXPECT_EQ(wave[1], "01   8.000");
    EXPECT_EQ(wave[2], "02    81.441");
    EXPECT_EQ(wave[3], "03   14.800");
    EXPECT_EQ(wave[4], "04   +2.800");
    EXPECT_EQ(wave[5], "05  0.077150");
    EXPECT_EQ(wave[6], "06  0.785398");
    EXPECT_EQ(wave[7], u8s(u8"07  波の山の位相：水平流速が最大（港内向き）、加速度 0、抗力のみ"));
    EXPECT_EQ(wave[8], "08  1.030");
    EXPECT_EQ(wave[9], "09  10.100");
    EXPECT_EQ(wave[10], "10  9.81");
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const auto pile = block_after(doc, head, "CW_GAI11.PFM", row);
        ASSERT_EQ(pile.size(), 14u);
        EXPECT_EQ(pile[1], "01  1.600");
        EXPECT_EQ(pile[2], u8s(u8"02  鋼管（円柱）"));
        EXPECT_EQ(pile[3], "03  1.00");
        EXPECT_EQ(pile[4], "04  2.00");
        EXPECT_EQ(pile[5], "05   -5.000");
        EXPECT_EQ(pile[6], "06  -12.000");
        EXPECT_EQ(pile[7], "07  1.155");
        EXPECT_EQ(pile[8], "08  1.005");
        EXPECT_EQ(pile[9], "09   1.099");
        EXPECT_EQ(pile[10], "10   0.832");
        EXPECT_EQ(pile[11], "11     6.424");
        EXPECT_EQ(pile[12], "12   -8.333");
        EXPECT_EQ(pile[13], u8s(u8"13  （カーテン版下端）"));
    }
    // The trough of the same tide: the same size, the phase of the trough.
    const std::string trough = u8s(u8"$M2 波圧時  H.H.W.L(+2.800m)  波の谷が作用  ");
    const auto back = block_after(doc, trough, "CW_GAI10.PFM");
    ASSERT_EQ(back.size(), 11u);
    EXPECT_EQ(back[7], u8s(u8"07  波の谷の位相：水平流速が最大（港外向き）、加速度 0、抗力のみ"));
    EXPECT_EQ(block_after(doc, trough, "CW_GAI11.PFM").at(11), "11     6.424");
    // No pile wave force in the earthquake: the earthquake cases come last.
    const auto last = std::find(doc.rbegin(), doc.rend(), "$0  CW_GAI10.PFM");
    const auto quake = std::find(doc.begin(), doc.end(), u8s(u8"$M2 地震時  H.W.L(+1.800m)  港外側から作用"));
    ASSERT_NE(quake, doc.end());
    EXPECT_LT(doc.rend() - last - 1, quake - doc.begin());
}

// The external-force summary of a run of the record (tqrcal, then tqrprn).
std::vector<std::string> gai_of(const Project_input& d) {
    tqr::test::ProgramFolder pf;
    calc_test::run_report_engines(pf, d, "SAMPLE");
    return report_test::read_lines(pf.file("CW_06GAI.PDT"));
}

const char8_t* const kCrest = u8"$M2 波圧時  H.H.W.L(+2.800m)  波の山が作用  ";

TEST(GaiPileWave, WithoutAPlateThePilesTakeTheWholeWaveFromTheStillWaterLevel) {
    // SAMPLE with the plate bottom at the superstructure bottom +3.0: the
    // piles stand in the wave from the still water level +2.8 to the bed
    // -12.0. By hand (linear theory up to the still water level, Morison's
    // drag with CD 1.0 over 1.5 m, L 81.441 m): u = 1.005047 cosh(k s) m/s
    // gives 1.735 at the water level, f = 2.323 kN/m there and 0.780 at the
    // bed (rho = w0/g = 10.100/9.81 = 1.029562 t/m3); F = 18.043 kN a pile
    // (6.023 below the plate at -5.0), its resultant 8.840 m above the bed (-3.160).
    Project_input d = loads_test::sample("tests/fixtures/documents/sample_1500_pipes.pxn");
    d.Level[2] = d.Level[1];
    const auto doc = gai_of(d);
    const std::string head = u8s(kCrest);
    const auto wave = block_after(doc, head, "CW_GAI10.PFM");
    ASSERT_EQ(wave.size(), 11u);
    EXPECT_EQ(wave[4], "04   +2.800");
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const auto pile = block_after(doc, head, "CW_GAI11.PFM", row);
        ASSERT_EQ(pile.size(), 14u);
        EXPECT_EQ(pile[5], "05   +2.800");
        EXPECT_EQ(pile[6], "06  -12.000");
        EXPECT_EQ(pile[7], "07  1.735");
        EXPECT_EQ(pile[9], "09   2.323");
        EXPECT_EQ(pile[10], "10   0.780");
        EXPECT_EQ(pile[11], "11    18.043");
        EXPECT_EQ(pile[12], "12   -3.160");
        EXPECT_EQ(pile[13], u8s(u8"13  （静水面）"));
    }
}

TEST(GaiPileWave, AUserCaseSaysWhatLoadsThePiles) {
    // SAMPLE's H.H.W.L. crest given by a direct load of 30 kN/m2 from the
    // superstructure top +5.0 down to `lowest`: down to the plate bottom -5.0
    // the piles keep the drag of the tide's wave (6.023 kN a pile, as the
    // formula case); below it the user's rows load them instead.
    struct Case {
        const char* what;
        double lowest;
        bool drag;
        const char* page;  // the note's template: under the drag's heading, or its own
        const char8_t* note;
    };
    const Case cases[] = {
        {"rows to the plate bottom", -5.0, true, "CW_GAI13.PFM",
         u8"00  直接入力の荷重ケース：荷重がカーテン版下端までのため、杭にはこの潮位の"},
        {"rows below the plate bottom", -8.0, false, "CW_GAI12.PFM",
         u8"00  直接入力の荷重がカーテン版下端より下に及ぶため、その荷重を杭に作用させる"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Project_input d = loads_test::sample("tests/fixtures/documents/sample_1500_pipes.pxn");
        ASSERT_GE(d.GPow_n, 1);
        GPow_rec& g = d.GPow_load[0];
        g.GPow_rows = 1;
        g.GPow_x1[0] = d.Level[0];
        g.GPow_x2[0] = c.lowest;
        g.GPow_q1[0] = g.GPow_q2[0] = 30.0;
        const auto doc = gai_of(d);
        const std::string head = u8s(kCrest);
        const auto note = block_after(doc, head, c.page);
        ASSERT_EQ(note.size(), 2u);
        EXPECT_EQ(note[0], u8s(c.note));
        const auto pile = block_after(doc, head, "CW_GAI11.PFM");
        // The next case's block would follow if this case printed none.
        const auto next = std::find(doc.begin(), doc.end(), u8s(u8"$M2 波圧時  H.H.W.L(+2.800m)  波の谷が作用  "));
        const auto own = std::find(std::find(doc.begin(), doc.end(), head), next, "$0  CW_GAI11.PFM");
        EXPECT_EQ(own != next, c.drag);
        if (c.drag) {
            EXPECT_EQ(pile.at(11), "11     6.023");
        }
    }
}

}  // namespace
