// Loads of the curtain plate in whole runs of tqrcal on the two-row Goda
// sample (superstructure bottom +3.0, plate bottom -5.0, ground -12.0, piles
// vertical at a spacing of 3.0 m): the plate segments that "cwall.sik"
// prints for every wave case against a hand calculation of the Goda
// profile and against the pile profile of "kuihan.sik"; a document without
// a plate loads no pile; a plate that a studied tide does not reach stops
// the run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "chk_cw_reach.h"
#include "eng_shell.h"
#include "fatal_text.h"
#include "loads_util.h"

namespace {

using Fields = std::vector<std::string>;

Fields tokens(const std::string& line) {
    char buf[LINE_LEN] = {};
    std::strncpy(buf, line.c_str(), LINE_LEN - 1);
    Fields out;
    for (int guard = 0; guard < LINE_LEN; ++guard) {
        char tok[LINE_LEN] = {};
        get_token(buf, tok);
        if (tok[0] == '\0') break;
        out.emplace_back(tok);
    }
    return out;
}

double num(const Fields& f, std::size_t i) { return i < f.size() ? std::atof(f[i].c_str()) : 0.0; }

// The lines of a result file, from the first line equal to a heading on.
struct Lines {
    std::vector<std::string> all;
    std::size_t at = 0;

    explicit Lines(const std::string& bytes) : all(calc_test::split_lines(bytes)) {}
    // Moves past the n-th (0-based) line equal to the heading; false when
    // there is none.
    bool after(const std::string& heading, int nth = 0) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == heading && nth-- == 0) {
                at = i + 1;
                return true;
            }
        }
        return false;
    }
    // The next data line (headings skipped).
    Fields data() {
        while (at < all.size() && !all[at].empty() && all[at][0] == '$') ++at;
        if (at >= all.size()) {
            ADD_FAILURE() << "file ends";
            return {};
        }
        return tokens(all[at++]);
    }
};

struct SampleRun {
    tqr::test::ProgramFolder pf;
    tqr::test::ProgramFolder::Run res;
    explicit SampleRun(const Project_input& d) {
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
        res = pf.run("tqrcal");
    }
    std::string bytes(const char* name) const { return tqr::test::read_bytes(pf.file(name)); }
};

// A pressure segment of "cwall.sik": elevations and intensities of both ends.
struct Seg {
    double y1, p1, y2, p2;
};

// The pressure segments of wave case c as its head line announces them.
struct WaveCase {
    int count = 0;
    std::vector<Seg> segs;
    int formula = 0;  // the formula-kind line after the segments
};

WaveCase wave_case(const std::string& cwall, int c) {
    Lines l(cwall);
    WaveCase w;
    if (!l.after("$ケース番号  " + std::to_string(c))) {
        ADD_FAILURE() << "no case " << c;
        return w;
    }
    const Fields head = l.data();
    EXPECT_EQ(head.size(), 6u);
    w.count = std::atoi(head.empty() ? "0" : head[0].c_str());
    for (int s = 0; s < w.count; ++s) {
        const Fields f = l.data();
        EXPECT_EQ(f.size(), 4u) << "segment " << s;
        w.segs.push_back({num(f, 0), num(f, 1), num(f, 2), num(f, 3)});
    }
    const Fields k = l.data();
    EXPECT_EQ(k.size(), 1u) << "the formula-kind line follows the segments";
    w.formula = std::atoi(k.empty() ? "0" : k[0].c_str());
    return w;
}

// The Goda record of case c as "cwall.sik" prints it: the still water
// level, the crest height eta* of the pressure above it, p1 at it and p2 at
// the lower end of the pressure range.
struct Goda {
    double tide_el, eta, p1, p2;
};

Goda goda_record(const std::string& cwall, int c) {
    Lines l(cwall);
    EXPECT_TRUE(l.after("$aid.h   合田式", c));
    const Fields tide = l.data();
    const Fields a = l.data();  // kind, L, H, Hmax, eta*, T, breaking
    const Fields p = l.data();  // p1, p2, p3, h, hb
    return {num(tide, 1), num(a, 4), num(p, 0), num(p, 1)};
}

