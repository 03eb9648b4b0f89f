// The pile chapter on whole calculation runs of the bundled samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

int han_count(const std::vector<std::string>& names) {
    return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
        return n.size() == 12 && n.compare(0, 3, "CW_") == 0 && n.compare(5, 7, "HAN.PDT") == 0;
    }));
}

using Lines = std::vector<std::string>;
using Slots = std::map<std::string, std::string>;  // key -> text after "kk  "

// The lines from `from` on that start with the placing of `page`.
std::vector<size_t> placings(const Lines& doc, const std::string& page, size_t from = 0, size_t to = std::string::npos) {
    std::vector<size_t> at;
    for (size_t i = from; i < std::min(to, doc.size()); ++i) {
        if (doc[i].rfind("$0  " + page, 0) == 0 || doc[i].rfind("$1  " + page, 0) == 0) at.push_back(i);
    }
    return at;
}

// The value lines that follow the placing at line `at`.
Slots slots_at(const Lines& doc, size_t at) {
    Slots s;
    for (size_t i = at + 1; i < doc.size() && !doc[i].empty() && doc[i][0] != '$'; ++i) {
        if (doc[i].size() >= 4) s[doc[i].substr(0, 2)] = doc[i].substr(4);
    }
    return s;
}

double num(const Slots& s, const std::string& key) {
    auto it = s.find(key);
    if (it == s.end()) {
        ADD_FAILURE() << "slot " << key << " missing";
        return 0.0;
    }
    return std::atof(it->second.c_str());
}

std::string key(int k) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", k);
    return b;
}

int case_count(const SampleRun& run) {
    return std::atoi(tqr::test::read_bytes(run.file("CW_KEKKA.DAT")).c_str());
}

std::string han_name(int c) {
    char b[32];  // room for any int, so the name is never cut
    std::snprintf(b, sizeof b, "CW_%02dHAN.PDT", c + 8);
    return b;
}

// One row's table of moments every 1 m as printed.
struct MomentTable {
    std::vector<double> depth, moment;
    double ground = -1.0;  // depth of the point marked at the ground surface
    double mmax = 0.0, mmax_depth = 0.0;
    bool has_max = false;
    std::string mark;      // the maximum row's mark
    Slots foot;            // the closing page: rotation, displacement, Mmax/2
    std::string figure;    // the depth diagram placed after the table
};

// The row tables of a case document, row 0 first.
std::vector<MomentTable> moment_tables(const Lines& doc) {
    std::vector<MomentTable> rows;
    for (size_t head : placings(doc, "CW_KMS00.PFM")) {
        const auto ends = placings(doc, "CW_KMS02.PFM", head);
        if (ends.empty()) break;
        MomentTable t;
        for (size_t at : placings(doc, "CW_KMS01.PFM", head, ends[0])) {
            const Slots p = slots_at(doc, at);
            // The maximum row: "*Mmax", or the mark of an extreme that a
            // moment of the table exceeds ("*極値", "*突出部").
            if (p.count("04") && p.at("04").rfind("*", 0) == 0) {
                t.has_max = true;
                t.mark = p.at("04");
                t.mmax = num(p, "02");
                t.mmax_depth = num(p, "00");
                continue;
            }
            t.depth.push_back(num(p, "00"));
            t.moment.push_back(num(p, "02"));
            if (p.count("04") && p.at("04") == u8s(u8"地表面")) t.ground = t.depth.back();
        }
        t.foot = slots_at(doc, ends[0]);
        if (ends[0] + 7 < doc.size() && doc[ends[0] + 6].rfind("$1", 0) == 0) t.figure = doc[ends[0] + 6].substr(20);
        rows.push_back(t);
    }
    return rows;
}

// The three pile samples of the per-case pages: SAMPLE (two rows, method
// 0), KURODA (one row, inner excavation), FRAME (method 1, battered rear
// row), each run once for the suite.
// The former main design, kept as a fixture: its hand-worked numbers below.
const char* const kFormerMain = "tests/fixtures/documents/sample_pile_head_connection_out.pxn";

class PileCaseSamples : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* s : {"SAMPLE.pxn", "KURODA.pxn", "FRAME.pxn", kFormerMain}) runs_[s] = new SampleRun(s);
    }
    static void TearDownTestSuite() {
        for (auto& r : runs_) delete r.second;
        runs_.clear();
    }
    static const SampleRun& run(const std::string& s) { return *runs_.at(s); }
    static std::map<std::string, SampleRun*> runs_;
};
std::map<std::string, SampleRun*> PileCaseSamples::runs_;

