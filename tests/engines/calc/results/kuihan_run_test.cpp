// Whole runs of tqrcal on bundled samples: every result file the report
// generator reads is there, each pile result file is walked as its reader
// walks it (every count announces exactly the lines that follow), and the
// pile-head forces of a two-row structure balance the applied loads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Kui_strs_record.h"
#include "calc_input_util.h"
#include "eng_shell.h"
#include "test_support.h"

namespace {

std::vector<std::string> tokens(const std::string& line) {
    char buf[KUI_STRS_LINE_LEN] = {};
    std::strncpy(buf, line.c_str(), KUI_STRS_LINE_LEN - 1);
    std::vector<std::string> out;
    for (int guard = 0; guard < KUI_STRS_LINE_LEN; ++guard) {
        char tok[KUI_STRS_LINE_LEN] = {};
        get_token(buf, tok);
        if (tok[0] == '\0') break;
        out.emplace_back(tok);
    }
    return out;
}

// The data lines of a result file, as the report's line reader sees them;
// empty or over-long lines are failures of the format (the pile result
// files' reader takes the stress record's longer fifth line).
std::vector<std::string> data_lines(const std::string& bytes, std::size_t longest = LINE_LEN - 2) {
    std::vector<std::string> out;
    for (const std::string& l : calc_test::split_lines(bytes)) {
        EXPECT_LE(l.size(), longest) << l;
        EXPECT_FALSE(l.empty());
        if (!l.empty() && l[0] != '$') out.push_back(l);
    }
    return out;
}

// A cursor over the data lines.
struct Walk {
    std::vector<std::string> lines;
    std::size_t at = 0;
    bool ok = true;

    std::vector<std::string> line(int fields = -1) {
        if (!ok) return std::vector<std::string>(fields > 0 ? fields : 0, "0");
        if (at >= lines.size()) {
            ADD_FAILURE() << "file ends at data line " << at + 1;
            ok = false;
            return std::vector<std::string>(fields > 0 ? fields : 0, "0");
        }
        auto t = tokens(lines[at]);
        if (fields >= 0 && static_cast<int>(t.size()) != fields) {
            ADD_FAILURE() << "data line " << at + 1 << ": " << t.size() << " fields, expected " << fields << ": "
                          << tqr::text::cp932_to_utf8_lossy(lines[at]);
            ok = false;
            t.resize(static_cast<std::size_t>(fields), "0");
        }
        ++at;
        return t;
    }
    int count(int fields = 1, int pos = 0) { return std::atoi(line(fields)[pos].c_str()); }
    void lines_of(int n, int fields) {
        for (int k = 0; k < n && ok; ++k) line(fields);
    }
    void ends() {
        if (ok) {
            EXPECT_EQ(at, lines.size()) << "data lines after the last section";
        }
    }
};

struct Sample {
    const char* file;
    int rows;
    bool h_section;
};

// One tqrcal run on a sample, its program folder kept for the files.
struct SampleRun {
    tqr::test::ProgramFolder pf;
    tqr::test::ProgramFolder::Run res;
    Project prj;
    explicit SampleRun(const char* file, void (*edit)(Project_input&) = nullptr) {
        Silent_hooks ui;
        EXPECT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(file), ui));
        if (edit != nullptr) edit(prj.inp);
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(prj.inp));
        res = pf.run("tqrcal");
    }
    std::string bytes(const char* name) { return tqr::test::read_bytes(pf.file(name)); }
};