// Plate segments of a wave case: those that lie below the superstructure
// bottom; the superstructure face comes first.
std::vector<Seg> plate_segs(const WaveCase& w, double bottom) {
    std::vector<Seg> out;
    for (const Seg& s : w.segs) {
        if (s.y1 <= bottom + 1e-9) out.push_back(s);
    }
    return out;
}

constexpr double kBottom = 3.0, kPlate = -5.0, kGround = -12.0, kSpacing = 3.0;

// Goda crest: hand calculation of the plate segments from the case's record
// and the levels. The pressure is 0 at eta* above the still water level and
// p1 at it; below it falls linearly to p2 at the lower end of the pressure
// range, here the ground (Goda 1973; Technical Standards for Port and Harbour
// Facilities in Japan, wave pressure on an upright wall). For the overloaded fixture's
// H.H.W.L. crest: p1 58.637 and p2 42.148 kN/m2, eta* 10.8 m, so 57.551 at the
// superstructure bottom (0.2 m above the still water level) and
// 58.637 - 16.489 x 7.8 / 14.8 = 49.947 at the plate bottom.
void expect_goda_crest_plate(const std::string& cwall, int c) {
    SCOPED_TRACE("case " + std::to_string(c));
    const WaveCase w = wave_case(cwall, c);
    const Goda g = goda_record(cwall, c);
    ASSERT_GT(g.eta, 0.0);
    const std::vector<Seg> plate = plate_segs(w, kBottom);
    const int face = w.count - static_cast<int>(plate.size());
    EXPECT_GE(face, 1);
    // The still water level lies below the superstructure bottom: the plate
    // takes [bottom, SWL] and [SWL, plate bottom], then the entry after the
    // plate down to the ground.
    ASSERT_EQ(plate.size(), 3u);
    EXPECT_EQ(w.count, face + 3);
    const double top = g.tide_el + g.eta;
    const double p_bottom = g.p1 * (top - kBottom) / g.eta;
    const double p_plate = g.p1 + (g.p2 - g.p1) * (g.tide_el - kPlate) / (g.tide_el - kGround);
    const Seg want[3] = {{kBottom, p_bottom, g.tide_el, g.p1},
                         {g.tide_el, g.p1, kPlate, p_plate},
                         {kPlate, p_plate, kGround, g.p2}};
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE("plate segment " + std::to_string(s));
        EXPECT_NEAR(plate[s].y1, want[s].y1, 1e-6);
        EXPECT_NEAR(plate[s].y2, want[s].y2, 1e-6);
        // The builder rounds its values to 3 decimals.
        EXPECT_NEAR(plate[s].p1, want[s].p1, 0.0015);
        EXPECT_NEAR(plate[s].p2, want[s].p2, 0.0015);
    }
    // No gap: each segment starts where the one before ended.
    for (std::size_t s = 1; s < plate.size(); ++s) EXPECT_EQ(plate[s].y1, plate[s - 1].y2);
}

// The 1 m profile of the front pile in case c ("kuihan.sik"): position
// along the pile, moment and shear per point.
struct Profile {
    std::vector<double> x, m, s;
};

Profile front_profile(const std::string& kuihan, int c, bool frame) {
    Lines l(kuihan);
    Profile p;
    if (!l.after("$最大モーメントと１ｍおきのＭ，Ｓ ", c)) {
        ADD_FAILURE() << "no profile of case " << c;
        return p;
    }
    l.data();  // pile count
    const Fields head = l.data();
    EXPECT_EQ(num(head, 0), 1.0) << "the front pile comes first";
    const int n = static_cast<int>(num(head, 1));
    for (int i = 0; i < n; ++i) {
        const Fields f = l.data();
        EXPECT_EQ(f.size(), frame ? 4u : 6u);
        p.x.push_back(num(f, 0));
        p.m.push_back(num(f, 2));
        p.s.push_back(num(f, 3));
    }
    return p;
}