// Equilibrium: the vertical head reactions of the rows carry the vertical
// load of the superstructure over one pile spacing. The external-force
// summary prints V per metre (key 00) and the width it is taken over; each
// printed value is rounded to 0.0005, hence 0.003 on the sum.
TEST_F(PileCaseSamples, VerticalHeadReactionsCarryTheLoadOfOneSpacing) {
    for (const char* sample : {"SAMPLE.pxn", "KURODA.pxn", "FRAME.pxn"}) {
        SCOPED_TRACE(sample);
        const SampleRun& r = run(sample);
        ASSERT_EQ(r.exit_code(), 0) << r.output();
        const Lines gai = report_test::read_lines(r.file("CW_06GAI.PDT"));
        const auto sums = placings(gai, "CW_GAI03.PFM");
        const int n_case = case_count(r);
        ASSERT_GT(n_case, 0);
        ASSERT_EQ(static_cast<int>(sums.size()), n_case);
        for (int c = 0; c < n_case; ++c) {
            SCOPED_TRACE(c);
            const Slots g = slots_at(gai, sums[c]);
            ASSERT_EQ(g.at("08").rfind(u8s(u8"幅 "), 0), 0u) << g.at("08");
            const double width = std::atof(g.at("08").c_str() + u8s(u8"幅 ").size());
            const Lines doc = report_test::read_lines(r.file(han_name(c)));
            const auto heads = placings(doc, "CW_KHAN03.PFM");
            ASSERT_EQ(heads.size(), 1u);
            const Slots h = slots_at(doc, heads[0]);
            double v = 0.0;
            for (int row = 0; h.count(key(8 * row + 15)); ++row) v += num(h, key(8 * row + 15));
            EXPECT_NEAR(v, num(g, "00") * width, 0.003);
            EXPECT_NEAR(num(g, "04"), num(g, "00") * width, 0.0015);
        }
    }
}

// The maximum row of each table and the depth diagram's "Max=" label print
// the same moment. In the displacement method it is the maximum of the
// embedded part (the closing page prints it again as 2 x Mmax/2): no point
// at or below the ground exceeds it, while the head moment above the ground
// can be larger (SAMPLE, case 0, rear row: *Mmax 1719.594 at 16.689 m
// against -2571.505 at the head). The frame method takes the moment at the
// first zero shear of the protruding part or of the embedded part, the
// larger of the two (FRAME, case 7: 209.822 at 7.134 m, the closing page
// -114.922 below the ground), so only the label is checked there.
TEST_F(PileCaseSamples, MaximumMomentRowAndDiagramLabel) {
    for (const char* sample : {"SAMPLE.pxn", "KURODA.pxn", "FRAME.pxn"}) {
        SCOPED_TRACE(sample);
        const SampleRun& r = run(sample);
        ASSERT_EQ(r.exit_code(), 0) << r.output();
        for (int c = 0; c < case_count(r); ++c) {
            SCOPED_TRACE(c);
            const Lines doc = report_test::read_lines(r.file(han_name(c)));
            const auto rows = moment_tables(doc);
            ASSERT_FALSE(rows.empty());
            for (size_t row = 0; row < rows.size(); ++row) {
                SCOPED_TRACE(row);
                const MomentTable& t = rows[row];
                ASSERT_TRUE(t.has_max);
                ASSERT_GE(t.ground, 0.0);
                if (std::string(sample) != "FRAME.pxn") {
                    EXPECT_GE(t.mmax_depth, t.ground - 0.0005);
                    EXPECT_NEAR(num(t.foot, "03"), t.mmax, 0.0015);
                    EXPECT_NEAR(num(t.foot, "04") * 2.0, t.mmax, 0.0015);
                    for (size_t i = 0; i < t.depth.size(); ++i) {
                        if (t.depth[i] < t.ground - 0.0005) continue;
                        EXPECT_LE(std::fabs(t.moment[i]), std::fabs(t.mmax) + 0.0005) << t.depth[i];
                    }
                }
                char name[48];
                std::snprintf(name, sizeof name, "ZM_MT%02d%1zu.PZK", c, row);
                ASSERT_EQ(t.figure, name);
                const auto fig = report_test::parse_pzk(r.file(name));
                // The diagram names the row's moment as the table does: a
                // maximum "Max=", an extreme exceeded in the ground "極値 M=".
                const bool extreme = t.mark.rfind(u8s(u8"*極値"), 0) == 0;
                const std::string lead = extreme ? u8s(u8"極値 M=") : "Max=";
                std::vector<double> labels;
                for (const auto& k : fig.of_kind('K')) {
                    if (k.text.rfind(lead, 0) == 0) labels.push_back(std::atof(k.text.c_str() + lead.size()));
                }
                ASSERT_EQ(labels.size(), 1u);
                EXPECT_NEAR(labels[0], t.mmax, 0.0005);
                // An extreme only where a moment at or below the ground
                // exceeds it (FRAME, case 5, rear row: -0.212 at 23.670 m
                // under 2.934 at the ground).
                bool exceeded = false;
                for (size_t i = 0; i < t.depth.size(); ++i)
                    exceeded = exceeded || (t.depth[i] >= t.ground - 0.0005 && std::fabs(t.moment[i]) > std::fabs(t.mmax) + 0.0005);
                EXPECT_EQ(extreme, exceeded) << t.mark;
            }
        }
    }
}