// kuihan.sik as the reader of the displacement method takes it; returns the
// case count.
int walk_kuihan(Walk& w, int rows, bool h_section, int dasetu, int neg_f) {
    w.lines_of(11 + 2 * rows, -1);
    auto counts = w.line(2);
    const int cases = std::atoi(counts[0].c_str());
    EXPECT_EQ(std::atoi(counts[1].c_str()), rows);
    w.line(3);
    for (int r = 0; r < rows; ++r) w.line(h_section ? 17 : 16);
    for (int r = 0; r < rows; ++r) w.lines_of(w.count(), h_section ? 9 : 7);
    for (int c = 0; c < cases && w.ok; ++c) {
        w.line(4);
        w.line(2);
        w.line(2);
        w.line(7);
        for (int r = 0; r < rows; ++r) w.lines_of(w.count(), 3);
        for (int r = 0; r < rows; ++r) {
            for (const std::string& k : w.line(5)) EXPECT_NE(k.find('e'), std::string::npos) << k;
        }
        w.line(7);
        w.lines_of(rows, 8);
        w.lines_of(rows, 3);
        EXPECT_EQ(w.count(), rows);
        for (int r = 0; r < rows; ++r) {
            auto head = w.line(2);
            EXPECT_EQ(std::atoi(head[0].c_str()), r + 1);
            w.lines_of(std::atoi(head[1].c_str()), 6);
            w.line(6);  // the fixed and pinned maxima, then the fixed head's extreme in the ground
            w.line(6);
        }
    }
    for (int c = 0; c < cases && w.ok; ++c) {
        w.line(5);
        for (int g = 0; g < 2; ++g) {
            const int piles = w.count();
            for (int p = 0; p < piles; ++p) {
                w.line(8);
                w.line(4);
                w.line(5);
                w.line(10);
                // kb, plate weight, position, joint flag, the section's four
                // dimensions, flange width, Aw/Ac; both axes of buckling, the
                // flange's length, h, 1/beta and the layer it is found in, and
                // the layers of the sum of beta l above it.
                w.line(20 + 2 * KUI_STRS_BL_MAX);
            }
        }
    }
    for (int c = 0; c < cases && w.ok; ++c) {
        w.line(5);
        const int piles = w.count();
        EXPECT_EQ(piles, rows);
        for (int p = 0; p < piles; ++p) {
            w.lines_of(w.count(6, 2), 6);
            // The tip line of a driven pile has nine values (with the embedment and
            // the typed closure ratio), that of an inner-excavated pile five.
            for (int f : {2, dasetu == 1 ? 9 : 5, 7, 5, 3, 6, 6}) w.line(f);
        }
    }
    EXPECT_EQ(w.count(), neg_f);
    if (neg_f != 0) {
        for (int r = 0; r < rows && w.ok; ++r) {
            auto head = w.line(11);
            const int n = std::atoi(head[2].c_str()), n1 = std::atoi(head[3].c_str());
            EXPECT_LE(n1, n);
            w.lines_of(n1, 6);
            w.lines_of(n - n1, 5);
            w.line(2);
            w.line(2);
            w.line(4);
            w.line(dasetu == 1 ? 5 : -1);
            w.line(3);
            w.line(5);
            w.line(2);
        }
    }
    w.ends();
    return cases;
}

void walk_kuihan2(Walk& w, int rows, int cases) {
    auto head = w.line(3);
    EXPECT_EQ(std::atoi(head[1].c_str()), cases);
    EXPECT_EQ(std::atoi(head[2].c_str()), rows);
    std::vector<int> n;
    for (int r = 0; r < rows; ++r) n.push_back(w.count());
    for (int c = 0; c < cases && w.ok; ++c)
        for (int r = 0; r < rows; ++r)
            for (int i = 0; i < n[static_cast<std::size_t>(r)]; ++i)
                // The last: kb, plate weight, flange width, Aw/Ac, the flange's
                // lateral-torsional length, h and 1/beta.
                for (int f : {8, 6, 5, 10, 7}) w.line(f);
    w.ends();
}

void walk_cwall2(Walk& w, int rows, int cases, int faces) {
    w.lines_of(11 + 2 * rows, -1);
    w.lines_of(rows, 7);
    EXPECT_EQ(w.count(), cases);
    for (int c = 0; c < cases && w.ok; ++c) {
        w.line(5);
        for (int r = 0; r < rows; ++r)
            for (int f : {2, 3, 5, 7, 7}) w.line(f);
    }
    // The last line of a face closes with its minimum reinforcement (17).
    for (int f = 0; f < faces; ++f)
        for (int n : {9, 5, 5, 5 + 17}) w.line(n);
    EXPECT_EQ(w.line(1)[0], "0");
    w.ends();
}

class KuihanRun : public ::testing::TestWithParam<Sample> {};