// Number of load cases of "kuihan.sik".
int kuihan_cases(const std::string& kuihan) {
    Lines l(kuihan);
    EXPECT_TRUE(l.after("$ケース数と杭本数"));
    return static_cast<int>(num(l.data(), 0));
}

// Walks a printed profile: between two points the moment changes by the
// area under the shear (dM/dx = S, trapezoid rule). Above the ground no load
// acts on a pile without a plate, so there the shear is one value and the
// moment a straight line; below it the soil reaction bends the shear, which
// the trapezoid follows within a few per cent of the moment's range.
// A profile without jumps: the moment changes by the area of the shear. A
// pile without member loads keeps its head shear down to the ground; one
// that stands in the wave (`drag`, the row's wave force per pile from
// "kui_nami.sik", 0 for none) loses that much shear between its head and the
// ground.
void expect_continuous(const Profile& p, double ground_x, double drag = 0.0) {
    ASSERT_GE(p.x.size(), 3u);
    double m_range = 0.0;
    for (double m : p.m) m_range = std::max(m_range, std::fabs(m));
    double s_ground = p.s[0];
    for (std::size_t i = 0; i + 1 < p.x.size(); ++i) {
        const double dx = p.x[i + 1] - p.x[i];
        if (dx <= 1e-9) continue;  // an extra point at the same place
        const double area = 0.5 * (p.s[i] + p.s[i + 1]) * dx;
        const double dm = p.m[i + 1] - p.m[i];
        SCOPED_TRACE("between x = " + std::to_string(p.x[i]) + " and " + std::to_string(p.x[i + 1]));
        if (p.x[i + 1] <= ground_x + 1e-6) {
            s_ground = p.s[i + 1];
            if (drag == 0.0) {
                EXPECT_NEAR(p.s[i + 1], p.s[0], 1e-3) << "no load above the ground";
                EXPECT_NEAR(std::fabs(dm), std::fabs(area), 1e-3);
            } else {
                EXPECT_NEAR(std::fabs(dm), std::fabs(area), 0.05 * m_range);
            }
        } else {
            EXPECT_NEAR(std::fabs(dm), std::fabs(area), 0.05 * m_range);
        }
    }
    if (drag != 0.0) {
        EXPECT_NEAR(std::fabs(s_ground - p.s[0]), std::fabs(drag), 0.01 * std::fabs(drag) + 1e-3);
    }
}