// The resultant's arrow in the eccentricity figure leans the way the load
// acts, in both methods: both print H in one sign on their reaction pages
// (SAMPLE's crest, FRAME's crest), and a wave crest
// pushes towards the harbour (+x, the origin being the seaward edge) in
// both; the earthquake pair of FRAME (cases 11 and 12, after its eight
// wave cases and the three crests with the uplift) leans both ways.
// The horizontal part is the third arrow of the resultant, the last of
// the figure.
TEST_F(PileCaseSamples, ResultantArrowFollowsTheLoadInBothMethods) {
    struct Case {
        const char* sample;
        int kcase;
        int direction;  // +1 towards the harbour
    };
    for (const Case& c : {Case{"SAMPLE.pxn", 0, 1}, Case{"FRAME.pxn", 0, 1}, Case{"FRAME.pxn", 11, 1},
                          Case{"FRAME.pxn", 12, -1}}) {
        SCOPED_TRACE(std::string(c.sample) + " case " + std::to_string(c.kcase));
        const SampleRun& r = run(c.sample);
        ASSERT_EQ(r.exit_code(), 0) << r.output();
        char name[16];
        std::snprintf(name, sizeof name, "ZM_KGR%02d.PZK", c.kcase);
        const auto arrows = report_test::parse_pzk(r.file(name)).of_kind('Y');
        ASSERT_GE(arrows.size(), 3u);
        const auto& h = arrows.back().v;
        ASSERT_GE(h.size(), 4u);
        EXPECT_EQ(h[1], h[3]);  // horizontal
        EXPECT_EQ(h[2] > h[0] ? 1 : -1, c.direction);
    }
}

// The former main design, case 0: the stresses on the page follow from the values printed
// beside them (units: N kN, A cm2, M kN m, Z cm3, stresses N/mm2):
// sigma = 10 N / A, sigma_bc = 1000 M / Z, the ratio sigma / sigma_ca +
// sigma_bc / sigma_ba in compression and |sigma - sigma_bc| in tension.
// Rear row by hand: 10 x 1545.244 / 1021.5 = 15.13 -> 15.1; 1000 x 2571.505
// / 37200 = 69.13 -> 69.1; 15.13 / 157 + 69.13 / 185 = 0.470.
// The front row's axial force is the head force plus the curtain-plate
// weight the note under each table names: above the joint -736.744 +
// 216.473 = -520.270 (rounded), at the joint the whole plate, -736.744 +
// 750.208 = 13.464.
TEST_F(PileCaseSamples, StressesOfTheMainSampleFromTheirPrintedTerms) {
    const SampleRun& r = run(kFormerMain);
    ASSERT_EQ(r.exit_code(), 0) << r.output();
    const Lines doc = report_test::read_lines(r.file("CW_08HAN.PDT"));
    const auto tables = placings(doc, "CW_KORK08.PFM");
    ASSERT_EQ(tables.size(), 2u);  // above and below the joint
    const auto heads = placings(doc, "CW_KHAN03.PFM");
    ASSERT_EQ(heads.size(), 1u);
    const double head_n = num(slots_at(doc, heads[0]), "18");
    const char* notes[2] = {"CW_KORKA.PFM", "CW_KORKB.PFM"};
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(notes[t]);
        const auto note = placings(doc, notes[t]);
        ASSERT_EQ(note.size(), 1u);
        const double w = num(slots_at(doc, note[0]), "01");
        EXPECT_GT(w, 0.0);
        EXPECT_NEAR(num(slots_at(doc, tables[t]), "01"), head_n + w, 0.0015);
    }
    for (size_t t = 0; t < tables.size(); ++t) {
        const Slots k = slots_at(doc, tables[t]);
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(std::to_string(t) + " row " + std::to_string(row));
            auto v = [&](int n) { return num(k, key(16 * row + n)); };
            const double n = v(1), m = v(2), a = v(8), z = v(9);
            ASSERT_GT(a, 0.0);
            ASSERT_GT(z, 0.0);
            const double sc = 10.0 * n / a, sbc = 1000.0 * m / z;
            char b[32];
            std::snprintf(b, sizeof b, "%10.1f", sc);
            EXPECT_EQ(k.at(key(16 * row + 10)), b);
            std::snprintf(b, sizeof b, "%10.1f", sbc);
            EXPECT_EQ(k.at(key(16 * row + 11)), b);
            if (n >= 0.0) {
                EXPECT_NEAR(v(12), sc / v(7) + sbc / v(6), 0.001);
            } else {
                // The tension side's stress from the two printed stresses.
                std::snprintf(b, sizeof b, "%5.1f", std::fabs(v(10) - v(11)));
                EXPECT_EQ(k.at(key(16 * row + 15)), b);
            }
        }
    }
}