TEST_P(KuihanRun, EveryResultFileIsThereAndAgreesWithItsCounts) {
    const Sample s = GetParam();
    SampleRun run(s.file);
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    const Project_input& in = run.prj.inp;
    ASSERT_EQ(in.Pile_rows, s.rows);
    ASSERT_EQ(in.Pile_kind, s.h_section ? 1 : 0);
    ASSERT_EQ(in.Calc_method, 0);
    ASSERT_EQ(in.Design_method, 0);
    for (const char* f : {"cwall.sik", "p_gairyk.sik", "kuihan.sik", "kuihan2.sik", "cwall2.sik", "K_NEIRE.SIK"})
        EXPECT_TRUE(std::filesystem::exists(run.pf.file(f))) << f;

    Walk k{data_lines(run.bytes("kuihan.sik"), KUI_STRS_LINE_LEN - 2)};
    // The settings block carries what the branches of the walk depend on.
    auto g1 = tokens(k.lines.at(0));
    auto g9 = tokens(k.lines.at(8));
    const int dasetu = std::atoi(g9.at(0).c_str());
    int neg = 0;
    for (int r = 0; r < s.rows; ++r) neg |= std::atoi(tokens(k.lines.at(10 + s.rows + r)).at(2).c_str());
    ASSERT_EQ(std::atoi(g1.at(6).c_str()), s.rows);
    const int cases = walk_kuihan(k, s.rows, s.h_section, dasetu, neg);
    EXPECT_GT(cases, 0);

    Walk k2{data_lines(run.bytes("kuihan2.sik"))};
    walk_kuihan2(k2, s.rows, cases);
    Walk c2{data_lines(run.bytes("cwall2.sik"))};
    walk_cwall2(c2, s.rows, cases, in.CW_sides != 0 ? 2 : 1);
}

// In limit-state design the pile files keep their layout and "cwall2.sik"
// carries the limit-state joint block
// (twelve lines per situation and pile row) and the limit-state curtain-wall
// block (nineteen lines a face, one more with the chloride check).
TEST(KuihanRun, LimitStateFilesHaveTheirBlocks) {
    SampleRun run("tests/fixtures/documents/overloaded_two_rows.pxn",
                  [](Project_input& d) { calc_test::limit_state(d); });
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    const int rows = 2;
    // The pile files keep their layout; the pile cases of limit-state design
    // are not among their cases.
    Walk k{data_lines(run.bytes("kuihan.sik"), KUI_STRS_LINE_LEN - 2)};
    const int dasetu = std::atoi(tokens(k.lines.at(8)).at(0).c_str());
    int neg = 0;
    for (int r = 0; r < rows; ++r) neg |= std::atoi(tokens(k.lines.at(10 + rows + r)).at(2).c_str());
    const int cases = walk_kuihan(k, rows, false, dasetu, neg);
    Walk k2{data_lines(run.bytes("kuihan2.sik"))};
    walk_kuihan2(k2, rows, cases);
    Walk w{data_lines(run.bytes("cwall2.sik"))};
    w.lines_of(11 + 2 * rows, -1);
    w.lines_of(rows, 7);
    for (int s = 0; s < 2; ++s) {
        for (int r = 0; r < rows; ++r) {
            auto head = w.line(-1);
            EXPECT_EQ(head.at(0), std::to_string(s));
            EXPECT_EQ(head.at(1), std::to_string(r));
            for (int f : {5, 5, 5, 3, 5, 6, 6, 6, 8, 2, 6}) w.line(f);
        }
    }
    const int faces = run.prj.inp.CW_sides != 0 ? 2 : 1;
    for (int f = 0; f < faces; ++f) {
        w.line(1);
        for (int n : {4, 4, 4, 6, 6, 5, 5, 3, 3, 3, 4, -1, 4, 5, 5, 8, 5, 2 + 17}) w.line(n);
        if (run.prj.inp.CWsg_data.Chloride_check == 2) w.line(8);
    }
    w.ends();
}