Project_input sample() { return loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn"); }

Project_input no_plate(int method) {
    Project_input d = sample();
    d.Level[2] = d.Level[1];  // the curtain-plate bottom at the superstructure bottom, +3.000
    d.Calc_method = static_cast<int16_t>(method);
    return d;
}

class NoPlate : public ::testing::TestWithParam<int> {};

// Without a plate nothing hangs on the front pile in any case: no plate
// pressure, no plate weight, and a profile without jumps. The piles still
// stand in the wave, from the still water level to the ground: in the wave
// cases each row takes the drag of its record in "kui_nami.sik" (hand values
// in pile_wave_test), which is the whole change of its shear above the
// ground; the earthquake cases load no pile.
TEST_P(NoPlate, FrontPileCarriesNoMemberLoads) {
    const bool frame = GetParam() == 1;
    SampleRun run(no_plate(GetParam()));
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    const std::string kuihan = run.bytes("kuihan.sik");
    const std::string nami = run.bytes("kui_nami.sik");
    const int cases = kuihan_cases(kuihan);
    // Crests and troughs of three tides, the three crests with the uplift on
    // the deck, the earthquake pair.
    ASSERT_EQ(cases, 11);
    const int waves = 9;
    const double ground_x = kBottom - kGround;  // vertical piles
    for (int c = 0; c < cases; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        const double drag = c < waves ? calc_test::kui_nami_force(nami, c, 0) : 0.0;
        if (c < waves) {
            EXPECT_GT(std::fabs(drag), 1.0);
        }
        expect_continuous(front_profile(kuihan, c, frame), ground_x, drag);
        if (frame) continue;
        // Equivalent nodal forces of the member loads, per pile row: none in
        // the earthquake.
        Lines l(kuihan);
        ASSERT_TRUE(l.after("$  杭反力と杭頭作用力 ", c));
        l.data();
        l.data();
        l.data();
        for (int r = 0; r < 2; ++r) {
            const Fields t = l.data();
            ASSERT_EQ(t.size(), 3u);
            for (int k = 0; k < 3; ++k) {
                if (c < waves) continue;
                EXPECT_EQ(num(t, k), 0.0) << "row " << r;
            }
        }
    }
    // The plate weight that the stress checks add to the pile: 0 in every
    // case, for both piles.
    Lines l(kuihan);
    ASSERT_TRUE(l.after("$ 杭の応力を求める "));
    for (int c = 0; c < cases; ++c) {
        l.data();
        for (int part = 0; part < 2; ++part) {
            const int piles = static_cast<int>(num(l.data(), 0));
            for (int p = 0; p < piles; ++p) {
                for (int k = 0; k < 4; ++k) l.data();
                EXPECT_EQ(num(l.data(), 1), 0.0) << "case " << c << " pile " << p;
            }
        }
    }
    // "cwall.sik" shows no plate segment in any wave case.
    const std::string cwall = run.bytes("cwall.sik");
    for (int c = 0; c < 6; ++c) {
        const WaveCase w = wave_case(cwall, c);
        EXPECT_TRUE(plate_segs(w, kBottom).empty()) << "case " << c;
        EXPECT_EQ(w.count, static_cast<int>(w.segs.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, NoPlate, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Displacement" : "Frame"; });

class WithPlate : public ::testing::TestWithParam<int> {};

// Every wave case prints the face, then the plate segments down to the plate
// bottom and the entry after it; the Goda crests against hand calculation.
TEST_P(WithPlate, WaveCasesPrintThePlateSegmentsTheAnalysisUsed) {
    Project_input d = sample();
    d.Calc_method = static_cast<int16_t>(GetParam());
    SampleRun run(d);
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    const std::string cwall = run.bytes("cwall.sik");
    // Case order: H.H.W.L. crest and trough, H.W.L., L.W.L.
    // The crests of the three tides, then the same crests with the uplift on
    // the deck: the same wave on the plate.
    for (int c : {0, 2, 4, 6, 7, 8}) expect_goda_crest_plate(cwall, c);
    // The numbers of the hand calculation above, case 0.
    const std::vector<Seg> hhwl = plate_segs(wave_case(cwall, 0), kBottom);
    ASSERT_EQ(hhwl.size(), 3u);
    EXPECT_NEAR(hhwl[0].p1, 57.551, 0.0015);
    EXPECT_NEAR(hhwl[1].p2, 49.947, 0.0015);
    for (int c : {1, 3, 5}) {
        SCOPED_TRACE("trough " + std::to_string(c));
        const WaveCase w = wave_case(cwall, c);
        const std::vector<Seg> plate = plate_segs(w, kBottom);
        ASSERT_GE(plate.size(), 2u);
        // The trough pressure starts at the still water level and acts the
        // other way on the plate.
        EXPECT_EQ(plate.front().p1, 0.0);
        for (std::size_t s = 1; s < plate.size(); ++s) EXPECT_EQ(plate[s].y1, plate[s - 1].y2);
        EXPECT_EQ(plate.back().y2, kGround);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, WithPlate, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Displacement" : "Frame"; });

// The drag of the incident wave on a vertical pile of row `row` in case c
// between two elevations, from the record of "kui_nami.sik": Morison's drag
// 1/2 rho CD D u^2 with u = (pi H/T) cosh(k s)/sinh(kh) grows as cosh^2(k s),
// s above the sea bed, from its value f_bed at the bed:
// f_bed [s/2 + sinh(2ks)/(4k)] between the two heights.
double pile_drag(const std::string& kui_nami, int c, int row, double el_top, double el_low) {
    const auto lines = calc_test::split_lines(kui_nami);
    std::vector<std::vector<double>> v;
    for (const std::string& l : lines) {
        if (l.empty() || l[0] == '$') continue;
        std::vector<double> f;
        for (const char* q = l.c_str(); *q != '\0';) {
            char* end = nullptr;
            const double x = std::strtod(q, &end);
            if (end == q) break;
            f.push_back(x);
            q = end;
        }
        v.push_back(f);
    }
    for (std::size_t i = 1; i + 3 < v.size(); i += 4) {
        if (static_cast<int>(v[i][0]) != c || static_cast<int>(v[i][1]) != row) continue;
        const double k = v[i + 1][5], bed = v[i + 2][5], f_bed = v[i + 3][3];
        auto I = [&](double el) {
            const double h = el - bed;
            return h / 2.0 + std::sinh(2.0 * k * h) / (4.0 * k);
        };
        return f_bed * (I(el_top) - I(el_low));
    }
    return 0.0;
}

// The plate's segments are the loads of the front pile: their force
// (trapezoids down to the plate bottom, times the pile spacing) is the
// change of the pile's shear over the plate in "kuihan.sik", with the
// wave's drag on the pile itself below the plate.
TEST(WithPlate, PlateForceIsTheShearTheFrontPileTakes) {
    SampleRun run(sample());
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    const std::string cwall = run.bytes("cwall.sik"), kuihan = run.bytes("kuihan.sik");
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        double force = 0.0;
        for (const Seg& s : plate_segs(wave_case(cwall, c), kBottom)) {
            if (s.y2 < kPlate - 1e-9) continue;  // the entry after the plate
            force += 0.5 * (s.p1 + s.p2) * (s.y1 - s.y2);
        }
        const Profile p = front_profile(kuihan, c, false);
        // A point between the plate bottom (8 m down the pile) and the ground
        // (15 m), where only the wave's drag on the pile acts.
        std::size_t below = 0;
        while (below < p.x.size() && p.x[below] < (kBottom - kPlate) + 0.5) ++below;
        ASSERT_LT(below, p.x.size());
        ASSERT_LT(p.x[below], kBottom - kGround);
        // Printed shears have six decimals; the segments three.
        const double drag = pile_drag(run.bytes("kui_nami.sik"), c, 0, kPlate, kBottom - p.x[below]);
        EXPECT_GT(drag, 0.5);
        EXPECT_NEAR(std::fabs(p.s[0] - p.s[below]), kSpacing * std::fabs(force) + drag, 0.01);
        EXPECT_GT(std::fabs(force), 1.0);
    }
}

// The rear pile stands in the wave below the curtain plate too: its shear
// keeps its head value down to the plate bottom (8 m below the head) and
// changes by the drag of "kui_nami.sik" from there to the ground (15 m), in
// both methods. The drag of the H.H.W.L. crest by hand (Morison, CD 1.0,
// linear theory): 1/2 1.0306 x 1.0 x D u^2 integrated from the bed to the
// plate bottom, the same value pile_drag integrates from the record.
TEST_P(WithPlate, TheRearPileTakesTheWaveBelowThePlate) {
    Project_input d = sample();
    d.Calc_method = static_cast<int16_t>(GetParam());
    SampleRun run(d);
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    Lines l(run.bytes("kuihan.sik"));
    ASSERT_TRUE(l.after("$最大モーメントと１ｍおきのＭ，Ｓ ", 0));
    l.data();  // pile count
    const int n_front = static_cast<int>(num(l.data(), 1));
    for (int i = 0; i < n_front + 2; ++i) l.data();
    const Fields head = l.data();
    ASSERT_EQ(num(head, 0), 2.0) << "the rear pile comes second";
    double s_head = 0.0, s_plate = 0.0, s_ground = 0.0;
    for (int i = 0, n = static_cast<int>(num(head, 1)); i < n; ++i) {
        const Fields f = l.data();
        const double x = num(f, 0), sh = num(f, 3);
        if (i == 0) s_head = sh;
        if (std::fabs(x - (kBottom - kPlate)) < 1e-9) s_plate = sh;
        if (std::fabs(x - (kBottom - kGround)) < 1e-9) s_ground = sh;
    }
    const double drag = pile_drag(run.bytes("kui_nami.sik"), 0, 1, kPlate, kGround);
    EXPECT_GT(drag, 1.0);
    EXPECT_NEAR(s_plate, s_head, 1e-6);
    EXPECT_NEAR(std::fabs(s_plate - s_ground), drag, 0.01);
}

// The pressure on the plate goes on from the pressure on the superstructure
// face: at the superstructure bottom both have the same value and act the
// same way, for the crests of every formula (Goda, Kuroda/Hiroi, along the
// wall) and both methods.
TEST(WithPlate, PlateGoesOnFromTheFaceAtTheSuperstructureBottom) {
    struct Doc {
        const char* file;
        double bottom;
    };
    for (const Doc& doc : {Doc{"tests/fixtures/documents/overloaded_two_rows.pxn", 3.0}, Doc{"KURODA.pxn", 2.0},
                           Doc{"SOIHA.pxn", 2.5}}) {
        for (int method : {0, 1}) {
            SCOPED_TRACE(std::string(doc.file) + (method == 0 ? " displacement" : " frame"));
            Project_input d = loads_test::sample(doc.file);
            d.Calc_method = static_cast<int16_t>(method);
            SampleRun run(d);
            ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
            const WaveCase w = wave_case(run.bytes("cwall.sik"), 0);  // H.H.W.L. crest
            const std::vector<Seg> plate = plate_segs(w, doc.bottom);
            const int face = w.count - static_cast<int>(plate.size());
            ASSERT_GE(face, 1);
            ASSERT_FALSE(plate.empty());
            const Seg& last_face = w.segs[static_cast<std::size_t>(face - 1)];
            EXPECT_NEAR(last_face.y2, doc.bottom, 1e-6);
            EXPECT_NEAR(plate.front().y1, doc.bottom, 1e-6);
            EXPECT_GT(last_face.p2, 0.0);
            EXPECT_NEAR(plate.front().p1, last_face.p2, 0.0015);
        }
    }
}

// A free-standing sheet-pile wall (Chang's method) has no curtain plate:
// its head lines count the face segments alone.
TEST(WithPlate, ChangDocumentPrintsTheFaceAlone) {
    Project_input d = sample();
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Calc_method = 2;
    d.Design_method = 0;
    SampleRun run(d);
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    const std::string cwall = run.bytes("cwall.sik");
    for (int c = 0; c < 6; ++c) {
        const WaveCase w = wave_case(cwall, c);
        EXPECT_EQ(w.count, static_cast<int>(w.segs.size())) << "case " << c;
        EXPECT_EQ(w.formula, 1) << "case " << c;
    }
}

// A studied tide at or below the plate bottom: the plate's wave load
// cannot reach it, and the calculation stops naming tide and case.
// A curtain-plate bottom exactly at a break of the pressure diagram leaves
// a member load of zero length; it is left out and the run goes on (it
// stopped with "o_kajyu->x[2][0]=3.500000 ..."). KURODA at -1.5 and -0.202,
// HSECTION at -0.5.
TEST(PlateLoads, PlateBottomAtABreakOfTheDiagramRuns) {
    struct Case {
        const char* doc;
        double plate;
    };
    for (const Case c : {Case{"KURODA.pxn", -1.5}, Case{"KURODA.pxn", -0.202}, Case{"HSECTION.pxn", -0.5}}) {
        SCOPED_TRACE(std::string(c.doc) + " " + std::to_string(c.plate));
        Project_input d = loads_test::sample(c.doc);
        d.Level[2] = c.plate;
        auto run = calc_test::run_tqrcal(calc_test::cal_bytes(d));
        EXPECT_EQ(run.exit_code, 0) << run.err;
    }
}

TEST(PlateReach, TideNotAboveThePlateBottomStopsTheRun) {
    struct Case {
        double plate;
        const char8_t* msg;
    };
    // The overloaded fixture's studied tides: H.H.W.L. 2.8, H.W.L. 1.8, L.W.L. 0.0.
    const Case cases[] = {
        {1.0, u8"（基本条件－条件その１）L.W.L 波の山：潮位 0.000 m がカーテン版下端 1.000 m より高くないため、"
         u8"波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）。"
         u8"潮位か形状高さ ｃ：ｶｰﾃﾝ版下端を見直して下さい"},
        {2.8, u8"（基本条件－条件その１）H.H.W.L 波の山：潮位 2.800 m がカーテン版下端 2.800 m より高くないため、"
         u8"波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）。"
         u8"潮位か形状高さ ｃ：ｶｰﾃﾝ版下端を見直して下さい"},
        {0.0, u8"（基本条件－条件その１）L.W.L 波の山：潮位 0.000 m がカーテン版下端 0.000 m より高くないため、"
         u8"波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）。"
         u8"潮位か形状高さ ｃ：ｶｰﾃﾝ版下端を見直して下さい"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.plate);
        Project_input d = sample();
        d.Level[2] = k.plate;
        auto run = calc_test::run_tqrcal(calc_test::cal_bytes(d));
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, calc_test::shown(k.msg));
    }
    // 1 mm above the plate bottom reaches it.
    Project_input d = sample();
    d.Level[2] = -0.001;
    auto run = calc_test::run_tqrcal(calc_test::cal_bytes(d));
    EXPECT_EQ(run.exit_code, 0) << run.err;
}

// The stop by itself: the case of the tide names crest or trough, and a
// curtain type without a plate, or the free-standing type, is never stopped.
TEST(PlateReach, NamesTheCaseKind) {
    gaibu g{};
    g.kozo_sw = 0;
    g.cw_kabu = 4.0;
    g.nami_cnt = 1;
    g.case_choi[0] = 1;
    g.choi[1] = 4.0;
    std::strcpy(g.choi_nm[1], "H.W.L");
    g.case_kind[0] = 2;
    EXPECT_EXIT(chk_cw_reach(g), ::testing::ExitedWithCode(1),
                fatal(u8"（基本条件－条件その１）H.W.L 波の谷：潮位 -4.000 m がカーテン版下端 -4.000 m より高くないため、"
         u8"波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）。"
         u8"潮位か形状高さ ｃ：ｶｰﾃﾝ版下端を見直して下さい"));
    g.case_kind[0] = 1;
    EXPECT_EXIT(chk_cw_reach(g), ::testing::ExitedWithCode(1),
                fatal(u8"（基本条件－条件その１）H.W.L 波の山：潮位 -4.000 m がカーテン版下端 -4.000 m より高くないため、"
         u8"波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）。"
         u8"潮位か形状高さ ｃ：ｶｰﾃﾝ版下端を見直して下さい"));
    g.choi[1] = 3.9998;
    chk_cw_reach(g);  // 0.2 mm above: reaches
    g.choi[1] = 1.0;
    g.cw_kabu = 0.00005;
    EXPECT_FALSE(cw_has_plate(g));
    chk_cw_reach(g);
    // The free-standing wall takes the load down to the ground, which no
    // tide lies below; the stop concerns the curtain plate alone.
    g.kozo_sw = 1;
    g.cw_kabu = 0.5;
    EXPECT_TRUE(cw_has_plate(g));
    chk_cw_reach(g);
}

}  // namespace