TEST(KuiSamples, PileChapterForThePileMethodsOnly) {
    struct Case {
        const char* sample;
        bool piles;
    };
    for (const Case& c : {Case{"KURODA.pxn", true}, Case{"HSECTION.pxn", true}, Case{"SOIHA.pxn", true},
                          Case{"FRAME.pxn", true}, Case{"CHANG.pxn", false}}) {
        SCOPED_TRACE(c.sample);
        SampleRun run(c.sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        const auto names = report_test::pdt_names(run.folder().path());
        const bool kui = std::find(names.begin(), names.end(), "CW_07KUI.PDT") != names.end();
        EXPECT_EQ(kui, c.piles);
        if (!c.piles) {
            // The per-case documents are those of the sheet-pile chapter.
            EXPECT_TRUE(std::find(names.begin(), names.end(), "CW_07CYN.PDT") != names.end());
            for (const std::string& n : names) {
                if (n.size() != 12 || n.compare(5, 7, "HAN.PDT") != 0) continue;
                const auto doc = report_test::read_lines(run.file(n));
                ASSERT_FALSE(doc.empty()) << n;
                EXPECT_EQ(doc[0].rfind(u8s(u8"矢板の検討 "), 0), 0u) << n;
            }
            continue;
        }
        EXPECT_GT(han_count(names), 0);
        const auto doc = report_test::read_lines(run.file("CW_07KUI.PDT"));
        ASSERT_FALSE(doc.empty());
        EXPECT_EQ(doc[0], u8s(u8"杭の諸元"));
        EXPECT_EQ(doc.back(), "$E");
        EXPECT_EQ(report_test::parse_pzk(run.file("ZM_FSK.PZK")).size_line, "46  64");
    }
}

// The main sample as shipped before the port standard's corrosion (the
// fixture, its coating counted for the whole service life): eleven load
// cases (the three crests with the uplift among them), CW_08HAN to
// CW_18HAN; its piles are pipes 1600 x 22 mm: A = pi/4 (160^2 - 155.6^2) =
// 1090.6 cm2, I = pi/64 (160^4 - 155.6^4) = 3395377 cm4 (hand calculation).
TEST(KuiSamples, TheMainSamplesCasesAndSection) {
    SampleRun run("tests/fixtures/former/sample_coated_whole_life.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto names = report_test::pdt_names(run.folder().path());
    EXPECT_EQ(han_count(names), 11);
    EXPECT_TRUE(std::find(names.begin(), names.end(), "CW_08HAN.PDT") != names.end());
    EXPECT_TRUE(std::find(names.begin(), names.end(), "CW_18HAN.PDT") != names.end());
    const auto doc = report_test::read_lines(run.file("CW_07KUI.PDT"));
    EXPECT_TRUE(std::find(doc.begin(), doc.end(), "07    1090.6") != doc.end());
    EXPECT_TRUE(std::find(doc.begin(), doc.end(), "08   3395377") != doc.end());
    EXPECT_TRUE(std::find(doc.begin(), doc.end(), "27    1090.6") != doc.end());
    const auto first = report_test::read_lines(run.file("CW_08HAN.PDT"));
    ASSERT_GE(first.size(), 3u);
    EXPECT_EQ(first[0].rfind(u8s(u8"杭反力/応力 波圧時 "), 0), 0u);
    EXPECT_EQ(first.back(), "$E");
}

}  // namespace