INSTANTIATE_TEST_SUITE_P(Samples, KuihanRun,
                         ::testing::Values(Sample{"SAMPLE.pxn", 2, false},
                                           Sample{"tests/fixtures/documents/overloaded_two_rows.pxn", 2, false},
                                           Sample{"KURODA.pxn", 1, false},
                                           Sample{"HSECTION.pxn", 1, true}),
                         [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

// The resultant blocks of every case of a run: the case line, the row
// positions, the group centre, the two moment terms and the totals and head
// forces of the reactions block.
struct CaseForces {
    std::string name;
    double g = 0, mv = 0, mh = 0, H = 0, V = 0, M = 0;
    std::vector<double> x, hr, vr, mr;
};

std::vector<CaseForces> case_forces(const std::vector<std::string>& all, int rows) {
    std::vector<CaseForces> out;
    for (std::size_t i = 0; i + 4 < all.size(); ++i) {
        if (all[i].rfind("$ka_case.h", 0) != 0) continue;
        CaseForces f;
        f.name = all[i + 1];
        const auto pos = tokens(all[i + 2]);
        f.g = std::atof(tokens(all[i + 3])[1].c_str());
        const auto terms = tokens(all[i + 4]);
        f.mv = std::atof(terms[0].c_str());
        f.mh = std::atof(terms[1].c_str());
        std::size_t d = i;
        while (d + 1 + rows < all.size() && all[d].rfind("$  杭反力と杭頭作用力", 0) != 0) ++d;
        const auto tot = tokens(all[d + 1]);
        f.H = std::atof(tot[0].c_str());
        f.V = std::atof(tot[1].c_str());
        f.M = std::atof(tot[2].c_str());
        for (int r = 0; r < rows; ++r) {
            const auto row = tokens(all[d + 2 + r]);
            f.x.push_back(std::atof(pos[r].c_str()));
            f.hr.push_back(std::atof(row[2].c_str()));
            f.vr.push_back(std::atof(row[3].c_str()));
            f.mr.push_back(std::atof(row[4].c_str()));
        }
        out.push_back(f);
    }
    return out;
}

// Balance of the structure: the head forces of the rows add up to the
// resultant the analysis was given, H, V and the moment about the
// pile-group centre; with a downward resultant that moment is the applied
// one, V times the group centre less the two moment terms about the left
// end.
TEST(KuihanRun, PileHeadForcesOfTwoRowsBalanceTheLoads) {
    SampleRun run("tests/fixtures/documents/overloaded_two_rows.pxn");
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    const auto cases = case_forces(calc_test::split_lines(run.bytes("kuihan.sik")), 2);
    ASSERT_FALSE(cases.empty());
    for (const CaseForces& f : cases) {
        SCOPED_TRACE(f.name);
        double sh = 0, sv = 0, sm = 0, scale = 0;
        for (int r = 0; r < 2; ++r) {
            const double lever = f.g - f.x[r];
            sh += f.hr[r];
            sv += f.vr[r];
            sm += f.vr[r] * lever + f.mr[r];
            scale += std::fabs(f.vr[r] * lever) + std::fabs(f.mr[r]);
        }
        EXPECT_NEAR(sh, f.H, 0.001 * std::fabs(f.H) + 1e-3);
        EXPECT_NEAR(sv, f.V, 0.001 * std::fabs(f.V) + 1e-3);
        // 0.1 % of the moments that make up the sum.
        EXPECT_NEAR(sm, f.M, 0.001 * scale + 1e-3);
        if (f.V > 0.00001) {
            // The resultant's position and eccentricity are kept to the
            // millimetre: up to 1 mm of lever on V.
            const double applied = f.V * f.g - f.mv - f.mh;
            EXPECT_NEAR(f.M, applied, 0.001 * std::fabs(applied) + 0.001 * f.V);
        }
    }
}

// A structure lifted by the trough's uplift is analysed with the moment of
// the uplift about the group centre, V x_cen - MV - MH, as a downward
// resultant is (the overloaded two-row fixture: V = -4265.6 kN in its trough cases).
TEST(KuihanRun, UpliftCasesAreAnalysedWithTheAppliedMoment) {
    SampleRun run("tests/fixtures/documents/overloaded_two_rows.pxn");
    ASSERT_EQ(run.res.exit_code, 0) << run.res.err;
    int uplifted = 0;
    for (const CaseForces& f : case_forces(calc_test::split_lines(run.bytes("kuihan.sik")), 2)) {
        if (f.V > 0.00001) continue;
        SCOPED_TRACE(f.name);
        ++uplifted;
        const double applied = f.V * f.g - f.mv - f.mh;
        EXPECT_NEAR(f.M, applied, 0.001 * std::fabs(applied) + 0.001 * std::fabs(f.V));
    }
    EXPECT_GT(uplifted, 0);
}

}  // namespace
